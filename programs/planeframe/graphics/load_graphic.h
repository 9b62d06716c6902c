#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

#include <QPointF>

#include <vector>

namespace planeframe {

// What the load graphic window and the graphic load input draw differently.
struct LoadDrawingStyle {
    // The largest node x is fitted into this many drawing units (z into 4000).
    double fitWidth = 4000;
    // Text size set with the picture, before the bars.
    double firstTextSize = 4;
    // Vertical line loads: false stands them 80 units above the bar's higher
    // end; true puts them on the side of the sign of BarDx.
    bool verticalLoadSideByDx = false;
    // The moment arcs' end angle kept in single precision.
    bool singleEndAngle = false;
};

// The load graphic window: 4000 x 4000 units, text 4 pt, loads above the bar.
LoadDrawingStyle LoadGraphicStyle();
// The graphic load input: 6800 x 4000 units, text 10 pt, loads by BarDx.
LoadDrawingStyle GraphicLoadInputStyle();

// The frame one drawing used. A model point (x, z) lies at
// (DrawScale * x + DrawOffsetX, DrawScale * z + DrawOffsetZ).
struct LoadDrawingFrame {
    double DrawScale = 1;
    double DrawOffsetX = 700;
    double DrawOffsetZ = 500;
    // Drawing units per kN/m of a line-load ordinate; 0 without line-load values.
    double LoadOrdinateScale = 0;
    // Drawn point of each node, node 1 first.
    std::vector<QPointF> NodePoints;
};

// Clears the canvas and draws the system with its supports and all loads of
// one load case; for load case 1 the bars with self weight and their
// legend. The user scale is 6000 * zoom high from the top edge 6000 and
// userWidth * zoom wide. A load that names a bar or node the model lacks is
// left out.
LoadDrawingFrame DrawLoadGraphic(platform::Canvas& c, const Model& m, int loadCase, double zoom,
                                 const LoadDrawingStyle& style, double userWidth = 6000);

// Top-left corner of the graphic load input's marker of a drawn node point.
inline QPointF NodeMarkerTopLeft(QPointF nodePoint) { return nodePoint + QPointF(-10, 10); }

} // namespace planeframe
