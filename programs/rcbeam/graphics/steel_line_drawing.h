#pragma once

#include "programs/rcbeam/design/design_results.h"

#include "families/beam/analysis/continuous_beam.h"
#include "platform/core/colors.h"

#include <cstdint>

namespace rcbeam {

// The joint reinforcement line of the shear steel diagram, as the screen and
// the printout draw it: the cantilevers and spans with a flange, with the
// verticals at their supports. spanStart(i) is the left support of span i;
// step runs one drawing step the way the screen or the printout does.
template <class Frame, class Scale, class SpanStart, class Step>
void drawJointSteelLine(Frame& f, const Scale& sl, const DesignResults& d, SpanStart spanStart,
                        platform::ColorValue colour, Step step)
{
    auto& c = f.c;
    const int n = f.n;
    const auto& js = d.JointSteelLine;
    auto flag = [](const Array<std::int16_t, 1>& a, int k) { return a.inRange(k) && a(k) != 0; };
    const bool leftJoint = flag(d.CantileverHasFlange, 1), rightJoint = flag(d.CantileverHasFlange, 2);
    auto spanJoint = [&](int i) { return flag(d.SpanHasFlange, i); };
    if (f.Ll > 0)
        step([&] {
            f.moveTo(f.X(0), sl.y0);
            if (!leftJoint)
                return;
            for (int j = 0; j <= beams::PointCount; ++j)
                c.LineTo(f.X(f.cantileverPoint(1, j)), sl.up(js(n + 1, j)), colour);
            c.LineTo(f.X(spanStart(1)), sl.y0, colour);
            c.Line(f.X(0), sl.y0, f.X(0), sl.up(js(n + 1, 0)), colour);
        });
    if (spanJoint(1) || leftJoint)
        step([&] { c.Line(f.X(spanStart(1)), sl.y0, f.X(spanStart(1)), sl.up(js(1, 0)), colour); });
    for (int i = 1; i <= n; ++i)
        if (spanJoint(i))
            step([&] {
                c.Line(f.X(spanStart(i)), sl.y0, f.X(spanStart(i)), sl.up(js(i, 0)), colour);
                for (int j = 0; j <= beams::PointCount; ++j)
                    c.LineTo(f.X(f.spanPoint(i, j)), sl.up(js(i, j)), colour);
                c.Line(f.X(f.e(i)), sl.y0, f.X(f.e(i)), sl.up(js(i, beams::PointCount)), colour);
            });
    if (spanJoint(n) || rightJoint)
        step([&] { c.Line(f.X(f.lastSupport()), sl.y0, f.X(f.lastSupport()), sl.up(js(n, beams::PointCount)), colour); });
    if (f.Lr > 0)
        step([&] {
            f.moveTo(f.X(f.L), sl.y0);
            if (!rightJoint)
                return;
            for (int j = 0; j <= beams::PointCount; ++j)
                c.LineTo(f.X(f.cantileverPoint(2, j)), sl.up(js(n + 2, j)), colour);
            c.LineTo(f.X(f.lastSupport()), sl.y0, colour);
            c.Line(f.X(f.L), sl.y0, f.X(f.L), sl.up(js(n + 2, 0)), colour);
        });
}

} // namespace rcbeam
