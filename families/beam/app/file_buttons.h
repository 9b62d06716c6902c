#pragma once

namespace platform {
class Toolbar;
}

namespace beams {

// Buttons 1 to 12 of a beam program's toolbar: the file commands, printer
// set-up, settings, calculator and exit with the suite's pictures, and the
// gaps between them.
void addFileButtons(platform::Toolbar* toolbar);

} // namespace beams
