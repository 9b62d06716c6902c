/*
 * Sets up the print job of a timber column, supplies its page frame and small pictures, and runs
 * its chapters in order. RunColumnPrintout hands one function to runChapters, which prints the
 * input, optional reactions, design and optional remarks onto the same ColumnPrintout. Chapters
 * open their blocks through sectionStart, which fixes the starting line and the heading's font.
 * The frame style comes from one function, so the pages and the footer call in Projektdaten agree.
 */
#include "programs/timbercolumn/print/column_printout.h"

#include "families/column/print/column_tables.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <QPainter>

namespace timbercolumn {

using common::printAt;
using common::setFont;

// The bullet and both sketches are drawn once here and reused for the whole job. Index 0 holds the
// y sketch and index 1 the z sketch, so a direction of 1 or 2 is looked up as direction - 1.
ColumnPrintout::ColumnPrintout(platform::PagedCanvas& printer, const Model& model,
                               const common::SuiteSettings& settings, QImage logo)
    : columns::ColumnPrintoutBase<Model, ColumnPrintOptions>(printer, model, settings, std::move(logo))
    , bullet(parameterBullet())
    , sillSketches{sillSketch(1), sillSketch(2)}
{
}

common::PageFrameStyle columnJobFrameStyle(const common::SuiteSettings& s)
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Postura - DIN 1052 (2004)");
    columns::markPagesFromFirstNumber(style, s);
    style.updateCounter = [](int) {};
    return style;
}

common::PageFrameStyle ColumnPrintout::frameStyle() const { return columnJobFrameStyle(s); }

void ColumnPrintout::Projektdaten()
{
    // The counter hook does nothing, so the files are never touched.
    static common::SettingsFiles unused(common::SettingsForm::Short);
    common::PrintPageFooter(c, s, unused, columnJobFrameStyle(s));
}

void ColumnPrintout::sectionStart(double threshold, bool bold, bool underline)
{
    beginBlock(threshold);
    // Both attributes are written even when false, so a bold or underlined heading does not carry
    // over into the next section.
    c.setFontBold(bold);
    c.setFontUnderline(underline);
}

void PrintRemarks(ColumnPrintout& p)
{
    const common::PositionRemarks& r = p.m.remarks;
    constexpr double limit = 264;
    // The section is opened before the count is tested, so the page test at 264 also runs for a
    // column without remarks.
    p.sectionStart(limit);
    if (r.RemarkLineCount == 0)
        return;
    columns::printRemarkLines(p, r, p.CurrentLineY, limit);
}

bool RunColumnPrintout(ColumnPrintout& p)
{
    return p.runChapters([&p] {
        PrintColumnInput(p);
        // The reactions flag here is a plain bool, while the two 16-bit options count as set only
        // at -1; a 1 in them prints nothing.
        if (p.opt.WithCharacteristicReactions)
            PrintCharacteristicReactions(p);
        if (p.opt.WithDesignReactions == -1)
            PrintDesignReactions(p);
        PrintDesign(p);
        if (p.opt.WithRemarks == -1)
            PrintRemarks(p);
    });
}

QImage parameterBullet()
{
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    // The 6 pixel square leaves a white margin of 3 pixels on each side of the 12 pixel image.
    g.fillRect(3, 3, 6, 6, Qt::black);
    return img;
}

QImage sillSketch(int direction)
{
    // Elevation of the sill with the column standing on it; the overhangs
    // run along the sill on both sides of the column.
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    pen.setWidth(2);
    g.setPen(pen);
    g.setBrush(QColor(230, 200, 150));
    g.drawRect(70, 20, 60, 90);   // column
    g.drawRect(40, 110, 120, 40); // sill, ü1 and ü2 beside the column
    g.setBrush(Qt::NoBrush);
    pen.setWidth(1);
    g.setPen(pen);
    g.drawLine(40, 160, 70, 160);
    g.drawLine(130, 160, 160, 160);
    // Ticks at the sill's ends and the column's edges bound the two dimension lines, 40 to 70 and
    // 130 to 160, so both overhangs are drawn 30 pixels long.
    for (int x : {40, 70, 130, 160})
        g.drawLine(x, 155, x, 165);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    g.setFont(f);
    g.drawText(QRect(30, 168, 50, 20), Qt::AlignCenter, QStringLiteral("ü1"));
    g.drawText(QRect(120, 168, 50, 20), Qt::AlignCenter, QStringLiteral("ü2"));
    // Only this caption depends on the direction; a value other than 2 is labelled as y.
    g.drawText(QRect(0, 0, 200, 18), Qt::AlignCenter,
               direction == 2 ? QStringLiteral("z-Richtung") : QStringLiteral("y-Richtung"));
    return img;
}

} // namespace timbercolumn
