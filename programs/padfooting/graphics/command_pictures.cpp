#include "programs/padfooting/graphics/command_pictures.h"

#include <QPainter>
#include <QPixmap>

namespace padfooting {

QIcon socketReinforcementGraphicsPicture()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The footing and the socket's two walls with the column's gap between.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(1, 16, 22, 6);
    p.drawRect(4, 3, 5, 13);
    p.drawRect(15, 3, 5, 13);
    // The vertical bars and the horizontal loops.
    const QColor steel(200, 30, 30);
    p.setPen(QPen(steel, 1.2));
    for (double x : {5.5, 7.5, 16.5, 18.5})
        p.drawLine(QPointF(x, 4), QPointF(x, 20));
    for (double y : {5.0, 9.0, 13.0})
        p.drawLine(QPointF(5, y), QPointF(19, y));
    p.end();
    return QIcon(pm);
}

} // namespace padfooting
