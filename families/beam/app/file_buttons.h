#pragma once

#include <QString>

namespace platform {
class CheckBox;
class Toolbar;
} // namespace platform

namespace beams {

// Buttons 1 to 12 of a beam program's toolbar: the file commands, printer
// set-up, settings, calculator and exit with the suite's pictures, and the
// gaps between them.
void addFileButtons(platform::Toolbar* toolbar);

// Buttons 13 to 15 of timberbeam: a wide gap with "Grafik stets
// aktualisieren" (returned, a child of the toolbar for the caller to place
// over the gap), a gap and the system drawing.
platform::CheckBox* addSystemButtons(platform::Toolbar* toolbar);

// The buttons behind the graphics: the result list and the result view under
// their tips, "Ausdruck", a gap, "Werte aus" and "Werte ein" (a group),
// "Zoom in", a gap and "Grafik sichern".
void addResultButtons(platform::Toolbar* toolbar, const QString& results, const QString& view, double valuesGap,
                      double saveGap);

} // namespace beams
