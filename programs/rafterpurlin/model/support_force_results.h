#pragma once

#include "common/core/array.h"

namespace rafterpurlin {

// The characteristic support forces per action and the design force of each
// support.
struct SupportForceResults {
    // (node, action 1..6, direction 1 z / 2 y).
    common::Array<float, 3> SupportForcesByAction;
    // (support, direction): never below 0.
    common::Array<float, 2> DesignSupportForces;
    // (node, 1..3): reduced dead-load reaction, governing wind suction
    // (≤ 0), anchoring force (≥ 0), kN.
    common::Array<float, 2> UpliftForces;
    float UpliftForceMax = 0;
    // False when the wind areas could not be formed: the suction reactions
    // then come from areas turned inside out and no force is worth showing.
    bool UpliftPossible = true;
};

} // namespace rafterpurlin
