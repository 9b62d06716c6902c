#pragma once

#include "programs/masonrywall/model/model.h"

namespace masonrywall {

// β = hk / hs of a wall held on three (SupportKind 2) or four sides (any
// other kind) from the wall width; writes BucklingLengthFactor.
void ComputeBucklingLengthFactor(Model& m);

// Nd of the load compilation: 1,35 gk + 1,50 qk, in the accidental
// combination gk + qk.
float compiledAxialLoad(const Model& m);
// The checked Nd is the compilation's (to the three decimals printed).
bool axialLoadFromCompilation(const Model& m);
// A compilation exists or is printed, but the checked Nd was typed in.
bool axialLoadEnteredByHand(const Model& m);
inline const char* const kAxialLoadByHandNote = "(Nd von Hand eingegeben, nicht aus der Lastzusammenstellung)";

// The shear check of a brick type outside 1 to 3.
inline const char* const kShearNotPossibleNote = "Scheibenschub: Nachweis nicht möglich, Steinart nicht festgelegt!";

// The checks of the wall by the simplified method: writes the results and
// the result lines 0 (compression or refusal), 3 (shear) and 4 (edge strain).
void CheckWall(Model& m);

} // namespace masonrywall
