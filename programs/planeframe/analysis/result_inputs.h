#pragma once

// What the result computations read of the working system and its loads,
// with every index checked: a missing entry reads as 0.
#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/shell/model.h"

#include <vector>

namespace planeframe {

double cellAt(const Array<Cell, 1>& a, int i);
BarShape barShapeOf(const Model& m, int bar);
// Value of the bar's start cross-section (0 when there is none or it is no number).
double startSectionValue(const Model& m, int bar, int value);
// Hinge flag of a bar-table column: released only for exactly 1.
bool barEndReleased(const Model& m, int column, int bar);

// The bar loads of a slot in their order, and per bar the indexes of its own.
struct SlotBarLoads {
    std::vector<BarLoadTerms> records;
    std::vector<std::vector<int>> byBar; // bar 0..bars; record indexes

    const std::vector<int>& of(int bar) const;
};
SlotBarLoads readSlotBarLoads(const Model& m, int slot);

// Float arrays of the result lines: value at (slot, point, bar), 0 outside.
inline float lineAt(const Array<float, 3>& a, int slot, int point, int bar)
{
    return a.inRange(slot, point, bar) ? a(slot, point, bar) : 0.0f;
}

} // namespace planeframe
