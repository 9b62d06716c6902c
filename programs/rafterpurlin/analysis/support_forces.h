#pragma once

#include "programs/rafterpurlin/model/support_force_results.h"

#include "common/core/array.h"

namespace rafterpurlin {

struct Model;

// A support node is held along x or z.
bool isSupportNode(const Model& m, int node);

void CollectSupportForces(Model& m);

} // namespace rafterpurlin
