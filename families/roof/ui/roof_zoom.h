#pragma once

// The zoom by clicks of the roof programs' drawings: 1,15 a step, message 2
// ("Maximale Vergrößerung erreicht !") beyond the last step.

#include "platform/ui/zoom_frame.h"

#include <memory>

namespace roof {

// The rule with its number of steps; exactSize as platform::ZoomRule has it.
platform::ZoomRule zoomRule(int maxSteps, bool exactSize);

// The frame of a picture with that rule, made on first use.
platform::ZoomFrame& zoomFrameOf(std::unique_ptr<platform::ZoomFrame>& zoom, platform::PictureBox& frame,
                                 platform::PictureBox& picture, platform::ScrollBar& horizontal,
                                 platform::ScrollBar& vertical, int maxSteps, bool exactSize);

// A click on a main window's drawing (onCanvas) or on the frame around it,
// once a graphic has been drawn; the frame zooms five steps silently. True
// when the graphic is to be drawn again as a zoom step (zoomFactor is then
// 1,15). startFactor is the factor handed to the step.
bool zoomStepOnClick(platform::ZoomFrame& zoom, float& steps, double& zoomFactor, int graphicDrawn, bool onCanvas,
                     double startFactor);

// Zoom off: no steps, and zoom factor and text scale 0 until the next drawing.
void resetZoom(platform::ZoomFrame& zoom, float& steps, double& zoomFactor, double& zoomScale);

} // namespace roof
