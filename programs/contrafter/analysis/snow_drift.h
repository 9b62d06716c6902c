#pragma once

#include "programs/contrafter/model/model.h"

#include <functional>

namespace contrafter {

// The drift at a change of roof height added to load case 2.
void BuildSnowDriftLoads(Model& m);

// A line load ordinate(x) (kN/m per rafter, x the plan distance from the
// eaves) over [a, b] of a member starting at plan x1, as twenty point rows
// of the trapezoidal rule; direction 2 rows carry it in MemberLoadPz.
void appendTwentyPoints(Model& m, int loadCase, int member, double x1, double a, double b,
                        const std::function<double(double)>& ordinate, Int16 direction = 2);

} // namespace contrafter
