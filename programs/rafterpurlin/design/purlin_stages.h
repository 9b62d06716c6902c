#pragma once

#include "programs/rafterpurlin/analysis/run_services.h"

namespace rafterpurlin {

// The anchoring force against wind suction at every support.
void ComputeUpliftForces(Model& m);

// The stages of the calculation.
class PurlinStages : public PurlinRunServices {
public:
    StageResult DimensionResultArrays(Model& m) override;
    StageResult SolveFrame(Model& m) override;
    StageResult CombineLoadCases(Model& m) override;
    StageResult CheckDeflections(Model& m) override;
    StageResult CollectSupportForces(Model& m) override;
    StageResult DesignCrossSection(Model& m) override;
    StageResult CheckBearingPressure(Model& m) override;
    StageResult ComputeUpliftForces(Model& m) override;
    StageResult CheckHingeJoints(Model& m) override;
    StageResult CheckAxialCompression(Model& m) override;
};

} // namespace rafterpurlin
