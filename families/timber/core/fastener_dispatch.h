#pragma once

// Picks the capacity routine of each sheathing layer and applies the rules
// of the diaphragm to its design capacity: the layer beside a gypsum fibre
// board, the 20 N floor and the 20 % increase.

#include "families/timber/core/fastener_capacity.h"

#include <array>

namespace timber {

// One calculation's fastener data and results. The caller fills the inputs
// afresh for every calculation; layers[n].t is the thickness value of the
// layer, which a countersunk head in method 2 reduces for the rest of the
// calculation.
struct FastenerCalculation {
    int FastenerMethod = 2; // 1 simplified, any other value exact
    bool SingleSheathing = false;
    bool FreePanelEdges = false;
    bool RdIncrease20 = false; // panels connected shear-stiff on all edges
    std::array<int, 2> FastenerTypes{kNails, kNails};
    std::array<FastenerLayerInput, 2> layers; // [0] sheathing 1, [1] sheathing 2
    std::array<FastenerResult, 2> results;
};

// The routine for a board, fastener type and method; nullptr when none.
FastenerCapacityRoutine SelectFastenerRoutine(int material, int fastenerType, int method);

// The rules after the routine of a layer (1 or 2): the layer beside a gypsum
// fibre board needs 12 mm, less than 20 N counts as 0, and panels connected
// shear-stiff on all edges without free edges get 20 % more.
void ApplyFastenerRdRules(FastenerCalculation& calc, int layer);

// Sheathing 1, then sheathing 2, once each per calculation.
void DispatchFastenerCapacity1(FastenerCalculation& calc);
void DispatchFastenerCapacity2(FastenerCalculation& calc);

} // namespace timber
