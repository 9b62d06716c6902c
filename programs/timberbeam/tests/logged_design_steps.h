#pragma once

#include "programs/timberbeam/design/deflections.h"

#include <algorithm>
#include <vector>

namespace timberbeam::test {

// The analysis and design steps, each kept in order as it runs, so a test
// can follow the window's commands.
class LoggedDesignSteps : public DesignSteps {
public:
    void run(Step step, Model& m, int loadCase, int index) override
    {
        log.push_back(step);
        DesignSteps::run(step, m, loadCase, index);
    }
    int count(Step step) const { return int(std::count(log.begin(), log.end(), step)); }

    std::vector<Step> log;
};

} // namespace timberbeam::test
