/*
 * Draws the beam system on a canvas whose y grows upward: axis, supports, dimension chains, then
 * the loads stacked above the axis, and the legend. Lengths in metres become canvas x as 500 + u *
 * metres, with one u for the whole beam, so that members drawn separately still line up. Table
 * rows are filtered by member into load rows, and a painter set up for that member draws each row
 * on top of the rows it stands on. Permanent parts take palette(0) and variable parts palette(3).
 * One label store is shared by all loads of a drawing, so drawing order matters: a later label
 * gives way to the earlier ones.
 */
#include "programs/rcbeam/graphics/beam_graphics.h"
#include "families/beam/graphics/load_symbols.h"
#include "families/beam/graphics/graphic_pen.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace rcbeam {

using namespace beams::graphics;
using platform::Canvas;

namespace {

// Lies 50 above the beam axis at y = 1300. Point loads start here directly, line loads at this
// height plus their baseHeight.
constexpr double Base = 1350; // load base line

// Zero has a sign of its own, so a load running from 0 to 5 counts as one with ends of different
// sign.
int sign(double v) { return (v > 0) - (v < 0); }

// The value labels written so far in one drawing. A label that would fall on
// one of them (a small load stacked on a large one, whose labels stand only
// the layer gap apart) goes just above it on the device: the loads stack
// upwards, so the later label belongs to the higher load.
struct PlacedLabels {
    // Boxes in device pixels, stored where the label finally stands and without the sideways
    // margin used in the overlap test.
    std::vector<QRectF> boxes;

    // The text is measured with the canvas's current font, so font name and size must be set
    // before the call. With right set, x is the right edge of the text instead of the left.
    void print(Canvas& c, double x, double y, const QString& s, bool right = false)
    {
        const double w = c.TextWidth(s);
        // The scale factors are taken as absolute values because the canvas y axis runs against
        // the device's, while a box needs a positive height.
        QRectF box(c.toDevice(right ? x - w : x, y),
                   QSizeF(w * std::abs(c.pixelsPerUnitX()), c.TextHeight(s) * std::abs(c.pixelsPerUnitY())));
        // Moving clear of one box can push the label onto another, so the search restarts until a
        // full pass finds no overlap. It ends because each move goes strictly upward: a label that
        // overlaps a box has its bottom below that box's top and is then put 1 pixel above it.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : boxes)
                if (box.adjusted(-3, 0, 3, 0).intersects(other)) { // labels side by side run together
                    box.moveBottom(other.top() - 1);
                    moved = true;
                }
        }
        boxes.push_back(box);
        // The box was moved in pixels, so its corner is converted back to canvas units for the
        // text call.
        const QPointF at = c.fromDevice(box.topLeft());
        text(c, at.x(), at.y(), s);
    }
};

// One row of a load table. The g values are the permanent part and the q values the variable part,
// the suffixes l and r mark the left and right end, and x and length are metres within the member.
// The factor f multiplies both the drawn height and the labelled value of line and point loads.
struct LoadRow {
    int kind = 0; // 1 point, 2 uniform, 3 moment, 4 trapezoid, 5 partial trapezoid
    double gl = 0, ql = 0, gr = 0, qr = 0, x = 0, length = 0, f = 1;
};

// Kinds other than 1 to 4 are drawn as partial trapezoidal loads.
int drawnKind(double kind)
{
    // The number is cut, not rounded: 2.7 is drawn as kind 2, while 0 or 9 falls through to 5.
    const int k = int(kind);
    return k >= 1 && k <= 4 ? k : 5;
}

// Collects the rows of one member in table order. That order decides which load stands on which,
// and Zeichnen1 counts through the result in step with the table, so the skip conditions here and
// there must stay the same.
std::vector<LoadRow> rowsOf(const Array<double, 2>& t, int count, int member)
{
    std::vector<LoadRow> rows;
    for (int r = 1; r <= count; ++r) {
        // Testing column 10, the highest one read, keeps a row count larger than the table from
        // reading outside it.
        if (!t.inRange(r, 10) || t(r, 1) != member)
            continue;
        rows.push_back({drawnKind(t(r, 2)), t(r, 3), t(r, 4), t(r, 5), t(r, 6), t(r, 7), t(r, 8), t(r, 10)});
    }
    return rows;
}

// What differs between the loads of a span and of a cantilever.
struct MemberStyle {
    // Must be at least 2, since the spacing of the lines is divided by this number minus 1.
    int uniformLines;          // hatch lines of uniform and trapezoidal loads
    double partialLeftDy;      // label heights of a partial trapezoid below its top
    double partialRightDy;
    double partialRightDxG;    // right label ends this far left of its end
    double partialRightDxQ;
};
constexpr MemberStyle SpanStyle{11, 20, 50, 40, 30};
constexpr MemberStyle CantileverStyle{6, 15, 30, 30, 30};

// Draws the loads of one member. It keeps references to the canvas, the model and the label store,
// so it must not outlive the drawing call. painterFor fills the fields by position, so a change of
// their order has to be made there too.
struct LoadPainter {
    Canvas& c;
    const Model& m;
    bool values;
    double ds;
    double s; // per kN/m
    double r; // per kN
    // Already contains the member's start within the beam, so the load methods work with positions
    // inside the member alone.
    std::function<double(double)> X; // metres from the member's left end
    double length;
    MemberStyle style;
    PlacedLabels& placed;

    void labelFont(platform::ColorValue col)
    {
        c.setFontName(QStringLiteral("Technic"));
        c.setFontSize(8 * ds);
        c.setForeColor(col);
    }
    void label(double x, double y, double v, platform::ColorValue col, bool right = false)
    {
        if (!values)
            return;
        labelFont(col);
        placed.print(c, x, y, fmt(v, "0.00"), right);
    }
    // Written on an opaque background so that the hatch lines do not run through the figures;
    // hence the callers draw their lines first. Transparency is switched back on for the texts
    // that follow.
    void opaqueLabel(double x, double y, double v, platform::ColorValue col, bool right = false)
    {
        c.setFontTransparent(false);
        label(x, y, v, col, right);
        c.setFontTransparent(true);
    }

    // Base height of the line load in row k from the beam-wide loads and
    // the layers of the other rows that it stands on.
    double baseHeight(const std::vector<LoadRow>& rows, std::size_t k) const
    {
        double b = 0;
        // Example with s = 50, G = 4 and Q = 2: G is drawn from 1400 to 1600 and Q from 1650 to
        // 1750. The sum here is 300 + 150 = 450, which puts the next load at 1350 + 450 = 1800, a
        // gap of 50 above Q.
        if (m.BeamLoadG != 0)
            b = s * std::abs(m.BeamLoadG) + 100;
        if (m.BeamLoadQ != 0)
            b += s * std::abs(m.BeamLoadQ) + 50 + (m.BeamLoadG == 0 ? 100 : 0);
        const LoadRow& a = rows[k];
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j == k)
                continue;
            const LoadRow& o = rows[j];
            const double f = o.f;
            if (o.kind == 2 || o.kind == 4) {
                // A partial load stands on all full-length loads of the member, even those further
                // down the table. The other line loads stand just on the rows before them.
                if (a.kind != 5 && j > k)
                    continue;
                if (o.kind == 2) {
                    for (double v : {o.gl, o.ql})
                        if (v != 0)
                            b += s * std::abs(v) * f + 50;
                } else {
                    // Ends of the same sign share one height, the larger of the two. Ends of
                    // opposite sign need room below and above the base line, so both heights
                    // count: with s * f = 50, ends of -2 and 3 take 100 + 50 + 150 + 50 = 350.
                    for (auto [l, rr] : {std::pair{o.gl, o.gr}, std::pair{o.ql, o.qr}}) {
                        if (sign(l) == sign(rr))
                            b += s * f * std::max(std::abs(l), std::abs(rr)) + 50;
                        else
                            b += s * f * std::abs(l) + 50 + s * f * std::abs(rr) + 50;
                    }
                }
            } else if (o.kind == 5 && a.kind == 5 && j < k) {
                // Partial loads are stacked just where they overlap. Loads that merely touch stay
                // at the same height: one over 0 to 2 m does not lift one that starts at 2 m.
                if (o.x == a.x || (a.x < o.x && o.x < a.x + a.length) || (o.x < a.x && a.x < o.x + o.length))
                    b += s * f * std::max(std::abs(o.gl), std::abs(o.gr)) + 50
                        + s * f * std::max(std::abs(o.ql), std::abs(o.qr)) + 50;
            }
        }
        return b;
    }

    // Point loads ignore the line loads and stand on Base, raised by the earlier point loads at
    // exactly the same x. Two loads a millimetre apart are therefore not stacked.
    void pointLoad(const std::vector<LoadRow>& rows, std::size_t k)
    {
        const LoadRow& a = rows[k];
        double S = 0;
        for (std::size_t j = 0; j < k; ++j)
            if (rows[j].kind == 1 && rows[j].x == a.x) {
                if (rows[j].gl != 0)
                    S += r * rows[j].f * std::abs(rows[j].gl) + 50;
                if (rows[j].ql != 0)
                    S += r * rows[j].f * std::abs(rows[j].ql) + 50;
            }
        const double xp = X(a.x);
        c.setDrawWidth(2);
        for (auto [value, col] : {std::pair{a.gl, palette(0)}, std::pair{a.ql, palette(3)}}) {
            // Heights take the factor as entered, the head the sign of the load.
            const double v = value * a.f, h = r * a.f * std::abs(value);
            if (value != 0) {
                const double y0 = Base + S, T = y0 + h;
                beams::drawPointArrow(c, xp, y0, T, value, col);
                label(xp + 80, T - 50, v, col);
            }
            S += h + 50;
        }
        c.setDrawWidth(1);
    }

    // Draws g first and q above it, each as a box with evenly spaced lines. The style's 11 lines
    // on a 5 m span stand 0.5 m apart, with one on each end.
    void uniformLoad(const std::vector<LoadRow>& rows, std::size_t k)
    {
        const LoadRow& a = rows[k];
        double B = baseHeight(rows, k);
        const int n = style.uniformLines;
        c.setDrawWidth(1);
        for (auto [value, col] : {std::pair{a.gl, palette(0)}, std::pair{a.ql, palette(3)}}) {
            if (value == 0)
                continue;
            const double v = value * a.f, h = s * a.f * std::abs(value), y0 = Base + B, T = y0 + h;
            c.Line(X(0), y0, X(length), T, col, platform::LineKind::Box);
            for (int i = 0; i < n; ++i) {
                const double xp = X(i * length / (n - 1));
                c.Line(xp, y0, xp, T, col);
                // A head is 100 high, so it is left out where the load is not taller than that.
                // Positive loads get it at the bottom, pointing down, and negative ones at the
                // top, pointing up.
                if (s * v > 100) {
                    c.Line(xp, y0, xp - 40, y0 + 100, col);
                    c.Line(xp, y0, xp + 40, y0 + 100, col);
                } else if (s * v < -100) {
                    c.Line(xp, T, xp - 40, T - 100, col);
                    c.Line(xp, T, xp + 40, T - 100, col);
                }
            }
            opaqueLabel(X(0) + 30, T - 20, v, col);
            opaqueLabel(X(length) - 30, T - 20, v, col, true);
            B += h + 50;
        }
    }

    // Moments stand at fixed heights, one for g and one for q, and take no part in the stacking.
    // The row's factor changes the label, not the symbol.
    void pointMoment(const LoadRow& a)
    {
        const double xm = X(a.x);
        c.setDrawWidth(2);
        c.setFillStyle(platform::vbFSTransparent);
        struct Part {
            double value, cy, labelY;
            platform::ColorValue col;
            double dx; // the counter-clockwise head's vertical of Q stands 5 further left
        };
        for (const Part& p : {Part{a.gl, 1600, 1650, palette(0), 0}, Part{a.ql, 2350, 2450, palette(3), 5}}) {
            if (p.value == 0)
                continue;
            const double v = p.value * a.f;
            beams::drawMomentSymbol(c, xm, p.cy, p.value, p.col, p.dx);
            label(xm + 350, p.labelY, v, p.col);
        }
        c.setDrawWidth(1);
    }

    // A trapezoid over [x1, x2] of the member with signed ends l and r [kN/m]
    // and the row's factor f; negative heights lie below its base line.
    void signedTrapezoid(double x1, double x2, double l, double rr, double f, double& B, int lines,
                         platform::ColorValue col, double leftDy, double rightDy, double rightDx)
    {
        // B is raised before drawing to make room for the part hanging below the base line, and
        // again afterwards for the part above it. For ends of -2 and 3 with sf = 50, the base line
        // goes up by 150 first and B by another 200 at the end, the 350 that baseHeight reckons
        // for such a row.
        const double sf = s * f;
        if (l < 0 && rr < 0)
            B += sf * std::max(std::abs(l), std::abs(rr)) + 50;
        else if (sign(l) != sign(rr))
            for (double e : {l, rr})
                if (e < 0)
                    B += sf * std::abs(e) + 50;
        const double y0 = Base + B;
        c.Line(X(x1), y0, X(x2), y0, col);
        c.Line(X(x1), y0 + sf * l, X(x2), y0 + sf * rr, col);
        c.Line(X(x1), y0, X(x1), y0 + sf * l, col);
        c.Line(X(x2), y0, X(x2), y0 + sf * rr, col);
        for (int i = 0; i < lines; ++i) {
            // The height is interpolated with its sign, so lines change sides where the load
            // crosses zero. From -2 to 3 with 6 lines, the third has t = 0.4 and a height of 0.
            const double t = double(i) / (lines - 1), xp = X(x1 + (x2 - x1) * t), h = sf * (l + (rr - l) * t);
            c.Line(xp, y0, xp, y0 + h, col);
            // Heads sit at the base line on either side: lines above it point down to it, lines
            // below it point up to it.
            if (h >= 100) {
                c.Line(xp, y0, xp - 50, y0 + 100, col);
                c.Line(xp, y0, xp + 50, y0 + 100, col);
            } else if (h <= -100) {
                c.Line(xp, y0, xp - 50, y0 - 100, col);
                c.Line(xp, y0, xp + 50, y0 - 100, col);
            }
        }
        if (l != 0)
            opaqueLabel(X(x1) + 30, y0 + sf * l - leftDy, l * f, col);
        if (rr != 0)
            opaqueLabel(X(x2) - rightDx, y0 + sf * rr - rightDy, rr * f, col, true);
        if (sign(l) == sign(rr))
            B += sf * std::max(std::abs(l), std::abs(rr)) + 50;
        else
            for (double e : {l, rr})
                if (e > 0)
                    B += sf * std::abs(e) + 50;
    }

    void trapezoidLoad(const std::vector<LoadRow>& rows, std::size_t k)
    {
        const LoadRow& a = rows[k];
        double B = baseHeight(rows, k);
        c.setDrawWidth(1);
        for (auto [l, rr, col] : {std::tuple{a.gl, a.gr, palette(0)}, std::tuple{a.ql, a.qr, palette(3)}}) {
            if (l == 0 && rr == 0)
                continue;
            signedTrapezoid(0, length, l, rr, a.f, B, style.uniformLines, col, 10, 50, 30);
        }
    }

    // Parts whose ends do not differ in sign are drawn upward from the base line by their absolute
    // values, and the heads and labels carry the sign. It stands on the full-length loads of the
    // member and on the earlier partial loads it overlaps.
    void partialLoad(const std::vector<LoadRow>& rows, std::size_t k)
    {
        const LoadRow& a = rows[k];
        double B = baseHeight(rows, k);
        c.setDrawWidth(1);
        const double x1 = a.x, x2 = a.x + a.length;
        for (auto [rawL, rawR, col, dxRight] : {std::tuple{a.gl, a.gr, palette(0), style.partialRightDxG},
                                                std::tuple{a.ql, a.qr, palette(3), style.partialRightDxQ}}) {
            if (rawL == 0 && rawR == 0)
                continue;
            const double l = rawL * a.f, rr = rawR * a.f, sf = s * a.f;
            if ((rawL > 0 && rawR < 0) || (rawL < 0 && rawR > 0)) {
                // Ends of opposite sign: drawn signed, as a trapezoid is.
                signedTrapezoid(x1, x2, rawL, rawR, a.f, B, 6, col, style.partialLeftDy, style.partialRightDy,
                                dxRight);
                continue;
            }
            const double y0 = Base + B, hl = sf * std::abs(rawL), hr = sf * std::abs(rawR);
            c.Line(X(x1), y0, X(x2), y0, col);
            c.Line(X(x1), y0 + hl, X(x2), y0 + hr, col);
            c.Line(X(x1), y0, X(x1), y0 + hl, col);
            c.Line(X(x2), y0, X(x2), y0 + hr, col);
            const bool negative = rawL < 0 || rawR < 0;
            for (int i = 0; i <= 5; ++i) {
                const double xp = X(x1 + i * a.length / 5);
                // A load of no length has no slope: every line takes the start value.
                const double delta = a.length != 0 ? (rawR - rawL) * i / 5 : 0;
                if (negative) {
                    // Subtracting the signed change makes the absolute height grow for negative
                    // loads: from -2 to -4, delta at the last line is -2, and 2 - (-2) gives 4.
                    const double h = sf * (std::abs(rawL) - delta);
                    c.Line(xp, y0, xp, y0 + h, col);
                    if (h >= 100) {
                        c.Line(xp, y0 + h, xp - 50, y0 + h - 100, col);
                        c.Line(xp, y0 + h, xp + 50, y0 + h - 100, col);
                    }
                } else {
                    const double h = sf * (rawL + delta);
                    c.Line(xp, y0, xp, y0 + h, col);
                    if (h >= 100) {
                        c.Line(xp, y0, xp - 50, y0 + 100, col);
                        c.Line(xp, y0, xp + 50, y0 + 100, col);
                    }
                }
            }
            if (rawL != 0)
                opaqueLabel(X(x1) + 30, y0 + hl - style.partialLeftDy, l, col);
            if (rawR != 0)
                opaqueLabel(X(x2) - dxRight, y0 + hr - style.partialRightDy, rr, col, true);
            // Lifts the q part above the taller end of the g part.
            B += sf * std::max(std::abs(rawL), std::abs(rawR)) + 50;
        }
    }

    // Row k of the member's rows, which it is stacked among.
    void drawRow(const std::vector<LoadRow>& rows, std::size_t k)
    {
        step([&] {
            switch (rows[k].kind) {
            case 1: pointLoad(rows, k); break;
            case 2: uniformLoad(rows, k); break;
            case 3: pointMoment(rows[k]); break;
            case 4: trapezoidLoad(rows, k); break;
            default: partialLoad(rows, k); break;
            }
        });
    }

    void drawRows(const std::vector<LoadRow>& rows)
    {
        for (std::size_t k = 0; k < rows.size(); ++k)
            drawRow(rows, k);
    }
};

double spanLengthOf(const Model& m, int i) { return m.SpanData.inRange(i, 1) ? m.SpanData(i, 1) : 0.0; }

// With i one past the last span this gives the start of the right cantilever: for a left
// cantilever of 1.5 m and spans of 4 and 5 m, spanStart(m, 3) is 10.5.
double spanStart(const Model& m, int i)
{
    double x = m.LeftCantileverLength;
    for (int j = 1; j < i; ++j)
        x += spanLengthOf(m, j);
    return x;
}

// Entries 1, 2, 5 and 6 belong to the left cantilever, 3, 4, 7 and 8 to the right one. An index
// outside the array reads as 0.
double cantileverSection(const Model& m, int k)
{
    return m.CantileverSections.inRange(k) ? m.CantileverSections(k) : 0.0;
}

// Support symbols at a canvas x, not at a position in metres. Their heights are fixed around the
// beam axis at y = 1300, where the triangle has its tip.
struct Supports {
    Canvas& c;
    platform::ColorValue col = palette(1);

    void triangle(double x)
    {
        c.Line(x, 1300, x - 200, 1100, col);
        c.Line(x, 1300, x + 200, 1100, col);
        c.Line(x - 200, 1100, x + 200, 1100, col);
    }
    void pin(double x)
    {
        triangle(x);
        for (int k = 0; k <= 8; ++k)
            c.Line(x - 200 + 50 * k, 1100, x - 250 + 50 * k, 1050, col);
    }
    void roller(double x)
    {
        triangle(x);
        c.Line(x - 200, 1050, x + 200, 1050, col);
        for (int k = 0; k <= 8; ++k)
            c.Line(x - 200 + 50 * k, 1050, x - 250 + 50 * k, 1000, col);
    }
    void clamp(double x, bool leftEnd)
    {
        c.setDrawWidth(2);
        c.Line(x, 1100, x, 1500, col);
        c.setDrawWidth(1);
        // The hatching runs away from the beam, to the left at the left end and to the right at
        // the right end.
        for (int k = 0; k <= 8; ++k)
            c.Line(x, 1100 + 50 * k, leftEnd ? x - 100 : x + 100, 1050 + 50 * k, col);
    }
    // Arrangement 1 draws a column below the beam, 2 one above it, and 3 both.
    void columns(double x, double arrangement)
    {
        c.setDrawWidth(2);
        if (arrangement == 1 || arrangement == 3) {
            c.Line(x, 1300, x, 500, col);
            c.Line(x - 80, 500, x + 50, 500, col);
        }
        if (arrangement == 2 || arrangement == 3) {
            c.Line(x, 1300, x, 2100, col);
            c.Line(x - 80, 2100, x + 50, 2100, col);
        }
        c.setDrawWidth(1);
    }
};

// The scales come from the caller, so that loads on different members are drawn in proportion to
// each other.
LoadPainter painterFor(Canvas& c, const GraphicInput& in, const LoadDrawingScales& scales, double u, double start,
                       double length, MemberStyle style, PlacedLabels& placed)
{
    return LoadPainter{c,
                       in.model,
                       in.model.GraphicValuesOn == 1,
                       in.DrawingScale,
                       scales.LineLoadScale(),
                       scales.PointLoadScale(),
                       [u, start](double p) { return 500 + u * (start + p); },
                       length,
                       style,
                       placed};
}

// The side is also the member number in the first column of the cantilever table, 1 for left and 2
// for right. The canvas scale has to be set first, because the length scale is worked out from the
// ratio it returns.
void cantileverLoads(Canvas& c, const GraphicInput& in, const LoadDrawingScales& scales, int side,
                     PlacedLabels& placed)
{
    const Model& m = in.model;
    const double ratio = setGraphicScale(c);
    const double u = LengthScale(ratio, totalBeamLength(m));
    c.setFontSize(8 * in.DrawingScale);
    c.setForeColor(palette(1));
    c.setDrawWidth(2);
    c.setFontUnderline(false);
    c.setFontName(QStringLiteral("Technic"));
    const double length = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
    // Written as a negated comparison so that a NaN length ends here as well as zero or a negative
    // one. The pen and font settings above have been changed by then.
    if (!(length > 0))
        return;
    const double start = side == 1 ? 0.0 : spanStart(m, m.SpanCount + 1);
    LoadPainter p = painterFor(c, in, scales, u, start, length, CantileverStyle, placed);
    p.drawRows(rowsOf(m.CantileverLoadTable, m.CantileverLoadCount, side));
}

void cantileverLoadsBothSides(Canvas& c, const GraphicInput& in, PlacedLabels& placed)
{
    const LoadDrawingScales scales = FindLoadDrawingScales(in.model);
    cantileverLoads(c, in, scales, 1, placed);
    if (in.model.RightCantileverLength != 0)
        cantileverLoads(c, in, scales, 2, placed);
}

} // namespace

// Draws the cantilever loads alone. Its label store is new for each call, so labels from another
// drawing call are not avoided.
void Zeichnen6(Canvas& c, const GraphicInput& in)
{
    PlacedLabels placed;
    cantileverLoadsBothSides(c, in, placed);
}

// Draws the right cantilever alone, with scales supplied by the caller instead of found from the
// model.
void Zeichnen6_1(Canvas& c, const GraphicInput& in, const LoadDrawingScales& scales)
{
    PlacedLabels placed;
    cantileverLoads(c, in, scales, 2, placed);
}

// Draws the complete system picture. Beam-wide loads come first, then span loads, then cantilever
// loads, all with the same scales and label store, so the lowest layers get their labels in place
// first.
void Zeichnen1(Canvas& c, const GraphicInput& in)
{
    const Model& m = in.model;
    const double ds = in.DrawingScale;
    const bool values = m.GraphicValuesOn == 1;
    startPen(c);
    const double ratio = setGraphicScale(c);
    const double L = totalBeamLength(m);
    const double u = LengthScale(ratio, L);
    const int n = m.SpanCount;
    const double Ll = m.LeftCantileverLength, Lr = m.RightCantileverLength;
    auto X = [u](double p) { return 500 + u * p; };
    auto xe = [&](int i) { return spanStart(m, i) + spanLengthOf(m, i); };
    c.setFontSize(8 * ds);
    c.setForeColor(palette(1));
    c.setFontUnderline(false);

    // Beam with its lower side dashed.
    c.setDrawWidth(2);
    c.Line(500, 1300, X(L), 1300, palette(1));
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbDash);
    c.Line(500, 1250, X(L), 1250, palette(1));
    c.setDrawStyle(platform::vbSolid);

    Supports sup{c};
    step([&] {
        switch (m.LeftEndCondition) {
        case 0: sup.pin(X(0)); break;
        case 1: sup.clamp(X(0), true); break;
        case 2: sup.pin(X(Ll)); break;
        case 3:
            sup.columns(X(0), m.LeftColumnArrangement);
            // With a column above the beam alone, nothing would be shown carrying it from below,
            // so a support symbol is added.
            if (m.LeftColumnArrangement == 2)
                sup.pin(X(0));
            break;
        case 4:
            sup.clamp(X(0), true);
            c.setFontSize(8 * ds);
            c.setForeColor(palette(1));
            text(c, 100, 1300, fmt(m.LeftRestraintPercent, "0") + QStringLiteral("%"));
            break;
        default: break;
        }
    });
    step([&] {
        switch (m.RightEndCondition) {
        case 0: sup.roller(X(L)); break;
        case 1: sup.clamp(X(L), false); break;
        case 2: sup.roller(X(L - Lr)); break;
        case 3:
            sup.columns(X(L), m.RightColumnArrangement);
            if (m.RightColumnArrangement == 2)
                sup.roller(X(L));
            break;
        case 4:
            sup.clamp(X(L), false);
            c.setFontSize(8 * ds);
            c.setForeColor(palette(1));
            text(c, X(L) + 150, 1300, fmt(m.RightRestraintPercent, "0") + QStringLiteral("%"));
            break;
        default: break;
        }
    });
    // Covers the inner supports; the outer two are drawn by the end conditions above.
    for (int i = 1; i <= n - 1; ++i)
        step([&] { sup.roller(X(xe(i))); });

    // Dimension chain, lengths and sections.
    auto tick = [&](double x) {
        c.Line(x, 900, x, 600, palette(0));
        c.Line(x - 100, 600, x + 100, 800, palette(0));
    };
    c.Line(400, 700, X(L) + 100, 700, palette(0));
    tick(X(0));
    if (Ll > 0)
        tick(X(Ll));
    // The end of the last span is the beam end unless there is a right cantilever, which then
    // needs its own tick.
    for (int i = 1; i <= n; ++i)
        step([&] { tick(X(xe(i))); });
    if (Lr > 0)
        tick(X(L));
    auto dimensionFont = [&] {
        font(c, "Arial", 10 * ds, palette(0));
        c.setFontTransparent(true);
    };
    auto sectionText = [&](double x, const QString& s) {
        font(c, "Technic", 8 * ds, palette(1));
        c.setFontTransparent(false);
        text(c, x, 1280, s);
        c.setFontTransparent(true);
    };
    for (int i = 1; i <= n; ++i)
        step([&] {
            const double len = spanLengthOf(m, i), mid = spanStart(m, i) + len / 2;
            dimensionFont();
            text(c, X(mid) - 300, 1000, fmt(len, "0.00"));
            const auto& sec = m.SpanSections;
            // One section text can stand for the whole span just when both pairs of dimensions
            // agree exactly; otherwise it is left out.
            if (values && sec(i, 3) == sec(i, 1) && sec(i, 4) == sec(i, 2))
                sectionText(X(mid) - 650, fmt(sec(i, 1), "0.00") + QStringLiteral("/") + fmt(sec(i, 2), "0.00"));
        });
    if (Ll > 0) {
        dimensionFont();
        text(c, X(Ll / 2) - 200, 1000, fmt(Ll, "0.00"));
        if (values && cantileverSection(m, 5) == cantileverSection(m, 1)
            && cantileverSection(m, 6) == cantileverSection(m, 2))
            sectionText(600, fmt(cantileverSection(m, 1), "0.00") + QStringLiteral(" / ")
                                 + fmt(cantileverSection(m, 2), "0.00"));
    }
    if (Lr > 0) {
        const double x = X(xe(n) + Lr / 2) - 200;
        dimensionFont();
        text(c, x, 1000, fmt(Lr, "0.00"));
        if (values && cantileverSection(m, 7) == cantileverSection(m, 3)
            && cantileverSection(m, 8) == cantileverSection(m, 4))
            sectionText(x, fmt(cantileverSection(m, 3), "0.00") + QStringLiteral(" / ")
                               + fmt(cantileverSection(m, 4), "0.00"));
    }
    // The chain for the total length is skipped for a single span without cantilevers, where it
    // would repeat the span length.
    if (n != 1 || Ll > 0 || Lr > 0) {
        dimensionFont();
        c.Line(400, 300, X(L) + 100, 300, palette(0));
        for (double x : {X(0), X(L)}) {
            c.Line(x, 200, x, 900, palette(0));
            c.Line(x - 100, 200, x + 100, 400, palette(0));
        }
        text(c, X(L / 2) - 200, 550, fmt(L, "0.00"));
    }

    // Without loads the picture ends here, legend included. Self-weight keeps it going because the
    // legend carries a note about it.
    if (m.LoadCount == 0 && m.CantileverLoadCount == 0 && m.BeamLoadG == 0 && m.BeamLoadQ == 0 && !m.SelfWeightOn)
        return;

    const LoadDrawingScales scales = FindLoadDrawingScales(m);
    const double s = scales.LineLoadScale();

    // Loads over the whole beam, cantilevers included.
    PlacedLabels placed;
    c.setFillStyle(platform::vbFSTransparent);
    // Takes its base height from the caller, since these loads lie under all other line loads. The
    // 31 lines divide the total length, cantilevers included, into 30 equal parts.
    auto beamLoad = [&](double v, double y0, platform::ColorValue col) {
        const double T = y0 + s * std::abs(v);
        c.Line(X(0), y0, X(L), T, col, platform::LineKind::Box);
        for (int k = 0; k <= 30; ++k) {
            const double xp = X(k * L / 30);
            c.Line(xp, y0, xp, T, col);
            if (s * std::abs(v) > 100) {
                if (v > 0) {
                    c.Line(xp, y0, xp - 40, y0 + 100, col);
                    c.Line(xp, y0, xp + 40, y0 + 100, col);
                } else {
                    c.Line(xp, T, xp - 40, T - 100, col);
                    c.Line(xp, T, xp + 40, T - 100, col);
                }
            }
        }
        if (values) {
            font(c, "Technic", 8 * ds, col);
            c.setFontTransparent(false);
            placed.print(c, 530, T - 20, fmt(v, "0.00"));
            placed.print(c, X(L) - 30, T - 20, fmt(v, "0.00"), true);
            c.setFontTransparent(true);
        }
    };
    if (m.BeamLoadG != 0)
        step([&] { beamLoad(m.BeamLoadG, 1400, palette(0)); });
    // Starts 50 above the top of G, or at 1450 when there is no G. baseHeight depends on these
    // start heights, so they must be changed together.
    if (m.BeamLoadQ != 0)
        step([&] { beamLoad(m.BeamLoadQ, 1450 + s * std::abs(m.BeamLoadG), palette(3)); });

    // The span loads in table order, each on its span among that span's rows.
    std::vector<std::vector<LoadRow>> spanRows(std::size_t(std::max(n, 0)) + 1);
    // For each span, how many of its rows have been drawn, which is also the index of its next row
    // in spanRows.
    std::vector<std::size_t> drawn(spanRows.size(), 0);
    for (int i = 1; i <= n; ++i)
        spanRows[std::size_t(i)] = rowsOf(m.LoadTable, m.LoadCount, i);
    for (int r = 1; r <= m.LoadCount; ++r) {
        if (!m.LoadTable.inRange(r, 10))
            continue;
        // A row whose member number matches no span is passed over; rowsOf did not collect it
        // either, so the counters stay in step.
        for (int i = 1; i <= n; ++i)
            if (m.LoadTable(r, 1) == i) {
                const auto si = std::size_t(i);
                step([&] {
                    LoadPainter p
                        = painterFor(c, in, scales, u, spanStart(m, i), spanLengthOf(m, i), SpanStyle, placed);
                    p.drawRow(spanRows[si], drawn[si]);
                });
                // Counted up after the step, because the lambda reads the counter by reference and
                // needs the index of the current row.
                ++drawn[si];
                break;
            }
    }

    if (m.CantileverLoadCount > 0)
        step([&] { cantileverLoadsBothSides(c, in, placed); });

    // Legend and notes.
    c.setDrawWidth(1);
    font(c, "Arial", 8, palette(3));
    c.Line(400, 4250, 500, 4350, palette(3), platform::LineKind::FilledBox);
    c.Line(3000, 4250, 3100, 4350, palette(0), platform::LineKind::FilledBox);
    c.setFillStyle(platform::vbFSTransparent);
    text(c, 550, 4400, QStringLiteral("veränderliche Einwirkungen"));
    c.setForeColor(palette(0));
    text(c, 3150, 4400, QStringLiteral("ständige Einwirkungen"));
    if (m.SelfWeightOn)
        text(c, 5500, 4400, QStringLiteral("--> Eigengewicht mit 25,0 kN/m³ berücksichtigt"));
    // Strip loads have no symbol in this drawing, so a bold note tells the reader that they exist.
    if (m.StripLoadG != 0 || m.StripLoadQ != 0) {
        c.setFontBold(true);
        text(c, 8400, 4400, QStringLiteral("--> Streichlasten grafisch nicht dargestellt!"));
        c.setFontBold(false);
    }
}

} // namespace rcbeam
