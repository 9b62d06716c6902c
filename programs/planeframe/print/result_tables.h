#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

namespace planeframe {

// "Auflagerreaktionen:": per printed result set the reactions of the held
// nodes; sums (the run's (kind, direction, slot) table) for load cases and
// combinations.
void PrintSupportReactions(Printout& p, const Model& m, const common::Array<float, 3>* sums, bool allResultSets);

// The short form of the bar end forces per printed result set.
void PrintBarEndForces(Printout& p, const Model& m, bool allResultSets);

// The extreme forces of every bar from the combinations or the extremization.
void PrintExtremeInternalForces(Printout& p, const Model& m);

// The largest soil pressure of every bedded bar per printed result set.
void PrintSoilPressures(Printout& p, const Model& m, bool allResultSets);

} // namespace planeframe
