// The first page of the printout and the closing remarks.
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/graphics/footing_drawing.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"

#include "platform/ui/canvas.h"

#include <algorithm>

namespace padfooting {

// Lays the first page out from top to bottom with BlockY as the running position: each part draws
// at BlockY and then adds its own height. The next section starts from the BlockY left here, so an
// added line must move it too.
void PrintSystemValues(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    // onFrame runs inside PrintPageFrame and is given p, so on a new PrintState it sees the
    // counter at 1. After the page header the counter stands at 3.
    ++p.SectionCounter;
    PrintPageFrame(p);
    p.SectionCounter += 2;

    skipFailure([&] {
        font(c, 12);
        c.setForeColor(0);
        c.setDrawWidth(1);
        text(c, 20, 28,
             QStringLiteral("Position: ") + p.suite.project.PositionNumber.str() + QStringLiteral("  ") +
                 p.suite.project.PositionText);
        font(c, 12, false, true);
        text(c, 20, 34, QStringLiteral("Padora nach DIN 1045-1 und DIN 1054"));
        c.setFontUnderline(false);
    });
    // Set outside the guarded group above, so the layout below starts at 45 mm even when the title
    // lines fail.
    p.PageY = p.BlockY = 45;

    // The pictures are drawn off-screen at their window sizes; no window is shown.
    // The sketch's left part lies off the sheet and its right part under the
    // check graphic; its artwork keeps its content between the two.
    if (p.PrintSystemPicture)
        skipFailure([&] { c.PaintPicture(dimensionSketchImage(m), -20, p.BlockY + 10, 146, 75); });
    if (p.PrintCheckGraphic)
        skipFailure([&] {
            // Alone, the graphic starts at the left text edge, x = 20; beside the sketch it moves
            // to x = 100. It must be painted after the sketch to cover that picture's right part.
            c.PaintPicture(footingDrawingImage(m, punchingFigure(p.d.punching)), p.PrintSystemPicture ? 100 : 20,
                           p.BlockY - 5, 120, 84);
        });
    // The two pictures stand side by side, so one advance serves for both. With BlockY at 45 the
    // sketch spans 55 to 130 mm and the graphic 40 to 124 mm, and the text goes on at 130.
    if (p.PrintSystemPicture || p.PrintCheckGraphic)
        p.BlockY += 85;
    p.PageY = p.BlockY;

    if (p.PrintRemarkTexts) {
        font(c, 10);
        const auto& lines = p.remarks.PreliminaryRemarkLines;
        auto line = [&](int i) { return lines.inRange(i) ? lines(i) : QString(); };
        int n = 0;
        // Counts the filled lines among the first three; an index out of range counts as empty.
        // Three filled lines stand at 0, 4 and 8 mm and move BlockY by 4 * 3 + 3 = 15 mm.
        for (int i = 1; i <= 3; ++i)
            n += line(i).isEmpty() ? 0 : 1;
        if (n != 0)
            for (int i = 1; i <= 3; ++i) {
                c.setFontName(QStringLiteral("Courier New"));
                text(c, 20, p.BlockY + 4 * (i - 1), line(i));
                c.setFontName(QStringLiteral("Arial"));
            }
        p.BlockY += 4 * n + 3;
        p.PageY = p.BlockY;
    }

    font(c, 10, true, true);
    text(c, 20, p.BlockY, QStringLiteral("Systemwerte :"));
    font(c, 10);
    p.BlockY += 7;
    p.PageY = p.BlockY;

    // Prints one label with its value and moves BlockY on. An empty value prints the label alone,
    // which serves the full-width notes. The value starts at x = 30 unless a longer label needs
    // more room, as "zul. Sigma = " does with 42.
    auto value = [&](const QString& label, const QString& v, double advance, double x = 30) {
        text(c, 20, p.BlockY, label);
        if (!v.isEmpty())
            text(c, x, p.BlockY, v);
        p.BlockY += advance;
    };
    // Keeps the top of the list, because BlockY has already moved on by the time the cover picture
    // is placed beside it.
    const double y0 = p.BlockY;
    value(QStringLiteral("bx = "), num(m.FootingWidthX, "0.0") + QStringLiteral(" cm (Fundamentbreite x - Richtung)"), 5);
    skipFailure([&] {
        c.setFontUnderline(true);
        // y0 - 7 is the height of the "Systemwerte :" heading, so both headings share a line. The
        // four covers are then written over the picture with a transparent font, which keeps the
        // drawing visible behind the digits. Size 10 is restored for the value lines that follow.
        text(c, 125, y0 - 7, QStringLiteral("Bewehrungsabstände:"));
        c.setFontUnderline(false);
        c.PaintPicture(coverPicture(QSize(260, 195)), 124, y0 - 1, 40, 30);
        c.setFontTransparent(true);
        c.setFontSize(8);
        text(c, 129, y0 + 6, num(m.RebarCoverD1, "0.0"));
        text(c, 131, y0 + 23, num(m.RebarCoverD2, "0.0"));
        text(c, 155, y0 + 12, num(m.RebarCoverD3, "0.0"));
        text(c, 155, y0 + 19, num(m.RebarCoverD4, "0.0"));
        c.setFontSize(10);
    });
    value(QStringLiteral("by = "), num(m.FootingWidthY, "0.0") + QStringLiteral(" cm (Fundamentbreite y - Richtung)"), 5);
    value(QStringLiteral("ax = "), num(m.ColumnAxisX, "0.0") + QStringLiteral(" cm (Achsabstand Stütze in x - Richtung)"), 5);
    value(QStringLiteral("ay = "), num(m.ColumnAxisY, "0.0") + QStringLiteral(" cm (Achsabstand Stütze in y - Richtung)"), 5);
    value(QStringLiteral("bsx = "), num(m.ColumnWidthX, "0.0") + QStringLiteral(" cm (Stützenbreite in x - Richtung)"), 5);
    value(QStringLiteral("bsy = "), num(m.ColumnWidthY, "0.0") + QStringLiteral(" cm (Stützenbreite in y - Richtung)"), 5);
    value(QStringLiteral("tf = "), num(m.FootingDepth, "0.0") + QStringLiteral(" cm (Fundamentdicke)"), 6);
    if (m.SocketKind != 1)
        value(QStringLiteral("Köcherabmessungen s. bei Köcherbemessung!"), QString(), 6);
    // The allowable pressure printed here is the limit that the soil pressure check compares with.
    value(QStringLiteral("zul. Sigma = "), num(m.AllowableSoilPressure, "0.00") + QStringLiteral(" kN/m² (zul. Bodenpressung)"),
          5, 42);
    value(QStringLiteral("Phi = "), num(m.BaseFrictionAngle, "0.0") + QStringLiteral("° (Sohlreibungswinkel)"), 5);
    if (m.FootingHeldX)
        value(QStringLiteral("Fundament in x-Richtung gehalten, d.h. Hx-Lasten werden nur für ggfs. vorhandene Köcher "
                             "angesetzt!"),
              QString(), 5);
    if (m.FootingHeldY)
        value(QStringLiteral("Fundament in y-Richtung gehalten, d.h. Hy-Lasten werden nur für ggfs. vorhandene Köcher "
                             "angesetzt!"),
              QString(), 5);
    if (m.UsePassiveEarthPressure)
        value(QStringLiteral("stützender Erdruck Ep,k für Gleitnachweis = ") + num(m.PassiveEarthPressure, "0.0") +
                  QStringLiteral(" kN (charakt. Wert)"),
              QString(), 5);
    p.BlockY += 3;
}

void PrintRemarks(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    blockStart(p, 264, false, false, 10);
    c.setCurrentX(20);
    c.setCurrentY(p.BlockY);
    // A negative count is treated as zero, and the method then ends with no line printed.
    const int count = std::max<int>(0, p.remarks.RemarkLineCount);
    if (count == 0)
        return;
    font(c, 10);
    // The line pitch is measured once, in Arial 10 before the switch to Courier New, and is kept
    // for continuation pages as well.
    const double h = c.TextHeight() + 1;
    double y0 = p.BlockY;
    int k = 0;
    for (int i = 1; i <= count; ++i) {
        // An index outside the stored lines prints as an empty row, so the later lines keep their
        // places.
        const QString line = p.remarks.RemarkLines.inRange(i) ? p.remarks.RemarkLines(i) : QString();
        const double y = y0 + k * h + 1;
        c.setFontName(QStringLiteral("Courier New"));
        c.setFontSize(10);
        text(c, 20, y, line);
        c.setFontName(QStringLiteral("Arial"));
        p.PageY = y;
        ++k;
        // The test follows the printed line, and i < count stops the last line from opening an
        // empty page. After a break, font and pen are set again and the count restarts, so the
        // first line there stands at 30 + 0 * h + 1 = 31 mm.
        if (p.PageY >= 264 && i < count) {
            breakPage(p);
            font(c, 10);
            c.setForeColor(0);
            c.setDrawWidth(1);
            k = 0;
            y0 = 30;
        }
    }
}

} // namespace padfooting
