/*
 * Builds the splash window's look from the plain one, replacing its background and adding a
 * painted picture.
 */
#include "programs/padfooting/app/splash_texts.h"

#include <QPainter>

namespace padfooting {

common::SplashLook splashLook()
{
    common::SplashTexts texts;
    texts.title = QStringLiteral("Padora");
    texts.version = QStringLiteral("Version 5.0 - DIN 1045-1 (2008)");
    texts.description = QStringLiteral("Programm zur Bemessung von Einzelfundamenten nach DIN 1045-1 und DIN 1054");
    texts.maker = QStringLiteral("© 2011 Bramil Software");
    common::SplashLook look = common::plainSplashLook(texts);
    look.background = QColor(236, 240, 232);
    // A footing with its column along the bottom edge.
    look.picture = [](QPainter& p, const QSize& size) {
        // Fractions of the window size let the picture scale. At a height of 300 the ground starts
        // at 258, the footing spans 246 to 276 and covers part of it, and the column ends on the
        // footing's top at 246.
        const double w = size.width(), h = size.height();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(205, 170, 125));
        p.drawRect(QRectF(0, h * 0.86, w, h * 0.14));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(w * 0.3, h * 0.82, w * 0.4, h * 0.1));
        p.drawRect(QRectF(w * 0.46, h * 0.7, w * 0.08, h * 0.12));
    };
    return look;
}

} // namespace padfooting
