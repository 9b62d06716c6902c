#pragma once

#include "common/core/array.h"

namespace rafterpurlin {

// The characteristic support forces per action and the design force of each
// support with the combination it comes from.
struct SupportForceResults {
    // (node, action 1..6, direction 1 z / 2 y).
    common::Array<float, 3> SupportForcesByAction;
    // (support, direction): never below 0.
    common::Array<float, 2> DesignSupportForces;
    // The winning candidate of each design force: its combination (1 g,
    // 2 g+s, 3 g+w, 4 g+s+w), whether it is the accidental snow one, its kmod.
    common::Array<int, 2> SupportForceCombination;
    common::Array<int, 2> SupportForceAccidental; // -1 true
    common::Array<float, 2> SupportForceKmod;
    // (node, 1..3): reduced dead-load reaction, governing wind suction
    // (≤ 0), anchoring force (≥ 0), kN.
    common::Array<float, 2> UpliftForces;
    float UpliftForceMax = 0;
};

} // namespace rafterpurlin
