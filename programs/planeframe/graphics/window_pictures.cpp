#include "programs/planeframe/graphics/window_pictures.h"

#include "platform/ui/picture_box.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <cmath>
#include <functional>

namespace planeframe {

namespace {

// The diagrams' own colours: dark red, red, blue, dark blue, grey.
const QColor DarkRed(128, 0, 0), Red(255, 0, 0), Blue(0, 0, 255), DarkBlue(0, 0, 128), Grey(128, 128, 128);

QPixmap drawn(int size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return pm;
}

// --- parts of the 24 x 24 button pictures ---

// A section's height line at x, from y 3 to 21.
void sectionLine(QPainter& p, double x)
{
    p.setPen(QPen(DarkBlue, 2));
    p.drawLine(QPointF(x, 3), QPointF(x, 21));
}

void filled(QPainter& p, QColor c, const QPolygonF& shape)
{
    p.setPen(QPen(c, 1.2));
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
}

// The linear stress over the section at x 7: the top part, the bottom part.
void topStress(QPainter& p, QColor c, double reach = 19)
{
    filled(p, c, QPolygonF({QPointF(7, 3), QPointF(reach, 3), QPointF(7, 12)}));
}

void bottomStress(QPainter& p, QColor c, double reach = 19)
{
    filled(p, c, QPolygonF({QPointF(7, 21), QPointF(reach, 21), QPointF(7, 12)}));
}

// The parabola of the shear stress over the section at x 7.
void shearStress(QPainter& p, QColor c, double reach = 19)
{
    QPainterPath path;
    path.moveTo(7, 3);
    for (int i = 0; i <= 18; ++i) {
        const double t = i / 18.0;
        path.lineTo(7 + (reach - 7) * 4 * t * (1 - t), 3 + 18 * t);
    }
    path.closeSubpath();
    p.setPen(QPen(c, 1.2));
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

// The utilisation band: a bar at y 15 with a hatched ordinate below it.
void utilisationBand(QPainter& p, QColor c, const std::function<double(double)>& depth)
{
    p.setPen(QPen(DarkBlue, 2));
    p.drawLine(QPointF(2, 15), QPointF(22, 15));
    QPainterPath outline;
    outline.moveTo(3, 15);
    for (int i = 0; i <= 18; ++i)
        outline.lineTo(3 + i, 15 + depth(i / 18.0));
    outline.lineTo(21, 15);
    p.setPen(QPen(c, 1));
    p.drawPath(outline);
    for (int i = 1; i < 18; i += 3)
        p.drawLine(QPointF(3 + i, 15), QPointF(3 + i, 15 + depth(i / 18.0)));
}

double even(double) { return 6; }

void arrow(QPainter& p, QPointF from, QPointF to, QColor c)
{
    p.setPen(QPen(c, 1.5));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to, to - 3.5 * u + 2 * n, to - 3.5 * u - 2 * n}));
    p.setBrush(Qt::NoBrush);
}

// A curved moment arrow about (cx, cy).
void momentArrow(QPainter& p, double cx, double cy, QColor c)
{
    p.setPen(QPen(c, 1.5));
    p.drawArc(QRectF(cx - 5, cy - 5, 10, 10), 30 * 16, 270 * 16);
    const double a = (30 + 270) * M_PI / 180;
    const QPointF end(cx + 5 * std::cos(a), cy - 5 * std::sin(a));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({end + QPointF(-2.5, -1), end + QPointF(2.5, -1), end + QPointF(0, 3)}));
    p.setBrush(Qt::NoBrush);
}

// An I-section between x 5 and 19, y 3 and 21; the part named is drawn red.
void iSection(QPainter& p, bool webMarked, bool flangeMarked)
{
    const QRectF top(5, 3, 14, 3), bottom(5, 18, 14, 3), web(10.5, 6, 3, 12);
    for (const auto& [r, marked] : {std::pair{top, flangeMarked}, std::pair{bottom, flangeMarked}, std::pair{web, webMarked}}) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(marked ? Red : QColor(190, 190, 190));
        p.drawRect(r);
    }
    p.setBrush(Qt::NoBrush);
}

void paintKind(QPainter& p, int kind)
{
    switch (kind) {
    case 1: { // longitudinal reinforcement: a section with its bars
        p.setPen(QPen(DarkBlue, 1.2));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 2, 12, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(DarkRed);
        for (double x : {8.5, 12.0, 15.5})
            p.drawEllipse(QPointF(x, 19), 1.6, 1.6);
        for (double x : {8.5, 15.5})
            p.drawEllipse(QPointF(x, 5), 1.3, 1.3);
        break;
    }
    case 2: { // shear reinforcement: a beam with its stirrups
        p.setPen(QPen(DarkBlue, 1.2));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(2, 6, 20, 12));
        p.setPen(QPen(DarkRed, 1.4));
        for (double x : {5.0, 9.0, 13.0, 17.0, 20.0})
            p.drawLine(QPointF(x, 7.5), QPointF(x, 16.5));
        break;
    }
    case 3: // stress at the top
        sectionLine(p, 7);
        topStress(p, DarkRed);
        break;
    case 14: // stress at the bottom
        sectionLine(p, 7);
        bottomStress(p, Red);
        break;
    case 5: // shear stress
        sectionLine(p, 7);
        shearStress(p, Blue);
        break;
    case 4: // equivalent stress: the normal and the shear stress together
        sectionLine(p, 7);
        topStress(p, DarkRed, 15);
        bottomStress(p, DarkRed, 15);
        shearStress(p, Blue, 21);
        break;
    case 6: // utilisation by the normal stress
        utilisationBand(p, DarkRed, even);
        filled(p, DarkRed, QPolygonF({QPointF(3, 2), QPointF(11, 2), QPointF(3, 10)}));
        break;
    case 12: // utilisation by the shear stress
        utilisationBand(p, Blue, even);
        p.setPen(QPen(Blue, 1.2));
        p.drawArc(QRectF(-1, 2, 10, 9), -90 * 16, 180 * 16);
        break;
    case 7: // utilisation by the equivalent stress
        utilisationBand(p, DarkRed, [](double t) { return 2 + 5 * t; });
        filled(p, DarkRed, QPolygonF({QPointF(3, 2), QPointF(9, 2), QPointF(3, 7)}));
        p.setPen(QPen(Blue, 1.2));
        p.drawArc(QRectF(6, 2, 8, 10), -90 * 16, 180 * 16);
        break;
    case 15: // plastic: normal force
        utilisationBand(p, Blue, even);
        arrow(p, QPointF(9, 6), QPointF(2, 6), DarkRed);
        arrow(p, QPointF(15, 6), QPointF(22, 6), DarkRed);
        break;
    case 9: // plastic: bending
        utilisationBand(p, DarkRed, [](double t) { return 7 * 4 * t * (1 - t); });
        momentArrow(p, 12, 7, DarkRed);
        break;
    case 8: // plastic: shear force
        utilisationBand(p, Blue, [](double t) { return 1 + 6 * std::fabs(1 - 2 * t); });
        arrow(p, QPointF(8, 1), QPointF(8, 11), DarkRed);
        arrow(p, QPointF(16, 11), QPointF(16, 1), DarkRed);
        break;
    case 10: // plastic: interaction of N, M and V
        utilisationBand(p, DarkRed, [](double t) { return 3 + 4 * t * t; });
        arrow(p, QPointF(8, 6), QPointF(1, 6), DarkRed);
        momentArrow(p, 13, 6, DarkRed);
        arrow(p, QPointF(21, 1), QPointF(21, 11), DarkRed);
        break;
    case 16: // width-to-thickness of the web
        iSection(p, true, false);
        break;
    case 17: // width-to-thickness of the flanges
        iSection(p, false, true);
        break;
    case 13: { // buckling: a bowed column between its supports
        p.setPen(QPen(Grey, 1, Qt::DashLine));
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        QPainterPath bow;
        bow.moveTo(12, 3);
        bow.quadTo(22, 12, 12, 21);
        p.setPen(QPen(DarkBlue, 2));
        p.drawPath(bow);
        arrow(p, QPointF(12, -2), QPointF(12, 3), DarkRed);
        p.setPen(QPen(DarkBlue, 1));
        p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(9, 23.5), QPointF(15, 23.5)}));
        break;
    }
    case 11: { // the largest utilisation: a band with its peak marked
        auto peak = [](double t) { return 8 * std::exp(-30 * (t - 0.6) * (t - 0.6)); };
        utilisationBand(p, DarkRed, peak);
        arrow(p, QPointF(13.8, 2), QPointF(13.8, 11.5), Red);
        p.setPen(QPen(Red, 1.5));
        p.drawLine(QPointF(9, 2), QPointF(18.6, 2));
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap ZoomPointerPicture()
{
    return drawn(32, [](QPainter& p) {
        // White under black, so that the pointer shows on the white drawing
        // and on the grey frame.
        for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 1.6}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawEllipse(QPointF(16, 16), 7, 7);
            p.drawLine(QPointF(21, 21), QPointF(29, 29));
            p.drawLine(QPointF(12.5, 16), QPointF(19.5, 16));
            p.drawLine(QPointF(16, 12.5), QPointF(16, 19.5));
        }
        p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 23), QPointF(29, 29));
    });
}

void SetZoomPointer(platform::PictureBox& box)
{
    box.setMouseIcon(ZoomPointerPicture());
    box.setMousePointer(platform::vbCustom);
}

void SetZoomPointer(QWidget& control)
{
    control.setCursor(QCursor(ZoomPointerPicture()));
}

QPixmap DesignDiagramPixmap(int kind)
{
    if (kind < 1 || kind > 17)
        return {};
    return drawn(24, [kind](QPainter& p) { paintKind(p, kind); });
}

QIcon DesignDiagramPicture(int kind)
{
    const QPixmap pm = DesignDiagramPixmap(kind);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

} // namespace planeframe
