#include "programs/timberdiaphragm/graphics/load_graphic.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

#include <cmath>

namespace timberdiaphragm {

namespace {

constexpr platform::ColorValue Black = platform::RGB(0, 0, 0);
constexpr platform::ColorValue Navy = platform::RGB(0, 0, 128);
constexpr platform::ColorValue Teal = platform::RGB(0, 128, 128);
constexpr platform::ColorValue PlanFill = platform::RGB(255, 255, 192);
constexpr double X0 = 1000, Y0 = 800;

void label(platform::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(text);
}

} // namespace

void Zeichnen(platform::Canvas& c, const Model& m, int loadDirection)
{
    const bool inX = loadDirection == 1;
    double xmax = 0, ymax = 0;
    const int corners = std::min<int>(m.PlanCornerCount, m.PlanCorners.ubound(1));
    for (int k = 1; k <= corners && m.PlanCorners.inRange(k, 2); ++k) {
        xmax = std::max(xmax, double(m.PlanCorners(k, 1)));
        ymax = std::max(ymax, double(m.PlanCorners(k, 2)));
    }
    const double bx = m.bx(), by = m.DiaphragmHeight;

    c.Cls();
    c.setDrawMode(platform::vbCopyPen);
    c.Scale(0, 6000, 8800, 0);

    platform::FontSpec font;
    font.name = QStringLiteral("Arial");
    font.size = 8;
    font.bold = true;
    c.setFont(font);

    const double wp = inX ? m.WindPressureX.num() : m.WindPressureY.num();
    const double ws = inX ? m.WindSuctionX.num() : double(m.WindSuctionY);
    const double wmax = ws > wp ? ws : wp;
    const double f = wmax != 0 ? 300 / wmax : 0;
    auto kNm = [](double v) { return platform::formatNumber(v, "0.000") + QStringLiteral(" kN/m"); };
    const int loads = std::min<int>(m.LoadCount, m.LoadTable.ubound(1));
    auto loadText = [&](int i) { return platform::formatNumber(m.LoadTable(i, 3), "0.00") + QStringLiteral(" kN"); };

    const double sx = xmax != 0 ? std::fabs(4950 / xmax) : 0;
    const double sy = ymax != 0 ? std::fabs(4950 / ymax) : 0;
    const double s = sx != 0 && sy != 0 ? std::min(sx, sy) : (sx != 0 ? sx : (sy != 0 ? sy : 1.0));
    const double xL = X0, xR = X0 + s * bx, yB = Y0, yT = Y0 + s * by;
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(PlanFill);
    c.Line(xL, yB, xR, yT, Black, platform::LineKind::Box);
    c.setFillStyle(platform::vbFSTransparent);

    c.setDrawWidth(6);
    const int walls = std::min<int>(m.WallCount, m.WallTable.ubound(1));
    for (int i = 1; i <= walls; ++i)
        c.Line(X0 + s * m.wall(i, 1), Y0 + s * m.wall(i, 2), X0 + s * m.wall(i, 3), Y0 + s * m.wall(i, 4), Teal);

    c.setForeColor(Navy);
    c.setFontTransparent(false);
    c.setDrawWidth(1);

    if (wp != 0) {
        const double d = f * wp;
        if (inX) {
            c.Line(xL - 100, yB, xL - 100 - d, yT, Navy, platform::LineKind::Box);
            for (int k = 0; k <= 20; ++k) {
                const double y = yB + s * k * by / 20;
                c.Line(xL - 100, y, xL - 100 - d, y, Navy);
                c.Line(xL - 100, y, xL - 150, y + 50, Navy);
                c.Line(xL - 100, y, xL - 150, y - 50, Navy);
            }
            label(c, xL - 100 - d, yT + 200, kNm(wp));
        } else {
            c.Line(xL, yT + 100, xR, yT + 100 + d, Navy, platform::LineKind::Box);
            for (int k = 0; k <= 20; ++k) {
                const double x = xL + s * k * bx / 20;
                c.Line(x, yT + 100, x, yT + 100 + d, Navy);
                c.Line(x, yT + 100, x + 50, yT + 150, Navy);
                c.Line(x, yT + 100, x - 50, yT + 150, Navy);
            }
            label(c, xL, yT + 250 + d, kNm(wp));
        }
    }
    if (ws != 0) {
        const double d = f * ws;
        if (inX) {
            c.Line(xR + 100, yB, xR + 100 + d, yT, Navy, platform::LineKind::Box);
            for (int k = 0; k <= 20; ++k) {
                const double y = yB + s * k * by / 20;
                c.Line(xR + 100, y, xR + 100 + d, y, Navy);
                c.Line(xR + 100 + d, y, xR + 50 + d, y + 50, Navy);
                c.Line(xR + 100 + d, y, xR + 50 + d, y - 50, Navy);
            }
            label(c, xR + 100, yT + 200, kNm(ws));
        } else {
            c.Line(xL, yB - 100, xR, yB - 100 - d, Navy, platform::LineKind::Box);
            for (int k = 0; k <= 20; ++k) {
                const double x = xL + s * k * bx / 20;
                c.Line(x, yB - 100, x, yB - 100 - d, Navy);
                c.Line(x, yB - 100 - d, x + 50, yB - 50 - d, Navy);
                c.Line(x, yB - 100 - d, x - 50, yB - 50 - d, Navy);
            }
            label(c, xL, yB - 150 - d, kNm(ws));
        }
    }

    c.setDrawWidth(3);
    for (int i = 1; i <= loads && m.LoadTable.inRange(i, LoadValues); ++i) {
        // Only a row of exactly this direction, as the calculation takes it.
        if (m.LoadTable(i, 1) != (inX ? 1.0f : 2.0f))
            continue;
        const bool pressure = m.LoadTable(i, 2) == 1;
        const double d = m.LoadTable(i, 4);
        const QString text = loadText(i);
        if (inX) {
            const double y = yB + s * d;
            if (pressure) {
                c.Line(xL - 100, y, xL - 500, y, Navy);
                c.Line(xL - 100, y, xL - 150, y + 50, Navy);
                c.Line(xL - 100, y, xL - 150, y - 50, Navy);
                label(c, xL - 700, y + 150, text);
            } else {
                c.Line(xR + 100, y, xR + 500, y, Navy);
                c.Line(xR + 500, y, xR + 450, y + 50, Navy);
                c.Line(xR + 500, y, xR + 450, y - 50, Navy);
                label(c, xR + 100, y + 200, text);
            }
        } else {
            const double x = xL + s * d;
            if (pressure) {
                c.Line(x, yT + 100, x, yT + 500, Navy);
                c.Line(x, yT + 100, x + 50, yT + 150, Navy);
                c.Line(x, yT + 100, x - 50, yT + 150, Navy);
                label(c, x + 50, yT + 500, text);
            } else {
                c.Line(x, yB - 100, x, yB - 500, Navy);
                c.Line(x, yB - 500, x + 50, yB - 450, Navy);
                c.Line(x, yB - 500, x - 50, yB - 450, Navy);
                label(c, x, yB - 530, text);
            }
        }
    }
    c.setDrawWidth(1);
}

QImage loadGraphicPicture(const Model& m, int direction)
{
    platform::PictureBox box;
    box.Move(0, 0, 13455, 9135);
    box.setBackColor(platform::RGB(255, 255, 255));
    Zeichnen(box, m, direction);
    return box.Image();
}

} // namespace timberdiaphragm
