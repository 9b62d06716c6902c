#include "programs/planeframe/graphics/input_pictures.h"


#include "platform/core/colors.h"

#include <cmath>

namespace planeframe {

using platform::QBColor;

namespace {

double num(const Array<Cell, 1>& a, int i) { return a.inRange(i) ? a(i).num() : 0.0; }
double num(const Array<Cell, 2>& a, int i, int j) { return a.inRange(i, j) ? a(i, j).num() : 0.0; }

bool validNode(const Model& m, int n) { return n >= 1 && n <= m.nodeCount() && m.NodeX.inRange(n) && m.NodeZ.inRange(n); }

QPointF framePoint(const Model& m, double s, int n) { return QPointF(500 + s * m.NodeX(n).num(), 500 + s * m.NodeZ(n).num()); }

void line(platform::Canvas& c, QPointF a, QPointF b, platform::ColorValue colour) { c.Line(a.x(), a.y(), b.x(), b.y(), colour); }

void printAt(platform::Canvas& c, QPointF at, const QString& text)
{
    c.setCurrentX(at.x());
    c.setCurrentY(at.y());
    c.Print(text);
}

// A positive whole number as a printed number: a blank for the sign.
QString printedNumber(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

void nodeMarks(platform::Canvas& c, const Model& m, double s, platform::ColorValue circle, double radius,
               platform::ColorValue text)
{
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (!validNode(m, i))
            continue;
        const QPointF p = framePoint(m, s, i);
        c.Circle(p.x(), p.y(), radius, circle);
        c.setForeColor(text);
        // The number's top left at x + 10, z + 100.
        printAt(c, p + QPointF(10, 100), printedNumber(i));
    }
}

// The dotted line on the bar's underside, or the bedding strokes of a bedded bar.
void underside(platform::Canvas& c, const Model& m, int bar, QPointF A, QPointF E, double s, double sn, double cs,
               double length)
{
    const QPointF side(sn, -cs), dir(cs, sn);
    const bool bedded = m.BarBeddingModulus.inRange(bar) && m.BarBeddingModulus(bar) != 0.0f;
    if (!bedded) {
        c.setDrawStyle(platform::vbDot);
        line(c, A + 50 * side, E + 50 * side, QBColor(1));
        c.setDrawStyle(platform::vbSolid);
        return;
    }
    c.setDrawWidth(1);
    for (int j = 0; j <= 30; ++j) {
        const float t = float(j * length / 30.0);
        const QPointF q = A + s * double(t) * dir;
        line(c, q, q - 100 * dir + 100 * side, QBColor(3));
    }
}

} // namespace

double FitInputPicture(platform::Canvas& c, const Model& m, double frameWidth, double fitEdge, double zoom)
{
    double xmax = 0, zmax = 0;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        const double x = num(m.NodeX, i), z = num(m.NodeZ, i);
        if (std::isfinite(x) && x > xmax)
            xmax = x;
        if (std::isfinite(z) && z > zmax)
            zmax = z;
    }
    const double sx = xmax != 0 ? std::abs((fitEdge - 500) / xmax) : 0.0;
    const double sz = zmax != 0 ? std::abs((5500.0 - 500.0) / zmax) : 0.0;
    double s = ((sz == 0 && sx > 0) || (sx != 0 && sx < sz)) ? sx : sz;
    if (s == 0)
        s = 1;
    c.Cls();
    c.Scale(0, 6000, frameWidth * zoom, 6000 - 6000 * zoom);
    c.setFontName(QStringLiteral("Technic"));
    c.setFontSize(8);
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setForeColor(QBColor(4));
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    c.setFillStyle(platform::vbFSTransparent);
    return s;
}

void DrawNodesPictureOn(platform::Canvas& c, const Model& m, double zoom)
{
    const double s = FitInputPicture(c, m, NodesPictureLayout.frameWidth, NodesPictureLayout.fitEdge, zoom);
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(QBColor(4));
    const platform::ColorValue red = QBColor(4);
    c.Line(200, 200, 1200, 200, red);
    c.Line(1200, 200, 1070, 60, red);
    c.Line(1200, 200, 1070, 340, red);
    c.Line(200, 200, 200, 1200, red);
    c.Line(200, 1200, 60, 1070, red);
    c.Line(200, 1200, 340, 1070, red);
    printAt(c, QPointF(210, 1500), QStringLiteral("z"));
    printAt(c, QPointF(1250, 300), QStringLiteral("x"));
    nodeMarks(c, m, s, QBColor(1), 40, QBColor(1));
}

void DrawBarsPictureOn(platform::Canvas& c, Model& m, double zoom)
{
    const double s = FitInputPicture(c, m, BarsPictureLayout.frameWidth, BarsPictureLayout.fitEdge, zoom);
    nodeMarks(c, m, s, QBColor(1), 10, QBColor(4));
    const int bars = m.barCount();
    if (bars < 1)
        return;
    m.BarDx.redim(Bounds{1, bars});
    m.BarDz.redim(Bounds{1, bars});
    m.BarLength.redim(Bounds{1, bars});
    m.BarSin.redim(Bounds{1, bars});
    m.BarCos.redim(Bounds{1, bars});
    const platform::ColorValue blue = QBColor(1);
    for (int i = 1; i <= bars; ++i) {
        const int a = int(num(m.BarTable, BarStartNode, i)), e = int(num(m.BarTable, BarEndNode, i));
        if (!validNode(m, a) || !validNode(m, e))
            continue;
        const double dx = m.NodeX(e).num() - m.NodeX(a).num();
        const float dz = float(m.NodeZ(e).num() - m.NodeZ(a).num());
        const double length = std::sqrt(dx * dx + double(dz) * double(dz));
        m.BarDx(i) = Cell(dx);
        m.BarDz(i) = dz;
        m.BarLength(i) = Cell(length);
        double sn = 0, cs = 0;
        if (length > 0) {
            sn = double(dz) / length;
            cs = dx / length;
            m.BarSin(i) = Cell(sn);
            m.BarCos(i) = Cell(cs);
        }
        const QPointF A = framePoint(m, s, a), E = framePoint(m, s, e), dir(cs, sn);
        underside(c, m, i, A, E, s, sn, cs, length);
        const double hs = num(m.BarTable, BarHingeStartM, i), he = num(m.BarTable, BarHingeEndM, i);
        if (hs == 0 && he == 0) {
            line(c, A, E, blue);
        } else if (hs == 1 && he == 0) {
            c.Circle(A.x(), A.y(), 70, blue);
            line(c, A + 70 * dir, E, blue);
        } else if (hs == 1 && he == 1) {
            c.Circle(A.x(), A.y(), 70, blue);
            c.Circle(E.x(), E.y(), 70, blue);
            line(c, A + 70 * dir, E - 70 * dir, blue);
        } else if (hs == 0 && he == 1) {
            c.Circle(E.x(), E.y(), 70, blue);
            line(c, A, E - 70 * dir, blue);
        }
        c.setFontSize(8);
        c.setForeColor(blue);
        c.setFontBold(false);
        printAt(c, A + s * QPointF(dx, double(dz)) / 2, printedNumber(i));
    }
}

void DrawSupportsPictureOn(platform::Canvas& c, const Model& m, double zoom)
{
    const double s = FitInputPicture(c, m, SupportsPictureLayout.frameWidth, SupportsPictureLayout.fitEdge, zoom);
    c.setFillStyle(platform::vbFSTransparent);
    const platform::ColorValue blue = QBColor(1);
    nodeMarks(c, m, s, blue, 10, QBColor(4));
    for (int i = 1; i <= m.barCount(); ++i) {
        const int a = int(num(m.BarTable, BarStartNode, i)), e = int(num(m.BarTable, BarEndNode, i));
        if (!validNode(m, a) || !validNode(m, e))
            continue;
        const QPointF A = framePoint(m, s, a), E = framePoint(m, s, e);
        line(c, A, E, blue);
        underside(c, m, i, A, E, s, num(m.BarSin, i), num(m.BarCos, i), num(m.BarLength, i));
    }
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (!validNode(m, i) || !m.NodeFreedom.inRange(3, i))
            continue;
        int fix[3];
        bool known = true;
        for (int d = 1; d <= 3; ++d) {
            const double v = m.NodeFreedom(d, i).num();
            known = known && (v == 0 || v == 1);
            fix[d - 1] = int(v);
        }
        if (!known)
            continue;
        auto is = [&](int x, int z, int r) { return fix[0] == x && fix[1] == z && fix[2] == r; };
        const float alpha = m.SupportRotation.inRange(i) ? m.SupportRotation(i) : 0.0f;
        const bool pin = is(0, 0, 1), roller = is(1, 0, 1);
        const bool turned = (pin || roller) && alpha != 0;
        const float beta = float((360.0 - double(alpha)) * 3.141592654 / 180.0);
        const double cb = std::cos(double(beta)), sb = std::sin(double(beta));
        const QPointF P = framePoint(m, s, i);
        auto at = [&](double u, double w) {
            return turned ? P + QPointF(u * cb + w * sb, -u * sb + w * cb) : P + QPointF(u, w);
        };
        auto seg = [&](double u1, double w1, double u2, double w2) { line(c, at(u1, w1), at(u2, w2), blue); };
        auto comb = [&](double h) {
            for (int k = 0; k <= 8; ++k)
                seg(-200 + 50 * k, h, -250 + 50 * k, h - 50);
        };
        if (pin || roller) {
            seg(0, 0, -200, -200);
            seg(0, 0, 200, -200);
            seg(-200, -200, 200, -200);
            if (pin) {
                comb(-200);
            } else {
                seg(-200, -250, 200, -250);
                comb(-250);
            }
        } else if (is(0, 1, 1)) {
            seg(0, 0, 200, 200);
            seg(0, 0, 200, -200);
            seg(200, -200, 200, 200);
            seg(270, -200, 270, 200);
        } else if (is(0, 0, 0)) {
            seg(-200, 0, 200, 0);
            comb(0);
        } else if (is(1, 0, 0)) {
            seg(-200, 0, 200, 0);
            seg(-200, -70, 200, -70);
            comb(-70);
        } else if (is(0, 1, 0)) {
            seg(0, -200, 0, 200);
            seg(70, -200, 70, 200);
        }
    }
}

} // namespace planeframe
