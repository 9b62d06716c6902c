#pragma once

#include "programs/padfooting/model/model.h"

#include <QImage>

namespace platform {
class Canvas;
}

namespace padfooting {

enum class LoadGraphicKind { PointLoads = 1, LineLoads = 2 };

// The additional loads on the footing plan: numbered discs "F i" or thick
// lines "q i" between the plan and its dimension chains. `socketOutlines`
// false is the report's line-load picture, which keeps the socket chains.
void drawLoadGraphic(platform::Canvas& c, const Model& m, LoadGraphicKind kind, bool socketOutlines);

// The check window's drawings and the report's pictures.
inline void ZeichneLast1(platform::Canvas& c, const Model& m) { drawLoadGraphic(c, m, LoadGraphicKind::PointLoads, true); }
inline void ZeichneLast2(platform::Canvas& c, const Model& m) { drawLoadGraphic(c, m, LoadGraphicKind::LineLoads, true); }
inline void ZeichneLast11(platform::Canvas& c, const Model& m) { drawLoadGraphic(c, m, LoadGraphicKind::PointLoads, true); }
inline void ZeichneLast22(platform::Canvas& c, const Model& m) { drawLoadGraphic(c, m, LoadGraphicKind::LineLoads, false); }

// The report's load pictures at the size of the drawing box.
QImage loadGraphicImage(const Model& m, LoadGraphicKind kind);
// The fixed sketches of the load coordinates (172 x 166 pixels).
QImage loadCoordinateSketch(LoadGraphicKind kind);

} // namespace padfooting
