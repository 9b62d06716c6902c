#pragma once

#include <QString>

namespace platform {

// Moves the focus to the next (or previous) field of the active window in
// its tab order; false when there is no focus or nowhere to go.
bool moveFocus(bool forward = true);

// The key strings the programs send, done directly in this program:
// "{TAB}" and "+{TAB}" move the focus, "^C" copies the focus widget's
// selection, "{LEFT}", "{UP}", "{RIGHT}", "{DOWN}" and "{ENTER}" go to the
// focus widget as keys. Nothing reaches other programs. With wait false the
// keys are handled after the running handler returns. False for a string
// that is not one of these (nothing is done).
bool sendKeys(const QString& keys, bool wait = false);

} // namespace platform
