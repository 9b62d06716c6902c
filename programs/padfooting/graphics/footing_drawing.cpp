#include "programs/padfooting/graphics/footing_drawing.h"

#include "programs/padfooting/design/shear.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace padfooting {

namespace {

using platform::Canvas;
using platform::QBColor;

double round3(double v)
{
    return std::nearbyint(v * 1000) / 1000; // halves to even
}

QString cm(double v)
{
    return platform::formatNumber(v, "0.0");
}

// Label placements; the text runs downwards from its top edge.
void labelCentredBottom(Canvas& c, const QString& t, double x, double y)
{
    c.setCurrentX(x - c.TextWidth(t) / 2);
    c.setCurrentY(y + c.TextHeight(t));
    c.Print(t);
}
void labelCentredTop(Canvas& c, const QString& t, double x, double y)
{
    c.setCurrentX(x - c.TextWidth(t) / 2);
    c.setCurrentY(y);
    c.Print(t);
}
void labelLeftTop(Canvas& c, const QString& t, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}
void labelLeftBottom(Canvas& c, const QString& t, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y + c.TextHeight(t));
    c.Print(t);
}
void labelRightBottom(Canvas& c, const QString& t, double x, double y)
{
    c.setCurrentX(x - c.TextWidth(t));
    c.setCurrentY(y + c.TextHeight(t));
    c.Print(t);
}

void rising(Canvas& c, double x, double y)
{
    c.Line(x - 3, y - 3, x + 3, y + 3, 0);
}
void falling(Canvas& c, double x, double y)
{
    c.Line(x - 3, y + 3, x + 3, y - 3, 0);
}

// Box centred on the column axis, black outline, solid fill.
void centredBox(Canvas& c, const Model& m, const PlanFrame& g, double w, double h, platform::ColorValue fill)
{
    const double cx = g.X0 + g.k * m.ColumnAxisX, cy = g.Y0 + g.k * (m.FootingWidthY - m.ColumnAxisY);
    c.setFillColor(fill);
    c.Line(cx - g.k * w / 2, cy - g.k * h / 2, cx + g.k * w / 2, cy + g.k * h / 2, 0, platform::LineKind::Box);
}

// The perimeter or the shear sections around the loaded area w x h (cm).
void drawSecondPart(Canvas& c, const Model& m, const PunchingFigure& f, const PlanOverhangs& o,
                    const PlanFrame& g, double w, double h)
{
    const double k = g.k;
    auto L = [&](double x1, double u1, double x2, double u2) {
        c.Line(g.X0 + k * x1, g.Y0 + k * u1, g.X0 + k * x2, g.Y0 + k * u2, 0);
    };
    auto A = [&](double x, double u, double r, double a0, double a1) {
        c.Circle(g.X0 + k * x, g.Y0 + k * u, k * r, 0, a0, a1);
    };
    const double bx = m.FootingWidthX, by = m.FootingWidthY;
    const double xL = 100 * o.Left, xR = xL + w, uB = 100 * o.Bottom, uT = uB + h;

    if (f.cutOff) {
        if (!f.cutOffAtDm && !f.cutOffAt1_5Dm)
            return;
        const double s = m.ShearAtDistanceD ? 100 * f.dm : 0;
        if (100 * o.Bottom > s)
            L(0, uB - s, bx, uB - s);
        if (100 * o.Top > s)
            L(0, uT + s + 1, bx, uT + s + 1);
        if (100 * o.Left > s)
            L(xL - s, 0, xL - s, by);
        if (100 * o.Right > s)
            L(xR + s, 0, xR + s, by);
        return;
    }

    const double r = (f.compact || m.PunchingAlwaysHeft525) ? 100 * f.dm : 150 * f.dm;
    const double pa = 50 * f.a, pb = 50 * f.b;
    const double uUp = uT + r + 1;
    auto lower = [&] { L(xL, uB - r, xL + pa, uB - r); L(xR, uB - r, xR - pa, uB - r); };
    auto upper = [&] { L(xL, uUp, xL + pa, uUp); L(xR, uUp, xR - pa, uUp); };
    auto left = [&] { L(xL - r, uB, xL - r, uB + pb); L(xL - r, uT, xL - r, uT - pb); };
    auto right = [&] { L(xR + r, uB, xR + r, uB + pb); L(xR + r, uT, xR + r, uT - pb); };
    auto arcUR = [&] { A(xR, uT, r, 0, 1.571); };
    auto arcUL = [&] { A(xL, uT, r, 1.571, 3.1416); };
    auto arcLL = [&] { A(xL, uB, r, 3.1416, 4.7124); };
    auto arcLR = [&] { A(xR, uB, r, 4.7124, 6.283); };
    auto leftDown = [&] { L(xL - r, uB, xL - r, 0); };
    auto rightDown = [&] { L(xR + r, uB, xR + r, 0); };
    auto leftUp = [&] { L(xL - r, by, xL - r, by - 100 * o.Top); };
    auto rightUp = [&] { L(xR + r, by, xR + r, by - 100 * o.Top); };
    auto upperToLeft = [&] { L(0, uUp, xL, uUp); };
    auto lowerToLeft = [&] { L(0, uB - r, xL, uB - r); };
    auto upperToRight = [&] { L(xR, uUp, bx, uUp); };
    auto lowerToRight = [&] { L(xR, uB - r, bx, uB - r); };

    if (f.inside) {
        lower(); upper(); left(); right();
        arcUR(); arcUL(); arcLL(); arcLR();
    }
    if (f.edge[0]) { // bottom
        upper(); left(); right(); leftDown(); rightDown(); arcUR(); arcUL();
    }
    if (f.edge[1]) { // top
        lower(); left(); right(); leftUp(); rightUp(); arcLL(); arcLR();
    }
    if (f.edge[2]) { // left
        lower(); upper(); right(); upperToLeft(); lowerToLeft(); arcUR(); arcLR();
    }
    if (f.edge[3]) { // right
        lower(); upper(); left(); upperToRight(); lowerToRight(); arcUL(); arcLL();
    }
    if (f.corner[0]) { // bottom left
        upper(); right(); arcUR(); upperToLeft(); rightDown();
    }
    if (f.corner[1]) { // top left
        lower(); right(); arcLR(); lowerToLeft(); rightUp();
    }
    if (f.corner[2]) { // top right
        lower(); left(); arcLL(); lowerToRight(); leftUp();
    }
    if (f.corner[3]) { // bottom right
        upper(); left(); arcUL(); upperToRight(); leftDown();
    }
}

} // namespace

PlanOverhangs planOverhangs(const Model& m)
{
    const Overhangs o = footingOverhangs(m, false);
    PlanOverhangs p;
    p.Bottom = round3(o.a[4]);
    p.Top = round3(o.a[3]);
    p.Left = round3(o.a[1]);
    // The right overhang is held in single precision, before and after its
    // rounding, as the punching design holds its distance to that edge.
    p.Right = float(round3(float(o.a[2])));
    return p;
}

double planFitFactor(double bx, double by)
{
    const double fx = bx != 0 ? std::abs(364 / bx) : 0;
    const double fy = by != 0 ? std::abs(230 / by) : 0;
    double f = ((fx != 0 && fx < fy) || (fy == 0 && fx > fy)) ? fx : fy;
    if (fx == fy)
        f = fx;
    return f == 0 ? 1 : f;
}

PunchingFigure punchingFigure(const PunchingResults& p)
{
    PunchingFigure f;
    const PunchingClassification& k = p.classification;
    f.checkRequired = p.checked;
    f.cutOff = k.outcome == PunchingOutcome::ReplacedByShear;
    f.cutOffAtDm = k.compactPerimeterCut;
    f.cutOffAt1_5Dm = k.cutPerimeterCut;
    f.compact = k.compact;
    if (p.checked) {
        f.inside = p.check.flags.interior;
        f.edge = p.check.flags.edge;
        f.corner = p.check.flags.corner;
    }
    f.dm = p.dm;
    f.a = p.a;
    f.b = p.b;
    return f;
}

PlanFrame setUpPlan(Canvas& c, const Model& m)
{
    PlanFrame g;
    g.bx = m.FootingWidthX;
    g.by = m.FootingWidthY;
    c.Scale(0, DrawingUnitsY, DrawingUnitsX, 0);
    c.setDrawStyle(platform::vbSolid);
    g.k = planFitFactor(g.bx, g.by);
    return g;
}

void drawPlan(Canvas& c, const Model& m, const PlanFrame& g, bool socketOutlines)
{
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(QBColor(7));
    c.Line(g.X0, g.Y0, g.xr(), g.yt(), 0, platform::LineKind::Box);
    const double wx = m.SocketWallX, wy = m.SocketWallY;
    if (socketOutlines && m.SocketKind == 2)
        centredBox(c, m, g, m.SocketTopWidthX + 2 * wx, m.SocketTopWidthY + 2 * wy, platform::RGB(224, 224, 224));
    if (socketOutlines && (m.SocketKind == 2 || m.SocketKind == 3))
        centredBox(c, m, g, m.SocketTopWidthX, m.SocketTopWidthY, QBColor(8));
    centredBox(c, m, g, m.ColumnWidthX, m.ColumnWidthY, QBColor(3));
}

void drawChains(Canvas& c, const Model& m, const PlanFrame& g)
{
    c.setForeColor(0);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontBold(true);
    c.setFontSize(8);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    const double k = g.k, X0 = g.X0, Y0 = g.Y0, Xr = g.xr(), Yt = g.yt();
    const double bx = m.FootingWidthX, by = m.FootingWidthY, bsx = m.ColumnWidthX, bsy = m.ColumnWidthY;
    const double ax = m.ColumnAxisX, ay = m.ColumnAxisY;
    const double box = m.SocketTopWidthX, boy = m.SocketTopWidthY, tox = m.SocketWallX, toy = m.SocketWallY;
    auto V = [&](double x, double y1, double y2) { c.Line(x, y1, x, y2, 0); };
    auto H = [&](double y, double x1, double x2) { c.Line(x1, y, x2, y, 0); };

    // Below the plan.
    {
        const double a = ax - bsx / 2, b = bx - a - bsx;
        H(Y0 - 20, X0 - 5, Xr + 5);
        H(Y0 - 40, X0 - 5, Xr + 5);
        V(X0, Y0 - 10, Y0 - 45);
        V(Xr, Y0 - 10, Y0 - 45);
        rising(c, X0, Y0 - 40);
        rising(c, X0, Y0 - 20);
        rising(c, Xr, Y0 - 20);
        rising(c, Xr, Y0 - 40);
        V(X0 + k * a, Y0 - 10, Y0 - 25);
        V(X0 + k * (a + bsx), Y0 - 10, Y0 - 25);
        rising(c, X0 + k * a, Y0 - 20);
        rising(c, X0 + k * (a + bsx), Y0 - 20);
        labelCentredBottom(c, cm(bx), X0 + k * bx / 2, Y0 - 39);
        if (a != 0)
            labelCentredBottom(c, cm(a), X0 + k * a / 2, Y0 - 19);
        labelCentredBottom(c, cm(bsx), X0 + k * (a + bsx / 2), Y0 - 19);
        if (b != 0)
            labelCentredBottom(c, cm(b), Xr - k * b / 2, Y0 - 19);
    }

    // Above the plan: the socket in x.
    if (m.SocketKind == 2) {
        const double a = ax - box / 2 - tox, w = box + 2 * tox;
        const double x1 = X0 + k * a, x2 = x1 + k * w;
        V(x1, Yt + 10, Yt + 25);
        V(x2, Yt + 10, Yt + 25);
        rising(c, x1, Yt + 22);
        rising(c, x2, Yt + 22);
        H(Yt + 22, x1 - 3, x2 + 3);
        V(x1 + k * tox, Yt + 10, Yt + 25);
        V(x2 - k * tox, Yt + 10, Yt + 25);
        rising(c, x1 + k * tox, Yt + 22);
        rising(c, x2 - k * tox, Yt + 22);
        labelCentredTop(c, cm(box), x1 + k * w / 2, Yt + 35);
        labelLeftTop(c, cm(tox), x1 + 4, Yt + 35);
        labelLeftTop(c, cm(tox), x1 + k * (tox + box) + 4, Yt + 35);
    } else if (m.SocketKind == 3) {
        const double x1 = X0 + k * (ax - box / 2), x2 = x1 + k * box;
        V(x1, Yt + 10, Yt + 25);
        V(x2, Yt + 10, Yt + 25);
        rising(c, x1, Yt + 22);
        rising(c, x2, Yt + 22);
        H(Yt + 22, x1 - 3, x2 + 3);
        labelCentredTop(c, cm(box), x1 + k * box / 2, Yt + 35);
    }

    // Left of the plan.
    {
        const double cc = by - (ay + bsy / 2), d = by - cc - bsy;
        H(Y0, X0 - 45, X0 - 10);
        H(Yt, X0 - 45, X0 - 10);
        V(X0 - 40, Y0 - 5, Yt + 5);
        V(X0 - 20, Y0 - 5, Yt + 5);
        falling(c, X0 - 40, Y0);
        falling(c, X0 - 20, Y0);
        falling(c, X0 - 40, Yt);
        falling(c, X0 - 20, Yt);
        H(Y0 + k * cc, X0 - 25, X0 - 10);
        H(Y0 + k * (cc + bsy), X0 - 25, X0 - 10);
        falling(c, X0 - 20, Y0 + k * cc);
        falling(c, X0 - 20, Y0 + k * (cc + bsy));
        labelRightBottom(c, cm(by), X0 - 42, Y0 + k * by / 2);
        // From here on the labels hide the lines behind them.
        c.setFontTransparent(false);
        if (cc != 0)
            labelCentredBottom(c, cm(cc), X0 - 20, Y0 + k * cc / 2 - 4);
        if (d != 0)
            labelCentredBottom(c, cm(d), X0 - 20, Yt - k * d / 2 - 4);
        labelCentredBottom(c, cm(bsy), X0 - 20, Y0 + k * (by - ay) - 5);
    }

    // Right of the plan: the socket in y.
    if (m.SocketKind == 2) {
        const double e = by - (ay + boy / 2 + toy), f = e + boy + 2 * toy;
        const double ya = Y0 + k * e, ye = Y0 + k * f;
        V(Xr + 22, ya - 3, ye + 3);
        H(ya, Xr + 10, Xr + 25);
        H(ye, Xr + 10, Xr + 25);
        rising(c, Xr + 22, ya);
        rising(c, Xr + 22, ye);
        H(ya + k * toy, Xr + 10, Xr + 25);
        H(ye - k * toy, Xr + 10, Xr + 25);
        rising(c, Xr + 22, ya + k * toy);
        rising(c, Xr + 22, ye - k * toy);
        labelLeftBottom(c, cm(toy), Xr + 15, Y0 + k * (e + toy / 2) - 6);
        labelLeftBottom(c, cm(toy), Xr + 15, Y0 + k * (f - toy / 2) - 3);
        labelLeftBottom(c, cm(boy), Xr + 15, Y0 + k * (e + toy + boy / 2) - 3);
    } else if (m.SocketKind == 3) {
        const double e = by - (ay + boy / 2), f = e + boy;
        const double ya = Y0 + k * e, ye = Y0 + k * f;
        V(Xr + 22, ya - 3, ye + 3);
        H(ya, Xr + 10, Xr + 25);
        H(ye, Xr + 10, Xr + 25);
        rising(c, Xr + 22, ya);
        rising(c, Xr + 22, ye);
        labelLeftBottom(c, cm(boy), Xr + 15, Y0 + k * (e + boy / 2) - 3);
    }
}

bool Zeichnen111(Canvas& c, const Model& m, const PunchingFigure& f)
{
    const PlanOverhangs o = planOverhangs(m);
    const PlanFrame g = setUpPlan(c, m);
    c.Cls();
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setFontSize(8);
    c.setFillStyle(platform::vbFSSolid);
    drawPlan(c, m, g, true);
    drawChains(c, m, g);

    if (!f.checkRequired && !f.cutOff)
        return false;
    c.setDrawStyle(platform::vbDot);
    c.setDrawWidth(1);
    const bool profiled = m.SocketKind == 2 && m.ProfiledSocketWalls;
    const double w = profiled ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double h = profiled ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    drawSecondPart(c, m, f, o, g, w, h);
    return true;
}

void Zeichnen1111(Canvas& c, const Model& m)
{
    c.Scale(0, 0, SketchBoxWidthTwips / 1.0225, SketchBoxHeightTwips / 1.021892);
    c.setFontName(QStringLiteral("Arial"));
    c.Cls();
    c.PaintPicture(dimensionSketchBackground(m.SocketKind == 2), 0, 0, 726 * 15 / 1.0225, 374 * 15 / 1.021892);
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setFontSize(10);
    c.setFontBold(true);
    c.setForeColor(0);
    c.setFontTransparent(true);
    auto at = [&](double v, double x, double y) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(cm(v));
    };
    at(m.FootingWidthY, 2800, 4250);
    at(m.FootingWidthX, 6300, 4660);
    if (m.SocketKind == 2)
        at(m.ColumnAxisX, 4540, 3380);
    else
        at(m.ColumnAxisX, 4760, 3300);
    at(m.ColumnAxisY, 6700, 1600);
    at(m.ColumnWidthY, 6200, 500);
    at(m.ColumnWidthX, 4550, 200);
    at(m.FootingDepth, 8100, 3380);
}

QImage dimensionSketchBackground(bool attachedSocket)
{
    QImage img(726, 374, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Isometric axes: x along the rear edge, y towards the front (down right), z down.
    const QPointF RL(150, 105), X(300, 0), Y(90, 110), Z(0, 80);
    const QPointF RR = RL + X, FL = RL + Y, FR = FL + X;
    auto face = [&](const QList<QPointF>& pts, QColor fill) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF(pts));
    };
    face({RL, RR, FR, FL}, QColor(205, 205, 205));
    face({FL, FR, FR + Z, FL + Z}, QColor(165, 165, 165));
    face({RL, FL, FL + Z, RL + Z}, QColor(185, 185, 185));
    // Column axis on the top face and the dashed lines to the right and front faces.
    const QPointF P = RL + 0.5 * X + 0.5 * Y;
    auto prism = [&](double fx, double fy, double height, QColor top, QColor front, QColor side) {
        const QPointF a = P - 0.5 * fx * X - 0.5 * fy * Y, b = a + fx * X, d = a + fy * Y, cc = d + fx * X;
        const QPointF up(0, -height);
        face({d, cc, cc + up, d + up}, front);
        face({a, d, d + up, a + up}, side);
        face({a + up, b + up, cc + up, d + up}, top);
    };
    if (attachedSocket)
        prism(0.36, 0.42, 40, QColor(225, 225, 225), QColor(190, 190, 190), QColor(205, 205, 205));
    const QPointF columnBase = attachedSocket ? QPointF(0, -40) : QPointF(0, 0);
    p.translate(columnBase);
    prism(0.18, 0.21, attachedSocket ? 70 : 110, QColor(150, 190, 190), QColor(0, 128, 128), QColor(60, 150, 150));
    p.translate(-columnBase);
    const QColor blue(0, 0, 200);
    p.setPen(QPen(blue, 1.2, Qt::DashLine));
    p.drawLine(P, RR + 0.5 * Y);
    p.drawLine(P, FL + 0.5 * X);
    p.setBrush(Qt::white);
    p.setPen(QPen(blue, 1.2));
    p.drawEllipse(P, 3.5, 3.5);
    // Axes at the rear left top corner.
    auto arrow = [&](QPointF from, QPointF to, const QString& name) {
        p.setPen(QPen(blue, 2));
        p.setBrush(blue);
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
        const QPointF n(-d.y(), d.x());
        p.drawPolygon(QPolygonF({to, to - 9 * d + 4 * n, to - 9 * d - 4 * n}));
        p.drawText(to + QPointF(4, 12), name);
    };
    arrow(RL, RL + QPointF(60, 0), QStringLiteral("x"));
    arrow(RL, RL + 0.45 * Y, QStringLiteral("y"));
    arrow(RL + QPointF(-10, 0), RL + QPointF(-10, 60), QStringLiteral("z"));
    // Dimension lines with oblique ticks, the numbers come later.
    p.setPen(QPen(Qt::black, 1));
    auto dim = [&](QPointF a, QPointF b) {
        p.drawLine(a, b);
        for (QPointF q : {a, b})
            p.drawLine(q + QPointF(-4, 4), q + QPointF(4, -4));
    };
    // Placed so that the numbers of the sketch stand beside them.
    auto extension = [&](QPointF a, QPointF b) { p.drawLine(a, b); };
    // by just outside the lower edge of the left face: the printout places
    // the sketch 20 mm left of the sheet, so nothing may stand further left.
    const QPointF byOffset(-5, 4);
    dim(RL + Z + byOffset, FL + Z + byOffset);                     // by, along the left face
    extension(FL + Z, FL + Z + QPointF(0, 18));
    extension(FR + Z, FR + Z + QPointF(0, 18));
    dim(FL + Z + QPointF(0, 13), FR + Z + QPointF(0, 13));         // bx, below the front face
    dim(FL + QPointF(0, 10), FL + 0.5 * X + QPointF(0, 10));       // ax, front top edge
    dim(RR + QPointF(-12, 0), RR + 0.5 * Y + QPointF(-12, 0));     // ay, right top edge
    dim(FR + QPointF(8, 0), FR + Z + QPointF(8, 0));               // tf
    const QPointF ca = P - 0.09 * X - 0.105 * Y + QPointF(0, -116);
    dim(ca, ca + 0.18 * X);                                        // bsx
    dim(ca + 0.18 * X + QPointF(10, 6), ca + 0.18 * X + 0.21 * Y + QPointF(10, 6)); // bsy
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // Left of the band that the check graphic covers on the printed page.
    p.drawText(QPointF(470, 355), QStringLiteral("Alle Maße in cm!"));
    return img;
}

void drawLentFootingDrawing(Canvas& c, const Model& m, const PunchingFigure& f)
{
    c.setFontTransparent(false);
    Zeichnen111(c, m, f);
}

QImage footingDrawingImage(const Model& m, const PunchingFigure& f)
{
    platform::PictureBox box;
    box.Move(0, 0, DrawingBoxWidthTwips, DrawingBoxHeightTwips);
    box.setBackColor(platform::RGB(255, 255, 255));
    drawLentFootingDrawing(box, m, f);
    return box.Image();
}

QImage dimensionSketchImage(const Model& m)
{
    platform::PictureBox box;
    box.Move(0, 0, SketchBoxWidthTwips, SketchBoxHeightTwips);
    box.setBackColor(platform::RGB(255, 255, 255));
    Zeichnen1111(box, m);
    return box.Image();
}

} // namespace padfooting
