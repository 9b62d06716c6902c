#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Displacements of the 301 points of every bar for the slot, in cm: the
// chord between the displaced ends plus the bending deflection of a simply
// supported beam under the end moments and the bar's loads (bending stiffness
// of the start section). Writes the horizontal and vertical (downward)
// displacement, their components along and across the bar and the length of
// the displacement vector.
void ComputeDeflectionLines(Analysis& a, Int16 slot);

} // namespace planeframe
