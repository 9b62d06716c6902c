#include "programs/rcbeam/graphics/command_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace rcbeam {

namespace {

const QColor Ink(40, 40, 40), Concrete(200, 200, 200);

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

void support(QPainter& p, double x, double y)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 3, y + 5), QPointF(x + 3, y + 5)}));
    p.setBrush(Qt::NoBrush);
}

// A beam axis at y with a line below it, f giving the depth over 0..1.
void lineUnder(QPainter& p, double y, QColor c, const std::function<double(double)>& f, int alpha = 70)
{
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(3, y), QPointF(21, y));
    QPainterPath path;
    path.moveTo(3, y);
    for (int i = 0; i <= 36; ++i)
        path.lineTo(3 + i * 0.5, y + f(i / 36.0));
    path.lineTo(21, y);
    p.setPen(QPen(c, 1.2));
    p.setBrush(QColor(c.red(), c.green(), c.blue(), alpha));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

// The beam as it is built: a concrete body of its true depth on two
// supports, with the dimension line of its length.
void trueDimensions(QPainter& p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Concrete);
    p.drawRect(QRectF(2, 6, 20, 6));
    p.setBrush(Qt::NoBrush);
    support(p, 5, 12);
    support(p, 19, 12);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawLine(QPointF(2, 21), QPointF(22, 21));
    for (double x : {2.5, 21.5}) {
        p.drawLine(QPointF(x, 19), QPointF(x, 23));
        p.drawLine(QPointF(x - 1.5, 22.5), QPointF(x + 1.5, 19.5));
    }
}

// A T-beam's section with the effective width marked over its flange.
void effectiveWidths(QPainter& p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Concrete);
    QPolygonF t({QPointF(2, 9), QPointF(22, 9), QPointF(22, 13), QPointF(14, 13), QPointF(14, 22), QPointF(10, 22),
                 QPointF(10, 13), QPointF(2, 13)});
    p.drawPolygon(t);
    p.setBrush(Qt::NoBrush);
    const QColor red(200, 0, 0);
    p.setPen(QPen(red, 1.2));
    p.drawLine(QPointF(3, 5), QPointF(21, 5));
    p.setBrush(red);
    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(5, 3), QPointF(5, 7)}));
    p.drawPolygon(QPolygonF({QPointF(22, 5), QPointF(19, 3), QPointF(19, 7)}));
    p.setBrush(Qt::NoBrush);
}

// Three moment lines of single load cases over a two-span beam.
void loadCaseLines(QPainter& p)
{
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(2, 11), QPointF(22, 11));
    const QColor colours[3] = {QColor(0, 0, 200), QColor(0, 150, 0), QColor(200, 0, 0)};
    const double left[3] = {7, 3, 5}, right[3] = {3, 7, 5};
    for (int k = 0; k < 3; ++k) {
        QPainterPath path;
        path.moveTo(2, 11);
        for (int i = 0; i <= 20; ++i) {
            const double x = 2 + i * 0.5, t = i / 20.0;
            path.lineTo(x, 11 + left[k] * 4 * t * (1 - t) - 3 * t * t);
        }
        for (int i = 0; i <= 20; ++i) {
            const double x = 12 + i * 0.5, t = i / 20.0;
            path.lineTo(x, 11 + right[k] * 4 * t * (1 - t) - 3 * (1 - t) * (1 - t));
        }
        p.setPen(QPen(colours[k], 1));
        p.drawPath(path);
    }
}

// The stepped line of the required bending reinforcement under the beam,
// and the bars of a section beside it.
void bendingSteel(QPainter& p)
{
    const QColor green(0, 128, 0);
    lineUnder(p, 6, green, [](double t) {
        const double m = 4 * t * (1 - t);
        return std::ceil(m * 3) * 2.5; // the steel comes in steps
    });
    p.setPen(QPen(Ink, 1));
    p.drawRect(QRectF(8, 15, 8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    for (double x : {10.0, 12.0, 14.0})
        p.drawEllipse(QPointF(x, 21), 1, 1);
    p.setBrush(Qt::NoBrush);
}

// Stirrups along a beam, closer at the supports, over the line of the
// required shear reinforcement.
void shearSteel(QPainter& p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Concrete);
    p.drawRect(QRectF(2, 3, 20, 8));
    p.setBrush(Qt::NoBrush);
    const QColor magenta(160, 0, 160);
    p.setPen(QPen(magenta, 1));
    for (double x : {3.5, 5.0, 6.5, 9.5, 12.0, 14.5, 17.5, 19.0, 20.5})
        p.drawLine(QPointF(x, 4), QPointF(x, 10));
    lineUnder(p, 15, magenta, [](double t) { return 6 * std::abs(1 - 2 * t); });
}

// The moment line of the crack check with a crack in the beam's tension
// side at its peak.
void crackMoment(QPainter& p)
{
    const QColor olive(150, 120, 0);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Concrete);
    p.drawRect(QRectF(2, 2, 20, 6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), 1.2));
    p.drawPolyline(QPolygonF({QPointF(12, 8), QPointF(11, 6.5), QPointF(12.5, 5), QPointF(11.5, 3.5)}));
    lineUnder(p, 12, olive, [](double t) { return 10 * 4 * t * (1 - t); });
}

} // namespace

QIcon commandPicture(CommandPicture kind)
{
    switch (kind) {
    case CommandPicture::TrueDimensions: return drawn(trueDimensions);
    case CommandPicture::EffectiveWidths: return drawn(effectiveWidths);
    case CommandPicture::LoadCaseLines: return drawn(loadCaseLines);
    case CommandPicture::BendingSteel: return drawn(bendingSteel);
    case CommandPicture::ShearSteel: return drawn(shearSteel);
    case CommandPicture::CrackMoment: return drawn(crackMoment);
    }
    return {};
}

} // namespace rcbeam
