#include "platform/ui/canvas_painter.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace platform::detail {

namespace {

QPen penFor(const Canvas& canvas, ColorValue color)
{
    QPen pen(toQColor(color));
    pen.setWidth(canvas.DrawWidth());
    switch (canvas.DrawStyle()) {
    case vbDash:
        pen.setStyle(Qt::DashLine);
        break;
    case vbDot:
        pen.setStyle(Qt::DotLine);
        break;
    case vbDashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    case vbDashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case vbInvisible:
        pen.setStyle(Qt::NoPen);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    pen.setCapStyle(canvas.DrawWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush fillBrush(const Canvas& canvas)
{
    const QColor c = toQColor(canvas.FillColor());
    switch (canvas.FillStyle()) {
    case vbFSSolid:
        return QBrush(c, Qt::SolidPattern);
    case vbHorizontalLine:
        return QBrush(c, Qt::HorPattern);
    case vbVerticalLine:
        return QBrush(c, Qt::VerPattern);
    case vbDownwardDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case vbUpwardDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case vbCross:
        return QBrush(c, Qt::CrossPattern);
    case vbDiagonalCross:
        return QBrush(c, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

QPointF dev(const Canvas& canvas, QPointF user) { return canvas.toDevice(user.x(), user.y()); }

} // namespace

void preparePainter(QPainter& p, const Canvas& canvas, bool rasterDevice)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (rasterDevice) {
        if (canvas.DrawMode() == vbInvert)
            mode = QPainter::RasterOp_NotDestination;
        else if (canvas.DrawMode() == vbXorPen)
            mode = QPainter::RasterOp_SourceXorDestination;
    }
    p.setCompositionMode(mode);
}

void paintLine(QPainter& p, const Canvas& canvas, QPointF a, QPointF b, ColorValue color)
{
    p.setPen(penFor(canvas, color));
    p.setBrush(Qt::NoBrush);
    p.drawLine(dev(canvas, a), dev(canvas, b));
}

void paintBox(QPainter& p, const Canvas& canvas, QPointF a, QPointF b, ColorValue color, bool filled)
{
    const QRectF r = QRectF(dev(canvas, a), dev(canvas, b)).normalized();
    if (filled) {
        // A filled box takes the line colour, not the fill settings.
        p.setPen(penFor(canvas, color));
        p.setBrush(QBrush(toQColor(color)));
    } else {
        p.setPen(penFor(canvas, color));
        p.setBrush(fillBrush(canvas));
    }
    p.drawRect(r);
}

void paintFilledPolygon(QPainter& p, const Canvas& canvas, const QList<QPointF>& points, ColorValue color)
{
    QPolygonF device;
    device.reserve(points.size());
    for (const QPointF& q : points)
        device.append(dev(canvas, q));
    p.setPen(penFor(canvas, color));
    p.setBrush(QBrush(toQColor(color)));
    p.drawPolygon(device);
}

void paintEllipse(QPainter& p, const Canvas& canvas, QPointF centre, double radiusX, double radiusY, ColorValue color,
                  std::optional<double> start, std::optional<double> end)
{
    const QPointF c = dev(canvas, centre);
    const QRectF r(c.x() - radiusX, c.y() - radiusY, 2 * radiusX, 2 * radiusY);
    p.setPen(penFor(canvas, color));
    if (!start || !end) {
        p.setBrush(fillBrush(canvas));
        p.drawEllipse(r);
        return;
    }
    const double s = std::abs(*start), e = std::abs(*end);
    double span = e - s;
    if (span <= 0)
        span += 2 * std::numbers::pi;
    const int qs = int(std::lround(s * 180.0 / std::numbers::pi * 16.0));
    const int qspan = int(std::lround(span * 180.0 / std::numbers::pi * 16.0));
    if (*start < 0 && *end < 0) {
        p.setBrush(fillBrush(canvas));
        p.drawPie(r, qs, qspan);
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, qs, qspan);
    auto radiusTo = [&](double angle) {
        p.drawLine(c, QPointF(c.x() + radiusX * std::cos(angle), c.y() - radiusY * std::sin(angle)));
    };
    if (*start < 0)
        radiusTo(s);
    if (*end < 0)
        radiusTo(e);
}

void paintPoint(QPainter& p, const Canvas& canvas, QPointF at, ColorValue color)
{
    const QPointF c = dev(canvas, at);
    const QColor q = toQColor(color);
    if (canvas.DrawWidth() <= 1) {
        p.setPen(QPen(q, 1));
        p.drawPoint(c);
        return;
    }
    const double r = canvas.DrawWidth() / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(q);
    p.drawEllipse(c, r, r);
}

void paintText(QPainter& p, const Canvas& canvas, QPointF topLeft, const QString& text)
{
    const QFont font = screenFont(canvas.Font());
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const QString shown = isSymbolFont(canvas.FontName()) ? symbolToGreek(text) : text;
    const QPointF at = dev(canvas, topLeft);
    if (!canvas.FontTransparent())
        p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(shown), fm.lineSpacing())), toQColor(canvas.BackColor()));
    p.setPen(QPen(toQColor(canvas.ForeColor())));
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), shown);
}

void paintPicture(QPainter& p, const Canvas& canvas, const QImage& picture, QPointF topLeft, QPointF bottomRight)
{
    const QRectF target = QRectF(dev(canvas, topLeft), dev(canvas, bottomRight)).normalized();
    p.drawImage(target, picture, QRectF(picture.rect()));
}

} // namespace platform::detail
