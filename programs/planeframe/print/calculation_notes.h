#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

namespace planeframe {

// "Angaben zur Berechnung:": how the run calculates, by mode; in mode 2 the
// factors the extremization applies, in mode 3 the combination definitions.
void PrintCalculationNotes(Printout& p, const Model& m);

} // namespace planeframe
