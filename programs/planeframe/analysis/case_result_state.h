#pragma once

#include "programs/planeframe/shell/model.h"

#include <array>

namespace planeframe {

// Sub-bars of the haunched and bedded bars, written by the sub-bar
// generation and read when their results are carried back.
struct SubBarTables {
    // Entry 1..10 (of 1..50), bar as entered: the sub-bars from the start to
    // the end (entry 1 is the bar itself).
    Array<Int16, 2> HaunchSubBars;
    Array<Int16, 2> BeddedSubBars;
    // Bar as entered: its length [m] just before the split.
    Array<float, 1> LengthBeforeHaunchSplit;
    Array<float, 1> LengthBeforeBeddingSplit;
};

// While a run with sub-bars solves a slot, the eleven lines of that slot for
// every bar, sub-bars included; the model's lines hold the bars as entered
// only, so the sub-bars cost one slot instead of all.
struct SlotLineStore {
    bool active = false;
    std::array<Array<float, 3>, 11> lines;
};

// End displacements of every bar for the slot computed last: component 1..6
// (x, z, rotation at the start, then at the end), bar 1..BarCount, in m and
// rad. The global ones in the solver's directions, the local ones along and
// across the bar.
struct EndDisplacements {
    Array<double, 2> BarEndDisplacementsGlobal;
    Array<double, 2> BarEndDisplacementsLocal;
};

} // namespace planeframe
