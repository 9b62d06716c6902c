/*
 * Connects the stage interface of the driver to the free functions that do the work, and computes
 * the uplift forces at the supports itself. The stages share nothing but the model, so their order
 * matters: the uplift forces read the support reactions of cases 1, 6, 7 and 13, which SolveFrame
 * has to have filled. Only SolveFrame can report a result other than Done.
 */
#include "programs/rafterpurlin/analysis/purlin_stages.h"

#include "programs/rafterpurlin/analysis/combinations.h"
#include "programs/rafterpurlin/analysis/solver_run.h"
#include "programs/rafterpurlin/analysis/support_forces.h"
#include "programs/rafterpurlin/design/deflection.h"
#include "programs/rafterpurlin/design/hinge_joints.h"
#include "programs/rafterpurlin/design/timber_design.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

void ComputeUpliftForces(Model& m)
{
    SupportForceResults& s = m.supports;
    const BeamModel& b = m.beam;
    const FrameResults& r = m.results;
    s.UpliftForces.redim(common::Bounds{1, std::max(b.NodeCount, 1)}, common::Bounds{1, 3});
    s.UpliftForceMax = 0;
    for (int i = 1; i <= b.NodeCount; ++i) {
        if (!isSupportNode(m, i))
            continue;
        // The lowest of the three wind reactions governs; if none is negative there is no suction
        // and w becomes 0.
        float w = std::min({r.SupportReactions(i, 2, 6), r.SupportReactions(i, 2, 7), r.SupportReactions(i, 2, 13)});
        if (w > 0)
            w = 0;
        const float g = float(m.in.DeadLoadReduction * r.SupportReactions(i, 2, 1));
        // With w = -10 and g = 4 this gives 15 - 3.6 = 11.4. With w = -2 and g = 5 it gives -1.5,
        // so the dead load holds the purlin down and F is set to 0.
        float F = 1.5f * std::abs(w) - 0.9f * g;
        if (F < 0)
            F = 0;
        s.UpliftForces(i, 1) = g;
        s.UpliftForces(i, 2) = w;
        s.UpliftForces(i, 3) = F;
        if (F >= s.UpliftForceMax)
            s.UpliftForceMax = F;
    }
}

StageResult PurlinStages::DimensionResultArrays(Model& m)
{
    // The namespace qualifier is needed here and in the stages below: the member function hides
    // the free one of the same name, so an unqualified call would find the member itself.
    rafterpurlin::DimensionResultArrays(m);
    return StageResult::Done;
}

StageResult PurlinStages::SolveFrame(Model& m)
{
    return rafterpurlin::SolveFrame(m) ? StageResult::Done : StageResult::Unstable;
}

StageResult PurlinStages::CombineLoadCases(Model& m)
{
    rafterpurlin::CombineLoadCases(m);
    return StageResult::Done;
}

StageResult PurlinStages::CheckDeflections(Model& m)
{
    rafterpurlin::CheckDeflections(m);
    return StageResult::Done;
}

StageResult PurlinStages::CollectSupportForces(Model& m)
{
    rafterpurlin::CollectSupportForces(m);
    return StageResult::Done;
}

StageResult PurlinStages::DesignCrossSection(Model& m)
{
    rafterpurlin::DesignCrossSection(m);
    return StageResult::Done;
}

StageResult PurlinStages::CheckBearingPressure(Model& m)
{
    rafterpurlin::CheckBearingPressure(m);
    return StageResult::Done;
}

StageResult PurlinStages::ComputeUpliftForces(Model& m)
{
    rafterpurlin::ComputeUpliftForces(m);
    return StageResult::Done;
}

StageResult PurlinStages::CheckHingeJoints(Model& m)
{
    rafterpurlin::CheckHingeJoints(m);
    return StageResult::Done;
}

StageResult PurlinStages::CheckAxialCompression(Model& m)
{
    rafterpurlin::CheckAxialCompression(m);
    return StageResult::Done;
}

} // namespace rafterpurlin
