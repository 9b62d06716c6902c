#pragma once

#include "families/column/graphics/column_drawing.h"
#include "programs/timbercolumn/model/model.h"

namespace timbercolumn {

// The column values the family's elevation drawing reads, from this
// program's model.
columns::ColumnDrawingData columnDrawingData(const Model& m);

// The options of one drawing of this program: view 1 (y) or 2 (z).
columns::ColumnDrawingOptions columnDrawingOptions(int view, double zoom, bool equalScale);

} // namespace timbercolumn
