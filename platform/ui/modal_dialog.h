#pragma once

class QDialog;

namespace platform {

// Shows a dialog modally and returns when it is closed, with its result: for
// the few windows that are shown waiting rather than modeless (form.h).
int showModalDialog(QDialog& dialog);

} // namespace platform
