#pragma once

#include "programs/steelcolumn/model/model.h"

#include "common/core/profile_table.h"

namespace steelcolumn {

// Each reads the row (ProfileIndex, ProfileFamily) of the table and writes
// the section values its family sets; the rest keep their values. A value
// whose formula cannot be evaluated (an empty or zero cell, a row beyond the
// family) keeps its value too.
void ComputeRolledISectionValues(Model& m, const common::ProfileTable& t);
void ComputeSlopedFlangeISectionValues(Model& m, const common::ProfileTable& t);
void ComputeRectangularHollowSectionValues(Model& m, const common::ProfileTable& t);
void ComputeCircularHollowSectionValues(Model& m, const common::ProfileTable& t);
void TakeOwnProfileValues(Model& m, const common::ProfileTable& t);

// The procedure of the chosen family; none for a family outside 1 to 19.
void computeSectionValues(Model& m, const common::ProfileTable& t);

// fyd = fyk / (10 γM) in kN/cm²; 0 when the division fails.
double designYieldStrength(double fyk, double gammaM);

} // namespace steelcolumn
