#pragma once

#include "programs/steelcolumn/shell/model.h"

namespace steelcolumn {

// The analysis and design steps that the driver calls, in the order that
// the system, the restraint and the head-only hold choose.
class CalculationSteps {
public:
    virtual ~CalculationSteps() = default;
    virtual void InitAnalysisArrays(Model& m) = 0;
    virtual void BuildLoadSets(Model& m) = 0;
    virtual void ComputeFixedEndForces(Model& m, int set) = 0;
    virtual void ComputeFieldForceLines(Model& m, int field, int intervals, int set) = 0;
    virtual void ComputeCantileverForceLines(Model& m, int field, int set) = 0;
    virtual void ComputeCantileverReactions(Model& m, int set) = 0;
    virtual void CollectSupportReactions(Model& m) = 0;
    virtual void BuildLoadCombinations(Model& m) = 0;
    virtual void SetFrameColumnDesignForces(Model& m) = 0;
    virtual void PrepareDesignParameters(Model& m) = 0;
    virtual void CheckColumnDesign(Model& m) = 0;
    virtual void CheckColumnDesignHeldInY(Model& m) = 0;
    virtual void CheckColumnDesignHeldInZ(Model& m) = 0;
    virtual void ComputeDeflections(Model& m) = 0;
    virtual void ComputeProppedCantileverDeflections(Model& m) = 0;
};

// Empties the result lines, then runs the steps for the column and writes
// the deflection line.
void RunCalculation(Model& m, CalculationSteps& steps);

} // namespace steelcolumn
