#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Carry the lines of the ten sub-bars of every haunched (bedded) bar back
// onto the 301 points of the bar as entered, for the load cases and the
// combinations. Point J of the bar takes the sub-bar point at J / 300 of the
// bar; where two sub-bars meet, the left values come from the end of the
// one before and the right values from the start of the one after. The
// end forces and the resultant displacement line are not carried back: the
// bar keeps its first sub-bar's. Force values below 0.02 in magnitude
// become 0. Run while BarCount still counts the sub-bars.
void MapHaunchSubBarResults(Analysis& a);
void MapBeddedSubBarResults(Analysis& a);

// With SlotLines active, around the result computations of one slot: the
// model's lines take the bars as entered and the slot store the sub-bars'
// points that are carried back; at the end these go into the lines of the
// bars as entered. The line passes write a sub-bar's values into the slot
// store (the model's lines do not reach the sub-bars).
void beginSlotLines(Analysis& a, int slot);
void endSlotLines(Analysis& a, int slot);
// In a line pass with the slot store, after the sub-bars: when bar b (as
// entered) takes its lines from its sub-bars in the store, writes them at
// every point into rows (the force lines: left M, Q, N, then right; else
// the first four of the five displacement lines) as the carrying back at the slot's end
// would, notes that and gives true; else false and nothing written.
bool carryBackInPass(Analysis& a, int slot, int b, bool forces, double* const* rows);
// The slot store laid out for the points marked read (every point of every
// sub-bar when no marks are set); true when laid out afresh, holding zeros.
bool layOutSubBarLines(Analysis& a);

} // namespace planeframe
