#pragma once

#include "platform/ui/form.h"

#include <QApplication>
#include <QComboBox>

#include <cstdint>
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

// Form_KeyPress of an input dialog: Enter in one of fields or boxes moves on;
// every key marks the position as changed.
template <class Boxes>
void inputDialogKeyPress(platform::Form& form, int& keyAscii, const Boxes& boxes, std::int16_t& dataSaved,
                         QList<QWidget*> fields = {})
{
    for (auto* b : boxes)
        fields << b;
    enterMovesOn(form, keyAscii, fields);
    dataSaved = 0;
}

} // namespace timber
