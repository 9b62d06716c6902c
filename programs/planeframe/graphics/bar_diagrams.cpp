#include "programs/planeframe/graphics/bar_diagrams.h"
#include "programs/planeframe/model/result_line.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>
#include <optional>

namespace planeframe {

namespace {

constexpr platform::ColorValue DarkBlue = platform::RGB(0, 0, 128);
constexpr platform::ColorValue DarkRed = platform::RGB(128, 0, 0);
constexpr platform::ColorValue DarkGreen = platform::RGB(0, 128, 0);
constexpr platform::ColorValue Blue = platform::RGB(0, 0, 255);
constexpr platform::ColorValue Magenta = platform::RGB(255, 0, 255);
constexpr platform::ColorValue Black = platform::RGB(0, 0, 0);

const QString NoEnvelopeDeflection = QStringLiteral("v - Linie für min/max nicht vorhanden");

// A stored value, or nothing where the arrays hold none for that index.
template <class A, class... I>
std::optional<double> value(const A& a, I... idx)
{
    if (!a.inRange(idx...))
        return std::nullopt;
    if constexpr (std::is_same_v<std::decay_t<decltype(a(idx...))>, common::Cell>)
        return a(idx...).num();
    else
        return double(a(idx...));
}

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

void text(platform::Canvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

QString label(double v) { return platform::formatNumber(v, "####0.000"); }

// Units per metre of bar: the axis always spans 5600 units; 1 for a bar
// without length.
double horizontalScale(const Model& m, int bar)
{
    const double L = value(m.BarLength, bar).value_or(0);
    if (L == 0 || !std::isfinite(L))
        return 1;
    const double s = std::abs(5600 / L);
    return s == 0 ? 1 : s;
}

double barLength(const Model& m, int bar) { return value(m.BarLength, bar).value_or(0); }

// The largest magnitude of the lines over the points.
double largestAbs(std::initializer_list<LineView> lines, int slot, int bar)
{
    double r = 0;
    for (int i = 0; i <= ResultPoints; ++i)
        for (const LineView& a : lines)
            if (std::optional<double> v = value(a, slot, i, bar); v && std::abs(*v) > r)
                r = std::abs(*v);
    return r;
}

// The ordinate scale for a reference; none for a reference of 0.
double ratio(double units, std::optional<double> reference)
{
    if (!reference || *reference == 0 || !std::isfinite(*reference))
        return 0;
    return units / *reference;
}

// Above the load cases and the combinations on file: in mode 2 the run's
// min/max deflection lines below that bound are drawn.
bool isEnvelope(const Model& m, int slot)
{
    return slot > m.LoadCaseCount + m.LfkCount;
}

// A force line with left and right values per point: up to the first value,
// along the points with a step where left and right differ, back to the
// axis; then the hatching at every 15th point from point 13.
struct ForceLine {
    LineView left;
    LineView right; // empty: one value per point
    double x0, y0, s, r;
    double dir; // +1: positive values upward, −1: downward
    platform::ColorValue color;

    double y(double v) const { return y0 + dir * r * v; }
};

void drawForceLine(platform::Canvas& c, const Model& m, const ForceLine& f, int slot, int bar)
{
    const LineView& right = f.right.empty() ? f.left : f.right;
    auto px = [&](int i) -> std::optional<double> {
        std::optional<double> x = value(m.BarPointX, i, bar);
        if (!x)
            return std::nullopt;
        return f.x0 + f.s * *x;
    };
    c.setCurrentX(f.x0);
    c.setCurrentY(f.y0);
    if (std::optional<double> v = value(right, slot, 0, bar))
        c.Line(f.x0, f.y0, f.x0, f.y(*v), f.color);
    for (int i = 1; i <= ResultPoints; ++i) {
        const std::optional<double> x = px(i);
        if (!x)
            continue;
        if (std::optional<double> v = value(f.left, slot, i, bar))
            c.LineTo(*x, f.y(*v), f.color);
        if (!f.right.empty())
            if (std::optional<double> v = value(right, slot, i, bar))
                c.LineTo(*x, f.y(*v), f.color);
    }
    if (std::optional<double> x = px(ResultPoints))
        c.LineTo(*x, f.y0, f.color);
    for (int j = 13; j <= 283; j += 15) {
        const std::optional<double> x = px(j);
        const std::optional<double> v = value(f.left, slot, j, bar);
        if (x && v)
            c.Line(*x, f.y0, *x, f.y(*v), f.color);
    }
}

// The start and end values, 250 units beyond the line's end on its side.
void endLabels(platform::Canvas& c, const ForceLine& f, int slot, int bar, double startX,
               double endX)
{
    const LineView& right = f.right.empty() ? f.left : f.right;
    c.setForeColor(f.color);
    if (std::optional<double> v = value(right, slot, 0, bar))
        text(c, startX, f.y(*v) + f.dir * 250 * sign(*v), label(*v));
    if (std::optional<double> v = value(f.left, slot, ResultPoints, bar))
        text(c, endX, f.y(*v) + f.dir * 250 * sign(*v), label(*v));
}

} // namespace

void DrawBarDiagrams(platform::Canvas& c, const Model& m, int kind, int bar, int slot, double& zoom)
{
    if (zoom == 0)
        zoom = 1;
    const double z = zoom;
    const double L = barLength(m, bar);
    const double s = horizontalScale(m, bar) * z;
    c.Cls();
    c.Scale(0, 6000, 8043 * z, 6000 - 6000 * z);
    c.setFontSize(4);
    c.setFontUnderline(false);
    c.setForeColor(DarkBlue);
    c.setDrawWidth(2);
    const double x0 = 1500, y0 = 3000;
    const double xE = x0 + s * L;
    c.Line(x0, y0, xE, y0, DarkBlue);
    c.Line(x0, y0 - 100, x0, y0 + 100, DarkBlue);
    c.Line(xE, y0 - 100, xE, y0 + 100, DarkBlue);
    if (std::optional<double> n = value(m.BarTable, BarStartNode, bar))
        text(c, x0 - 150, y0 - 100, platform::plainInteger(std::llround(*n)));
    if (std::optional<double> n = value(m.BarTable, BarEndNode, bar))
        text(c, xE, y0 - 100, platform::plainInteger(std::llround(*n)));
    c.setDrawWidth(1);
    if (kind < BarMoment || kind > BarSoilPressure)
        return;

    if (kind == BarDeflection && isEnvelope(m, slot)) {
        c.setFontSize(12);
        c.setForeColor(Black);
        c.setFontUnderline(true);
        text(c, 1500, 600, NoEnvelopeDeflection);
        return;
    }
    struct KindLook {
        const char* title;
        platform::ColorValue color;
    };
    static const KindLook looks[] = {{"M - Linie ", DarkRed},
                                     {"Q - Linie ", DarkGreen},
                                     {"N - Linie ", Blue},
                                     {"v - Linie ", Magenta},
                                     {"Sigma,B (Bodenpressung) ", DarkRed}};
    const KindLook& look = looks[kind - 1];
    c.setFontSize(8);
    c.setForeColor(look.color);
    c.setFontUnderline(true);
    text(c, 1500, 300, QString::fromUtf8(look.title));
    c.setFontSize(4);
    c.setFontUnderline(false);

    switch (kind) {
    case BarMoment:
    case BarShear:
    case BarNormal: {
        ForceLine f{};
        f.x0 = x0;
        f.y0 = y0;
        f.s = s;
        f.color = look.color;
        if (kind == BarMoment) {
            f.left = m.MomentLeft;
            f.right = m.MomentRight;
            f.dir = -1;
            f.r = ratio(2200, largestAbs({m.MomentLeft, m.MomentRight}, slot, bar));
        } else if (kind == BarShear) {
            f.left = m.ShearLeft;
            f.right = m.ShearRight;
            f.dir = 1;
            f.r = ratio(2200, value(m.MaxAbsShear, slot, bar));
        } else {
            f.left = m.NormalLeft;
            f.right = m.NormalRight;
            f.dir = 1;
            f.r = ratio(2200, value(m.MaxNormal, slot, bar));
        }
        drawForceLine(c, m, f, slot, bar);
        endLabels(c, f, slot, bar, x0 - 150, xE - 350);
        break;
    }
    case BarSoilPressure: {
        ForceLine f{m.SoilPressureLine, LineView(), x0, y0, s, 0, -1, look.color};
        f.r = ratio(2200, largestAbs({m.SoilPressureLine}, slot, bar));
        drawForceLine(c, m, f, slot, bar);
        const std::optional<double> p = value(m.MaxSoilPressure, slot, bar);
        const std::optional<double> px = value(m.MaxSoilPressureX, slot, bar);
        if (p && px)
            text(c, x0 + s * *px - 350, f.y(*p) - 250 * sign(*p), label(*p));
        break;
    }
    case BarDeflection: {
        // The ratio from the magnitude, so that the shape lies on the side
        // its values say.
        const std::optional<double> ref = value(m.MaxDeflection, slot, bar);
        const double r = ratio(300, ref ? std::optional<double>(std::abs(*ref)) : std::nullopt);
        const double cs = value(m.BarCos, bar).value_or(0);
        const double sn = value(m.BarSin, bar).value_or(0);
        bool first = true;
        for (int i = 0; i <= ResultPoints; ++i) {
            const std::optional<double> A = value(m.AxialDisplacementLine, slot, i, bar);
            const std::optional<double> D = value(m.DeflectionLine, slot, i, bar);
            const std::optional<double> x = value(m.BarPointX, i, bar);
            if (!A || !D || !x)
                continue;
            const double px = x0 + s * *x + r * (cs * *A - sn * *D);
            const double py = y0 - r * (sn * *A + cs * *D);
            if (first) {
                c.setCurrentX(px);
                c.setCurrentY(py);
                first = false;
            } else {
                c.LineTo(px, py, Blue);
            }
        }
        break;
    }
    default: break;
    }
}

void DrawBarLineDiagrams(platform::Canvas& c, const Model& m, int bar, int slot)
{
    const double L = barLength(m, bar);
    const double s = horizontalScale(m, bar);
    const double xE = 200 + s * L;
    c.Cls();
    c.Scale(0, 6978, 6868, 0);
    c.setFontSize(4);
    c.setForeColor(DarkBlue);
    c.setFontUnderline(false);

    struct Panel {
        double y0;
        const char* title;
        platform::ColorValue color;
    };
    static const Panel panels[] = {{6108, "M - Linie ", DarkRed},
                                   {4363, "Q - Linie ", DarkGreen},
                                   {2618, "N - Linie ", Blue},
                                   {873, "v - Linie ", Magenta}};
    // One ratio for the panels: a panel without a largest value keeps the
    // one set before it.
    double r = 0;
    const auto keep = [&r](double units, std::optional<double> reference) {
        if (const double q = ratio(units, reference); q != 0)
            r = q;
        return r;
    };
    for (int k = 0; k < 4; ++k) {
        const Panel& p = panels[k];
        const double y0 = p.y0;
        c.setDrawWidth(2);
        c.Line(200, y0, xE, y0, DarkBlue);
        c.Line(200, y0 - 100, 200, y0 + 100, DarkBlue);
        c.Line(xE, y0 - 100, xE, y0 + 100, DarkBlue);
        // The node numbers take the text colour left by the panel before.
        c.setFontSize(4);
        if (std::optional<double> n = value(m.BarTable, BarStartNode, bar))
            text(c, 50, y0 - 100, platform::numberText(*n));
        if (std::optional<double> n = value(m.BarTable, BarEndNode, bar))
            text(c, xE, y0 - 100, platform::numberText(*n));
        c.setDrawWidth(1);
        c.setFontSize(8);
        c.setForeColor(p.color);
        c.setFontUnderline(true);
        if (k == 3)
            break;
        text(c, 6200, y0, QString::fromUtf8(p.title));
        c.setFontSize(4);
        c.setFontUnderline(false);

        ForceLine f{};
        f.x0 = 200;
        f.y0 = y0;
        f.s = s;
        f.color = p.color;
        if (k == 0) {
            f.left = m.MomentLeft;
            f.right = m.MomentRight;
            f.dir = -1;
            f.r = keep(500, largestAbs({m.MomentLeft, m.MomentRight}, slot, bar));
        } else if (k == 1) {
            f.left = m.ShearLeft;
            f.right = m.ShearRight;
            f.dir = 1;
            f.r = keep(500, value(m.MaxAbsShear, slot, bar));
        } else {
            f.left = m.NormalLeft;
            f.right = m.NormalRight;
            f.dir = 1;
            f.r = keep(500, value(m.MaxNormal, slot, bar));
        }
        drawForceLine(c, m, f, slot, bar);
        endLabels(c, f, slot, bar, 50, xE - 350);
    }

    // The v panel, its frame done up to the title's style.
    if (isEnvelope(m, slot)) {
        text(c, 6200, 873, NoEnvelopeDeflection);
        c.setFontSize(4);
        c.setFontUnderline(false);
        return;
    }
    text(c, 6200, 873, QStringLiteral("v - Linie "));
    c.setFontSize(4);
    c.setFontUnderline(false);
    // From the magnitude, so that the sign does not decide where the shape
    // lies; without deflection the ratio of the panel before stays.
    const std::optional<double> ref = value(m.MaxDeflection, slot, bar);
    keep(200, ref ? std::optional<double>(std::abs(*ref)) : std::nullopt);
    const double cs = value(m.BarCos, bar).value_or(0);
    const double sn = value(m.BarSin, bar).value_or(0);
    bool first = true;
    for (int i = 0; i <= ResultPoints; ++i) {
        const std::optional<double> A = value(m.AxialDisplacementLine, slot, i, bar);
        const std::optional<double> D = value(m.DeflectionLine, slot, i, bar);
        const std::optional<double> x = value(m.BarPointX, i, bar);
        if (!A || !D || !x)
            continue;
        const double a = cs * -*A + sn * *D;
        const double b = sn * -*A - cs * *D;
        const double px = 200 + (i == 0 ? 0 : s * *x) - r * a;
        const double py = 873 + r * b;
        if (first) {
            c.PSet(px, py, Magenta);
            first = false;
        } else {
            c.LineTo(px, py, Blue);
        }
    }
}

} // namespace planeframe
