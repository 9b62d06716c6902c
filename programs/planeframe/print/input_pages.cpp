#include "programs/planeframe/print/input_pages.h"

#include <QPainter>

namespace planeframe {

QImage axesSymbol()
{
    QImage img(84, 84, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::blue, 3));
    g.setBrush(Qt::blue);
    g.drawLine(12, 72, 72, 72);
    g.drawLine(12, 72, 12, 12);
    g.drawPolygon(QPolygon({QPoint(78, 72), QPoint(66, 66), QPoint(66, 78)}));
    g.drawPolygon(QPolygon({QPoint(12, 6), QPoint(6, 18), QPoint(18, 18)}));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(58, 46, 20, 18), Qt::AlignCenter, QStringLiteral("x"));
    g.drawText(QRect(22, 4, 20, 18), Qt::AlignCenter, QStringLiteral("z"));
    return img;
}

void PrintSystemInput(Printout& p, const Model& m, const QImage& systemPicture, const QImage& axes)
{
    (void)m;
    (void)systemPicture;
    (void)axes;
    p.PrintPageFrame();
    p.SectionCounter += 2;
}

} // namespace planeframe
