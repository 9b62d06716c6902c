#include "programs/timberdiaphragm/graphics/panel_sketches.h"

#include <QImage>
#include <QPainter>

namespace timberdiaphragm {

// Four panels between ribs, long side horizontal twice and vertical twice,
// each with lp along its long side and bp along its short side.
QPixmap panelSketches()
{
    QImage img(720, 165, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(true);
    p.setFont(f);
    auto panel = [&](int x, bool horizontal) {
        const int w = horizontal ? 130 : 60, h = horizontal ? 60 : 110;
        const QRect r(x, 20, w, h);
        p.setPen(QPen(QColor(120, 80, 30), 1, Qt::DashLine));
        for (int i = 0; i <= 2; ++i) {
            if (horizontal)
                p.drawLine(r.left() + i * w / 2, r.top() - 10, r.left() + i * w / 2, r.bottom() + 10);
            else
                p.drawLine(r.left() - 10, r.top() + i * h / 2, r.right() + 10, r.top() + i * h / 2);
        }
        p.setPen(QPen(Qt::black, 2));
        p.fillRect(r, QColor(235, 215, 170));
        p.drawRect(r);
        p.setPen(Qt::blue);
        if (horizontal) {
            p.drawText(QRect(r.left(), r.bottom() + 12, w, 16), Qt::AlignCenter, QStringLiteral("lp"));
            p.drawText(QRect(r.right() + 4, r.top(), 24, h), Qt::AlignVCenter, QStringLiteral("bp"));
        } else {
            p.drawText(QRect(r.left(), r.bottom() + 12, w, 16), Qt::AlignCenter, QStringLiteral("bp"));
            p.drawText(QRect(r.right() + 4, r.top(), 24, h), Qt::AlignVCenter, QStringLiteral("lp"));
        }
    };
    panel(20, true);
    panel(200, true);
    panel(400, false);
    panel(560, false);
    return QPixmap::fromImage(img);
}

} // namespace timberdiaphragm
