#pragma once

#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

// The cpe stage of the input reading: the cpe tables, the picking for the
// roof (flat roof first, then the pitch procedure of the roof form).
void pickRoofCpe(Model& m);
// The loads stage: the dead, snow and wind loads from the picked cpe.
void computeRoofLoads(Model& m);
// Both, in this order.
void buildRoofLoads(Model& m);

} // namespace rafterpurlin
