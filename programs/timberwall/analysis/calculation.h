#pragma once

// The calculation driver of the wall: the input prepared from the main
// window's fields, the design loads, and the chain from the kmod values to
// the panel actions.

#include "programs/timberwall/model/model.h"

#include "families/timber/core/material_values.h"
#include "families/timber/core/fastener_capacity.h"

#include <array>
#include <optional>

namespace timberwall {

// The user boards ("freies Material") that the two sheathings name, as the
// shared routines read them; empty where the index names no row.
struct UserBoards {
    std::array<std::optional<timber::UserBoardValues>, 2> values;
    std::array<std::optional<timber::BoardRow>, 2> rows;
};

// l and h in m, ar in m (kept in mm); the thickness copies, the section
// values, the rib count and the width of the last field.
void PrepareCalculationInput(Model& m, double length, double height, double ribSpacing);
// 1.35 on the permanent and 1.5 on the variable loads, signs as entered.
void CalcDesignLoads(Model& m);

// The records the shared routines read, filled from the wall.
timber::MaterialInput materialInput(const Model& m, const UserBoards& boards);
timber::FastenerLayerInput fastenerLayerInput(const Model& m, const UserBoards& boards, int layer);

// kmod and material values; only with two sheathings those of sheathing 2.
void SetMaterialValues(Model& m, const UserBoards& boards);

// The whole chain: reduction factors back to 1, kmod and material values,
// both fastener dispatchers, fv,0,d, fv,90,d, the actions, the design
// checks, the anchors when checked, and the summary.
void RunCalculation(Model& m, const UserBoards& boards);

} // namespace timberwall
