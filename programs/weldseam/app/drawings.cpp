#include "programs/weldseam/app/drawings.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace weldseam {

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 317;
const QColor kSection(0, 0, 128);
const QColor kSeam(200, 0, 0);

struct Canvas {
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
    QPainter p;
    Canvas()
    {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    }
    QImage done()
    {
        p.end();
        return image;
    }
    void title(const QString& t)
    {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 4, kWidth, 18), Qt::AlignHCenter, t);
    }
    void section(const QPainterPath& path)
    {
        p.setPen(QPen(kSection, 2));
        p.setBrush(QColor(170, 190, 230));
        p.drawPath(path);
    }
    void polygon(std::initializer_list<QPointF> pts)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(pts)));
        path.closeSubpath();
        section(path);
    }
    // A fillet seam: a small triangle in the corner at c, pointing along d.
    void seam(QPointF c, QPointF dx, QPointF dy, const QString& label, QPointF labelAt)
    {
        p.setPen(QPen(kSeam, 1));
        p.setBrush(kSeam);
        p.drawPolygon(QPolygonF({c, c + dx, c + dy}));
        p.setPen(kSeam);
        p.drawText(labelAt, label);
    }
    // A seam drawn as a thick line along a face.
    void seamLine(QPointF a, QPointF b, const QString& label, QPointF labelAt)
    {
        p.setPen(QPen(kSeam, 5));
        p.drawLine(a, b);
        p.setPen(kSeam);
        p.drawText(labelAt, label);
    }
    void dim(const QString& letter, QPointF at)
    {
        p.setPen(Qt::black);
        p.drawText(at, letter);
    }
    void dimLine(QPointF a, QPointF b, const QString& letter)
    {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(a, b);
        const QPointF m = (a + b) / 2;
        p.drawText(m + QPointF(4, -4), letter);
    }
};

const QPointF kD(9, 0), kDu(0, -9), kDd(0, 9), kDl(-9, 0);

QPainterPath iPath(double cx, double top, double b, double h, double tf, double tw)
{
    QPainterPath path;
    const double l = cx - b / 2, r = cx + b / 2;
    path.addPolygon(QPolygonF({{l, top},
                               {r, top},
                               {r, top + tf},
                               {cx + tw / 2, top + tf},
                               {cx + tw / 2, top + h - tf},
                               {r, top + h - tf},
                               {r, top + h},
                               {l, top + h},
                               {l, top + h - tf},
                               {cx - tw / 2, top + h - tf},
                               {cx - tw / 2, top + tf},
                               {l, top + tf}}));
    path.closeSubpath();
    return path;
}

void drawI(Canvas& c, bool half)
{
    const double cx = 135, top = 60, b = 150, tf = 16, tw = 10;
    const double h = half ? 110 : 200;
    if (half) {
        c.polygon({{cx - b / 2, top},
                   {cx + b / 2, top},
                   {cx + b / 2, top + tf},
                   {cx + tw / 2, top + tf},
                   {cx + tw / 2, top + h},
                   {cx - tw / 2, top + h},
                   {cx - tw / 2, top + tf},
                   {cx - b / 2, top + tf}});
    } else {
        c.section(iPath(cx, top, b, h, tf, tw));
    }
    // Seam 1 on the outer face of each flange, seam 2 on the inner faces
    // beside the web, seam 3 on both faces of the web.
    c.seamLine({cx - b / 2, top - 3}, {cx + b / 2, top - 3}, QStringLiteral("a1"), {cx - 10, top - 10});
    c.seam({cx + tw / 2, top + tf}, kD, kDd, QStringLiteral("a2"), {cx + 20, top + tf + 24});
    c.seam({cx - tw / 2, top + tf}, kDl, kDd, QString(), {});
    const double webEnd = top + h - (half ? 0 : tf) - 14;
    c.seamLine({cx + tw / 2 + 3, top + tf + 14}, {cx + tw / 2 + 3, webEnd}, QStringLiteral("a3"),
               {cx + tw / 2 + 8, top + h / 2 + 20});
    c.seamLine({cx - tw / 2 - 3, top + tf + 14}, {cx - tw / 2 - 3, webEnd}, QStringLiteral("a3"),
               {cx - tw / 2 - 26, top + h / 2 + 20});
    if (half)
        return;
    c.seamLine({cx - b / 2, top + h + 3}, {cx + b / 2, top + h + 3}, QStringLiteral("a1"), {cx - 10, top + h + 18});
    c.seam({cx + tw / 2, top + h - tf}, kD, kDu, QStringLiteral("a2"), {cx + 20, top + h - tf - 16});
    c.seam({cx - tw / 2, top + h - tf}, kDl, kDu, QString(), {});
}

void drawAngle(Canvas& c, bool equal, bool dims)
{
    const double l = 70, top = 60, t = 16;
    const double h = 200, b = equal ? 200 : 120;
    if (dims) {
        c.polygon({{l, top}, {l + t, top}, {l + t, top + h - t}, {l + b, top + h - t}, {l + b, top + h}, {l, top + h}});
        c.dimLine({l + b + 10, top + h - t}, {l + b + 10, top + h}, QStringLiteral("t"));
        c.dimLine({l, top + h + 14}, {l + b, top + h + 14}, QStringLiteral("b"));
        c.dimLine({l - 14, top}, {l - 14, top + h}, equal ? QStringLiteral("b") : QStringLiteral("h"));
        c.dim(QStringLiteral("r"), {l + t + 6, top + h - t - 6});
        return;
    }
    // Leg b along y at the top, leg h along z on the left, meeting in the
    // upper left corner: seams 1 and 2 on the outer and inner face of leg b,
    // seams 3 and 4 on those of leg h.
    c.polygon({{l, top}, {l + b, top}, {l + b, top + t}, {l + t, top + t}, {l + t, top + h}, {l, top + h}});
    c.seamLine({l, top - 3}, {l + b, top - 3}, QStringLiteral("a1"), {l + b / 2, top - 10});
    c.seamLine({l + t + 14, top + t + 3}, {l + b - 4, top + t + 3}, QStringLiteral("a2"), {l + b / 2, top + t + 18});
    c.seamLine({l - 3, top}, {l - 3, top + h}, QStringLiteral("a3"), {l - 28, top + h / 2});
    c.seamLine({l + t + 3, top + t + 14}, {l + t + 3, top + h - 4}, QStringLiteral("a4"),
               {l + t + 8, top + h / 2 + 20});
}

void drawTube(Canvas& c, bool square, bool dims)
{
    const double cx = 135, cy = 160, w = square ? 160 : 130, h = square ? 160 : 200, t = 12;
    QPainterPath path;
    path.addRoundedRect(QRectF(cx - w / 2, cy - h / 2, w, h), 14, 14);
    path.addRoundedRect(QRectF(cx - w / 2 + t, cy - h / 2 + t, w - 2 * t, h - 2 * t), 6, 6);
    path.setFillRule(Qt::OddEvenFill);
    c.section(path);
    if (dims) {
        c.dimLine({cx - w / 2, cy + h / 2 + 14}, {cx + w / 2, cy + h / 2 + 14}, QStringLiteral("b"));
        c.dimLine({cx + w / 2 + 12, cy - h / 2}, {cx + w / 2 + 12, cy + h / 2},
                  square ? QStringLiteral("b") : QStringLiteral("h"));
        c.dim(QStringLiteral("t"), {cx - w / 2 + t + 4, cy});
        c.dim(QStringLiteral("r"), {cx + w / 2 - 26, cy - h / 2 + 26});
        return;
    }
    c.seamLine({cx - w / 2 + 14, cy - h / 2 - 3}, {cx + w / 2 - 14, cy - h / 2 - 3}, QStringLiteral("a1"),
               {cx - 10, cy - h / 2 - 10});
    c.seamLine({cx - w / 2 + 14, cy + h / 2 + 3}, {cx + w / 2 - 14, cy + h / 2 + 3}, QStringLiteral("a1"),
               {cx - 10, cy + h / 2 + 18});
    c.seamLine({cx + w / 2 + 3, cy - h / 2 + 14}, {cx + w / 2 + 3, cy + h / 2 - 14}, QStringLiteral("a2"),
               {cx + w / 2 + 8, cy});
    c.seamLine({cx - w / 2 - 3, cy - h / 2 + 14}, {cx - w / 2 - 3, cy + h / 2 - 14}, QStringLiteral("a2"),
               {cx - w / 2 - 26, cy});
}

void drawRound(Canvas& c, bool tube, bool dims)
{
    const double cx = 135, cy = 160, r = 85;
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    if (tube)
        path.addEllipse(QPointF(cx, cy), r - 12, r - 12);
    path.setFillRule(Qt::OddEvenFill);
    c.section(path);
    if (dims) {
        c.dimLine({cx - r, cy + r + 14}, {cx + r, cy + r + 14}, QStringLiteral("d"));
        if (tube)
            c.dim(QStringLiteral("t"), {cx + r - 10, cy + 4});
        return;
    }
    c.p.setPen(QPen(kSeam, 5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(QPointF(cx, cy), r + 3, r + 3);
    c.p.setPen(kSeam);
    c.p.drawText(QPointF(cx + r * 0.75, cy - r * 0.75 - 6), QStringLiteral("a1"));
}

void drawTee(Canvas& c, bool dims)
{
    const double cx = 135, top = 60, b = 180, h = 180, t = 18;
    c.polygon({{cx - b / 2, top},
               {cx + b / 2, top},
               {cx + b / 2, top + t},
               {cx + t / 2, top + t},
               {cx + t / 2, top + h},
               {cx - t / 2, top + h},
               {cx - t / 2, top + t},
               {cx - b / 2, top + t}});
    if (dims) {
        c.dimLine({cx - b / 2, top - 12}, {cx + b / 2, top - 12}, QStringLiteral("b"));
        c.dimLine({cx + b / 2 + 10, top}, {cx + b / 2 + 10, top + h}, QStringLiteral("h"));
        c.dim(QStringLiteral("t"), {cx + b / 2 - 20, top + t + 14});
        c.dim(QStringLiteral("s"), {cx + t / 2 + 4, top + h - 10});
        c.dim(QStringLiteral("r"), {cx + t / 2 + 6, top + t + 20});
        return;
    }
    c.seamLine({cx - b / 2, top - 3}, {cx + b / 2, top - 3}, QStringLiteral("a1"), {cx - 10, top - 10});
    c.seam({cx + t / 2, top + t}, kD, kDd, QStringLiteral("a2"), {cx + 20, top + t + 24});
    c.seam({cx - t / 2, top + t}, kDl, kDd, QString(), {});
    c.seamLine({cx + t / 2 + 3, top + t + 14}, {cx + t / 2 + 3, top + h}, QStringLiteral("a3"),
               {cx + t / 2 + 8, top + h / 2 + 20});
    c.seamLine({cx - t / 2 - 3, top + t + 14}, {cx - t / 2 - 3, top + h}, QStringLiteral("a3"),
               {cx - t / 2 - 26, top + h / 2 + 20});
}

void drawChannel(Canvas& c, bool dims)
{
    const double l = 80, top = 50, b = 110, h = 210, t = 18, s = 12;
    c.polygon({{l, top},
               {l + b, top},
               {l + b, top + t},
               {l + s, top + t},
               {l + s, top + h - t},
               {l + b, top + h - t},
               {l + b, top + h},
               {l, top + h}});
    if (dims) {
        c.dimLine({l, top - 12}, {l + b, top - 12}, QStringLiteral("b"));
        c.dimLine({l - 14, top}, {l - 14, top + h}, QStringLiteral("h"));
        c.dim(QStringLiteral("t"), {l + b + 4, top + t});
        c.dim(QStringLiteral("s"), {l + s + 4, top + h / 2});
        return;
    }
    c.seamLine({l, top - 3}, {l + b, top - 3}, QStringLiteral("a1"), {l + b / 2, top - 10});
    c.seamLine({l, top + h + 3}, {l + b, top + h + 3}, QStringLiteral("a1"), {l + b / 2, top + h + 18});
    c.seamLine({l + s + 14, top + t + 3}, {l + b - 4, top + t + 3}, QStringLiteral("a2"), {l + b / 2, top + t + 18});
    c.seamLine({l + s + 14, top + h - t - 3}, {l + b - 4, top + h - t - 3}, QStringLiteral("a2"),
               {l + b / 2, top + h - t - 8});
    c.seamLine({l - 3, top}, {l - 3, top + h}, QStringLiteral("a3"), {l - 26, top + h / 2});
    c.seamLine({l + s + 3, top + t + 14}, {l + s + 3, top + h - t - 14}, QStringLiteral("a4"),
               {l + s + 8, top + h / 2});
}

void drawFlat(Canvas& c, bool dims)
{
    const double l = 115, top = 60, t = 40, h = 200;
    c.polygon({{l, top}, {l + t, top}, {l + t, top + h}, {l, top + h}});
    if (dims) {
        c.dimLine({l, top - 12}, {l + t, top - 12}, QStringLiteral("t"));
        c.dimLine({l + t + 14, top}, {l + t + 14, top + h}, QStringLiteral("h"));
        return;
    }
    c.seamLine({l, top - 3}, {l + t, top - 3}, QStringLiteral("a1"), {l + t + 6, top - 4});
    c.seamLine({l + t + 3, top}, {l + t + 3, top + h}, QStringLiteral("a2"), {l + t + 8, top + h / 2});
}

// Plate butt-welded to a wider plate, the seam across the joint, and the
// section a-a with the seam's preparation.
void drawButtSeam(Canvas& c, int type)
{
    static const char* const names[8]
        = {"V - Naht", "DV - Naht", "HV - Naht", "DHV - Naht", "Y - Naht", "DY - Naht", "HY - Naht", "DHY - Naht"};
    c.title(QString::fromLatin1(names[type - 1]));
    // Plan: the narrow plate on the wide one.
    c.polygon({{40, 40}, {230, 40}, {230, 90}, {40, 90}});
    c.polygon({{100, 90}, {170, 90}, {170, 160}, {100, 160}});
    c.seamLine({100, 92}, {170, 92}, QStringLiteral("La1"), {176, 104});
    c.p.setPen(QPen(Qt::black, 2));
    c.p.drawLine(QPointF(135, 200), QPointF(135, 165));
    c.p.drawLine(QPointF(135, 200), QPointF(129, 188));
    c.p.drawLine(QPointF(135, 200), QPointF(141, 188));
    c.dim(QStringLiteral("Nd"), {142, 198});
    // Section a-a: two plates of thickness t and the groove between them.
    c.dim(QStringLiteral("a-a"), {20, 230});
    const double y = 250, t = 40, gap = 8;
    const bool doubleSided = type % 2 == 0;
    const bool half = type == 3 || type == 4 || type == 7 || type == 8;
    const double rootFace = type >= 5 ? 10 : 0; // Y seams keep a root face
    const double depth = doubleSided ? (t - rootFace) / 2 : t - rootFace;
    const double open = 22;
    const double xl = 135 - gap / 2, xr = 135 + gap / 2;
    const double oL = half ? 0 : open, oR = open;
    QList<QPointF> left = {{30, y}, {xl - oL, y}, {xl, y + depth}};
    QList<QPointF> right = {{240, y}, {xr + oR, y}, {xr, y + depth}};
    if (doubleSided) {
        left << QPointF(xl, y + t - depth) << QPointF(xl - oL, y + t);
        right << QPointF(xr, y + t - depth) << QPointF(xr + oR, y + t);
    } else {
        left << QPointF(xl, y + t);
        right << QPointF(xr, y + t);
    }
    left << QPointF(30, y + t);
    right << QPointF(240, y + t);
    for (const QList<QPointF>& plate : {left, right}) {
        QPainterPath path;
        path.addPolygon(QPolygonF(plate));
        path.closeSubpath();
        c.section(path);
    }
    c.p.setPen(QPen(kSeam, 2));
    c.p.setBrush(QColor(240, 150, 150));
    c.p.drawPolygon(QPolygonF({{xl - oL, y}, {xr + oR, y}, {xr, y + depth}, {xl, y + depth}}));
    if (doubleSided)
        c.p.drawPolygon(QPolygonF({{xl - oL, y + t}, {xr + oR, y + t}, {xr, y + t - depth}, {xl, y + t - depth}}));
    c.dimLine({250, y}, {250, y + t}, QStringLiteral("t"));
}

// A round bar on a plate with fillet seams on two or four sides.
void drawVariant(Canvas& c, int variant)
{
    c.title(variant == 1 ? QStringLiteral("Variante 1") : QStringLiteral("Variante 2"));
    c.polygon({{40, 40}, {230, 40}, {230, 70}, {40, 70}});
    c.polygon({{115, 70}, {155, 70}, {155, 170}, {115, 170}});
    c.seamLine({113, 72}, {113, 140}, QStringLiteral("a1"), {70, 110});
    c.seamLine({157, 72}, {157, 140}, QString(), {});
    c.dim(QStringLiteral("La1"), {162, 110});
    c.p.setPen(QPen(Qt::black, 2));
    c.p.drawLine(QPointF(135, 205), QPointF(135, 175));
    c.dim(QStringLiteral("Nd"), {142, 203});
    c.dim(QStringLiteral("a-a"), {20, 230});
    // Section: the bar beside (variant 1) or between (variant 2) plates.
    const double y = 240;
    c.polygon({{60, y}, {210, y}, {210, y + 20}, {60, y + 20}});
    QPainterPath bar;
    bar.addEllipse(QPointF(135, y + 20 + 22), 22, 22);
    c.section(bar);
    c.seam({113, y + 20}, {-9, 0}, {0, 9}, QString(), {});
    c.seam({157, y + 20}, {9, 0}, {0, 9}, QString(), {});
    if (variant == 2) {
        c.polygon({{60, y + 64}, {210, y + 64}, {210, y + 76}, {60, y + 76}});
        c.seam({113, y + 64}, {-9, 0}, {0, -9}, QString(), {});
        c.seam({157, y + 64}, {9, 0}, {0, -9}, QString(), {});
    }
    c.dim(QStringLiteral("d"), {132, y + 46});
    c.dim(QStringLiteral("t"), {214, y + 16});
}

} // namespace

QImage systemDrawing(int index)
{
    Canvas c;
    switch (index) {
    case 0: drawFlat(c, false); break;
    case 1: drawI(c, false); break;
    case 2: drawAngle(c, true, false); break;
    case 3: drawAngle(c, false, false); break;
    case 4: drawTube(c, true, false); break;
    case 5: drawTube(c, false, false); break;
    case 6: drawRound(c, true, false); break;
    case 7: drawRound(c, false, false); break;
    case 8: drawTee(c, false); break;
    case 9: drawI(c, true); break;
    case 10: drawChannel(c, false); break;
    case 11:
        drawChannel(c, false);
        c.title(QStringLiteral("eigenes U"));
        break;
    case 12: drawButtSeam(c, 1); break;
    case 13: drawVariant(c, 1); break;
    case 14: drawVariant(c, 2); break;
    default:
        if (index >= 15 && index <= 21)
            drawButtSeam(c, index - 13);
        break;
    }
    return c.done();
}

QImage ownSectionDrawing(int shape)
{
    Canvas c;
    switch (shape) {
    case 1: drawFlat(c, true); break;
    case 2: {
        c.section(iPath(135, 60, 150, 200, 16, 10));
        c.dimLine({60, 48}, {210, 48}, QStringLiteral("b"));
        c.dimLine({224, 60}, {224, 260}, QStringLiteral("h"));
        c.dim(QStringLiteral("t"), {212, 76});
        c.dim(QStringLiteral("s"), {144, 170});
        c.dim(QStringLiteral("r"), {146, 96});
        break;
    }
    case 3: drawAngle(c, true, true); break;
    case 4: drawAngle(c, false, true); break;
    case 5: drawTube(c, true, true); break;
    case 6: drawTube(c, false, true); break;
    case 7: drawRound(c, true, true); break;
    case 8: drawRound(c, false, true); break;
    case 9: drawTee(c, true); break;
    case 10: drawChannel(c, true); break;
    default: break;
    }
    return c.done();
}

QImage axesDrawing()
{
    QImage image(150, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    const QPointF o(60, 40);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(o, o + QPointF(70, 0));
    p.drawLine(o, o + QPointF(0, 50));
    p.drawText(o + QPointF(72, 4), QStringLiteral("y"));
    p.drawText(o + QPointF(4, 58), QStringLiteral("z"));
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(o + QPointF(20, -20), o + QPointF(50, -20));
    p.drawText(o + QPointF(52, -16), QStringLiteral("Vy"));
    p.drawLine(o + QPointF(-20, 10), o + QPointF(-20, 40));
    p.drawText(o + QPointF(-40, 40), QStringLiteral("Vz"));
    p.drawArc(QRectF(o.x() - 30, o.y() - 30, 60, 60), 100 * 16, 60 * 16);
    p.drawText(o + QPointF(-52, -22), QStringLiteral("My"));
    p.drawArc(QRectF(o.x() - 18, o.y() - 18, 36, 36), 10 * 16, 60 * 16);
    p.drawText(o + QPointF(14, -24), QStringLiteral("Mz"));
    return image;
}

} // namespace weldseam
