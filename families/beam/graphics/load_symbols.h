#pragma once

#include "platform/core/colors.h"

namespace platform {
class Canvas;
}

namespace beams {

// The load symbols every beam program draws alike, in the drawing units of
// the system graphic.

// A point-load arrow at xp from y0 up to top; the head sits at y0 for a
// positive value v, at top for a negative one, none for 0.
void drawPointArrow(platform::Canvas& c, double xp, double y0, double top, double v, platform::ColorValue col);

// A point moment about (xm, cy): a dot, the three-quarter arc of radius 300
// open to the left and its head by the sign of v; headDx moves the vertical
// stroke of a negative head to the left.
void drawMomentSymbol(platform::Canvas& c, double xm, double cy, double v, platform::ColorValue col,
                      double headDx = 0);

} // namespace beams
