/*
 * Sets up click zooming on a platform::ZoomFrame and keeps the caller's step count and factors in
 * line with it: zoomFrameOf makes the frame, zoomStepOnClick advances it and resetZoom returns
 * everything to the unzoomed state.
 */
#include "families/roof/ui/roof_zoom.h"

#include "families/roof/core/roof_message_table.h"

namespace roof {

platform::ZoomRule zoomRule(int maxSteps, bool exactSize)
{
    platform::ZoomRule rule;
    rule.growth = 1.15;
    // The coordinate range takes the factor of one step, not the product.
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = maxSteps;
    rule.limitMessage = [] { ShowMessage(2); };
    rule.exactSize = exactSize;
    return rule;
}

platform::ZoomFrame& zoomFrameOf(std::unique_ptr<platform::ZoomFrame>& zoom, platform::PictureBox& frame,
                                 platform::PictureBox& picture, platform::ScrollBar& horizontal,
                                 platform::ScrollBar& vertical, int maxSteps, bool exactSize)
{
    // maxSteps and exactSize count only on the call that makes the frame; later calls return the
    // existing one and ignore them.
    if (!zoom)
        zoom = std::make_unique<platform::ZoomFrame>(frame, picture, horizontal, vertical,
                                                     zoomRule(maxSteps, exactSize));
    return *zoom;
}

bool zoomStepOnClick(platform::ZoomFrame& zoom, float& steps, double& zoomFactor, int graphicDrawn, bool onCanvas,
                     double startFactor)
{
    // With steps at 4 a click on the surrounding frame still zooms, since 4 + 1 is not above 5; at
    // 5 it is refused here, before ZoomFrame::step could show the limit message.
    if (graphicDrawn < 1)
        return false;
    // Where the canvas leaves the frame free: five steps, silently.
    if (!onCanvas && steps + 1 > 5) {
        steps += 1;
        return false;
    }
    double factor = startFactor;
    if (zoom.step(steps, factor, onCanvas) != platform::ZoomFrame::Step::Zoomed)
        return false;
    zoomFactor = 1.15;
    return true;
}

void resetZoom(platform::ZoomFrame& zoom, float& steps, double& zoomFactor, double& zoomScale)
{
    double factor = 0;
    zoom.reset(steps, factor);
    zoomFactor = 0;
    zoomScale = 0;
    steps = 0;
}

} // namespace roof
