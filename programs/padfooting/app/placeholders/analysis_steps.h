#pragma once

// Stand-ins of the analysis and design steps until they land: each leaves
// the results at the values its step resets them to, so the window runs
// and shows what an empty analysis gives.

#include "programs/padfooting/shell/calculation_run.h"

namespace padfooting {

void AnalyseDesignCollectives(Model& m, CalculationResults& r);
void CheckStabilityDesignCollectives(Model& m, CalculationResults& r);
void DesignUpliftReinforcement(Model& m, CalculationResults& r);

// Every step of a run, with the stand-ins above where the real step is missing.
CalculationSteps placeholderSteps();

} // namespace padfooting
