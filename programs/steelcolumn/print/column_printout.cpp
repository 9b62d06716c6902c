#include "programs/steelcolumn/print/column_printout.h"

#include "families/column/graphics/drawing_print.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <QPainter>

namespace steelcolumn {

using common::printAt;
using common::setFont;

ColumnPrintout::ColumnPrintout(platform::PagedCanvas& printer, const Model& model,
                               const common::SuiteSettings& settings, QImage logo)
    : common::PageFlow(printer)
    , m(model)
    , s(settings)
    , marker(noteMarker())
    , logo_(std::move(logo))
{
}

common::PageFrameStyle columnJobFrameStyle(const common::SuiteSettings& s)
{
    common::PageFrameStyle style = columnPageFrameStyle();
    style.pageMarkX = 175;
    const int first = s.print.FirstPageNumber;
    style.pageMark = [first](int page) {
        return QStringLiteral("Seite ") + platform::formatNumber(double(first + page - 1), "0");
    };
    return style;
}

void ColumnPrintout::PrintPageFrame()
{
    if (onFrame)
        onFrame();
    common::PrintPageFrame(c, s, logo_, columnJobFrameStyle(s));
}

void ColumnPrintout::Projektdaten() { PrintColumnPageFooter(c, s); }

void ColumnPrintout::blockStart(double threshold, bool bold)
{
    beginBlock(threshold);
    c.setFontBold(bold);
}

bool remarksToPrint(const Model& m) { return m.remarks.RemarkLineCount > 0; }

void PrintRemarks(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const common::PositionRemarks& r = p.m.remarks;
    constexpr double limit = 264;
    p.PagePosition += 10;
    if (p.PagePosition >= limit) {
        p.finishPage();
        p.PrintPageFrame();
    }
    setFont(c, 10);
    c.setDrawWidth(1);
    if (p.PagePosition == 0)
        p.PagePosition = common::PageFlow::BodyTop;
    p.LineY = p.PagePosition;
    if (r.RemarkLineCount == 0)
        return;
    double top = p.LineY;
    const double h = c.TextHeight(QStringLiteral("lala")) + 1;
    int k = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        const double y = top + h * k + 1;
        common::step([&] {
            c.setFontName(QStringLiteral("Courier New"));
            printAt(c, 20, y, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        });
        c.setFontName(QStringLiteral("Arial"));
        p.PagePosition = y;
        ++k;
        if (p.PagePosition >= limit && i != r.RemarkLineCount) {
            k = 0;
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 10);
            c.setDrawWidth(1);
            top = common::PageFlow::BodyTop;
        }
    }
}

bool RunColumnPrintout(ColumnPrintout& p)
{
    try {
        PrintSystemAndLoads(p);
        // A frame column has its design forces entered: no reactions.
        if (p.m.SystemKind != 3) {
            if (p.opt.PrintCharacteristicReactions)
                PrintSupportReactions(p);
            if (p.opt.PrintCombinationReactions == -1)
                PrintCombinationSupportReactions(p);
        }
        PrintDesign(p);
        if (p.opt.RemarksPresent == -1)
            PrintRemarks(p);
        p.PrintPageFooter();
        p.c.EndDoc();
        return true;
    } catch (const std::exception&) {
        p.c.KillDoc();
        return false;
    }
}

QImage noteMarker()
{
    QImage img(11, 11, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setPen(Qt::black);
    g.drawRect(0, 0, 10, 10);
    g.drawLine(2, 5, 4, 8);
    g.drawLine(4, 8, 8, 2);
    return img;
}

} // namespace steelcolumn
