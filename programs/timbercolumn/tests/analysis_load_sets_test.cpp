#include "programs/timbercolumn/tests/analysis_test_support.h"

#include "common/core/load_transfer.h"
#include "programs/timbercolumn/model/data_file.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timbercolumn;
using namespace timbercolumn::testing;

TEST(TimberLoadSets, SelfWeightGrowsTowardsTheFoot)
{
    Model m = column();
    m.IncludeSelfWeight = true;
    m.SelfWeightDensity = 6;
    run(m);
    // 6 kN/m³ · 3 m · 0,0256 m²
    EXPECT_NEAR(m.analysis.ColumnSelfWeight, 0.4608, 1e-6);
    const struct {
        int point;
        double n;
    } cases[] = {{0, -0.4608}, {250, -0.2304}, {500, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(m.analysis.ForceLineN(c.point, 1, 1), c.n, 1e-6) << c.point;
        EXPECT_NEAR(m.analysis.ForceLineN(c.point, 1, 5), c.n, 1e-6) << c.point;
    }
    m.IncludeSelfWeight = false;
    run(m);
    EXPECT_NEAR(m.analysis.ColumnSelfWeight, 0.4608, 1e-6);
    EXPECT_EQ(m.analysis.ForceLineN(0, 1, 1), 0);
}

TEST(TimberLoadSets, EccentricHeadForceGivesHeadMomentAndNormalForce)
{
    Model m = column();
    nodeLoad(m, 1, 1, 1, 100, 10, 0);
    run(m);
    EXPECT_NEAR(m.analysis.SetHeadMoment(1), 10, 1e-9); // 100 kN · 0,10 m
    EXPECT_EQ(m.analysis.SetHeadMoment(5), 0);
    for (int p : {0, 250, 500})
        EXPECT_NEAR(m.analysis.ForceLineN(p, 1, 1), -100, 1e-4);
    EXPECT_FALSE(m.results.WindLoadsPresent);
}

TEST(TimberLoadSets, HeadForceFollowsTheBarLoadsAtTheHead)
{
    for (int system : {1, 2}) {
        Model m = column(system);
        barLoad(m, 2, 1, 2, 1.5f);
        nodeLoad(m, 1, 2, 2, 4);
        run(m);
        const auto& a = m.analysis;
        ASSERT_EQ(a.SetLoadCount(2), 3) << system;
        EXPECT_EQ(a.SetLoadType(1, 2), columns::kSetPointMoment);
        EXPECT_EQ(a.SetLoadType(2, 2), columns::kSetUniformLoad);
        EXPECT_EQ(a.SetLoadType(3, 2), columns::kSetPointLoad);
        EXPECT_EQ(a.SetLoadLowerValue(3, 2), 4);
        // Re-measured from the head on the cantilever.
        EXPECT_NEAR(a.SetLoadDistance(3, 2), system == 2 ? 0.0 : 3.0, 1e-9);
        EXPECT_NEAR(a.SetLoadDistance(1, 2), system == 2 ? 0.0 : 3.0, 1e-9);
        EXPECT_TRUE(m.results.WindLoadsPresent);
    }
}

TEST(TimberLoadSets, CantileverPositionsFromTheHeadExceptTheHeldDirection)
{
    Model m = column(2, 2, true);
    barLoad(m, 4, 1, 1, 1, 2, 1.0f, 0.5f);
    barLoad(m, 4, 2, 1, 1, 2, 1.0f, 0.5f);
    run(m);
    EXPECT_NEAR(m.analysis.SetLoadDistance(2, 1), 1.0, 1e-6); // held in y: from the foot
    EXPECT_NEAR(m.analysis.SetLoadDistance(2, 5), 1.5, 1e-6); // 3 - 1 - 0,5
    EXPECT_NEAR(m.analysis.SetLoadLength(2, 5), 0.5, 1e-6);
}

// 10 kN at 0,7 m on a 5 m free cantilever, lines built from the head: the
// line point at the load (a′ = 4,3 m from the head, point 70 from the foot)
// takes nothing of it, the point below it carries P.
TEST(TimberLoadSets, ALinePointAtACantileverLoadTakesNothingOfIt)
{
    Model m = column(2);
    m.ColumnHeight = 5;
    barLoad(m, 1, 1, 1, 10, 0, 0.7f);
    run(m);
    EXPECT_NEAR(m.analysis.ForceLineV(69, 1, 1), 10, 1e-4);
    EXPECT_NEAR(m.analysis.ForceLineV(70, 1, 1), 0, 1e-4);
    EXPECT_NEAR(m.analysis.ForceLineV(71, 1, 1), 0, 1e-4);
}

TEST(TimberLoadSets, ASnowRowOfZeroStillMarksSnow)
{
    Model m = column();
    barLoad(m, 1, 1, 3, 0, 0, 1);
    run(m);
    EXPECT_TRUE(m.results.SnowLoadsPresent);
    EXPECT_FALSE(m.results.ImposedLoadsPresent);
}

// A set holds every load of its action and direction: 25 point loads of
// 1 kN at mid-height of a pendulum column give 25 · P · H / 4.
TEST(TimberLoadSets, NoLoadIsDroppedFromAFullSet)
{
    Model m = column();
    for (int i = 0; i < 25; ++i)
        barLoad(m, 1, 1, 1, 1, 0, 1.5f);
    run(m);
    EXPECT_EQ(m.analysis.SetLoadCount(1), 26);
    // After the combinations the loads in y act about z: set 5.
    EXPECT_NEAR(std::fabs(m.analysis.ForceLineM(250, 1, 5)), 25 * 1.0 * 3 / 4, 1e-3);
}

TEST(TimberSupportReactions, PerSystem)
{
    struct Case {
        const char* name;
        int system;
        int kind, dir, action;
        double value;
        bool nodeLoad;
        double footH, headH, footMy, footMz; // magnitudes, direction of the load
    };
    const Case cases[] = {
        // P at the head of a free cantilever: H = P, M = P · H.
        {"cantilever head force", 2, 1, 2, 2, 10, true, 10, 0, 0, 30},
        // q in z on a pendulum column: q·H/2 at each end, no moments.
        {"pendulum uniform z", 1, 2, 2, 1, 2, false, 3, 3, 0, 0},
        // q in z, Euler case 3: foot moment q·H²/8, foot force 5/8 q·H.
        {"euler uniform z", 4, 2, 2, 1, 2, false, 3.75, 2.25, 2.25, 0},
    };
    for (const Case& c : cases) {
        Model m = column(c.system);
        if (c.nodeLoad)
            nodeLoad(m, c.kind, c.dir, c.action, float(c.value));
        else
            barLoad(m, c.kind, c.dir, c.action, float(c.value));
        run(m);
        const auto& r = m.analysis.SupportReactions;
        const int d = c.nodeLoad ? 1 : 2; // the force in y, or in z
        EXPECT_NEAR(std::fabs(r(1, 2, d, c.action)), c.footH, 1e-3) << c.name;
        EXPECT_NEAR(std::fabs(r(2, 2, d, c.action)), c.headH, 1e-3) << c.name;
        EXPECT_NEAR(r(1, 3, 1, c.action), c.footMy, 1e-3) << c.name;
        EXPECT_NEAR(r(1, 3, 2, c.action), c.footMz, 1e-3) << c.name;
    }
}

TEST(TimberSupportReactions, LoadTransferCarriesTheFootValues)
{
    Model m = column(2);
    nodeLoad(m, 1, 2, 2, 10);
    run(m);
    common::LoadTransfer back;
    ASSERT_EQ(common::readLoadTransferBytes(common::loadTransferBytes(loadTransferOf(m)), back),
        common::LoadTransferRead::Complete);
    using LT = common::LoadTransfer;
    const double expected[5] = {0, 10, 0, 0, 30};
    for (int c = LT::N; c <= LT::Mz; ++c)
        EXPECT_NEAR(back.at(2, LT::Component(c)), expected[c], 1e-4) << c;
}
