/*
 * Paints the program's small pictures in code: button icons, mouse pointers, support symbols and a
 * sketch of a turned support. Most of them pass a painting function to one helper, which supplies
 * a transparent square pixmap and an antialiased painter. Those functions work in pixel
 * coordinates with y growing downwards, and build their pictures from shared parts such as arrows,
 * bars and bands. The parts share one painter and set their own pen, while those that fill a shape
 * reset the brush afterwards, so that later outlines stay unfilled.
 */
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/tool_pictures.h"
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

// Runs paint on a square pixmap of the given size. The fill comes first because a new QPixmap has
// undefined contents, and the painter is ended before the pixmap it draws on is returned.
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
    // Alpha 90 of 255 keeps the fill translucent, so shapes laid over one another, as in the
    // equivalent stress picture, all stay visible.
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
}

// The linear stress over the section at x 7: the top part, the bottom part.
void topStress(QPainter& p, QColor c, double reach = 19)
{
    // The triangle is widest at the top edge, y 3, and runs out to nothing at mid-depth, y 12,
    // where the bottom part starts.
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
        // 4t(1 - t) is 0 at both ends and 1 in the middle. With reach 19, t = 0.5 gives the point
        // (19, 12), and t = 0 and t = 1 fall back on the section line at x 7.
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
    // The outline must stay unfilled for the hatching to show, so this counts on the brush being
    // off when the function is called.
    p.drawPath(outline);
    for (int i = 1; i < 18; i += 3)
        p.drawLine(QPointF(3 + i, 15), QPointF(3 + i, 15 + depth(i / 18.0)));
}

double even(double) { return 6; }

// Draws the shaft and then a filled head whose tip lies exactly on `to`.
void arrow(QPainter& p, QPointF from, QPointF to, QColor c)
{
    p.setPen(QPen(c, 1.5));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Without a length there is no direction to divide out, so the head is left off.
    if (len == 0)
        return;
    // u points along the arrow and n across it, both of length 1. The head is therefore 3.5 pixels
    // long and 4 wide whatever the length of the shaft.
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to, to - 3.5 * u + 2 * n, to - 3.5 * u - 2 * n}));
    p.setBrush(Qt::NoBrush);
}

// A curved moment arrow about (cx, cy).
void momentArrow(QPainter& p, double cx, double cy, QColor c)
{
    p.setPen(QPen(c, 1.5));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, hence the
    // factor 16. The arc starts at 30 degrees and sweeps 270, leaving a gap at the right.
    p.drawArc(QRectF(cx - 5, cy - 5, 10, 10), 30 * 16, 270 * 16);
    const double a = (30 + 270) * M_PI / 180;
    // The sine is subtracted because y grows downwards. At 300 degrees the arc ends at (cx + 2.5,
    // cy + 4.33), and the head drawn there points down.
    const QPointF end(cx + 5 * std::cos(a), cy - 5 * std::sin(a));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({end + QPointF(-2.5, -1), end + QPointF(2.5, -1), end + QPointF(0, 3)}));
    p.setBrush(Qt::NoBrush);
}

// An I-section between x 5 and 19, y 3 and 21; the part named is drawn red.
void iSection(QPainter& p, bool webMarked, bool flangeMarked)
{
    const QRectF top(5, 3, 14, 3), bottom(5, 18, 14, 3), web(10.5, 6, 3, 12);
    // Both flanges share one flag, so they are marked together, while the web has its own.
    for (const auto& [r, marked] : {std::pair{top, flangeMarked}, std::pair{bottom, flangeMarked}, std::pair{web, webMarked}}) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(marked ? Red : QColor(190, 190, 190));
        p.drawRect(r);
    }
    p.setBrush(Qt::NoBrush);
}

// The numbers 1 to 17 each have a case, though not in numerical order. Any other number paints
// nothing and would leave the pixmap transparent.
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
        // The normal stress reaches only to x 15 and the shear curve to x 21, so the curve stands
        // out beyond the triangles.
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
        // Starting at -90 degrees and sweeping 180 draws the right half of the ellipse, from its
        // lowest point to its highest. The left half would partly lie outside the picture, as the
        // rectangle starts at x -1.
        p.drawArc(QRectF(-1, 2, 10, 9), -90 * 16, 180 * 16);
        break;
    case 7: // utilisation by the equivalent stress
        // The depth grows evenly from 2 pixels at the left end to 7 at the right.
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
        // A parabola that is 0 at the ends and 7 pixels deep in the middle, like the moment of a
        // beam under an even load.
        utilisationBand(p, DarkRed, [](double t) { return 7 * 4 * t * (1 - t); });
        momentArrow(p, 12, 7, DarkRed);
        break;
    case 8: // plastic: shear force
        // V-shaped: 7 pixels deep at both ends and 1 in the middle, at t = 0.5.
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
        // The control point at x 22 is not reached: the curve passes through x 17 at mid-height, 5
        // pixels off the dashed axis.
        bow.quadTo(22, 12, 12, 21);
        p.setPen(QPen(DarkBlue, 2));
        p.drawPath(bow);
        // The tail starts above the picture and is clipped there, which leaves the head with its
        // tip on the column's top end.
        arrow(p, QPointF(12, -2), QPointF(12, 3), DarkRed);
        p.setPen(QPen(DarkBlue, 1));
        p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(9, 23.5), QPointF(15, 23.5)}));
        break;
    }
    case 11: { // the largest utilisation: a band with its peak marked
        // A bell curve, 8 pixels deep at t = 0.6 and almost 0 at the left end. That peak lies at x
        // = 3 + 18 * 0.6 = 13.8, where the arrow below is placed, so moving one means moving the
        // other.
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
        // The handle is thickened last. At 3.2 it is still narrower than the white stroke of 4.0
        // beneath, so a thin white rim remains.
        p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 23), QPointF(29, 29));
    });
}

void SetZoomPointer(platform::PictureBox& box)
{
    // The icon is what the custom pointer type shows, so both settings are needed.
    box.setMouseIcon(ZoomPointerPicture());
    box.setMousePointer(platform::vbCustom);
}

void SetZoomPointer(QWidget& control)
{
    // QCursor puts the hot spot in the middle of the pixmap when none is given. That is (16, 16),
    // the centre of the lens, so the picture must stay centred on it.
    control.setCursor(QCursor(ZoomPointerPicture()));
}

QPixmap PickPointerPicture()
{
    return drawn(32, [](QPainter& p) {
        // The same white and black passes as in the zoom pointer keep the cross visible on light
        // and dark ground. The arms stop 5 pixels short of the centre (16, 16), which is left open
        // inside the small square so that the picked spot is not covered.
        for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3.6}, std::pair{QColor(Qt::black), 1.2}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(16, 2), QPointF(16, 11));
            p.drawLine(QPointF(16, 21), QPointF(16, 30));
            p.drawLine(QPointF(2, 16), QPointF(11, 16));
            p.drawLine(QPointF(21, 16), QPointF(30, 16));
            p.drawRect(QRectF(13, 13, 6, 6));
        }
    });
}

void SetPickPointer(platform::PictureBox& box)
{
    box.setMouseIcon(PickPointerPicture());
    box.setMousePointer(platform::vbCustom);
}

void SetPickPointer(QWidget& control)
{
    control.setCursor(QCursor(PickPointerPicture()));
}

namespace {

// A bent arrow: from its tail at the right it goes up, over and ends with
// its head pointing left at the given height.
void bentArrow(QPainter& p, QColor c, bool overItself)
{
    // Both shapes end at (10, 8), just inside the flat side of the head at x 10.5, so shaft and
    // head join without a gap. A new shape must end there too.
    QPainterPath path;
    if (overItself) {
        path.moveTo(18, 20);
        path.cubicTo(24, 14, 18, 6, 10, 8);
    } else {
        path.moveTo(20, 20);
        path.lineTo(20, 12);
        path.quadTo(20, 8, 16, 8);
        path.lineTo(10, 8);
    }
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // Without a pen the head keeps its exact size; the 2.4 pixel pen of the shaft would thicken
    // it.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(10.5, 3), QPointF(10.5, 13)}));
    p.setBrush(Qt::NoBrush);
}

} // namespace

QIcon BackPicture() { return common::toolPicture(common::ToolPicture::Back); }

QIcon UndoPicture()
{
    return QIcon(drawn(24, [](QPainter& p) { bentArrow(p, DarkBlue, true); }));
}

namespace {

const QColor Green(0, 128, 0), Ink(40, 40, 40);

// The white fill hides whatever lies beneath, so a node has to be drawn after the lines that meet
// in it.
void node(QPainter& p, QPointF at)
{
    p.setPen(QPen(DarkBlue, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

void bar(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(DarkBlue, 2));
    p.drawLine(a, b);
    // The nodes follow the line so that their white discs cover its ends.
    node(p, a);
    node(p, b);
}

// With vertical false only the horizontal stroke is drawn, which makes a minus sign.
void plus(QPainter& p, QPointF at, QColor c, bool vertical = true)
{
    p.setPen(QPen(c, 2));
    p.drawLine(at - QPointF(3.5, 0), at + QPointF(3.5, 0));
    if (vertical)
        p.drawLine(at - QPointF(0, 3.5), at + QPointF(0, 3.5));
}

void cross(QPainter& p, QPointF at)
{
    p.setPen(QPen(Red, 2));
    p.drawLine(at + QPointF(-3.5, -3.5), at + QPointF(3.5, 3.5));
    p.drawLine(at + QPointF(-3.5, 3.5), at + QPointF(3.5, -3.5));
}

void lens(QPainter& p, bool in)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    // The rim of the lens at 45 degrees lies near (14.6, 14.6), so the handle starts just outside
    // it.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    // The sign inside the lens is a plus for zooming in and a minus for zooming out.
    plus(p, QPointF(10, 10), Ink, in);
}

// The loaded bar of the load tools: rising to the right.
const QPointF BarA(3, 21), BarB(21, 14);
// t runs from 0 at BarA to 1 at BarB; t = 0.5 gives (12, 17.5).
QPointF onBar(double t) { return BarA + (BarB - BarA) * t; }
const double BarLength = std::hypot(BarB.x() - BarA.x(), BarB.y() - BarA.y());
// Unit vectors: along the bar, and across it to its upper side.
const QPointF Along = (BarB - BarA) / BarLength, Across(Along.y(), -Along.x());

void loadedBar(QPainter& p) { bar(p, BarA, BarB); }

// Horizontal loads are shown on a column, where they read best.
const QPointF ColumnA(16, 21), ColumnB(19, 4);

// Draws the bar, three arrows onto it and a line joining their tails. direction has to be a unit
// vector, since reach and the gap at the bar are measured in pixels along it.
void lineLoad(QPainter& p, QPointF direction, double reach, QPointF a = BarA, QPointF b = BarB)
{
    bar(p, a, b);
    QPolygonF tails;
    for (double t : {0.12, 0.5, 0.88}) {
        // The tip stops 1.5 pixels short of the bar's axis so that it does not cover the line. For
        // the vertical load at t = 0.5 the bar point is (12, 17.5), the head (12, 16) and, with
        // reach 9, the tail (12, 7).
        const QPointF head = a + (b - a) * t - direction * 1.5;
        arrow(p, head - direction * reach, head, DarkRed);
        tails << head - direction * reach;
    }
    p.setPen(QPen(DarkRed, 1.2));
    p.drawPolyline(tails);
}

void pointLoad(QPainter& p, QPointF direction, QPointF a = BarA, QPointF b = BarB)
{
    bar(p, a, b);
    // The single load acts at mid-length, with the same gap of 1.5 pixels and a fixed arrow length
    // of 10. It expects a unit vector as well.
    const QPointF head = a + (b - a) * 0.5 - direction * 1.5;
    arrow(p, head - direction * 10, head, DarkRed);
}

// Paints one tool's picture on a 24 x 24 pixmap. The switch has no default, so a tool without a
// case gets an empty, transparent icon.
void paintTool(QPainter& p, InputTool tool)
{
    switch (tool) {
    case InputTool::NodeNew:
        node(p, QPointF(9, 15));
        plus(p, QPointF(17, 7), Green);
        break;
    case InputTool::NodeDelete:
        node(p, QPointF(9, 15));
        cross(p, QPointF(17, 7));
        break;
    case InputTool::BarNew:
        bar(p, QPointF(3, 20), QPointF(15, 12));
        plus(p, QPointF(18, 6), Green);
        break;
    case InputTool::BarEdit: {
        bar(p, QPointF(3, 20), QPointF(15, 12));
        // A pencil writing on the bar.
        p.setPen(QPen(QColor(200, 140, 0), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(21, 3), QPointF(13, 11));
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(13, 11), QPointF(11.5, 13.5));
        break;
    }
    case InputTool::SupportDelete:
        // The 40 x 40 support picture is shrunk to half size, which leaves the upper right corner
        // freer for the cross.
        p.drawPixmap(QRectF(0, 4, 20, 20), SupportPicture(true, true, false), QRectF(0, 0, 40, 40));
        cross(p, QPointF(18, 6));
        break;
    case InputTool::ZoomIn: lens(p, true); break;
    case InputTool::ZoomOut: lens(p, false); break;
    case InputTool::Finish:
        p.setPen(QPen(Green, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(10, 19), QPointF(20, 5)}));
        break;
    case InputTool::Info: {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 7), 1.8, 1.8);
        // The dot and this stem form the letter i in white, so they must come after the blue disc.
        p.drawRect(QRectF(10.5, 10, 3, 8));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case InputTool::NodeLoadX:
        bar(p, QPointF(14, 12), QPointF(22, 20));
        // The tip at x 11 stops just before the node, whose rim is at 14 - 2.5 = 11.5. The
        // vertical node load keeps the same distance from its node.
        arrow(p, QPointF(2, 12), QPointF(11, 12), DarkRed);
        break;
    case InputTool::NodeLoadZ:
        bar(p, QPointF(12, 14), QPointF(21, 21));
        arrow(p, QPointF(12, 2), QPointF(12, 11), DarkRed);
        break;
    case InputTool::NodeMoment:
        bar(p, QPointF(12, 12), QPointF(21, 20));
        momentArrow(p, 12, 12, DarkRed);
        break;
    case InputTool::LineLoadVertical: lineLoad(p, QPointF(0, 1), 9); break;
    case InputTool::LineLoadHorizontal: lineLoad(p, QPointF(1, 0), 8, ColumnA, ColumnB); break;
    // Across points away from the bar's upper side, so its negative makes the load press down on
    // the bar at right angles.
    case InputTool::LineLoadAcross: lineLoad(p, -Across, 9); break;
    case InputTool::PointLoadVertical: pointLoad(p, QPointF(0, 1)); break;
    case InputTool::PointLoadHorizontal: pointLoad(p, QPointF(1, 0), ColumnA, ColumnB); break;
    case InputTool::PointLoadAcross: pointLoad(p, -Across); break;
    case InputTool::PointLoadAlong: {
        loadedBar(p);
        // Moved 4 pixels to the upper side, the arrow runs parallel to the bar instead of lying
        // hidden on it.
        const QPointF shift = Across * 4;
        arrow(p, onBar(0.2) + shift, onBar(0.7) + shift, DarkRed);
        break;
    }
    case InputTool::PointMoment:
        loadedBar(p);
        momentArrow(p, onBar(0.5).x(), onBar(0.5).y(), DarkRed);
        break;
    case InputTool::Temperature:
        // Warm above, cold below.
        p.setPen(QPen(Red, 2));
        p.drawLine(BarA + Across * 3.5, BarB + Across * 3.5);
        p.setPen(QPen(Blue, 2));
        p.drawLine(BarA - Across * 3.5, BarB - Across * 3.5);
        // The bar is drawn last, between the two lines, which lie 3.5 pixels to either side of its
        // axis.
        loadedBar(p);
        break;
    case InputTool::SelfWeight: {
        // The bar's own body, pulled down from its centre.
        p.setPen(QPen(Grey, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(BarA, BarB);
        loadedBar(p);
        const QPointF c = onBar(0.5);
        arrow(p, c, c + QPointF(0, 8), DarkRed);
        break;
    }
    case InputTool::SystemPicture:
        // A portal: two columns and the beam over them.
        bar(p, QPointF(4, 21), QPointF(4, 6));
        bar(p, QPointF(4, 6), QPointF(20, 6));
        bar(p, QPointF(20, 6), QPointF(20, 21));
        break;
    case InputTool::SectionDepths:
        // The portal with its members drawn as deep as their sections.
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(QColor(128, 192, 255));
        p.drawRect(QRectF(2, 4, 5, 18));
        p.drawRect(QRectF(17, 4, 5, 18));
        p.drawRect(QRectF(2, 4, 20, 5));
        p.setBrush(Qt::NoBrush);
        break;
    case InputTool::SectionNumbers: {
        // The portal with a section number on each member.
        bar(p, QPointF(4, 22), QPointF(4, 4));
        bar(p, QPointF(4, 4), QPointF(20, 4));
        bar(p, QPointF(20, 4), QPointF(20, 22));
        QFont f(QStringLiteral("Arial"));
        // A size in pixels keeps the digits fitted to the 24-pixel picture whatever the screen
        // resolution.
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Red);
        p.drawText(QRectF(7, 6, 10, 10), Qt::AlignCenter, QStringLiteral("1"));
        p.drawText(QRectF(6, 13, 12, 10), Qt::AlignCenter, QStringLiteral("2"));
        break;
    }
    }
}

} // namespace

QIcon InputToolPicture(InputTool tool)
{
    // The tool is captured by value, and the painting is finished before the icon is made.
    return QIcon(drawn(24, [tool](QPainter& p) { paintTool(p, tool); }));
}

// Sets up its own pixmap and painter because the sketch is 150 x 70 and the shared helper makes
// squares.
QPixmap TurnedSupportSketch()
{
    QPixmap pm(150, 70);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF node(40, 24);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(node, node + QPointF(0, 44));
    // The support turned by 30 degrees about the node.
    p.save();
    // Moving the origin to the node before rotating makes the node the centre of the turn, so the
    // support can be drawn upright around (0, 0).
    p.translate(node);
    // Positive angles turn clockwise in Qt, so -30 turns the support counter-clockwise and its
    // downward axis swings to the right.
    p.rotate(-30);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{0, 0}, {-8, 14}, {8, 14}}));
    p.drawLine(QPointF(-12, 17), QPointF(12, 17));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(-12 + 6 * i, 17), QPointF(-16 + 6 * i, 22));
    p.drawEllipse(QPointF(0, 0), 2, 2);
    // The local directions: x along the support's base, z across it.
    p.setPen(QPen(Qt::red, 1.5));
    p.setBrush(Qt::red);
    // Unlike the arrow function above, this one divides by the length without a test, so the two
    // points must differ. The pen and brush set just before colour both shaft and head.
    auto arrow = [&](QPointF from, QPointF to) {
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF n(-d.y(), d.x());
        p.drawPolygon(QPolygonF({to, to - 6 * d + 3 * n, to - 6 * d - 3 * n}));
    };
    arrow(QPointF(0, 0), QPointF(34, 0));
    arrow(QPointF(0, 0), QPointF(0, 40));
    // Restoring brings back the unturned coordinates, which the arc and the labels need to stay
    // level and in place.
    p.restore();
    // The angle between the vertical and the turned z direction.
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::NoBrush);
    // The arc starts straight down, at -90 degrees, and sweeps 30 degrees counter-clockwise to the
    // turned z axis. Its radius is 26 pixels about the node.
    p.drawArc(QRectF(node - QPointF(26, 26), QSizeF(52, 52)), -90 * 16, 30 * 16);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    // The labels are drawn without the rotation, so the arrow tips are computed by hand. The x tip
    // (34, 0) lands at (34c, -34s), about (29.4, -17), and the z tip (0, 40) at (40s, 40c), about
    // (20, 34.6), both from the node. A changed angle must be changed here, in the rotation and in
    // the arc.
    const double c = std::cos(30 * 3.141592653589793 / 180), s = std::sin(30 * 3.141592653589793 / 180);
    p.drawText(node + QPointF(34 * c + 4, -34 * s + 4), QStringLiteral("Fx,lok"));
    p.drawText(node + QPointF(40 * s + 4, 40 * c), QStringLiteral("Fz,lok"));
    p.end();
    return pm;
}

// Chooses a symbol from the held directions: a triangle for a support that can rotate, a plate for
// a clamped one. A support not held in z is drawn as held in x, without looking at xHeld.
QPixmap SupportPicture(bool xHeld, bool zHeld, bool clamped)
{
    return drawn(40, [=](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        auto hatch = [&](QPointF a, QPointF b, QPointF dir) {
            p.drawLine(a, b);
            for (int i = 0; i <= 4; ++i) {
                // Five strokes start at the quarter points of the line. From (8, 25) to (32, 25)
                // they begin at x 8, 14, 20, 26 and 32, each running by dir away from the support.
                const QPointF s = a + (b - a) * (i / 4.0);
                p.drawLine(s, s + dir);
            }
        };
        if (!clamped) {
            if (zHeld) {
                // Triangle under the node.
                QPolygonF tri({{20, 8}, {12, 22}, {28, 22}});
                p.drawPolygon(tri);
                p.drawEllipse(QPointF(20, 8), 2, 2);
                if (xHeld)
                    hatch({8, 25}, {32, 25}, {-4, 5});
                else {
                    // The extra line with a gap before the hatched ground shows that the support
                    // can slide in x.
                    p.drawLine(QPointF(9, 26), QPointF(31, 26));
                    hatch({8, 30}, {32, 30}, {-4, 5});
                }
            } else {
                // Held in x only: the triangle lies on its side.
                QPolygonF tri({{10, 20}, {24, 12}, {24, 28}});
                p.drawPolygon(tri);
                p.drawEllipse(QPointF(10, 20), 2, 2);
                p.drawLine(QPointF(28, 9), QPointF(28, 31));
                hatch({32, 8}, {32, 32}, {5, -4});
            }
        } else {
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(20, 6), QPointF(20, 18));
            if (xHeld && zHeld) {
                p.setPen(QPen(Qt::black, 3));
                p.drawLine(QPointF(8, 18), QPointF(32, 18));
                p.setPen(QPen(Qt::black, 1.5));
                hatch({8, 21}, {32, 21}, {-4, 5});
            } else if (zHeld) {
                p.setPen(QPen(Qt::black, 3));
                p.drawLine(QPointF(8, 18), QPointF(32, 18));
                p.setPen(QPen(Qt::black, 1.5));
                // The rollers have radius 3 about y 23, so they fill the space between the plate
                // at y 18 and the ground at y 28.
                p.drawEllipse(QPointF(13, 23), 3, 3);
                p.drawEllipse(QPointF(27, 23), 3, 3);
                hatch({8, 28}, {32, 28}, {-4, 5});
            } else {
                // A short stub joins the rod to the upright plate at x 24. The rollers and the
                // hatched ground stand to its right, so the support is free to move up and down.
                p.drawLine(QPointF(20, 18), QPointF(24, 18));
                p.setPen(QPen(Qt::black, 3));
                p.drawLine(QPointF(24, 8), QPointF(24, 30));
                p.setPen(QPen(Qt::black, 1.5));
                p.drawEllipse(QPointF(29, 13), 3, 3);
                p.drawEllipse(QPointF(29, 25), 3, 3);
                hatch({34, 6}, {34, 32}, {4, -4});
            }
        }
    });
}

QPixmap DesignDiagramPixmap(int kind)
{
    // Numbers without a picture give a null pixmap, which a caller can tell from a drawn one;
    // painting them would give a transparent picture that is not null.
    if (kind < 1 || kind > 17)
        return {};
    return drawn(24, [kind](QPainter& p) { paintKind(p, kind); });
}

QIcon DesignDiagramPicture(int kind)
{
    const QPixmap pm = DesignDiagramPixmap(kind);
    // An unknown kind ends as an empty icon.
    return pm.isNull() ? QIcon() : QIcon(pm);
}

} // namespace planeframe
