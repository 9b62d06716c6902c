#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/analysis_steps.h"
#include "programs/padfooting/analysis/calculation_run.h"
#include "programs/padfooting/model/model.h"

#include "common/core/design_tables.h"
#include "common/core/load_transfer.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"

namespace padfooting {

// The program-wide values of one run: the position, the results of the last
// calculation, the values of the common dialogs and the built-in tables.
// One instance lives as long as the program.
struct PadState {
    PadState() = default;
    // The steps hold references to the tables and the analysis store.
    PadState(const PadState&) = delete;
    PadState& operator=(const PadState&) = delete;

    Model model;
    CalculationResults results;
    Summary summary;
    common::SuiteSettings suite;
    common::PositionRemarks remarks;
    common::DesignTables tables;
    AnalysisResults analysis;
    DesignResults design;
    CalculationSteps steps = calculationSteps(tables, analysis, design);

    // Passed between the main window and the collective copy.
    int CopySourceCollective = 0;
    int CopyTargetCollective = 0;
    // 1 point loads, 2 line loads in the check graphic.
    int LoadGraphicMode = 0;
    // The forces read by the column-load import.
    common::LoadTransfer ColumnLoadTransfer;
};

} // namespace padfooting
