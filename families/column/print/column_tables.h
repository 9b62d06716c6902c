#pragma once

// The tables both column printouts print alike: the node-load and bar-load
// tables of the input and the foot reactions of the combinations.

#include "families/column/analysis/column_analysis.h"

#include "common/core/array.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "common/ui/printout_pages.h"

#include <QString>

#include <vector>

namespace columns {

// Every table of the printouts: 8 pt, bold header texts at t + 1, a row
// h("lala") + 2 high, the continuation title at (20, 35) in 10 pt.
common::TableLayout columnTableLayout(std::vector<double> edges, const QString& continuation = {},
                                      double continuationRuleRight = 0);

// The head of the input's first page in the font the program set (12 pt):
// "Position: ..." and the program line underlined, then from y 43 the three preliminary remark
// lines in 10 pt, in remarkFont and Arial again after them where one is given.
void printInputHead(common::PageFlow& p, const common::ProjectData& project, const QString& programLine,
                    const common::Array<QString, 1>& preliminary, const QString& remarkFont = {});

// "Seite n" at x 175, n counted from the suite's first page number.
void markPagesFromFirstNumber(common::PageFrameStyle& style, const common::SuiteSettings& s);

// The remark lines from top on in Courier New, a new page (with its frame)
// at or past limit unless the last line is printed; PrintLineY follows the
// lines.
void printRemarkLines(common::PageFlow& p, const common::PositionRemarks& r, double top, double limit);

// One line in bold at the flow's line y (DiagramTopY).
void boldLine(common::PageFlow& p, double size, const QString& text);

// The load rows as both models hold them; the remarks of the node loads
// are in column 2, those of the bar loads in column 3.
struct LoadRows {
    const common::Array<float, 2>& nodeLoads;
    int nodeLoadCount;
    const common::Array<float, 2>& barLoads;
    int barLoadCount;
    const common::Array<QString, 2>& remarks;
};

// The node loads from the flow's line y: the table, or "Keine Knotenlasten
// vorhanden!".
void printNodeLoads(common::PageFlow& p, const LoadRows& rows);
// The bar-load table (at least one row) from its heading; the program
// decides before where it starts.
void printBarLoadTable(common::PageFlow& p, const LoadRows& rows, double continuationRuleRight = 0);

// The name of combination k ("" outside 1 to 20).
QString combinationName(const ColumnAnalysis& a, int k);

// The foot reactions of combinations 1 to n, with the two foot moments or
// with the combinations' names; the program ends the table.
void printCombinationFootTable(common::PageFlow& p, const ColumnAnalysis& a, int n, bool moments);

} // namespace columns
