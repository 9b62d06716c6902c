#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/design_results.h"
#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

#include "common/core/settings_files.h"

namespace platform {
class RichTextBox;
}

namespace padfooting {

class ReportWriter;

// What the report reads: the input, the project data and every result of the
// last calculation.
struct ReportInput {
    const Model& m;
    const common::ProjectData& project;
    const AnalysisResults& a;
    const DesignResults& d;
    const CalculationResults& r;
};

// The whole report into the empty box: head, chapters, end (caret at 0, locked).
void BuildResultView(platform::RichTextBox& box, const ReportInput& in);

// The chapters, each appending at the caret.
void appendHead(ReportWriter& w, const ReportInput& in);
void appendSystemValues(ReportWriter& w, const ReportInput& in);
void appendCoverDistances(ReportWriter& w, const ReportInput& in);
void appendLoads(ReportWriter& w, const ReportInput& in);
void appendPointLoads(ReportWriter& w, const ReportInput& in);
void appendLineLoads(ReportWriter& w, const ReportInput& in);
void appendSoilValues(ReportWriter& w, const ReportInput& in);

// Words of the additional loads' load-case codes 1..7; empty for any other code.
QString additionalLoadCaseWord(int code);

} // namespace padfooting
