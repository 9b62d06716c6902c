#pragma once

#include "programs/steelcolumn/app/calculation_run.h"

namespace steelcolumn {

// The column's values as the analysis reads them.
ColumnInput columnInput(const Model& m);

// The foot values of actions 1 to 4 (N, Hy, Hz, My, Mz) from the support
// reactions, as the load-transfer file carries them.
void takeFootValues(Model& m);

// The column's values, material and section as the design reads them.
DesignInput designInput(const Model& m);

// The result lines 1 to 3 of the design as the main window shows them.
void takeResultLines(Model& m);

// The analysis and design steps over the model's records.
class AnalysisSteps : public columns::ForceLineSteps<CalculationSteps, Model> {
public:
    void InitAnalysisArrays(Model& m) override;
    void BuildLoadSets(Model& m) override;
    void CollectSupportReactions(Model& m) override;
    void BuildLoadCombinations(Model& m) override;
    void SetFrameColumnDesignForces(Model& m) override;
    void PrepareDesignParameters(Model& m) override;
    void CheckColumnDesign(Model& m) override;
    void CheckColumnDesignHeldInY(Model& m) override;
    void CheckColumnDesignHeldInZ(Model& m) override;
    void ComputeDeflections(Model& m) override;
    void ComputeProppedCantileverDeflections(Model& m) override;

private:
    DesignInput design_;
};

} // namespace steelcolumn
