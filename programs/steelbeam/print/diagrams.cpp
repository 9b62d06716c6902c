/*
 * Draws the line diagrams of the beam report, from design moments to utilisation, one block below
 * another on the printed page. A Block does the common work: begin() breaks the page if needed and
 * fixes origin and scales, polyline() and hatch() draw values fetched through a Line function, and
 * end() moves PrintY below the block. The Print functions add labels and titles in between.
 * begin() has to come first, because X() and y() use the scales it sets. Page position and canvas
 * settings belong to the SteelPrintout and carry over from one block to the next.
 */
#include "programs/steelbeam/print/steel_printout.h"

#include "programs/steelbeam/design/steel_design.h"

#include "programs/steelbeam/graphics/beam_graphics.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

using common::F;
using common::printAt;
using common::setFont;
using common::step;
using common::valueOr0;

namespace {

// A block that ends at or below this height closes the page if its caller asked for the end check.
constexpr double EndLimit = 240;

// Zero gives 0, so a label offset multiplied by it vanishes and the label stays level with the
// axis.
double sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// One limit line: its value at point p of member m (1 left, 2 right
// cantilever, i + 2 span i).
using Line = std::function<double(int p, int member)>;

// Holds references to the printout and its model, so it must not outlive them. Until begin() has
// run, both scales are 0 and X() and y() return no usable position.
struct Block {
    SteelPrintout& p;
    const Model& m;
    // y0 is the top of the block, ya the height of the beam axis, L the whole beam length with
    // cantilevers, s the horizontal scale and r the vertical scale.
    double y0 = 0, ya = 0, L = 0, s = 0, r = 0;
    bool down = true;

    Block(SteelPrintout& printout) : p(printout), m(printout.m) {}

    // The beam fills the width from 20 to 180. With L = 8, s is 20 and a point at 2 lands on 60.
    double X(double xi) const { return 20 + s * xi; }
    // Page heights grow downwards, so with down set a positive value lies below the axis,
    // otherwise above it.
    double y(double v) const { return down ? ya + r * v : ya - r * v; }
    // Distance from the left beam end to the start of span i, with i counted from 1. Span 1 starts
    // where the left cantilever ends.
    double spanStart(int i) const
    {
        double xi = m.LeftCantileverLength;
        for (int k = 1; k < i; ++k)
            xi += m.spanLength(k);
        return xi;
    }
    // The last support has no span starting at it and is measured back from the right end. With a
    // left cantilever of 1, spans of 4 and 5 and a right cantilever of 2, L is 12 and support 3
    // stands at 10.
    double supportX(int j) const
    {
        if (j == m.SpanCount + 1)
            return X(L - m.RightCantileverLength);
        return X(spanStart(j));
    }
    double pointX(int pt, int span) const { return valueOr0(m.Results.PointX, pt, span); }
    // Counted from the free end of either cantilever: callers use the value directly on the left
    // and subtract it from L on the right.
    double cantX(int pt, int side) const { return valueOr0(m.Results.CantileverPointX, pt, side); }

    // Entry check, geometry, axis and support marks.
    void begin(double limit, double scaleValue, double height, bool downward)
    {
        // The page break comes before the test for 0, so that a position reset by the break gets
        // its page frame in the same call. A PrintY still at 0 afterwards means the block starts
        // at BodyTop.
        if (p.PrintY >= limit)
            p.finishPage();
        if (p.PrintY == 0)
            p.PrintPageFrame();
        setFont(p.c, 10);
        y0 = p.PrintY == 0 ? common::PageFlow::BodyTop : p.PrintY;
        p.ChapterY = y0;
        ++p.PrintStepCounter;
        // Added up in single precision, whereas spanStart() adds in double, so the two can differ
        // in the last digits at the right end.
        float total = float(m.LeftCantileverLength);
        for (int i = 1; i <= m.SpanCount; ++i)
            total += float(m.spanLength(i));
        total += float(m.RightCantileverLength);
        L = total;
        // A beam without length gets scale 0, which puts every point at 20 instead of dividing by
        // zero.
        s = L != 0 ? std::abs(160 / L) : 0;
        // The axis lies 41 below the top, so a curve rising 25 ends 16 below it and leaves the
        // title line free.
        ya = y0 + 41;
        down = downward;
        // The largest value is drawn exactly height away from the axis. With a maximum of 50 and a
        // height of 25, r is 0.5 and a value of 30 lies 15 off the axis. A maximum of 0 gives a
        // flat line on the axis.
        r = scaleValue != 0 ? height / scaleValue : 0;
        platform::Canvas& c = p.c;
        c.setDrawStyle(platform::vbSolid);
        c.setDrawWidth(4);
        c.Line(X(0), ya, X(L), ya, 0x000000);
        for (int j = 1; j <= m.SpanCount + 1; ++j)
            c.Line(supportX(j), ya - 1, supportX(j), ya + 1, 0x000000);
    }

    // One line over cantilevers and spans; closing: the verticals at the
    // cantilever supports.
    void polyline(const Line& v, int width, bool closing)
    {
        platform::Canvas& c = p.c;
        c.setDrawWidth(width);
        c.setDrawStyle(platform::vbSolid);
        // The pen starts on the axis at the free end, so the first stroke is a vertical up to the
        // value there, such as that of an end load.
        if (m.LeftCantileverLength > 0) {
            step([&] {
                c.PSet(X(0), ya, 0x000000);
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(X(cantX(pt, 1)), y(v(pt, 1)), 0x000000);
                // Point 500 is the support end of the cantilever. The vertical brings the line
                // back to the axis there.
                if (closing)
                    c.Line(X(m.LeftCantileverLength), ya, X(m.LeftCantileverLength), y(v(500, 1)), 0x000000);
            });
        }
        step([&] {
            // The pen starts on the curve itself, at point 0 of member 3, which is span 1. It is
            // not lifted between spans, so a jump at an inner support comes out as a vertical
            // stroke.
            c.setCurrentX(X(m.LeftCantileverLength));
            c.setCurrentY(y(v(0, 3)));
            for (int i = 1; i <= m.SpanCount; ++i) {
                const double start = spanStart(i);
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(X(start + pointX(pt, i)), y(v(pt, i + 2)), 0x000000);
            }
        });
        // Mirror image of the left cantilever: point 0 is at the right beam end and the line runs
        // inwards to the last support.
        if (m.RightCantileverLength > 0) {
            step([&] {
                c.PSet(X(L), ya, 0x000000);
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(X(L - cantX(pt, 2)), y(v(pt, 2)), 0x000000);
                if (closing)
                    c.Line(X(L - m.RightCantileverLength), ya, X(L - m.RightCantileverLength), y(v(500, 2)),
                           0x000000);
            });
        }
    }

    void hatch(const Line& v)
    {
        platform::Canvas& c = p.c;
        c.setDrawWidth(1);
        c.setDrawStyle(platform::vbSolid);
        auto stroke = [&](double x, double value) { c.Line(x, ya, x, y(value), 0x000000); };
        // With 500 as the last point, the strokes fall on points 48, 98 and so on up to 448. Point
        // 498 is past the bound of 495, which keeps strokes from crowding the support line.
        for (int pt = 48; pt <= PointCount - 5; pt += 50) {
            step([&] {
                if (m.LeftCantileverLength > 0)
                    stroke(X(cantX(pt, 1)), v(pt, 1));
                if (m.RightCantileverLength > 0)
                    stroke(X(L - cantX(pt, 2)), v(pt, 2));
                for (int i = 1; i <= m.SpanCount; ++i)
                    stroke(X(spanStart(i) + pointX(pt, i)), v(pt, i + 2));
            });
        }
        // Verticals at the supports: one at the start of each span, and one at the end of the last
        // span, which has no following span to draw it.
        step([&] {
            for (int i = 1; i <= m.SpanCount; ++i)
                stroke(X(spanStart(i) + pointX(0, i)), v(0, i + 2));
            stroke(X(spanStart(m.SpanCount) + pointX(500, m.SpanCount)), v(500, m.SpanCount + 2));
        });
    }

    bool labels() const { return m.GraphicValuesOn == 1; }
    void label(double x, double yy, const QString& text)
    {
        // The font stays at size 8 afterwards, so titles and notes set their own before printing.
        step([&] {
            setFont(p.c, 8);
            printAt(p.c, x, yy, text);
        });
    }

    void title(const QString& text)
    {
        setFont(p.c, 12);
        printAt(p.c, 20, y0, text);
    }
    // Symbol letter, then Arial pieces: the stress titles.
    void greekTitle(const char* letter, double dy, const QString& unit, double unitX, bool gamma)
    {
        // In the Symbol font the letters s, t, h and g appear as sigma, tau, eta and gamma. The
        // large letter is raised by dy to line up with the size 10 text beside it.
        platform::Canvas& c = p.c;
        setFont(c, 16, false, QStringLiteral("Symbol"));
        printAt(c, 20, y0 - dy, QString::fromLatin1(letter));
        setFont(c, 10);
        printAt(c, unitX, y0, unit);
        if (gamma) {
            setFont(c, 16, false, QStringLiteral("Symbol"));
            printAt(c, 60, y0 - 3, QStringLiteral("g"));
            setFont(c, 10);
            printAt(c, 63, y0, QStringLiteral("- fach (elastisch) - je Träger"));
        }
        // Leaves the canvas on the text font, so that later text is not set in Greek letters.
        c.setFontName(QStringLiteral("Arial"));
    }

    void end(double height, bool endCheck)
    {
        // Puts back line width, line style and underline for whatever prints next.
        p.c.setDrawWidth(1);
        p.c.setDrawStyle(platform::vbSolid);
        p.c.setFontUnderline(false);
        // The block takes a fixed height, whatever was drawn in it. Starting at 170, a height of
        // 80 ends at 250 and closes the page under the end check, while 55 ends at 225 and leaves
        // it open.
        p.ChapterY = y0 + height;
        p.PrintY = p.ChapterY;
        if (endCheck && p.PrintY >= EndLimit)
            p.finishPage();
    }
};

Line moment(const Model& m, int k)
{
    // Reads the model at each call instead of copying the line, so the model has to outlive the
    // returned function. k selects one of the two limit lines.
    return [&m, k](int pt, int member) { return valueOr0(m.Results.DesignMomentLine, pt, k, member); };
}
Line shear(const Model& m, int k)
{
    return [&m, k](int pt, int member) { return valueOr0(m.Results.DesignShearLine, pt, k, member); };
}
// The deflection line counts the spans first.
Line deflection(const Model& m, int k)
{
    return [&m, k](int pt, int member) {
        const int n = m.SpanCount;
        // With three spans, member 1 (left cantilever) becomes 4, member 2 becomes 5, and members
        // 3 to 5 become 1 to 3. The limit line k is the last index here, not the middle one as for
        // moments.
        const int d = member == 1 ? n + 1 : member == 2 ? n + 2 : member - 2;
        return valueOr0(m.Results.DeflectionLine, pt, d, k);
    };
}

// Lets a stress diagram close its page only if a later one of the group is still to be printed.
// Otherwise the page stays open for what follows.
bool anyTicked(const SteelPrintout& p, std::initializer_list<int> boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](int b) { return p.diagram(b); });
}

} // namespace

// The lowest start at which a block still goes on the current page. From just under 205, a curve
// hanging 25 below the axis reaches about 271. The deflection is only 15 high and may start at
// 222, where it reaches about 278. Blocks drawn upwards end near their axis.
double diagramEntryLimit(int box)
{
    switch (box) {
    case MdBox:
    case VdBox:
    case SigmaBox: return 205;
    case FBox: return 222;
    default: return 220;
    }
}

// Positive moments hang below the axis. Both limit lines share one scale, so their heights can be
// compared directly.
void PrintMomentDiagram(SteelPrintout& p)
{
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    Block b(p);
    b.begin(diagramEntryLimit(MdBox), r.MaxAbsDesignMoment, 25, true);
    for (int k : {1, 2})
        b.polyline(moment(m, k), 2, false);
    for (int k : {1, 2})
        b.hatch(moment(m, k));
    if (b.labels()) {
        const int n = m.SpanCount;
        // The offset pushes the label away from the axis on the side of its value: at scale 0.5, a
        // moment of -40 is drawn 20 above the axis and its label is placed at 23.
        auto at = [&](int support, int pt, int span, int k) {
            const double v = valueOr0(r.DesignMomentLine, pt, k, span + 2);
            b.label(b.supportX(support) + 1, b.y(v) + 3 * sgn(v), F(v, "0.00"));
        };
        for (int k : {1, 2}) {
            // An inner support is labelled with the end value of the span to its left. With three
            // spans these are supports 2 and 3.
            for (int i = 1; i < n; ++i)
                at(i + 1, 500, i, k);
            // An end support without a cantilever gets a label from the first limit line alone.
            // With a cantilever, both lines are labelled.
            if (k == 1 || m.LeftCantileverLength != 0)
                at(1, 0, 1, k);
            if (k == 1 || m.RightCantileverLength != 0)
                at(n + 1, 500, n, k);
        }
        for (int i = 1; i <= n; ++i) {
            const double v = valueOr0(r.SpanMaxDesignMoment, i);
            // The position of the maximum counts from the start of its own span, so the span start
            // is added.
            b.label(b.X(b.spanStart(i) + valueOr0(r.SpanMaxDesignMomentX, i)) + 1, b.y(v) + 3 * sgn(v),
                    F(v, "0.00"));
        }
    }
    b.title(QStringLiteral("Md - Grenzlinie [kNm] - je Träger"));
    b.end(80, true);
}

// Positive shear is drawn above the axis, hence the minus sign in the label offset, and the lines
// are closed at the cantilever supports.
void PrintShearDiagram(SteelPrintout& p)
{
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    Block b(p);
    b.begin(diagramEntryLimit(VdBox), r.MaxAbsDesignShear, 25, false);
    for (int k : {1, 2})
        b.polyline(shear(m, k), 2, true);
    for (int k : {1, 2})
        b.hatch(shear(m, k));
    if (b.labels())
        for (int k : {1, 2})
            for (int j = 1; j <= m.SpanCount + 1; ++j)
                for (int side : {1, 2}) {
                    // Each support gets up to four numbers, for two sides and two limit lines. A
                    // value of 0 is printed as well, directly at the axis.
                    const double v = valueOr0(r.SupportShearExtremes, j, side, k);
                    b.label(b.supportX(j) + 1, b.y(v) - 3 * sgn(v), F(v, "0.00"));
                }
    b.title(QStringLiteral("Vd - Grenzlinie [kN] - je Träger"));
    b.end(80, true);
}

// Draws its own lines instead of using polyline(): they are thin, have no hatching, and a
// cantilever begins at its deflected tip, not on the axis.
void PrintDeflectionDiagram(SteelPrintout& p)
{
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    platform::Canvas& c = p.c;
    Block b(p);
    b.begin(diagramEntryLimit(FBox), r.MaxAbsDeflection, 15, true);
    for (int k : {2, 1}) {
        const Line v = deflection(m, k);
        c.setDrawWidth(1);
        c.setDrawStyle(platform::vbSolid);
        if (m.LeftCantileverLength > 0)
            step([&] {
                const double a = m.LeftCantileverLength;
                c.setCurrentX(b.X(0));
                c.setCurrentY(b.y(v(0, 1)));
                // The cantilever points are spaced evenly here: with a length of 2, point 125 lies
                // 0.5 from the free end.
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(b.X(pt * a / 500), b.y(v(pt, 1)), 0x000000);
            });
        step([&] {
            c.setCurrentX(b.X(m.LeftCantileverLength));
            // The span line starts on the axis at the first support, not at the end of the
            // cantilever line.
            c.setCurrentY(b.ya);
            for (int i = 1; i <= m.SpanCount; ++i)
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(b.X(b.spanStart(i) + b.pointX(pt, i)), b.y(v(pt, i + 2)), 0x000000);
        });
        if (m.RightCantileverLength > 0)
            step([&] {
                const double a = m.RightCantileverLength;
                c.setCurrentX(b.X(b.L));
                c.setCurrentY(b.y(v(0, 2)));
                for (int pt = 0; pt <= PointCount; ++pt)
                    c.LineTo(b.X(b.L - pt * a / 500), b.y(v(pt, 2)), 0x000000);
            });
    }
    if (b.labels()) {
        // Opaque text keeps the numbers readable where they cross the curves. It has to be
        // switched back below, or later text would blot out what lies under it.
        c.setFontTransparent(false);
        if (m.LeftCantileverLength > 0) {
            const double v = valueOr0(r.CantileverMaxDeflection, 1);
            b.label(b.X(0), b.y(v) + 2, F(v, "0.00"));
        }
        if (m.RightCantileverLength > 0) {
            const double v = valueOr0(r.CantileverMaxDeflection, 2);
            b.label(b.X(b.L) - 1, b.y(v) + 2, F(v, "0.00"));
        }
        for (int i = 1; i <= m.SpanCount; ++i) {
            const double v = valueOr0(r.SpanMaxDeflection, i);
            b.label(b.X(b.spanStart(i) + valueOr0(r.SpanMaxDeflectionX, i)), b.y(v) + 2, F(v, "0.00"));
        }
        c.setFontTransparent(true);
    }
    b.title(QStringLiteral("f - Grenzlinie [cm] (Gamma=1,00) - je Träger"));
    b.end(80, true);
}

namespace {

// Below the title line, above the tallest line of the block.
void notPossibleNote(SteelPrintout& p, double titleY)
{
    setFont(p.c, 10);
    p.c.setFontBold(false);
    printAt(p.c, 100, titleY + 5, QString::fromUtf8(CheckNotPossibleText));
}

} // namespace

void PrintSigmaDiagram(SteelPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    platform::Canvas& c = p.c;
    Block b(p);
    b.begin(diagramEntryLimit(SigmaBox), d.MaxAbsNormalStress, 25, true);
    // The outer function binds the limit line k, and the inner one looks up the stress for a point
    // and member.
    auto line = [&m](int k) -> Line {
        return [&m, k](int pt, int member) { return valueOr0(m.Design.NormalStressLine, pt, k, member); };
    };
    for (int k : {1, 2})
        b.polyline(line(k), 2, false);
    c.setDrawWidth(4);
    // The peak positions count from the left beam end, so no span start is added, unlike the span
    // maxima of the moment diagram.
    c.Line(b.X(d.MaxCompressiveStressX), b.ya, b.X(d.MaxCompressiveStressX), b.y(d.MaxCompressiveStress), 0x000000);
    c.Line(b.X(d.MaxTensileStressX), b.ya, b.X(d.MaxTensileStressX), b.y(d.MaxTensileStress), 0x000000);
    for (int k : {1, 2})
        b.hatch(line(k));
    // A stress that could not be formed labels no peak of 0 and says so.
    if (b.labels()) {
        // The two peaks are tested separately, so one can be labelled while the other is left out.
        if (d.CompressionStressPossible)
            b.label(b.X(d.MaxCompressiveStressX) + 1, b.y(d.MaxCompressiveStress) + 4 * sgn(d.MaxCompressiveStress),
                    QStringLiteral("min. ") + F(d.MaxCompressiveStress, "0.00"));
        if (d.TensionStressPossible)
            b.label(b.X(d.MaxTensileStressX) + 1, b.y(d.MaxTensileStress) + sgn(d.MaxTensileStress),
                    QStringLiteral("max. ") + F(d.MaxTensileStress, "0.00"));
    }
    b.greekTitle("s", 2.5, QStringLiteral(" [kN/cm²]"), 24, true);
    if (!d.CompressionStressPossible || !d.TensionStressPossible)
        notPossibleNote(p, b.y0);
    b.end(80, anyTicked(p, {TauBox, SigmaVBox, EtaBox}));
}

namespace {

// Common frame of the shear stress, equivalent stress and utilisation diagrams, which have one
// line each instead of two. The callers pass the same figure as scale and maxValue, so the peak
// stands 25 above the axis. titled runs after the labels and before end(), while the block's
// positions are still valid.
void upwardBlock(SteelPrintout& p, int box, double scale, const common::Array<double, 2>& values, double maxValue,
                 double maxX, double height, bool endCheck, const std::function<void(Block&)>& titled,
                 bool peakLabel = true)
{
    Block b(p);
    b.begin(diagramEntryLimit(box), scale, 25, false);
    const Line v = [&values](int pt, int member) { return valueOr0(values, pt, member); };
    b.polyline(v, 2, true);
    b.hatch(v);
    if (b.labels() && peakLabel) {
        const QString number = box == EtaBox ? formatUtilisation(maxValue) : F(maxValue, "0.00");
        b.label(b.X(maxX) + 1, b.y(maxValue) - 4, QStringLiteral("max. ") + number);
    }
    titled(b);
    b.end(height, endCheck);
}

} // namespace

// A height of 55 is enough here, because the curve rises from an axis at 41 and nothing hangs
// below it.
void PrintTauDiagram(SteelPrintout& p)
{
    const DesignResults& d = p.m.Design;
    const bool formed = d.ShearStressPossible;
    upwardBlock(
        p, TauBox, d.BeamMaxShearStress, d.ShearStressLine, d.BeamMaxShearStress, d.BeamMaxShearStressX, 55,
        anyTicked(p, {SigmaVBox, EtaBox}),
        [&](Block& b) {
            b.greekTitle("t", 2, QStringLiteral(" [kN/cm²]"), 24, true);
            if (!formed)
                notPossibleNote(p, b.y0);
        },
        formed);
}

void PrintSigmaVDiagram(SteelPrintout& p)
{
    const DesignResults& d = p.m.Design;
    const bool formed = d.StressesPossible;
    upwardBlock(
        p, SigmaVBox, d.MaxEquivalentStress, d.EquivalentStressLine, d.MaxEquivalentStress, d.MaxEquivalentStressX, 55,
        anyTicked(p, {EtaBox}),
        [&](Block& b) {
            // The V is set close behind the sigma and reads as its index.
            b.greekTitle("s", 3, QStringLiteral("V [kN/cm²]"), 23, true);
            if (!formed)
                notPossibleNote(p, b.y0);
        },
        formed);
}

void PrintEtaDiagram(SteelPrintout& p)
{
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    // A check that could not be made labels no peak of 0 and says so.
    const bool checked = StressCheckPossible(m);
    upwardBlock(p, EtaBox, d.StressUtilizationMax, d.StressUtilization, d.StressUtilizationMax,
                d.StressUtilizationMaxX, 80, false, [&](Block& b) {
                    platform::Canvas& c = p.c;
                    if (d.StressUtilizationMax > 1) {
                        // This is the height of the value 1 in the scale of the block: with a
                        // maximum of 1.25 it lies 20 above the axis. With a maximum of 0.5 it
                        // would lie 50 above, outside the block, so it is drawn only for values
                        // over 1.
                        const double y1 = b.ya - 25 / d.StressUtilizationMax;
                        c.setDrawWidth(1);
                        c.setDrawStyle(platform::vbDot);
                        c.Line(18, y1, 182, y1, 0x000000);
                        setFont(c, 8);
                        printAt(c, 184, y1 - 1, QStringLiteral("1,00"));
                        c.setDrawStyle(platform::vbSolid);
                    }
                    b.greekTitle("h", 3,
                                 m.StressMethod == 1
                                     ? QStringLiteral("[-] (Ausnutzung elastisch - elastisch) - je Träger")
                                     : QStringLiteral("[-] (Ausnutzung elastisch - plastisch) - je Träger"),
                                 24, false);
                    // The buckling note only after a buckling check that examined
                    // members; one that could check none says so.
                    if (d.LtbCheckNeeded && d.LtbAnyMemberRequired && !d.LtbPossible) {
                        setFont(c, 10);
                        c.setFontBold(false);
                        printAt(c, 100, b.y0, QString::fromUtf8(CheckNotPossibleText));
                    } else if (d.LtbCheckNeeded && d.LtbAnyMemberRequired) {
                        setFont(c, 10);
                        // Exactly 1 passes. The same flag sets the bold type, the number format
                        // and the closing text, so these agree with each other.
                        const bool over = d.LtbMaxUtilization > 1;
                        c.setFontBold(over);
                        // A failing value in two decimals, a passing one as it stands.
                        printAt(c, 100, b.y0,
                                QStringLiteral("max. Ausnutzung Biegedrillknicken = ") +
                                    (over ? formatUtilisation(d.LtbMaxUtilization) + QStringLiteral(" > 1,00 !!!")
                                          : platform::plainNumber(d.LtbMaxUtilization) + QStringLiteral(" <= 1,00")));
                        c.setFontBold(false);
                        // A pass is no pass of a member that could not be checked.
                        if (!over && d.ltbAnyUnchecked())
                            printAt(c, 100, b.y0 + 5, UncheckedBucklingMembersText(m));
                    }
                    // Below the buckling texts of the title line; the line lies
                    // on the axis, far below, when the check could not be made.
                    if (!checked) {
                        // Third text line of the block, after the buckling result at the top and
                        // the note on unchecked members 5 below it.
                        setFont(c, 10);
                        c.setFontBold(false);
                        printAt(c, 100, b.y0 + 10, QString::fromUtf8(CheckNotPossibleText));
                    }
                }, checked);
}

} // namespace steelbeam
