/*
 * Paints toolbar icons with QPainter instead of loading image files. toolPicture hands drawn a
 * lambda, and drawn runs it on a transparent 24 by 24 pixmap and wraps the result in a QIcon. The
 * lambda switches on the requested kind and combines shared motifs, such as a page, a disk or a
 * beam, with strokes of its own. All steps work on one painter and leave their pen and brush set
 * in it, so order matters: later shapes cover earlier ones, and a step after a motif must set the
 * pen and brush it needs.
 */
#include "common/ui/tool_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <functional>

namespace common {

namespace {

// Edge length of the square canvas in pixels. The shapes use literal coordinates laid out for 0 to
// 24, so changing this value alone crops the pictures or leaves a margin.
constexpr int kSize = 24;

// Runs paint before returning, so a callback may capture locals by reference. QPixmap needs a
// QGuiApplication, so no icon may be made during static initialisation.
QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(kSize, kSize);
    // A new pixmap holds undefined pixels; the fill lets the button show through wherever no shape
    // is painted.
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

// Painted back to front: the body from y 9 covers the foot of the rear sheet, which reaches y 10,
// and the front sheet from y 15 covers the body's lower edge at 17.
void printer(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 2, 12, 8);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(2, 9, 20, 8);
    p.setBrush(Qt::white);
    p.drawRect(6, 15, 12, 6);
}

// A beam on two supports, the base of the system pictures.
void beam(QPainter& p, double y = 15)
{
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(2, y), QPointF(22, y));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    // The supports reach 6 below the axis, so with y at 15 the picture ends at 21; a y above 18
    // would push their feet off the canvas.
    for (double x : {4.0, 20.0})
        p.drawPolygon(QPolygonF({QPointF(x, y + 1), QPointF(x - 3, y + 6), QPointF(x + 3, y + 6)}));
}

void arrowDown(QPainter& p, double x, double top, double bottom, QColor c)
{
    p.setPen(QPen(c, 1.2));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setBrush(c);
    // The tip lies 1 beyond bottom: a bottom of 12 puts it at 13, just above a beam at 15 whose 2
    // wide stroke begins at 14.
    p.drawPolygon(QPolygonF({QPointF(x, bottom + 1), QPointF(x - 2, bottom - 2.5), QPointF(x + 2, bottom - 2.5)}));
}

// A line of internal forces or deflections under a beam line at y 7.
void forceLine(QPainter& p, QColor c, const std::function<double(double)>& f)
{
    // The zero line lies at y 8. f takes the position along the span from 0 to 1 and returns an
    // offset in pixels, positive downwards.
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(3, 8), QPointF(21, 8));
    p.setPen(QPen(c, 1.2));
    QPainterPath path;
    // Starting and ending on the zero line gives the curve upright end strokes and an area to
    // fill. A first offset of 5, for example, draws from (3, 8) down to (3, 13).
    path.moveTo(3, 8);
    // 19 points one pixel apart, from x 3 to 21. Dividing by 18.0 keeps the fraction; an integer
    // division would give 0 up to the last point.
    for (int i = 0; i <= 18; ++i)
        path.lineTo(3 + i, 8 + f(i / 18.0));
    path.lineTo(21, 8);
    p.setBrush(QColor(c.red(), c.green(), c.blue(), 70));
    p.drawPath(path);
}

// Leaves the painter without a pen, so a caller that wants outlined shapes on top has to set one
// first.
void picture(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 225, 255));
    p.drawRect(2, 3, 16, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 8), QPointF(12, 12), QPointF(14, 10), QPointF(17, 15)}));
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPointF(14, 6.5), 1.8, 1.8);
}

void values(QPainter& p, QColor c)
{
    QFont f(QStringLiteral("Arial"));
    // A size in pixels, not points, keeps the text within the canvas whatever the screen's
    // resolution.
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(0, 2, kSize, kSize - 4), Qt::AlignCenter, QStringLiteral("1,5"));
}

void magnifier(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(Qt::black, 3));
    // The rim crosses the diagonal at 10 + 7 * 0.707, about 14.95, so a handle starting at (15,
    // 15) joins the lens.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

// A bent arrow: from its tail at the right it goes up, over and ends with
// its head pointing left.
void bentArrow(QPainter& p, QColor c)
{
    QPainterPath path;
    path.moveTo(20, 20);
    path.lineTo(20, 12);
    path.quadTo(20, 8, 16, 8);
    path.lineTo(10, 8);
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would also fill this open path with a brush left over from earlier steps; it relies
    // on the painter arriving with none, as a fresh one does.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(10.5, 3), QPointF(10.5, 13)}));
    p.setBrush(Qt::NoBrush);
}

void textLines(QPainter& p, int left, int right, int top, int bottom)
{
    p.setPen(QPen(QColor(80, 80, 80), 1));
    // The last line, with no room for another one 3 further down, stops halfway. With left 12,
    // right 20, top 12 and bottom 19 the lines lie at y 12, 15 and 18, and the one at 18 ends at x
    // 16.
    for (int y = top; y <= bottom; y += 3)
        p.drawLine(left, y, y + 3 > bottom ? (left + right) / 2 : right, y);
}

// A small table of three rows with a marked row (the row a command works on).
void table(QPainter& p, int markedRow, QColor mark)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 3, 14, 15);
    // Rows are 5 high and start at y 3. markedRow counts from 0; -1 matches no row, so the table
    // stays plain and mark is unused.
    for (int r = 0; r < 3; ++r) {
        if (r == markedRow) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawRect(3, 4 + 5 * r, 13, 4);
            // Puts the pen back: with NoPen the separators and the column line that follow would
            // not appear.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
        }
        if (r > 0)
            p.drawLine(2, 3 + 5 * r, 16, 3 + 5 * r);
    }
    p.drawLine(8, 3, 8, 18);
}

} // namespace

// Paints afresh on each call. The switch has no default, so a kind without a case gives an
// entirely transparent icon.
QIcon toolPicture(ToolPicture kind)
{
    return drawn([kind](QPainter& p) {
        const QColor red(200, 30, 30), blue(30, 90, 200), green(30, 140, 60);
        // Offsets for forceLine: the parabola is 0 at both ends and peaks at 12 * 0.5 * 0.5 = 3 at
        // midspan, shear falls from 5 to -5 and crosses 0 there, and sag reaches 5 there.
        const auto parabola = [](double x) { return 12 * x * (1 - x); };
        const auto shear = [](double x) { return 5 - 10 * x; };
        const auto sag = [](double x) { return 5 * std::sin(M_PI * x); };
        switch (kind) {
        case ToolPicture::New: page(p, Qt::white); break;
        case ToolPicture::Open:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(230, 190, 80));
            p.drawRect(2, 7, 18, 13);
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(22, 11), QPointF(19, 20), QPointF(2, 20)}));
            break;
        case ToolPicture::Save: floppy(p, QColor(40, 80, 170)); break;
        case ToolPicture::SaveAs:
            floppy(p, QColor(40, 130, 90));
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(15, 22, 22, 15);
            break;
        case ToolPicture::PrinterSetup:
            printer(p);
            // A small gear: the printer's settings.
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.setBrush(QColor(250, 250, 250));
            p.drawEllipse(QPointF(18, 18), 3.5, 3.5);
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3;
                p.drawLine(QPointF(18 + 3.5 * std::cos(a), 18 + 3.5 * std::sin(a)),
                           QPointF(18 + 5.5 * std::cos(a), 18 + 5.5 * std::sin(a)));
            }
            break;
        case ToolPicture::Options:
            p.setPen(QPen(QColor(60, 60, 60), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 6, 6);
            // Eight teeth, 45 degrees apart. They start at radius 7, inside the ring's 3 wide
            // stroke from 4.5 to 7.5, and so join it.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                           QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
            }
            break;
        case ToolPicture::Calculator:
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
        case ToolPicture::Exit:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(150, 100, 60));
            p.drawRect(6, 2, 12, 20);
            p.setPen(QPen(QColor(200, 30, 30), 2.5));
            p.drawLine(3, 12, 12, 12);
            p.drawLine(3, 12, 7, 8);
            p.drawLine(3, 12, 7, 16);
            break;
        case ToolPicture::Print:
            // The printer with a printed page coming out of it.
            printer(p);
            p.setPen(QPen(blue, 1));
            for (int y : {17, 19})
                p.drawLine(8, y, 16, y);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(60, 200, 60));
            p.drawEllipse(QPointF(19, 12), 1.2, 1.2);
            break;
        case ToolPicture::ResultView:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(2, 3, 20, 18);
            p.setBrush(QColor(40, 80, 170));
            p.drawRect(2, 3, 20, 4);
            p.setPen(QPen(QColor(80, 80, 80), 1));
            // Lines at y 10, 13 and 16. The test for 16 shortens the last one and has to follow if
            // the range or step changes.
            for (int y = 10; y <= 18; y += 3)
                p.drawLine(5, y, y == 16 ? 13 : 19, y);
            break;
        case ToolPicture::ForceGraphics:
            forceLine(p, red, parabola);
            p.setPen(QPen(blue, 1.2));
            p.drawLine(QPointF(3, 19), QPointF(21, 23));
            break;
        case ToolPicture::Results:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(2, 3, 20, 18);
            p.setBrush(QColor(210, 210, 210));
            p.drawRect(2, 3, 20, 4);
            p.drawLine(9, 3, 9, 21);
            for (int y = 11; y <= 19; y += 4)
                p.drawLine(2, y, 22, y);
            break;
        case ToolPicture::SystemLoads:
            beam(p);
            // Five arrows, at x 5, 8.5, 12, 15.5 and 19. The step of 3.5 is exact in binary, so
            // the comparison with 19 still holds.
            for (double x = 5; x <= 19; x += 3.5)
                arrowDown(p, x, 4, 12, blue);
            break;
        case ToolPicture::SystemExtraLoads:
            beam(p);
            arrowDown(p, 12, 2, 12, red);
            p.setPen(QPen(red, 1.5));
            p.drawLine(QPointF(17, 5), QPointF(21, 5));
            p.drawLine(QPointF(19, 3), QPointF(19, 7));
            break;
        case ToolPicture::LoadGraphic:
            p.setPen(QPen(QColor(40, 40, 40), 2));
            p.drawLine(QPointF(4, 21), QPointF(4, 10));
            p.drawLine(QPointF(4, 10), QPointF(20, 10));
            p.drawLine(QPointF(20, 10), QPointF(20, 21));
            for (double x = 6; x <= 18; x += 4)
                arrowDown(p, x, 2, 8, red);
            break;
        case ToolPicture::ValuesOff:
            values(p, QColor(150, 150, 150));
            p.setPen(QPen(red, 2));
            p.drawLine(4, 19, 20, 5);
            break;
        case ToolPicture::ValuesOn: values(p, blue); break;
        // The braces give the font its own scope; without them the later case labels would jump
        // past its initialisation, which C++ rejects.
        case ToolPicture::ZoomReset: {
            magnifier(p);
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(7);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("1:1"));
            break;
        }
        case ToolPicture::FullScreen:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(6, 6, 12, 12);
            p.setPen(QPen(blue, 2));
            // Each entry holds a corner and the direction inwards on both axes: {22, 2, -1, 1}
            // draws from (22, 2) to (18, 2) and to (22, 6).
            for (const auto& [x, y, dx, dy] :
                 {std::array<int, 4>{2, 2, 1, 1}, {22, 2, -1, 1}, {2, 22, 1, -1}, {22, 22, -1, -1}}) {
                p.drawLine(x, y, x + 4 * dx, y);
                p.drawLine(x, y, x, y + 4 * dy);
            }
            break;
        case ToolPicture::SaveGraphic:
            picture(p);
            // Needed because picture() ends with NoPen; the disk would otherwise have no outline.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(40, 80, 170));
            p.drawRect(13, 13, 9, 9);
            p.setBrush(Qt::white);
            p.drawRect(15, 13, 5, 3);
            break;
        case ToolPicture::PrintGraphic:
            picture(p);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(10, 15, 13, 6);
            p.setBrush(Qt::white);
            p.drawRect(13, 19, 7, 4);
            break;
        // The Y and Z variants of a line share one curve and differ in colour alone.
        case ToolPicture::MomentLineY: forceLine(p, red, parabola); break;
        case ToolPicture::MomentLineZ: forceLine(p, green, parabola); break;
        case ToolPicture::ShearLineY: forceLine(p, blue, shear); break;
        case ToolPicture::ShearLineZ: forceLine(p, QColor(150, 60, 160), shear); break;
        case ToolPicture::DeflectionLineY: forceLine(p, QColor(20, 150, 160), sag); break;
        case ToolPicture::DeflectionLineZ: forceLine(p, QColor(180, 120, 20), sag); break;
        case ToolPicture::Back: bentArrow(p, QColor(0, 110, 0)); break;
        case ToolPicture::Finish:
            // The form with the tick of a finished input.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(235, 235, 235));
            p.drawRect(2, 2, 16, 18);
            textLines(p, 5, 15, 6, 12);
            p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick runs past the form's right edge at x 18 out to 21, covering the text lines
            // it crosses.
            p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(13, 20), QPointF(21, 9)}));
            break;
        case ToolPicture::Cancel:
            p.setPen(QPen(red, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(5, 5, 19, 19);
            p.drawLine(19, 5, 5, 19);
            break;
        case ToolPicture::Export:
            table(p, -1, Qt::white);
            p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(11, 16), QPointF(19, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(green);
            p.drawPolygon(QPolygonF({QPointF(23, 16), QPointF(18, 12), QPointF(18, 20)}));
            break;
        case ToolPicture::CopyText:
            // The clipboard with a page on it.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(190, 140, 80));
            p.drawRect(3, 4, 15, 18);
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(7, 2, 7, 4);
            p.setBrush(Qt::white);
            p.drawRect(10, 9, 12, 13);
            textLines(p, 12, 20, 12, 19);
            break;
        case ToolPicture::SaveText:
            page(p, Qt::white);
            // Ending the lines at y 12 keeps them above the disk, which covers the page from y 13
            // down.
            textLines(p, 6, 16, 6, 12);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(40, 80, 170));
            p.drawRect(12, 13, 10, 10);
            p.setBrush(Qt::white);
            p.drawRect(14, 13, 6, 3);
            break;
        case ToolPicture::InsertSystemPicture:
            page(p, Qt::white);
            textLines(p, 6, 16, 5, 8);
            p.setPen(QPen(QColor(40, 40, 40), 1.5));
            // Smaller than what beam() paints: that one spans x 2 to 22 and would run past the
            // page, which ends at 19.
            p.drawLine(QPointF(6, 14), QPointF(17, 14));
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.setBrush(Qt::white);
            for (double x : {7.0, 16.0})
                p.drawPolygon(QPolygonF({QPointF(x, 14.5), QPointF(x - 2, 18), QPointF(x + 2, 18)}));
            p.setPen(QPen(green, 2.4));
            p.drawLine(QPointF(20, 15), QPointF(20, 23));
            p.drawLine(QPointF(16, 19), QPointF(24, 19));
            break;
        case ToolPicture::RowAdd:
            // Row 2 is the bottom one, counted from 0; the plus is painted over the table's lower
            // right corner.
            table(p, 2, QColor(170, 230, 170));
            p.setPen(QPen(green, 2.6));
            p.drawLine(QPointF(19, 13), QPointF(19, 23));
            p.drawLine(QPointF(14, 18), QPointF(24, 18));
            break;
        case ToolPicture::RowDelete:
            table(p, 1, QColor(250, 190, 190));
            p.setPen(QPen(red, 2.6));
            p.drawLine(QPointF(14, 18), QPointF(24, 18));
            break;
        case ToolPicture::RowsClear:
            table(p, -1, Qt::white);
            p.setPen(QPen(red, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(14, 13, 22, 21);
            p.drawLine(22, 13, 14, 21);
            break;
        }
    });
}

} // namespace common
