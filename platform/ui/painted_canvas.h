#pragma once

#include "platform/ui/canvas.h"

namespace platform {

// The drawing calls of a canvas that paints with a QPainter, the picture box
// and the printer: each runs the shared painter routine on the device's
// painter. Device gives withPainter(f), which calls f with its painter set up
// for drawing, or skips f when it has none.
template <class Device, class Base>
class PaintedCanvas : public Base {
protected:
    void drawLine(QPointF a, QPointF b, ColorValue color) override;
    void drawBox(QPointF a, QPointF b, ColorValue color, bool filled) override;
    void drawEllipse(QPointF centre, double radiusX, double radiusY, ColorValue color, std::optional<double> start,
                     std::optional<double> end) override;
    void drawPoint(QPointF p, ColorValue color) override;
    void drawFilledPolygon(const QList<QPointF>& points, ColorValue color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawPicture(const QImage& picture, QPointF topLeft, QPointF bottomRight) override;

private:
    Device& device() { return static_cast<Device&>(*this); }
};

} // namespace platform
