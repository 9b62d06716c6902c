#include "programs/timberdiaphragm/graphics/laying_pictures.h"

#include <QPainter>

namespace timberdiaphragm {

QImage layingDirectionPicture(int layingDirection)
{
    const int c = layingDirection >= 1 && layingDirection <= 4 ? layingDirection : 1;
    const bool ribsAlongX = c == 1 || c == 2;
    const bool panelsAlongX = c == 1 || c == 4;
    QImage img(496, 343, QImage::Format_RGB32);
    img.fill(QColor(250, 240, 215));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect plan(60, 30, 280, 280);

    // Inner ribs under the panels.
    p.setPen(QPen(QColor(120, 90, 40), 1, Qt::DashLine));
    for (int i = 1; i < 4; ++i) {
        const int at = 70 * i;
        for (int off : {-4, 4}) {
            if (ribsAlongX)
                p.drawLine(plan.left(), plan.top() + at + off, plan.right(), plan.top() + at + off);
            else
                p.drawLine(plan.left() + at + off, plan.top(), plan.left() + at + off, plan.bottom());
        }
    }
    // Panels in staggered courses, each with a thin diagonal.
    const int longSide = 140, shortSide = 70;
    for (int course = 0; course < 4; ++course) {
        const int shift = course % 2 ? longSide / 2 : 0;
        for (int k = -1; k < 3; ++k) {
            QRect r = panelsAlongX
                          ? QRect(plan.left() + k * longSide + shift, plan.top() + course * shortSide, longSide, shortSide)
                          : QRect(plan.left() + course * shortSide, plan.top() + k * longSide + shift, shortSide, longSide);
            r = r.intersected(plan);
            if (r.isEmpty())
                continue;
            p.setPen(QPen(Qt::black, 0.5));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.setPen(QPen(Qt::black, 2.5));
            p.drawRect(r);
        }
    }
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(plan);

    // Axes at the lower left.
    p.setPen(QPen(Qt::black, 1.5));
    const QPoint o(20, 330);
    p.drawLine(o, o + QPoint(40, 0));
    p.drawLine(o, o - QPoint(0, 40));
    p.drawText(o + QPoint(44, 4), QStringLiteral("x"));
    p.drawText(o - QPoint(4, 44), QStringLiteral("y"));

    // Leader lines with their labels.
    QFont f(QStringLiteral("Arial"), 7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    const QPoint edgeTop(plan.right(), plan.top()), edgeBottom(plan.right(), plan.bottom());
    const QPoint inner = ribsAlongX ? QPoint(plan.right() - 30, plan.top() + 70) : QPoint(plan.left() + 70, plan.top() + 30);
    p.drawLine(edgeTop, QPoint(352, 60));
    p.drawLine(edgeBottom, QPoint(352, 290));
    p.drawLine(inner, QPoint(352, 170));
    p.drawText(QPoint(354, 64), QStringLiteral("Randrippen / Gurte"));
    p.drawText(QPoint(354, 294), QStringLiteral("Randrippen / Gurte"));
    p.drawText(QPoint(354, 174), QStringLiteral("Innenrippen"));
    return img;
}

} // namespace timberdiaphragm
