#pragma once

#include "programs/planeframe/model/model.h"

namespace planeframe {

// Load-case, load and combination arrays afresh: every load gone, every
// load-case factor 1.0. Names and counts of load cases and combinations stay.
void AllocateLoadArrays(Model& m);

// Every result array for BarCount bars and NodeCount nodes, all zero, with
// slotCount result slots (held to 1..ResultSlots). With lineBars given, the
// twelve 301-point lines hold lineBars bars only. Fresh arrays cost memory
// only where a run writes them.
void AllocateResultArrays(Model& m, int slotCount = ResultSlots, int lineBars = -1);

// The six combination sums of every point of the six force lines for bars
// 1..bars, all zero (side 1..2, leading action 1..3, line 1..6, point, bar).
void AllocateExtremizationBookkeeping(Model& m, int bars);

// Lengthens the fourteen bar-load arrays to the largest bar-load count of
// the load cases plus 300, keeping their contents.
void GrowBarLoadArrays(Model& m);

// Bar projections, lengths, directions and angles from the nodes, the four
// counts over all bars, and the scratch section 900.
void ComputeBarGeometry(Model& m);

// Bars by the material of their start section into SteelBarCount,
// TimberBarCount, ConcreteBarCount and FreeSectionBarCount.
void CountBarsByMaterial(Model& m);

} // namespace planeframe
