#pragma once

#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

// Fills load cases 1 to 4 (dead load, snow) and 9 to 12 (the unit point
// load Qk), then the wind load cases of the roof form; on a flat roof the
// flat-roof items replace those.
void BuildLoadCases(Model& m);

// The items given across the member (direction 3) of one load case into the
// x and z components the solver reads.
void ResolvePerpendicularLoads(Model& m, int loadCase);

// Wind items of the roof forms (load cases 5 to 8 and 13).
void BuildDuopitchWindItems(Model& m);
void BuildMonopitchWindItems(Model& m);
void BuildFlatRoofWindItems(Model& m);

} // namespace rafterpurlin
