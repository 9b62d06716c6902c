#pragma once

#include "programs/timberbeam/model/model.h"

namespace platform {
class Canvas;
}

namespace timberbeam {

// How high the loads stack on the members (spans 1..n, n + 1 the left,
// n + 2 the right cantilever), for the one vertical scale of the graphic.
// Every value enters as value × factor, so a negative factor turns the load.
struct LoadDrawingScales {
    // (member 1..50, column 1..6): strips, their sum, point values in the
    // largest point stack, its sum, values and sum of the largest stack of
    // partial trapezoids.
    Array<double, 2> LoadStackTable;
    double MaxBeamLoadSum = 0;
    double MaxBeamLoadLevels = 0;
    double MaxTableLoadSum = 0;
    double MaxTableLoadLevels = 0;
};

LoadDrawingScales FindLoadDrawingScales(const Model& m);

// The kind a load row is drawn and stacked by, taken as it stands: a whole
// 1..10 is its own symbol; anything else (0, above 10, a fraction the table
// keeps, no number) gives 0, which draws as a partial trapezoid with " y"
// and enters no stack.
int drawnLoadKind(double kind);

// Drawing units per kN/m of line loads and per kN of point loads.
double lineLoadScale(const LoadDrawingScales& s);
double pointLoadScale(const LoadDrawingScales& s);

// The loads of the system graphic over what Zeichnen1 drew: the beam-wide
// strips, the span loads, the cantilever loads, the legend and the axes.
void Zeichnen6_2(platform::Canvas& c, Model& m);

} // namespace timberbeam
