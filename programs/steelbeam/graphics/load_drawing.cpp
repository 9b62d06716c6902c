#include "programs/steelbeam/graphics/load_drawing.h"

#include "programs/steelbeam/graphics/graphic_frame.h"

#include "families/beam/graphics/load_symbols.h"

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

using namespace graphics;

namespace {

const platform::ColorValue kBlack = platform::QBColor(0);
const platform::ColorValue kCyan = platform::QBColor(3);

int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
double peak(double s, double e) { return std::max(std::abs(s), std::abs(e)); }

struct Drawer {
    platform::Canvas& c;
    const MemberLoads& ml;
    const LoadContext& lc;

    double X(double x) const { return 500 + x * lc.kx; }
    double sL() const { return lc.sL; }

    bool sameMember(int row) const { return ml.table.inRange(row, 1) && ml.table(row, 1) == ml.key; }

    // A trapezoid's pile of one pair (start, end).
    double pile(double s, double e, double f) const
    {
        if (sign(s) == sign(e))
            return peak(s, e) * sL() * f + 50;
        return std::abs(s) * sL() * f + 50 + std::abs(e) * sL() * f + 50;
    }

    double beamWide() const
    {
        double h = 0;
        if (lc.g != 0)
            h += std::abs(lc.g) * sL() + 100;
        if (lc.q != 0)
            h += std::abs(lc.q) * sL() + 50;
        if (lc.q != 0 && lc.g == 0)
            h += 100;
        return h;
    }

    // What a uniform or a trapezoidal load of row k adds below later loads.
    double lineLoadPile(int k) const
    {
        const DrawnLoad o = drawnLoad(ml.table, k);
        double h = 0;
        if (o.kind == 2) {
            if (o.gs != 0)
                h += std::abs(o.gs) * sL() * o.f + 50;
            if (o.qs != 0)
                h += std::abs(o.qs) * sL() * o.f + 50;
        } else if (o.kind == 4) {
            h += pile(o.gs, o.ge, o.f) + pile(o.qs, o.qe, o.f);
        }
        return h;
    }

    void label(double x, double y, double v, platform::ColorValue col, bool right = false) const
    {
        if (lc.valuesOn != 1)
            return;
        c.setForeColor(col);
        const QString s = fmt(v, "0.00");
        if (right)
            textRight(c, x, y, s);
        else
            text(c, x, y, s);
    }

    void lineLabelsOn() const { c.setFontTransparent(lc.valuesOn != 1); }
    void lineLabelsOff() const { c.setFontTransparent(true); }

    void pointLoad(int j, const DrawnLoad& r) const
    {
        const double xp = X(ml.a + r.x);
        double o = 0;
        for (int k = 1; k < j; ++k) {
            if (!sameMember(k))
                continue;
            const DrawnLoad e = drawnLoad(ml.table, k);
            if (e.kind != 1 || e.x != r.x)
                continue;
            if (e.gs != 0)
                o += std::abs(e.gs) * lc.sP * e.f + 50;
            if (e.qs != 0)
                o += std::abs(e.qs) * lc.sP * e.f + 50;
        }
        c.setDrawWidth(2);
        const double y0 = LoadBaseLine;
        if (r.gs != 0) {
            const double H = std::abs(r.gs) * lc.sP * r.f;
            beams::drawPointArrow(c, xp, y0 + o, y0 + o + H, r.gs, kBlack);
            label(xp + 80, y0 + o + H - 50, r.gs * r.f, kBlack);
        }
        if (r.qs != 0) {
            o += std::abs(r.gs) * lc.sP * r.f + 50;
            const double H = std::abs(r.qs) * lc.sP * r.f;
            beams::drawPointArrow(c, xp, y0 + o, y0 + o + H, r.qs, kCyan);
            label(xp + 80, y0 + o + H - 50, r.qs * r.f, kCyan);
        }
        c.setDrawWidth(1);
    }

    void uniformPart(double h, double v, double f, platform::ColorValue col) const
    {
        const double yb = LoadBaseLine + h, H = std::abs(v) * sL() * f, scaled = v * sL() * f;
        c.Line(X(ml.a), yb, X(ml.b), yb + H, col, platform::LineKind::Box);
        for (int i = 0; i <= ml.wholeShafts; ++i) {
            const double xi = X(ml.a + i * ml.length / ml.wholeShafts);
            c.Line(xi, yb, xi, yb + H, col);
            if (scaled > 100) {
                c.Line(xi, yb, xi - 40, yb + 100, col);
                c.Line(xi, yb, xi + 40, yb + 100, col);
            } else if (scaled < -100) {
                c.Line(xi, yb + H, xi - 40, yb + H - 100, col);
                c.Line(xi, yb + H, xi + 40, yb + H - 100, col);
            }
        }
        lineLabelsOn();
        label(X(ml.a) + 30, yb + H - 20, v * f, col);
        label(X(ml.b) - 30, yb + H - 20, v * f, col, true);
        lineLabelsOff();
    }

    void uniformLoad(int j, const DrawnLoad& r) const
    {
        c.setDrawWidth(1);
        double h = beamWide();
        for (int k = 1; k < j; ++k)
            if (sameMember(k))
                h += lineLoadPile(k);
        if (r.gs != 0)
            uniformPart(h, r.gs, r.f, kBlack);
        if (r.qs != 0) {
            if (r.gs != 0)
                h += std::abs(r.gs) * sL() * r.f + 50;
            uniformPart(h, r.qs, r.f, kCyan);
        }
    }

    void momentLoad(const DrawnLoad& r) const
    {
        const double xm = X(ml.a + r.x), y0 = LoadBaseLine;
        c.setDrawWidth(2);
        c.setFillStyle(platform::vbFSTransparent);
        if (r.gs != 0) {
            beams::drawMomentSymbol(c, xm, y0 + 250, r.gs, kBlack);
            label(xm + 350, y0 + 300, r.gs * r.f, kBlack);
        }
        if (r.qs != 0) {
            beams::drawMomentSymbol(c, xm, y0 + 1000, r.qs, kCyan, 5);
            label(xm + 350, y0 + 1100, r.qs * r.f, kCyan);
        }
    }

    void trapezoidPart(double& h, double s, double e, double f, platform::ColorValue col) const
    {
        if (s < 0 && e < 0)
            h += peak(s, e) * sL() * f + 50;
        else if (sign(s) != sign(e)) {
            if (s < 0)
                h += std::abs(s) * sL() * f + 50;
            if (e < 0)
                h += std::abs(e) * sL() * f + 50;
        }
        const double yb = LoadBaseLine + h, xa = X(ml.a), xb = X(ml.b);
        c.Line(xa, yb, xb, yb, col);
        c.Line(xa, yb + s * sL() * f, xb, yb + e * sL() * f, col);
        c.Line(xa, yb, xa, yb + s * sL() * f, col);
        c.Line(xb, yb, xb, yb + e * sL() * f, col);
        for (int i = 0; i <= ml.wholeShafts; ++i) {
            const double t = i * ml.length / ml.wholeShafts;
            const double v = ml.length > 0 ? s + t * (e - s) / ml.length : s;
            const double xi = X(ml.a + t), scaled = v * sL() * f;
            c.Line(xi, yb, xi, yb + scaled, col);
            if (scaled >= 100) {
                c.Line(xi, yb, xi - 50, yb + 100, col);
                c.Line(xi, yb, xi + 50, yb + 100, col);
            } else if (scaled <= -100) {
                c.Line(xi, yb, xi - 50, yb - 100, col);
                c.Line(xi, yb, xi + 50, yb - 100, col);
            }
        }
        lineLabelsOn();
        if (s != 0)
            label(xa + 30, yb + s * sL() * f - 10, s * f, col);
        if (e != 0)
            label(xb - 30, yb + e * sL() * f - 50, e * f, col, true);
        lineLabelsOff();
    }

    void trapezoidLoad(int j, const DrawnLoad& r) const
    {
        c.setDrawWidth(1);
        double h = beamWide();
        for (int k = 1; k < j; ++k)
            if (sameMember(k))
                h += lineLoadPile(k);
        if (r.gs != 0 || r.ge != 0) {
            trapezoidPart(h, r.gs, r.ge, r.f, kBlack);
            if (sign(r.gs) == sign(r.ge))
                h += peak(r.gs, r.ge) * sL() * r.f + 50;
            else {
                if (r.gs > 0)
                    h += std::abs(r.gs) * sL() * r.f + 50;
                if (r.ge > 0)
                    h += std::abs(r.ge) * sL() * r.f + 50;
            }
        }
        if (r.qs != 0 || r.qe != 0)
            trapezoidPart(h, r.qs, r.qe, r.f, kCyan);
    }

    void partialPart(double h, const DrawnLoad& r, double s, double e, double endDx, platform::ColorValue col) const
    {
        const double yb = LoadBaseLine + h, l = r.length;
        const double xs = X(ml.a + r.x), xe = X(ml.a + r.x + l);
        const double ts = std::abs(s) * sL() * r.f, te = std::abs(e) * sL() * r.f;
        c.Line(xs, yb, xe, yb, col);
        c.Line(xs, yb + ts, xe, yb + te, col);
        c.Line(xs, yb, xs, yb + ts, col);
        c.Line(xe, yb, xe, yb + te, col);
        const bool upward = s >= 0 && e >= 0;
        // A shaft's value is interpolated over the load's length, which a
        // load of no length does not give: it is drawn without shafts. A
        // negative length runs the shafts back from the start.
        for (int i = 0; i <= 5 && l != 0; ++i) {
            const double t = i * l / 5;
            const double v = s + t * (e - s) / l;
            const double xi = X(ml.a + r.x + t), scaled = v * sL() * r.f;
            // With a negative end the outline stands on magnitudes: the
            // shafts reach from the base line up to it.
            const double yt = upward ? yb + scaled : yb + ts + t * (te - ts) / l;
            c.Line(xi, yb, xi, yt, col);
            if (scaled >= 100) {
                c.Line(xi, yb, xi - 50, yb + 100, col);
                c.Line(xi, yb, xi + 50, yb + 100, col);
            } else if (scaled <= -100) {
                c.Line(xi, yt, xi - 50, yt - 100, col);
                c.Line(xi, yt, xi + 50, yt - 100, col);
            }
        }
        lineLabelsOn();
        if (s != 0)
            label(xs + 30, yb + ts - ml.partialStartDy, s * r.f, col);
        if (e != 0)
            label(xe - endDx, yb + te - ml.partialEndDy, e * r.f, col, true);
        lineLabelsOff();
    }

    static bool overlap(const DrawnLoad& a, const DrawnLoad& b)
    {
        return b.x == a.x || (a.x < b.x && b.x < a.x + a.length) || (b.x < a.x && a.x < b.x + b.length);
    }

    void partialLoad(int j, const DrawnLoad& r) const
    {
        c.setDrawWidth(1);
        double h = beamWide();
        for (int k = 1; k <= ml.rows; ++k)
            if (k != j && sameMember(k))
                h += lineLoadPile(k);
        for (int k = 1; k < j; ++k) {
            if (!sameMember(k))
                continue;
            const DrawnLoad o = drawnLoad(ml.table, k);
            if (o.kind == 5 && overlap(r, o))
                h += peak(o.gs, o.ge) * sL() * o.f + 50 + peak(o.qs, o.qe) * sL() * o.f + 50;
        }
        const bool gDrawn = r.gs != 0 || r.ge != 0;
        if (gDrawn)
            partialPart(h, r, r.gs, r.ge, ml.partialEndDxG, kBlack);
        if (r.qs != 0 || r.qe != 0) {
            if (gDrawn)
                h += peak(r.gs, r.ge) * sL() * r.f + 50;
            partialPart(h, r, r.qs, r.qe, ml.partialEndDxQ, kCyan);
        }
    }

    void row(int j) const
    {
        const DrawnLoad r = drawnLoad(ml.table, j);
        switch (r.kind) {
        case 1: pointLoad(j, r); break;
        case 2: uniformLoad(j, r); break;
        case 3: momentLoad(r); break;
        case 4: trapezoidLoad(j, r); break;
        default: partialLoad(j, r); break;
        }
    }
};

} // namespace

void drawLoadRow(platform::Canvas& c, const MemberLoads& ml, const LoadContext& lc, int row)
{
    const Drawer d{c, ml, lc};
    if (d.sameMember(row))
        step([&] { d.row(row); });
}

} // namespace steelbeam
