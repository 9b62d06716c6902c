#pragma once

// The design result diagrams: the system with one diagram per bar for each
// of the 17 kinds, drawn into the design result window's picture (and, by
// the design printout, into the same picture before it is pasted).

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

#include <QString>

namespace planeframe {

inline constexpr int DesignDiagramKinds = 17;

// The drawing members of the design result window that outlive one call.
struct DesignDiagramView {
    double ZoomStep = 1;         // 1, or 1.2 once zoomed
    Int16 ShowValues = 1;        // 1 = value labels
    Int16 PrintValuesDesign = 0; // 1 = value labels whatever ShowValues says (the printout)
    // Written by every call.
    double ScaleX = 0, ScaleZ = 0, SystemScale = 1, OffsetX = 120, OffsetZ = 0, DiagramScale = 0;
    // How far down the picture the value labels, notes and marks of the last
    // call reach, as a part of its height (0 when it printed none).
    double TextDepth = 0;
};

// Title of a diagram kind 1..17; empty for any other kind.
QString Zeichnen56(int kind);

// Clears the canvas and draws the system with the diagrams of the kind. The
// picture is 600 * ZoomStep units high with y upwards; frameWidth and
// frameHeight give the aspect of the picture's frame. Kind 0 (or any other
// outside 1..17) draws the nodes alone, without a title.
void Zeichnen55(platform::Canvas& c, const Model& m, const DesignState& d, DesignDiagramView& v, int kind,
                double frameWidth, double frameHeight);

} // namespace planeframe
