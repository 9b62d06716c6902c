#include "programs/contrafter/graphics/base_load_drawing.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/drawing_frame.h"

#include "platform/ui/canvas.h"

#include <cmath>
#include <vector>

namespace contrafter {
namespace {

using namespace drawing;
using platform::Canvas;

struct BaseFrame {
    SystemFrame f;
    bool full = false;
    bool values = true;
    // Factor of the main window's text sizes.
    double zs = 1;
    // Load scale, units per kN/m².
    double r = 0;
};

double widthToHeight(const Canvas& c)
{
    const QSizeF d = c.deviceSize();
    return d.height() > 0 ? d.width() / d.height() : 1.0;
}

// A hatched band parallel to the rafter, 8 units above its reference line.
void inclinedBand(Canvas& c, const BaseFrame& b, double x0, double y0, double l, double v)
{
    const auto black = colour(0);
    const double t = std::tan(b.f.a);
    const double run = b.f.k * l, rise = b.f.k * l * t, h = v * b.r;
    c.Line(x0, y0 + 8, x0 + run, y0 + 8 + rise, black);
    c.Line(x0, y0 + 8 + h, x0 + run, y0 + 8 + rise + h, black);
    for (int j = 0; j <= 20; ++j) {
        const double x = x0 + run * j / 20, y = y0 + 8 + rise * j / 20;
        c.Line(x, y, x, y + h, black);
    }
}

void deadLoads(Canvas& c, const Model& m, const BaseFrame& b)
{
    const SystemFrame& f = b.f;
    const Position& in = m.in;
    const auto& T = m.loadValues.RafterDeadLoads;
    const double ca = std::cos(f.a), t = std::tan(f.a);
    const double L = f.length();
    double g[5] = {0, T[1] * ca, T[2] * ca, T[3] * ca, T[4] * ca};
    const double s1 = T[1] != 0 ? g[1] * b.r + 10 : 0;
    const double s2 = T[2] != 0 ? g[2] * b.r + 10 : 0;
    const auto black = colour(0);
    const double xl = f.X(f.xmin), yb = f.Y(f.zmin);

    struct Band {
        int i;
        double x0, y0, l;
        int label; // 0 end, 1 middle, 2 end rising
    };
    std::vector<Band> bands;
    if (T[1] != 0)
        bands.push_back({1, xl, yb, L, 0});
    if (T[2] != 0)
        bands.push_back({2, xl, yb + s1, L, 0});
    const double cl = in.CantileverLeft;
    // Both finishing bands start from span 1; without it neither is drawn.
    const bool span1 = in.SpanLength.inRange(1);
    if (T[3] != 0 && span1)
        bands.push_back({3, f.X(f.xmin + cl), yb + f.k * cl * t + s1 + s2, in.SpanLength(1), 1});
    const double c4 = span1 ? cl + in.SpanLength(1) : 0.0;
    if (T[4] != 0 && span1) {
        if (b.full) {
            const bool onCantilever = in.CantileverRight > 0 && in.FinishOnRightCantilever;
            if (in.SpanCount > 1 || onCantilever) {
                const double w = onCantilever ? L - c4 : L - c4 - in.CantileverRight;
                bands.push_back({4, f.X(f.xmin + c4), yb + f.k * c4 * t + s1 + s2, w, 2});
            }
        } else if (in.SpanCount > 1 || in.CantileverRight > 0) {
            bands.push_back({4, f.X(f.xmin + c4), yb + f.k * c4 * t + s1 + s2, L - c4, 2});
        }
    }
    for (const Band& d : bands) {
        step([&] {
            c.setForeColor(black);
            inclinedBand(c, b, d.x0, d.y0, d.l, g[d.i]);
            if (!b.values)
                return;
            const double h = g[d.i] * b.r;
            const QString label = QStringLiteral("g%1 = ").arg(d.i) + value(g[d.i]) + QStringLiteral(" kN/m²");
            const double xe = d.x0 + f.k * d.l, ye = d.y0 + f.k * d.l * t;
            if (d.label == 0) {
                c.Line(xe, ye + 8 + h / 2, xe + 20, ye + 8 + h / 2, black);
                text(c, xe + 22, ye + 16 + h / 2, label);
            } else if (d.label == 2) {
                c.Line(xe, ye + 8 + h / 2, xe + 20, ye + 11 + h / 2, black);
                text(c, xe + 22, ye + 19 + h / 2, label);
            } else {
                const double xm = d.x0 + f.k * d.l / 2, ym = d.y0 + 8 + f.k * d.l * t / 2 + h / 2;
                dot(c, xm + 2, ym);
                c.Line(xm + 2, ym, xm + 60, ym - 30, black);
                text(c, xm + 62, ym - 28, label);
            }
        });
    }
}

void snowAndArrows(Canvas& c, const Model& m, const BaseFrame& b)
{
    const SystemFrame& f = b.f;
    const Position& in = m.in;
    const auto black = colour(0);
    step([&] {
        const double s = m.loadValues.RafterSnowLoads[1];
        if (s == 0)
            return;
        const double L = f.length(), hs = s * b.r;
        double yb = f.Y(f.zmin) + f.k * f.rise() + 70;
        if (in.RoofPitch <= 10)
            yb += 30;
        const double xl = f.X(f.xmin);
        c.Line(xl, yb, xl + f.k * L, yb, black);
        c.Line(xl, yb + hs, xl + f.k * L, yb + hs, black);
        for (int j = 0; j <= 20; ++j) {
            const double x = xl + f.k * L * j / 20;
            c.Line(x, yb, x, yb + hs, black);
        }
        if (!b.values)
            return;
        c.Line(xl + f.k * L, yb + hs / 2, xl + f.k * L + 20, yb + hs / 2, black);
        QString label = QStringLiteral("s = ") + value(s) + QStringLiteral(" kN/m²");
        if (!b.full && in.NorthLowlandSnow)
            label += QStringLiteral(" (1,00-fach)");
        text(c, xl + f.k * L + 22, yb + 9 + hs / 2, label);
    });
    step([&] {
        if (!in.SnowOverhangOn)
            return;
        c.setDrawWidth(2);
        c.Line(85, 67, 85, 97, black);
        c.Line(85, 67, 83, 74, black);
        c.Line(85, 67, 87, 74, black);
        c.setDrawWidth(1);
        if (b.values)
            text(c, 70, 80, QStringLiteral("Se"));
    });
    if (b.full)
        return;
    step([&] {
        if (!in.SnowGuardOn)
            return;
        const double p = in.SnowGuardPosition, a = f.a, t = std::tan(a);
        const double tx = 85 + f.k * p, ty = 65 + f.k * p * t;
        c.setDrawWidth(2);
        c.Line(tx, ty, tx + 25, ty + 25 * t, black);
        c.Line(tx, ty, tx + 7 * std::cos(a) - 2 * std::sin(a), ty + 2 * std::cos(a) + 7 * std::sin(a), black);
        c.Line(tx, ty, tx + 7 * std::cos(a) + 2 * std::sin(a), ty + 7 * std::sin(a) - 2 * std::cos(a), black);
        c.setDrawWidth(1);
        if (b.values)
            text(c, 85 + f.k * p + 1, 88 + f.k * p * t, QStringLiteral("Fs"));
    });
}

// How a wind band carries its value.
struct WindLabel {
    enum Kind { None, Middle, StartFlat, StartPitched, Below } kind = None;
    double dx = 0, dy = 0, tx = 0;
};

void windBand(Canvas& c, const BaseFrame& b, double v, double xs, double l, int strokes, double D,
              const QString& prefix, const WindLabel& lab, bool labelOn = true)
{
    const SystemFrame& f = b.f;
    const auto black = colour(0);
    const double sa = std::sin(f.a), ca = std::cos(f.a), t = std::tan(f.a);
    const double cl = D * ca;
    const double b0x = f.X(f.xmin + xs) - cl * sa;
    const double b0y = f.Y(f.zmin) + f.k * xs * t + cl * ca;
    const double run = f.k * l, rise = f.k * l * t;
    const double hv = std::abs(v) * b.r;
    const double nx = -hv * sa, ny = hv * ca;
    c.Line(b0x, b0y, b0x + run, b0y + rise, black);
    c.Line(b0x + nx, b0y + ny, b0x + run + nx, b0y + rise + ny, black);
    c.Line(b0x, b0y, b0x + nx, b0y + ny, black);
    c.Line(b0x + run, b0y + rise, b0x + run + nx, b0y + rise + ny, black);
    for (int k = 1; k <= strokes; ++k) {
        const double qx = b0x + run * k / strokes, qy = b0y + rise * k / strokes;
        c.Line(qx, qy, qx + nx, qy + ny, black);
    }
    if (!b.values || !labelOn || lab.kind == WindLabel::None)
        return;
    const QString number = value(v);
    const QString label = prefix + number + QStringLiteral(" kN/m²");
    const double tw = c.TextWidth(number), th = c.TextHeight(QStringLiteral("1"));
    const double mx = b0x + run / 2, my = b0y + rise / 2 + hv / 2;
    switch (lab.kind) {
    case WindLabel::Middle: {
        dot(c, mx, my);
        const double ex = mx - lab.dx * ca, ey = my + lab.dy;
        c.Line(mx, my, ex, ey, black);
        text(c, mx - lab.tx * ca - tw / 2, ey + 3 + th, label);
        break;
    }
    case WindLabel::StartFlat:
    case WindLabel::StartPitched: {
        const bool flat = lab.kind == WindLabel::StartFlat;
        const double sy = b0y + hv / 2;
        dot(c, b0x, sy);
        const double ey = b0y - rise / 2 - 10 - hv / 2;
        c.Line(b0x, sy, flat ? 45 : 25, ey, black);
        text(c, flat ? 15 - tw / 2 : 10, ey + 7 - th, label);
        break;
    }
    case WindLabel::Below:
        dot(c, mx, my);
        c.Line(mx, my, mx + 20, my - 30, black);
        text(c, mx - tw / 2, my - 40 + th, label);
        break;
    case WindLabel::None: break;
    }
}

void windLoads(Canvas& c, const Model& m, const BaseFrame& b)
{
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    const auto& T = lv.RafterDeadLoads;
    const double T34 = T[3] > T[4] ? T[3] : T[4];
    const double D0 = (T[1] + T[2] + T34) * b.r + 32;
    const double w1 = lv.windLoad(1), w3 = lv.windLoad(3), w7 = lv.windLoad(7);
    const double Du = D0 + 10 + std::abs(w1) * b.r;
    const QString w = QStringLiteral("w = "), wu = QStringLiteral("wu = ");
    // A switch holding a text that is no number is off: the load cases then
    // carry no eaves underwind, so no band may be drawn for it either.
    const bool underwind = in.CantileverLeft > 0 && in.UnderwindOn.isOn() && w3 != 0;
    const double edge = lv.WindEdgeAreaEnd, middle = lv.WindMiddleAreaLength, inner = lv.WindInnerAreaLength;
    if (in.ConstantWindOn) {
        step([&] {
            if (w1 != 0)
                windBand(c, b, w1, 0, m.TotalLength, 20, D0, w, {WindLabel::Middle, 70, 40, 70});
        });
        step([&] {
            if (underwind)
                windBand(c, b, w3, 0, in.CantileverLeft, 6, Du, wu, {WindLabel::Middle, 40, 40, 35});
        });
    } else if (m.FlatRoof) {
        // The full-screen window shows area I with the positive flat-roof value.
        const double wI = b.full ? lv.windLoad(21) : lv.windLoad(13);
        step([&] {
            if (w7 != 0)
                windBand(c, b, w7, 0, edge, 20, D0, w, {WindLabel::StartFlat});
        });
        step([&] {
            if (middle > 0 && w1 != 0)
                windBand(c, b, w1, edge, middle, 20, D0, w, {WindLabel::Middle, 40, 20, 70});
        });
        step([&] {
            if (wI != 0)
                windBand(c, b, wI, edge + middle, inner, 20, D0, w, {WindLabel::Middle, 40, 20, 50}, inner != 0);
        });
        step([&] {
            if (underwind)
                windBand(c, b, w3, 0, in.CantileverLeft, 6, Du, wu, {WindLabel::Middle, 40, 10, 75});
        });
    } else {
        step([&] {
            if (w7 != 0)
                windBand(c, b, w7, 0, edge, 20, D0, w, {WindLabel::StartPitched});
        });
        step([&] {
            if (middle > 0 && w1 != 0)
                windBand(c, b, w1, edge, middle, 20, D0, w, {WindLabel::Middle, 70, 40, 70});
        });
        step([&] {
            if (underwind)
                windBand(c, b, w3, 0, in.CantileverLeft, 6, Du, wu, {WindLabel::Middle, 40, 40, 35});
        });
    }
    step([&] {
        if (!in.UpperCantileverUnderwind || !(in.CantileverRight > 0))
            return;
        const double v = std::abs(lv.windLoad(27));
        float start = float(in.CantileverLeft);
        for (int i = 1; i <= in.SpanCount; ++i)
            start += in.SpanLength(i);
        windBand(c, b, v, start, in.CantileverRight, 6, v * b.r - 25, wu, {WindLabel::Below});
    });
}

void drawBase(Canvas& c, const Model& m, bool full, bool values, double zs)
{
    BaseFrame b;
    b.full = full;
    b.values = values;
    b.zs = zs;
    b.f = measureSystem(m);
    const double wide = full ? 559 : 386 * widthToHeight(c);
    c.Scale(0, 386, wide, 0);
    b.f.k = fitScale(full ? 434 : 300 * widthToHeight(c), b.f.xmax, b.f.zmax);
    c.Cls();
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    c.setFontUnderline(false);
    if (!full)
        c.setFontSize(8);
    if (!b.f.hasNodes)
        return;
    SystemStyle st;
    if (full) {
        st.numberSize = 10;
        st.numberDx = 10;
        st.dimensionFont = QStringLiteral("Arial");
        st.dimensionSize = 12;
        st.overallTextY = 30;
        st.chainTextY = 50;
    } else {
        st.numberSize = 8 * zs;
        st.dimensionSize = 9 * zs;
    }
    step([&] { drawMembers(c, m, b.f); });
    step([&] { drawSupports(c, m, b.f, st); });
    if (values)
        step([&] { drawDimensions(c, m, b.f, st); });

    const LoadValues& lv = m.loadValues;
    const double ca = std::cos(b.f.a);
    double mx = 0;
    for (int i = 1; i <= 4; ++i)
        mx = std::max(mx, lv.RafterDeadLoads[std::size_t(i)] * ca);
    for (double v : {double(lv.RafterSnowLoads[1]), std::abs(double(lv.windLoad(1))), std::abs(double(lv.windLoad(3))),
                     std::abs(double(lv.windLoad(7))), std::abs(double(lv.windLoad(13)))})
        mx = std::max(mx, v);
    b.r = mx > 0 ? 20 / mx : 0;
    if (full)
        b.r = float(b.r);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(full ? 14 : 8 * zs);
    c.setFontBold(false);
    c.setForeColor(colour(0));
    step([&] { deadLoads(c, m, b); });
    step([&] { snowAndArrows(c, m, b); });
    step([&] { windLoads(c, m, b); });
}

} // namespace

void Zeichnen1(Canvas& c, const Model& m, GraphicView& v, bool zoomStep)
{
    roof::beginGraphic(v, 1, zoomStep);
    drawBase(c, m, false, v.GraphicValuesOn == 1, v.ZoomScale > 0 ? v.ZoomScale : 1.0);
}

void Form16Zeichnen111(Canvas& c, const Model& m, int showValues)
{
    drawBase(c, m, true, showValues == 1, 1.0);
}

} // namespace contrafter
