#pragma once

#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

// The row of the cross-section record a load case bends with: Iy (4) across
// the roof plane, Iz (6) for the load cases in it.
int inertiaRowOf(int loadCase);

// The result arrays, empty, for the current beam model.
void DimensionResultArrays(Model& m);

// The load cases in their order (the y cases only when the purlin is not
// held in y, the point-load cases only with the point load); false at the
// first unstable load case, which ends the run.
bool SolveFrame(Model& m);

} // namespace rafterpurlin
