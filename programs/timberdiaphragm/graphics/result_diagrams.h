#pragma once

#include "programs/timberdiaphragm/analysis/frame_loads.h"
#include "programs/timberdiaphragm/analysis/frame_model.h"
#include "programs/timberdiaphragm/analysis/frame_solver.h"

namespace platform {
class Canvas;
}

namespace timberdiaphragm {

// Quantities of the result graphics: 1 M, 2 V, 3 N, 4 w.
enum GraphicModeValue : int { GraphicMoment = 1, GraphicShear = 2, GraphicNormalForce = 3, GraphicDeflection = 4 };

// The frame of one direction with the M, V or N line of every member: the
// largest value 160 units off the member, labels at both ends, hatching.
// Returns the largest absolute value (0: nodes and members only).
float DrawForceDiagram(platform::Canvas& c, const FrameModel& f, const FrameSolution& r, int mode, double zoomFactor,
                       double labelScale);

// The frame with its deflected shape, the largest deflection 100 units,
// and "u / w" at every node. Returns the largest absolute deflection.
float DrawDeformationGraphic(platform::Canvas& c, const FrameModel& f, const FrameSolution& r, double zoomFactor,
                             double labelScale);

// The frame model with hinges, supports and its member loads in one scale,
// the largest load 400 units times the zoom factor. Returns the drawing
// scale in units per metre.
double DrawFrameLoadGraphic(platform::Canvas& c, const FrameModel& f, const FrameLoads& l, double zoomFactor);

} // namespace timberdiaphragm
