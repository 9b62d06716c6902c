#pragma once

// The characteristic lines of one load case as the force-graphics window
// shows them: the rafter's nodes and members and the moment, shear or normal
// force line or the deflected shape.

#include "common/core/array.h"

#include <QString>

namespace platform {
class Canvas;
}

namespace contrafter {

struct Model;

// The picture is 1472 × 992,3 units at the unzoomed size, y upward.
inline constexpr double kForcePictureWidth = 1472;
inline constexpr double kForcePictureHeight = 992.3;

// What the drawing passes leave program-wide: the load case shown and the
// largest ordinate of each line, (load case 1..14, 1 M, 2 V, 3 w, 4 N).
struct ForceGraphicValues {
    int GraphicLoadCase = 1;
    common::Array<float, 2> LineMaximum{common::Bounds{1, 14}, common::Bounds{1, 4}};
    // Set to 2 by every drawing pass.
    int GraphicShown = 0;
};

// The result windows' name of load case 1..14, trailing blanks included;
// empty outside.
QString resultLoadCaseEntry(int loadCase);
// The same without its trailing blank, as captions write it.
QString resultLoadCaseName(int loadCase);

// The title of kind 1 M, 2 V, 3 N, 4 w for load case 1..14; empty outside.
QString forceLineTitle(int kind, int loadCase);

// The coordinate range grows by zoomStep, the texts by textScale (0 counts
// as 1 for both).
struct ForceLineZoom {
    double zoomStep = 1;
    double textScale = 1;
};

void DrawMomentLine(platform::Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z);
void DrawShearLine(platform::Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z);
void DrawNormalLine(platform::Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z);
void DrawDeflectionLine(platform::Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z);
// Kind 1 M, 2 V, 3 N, 4 w.
void drawForceLine(platform::Canvas& c, const Model& m, ForceGraphicValues& v, int kind, int loadCase,
    const ForceLineZoom& z);

} // namespace contrafter
