#pragma once

// The design capacities of the sheathed wall panel per length of the panel
// edge [N/mm]: fv,0,d parallel and fv,90,d perpendicular to the edges, each
// the smallest of the fastener, board and slenderness terms per sheathing.

#include "programs/timberwall/model/model.h"

namespace timberwall {

// kv1 = 1, kv2 0.33 / 0.5; a horizontally jointed sheathing with panels
// narrower than H/2 under racking keeps 5/6; the weaker of two unequal
// sheathings counts 80 %. Without fastener spacing nothing changes.
void CalcShearCapacity0(Model& m);
// The same terms with fc,d and 20 t²/ar; no joint reduction.
void CalcShearCapacity90(Model& m);

} // namespace timberwall
