#pragma once

// The drawing of the graphic system input: nodes with their numbers, bars
// with their side mark or bedding strokes, moment hinges, bar numbers and the
// support symbols, fitted into the picture from the model origin.

#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

#include <QPointF>

#include <vector>

namespace planeframe {

struct GraphicInputDrawing {
    bool drawn = false; // false for an empty system: the canvas was only cleared
    double scale = 0;   // drawing units per metre, zoom included
    // Top-left corner of each node's marker, node 1 first.
    std::vector<QPointF> markers;
};

// Drawing point of a model point (x, z) at scale s.
inline QPointF GraphicInputPoint(double s, double x, double z) { return QPointF(500 + s * x, 500 + s * z); }

// Clears the canvas and draws the system at zoom factor `zoom` (1 or 1.15);
// the user scale is 6000 * zoom high and keeps the viewport's aspect.
GraphicInputDrawing DrawGraphicInputSurface(platform::Canvas& c, const Model& m, double zoom, double viewportWidth,
                                            double viewportHeight);

} // namespace planeframe
