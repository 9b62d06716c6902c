#pragma once

class QWidget;

namespace platform {

// Brings an open window forward with the dialogs shown over it, so that a
// command whose window is open shows that window instead of a second one. A
// window hidden under a dialog of its own stays hidden; that dialog comes
// forward. False when the window is not open.
bool bringForward(QWidget* window);

} // namespace platform
