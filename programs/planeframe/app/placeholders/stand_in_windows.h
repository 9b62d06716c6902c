#pragma once

#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/shell/model.h"

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace planeframe {

class Form1;
class Form12;

// A small modeless window that stands in for a dialog that later work
// builds: its caption, a note and its closing buttons, with the effects on
// the main window and the output choice that the real dialog has.
class StandInWindow : public platform::Form {
public:
    StandInWindow(Form1& main, const QString& caption);

protected:
    QPushButton* addButton(const QString& caption);
    Form1& main_;
    QLabel* note_;
};

} // namespace planeframe
