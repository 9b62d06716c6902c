/*
 * Draws the frame's system pictures: bars as filled bands as deep as their sections, or bars as
 * lines with hinges and section numbers, each with the support symbols on top. LastSystem runs the
 * steps in order: SetUpDrawingFrame clears the canvas and fixes scale and origin, and the bar and
 * support steps place everything with the DrawingFrame it returns. In the band picture a depth or
 * profile size that cannot be read is taken from an earlier bar, so the order of the bars matters.
 * SystemGraphicImage sends the same steps to a picture box of its own.
 */
#include "programs/planeframe/graphics/section_graphics.h"

#include "programs/planeframe/model/sections/profile_dimensions.h"

#include "platform/core/colors.h"
#include "platform/ui/picture_box.h"

#include <cmath>

namespace planeframe {

using platform::QBColor;

namespace {

// Outside the array the value is 0. For a bar's node number that means node 0, which validNode
// turns down, so the bar is skipped.
double num(const Array<Cell, 1>& a, int i) { return a.inRange(i) ? a(i).num() : 0.0; }
double num(const Array<Cell, 2>& a, int i, int j) { return a.inRange(i, j) ? a(i, j).num() : 0.0; }

bool validNode(const Model& m, int n)
{
    return n >= 1 && n <= m.nodeCount() && m.NodeX.inRange(n) && m.NodeZ.inRange(n);
}

// Keeps an infinite or NaN table value out of the frame's extent and out of the section depths.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// A shape code that is a whole number, or 0 for one that is not.
int wholeCode(double v) { return v == std::floor(v) && std::abs(v) < 1e6 ? int(v) : 0; }

// The bar's start and end node, or false when either is not a node.
bool barNodes(const Model& m, int bar, int& a, int& e)
{
    // a and e are written even when the result is false; callers use them only after true.
    a = int(num(m.BarTable, BarStartNode, bar));
    e = int(num(m.BarTable, BarEndNode, bar));
    return validNode(m, a) && validNode(m, e);
}

// A and E are picture units with scale and origin applied, while dx and dz stay in model lengths
// and are multiplied by FrameScale where they are used. A and E come from the node coordinates, dx
// and dz from the bar arrays, so the two describe the same bar only while those arrays match the
// nodes.
struct BarAxis {
    QPointF A, E;
    double sin = 0, cos = 0, dx = 0;
    float dz = 0;
};

// The node coordinates are read without a range check, so a and e must have passed barNodes first.
BarAxis axisOf(const Model& m, const DrawingFrame& fr, int bar, int a, int e)
{
    BarAxis b;
    const double f = fr.FrameScale;
    b.A = QPointF(fr.FrameOriginX + f * m.NodeX(a).num(), fr.FrameOriginZ + f * m.NodeZ(a).num());
    b.E = QPointF(fr.FrameOriginX + f * m.NodeX(e).num(), fr.FrameOriginZ + f * m.NodeZ(e).num());
    b.sin = num(m.BarSin, bar);
    b.cos = num(m.BarCos, bar);
    b.dx = num(m.BarDx, bar);
    b.dz = m.BarDz.inRange(bar) ? m.BarDz(bar) : 0.0f;
    return b;
}

void line(platform::Canvas& c, QPointF a, QPointF b, platform::ColorValue colour)
{
    c.Line(a.x(), a.y(), b.x(), b.y(), colour);
}

// One band: the outline from the nodes outward in the bar colour, then the
// area covered by 2001 strokes across the axis at width 2. n is the offset
// across the bar per metre of depth; a stroke reaches p metres to the +n
// side and q metres to the other, both changing linearly from the start
// (a1, a2) to the end (e1, e2) of the bar.
void drawBand(platform::Canvas& c, const BarAxis& b, const DrawingFrame& fr, QPointF n, double a1, double a2,
              double e1, double e2, platform::ColorValue colour)
{
    // The outline is drawn at the width in force, which is 1 from SetUpDrawingFrame and is put
    // back to 1 below, so a following bar's outline does not come out at the stroke width.
    line(c, b.A, b.A + a1 * n, colour);
    line(c, b.A, b.A - a2 * n, colour);
    line(c, b.E, b.E + e1 * n, colour);
    line(c, b.E, b.E - e2 * n, colour);
    line(c, b.A + a1 * n, b.E + e1 * n, colour);
    line(c, b.A - a2 * n, b.E - e2 * n, colour);
    c.setDrawWidth(2);
    const double f = fr.FrameScale;
    const double stepX = b.dx / 2000;
    const float stepZ = b.dz / 2000.0f;
    // k / 2000 is the place along the bar. With a1 = 0.2 and e1 = 0.1, k = 1000 gives p = 0.2 -
    // 0.1 / 2000 * 1000 = 0.15, halfway between the ends. The first and last strokes fall on the
    // two ends.
    for (int k = 0; k <= 2000; ++k) {
        const QPointF q(b.A.x() + f * k * stepX, b.A.y() + f * k * double(stepZ));
        const double p = a1 + (e1 - a1) / 2000 * k;
        const double r = a2 + (e2 - a2) / 2000 * k;
        line(c, q + p * n, q - r * n, colour);
    }
    c.setDrawWidth(1);
}

// h is half the section depth, laid off on both sides of the axis; 0 leaves only a line.
void drawConstantBand(platform::Canvas& c, const Model& m, const DrawingFrame& fr, int bar, double h,
                      platform::ColorValue colour)
{
    int a = 0, e = 0;
    if (!barNodes(m, bar, a, e))
        return;
    const BarAxis b = axisOf(m, fr, bar, a, e);
    // Perpendicular to the bar and FrameScale long, so a depth in metres times n is in picture
    // units. The picture's vertical axis points up, so for a horizontal bar with cos = 1 this
    // points to the lower side.
    const QPointF n(fr.FrameScale * b.sin, -fr.FrameScale * b.cos);
    drawBand(c, b, fr, n, h, h, h, h, colour);
}

// found: the depth found last, set to the start depth when it is found.
void drawHaunchedBand(platform::Canvas& c, const Model& m, const DrawingFrame& fr, int bar, platform::ColorValue colour,
                      double& found)
{
    int a = 0, e = 0;
    if (!barNodes(m, bar, a, e))
        return;
    const int start = int(num(m.BarTable, BarStartSection, bar));
    const int end = int(num(m.BarTable, BarEndSection, bar));
    // The start section's shape is used for both ends, so the end section's rows are read by the
    // same rule.
    const double shape = num(m.CrossSectionTable, start, CsSeries);
    // A shape the haunch rule does not know is drawn as a line, never with
    // what an earlier bar left.
    const std::optional<double> startDepth = HaunchedSectionDrawDepth(m, shape, start);
    if (startDepth)
        found = *startDepth;
    // An unknown depth counts as 0 here but does not reach found, which keeps the last real depth
    // for later bars.
    const double dA = startDepth.value_or(0.0);
    const double dE = HaunchedSectionDrawDepth(m, shape, end).value_or(0.0);
    enum { Symmetric, UpperParallel, LowerParallel } arrangement = Symmetric;
    if (m.BarHaunchArrangement.inRange(bar)) {
        const int v = m.BarHaunchArrangement(bar);
        // 0 is symmetric and 1 keeps the upper edge parallel; any other code keeps the lower edge
        // parallel.
        arrangement = v == 0 ? Symmetric : v == 1 ? UpperParallel : LowerParallel;
    }
    // The parallel edge keeps half the smaller depth from the axis.
    const double cc = arrangement == Symmetric ? 0.0 : (dA < dE ? dA / 2 : dE / 2);
    double a1 = dA / 2, a2 = dA / 2, e1 = dE / 2, e2 = dE / 2;
    // With dA = 0.6 and dE = 0.4, cc is 0.2. The upper edge then stays 0.2 from the axis at both
    // ends, and the lower edge runs from 0.4 to 0.2. Each end keeps its full depth: 0.4 + 0.2 =
    // 0.6 and 0.2 + 0.2 = 0.4.
    if (arrangement == UpperParallel) {
        a1 = dA - cc, a2 = cc, e1 = dE - cc, e2 = cc;
    } else if (arrangement == LowerParallel) {
        a1 = cc, a2 = dA - cc, e1 = cc, e2 = dE - cc;
    }
    const BarAxis b = axisOf(m, fr, bar, a, e);
    const double f = fr.FrameScale;
    const QPointF n(f * b.sin, -f * b.cos);
    drawBand(c, b, fr, n, a1, a2, e1, e2, colour);
}

} // namespace

// A blank stands in the place of the sign and another follows the number: 12 gives " 12 " and -3
// gives "-3 ". The 1e15 limit keeps the conversion within qint64; larger numbers and fractions are
// written with up to 15 significant digits.
QString printedSectionNumber(double value)
{
    QString digits = value == std::floor(value) && std::abs(value) < 1e15 ? QString::number(qint64(value))
                                                                            : QString::number(value, 'g', 15);
    return (value < 0 ? QString() : QStringLiteral(" ")) + digits + QStringLiteral(" ");
}

DrawingFrame SetUpDrawingFrame(platform::Canvas& c, const Model& m, double zoom, double viewportWidth,
                               double viewportHeight)
{
    DrawingFrame fr;
    // A zoom of 0 would give the canvas a scale without width or height.
    if (zoom == 0)
        zoom = 1;
    // Only the largest coordinates are sought, so the fit is measured from the model origin and
    // not from the leftmost or lowest node.
    for (int i = 1; i <= m.nodeCount(); ++i) {
        const double x = finiteOr0(num(m.NodeX, i)), z = finiteOr0(num(m.NodeZ, i));
        if (fr.FrameMaxX < x)
            fr.FrameMaxX = x;
        if (fr.FrameMaxZ < z)
            fr.FrameMaxZ = z;
    }
    // A direction without extent gets scale 0, which stands for "no limit" and not for a small
    // scale. The smaller of the nonzero scales wins: extents 10 and 5 give 7088 / 10 = 708.8 and
    // 4929 / 5 = 985.8, so s is 708.8. If both are 0, s becomes 1.
    const double sx = fr.FrameMaxX != 0 ? std::abs((7588.0 - 500.0) / fr.FrameMaxX) : 0.0;
    const double sz = fr.FrameMaxZ != 0 ? double(float(std::abs((5429.0 - 500.0) / fr.FrameMaxZ))) : 0.0;
    double s = ((sx < sz && sx != 0) || (sx > sz && sz == 0)) ? sx : sz;
    if (sz == sx)
        s = sx;
    if (s == 0)
        s = 1;
    // Zoom enlarges the frame here and the canvas range below by the same factor. In a viewport of
    // fixed size the frame therefore keeps its extent, while parts given in fixed units, such as
    // the support symbols, become smaller as zoom grows.
    fr.FrameScale = s * zoom;
    fr.FrameOriginX = 700;
    // A frame without height is lifted from near the lower edge towards the middle of the 6000
    // units.
    fr.FrameOriginZ = fr.FrameMaxZ == 0 ? 2300 : 500;
    c.Cls();
    // The width in units follows the viewport's proportions, so a unit is equally long in both
    // directions and circles and angles keep their shape. A viewport of 15015 by 9015 gives about
    // 9993 units.
    const float aspect = viewportHeight > 0 ? float(6000.0 * viewportWidth / viewportHeight) : 6000.0f;
    // Top 6000, height -6000 x zoom: a zoomed drawing may reach above the top edge.
    c.Scale(0, 6000, double(aspect) * zoom, 6000 - 6000 * zoom);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(4);
    c.setForeColor(QBColor(4));
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    return fr;
}

// f, ox and oz must be the scale and origin the bars were drawn with, or the symbol misses its
// node. The symbol itself has a fixed size in picture units.
void DrawSupportSymbol(platform::Canvas& c, const Model& m, int node, double f, double ox, double oz)
{
    if (!validNode(m, node) || !m.NodeFreedom.inRange(3, node))
        return;
    int fix[3];
    for (int d = 1; d <= 3; ++d) {
        const double v = m.NodeFreedom(d, node).num();
        // A value other than 0 (held) or 1 (free) ends the method before anything is drawn.
        if (v != 0 && v != 1)
            return;
        fix[d - 1] = int(v);
    }
    const float rotation = m.SupportRotation.inRange(node) ? m.SupportRotation(node) : 0.0f;
    const QPointF P(f * m.NodeX(node).num() + ox, f * m.NodeZ(node).num() + oz);
    auto is = [&](int x, int z, int r) { return fix[0] == x && fix[1] == z && fix[2] == r; };
    const bool pin = is(0, 0, 1), roller = is(1, 0, 1);
    // Only the pin and the roller follow the support's rotation; the other symbols stay upright.
    const bool turned = (pin || roller) && rotation != 0;
    const float phi = float((360.0 - double(rotation)) * 3.141592654 / 180.0);
    const double cs = std::cos(double(phi)), sn = std::sin(double(phi));
    // Takes an offset from the node in the symbol's own axes, v upwards. With a rotation of 90,
    // phi is 270 degrees, cs is 0 and sn is -1, so the point (0, -100) below the node moves to
    // (100, 0) on its right.
    auto at = [&](double u, double v) {
        if (!turned)
            return P + QPointF(u, v);
        return P + QPointF(u * cs + v * sn, -u * sn + v * cs);
    };
    const platform::ColorValue blue = QBColor(1);
    auto seg = [&](double u1, double v1, double u2, double v2) { line(c, at(u1, v1), at(u2, v2), blue); };
    // Nine strokes down to the left, hanging from the line at height h.
    auto hatch = [&](double h, double drop) {
        for (int k = 0; k <= 8; ++k) {
            const double t = k * 200.0 / 8.0;
            seg(t - 100, h, t - 125, h - drop);
        }
    };
    // The cases are held directions in the order x, z, rotation. A node held in rotation alone, or
    // not held at all, matches no case and gets no symbol.
    if (pin || roller) {
        seg(0, 0, -100, -100);
        seg(0, 0, 100, -100);
        seg(-100, -100, 100, -100);
        if (pin) {
            hatch(-100, 25);
        } else {
            seg(-100, -125, 100, -125);
            hatch(-125, 25);
        }
    } else if (is(0, 1, 1)) {
        seg(0, 0, 100, 100);
        seg(0, 0, 100, -100);
        seg(100, -100, 100, 100);
        seg(135, -100, 135, 100);
    } else if (is(0, 0, 0)) {
        seg(-100, 0, 100, 0);
        hatch(0, 50);
    } else if (is(1, 0, 0)) {
        seg(-100, 0, 100, 0);
        seg(-100, -35, 100, -35);
        hatch(-35, 25);
    } else if (is(0, 1, 0)) {
        seg(0, -100, 0, 100);
        seg(35, -100, 35, 100);
    }
}

void DrawSupportSymbols(platform::Canvas& c, const Model& m, double f, double ox, double oz)
{
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setForeColor(QBColor(1));
    for (int i = 1; i <= m.nodeCount(); ++i)
        DrawSupportSymbol(c, m, i, f, ox, oz);
}

// Returns the depth in metres with three outcomes: a depth that was read, held when the section or
// its table value cannot be read, and no value when the series or shape is unknown. Callers must
// keep the last two apart, since held still gives a band and no value gives a line.
std::optional<double> SectionDrawDepth(const Model& m, const ProfileTable& profiles, int n, NominalProfileSize* lastProfile,
                                       double held)
{
    if (!m.CrossSectionTable.inRange(n, CrossSectionRows))
        return held;
    const double material = m.CrossSectionTable(n, CsMaterial).num();
    // The code as stored: a fraction matches no shape and no single series,
    // and a series range indexes the table at the rounded series.
    const double s = m.CrossSectionTable(n, CsSeries).num();
    const int series = m.CrossSectionTable(n, CsSeries).toInt();
    const int p = m.CrossSectionTable(n, CsProfileIndex).int16();
    const bool turned = m.CrossSectionTable(n, CsOrientation).num() == 1;
    auto r = [&](int row) { return finiteOr0(m.CrossSectionTable(n, row).num()); };
    // Table values are divided by 1000 to get metres, so an entry of 300 becomes 0.3. The row is
    // checked before the table is asked.
    auto profileValue = [&](int column) -> std::optional<double> {
        if (p < 1 || p > common::kProfileRowCapacity)
            return held;
        const double v = profiles.number(series, column, p);
        if (!std::isfinite(v))
            return held;
        return v / 1000.0;
    };
    if (material <= 2) {
        if (s == 14 || s == 23 || s == 29) {
            const int nominal = int(s);
            if (lastProfile) {
                // A pair outside the table keeps the sizes looked up last.
                LookupProfileDimensions(nominal, p, lastProfile->h, lastProfile->b);
                return turned ? double(lastProfile->b) / 1000.0 : lastProfile->h / 1000.0;
            }
            // Without lastProfile there is no earlier size to fall back on, so a pair outside the
            // table gives no value.
            const auto size = NominalProfileDimensions(nominal, p);
            if (!size)
                return std::nullopt;
            return turned ? double(size->b) / 1000.0 : size->h / 1000.0;
        }
        // The test uses the stored code, so 13.5 lies between two ranges and is turned down
        // although it would round to a valid series.
        if (!((s >= 1 && s <= 13) || (s >= 15 && s <= 22) || (s >= 24 && s <= 28)))
            return std::nullopt;
        // A round tube is as deep as its outside diameter either way.
        const bool tube = series == 21 || series == 22;
        return profileValue(turned && !tube ? 3 : 2);
    }
    // 0 is a found depth, not an unknown one: the bar becomes a line, and the caller also carries
    // 0 on as its last depth.
    if (!turned && material == 42)
        return 0.0;
    const int shape = wholeCode(s);
    // Upright sections add up the rows that lie above one another, given in hundredths of a metre:
    // shape 3 with 20 and 30 in rows 16 and 17 is 0.5 deep. Turned sections use rows 13 to 15
    // instead. Shapes 7 and 8 take twice row 13 either way.
    if (!turned) {
        switch (shape) {
        case 1: return r(14) / 100;
        case 2: return (r(15) + r(16)) / 100;
        case 3: return (r(16) + r(17)) / 100;
        case 4: return (r(15) + r(16)) / 100;
        case 5:
        case 6: return (r(16) + r(17) + r(18)) / 100;
        case 7:
        case 8: return r(13) * 2 / 100;
        default: return std::nullopt;
        }
    }
    switch (shape) {
    case 1:
    case 2: return r(13) / 100;
    case 3:
    case 5: return (r(13) + r(14) + r(15)) / 100;
    case 4: return (r(13) + r(14)) / 100;
    // The largest of the three rows counts here, where shapes 3 and 5 take their sum.
    case 6: {
        double d = r(13) / 100;
        if (r(14) / 100 > d)
            d = r(14) / 100;
        if (r(15) / 100 > d)
            d = r(15) / 100;
        return d;
    }
    case 7:
    case 8: return r(13) * 2 / 100;
    default: return std::nullopt;
    }
}

// Follows the upright rules of SectionDrawDepth for shapes 1, 2, 3, 5 and 6, without regard to
// material or orientation. The shape is a parameter so that the end section can be measured by the
// start section's shape.
std::optional<double> HaunchedSectionDrawDepth(const Model& m, double shape, int n)
{
    if (!m.CrossSectionTable.inRange(n, CrossSectionRows))
        return std::nullopt;
    auto r = [&](int row) { return finiteOr0(m.CrossSectionTable(n, row).num()); };
    switch (wholeCode(shape)) {
    case 1: return r(14) / 100;
    case 2: return (r(15) + r(16)) / 100;
    case 3: return (r(16) + r(17)) / 100;
    case 5:
    case 6: return (r(16) + r(17) + r(18)) / 100;
    default: return std::nullopt;
    }
}

int SectionBarColor(const Model& m, int n)
{
    const double material = num(m.CrossSectionTable, n, CsMaterial);
    int colour = 9;
    // Later tests overrule earlier ones, so their order matters: material 43 first gets 7 and then
    // 10, and a matching value in row 30 sets 9 whatever the material is.
    if (material <= 5)
        colour = 9;
    if (material > 5 && material <= 32)
        colour = 10;
    if (material > 32)
        colour = 7;
    if (material == 43 || material == 44)
        colour = 10;
    if (m.CrossSectionTable.inRange(n, 30)) {
        const Cell& fd = m.CrossSectionTable(n, 30);
        const double v = fd.num();
        // Compared in both precisions because 21.8 kept as a float is not equal to the double
        // 21.8.
        if (v == 21.8 || v == 32.7 || fd.single() == 21.8f || fd.single() == 32.7f)
            colour = 9;
    }
    return colour;
}

void DrawSectionDimensionBars(platform::Canvas& c, const Model& m, const ProfileTable& profiles, const DrawingFrame& fr)
{
    // The sizes looked up last come from the model and go back to it after the loop, although m is
    // const. They carry over from one drawing to the next, whereas d starts at 0 each time.
    NominalProfileSize lastProfile{m.ProfileHeight, m.ProfileWidth};
    // The depth found last, also at the start of a haunched bar.
    double d = 0;
    for (int i = 1; i <= m.barCount(); ++i) {
        c.setDrawStyle(platform::vbSolid);
        const int start = int(num(m.BarTable, BarStartSection, i));
        const platform::ColorValue colour = QBColor(SectionBarColor(m, start));
        if (num(m.BarTable, BarEndSection, i) == num(m.BarTable, BarStartSection, i)) {
            // Series or shape unknown: a line along the axis.
            const std::optional<double> found = SectionDrawDepth(m, profiles, start, &lastProfile, d);
            // If bar 1 is 0.3 deep and bar 2's section cannot be read, bar 2 gets the held 0.3. If
            // bar 2's shape is unknown, it is drawn as a line and d stays 0.3 for the bars after
            // it.
            if (found)
                d = *found;
            drawConstantBand(c, m, fr, i, found ? d / 2 : 0.0, colour);
        } else {
            drawHaunchedBand(c, m, fr, i, colour, d);
        }
    }
    m.ProfileHeight = lastProfile.h;
    m.ProfileWidth = lastProfile.b;
    c.setDrawWidth(1);
}

void DrawSectionNumberBars(platform::Canvas& c, const Model& m, const DrawingFrame& fr)
{
    const platform::ColorValue blue = QBColor(1);
    const double s = fr.FrameScale;
    for (int k = 1; k <= m.nodeCount(); ++k)
        if (validNode(m, k))
            c.Circle(s * m.NodeX(k).num() + fr.FrameOriginX, s * m.NodeZ(k).num() + fr.FrameOriginZ, 10, blue);
    for (int i = 1; i <= m.barCount(); ++i) {
        int a = 0, e = 0;
        if (!barNodes(m, i, a, e))
            continue;
        const BarAxis b = axisOf(m, fr, i, a, e);
        // The dotted line runs 30 picture units beside the axis, whatever the frame's scale, on
        // the side drawConstantBand's n points to.
        const QPointF side(30 * b.sin, -30 * b.cos);
        c.setDrawStyle(platform::vbDot);
        line(c, b.A + side, b.E + side, blue);
        c.setDrawStyle(platform::vbSolid);
        const double hs = num(m.BarTable, BarHingeStartM, i), he = num(m.BarTable, BarHingeEndM, i);
        // As long as the hinge circle's radius, so the bar line ends at the circle's rim and
        // leaves its inside open.
        const QPointF cut(50 * b.cos, 50 * b.sin);
        // Hinge values other than 0 and 1 match no case; such a bar shows only its dotted line.
        if (hs == 0 && he == 0) {
            line(c, b.A, b.E, blue);
        } else if (hs == 1 && he == 0) {
            c.Circle(b.A.x(), b.A.y(), 50, blue);
            line(c, b.A + cut, b.E, blue);
        } else if (hs == 1 && he == 1) {
            c.Circle(b.A.x(), b.A.y(), 50, blue);
            c.Circle(b.E.x(), b.E.y(), 50, blue);
            line(c, b.A + cut, b.E - cut, blue);
        } else if (hs == 0 && he == 1) {
            c.Circle(b.E.x(), b.E.y(), 50, blue);
            line(c, b.A, b.E - cut, blue);
        }
    }
    c.setFontSize(10);
    c.setForeColor(blue);
    c.setFontBold(true);
    // A second pass over the bars, so that no bar line is drawn across a number already written.
    for (int i = 1; i <= m.barCount(); ++i) {
        int a = 0, e = 0;
        if (!barNodes(m, i, a, e))
            continue;
        const BarAxis b = axisOf(m, fr, i, a, e);
        const double start = num(m.BarTable, BarStartSection, i), end = num(m.BarTable, BarEndSection, i);
        auto printAt = [&](double x, double y, double value) {
            c.setCurrentX(x);
            c.setCurrentY(y);
            c.Print(printedSectionNumber(value));
        };
        // A bar with two sections gets a number at each end; otherwise a single one stands near
        // the middle, 50 units further along x. All are placed 180 units above the axis point.
        if (start != end) {
            printAt(b.A.x(), b.A.y() + 180, start);
            printAt(b.A.x() + s * b.dx, b.A.y() + s * double(b.dz) + 180, end);
        } else {
            printAt(b.A.x() + s * b.dx / 2 + 50, b.A.y() + s * double(b.dz) / 2 + 180, start);
        }
    }
}

// The frame must be set up first, because that clears the canvas and sets the scale. The supports
// come last so that the bands do not cover them. The returned frame lets the caller convert
// between model and picture coordinates.
DrawingFrame LastSystem(platform::Canvas& c, const Model& m, const ProfileTable& profiles, SystemGraphicKind kind,
                        double zoom, double viewportWidth, double viewportHeight)
{
    const DrawingFrame fr = SetUpDrawingFrame(c, m, zoom, viewportWidth, viewportHeight);
    if (kind == SystemGraphicKind::SectionDimensions)
        DrawSectionDimensionBars(c, m, profiles, fr);
    else
        DrawSectionNumberBars(c, m, fr);
    DrawSupportSymbols(c, m, fr.FrameScale, fr.FrameOriginX, fr.FrameOriginZ);
    return fr;
}

QImage SystemGraphicImage(const Model& m, const ProfileTable& profiles, SystemGraphicKind kind, double zoom)
{
    // The same size goes to the picture box and to LastSystem, so the scale's proportions match
    // the image.
    constexpr double Width = 15015, Height = 9015;
    platform::PictureBox picture;
    picture.Move(0, 0, Width, Height);
    picture.setFontName(QStringLiteral("Arial"));
    LastSystem(picture, m, profiles, kind, zoom, Width, Height);
    return picture.Image();
}

} // namespace planeframe
