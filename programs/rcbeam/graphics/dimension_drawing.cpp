/*
 * Draws two views of the beam to scale: Zeichnen8 the side view with supports, columns and
 * dimension chains, Zeichnen10 the plan of the effective widths in steps along the members. Both
 * get the support places from BeamGeometry, use one scale for both directions, taken from the
 * tighter fit, and map metres to drawing units through small lambdas. Lengths are in metres but
 * section sizes in centimetres, hence the division by 100, or by 200 for a half size. Filled
 * shapes cover what was drawn before them, so the drawing order matters.
 */
#include "programs/rcbeam/analysis/section_values.h"
#include "programs/rcbeam/graphics/beam_graphics.h"
#include "families/beam/graphics/graphic_pen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rcbeam {

using namespace beams::graphics;
using platform::Canvas;

namespace {

// An index outside the array reads as 0, so a span or support without a table entry gets zero
// length or width instead of an invalid access.
double at(const Array<double, 1>& a, int k) { return a.inRange(k) ? a(k) : 0.0; }
double at(const Array<double, 2>& a, int i, int j) { return a.inRange(i, j) ? a(i, j) : 0.0; }

// Support places of the beam, in metres from its left end.
struct BeamGeometry {
    int n = 0;
    double Ll = 0, Lr = 0, Lt = 0;
    std::vector<double> x; // x[k], support k = 1..n + 1

    explicit BeamGeometry(const Model& m)
        : n(m.SpanCount)
        , Ll(m.LeftCantileverLength)
        , Lr(m.RightCantileverLength)
    {
        // Slot 0 stays unused so that x can be indexed by support number, and a negative span
        // count still leaves two entries. A left cantilever of 1.5 with spans of 5 and 4 gives
        // x[1] = 1.5, x[2] = 6.5 and x[3] = 10.5.
        x.assign(std::size_t(std::max(n, 0)) + 2, 0.0);
        double p = Ll;
        for (int k = 1; k <= n + 1; ++k) {
            x[std::size_t(k)] = p;
            if (k <= n)
                p += at(m.SpanData, k, 1);
        }
        // Not taken from p: the right end is placed partly by Lt and partly by x[n + 1] + Lr, so
        // the two sums have to agree.
        Lt = totalBeamLength(m);
    }
    double length(const Model& m, int i) const { return at(m.SpanData, i, 1); }
};

// The smaller of two scales, the first when they are equal.
double smallerScale(double a, double b)
{
    return b < a ? b : a;
}

// A scale that cannot be formed (a length of 0) stays 0, so the drawing
// collapses to its origin rather than taking the other scale.
double fitScale(double room, double length)
{
    // Drawing units per metre: a room of 5500 for a 10 m beam gives 550. The absolute value keeps
    // the scale positive if the room turns negative.
    return length != 0 ? std::abs(room / length) : 0.0;
}

} // namespace

// All members hang from a common top edge at height H, the greatest depth, so the deepest one
// reaches down to y = 0 and shallower ones end above it.
void Zeichnen8(Canvas& c, const GraphicInput& in)
{
    const Model& m = in.model;
    startPen(c);
    const double ratio = setGraphicScale(c);
    const BeamGeometry g(m);
    const int n = g.n;
    auto h0 = [&](int i) { return at(m.SpanSections, i, 2) / 100; };
    double H = 0;
    for (int i = 1; i <= n; ++i)
        H = std::max(H, h0(i));
    if (g.Ll != 0)
        H = std::max(H, at(m.CantileverSections, 2) / 100);
    if (g.Lr != 0)
        H = std::max(H, at(m.CantileverSections, 4) / 100);
    // With ratio 1.5, a 10 m beam and H = 0.5, the length allows 5500 / 10 = 550 and the depth
    // 1500 / 0.5 = 3000; s becomes 550 and the beam is 275 units deep.
    const double s = smallerScale(fitScale(4000 * ratio - 500, g.Lt), fitScale(1500, H));
    auto X = [&](double x) { return 500 + s * x; };
    auto Y = [&](double y) { return 1900 + s * y; };
    auto w = [&](int k) { return at(m.SupportWidths, k) / 200; };
    auto box = [&](double x1, double y1, double x2, double y2, int colour) {
        c.Line(X(x1), Y(y1), X(x2), Y(y2), palette(colour), platform::LineKind::FilledBox);
    };
    c.setFontSize(8 * in.DrawingScale);
    c.setForeColor(palette(1));
    c.setDrawWidth(2);
    c.setFontUnderline(false);
    c.setDrawWidth(1);

    // Equal sizes mean a plain rectangle, for which a second box would only cover the first one.
    auto hasFlange = [](double b0, double hh, double bpo, double hpo) { return bpo != b0 || hpo != hh; };
    const auto& cs = m.CantileverSections;
    if (g.Ll != 0)
        step([&] {
            box(0, H - at(cs, 2) / 100, g.Ll + w(1), H, 7);
            if (hasFlange(at(cs, 1), at(cs, 2), at(cs, 5), at(cs, 6)))
                box(0, H - at(cs, 6) / 100, g.Ll, H, 8);
        });
    if (g.Lr != 0)
        step([&] {
            const double xr = g.x[std::size_t(n + 1)];
            box(xr - w(n + 1), H - at(cs, 4) / 100, xr + g.Lr, H, 7);
            if (hasFlange(at(cs, 3), at(cs, 4), at(cs, 7), at(cs, 8)))
                box(xr, H - at(cs, 8) / 100, xr + g.Lr, H, 8);
        });
    const auto& sec = m.SpanSections;
    for (int i = 1; i <= n; ++i)
        step([&] {
            // The box runs to the far faces of both supports, so neighbouring spans overlap there
            // and leave no gap.
            const double x1 = g.x[std::size_t(i)] - w(i), x2 = g.x[std::size_t(i + 1)] + w(i + 1);
            box(x1, H - h0(i), x2, H, 7);
            if (hasFlange(sec(i, 1), sec(i, 2), sec(i, 3), sec(i, 4)))
                box(x1, H - sec(i, 4) / 100, x2, H, 8);
        });

    for (int k = 1; k <= n + 1; ++k)
        step([&] {
            const double xk = g.x[std::size_t(k)];
            double ha = 0;
            if (k == 1)
                ha = std::max(at(cs, 2), sec(1, 2));
            else if (k == n + 1)
                ha = std::max(at(cs, 4), sec(n, 2));
            else
                ha = std::max(sec(k - 1, 2), sec(k, 2));
            // The support meets the deeper of the adjoining members: with H = 0.6 and depths of 40
            // and 30 cm, it ends at y = 0.2.
            const double underside = Y(H - ha / 100);
            const bool leftColumns = k == 1 && m.LeftEndCondition == 3;
            const bool rightColumns = k == n + 1 && m.RightEndCondition == 3;
            if (!leftColumns && !rightColumns) {
                c.setFillStyle(platform::vbHorizontalLine);
                c.setFillColor(platform::RGB(4, 0, 0));
                c.Line(X(xk - w(k)), 1550, X(xk + w(k)), underside, palette(4), platform::LineKind::Box);
                c.setFillStyle(platform::vbFSTransparent);
                // Leaves only this support's lambda; the loop goes on with the next support.
                return;
            }
            const double arrangement = leftColumns ? m.LeftColumnArrangement : m.RightColumnArrangement;
            const double lower = (leftColumns ? m.LeftLowerColumnDepth : m.RightLowerColumnDepth) / 200;
            const double upper = (leftColumns ? m.LeftUpperColumnDepth : m.RightUpperColumnDepth) / 200;
            // The far ends of columns lie at fixed heights, 400 and 4200, whatever the scale; a
            // dotted line marks each end, 100 units past both faces.
            auto column = [&](double half, double y1, double y2, double headY) {
                c.Line(X(xk - half), y1, X(xk + half), y2, palette(7), platform::LineKind::FilledBox);
                c.setDrawStyle(platform::vbDot);
                c.Line(X(xk - half) - 100, headY, X(xk + half) + 100, headY, palette(0));
                c.setDrawStyle(platform::vbSolid);
            };
            // Arrangement 1 draws the lower column, 2 the upper and 3 both; any other value draws
            // none.
            if (arrangement == 1 || arrangement == 3)
                column(lower, 400, underside, 400);
            if (arrangement == 2 || arrangement == 3)
                column(upper, underside, 4200, 4200);
        });

    // Dimension chains below the beam.
    const double end = 500 + s * g.Lt + 100;
    c.Line(400, 1300, end, 1300, palette(0));
    // The slanted stroke rises 200 units over a width of 200, so it crosses the chain at height
    // 1300 exactly at X(x).
    auto tick = [&](double x) {
        c.Line(X(x), 1500, X(x), 1200, palette(0));
        c.Line(X(x) - 100, 1200, X(x) + 100, 1400, palette(0));
    };
    tick(0);
    if (g.Ll > 0)
        tick(g.Ll);
    // Starts at the second support, because the first is already marked by the tick at 0 or at the
    // end of the left cantilever.
    for (int i = 1; i <= n; ++i)
        tick(g.x[std::size_t(i + 1)]);
    if (g.Lr > 0)
        tick(g.Lt);
    font(c, "Arial", 10 * in.DrawingScale, palette(0));
    c.setFontTransparent(true);
    for (int i = 1; i <= n; ++i)
        text(c, X(g.x[std::size_t(i)] + g.length(m, i) / 2) - 300, 1550, fmt(g.length(m, i), "0.00"));
    if (g.Ll > 0)
        text(c, X(g.Ll / 2) - 200, 1550, fmt(g.Ll, "0.00"));
    if (g.Lr > 0)
        text(c, X(g.x[std::size_t(n + 1)] + g.Lr / 2) - 200, 1550, fmt(g.Lr, "0.00"));
    // A cantilever of any length but 0 exists: the overall dimension stands.
    if (n != 1 || g.Ll != 0 || g.Lr != 0) {
        // For a single span without cantilevers this chain would only repeat the span's own
        // dimension.
        c.Line(400, 900, end, 900, palette(0));
        for (double x : {0.0, g.Lt}) {
            c.Line(X(x), 1500, X(x), 800, palette(0));
            c.Line(X(x) - 100, 800, X(x) + 100, 1000, palette(0));
        }
        text(c, X(g.Lt / 2) - 200, 1150, fmt(g.Lt, "0.00"));
    }
    c.setForeColor(palette(1));
}

void Zeichnen10(Canvas& c, const GraphicInput& in)
{
    Model& m = in.model;
    // Has to come before the widths are read, so that the scale and the strips both use the table
    // as this call leaves it.
    computeSectionValues(m);
    startPen(c);
    const double ratio = setGraphicScale(c);
    const BeamGeometry g(m);
    const int n = g.n;
    const auto& ew = m.EffectiveWidths;
    // Stays 0 for an empty table, which makes the scale 0. In the table, members 1 to n are the
    // spans, n + 1 is the left cantilever and n + 2 the right one.
    double widest = 0;
    if (!ew.empty())
        for (int member = ew.lbound(1); member <= ew.ubound(1); ++member)
            for (int j = ew.lbound(2); j <= ew.ubound(2); ++j)
                widest = std::max(widest, ew(member, j));
    // A widest value of 240 cm allows 3800 / 2.4 = 1583 units per metre; at that scale the band
    // fills the heights from 400 to 4200 around the axis at 2300.
    const double s = smallerScale(fitScale(4000 * ratio - 500, g.Lt), fitScale(3800, widest / 100));
    auto X = [&](double x) { return 500 + s * x; };
    auto Z = [&](double z) { return 2300 + s * z; };
    auto w = [&](int k) { return at(m.SupportWidths, k) / 200; };
    auto band = [&](double x1, double x2, double width, int colour) {
        c.Line(X(x1), Z(-width / 200), X(x2), Z(width / 200), palette(colour), platform::LineKind::FilledBox);
    };
    c.setFontSize(8 * in.DrawingScale);
    c.setForeColor(palette(1));
    c.setDrawWidth(2);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSSolid);

    const auto& cs = m.CantileverSections;
    // Each strip takes the width at its left point, so a changing width shows as steps. The web
    // band must follow the effective width, which would otherwise hide it.
    auto strips = [&](double start, double length, int member, double b0) {
        const double dx = length / PointCount;
        for (int j = 0; j < PointCount; ++j) {
            const double x1 = start + j * dx, x2 = start + (j + 1) * dx;
            band(x1, x2, at(ew, member, j), 7);
            band(x1, x2, b0, 3);
        }
    };
    if (g.Ll != 0)
        step([&] { strips(0, g.Ll, n + 1, at(cs, 1)); });
    for (int i = 1; i <= n; ++i)
        step([&] { strips(g.x[std::size_t(i)], g.length(m, i), i, at(m.SpanSections, i, 1)); });
    if (g.Lr != 0)
        step([&] { strips(g.x[std::size_t(n + 1)], g.Lr, n + 2, at(cs, 3)); });
    // Without a cantilever no strip covers the outer half of the end support, so the end span's
    // first width is carried on to the outer face. The right end does the same with the width at
    // PointCount.
    if (g.Ll == 0 && n >= 1) {
        band(-w(1), 0, at(ew, 1, 0), 7);
        band(-w(1), 0, at(m.SpanSections, 1, 1), 3);
    }
    if (g.Lr == 0 && n >= 1) {
        band(g.Lt, g.Lt + w(n + 1), at(ew, n, PointCount), 7);
        band(g.Lt, g.Lt + w(n + 1), at(m.SpanSections, n, 1), 3);
    }

    auto b0 = [&](int i) { return at(m.SpanSections, i, 1); };
    c.setFillColor(platform::RGB(8, 0, 0));
    // Each support is drawn as wide as the wider of the adjoining webs, on top of the strips.
    for (int k = 1; k <= n + 1; ++k) {
        double width = 0;
        if (k == 1)
            width = std::max(at(cs, 1), b0(1));
        else if (k == n + 1)
            width = std::max(at(cs, 3), b0(n));
        else
            width = std::max(b0(k - 1), b0(k));
        const double xk = g.x[std::size_t(k)];
        c.Line(X(xk - w(k)), Z(-width / 200), X(xk + w(k)), Z(width / 200), palette(8), platform::LineKind::Box);
    }
    c.setFillStyle(platform::vbFSTransparent);
    c.setFontTransparent(true);

    if (m.GraphicValuesOn == 1) {
        font(c, "Arial", 8, palette(14), true);
        auto value = [&](int member, int point) { return fmt(at(ew, member, point), "0.0"); };
        if (g.Ll != 0)
            textRight(c, X(g.x[1] - w(1)) - 40, Z(at(cs, 1) / 200), value(n + 1, PointCount));
        if (g.Lr != 0)
            text(c, X(g.x[std::size_t(n + 1)] + w(n + 1)) + 60, Z(at(cs, 3) / 200), value(n + 2, PointCount));
        for (int i = 1; i <= n; ++i) {
            const double top = Z(b0(i) / 200), xi = g.x[std::size_t(i)], xj = g.x[std::size_t(i + 1)];
            text(c, X(xi + w(i)) + 60, top, value(i, 0));
            // Integer division: an odd PointCount would pick the point just before midspan, while
            // the text is still centred on the middle.
            const QString mid = value(i, PointCount / 2);
            text(c, X((xi + xj) / 2) - c.TextWidth(mid) / 2, top, mid);
            textRight(c, X(xj - w(i + 1)) - 30, top, value(i, PointCount));
        }
    }
    font(c, "Arial", 12, palette(1));
    text(c, 500, 350, QStringLiteral("effektive Breiten beff [cm]"));
}

} // namespace rcbeam
