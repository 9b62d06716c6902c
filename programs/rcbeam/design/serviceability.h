#pragma once

#include "programs/rcbeam/design/design_results.h"

namespace rcbeam {

// Limit bar diameter ds* [mm] for a steel stress [N/mm²] and crack class
// (1 wk 0,3 mm, 2 wk 0,4 mm).
int LimitBarDiameter(double sigma, int crackClass);

// Crack-width limitation of every span and support from the quasi-permanent
// moments and the required steel.
void CheckCrackControl(const Model& m, const Envelopes& e, DesignResults& d);

// The provided steel of every position from the chosen bars, links and meshes.
struct ChosenFlags {
    bool span = false, support = false, links = false;
};
ChosenFlags ComputeChosenReinforcement(Model& m);

} // namespace rcbeam
