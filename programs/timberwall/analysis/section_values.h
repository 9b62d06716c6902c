#pragma once

// Section values of the ribs and the sheathing, the rib count along the
// wall, the width of the last field and the self weight of the wall.

#include "programs/timberwall/model/model.h"

namespace timberwall {

// EdgeRibArea, the two sill areas and the two section moduli.
void CalcEdgeRibSectionValues(Model& m);
// The inner-rib values, through the routine shared with the diaphragm program.
void CalcInnerRibSectionValues(Model& m);
void CalcRibCount(Model& m);
void CalcRibSpacingRemainder(Model& m);
void CalcSheathingSectionModulus(Model& m);
// The weights of ribs, sheathings and insulation [kN]; returns the wall's
// self weight per metre [kN/m] as a Single (unchanged when L is 0).
float CalcWallSelfWeight(Model& m, bool insulationPresent, double insulationThickness, float previous = 0);

} // namespace timberwall
