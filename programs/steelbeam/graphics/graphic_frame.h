#pragma once

#include "programs/steelbeam/model/model.h"

#include "families/beam/graphics/graphic_pen.h"

#include <cmath>

namespace steelbeam::graphics {

using beams::graphics::font;
using beams::graphics::step;
using beams::graphics::text;
using beams::graphics::textRight;

inline platform::ColorValue palette(int index) { return platform::QBColor(index); }
inline QString fmt(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// Total length of the beam [m], cantilevers included, summed in single precision.
inline float totalLength(const Model& m)
{
    float L = float(m.LeftCantileverLength);
    for (int i = 1; i <= m.SpanCount; ++i)
        L += float(m.spanLength(i));
    return L + float(m.RightCantileverLength);
}

// The zoom and text scale every graphic starts with: 0 means 1, and the
// text scale grows by the zoom factor at every drawing.
inline void startDrawing(Model& m, int code)
{
    m.CurrentGraphic = std::int16_t(code);
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    if (m.DrawingScale == 0)
        m.DrawingScale = 1;
    m.DrawingScale *= m.ZoomFactor;
}

// The drawing units of the main window's graphics: 10000 × zoom wide,
// 4455 × zoom high, y upward from the bottom edge.
inline void setFrameScale(platform::Canvas& c, double zoom)
{
    c.setScaleLeft(0);
    c.setScaleTop(4455);
    c.setScaleHeight(-4455 * zoom);
    c.setScaleWidth(10000 * zoom);
}

// Label font of the load drawings.
inline void labelFont(platform::Canvas& c, double drawingScale)
{
    c.setFontName(QStringLiteral("Technic"));
    c.setFontSize(7 * drawingScale);
}

} // namespace steelbeam::graphics
