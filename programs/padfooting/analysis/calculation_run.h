#pragma once

#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

#include <functional>

namespace padfooting {

// The analysis and design steps a calculation run calls, in the order it
// calls them. A step left empty is skipped.
struct CalculationSteps {
    using Step = std::function<void(Model&, CalculationResults&)>;
    Step AnalyseDesignCollectives, CheckStabilityDesignCollectives;
    Step AnalyseGeneratedCombinations, CheckStabilityGeneratedCombinations;
    Step AnalyseSnowAccidentCombinations, CheckStabilitySnowAccidentCombinations;
    Step DesignPunchingShear, ComputeDistributionWidths, ComputeColumnReinforcement;
    Step DesignUpliftReinforcement, DesignShear;
    // Run only by the result buttons.
    Step DesignSocket, SumChosenReinforcement;
};

// One calculation run: socket weights and checks, the analysis pass of the
// load-input mode with its stability checks, the design steps and the
// summary. A failing socket check ends the run with its text as the first
// line; the results of the previous run then stay. Returns false then.
bool runCalculation(Model& m, CalculationResults& r, const CalculationSteps& steps, Summary& out);

} // namespace padfooting
