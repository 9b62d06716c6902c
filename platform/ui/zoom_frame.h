#pragma once

#include <functional>

namespace platform {

class PictureBox;
class ScrollBar;

// How a picture zooms by clicks.
struct ZoomRule {
    // The canvas grows by this factor per step.
    double growth = 1.2;
    // The zoom factor the drawing uses after n steps (n >= 1).
    std::function<double(int steps)> factorAfter = [](int) { return 1.2; };
    // Steps allowed since the last reset; later steps are refused.
    int maxSteps = 6;
    // Shows the message of a refused canvas click; empty: nothing is shown.
    std::function<void()> limitMessage;
    // The canvas size grows unrounded in twips from step to step, and the
    // scroll ranges round its overhang halves to even; otherwise each step
    // starts from the size on the screen, whole pixels.
    bool exactSize = false;
    // The scroll ranges take the whole overhang, also beyond 32767 (the bars
    // need a wide range); otherwise they stop at 32767.
    bool wholeOverhang = false;
};

// The zoom-by-click picture: a canvas inside a fixed frame with two scroll
// bars. A step grows the canvas, puts it at the frame's top left and sets
// the scroll ranges to what the canvas overhangs; zoom off gives it the
// frame's inner size again. The zoom state (factor and step count) stays with the
// window that owns it and is handed in.
class ZoomFrame {
public:
    enum class Step { Zoomed, AtLimit };

    ZoomFrame(PictureBox& frame, PictureBox& canvas, ScrollBar& horizontal, ScrollBar& vertical, ZoomRule rule = {});

    const ZoomRule& rule() const { return rule_; }
    void setRule(ZoomRule rule) { rule_ = std::move(rule); }

    // One step; a canvas click at the limit shows the rule's message.
    Step step(float& steps, double& factor, bool canvasClick);
    // Zoom off: the frame's inner size at its top left, factor 1 and no steps.
    // The scroll bars keep their ranges and values.
    void reset(float& steps, double& factor);
    // Scroll positions from the bars.
    void scrollTo(int horizontalValue, int verticalValue);

private:
    PictureBox& frame_;
    PictureBox& canvas_;
    ScrollBar& horizontal_;
    ScrollBar& vertical_;
    ZoomRule rule_;
    // The unrounded canvas size of exactSize, while the canvas still has it.
    double exactWidth_ = 0, exactHeight_ = 0;
};

} // namespace platform
