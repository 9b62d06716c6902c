#include "programs/timberwall/graphics/command_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace timberwall {

QIcon selfWeightPicture()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel: its ribs and the sheathing between them.
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.setBrush(QColor(235, 205, 150));
    p.drawRect(2, 3, 13, 18);
    for (int x : {6, 11})
        p.drawLine(x, 3, x, 21);
    // The weight arrow beside it and a "g".
    const QColor c(30, 90, 200);
    p.setPen(QPen(c, 2));
    p.drawLine(QPointF(19.5, 8), QPointF(19.5, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(19.5, 23), QPointF(16.5, 18), QPointF(22.5, 18)}));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(15, 0, 9, 8), Qt::AlignCenter, QStringLiteral("g"));
    p.end();
    return QIcon(pm);
}

} // namespace timberwall
