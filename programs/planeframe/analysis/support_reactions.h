#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Reactions of every support for the slot: horizontal (+x), vertical
// (upward) and moment (clockwise), from the forces of the bar ends at held
// directions plus the loads standing right on a held direction. Rotated
// supports show their turned components, springs the force of their
// generated element, turned rollers their reaction across the rolling
// direction. The sums of the horizontal and vertical
// reactions in global directions go to LoadReactionSums(2, direction, slot).
void ComputeSupportReactions(Analysis& a, Int16 slot);

} // namespace planeframe
