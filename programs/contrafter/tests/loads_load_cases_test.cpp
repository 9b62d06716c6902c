#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/analysis/solver.h"
#include "programs/contrafter/analysis/roof_loads.h"
#include "programs/contrafter/tests/large_rafter_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

namespace {

// Vertical (down) and horizontal (+x) resultant of the rows of a load case as
// the solver reads them: line ordinates per m of projection.
struct Resultant {
    double down = 0, along = 0;
};

Resultant resultantOf(const Model& m, int lc)
{
    const RafterModel& r = m.rafter;
    Resultant s;
    for (const MemberLoad& row : m.loads.of(lc)) {
        if (row.type == 1) {
            s.down += (row.qzStart + row.qzEnd) / 2 * r.MemberDxAbs(row.member);
            s.along += (row.qxStart + row.qxEnd) / 2 * r.MemberDzAbs(row.member);
        } else if (row.type == 2 && row.direction == 4) {
            // Up the slope, from the start node to the end node.
            s.down -= r.MemberSin(row.member) * row.pLocal;
            s.along += r.MemberCos(row.member) * row.pLocal;
        } else if (row.type == 2) {
            s.down += row.pz;
            s.along += row.px;
        }
    }
    return s;
}

} // namespace

TEST(LargeRafter, EveryLoadCaseIsInEquilibriumAndNoRowIsLost)
{
    Model m;
    MainInputs in;
    largeRafter(m, in);
    LoadValueSteps steps;
    ReadMainInputs(m, in, steps);
    ASSERT_EQ(m.rafter.MemberCount, 12);
    // Every grid row lies on an existing field with codes from the lists.
    EXPECT_EQ(m.in.AdditionalLoadCount, 30);
    // Imposed: 12 members x 20 points of the partial load, then the 6 grid
    // rows of group 4 (rows 10..12 and 22..24).
    EXPECT_EQ(m.loads.LoadItemCount(9), 240 + 6);
    // Wind rows (7..9, 19..21) also in 4, 5, 6, 12, 13, never in 7 and 14.
    for (int lc : {4, 5, 6, 12, 13})
        EXPECT_GE(m.loads.LoadItemCount(lc), 6) << lc;

    DimensionResultArrays(m);
    SolveFrame(m);
    ASSERT_EQ(m.SystemUnstable, 0);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc) {
        const Resultant load = resultantOf(m, lc);
        double rz = 0, rx = 0;
        for (int n = 1; n <= m.rafter.NodeCount; ++n) {
            rz += m.results.SupportReactions(n, 2, lc);
            rx += m.results.SupportReactions(n, 1, lc);
        }
        EXPECT_NEAR(rz, load.down, 1e-6 * std::max(1.0, std::abs(load.down)) + 1e-6) << lc;
        EXPECT_NEAR(-rx, load.along, 1e-6 * std::max(1.0, std::abs(load.along)) + 1e-6) << lc;
    }
    EXPECT_GT(resultantOf(m, 9).down, 0);
}

// Type 1 with the wedge longer than the rafter: the left end carries
// (ls − TL)·P / ls. One span of 4 m, hv 2,5 m: ls = 5 m, so the member
// starts at a fifth of the right end's ordinate.
TEST(LargeRafter, DriftLongerThanTheRafterLoadsTheLeftEnd)
{
    Model m;
    setNewPosition(m);
    MainInputs in;
    in.SpanCount = 1;
    in.SpanLengths = {4.0};
    in.CantileverLeft = 0;
    in.CantileverRight = 0;
    in.RoofPitch = 10;
    m.in.SnowDriftOn = true;
    m.in.StepType = 1;
    m.in.HigherRoofPitchedToAnnex = 1;
    m.in.StepHeight = 2.5;
    m.in.SnowOverhangOn = false;
    m.in.SnowGuardOn = false;
    LoadValueSteps steps;
    ReadMainInputs(m, in, steps);
    ASSERT_DOUBLE_EQ(m.loadValues.DriftLength, 5.0);
    const MemberLoad& drift = m.loads.of(2).back();
    ASSERT_EQ(drift.type, 1);
    ASSERT_GT(drift.qzEnd, 0);
    EXPECT_NEAR(drift.qzStart / drift.qzEnd, 0.2, 1e-6);
}
