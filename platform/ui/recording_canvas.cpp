/*
 * Keeps each drawing call as an entry in a list instead of painting it, so that tests can inspect
 * what was drawn, with which settings and on which page. The draw methods get a pre-filled entry
 * from make(), add their geometry and append it. They also set open_, which decides whether
 * EndDoc() or KillDoc() counts a document; the entries themselves stay until forget().
 */
#include "platform/ui/recording_canvas.h"

#include <cmath>

namespace platform {

// A resolution that is zero, negative or not a number falls back to 96 dpi.
RecordingCanvas::RecordingCanvas(QSizeF devicePixels, double dpi) : size_(devicePixels), dpi_(dpi > 0 ? dpi : 96.0) {}

RecordingCanvas RecordingCanvas::printerPage()
{
    // A4 is 210 x 297 mm; 5 mm in from each edge leaves 200 x 287 mm.
    RecordingCanvas c(QSizeF(200.0 / 25.4 * 600.0, 287.0 / 25.4 * 600.0), 600.0);
    c.setScaleMode(vbMillimeters);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    return c;
}

RecordedPrimitive RecordingCanvas::make(RecordedPrimitive::Kind kind, ColorValue color) const
{
    // The settings are copied now, so later changes of font, colour or pen do not alter entries
    // already recorded.
    RecordedPrimitive r;
    r.kind = kind;
    r.page = page_;
    r.color = color;
    r.fillColor = FillColor();
    r.fillStyle = FillStyle();
    r.drawWidth = DrawWidth();
    r.drawStyle = DrawStyle();
    r.font = Font();
    r.fontTransparent = FontTransparent();
    r.backColor = BackColor();
    return r;
}

void RecordingCanvas::drawLine(QPointF a, QPointF b, ColorValue color)
{
    RecordedPrimitive r = make(RecordedPrimitive::Kind::Line, color);
    r.p1 = a;
    r.p2 = b;
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawFilledPolygon(const QList<QPointF>& points, ColorValue color)
{
    RecordedPrimitive r = make(RecordedPrimitive::Kind::FilledPolygon, color);
    // front() needs at least one corner; an empty list must not get here.
    r.p1 = points.front();
    r.points = points;
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawBox(QPointF a, QPointF b, ColorValue color, bool filled)
{
    RecordedPrimitive r = make(filled ? RecordedPrimitive::Kind::FilledBox : RecordedPrimitive::Kind::Box, color);
    r.p1 = a;
    r.p2 = b;
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawEllipse(QPointF centre, double radiusX, double radiusY, ColorValue color,
                                  std::optional<double> start, std::optional<double> end)
{
    // Only both angles together make an arc; with one missing, the entry is a full circle and the
    // other angle is dropped.
    const bool arc = start && end;
    RecordedPrimitive r = make(arc ? RecordedPrimitive::Kind::Arc : RecordedPrimitive::Kind::Circle, color);
    r.p1 = centre;
    // The radius comes in device pixels and is stored in user units: at 600 dpi in millimetres,
    // 236.2 pixels / 23.62 per mm = 10 mm. abs() keeps it positive on an axis that runs backwards.
    r.radius = radiusX / std::abs(pixelsPerUnitX());
    // A zero horizontal radius would divide by zero, so the aspect is then taken as 1.
    r.aspect = radiusX > 0 ? radiusY / radiusX : 1.0;
    if (arc) {
        r.start = *start;
        r.end = *end;
    }
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawPoint(QPointF p, ColorValue color)
{
    RecordedPrimitive r = make(RecordedPrimitive::Kind::Point, color);
    r.p1 = p;
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawText(QPointF topLeft, const QString& text)
{
    RecordedPrimitive r = make(RecordedPrimitive::Kind::Text, ForeColor());
    r.p1 = topLeft;
    r.text = text;
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::drawPicture(const QImage& picture, QPointF topLeft, QPointF bottomRight)
{
    RecordedPrimitive r = make(RecordedPrimitive::Kind::Picture, 0);
    r.p1 = topLeft;
    r.p2 = bottomRight;
    r.pictureSize = QSizeF(picture.size());
    primitives_.append(r);
    open_ = true;
}

void RecordingCanvas::clear()
{
    // Clearing is recorded like a drawing call: earlier entries remain, and open_ is not set here.
    primitives_.append(make(RecordedPrimitive::Kind::Clear, BackColor()));
}

void RecordingCanvas::NewPage()
{
    // A page change alone already counts as a document, even if nothing is drawn.
    open_ = true;
    ++page_;
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingCanvas::EndDoc()
{
    // Ending without any output counts nothing.
    if (open_)
        ++documentsEnded_;
    open_ = false;
    // Numbering restarts while the entries stay, so texts(1) returns the first pages of all
    // documents recorded since the last forget().
    page_ = 1;
}

void RecordingCanvas::KillDoc()
{
    if (open_)
        ++documentsKilled_;
    open_ = false;
    page_ = 1;
}

QStringList RecordingCanvas::texts(int page) const
{
    QStringList out;
    for (const RecordedPrimitive& r : primitives_) {
        if (r.kind == RecordedPrimitive::Kind::Text && (page <= 0 || r.page == page))
            out.append(r.text);
    }
    return out;
}

const RecordedPrimitive* RecordingCanvas::findText(const QString& part) const
{
    for (const RecordedPrimitive& r : primitives_) {
        if (r.kind == RecordedPrimitive::Kind::Text && r.text.contains(part))
            return &r;
    }
    return nullptr;
}

} // namespace platform
