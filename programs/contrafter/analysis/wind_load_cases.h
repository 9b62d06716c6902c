#pragma once

#include "programs/contrafter/model/model.h"

namespace contrafter {

// Load cases 3 to 8 and 12 to 14 of a pitched roof, emptied and rebuilt from
// the pressures of the roof areas and their extents along the rafter.
void BuildDuopitchWindLoadCases(Model& m);
void BuildHippedWindLoadCases(Model& m);
void BuildMonopitchWindLoadCases(Model& m);
// The same load cases by the flat-roof areas, replacing what a pitched-roof
// builder left there.
void BuildFlatRoofWindLoadCases(Model& m);

} // namespace contrafter
