#include "programs/planeframe/graphics/graphic_input_surface.h"

#include "programs/planeframe/graphics/section_graphics.h"

#include <cmath>

namespace planeframe {

namespace {

QString printedNumber(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

double cellOf(const Array<Cell, 1>& a, int i) { return a.inRange(i) ? a(i).num() : 0.0; }

int barNode(const Model& m, int field, int bar)
{
    if (!m.BarTable.inRange(field, bar))
        return 0;
    const double v = m.BarTable(field, bar).num();
    return v >= 1 && v <= m.nodeCount() && v == std::floor(v) ? int(v) : 0;
}

double drawingScale(const Model& m, double zoom)
{
    double xmax = 0, zmax = 0, xmin = 0, zmin = 0;
    for (int n = 1; n <= m.nodeCount(); ++n) {
        const double x = cellOf(m.NodeX, n), z = cellOf(m.NodeZ, n);
        xmax = std::max(xmax, x);
        xmin = std::min(xmin, x);
        zmax = std::max(zmax, z);
        zmin = std::min(zmin, z);
    }
    const double sx = xmax != 0 ? std::abs(6800.0 / (xmax - xmin)) : 0.0;
    const double sz = zmax != 0 ? double(float(std::abs(4000.0 / (zmax - zmin)))) : 0.0;
    double s = ((sx < sz && sx != 0) || (sx > sz && sz == 0)) ? sx : sz;
    if (sx == sz)
        s = sx;
    if (s == 0)
        s = 1;
    return s * zoom;
}

} // namespace

GraphicInputDrawing DrawGraphicInputSurface(platform::Canvas& c, const Model& m, double zoom, double viewportWidth,
                                            double viewportHeight)
{
    GraphicInputDrawing d;
    const int nodes = m.nodeCount();
    if (nodes <= 0) {
        c.Cls();
        return d;
    }
    const double s = drawingScale(m, zoom);
    d.drawn = true;
    d.scale = s;

    c.Cls();
    if (viewportHeight > 0)
        c.Scale(0, 6000, 6000 * viewportWidth / viewportHeight * zoom, 6000 - 6000 * zoom);
    c.setFontSize(3 * zoom);
    c.setForeColor(platform::QBColor(4));
    c.setDrawWidth(1);
    c.setFontUnderline(false);

    for (int n = 1; n <= nodes; ++n) {
        const QPointF p = GraphicInputPoint(s, cellOf(m.NodeX, n), cellOf(m.NodeZ, n));
        c.Circle(p.x(), p.y(), 10, platform::QBColor(1));
        // The number's top left 10 to the right of the node and 100 up.
        c.setCurrentX(p.x() + 10);
        c.setCurrentY(p.y() + 100);
        c.Print(printedNumber(n));
        d.markers.push_back(p + QPointF(-10, 10));
    }

    const platform::ColorValue blue = platform::QBColor(1);
    for (int i = 1; i <= m.barCount(); ++i) {
        const int a = barNode(m, BarStartNode, i), e = barNode(m, BarEndNode, i);
        if (a == 0 || e == 0 || !m.BarCos.inRange(i) || !m.BarSin.inRange(i) || !m.BarLength.inRange(i)
            || !m.BarDx.inRange(i) || !m.BarDz.inRange(i))
            continue;
        const QPointF A = GraphicInputPoint(s, cellOf(m.NodeX, a), cellOf(m.NodeZ, a));
        const QPointF B = GraphicInputPoint(s, cellOf(m.NodeX, e), cellOf(m.NodeZ, e));
        const QPointF u(m.BarCos(i).num(), m.BarSin(i).num());
        const QPointF r(m.BarSin(i).num(), -m.BarCos(i).num());

        const float bedding = m.BarBeddingModulus.inRange(i) ? m.BarBeddingModulus(i) : 0.0f;
        if (bedding == 0) {
            c.setDrawStyle(platform::vbDot);
            c.Line(A.x() + 30 * r.x(), A.y() + 30 * r.y(), B.x() + 30 * r.x(), B.y() + 30 * r.y(), blue);
            c.setDrawStyle(platform::vbSolid);
        } else {
            c.setDrawWidth(1);
            const double length = m.BarLength(i).num();
            for (int j = 0; j <= 15; ++j) {
                const double t = j * length / 15;
                const QPointF q = A + s * t * u;
                const QPointF q2 = q + 70 * (r - u);
                c.Line(q.x(), q.y(), q2.x(), q2.y(), platform::QBColor(3));
            }
        }

        const double h1 = m.BarTable.inRange(BarHingeStartM, i) ? m.BarTable(BarHingeStartM, i).num() : 0;
        const double h2 = m.BarTable.inRange(BarHingeEndM, i) ? m.BarTable(BarHingeEndM, i).num() : 0;
        const bool known = (h1 == 0 || h1 == 1) && (h2 == 0 || h2 == 1);
        if (known) {
            QPointF from = A, to = B;
            if (h1 == 1) {
                c.Circle(A.x(), A.y(), 50, blue);
                from = A + 50 * u;
            }
            if (h2 == 1) {
                c.Circle(B.x(), B.y(), 50, blue);
                to = B - 50 * u;
            }
            c.Line(from.x(), from.y(), to.x(), to.y(), blue);
        }

        c.setFontSize(6);
        c.setForeColor(blue);
        c.setFontBold(false);
        c.setCurrentX(A.x() + s * m.BarDx(i).num() / 2);
        c.setCurrentY(A.y() + s * m.BarDz(i) / 2);
        c.Print(printedNumber(i));
    }

    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setForeColor(blue);
    for (int n = 1; n <= nodes; ++n)
        DrawSupportSymbol(c, m, n, s, 500, 500);
    return d;
}

} // namespace planeframe
