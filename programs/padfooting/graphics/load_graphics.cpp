#include "programs/padfooting/graphics/load_graphics.h"

#include "programs/padfooting/graphics/footing_drawing.h"

#include "platform/core/colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace padfooting {

void drawLoadGraphic(platform::Canvas& c, const Model& m, LoadGraphicKind kind, bool socketOutlines)
{
    const PlanFrame g = setUpPlan(c, m);
    c.Cls();
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setFontSize(8);
    drawPlan(c, m, g, socketOutlines);

    c.setFontName(QStringLiteral("Arial"));
    c.setFontBold(true);
    c.setFontSize(10);
    c.setForeColor(platform::QBColor(1));
    c.setDrawWidth(1);
    const double k = g.k, bx = m.FootingWidthX, by = m.FootingWidthY;
    auto at = [&](double x, double y) { return QPointF(g.X0 + k * (bx / 2 + x), g.Y0 + k * (by / 2 - y)); };
    if (kind == LoadGraphicKind::PointLoads) {
        const int n = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
        for (int i = 1; i <= n; ++i) {
            const QPointF P = at(m.PointLoads[i][3], m.PointLoads[i][4]);
            c.setFillStyle(platform::vbFSSolid);
            c.setFillColor(platform::QBColor(1));
            c.Circle(P.x(), P.y(), 3, platform::QBColor(1));
            c.setFillStyle(platform::vbFSTransparent);
            c.setCurrentX(P.x() + 4);
            c.setCurrentY(P.y() + 3);
            c.Print(QStringLiteral("F") + QString::number(i));
        }
    } else {
        const int n = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
        for (int i = 1; i <= n; ++i) {
            const QPointF A = at(m.LineLoads[i][3], m.LineLoads[i][4]);
            const QPointF E = at(m.LineLoads[i][5], m.LineLoads[i][6]);
            c.setDrawWidth(5);
            c.Line(A.x(), A.y(), E.x(), E.y(), platform::QBColor(1));
            const QPointF M = (A + E) / 2;
            c.setCurrentX(M.x() + 10);
            c.setCurrentY(M.y() + 6);
            c.Print(QStringLiteral("q") + QString::number(i));
        }
        c.setDrawWidth(1);
    }
    drawChains(c, m, g);
}

namespace {

// The label background of the lending window's box, for the program's run.
bool lentBoxLabelsTransparent = true;

} // namespace

void drawLentLoadGraphic(platform::Canvas& c, const Model& m, LoadGraphicKind kind)
{
    c.setFontTransparent(lentBoxLabelsTransparent);
    drawLoadGraphic(c, m, kind, kind == LoadGraphicKind::PointLoads);
    lentBoxLabelsTransparent = c.FontTransparent();
}

QImage loadGraphicImage(const Model& m, LoadGraphicKind kind)
{
    platform::PictureBox box;
    box.Move(0, 0, DrawingBoxWidthTwips, DrawingBoxHeightTwips);
    box.setBackColor(platform::RGB(255, 255, 255));
    drawLentLoadGraphic(box, m, kind);
    return box.Image();
}

QImage loadCoordinateSketch(LoadGraphicKind kind)
{
    QImage img(172, 166, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(16, 14, 140, 140);
    const QPointF S(86, 84);
    const QColor blue(0, 0, 200);
    auto arrow = [&](QPointF from, QPointF to, const QString& name) {
        p.setPen(QPen(blue, 1.5));
        p.setBrush(blue);
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
        const QPointF n(-d.y(), d.x());
        p.drawPolygon(QPolygonF({to, to - 7 * d + 3 * n, to - 7 * d - 3 * n}));
        p.drawText(to + QPointF(-10, -3), name);
    };
    arrow(S, S + QPointF(62, 0), QStringLiteral("x"));
    arrow(S, S + QPointF(0, 62), QStringLiteral("y"));
    p.setPen(Qt::black);
    p.drawText(S + QPointF(-12, -4), QStringLiteral("S"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    if (kind == LoadGraphicKind::PointLoads) {
        const QPointF F(126, 122);
        p.drawLine(S.x(), F.y(), F.x(), F.y());
        p.drawLine(F.x(), S.y(), F.x(), F.y());
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawEllipse(F, 3.5, 3.5);
        p.drawText(F + QPointF(5, 12), QStringLiteral("F"));
        p.drawText(QPointF(100, 140), QStringLiteral("xF"));
        p.drawText(QPointF(130, 104), QStringLiteral("yF"));
    } else {
        const QPointF A(40, 40), E(130, 130);
        p.drawLine(A.x(), S.y(), A.x(), A.y());
        p.drawLine(S.x(), A.y(), A.x(), A.y());
        p.drawLine(E.x(), S.y(), E.x(), E.y());
        p.drawLine(S.x(), E.y(), E.x(), E.y());
        p.setPen(QPen(QColor(220, 0, 0), 3));
        p.drawLine(A, E);
        p.setPen(Qt::black);
        p.drawText(A + QPointF(-12, -3), QStringLiteral("A"));
        p.drawText(E + QPointF(4, 12), QStringLiteral("E"));
        p.drawText(QPointF(56, 36), QStringLiteral("xA"));
        p.drawText(QPointF(20, 66), QStringLiteral("yA"));
        p.drawText(QPointF(102, 146), QStringLiteral("xE"));
        p.drawText(QPointF(136, 110), QStringLiteral("yE"));
        p.drawText(QPointF(92, 100), QStringLiteral("q"));
    }
    return img;
}

} // namespace padfooting
