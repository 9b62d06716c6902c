#include "families/beam/analysis/continuous_beam.h"

#include <gtest/gtest.h>

#include <vector>

using namespace beams;

namespace {

BeamSystem spans(std::vector<double> lengths)
{
    BeamSystem s;
    s.spanCount = int(lengths.size());
    s.length.assign(lengths.size() + 1, 0);
    s.stiffness.assign(lengths.size() + 1, 1);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        s.length[i + 1] = lengths[i];
    return s;
}

} // namespace

// Two pinned 6 m spans under 10 kN/m: -qL²/8 = -45 kNm over the middle
// support; reactions 3qL/8 = 22.5 kN and 10qL/8 = 75 kN.
TEST(ContinuousBeamSolver, TwoEqualSpansUnderAUniformLoad)
{
    const BeamSystem sys = spans({6, 6});
    LoadCase lc;
    lc.beamLoad = 10;
    const CaseSolution sol = solveSupportMoments(sys, lc);
    const double moments[] = {0, -45, 0}, forces[] = {22.5, 75, 22.5};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(sol.supportMoments[std::size_t(i)], moments[i - 1], 1e-9) << i;
        EXPECT_NEAR(sol.supportForces[std::size_t(i)], forces[i - 1], 1e-9) << i;
    }
}

// A 5 m simple span with 10 kN at mid-span: PL/4 = 12.5 kNm under the load,
// P/2 = 5 kN of shear either side of it.
TEST(ContinuousBeamSolver, SimpleSpanPointLoadLines)
{
    const BeamSystem sys = spans({5});
    LoadCase lc;
    lc.spanLoads.push_back(CaseLoad{1, 1, 2.5, 0, 10, 0});
    const CaseSolution sol = solveSupportMoments(sys, lc);
    std::vector<double> mo(PointCount + 1), sh(PointCount + 1);
    spanForces(sys, lc, sol, 1, mo.data(), sh.data());
    EXPECT_NEAR(mo[250], 12.5, 1e-9);
    EXPECT_NEAR(mo[0], 0, 1e-9);
    EXPECT_NEAR(mo[PointCount], 0, 1e-9);
    EXPECT_NEAR(sh[1], 5, 1e-9);
    EXPECT_NEAR(sh[251], -5, 1e-9);
}
