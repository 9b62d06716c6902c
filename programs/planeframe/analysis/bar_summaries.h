#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Per result slot and bar as entered: the extremes of moment, shear and
// normal force, deflection and soil pressure with their places (each place
// a BarPointX value, or the bar length at the end, so that a reader finds
// the point again by equality), the short-form values of the bar and the
// largest absolute values of the slot over all bars. Covers the load cases,
// the combinations and the two envelope slots.
//
// MaxShearX is the place of MaxShear alone (and MinShearX that of
// MinShear); the place of MaxAbsShear is the one of whichever of the two is
// larger in magnitude, see MaxAbsShearX.
void ComputeBarSummaryValues(Analysis& a);

// Where the largest absolute shear force of the bar lies [m].
float MaxAbsShearX(const Model& m, int slot, int bar);

} // namespace planeframe
