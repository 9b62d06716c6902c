#pragma once

#include "programs/contrafter/model/model.h"

namespace contrafter {

// Nodes from the eaves end (the left cantilever's end, the span ends, the
// right cantilever's end), one member per span and cantilever, the supports
// with their horizontal hold, the one cross-section and the member geometry.
void BuildRafterModel(Model& m);

// The load-case table anew: no rows in any of the 14 load cases.
void DimensionLoadCaseTable(Model& m);

// Every result array anew for the current model, all values 0.
void DimensionResultArrays(Model& m);

// Rows perpendicular to the member of one load case resolved into their
// horizontal and vertical parts (the direction code stays 3).
void PrepareBarLoadComponents(Model& m, int loadCase);

} // namespace contrafter
