/*
 * Checks how solved load sets become factored combinations: their numbering and names, their
 * moment, shear and normal lines, the design values and the reactions. Most tests pass a
 * ColumnInput through solved; one plants values straight into the force lines to reach ties and
 * thresholds, and the last fills the same result tables from entered design loads without solving.
 * Lines run from point 0 at the foot to point 500 at the head. Sets 1 to 4 hold the loads in y and
 * 5 to 8 those in z, each in the order G, W, S, Q; 9 and 10 are the impacts.
 */
#include "analysis_support.h"

#include <gtest/gtest.h>

#include <string>

namespace columns {

using testing::column;

namespace {

// The support reactions must be there before the combinations are built from them. The second step
// also exchanges moment lines between the y and z sets in place, so ForceLineM read from this
// result is indexed differently than after solvedToReactions alone.
ColumnAnalysis solved(const ColumnInput& in)
{
    ColumnAnalysis a = testing::solvedToReactions(in);
    BuildLoadCombinations(a, in);
    return a;
}

constexpr double kTol = 1e-4;

} // namespace

TEST(ColumnCombinations, NumberingAndNames)
{
    const std::string fy1 = "1,00*G + 1,00*Fy,Anprall (außergew. LFK)";
    const std::string fz1 = "1,00*G + 1,00*Fz,Anprall (außergew. LFK)";
    const std::string fz2 = "1,00*G + 1,00*Fz,Anprall + 0,90*(W+S+Q) (außergew. LFK)";
    const std::string snow1 = "1,00*G + 2,30*S (außergew. LFK)";
    // A position of 0 means the action is absent and its name checks are skipped.
    struct Case {
        bool snow, fy, fz;
        int count, snowAt, fyAt, fzAt;
    };
    // Each accidental action appends two combinations to the ten basic ones, in the order snow,
    // Fy, Fz. With snow and Fz, snow takes 11 and 12 and Fz moves up to 13 and 14, giving 14 in
    // all.
    const Case cases[] = {
        {false, false, false, 10, 0, 0, 0}, {false, true, false, 12, 0, 11, 0}, {false, false, true, 12, 0, 0, 11},
        {false, true, true, 14, 0, 11, 13}, {true, false, false, 12, 11, 0, 0}, {true, true, false, 14, 11, 13, 0},
        {true, false, true, 14, 11, 0, 13}, {true, true, true, 16, 11, 13, 15},
    };
    for (const Case& c : cases) {
        ColumnInput in = column(1, 4);
        in.AccidentalSnow = c.snow;
        in.ImpactLoadY = c.fy ? -3 : 0; // a negative impact counts too
        in.ImpactHeightY = 1;
        in.ImpactLoadZ = c.fz ? 4 : 0;
        in.ImpactHeightZ = 1;
        const ColumnAnalysis a = solved(in);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(a.CombinationCount, c.count);
        EXPECT_EQ(a.CombinationNames[1], "1,00*G");
        EXPECT_EQ(a.CombinationNames[9], "1,00*G + 1,35*W + 1,35*S + 1,35*Q");
        EXPECT_EQ(a.CombinationNames[10], "1,35*G + 1,35*W + 1,35*S + 1,35*Q");
        if (c.snowAt) {
            EXPECT_EQ(a.CombinationNames[std::size_t(c.snowAt)], snow1);
            EXPECT_EQ(a.CombinationNames[std::size_t(c.snowAt) + 1], "1,00*G + 2,30*S + 0,90*Q (außergew. LFK)");
        }
        if (c.fyAt) {
            EXPECT_EQ(a.CombinationNames[std::size_t(c.fyAt)], fy1);
        }
        if (c.fzAt) {
            // Fz comes last, so its pair always closes the list.
            EXPECT_EQ(c.fzAt, c.count - 1);
            EXPECT_EQ(a.CombinationNames[std::size_t(c.fzAt)], fz1);
            EXPECT_EQ(a.CombinationNames[std::size_t(c.fzAt) + 1], fz2);
        }
        // The name behind the last combination must be empty, so nothing is named beyond
        // CombinationCount.
        EXPECT_TRUE(a.CombinationNames[std::size_t(c.count) + 1].empty());
    }
}

TEST(ColumnCombinations, LinesFactorsAndAxes)
{
    // Pendulum 4 m: W 2 kN/m in y, G 100 kN at the head, Q 20 kN at the head.
    ColumnInput in = column(1, 4);
    in.nodeLoads = {{1, 1, 1, 100, 0, 0}, {1, 1, 4, 20, 0, 0}};
    in.barLoads = {{2, 1, 2, 2, 2, 0, 4}};
    const ColumnAnalysis a = solved(in);
    // Combination 4, 1.35 G + 1.5 W: Mz mid = 1.5 · qL²/8 = 6, My 0.
    EXPECT_NEAR(a.CombinationMomentLines(250, 4, 2), 6, kTol);
    EXPECT_EQ(a.CombinationMomentLines(250, 4, 1), 0.0f);
    EXPECT_NEAR(a.CombinationShearLines(0, 4, 1), 6, kTol);
    EXPECT_EQ(a.CombinationShearLines(0, 4, 2), 0.0f);
    // Compression is negative: 1.35 · 100 = 135. The 20 kN of Q do not enter combination 4.
    EXPECT_NEAR(a.CombinationNormalLine(0, 4), -135, kTol);
    EXPECT_NEAR(a.CombinationDesignValues(4, 3), 6, kTol);
    EXPECT_NEAR(a.CombinationDesignValues(4, 2), -135, kTol);
    EXPECT_NEAR(a.CombinationDesignValues(4, 4), 6, kTol);
    // Combination 10: 1.35·100 + 1.35·20; foot reaction 1.35·4 in y.
    EXPECT_NEAR(a.CombinationNormalLine(500, 10), -162, kTol);
    // Reactions count compression as positive, against the sign of the normal line.
    EXPECT_NEAR(a.CombinationReactions(1, 1, 10, 1), 162, 1e-3);
    EXPECT_NEAR(a.CombinationReactions(1, 2, 10, 1), 5.4, kTol);
    EXPECT_NEAR(a.CombinationReactions(2, 2, 10, 1), 5.4, kTol);
    EXPECT_FALSE(a.HeadReactionsAllZero);
    // After the exchange set 5 holds the moments about z.
    EXPECT_NEAR(a.ForceLineM(250, 1, 6), 4, kTol);
    EXPECT_EQ(a.ForceLineM(250, 1, 2), 0.0f);
}

TEST(ColumnCombinations, ImpactCarriesOnlyTheOtherMomentAndItsOwnShear)
{
    // Fy = 10 kN at 1 m of 4 m: Mz at 1 m = 7.5, Vy at the foot 7.5.
    ColumnInput in = column(1, 4);
    in.ImpactLoadY = 10;
    in.ImpactHeightY = 1;
    in.nodeLoads = {{1, 1, 1, 50, 0, 0}, {1, 1, 2, 10, 0, 0}};
    const ColumnAnalysis a = solved(in);
    ASSERT_EQ(a.CombinationCount, 12);
    // Point 125 of 500 is 1 m of 4 m, where Mz = 10 · 1 · 3/4 = 7.5.
    EXPECT_NEAR(a.CombinationMomentLines(125, 11, 2), 7.5, kTol);
    EXPECT_NEAR(a.CombinationShearLines(0, 11, 1), 7.5, kTol);
    EXPECT_EQ(a.CombinationMomentLines(125, 11, 1), 0.0f);
    EXPECT_EQ(a.CombinationShearLines(0, 11, 2), 0.0f);
    EXPECT_NEAR(a.CombinationNormalLine(0, 11), -50, kTol);
    // The second impact combination adds 0.90 of the variable loads: 50 + 0.9 · 10 = 59.
    EXPECT_NEAR(a.CombinationNormalLine(0, 12), -59, kTol);
    for (int end = 1; end <= 2; ++end)
        for (int comp = 1; comp <= 3; ++comp)
            for (int d = 1; d <= 2; ++d)
                for (int c = 11; c <= 12; ++c)
                    EXPECT_EQ(a.CombinationReactions(end, comp, c, d), 0.0f);
    // Combination 1 is the control: the reaction table is filled, only the impact combinations
    // stay at zero in it.
    EXPECT_NEAR(a.CombinationReactions(1, 1, 1, 1), 50, kTol);
    // The impact's head reaction is no combination's: the head stays free.
    EXPECT_TRUE(a.HeadReactionsAllZero);
}

TEST(ColumnCombinations, DesignValuesTakeTheFirstLargestFromTheFootAndSmallMomentsVanish)
{
    ColumnInput in = column(1, 4);
    ColumnAnalysis a;
    InitAnalysisArrays(a);
    BuildLoadSets(a, in);
    // G moments from loads in z (set 5, about y after the exchange).
    a.ForceLineM(100, 1, 5) = 5;
    // Same magnitude as at point 100 but nearer the head, so the search from the foot must keep
    // the +5.
    a.ForceLineM(400, 1, 5) = -5;
    // W moments about z, tiny.
    a.ForceLineM(300, 1, 2) = 0.006f;
    // G about z: 0.01 held in single precision is 0.0099999998, below 0.01.
    a.ForceLineM(200, 1, 1) = 0.01f;
    a.ForceLineV(0, 1, 5) = -7;
    CollectSupportReactions(a, in);
    BuildLoadCombinations(a, in);
    EXPECT_EQ(a.CombinationDesignValues(1, 1), 5.0f);
    // The planted shear was -7: shear design values are magnitudes, whereas moments keep their
    // sign.
    EXPECT_EQ(a.CombinationDesignValues(1, 5), 7.0f);
    // 1.5 · 0.006 = 0.009 kNm is cleared without accidental snow.
    EXPECT_EQ(a.CombinationMomentLines(300, 3, 2), 0.0f);
    EXPECT_EQ(a.CombinationMomentLines(200, 1, 2), 0.0f);
    // 1.35 · 0.01 = 0.0135 kNm stays.
    EXPECT_NEAR(a.CombinationMomentLines(200, 2, 2), 0.0135, 1e-6);
    EXPECT_TRUE(a.HeadReactionsAllZero);

    in.AccidentalSnow = true;
    // The first run has already exchanged the moment lines, so the arrays are set up again before
    // a value is planted.
    InitAnalysisArrays(a);
    BuildLoadSets(a, in);
    a.ForceLineM(300, 1, 2) = 0.006f;
    CollectSupportReactions(a, in);
    BuildLoadCombinations(a, in);
    // The same 0.009 kNm that was cleared above survives once accidental snow is on.
    EXPECT_NEAR(a.CombinationMomentLines(300, 3, 2), 0.009, 1e-6);
}

TEST(ColumnCombinations, FreeCantileverHasNoHeadReactions)
{
    ColumnInput in = column(2, 3);
    in.nodeLoads = {{1, 2, 2, 10, 0, 0}};
    const ColumnAnalysis a = solved(in);
    EXPECT_TRUE(a.HeadReactionsAllZero);
    // The foot moment sits under end index 2, yet the head still counts as free of reactions.
    EXPECT_NEAR(a.CombinationReactions(2, 3, 3, 2), 45, kTol); // 1.5 · 30 kNm, stored under end 2
}

TEST(ColumnFrameDesignLines, DesignLinesFromTheEnteredLoads)
{
    ColumnInput in = column(3, 4);
    in.FrameDesignMydHead = 10;
    in.FrameDesignMydFoot = -20;
    in.FrameDesignMzdHead = 5;
    in.FrameDesignMzdFoot = -5;
    in.FrameDesignNd = 300;
    in.FrameDesignVydMax = 7;
    ColumnAnalysis a;
    a.CombinationCount = 12; // what a run of another system left
    InitAnalysisArrays(a);
    SetFrameColumnDesignForces(a, in);
    EXPECT_EQ(a.CombinationCount, 1);
    EXPECT_EQ(a.CombinationNames[1], "Bemessungslasten");
    EXPECT_EQ(a.CombinationNames[10], "Bemessungslasten");
    // The moment line carries the entered values with reversed sign, linear between the ends: 20
    // at the foot, -10 at the head, 5 at mid-height.
    EXPECT_FLOAT_EQ(a.CombinationMomentLines(0, 1, 1), 20);
    EXPECT_FLOAT_EQ(a.CombinationMomentLines(250, 1, 1), 5);
    EXPECT_FLOAT_EQ(a.CombinationMomentLines(500, 1, 1), -10);
    EXPECT_FLOAT_EQ(a.CombinationNormalLine(100, 1), -300);
    EXPECT_FLOAT_EQ(a.CombinationShearLines(100, 1, 1), 7);
    // All ten basic columns get the same design values although CombinationCount is 1. Here the
    // moments keep their entered sign, unlike in the lines: -20 at the foot outweighs 10 at the
    // head.
    for (int c = 1; c <= 10; ++c) {
        EXPECT_FLOAT_EQ(a.CombinationDesignValues(c, 1), -20);
        EXPECT_FLOAT_EQ(a.CombinationDesignValues(c, 3), -5); // equal magnitudes: the foot
        EXPECT_FLOAT_EQ(a.CombinationDesignValues(c, 2), -300);
    }
}

} // namespace columns
