#pragma once

#include "families/beam/analysis/load_cases.h"

#include <vector>

namespace beams {

inline constexpr int PointCount = 500;

// The beam the solver sees: spans 1..spanCount (substitute spans included),
// ends 0 pinned, 1 fixed, 2 cantilever.
struct BeamSystem {
    int spanCount = 0;
    std::vector<double> length;    // [span], index 0 unused
    std::vector<double> stiffness; // I_i / I_1
    int leftEnd = 0;
    int rightEnd = 0;
    double leftCantilever = 0;
    double rightCantilever = 0;
    bool selfWeightOn = false;
};

// Results of one load case on the solver's system.
struct CaseSolution {
    std::vector<double> supportMoments; // [support 1..n+1]
    std::vector<double> startShears;    // just right of support i
    std::vector<double> endShears;      // just left of support i
    std::vector<double> supportForces;
};

// Support moments of one load case by the transfer method. Appends the four
// cantilever end loads to the case's span loads when the case needs them.
CaseSolution solveSupportMoments(const BeamSystem& sys, LoadCase& lc);

// Moment and shear at points 0..500 of span j (x from its left support).
void spanForces(const BeamSystem& sys, const LoadCase& lc, const CaseSolution& sol, int span, double* moments,
                double* shears);
// The same for a cantilever (side 1 left, 2 right), x from its free end.
void cantileverForces(const BeamSystem& sys, const LoadCase& lc, int side, double* moments, double* shears);

} // namespace beams
