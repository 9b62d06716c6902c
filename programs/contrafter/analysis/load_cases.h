#pragma once

#include "programs/contrafter/model/model.h"

namespace contrafter {

// Load cases 1 (g), 2 (s with overhang, snow guard and drift), 9 (empty for
// the additional loads), 10 and 11 (the point load in a span and on a
// cantilever), then the wind load cases of the roof form.
void BuildLoadCases(Model& m);

// The pitch in radians as the load builders take it (single precision).
float roofPitchRadians(const Model& m);
// The member of span 1..SpanCount.
int spanMember(const Model& m, int span);

// Rows appended to a load case; every field a row does not use stays 0.
void appendLineRow(Model& m, int loadCase, int member, double q);
void appendPointRow(Model& m, int loadCase, int member, double x, double pz);

} // namespace contrafter
