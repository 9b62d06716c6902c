#pragma once

#include "families/column/analysis/column_steps.h"
#include "programs/steelcolumn/model/model.h"

namespace steelcolumn {

// The analysis and design steps that the driver calls, in the order that
// the system, the restraint and the head-only hold choose.
class CalculationSteps : public columns::ColumnSteps<Model> {
public:
    virtual void SetFrameColumnDesignForces(Model& m) = 0;
};

// Empties the result lines, then runs the steps for the column and writes
// the deflection line.
void RunCalculation(Model& m, CalculationSteps& steps);

} // namespace steelcolumn
