#pragma once

#include "platform/ui/canvas.h"

#include <QList>
#include <QSizeF>

namespace platform {

// One drawing call as the recording surface kept it, in user units, with
// the settings in force when it was made.
struct RecordedPrimitive {
    enum class Kind { Line, Box, FilledBox, Circle, Arc, Point, Text, Picture, Clear, FilledPolygon };
    Kind kind = Kind::Line;
    int page = 1;
    QPointF p1;     // start, first corner, centre, point or top left of a text
    QPointF p2;     // end or second corner
    double radius = 0; // circles, in horizontal user units
    double aspect = 1;
    double start = 0, end = 0; // arcs, radians as given (a negative one draws a radius)
    QString text;
    QList<QPointF> points; // corners of a filled polygon
    QSizeF pictureSize; // pixels of a painted picture
    ColorValue color = 0;
    ColorValue fillColor = 0;
    int fillStyle = vbFSTransparent;
    int drawWidth = 1;
    int drawStyle = vbSolid;
    FontSpec font;
    bool fontTransparent = true;
    ColorValue backColor = 0xFFFFFF;
};

// A canvas that draws nothing and keeps every call, for tests. It stands in
// for a picture box (twips at 96 dpi) or for the printer (millimetres at
// 600 dpi on the printable area of an A4 page, with pages).
class RecordingCanvas : public PagedCanvas {
public:
    // A picture box of the given size in pixels at 96 dpi, scale in twips.
    explicit RecordingCanvas(QSizeF devicePixels = QSizeF(1000, 1000), double dpi = 96.0);
    // The printable area of an A4 page 5 mm in from each edge, at 600 dpi, in millimetres.
    static RecordingCanvas printerPage();

    const QList<RecordedPrimitive>& primitives() const { return primitives_; }
    // The texts in drawing order (of one page when page > 0).
    QStringList texts(int page = 0) const;
    // The first text primitive that contains part, or nullptr.
    const RecordedPrimitive* findText(const QString& part) const;
    int documentsEnded() const { return documentsEnded_; }
    int documentsKilled() const { return documentsKilled_; }
    void forget() { primitives_.clear(); }

    double dpi() const override { return dpi_; }
    QSizeF deviceSize() const override { return size_; }

    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int Page() const override { return page_; }

protected:
    void drawLine(QPointF a, QPointF b, ColorValue color) override;
    void drawBox(QPointF a, QPointF b, ColorValue color, bool filled) override;
    void drawEllipse(QPointF centre, double radiusX, double radiusY, ColorValue color, std::optional<double> start,
                     std::optional<double> end) override;
    void drawPoint(QPointF p, ColorValue color) override;
    void drawFilledPolygon(const QList<QPointF>& points, ColorValue color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawPicture(const QImage& picture, QPointF topLeft, QPointF bottomRight) override;
    void clear() override;
    void beginOutput() override { open_ = true; }

private:
    RecordedPrimitive make(RecordedPrimitive::Kind kind, ColorValue color) const;

    QSizeF size_;
    double dpi_;
    int page_ = 1;
    bool open_ = false;
    int documentsEnded_ = 0;
    int documentsKilled_ = 0;
    QList<RecordedPrimitive> primitives_;
};

} // namespace platform
