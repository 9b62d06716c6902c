#pragma once

#include "programs/masonrywall/analysis/model.h"

namespace masonrywall {

// β = hk / hs of a wall held on three (SupportKind 2) or four sides (any
// other kind) from the wall width; writes BucklingLengthFactor.
void ComputeBucklingLengthFactor(Model& m);

// The checks of the wall by the simplified method: writes the results and
// the result lines 0 (compression or refusal), 3 (shear) and 4 (edge strain).
void CheckWall(Model& m);

} // namespace masonrywall
