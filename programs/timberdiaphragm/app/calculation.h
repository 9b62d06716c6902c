#pragma once

// The calculation of a position: input preparation, the construction rules
// with their messages, and the run through load distribution and design.

#include "programs/timberdiaphragm/design/state.h"

namespace timberdiaphragm {

// bx and by from the main window, wall lines, load counts, thickness copies,
// section values; with automatic wind loads the coefficients, and the line
// loads again where they are still those the wind dialog formed for another
// bx or by.
void PrepareCalculationInput(DiaphragmState& s, double bx, double by);
// Load items, point loads and one-sided loading per direction.
void CollectLoadData(Model& m);
// Empties the message list and runs every rule in its order.
void CheckConstructionRules(DiaphragmState& s);
// False when the system is unstable (all wall lines through one point with
// loads off it, or a frame model that cannot be solved): nothing after it
// ran, and the caller shows the message once.
bool RunCalculation(DiaphragmState& s);

// The design inputs over the model, as the calculation forms them.
MaterialInput materialInput(const DiaphragmState& s);
PanelRuleInput panelRuleInput(const DiaphragmState& s);

} // namespace timberdiaphragm
