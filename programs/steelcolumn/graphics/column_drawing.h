#pragma once

#include "families/column/graphics/column_drawing.h"
#include "programs/steelcolumn/model/model.h"

#include <QImage>

namespace platform {
class Canvas;
}

namespace steelcolumn {

using columns::ColumnDrawingData;
using columns::ColumnDrawingOptions;
using columns::ColumnDrawingVariant;
using columns::ColumnScales;
using columns::ColumnView;
using columns::columnPicture;
using columns::columnScales;
using columns::drawColumn;
using columns::kColumnAxisX;
using columns::kColumnFootY;

// The elevation drawing's values from this program's model.
ColumnDrawingData columnDrawingData(const Model& m);

ColumnScales columnScales(const Model& m, const ColumnDrawingOptions& o);

// Clears the canvas and draws the whole elevation of the view: column,
// height dimension, supports, axis symbol, loads and legend.
void drawColumn(platform::Canvas& c, const Model& m, const ColumnDrawingOptions& o);

// The drawing on a white picture of the given size, off the screen.
QImage columnPicture(const Model& m, const ColumnDrawingOptions& o, double widthTwips, double heightTwips);

} // namespace steelcolumn
