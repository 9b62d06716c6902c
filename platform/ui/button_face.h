#pragma once

class QWidget;

namespace platform {

// Every loaded form, and `self` (a form in its own load), gets the face of
// the buttons as background, whatever colour the desktop gives windows.
void giveLoadedFormsButtonFace(QWidget& self);

} // namespace platform
