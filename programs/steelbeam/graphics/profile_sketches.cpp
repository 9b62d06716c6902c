#include "programs/steelbeam/graphics/profile_sketches.h"

#include <QPainter>
#include <QPainterPath>

namespace steelbeam {

int SketchForKind(int kind)
{
    // A kind of 0 or less (a row never given one) has no sketch.
    if (kind <= 0)
        return NoSketch;
    switch (kind) {
    case 1: return 0;
    case 2: return 5;
    case 3: return 4;
    case 4: return 2;
    case 5: return 3;
    case 6: return 1;
    case 7: return 7;
    case 8: return 8;
    default: return 9;
    }
}

int SketchForSeries(int series, int ownKind)
{
    if ((series >= 1 && series <= 11) || series == 30)
        return 0;
    if (series == 12)
        return 5;
    if (series == 13)
        return 6;
    if (series >= 14 && series <= 16)
        return 4;
    if (series == 17 || series == 18)
        return 2;
    if (series == 19 || series == 20)
        return 3;
    if (series == 21 || series == 22)
        return 1;
    if (series >= 23 && series <= 27)
        return 7;
    if (series == 28)
        return 8;
    return SketchForKind(ownKind);
}

QPixmap ProfileSketch(int sketch, int width, int height)
{
    QPixmap p(std::max(width, 1), std::max(height, 1));
    p.fill(Qt::white);
    if (sketch < 0 || sketch >= SketchCount)
        return p;
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The section in a square of side s around the centre, in units of s/10.
    const double s = std::min(width, height) * 0.8;
    g.translate(width / 2.0, height / 2.0);
    g.scale(s / 10, s / 10);
    g.setPen(QPen(Qt::black, 0.12));
    g.setBrush(QColor(160, 160, 160));
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto poly = [&](std::initializer_list<QPointF> pts) {
        QPolygonF pg(pts);
        pg << pg.front();
        path.addPolygon(pg);
    };
    switch (sketch) {
    case 0: // I
        poly({{-3, -5},
              {3, -5},
              {3, -4},
              {0.5, -4},
              {0.5, 4},
              {3, 4},
              {3, 5},
              {-3, 5},
              {-3, 4},
              {-0.5, 4},
              {-0.5, -4},
              {-3, -4}});
        break;
    case 1: // tube
        path.addEllipse(QPointF(0, 0), 5, 5);
        path.addEllipse(QPointF(0, 0), 4, 4);
        break;
    case 2: // square hollow
        path.addRoundedRect(QRectF(-5, -5, 10, 10), 1.2, 1.2);
        path.addRoundedRect(QRectF(-4, -4, 8, 8), 0.6, 0.6);
        break;
    case 3: // rectangular hollow
        path.addRoundedRect(QRectF(-3, -5, 6, 10), 1.0, 1.0);
        path.addRoundedRect(QRectF(-2.2, -4.2, 4.4, 8.4), 0.5, 0.5);
        break;
    case 4: // channel
        poly({{-2, -5}, {2.5, -5}, {2.5, -4}, {-1, -4}, {-1, 4}, {2.5, 4}, {2.5, 5}, {-2, 5}});
        break;
    case 5: // equal angle
        poly({{-4, -4}, {-3, -4}, {-3, 3}, {4, 3}, {4, 4}, {-4, 4}});
        break;
    case 6: // unequal angle
        poly({{-3, -5}, {-2, -5}, {-2, 4}, {3, 4}, {3, 5}, {-3, 5}});
        break;
    case 7: // T
        poly({{-4, -4}, {4, -4}, {4, -3}, {0.5, -3}, {0.5, 4}, {-0.5, 4}, {-0.5, -3}, {-4, -3}});
        break;
    case 8: // Z
        poly({{-3.5, -5}, {0.5, -5}, {0.5, 4}, {3.5, 4}, {3.5, 5}, {-0.5, 5}, {-0.5, -4}, {-3.5, -4}});
        break;
    default: // free section
        path.moveTo(-4, -3);
        path.cubicTo(-1, -6, 3, -5, 4, -2);
        path.cubicTo(5, 1, 2, 5, -1, 4);
        path.cubicTo(-4, 3, -6, 0, -4, -3);
        break;
    }
    g.drawPath(path);
    // The axes.
    g.setPen(QPen(Qt::red, 0.08, Qt::DashDotLine));
    g.drawLine(QPointF(-6, 0), QPointF(6, 0));
    g.drawLine(QPointF(0, -6), QPointF(0, 6));
    return p;
}

} // namespace steelbeam
