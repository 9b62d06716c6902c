#pragma once

// The capacity of one fastener of each sheathing: the shared capacity
// routine of the fastener, board and method, then the wall's rules on Rd.

#include "programs/timberwall/model/model.h"

#include "families/timber/core/fastener_capacity.h"

namespace timberwall {

// Runs the routine for the layer's board, fastener type and FastenerMethod
// and leaves FastenerRd1 (FastenerRd2); where no routine applies, Rd keeps
// its value. Then ApplyFastenerRdRules.
void DispatchFastenerCapacity1(Model& m, const timber::FastenerLayerInput& in);
void DispatchFastenerCapacity2(Model& m, const timber::FastenerLayerInput& in);

// The rules after the routine of a layer (1 or 2), t its own thickness: with
// two sheathings a board beside a gypsum fibre board needs 12 mm, below 20 N
// counts as 0, and RdIncrease20 raises the rest by 20 %.
void ApplyFastenerRdRules(Model& m, int layer, double t);

} // namespace timberwall
