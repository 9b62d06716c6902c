#pragma once

#include "programs/planeframe/analysis/run_services.h"

namespace planeframe {

// The result computations of a run: end displacements, end forces, support
// reactions, force and deflection lines per slot; afterwards the sub-bar
// results carried back, soil pressure and the per-bar summaries. Holds no
// state of its own: everything lives in the model and the run state.
class CaseResults : public CaseResultComputations {
public:
    void ComputeBarEndDisplacements(Analysis& a, Int16 slot) override;
    void ComputeBarEndForces(Analysis& a, Int16 slot) override;
    void ComputeSupportReactions(Analysis& a, Int16 slot) override;
    void ComputeInternalForceLines(Analysis& a, Int16 slot) override;
    void ComputeDeflectionLines(Analysis& a, Int16 slot) override;
    void MapHaunchSubBarResults(Analysis& a) override;
    void MapBeddedSubBarResults(Analysis& a) override;
    void ComputeSoilPressureLines(Analysis& a) override;
    void ComputeBarSummaryValues(Analysis& a) override;
};

// What a run uses unless it is given other services: these result
// computations, the combinations and the sub-bar stages.
RunServices standardRunServices();

} // namespace planeframe
