/*
 * Keeps a drawing surface's coordinate scale, pen, fill and font settings and current point, and
 * turns drawing calls into lower-level draw calls. Conversions between units and pixels go through
 * unitsPerPixel(), which depends on the scale mode, the resolution and, for a user scale, the
 * device size. Drawing methods first reject unusable arguments, then draw if canDraw() allows it.
 * Lines, circles, points and text move the current point even when nothing is drawn, so later
 * relative output starts from the same place; polygons and pictures leave it alone.
 */
#include "platform/ui/canvas.h"

#include <QFontMetricsF>

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double twipsPerInch = 1440.0;

bool finite(double v) { return std::isfinite(v); }

} // namespace

// Returns the size of one pixel in the current unit. In twips at 96 dpi that is 1440 / 96 = 15; in
// characters it is 15 / 120 = 0.125 across and 15 / 240 = 0.0625 down. A user scale whose end lies
// below its start gives a negative result, which flips that axis, so callers that need a length
// take the absolute value.
double Canvas::unitsPerPixel(bool vertical) const
{
    const double d = dpi() > 0 ? dpi() : 96.0;
    switch (scaleMode_) {
    case vbUser: {
        const QSizeF size = deviceSize();
        const double pixels = vertical ? size.height() : size.width();
        // A device with no extent counts as one pixel, which avoids a division by zero.
        return (vertical ? userHeight_ : userWidth_) / (pixels > 0 ? pixels : 1.0);
    }
    case vbPoints:
        return 72.0 / d;
    case vbPixels:
        return 1.0;
    case vbCharacters:
        return twipsPerInch / d / (vertical ? 240.0 : 120.0);
    case vbInches:
        return 1.0 / d;
    case vbMillimeters:
        return 25.4 / d;
    case vbCentimeters:
        return 2.54 / d;
    case vbTwips:
    default:
        return twipsPerInch / d;
    }
}

double Canvas::pixelsPerUnitX() const { return 1.0 / unitsPerPixel(false); }
double Canvas::pixelsPerUnitY() const { return 1.0 / unitsPerPixel(true); }

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    // Equal ends would give a zero span, and toDevice() divides by a value derived from it.
    // Reversed ends are accepted: Scale(0, 100, 200, 0) puts y = 100 at the top edge and y = 0 at
    // the bottom.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 == x2 || y1 == y2)
        return;
    scaleMode_ = vbUser;
    userLeft_ = x1;
    userTop_ = y1;
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
}

void Canvas::restoreDefaults()
{
    scaleMode_ = vbTwips;
    userLeft_ = 0;
    userTop_ = 0;
    // The spans reset to 1 rather than 0 because they end up as divisors.
    userWidth_ = 1;
    userHeight_ = 1;
    currentX_ = 0;
    currentY_ = 0;
    foreColor_ = 0x000000;
    backColor_ = 0xFFFFFF;
    fillColor_ = 0x000000;
    fillStyle_ = vbFSTransparent;
    drawWidth_ = 1;
    drawStyle_ = vbSolid;
    drawMode_ = vbCopyPen;
    font_ = FontSpec();
    fontTransparent_ = true;
}

// Only the mode changes here; the stored user scale is ignored until vbUser is in force again.
void Canvas::Scale() { setScaleMode(vbTwips); }

// An unknown mode leaves the scale as it was. The current point keeps its numbers and is not
// converted to the new unit.
void Canvas::setScaleMode(int mode)
{
    if (mode < vbUser || mode > vbCentimeters)
        return;
    if (mode == vbUser && scaleMode_ != vbUser) {
        // The user scale starts from the one in force.
        const double w = ScaleWidth(), h = ScaleHeight();
        userLeft_ = 0;
        userTop_ = 0;
        userWidth_ = w != 0 ? w : 1;
        userHeight_ = h != 0 ? h : 1;
    }
    scaleMode_ = mode;
}

double Canvas::ScaleLeft() const { return scaleMode_ == vbUser ? userLeft_ : 0.0; }
double Canvas::ScaleTop() const { return scaleMode_ == vbUser ? userTop_ : 0.0; }

double Canvas::ScaleWidth() const
{
    if (scaleMode_ == vbUser)
        return userWidth_;
    return deviceSize().width() * unitsPerPixel(false);
}

double Canvas::ScaleHeight() const
{
    if (scaleMode_ == vbUser)
        return userHeight_;
    return deviceSize().height() * unitsPerPixel(true);
}

void Canvas::setScaleLeft(double v)
{
    if (!finite(v))
        return;
    // The switch to vbUser has to come first: coming from another mode it sets userLeft_ to 0 and
    // would wipe out the new value. The other three scale setters depend on the same order.
    setScaleMode(vbUser);
    userLeft_ = v;
}

void Canvas::setScaleTop(double v)
{
    if (!finite(v))
        return;
    setScaleMode(vbUser);
    userTop_ = v;
}

void Canvas::setScaleWidth(double v)
{
    if (!finite(v) || v == 0)
        return;
    setScaleMode(vbUser);
    userWidth_ = v;
}

void Canvas::setScaleHeight(double v)
{
    if (!finite(v) || v == 0)
        return;
    setScaleMode(vbUser);
    userHeight_ = v;
}

void Canvas::setFillStyle(int style)
{
    if (style >= vbFSSolid && style <= vbDiagonalCross)
        fillStyle_ = style;
}

void Canvas::setDrawWidth(int pixels)
{
    if (pixels >= 1 && pixels <= 32767)
        drawWidth_ = pixels;
}

void Canvas::setDrawStyle(int style)
{
    if (style >= vbSolid && style <= vbInsideSolid)
        drawStyle_ = style;
}

void Canvas::setDrawMode(int mode)
{
    if (mode >= 1 && mode <= 16)
        drawMode_ = mode;
}

void Canvas::setFontName(const QString& name)
{
    if (!name.trimmed().isEmpty())
        font_.name = name.trimmed();
}

void Canvas::setFontSize(double points)
{
    // A rejected size leaves the previous one in place, as with the other range-checked setters.
    if (finite(points) && points > 0 && points <= 2160)
        font_.size = points;
}

// Subtracts the origin and then divides by the signed unit size, so flipped axes need no special
// case; fromDevice() is the exact reverse.
QPointF Canvas::toDevice(double x, double y) const
{
    return QPointF((x - ScaleLeft()) / unitsPerPixel(false), (y - ScaleTop()) / unitsPerPixel(true));
}

QPointF Canvas::fromDevice(QPointF p) const
{
    return QPointF(ScaleLeft() + p.x() * unitsPerPixel(false), ScaleTop() + p.y() * unitsPerPixel(true));
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<ColorValue> color, LineKind kind)
{
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return;
    const ColorValue c = color.value_or(foreColor_);
    if (canDraw()) {
        if (kind == LineKind::Plain)
            drawLine(QPointF(x1, y1), QPointF(x2, y2), c);
        else
            drawBox(QPointF(x1, y1), QPointF(x2, y2), c, kind == LineKind::FilledBox);
    }
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<ColorValue> color, LineKind kind)
{
    Line(currentX_, currentY_, x2, y2, color, kind);
}

void Canvas::Circle(double x, double y, double radius, std::optional<ColorValue> color, std::optional<double> start,
                    std::optional<double> end, std::optional<double> aspect)
{
    if (!finite(x) || !finite(y) || !finite(radius))
        return;
    if ((start && !finite(*start)) || (end && !finite(*end)) || (aspect && (!finite(*aspect) || *aspect <= 0)))
        return;
    // The radius is measured on the horizontal scale, and the vertical radius follows from it in
    // pixels, so an aspect of 1 stays round even where the two axes differ in scale. With 15 twips
    // to a pixel, a radius of 1500 and an aspect of 0.5 give 100 by 50 pixels.
    const double rx = std::abs(radius * pixelsPerUnitX());
    const double ry = rx * aspect.value_or(1.0);
    if (canDraw()) {
        // An arc needs both ends; one given alone runs to a full turn.
        std::optional<double> s = start, e = end;
        if (s || e) {
            if (!s)
                s = 0.0;
            if (!e)
                e = 2 * std::numbers::pi;
        }
        drawEllipse(QPointF(x, y), rx, ry, color.value_or(foreColor_), s, e);
    }
    currentX_ = x;
    currentY_ = y;
}

void Canvas::PSet(double x, double y, std::optional<ColorValue> color)
{
    if (!finite(x) || !finite(y))
        return;
    if (canDraw())
        drawPoint(QPointF(x, y), color.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void Canvas::FilledPolygon(const QList<QPointF>& points, std::optional<ColorValue> color)
{
    if (points.size() < 3)
        return;
    // One unusable point drops the whole polygon, before anything is drawn.
    for (const QPointF& p : points)
        if (!finite(p.x()) || !finite(p.y()))
            return;
    if (canDraw())
        drawFilledPolygon(points, color.value_or(foreColor_));
}

void Canvas::Print(const QString& text, bool endLine)
{
    QString t = text;
    // Without this, the carriage return of a "\r\n" pair would stay in the line and be measured
    // and drawn with it.
    t.remove(QLatin1Char('\r'));
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (canDraw()) {
            if (line.isEmpty())
                beginOutput();
            else
                drawText(QPointF(currentX_, currentY_), line);
        }
        const bool last = i == lines.size() - 1;
        if (last && !endLine) {
            // TextWidth() is never negative, so the sign of the axis is put back to keep the text
            // advancing to the right. Below, the same is done for the line height: at -0.5 units
            // per pixel, a 20 pixel line lowers currentY_ by 10.
            currentX_ += TextWidth(line) * (unitsPerPixel(false) < 0 ? -1 : 1);
        } else {
            currentX_ = ScaleLeft();
            currentY_ += TextHeight(line) * (unitsPerPixel(true) < 0 ? -1 : 1);
        }
    }
}

QSizeF Canvas::textSizeInPixels(const QString& text) const
{
    // Metrics at the device's resolution, whatever device is at hand.
    QImage metricsDevice(1, 1, QImage::Format_RGB32);
    // Image resolution is given in dots per metre, and an inch is 0.0254 m: 96 dpi becomes 3780.
    const int dotsPerMeter = int(std::lround(dpi() / 0.0254));
    metricsDevice.setDotsPerMeterX(dotsPerMeter);
    metricsDevice.setDotsPerMeterY(dotsPerMeter);
    const QFontMetricsF fm(screenFont(font_), &metricsDevice);
    const QString shown = isSymbolFont(font_.name) ? symbolToGreek(text) : text;
    // The height is the font's line spacing and does not depend on the text, so Print() moves down
    // a full line for an empty one too.
    return QSizeF(fm.horizontalAdvance(shown), fm.lineSpacing());
}

double Canvas::TextWidth(const QString& text) const
{
    return std::abs(textSizeInPixels(text).width() * unitsPerPixel(false));
}

double Canvas::TextHeight(const QString& text) const
{
    return std::abs(textSizeInPixels(text).height() * unitsPerPixel(true));
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, double w, double h)
{
    if (picture.isNull() || !finite(x) || !finite(y) || !finite(w) || !finite(h) || w == 0 || h == 0)
        return;
    // The picture is passed on as two opposite corners, so a negative width or height puts the
    // second corner left of or above the first on an unflipped scale.
    if (canDraw())
        drawPicture(picture, QPointF(x, y), QPointF(x + w, y + h));
}

void Canvas::Cls()
{
    if (canDraw())
        clear();
    // The point returns to 0, 0 in the current unit, whatever the origin of a user scale, while
    // Print() starts new lines at ScaleLeft().
    currentX_ = 0;
    currentY_ = 0;
}

} // namespace platform
