#pragma once

#include "programs/rcbeam/design/design_results.h"

#include "families/beam/analysis/continuous_beam.h"
#include "platform/core/colors.h"

#include <cstdint>

namespace rcbeam {

// A steel line over all members, drawn upward or downward from the axis, as
// the screen and the printout draw it. shearStyle: the cantilevers close to
// the axis at their supports. firstSupport is the left support of span 1;
// step runs one drawing step the way the screen or the printout does.
template <class Frame, class Scale, class Value, class Step>
void drawSteelLine(Frame& f, const Scale& sl, const Value& value, bool upward, bool shearStyle, double firstSupport,
                   platform::ColorValue col, Step step)
{
    auto& c = f.c;
    auto Y = [&](double v) { return upward ? sl.up(v) : sl.down(v); };
    const int n = f.n;
    if (f.Ll > 0)
        step([&] {
            if (!shearStyle)
                c.Line(f.X(0), sl.y0, f.X(0), Y(value(n + 1, 0)), col);
            f.moveTo(f.X(0), sl.y0);
            for (int j = 0; j <= beams::PointCount; ++j)
                c.LineTo(f.X(f.cantileverPoint(1, j)), Y(value(n + 1, j)), col);
            if (shearStyle) {
                c.LineTo(f.X(firstSupport), sl.y0, col);
                c.Line(f.X(0), sl.y0, f.X(0), Y(value(n + 1, 0)), col);
            }
        });
    step([&] {
        c.Line(f.X(firstSupport), sl.y0, f.X(firstSupport), Y(value(1, 0)), col);
        for (int i = 1; i <= n; ++i)
            for (int j = 0; j <= beams::PointCount; ++j)
                c.LineTo(f.X(f.spanPoint(i, j)), Y(value(i, j)), col);
        c.Line(f.X(f.lastSupport()), sl.y0, f.X(f.lastSupport()), Y(value(n, beams::PointCount)), col);
    });
    if (f.Lr > 0)
        step([&] {
            f.moveTo(f.X(f.L), sl.y0);
            for (int j = 0; j <= beams::PointCount; ++j)
                c.LineTo(f.X(f.cantileverPoint(2, j)), Y(value(n + 2, j)), col);
            if (shearStyle)
                c.LineTo(f.X(f.lastSupport()), sl.y0, col);
            c.Line(f.X(f.L), sl.y0, f.X(f.L), Y(value(n + 2, 0)), col);
        });
}

// The joint reinforcement line of the shear steel diagram, as the screen and
// the printout draw it: the cantilevers and spans with a flange, with the
// verticals at their supports. spanStart(i) is the left support of span i;
// step runs one drawing step the way the screen or the printout does;
// designed(member) tells which members the joint design reached.
template <class Frame, class Scale, class SpanStart, class Step, class Designed>
void drawJointSteelLine(Frame& f, const Scale& sl, const DesignResults& d, SpanStart spanStart,
                        platform::ColorValue colour, Step step, Designed designed)
{
    auto& c = f.c;
    const int n = f.n;
    const auto& js = d.JointSteelLine;
    auto flag = [](const Array<std::int16_t, 1>& a, int k) { return a.inRange(k) && a(k) != 0; };
    const bool leftJoint = flag(d.CantileverHasFlange, 1) && designed(n + 1),
               rightJoint = flag(d.CantileverHasFlange, 2) && designed(n + 2);
    auto spanJoint = [&](int i) { return flag(d.SpanHasFlange, i) && designed(i); };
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
