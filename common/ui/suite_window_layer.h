#pragma once

namespace common {

// What every program of the suite calls once at start, after the
// application object exists: the platform's window layer (the message box
// on the screen, German texts), then the suite's decimal setting
// "Dezimal.dat", whose damage is named in that message box.
void installSuiteWindowLayer();

} // namespace common
