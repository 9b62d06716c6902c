/*
 * Paints small 24 by 24 icons in code, one for each command of the enum. BarCommandPicture picks
 * the strokes by command and passes them as a callback to drawn, which owns the pixmap and painter
 * and returns the finished icon. Most cases build on line, which draws a miniature diagram over a
 * bar. Nothing is cached, so each call paints anew.
 */
#include "programs/planeframe/graphics/command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace planeframe {

namespace {

const QColor Ink(40, 40, 40);

QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    // All coordinates below are pixels of this 24 by 24 square, with y growing downwards.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

// A line along the bar at y0 with the ordinates f(0..1), filled lightly.
void line(QPainter& p, double y0, double left, double right, QColor c, const std::function<double(double)>& f)
{
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(left, y0), QPointF(right, y0));
    QPainterPath path;
    path.moveTo(left, y0);
    // Thirteen points at steps of 1/12. A positive f hangs below the bar, since it is added to y.
    for (int i = 0; i <= 12; ++i)
        path.lineTo(left + (right - left) * i / 12.0, y0 + f(i / 12.0));
    path.lineTo(right, y0);
    p.setPen(QPen(c, 1.2));
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 70));
    p.drawPath(path);
    // The painter is shared, so a brush left set would fill the shapes drawn next.
    p.setBrush(Qt::NoBrush);
}

} // namespace

QIcon BarCommandPicture(BarCommand command)
{
    return drawn([command](QPainter& p) {
        const QColor red(200, 30, 30), blue(30, 90, 200), green(30, 140, 60), brown(150, 100, 50);
        switch (command) {
        case BarCommand::NormalForceLine:
            line(p, 8, 3, 21, green, [](double) { return 7.0; });
            p.setPen(QPen(green, 1.5));
            p.drawLine(QPointF(12, 9.5), QPointF(12, 13.5));
            break;
        case BarCommand::SoilPressure:
            // The bar on its bed, the pressures pointing up into it.
            p.setPen(QPen(Ink, 2));
            p.drawLine(QPointF(3, 6), QPointF(21, 6));
            p.setPen(QPen(brown, 1.2));
            p.setBrush(QColor(brown.red(), brown.green(), brown.blue(), 70));
            p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(21, 7), QPointF(21, 14), QPointF(3, 20)}));
            for (double x : {6.0, 12.0, 18.0}) {
                // Follows the sloped lower edge from (3, 20) to (21, 14): x = 12 gives 20 - 9 / 18
                // * 6 = 17.
                const double bottom = 20 - (x - 3) / 18 * 6;
                p.drawLine(QPointF(x, bottom), QPointF(x, 9));
                p.drawLine(QPointF(x, 8), QPointF(x - 1.5, 10.5));
                p.drawLine(QPointF(x, 8), QPointF(x + 1.5, 10.5));
            }
            break;
        case BarCommand::AllLines:
            line(p, 5, 2, 10, red, [](double x) { return 12 * x * (1 - x); });
            // Runs from +4 through zero at the middle to -4, so the band changes sides.
            line(p, 5, 14, 22, blue, [](double x) { return 4 - 8 * x; });
            line(p, 16, 2, 10, green, [](double) { return 4.0; });
            line(p, 16, 14, 22, QColor(20, 150, 160), [](double x) { return 4 * std::sin(M_PI * x); });
            break;
        case BarCommand::Summary:
            // A short sheet: a bar over a few lines of values.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(3, 2, 18, 20);
            p.setPen(QPen(blue, 2));
            p.drawLine(QPointF(6, 6), QPointF(18, 6));
            p.setPen(QPen(QColor(80, 80, 80), 1));
            for (int y = 10; y <= 18; y += 4) {
                p.drawLine(6, y, 10, y);
                p.drawLine(13, y, 18, y);
            }
            break;
        case BarCommand::LimitValues:
            // max above, min below the bar: the envelope.
            line(p, 12, 3, 21, red, [](double x) { return -9 * x * (1 - x) * 4 / 3; });
            line(p, 12, 3, 21, blue, [](double x) { return 7 * x * (1 - x) * 4 / 3; });
            break;
        }
    });
}

} // namespace planeframe
