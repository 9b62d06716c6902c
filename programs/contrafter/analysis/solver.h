#pragma once

#include "programs/contrafter/model/model.h"

namespace contrafter {

// Solves load cases 1 to 14 one by one (10 and 11 only with the point load)
// with the frame solver shared with the purlin program. SystemUnstable is 0
// at the start and 1 when a pivot vanished; the solve then stops and what is
// not solved keeps its zeros.
void SolveFrame(Model& m);

// The displacements of the 301 points of every member for one load case,
// from the end displacements (global, m and rad, (member, 1..6)) and the end
// moments already in the results: the chord between the displaced ends plus
// the elastic line of the end moments and the member's loads.
void ComputeDeflectionLines(Model& m, int loadCase, const common::Array<double, 2>& endDisplacements);

} // namespace contrafter
