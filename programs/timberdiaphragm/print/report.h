#pragma once

// The paged printout of a calculated diaphragm: the print state the
// chapters share, the page frame and the chapters over the state that the
// calculation just left. The report computes nothing.

#include "programs/timberdiaphragm/design/state.h"

#include "common/ui/page_frame.h"
#include "families/timber/ui/report_pages.h"

#include <QImage>
#include <QString>

#include <vector>

namespace platform {
class Canvas;
class PagedCanvas;
}

namespace timberdiaphragm {

inline const QString kDiaphragmProgramLine = QStringLiteral("Plankora 2.0 - DIN 1052 (2008)");
inline const QString kPageCounterFailed = common::kPageCounterFailed;

// What "OK" takes from the print dialog's boxes.
struct ReportOptions {
    bool PrintRemarksOption = true;
    bool PrintSystemGraphicOption = true;
    bool PrintLoadGraphicsOption = true;
    bool PrintBoundaryConditionsOption = false;
};

using timber::ReportStopped;
using timber::step;
using timber::F;

// The page frame, the house style and line(), at(), the headings come from
// timber::ReportPages, at PrintY.
class DiaphragmReport : public timber::ReportPages {
public:
    DiaphragmReport(platform::PagedCanvas& printer, DiaphragmState& state, QImage logo = {},
                    QString programLine = kDiaphragmProgramLine);

    DiaphragmState& st;
    const Model& m;
    ReportOptions opt;

    double PrintY = 0;
    double PageBreakY = 0;

    // --- page frame ---
    void CheckPageBreak(double limit);

    // --- report conventions ---
    void subsectionHeading(const QString& text);
    void boldLine(double step, const QString& text);
    // PrintY += step, PageBreakY = PrintY, CheckPageBreak(limit).
    void check(double step, double limit);

    // A ruled table from PrintY: boundaries in mm, titles at each left
    // boundary + 1; rows are cells per column. After a row whose text
    // reached 260 and that is not the last: the continuation title at 30
    // and a rule at 40, then rowSize. Leaves PrintY 8 mm below the last
    // row's text.
    struct Table {
        std::vector<double> bounds;
        QStringList titles;
        std::vector<QStringList> rows;
        QString continuation;
        double continuationSize = 12;
        double rowSize = 10;
        // The header row is this much higher than a data row.
        double headerExtra = 1;
    };
    void ruledTable(const Table& t);
};

// Pictures drawn off-screen, as the windows draw them.
QImage planPicture(const Model& m);

// Chapters 1 to 4.3, then PrintReportPart2.
void PrintReportPart1(DiaphragmReport& r);
void PrintOpeningAndSystem(DiaphragmReport& r);
void PrintWalls(DiaphragmReport& r);
void PrintRibs(DiaphragmReport& r);
void PrintSheathing(DiaphragmReport& r);
void PrintFasteners(DiaphragmReport& r);
void PrintLoads(DiaphragmReport& r);
void PrintDesignParameters(DiaphragmReport& r);
void PrintStrengths(DiaphragmReport& r);
void PrintCapacities(DiaphragmReport& r);
void PrintActions(DiaphragmReport& r);
// Chapters 4.4 to 6.
void PrintReportPart2(DiaphragmReport& r);
void PrintOffsetMomentsAndWallLoads(DiaphragmReport& r);
void PrintChecks(DiaphragmReport& r);
void PrintSummary(DiaphragmReport& r);
void PrintBoundaryConditions(DiaphragmReport& r);
void PrintRemarks(DiaphragmReport& r);

// The whole job: chapters, boundary conditions and remarks as chosen, the
// last footer and the end of the document. False when the last footer
// failed: the document is then left open.
bool RunDiaphragmReport(DiaphragmReport& r);

} // namespace timberdiaphragm
