#pragma once

#include "programs/crackwidth/analysis/crack_width.h"

#include <QString>

namespace crackwidth {

// Lines that the printout and the result view word alike.
QString crackWidthText(float crackWidthClass);       // "--> Rissweite wk = 0,40 mm"
QString restraintText(int restraintKind);            // "--> zentrischer Zwang ..."
QString ageOrLoadText(const CrackInputs& in);        // age, or Md and Nd for kind 3
QString diameterText(float barDiameter);             // "--> Stabdurchmesser: Ø12,0 mm"
QString methodNote(const CrackInputs& in);           // how the steel stress was found
// "min.As = ..." of kind 3 with the crack-pattern ending, or the line of a
// section in compression.
QString bendingReinforcementText(const CrackInputs& in, const CrackResults& r);
// "min.As1 = ...            min.As2 = ..." of kinds 1 and 2.
QString centricReinforcementText(const CrackInputs& in, const CrackResults& r);

} // namespace crackwidth
