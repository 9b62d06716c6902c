#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include <optional>

namespace timberdiaphragm {

// Wall values 8 to 11: extents in x and y and the centre, rounded to the
// millimetre (halves to even) and kept as singles.
void CalcWallGeometry(Model& m);

// Plan corners and extents, then the wall lines of each direction: walls of
// direction x (extent in x) with exactly equal centre y form a line, and so
// for y; places, positions, spans, overhangs, governing spans and the
// longest line. CalcWallGeometry runs first.
void GroupWallsIntoLines(Model& m);

// Half a millimetre, the rounding of the wall geometry.
inline constexpr double kOnWallLine = 0.0005;

// Whether every wall line passes through one point: at most one line in x
// and at most one in y (the x line fixes the point's y, the y line its x),
// or, with an oblique wall, the walls' own lines all through one point (to
// half a millimetre) or all parallel, meeting nowhere. Such walls take no
// moment about that point.
struct WallLinesPoint {
    bool onePoint = false;
    bool parallel = false;
    std::optional<double> x, y;
};
WallLinesPoint WallLinesMeetInOnePoint(const Model& m);

// Rounds to 3 decimals, halves to the even neighbour.
double roundToMillimetre(double v);

} // namespace timberdiaphragm
