#pragma once

#include "programs/weldseam/model/model.h"

namespace weldseam {

// The allowed seam thickness and length of up to four seams from the section
// of the chosen family (or own shape), then the tests of the seams against
// them: thickness faults go into the defect list, the first length fault
// stops with its text in the result line and marks the seam input invalid.
void CheckWeldDetailing(Model& m);

// A defect entry: the flag, the count and, within the list's 20 places, the text.
void recordDefect(Model& m, const QString& text);

// One decimal, an exact half to the even digit, worked on the double value.
double roundTenth(double value);

} // namespace weldseam
