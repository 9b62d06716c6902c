#pragma once

class QWidget;

namespace platform {

// Brings an open window forward with the dialogs shown over it, so that a
// command whose window is open shows that window instead of a second one. A
// window hidden under a dialog of its own stays hidden; that dialog comes
// forward. False when the window is not open.
bool bringForward(QWidget* window);

// The window a message box shown for `owner` stays above, so that no window
// of the program covers it: the newest open dialog, or a window kept on top
// that this dialog was not opened over; `owner`'s own window where it stands
// over that one already.
QWidget* frontWindow(QWidget* owner);

} // namespace platform
