#pragma once

// Stand-ins of the analysis and design steps that have not landed yet: each
// leaves the results at the values its step resets them to, so the window
// runs and shows what an empty analysis gives.

#include "programs/padfooting/shell/calculation_run.h"

namespace padfooting {

// What a pass sets before it analyses anything; the kept collective forces stay.
void resetPass(Model& m, CalculationResults& r, int combinations);

// Every step of a run as a stand-in.
CalculationSteps placeholderSteps();

} // namespace padfooting
