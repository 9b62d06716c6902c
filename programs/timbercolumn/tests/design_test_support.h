#pragma once

#include "programs/timbercolumn/design/column_design.h"
#include "programs/timbercolumn/tests/analysis_test_support.h"

namespace timbercolumn::testing {

inline void design(Model& m)
{
    DesignSteps steps;
    RunCalculation(m, steps);
}

// The start-up column: C24 16 / 16, H 3 m, self weight 6 kN/m³, G 50 kN and
// Q 20 kN centric, KLED mittel, service class 1.
inline Model startUpColumn()
{
    Model m = column();
    m.IncludeSelfWeight = true;
    m.GMean = 690;
    computeSectionAndMaterialValues(m);
    nodeLoad(m, 1, 1, 1, 50);
    nodeLoad(m, 1, 1, 4, 20);
    return m;
}

} // namespace timbercolumn::testing
