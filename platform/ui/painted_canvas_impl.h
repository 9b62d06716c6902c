#pragma once

// The bodies of PaintedCanvas, for the source of each device, which
// instantiates them where its withPainter is defined.

#include "platform/ui/canvas_painter.h"
#include "platform/ui/painted_canvas.h"

namespace platform {

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawLine(QPointF a, QPointF b, ColorValue color)
{
    device().withPainter([&](QPainter& p) { detail::paintLine(p, *this, a, b, color); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawBox(QPointF a, QPointF b, ColorValue color, bool filled)
{
    device().withPainter([&](QPainter& p) { detail::paintBox(p, *this, a, b, color, filled); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawEllipse(QPointF centre, double radiusX, double radiusY, ColorValue color,
                                              std::optional<double> start, std::optional<double> end)
{
    device().withPainter(
        [&](QPainter& p) { detail::paintEllipse(p, *this, centre, radiusX, radiusY, color, start, end); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawPoint(QPointF at, ColorValue color)
{
    device().withPainter([&](QPainter& p) { detail::paintPoint(p, *this, at, color); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawFilledPolygon(const QList<QPointF>& points, ColorValue color)
{
    device().withPainter([&](QPainter& p) { detail::paintFilledPolygon(p, *this, points, color); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawText(QPointF topLeft, const QString& text)
{
    device().withPainter([&](QPainter& p) { detail::paintText(p, *this, topLeft, text); });
}

template <class Device, class Base>
void PaintedCanvas<Device, Base>::drawPicture(const QImage& picture, QPointF topLeft, QPointF bottomRight)
{
    device().withPainter([&](QPainter& p) { detail::paintPicture(p, *this, picture, topLeft, bottomRight); });
}

} // namespace platform
