/*
 * Turns the rafter model into lines and texts on a canvas. measureSystem collects the extents of
 * the nodes, fitScale turns extents into a scale, and the draw functions reach the canvas through
 * SystemFrame, whose X() and Y() apply origin and scale. measureSystem leaves the scale k at 1, so
 * a fitted picture needs k set before anything is drawn. Most drawing runs inside step blocks, so
 * an item that throws a std::exception is left out while the rest still appears.
 */
#include "programs/contrafter/graphics/drawing_frame.h"

#include "programs/contrafter/model/model.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace contrafter::drawing {

platform::ColorValue colour(int index)
{
    return platform::QBColor(index);
}

SystemFrame measureSystem(const Model& m)
{
    SystemFrame f;
    const RafterModel& r = m.rafter;
    // The scan ends at the first index outside the node arrays, so a NodeCount beyond them only
    // shortens it.
    for (int i = 1; i <= r.NodeCount && r.NodeX.inRange(i) && r.NodeZ.inRange(i); ++i) {
        f.hasNodes = true;
        f.xmax = std::max(f.xmax, r.NodeX(i));
        f.xmin = std::min(f.xmin, r.NodeX(i));
        f.zmax = std::max(f.zmax, double(r.NodeZ(i)));
        f.zmin = std::min(f.zmin, double(r.NodeZ(i)));
    }
    // Without nodes the minima would keep their start value of 500 and length() would return -500;
    // with 0 both extents come out as 0.
    if (!f.hasNodes) {
        f.xmin = 0;
        f.zmin = 0;
    }
    f.a = kPi * m.in.RoofPitch / 180;
    return f;
}

double fitScale(double right, double xmax, double zmax)
{
    // With right 500, xmax 10 and zmax 4 the candidates are 430 / 10 = 43 and 230 / 4 = 57.5; the
    // smaller, 43, keeps both directions inside. An extent of 0 yields the candidate 0, which
    // counts as absent.
    const double sx = xmax != 0 ? std::abs((right - 70) / xmax) : 0;
    const double sz = zmax != 0 ? std::abs((300 - 70) / zmax) : 0;
    double k = 0;
    if (sx != 0 && sz != 0)
        k = std::min(sx, sz);
    else
        k = sx != 0 ? sx : sz;
    return std::isfinite(k) && k != 0 ? k : 1;
}

void drawMembers(platform::Canvas& c, const Model& m, const SystemFrame& f)
{
    const RafterModel& r = m.rafter;
    c.setDrawWidth(2);
    for (int i = 1; i <= r.MemberCount; ++i) {
        step([&] {
            const int a = r.MemberTable(i, 1);
            const int b = r.MemberTable(i, 2);
            // A nonzero entry in column 6 or 9 keeps a member out of the picture. The return
            // leaves only this member's step.
            if (r.MemberTable(i, 6) != 0 || r.MemberTable(i, 9) != 0)
                return;
            c.Line(f.X(r.NodeX(a)), f.Y(r.NodeZ(a)), f.X(r.NodeX(b)), f.Y(r.NodeZ(b)), colour(1));
        });
    }
    c.setDrawWidth(1);
}

void drawSupports(platform::Canvas& c, const Model& m, const SystemFrame& f, const SystemStyle& st)
{
    const RafterModel& r = m.rafter;
    const auto blue = colour(1);
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setForeColor(blue);
    c.setFontSize(st.numberSize);
    c.setFontBold(true);
    int n = 0;
    for (int i = 1; i <= r.NodeCount; ++i) {
        step([&] {
            const int fx = r.SupportFixity(i, 1), fz = r.SupportFixity(i, 2), fr = r.SupportFixity(i, 3);
            const bool fixed = fx == 0 && fz == 0 && fr == 1;
            const bool roller = fx == 1 && fz == 0 && fr == 1;
            if (!fixed && !roller)
                return;
            const double px = f.X(r.NodeX(i)), py = f.Y(r.NodeZ(i));
            // Counts drawn supports, not nodes: supports at nodes 2 and 5 are numbered 1 and 2.
            ++n;
            c.Line(px, py, px - 10, py - 10, blue);
            c.Line(px, py, px + 10, py - 10, blue);
            c.Line(px - 10, py - 10, px + 10, py - 10, blue);
            const double base = fixed ? py - 10 : py - 12.5;
            if (roller)
                c.Line(px - 10, base, px + 10, base, blue);
            for (int j = 0; j <= 8; ++j)
                c.Line(px - 10 + 2.5 * j, base, px - 12.5 + 2.5 * j, base - 2.5, blue);
            text(c, px + st.numberDx, py, platform::formatNumber(n, "0"));
        });
    }
    c.setFontBold(false);
}

void drawDimensions(platform::Canvas& c, const Model& m, const SystemFrame& f, const SystemStyle& st)
{
    const auto black = colour(0);
    c.setForeColor(black);
    c.setFontName(st.dimensionFont);
    c.setFontSize(st.dimensionSize);
    c.setFontBold(false);
    c.setDrawWidth(1);
    const double L = f.length(), H = f.rise();
    const double xl = f.X(f.xmin), xr = f.X(f.xmin + L);
    const double yb = f.Y(f.zmin), yt = f.Y(f.zmin + H);
    const auto centred = [&](double x, double y, double v) {
        const QString s = value(v);
        text(c, x - c.TextWidth(s) / 2, y, s);
    };
    // The slash from (x - 5, 30) to (x + 5, 40) crosses the chain line at y 35 exactly at x.
    const auto mark = [&](double x) {
        c.Line(x, 52, x, 30, black);
        c.Line(x - 5, 30, x + 5, 40, black);
    };
    step([&] {
        // Leaves this step only; the chain and the height are still drawn.
        if (L == 0)
            return;
        c.Line(xl - 5, 15, xr + 5, 15, black);
        c.Line(xl, 52, xl, 10, black);
        c.Line(xr, 52, xr, 10, black);
        c.Line(xl - 5, 10, xl + 5, 20, black);
        c.Line(xr - 5, 10, xr + 5, 20, black);
        centred(kX0 + f.k * L / 2, st.overallTextY, L);
    });
    step([&] {
        const Position& in = m.in;
        c.Line(xl - 5, 35, xr + 5, 35, black);
        // Running distance from the left end. A left cantilever of 1 and spans of 4 and 3 put
        // marks at 1, 5 and 8 and texts at 0.5, 3 and 6.5. The chain is a single step, so an
        // exception at one length also drops the lengths after it.
        double d = 0;
        if (in.CantileverLeft > 0) {
            c.Line(xl - 5, 30, xl + 5, 40, black);
            d = in.CantileverLeft;
            mark(f.X(f.xmin + d));
            centred(kX0 + f.k * d / 2, st.chainTextY, in.CantileverLeft);
        }
        for (int i = 1; i <= in.SpanCount; ++i) {
            const double len = in.SpanLength(i);
            d += len;
            mark(f.X(f.xmin + d));
            centred(kX0 + f.k * d - f.k * len / 2, st.chainTextY, len);
        }
        if (in.CantileverRight > 0) {
            d += in.CantileverRight;
            mark(f.X(f.xmin + d));
            centred(kX0 + f.k * d - f.k * in.CantileverRight / 2, st.chainTextY, in.CantileverRight);
        }
    });
    step([&] {
        if (H == 0)
            return;
        c.Line(xr + 40, yb - 5, xr + 40, yt + 5, black);
        c.Line(xr + 20, yb, xr + 45, yb, black);
        c.Line(xr + 20, yt, xr + 45, yt, black);
        c.Line(xr + 35, yb + 5, xr + 45, yb - 5, black);
        c.Line(xr + 35, yt + 5, xr + 45, yt - 5, black);
        text(c, xr + 44, f.Y(f.zmin + H / 2) + 10, value(H));
    });
}

void text(platform::Canvas& c, double x, double y, const QString& s)
{
    // Print starts at the current position, so both coordinates must be set before it.
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(s);
}

void dot(platform::Canvas& c, double x, double y)
{
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(colour(0));
    c.Circle(x, y, 2, colour(0));
    // The fill style stays on the canvas, so it is reset here to keep later circles unfilled.
    c.setFillStyle(platform::vbFSTransparent);
}

QString value(double v)
{
    return platform::formatNumber(v, "0.00");
}

} // namespace contrafter::drawing
