#pragma once

namespace platform {

// What every program calls once at start, after the application object
// exists: the message box on the screen, German texts in Qt's own dialogs,
// German month and day names, greyed pictures on disabled buttons and
// one-line entries that hold no line end (the
// suite's decimal setting is read next, by common::installSuiteWindowLayer). Fonts named by the forms go through
// screenFont() (canvas_fonts.h): fontconfig's fallback for a missing face
// wins over QFont substitutions, so these cannot map "MS Sans Serif".
void installWindowLayer();

} // namespace platform
