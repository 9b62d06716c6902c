#include "analysis_support.h"

#include <gtest/gtest.h>

namespace columns {

using testing::column;

namespace {

ColumnAnalysis built(const ColumnInput& in)
{
    ColumnAnalysis a;
    InitAnalysisArrays(a);
    BuildLoadSets(a, in);
    return a;
}

} // namespace

TEST(ColumnLoadSets, EmptyTablesGiveEightHeadMomentsOfZero)
{
    const ColumnAnalysis a = built(column(1, 4));
    EXPECT_EQ(a.LoadSetCount, 8);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(a.SetLoadCount(s), 1);
        EXPECT_EQ(a.SetLoadType(1, s), kSetPointMoment);
        EXPECT_DOUBLE_EQ(a.SetLoadDistance(1, s), 4.0);
        EXPECT_EQ(a.SetLoadLowerValue(1, s), 0.0);
        EXPECT_EQ(a.ForceLineN(0, 1, s), 0.0f);
    }
    EXPECT_EQ(a.LoadSetCategory(1), 1);
    EXPECT_EQ(a.LoadSetCategory(5), 1);
    EXPECT_EQ(a.LoadSetCategory(6), 2);
}

TEST(ColumnLoadSets, SelfWeightGrowsToTheFootInBothGSets)
{
    // 78.5 kN/m³ · 0.01 m² · 4 m = 3.14 kN.
    ColumnInput in = column(1, 4);
    in.SectionArea = 100;
    in.IncludeSelfWeight = true;
    const ColumnAnalysis a = built(in);
    EXPECT_NEAR(a.ColumnSelfWeight, 3.14, 1e-5);
    for (int s : {1, 5}) {
        EXPECT_NEAR(a.ForceLineN(0, 1, s), -3.14, 1e-5);
        EXPECT_NEAR(a.ForceLineN(250, 1, s), -1.57, 1e-5);
        EXPECT_EQ(a.ForceLineN(500, 1, s), 0.0f);
    }
    EXPECT_EQ(a.ForceLineN(0, 1, 2), 0.0f);
}

TEST(ColumnLoadSets, EccentricHeadLoadAndNodeMomentsGiveHeadMoments)
{
    ColumnInput in = column(1, 4);
    in.nodeLoads = {{1, 1, 1, 100, 5, -2}, {2, 3, 2, 10, 0, 0}, {2, 1, 3, 7, 0, 0}};
    const ColumnAnalysis a = built(in);
    // 100 kN · 5 cm = 5 kNm, 100 kN · −2 cm = −2 kNm.
    EXPECT_DOUBLE_EQ(a.SetHeadMoment(1), 5.0);
    EXPECT_DOUBLE_EQ(a.SetHeadMoment(5), -2.0);
    EXPECT_DOUBLE_EQ(a.SetHeadMoment(6), 10.0);
    EXPECT_DOUBLE_EQ(a.SetLoadLowerValue(1, 6), 10.0);
    // A moment with direction 1 enters no set.
    EXPECT_EQ(a.SetHeadMoment(3), 0.0);
    EXPECT_EQ(a.SetHeadMoment(7), 0.0);
    for (int p : {0, 250, 500}) {
        EXPECT_FLOAT_EQ(a.ForceLineN(p, 1, 1), -100.0f);
        EXPECT_FLOAT_EQ(a.ForceLineN(p, 1, 5), -100.0f);
    }
}

TEST(ColumnLoadSets, BarLoadsAndHorizontalNodeLoadsLandInTheirSets)
{
    ColumnInput in = column(1, 5);
    in.barLoads = {{2, 1, 2, 3, 9, 0, 5}, {3, 2, 4, 1, 2, 0, 5}, {4, 2, 3, 1, 2, 1, 2}, {1, 1, 1, 6, 0, 2, 0},
                   {5, 2, 1, 4, 0, 3, 0}};
    in.nodeLoads = {{1, 3, 3, 8, 0, 0}};
    const ColumnAnalysis a = built(in);
    // Uniform W in y: set 2, both values F,unten.
    ASSERT_EQ(a.SetLoadCount(2), 2);
    EXPECT_EQ(a.SetLoadType(2, 2), kSetUniformLoad);
    EXPECT_EQ(a.SetLoadUpperValue(2, 2), 3.0);
    EXPECT_EQ(a.SetLoadLength(2, 2), 5.0);
    // Trapezoid Q in z: set 8.
    ASSERT_EQ(a.SetLoadCount(8), 2);
    EXPECT_EQ(a.SetLoadType(2, 8), kSetTrapezoidLoad);
    EXPECT_EQ(a.SetLoadUpperValue(2, 8), 2.0);
    // Partial S in z, then the horizontal node load S in z: set 7.
    ASSERT_EQ(a.SetLoadCount(7), 3);
    EXPECT_EQ(a.SetLoadType(2, 7), kSetPartialTrapezoidLoad);
    EXPECT_EQ(a.SetLoadDistance(2, 7), 1.0);
    EXPECT_EQ(a.SetLoadType(3, 7), kSetPointLoad);
    EXPECT_EQ(a.SetLoadDistance(3, 7), 5.0);
    EXPECT_EQ(a.SetLoadLowerValue(3, 7), 8.0);
    // Point load G in y (set 1), point moment G in z (set 5).
    EXPECT_EQ(a.SetLoadType(2, 1), kSetPointLoad);
    EXPECT_EQ(a.SetLoadType(2, 5), kSetPointMoment);
    EXPECT_EQ(a.SetLoadDistance(2, 5), 3.0);
}

TEST(ColumnLoadSets, ImpactInZAloneAndTheCantileverDistances)
{
    ColumnInput in = column(2, 5);
    in.ImpactLoadZ = 12;
    in.ImpactHeightZ = 1.5;
    in.barLoads = {{4, 1, 1, 2, 3, 1, 2}};
    in.nodeLoads = {{1, 3, 3, 8, 0, 0}};
    const ColumnAnalysis a = built(in);
    EXPECT_EQ(a.LoadSetCount, 10);
    EXPECT_EQ(a.SetLoadCount(9), 0);
    ASSERT_EQ(a.SetLoadCount(10), 1);
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(1, 10), 3.5);
    // Partial load from 1 m to 3 m: its upper end lies 2 m below the head.
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(2, 1), 2.0);
    EXPECT_DOUBLE_EQ(a.SetLoadLength(2, 1), 2.0);
    EXPECT_DOUBLE_EQ(a.SetLoadLowerValue(2, 1), 2.0);
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(2, 7), 0.0);
    // On the pendulum column the impact stays at its height.
    in.SystemKind = 1;
    EXPECT_DOUBLE_EQ(built(in).SetLoadDistance(1, 10), 1.5);
}

TEST(ColumnLoadSets, HeldDirectionOfTheHeldCantileverKeepsItsDistancesFromTheFoot)
{
    ColumnInput in = column(2, 3);
    in.HeldAtHeadOnly = true;
    in.HeadRestraint = 2;
    in.barLoads = {{1, 1, 1, 10, 0, 1, 0}, {1, 2, 1, 10, 0, 1, 0}};
    const ColumnAnalysis a = built(in);
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(2, 1), 1.0); // held in y: a field
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(a.SetLoadDistance(2, 5), 2.0); // free in z: from the head
}

TEST(ColumnLoadSets, FullTablesOfOneActionAndDirectionGiveTwentyOneLoads)
{
    ColumnInput in = column(2, 4);
    for (int i = 0; i < 10; ++i) {
        in.barLoads.push_back({1, 1, 1, 1, 0, 2, 0});
        in.nodeLoads.push_back({1, 2, 1, 1, 0, 0});
    }
    ColumnAnalysis a = built(in);
    ASSERT_EQ(a.SetLoadCount(1), 21);
    EXPECT_EQ(a.SetLoadLowerValue(21, 1), 1.0);
    ComputeCantileverReactions(a, in, 1);
    // 10 kN at 2 m and 10 kN at the head: 20 kN and 20 + 40 kNm.
    EXPECT_FLOAT_EQ(float(a.SupportForces(1, 1)), 20.0f);
    EXPECT_FLOAT_EQ(a.CantileverFootMoments(1), 60.0f);
}

TEST(ColumnLoadSets, TimberSetCountHasNoImpactSets)
{
    ColumnInput in = column(1, 4);
    in.ImpactLoadY = 5;
    ColumnAnalysis a;
    InitAnalysisArrays(a, 8);
    BuildLoadSets(a, in);
    EXPECT_EQ(a.LoadSetCount, 8);
    EXPECT_EQ(a.SetLoadCount(9), 0);
    EXPECT_FALSE(a.SetHeadMoment.inRange(9));
}

} // namespace columns
