/*
 * Solves the load cases one after another into m.results, leaving out those the input does not
 * call for; the arrays have to be dimensioned first.
 */
#include "programs/rafterpurlin/analysis/solver_run.h"

namespace rafterpurlin {

int inertiaRowOf(int loadCase)
{
    return loadCase == 2 || loadCase == 4 || loadCase == 10 || loadCase == 12 ? 6 : 4;
}

void DimensionResultArrays(Model& m)
{
    roof::DimensionResultArrays(m.beam, m.results, kPurlinPointCount);
}

bool SolveFrame(Model& m)
{
    const bool y = m.in.HeldInY == 0;
    std::vector<int> order = {1};
    if (y)
        order.push_back(2);
    order.push_back(3);
    if (y)
        order.push_back(4);
    order.insert(order.end(), {5, 6, 7, 8});
    if (m.in.PointLoadOn) {
        order.push_back(9);
        if (y)
            order.push_back(10);
        order.push_back(11);
        if (y)
            order.push_back(12);
    }
    order.push_back(13);
    // One solver state is handed through all cases of a run, so it lives outside the loop. Held in
    // y and without a point load, the order is 1, 3, 5, 6, 7, 8, 13.
    FrameSolverState state;
    const SolverOptions options;
    for (int lc : order)
        if (!solveLoadCase(m.beam, m.loads, lc, inertiaRowOf(lc), options, state, m.results)) {
            m.SystemUnstable = 1;
            return false;
        }
    return true;
}

} // namespace rafterpurlin
