#include "controls/widesheet/paint_effects.h"

#include "controls/widesheet/ws_error.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"

#include <QPainter>

namespace widesheet {

namespace {
constexpr Color WorkBitmapColor = 0xC0C0C0; // what a new work bitmap holds

QRgb plain(Color c) { return toQColor(c).rgb() & 0x00FFFFFFu; }
bool inside(const QImage& img, int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); }
QRgb pixelOf(const QImage& img, int x, int y) { return img.pixel(x, y) & 0x00FFFFFFu; }
} // namespace

StdPicture StdPicture::fromImage(const QImage& image)
{
    StdPicture p;
    p.Type = Bitmap;
    p.bitmap = image.convertToFormat(QImage::Format_RGB32);
    p.Width = int(platform::roundHalfEven(image.width() * 2540.0 / 96.0));
    p.Height = int(platform::roundHalfEven(image.height() * 2540.0 / 96.0));
    return p;
}

StdPicture StdPicture::fromIcon(const QIcon& icon, QSize size)
{
    StdPicture p;
    p.Type = Icon;
    p.icon = icon;
    p.Width = int(platform::roundHalfEven(size.width() * 2540.0 / 96.0));
    p.Height = int(platform::roundHalfEven(size.height() * 2540.0 / 96.0));
    return p;
}

QSize StdPicture::pixelSize() const
{
    return QSize(int(platform::roundHalfEven(Width * 96.0 / 2540.0)), int(platform::roundHalfEven(Height * 96.0 / 2540.0)));
}

void PaintEffects::PaintTransparentDC(QImage& dest, int xDest, int yDest, int Width, int Height, const QImage& src,
                                      int xSrc, int ySrc, Color clrMask) const
{
    const QRgb m = plain(clrMask);
    for (int j = 0; j < Height; ++j)
        for (int i = 0; i < Width; ++i) {
            if (!inside(src, xSrc + i, ySrc + j) || !inside(dest, xDest + i, yDest + j))
                continue;
            const QRgb s = pixelOf(src, xSrc + i, ySrc + j);
            if (s != m)
                dest.setPixel(xDest + i, yDest + j, s | 0xFF000000u);
        }
}

void PaintEffects::PaintDisabledDC(QImage& dest, int xDest, int yDest, int Width, int Height, const QImage& src,
                                   int xSrc, int ySrc, Color clrMask, Color clrHighlight, Color clrShadow) const
{
    if (Width <= 0 || Height <= 0)
        return;
    const QRgb m = plain(clrMask), hl = plain(clrHighlight), sh = plain(clrShadow);
    // The figure: pixels that are neither the mask colour nor nearer to white.
    std::vector<char> figure(std::size_t(Width) * std::size_t(Height), 0);
    for (int j = 0; j < Height; ++j)
        for (int i = 0; i < Width; ++i) {
            if (!inside(src, xSrc + i, ySrc + j))
                continue;
            const QRgb s = pixelOf(src, xSrc + i, ySrc + j);
            if (s == m)
                continue;
            figure[std::size_t(j) * std::size_t(Width) + std::size_t(i)] = qGray(s) < 128;
        }
    auto inFigure = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < Width && j < Height && figure[std::size_t(j) * std::size_t(Width) + std::size_t(i)];
    };
    for (int j = 0; j < Height; ++j)
        for (int i = 0; i < Width; ++i) {
            if (!inside(dest, xDest + i, yDest + j))
                continue;
            if (inFigure(i, j))
                dest.setPixel(xDest + i, yDest + j, sh | 0xFF000000u);
            else if (inFigure(i - 1, j - 1))
                dest.setPixel(xDest + i, yDest + j, hl | 0xFF000000u);
        }
}

QImage PaintEffects::sourceOf(const StdPicture& pic, int Width, int Height, Color& corner) const
{
    if (pic.Type == StdPicture::Bitmap && !pic.bitmap.isNull()) {
        corner = pixelOf(pic.bitmap, 0, 0);
        return pic.bitmap;
    }
    if (pic.Type == StdPicture::Icon && !pic.icon.isNull()) {
        // The work bitmap's corner is read before anything is drawn on it.
        corner = WorkBitmapColor;
        QImage work(std::max(1, Width), std::max(1, Height), QImage::Format_RGB32);
        work.fill(toQColor(corner));
        QPainter p(&work);
        const QSize size = pic.pixelSize();
        p.drawPixmap(0, 0, pic.icon.pixmap(size));
        return work;
    }
    if (pic.Type == StdPicture::Bitmap && pic.bitmap.isNull()) {
        corner = WorkBitmapColor;
        return QImage();
    }
    throw WsError(WsError::InvalidPicture);
}

void PaintEffects::PaintTransCornerStdPic(QImage& dest, int xDest, int yDest, int Width, int Height,
                                          const StdPicture& picSource, int xSrc, int ySrc) const
{
    Color corner = WorkBitmapColor;
    const QImage src = sourceOf(picSource, Width, Height, corner);
    if (picSource.Type == StdPicture::Icon)
        xSrc = ySrc = 0;
    PaintTransparentDC(dest, xDest, yDest, Width, Height, src, xSrc, ySrc, corner);
}

void PaintEffects::PaintDisabledCornerStdPic(QImage& dest, int xDest, int yDest, int Width, int Height,
                                             const StdPicture& picSource, int xSrc, int ySrc) const
{
    Color corner = WorkBitmapColor;
    const QImage src = sourceOf(picSource, Width, Height, corner);
    if (picSource.Type == StdPicture::Icon)
        xSrc = ySrc = 0;
    PaintDisabledDC(dest, xDest, yDest, Width, Height, src, xSrc, ySrc, corner, platform::vb3DHighlight,
                    platform::vbButtonShadow);
}

Color PaintEffects::AverageColors(std::int32_t iColor1, std::int32_t iColor2)
{
    const std::int32_t r = (GetRedAmount(iColor1) + GetRedAmount(iColor2)) / 2;
    const std::int32_t g = (GetGreenAmount(iColor1) + GetGreenAmount(iColor2)) / 2;
    const std::int32_t b = (GetBlueAmount(iColor1) + GetBlueAmount(iColor2)) / 2;
    return platform::RGB(r, g, b);
}

} // namespace widesheet
