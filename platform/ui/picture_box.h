#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/painted_canvas.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

// Mouse pointers of a picture box.
enum MousePointerValue : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

// Mouse buttons and shift state as the handlers receive them.
enum MouseButtonValue : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftValue : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// A picture box: a drawing surface backed by an image, so drawings persist,
// survive repaints and are made while the box is hidden. Geometry is in
// twips of the container (15 twips a pixel). A picture box placed inside
// another one and moved to negative Left/Top is the scrolling viewport of a
// larger drawing; the whole image is saved, the part scrolled out included.
class PictureBox : public QWidget, public PaintedCanvas<PictureBox, Canvas> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // --- geometry in twips ---
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width, double height);
    bool Visible() const { return !isHidden(); }
    void setVisible(bool on) override { QWidget::setVisible(on); }

    // Controls inside the box are placed in the box's own scale, so callers
    // give positions in their container's units. Width and height
    // are magnitudes; a control keeps its size where they are not given.
    void placeChild(QWidget* child, double left, double top, std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt);
    // A child's place in the box's scale: left, top, width and height.
    QRectF childPlace(const QWidget* child) const;

    // --- the persistent image and the background picture ---
    // The drawing as it stands (a copy).
    QImage Image() const;
    // The background picture; Cls clears to the back colour and lays it
    // under the drawing again. An empty image drops it.
    QImage Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // Kept for the programs' sake; the image always keeps the drawing.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // 0 no border, 1 a single line round the box. By default the line is
    // drawn over the edge pixels and children placed there cover it.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // A border that takes room: the box's own area (its image, scale, mouse
    // coordinates and the children in inside()) is the inner one within the
    // border. Children the box already holds move inside. Off by default.
    void setBorderTakesRoom(bool on);
    bool BorderTakesRoom() const { return inside_ != nullptr; }
    // The parent for controls in the box: its inner area while the border
    // takes room, else the box itself.
    QWidget* inside() { return inside_ ? inside_ : this; }
    // The inner size in twips: the size less a room-taking border on each side.
    double InnerWidth() const;
    double InnerHeight() const;
    void setBackColor(ColorValue c) override;
    // Writes the whole image as a BMP file; false when it could not be written.
    bool SavePicture(const QString& path) const;

    // --- pointer and tip ---
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QPixmap& icon);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }

    // Canvas
    double dpi() const override { return 96.0; }
    QSizeF deviceSize() const override { return QSizeF(imageSize_); }

signals:
    // Coordinates in the box's user units.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();

protected:
    void clear() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class PaintedCanvas<PictureBox, Canvas>;
    template <class F>
    void withPainter(F&& f);
    void resizeImage(QSize size);
    // The image as pixels, for drawing into it.
    void materialise();
    void applyPointer();
    // The inner area in the box's pixels.
    QRect innerRect() const;
    // The image and the inner area follow the box's size.
    void followSize();

    // Until something is drawn the image holds the back colour alone and
    // has no pixels: a box nobody draws into costs no memory.
    QImage image_;
    QSize imageSize_;
    bool blank_ = true;
    QImage picture_;
    QPixmap mouseIcon_;
    bool autoRedraw_ = true;
    int borderStyle_ = 0;
    QWidget* inside_ = nullptr;
    int mousePointer_ = vbDefault;
    bool pressed_ = false;
};

extern template class PaintedCanvas<PictureBox, Canvas>;

// Loads a picture file (BMP, JPG, PNG, GIF, ICO, WMF); a file that cannot be
// read gives an empty image, which paints nothing. damagedMetafile, when
// given, tells whether the file was a metafile that could not be read.
QImage LoadPicture(const QString& path, bool* damagedMetafile = nullptr);

} // namespace platform
