/*
 * Paints a fixed 320 x 190 sketch of the column on its sill, with both overhangs and both widths
 * dimensioned. No model value enters: the geometry is the same for either direction, and just the
 * labels by/bz and y/z change places. The overhang lines and ticks are placed from the column and
 * sill rectangles and move with them.
 */
#include "programs/timbercolumn/graphics/sill_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace timbercolumn {

QImage sillOverhangPicture(int which)
{
    if (which != 0 && which != 1)
        return {};
    // The sill runs across the picture; along it the column's width in the
    // sill's direction, beyond each face the overhang.
    const bool inY = which == 0;
    const QString along = inY ? QStringLiteral("by") : QStringLiteral("bz");
    const QString across = inY ? QStringLiteral("bz") : QStringLiteral("by");
    QImage img(320, 190, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be filled before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    p.setFont(f);
    const QPen thin(Qt::black, 1), thick(Qt::black, 2), dashed(Qt::black, 1, Qt::DashLine);

    // The sill.
    const QRectF sill(20, 60, 260, 60);
    p.setPen(thick);
    p.setBrush(QColor(230, 215, 170));
    p.drawRect(sill);
    p.setPen(thin);
    p.drawText(QRectF(20, 122, 260, 16), Qt::AlignRight, QStringLiteral("Schwelle / Pfette"));

    // The column on it.
    const QRectF column(120, 70, 60, 40);
    p.setPen(thick);
    p.setBrush(QColor(200, 170, 110));
    // Painted after the sill, which it covers where the two overlap.
    p.drawRect(column);
    p.setPen(thin);
    p.drawText(column, Qt::AlignCenter, QStringLiteral("Stütze"));

    // The overhangs beyond the faces, measured along the sill.
    const double o = 30;
    // The overhang lines fall at x 90 and 210, inside the sill's 20 to 280, and cross its full
    // height.
    p.setPen(dashed);
    p.drawLine(QPointF(column.left() - o, sill.top()), QPointF(column.left() - o, sill.bottom()));
    p.drawLine(QPointF(column.right() + o, sill.top()), QPointF(column.right() + o, sill.bottom()));
    p.setPen(thin);
    // 15 pixels above the sill's top edge, which leaves room for the lower half of the ticks.
    const double dy = 45;
    p.drawLine(QPointF(column.left() - o, dy), QPointF(column.right() + o, dy));
    // One tick at each end of ü1, the column's width and ü2: x 90, 120, 180 and 210.
    for (double x : {column.left() - o, column.left(), column.right(), column.right() + o})
        p.drawLine(QPointF(x, dy - 4), QPointF(x, dy + 4));
    p.drawText(QRectF(column.left() - o, dy - 18, o, 16), Qt::AlignCenter, QStringLiteral("ü1"));
    p.drawText(QRectF(column.left(), dy - 18, column.width(), 16), Qt::AlignCenter, along);
    p.drawText(QRectF(column.right(), dy - 18, o, 16), Qt::AlignCenter, QStringLiteral("ü2"));
    // The width across the sill.
    const double dx = 196;
    // At x 196 the line stands between the column's face at 180 and the overhang line at 210.
    p.drawLine(QPointF(dx, column.top()), QPointF(dx, column.bottom()));
    p.drawLine(QPointF(dx - 4, column.top()), QPointF(dx + 4, column.top()));
    p.drawLine(QPointF(dx - 4, column.bottom()), QPointF(dx + 4, column.bottom()));
    p.drawText(QRectF(dx + 4, column.center().y() - 8, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, across);

    // The axes: along the sill and across it.
    const QPointF origin(30, 170);
    p.drawLine(origin, origin + QPointF(40, 0));
    p.drawLine(origin + QPointF(40, 0), origin + QPointF(34, -3));
    p.drawLine(origin + QPointF(40, 0), origin + QPointF(34, 3));
    p.drawText(QRectF(origin.x() + 44, origin.y() - 8, 20, 16), Qt::AlignLeft | Qt::AlignVCenter,
               inY ? QStringLiteral("y") : QStringLiteral("z"));
    // Vertical coordinates grow downwards in the picture, so the axis pointing up takes negative
    // offsets.
    p.drawLine(origin, origin + QPointF(0, -25));
    p.drawLine(origin + QPointF(0, -25), origin + QPointF(-3, -19));
    p.drawLine(origin + QPointF(0, -25), origin + QPointF(3, -19));
    p.drawText(QRectF(origin.x() + 4, origin.y() - 40, 20, 16), Qt::AlignLeft | Qt::AlignVCenter,
               inY ? QStringLiteral("z") : QStringLiteral("y"));
    return img;
}

} // namespace timbercolumn
