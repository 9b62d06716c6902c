#pragma once

// Option 2 of the vertical loads: ribs and sheathing carry them in
// proportion to their vertical resistances over the wall length.

#include "programs/timberwall/model/model.h"
#include "programs/timberwall/analysis/panel_actions.h"

namespace timberwall {

// From the full loads: the shares, sv,90,d (ShearFlow90) and the ribs'
// part, which the four vertical design loads take and which is returned.
// Runs only with VerticalLoadDistribution 2 (else the full loads come
// back); the full loads are not changed, so every run gives the same.
VerticalLoads CalcVerticalLoadSplit(Model& m, const VerticalLoads& full);

// Fasteners of each sheathing along the wall length, one row.
void CalcFastenerCounts(Model& m);

} // namespace timberwall
