#pragma once

#include "programs/steelcolumn/graphics/column_drawing.h"
#include "programs/timbercolumn/shell/model.h"

namespace timbercolumn {

// The column values steelcolumn's elevation drawing reads, from this
// program's model.
steelcolumn::ColumnDrawingData columnDrawingData(const Model& m);

// The options of one drawing of this program: view 1 (y) or 2 (z).
steelcolumn::ColumnDrawingOptions columnDrawingOptions(int view, double zoom, bool equalScale);

} // namespace timbercolumn
