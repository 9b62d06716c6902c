#include "programs/planeframe/print/picture_depth.h"

#include <QHash>

namespace planeframe {

double drawingDepth(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return 0;
    const QImage im = picture.convertToFormat(QImage::Format_RGB32);
    const int w = im.width(), h = im.height();
    QHash<QRgb, int> border;
    for (int x = 0; x < w; ++x) {
        ++border[im.pixel(x, 0)];
        ++border[im.pixel(x, h - 1)];
    }
    for (int y = 0; y < h; ++y) {
        ++border[im.pixel(0, y)];
        ++border[im.pixel(w - 1, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = border.cbegin(); it != border.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (row[x] != background)
                return double(y + 1) / h;
    }
    return 0;
}

} // namespace planeframe
