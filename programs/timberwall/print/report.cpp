#include "programs/timberwall/print/report.h"

#include "programs/timberwall/graphics/pictures.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace timberwall {

WallReport::WallReport(platform::PagedCanvas& printer, WallState& state, QImage logo)
    : timber::ReportPages(printer, state.suite, std::move(logo), kWallProgramLine,
                          common::ReportPageFrame::LogoRule::AnyNonZero, PrintLineY,
                          common::ReportPageFrame::CounterSum::FirstLessOneThenPage)
    , st(state)
    , m(state.model)
{
}

void WallReport::CheckPageBreak(double limit)
{
    if (PrintLineY < limit)
        return;
    newPage();
    PrintLineY = 30;
    ++PrintStepCount;
    defaultStyle();
}

void PrintOpening(WallReport& r)
{
    ++r.PrintStepCount;
    r.PrintPageHeader();
    r.PrintStepCount += 2;
    r.defaultStyle();
    r.c.setFontSize(12);
    const common::ProjectData& p = r.st.suite.project;
    step([&] { r.at(20, 28, QStringLiteral("Position: ") + p.PositionNumber.str() + QStringLiteral("  ") + p.PositionText); });
    r.c.setFontUnderline(true);
    r.at(20, 34, QStringLiteral("Bemessung von Wandtafeln nach DIN 1052 (2008)"));
    r.c.setFontUnderline(false);
    r.PrintLineY = 45;
    if (r.SystemGraphicOption)
        step([&] { r.c.PaintPicture(wallPanelPicture(QSize(1000, 910)), 20, r.PrintLineY, 100, 91); });
    r.PrintLineY += 92;
    if (r.RemarksOption) {
        r.defaultStyle();
        ++r.PrintStepCount;
        // Filled lines close up, so an empty one never pushes the last
        // line onto the chapter heading.
        int n = 0;
        for (int i = 1; i <= 3; ++i) {
            const QString t = r.m.PreliminaryRemarkLines.inRange(i) ? r.m.PreliminaryRemarkLines(i) : QString();
            if (t.isEmpty())
                continue;
            r.at(20, r.PrintLineY + 5 * n, t);
            ++n;
        }
        r.PrintLineY += 5 * n + 5;
    }
    r.defaultStyle();
}

void PrintReportPart1(WallReport& r)
{
    PrintOpening(r);
    step([&] { PrintDimensionsRibsSheathing(r); });
    step([&] { PrintFasteners(r); });
    step([&] { PrintLoads(r); });
    step([&] { PrintDesignParameters(r); });
    step([&] { PrintStrengths(r); });
    step([&] { PrintCapacities(r); });
    step([&] { PrintActions(r); });
    PrintReportPart2(r);
}

void PrintReportPart2(WallReport& r)
{
    PrintChecks(r);
    PrintAnchoringAndSummary(r);
}

bool RunWallReport(WallReport& r)
{
    step([&] { PrintReportPart1(r); });
    if (r.BoundaryConditionsOption == -1)
        step([&] { PrintBoundaryConditions(r); });
    if (r.RemarksOption)
        step([&] { PrintRemarks(r); });
    // The last page's footer that fails ends the run before the document
    // is handed over.
    if (!r.PrintPageFooter())
        return false;
    r.c.EndDoc();
    return true;
}

} // namespace timberwall
