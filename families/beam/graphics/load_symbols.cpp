#include "families/beam/graphics/load_symbols.h"

#include "platform/ui/canvas.h"

#include <cmath>

namespace beams {

void drawPointArrow(platform::Canvas& c, double xp, double y0, double top, double v, platform::ColorValue col)
{
    c.Line(xp, y0, xp, top, col);
    if (v > 0) {
        c.Line(xp, y0, xp - 70, y0 + 150, col);
        c.Line(xp, y0, xp + 70, y0 + 150, col);
    } else if (v < 0) {
        c.Line(xp, top, xp - 70, top - 150, col);
        c.Line(xp, top, xp + 70, top - 150, col);
    }
}

void drawMomentSymbol(platform::Canvas& c, double xm, double cy, double v, platform::ColorValue col, double headDx)
{
    const double ra = 300 / std::sqrt(2.0), b = ra - 20;
    c.Circle(xm, cy, 15, col);
    c.Circle(xm, cy, 300, col, 3.926875, 2.3473986);
    if (v > 0) {
        c.Line(xm - ra, cy - b - 45, xm - ra + 150, cy - b - 45, col);
        c.Line(xm - ra, cy - b - 55, xm - ra, cy - b - 200, col);
    } else if (v < 0) {
        c.Line(xm - ra, cy + b + 50, xm - ra + 150, cy + b + 50, col);
        c.Line(xm - ra - headDx, cy + b + 50, xm - ra - headDx, cy + b + 200, col);
    }
}

} // namespace beams
