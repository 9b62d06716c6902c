/*
 * Gives disabled buttons a paler picture by putting a proxy style over the application's style. Qt
 * asks the style for the picture of each icon mode; the proxy answers the disabled mode with
 * greyedPixmap() and leaves the other modes to the base style.
 */
#include "platform/ui/picture_style.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

class GreyedPictureStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        if (mode == QIcon::Disabled)
            return greyedPixmap(pixmap);
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

} // namespace

QPixmap greyedPixmap(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    // Format_ARGB32 holds straight alpha in one QRgb per pixel, so colour and alpha can be changed
    // independently below.
    QImage im = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < im.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            const QRgb c = line[x];
            // Black turns mid grey, white stays near white; 60 % cover.
            const int grey = 128 + qGray(c) * 100 / 255;
            // Opaque black becomes grey 128 with alpha 153, opaque white grey 228 with alpha 153;
            // a fully transparent pixel stays transparent.
            line[x] = qRgba(grey, grey, grey, qAlpha(c) * 3 / 5);
        }
    }
    QPixmap out = QPixmap::fromImage(im);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

void installGreyedPictures()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A second call must not wrap the proxy in another one.
    if (dynamic_cast<GreyedPictureStyle*>(QApplication::style()))
        return;
    // setStyle() deletes the style it replaces, so the proxy gets a fresh base made by name
    // instead of the running one.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new GreyedPictureStyle(base));
}

} // namespace platform
