#include "programs/planeframe/app/icons.h"

#include "common/ui/tool_pictures.h"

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
    using P = common::ToolPicture;
    switch (kind) {
    case ToolIcon::New: return common::toolPicture(P::New);
    case ToolIcon::Open: return common::toolPicture(P::Open);
    case ToolIcon::Save: return common::toolPicture(P::Save);
    case ToolIcon::SaveAs: return common::toolPicture(P::SaveAs);
    case ToolIcon::PrinterSetup: return common::toolPicture(P::PrinterSetup);
    case ToolIcon::Options: return common::toolPicture(P::Options);
    case ToolIcon::Calculator: return common::toolPicture(P::Calculator);
    case ToolIcon::Exit: break;
    }
    return common::toolPicture(P::Exit);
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

QIcon stopIcon()
{
    return drawn(22, [](QPainter& p) {
        QPolygonF sign;
        for (int i = 0; i < 8; ++i) {
            const double t = M_PI / 8 + i * M_PI / 4;
            sign << QPointF(11 + 9 * std::cos(t), 11 + 9 * std::sin(t));
        }
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(200, 30, 30));
        p.drawPolygon(sign);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(7, 11), QPointF(15, 11));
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
