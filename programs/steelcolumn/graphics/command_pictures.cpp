#include "programs/steelcolumn/graphics/command_pictures.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace steelcolumn {

namespace {

QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(pm);
}

// An I-profile centred at (cx, cy), width w and depth h.
void profile(QPainter& p, double cx, double cy, double w, double h)
{
    const double t = h / 7;
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(60, 90, 150));
    p.drawRect(QRectF(cx - w / 2, cy - h / 2, w, t));
    p.drawRect(QRectF(cx - w / 2, cy + h / 2 - t, w, t));
    p.drawRect(QRectF(cx - t / 2, cy - h / 2, t, h));
}

} // namespace

QIcon sectionValuesPicture()
{
    return drawn([](QPainter& p) {
        profile(p, 12, 12, 14, 16);
        p.setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        p.drawLine(QPointF(12, 1), QPointF(12, 23));
    });
}

QIcon profileFilePicture()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(2, 2, 15, 20);
        profile(p, 9.5, 11, 9, 11);
        // The pencil across the page's corner.
        p.setPen(QPen(QColor(230, 170, 40), 3.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(22, 10), QPointF(13, 20));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(13.5, 19.5), QPointF(11.5, 22));
    });
}

QIcon forceLinePicture(int command)
{
    static const char* const letters[6] = {"M", "N", "N", "M", "V", "V"};
    static const bool combination[6] = {false, false, true, true, false, true};
    const int i = command - 5;
    if (i < 0 || i > 5)
        return {};
    const char* letter = letters[i];
    const bool sum = combination[i];
    return drawn([letter, sum](QPainter& p) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(0, 0, 24, 15), Qt::AlignCenter, QString::fromLatin1(letter));
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(sum ? QColor(160, 0, 0) : QColor(0, 100, 0));
        p.drawText(QRectF(0, 14, 24, 10), Qt::AlignCenter, sum ? QStringLiteral("Ü") : QStringLiteral("LF"));
    });
}

} // namespace steelcolumn
