#pragma once

#include "programs/planeframe/model/messages.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/zoom_frame.h"

#include <QObject>

#include <memory>

namespace planeframe {

// Each bar moves its own edge only: after a zoom has put the picture in the
// corner, the other edge stays there until its own bar moves.
inline void ConnectEdgeScrollBars(QObject& window, platform::PictureBox& picture, platform::ScrollBar& horizontal,
                                  platform::ScrollBar& vertical)
{
    auto left = [&picture, &horizontal] { picture.setLeft(-horizontal.Value()); };
    auto top = [&picture, &vertical] { picture.setTop(-vertical.Value()); };
    QObject::connect(&horizontal, &platform::ScrollBar::Change, &window, left);
    QObject::connect(&horizontal, &platform::ScrollBar::Scroll, &window, left);
    QObject::connect(&vertical, &platform::ScrollBar::Change, &window, top);
    QObject::connect(&vertical, &platform::ScrollBar::Scroll, &window, top);
}

// The zoom of the load graphic and the system graphic: 1.15 a click, six
// clicks, then message 2; the scroll bars move the picture in its frame.
inline std::unique_ptr<platform::ZoomFrame> MakeGraphicWindowZoom(QObject& window, platform::PictureBox& frame,
                                                                  platform::PictureBox& picture,
                                                                  platform::ScrollBar& horizontal,
                                                                  platform::ScrollBar& vertical)
{
    platform::ZoomRule rule;
    rule.growth = 1.15;
    // The picture's growth carries the cumulative zoom.
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = 6;
    rule.limitMessage = [] { ShowMessage(2, 0); };
    auto zoom = std::make_unique<platform::ZoomFrame>(frame, picture, horizontal, vertical, rule);
    ConnectEdgeScrollBars(window, picture, horizontal, vertical);
    return zoom;
}

// The zoom buttons of the graphic inputs: in, one step (true when the
// picture changed); out, back to the whole picture (always true).
inline bool ZoomButton(platform::ZoomFrame& zoom, bool in, float& steps, double& factor)
{
    if (!in) {
        zoom.reset(steps, factor);
        return true;
    }
    return zoom.step(steps, factor, true) == platform::ZoomFrame::Step::Zoomed;
}

} // namespace planeframe
