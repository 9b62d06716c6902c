#pragma once

#include "programs/rafterpurlin/model/combination_results.h"

#include "common/core/array.h"

#include <QString>

namespace rafterpurlin {

struct Model;

// The eight combinations with the accidental snow variants, the governing
// design forces, then the envelopes and the hinge shear forces.
void CombineLoadCases(Model& m);

} // namespace rafterpurlin
