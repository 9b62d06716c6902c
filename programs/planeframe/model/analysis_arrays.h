#pragma once

#include "programs/planeframe/model/model.h"

namespace planeframe {

// Load-case, load and combination arrays afresh: every load gone, every
// load-case factor 1.0. Names and counts of load cases and combinations stay.
// With loads given, each load-case row has room for that many bar and node
// loads only (a read sizes the tables to what its file fills).
void AllocateLoadArrays(Model& m, int loads = LoadsPerCase);

// Room for at least the given bar loads and node loads in every load-case
// row of the load tables, everything they hold kept (tables sized by a read
// are narrower than the input's 300 places).
void ReserveLoadPlaces(Model& m, int barLoads, int nodeLoads);

// Every result array for BarCount + 50 bars, NodeCount nodes and result
// slots 1..ResultSlots, all zero. With lineBars given, the twelve 301-point
// lines hold lineBars + 50 bars only. Fresh arrays cost memory only where a
// run writes them.
void AllocateResultArrays(Model& m, int lineBars = -1);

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
