#pragma once

#include "programs/rcbeam/model/model.h"

#include "families/beam/analysis/load_cases.h"

namespace rcbeam {

using beams::CaseLoad;
using beams::LoadCase;
using beams::LoadCaseTable;

// Self weight [kN/m] of a section given in cm (25 kN/m³).
double selfWeight(double b0, double h0, double bpo, double hpo, bool webOnly);

// The cantilever a cantilever row's permanent load goes on, from its side
// cell: 1 the left one, any other number the right one.
int loadedCantilever(double side);

// The load cases of the entered system; withStripLoads false gives those of
// the run without strip loads.
LoadCaseTable buildLoadCases(const Model& m, bool withStripLoads = true);

} // namespace rcbeam
