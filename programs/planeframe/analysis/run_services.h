#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// What a run needs of the result computations: per slot from the solution of
// the pass just made (end displacements, end forces, support reactions,
// internal-force lines with NormalRight at point 0 and NormalLeft at point
// 300, deflection lines), then after the last case the mapping of sub-bar
// results, soil pressure and the per-bar summaries.
class CaseResultComputations {
public:
    virtual ~CaseResultComputations() = default;
    virtual void ComputeBarEndDisplacements(Analysis& a, Int16 slot) = 0;
    virtual void ComputeBarEndForces(Analysis& a, Int16 slot) = 0;
    virtual void ComputeSupportReactions(Analysis& a, Int16 slot) = 0;
    virtual void ComputeInternalForceLines(Analysis& a, Int16 slot) = 0;
    virtual void ComputeDeflectionLines(Analysis& a, Int16 slot) = 0;
    virtual void MapHaunchSubBarResults(Analysis& a) = 0;
    virtual void MapBeddedSubBarResults(Analysis& a) = 0;
    virtual void ComputeSoilPressureLines(Analysis& a) = 0;
    virtual void ComputeBarSummaryValues(Analysis& a) = 0;
};

// What a run needs of the combination computations.
class CombinationComputations {
public:
    virtual ~CombinationComputations() = default;
    // Load sets of the combinations into load-array rows LoadCaseCount + k.
    virtual void BuildLfkLoadSets(Analysis& a) = 0;
    // The load set of combination k alone.
    virtual void BuildLfkLoadSet(Analysis& a, int k) = 0;
    // Minimum into slot LF + LFK + 1, maximum into LF + LFK + 2.
    virtual void EvaluateLfkMaxMin(Analysis& a) = 0;
    virtual void BuildLfkExtremeTable(Analysis& a) = 0;
};

// What a run needs of the sub-bar generation of haunched and bedded bars.
class SubBarGeneration {
public:
    virtual ~SubBarGeneration() = default;
    virtual void GenerateHaunchSubBars(Analysis& a) = 0;
    virtual void GenerateBeddedSubBars(Analysis& a) = 0;
};

// The services a run calls; a missing one is skipped.
struct RunServices {
    CaseResultComputations* results = nullptr;
    CombinationComputations* combinations = nullptr;
    SubBarGeneration* subBars = nullptr;
};

} // namespace planeframe
