#pragma once

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/form.h"

class QLineEdit;
class QShowEvent;

namespace common {

// A dialog of the suite: a title bar without a close box. The user's close
// request (the close box a window manager draws all the same, Alt+F4) does
// nothing: the dialog is left through its own buttons. A close that is not
// the user's (the program's, the session's end) unloads it, taking nothing,
// unless the dialog's own QueryUnload says otherwise. A dialog given a close
// box (setControlBox) is unloaded by it as usual.
// Its texts are in the forms' own face, "MS Sans Serif" 8.25 (shown as Arial),
// for which the dialogs are laid out.
class SuiteDialog : public platform::Form {
public:
    SuiteDialog();

protected:
    void showEvent(QShowEvent* e) override;
};

// Widens a dialog whose caption the window manager would cut beside its
// title-bar buttons; the controls keep their places, centred in the new
// width, and so does the dialog.
void fitCaption(QWidget* dialog);

// The text box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QLineEdit* edit);

} // namespace common
