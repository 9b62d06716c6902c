#pragma once

#include "programs/steelbeam/graphics/beam_graphics.h"

namespace steelbeam {

// The base line of all loads in the system graphic, 50 above the beam.
inline constexpr double LoadBaseLine = 1350;

// The scales and beam-wide loads one load drawing runs with.
struct LoadContext {
    double kx = 0;     // drawing units per metre
    double sL = 1;     // per kN/m
    double sP = 1;     // per kN
    double g = 0, q = 0; // the beam-wide loads, drawn below all others
    int valuesOn = 1;  // labels only with 1
};

// The loads of one member: the rows of a table whose column 1 is the key,
// on the beam coordinates a to b.
struct MemberLoads {
    const Array<double, 2>& table;
    int rows = 0;
    int key = 0;
    double a = 0, b = 0, length = 0;
    int wholeShafts = 10; // intervals of a load over the whole member
    double partialStartDy = 20, partialEndDy = 50, partialEndDxG = 40, partialEndDxQ = 30;
};

// One row of the member's table, when it belongs to the member.
void drawLoadRow(platform::Canvas& c, const MemberLoads& ml, const LoadContext& lc, int row);

} // namespace steelbeam
