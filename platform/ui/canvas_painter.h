#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/qt_color.h"

#include <QColor>
#include <QPainter>

#include <optional>

namespace platform::detail {

// The drawing calls of a canvas carried out with a QPainter whose
// coordinates are the canvas's device pixels. Shared by the picture box and
// the printer, so that the screen and the paper look alike.
void preparePainter(QPainter& p, const Canvas& canvas, bool rasterDevice);
void paintLine(QPainter& p, const Canvas& canvas, QPointF a, QPointF b, ColorValue color);
void paintBox(QPainter& p, const Canvas& canvas, QPointF a, QPointF b, ColorValue color, bool filled);
void paintEllipse(QPainter& p, const Canvas& canvas, QPointF centre, double radiusX, double radiusY, ColorValue color,
                  std::optional<double> start, std::optional<double> end);
void paintPoint(QPainter& p, const Canvas& canvas, QPointF at, ColorValue color);
void paintFilledPolygon(QPainter& p, const Canvas& canvas, const QList<QPointF>& points, ColorValue color);
void paintText(QPainter& p, const Canvas& canvas, QPointF topLeft, const QString& text);
void paintPicture(QPainter& p, const Canvas& canvas, const QImage& picture, QPointF topLeft, QPointF bottomRight);

} // namespace platform::detail
