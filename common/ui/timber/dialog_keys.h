#pragma once

#include "platform/ui/form.h"

#include <QApplication>
#include <QComboBox>

#include <initializer_list>

namespace timber {

// Enter in a number box or a list of the input dialogs moves to the next
// field instead of reaching the buttons; returns true when it did.
inline bool enterMovesOn(platform::Form& form, int& keyAscii, const QList<QWidget*>& fields)
{
    if (keyAscii != 13)
        return false;
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* f : fields)
        if (focus && f && (f == focus || f->isAncestorOf(focus))) {
            keyAscii = 0;
            form.focusNextField();
            return true;
        }
    return false;
}

} // namespace timber
