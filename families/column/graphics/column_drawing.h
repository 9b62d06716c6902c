#pragma once

#include "common/core/array.h"

#include <QImage>

namespace platform {
class Canvas;
}

namespace columns {

// The two views of the column: loads in y (moments about z) and in z.
enum class ColumnView { Y = 1, Z = 2 };

// Whose column: the timber column draws the same elevation from its own model,
// without frame loads and impact.
enum class ColumnDrawingVariant { Steel, Timber };

// The column values the drawing reads; each program fills it from its model.
struct ColumnDrawingData {
    int SystemKind = 1;
    int HeadRestraint = 1;
    bool HeldAtHeadOnly = false;
    double ColumnHeight = 0;
    bool ShowLoadValues = true;
    common::Array<float, 2> NodeLoads;
    int NodeLoadCount = 0;
    common::Array<float, 2> BarLoads;
    int BarLoadCount = 0;
    double ImpactLoadY = 0, ImpactLoadZ = 0, ImpactHeightY = 0, ImpactHeightZ = 0;
    double FrameDesignNd = 0, FrameDesignMydHead = 0, FrameDesignMzdHead = 0, FrameDesignMydFoot = 0,
           FrameDesignMzdFoot = 0, FrameDesignVydMax = 0, FrameDesignVzdMax = 0;
};

// What the drawing takes beside the column's values.
struct ColumnDrawingOptions {
    ColumnView view = ColumnView::Y;
    double zoom = 1;            // 1 or 1.15; 0 reads as 1
    bool equalLoadScaling = false;
    ColumnDrawingVariant variant = ColumnDrawingVariant::Steel;
};

// The scales of one drawing: s per metre of column, kV and kH per kN.
struct ColumnScales {
    double s = 1, kV = 1, kH = 1;
};

inline constexpr double kColumnAxisX = 1800;
inline constexpr double kColumnFootY = 500;

ColumnScales columnScales(const ColumnDrawingData& d, const ColumnDrawingOptions& o);

// Clears the canvas and draws the whole elevation of the view: column,
// height dimension, supports, axis symbol, loads and legend.
void drawColumn(platform::Canvas& c, const ColumnDrawingData& d, const ColumnDrawingOptions& o);

// The drawing on a white picture of the given size, off the screen: what the
// printouts, the screenshot of a report and the result view take.
QImage columnPicture(const ColumnDrawingData& d, const ColumnDrawingOptions& o, double widthTwips,
                     double heightTwips);

} // namespace columns
