#pragma once

// The design actions of the wall panel: the shear flow along the panel
// edges, per rib the compressions, the tension and the wind actions across
// the wall, and the bending of sheathing 1 from wind.

#include "programs/timberwall/model/model.h"

#include <functional>

namespace timberwall {

// The vertical design loads the ribs carry [kN/m, kN].
struct VerticalLoads {
    double LineG = 0, LineQ = 0, PointG = 0, PointQ = 0;
};

// Divides the full vertical loads between ribs and sheathing (sets
// ShearFlow90), sets the four vertical design loads to the ribs' part and
// returns it; it runs only with VerticalLoadDistribution 2.
using VerticalLoadSplit = std::function<VerticalLoads(Model&, const VerticalLoads& full)>;

// Tributary width of rib i [mm].
double RibTributaryWidth(const Model& m, int i);

// Every result afresh from the full design loads; without a split routine
// the ribs carry the full vertical loads.
void CalcWallPanelActions(Model& m, const VerticalLoadSplit& split = {});

} // namespace timberwall
