/*
 * Computes the anchoring forces at the supports and adapts the free calculation functions to the
 * stage interface of a run. Each stage method passes the Model to the function of the same name
 * and reports how it ended. The stages share nothing but that Model, so the uplift forces need the
 * support reactions of an already solved frame.
 */
#include "programs/rafterpurlin/design/purlin_stages.h"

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
    // Columns per node: reduced dead load, wind suction, anchoring force. At least one row exists
    // even without nodes.
    s.UpliftForces.redim(common::Bounds{1, std::max(b.NodeCount, 1)}, common::Bounds{1, 3});
    s.UpliftForceMax = 0;
    s.UpliftPossible = upliftWindFormed(m);
    for (int i = 1; i <= b.NodeCount; ++i) {
        if (!isSupportNode(m, i))
            continue;
        const float g = float(m.in.DeadLoadReduction * r.SupportReactions(i, 2, 1));
        s.UpliftForces(i, 1) = g;
        // The dead-load share takes no wind; the rest waits for formed wind.
        if (!s.UpliftPossible)
            continue;
        // The most negative reaction of the three cases counts as suction; a positive one would
        // only press down and is set to 0.
        float w = std::min({r.SupportReactions(i, 2, 6), r.SupportReactions(i, 2, 7), r.SupportReactions(i, 2, 13)});
        if (w > 0)
            w = 0;
        // With g = 2 and w = -3 the force is 4,5 - 1,8 = 2,7. Where the dead load outweighs the
        // suction, no anchoring is needed and the force is 0.
        float F = 1.5f * std::abs(w) - 0.9f * g;
        if (F < 0)
            F = 0;
        s.UpliftForces(i, 2) = w;
        s.UpliftForces(i, 3) = F;
        if (F >= s.UpliftForceMax)
            s.UpliftForceMax = F;
    }
}

namespace {

// A stage that always ends its work.
StageResult done(Model& m, void (*stage)(Model&))
{
    stage(m);
    return StageResult::Done;
}

} // namespace

// The namespace must be spelled out: inside the class the bare name would mean the method itself,
// not the free function.
StageResult PurlinStages::DimensionResultArrays(Model& m) { return done(m, rafterpurlin::DimensionResultArrays); }

StageResult PurlinStages::SolveFrame(Model& m)
{
    // The one stage that can fail: a false result from the solver is reported as an unstable
    // system.
    return rafterpurlin::SolveFrame(m) ? StageResult::Done : StageResult::Unstable;
}

StageResult PurlinStages::CombineLoadCases(Model& m) { return done(m, rafterpurlin::CombineLoadCases); }
StageResult PurlinStages::CheckDeflections(Model& m) { return done(m, rafterpurlin::CheckDeflections); }
StageResult PurlinStages::CollectSupportForces(Model& m) { return done(m, rafterpurlin::CollectSupportForces); }
StageResult PurlinStages::DesignCrossSection(Model& m) { return done(m, rafterpurlin::DesignCrossSection); }
StageResult PurlinStages::CheckBearingPressure(Model& m) { return done(m, rafterpurlin::CheckBearingPressure); }
StageResult PurlinStages::ComputeUpliftForces(Model& m) { return done(m, rafterpurlin::ComputeUpliftForces); }
StageResult PurlinStages::CheckHingeJoints(Model& m) { return done(m, rafterpurlin::CheckHingeJoints); }
StageResult PurlinStages::CheckAxialCompression(Model& m) { return done(m, rafterpurlin::CheckAxialCompression); }

} // namespace rafterpurlin
