#pragma once

// The horizontal displacement of the wall head: fastener slip, edge ribs,
// sheathing shear, bottom rib and anchor, for service and ultimate limit
// states.

#include "programs/timberwall/model/model.h"

namespace timberwall {

// Kser of one fastener per sheathing (mean density of rib and board).
void CalcFastenerSlipModuli(Model& m);
// Vertical and horizontal panel edges per sheathing.
void CalcPanelJointCounts(Model& m);
// u,ser against H/150 with characteristic actions.
void CalcDeflectionServiceability(Model& m);
// u,d against H/100 with design actions and stiffnesses · 2/3 / 1.3.
void CalcDeflectionUltimate(Model& m);

} // namespace timberwall
