#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// From the solution of the pass just made: the end displacements of every bar
// (global and local, kept in the run state for the later steps of the slot)
// and the node deformations of the slot in cm and rad, written by every bar
// end that is not released in that direction.
void ComputeBarEndDisplacements(Analysis& a, Int16 slot);

// Section forces at both ends of every bar for the slot: Na, Qa, Ma, Ne, Qe,
// Me (tension positive; N and Q at the end equal the local end force on the
// bar, at the start its negative; the moment the other way round). Values
// below 0.0001 in magnitude are stored as 0.
void ComputeBarEndForces(Analysis& a, Int16 slot);

} // namespace planeframe
