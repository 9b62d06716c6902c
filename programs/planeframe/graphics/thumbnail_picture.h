#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

namespace planeframe {

// What the thumbnail marks: one bar or one node.
enum class ThumbnailMark { Bar, Node };

// Units per metre of the thumbnail: 5000 over the largest coordinate of the
// governing axis, 1 when every node lies at x = 0 and z = 0.
double ThumbnailScale(const Model& m);

// Clears the canvas and draws the nodes and bars in 6000 x 6000 units with
// the origin at (500, 500); the element whose number equals `number` is
// marked in dark red. Nothing else is drawn.
void DrawThumbnail(platform::Canvas& c, const Model& m, ThumbnailMark kind, double number);

} // namespace planeframe
