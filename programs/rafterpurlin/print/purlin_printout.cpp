/*
 * Runs the print job and keeps the page position its chapters share. RunPurlinPrintout calls the
 * chapters in order on one PurlinPrintout, whose PrintY and BlockY carry the position from one to
 * the next. PrintY 0 marks a page that still needs its frame, so chapter starts test it before
 * drawing. PrintedTable draws its rows from BlockY down and reports back through PrintY, which
 * rowBreak compares with the limit.
 */
#include "programs/rafterpurlin/print/purlin_printout.h"

#include "programs/rafterpurlin/print/chapters.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace rafterpurlin {

namespace {

common::PageFrameStyle purlinPageFrame()
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Raftune 5.0");
    return style;
}

} // namespace

// Printer, state and settings files are held by reference and m is an alias of state.model, so all
// of them must outlive the job.
PurlinPrintout::PurlinPrintout(platform::PagedCanvas& printer, RafterpurlinState& state,
                               common::SettingsFiles& files, QImage logo)
    : c(printer)
    , st(state)
    , m(state.model)
    , files_(files)
    , logo_(std::move(logo))
{
}

// Leaves PrintY as it is; the caller has to move it off 0, or the next chapter start draws the
// frame again.
void PurlinPrintout::PrintPageFrame()
{
    step([&] {
        if (onFrame)
            onFrame();
    });
    step([&] { common::PrintPageFrame(c, st.suite, logo_, purlinPageFrame()); });
}

void PurlinPrintout::Projektdaten()
{
    common::PrintPageFooter(c, st.suite, files_, purlinPageFrame());
}

void PurlinPrintout::finishPage()
{
    if (stopRequested)
        throw PrintStopped();
    // The footer belongs to the page being left, so it has to be printed before NewPage.
    step([&] { Projektdaten(); });
    c.NewPage();
    PrintY = 0;
}

// With threshold 200, a PrintY of 210 gives a new page and BlockY 30, while 150 stays on the page
// with BlockY 150. The threshold must be above 0, or a fresh page would be finished before it has
// a frame.
void PurlinPrintout::beginChapter(double threshold, const QString& heading, bool count)
{
    // Counted before the frame, so onFrame already runs with the raised count.
    if (count)
        ++ChapterCount;
    if (PrintY >= threshold)
        finishPage();
    if (PrintY == 0)
        PrintPageFrame();
    setFont(c, heading.isEmpty() ? 10 : 12);
    c.setDrawWidth(1);
    if (PrintY != 0) {
        BlockY = PrintY;
    } else {
        BlockY = BodyTop;
        PrintY = BodyTop;
    }
    c.setCurrentX(20);
    c.setCurrentY(BlockY);
    if (!heading.isEmpty()) {
        setFont(c, 12, true);
        c.setFontBold(true);
        printAt(c, 20, BlockY, heading);
        setFont(c, 10);
    }
}

void PurlinPrintout::beginBlock(double threshold, const QString& heading)
{
    if (PrintY >= threshold)
        finishPage();
    if (PrintY == 0)
        PrintPageFrame();
    setFont(c, 10);
    c.setDrawWidth(1);
    if (PrintY == 0)
        PrintY = BodyTop;
    // PrintY stays at the heading's height; the code that fills the block has to advance it.
    BlockY = PrintY;
    ++ChapterCount;
    if (heading.isEmpty())
        return;
    c.setFontBold(true);
    printAt(c, 20, BlockY, heading);
    c.setFontBold(false);
}

bool PurlinPrintout::rowBreak(bool lastRow, const QString& tableName, double right, double headingSize,
                              double tableFontSize, double limit)
{
    // PrintY is still that of the row just printed: 263.9 allows another row on this page, 264
    // breaks.
    if (lastRow || PrintY < limit)
        return false;
    finishPage();
    // PrintY stays 0 after this until the next row sets it; one follows, since the last row
    // returned above.
    PrintPageFrame();
    setFont(c, headingSize);
    c.setDrawWidth(1);
    printAt(c, 20, BodyTop, QStringLiteral("Fortsetzung ") + tableName + QStringLiteral(" :"));
    c.Line(20, 40, right, 40, 0x000000);
    setFont(c, tableFontSize);
    return true;
}

void PurlinPrintout::PrintRemarks()
{
    beginChapter(RowLimit, QString(), false);
    const common::PositionRemarks& r = m.remarks;
    if (r.RemarkLineCount == 0)
        return;
    // Measured in the 10 pt font that beginChapter leaves set, not in Courier New.
    const double pitch = c.TextHeight(QStringLiteral("lala")) + 1;
    double base = BlockY;
    int j = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        step([&] {
            setFont(c, 10, false, QStringLiteral("Courier New"));
            // Line numbers start at 1; one outside the stored range prints blank but still takes
            // up its line.
            printAt(c, 20, base + pitch * j + 1, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
            setFont(c, 10);
        });
        PrintY = base + pitch * j + 1;
        ++j;
        // With base 30 and pitch 5, the 48th line lies at 30 + 5 * 47 + 1 = 266 and ends the page.
        // The last line never breaks, which avoids an empty page.
        if (PrintY >= RowLimit && i != r.RemarkLineCount) {
            finishPage();
            j = 0;
            PrintPageFrame();
            setFont(c, 10);
            c.setDrawWidth(1);
            base = BodyTop;
        }
    }
}

namespace {

// Without the system values the first page still carries its frame.
void firstPage(PurlinPrintout& p)
{
    ++p.ChapterCount;
    p.PrintPageFrame();
    // Any value but 0 tells the next chapter start that the frame is already there.
    p.PrintY = 28;
    p.BlockY = 28;
}

// Adapts a chapter that takes a ChapterOut to the job's signature. The ChapterOut is built anew on
// each call and points to the job, so a chapter must not keep it.
std::function<void(PurlinPrintout&)> printed(void (*chapter)(ChapterOut&))
{
    return [chapter](PurlinPrintout& p) {
        ChapterOut o{&p, nullptr, p.st, p.m, p.systemPicture};
        chapter(o);
    };
}

} // namespace

PrintChapters standardChapters()
{
    PrintChapters ch;
    ch.systemValues = printed(SystemValuesChapter);
    ch.loads = printed(LoadsChapter);
    ch.supportForces = printed(SupportForcesChapter);
    // The envelope chapters take the PurlinPrintout itself and need no adapter.
    ch.momentEnvelopes = MomentEnvelopes;
    ch.shearEnvelopes = ShearEnvelopes;
    ch.deflectionLines = DeflectionEnvelopes;
    ch.design = printed(DesignChapter);
    ch.suction = printed(SuctionCheckChapter);
    ch.hingeDesign = printed(HingeDesignChapter);
    return ch;
}

// Must run before the first row, as it sets H, r and k. Each group lists the x positions of its
// vertical lines, the first and last also bounding the horizontal ones, so no group may be empty.
void PrintedTable::header(const std::vector<std::pair<double, QString>>& captions)
{
    platform::PagedCanvas& c = p.c;
    setFont(c, fontSize);
    c.setDrawWidth(5);
    const double top = p.BlockY;
    for (const auto& g : groups)
        c.Line(g.front(), top, g.back(), top, 0x000000);
    for (const auto& [x, text] : captions)
        printAt(c, x, top + captionOffset, text);
    const double h = c.TextHeight(QStringLiteral("lala"));
    // With BlockY 100 and text height 4, H is 107 and r is 6: the first row spans 107 to 113, the
    // second 113 to 119.
    H = top + 2 + h + 1;
    r = h + 2;
    for (const auto& g : groups) {
        for (double x : g)
            c.Line(x, top, x, H, 0x000000);
        c.Line(g.front(), H, g.back(), H, 0x000000);
    }
    c.setDrawWidth(1);
    k = 0;
}

void PrintedTable::row(const std::vector<std::pair<double, QString>>& cells, const std::vector<int>& onlyGroups)
{
    platform::PagedCanvas& c = p.c;
    const double y0 = H + k * r;
    const double y1 = y0 + r;
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        // An empty onlyGroups means all groups. It limits the lines only; the cells below are
        // printed in any case.
        if (!onlyGroups.empty() && std::find(onlyGroups.begin(), onlyGroups.end(), int(gi)) == onlyGroups.end())
            continue;
        const auto& g = groups[gi];
        for (double x : g)
            c.Line(x, y0, x, y1, 0x000000);
        c.Line(g.front(), y1, g.back(), y1, 0x000000);
    }
    for (const auto& [x, text] : cells)
        printAt(c, x, y0 + 1, text);
    // The height of the row's text, not its lower edge; breakAfter tests this value.
    p.PrintY = y0 + 1;
    ++k;
}

void PrintedTable::breakAfter(bool lastRow, const QString& tableName, double headingSize, double limit)
{
    if (p.rowBreak(lastRow, tableName, groups.back().back(), headingSize, fontSize, limit)) {
        // Matches the line rowBreak draws at 40, so the rows join it. The row height r carries
        // over and the captions are not repeated.
        H = 40;
        k = 0;
    }
}

void RunPurlinPrintout(PurlinPrintout& p, const PrintChapters& ch)
{
    auto run = [&](const std::function<void(PurlinPrintout&)>& chapter, bool on) {
        if (chapter && on)
            step([&] { chapter(p); });
    };
    // The first page needs its frame from somewhere, so a missing chapter is replaced here instead
    // of skipped as in run.
    if (ch.systemValues)
        step([&] { ch.systemValues(p); });
    else
        step([&] { firstPage(p); });
    run(ch.loads, true);
    run(ch.supportForces, true);
    run(ch.momentEnvelopes, p.opt.MomentEnvelopes);
    run(ch.shearEnvelopes, p.opt.ShearEnvelopes);
    run(ch.deflectionLines, p.opt.DeflectionLines);
    run(ch.design, true);
    // Switched by the model's input, not by a box of the dialog.
    run(ch.suction, p.m.in.UpliftCheckOn);
    run(ch.hingeDesign, p.opt.PrintHingeDesign);
    if (p.opt.RemarksPresent)
        step([&] { p.PrintRemarks(); });
    // The last page gets its footer directly, because finishPage would open another page.
    step([&] { p.Projektdaten(); });
    p.c.EndDoc();
}

} // namespace rafterpurlin
