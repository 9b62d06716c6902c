#pragma once

// The characteristic lines of one load case as the force-graphics window
// shows them: the purlin with its nodes and hinges and the moment line, the
// shear line or the deflected shape.

namespace platform {
class Canvas;
}

namespace rafterpurlin {

struct Model;

// The picture is 1472 × 992,3 units at the unzoomed size, y upward.
inline constexpr double kForcePictureWidth = 1472;
inline constexpr double kForcePictureHeight = 992.3;

// The zoom of the picture: the coordinate range grows by zoomStep, the texts
// by textScale (0 counts as 1 for both).
struct ForceLineZoom {
    double zoomStep = 1;
    double textScale = 1;
};

// Kind 1 moment, 2 shear, 3 deflected shape; load case 1 to 13.
void DrawMomentLine(platform::Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z);
void DrawShearLine(platform::Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z);
void DrawDeflectionLine(platform::Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z);
void drawForceLine(platform::Canvas& c, const Model& m, int kind, int loadCase, const ForceLineZoom& z);

} // namespace rafterpurlin
