#pragma once

#include "programs/contrafter/analysis/calculation.h"

namespace contrafter {

// The stages of one calculation: the frame solver, the combinations, the
// checks and the fire design. Each leaves the values of the result lines.
class DesignStages : public RunServices {
public:
    StageResult SolveFrame(Model& m) override;
    StageResult CombineLoadCases(Model& m) override;
    StageResult CombineFireSituation(Model& m) override;
    StageResult CheckDeflections(Model& m) override;
    StageResult CollectSupportForces(Model& m) override;
    StageResult DesignCrossSection(Model& m) override;
    StageResult DesignFireResistance(Model& m) override;
    StageResult CombineBearingForces(Model& m) override;
    StageResult CheckBearingPressure(Model& m) override;
    StageResult ComputeUpliftForces(Model& m) override;
};

// Takes the design values over into what the result lines read.
void publishResults(Model& m);

} // namespace contrafter
