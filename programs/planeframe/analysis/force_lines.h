#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Moment, shear and normal force left and right of the 301 points of every
// bar for the slot, each point in closed form from the start values and the
// slot's bar loads, and the places of the points in BarPointX. A point force
// or moment within 0.001 m of a point shows its jump between that point's
// left and right value. The normal force is 0 outside the bar; values below
// 0.005 in magnitude are stored as 0.
void ComputeInternalForceLines(Analysis& a, Int16 slot);

} // namespace planeframe
