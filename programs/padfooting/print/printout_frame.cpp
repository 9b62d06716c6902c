/*
 * Draws the page frame and supplies the text, font and table helpers that the print sections
 * share. PageY links them: breakPage sets it to 0 for a fresh page, blockStart turns that 0 into
 * 30, and RuledTable::row moves it down until it forces the next break.
 */
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"

#include "common/ui/page_frame.h"
#include "platform/ui/canvas.h"

namespace padfooting {

using platform::LineKind;

namespace {

// Header and footer both take their style from here, so they carry the same program line.
common::PageFrameStyle frameStyle()
{
    common::PageFrameStyle style;
    style.programLine = kProgramLine;
    // The footer sets size and bold only: a page broken inside an underlined
    // table ends with its footer in that face.
    style.footerInCurrentFace = true;
    return style;
}

} // namespace

void PrintPageFrame(PrintState& p)
{
    // The callback is optional and runs before the header is drawn, once for each page.
    if (p.onFrame)
        p.onFrame(p);
    common::PrintPageFrame(p.page, p.suite, p.logo, frameStyle());
}

bool PrintPageFooter(PrintState& p)
{
    return common::PrintPageFooter(p.page, p.suite, p.files, frameStyle());
}

void breakPage(PrintState& p)
{
    PrintPageFooter(p);
    // The stop is tested between footer and new page, so the current page is completed and no
    // empty one is begun.
    if (p.StopRequested)
        throw PrintStopped();
    p.page.NewPage();
    PrintPageFrame(p);
    p.PageY = 0;
}

void blockStart(PrintState& p, double limit, bool bold, bool underline, double size)
{
    if (p.PageY >= limit)
        breakPage(p);
    platform::PagedCanvas& c = p.page;
    c.setFontBold(bold);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("arial"));
    c.setCurrentX(20);
    c.setCurrentY(p.PageY == 0 ? 30 : p.PageY);
    c.setFontUnderline(underline);
    c.setForeColor(0);
    c.setFontSize(size);
    p.BlockY = p.PageY;
    // Zero marks a fresh page; both positions move to 30 so that the block starts below the
    // header.
    if (p.PageY == 0)
        p.BlockY = p.PageY = 30;
}

void text(platform::PagedCanvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

void font(platform::PagedCanvas& c, double size, bool bold, bool underline)
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontUnderline(underline);
    c.setFontItalic(false);
}

RuledTable::RuledTable(PrintState& p, std::vector<double> rules, const std::vector<Cell>& titles, double top,
                       QString continuation, bool ruleUnderContinuation, bool keepUnderline)
    : p_(p), rules_(std::move(rules)), continuation_(std::move(continuation)), ruleUnder_(ruleUnderContinuation)
{
    platform::PagedCanvas& c = p.page;
    // Read from the member, since the parameter has been moved from. The list must hold at least
    // one boundary.
    const double right = rules_.back();
    c.setFontSize(8);
    if (!keepUnderline)
        c.setFontUnderline(false);
    c.setFontBold(true);
    c.setDrawWidth(5);
    c.Line(20, top, right, top, 0);
    for (const Cell& t : titles)
        text(c, t.x, top + 2, t.text);
    const double h = c.TextHeight(QStringLiteral("lala"));
    // With top = 50 and a text height of 3 the head ends at 56, and rows follow at 56, 60, 64.
    base_ = top + 2 + h + 1;
    height_ = h + 1;
    for (double r : rules_)
        c.Line(r, top, r, base_, 0);
    c.Line(20, base_, right, base_, 0);
    c.setDrawWidth(1);
    c.setFontBold(false);
}

void RuledTable::row(const std::vector<Cell>& cells, bool more)
{
    platform::PagedCanvas& c = p_.page;
    const double y = base_ + k_ * height_;
    for (double r : rules_)
        c.Line(r, y, r, y + height_, 0);
    for (const Cell& cell : cells) {
        c.setFontBold(cell.bold);
        text(c, cell.x, y + 1, cell.text);
    }
    c.setFontBold(false);
    c.Line(20, y + height_, rules_.back(), y + height_, 0);
    p_.PageY = y + 1;
    ++k_;
    ++rows_;
    // Tested after the row is drawn; without further rows no continuation heading is printed. On
    // the new page rows restart at 40 mm, while rows_ counts on.
    if (!continuation_.isEmpty() && p_.PageY >= 264 && more) {
        breakPage(p_);
        c.setForeColor(0);
        c.setFontUnderline(false);
        c.setDrawWidth(1);
        c.setFontSize(10);
        text(c, 20, 30, continuation_);
        if (ruleUnder_)
            c.Line(20, 40, rules_.back(), 40, 0);
        c.setFontSize(8);
        k_ = 0;
        base_ = 40;
    }
}

} // namespace padfooting
