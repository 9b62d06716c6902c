#pragma once

#include "controls/widesheet/wide_sheet.h"

#include <QIcon>
#include <QImage>

#include <cstdint>

namespace widesheet {

// A picture as the controls keep it: a bitmap or an icon, with its size in
// HiMetric units (2540 per inch).
struct StdPicture {
    enum Kind : int { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };
    int Type = None;
    QImage bitmap;
    QIcon icon;
    int Width = 0;  // HiMetric
    int Height = 0; // HiMetric

    static StdPicture fromImage(const QImage& image);
    static StdPicture fromIcon(const QIcon& icon, QSize size = QSize(32, 32));
    bool isSet() const { return Type != None && (!bitmap.isNull() || !icon.isNull()); }
    // The size in pixels, rounded.
    QSize pixelSize() const;
};

// Drawing a picture with one colour transparent, or in the etched look of a
// disabled button, onto an image.
class PaintEffects {
public:
    void PaintTransparentDC(QImage& dest, int xDest, int yDest, int Width, int Height, const QImage& src,
                            int xSrc, int ySrc, Color clrMask) const;
    void PaintDisabledDC(QImage& dest, int xDest, int yDest, int Width, int Height, const QImage& src, int xSrc,
                         int ySrc, Color clrMask, Color clrHighlight, Color clrShadow) const;
    // The transparent colour is the picture's top-left pixel (0xC0C0C0 when
    // it cannot be read). No picture, or a metafile, fails with error 481.
    void PaintTransCornerStdPic(QImage& dest, int xDest, int yDest, int Width, int Height, const StdPicture& picSource,
                                int xSrc, int ySrc) const;
    void PaintDisabledCornerStdPic(QImage& dest, int xDest, int yDest, int Width, int Height,
                                   const StdPicture& picSource, int xSrc, int ySrc) const;

    static std::int32_t GetRedAmount(std::int32_t iColor) { return iColor % 256; }
    static std::int32_t GetGreenAmount(std::int32_t iColor) { return (iColor / 256) % 256; }
    static std::int32_t GetBlueAmount(std::int32_t iColor) { return (iColor / 65536) % 256; }
    static Color AverageColors(std::int32_t iColor1, std::int32_t iColor2);

private:
    // The picture as an image to copy from, and its corner colour.
    QImage sourceOf(const StdPicture& pic, int Width, int Height, Color& corner) const;
};

} // namespace widesheet
