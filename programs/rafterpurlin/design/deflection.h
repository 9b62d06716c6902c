#pragma once

#include "programs/rafterpurlin/model/deflection_results.h"

#include "common/core/array.h"

namespace rafterpurlin {

struct Model;

// kdef by service class, raised by 1,0 for the wet option.
float kdefOf(int serviceClass, bool wetIncrease);

void CheckDeflections(Model& m);

} // namespace rafterpurlin
