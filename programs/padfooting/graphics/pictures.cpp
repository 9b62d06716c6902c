#include "programs/padfooting/graphics/pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace padfooting {

namespace {

const QColor kConcrete(200, 200, 200);
const QColor kSoil(205, 170, 125);
const QColor kWater(150, 190, 235);
const QColor kLine(40, 40, 40);
const QColor kForce(200, 30, 30);
const QColor kBar(200, 30, 30);

QImage blank(const QSize& size, QColor back = Qt::white)
{
    QImage img(size.expandedTo(QSize(10, 10)), QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// The two strokes of an arrow head at back.p1(), opening towards back.p2().
void arrowHead(QPainter& p, const QLineF& back, double length)
{
    for (double turn : {25.0, -25.0}) {
        QLineF h = back;
        h.setLength(length);
        h.setAngle(back.angle() + turn);
        p.drawLine(h);
    }
}

void arrow(QPainter& p, QPointF from, QPointF to, const QString& label)
{
    p.setPen(QPen(kForce, 2));
    p.drawLine(from, to);
    arrowHead(p, QLineF(to, from), 8);
    p.setPen(kLine);
    p.drawText(from + QPointF(4, -4), label);
}

void text(QPainter& p, double x, double y, const QString& t)
{
    p.setPen(kLine);
    p.drawText(QPointF(x, y), t);
}

// A reinforcing bar in section.
void barDot(QPainter& p, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBar);
    p.drawEllipse(c, 3, 3);
}

void setPointSize(QPainter& p, double points)
{
    QFont f = p.font();
    f.setPointSizeF(points);
    p.setFont(f);
}

// An axis arrow in blue with its name beyond the tip.
void axis(QPainter& p, QPointF from, QPointF to, const QString& name)
{
    const QColor blue(0, 0, 200);
    p.setPen(QPen(blue, 1.5));
    p.drawLine(from, to);
    arrowHead(p, QLineF(to, from), 7);
    QLineF beyond(from, to);
    beyond.setLength(beyond.length() + 9);
    p.setPen(blue);
    p.drawText(beyond.p2() + QPointF(-4, 4), name);
}

// A dimension line from a to b with end ticks and its label beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF offset = {3, -3})
{
    p.setPen(QPen(kLine, 1));
    p.drawLine(a, b);
    const QLineF n = QLineF(a, b).normalVector();
    for (QPointF e : {a, b}) {
        QLineF t = n.translated(e - n.p1());
        t.setLength(4);
        p.drawLine(t.pointAt(-1), t.p2());
    }
    const QPointF at((a.x() + b.x()) / 2 + offset.x(), (a.y() + b.y()) / 2 + offset.y());
    const QRectF box = QFontMetricsF(p.font()).boundingRect(label).translated(at);
    // On white, so that the label reads over any face behind it.
    p.fillRect(box.adjusted(-1, 0, 1, 0), Qt::white);
    text(p, at.x(), at.y(), label);
}

// A moment as a curved double arrow about the point c.
void momentArrow(QPainter& p, QPointF c, double r, double startDeg, const QString& label)
{
    p.setPen(QPen(kForce, 2));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r * 0.45, 2 * r, r * 0.9);
    p.drawArc(box, int(startDeg * 16), 200 * 16);
    const double end = (startDeg + 200) * 3.14159265358979 / 180;
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * 0.45 * std::sin(end));
    const QLineF tangent(tip, tip + QPointF(-std::sin(end) * 10, -std::cos(end) * 4.5));
    for (double turn : {25.0, -25.0}) {
        QLineF h = tangent;
        h.setLength(8);
        h.setAngle(tangent.angle() + 180 + turn);
        p.drawLine(h);
    }
    p.setPen(kLine);
    p.drawText(QPointF(c.x() + r + 3, c.y()), label);
}

// A block in cabinet perspective: front face `front`, depth going up and
// to the right by d.
void block(QPainter& p, const QRectF& front, QPointF d, QColor face)
{
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(face.darker(115));
    p.drawPolygon(QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
    p.setBrush(face.lighter(110));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    p.setBrush(face);
    p.drawRect(front);
}

} // namespace

QImage footingPicture(const QSize& size, bool attachedSocket)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    // Plan on the left: footing, column, axis distances.
    const QRectF plan(w * 0.06, h * 0.12, w * 0.42, h * 0.62);
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(plan);
    const QRectF column(plan.center().x() - plan.width() * 0.08, plan.center().y() - plan.height() * 0.08,
                        plan.width() * 0.16, plan.height() * 0.16);
    if (attachedSocket) {
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(column.adjusted(-plan.width() * 0.08, -plan.height() * 0.08, plan.width() * 0.08,
                                   plan.height() * 0.08));
    }
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(column);
    text(p, plan.left(), plan.top() - 6, QStringLiteral("Grundriss"));
    text(p, plan.left() - 12, plan.bottom() + 12, QStringLiteral("1"));
    // Axis distances from the left and the upper edge.
    p.setPen(QPen(kForce, 1, Qt::DashLine));
    p.drawLine(QPointF(plan.left(), column.center().y()), column.center());
    p.drawLine(QPointF(column.center().x(), plan.top()), column.center());
    // Section on the right.
    const QRectF section(w * 0.56, h * 0.5, w * 0.38, h * 0.2);
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(section);
    const double cx = section.center().x();
    QRectF stub(cx - section.width() * 0.07, h * 0.18, section.width() * 0.14, section.top() - h * 0.18);
    if (attachedSocket) {
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(cx - section.width() * 0.16, section.top() - h * 0.16, section.width() * 0.32, h * 0.16));
    }
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(stub);
    text(p, section.left(), h * 0.12, QStringLiteral("Schnitt"));
    return img;
}

QImage loadPicture(const QSize& size, bool designCollectives)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(w * 0.1, h * 0.62, w * 0.8, h * 0.2));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(w * 0.42, h * 0.25, w * 0.16, h * 0.37));
    arrow(p, {w * 0.5, h * 0.08}, {w * 0.5, h * 0.24}, QStringLiteral("N"));
    arrow(p, {w * 0.2, h * 0.3}, {w * 0.41, h * 0.3}, QStringLiteral("Hx"));
    arrow(p, {w * 0.8, h * 0.4}, {w * 0.59, h * 0.4}, QStringLiteral("Hy"));
    if (!designCollectives)
        text(p, w * 0.62, h * 0.22, QStringLiteral("Mx, My"));
    text(p, w * 0.1, h * 0.95,
         designCollectives ? QStringLiteral("Designlasten (gamma-fach)") : QStringLiteral("charakteristische Lasten"));
    return img;
}

QImage loadDirectionSketch(const QSize& size)
{
    // The column on the footing in perspective, the loads at the column
    // head, the axes and corner point 1.
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QRectF footing(w * 0.06, h * 0.56, w * 0.62, h * 0.16);
    const QPointF d(w * 0.26, -h * 0.18);
    block(p, footing, d, kConcrete);
    const QPointF top = QPointF(footing.center().x(), footing.top()) + d * 0.5;
    const QRectF column(top.x() - w * 0.06, h * 0.3, w * 0.12, top.y() - h * 0.3);
    block(p, column, d * 0.25, QColor(150, 150, 150));
    const QPointF head(column.center().x() + d.x() * 0.12, column.top() + d.y() * 0.12);
    arrow(p, head + QPointF(0, -h * 0.2), head, QStringLiteral("N"));
    arrow(p, head + QPointF(-w * 0.24, 0), head, QStringLiteral("Hx"));
    arrow(p, head + QPointF(-w * 0.12, h * 0.1), head, QStringLiteral("Hy"));
    momentArrow(p, head + QPointF(0, -h * 0.06), w * 0.12, -10, QStringLiteral("My"));
    momentArrow(p, head + QPointF(0, h * 0.1), w * 0.09, 170, QStringLiteral("Mx"));
    // Axes at the footing's top, corner point 1 at the front bottom left.
    const QPointF o = QPointF(footing.right(), footing.top()) + d * 0.5 + QPointF(w * 0.04, 0);
    axis(p, o, o + QPointF(w * 0.14, 0), QStringLiteral("x"));
    axis(p, o, o + QPointF(w * 0.08, -h * 0.08), QStringLiteral("y"));
    axis(p, o, o + QPointF(0, h * 0.14), QStringLiteral("z"));
    p.setPen(kLine);
    p.setBrush(kLine);
    p.drawEllipse(footing.bottomLeft(), 3, 3);
    text(p, footing.left() - 2, footing.bottom() + 14, QStringLiteral("1"));
    setPointSize(p, p.font().pointSizeF() * 0.85);
    text(p, w * 0.04, h * 0.9, QStringLiteral("Alle Kräfte und Momente wirken"));
    text(p, w * 0.04, h * 0.97, QStringLiteral("an der Oberkante des Fundamentes!"));
    return img;
}

QImage soilSketch(const QSize& size, bool designCollectives)
{
    // Section: column, footing and the soil above it up to the ground level,
    // with the surcharge on the ground.
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const double gok = h * 0.36, base = h * 0.82;
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawRect(QRectF(0, gok, w * 0.78, base - gok));
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    const QRectF footing(w * 0.1, h * 0.64, w * 0.58, base - h * 0.64);
    p.drawRect(footing);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(w * 0.33, h * 0.06, w * 0.12, footing.top() - h * 0.06));
    p.setPen(QPen(kLine, 1.5));
    p.drawLine(QPointF(0, gok), QPointF(w * 0.82, gok));
    text(p, w * 0.6, gok - 4, QStringLiteral("GOK"));
    const QString q = designCollectives ? QStringLiteral("qd") : QStringLiteral("q");
    for (int i = 0; i < 3; ++i)
        arrow(p, {w * (0.06 + 0.1 * i), gok - h * 0.2}, {w * (0.06 + 0.1 * i), gok - 1}, i == 0 ? q : QString());
    dimension(p, QPointF(w * 0.88, gok), QPointF(w * 0.88, footing.top()), QStringLiteral("hE"), {4, 4});
    p.setPen(QPen(kLine, 1, Qt::DotLine));
    p.drawLine(QPointF(footing.right(), footing.top()), QPointF(w * 0.9, footing.top()));
    text(p, w * 0.02, gok + h * 0.16, QStringLiteral("γ (char.)"));
    return img;
}

QImage soilPicture(const QSize& size, bool designCollectives)
{
    // The drawing takes the left part; the boxes and their captions sit on the right.
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width() * 0.55, h = img.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawRect(QRectF(0, h * 0.35, w, h * 0.4));
    p.setBrush(kConcrete);
    p.setPen(QPen(kLine, 2));
    p.drawRect(QRectF(w * 0.12, h * 0.6, w * 0.76, h * 0.25));
    p.drawRect(QRectF(w * 0.42, h * 0.15, w * 0.16, h * 0.45));
    for (int i = 0; i < 4; ++i)
        arrow(p, {w * (0.06 + 0.1 * i), h * 0.1}, {w * (0.06 + 0.1 * i), h * 0.33}, i == 0 ? QStringLiteral("q") : QString());
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(QPointF(w * 0.95, h * 0.35), QPointF(w * 0.95, h * 0.6));
    text(p, w * 0.9, h * 0.33, QStringLiteral("h"));
    text(p, w * 0.05, h * 0.95, designCollectives ? QStringLiteral("Boden je Lastkollektiv") : QStringLiteral("Boden"));
    return img;
}

QImage coverPicture(const QSize& size)
{
    // A corner of the footing in perspective: the bottom bars in x and y, the
    // edge distances d1, d2 on the front face, d3, d4 on the side face.
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QRectF front(w * 0.08, h * 0.42, w * 0.5, h * 0.34);
    const QPointF d(w * 0.26, -h * 0.26);
    block(p, front, d, kConcrete);
    // Bars in x along the front face (dots on the side face) and in y (dots on the front face).
    const double yx = front.bottom() - front.height() * 0.22, yy = front.bottom() - front.height() * 0.38;
    p.setPen(QPen(kForce, 2));
    p.drawLine(QPointF(front.left(), yx) + d * 0.25, QPointF(front.right(), yx) + d * 0.25);
    for (double t : {0.2, 0.45, 0.7})
        barDot(p, QPointF(front.right(), yy) + d * t);
    for (double t : {0.25, 0.5, 0.75})
        barDot(p, QPointF(front.left() + front.width() * t, yy));
    // d1 / d2 on the front face: from the bottom and from the side edge.
    dimension(p, QPointF(front.left() + front.width() * 0.25, front.bottom()),
              QPointF(front.left() + front.width() * 0.25, yy), QStringLiteral("d1"), {4, 4});
    dimension(p, QPointF(front.left(), front.top() + front.height() * 0.2),
              QPointF(front.left() + front.width() * 0.25, front.top() + front.height() * 0.2), QStringLiteral("d2"),
              {-6, -4});
    // d3 / d4 on the side face.
    const QPointF s0 = QPointF(front.right(), front.bottom()) + d * 0.2;
    dimension(p, s0, QPointF(s0.x(), yx + d.y() * 0.2), QStringLiteral("d3"), {4, 4});
    dimension(p, QPointF(front.right(), front.top()) + d * 0.75 + QPointF(0, front.height() * 0.2),
              QPointF(front.right(), front.top()) + d + QPointF(0, front.height() * 0.2), QStringLiteral("d4"),
              {2, -4});
    // Axes from the corner: x to the right, y into the depth, z downwards.
    const QPointF o(front.left() - w * 0.02, front.top() - h * 0.1);
    axis(p, o, o + QPointF(w * 0.16, 0), QStringLiteral("x"));
    axis(p, o, o + QPointF(w * 0.1, -h * 0.1), QStringLiteral("y"));
    axis(p, o, o + QPointF(0, h * 0.16), QStringLiteral("z"));
    return img;
}

QImage socketPicture(const QSize& size, int variant, int direction)
{
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width(), h = img.height();
    const bool attached = variant >= 2;
    const bool profiled = variant == 3 || variant == 1;
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    const QRectF footing(w * 0.05, h * 0.6, w * 0.9, h * 0.3);
    p.drawRect(footing);
    QRectF socket = attached ? QRectF(w * 0.25, h * 0.2, w * 0.5, h * 0.4) : QRectF(w * 0.3, h * 0.6, w * 0.4, 0);
    if (attached)
        p.drawRect(socket);
    const double top = attached ? h * 0.2 : h * 0.6;
    const QRectF hole(w * 0.38, top, w * 0.24, h * (attached ? 0.5 : 0.22));
    p.setBrush(Qt::white);
    p.drawRect(hole);
    if (profiled) {
        QPainterPath teeth;
        for (double y = hole.top() + 6; y < hole.bottom() - 6; y += 10) {
            teeth.addRect(QRectF(hole.left(), y, 4, 5));
            teeth.addRect(QRectF(hole.right() - 4, y, 4, 5));
        }
        p.fillPath(teeth, kLine);
    }
    p.setBrush(QColor(120, 120, 120));
    const QRectF column(w * 0.42, h * 0.02, w * 0.16, hole.bottom() - h * 0.04);
    p.drawRect(column);
    // The dimension lines of the direction's input values.
    const QString dir = direction == 2 ? QStringLiteral("y") : QStringLiteral("x");
    dimension(p, QPointF(hole.left(), hole.top() + 10), QPointF(hole.right(), hole.top() + 10),
              QStringLiteral("bo,") + dir, {-10, -3});
    dimension(p, QPointF(hole.left(), hole.bottom() - 6), QPointF(hole.right(), hole.bottom() - 6),
              QStringLiteral("bu,") + dir, {-10, -3});
    if (attached)
        dimension(p, QPointF(socket.left(), socket.top() + 24), QPointF(hole.left(), socket.top() + 24),
                  QStringLiteral("to,") + dir, {-14, -3});
    if (direction != 2) {
        dimension(p, QPointF(hole.right() + 8, hole.top()), QPointF(hole.right() + 8, hole.bottom()),
                  QStringLiteral("hk"), {3, 0});
        dimension(p, QPointF(hole.left() - 8, hole.bottom()), QPointF(hole.left() - 8, footing.bottom()),
                  QStringLiteral("tk"), {-22, 4});
        dimension(p, QPointF(hole.left(), hole.center().y()), QPointF(column.left(), hole.center().y()),
                  QStringLiteral("tf"), {-4, -4});
        const QRectF outer = attached ? socket : footing;
        dimension(p, QPointF(outer.left() + 8, outer.top()), QPointF(outer.left() + 8, outer.top() + 10),
                  QStringLiteral("d1"), {-22, 8});
        if (attached)
            dimension(p, QPointF(socket.right(), socket.top() + 40), QPointF(socket.right() - 8, socket.top() + 40),
                      QStringLiteral("d2"), {6, 4});
        dimension(p, QPointF(footing.right() - 20, footing.bottom()), QPointF(footing.right() - 20, footing.bottom() - 8),
                  QStringLiteral("ds"), {6, 2});
    }
    text(p, w * 0.05, h * 0.98,
         QString(attached ? QStringLiteral("aufgesetzter Köcher") : QStringLiteral("Blockfundament")) +
             (profiled ? QStringLiteral(", profiliert") : QStringLiteral(", glatt")));
    return img;
}

QImage columnSectionPicture(const QSize& size)
{
    // The column section in plan: As,1 on the left face, As,2 on the right,
    // As,3 at the top, As,4 at the bottom; x to the right, y downwards.
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QRectF r(w * 0.24, h * 0.2, w * 0.46, h * 0.52);
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(r);
    for (QPointF c : {r.topLeft() + QPointF(8, 8), r.topRight() + QPointF(-8, 8), r.bottomLeft() + QPointF(8, -8),
                      r.bottomRight() + QPointF(-8, -8), QPointF(r.center().x(), r.top() + 8),
                      QPointF(r.center().x(), r.bottom() - 8), QPointF(r.left() + 8, r.center().y()),
                      QPointF(r.right() - 8, r.center().y())})
        barDot(p, c);
    const QFontMetricsF fm(p.font(), &img);
    text(p, r.left() - 6 - fm.horizontalAdvance(QStringLiteral("As,1")), r.center().y() + 4, QStringLiteral("As,1"));
    text(p, r.right() + 6, r.center().y() + 4, QStringLiteral("As,2"));
    text(p, r.center().x() - fm.horizontalAdvance(QStringLiteral("As,3")) / 2, r.top() - 6, QStringLiteral("As,3"));
    text(p, r.center().x() - fm.horizontalAdvance(QStringLiteral("As,4")) / 2, r.bottom() + 14, QStringLiteral("As,4"));
    const QPointF o(w * 0.06, r.bottom() + h * 0.06);
    axis(p, o, o + QPointF(w * 0.14, 0), QStringLiteral("x"));
    axis(p, o, o + QPointF(0, h * 0.1), QStringLiteral("y"));
    return img;
}

QImage stripSketch(const QSize& size)
{
    // The footing in plan split into eight strips; x to the right, y downwards.
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width(), h = img.height();
    setPointSize(p, 6.5);
    const QRectF r(w * 0.12, h * 0.06, w * 0.84, h * 0.5);
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(r);
    const QFontMetricsF fm(p.font(), &img);
    for (int i = 1; i <= 8; ++i) {
        const double x0 = r.left() + r.width() * (i - 1) / 8, x1 = r.left() + r.width() * i / 8;
        if (i > 1) {
            p.setPen(QPen(kLine, 1));
            p.drawLine(QPointF(x0, r.top()), QPointF(x0, r.bottom()));
        }
        const QString n = QString::number(i);
        text(p, (x0 + x1) / 2 - fm.horizontalAdvance(n) / 2, r.center().y() + 3, n);
    }
    const QPointF o(w * 0.04, h * 0.64);
    axis(p, o, o + QPointF(w * 0.22, 0), QStringLiteral("x"));
    axis(p, o, o + QPointF(0, h * 0.18), QStringLiteral("y"));
    return img;
}

QImage groundwaterPicture(const QSize& size)
{
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width(), h = img.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawRect(QRectF(0, h * 0.3, w, h * 0.7));
    p.setBrush(kWater);
    p.drawRect(QRectF(0, h * 0.5, w, h * 0.5));
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(w * 0.2, h * 0.55, w * 0.6, h * 0.2));
    p.drawRect(QRectF(w * 0.44, h * 0.1, w * 0.12, h * 0.45));
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(QPointF(w * 0.85, h * 0.5), QPointF(w, h * 0.5));
    text(p, w * 0.83, h * 0.47, QStringLiteral("hGW"));
    text(p, w * 0.02, h * 0.58, QStringLiteral("0 = OK Fundament"));
    text(p, w * 0.02, h * 0.95, QStringLiteral("hGW nach oben positiv [m]"));
    return img;
}

QImage calculationBasisPicture(const QSize& size)
{
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width(), h = img.height();
    setPointSize(p, 11);
    const QStringList lines = {
        QStringLiteral("Grundlage der Berechnung"), QString(),
        QStringLiteral("DIN 1054 (11.76): Bodenpressung und Gleiten mit charakteristischen Lasten,"),
        QStringLiteral("Gleitsicherheit und Auftrieb mit globalen Sicherheiten."), QString(),
        QStringLiteral("DIN 1054 (01.2005): Bodenpressung mit charakteristischen Lasten,"),
        QStringLiteral("Gleiten und Auftrieb mit Teilsicherheitsbeiwerten (gamma-fache Lasten)."), QString(),
        QStringLiteral("Innere Standsicherheit nach DIN 1045-1 mit Designlasten.")};
    for (int i = 0; i < lines.size(); ++i)
        text(p, w * 0.05, h * 0.1 + i * 24, lines[i]);
    return img;
}

QImage columnAxesPicture(const QSize& size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    p.setPen(QPen(kLine, 2));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(w * 0.42, h * 0.15, w * 0.16, h * 0.6));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(w * 0.2, h * 0.75, w * 0.6, h * 0.12));
    arrow(p, {w * 0.5, h * 0.5}, {w * 0.85, h * 0.5}, QString());
    arrow(p, {w * 0.5, h * 0.5}, {w * 0.3, h * 0.32}, QString());
    // Above the arrow's tip, moved in from the right edge so that it shows whole.
    const QString zAxis = QStringLiteral("z (Stütze) = x (Fundament)");
    const double zWidth = QFontMetricsF(p.font(), &img).horizontalAdvance(zAxis);
    text(p, std::min(w * 0.86, w - 4 - zWidth), h * 0.5 - 6, zAxis);
    text(p, w * 0.05, h * 0.3, QStringLiteral("y (Stütze) = y (Fundament)"));
    text(p, w * 0.05, h * 0.96, QStringLiteral("Achsen der Stütze und des Fundamentes"));
    return img;
}

QImage additionalLoadPicture(const QSize& size, bool lineLoads)
{
    // The footing in plan with its centre axes, x to the right and y upwards;
    // a point load F at xF, yF or a line load from A (xA, yA) to E (xE, yE).
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QRectF plan(w * 0.1, h * 0.12, w * 0.8, h * 0.76);
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(plan);
    const QPointF c = plan.center();
    axis(p, c, QPointF(plan.right() - w * 0.04, c.y()), QStringLiteral("x"));
    axis(p, c, QPointF(c.x(), plan.top() + h * 0.06), QStringLiteral("y"));
    auto load = [&](QPointF at) {
        p.setPen(Qt::NoPen);
        p.setBrush(kForce);
        p.drawEllipse(at, 4, 4);
    };
    auto distances = [&](QPointF at, const QString& x, const QString& y) {
        dimension(p, QPointF(c.x(), at.y()), at, x, {-6, -4});
        dimension(p, QPointF(at.x(), c.y()), at, y, {4, 4});
    };
    if (!lineLoads) {
        const QPointF f(c.x() + plan.width() * 0.28, c.y() - plan.height() * 0.3);
        load(f);
        text(p, f.x() + 6, f.y() - 6, QStringLiteral("F"));
        distances(f, QStringLiteral("xF"), QStringLiteral("yF"));
        return img;
    }
    const QPointF a(c.x() - plan.width() * 0.3, c.y() - plan.height() * 0.3);
    const QPointF e(c.x() + plan.width() * 0.3, c.y() - plan.height() * 0.12);
    p.setPen(QPen(kForce, 3));
    p.drawLine(a, e);
    load(a);
    load(e);
    text(p, a.x() - 4, a.y() - 8, QStringLiteral("A"));
    text(p, e.x() + 6, e.y() - 6, QStringLiteral("E"));
    distances(a, QStringLiteral("xA"), QStringLiteral("yA"));
    distances(e, QStringLiteral("xE"), QStringLiteral("yE"));
    return img;
}

QImage loadMappingPicture(const QSize& size)
{
    QImage img = blank(size);
    QPainter p(&img);
    const double w = img.width(), h = img.height();
    const QStringList lines = {QStringLiteral("Stütze  ->  Fundament"),
                               QString(),
                               QStringLiteral("G  ->  ständige Lasten"),
                               QStringLiteral("S  ->  Schnee"),
                               QStringLiteral("W  ->  Wind +x (x-Anteil) und Wind +y (y-Anteil)"),
                               QStringLiteral("Q  ->  sonstige veränderliche Lasten"),
                               QString(),
                               QStringLiteral("Hz -> Hx,   Hy -> Hy,   Mz -> Mx,   My -> -My"),
                               QStringLiteral("alternierender Wind: Wind -x und Wind -y umgekehrt")};
    for (int i = 0; i < lines.size(); ++i)
        text(p, w * 0.05, h * 0.1 + i * 22, lines[i]);
    return img;
}

} // namespace padfooting

namespace padfooting {

namespace {

const QColor kColumn(120, 120, 120);

// A label with a thin leader line to the bar it names.
void callout(QPainter& p, QPointF at, QPointF textAt, const QString& label)
{
    p.setPen(QPen(kLine, 1));
    p.drawLine(textAt + QPointF(0, -4), at);
    text(p, textAt.x() + 2, textAt.y(), label);
}

void teeth(QPainter& p, double x, double top, double bottom, double depth)
{
    QPainterPath path;
    for (double y = top + 4; y < bottom - 6; y += 10)
        path.addRect(QRectF(depth < 0 ? x + depth : x, y, std::abs(depth), 5));
    p.fillPath(path, kLine);
}

// Width chain below a section: ticks at each x, the texts between them.
void dimensionChain(QPainter& p, double y, const std::vector<double>& xs, const QStringList& labels)
{
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
    for (double x : xs)
        p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
    const QFontMetricsF fm(p.font());
    for (int i = 0; i + 1 < int(xs.size()) && i < labels.size(); ++i) {
        const double mid = (xs[std::size_t(i)] + xs[std::size_t(i) + 1]) / 2;
        text(p, mid - fm.horizontalAdvance(labels[i]) / 2, y + fm.ascent() + 4, labels[i]);
    }
}

void attachedSocketSection(QPainter& p, double w, double h, bool profiled)
{
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    const QRectF footing(w * 0.04, h * 0.62, w * 0.92, h * 0.22);
    p.drawRect(footing);
    const double top = h * 0.16, wall = w * 0.1;
    const QRectF left(w * 0.28, top, wall, footing.top() - top);
    const QRectF right(w * 0.62, top, wall, footing.top() - top);
    p.drawRect(left);
    p.drawRect(right);
    if (profiled) {
        teeth(p, left.right(), top, left.bottom(), 4);
        teeth(p, right.left(), top, right.bottom(), -4);
    }
    // The precast column set in, on its grout bed.
    p.setPen(QPen(kLine, 2));
    p.setBrush(kColumn);
    p.drawRect(QRectF(w * 0.42, h * 0.03, w * 0.16, footing.top() - h * 0.03 - h * 0.03));
    // U-shaped vertical bars through both walls into the footing.
    p.setPen(QPen(kBar, 2));
    p.setBrush(Qt::NoBrush);
    const double l1 = left.left() + 6, l2 = left.right() - 6, r1 = right.left() + 6, r2 = right.right() - 6;
    const double bottom = footing.bottom() - 8;
    for (auto [a, b] : {std::pair{l1, l2}, std::pair{r1, r2}}) {
        QPainterPath u;
        u.moveTo(a, top + 6);
        u.lineTo(a, bottom);
        u.lineTo(b, bottom);
        u.lineTo(b, top + 6);
        p.drawPath(u);
    }
    // Horizontal stirrups in the upper part of both walls.
    for (int i = 0; i < 4; ++i) {
        const double y = top + 10 + i * h * 0.05;
        for (const QRectF& r : {left, right}) {
            barDot(p, {r.left() + 6, y});
            barDot(p, {r.right() - 6, y});
        }
    }
    callout(p, {l1, top + h * 0.28}, {w * 0.02, top + h * 0.34}, QStringLiteral("erf.As,v"));
    callout(p, {right.right() - 6, top + 10}, {w * 0.76, top - 2}, QStringLiteral("erf.As,h"));
    text(p, w * 0.04, h * 0.95,
         profiled ? QStringLiteral("aufgesetzter Köcher, profiliert") : QStringLiteral("aufgesetzter Köcher, glatt"));
}

void blockSocketSection(QPainter& p, double w, double h, bool profiled)
{
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    const QRectF block(w * 0.04, h * 0.2, w * 0.92, h * 0.58);
    p.drawRect(block);
    const QRectF hole(w * 0.38, block.top(), w * 0.24, block.height() * 0.62);
    p.setBrush(Qt::white);
    p.drawRect(hole);
    if (profiled) {
        teeth(p, hole.left(), hole.top(), hole.bottom(), 4);
        teeth(p, hole.right(), hole.top(), hole.bottom(), -4);
    }
    p.setPen(QPen(kLine, 2));
    p.setBrush(kColumn);
    p.drawRect(QRectF(w * 0.42, h * 0.03, w * 0.16, hole.bottom() - h * 0.05));
    const double d = hole.width(), cl = hole.left() - 0.4 * d, cr = hole.right() + 0.4 * d;
    // Vertical bars beside the socket.
    p.setPen(QPen(kBar, 2));
    for (double x : {hole.left() - 7, hole.right() + 7})
        p.drawLine(QPointF(x, block.top() + 6), QPointF(x, block.bottom() - 8));
    if (profiled) {
        for (int i = 0; i < 5; ++i) {
            const double y = block.top() + 10 + i * (hole.height() - 14) / 4;
            barDot(p, {hole.left() - 14, y});
            barDot(p, {hole.right() + 14, y});
        }
        callout(p, {hole.left() - 7, hole.bottom() - 10}, {w * 0.06, hole.bottom() + 6}, QStringLiteral("erf.As,v"));
        callout(p, {hole.right() + 14, block.top() + 10}, {w * 0.72, block.top() - 6}, QStringLiteral("erf.As,h"));
        text(p, w * 0.04, h * 0.95, QStringLiteral("Blockfundament, Köcher profiliert"));
        return;
    }
    // Two horizontal layers at two heights over the width 0,4d + d + 0,4d.
    const double y1 = block.top() + 10, y2 = hole.bottom() - 8;
    p.setPen(QPen(kBar, 2));
    for (double y : {y1, y2}) {
        p.drawLine(QPointF(cl, y), QPointF(hole.left() - 2, y));
        p.drawLine(QPointF(hole.right() + 2, y), QPointF(cr, y));
    }
    callout(p, {hole.left() - 7, (y1 + y2) / 2}, {w * 0.05, (y1 + y2) / 2 + 4}, QStringLiteral("As,v"));
    callout(p, {cr, y1}, {w * 0.8, y1 - 8}, QStringLiteral("As1,h"));
    callout(p, {cr, y2}, {w * 0.8, y2 + 16}, QStringLiteral("As2,h"));
    dimensionChain(p, block.bottom() + 10, {cl, hole.left(), hole.right(), cr},
                   {QStringLiteral("0,4d"), QStringLiteral("d"), QStringLiteral("0,4d")});
    text(p, w * 0.04, h * 0.97, QStringLiteral("Blockfundament, Köcher glatt"));
}

} // namespace

QImage socketReinforcementPicture(const QSize& size, int variant)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    if (variant <= 1)
        attachedSocketSection(p, w, h, variant == 1);
    else
        blockSocketSection(p, w, h, variant == 3);
    return img;
}

QImage socketLoopPlanPicture(const QSize& size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const double s = std::min(w, h);
    const QPointF c(w * 0.5, h * 0.5);
    auto square = [&](double half) { return QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half); };
    p.setPen(QPen(kLine, 2));
    p.setBrush(kConcrete);
    p.drawRect(square(s * 0.4));
    const QRectF hole = square(s * 0.14);
    p.setBrush(Qt::white);
    p.drawRect(hole);
    p.setBrush(kColumn);
    p.drawRect(square(s * 0.09));
    // Closed loops: x loops long in x, y loops long in y; inner 1, outer 2.
    p.setBrush(Qt::NoBrush);
    const QColor xLoop = kBar, yLoop(30, 90, 200);
    const double in = s * 0.2, out = s * 0.27;
    p.setPen(QPen(xLoop, 2));
    p.drawRect(QRectF(c.x() - out - 4, c.y() - in, 2 * (out + 4), 2 * in));
    p.drawRect(QRectF(c.x() - out - 10, c.y() - out, 2 * (out + 10), 2 * out));
    p.setPen(QPen(yLoop, 2));
    p.drawRect(QRectF(c.x() - in, c.y() - out - 4, 2 * in, 2 * (out + 4)));
    p.drawRect(QRectF(c.x() - out, c.y() - out - 10, 2 * out, 2 * (out + 10)));
    // Vertical bars along the socket walls.
    for (int i = -1; i <= 1; ++i) {
        barDot(p, {c.x() + i * s * 0.08, hole.top() - 6});
        barDot(p, {c.x() + i * s * 0.08, hole.bottom() + 6});
        barDot(p, {hole.left() - 6, c.y() + i * s * 0.08});
        barDot(p, {hole.right() + 6, c.y() + i * s * 0.08});
    }
    const double right = c.x() + s * 0.42;
    callout(p, {c.x() + out, c.y() - in}, {right, c.y() - in - 6}, QStringLiteral("As1,h,x"));
    callout(p, {c.x() + out + 10, c.y() - out}, {right, c.y() - out - 12}, QStringLiteral("As2,h,x"));
    callout(p, {c.x() - in, c.y() + out}, {w * 0.02, c.y() + out + 28}, QStringLiteral("As1,h,y"));
    callout(p, {c.x() - out, c.y() + out + 10}, {w * 0.02, c.y() + out + 46}, QStringLiteral("As2,h,y"));
    callout(p, {hole.right() + 6, c.y()}, {right, c.y() + 20}, QStringLiteral("As v,x"));
    callout(p, {c.x(), hole.bottom() + 6}, {right, c.y() + out + 40}, QStringLiteral("As v,y"));
    // Axes: x to the right, y downwards.
    p.setPen(QPen(kLine, 1));
    const QPointF o(w * 0.04, h * 0.06);
    p.drawLine(o, o + QPointF(40, 0));
    p.drawLine(o + QPointF(40, 0), o + QPointF(34, -4));
    p.drawLine(o + QPointF(40, 0), o + QPointF(34, 4));
    p.drawLine(o, o + QPointF(0, 40));
    p.drawLine(o + QPointF(0, 40), o + QPointF(-4, 34));
    p.drawLine(o + QPointF(0, 40), o + QPointF(4, 34));
    text(p, o.x() + 44, o.y() + 4, QStringLiteral("x"));
    text(p, o.x() - 3, o.y() + 54, QStringLiteral("y"));
    return img;
}

} // namespace padfooting
