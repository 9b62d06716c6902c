/*
 * Draws the result lines of a continuous beam as printed blocks: moments, shear, deflection,
 * required bending steel and shear steel. Each public function builds a PrintFrame, which claims
 * room on the page and fixes the scale along the beam, then draws axis, lines and labels through
 * it. The title comes last, because it also moves the print position down for the next block. A
 * block scales its own values so that the largest reaches a fixed height from the axis. Drawing
 * state such as width, style, font and colour lives in the shared canvas, so each part sets what
 * it needs before it draws.
 */
#include "programs/rcbeam/print/chapters.h"
#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"
#include "programs/rcbeam/graphics/steel_line_drawing.h"

#include "platform/core/colors.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace rcbeam {

namespace {

using platform::Canvas;

// The print line from which a block begins a new page: the force blocks
// (Md, Vd, Mqs, As) and the deflection and link blocks (f, asv).
constexpr double kForceBlockLimit = 205;
// This limit can be higher because these blocks reach less far below the axis. A force line
// started at 205 can go down to 205 + 41 + 25 = 271, a deflection line started at 222 to 222 + 41
// + 12 = 275.
constexpr double kDeflectionAndLinkBlockLimit = 222;
// The axis stands at 41 and a force line ends at most 25 below it, at 66, which leaves 14 for the
// labels under the line before the next block starts.
constexpr double kBlockHeight = 80;

platform::ColorValue colour(int index) { return platform::QBColor(index); }

// Zero gives 0 and not a direction, so a label offset multiplied by it vanishes for a zero value.
int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The beam across the page: x from 20 to 180 mm, the axis 41 mm below the
// block's top.
struct PrintFrame {
    // The frame only refers to the printout, canvas, model and results, so it must not outlive the
    // printout it was made from.
    BeamPrintout& p;
    Canvas& c;
    const Model& m;
    const BeamResults& r;
    int n;
    // Ll and Lr are the cantilever lengths and are 0 where there is none. L is the whole beam, sx
    // the page millimetres per unit of beam length, top the block's upper edge and y0 the height
    // of the axis.
    double Ll, Lr, L, sx, top, y0;

    PrintFrame(BeamPrintout& printout, double threshold)
        : p(printout)
        , c(printout.c)
        , m(printout.m)
        , r(printout.a.run.results)
        , n(printout.m.SpanCount)
        , Ll(printout.m.LeftCantileverLength)
        , Lr(printout.m.RightCantileverLength)
    {
        // This must come before DiagramTopY is read, since a block that begins a new page has a
        // different top.
        p.beginBlock(threshold);
        top = p.DiagramTopY;
        y0 = top + 41;
        L = Ll + Lr;
        for (int i = 1; i <= n; ++i)
            L += length(i);
        // The whole beam, cantilevers included, fills 160 mm. With Ll = 2, one span of 6 and no
        // right cantilever, L = 8 and sx = 20, so the first support stands at X(2) = 60. A beam
        // without length gets scale 0 and collapses to x = 20 instead of dividing by zero.
        sx = L > 0 ? 160 / L : 0;
    }
    double X(double d) const { return 20 + sx * d; }
    double length(int i) const { return valueOr0(m.SpanData, i, 1); }
    // Left support of span i from the left end of the beam.
    double a(int i) const
    {
        // The sum starts at the left cantilever, so a(1) is the first support. With Ll = 2 and
        // spans 6 and 5, a(2) = 8.
        double x = Ll;
        for (int j = 1; j < i; ++j)
            x += length(j);
        return x;
    }
    double e(int i) const { return a(i) + length(i); }
    // Measured back from the right end, so it needs no span number and equals the end of span n.
    double lastSupport() const { return L - Lr; }
    // PointX takes the point first and the member second, the reverse of the arguments here.
    double spanPoint(int i, int j) const { return a(i) + r.PointX(j, i); }
    double cantileverPoint(int side, int j) const
    {
        // Cantilever points are counted from the free end to the support on both sides, so those
        // of the right cantilever are measured back from L.
        return side == 1 ? r.CantileverPointX(j, 1) : L - r.CantileverPointX(j, 2);
    }
    void moveTo(double x, double y)
    {
        c.setCurrentX(x);
        c.setCurrentY(y);
    }
    void axis()
    {
        c.setDrawStyle(platform::vbSolid);
        // The axis is drawn thick. The width stays set on the canvas, so the callers set their own
        // before they draw a line.
        c.setDrawWidth(4);
        const auto black = colour(0);
        c.Line(20, y0, X(L), y0, black);
        for (int i = 2; i <= n; ++i)
            c.Line(X(a(i)), y0 - 1, X(a(i)), y0 + 1, black);
        c.Line(X(a(1)), y0 - 1, X(a(1)), y0 + 1, black);
        c.Line(X(lastSupport()), y0 - 1, X(lastSupport()), y0 + 1, black);
    }
    // Sets every font property it relies on, because title leaves a larger size behind and other
    // parts change name and colour. Callers that want another font name set it after this call.
    void labelFont(double size = 8, int col = 0)
    {
        c.setFontName(QStringLiteral("arial"));
        c.setFontSize(size);
        c.setFontBold(false);
        c.setFontItalic(false);
        c.setFontUnderline(false);
        c.setForeColor(colour(col));
    }
    void label(double x, double y, double v, const char* pattern) { label(x, y, F(v, pattern)); }
    void label(double x, double y, const QString& text)
    {
        if (spreadLabels) {
            // Labels of one line that meet (a span's largest value at the
            // support that is labelled already) would print into each other
            // or read as one number: a label is moved a gap after the one it
            // meets. Labels closer than the gap count as meeting; one that
            // stands exactly on an equal one is that one already.
            constexpr double gap = 1, same = 1e-9;
            const double width = c.TextWidth(text), height = c.TextHeight(text);
            // Example: a label of width 6 stands at x = 50 and a new one on the same line wants x
            // = 53. As 53 < 50 + 6 + 1 they meet, and the new one goes to 57. Only x is changed,
            // so a label keeps the height that ties it to its value.
            for (const Placed& q : placed)
                if (std::abs(q.y - y) < height && x < q.x + q.width + gap && q.x < x + width + gap) {
                    // The text must match as well as the position: two different values at one
                    // spot are both printed, side by side.
                    if (q.text == text && std::abs(q.x - x) < same && std::abs(q.y - y) < same)
                        return;
                    x = q.x + q.width + gap;
                }
            // The position is stored after the move, so later labels keep clear of where this one
            // really stands.
            placed.push_back({x, y, width, text});
        }
        printAt(c, x, y, text);
    }
    // The steel diagrams keep their labels apart.
    bool spreadLabels = false;
    struct Placed {
        double x, y, width;
        QString text;
    };
    // Belongs to one frame, so labels are compared within their own block only. Text sent straight
    // to printAt is not entered here.
    std::vector<Placed> placed;
    void title(const QString& text)
    {
        labelFont(12);
        c.setFontUnderline(true);
        printAt(c, 20, top, text);
        c.setFontUnderline(false);
        c.setDrawWidth(1);
        // Moves the print position past the block. Every path out of a diagram function must
        // therefore reach title, or the next block would be drawn over this one.
        p.DiagramTopY = top + kBlockHeight;
        p.PrintLineY = p.DiagramTopY;
    }
};

// --- Md, Vd, Mqs ------------------------------------------------------------

struct ForceBlock {
    // A reference into the envelopes, which must live as long as the block. The members are
    // numbered differently from the steel and deflection arrays, where the spans come first and
    // the cantilevers are n + 1 and n + 2.
    const Array<double, 3>& values; // (point, line, member 1 left | 2 right | i + 2 span i)
    double maximum;
    // forceLines reads this only to decide whether a cantilever's line is closed down to the axis
    // at its support. The direction of the values themselves comes from P.
    bool upward; // Vd: positive values above the axis
};

// Draws both limit lines of a block, then the thin ordinates from the axis to them. P turns a
// value into a height on the page, so the same code serves moments drawn downwards and shear drawn
// upwards.
void forceLines(PrintFrame& f, const ForceBlock& b, const std::function<double(double)>& P)
{
    Canvas& c = f.c;
    const auto black = colour(0);
    auto v = [&](int j, int line, int member) { return b.values(j, line, member); };
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(2);
    for (int line = 1; line <= 2; ++line) {
        if (f.Ll > 0)
            step([&] {
                f.moveTo(20, f.y0);
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.cantileverPoint(1, j)), P(v(j, line, 1)), black);
                if (b.upward)
                    c.Line(f.X(f.a(1)), f.y0, f.X(f.a(1)), P(v(PointCount, line, 1)), black);
            });
        // All spans form one unbroken line. Where two spans meet with different values, as shear
        // does at a support, the step from the last point of one to the first of the next appears
        // as a vertical stroke.
        step([&] {
            f.moveTo(f.X(f.a(1)), P(v(0, line, 3)));
            for (int i = 1; i <= f.n; ++i)
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.spanPoint(i, j)), P(v(j, line, i + 2)), black);
        });
        if (f.Lr > 0)
            step([&] {
                // Starts at the free end and runs left to the last support, because point 0 of the
                // right cantilever is its tip.
                f.moveTo(f.X(f.L), f.y0);
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.cantileverPoint(2, j)), P(v(j, line, 2)), black);
                if (b.upward)
                    c.Line(f.X(f.lastSupport()), f.y0, f.X(f.lastSupport()), P(v(PointCount, line, 2)), black);
            });
    }

    c.setDrawWidth(1);
    auto ordinate = [&](double d, double value) { c.Line(f.X(d), f.y0, f.X(d), P(value), black); };
    for (int line = 1; line <= 2; ++line) {
        if (f.Ll > 0)
            step([&] {
                // Nine ordinates per member, at points 48, 98 and so on to 448. The indices are
                // fixed, so PointCount must not fall below 448.
                for (int j = 48; j <= 448; j += 50)
                    ordinate(f.cantileverPoint(1, j), v(j, line, 1));
            });
        for (int i = 1; i <= f.n; ++i)
            step([&] {
                // The first support is left out here; its ordinates are drawn once for both lines
                // at the end.
                if (i >= 2)
                    ordinate(f.a(i), v(0, line, i + 2));
                for (int j = 48; j <= 448; j += 50)
                    ordinate(f.spanPoint(i, j), v(j, line, i + 2));
            });
        if (f.Lr > 0)
            step([&] {
                for (int j = 48; j <= 448; j += 50)
                    ordinate(f.cantileverPoint(2, j), v(j, line, 2));
            });
        step([&] { ordinate(f.lastSupport(), v(PointCount, line, f.n + 2)); });
    }
    step([&] {
        ordinate(f.a(1), v(0, 1, 3));
        ordinate(f.a(1), v(0, 2, 3));
        ordinate(f.lastSupport(), v(PointCount, 1, f.n + 2));
        ordinate(f.lastSupport(), v(PointCount, 2, f.n + 2));
    });
}

void momentBlock(BeamPrintout& p, bool quasiPermanent)
{
    PrintFrame f(p, kForceBlockLimit);
    const Envelopes& e = p.a.run.envelopes;
    const ForceBlock b{quasiPermanent ? e.QuasiPermanentMomentLine : e.DesignMomentLine,
                       quasiPermanent ? e.MaxAbsQuasiPermanentMoment : e.MaxAbsDesignMoment, false};
    const auto& spanMax = quasiPermanent ? e.SpanMaxQuasiPermanentMoment : e.SpanMaxDesignMoment;
    const auto& spanMaxX = quasiPermanent ? e.SpanMaxQuasiPermanentMomentX : e.SpanMaxDesignMomentX;
    // The largest absolute value reaches 25 mm from the axis: with a maximum of 50, k = 0.5 and a
    // moment of -20 lies 10 mm above it. If all moments are zero, k = 0 keeps the line on the axis
    // and avoids a division by zero.
    const double k = b.maximum != 0 ? 25 / b.maximum : 0;
    // Page heights grow downwards, so adding draws positive moments below the axis.
    auto P = [&](double v) { return f.y0 + k * v; };
    step([&] { f.axis(); });
    forceLines(f, b, P);
    if (p.m.GraphicValuesOn == 1) {
        f.labelFont();
        auto labelAt = [&](double x, double v) {
            // The label goes 3 mm beyond the line, away from the axis. A zero has no side, so for
            // Mqs it is put below the axis, while a zero design moment stays at the height of the
            // axis.
            const double y = quasiPermanent && v == 0 ? f.y0 + 3 : P(v) + 3 * sign(v);
            f.label(x + 1, y, v, "0.00");
        };
        const int n = f.n;
        for (int line = 1; line <= 2; ++line) {
            for (int i = 1; i <= n - 1; ++i)
                step([&] { labelAt(f.X(f.a(i + 1)), b.values(PointCount, line, i + 2)); });
            // At an end support without a cantilever the design moment is labelled for the first
            // line only. Mqs gets both labels in any case.
            if (line == 1 || quasiPermanent || f.Ll != 0)
                step([&] { labelAt(f.X(f.a(1)), b.values(0, line, 3)); });
            if (line == 1 || quasiPermanent || f.Lr != 0)
                step([&] { labelAt(f.X(f.lastSupport()), b.values(PointCount, line, n + 2)); });
        }
        // The place of the maximum is stored from the span's left support, so the start of the
        // span is added.
        for (int i = 1; i <= n; ++i)
            step([&] { labelAt(f.X(f.a(i) + spanMaxX(i)), spanMax(i)); });
    }
    if (quasiPermanent)
        f.title(QStringLiteral("Mqs - Linie [kNm](Rissnachweis, quasi-ständig)"));
    else
        f.title(p.m.NoPsi0 ? QStringLiteral("Md - Grenzlinie [kNm] (Psi0-Werte nicht berücksichtigt):")
                           : QStringLiteral("Md - Grenzlinie [kNm]"));
}

// --- As and asv ---------------------------------------------------------------

struct SteelScale {
    // s is in page millimetres per unit of steel and is shared by all lines of a block, so
    // required and minimum steel can be compared by eye. With y0 = 141 and s = 2.5, a value of 4
    // lies at 131 upwards and at 151 downwards.
    double y0, s;
    double up(double v) const { return y0 - s * v; }
    double down(double v) const { return y0 + s * v; }
};

// A steel line over all members as the screen draws it.
// shearStyle: the cantilevers close to the axis at their supports.
void steelLine(PrintFrame& f, const SteelScale& sl, const std::function<double(int, int)>& value, bool upward,
               bool shearStyle)
{
    // Passes the shared drawing routine the printed frame, the first support, black and a wrapper
    // that runs each piece through common::step, like the pieces drawn here directly.
    drawSteelLine(f, sl, value, upward, shearStyle, f.a(1), colour(0), [](auto&& s) { common::step(s); });
}

// Three sides of a rectangle standing on the axis. x1 and x2 are positions along the beam, but y
// is already a page height, so the caller chooses the side with up or down.
void minimumFigure(PrintFrame& f, const SteelScale& sl, double x1, double x2, double y)
{
    const auto black = colour(0);
    f.c.Line(f.X(x1), y, f.X(x2), y, black);
    f.c.Line(f.X(x1), sl.y0, f.X(x1), y, black);
    f.c.Line(f.X(x2), sl.y0, f.X(x2), y, black);
}

void minimumLegend(PrintFrame& f)
{
    f.c.setDrawStyle(platform::vbDot);
    f.c.setDrawWidth(1);
    f.c.Line(20, f.top + 8, 40, f.top + 8, colour(0));
    f.labelFont();
    f.c.setFontName(QStringLiteral("Arial"));
    printAt(f.c, 45, f.top + 6, QStringLiteral("Mindestbewehrung"));
    // The legend ends with solid lines, so dotted figures must be drawn before it or set their
    // style again.
    f.c.setDrawStyle(platform::vbSolid);
}

void rightAligned(Canvas& c, double right, double y, const QString& text)
{
    printAt(c, right - c.TextWidth(text), y, text);
}

// The dotted figures of the minimum steel mm over the spans (below the axis
// too where below), then over the cantilevers, the legend and, with values,
// their labels; the cantilevers' labels stand cantileverDy from the line.
// shallow: a member whose minimum has no meaning (formed on a depth below
// 1 cm); its label carries the mark in place of the value.
void minimumSteel(PrintFrame& f, const SteelScale& sl, const Array<double, 1>& mm, int n, bool below,
                  double cantileverDy, bool values, const std::function<bool(int)>& shallow = {})
{
    Canvas& c = f.c;
    // Set once for all the figures that follow; the legend after them draws its sample in the same
    // style.
    c.setDrawStyle(platform::vbDot);
    c.setDrawWidth(1);
    if (below)
        for (int i = 1; i <= n; ++i)
            step([&] { minimumFigure(f, sl, f.a(i), f.e(i), sl.down(valueOr0(mm, i))); });
    for (int i = 1; i <= n; ++i)
        step([&] { minimumFigure(f, sl, f.a(i), f.e(i), sl.up(valueOr0(mm, i))); });
    if (f.Ll != 0)
        step([&] { minimumFigure(f, sl, 0, f.Ll, sl.up(valueOr0(mm, n + 1))); });
    if (f.Lr != 0)
        step([&] { minimumFigure(f, sl, f.L - f.Lr, f.L, sl.up(valueOr0(mm, n + 2))); });
    minimumLegend(f);
    if (!values)
        return;
    f.labelFont(7);
    c.setFontName(QStringLiteral("Arial"));
    // An empty shallow is tested before it is called, since calling an empty std::function throws.
    // Without it each label shows its value.
    auto text = [&](int mem) { return shallow && shallow(mem) ? GeometryStopMark() : F(valueOr0(mm, mem), "0.0"); };
    for (int i = 1; i <= n; ++i)
        step([&] {
            const double v = valueOr0(mm, i), len = f.length(i);
            f.label(f.X(f.e(i) - len / 2) - 1, sl.up(v) - 3, text(i));
            // The lower label stands at a third of the span and the upper one at its middle: for a
            // span of 6 these are 2 and 3 from the left support.
            if (below)
                f.label(f.X(f.e(i) - 2 * len / 3) - 1, sl.down(v) + 1, text(i));
        });
    if (f.Ll != 0)
        step([&] { f.label(20, sl.up(valueOr0(mm, n + 1)) + cantileverDy, text(n + 1)); });
    // Set flush with the right end of the beam so that it does not run past the drawing. It
    // bypasses label, so it is neither moved nor recorded for others to avoid.
    if (f.Lr != 0)
        step([&] { rightAligned(c, f.X(f.L), sl.up(valueOr0(mm, n + 2)) + cantileverDy, text(n + 2)); });
}

double steelMaximum(double largest, const Array<double, 1>& minima, int members)
{
    // The minima count towards the scale, so a minimum above every required value still fits: with
    // 3.2 required and a minimum of 4, the scale is 25 / 4 = 6.25.
    double v = largest;
    for (int k = 1; k <= members; ++k)
        v = std::max(v, valueOr0(minima, k));
    return v == 0 ? 0.0001 : v;
}

QString shearTitle(const Model& m, const DesignResults& d)
{
    const bool checkJoint = m.CheckJoint != 0;
    // For section type 1 the joint is named only if the check applies, and the unit is per metre
    // of beam. Otherwise the request for the check is enough and the unit is per square metre.
    if (m.SectionType == 1)
        return checkJoint && d.JointCheckApplies ? QStringLiteral("asv - Linie / Fugenbewehrung [cm²/m]")
                                                 : QStringLiteral("asv - Linie [cm²/m]");
    return checkJoint ? QStringLiteral("asv - Linie / Fugenbewehrung [cm²/m²]") : QStringLiteral("asv - Linie [cm²/m²]");
}

} // namespace

void PrintDesignMomentDiagram(BeamPrintout& p) { momentBlock(p, false); }

void PrintQuasiPermanentMomentDiagram(BeamPrintout& p) { momentBlock(p, true); }

void PrintDesignShearDiagram(BeamPrintout& p)
{
    PrintFrame f(p, kForceBlockLimit);
    const Envelopes& e = p.a.run.envelopes;
    const ForceBlock b{e.DesignShearLine, e.MaxAbsDesignShear, true};
    const double k = b.maximum != 0 ? 25 / b.maximum : 0;
    // The opposite sign to the moments: positive shear is drawn above the axis. The labels below
    // subtract their offset for the same reason, so they too stand beyond the line.
    auto P = [&](double v) { return f.y0 - k * v; };
    step([&] { f.axis(); });
    forceLines(f, b, P);
    if (p.m.GraphicValuesOn == 1) {
        f.labelFont();
        const int n = f.n;
        // Supports are numbered 1 to n + 1 here, and the last one has no span starting at it.
        auto supportX = [&](int s) { return s == n + 1 ? f.X(f.lastSupport()) : f.X(f.a(s)); };
        for (int line = 1; line <= 2; ++line)
            for (int s = 1; s <= n + 1; ++s)
                for (int side = 1; side <= 2; ++side)
                    step([&] {
                        // Each support has a value on either side for each line, because shear
                        // jumps there. A beam with two spans gets 3 * 2 * 2 = 12 labels.
                        const double v = e.SupportShearExtremes(s, side, line);
                        f.label(supportX(s) + 1, P(v) - 3 * sign(v), v, "0.00");
                    });
    }
    f.title(p.m.NoPsi0 ? QStringLiteral("Vd - Grenzlinie [kN] (Psi0-Werte nicht berücksichtigt):")
                       : QStringLiteral("Vd - Grenzlinie [kN]"));
}

void PrintDeflectionDiagram(BeamPrintout& p)
{
    PrintFrame f(p, kDeflectionAndLinkBlockLimit);
    Canvas& c = f.c;
    const DeflectionResults& d = p.a.deflection;
    // Deflections reach 12 mm from the axis, not 25, which fits the later page limit of this
    // block.
    const double k = d.MaxAbsDeflection != 0 ? 12 / d.MaxAbsDeflection : 0;
    auto P = [&](double v) { return f.y0 + k * v; };
    const int n = f.n;
    const auto& dl = d.DeflectionLine; // (point, member, line)
    const auto black = colour(0);
    step([&] { f.axis(); });
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    for (int line : {2, 1}) {
        if (f.Ll > 0)
            step([&] {
                f.moveTo(20, P(dl(0, n + 1, line)));
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(j * f.Ll / PointCount), P(dl(j, n + 1, line)), black);
            });
        step([&] {
            f.moveTo(f.X(f.a(1)), f.y0);
            for (int i = 1; i <= n; ++i)
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.a(i) + j * f.length(i) / PointCount), P(dl(j, i, line)), black);
        });
        if (f.Lr > 0)
            step([&] {
                f.moveTo(f.X(f.L), P(dl(0, n + 2, line)));
                for (int j = 0; j <= PointCount; ++j)
                    c.LineTo(f.X(f.L - j * f.Lr / PointCount), P(dl(j, n + 2, line)), black);
            });
    }
    if (p.m.GraphicValuesOn == 1) {
        f.labelFont();
        // Gives the labels an opaque ground, so that the curves do not run through the figures. It
        // is turned back before the title is printed.
        c.setFontTransparent(false);
        if (f.Ll > 0)
            step([&] {
                const double v = d.CantileverMaxDeflection(1);
                f.label(20, P(v) + 2, v, "0.00");
            });
        if (f.Lr > 0)
            step([&] {
                const double v = d.CantileverMaxDeflection(2);
                f.label(f.X(f.L) - 1, P(v) + 2, v, "0.00");
            });
        for (int i = 1; i <= n; ++i)
            step([&] {
                const double v = d.SpanMaxDeflection(i);
                f.label(f.X(f.a(i) + d.SpanMaxDeflectionX(i)), P(v) + 2, v, "0.00");
            });
        c.setFontTransparent(true);
    }
    f.title(QStringLiteral("f - Grenzlinie [cm] Zustand I (Gamma=1,00)"));
}

namespace {
void stopNote(PrintFrame& f, double y)
{
    f.labelFont(10);
    f.c.setFontName(QStringLiteral("Arial"));
    printAt(f.c, 20, y, GeometryStopMessage());
}
} // namespace

void PrintRequiredSteelDiagram(BeamPrintout& p)
{
    // The lowest label stands as low as in the moment block.
    PrintFrame f(p, kForceBlockLimit);
    f.spreadLabels = true;
    Canvas& c = f.c;
    const DesignResults& d = p.d;
    const Model& m = p.m;
    const int n = f.n;
    // n + 2 members: the spans, then the left and the right cantilever.
    const SteelScale sl{f.y0, 25 / steelMaximum(d.MaxRequiredSteel, d.MemberMinimumSteel, n + 2)};
    step([&] { f.axis(); });
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    if (d.DesignAborted == 1) {
        // The steel of a design stopped at a support is not all formed.
        stopNote(f, f.y0 + 4);
        // The title is still needed on this early way out, since it reserves the block's height.
        f.title(m.SectionType == 1 ? QStringLiteral("As - Linie [cm²]") : QStringLiteral("As - Linie [cm²/m]"));
        return;
    }
    const auto& rs = d.RequiredSteelLine; // (member, point, layer)
    // Layer 1 is drawn above the axis and layer 2 below it, both with the same scale.
    steelLine(f, sl, [&](int mem, int j) { return rs(mem, j, 1); }, true, false);
    steelLine(f, sl, [&](int mem, int j) { return rs(mem, j, 2); }, false, false);

    if (m.GraphicValuesOn == 1) {
        f.labelFont();
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = rs(i, PointCount, 1);
                f.label(f.X(f.e(i)) + 1, sl.up(v) - 5, v, "0.0");
            });
        step([&] {
            const double v = rs(1, 0, 1);
            f.label(f.X(f.Ll) + 1, sl.up(v) - 5, v, "0.0");
        });
        // Without a cantilever the end support takes the value of the span beside it.
        step([&] {
            const double v = f.Lr != 0 ? rs(n + 2, PointCount, 1) : rs(n, PointCount, 1);
            f.label(f.X(f.lastSupport()) + 1, sl.up(v) - 5, v, "0.0");
        });
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = rs(i, PointCount, 2);
                f.label(f.X(f.e(i)) + 1, sl.down(v) + 2, v, "0.00");
            });
        step([&] {
            const double v = f.Ll != 0 ? rs(n + 1, PointCount, 2) : rs(1, 0, 2);
            f.label(f.X(f.Ll) + 1, sl.down(v) + 2, v, "0.0");
        });
        step([&] {
            const double v = rs(n, PointCount, 2);
            f.label(f.X(f.lastSupport()) + 1, sl.down(v) + 2, v, "0.0");
        });
        const auto& mx = d.SpanSteelMaxima; // (span, 1 value | 2 x, layer)
        for (int i = 1; i <= n; ++i)
            step([&] {
                // A span without steel in this layer has no maximum worth a label, and its stored
                // place is not used.
                if (const double v = mx(i, 1, 1); v != 0)
                    f.label(f.X(f.a(i) + mx(i, 2, 1)) + 1, sl.up(v) - 5, v, "0.0");
                if (const double v = mx(i, 1, 2); v != 0)
                    f.label(f.X(f.a(i) + mx(i, 2, 2)) + 1, sl.down(v) + 2, v, "0.0");
            });
    }

    // Comes after the labels of the required steel, so where two meet it is the label of the
    // minimum that moves aside.
    if (m.MinimumReinforcement)
        minimumSteel(f, sl, d.MemberMinimumSteel, n, true, 1, m.GraphicValuesOn == 1,
                     [&](int mem) { return MemberMinimumSteelOnShallowDepth(d, mem); });
    f.title(m.SectionType == 1 ? QStringLiteral("As - Linie [cm²]") : QStringLiteral("As - Linie [cm²/m]"));
}

void PrintShearSteelDiagram(BeamPrintout& p)
{
    PrintFrame f(p, kDeflectionAndLinkBlockLimit);
    f.spreadLabels = true;
    Canvas& c = f.c;
    const DesignResults& d = p.d;
    const Model& m = p.m;
    const int n = f.n;
    const SteelScale sl{f.y0, 25 / steelMaximum(d.MaxShearSteel, d.MemberMinimumShearSteel, n + 2)};
    step([&] { f.axis(); });
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    const auto& ss = d.ShearSteelLine;
    // Where shear steel is needed rests on the bending steel (VRd,ct).
    const bool stopped = d.DesignAborted == 1;
    // A stopped design leaves out the line and its labels, but the minimum steel, the joint steel
    // and the title are still printed.
    if (!stopped)
        steelLine(f, sl, [&](int mem, int j) { return ss(mem, j); }, true, true);
    if (!stopped && m.GraphicValuesOn == 1) {
        f.labelFont();
        // A value decided on a VRd,ct of no meaning carries the mark, as
        // does one where links are needed that no lever arm forms.
        auto value = [&](int mem, int j) {
            // Either condition is enough for the mark. The label keeps the height of the computed
            // value, so only its text changes.
            const bool marked = ShearSteelPointCouldExceed(m, d, mem, j, ss(mem, j))
                || ShearSteelPointWithoutLeverArm(d, mem, j);
            return marked ? GeometryStopMark() : F(ss(mem, j), "0.0");
        };
        for (int i = 1; i <= n - 1; ++i)
            step([&] {
                const double v = ss(i, PointCount);
                f.label(f.X(f.e(i)) - 3, sl.up(v) - 4, value(i, PointCount));
            });
        step([&] {
            const double v = ss(1, 0);
            f.label(f.X(f.Ll) + 1, sl.up(v) - 4, value(1, 0));
        });
        step([&] {
            const double v = ss(n, PointCount);
            f.label(f.X(f.lastSupport()) - 3, sl.up(v) - 4, value(n, PointCount));
        });
        for (int i = 1; i <= n; ++i)
            step([&] {
                const double v = d.SpanMaxShearSteel(i);
                // The span maximum has its own pair of checks, because it is stored apart from the
                // points of the line.
                f.label(f.X(f.a(i) + d.SpanMaxShearSteelX(i)) - 3, sl.up(v) - 4,
                        SpanMaxShearSteelOnShallowMinimum(m, d, i) || SpanMaxShearSteelWithoutLeverArm(d, i)
                            ? GeometryStopMark()
                            : F(v, "0.0"));
            });
    }

    // Drawn above the axis only, with the cantilever labels 3 mm above their line. No shallow test
    // is passed, so these labels show values.
    if (m.SectionType == 1 && m.MinimumReinforcement)
        minimumSteel(f, sl, d.MemberMinimumShearSteel, n, false, -3, m.GraphicValuesOn == 1);

    // A stopped plate joint design leaves the member it stopped in and those
    // after it without values; the members designed before keep theirs.
    const bool aborted = d.JointCheckAborted == 1;
    // Spans count before cantilevers. With three spans and a stop in member 2, only span 1 counts
    // as designed; with a stop in member 5, the spans and the left cantilever do.
    auto designed = [&](int member) { return !aborted || member < d.JointAbortMember; };
    if (m.CheckJoint != 0 && d.JointCheckApplies) {
        const auto& js = d.JointSteelLine;
        // An index outside the array counts as no flange, so the flags may be shorter than the
        // number of members.
        auto flag = [](const Array<std::int16_t, 1>& a, int k) { return a.inRange(k) && a(k) != 0; };
        const bool leftJoint = flag(d.CantileverHasFlange, 1) && designed(n + 1),
                   rightJoint = flag(d.CantileverHasFlange, 2) && designed(n + 2);
        auto spanJoint = [&](int i) { return flag(d.SpanHasFlange, i) && designed(i); };
        bool anyJoint = leftJoint || rightJoint;
        for (int i = 1; i <= n; ++i)
            anyJoint = anyJoint || spanJoint(i);
        // The legend appears only if at least one member has joint steel to show.
        if (anyJoint) {
            const auto blue = colour(9);
            c.setDrawStyle(platform::vbSolid);
            c.setDrawWidth(1);
            // Starts at x = 100, to the right of the minimum steel's legend on the same height, so
            // both can stand in one block.
            c.Line(100, f.top + 8, 120, f.top + 8, blue);
            f.labelFont(8, 9);
            f.c.setFontName(QStringLiteral("Arial"));
            printAt(c, 125, f.top + 6, QStringLiteral("Fugenbewehrung"));
            // Takes the same designed test as the labels, so line and labels leave out the same
            // members.
            drawJointSteelLine(f, sl, d, [&f](int i) { return f.a(i); }, blue,
                               [](auto&& s) { common::step(s); }, designed);
            if (m.GraphicValuesOn == 1) {
                f.labelFont(8, 9);
                for (int i = 1; i <= n - 1; ++i)
                    if (spanJoint(i))
                        step([&] { f.label(f.X(f.e(i)) + 1, sl.up(js(i, PointCount)) - 5, js(i, PointCount), "0.0"); });
                if (spanJoint(1) || leftJoint)
                    step([&] { f.label(f.X(f.Ll) + 1, sl.up(js(1, 0)) - 5, js(1, 0), "0.0"); });
                if (spanJoint(n) || rightJoint)
                    step([&] {
                        f.label(f.X(f.lastSupport()) + 1, sl.up(js(n, PointCount)) - 5, js(n, PointCount), "0.0");
                    });
            }
        }
    }
    // Below the axis, where the block holds nothing, so that the messages
    // cover neither the joint legend nor its line.
    if (stopped)
        stopNote(f, f.y0 + 4);
    if (aborted) {
        f.labelFont(10);
        f.c.setFontName(QStringLiteral("Arial"));
        // If both messages are printed, this one goes 5 mm below the other, at 9 instead of 4
        // under the axis.
        printAt(c, 20, f.y0 + (stopped ? 9 : 4), d.JointAbortMessage);
    }
    f.title(shearTitle(m, d));
}

} // namespace rcbeam
