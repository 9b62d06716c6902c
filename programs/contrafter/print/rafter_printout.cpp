#include "programs/contrafter/print/rafter_printout.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace contrafter {

namespace {

common::PageFrameStyle rafterPageFrame(const common::SuiteSettings& s)
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Contira 4.1");
    style.pageMarkX = 175;
    // Plain page numbers from the start page; no page counter file.
    const int first = s.print.FirstPageNumber;
    style.pageMark = [first](int page) { return QStringLiteral("Seite ") + F(first - 1 + page, "0"); };
    style.updateCounter = [](int) {};
    style.footerInCurrentFace = true;
    style.logoOnlyAtTrue = true;
    return style;
}

} // namespace

RafterPrintout::RafterPrintout(platform::PagedCanvas& printer, ContrafterState& state, QImage logo)
    : c(printer)
    , st(state)
    , m(state.model)
    , logo_(std::move(logo))
{
}

void RafterPrintout::PrintPageFrame()
{
    step([&] {
        if (onFrame)
            onFrame();
    });
    step([&] { common::PrintPageFrame(c, st.suite, logo_, rafterPageFrame(st.suite)); });
}

void RafterPrintout::Projektdaten()
{
    // The footer alone: the printout keeps no page counter.
    common::SettingsFiles none(common::SettingsForm::Short);
    step([&] { common::PrintPageFooter(c, st.suite, none, rafterPageFrame(st.suite)); });
}

void RafterPrintout::finishPage()
{
    if (stopRequested)
        throw PrintStopped();
    Projektdaten();
    c.NewPage();
    PrintY = 0;
}

void RafterPrintout::StartPrintSection(double threshold, bool underline, double size, bool count)
{
    if (PrintY >= threshold) {
        finishPage();
        PrintPageFrame();
    } else if (PrintY == 0) {
        PrintPageFrame();
    }
    setFont(c, size, underline, QStringLiteral("arial"));
    c.setDrawWidth(1);
    c.setCurrentX(20);
    c.setCurrentY(PrintY == 0 ? BodyTop : PrintY);
    if (PrintY != 0)
        LineY = PrintY;
    else
        LineY = PrintY = BodyTop;
    if (count)
        ++PrintSectionCount;
}

bool RafterPrintout::tableBreak(double rowY, bool lastRow, const QString& heading, double right, double headingSize,
                                double limit)
{
    if (lastRow || rowY < limit)
        return false;
    finishPage();
    PrintPageFrame();
    setFont(c, headingSize);
    c.setDrawWidth(1);
    printAt(c, 20, BodyTop, heading);
    c.Line(20, 40, right, 40, 0x000000);
    PrintY = LineY = 40;
    return true;
}

QString horizontalSupportList(const Position& in)
{
    QStringList held;
    for (int i = 1; i <= in.SpanCount + 1; ++i)
        if (in.HorizontalSupport.inRange(i) && in.HorizontalSupport(i) == 1)
            held << F(i, "0");
    return held.join(QStringLiteral(", "));
}

namespace {

std::function<void(RafterPrintout&)> printed(void (*chapter)(ChapterOut&))
{
    return [chapter](RafterPrintout& p) {
        ChapterOut o{&p, nullptr, p.st, p.m};
        chapter(o);
    };
}

} // namespace

PrintChapters standardChapters()
{
    PrintChapters ch;
    ch.system = printed(SystemChapter);
    ch.loads = printed(LoadsChapter);
    ch.supportForces = printed(SupportForcesChapter);
    ch.design = printed(DesignChapter);
    ch.uplift = printed(UpliftChapter);
    ch.constructionNotes = ConstructionNotesChapter;
    ch.remarks = PrintRemarks;
    return ch;
}

void PrintRemarks(RafterPrintout& p)
{
    p.StartPrintSection(264, false, 10, false);
    const common::PositionRemarks& r = p.m.remarks;
    platform::PagedCanvas& c = p.c;
    const double pitch = c.TextHeight(QStringLiteral("lala")) + 1;
    double base = p.LineY;
    int j = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        step([&] {
            setFont(c, 10, false, QStringLiteral("Courier New"));
            printAt(c, 20, base + pitch * j + 1, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
            c.setFontName(QStringLiteral("Arial"));
        });
        p.PrintY = p.LineY = base + pitch * j + 1;
        ++j;
        if (p.PrintY >= 264 && i != r.RemarkLineCount) {
            p.finishPage();
            p.PrintPageFrame();
            j = 0;
            base = RafterPrintout::BodyTop;
        }
    }
}

bool RunRafterPrintout(RafterPrintout& p, const PrintChapters& ch)
{
    auto run = [&](const std::function<void(RafterPrintout&)>& chapter, bool on) {
        if (chapter && on)
            step([&] { chapter(p); });
    };
    if (ch.system) {
        step([&] { ch.system(p); });
    } else {
        ++p.PrintSectionCount;
        p.PrintPageFrame();
        p.PrintY = p.LineY = 28;
    }
    run(ch.loads, true);
    run(ch.supportForces, true);
    run(ch.design, true);
    // The run cannot tell whether to print the suction check when its switch
    // holds a text: it ends here, its pages left for "Druck stoppen".
    if (switchTestFails(p.m.in.UpliftCheckOn))
        return false;
    run(ch.uplift, switchIsTrue(p.m.in.UpliftCheckOn));
    run(ch.constructionNotes, p.opt.PrintConstructionNotes);
    run(ch.remarks, p.opt.RemarksToPrint);
    p.Projektdaten();
    p.c.EndDoc();
    return true;
}

} // namespace contrafter
