#include "programs/contrafter/graphics/load_sketches.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace contrafter {

namespace {

const QColor kBuilding(255, 255, 192);
const QColor kRafter(0, 0, 255);
const QColor kSnow(0, 255, 255);
const QColor kWedge(255, 0, 0);
const QColor kWedge2(0, 160, 0);

// Drawing in a 300 × 260 frame whatever the widget's size.
void setFrame(QPainter& p, const QWidget& w)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(w.rect(), Qt::white);
    p.scale(w.width() / 300.0, w.height() / 260.0);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
}

void building(QPainter& p, const QPolygonF& outline)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBuilding);
    p.drawPolygon(outline);
}

// A band of snow of height h lying on the line a-b.
void band(QPainter& p, QPointF a, QPointF b, double h, const QColor& c)
{
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({a, b, b - QPointF(0, h), a - QPointF(0, h)}));
}

// A wedge on the line a-b: height hA above a, hB above b.
void wedge(QPainter& p, QPointF a, QPointF b, double hA, double hB, const QColor& c)
{
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({a, b, b - QPointF(0, hB), a - QPointF(0, hA)}));
}

void text(QPainter& p, double x, double y, const QString& t, const QColor& c = Qt::black)
{
    p.setPen(c);
    p.drawText(QPointF(x, y), t);
}

void verticalDimension(QPainter& p, double x, double top, double bottom, const QString& t)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.drawLine(QPointF(x - 4, top), QPointF(x + 4, top));
    p.drawLine(QPointF(x - 4, bottom), QPointF(x + 4, bottom));
    text(p, x + 4, (top + bottom) / 2 + 4, t);
}

void horizontalDimension(QPainter& p, double y, double left, double right, const QString& t)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.drawLine(QPointF(left, y - 4), QPointF(left, y + 4));
    p.drawLine(QPointF(right, y - 4), QPointF(right, y + 4));
    text(p, (left + right) / 2 - 6, y - 4, t);
}

void rafter(QPainter& p, QPointF a, QPointF b, QPointF label)
{
    p.setPen(QPen(kRafter, 3));
    p.drawLine(a, b);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    text(p, label.x(), label.y(), QStringLiteral("betrachteter Sparren"), kRafter);
    f.setPixelSize(11);
    p.setFont(f);
}

} // namespace

StepPicture::StepPicture(int image, QWidget* parent)
    : QWidget(parent)
    , image_(image)
{
}

void StepPicture::setImage(int image)
{
    image_ = image;
    update();
}

void StepPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    setFrame(p, *this);
    const double ground = 235;
    if (image_ == 4 || image_ == 5) {
        // Lower building on the left, its roof rising toward the higher one.
        const QPointF eaves(20, 170), step(170, 140);
        building(p, QPolygonF({QPointF(20, ground), eaves, step, QPointF(170, ground)}));
        const bool toward = image_ == 4;
        const QPointF high1(170, toward ? 60 : 40), high2(285, toward ? 40 : 60);
        building(p, QPolygonF({QPointF(170, ground), high1, high2, QPointF(285, ground)}));
        const QPointF ls(95, 155);
        band(p, eaves, step, 8, kSnow);
        wedge(p, ls, step, 8, toward ? 55 : 45, kWedge);
        if (toward) {
            wedge(p, QPointF(130, 147.5), step, 45, 55, kWedge2);
            text(p, 215, 36, QStringLiteral("α2"));
            text(p, 120, 80, QStringLiteral("s3"), kWedge2.darker());
        }
        rafter(p, eaves, step, QPointF(25, 200));
        text(p, 40, 150, QStringLiteral("s1"));
        text(p, 140, 95, toward ? QStringLiteral("s2") : QStringLiteral("s3"), kWedge.darker());
        verticalDimension(p, 178, toward ? 60 : 40, 140, QStringLiteral("hv"));
        horizontalDimension(p, 250, 170, 285, QStringLiteral("b1"));
        horizontalDimension(p, 120, 95, 170, QStringLiteral("ls"));
    } else if (image_ == 6 || image_ == 7) {
        // Higher building on the left, the lower roof rising away from it.
        const bool trough = image_ == 7;
        const QPointF step(120, 160), ridge(285, 130);
        const QPointF high1(20, trough ? 40 : 50), high2(120, trough ? 60 : 50);
        building(p, QPolygonF({QPointF(20, ground), high1, high2, QPointF(120, ground)}));
        building(p, QPolygonF({QPointF(120, ground), step, ridge, QPointF(285, ground)}));
        band(p, step, ridge, 8, kSnow);
        const QPointF ls(200, 145.5);
        wedge(p, step, ls, trough ? 55 : 45, 8, kWedge);
        if (trough) {
            wedge(p, step, QPointF(150, 154.5), 55, 40, kWedge2);
            text(p, 60, 40, QStringLiteral("α2"));
            text(p, 150, 100, QStringLiteral("s3"), kWedge2.darker());
            horizontalDimension(p, 250, 20, 120, QStringLiteral("b1"));
            horizontalDimension(p, 120, 120, 200, QStringLiteral("ls"));
        }
        rafter(p, step, ridge, QPointF(150, 200));
        text(p, 240, 125, QStringLiteral("s1"));
        text(p, 130, 110, QStringLiteral("s2"), kWedge.darker());
        verticalDimension(p, 112, trough ? 60 : 50, 160, QStringLiteral("hv"));
    } else {
        // Type 3: a duopitch roof on the left, the lower roof rising away.
        const QPointF step(130, 170), ridge(285, 140);
        building(p, QPolygonF({QPointF(20, ground), QPointF(20, 90), QPointF(75, 40), QPointF(130, 90),
                               QPointF(130, ground)}));
        building(p, QPolygonF({QPointF(130, ground), step, ridge, QPointF(285, ground)}));
        band(p, step, ridge, 8, kSnow);
        wedge(p, step, QPointF(210, 155), 40, 8, kWedge);
        rafter(p, step, ridge, QPointF(155, 210));
        text(p, 95, 70, QStringLiteral("α2"));
        text(p, 245, 135, QStringLiteral("s1"));
        text(p, 150, 125, QStringLiteral("s2"), kWedge.darker());
        verticalDimension(p, 140, 40, 170, QStringLiteral("hv"));
    }
}

PartialLoadPicture::PartialLoadPicture(QWidget* parent)
    : QWidget(parent)
{
}

void PartialLoadPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    setFrame(p, *this);
    // The rafter rising from the eaves over its first support.
    const QPointF eaves(20, 220), top(285, 120);
    auto at = [&](double x) { return QPointF(x, eaves.y() + (x - eaves.x()) * (top.y() - eaves.y()) / (top.x() - eaves.x())); };
    p.setPen(QPen(kRafter, 3));
    p.drawLine(eaves, top);
    const QPointF support = at(70);
    p.setPen(QPen(Qt::black, 1));
    p.drawPolygon(QPolygonF({support, support + QPointF(-8, 14), support + QPointF(8, 14)}));
    text(p, 10, 245, QStringLiteral("Traufe"));
    // The trapezoid from A to A + L with its downward arrows.
    const double x1 = 120, x2 = 230;
    const QPointF s = at(x1), e = at(x2);
    const QPointF sTop = s - QPointF(0, 40), eTop = e - QPointF(0, 75);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(sTop, eTop);
    for (int i = 0; i <= 5; ++i) {
        const double t = i / 5.0;
        const QPointF foot = s + (e - s) * t;
        const QPointF head = sTop + (eTop - sTop) * t;
        p.drawLine(head, foot);
        p.drawLine(foot, foot + QPointF(-3, -6));
        p.drawLine(foot, foot + QPointF(3, -6));
    }
    text(p, x1 - 30, sTop.y(), QStringLiteral("q,li"));
    text(p, x2 + 4, eTop.y(), QStringLiteral("q,re"));
    horizontalDimension(p, 250, eaves.x(), x1, QStringLiteral("A"));
    horizontalDimension(p, 250, x1, x2, QStringLiteral("L"));
}

} // namespace contrafter
