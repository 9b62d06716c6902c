#pragma once

#include "platform/core/colors.h"
#include "platform/ui/canvas_fonts.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace platform {

using platform::ColorValue;

enum ScaleModeValue : int {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

enum DrawStyleValue : int {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6,
};

// Fill patterns of boxes and circles. 4 falls from the upper left to the
// lower right ("\\\\"), 5 rises from the lower left to the upper right ("////").
enum FillStyleValue : int {
    vbFSSolid = 0,
    vbFSTransparent = 1,
    vbHorizontalLine = 2,
    vbVerticalLine = 3,
    vbDownwardDiagonal = 4,
    vbUpwardDiagonal = 5,
    vbCross = 6,
    vbDiagonalCross = 7,
};

enum DrawModeValue : int {
    vbInvert = 6,
    vbXorPen = 7,
    vbCopyPen = 13,
};

// The "B" and "BF" options of Line.
enum class LineKind { Plain, Box, FilledBox };

// The drawing model of picture boxes and the printer: a user coordinate
// system over the device, a current point, pen, fill and font settings and
// the drawing calls. Drawing code is written once against this class; the
// picture box, the printer and the recording surface of the tests carry it
// out. Nothing here throws: a call the device cannot do is skipped.
class Canvas {
public:
    virtual ~Canvas() = default;

    // --- coordinate system ---
    // User coordinates: (x1, y1) is the top left, (x2, y2) the bottom right
    // corner; y2 < y1 makes y grow upward.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to twips from the top left.
    void Scale();
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // --- pen, fill and background ---
    ColorValue ForeColor() const { return foreColor_; }
    void setForeColor(ColorValue c) { foreColor_ = c; }
    ColorValue BackColor() const { return backColor_; }
    virtual void setBackColor(ColorValue c) { backColor_ = c; }
    ColorValue FillColor() const { return fillColor_; }
    void setFillColor(ColorValue c) { fillColor_ = c; }
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    // Line width in device pixels, whatever the scale.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style);
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int mode);

    // --- font ---
    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& f) { font_ = f; }
    QString FontName() const { return font_.name; }
    void setFontName(const QString& name);
    double FontSize() const { return font_.size; }
    void setFontSize(double points);
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool on) { font_.underline = on; }
    bool FontStrikethru() const { return font_.strikethrough; }
    void setFontStrikethru(bool on) { font_.strikethrough = on; }
    // True: text is drawn over what is there; false: on a box of the back colour.
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    // --- drawing ---
    // Line (x1, y1)-(x2, y2), colour[, B | BF]; the current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<ColorValue> color = std::nullopt,
              LineKind kind = LineKind::Plain);
    // Line -(x2, y2): from the current point.
    void LineTo(double x2, double y2, std::optional<ColorValue> color = std::nullopt, LineKind kind = LineKind::Plain);
    // Circle (x, y), r, colour[, start, end[, aspect]]. The radius is in
    // horizontal units; angles in radians, counterclockwise on the device from
    // the 3 o'clock direction; a negative angle also draws the radius to that
    // end. The current point moves to the centre.
    void Circle(double x, double y, double radius, std::optional<ColorValue> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                std::optional<double> aspect = std::nullopt);
    void PSet(double x, double y, std::optional<ColorValue> color = std::nullopt);
    // A closed polygon through the points, filled with its line colour as a
    // filled box is; fewer than three points draw nothing.
    void FilledPolygon(const QList<QPointF>& points, std::optional<ColorValue> color = std::nullopt);
    // Writes text with its top-left corner at the current point. Ending the
    // line moves the current point to the left edge, one text height further
    // down the device; keeping it moves it behind the text.
    void Print(const QString& text, bool endLine = true);
    // Size of a text in the current font, in user units (never negative).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    // The whole picture stretched into the rectangle at (x, y) with width w
    // and height h in user units.
    void PaintPicture(const QImage& picture, double x, double y, double w, double h);
    // Clears to the back colour; the current point goes to (0, 0).
    void Cls();

    // --- conversions ---
    // A point in user units on the device, in device pixels from its top left.
    QPointF toDevice(double x, double y) const;
    QPointF fromDevice(QPointF devicePixels) const;
    // Device pixels per user unit (negative when the axis runs the other way).
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // Resolution of the device in dots per inch and its drawable size in pixels.
    virtual double dpi() const = 0;
    virtual QSizeF deviceSize() const = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

    // What the backends carry out. Coordinates are user units; the settings
    // (colours, width, style, fill, font) are read from this object.
    virtual void drawLine(QPointF a, QPointF b, ColorValue color) = 0;
    virtual void drawBox(QPointF a, QPointF b, ColorValue color, bool filled) = 0;
    // A full ellipse when start and end are empty; radii in device pixels.
    virtual void drawEllipse(QPointF centre, double radiusX, double radiusY, ColorValue color,
                             std::optional<double> start, std::optional<double> end) = 0;
    virtual void drawPoint(QPointF p, ColorValue color) = 0;
    virtual void drawFilledPolygon(const QList<QPointF>& points, ColorValue color) = 0;
    virtual void drawText(QPointF topLeft, const QString& text) = 0;
    virtual void drawPicture(const QImage& picture, QPointF topLeft, QPointF bottomRight) = 0;
    virtual void clear() = 0;
    // An output that draws nothing (an empty Print): a printer starts its
    // document on it as on any other.
    virtual void beginOutput() {}
    // False while the device cannot draw (a printer that is not there): every
    // drawing call is then skipped.
    virtual bool canDraw() const { return true; }

    // Every setting back to that of a fresh canvas.
    void restoreDefaults();

    // Size of a text in the current font, in device pixels.
    QSizeF textSizeInPixels(const QString& text) const;

private:
    double unitsPerPixel(bool vertical) const;

    int scaleMode_ = vbTwips;
    // User scale, kept as given while the mode is user.
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
    double currentX_ = 0, currentY_ = 0;
    ColorValue foreColor_ = 0x000000;
    ColorValue backColor_ = 0xFFFFFF;
    ColorValue fillColor_ = 0x000000;
    int fillStyle_ = vbFSTransparent;
    int drawWidth_ = 1;
    int drawStyle_ = vbSolid;
    int drawMode_ = vbCopyPen;
    FontSpec font_;
    bool fontTransparent_ = true;
};

// A canvas with pages: the printer, and the recording surface when it stands
// in for the printer.
class PagedCanvas : public Canvas {
public:
    // Ends the page and starts the next; the current point goes to the top left.
    virtual void NewPage() = 0;
    // Sends the document; the next output starts a new one.
    virtual void EndDoc() = 0;
    // Discards the document; nothing happens when none is open.
    virtual void KillDoc() = 0;
    // Number of the current page, 1 on the first.
    virtual int Page() const = 0;
};

} // namespace platform
