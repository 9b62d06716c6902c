#pragma once

namespace platform {

// What every program calls once at start, after the application object
// exists: the suite's decimal setting, the message box on the screen, German
// texts in Qt's own dialogs and the font faces the forms name.
void installWindowLayer();

// Only the font faces: "MS Sans Serif" and "Technic" are shown as Arial.
void installFontSubstitutes();

} // namespace platform
