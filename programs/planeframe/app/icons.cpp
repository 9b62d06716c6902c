#include "programs/planeframe/app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace planeframe {

namespace {

QIcon drawn(int size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(pm);
}

void page(QPainter& p, QColor fill)
{
    QPainterPath path;
    path.moveTo(4, 2);
    path.lineTo(14, 2);
    path.lineTo(19, 7);
    path.lineTo(19, 21);
    path.lineTo(4, 21);
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(14, 2, 14, 7);
    p.drawLine(14, 7, 19, 7);
}

void floppy(QPainter& p, QColor body)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body);
    p.drawRect(3, 3, 17, 17);
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 11, 6);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(7, 13, 9, 7);
}

// A small two-bay frame as the base of the view pictures.
void frame(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(3, 17), QPointF(3, 7));
    p.drawLine(QPointF(3, 7), QPointF(19, 7));
    p.drawLine(QPointF(19, 7), QPointF(19, 17));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(1, 18), QPointF(5, 18));
    p.drawLine(QPointF(17, 18), QPointF(21, 18));
}

void diagram(QPainter& p, QColor c, const std::function<double(double)>& f, bool limits)
{
    p.setPen(QPen(c, 1.2));
    QPainterPath path;
    path.moveTo(3, 7);
    for (int i = 0; i <= 16; ++i)
        path.lineTo(3 + i, 7 + f(i / 16.0));
    path.lineTo(19, 7);
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 70));
    p.drawPath(path);
    if (limits) {
        QPainterPath mirror;
        mirror.moveTo(3, 7);
        for (int i = 0; i <= 16; ++i)
            mirror.lineTo(3 + i, 7 - 0.6 * f(i / 16.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mirror);
    }
}

} // namespace

QIcon toolIcon(ToolIcon kind)
{
    return drawn(24, [kind](QPainter& p) {
        switch (kind) {
        case ToolIcon::New:
            page(p, Qt::white);
            break;
        case ToolIcon::Open:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(230, 190, 80));
            p.drawRect(2, 7, 18, 13);
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(22, 11), QPointF(19, 20), QPointF(2, 20)}));
            break;
        case ToolIcon::Save:
            floppy(p, QColor(40, 80, 170));
            break;
        case ToolIcon::SaveAs:
            floppy(p, QColor(40, 130, 90));
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(15, 22, 22, 15);
            break;
        case ToolIcon::PrinterSetup:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(6, 2, 12, 8);
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(2, 9, 20, 8);
            p.setBrush(Qt::white);
            p.drawRect(6, 15, 12, 6);
            break;
        case ToolIcon::Options:
            p.setPen(QPen(QColor(60, 60, 60), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 6, 6);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                           QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
            }
            break;
        case ToolIcon::Calculator:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(200, 200, 190));
            p.drawRect(5, 2, 14, 20);
            p.setBrush(QColor(180, 220, 180));
            p.drawRect(7, 4, 10, 4);
            p.setBrush(QColor(90, 90, 90));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRect(7 + 4 * c, 10 + 4 * r, 2, 2);
            break;
        case ToolIcon::Exit:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(150, 100, 60));
            p.drawRect(6, 2, 12, 20);
            p.setPen(QPen(QColor(200, 30, 30), 2.5));
            p.drawLine(3, 12, 12, 12);
            p.drawLine(3, 12, 7, 8);
            p.drawLine(3, 12, 7, 16);
            break;
        }
    });
}

QIcon viewIcon(int index)
{
    return drawn(22, [index](QPainter& p) {
        frame(p);
        const QColor m(200, 30, 30), q(30, 90, 200), n(30, 150, 60), v(150, 60, 160);
        auto parabola = [](double x) { return 8 * x * (1 - x); };
        auto shear = [](double x) { return x < 0.5 ? 3.5 : -3.5; };
        auto normal = [](double) { return 3.0; };
        auto sine = [](double x) { return 4 * std::sin(M_PI * x); };
        switch (index) {
        case 0:
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QPointF(3, 7), 1.5, 1.5);
            p.drawEllipse(QPointF(19, 7), 1.5, 1.5);
            break;
        case 1: diagram(p, m, parabola, false); break;
        case 2: diagram(p, q, shear, false); break;
        case 3: diagram(p, n, normal, false); break;
        case 4: diagram(p, v, sine, false); break;
        case 5:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(2, 2, 18, 18);
            p.drawLine(11, 2, 11, 20);
            p.drawLine(2, 11, 20, 11);
            break;
        case 6: diagram(p, m, parabola, true); break;
        case 7: diagram(p, q, shear, true); break;
        case 8: diagram(p, n, normal, true); break;
        case 9: diagram(p, v, sine, true); break;
        default:
            p.setPen(QPen(QColor(140, 90, 30), 1));
            for (int x = 4; x <= 18; x += 3)
                p.drawLine(QPointF(x, 9), QPointF(x, 9 + 3 + 2 * std::sin(x / 3.0)));
            break;
        }
    });
}

QIcon viewToolIcon(ViewToolIcon kind)
{
    return drawn(22, [kind](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        switch (kind) {
        case ViewToolIcon::ZoomOut:
            p.setBrush(QColor(220, 235, 255));
            p.drawEllipse(QPointF(9, 9), 6, 6);
            p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
            p.drawLine(QPointF(6, 9), QPointF(12, 9));
            break;
        case ViewToolIcon::Screenshot:
            p.setBrush(QColor(120, 120, 120));
            p.drawRect(2, 6, 18, 12);
            p.setBrush(QColor(200, 220, 255));
            p.drawEllipse(QPointF(11, 12), 4, 4);
            p.drawRect(6, 3, 5, 3);
            break;
        case ViewToolIcon::Print:
            p.setBrush(Qt::white);
            p.drawRect(6, 2, 10, 6);
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(2, 8, 18, 7);
            p.setBrush(Qt::white);
            p.drawRect(6, 13, 10, 7);
            break;
        }
    });
}

QIcon outputChoiceIcon(int index)
{
    switch (index) {
    case 0: return viewIcon(1);
    case 9: return viewIcon(6);
    case 1: return viewIcon(4);
    case 8: return viewIcon(0);
    case 2: return viewIcon(10);
    case 3: return toolIcon(ToolIcon::Options);
    case 6: return viewToolIcon(ViewToolIcon::Print);
    default: return toolIcon(ToolIcon::Exit);
    }
}

} // namespace planeframe
