#pragma once

#include "families/beam/analysis/load_cases.h"

namespace beams {

// E I times the slope dw/dx [kN·m²] of span `span` of length L, simply
// supported, at its left (end 1) or right end (end 2), under the end moments
// ml and mr [kNm, sagging positive] and the case's loads on that span with its
// beam-wide load; w is positive downward. The exact slope of the elastic line
// the beam programs draw, for the rotation a cantilever takes from its span.
double spanEndSlope(const LoadCase& c, int span, double L, double ml, double mr, int end);

} // namespace beams
