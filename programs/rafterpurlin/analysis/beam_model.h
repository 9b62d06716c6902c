#pragma once

#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

// Closer than this (m), a hinge and a node or support are at one place.
inline constexpr double kHingeNodeTolerance = 0.0001;
inline constexpr int kMaxSortedHinges = 30;

// The plane-frame model of the purlin: nodes from the left end to the right
// end, members between them, supports, hinge releases, the cross-section and
// the member geometry. Reads the spans, cantilevers, section, modulus and
// hinges of the position.
void BuildBeamModel(Model& m);

} // namespace rafterpurlin
