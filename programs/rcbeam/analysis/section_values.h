#pragma once

#include "programs/rcbeam/model/model.h"

namespace rcbeam {

// Second moments of area of the spans and cantilevers, the stiffness ratios
// of the spans (column 2 of SpanData) and the effective flange widths.
void computeSectionValues(Model& m);

// Effective flange width [cm] of a T-section for the effective span l0 [m].
double effectiveWidth(double b0, double bpo, double l0);

} // namespace rcbeam
