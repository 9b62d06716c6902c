#pragma once

#include "programs/planeframe/analysis/run_services.h"

namespace planeframe {

// The combination computations of a run: the load sets of the combinations,
// their minimum and maximum sets at every bar point and node, and the
// per-bar table of the six extreme internal forces.
class LfkCombinations : public CombinationComputations {
public:
    void BuildLfkLoadSets(Analysis& a) override;
    void BuildLfkLoadSet(Analysis& a, int k) override;
    void EvaluateLfkMaxMin(Analysis& a) override;
    void BuildLfkExtremeTable(Analysis& a) override;
};

} // namespace planeframe
