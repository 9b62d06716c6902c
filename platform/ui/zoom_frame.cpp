#include "platform/ui/zoom_frame.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <algorithm>
#include <cmath>

namespace platform {

ZoomFrame::ZoomFrame(PictureBox& frame, PictureBox& canvas, ScrollBar& horizontal, ScrollBar& vertical, ZoomRule rule)
    : frame_(frame)
    , canvas_(canvas)
    , horizontal_(horizontal)
    , vertical_(vertical)
    , rule_(std::move(rule))
{
}

ZoomFrame::Step ZoomFrame::step(float& steps, double& factor, bool canvasClick)
{
    steps += 1;
    if (steps > float(rule_.maxSteps)) {
        if (canvasClick && rule_.limitMessage)
            rule_.limitMessage();
        return Step::AtLimit;
    }
    factor = rule_.factorAfter ? rule_.factorAfter(int(steps)) : rule_.growth;
    canvas_.setWidth(canvas_.Width() * rule_.growth);
    canvas_.setHeight(canvas_.Height() * rule_.growth);
    canvas_.setLeft(0);
    canvas_.setTop(0);
    // A scroll bar holds at most 32767 units; a larger overhang scrolls as far as that.
    auto overhang = [](double canvas, double frame) { return int(std::min(32767.0, std::round(canvas - frame))); };
    horizontal_.setMax(overhang(canvas_.Width(), frame_.Width()));
    vertical_.setMax(overhang(canvas_.Height(), frame_.Height()));
    return Step::Zoomed;
}

void ZoomFrame::reset(float& steps, double& factor)
{
    canvas_.Move(0, 0, frame_.Width(), frame_.Height());
    factor = 1;
    steps = 0;
}

void ZoomFrame::scrollTo(int horizontalValue, int verticalValue)
{
    canvas_.setLeft(-horizontalValue);
    canvas_.setTop(-verticalValue);
}

} // namespace platform
