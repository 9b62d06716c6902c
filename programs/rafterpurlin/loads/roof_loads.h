#pragma once

#include "programs/rafterpurlin/analysis/model.h"

namespace rafterpurlin {

// The loads stage of the input reading: the cpe tables, the picking for the
// roof (flat roof first, then the pitch procedure of the roof form), then the
// dead, snow and wind loads.
void buildRoofLoads(Model& m);

} // namespace rafterpurlin
