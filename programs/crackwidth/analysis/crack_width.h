#pragma once

#include "programs/crackwidth/model/crack_values.h"

#include <QString>

#include <array>
#include <cstdint>

namespace crackwidth {

// Permitted crack width of a class row; 0 for a row outside 1..6.
float PermittedCrackWidth(float crackWidthClass);
// fctm and Ecm of a concrete row; rows outside 1..8 take row 9.
float ConcreteMeanTensileStrength(int concreteClassIndex);
double ConcreteModulusOf(int concreteClassIndex);
// "C12/15" .. "C50/60" for rows 1..9, empty otherwise.
QString ConcreteClassName(int concreteClassIndex);

// Why the minimum reinforcement could not be found, for the place of its
// line ("Nachweis nicht möglich: ..."); empty when it was found, when the
// section is in compression and when the inputs gave no result at all.
QString MissingCheckNote(const CrackInputs& in, const CrackResults& r);

// Every run starts from cleared results, so no value of an earlier run is
// shown or printed; without a permitted crack width, or with a size of 0 or
// less, the values that need it stay unset (CrackWidthMissing, SizeMissing
// and the flags of each value). Writes lines 0 to 4.
void ComputeCrackWidth(const CrackInputs& in, CrackResults& out, ResultLines& lines);
// Bar spacing for the chosen diameter (b >= 100 cm only); writes line 5.
void FormatBarChoice(const CrackInputs& in, CrackResults& out, ResultLines& lines);
// Line 5 emptied, then both steps, as the main window runs them.
void RunCalculation(const CrackInputs& in, CrackResults& out, ResultLines& lines);

} // namespace crackwidth
