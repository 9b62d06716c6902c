#pragma once

class QColor;
class QWidget;

namespace platform {

// Every loaded form, and `self` (a form in its own load), gets the face of
// the buttons as background, whatever colour the desktop gives windows.
void giveLoadedFormsButtonFace(QWidget& self);

// Fills a control's background with a colour of its own. The control takes
// the window role for itself: inside a form given the button face it would
// otherwise inherit that role and paint the face in place of its colour.
void fillWithOwnColour(QWidget& w, const QColor& colour);

} // namespace platform
