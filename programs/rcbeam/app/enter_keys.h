#pragma once

#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace rcbeam {

// The controls of a dialog from which Enter moves on: its input boxes, and
// where the dialog says so its lists and its option buttons.
struct EnterFrom {
    bool lists = false;
    bool options = false;
};

// Enter in one of those controls moves the focus to the next field and is
// swallowed; in any other control (a button, a check box) it is left to it.
inline void moveOnWithEnter(platform::Form& form, int& keyAscii, EnterFrom from)
{
    if (keyAscii != 13)
        return;
    bool moves = false;
    for (QWidget* w = QApplication::focusWidget(); w && w != &form; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w)) {
            moves = from.lists;
            break;
        }
        if (dynamic_cast<platform::ValueBoxBase*>(w) || qobject_cast<QLineEdit*>(w))
            moves = true;
        else if (qobject_cast<QRadioButton*>(w))
            moves = from.options;
    }
    if (!moves)
        return;
    form.focusNextField();
    keyAscii = 0;
}

} // namespace rcbeam
