#pragma once

#include "programs/timberbeam/model/model.h"

#include "families/beam/analysis/continuous_beam.h"

namespace timberbeam {

// Self weight of one girder [kN/m]: b and h in cm, unit weight in kN/m³.
double TimberSelfWeight(double widthCm, double heightCm, double unitWeight);

// The list entry of the load kinds (1 to 5 in z, 6 to 10 in y) that the
// load cases compute from a kind cell's number; 0 when they load nothing.
int loadKindEntry(double kind);

// The load cases of one girder into m.Results: four variable cases per
// member, action and axis (z first, then y), the permanent cases in y and
// in z (LoadCaseCount), then the permanent and the imposed loads of the
// longest span. The input stays as entered.
void BuildLoadCases(Model& m);

// The system the solver and the force lines see.
beams::BeamSystem TimberBeamSystem(const Model& m);

} // namespace timberbeam
