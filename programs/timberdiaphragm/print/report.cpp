#include "programs/timberdiaphragm/print/report.h"

#include "programs/timberdiaphragm/graphics/load_graphic.h"
#include "programs/timberdiaphragm/graphics/plan_drawing.h"

#include "common/core/settings_files.h"
#include "common/core/text_form.h"
#include "common/ui/page_frame.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

namespace timberdiaphragm {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

} // namespace

DiaphragmReport::DiaphragmReport(platform::PagedCanvas& printer, DiaphragmState& state, QImage logo,
                                 QString programLine)
    : timber::ReportPages(printer, state.suite, std::move(logo), std::move(programLine),
                          common::ReportPageFrame::LogoRule::OnlyTrue, PrintY,
                          common::ReportPageFrame::CounterSum::ByValue)
    , st(state)
    , m(state.model)
{
}

void DiaphragmReport::CheckPageBreak(double limit)
{
    if (PageBreakY < limit)
        return;
    newPage();
    PrintY = 30;
    PageBreakY = 30;
    ++PrintStepCount;
    defaultStyle();
}

void DiaphragmReport::subsectionHeading(const QString& text)
{
    c.setFontBold(true);
    c.setFontUnderline(false);
    at(20, PrintY, text);
    c.setFontBold(false);
}

void DiaphragmReport::boldLine(double stepMm, const QString& text)
{
    PrintY += stepMm;
    subsectionHeading(text);
}

void DiaphragmReport::check(double stepMm, double limit)
{
    PrintY += stepMm;
    PageBreakY = PrintY;
    CheckPageBreak(limit);
}

void DiaphragmReport::ruledTable(const Table& t)
{
    if (t.bounds.size() < 2)
        return;
    const double right = t.bounds.back();
    c.setFontUnderline(false);
    c.setDrawWidth(5);
    const double top = PrintY;
    c.Line(20, top, right, top, kBlack);
    for (int i = 0; i < t.titles.size() && std::size_t(i) < t.bounds.size(); ++i)
        at(t.bounds[std::size_t(i)] + 1, top + 2, t.titles[i]);
    const double sample = c.TextHeight(QStringLiteral("lala"));
    const double h = sample + 2;
    double T = top + 2 + sample + t.headerExtra;
    for (double x : t.bounds)
        c.Line(x, top, x, T, kBlack);
    c.Line(20, T, right, T, kBlack);
    c.setDrawWidth(1);
    int r = 0;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const double y0 = T + r * h;
        step([&] {
            for (double x : t.bounds)
                c.Line(x, y0, x, y0 + h, kBlack);
            const QStringList& cells = t.rows[i];
            for (int k = 0; k < cells.size() && std::size_t(k) < t.bounds.size(); ++k)
                at(t.bounds[std::size_t(k)] + 1, y0 + 1, cells[k]);
            c.Line(20, y0 + h, right, y0 + h, kBlack);
        });
        PageBreakY = y0 + 1;
        ++r;
        if (PageBreakY >= 260 && i + 1 < t.rows.size()) {
            newPage();
            defaultStyle();
            c.setFontSize(t.continuationSize);
            at(20, 30, t.continuation);
            c.Line(20, 40, right, 40, kBlack);
            c.setFontSize(t.rowSize);
            T = 40;
            r = 0;
        }
    }
    PageBreakY += 8;
    PrintY = PageBreakY;
}

QImage planPicture(const Model& m)
{
    platform::PictureBox box;
    box.Move(0, 0, 9495, 7500);
    box.setBackColor(platform::RGB(255, 255, 255));
    drawPlan(box, m);
    return box.Image();
}

void PrintRemarks(DiaphragmReport& r)
{
    if (r.PageBreakY >= 264) {
        r.newPage();
        r.PrintY = r.PageBreakY = 30;
    }
    r.defaultStyle();
    const double start = r.PageBreakY;
    r.PrintY = start;
    if (r.m.RemarkLineCount <= 0)
        return;
    r.PageBreakY = common::PrintRemarkLines(r.c, r.m.RemarkLines, r.m.RemarkLineCount, start, [&] {
        r.newPage();
        r.defaultStyle();
    });
}

bool RunDiaphragmReport(DiaphragmReport& r)
{
    step([&] { PrintReportPart1(r); });
    if (r.opt.PrintBoundaryConditionsOption)
        step([&] { PrintBoundaryConditions(r); });
    if (r.opt.PrintRemarksOption)
        step([&] { PrintRemarks(r); });
    // The last page's footer that fails ends the run before the document
    // is handed over.
    if (!r.PrintPageFooter())
        return false;
    r.c.EndDoc();
    return true;
}

} // namespace timberdiaphragm
