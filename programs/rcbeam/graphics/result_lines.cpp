#include "programs/rcbeam/graphics/beam_graphics.h"
#include "programs/rcbeam/graphics/steel_line_drawing.h"
#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"
#include "families/beam/graphics/graphic_pen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QRectF>

namespace rcbeam {

using namespace beams::graphics;
using platform::Canvas;

namespace {

// The frame of the line diagrams: beam coordinates along x, the members'
// point places and the supports.
struct LineFrame {
    Canvas& c;
    const GraphicInput& in;
    const Model& m;
    const BeamResults& r;
    int n;
    double Ll, Lr, L, u;

    LineFrame(Canvas& canvas, const GraphicInput& input)
        : c(canvas)
        , in(input)
        , m(input.model)
        , r(input.analysis.run.results)
        , n(input.model.SpanCount)
        , Ll(input.model.LeftCantileverLength)
        , Lr(input.model.RightCantileverLength)
    {
        startPen(c);
        const double ratio = setGraphicScale(c);
        L = totalBeamLength(m);
        u = LengthScale(ratio, L);
    }
    double X(double x) const { return 500 + u * x; }
    double length(int i) const { return m.SpanData.inRange(i, 1) ? m.SpanData(i, 1) : 0.0; }
    double s(int i) const
    {
        double x = Ll;
        for (int j = 1; j < i; ++j)
            x += length(j);
        return x;
    }
    double e(int i) const { return s(i) + length(i); }
    double firstSupport() const { return Ll; }
    double lastSupport() const { return L - Lr; }
    // Beam coordinates of point j: span i, the left (side 1) or right (side 2) cantilever.
    double spanPoint(int i, int j) const { return s(i) + r.PointX(j, i); }
    double cantileverPoint(int side, int j) const
    {
        return side == 1 ? r.CantileverPointX(j, 1) : L - r.CantileverPointX(j, 2);
    }

    void axis(double y0, double tick)
    {
        c.setDrawStyle(platform::vbSolid);
        c.setDrawWidth(2);
        c.Line(X(0), y0, X(L), y0, palette(1));
        for (int i = 1; i <= n - 1; ++i)
            c.Line(X(e(i)), y0 - tick, X(e(i)), y0 + tick, palette(1));
        c.Line(X(firstSupport()), y0 - tick, X(firstSupport()), y0 + tick, palette(1));
        c.Line(X(lastSupport()), y0 - tick, X(lastSupport()), y0 + tick, palette(1));
        c.setDrawWidth(1);
    }
    void moveTo(double x, double y)
    {
        c.setCurrentX(x);
        c.setCurrentY(y);
    }
    // A value label; one that would fall on a label already written (the
    // support's value beside a span maximum at the support, or the maximum
    // and minimum line at one place) goes just below it on the device.
    void label(double x, double y, double v, const char* pattern, platform::ColorValue col)
    {
        label(x, y, fmt(v, pattern), col);
    }
    void label(double x, double y, const QString& s, platform::ColorValue col)
    {
        c.setForeColor(col);
        QRectF box(c.toDevice(x, y), QSizeF(c.TextWidth(s) * std::abs(c.pixelsPerUnitX()),
                                            c.TextHeight(s) * std::abs(c.pixelsPerUnitY())));
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : labels)
                if (box.adjusted(-3, 0, 3, 0).intersects(other)) { // labels side by side run together
                    box.moveTop(other.bottom() + 1);
                    moved = true;
                }
        }
        labels.push_back(box);
        const QPointF at = c.fromDevice(box.topLeft());
        text(c, at.x(), at.y(), s);
    }
    std::vector<QRectF> labels;
    void labelFont()
    {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8 * in.DrawingScale);
        c.setFontItalic(false);
    }
    // Title in three runs; the middle one a Greek letter of the Symbol face.
    void title(const QString& first, const QString& greek, double gx, double gy, const QString& last, double lx)
    {
        font(c, "Arial", 12, palette(9));
        text(c, 500, 500, first);
        c.setFontName(QStringLiteral("Symbol"));
        text(c, gx, gy, greek);
        c.setFontName(QStringLiteral("Arial"));
        text(c, lx, 500, last);
    }
};

double nonZero(double v) { return v == 0 ? 0.0001 : v; }

// --- Md, Mqs and Vd --------------------------------------------------------

struct ForceLine {
    const Array<double, 3>& values; // (point, line, member 1 left | 2 right | i + 2 span i)
    double maximum;
    bool upward;        // Vd: positive values above the axis
    bool closeCantilevers;
    int colour1, colour2;
};

void forceDiagram(LineFrame& f, const ForceLine& d, const std::function<void()>& afterLines,
                  const std::function<void()>& labels)
{
    Canvas& c = f.c;
    const double sy = 1600 / nonZero(d.maximum);
    auto Y = [&](double v) { return d.upward ? 2300 + sy * v : 2300 - sy * v; };
    auto v = [&](int j, int line, int member) { return d.values(j, line, member); };
    f.axis(2300, 50);

    for (int line = 1; line <= 2; ++line) {
        const auto col = palette(line == 1 ? d.colour1 : d.colour2);
        if (f.Ll > 0)
            step([&] {
                f.moveTo(f.X(0), 2300);
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.cantileverPoint(1, j)), Y(v(j, line, 1)), col);
                if (d.closeCantilevers)
                    c.Line(f.X(f.firstSupport()), 2300, f.X(f.firstSupport()), Y(v(PointCount, line, 1)), col);
            });
        step([&] {
            f.moveTo(f.X(f.s(1)), Y(v(0, line, 3)));
            for (int i = 1; i <= f.n; ++i)
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.spanPoint(i, j)), Y(v(j, line, i + 2)), col);
        });
        if (f.Lr > 0)
            step([&] {
                f.moveTo(f.X(f.L), 2300);
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.cantileverPoint(2, j)), Y(v(j, line, 2)), col);
                if (d.closeCantilevers)
                    c.Line(f.X(f.lastSupport()), 2300, f.X(f.lastSupport()), Y(v(PointCount, line, 2)), col);
            });
    }
    if (afterLines)
        step(afterLines);

    // Hatching at every 50th point from point 48, then the end verticals.
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    auto vertical = [&](double x, double value, platform::ColorValue col) { c.Line(f.X(x), 2300, f.X(x), Y(value), col); };
    for (int line = 1; line <= 2; ++line) {
        const auto col = palette(line == 1 ? d.colour1 : d.colour2);
        if (f.Ll > 0)
            step([&] {
                for (int j = 48; j <= 448; j += 50)
                    vertical(f.cantileverPoint(1, j), v(j, line, 1), col);
            });
        for (int i = 1; i <= f.n; ++i)
            step([&] {
                if (i >= 2)
                    vertical(f.s(i), v(0, line, i + 2), col);
                for (int j = 48; j <= 448; j += 50)
                    vertical(f.spanPoint(i, j), v(j, line, i + 2), col);
            });
        if (f.Lr > 0)
            step([&] {
                for (int j = 48; j <= 448; j += 50)
                    vertical(f.cantileverPoint(2, j), v(j, line, 2), col);
            });
        step([&] { vertical(f.lastSupport(), v(PointCount, line, f.n + 2), col); });
    }
    step([&] {
        vertical(f.firstSupport(), v(0, 1, 3), palette(d.colour1));
        vertical(f.firstSupport(), v(0, 2, 3), palette(d.colour2));
        vertical(f.lastSupport(), v(PointCount, 1, f.n + 2), palette(d.colour1));
        vertical(f.lastSupport(), v(PointCount, 2, f.n + 2), palette(d.colour2));
    });
    if (f.m.GraphicValuesOn == 1 && labels) {
        f.labelFont();
        labels();
    }
}

void momentDiagram(Canvas& c, const GraphicInput& in, bool quasiPermanent)
{
    LineFrame f(c, in);
    const Envelopes& e = in.analysis.run.envelopes;
    const auto& values = quasiPermanent ? e.QuasiPermanentMomentLine : e.DesignMomentLine;
    const auto& spanMax = quasiPermanent ? e.SpanMaxQuasiPermanentMoment : e.SpanMaxDesignMoment;
    const auto& spanMaxX = quasiPermanent ? e.SpanMaxQuasiPermanentMomentX : e.SpanMaxDesignMomentX;
    const ForceLine d{values, quasiPermanent ? e.MaxAbsQuasiPermanentMoment : e.MaxAbsDesignMoment, false, false, 4, 6};
    const double sy = 1600 / nonZero(d.maximum);
    auto Y = [&](double v) { return 2300 - sy * v; };
    forceDiagram(
        f, d,
        [&] {
            c.setDrawStyle(platform::vbDot);
            c.setDrawWidth(1);
            for (int i = 1; i <= f.n; ++i)
                step([&] {
                    const double x = f.X(f.s(i) + spanMaxX(i));
                    c.Line(x, 2300, x, Y(spanMax(i)), palette(4));
                });
            c.setDrawStyle(platform::vbSolid);
        },
        [&] {
            for (int line = 1; line <= 2; ++line) {
                const auto col = palette(line == 1 ? 4 : 6);
                for (int i = 1; i <= f.n - 1; ++i)
                    step([&] {
                        const double v = values(PointCount, line, i + 2);
                        f.label(f.X(f.e(i)) + 50, Y(v) + 150, v, "0.00", col);
                    });
                step([&] {
                    const double v = values(0, line, 3);
                    f.label(f.X(f.firstSupport()) + 50, Y(v) + 150, v, "0.00", col);
                });
                step([&] {
                    const double v = values(PointCount, line, f.n + 2);
                    f.label(f.X(f.lastSupport()) + 50, Y(v) + 150, v, "0.00", col);
                });
            }
            for (int i = 1; i <= f.n; ++i)
                step([&] {
                    f.label(f.X(f.s(i) + spanMaxX(i)) + 20, Y(spanMax(i)) - 30, spanMax(i), "0.00", palette(6));
                });
        });
    if (quasiPermanent)
        f.title(QStringLiteral("Mqs [kNm]"), QStringLiteral("y"), 1600, 510, QStringLiteral("- fach (quasi-ständig)"),
                1800);
    else
        f.title(QStringLiteral("Md [kNm]"), QStringLiteral("g"), 1600, 500, QStringLiteral("- fach"), 1800);
}

// --- As and asv ------------------------------------------------------------

double at(const Array<double, 1>& a, int k) { return a.inRange(k) ? a(k) : 0.0; }

struct SteelLine {
    LineFrame& f;
    double y0, sy;
    double up(double v) const { return y0 + sy * v; }
    double down(double v) const { return y0 - sy * v; }
};

} // namespace

void Zeichnen4(Canvas& c, const GraphicInput& in) { momentDiagram(c, in, false); }
void Zeichnen9(Canvas& c, const GraphicInput& in) { momentDiagram(c, in, true); }

void Zeichnen5(Canvas& c, const GraphicInput& in)
{
    LineFrame f(c, in);
    const Envelopes& e = in.analysis.run.envelopes;
    const ForceLine d{e.DesignShearLine, e.MaxAbsDesignShear, true, true, 9, 13};
    const double sy = 1600 / nonZero(d.maximum);
    auto Y = [&](double v) { return 2300 + sy * v; };
    forceDiagram(f, d, {}, [&] {
        const auto& sse = e.SupportShearExtremes;
        for (int line = 1; line <= 2; ++line)
            for (int k = 1; k <= f.n + 1; ++k)
                step([&] {
                    const double x = f.X(k == 1 ? f.firstSupport() : k == f.n + 1 ? f.lastSupport() : f.e(k - 1)) + 50;
                    for (int side = 1; side <= 2; ++side) {
                        const double v = sse(k, side, line);
                        const char* pattern = line == 2 && side == 1 && k == f.n + 1 ? "0.000" : "0.00";
                        f.label(x, Y(v) + 150, v, pattern, palette(line == 1 ? 9 : 13));
                    }
                });
    });
    f.title(QStringLiteral("Vd [kN]"), QStringLiteral("g"), 1400, 500, QStringLiteral("- fach"), 1600);
}

void Zeichnen7(Canvas& c, const GraphicInput& in)
{
    LineFrame f(c, in);
    const DeflectionResults& d = in.analysis.deflection;
    const double sy = 1100 / nonZero(d.MaxAbsDeflection);
    auto Y = [&](double v) { return 2300 - sy * v; };
    const int n = f.n;
    f.labelFont();
    f.axis(2300, 50);
    const auto& dl = d.DeflectionLine; // (point, member, line)
    for (int line : {2, 1}) {
        const auto col = palette(line == 2 ? 9 : 13);
        if (f.Ll > 0)
            step([&] {
                f.moveTo(f.X(0), Y(dl(0, n + 1, line)));
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(j * f.Ll / PointCount), Y(dl(j, n + 1, line)), col);
            });
        step([&] {
            f.moveTo(f.X(f.s(1)), 2300);
            for (int i = 1; i <= n; ++i)
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.s(i) + j * f.length(i) / PointCount), Y(dl(j, i, line)), col);
        });
        if (f.Lr > 0)
            step([&] {
                f.moveTo(f.X(f.L), Y(dl(0, n + 2, line)));
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.L - j * f.Lr / PointCount), Y(dl(j, n + 2, line)), col);
            });
    }
    if (f.m.GraphicValuesOn == 1) {
        f.labelFont();
        const auto blue = palette(1);
        if (f.Ll > 0)
            step([&] {
                const double v = d.CantileverMaxDeflection(1);
                f.label(f.X(0), Y(v) - 50, v, "0.00", blue);
            });
        if (f.Lr > 0)
            step([&] {
                const double v = d.CantileverMaxDeflection(2);
                f.label(f.X(f.L) - 150, Y(v) - 50, v, "0.00", blue);
            });
        for (int i = 1; i <= n; ++i)
            step([&] {
                const double v = d.SpanMaxDeflection(i);
                f.label(f.X(f.s(i) + d.SpanMaxDeflectionX(i)), Y(v) - 50, v, "0.00", blue);
            });
    }
    f.title(QStringLiteral("f [cm]"), QStringLiteral("g"), 1600, 500, QStringLiteral(" = 1,00 (Zustand I)"), 1800);
}

namespace {

// A steel line over all members, drawn upward or downward from the axis.
// shearStyle: the cantilevers close to the axis at their supports.
void steelLine(SteelLine& sl, const std::function<double(int, int)>& value, bool upward, bool shearStyle,
               platform::ColorValue col)
{
    drawSteelLine(sl.f, sl, value, upward, shearStyle, sl.f.firstSupport(), col,
                  [](auto&& s) { beams::graphics::step(s); });
}

// Dotted figure of a minimum reinforcement m over [x1, x2].
void minimumFigure(SteelLine& sl, double x1, double x2, double y)
{
    Canvas& c = sl.f.c;
    const auto black = palette(0);
    c.Line(sl.f.X(x1), y, sl.f.X(x2), y, black);
    c.Line(sl.f.X(x1), sl.y0, sl.f.X(x1), y, black);
    c.Line(sl.f.X(x2), sl.y0, sl.f.X(x2), y, black);
}

void minimumLegend(Canvas& c)
{
    c.setDrawStyle(platform::vbDot);
    c.Line(500, 4250, 1200, 4250, palette(0));
    font(c, "Arial", 8, palette(0));
    text(c, 1250, 4350, QStringLiteral("Mindestbewehrung"));
    c.setDrawStyle(platform::vbSolid);
}

} // namespace

void Zeichnen2(Canvas& c, const GraphicInput& in)
{
    const DesignResults& d = in.design;
    LineFrame f(c, in);
    const int n = f.n;
    double vmax = d.MaxRequiredSteel;
    for (int k = 1; k <= n + 2; ++k)
        vmax = std::max(vmax, at(d.MemberMinimumSteel, k));
    if (d.DesignAborted == 1)
        return;
    SteelLine sl{f, 2300, 1600 / nonZero(vmax)};
    f.axis(2300, 50);
    const auto& rs = d.RequiredSteelLine; // (member, point, layer)
    steelLine(sl, [&](int mem, int j) { return rs(mem, j, 1); }, true, false, palette(4));
    steelLine(sl, [&](int mem, int j) { return rs(mem, j, 2); }, false, false, palette(6));

    if (in.model.GraphicValuesOn == 1) {
        f.labelFont();
        const auto red = palette(4), olive = palette(6);
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = rs(i, PointCount, 1);
                f.label(f.X(f.e(i)) + 50, sl.up(v) + 200, v, "0.0", red);
            });
        step([&] {
            const double v = rs(1, 0, 1);
            f.label(f.X(f.firstSupport()) + 50, sl.up(v) + 200, v, "0.0", red);
        });
        // Without a right cantilever the last support is the end of the last span.
        step([&] {
            const double v = f.Lr != 0 ? rs(n + 2, PointCount, 1) : rs(n, PointCount, 1);
            f.label(f.X(f.lastSupport()) + 50, sl.up(v) + 200, v, "0.0", red);
        });
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = rs(i, PointCount, 2);
                f.label(f.X(f.e(i)) + 50, sl.down(v) + 200, v, "0.000", olive);
            });
        // Without a left cantilever the first support is the start of span 1.
        step([&] {
            const double v = f.Ll != 0 ? rs(n + 1, PointCount, 2) : rs(1, 0, 2);
            f.label(f.X(f.firstSupport()) + 50, sl.down(v) + 200, v, "0.0", olive);
        });
        step([&] {
            const double v = rs(n, PointCount, 2);
            f.label(f.X(f.lastSupport()) + 50, sl.down(v) + 200, v, "0.0", olive);
        });
        const auto& mx = d.SpanSteelMaxima; // (span, 1 value | 2 x, layer)
        for (int i = 1; i <= n; ++i)
            step([&] {
                if (const double v = mx(i, 1, 1); v != 0)
                    f.label(f.X(f.s(i) + mx(i, 2, 1)) + 50, sl.up(v) + 200, v, "0.0", red);
                if (const double v = mx(i, 1, 2); v != 0)
                    f.label(f.X(f.s(i) + mx(i, 2, 2)) + 50, sl.down(v) - 100, v, "0.0", olive);
            });
    }

    if (in.model.MinimumReinforcement) {
        c.setDrawStyle(platform::vbDot);
        c.setDrawWidth(1);
        const auto& mm = d.MemberMinimumSteel;
        for (int i = 1; i <= n; ++i)
            minimumFigure(sl, f.s(i), f.e(i), sl.down(at(mm, i)));
        for (int i = 1; i <= n; ++i)
            minimumFigure(sl, f.s(i), f.e(i), sl.up(at(mm, i)));
        if (f.Ll != 0)
            minimumFigure(sl, 0, f.Ll, sl.up(at(mm, n + 1)));
        if (f.Lr != 0)
            minimumFigure(sl, f.L - f.Lr, f.L, sl.up(at(mm, n + 2)));
        minimumLegend(c);
        if (in.model.GraphicValuesOn == 1) {
            font(c, "Arial", 8 * in.DrawingScale, palette(0));
            // A minimum formed on a depth below 1 cm has no meaning: its
            // label carries the mark the tables give it.
            auto value = [&](int mem) {
                return MemberMinimumSteelOnShallowDepth(d, mem) ? GeometryStopMark() : fmt(at(mm, mem), "0.0");
            };
            for (int i = 1; i <= n; ++i) {
                const double v = at(mm, i), len = f.length(i);
                text(c, f.X(f.e(i) - len / 2) - 100, sl.up(v) + 180, value(i));
                text(c, f.X(f.e(i) - 2 * len / 3) - 100, sl.down(v), value(i));
            }
            if (f.Ll != 0)
                text(c, 500, sl.up(at(mm, n + 1)) + 180, value(n + 1));
            if (f.Lr != 0)
                textRight(c, f.X(f.L), sl.up(at(mm, n + 2)) + 180, value(n + 2));
        }
    }
    font(c, "Arial", 12, palette(9));
    text(c, 500, 500, in.model.SectionType == 1 ? QStringLiteral("As - Linie [cm²]") : QStringLiteral("As - Linie [cm²/m]"));
}

void Zeichnen3(Canvas& c, const GraphicInput& in)
{
    const DesignResults& d = in.design;
    const Model& m = in.model;
    LineFrame f(c, in);
    const int n = f.n;
    double vmax = d.MaxShearSteel;
    for (int k = 1; k <= n + 2; ++k)
        vmax = std::max(vmax, at(d.MemberMinimumShearSteel, k));
    if (d.JointCheckAborted == 1)
        return;

    const bool checkJoint = m.CheckJoint != 0;
    bool boldLabels = false;
    QString message;
    if (m.SectionType == 1) {
        if (!m.MinimumReinforcement && !d.ShearSteelRequired) {
            if (checkJoint && d.JointSteelRequired)
                boldLabels = true;
            else if (checkJoint)
                message = QStringLiteral("Keine Querkraftbewehrung / Fugenbewehrung erforderlich !");
            else
                message = QStringLiteral("Keine Querkraftbewehrung erforderlich !");
        }
    } else if (!d.ShearSteelRequired) {
        message = checkJoint && d.JointCheckApplies ? QStringLiteral("Keine Querkraftbewehrung / Fugenbewehrung erforderlich !")
                                                    : QStringLiteral("Keine Querkraftbewehrung erforderlich !");
    }
    // No links decided on a VRd,ct of no meaning is no result where a sound
    // one could need them, nor where links are needed that no lever arm
    // forms: the line stands with its values marked.
    if (ShearSteelCouldBeNeededOnShallowMinimum(m, d) || ShearSteelWithoutLeverArmAnywhere(d))
        message.clear();
    font(c, "Arial", 12, palette(1), true);
    if (!message.isEmpty()) {
        text(c, c.ScaleWidth() / 2 - c.TextWidth(message) / 2, 2500, message);
        return;
    }

    SteelLine sl{f, 1800, 1600 / nonZero(vmax)};
    f.axis(1800, 50);
    const auto& ss = d.ShearSteelLine;
    const auto magenta = palette(13);
    steelLine(sl, [&](int mem, int j) { return ss(mem, j); }, true, true, magenta);
    auto labelFont = [&] {
        f.labelFont();
        c.setFontBold(boldLabels);
    };
    if (m.GraphicValuesOn == 1) {
        labelFont();
        auto value = [&](int mem, int j) {
            const bool marked = ShearSteelPointCouldExceed(m, d, mem, j, ss(mem, j))
                || ShearSteelPointWithoutLeverArm(d, mem, j);
            return marked ? GeometryStopMark() : fmt(ss(mem, j), "0.0");
        };
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = ss(i, PointCount);
                f.label(f.X(f.e(i)) + 50, sl.up(v) + 200, value(i, PointCount), magenta);
            });
        step([&] {
            const double v = ss(1, 0);
            f.label(f.X(f.firstSupport()) + 50, sl.up(v) + 200, value(1, 0), magenta);
        });
        step([&] {
            const double v = ss(n, PointCount);
            f.label(f.X(f.lastSupport()) + 50, sl.up(v) + 200, value(n, PointCount), magenta);
        });
        for (int i = 1; i <= n; ++i)
            step([&] {
                if (const double v = d.SpanMaxShearSteel(i); v != 0)
                    f.label(f.X(f.s(i) + d.SpanMaxShearSteelX(i)) + 50, sl.up(v) + 200,
                            SpanMaxShearSteelOnShallowMinimum(m, d, i) ? GeometryStopMark() : fmt(v, "0.0"), magenta);
            });
    }

    if (m.SectionType == 1 && m.MinimumReinforcement) {
        c.setDrawStyle(platform::vbDot);
        c.setDrawWidth(1);
        const auto& mm = d.MemberMinimumShearSteel;
        for (int i = 1; i <= n; ++i)
            minimumFigure(sl, f.s(i), f.e(i), sl.up(at(mm, i)));
        if (f.Ll != 0)
            minimumFigure(sl, 0, f.Ll, sl.up(at(mm, n + 1)));
        if (f.Lr != 0)
            minimumFigure(sl, f.L - f.Lr, f.L, sl.up(at(mm, n + 2)));
        minimumLegend(c);
        if (m.GraphicValuesOn == 1) {
            font(c, "Arial", 8 * in.DrawingScale, palette(0), boldLabels);
            for (int i = 1; i <= n; ++i)
                text(c, f.X(f.e(i) - f.length(i) / 2) - 100, sl.up(at(mm, i)) + 180, fmt(at(mm, i), "0.0"));
            if (f.Ll != 0)
                text(c, 500, sl.up(at(mm, n + 1)) + 180, fmt(at(mm, n + 1), "0.0"));
            if (f.Lr != 0)
                textRight(c, f.X(f.L), sl.up(at(mm, n + 2)) + 180, fmt(at(mm, n + 2), "0.0"));
        }
    }

    if (checkJoint && d.JointCheckApplies) {
        const auto green = palette(2);
        c.setDrawStyle(platform::vbSolid);
        c.Line(500, 4100, 1200, 4100, green);
        font(c, "Arial", 8, green, boldLabels);
        text(c, 1250, 4200, QStringLiteral("Fugenbewehrung"));
        const auto& js = d.JointSteelLine;
        auto flag = [](const Array<std::int16_t, 1>& a, int k) { return a.inRange(k) && a(k) != 0; };
        const bool leftJoint = flag(d.CantileverHasFlange, 1), rightJoint = flag(d.CantileverHasFlange, 2);
        auto spanJoint = [&](int i) { return flag(d.SpanHasFlange, i); };
        drawJointSteelLine(f, sl, d, [&f](int i) { return f.s(i); }, green,
                           [](auto&& s) { beams::graphics::step(s); }, [](int) { return true; });
        if (m.GraphicValuesOn == 1) {
            labelFont();
            for (int i = 1; i <= n - 1; ++i)
                if (spanJoint(i))
                    step([&] {
                        f.label(f.X(f.s(i)) + 50, sl.up(js(i, 50)) + 200, js(i, 50), "0.0", green);
                        f.label(f.X(f.e(i)) + 50, sl.up(js(i, PointCount)) + 200, js(i, PointCount), "0.0", green);
                    });
            if (spanJoint(1) || leftJoint)
                step([&] { f.label(f.X(f.firstSupport()) + 50, sl.up(js(1, 0)) + 200, js(1, 0), "0.0", green); });
            if (spanJoint(n) || rightJoint)
                step([&] {
                    f.label(f.X(f.lastSupport()) + 50, sl.up(js(n, PointCount)) + 200, js(n, PointCount), "0.0", green);
                });
        }
    }

    font(c, "Arial", 12, palette(9));
    const bool jointTitle = m.SectionType == 1 ? checkJoint && d.JointCheckApplies : checkJoint;
    if (m.SectionType == 1)
        text(c, 500, 500, jointTitle ? QStringLiteral("asq - Linie bzw. Fugenbewehrung [cm²/m]") : QStringLiteral("asq - Linie [cm²/m]"));
    else
        text(c, 500, 500,
             jointTitle ? QStringLiteral("asq - Linie bzw. Fugenbewehrung [cm²/m²]") : QStringLiteral("asq - Linie [cm²/m²]"));
}

} // namespace rcbeam
