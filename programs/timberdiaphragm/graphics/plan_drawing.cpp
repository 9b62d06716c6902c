#include "programs/timberdiaphragm/graphics/plan_drawing.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timberdiaphragm {

namespace {

constexpr platform::ColorValue Black = platform::RGB(0, 0, 0);
constexpr platform::ColorValue DarkBlue = platform::RGB(0, 0, 128);
constexpr platform::ColorValue DarkCyan = platform::RGB(0, 128, 128);
constexpr platform::ColorValue PlanFill = platform::RGB(255, 255, 192);
constexpr double OriginX = 450;
constexpr double OriginY = 650;

struct Extents {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

Extents cornerExtents(const Model& m)
{
    Extents e;
    const int n = std::min<int>(m.PlanCornerCount, m.PlanCorners.ubound(1));
    for (int c = 1; c <= n; ++c) {
        const double x = m.PlanCorners(c, 1), y = m.PlanCorners(c, 2);
        if (c == 1) {
            e.xmin = x;
            e.ymin = y;
        }
        e.xmax = std::max(e.xmax, x);
        e.ymax = std::max(e.ymax, y);
        e.xmin = std::min(e.xmin, x);
        e.ymin = std::min(e.ymin, y);
    }
    return e;
}

platform::FontSpec arial(double size)
{
    platform::FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = true;
    return f;
}

} // namespace

double PlanScale(const Model& m)
{
    const Extents e = cornerExtents(m);
    const double fx = e.xmax != 0 ? std::fabs((5100.0 - 500.0) / e.xmax) : 0.0;
    const double fy = e.ymax != 0 ? std::fabs((5100.0 - 500.0) / e.ymax) : 0.0;
    if (fx != 0 && fy != 0)
        return std::min(fx, fy);
    if (fx != 0)
        return fx;
    if (fy != 0)
        return fy;
    return 1.0;
}

void drawPlan(platform::Canvas& c, const Model& m)
{
    const Extents e = cornerExtents(m);
    const double f = PlanScale(m);
    auto X = [&](double x) { return OriginX + f * x; };
    auto Y = [&](double y) { return OriginY + f * y; };
    const double bx = m.bx();
    const double by = m.DiaphragmHeight;

    c.Cls();
    c.setDrawMode(platform::vbCopyPen);
    c.Scale(0, 6000, 7596, 0);
    c.setForeColor(DarkCyan);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(PlanFill);

    c.Line(OriginX, OriginY, X(bx), Y(by), Black, platform::LineKind::Box);
    c.setFillStyle(platform::vbFSTransparent);

    c.setDrawWidth(6);
    const int walls = std::min<int>(m.WallCount, m.WallTable.ubound(1));
    for (int i = 1; i <= walls; ++i)
        c.Line(X(m.wall(i, 1)), Y(m.wall(i, 2)), X(m.wall(i, 3)), Y(m.wall(i, 4)), DarkCyan);

    c.setFont(arial(10));
    c.setForeColor(DarkCyan);
    for (int i = 1; i <= walls; ++i) {
        const double xm = m.wall(i, 10), ym = m.wall(i, 11);
        if (m.wall(i, 2) == m.wall(i, 4)) {
            c.setCurrentX(X(xm) - 20);
            c.setCurrentY(Y(ym) + 240);
        } else if (m.wall(i, 1) == m.wall(i, 3)) {
            c.setCurrentX(X(xm) + 70);
            c.setCurrentY(Y(ym) + 10);
        } else {
            c.setCurrentX(X(xm) + 40);
            c.setCurrentY(Y(ym) + 10);
        }
        c.Print(QString::number(i));
    }

    c.setFont(arial(8));
    c.setDrawWidth(5);
    c.setFontTransparent(true);
    c.setForeColor(DarkBlue);
    c.PSet(OriginX, OriginY, DarkBlue);
    c.setCurrentX(OriginX + 35);
    c.setCurrentY(OriginY - 45);
    c.Print(QStringLiteral("x=0/y=0"));

    c.setForeColor(Black);
    c.setDrawWidth(1);
    const double x0 = X(e.xmin), x1 = X(e.xmax);
    c.Line(x0 - 50, 150, x1 + 50, 150, Black);
    c.Line(x0, 100, x0, OriginY - 80, Black);
    c.Line(x1, 100, x1, OriginY - 80, Black);
    c.Line(x0 - 50, 100, x0 + 50, 200, Black);
    c.Line(x1 - 50, 100, x1 + 50, 200, Black);
    c.setFontTransparent(true);
    c.setCurrentX(x0 + f * bx / 2 - 280);
    c.setCurrentY(350);
    c.Print(platform::formatNumber(bx, "0.000") + QStringLiteral(" m"));

    const double y0 = Y(e.ymin), y1 = Y(e.ymax);
    c.Line(x1 + 450, y0 - 50, x1 + 450, y1 + 50, Black);
    c.Line(x1 + 80, y0, x1 + 500, y0, Black);
    c.Line(x1 + 80, y1, x1 + 500, y1, Black);
    c.Line(x1 + 400, y0 - 50, x1 + 500, y0 + 50, Black);
    c.Line(x1 + 400, y1 - 50, x1 + 500, y1 + 50, Black);

    // Opaque on the picture's white back colour, over the dimension line.
    c.setFontTransparent(false);
    c.setCurrentX(x1 + 270);
    c.setCurrentY(y0 + f * by / 2 + 30);
    c.Print(platform::formatNumber(by, "0.000") + QStringLiteral(" m"));
}

} // namespace timberdiaphragm
