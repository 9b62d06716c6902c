#pragma once

#include "programs/padfooting/model/model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace padfooting {

// The user's own edits in a window's boxes and lists mark the position
// changed; textEdited and activated never fire for the program's writes.
inline void markUnsavedOnUserEdits(QWidget& w, Model& m)
{
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        QObject::connect(e, &QLineEdit::textEdited, &w, [&m] { m.DataSaved = 0; });
    for (QComboBox* c : w.findChildren<QComboBox*>())
        QObject::connect(c, &QComboBox::activated, &w, [&m] { m.DataSaved = 0; });
}

} // namespace padfooting
