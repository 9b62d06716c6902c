#include "platform/ui/picture_box.h"

#include "platform/ui/metafile.h"

#include "platform/core/file_save.h"

#include "platform/ui/canvas_painter.h"
#include "platform/ui/painted_canvas_impl.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr double twipsPerPixel = kTwipsPerPixel;

int toPixels(double twips)
{
    if (!std::isfinite(twips))
        return 0;
    return twipsToPixels(std::clamp(twips, -1.0e7, 1.0e7));
}

int buttonsOf(Qt::MouseButtons b)
{
    int v = 0;
    if (b & Qt::LeftButton)
        v |= vbLeftButton;
    if (b & Qt::RightButton)
        v |= vbRightButton;
    if (b & Qt::MiddleButton)
        v |= vbMiddleButton;
    return v;
}

constexpr int dotsPerMeter96 = 3780; // 96 dpi
constexpr int maxImageSide = 16384;

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resizeImage(QSize(1, 1));
}

double PictureBox::Left() const { return x() * twipsPerPixel; }
double PictureBox::Top() const { return y() * twipsPerPixel; }
double PictureBox::Width() const { return width() * twipsPerPixel; }
double PictureBox::Height() const { return height() * twipsPerPixel; }

void PictureBox::setLeft(double twips) { move(toPixels(twips), y()); }

void PictureBox::setTop(double twips) { move(x(), toPixels(twips)); }

void PictureBox::setWidth(double twips)
{
    const int w = toPixels(twips);
    if (w >= 0) {
        resize(w, height());
        followSize();
    }
}

void PictureBox::setHeight(double twips)
{
    const int h = toPixels(twips);
    if (h >= 0) {
        resize(width(), h);
        followSize();
    }
}

void PictureBox::Move(double left, double top, double width, double height)
{
    const int w = toPixels(width), h = toPixels(height);
    if (w < 0 || h < 0)
        return;
    setGeometry(toPixels(left), toPixels(top), w, h);
    // A hidden widget hears of its new size only when shown; the image must
    // follow at once.
    followSize();
}

double PictureBox::InnerWidth() const { return innerRect().width() * twipsPerPixel; }
double PictureBox::InnerHeight() const { return innerRect().height() * twipsPerPixel; }

QRect PictureBox::innerRect() const
{
    const int b = inside_ && borderStyle_ == 1 ? 1 : 0;
    const QRect r = rect().adjusted(b, b, -b, -b);
    return QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0)));
}

void PictureBox::followSize()
{
    const QRect inner = innerRect();
    if (inside_)
        inside_->setGeometry(inner);
    resizeImage(inner.size());
}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    if (inside_)
        followSize();
    update();
}

void PictureBox::setBorderTakesRoom(bool on)
{
    if (on == BorderTakesRoom())
        return;
    QWidget* from = on ? static_cast<QWidget*>(this) : inside_;
    QWidget* to = on ? new QWidget(this) : static_cast<QWidget*>(this);
    for (QWidget* child : from->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == to)
            continue;
        const bool shown = !child->isHidden();
        child->setParent(to);
        if (shown)
            child->show();
    }
    if (on) {
        inside_ = to;
        inside_->show();
    } else {
        delete inside_;
        inside_ = nullptr;
    }
    followSize();
    update();
}

void PictureBox::placeChild(QWidget* child, double left, double top, std::optional<double> width,
                            std::optional<double> height)
{
    if (!child || child->parentWidget() != inside() || !std::isfinite(left) || !std::isfinite(top))
        return;
    const QPointF at = toDevice(left, top);
    int w = child->width(), h = child->height();
    if (width && std::isfinite(*width))
        w = int(std::lround(std::abs(*width * pixelsPerUnitX())));
    if (height && std::isfinite(*height))
        h = int(std::lround(std::abs(*height * pixelsPerUnitY())));
    child->setGeometry(int(std::lround(at.x())), int(std::lround(at.y())), w, h);
}

QRectF PictureBox::childPlace(const QWidget* child) const
{
    if (!child)
        return QRectF();
    const QPointF at = fromDevice(QPointF(child->pos()));
    return QRectF(at.x(), at.y(), std::abs(child->width() / pixelsPerUnitX()),
                  std::abs(child->height() / pixelsPerUnitY()));
}

void PictureBox::resizeImage(QSize size)
{
    // A box of no size still keeps a pixel, so drawing into it is harmless;
    // a runaway zoom must not take all memory.
    size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(maxImageSide, maxImageSide));
    if (imageSize_ == size)
        return;
    imageSize_ = size;
    if (blank_)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.setDotsPerMeterX(dotsPerMeter96);
    next.setDotsPerMeterY(dotsPerMeter96);
    next.fill(toQColor(BackColor()));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void PictureBox::materialise()
{
    if (!blank_)
        return;
    QImage next(imageSize_, QImage::Format_RGB32);
    next.setDotsPerMeterX(dotsPerMeter96);
    next.setDotsPerMeterY(dotsPerMeter96);
    next.fill(toQColor(BackColor()));
    image_ = next;
    blank_ = false;
}

QImage PictureBox::Image() const
{
    if (!blank_)
        return image_;
    QImage blank(imageSize_, QImage::Format_RGB32);
    blank.setDotsPerMeterX(dotsPerMeter96);
    blank.setDotsPerMeterY(dotsPerMeter96);
    blank.fill(toQColor(BackColor()));
    return blank;
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followSize();
}

template <class F>
void PictureBox::withPainter(F&& f)
{
    materialise();
    {
        QPainter p(&image_);
        detail::preparePainter(p, *this, true);
        f(p);
    }
    update();
}

template class PaintedCanvas<PictureBox, Canvas>;

void PictureBox::clear()
{
    if (picture_.isNull()) {
        image_ = QImage();
        blank_ = true;
        update();
        return;
    }
    materialise();
    image_.fill(toQColor(BackColor()));
    {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    // The new background shows at once, under nothing drawn since.
    if (!picture_.isNull()) {
        materialise();
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void PictureBox::setBackColor(ColorValue c)
{
    Canvas::setBackColor(c);
    // A new back colour clears the box.
    clear();
}

bool PictureBox::SavePicture(const QString& path) const
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return false;
    return saveFileAtomically(path, bmp);
}

void PictureBox::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    applyPointer();
}

void PictureBox::setMouseIcon(const QPixmap& icon)
{
    mouseIcon_ = icon;
    applyPointer();
}

void PictureBox::applyPointer()
{
    // The toolkit's shape of each standard pointer.
    static const std::pair<int, Qt::CursorShape> shapes[] = {
        {vbArrow, Qt::ArrowCursor},         {vbCrosshair, Qt::CrossCursor},         {vbIbeam, Qt::IBeamCursor},
        {vbSizePointer, Qt::SizeAllCursor}, {vbSizeAll, Qt::SizeAllCursor},         {vbSizeNESW, Qt::SizeBDiagCursor},
        {vbSizeNS, Qt::SizeVerCursor},      {vbSizeNWSE, Qt::SizeFDiagCursor},      {vbSizeWE, Qt::SizeHorCursor},
        {vbUpArrow, Qt::UpArrowCursor},     {vbHourglass, Qt::WaitCursor},          {vbNoDrop, Qt::ForbiddenCursor},
        {vbArrowHourglass, Qt::BusyCursor}, {vbArrowQuestion, Qt::WhatsThisCursor},
    };
    if (mousePointer_ == vbCustom && !mouseIcon_.isNull()) {
        setCursor(QCursor(mouseIcon_));
        return;
    }
    for (const auto& [pointer, shape] : shapes)
        if (pointer == mousePointer_) {
            setCursor(shape);
            return;
        }
    unsetCursor();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(BackColor()));
    const QPoint origin = innerRect().topLeft();
    if (!blank_) {
        const QRect r = event->rect().translated(-origin);
        p.drawImage(r.topLeft() + origin, image_, r);
    }
    if (borderStyle_ == 1) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    const QPointF u = fromDevice(event->position() - QPointF(innerRect().topLeft()));
    emit MouseDown(buttonsOf(event->button()), shiftStateOf(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF u = fromDevice(event->position() - QPointF(innerRect().topLeft()));
    emit MouseMove(buttonsOf(event->buttons()), shiftStateOf(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF u = fromDevice(event->position() - QPointF(innerRect().topLeft()));
    emit MouseUp(buttonsOf(event->button()), shiftStateOf(event->modifiers()), u.x(), u.y());
    if (pressed_ && rect().contains(event->position().toPoint()))
        emit Click();
    pressed_ = false;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit DblClick();
}

QImage LoadPicture(const QString& path, bool* damagedMetafile)
{
    if (damagedMetafile)
        *damagedMetafile = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (isMetafile(path, file.peek(6))) {
        const QImage img = metafilesSupported() ? readMetafile(file.readAll()) : QImage();
        if (damagedMetafile)
            *damagedMetafile = img.isNull() && metafilesSupported();
        return img;
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    return img;
}

} // namespace platform
