#pragma once

// The calculation commands over the program's state: the input prepared by
// Zuweisen, the construction rules with their message list, and the run.

#include "programs/timberwall/analysis/calculation.h"
#include "programs/timberwall/model/state.h"

namespace timberwall {

// The main window's three fields (l, h in m; ar in m) into the model.
void PrepareCalculationInput(WallState& s, double length, double height, double ribSpacing);
void CalcDesignLoads(WallState& s);
// Fills MessageList / MessageCount afresh.
void CheckConstructionRules(WallState& s);
// The chain to the panel actions, then the check driver.
void RunCalculation(WallState& s);

// The user boards the two sheathings name, from "Plattenwerte.dat".
UserBoards userBoards(const WallState& s);

} // namespace timberwall
