#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/design_results.h"
#include "programs/padfooting/analysis/calculation_run.h"

#include "common/core/design_tables.h"

namespace padfooting {

// What a pass sets before it analyses anything; the kept collective forces stay.
void resetPass(Model& m, CalculationResults& r, int combinations);

// The steps of a calculation run: the analysis passes (design collectives or
// generated combinations), their stability checks and the uplift
// reinforcement work on `analysis` with the design tables; the design steps
// leave theirs in `design`. All three must outlive the steps.
CalculationSteps calculationSteps(const common::DesignTables& tables, AnalysisResults& analysis,
                                  DesignResults& design);

} // namespace padfooting
