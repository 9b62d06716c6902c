#include "programs/planeframe/app/splash_look.h"

#include <QLinearGradient>
#include <QPainter>

namespace planeframe {

namespace {

// A sky-to-white gradient with a light frame sketch.
void paintPicture(QPainter& p, const QSize& size)
{
    const double w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(190, 215, 245));
    g.setColorAt(1, Qt::white);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 140, 170), 3));
    const QPointF a(w * 0.2, h * 0.85), b(w * 0.2, h * 0.55), c(w * 0.5, h * 0.42), d(w * 0.8, h * 0.55),
        e(w * 0.8, h * 0.85);
    p.drawPolyline(QPolygonF({a, b, c, d, e}));
    p.drawLine(b, d);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
}

} // namespace

common::SplashLook splashLook()
{
    common::SplashLook look;
    look.widthTwips = 13770;
    look.heightTwips = 10170;

    look.title.text = QStringLiteral("Framora");
    look.title.font.name = QStringLiteral("Arial");
    look.title.font.size = 36;
    look.title.font.underline = true;
    look.title.colour = QColor(0x00, 0x00, 0xff);
    look.title.twips = QRectF(600, 3600, 12570, 1200);

    look.version.font.name = QStringLiteral("Arial");
    look.version.font.size = 14.25;
    look.version.font.bold = true;
    look.version.font.italic = true;
    look.version.colour = QColor(0xff, 0x00, 0x00);
    look.version.twips = QRectF(600, 5040, 12570, 600);

    look.picture = paintPicture;
    return look;
}

} // namespace planeframe
