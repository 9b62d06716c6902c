/*
 * Builds two frame styles, one for the print dialog's printout and one for the force table, and
 * hands them to the suite's shared header and footer routines. The print functions choose a style
 * and fetch settings, logo and files from the host; the drawing is left to common.
 */
#include "programs/timberbeam/print/page_frames.h"

#include "common/ui/page_frame.h"
#include "common/ui/suite_host.h"

namespace timberbeam {

namespace {

// Neither printout keeps "DSeite.dat".
void noCounter(int) {}

} // namespace

const common::PageFrameStyle& printoutPageFrame()
{
    static const common::PageFrameStyle style = [] {
        common::PageFrameStyle s;
        s.programLine = QStringLiteral("Timbrava - DIN 1052 (2008)");
        s.pageMarkX = 175;
        s.updateCounter = noCounter;
        return s;
    }();
    return style;
}

const common::PageFrameStyle& forceTablePageFrame()
{
    static const common::PageFrameStyle style = [] {
        common::PageFrameStyle s;
        s.programLine = QStringLiteral("Timbrava 4.5 - DIN 1052 (2008)");
        s.programLineItalic = true;
        s.pageMarkX = 170;
        s.updateCounter = noCounter;
        return s;
    }();
    return style;
}

void PrintPageFrame(platform::PagedCanvas& page, common::SuiteHost& host)
{
    const common::SuiteSettings& s = host.suite();
    // A copy, because the page mark set below refers to this call's settings and must not end up
    // in the shared static style.
    common::PageFrameStyle style = printoutPageFrame();
    // Only the plain page number: no sheet word, sub-number or index here.
    style.pageMark = [&s](int p) { return QStringLiteral("Seite ") + QString::number(int(s.print.FirstPageNumber) + p - 1); };
    common::PrintPageFrame(page, s, host.logoImage(), style);
}

void Projektdaten(platform::PagedCanvas& page, common::SuiteHost& host)
{
    common::PrintPageFooter(page, host.suite(), host.settingsFiles(), printoutPageFrame());
}

void PrintTablePageHeader(platform::PagedCanvas& page, common::SuiteHost& host)
{
    common::PrintPageFrame(page, host.suite(), host.logoImage(), forceTablePageFrame());
}

} // namespace timberbeam
