/*
 * Draws the loads over a beam as stacked symbols on a canvas whose heights grow upwards from one
 * base ordinate. Zeichnen6_2 builds a Painter, which copies both load tables into one row list and
 * fetches the common scales. The beam-wide strips come first and leave their stack height in S.
 * The rows then follow member by member in table order, each line load finding its base from S and
 * the other rows of its member. Point loads stack from the base ordinate itself, moments stand at
 * fixed heights, and the legend closes the drawing.
 */
#include "programs/timberbeam/graphics/load_drawing.h"

#include "programs/timberbeam/graphics/system_drawing.h"

#include "families/beam/graphics/load_symbols.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timberbeam {

namespace {

// Zero counts as a sign of its own, so a triangle from 0 to 5 takes the branch for differing signs
// in pairRoom and trapezoid.
int sgn(double v) { return (v > 0) - (v < 0); }

// Ordinate from which strips, line loads and point loads are stacked upwards; every height below
// is added to it.
constexpr double Yb = 1350;

// A load-table row as entered. Its factor multiplies every drawn height
// and printed value with its sign, while the heads follow the signs of the
// values: a negative factor draws the symbol below its base.
struct Row {
    // gl and ql are the permanent and the variable value at the left end, gr and qr those at the
    // right end. Point loads, moments and uniform loads use only the left pair. x runs from the
    // start of the member, not of the beam, and len matters only to partial loads.
    int span = 0, kind = 0;
    double gl = 0, ql = 0, gr = 0, qr = 0, x = 0, len = 0, f = 1;
};

// Kinds come in pairs five apart, the lower one labelled for z and the upper for y: 1 and 6 point
// loads, 2 and 7 uniform loads, 3 and 8 moments, 4 and 9 trapezoids over the whole member, 5 and
// 10 partial trapezoids.
bool isUniform(int k) { return k == 2 || k == 7; }
bool isTrapezoid(int k) { return k == 4 || k == 9; }
// Drawn as a partial trapezoid: kinds 5 and 10, and any kind not otherwise
// known. Only kinds 5 and 10 raise a later one.
bool isPartial(int k) { return !(k >= 1 && k <= 4) && !(k >= 6 && k <= 9); }

// Moments must be tested before the range, since kind 3 also lies in 1 to 5 but turns about y.
// Kind 0 falls through to " y".
QString suffix(int kind)
{
    if (kind == 3)
        return QStringLiteral(" um y");
    if (kind == 8)
        return QStringLiteral(" um z");
    return kind >= 1 && kind <= 5 ? QStringLiteral(" z") : QStringLiteral(" y");
}

// Holds the state of one drawing pass. Canvas and model are kept by reference and must outlive it,
// while the rows and scales are a snapshot from construction, so later changes to the load tables
// do not show.
class Painter {
public:
    Painter(platform::Canvas& c, Model& m)
        : c(c)
        , m(m)
    {
        // The total is summed in single precision but spanStart adds in double, so the beam's
        // right end may differ from the last member's end in the last digits.
        float total = float(m.LeftCantileverLength) + float(m.RightCantileverLength);
        for (int s = 1; s <= m.SpanCount; ++s)
            total += float(m.spanLength(s));
        totalLength = total;
        sx = beamScale(m);
        scales = FindLoadDrawingScales(m);
        sb = lineLoadScale(scales);
        st = pointLoadScale(scales);
        // Column 10 is the highest one read, so one range test covers the whole row, and a count
        // larger than the table does no harm. Table order is kept because the stacking depends on
        // it.
        for (int i = 1; i <= m.LoadCount; ++i) {
            if (!m.LoadTable.inRange(i, 10))
                continue;
            const double f = m.LoadTable(i, 10);
            Row r;
            r.span = int(std::lround(m.LoadTable(i, 1)));
            // A member number that is not whole, such as 1.5, becomes 0. No member has that
            // number, so the row is neither drawn nor counted in a stack.
            if (r.span != m.LoadTable(i, 1))
                r.span = 0;
            r.kind = drawnLoadKind(m.LoadTable(i, 2));
            r.gl = m.LoadTable(i, 3);
            r.ql = m.LoadTable(i, 4);
            r.gr = m.LoadTable(i, 5);
            r.qr = m.LoadTable(i, 6);
            r.f = f;
            r.x = m.LoadTable(i, 7);
            r.len = m.LoadTable(i, 8);
            rows.push_back(r);
        }
        // The cantilever rows as members n + 1 (left) and n + 2 (right).
        for (int i = 1; i <= m.CantileverLoadCount; ++i) {
            if (!m.CantileverLoadTable.inRange(i, 10))
                continue;
            const double side = m.CantileverLoadTable(i, 1);
            if (side != 1 && side != 2)
                continue;
            const double f = m.CantileverLoadTable(i, 10);
            Row r;
            // Side 1 becomes n + 1 and side 2 becomes n + 2. With 3 spans the right cantilever is
            // member 5 even if there is no left one.
            r.span = m.SpanCount + int(side);
            r.kind = drawnLoadKind(m.CantileverLoadTable(i, 2));
            r.gl = m.CantileverLoadTable(i, 3);
            r.ql = m.CantileverLoadTable(i, 4);
            r.gr = m.CantileverLoadTable(i, 5);
            r.qr = m.CantileverLoadTable(i, 6);
            r.f = f;
            r.x = m.CantileverLoadTable(i, 7);
            r.len = m.CantileverLoadTable(i, 8);
            rows.push_back(r);
        }
    }

    bool isCantilever(int member) const { return member > m.SpanCount; }
    // Start [m from the beam's left end] and length of a member.
    double start(int member) const
    {
        if (member == m.SpanCount + 1)
            return 0;
        // One past the last span gives the sum of the left cantilever and all spans, which is
        // where the right cantilever begins.
        if (member == m.SpanCount + 2)
            return spanStart(m.SpanCount + 1);
        return spanStart(member);
    }
    double length(int member) const
    {
        if (member == m.SpanCount + 1)
            return m.LeftCantileverLength;
        if (member == m.SpanCount + 2)
            return m.RightCantileverLength;
        return m.spanLength(member);
    }
    // Ordinates of the loads over a whole member: 11 on a span, 6 on a cantilever.
    int divisions(int member) const { return isCantilever(member) ? 5 : 10; }

    // Turns metres from the beam's left end into canvas units; the beam starts at abscissa 500.
    double X(double u) const { return 500 + sx * u; }
    double spanStart(int j) const
    {
        double u = m.LeftCantileverLength;
        for (int s = 1; s < j; ++s)
            u += m.spanLength(s);
        return u;
    }

    // Prints v with two decimals. Callers pass value times factor, so the text agrees with the
    // drawn height. Opaque text blanks out the lines behind it, and transparent text is restored
    // at the end.
    void label(double x, double y, double v, const QString& suf, platform::ColorValue col, bool opaque,
               bool rightAligned = false)
    {
        if (m.GraphicValuesOn != 1)
            return;
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8 * m.DrawingScale);
        c.setForeColor(col);
        const QString t = platform::formatNumber(v, "0.00") + suf;
        c.setFontTransparent(!opaque);
        // The width is measured after font and size are set; measured earlier, right-aligned text
        // would miss its end point.
        c.setCurrentX(rightAligned ? x - c.TextWidth(t) : x);
        c.setCurrentY(y);
        c.Print(t);
        c.setFontTransparent(true);
    }

    void strips()
    {
        // Index 0 is unused so that odd k means z and even k means y, and k up to 2 means
        // permanent. Reordering the array breaks the suffix, the colour and the offsets.
        const double w[11] = {0,           m.BeamLoadGz, m.BeamLoadGy, m.BeamLoadQz, m.BeamLoadQy, m.BeamLoadSz,
                              m.BeamLoadSy, m.BeamLoadWz, m.BeamLoadWy, m.BeamLoadQsz, m.BeamLoadQsy};
        const double xe = X(totalLength);
        c.setDrawWidth(1);
        c.setFillStyle(platform::vbFSTransparent);
        for (int k = 1; k <= 10; ++k) {
            if (w[k] == 0)
                continue;
            // The first strip starts 50 above the base line, later ones at 100 plus everything
            // beneath. With sb = 100, w[1] = 1 and w[3] = 2, the first spans 50 to 150 and the
            // third starts at 100 + 100 = 200 and ends at 400.
            double offset = 50;
            if (k >= 2) {
                offset = 100;
                for (int i = 1; i < k; ++i)
                    offset += sb * std::abs(w[i]) + (i >= 2 && w[i] != 0 ? 50 : 0);
            }
            const double B = Yb + offset, T = B + sb * std::abs(w[k]);
            const auto col = platform::QBColor(k <= 2 ? 0 : 3);
            c.Line(500, B, xe, T, col, platform::LineKind::Box);
            for (int i = 0; i <= 30; ++i) {
                const double xi = 500 + sx * (totalLength / 30) * i;
                c.Line(xi, B, xi, T, col);
                // An arrow head is 100 high, so lower strips get plain lines. Positive loads have
                // the head at the base, pointing down, negative ones at the top, pointing up.
                if (sb * std::abs(w[k]) > 100) {
                    if (w[k] > 0) {
                        c.Line(xi, B, xi - 40, B + 100, col);
                        c.Line(xi, B, xi + 40, B + 100, col);
                    } else {
                        c.Line(xi, T, xi - 40, T - 100, col);
                        c.Line(xi, T, xi + 40, T - 100, col);
                    }
                }
            }
            const QString suf = k % 2 == 1 ? QStringLiteral(" z") : QStringLiteral(" y");
            label(530, T - 20, w[k], suf, col, true);
            label(xe - 30, T - 20, w[k], suf, col, true, true);
        }
        // S ends 50 above the topmost strip, where the line loads begin. In the example above it
        // is 50 + 200 for the third strip and 100 + 100 for the first, so 450 over a top of 400.
        // Without strips it stays 0.
        S = 0;
        bool any = false;
        for (int k = 2; k <= 10; ++k)
            if (w[k] != 0) {
                S += 50 + sb * std::abs(w[k]);
                any = true;
            }
        if (w[1] != 0)
            S += 100 + sb * std::abs(w[1]);
        else if (any)
            S += 100;
    }

    // Stacks on earlier point loads of the same member at exactly the same x. S is left out, so
    // point loads start at the base line and run across the strips.
    void pointLoad(std::size_t i)
    {
        const Row& r = rows[i];
        double base = 0;
        // Only earlier rows count, each nonzero value with its height and a gap of 50. With st =
        // 100 and a factor of 1, a row with gl = 3 and ql = 2 lifts the next one by 350 + 250 =
        // 600.
        for (std::size_t k = 0; k < i; ++k) {
            const Row& o = rows[k];
            if (o.span == r.span && (o.kind == 1 || o.kind == 6) && o.x == r.x) {
                if (o.gl != 0)
                    base += 50 + o.f * st * std::abs(o.gl);
                if (o.ql != 0)
                    base += 50 + o.f * st * std::abs(o.ql);
            }
        }
        const double xp = X(start(r.span) + r.x);
        c.setDrawWidth(2);
        if (r.gl != 0) {
            const double B = Yb + base, T = B + r.f * st * std::abs(r.gl);
            beams::drawPointArrow(c, xp, B, T, r.gl, platform::QBColor(0));
            label(xp + 80, T - 50, r.f * r.gl, suffix(r.kind), platform::QBColor(0), false);
        }
        // The variable part stands above the permanent one: for gl = 3 and st = 100 it starts 350
        // above the row's base.
        if (r.ql != 0) {
            base += 50 + r.f * st * std::abs(r.gl);
            const double B = Yb + base, T = B + r.f * st * std::abs(r.ql);
            beams::drawPointArrow(c, xp, B, T, r.ql, platform::QBColor(3));
            label(xp + 80, T - 50, r.f * r.ql, suffix(r.kind), platform::QBColor(3), false);
        }
        c.setDrawWidth(1);
    }

    // Moments keep fixed heights, 1600 for the permanent and 2350 for the variable part, whatever
    // their size. They neither stack nor lift other loads, and two at the same x lie on top of
    // each other.
    void pointMoment(const Row& r)
    {
        const double xm = X(start(r.span) + r.x);
        c.setDrawWidth(2);
        c.setFillStyle(platform::vbFSTransparent);
        if (r.gl != 0) {
            beams::drawMomentSymbol(c, xm, 1600, r.gl, platform::QBColor(0));
            label(xm + 350, 1650, r.f * r.gl, suffix(r.kind), platform::QBColor(0), false);
        }
        if (r.ql != 0) {
            beams::drawMomentSymbol(c, xm, 2350, r.ql, platform::QBColor(3), 5);
            label(xm + 350, 2450, r.f * r.ql, suffix(r.kind), platform::QBColor(3), false);
        }
        // The width 2 stays for what follows.
    }

    // Height one trapezoid takes up, gaps included. Ends of one sign lie on the same side of the
    // base, so the larger counts; otherwise both sides need room. With f = 1 and sb = 100, the
    // ends 3 and -2 take 350 + 250 = 600.
    double pairRoom(double a, double e, double f) const
    {
        if (sgn(a) == sgn(e))
            return 50 + f * sb * (std::abs(a) >= std::abs(e) ? std::abs(a) : std::abs(e));
        return 50 + f * sb * std::abs(a) + 50 + f * sb * std::abs(e);
    }

    // Partial loads are drawn by magnitude on one side of their base, so the larger end alone sets
    // their height.
    static double larger(double a, double e) { return std::abs(a) > std::abs(e) ? std::abs(a) : std::abs(e); }

    // Height above Yb at which the line load of row i starts. Point loads and moments add nothing
    // to it.
    double baseOf(std::size_t i) const
    {
        const Row& r = rows[i];
        double U = S;
        const bool partial = isPartial(r.kind);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Row& o = rows[k];
            if (k == i || o.span != r.span)
                continue;
            // Whole-member loads lift a partial load even when they come later in the table, so
            // partial loads end up above all of them. Among themselves, whole-member loads count
            // only the earlier rows.
            if ((isUniform(o.kind) || isTrapezoid(o.kind)) && (partial || k < i)) {
                if (isUniform(o.kind)) {
                    if (o.gl != 0)
                        U += 50 + o.f * sb * std::abs(o.gl);
                    if (o.ql != 0)
                        U += 50 + o.f * sb * std::abs(o.ql);
                } else {
                    U += pairRoom(o.gl, o.gr, o.f) + pairRoom(o.ql, o.qr, o.f);
                }
            } else if (partial && (o.kind == 5 || o.kind == 10) && k < i
                       && (o.x == r.x || (r.x < o.x && o.x < r.x + r.len) || (o.x < r.x && r.x < o.x + o.len))) {
                // Earlier partial loads count only where they overlap. Loads that merely touch,
                // one from 1 to 3 and one from 3 to 5, share a level.
                U += 50 + o.f * sb * larger(o.gl, o.gr) + 50 + o.f * sb * larger(o.ql, o.qr);
            }
        }
        return U;
    }

    void uniform(std::size_t i)
    {
        const Row& r = rows[i];
        double U = baseOf(i);
        const double a = start(r.span), L = length(r.span);
        const int n = divisions(r.span);
        c.setDrawWidth(1);
        c.setFillStyle(platform::vbFSTransparent);
        const double f = r.f;
        // The lambda reads U by reference, so raising U between the two calls is what puts the
        // variable part above the permanent one.
        auto part = [&](double v, platform::ColorValue col) {
            const double B = Yb + U, T = B + f * sb * std::abs(v);
            c.Line(X(a), B, X(a + L), T, col, platform::LineKind::Box);
            for (int k = 0; k <= n; ++k) {
                const double xk = X(a + L / n * k);
                c.Line(xk, B, xk, T, col);
                if (f * sb * v > 100) {
                    c.Line(xk, B, xk - 40, B + 100, col);
                    c.Line(xk, B, xk + 40, B + 100, col);
                } else if (f * sb * v < -100) {
                    c.Line(xk, T, xk - 40, T - 100, col);
                    c.Line(xk, T, xk + 40, T - 100, col);
                }
            }
            label(X(a) + 30, T - 20, f * v, suffix(r.kind), col, true);
            label(X(a + L) - 30, T - 20, f * v, suffix(r.kind), col, true, true);
        };
        if (r.gl != 0)
            part(r.gl, platform::QBColor(0));
        if (r.ql != 0) {
            if (r.gl != 0)
                U += 50 + f * sb * std::abs(r.gl);
            part(r.ql, platform::QBColor(3));
        }
    }

    // Draws each end on the side of its sign, so a load that changes sign crosses its base line.
    void trapezoid(std::size_t i)
    {
        const Row& r = rows[i];
        double U = baseOf(i);
        const double a = start(r.span), L = length(r.span);
        const int n = divisions(r.span);
        c.setDrawWidth(1);
        const double f = r.f;
        // The base is raised first by what hangs below it, and U afterwards by what stands above
        // it. For the ends 3 and -2 with sb = 100 and f = 1, U rises by 250, the low end stays 50
        // clear of the stack beneath, and U then rises by 350, in total the 600 of pairRoom.
        auto part = [&](double ga, double ge, platform::ColorValue col) {
            if (ga < 0 && ge < 0)
                U += 50 + f * sb * std::max(std::abs(ga), std::abs(ge));
            else if (sgn(ga) != sgn(ge)) {
                if (ga < 0)
                    U += 50 + f * sb * std::abs(ga);
                if (ge < 0)
                    U += 50 + f * sb * std::abs(ge);
            }
            const double B = Yb + U;
            c.Line(X(a), B, X(a + L), B, col);
            c.Line(X(a), B + f * sb * ga, X(a + L), B + f * sb * ge, col);
            c.Line(X(a), B, X(a), B + f * sb * ga, col);
            c.Line(X(a + L), B, X(a + L), B + f * sb * ge, col);
            for (int k = 0; k <= n; ++k) {
                // The length test avoids a division by zero; a member of no length shows its left
                // value at every ordinate.
                const double xk = L / n * k, gk = L > 0 ? ga + (ge - ga) / L * xk : ga, h = f * sb * gk;
                const double px = X(a + xk);
                c.Line(px, B, px, B + h, col);
                if (h >= 100) {
                    c.Line(px, B, px - 50, B + 100, col);
                    c.Line(px, B, px + 50, B + 100, col);
                } else if (h <= -100) {
                    c.Line(px, B, px - 50, B - 100, col);
                    c.Line(px, B, px + 50, B - 100, col);
                }
            }
            if (ga != 0)
                label(X(a) + 30, B + f * sb * ga - 10, f * ga, suffix(r.kind), col, true);
            if (ge != 0)
                label(X(a + L) - 30, B + f * sb * ge - 50, f * ge, suffix(r.kind), col, true, true);
            if (sgn(ga) == sgn(ge))
                U += 50 + f * sb * std::max(std::abs(ga), std::abs(ge));
            else {
                if (ga > 0)
                    U += 50 + f * sb * std::abs(ga);
                if (ge > 0)
                    U += 50 + f * sb * std::abs(ge);
            }
        };
        if (r.gl != 0 || r.gr != 0)
            part(r.gl, r.gr, platform::QBColor(0));
        if (r.ql != 0 || r.qr != 0)
            part(r.ql, r.qr, platform::QBColor(3));
    }

    // Starts at x within the member and is drawn by magnitude; only the arrow heads and labels
    // show the sign.
    void partial(std::size_t i)
    {
        const Row& r = rows[i];
        double U = baseOf(i);
        const double a = start(r.span) + r.x, len = r.len;
        const bool onCantilever = isCantilever(r.span);
        c.setDrawWidth(1);
        const double f = r.f;
        auto part = [&](double ga, double ge, platform::ColorValue col, double endDx) {
            const double B = Yb + U;
            c.Line(X(a), B, X(a + len), B, col);
            c.Line(X(a), B + f * sb * std::abs(ga), X(a + len), B + f * sb * std::abs(ge), col);
            c.Line(X(a), B, X(a), B + f * sb * std::abs(ga), col);
            c.Line(X(a + len), B, X(a + len), B + f * sb * std::abs(ge), col);
            // The ordinates stand at xk / len along the load, which a load
            // of no length does not give: it is drawn without them.
            for (int k = 0; k <= 5 && len != 0; ++k) {
                const double t = k / 5.0, px = X(a + len * t);
                // hk is the drawn height and gk the signed one. With sb = 100, f = 1 and the ends
                // 3 and -2, the ordinate at t = 0.4 is 260 high with gk = 100 and gets heads at
                // the base. At 0.6 gk is 0 and there are none, and at 0.8 gk is -100 and the heads
                // sit at the top.
                const double hk = f * sb * (std::abs(ga) + (std::abs(ge) - std::abs(ga)) * t);
                const double gk = f * sb * (ga + (ge - ga) * t);
                c.Line(px, B, px, B + hk, col);
                if (gk >= 100) {
                    c.Line(px, B, px - 50, B + 100, col);
                    c.Line(px, B, px + 50, B + 100, col);
                } else if (gk <= -100) {
                    c.Line(px, B + hk, px - 50, B + hk - 100, col);
                    c.Line(px, B + hk, px + 50, B + hk - 100, col);
                }
            }
            const QString suf = r.kind == 5 ? QStringLiteral(" z") : QStringLiteral(" y");
            // The cantilever labels sit a little higher and end 30 before the load's end.
            if (ga != 0)
                label(X(a) + 30, B + f * sb * std::abs(ga) - (onCantilever ? 15 : 20), f * ga, suf, col, true);
            if (ge != 0)
                label(X(a + len) - (onCantilever ? 30 : endDx),
                      B + f * sb * std::abs(ge) - (onCantilever ? 30 : 50), f * ge, suf, col, true, true);
        };
        const bool g = r.gl != 0 || r.gr != 0;
        if (g)
            part(r.gl, r.gr, platform::QBColor(0), 40);
        // The gap and height of the permanent part are added only if it was drawn, so a purely
        // variable load sits directly on its base.
        if (r.ql != 0 || r.qr != 0) {
            if (g)
                U += 50 + f * sb * larger(r.gl, r.gr);
            part(r.ql, r.qr, platform::QBColor(3), 30);
        }
    }

    // The rows of member (first..last) in table order.
    void memberLoads(int first, int last)
    {
        // Rows keep their index in the full list, because pointLoad and baseOf compare it with the
        // positions of the other rows.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            if (r.span < first || r.span > last)
                continue;
            if (r.kind == 1 || r.kind == 6)
                pointLoad(i);
            else if (r.kind == 3 || r.kind == 8)
                pointMoment(r);
            else if (isUniform(r.kind))
                uniform(i);
            else if (isTrapezoid(r.kind))
                trapezoid(i);
            else
                partial(i);
        }
    }

    // Uses fixed canvas positions and a font size of 8 without the drawing scale, so it does not
    // grow with the zoom.
    void legend()
    {
        const auto cyan = platform::QBColor(3), black = platform::QBColor(0), blue = platform::QBColor(1),
                   bright = platform::QBColor(9);
        c.setFillStyle(platform::vbFSSolid);
        c.setFillColor(cyan);
        c.Line(400, 4250, 500, 4350, cyan, platform::LineKind::Box);
        c.setFillColor(black);
        c.Line(3000, 4250, 3100, 4350, black, platform::LineKind::Box);
        c.setFillStyle(platform::vbFSTransparent);
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        c.setFontTransparent(true);
        auto text = [&](double x, double y, const QString& t, platform::ColorValue col) {
            c.setForeColor(col);
            c.setCurrentX(x);
            c.setCurrentY(y);
            c.Print(t);
        };
        text(550, 4400, QStringLiteral("veränderliche Einwirkungen"), cyan);
        text(3150, 4400, QStringLiteral("ständige Einwirkungen"), black);
        if (m.SelfWeightOn)
            text(5500, 4400, QStringLiteral("--> Eigengewicht berücksichtigt"), black);
        // The hatched rectangle is a cross-section carrying the axes, with y to the right and z
        // downwards. The fill goes back to transparent right after it so that later boxes stay
        // empty.
        c.setFillStyle(platform::vbUpwardDiagonal);
        c.setDrawWidth(2);
        c.Line(8600, 4400, 8800, 4100, blue, platform::LineKind::Box);
        c.setFillColor(blue);
        c.setFillStyle(platform::vbFSTransparent);
        c.Line(8700, 4250, 9100, 4250, bright);
        c.Line(9100, 4250, 9050, 4200, bright);
        c.Line(9100, 4250, 9050, 4300, bright);
        c.Line(8700, 4250, 8700, 3900, bright);
        c.Line(8700, 3900, 8650, 3970, bright);
        c.Line(8700, 3900, 8750, 3970, bright);
        c.setFontBold(true);
        text(9140, 4320, QStringLiteral("y"), bright);
        text(8770, 4040, QStringLiteral("z"), bright);
        c.setFontBold(false);
        c.setDrawWidth(1);
    }

    platform::Canvas& c;
    Model& m;
    // S is written by strips and read by baseOf. sb and st are canvas units per unit of line load
    // and point load.
    double totalLength = 0, sx = 0, sb = 1, st = 1, S = 0;
    LoadDrawingScales scales;
    std::vector<Row> rows;
};

} // namespace

// Changes DrawingScale in the caller's model. With a zoom factor of 2 and cantilever rows present,
// the three steps take it from 1 to 8; without such rows it ends at 2.
void Zeichnen6_2(platform::Canvas& c, Model& m)
{
    // Each load drawing takes the zoom step into the text scale once more.
    m.DrawingScale *= m.ZoomFactor;
    c.setFontSize(8 * m.DrawingScale);
    c.setForeColor(platform::QBColor(1));
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    Painter p(c, m);
    // Must run before the member loads: until then S is 0 and they would be drawn over the strips.
    p.strips();
    p.memberLoads(1, m.SpanCount);
    if (m.CantileverLoadCount > 0) {
        // The left cantilever, then the right one, each starting afresh with
        // its own zoom step; the settings they leave stay for the legend.
        const auto start = [&c, &m] {
            m.DrawingScale *= m.ZoomFactor;
            c.setFontSize(8 * m.DrawingScale);
            c.setForeColor(platform::QBColor(1));
            c.setDrawWidth(2);
            c.setFontUnderline(false);
        };
        // Runs even when the left cantilever has no length, so the text scale afterwards does not
        // depend on which cantilevers exist.
        start();
        if (m.LeftCantileverLength > 0)
            p.memberLoads(m.SpanCount + 1, m.SpanCount + 1);
        start();
        if (m.RightCantileverLength > 0)
            p.memberLoads(m.SpanCount + 2, m.SpanCount + 2);
    }
    p.legend();
}

} // namespace timberbeam
