#pragma once

#include "programs/planeframe/analysis/run_services.h"

namespace planeframe {

// The least of the combination computations that a run needs: the load
// sets of the combinations. Minimum, maximum and the extreme-value table are
// left to the full combination computations, which replace this class.
class LfkLoadSets : public CombinationComputations {
public:
    void BuildLfkLoadSets(Analysis& a) override;
    void EvaluateLfkMaxMin(Analysis&) override {}
    void BuildLfkExtremeTable(Analysis&) override {}
};

} // namespace planeframe
