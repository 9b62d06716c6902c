#pragma once

#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

// How a calculation stage ended.
enum class StageResult {
    Done,
    // The stage is not available in this build: its results stay unset.
    NotComputed,
    // The stage could not run on these inputs.
    Failed,
    // The frame solver met an unstable system.
    Unstable,
};

// The stages of one calculation, in the order the driver calls them; each
// writes its results into the model.
class PurlinRunServices {
public:
    virtual ~PurlinRunServices() = default;
    virtual StageResult DimensionResultArrays(Model& m) = 0;
    virtual StageResult SolveFrame(Model& m) = 0;
    virtual StageResult CombineLoadCases(Model& m) = 0;
    virtual StageResult CheckDeflections(Model& m) = 0;
    virtual StageResult CollectSupportForces(Model& m) = 0;
    virtual StageResult DesignCrossSection(Model& m) = 0;
    virtual StageResult CheckBearingPressure(Model& m) = 0;
    virtual StageResult ComputeUpliftForces(Model& m) = 0;
    virtual StageResult CheckHingeJoints(Model& m) = 0;
    virtual StageResult CheckAxialCompression(Model& m) = 0;
};

} // namespace rafterpurlin
