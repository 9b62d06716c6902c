#include "programs/crackwidth/app/sketches.h"

#include <QPainter>
#include <QPolygonF>

namespace crackwidth {

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 220;

void section(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(215, 215, 215));
    p.drawRect(70, 30, 100, 150);
    p.setBrush(Qt::black);
    for (int x : {85, 120, 155}) {
        p.drawEllipse(QPointF(x, 45), 4, 4);
        p.drawEllipse(QPointF(x, 165), 4, 4);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(190, 30, 190, 180);
    p.drawText(QRectF(195, 95, 40, 20), QStringLiteral("h"));
    p.drawLine(70, 195, 170, 195);
    p.drawText(QRectF(115, 198, 20, 20), QStringLiteral("b"));
    p.drawLine(50, 165, 50, 180);
    p.drawText(QRectF(20, 160, 28, 20), QStringLiteral("d1"));
}

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    const QPointF n(-d.y(), d.x());
    p.drawPolygon(QPolygonF({to, to - 8 * d + 4 * n, to - 8 * d - 4 * n}));
}

QImage blank()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

QImage centricRestraintSketch()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    section(p);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.setBrush(QColor(0, 0, 160));
    arrow(p, QPointF(120, 105), QPointF(120, 10));
    arrow(p, QPointF(120, 105), QPointF(120, 215));
    return img;
}

QImage bendingRestraintSketch()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    section(p);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(10, 70, 50, 70), 60 * 16, 240 * 16);
    p.setBrush(QColor(160, 0, 0));
    arrow(p, QPointF(35, 140), QPointF(48, 134));
    p.drawText(QRectF(2, 40, 60, 20), QStringLiteral("Md, Nd"));
    return img;
}

QImage barDiameterSketch()
{
    QImage img(56, 36, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(QPointF(18, 18), 12, 12);
    // The diameter as a dimension line across the bar, "d" beside it.
    p.setBrush(Qt::black);
    p.drawLine(QPointF(6, 18), QPointF(30, 18));
    p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(11, 15.5), QPointF(11, 20.5)}));
    p.drawPolygon(QPolygonF({QPointF(30, 18), QPointF(25, 15.5), QPointF(25, 20.5)}));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(34, 6, 20, 22), Qt::AlignCenter, QStringLiteral("d"));
    return img;
}

} // namespace crackwidth
