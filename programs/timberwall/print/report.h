#pragma once

// The paged printout of a calculated wall panel: the print state the
// chapters share, the page frame and the chapters over what the last
// calculation left. The report computes nothing.

#include "programs/timberwall/model/state.h"

#include "common/ui/page_frame.h"
#include "families/timber/ui/report_pages.h"

#include <QImage>
#include <QString>

namespace platform {
class PagedCanvas;
}

namespace timberwall {

inline const QString kWallProgramLine = QStringLiteral("Wallora 2.0 - DIN 1052 (2008)");

using timber::ReportStopped;
using timber::step;
using timber::F;

// The print state: what "OK" took from the dialog and where the next line
// goes. The page frame, the house style and line(), at(), the headings come
// from timber::ReportPages, at PrintLineY.
class WallReport : public timber::ReportPages {
public:
    WallReport(platform::PagedCanvas& printer, WallState& state, QImage logo = {});

    WallState& st;
    const Model& m;

    bool SystemGraphicOption = true;
    int AnchoringCheckOption = -1; // kept; no section reads it
    bool RemarksOption = true;
    bool ShortPrintoutOption = true;
    int BoundaryConditionsOption = 0;

    double PrintLineY = 0;
    double SectionStartY = 0;

    void CheckPageBreak(double limit);
};

// The opening and chapters 1 to 4, then PrintReportPart2.
void PrintReportPart1(WallReport& r);
void PrintOpening(WallReport& r);
void PrintDimensionsRibsSheathing(WallReport& r);
void PrintFasteners(WallReport& r);
void PrintLoads(WallReport& r);
void PrintDesignParameters(WallReport& r);
void PrintStrengths(WallReport& r);
void PrintCapacities(WallReport& r);
void PrintActions(WallReport& r);
// Chapters 5 and 6.
void PrintReportPart2(WallReport& r);
// 5.1 to 5.7, the first stretch of PrintReportPart2.
void PrintChecks(WallReport& r);
// 5.8 and chapter 6, the rest of PrintReportPart2.
void PrintAnchoringAndSummary(WallReport& r);
// Chapter 7 with its three sketches.
void PrintBoundaryConditions(WallReport& r);
// The remark lines in Courier New after the report.
void PrintRemarks(WallReport& r);

// The whole job: the report, the last footer and the end of the document.
// False when the last footer failed: the document is then left open.
bool RunWallReport(WallReport& r);

} // namespace timberwall
