#pragma once

#include "programs/contrafter/model/model.h"

namespace contrafter {

// The field a code stands for, to the nearest whole number as it is printed;
// 0 for a code too large to be a field.
int nearestField(double code);

// Fits the grid rows to the current rafter: rows of a span beyond the span
// count or of a cantilever that is gone are removed, other codes stay;
// positions are pulled into their field and directions normalised. Sets
// PartialLoadOn and clamps the partial trapezoid load to the rafter.
void PrepareAdditionalLoads(Model& m);

// The partial trapezoid load as twenty point rows per loaded member in load
// cases 1, 2, 3 and 9.
void AddPartialTrapezoidLoads(Model& m);

// Every grid row into the load case of its group; wind rows also into 8 on a
// flat roof and, with the option, into 4, 5, 6, 12 and 13.
void TransferAdditionalLoads(Model& m);

} // namespace contrafter
