#pragma once

#include "bar_matrices.h"

#include <vector>

namespace planeframe {

// What the load terms need of one bar's geometry (m).
struct BarShape {
    double L = 0, c = 0, s = 0;
    double dx = 0, dz = 0, absDx = 0, absDz = 0;
};

// One bar load in the solver's fields: type 1 line load, 2 point force,
// 3 point moment, 4 temperature; direction 1 horizontal, 2 vertical,
// 3 across, 4 along the bar axis.
struct BarLoadTerms {
    int type = 0;
    int direction = 0;
    double x = 0;
    double px = 0, pz = 0, pEntered = 0, moment = 0;
    double qxa = 0, qxe = 0, qza = 0, qze = 0;
};

// End tolerances: a point load this close to the bar end counts as standing
// at the end (0.001 m for the stored end forces, 0.01 m for the load vector).
inline constexpr double kEndToleranceEndForces = 0.001;
inline constexpr double kEndToleranceLoadVector = 0.01;

// Clamped-end forces of the point loads, point moments and temperature loads
// inside one bar, in global directions. eaAlphaT is E*A*alphaT of the bar's
// section (kN/K).
Vector6 pointLoadEndForces(const BarShape& bar, const std::vector<const BarLoadTerms*>& loads, double tolerance,
                           double eaAlphaT);

// Clamped-end forces of one load's projected line-load intensities, global.
Vector6 lineLoadEndForces(const BarShape& bar, const BarLoadTerms& load);

// Both parts together: the equivalent end forces of a bar's loads without
// the point loads at its ends.
Vector6 equivalentEndForces(const BarShape& bar, const std::vector<const BarLoadTerms*>& loads, double tolerance,
                            double eaAlphaT);

} // namespace planeframe
