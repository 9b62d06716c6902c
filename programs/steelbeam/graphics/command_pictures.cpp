#include "programs/steelbeam/graphics/command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace steelbeam {

namespace {

const QColor Steel(90, 90, 110);
const QColor DarkRed(160, 0, 0), DarkBlue(0, 0, 160), Magenta(150, 0, 150), Green(0, 130, 0);

QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(pm);
}

// An I-section on the left, from y 3 to 21.
void section(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Steel);
    p.drawRect(QRectF(1, 3, 8, 2));
    p.drawRect(QRectF(1, 19, 8, 2));
    p.drawRect(QRectF(4.25, 5, 1.5, 14));
    p.setBrush(Qt::NoBrush);
}

void filled(QPainter& p, QColor c, const QPainterPath& shape)
{
    p.setPen(QPen(c, 1.2));
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
}

// The reference line of a stress figure right of the section.
void axis(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(14, 2), QPointF(14, 22));
}

// Linear over the depth: compression at the top, tension at the bottom.
void normalStress(QPainter& p, QColor c)
{
    QPainterPath s;
    s.addPolygon(QPolygonF({QPointF(14, 3), QPointF(9.5, 3), QPointF(18.5, 21), QPointF(14, 21), QPointF(14, 3)}));
    filled(p, c, s);
}

// The parabola of the shear stress, largest at the web's middle.
QPainterPath shearParabola(double reach)
{
    QPainterPath s;
    s.moveTo(14, 3);
    for (int i = 0; i <= 18; ++i) {
        const double t = i / 18.0;
        s.lineTo(14 + reach * 4 * t * (1 - t), 3 + 18 * t);
    }
    s.closeSubpath();
    return s;
}

void normal(QPainter& p)
{
    section(p);
    normalStress(p, DarkRed);
    axis(p);
}

void shear(QPainter& p)
{
    section(p);
    filled(p, DarkBlue, shearParabola(8));
    axis(p);
}

// Both stresses put together: the bending triangle and the shear bulge.
void equivalent(QPainter& p)
{
    section(p);
    QPainterPath s;
    s.moveTo(14, 3);
    for (int i = 0; i <= 18; ++i) {
        const double t = i / 18.0;
        const double bending = 8 * std::abs(1 - 2 * t), web = 5 * 4 * t * (1 - t);
        s.lineTo(14 + std::max(bending, web) + 0.5, 3 + 18 * t);
    }
    s.lineTo(14, 21);
    s.closeSubpath();
    filled(p, Magenta, s);
    axis(p);
}

// The utilisation along the beam under the limit 1: a beam, a filled
// line of eta under it and the dashed limit.
void utilisation(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(2, 5), QPointF(22, 5));
    QPainterPath s;
    s.moveTo(2, 5);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        s.lineTo(2 + i, 5 + 13 * 4 * t * (1 - t));
    }
    s.lineTo(22, 5);
    filled(p, Green, s);
    p.setPen(QPen(QColor(220, 0, 0), 1.2, Qt::DashLine));
    p.drawLine(QPointF(2, 20.5), QPointF(22, 20.5));
}

} // namespace

QIcon commandPicture(CommandPicture kind)
{
    switch (kind) {
    case CommandPicture::NormalStress: return drawn(normal);
    case CommandPicture::ShearStress: return drawn(shear);
    case CommandPicture::EquivalentStress: return drawn(equivalent);
    case CommandPicture::Utilisation: return drawn(utilisation);
    }
    return {};
}

} // namespace steelbeam
