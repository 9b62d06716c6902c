/*
 * Enlarges the canvas step by step inside its frame and keeps the scroll ranges and canvas
 * position in line with it. The caller owns the step count and factor, and step() and reset()
 * change them in place. The unrounded size is kept here between steps, and reset() starts it
 * afresh from the frame's inner size.
 */
#include "platform/ui/zoom_frame.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Counted before the test, so with maxSteps 6 the seventh call is refused; factor and canvas
    // then stay as they are.
    steps += 1;
    if (steps > float(rule_.maxSteps)) {
        if (canvasClick && rule_.limitMessage)
            rule_.limitMessage();
        return Step::AtLimit;
    }
    factor = rule_.factorAfter ? rule_.factorAfter(int(steps)) : rule_.growth;
    double width = canvas_.Width() * rule_.growth;
    double height = canvas_.Height() * rule_.growth;
    if (rule_.exactSize) {
        // Someone else resized the canvas: its size on the screen counts again.
        if (twipsToPixels(exactWidth_) != twipsToPixels(canvas_.Width())
            || twipsToPixels(exactHeight_) != twipsToPixels(canvas_.Height())) {
            exactWidth_ = canvas_.Width();
            exactHeight_ = canvas_.Height();
        }
        // Both the kept size and the local one grow: 1000 becomes 1200, then 1440, without
        // rounding in between.
        width = exactWidth_ *= rule_.growth;
        height = exactHeight_ *= rule_.growth;
    }
    canvas_.setWidth(width);
    canvas_.setHeight(height);
    canvas_.setLeft(0);
    canvas_.setTop(0);
    // A 16-bit scroll bar holds at most 32767 units; a larger overhang
    // scrolls as far as that.
    const bool exact = rule_.exactSize;
    const double limit = rule_.wholeOverhang ? double(std::numeric_limits<int>::max()) : 32767.0;
    auto overhang = [exact, limit](double canvas, double frame) {
        // The two roundings part at halves: 2.5 gives 2 with exactSize and 3 without.
        const double d = exact ? roundHalfEven(canvas - frame) : std::round(canvas - frame);
        return int(std::min(limit, d));
    };
    horizontal_.setMax(overhang(exact ? width : canvas_.Width(), frame_.Width()));
    vertical_.setMax(overhang(exact ? height : canvas_.Height(), frame_.Height()));
    return Step::Zoomed;
}

void ZoomFrame::reset(float& steps, double& factor)
{
    canvas_.Move(0, 0, frame_.InnerWidth(), frame_.InnerHeight());
    exactWidth_ = frame_.InnerWidth();
    exactHeight_ = frame_.InnerHeight();
    factor = 1;
    steps = 0;
}

void ZoomFrame::scrollTo(int horizontalValue, int verticalValue)
{
    // The canvas moves against the bar: at value 300 its left edge lies 300 units left of the
    // frame's.
    canvas_.setLeft(-horizontalValue);
    canvas_.setTop(-verticalValue);
}

} // namespace platform
