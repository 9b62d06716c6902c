#pragma once

#include "programs/steelcolumn/shell/calculation_run.h"

namespace steelcolumn {

// The column's values as the analysis reads them.
ColumnInput columnInput(const Model& m);

// The foot values of actions 1 to 4 (N, Hy, Hz, My, Mz) from the support
// reactions, as the load-transfer file carries them.
void takeFootValues(Model& m);

// The analysis steps over the model's analysis record; the design and
// deflection steps compute nothing yet.
class AnalysisSteps : public CalculationSteps {
public:
    void InitAnalysisArrays(Model& m) override;
    void BuildLoadSets(Model& m) override;
    void ComputeFixedEndForces(Model& m, int set) override;
    void ComputeFieldForceLines(Model& m, int field, int intervals, int set) override;
    void ComputeCantileverForceLines(Model& m, int field, int set) override;
    void ComputeCantileverReactions(Model& m, int set) override;
    void CollectSupportReactions(Model& m) override;
    void BuildLoadCombinations(Model& m) override;
    void SetFrameColumnDesignForces(Model& m) override;
    void PrepareDesignParameters(Model&) override {}
    void CheckColumnDesign(Model&) override {}
    void CheckColumnDesignHeldInY(Model&) override {}
    void CheckColumnDesignHeldInZ(Model&) override {}
    void ComputeDeflections(Model&) override {}
    void ComputeProppedCantileverDeflections(Model&) override {}

private:
    ColumnInput input_;
};

} // namespace steelcolumn
