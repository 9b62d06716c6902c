#include "programs/timbercolumn/tests/analysis_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timbercolumn;
using namespace timbercolumn::testing;

TEST(TimberCombinations, GoverningFootForceAndPermanentShare)
{
    struct Case {
        const char* name;
        float g, q;
        int combination;
        double maxN, share;
    };
    const Case cases[] = {
        // 1,35 · 100 + 1,50 · 50 = 210; 135 / 210
        {"G and Q", 100, 50, 8, 210, 135.0 / 210},
        // 1,35 · 100 from combination 2, the lowest of the equal ones
        {"G only", 100, 0, 2, 135, 1},
    };
    for (const Case& c : cases) {
        Model m = column();
        nodeLoad(m, 1, 1, 1, c.g);
        if (c.q != 0)
            nodeLoad(m, 1, 1, 4, c.q);
        run(m);
        const AnalysisResults& r = m.results;
        EXPECT_EQ(m.analysis.CombinationCount, 10) << c.name;
        EXPECT_NEAR(r.MaxDesignNormalForce, c.maxN, 1e-3) << c.name;
        EXPECT_NEAR(r.GoverningValues(c.combination, 1, 2), -c.maxN, 1e-3) << c.name;
        EXPECT_NEAR(r.PermanentLoadShare, c.share, 1e-5) << c.name;
        EXPECT_NEAR(m.analysis.CombinationReactions(1, 1, c.combination, 1), c.maxN, 1e-3) << c.name;
    }
}

// Without any foot force no share is carried over from the run before.
TEST(TimberCombinations, NoFootForceMeansNoPermanentShare)
{
    Model m = column();
    nodeLoad(m, 1, 1, 1, 100);
    run(m);
    ASSERT_EQ(m.results.PermanentLoadShare, 1);
    clearLoadTables(m);
    run(m);
    EXPECT_EQ(m.results.MaxDesignNormalForce, 0);
    EXPECT_EQ(m.results.PermanentLoadShare, 0);
}

TEST(TimberCombinations, AccidentalSnowByCategory)
{
    const struct {
        int category;
        double psi2;
    } cases[] = {{1, 0.3}, {2, 0.6}, {3, 0.8}, {4, 0.5}};
    for (const auto& c : cases) {
        Model m = column();
        m.AccidentalSnow = true;
        m.ImposedLoadCategory = c.category;
        nodeLoad(m, 1, 1, 1, 100);
        nodeLoad(m, 1, 1, 3, 10);
        nodeLoad(m, 1, 1, 4, 50);
        run(m);
        ASSERT_EQ(m.analysis.CombinationCount, 12);
        EXPECT_EQ(m.analysis.CombinationNames[12], "1,00*G + 2,30*S + Psi,2*Q (außergew. LFK)");
        EXPECT_EQ(m.analysis.CombinationNames[11], "1,00*G + 2,30*S (außergew. LFK)");
        EXPECT_NEAR(m.analysis.CombinationNormalLine(0, 12), -(100 + 23 + c.psi2 * 50), 1e-3) << c.category;
        EXPECT_NEAR(m.analysis.CombinationNormalLine(0, 11), -123, 1e-3);
    }
    Model m = column();
    run(m);
    EXPECT_EQ(m.analysis.CombinationCount, 10);
    EXPECT_TRUE(m.analysis.CombinationNames[11].empty());
}

// A point moment of 5 kNm at 2 m on a free cantilever gives a constant
// moment from the foot to 2 m; the uniform load of 2 kN/m in z gives
// q · x² / 2 below the head, 9 kNm at the foot and 1 kNm at 2 m.
TEST(TimberCombinations, EqualLargestMomentsKeepThePointNearerTheFoot)
{
    Model m = column(2);
    barLoad(m, 5, 1, 1, 5, 0, 2);
    barLoad(m, 2, 2, 1, 2);
    run(m);
    const auto& g = m.results.GoverningValues;
    EXPECT_NEAR(std::fabs(g(1, 1, 3)), 5, 1e-4);
    EXPECT_NEAR(std::fabs(g(1, 2, 3)), 9, 1e-3);
    EXPECT_NEAR(std::fabs(g(1, 1, 1)), 9, 1e-3);
    EXPECT_NEAR(std::fabs(g(1, 2, 1)), 5, 1e-4);
    EXPECT_TRUE(m.analysis.HeadReactionsAllZero);
}

TEST(TimberCombinations, PendulumHasHeadReactions)
{
    Model m = column(1);
    barLoad(m, 2, 1, 2, 2);
    run(m);
    EXPECT_FALSE(m.analysis.HeadReactionsAllZero);
    // 1,50 · q · H / 2 at the head in y
    EXPECT_NEAR(std::fabs(m.analysis.CombinationReactions(2, 2, 3, 1)), 4.5, 1e-3);
}

// After a run sets 1 to 4 hold the moments of the loads in z; the
// deflection lines give the moment lines back as they found them.
TEST(TimberCombinations, MomentGroupsExchangedOnceAndDeflectionsLeaveThem)
{
    Model m = column(1);
    barLoad(m, 2, 2, 1, 2); // q in z: q·H²/8 = 2,25 kNm at mid-height
    run(m);
    const auto& a = m.analysis;
    EXPECT_NEAR(std::fabs(a.ForceLineM(250, 1, 1)), 2.25, 1e-4);
    EXPECT_EQ(a.ForceLineM(250, 1, 5), 0);
    EXPECT_NEAR(std::fabs(m.analysis.CombinationMomentLines(250, 2, 1)), 1.35 * 2.25, 1e-4);
    const auto before = a.ForceLineM;
    const auto lines = m.results.FieldDeflectionLines;
    ComputeDeflections(m);
    EXPECT_TRUE(a.ForceLineM == before);
    EXPECT_TRUE(m.results.FieldDeflectionLines == lines);
    // The line of set 5 (z) is the uniform load's 5 q H⁴ / 384 EI.
    EXPECT_NEAR(lines(250, 5, 1), 100 * 5 * 2 * 81 / (384 * kEI), 1e-4);
    EXPECT_EQ(lines(250, 1, 1), 0);
}

TEST(TimberFireCombinations, FactorsByCategoryAndAltitude)
{
    for (int altitude : {300, 3000}) {
        Model m = column();
        m.ImposedLoadCategory = 3;
        m.SiteAltitude = altitude;
        nodeLoad(m, 1, 1, 1, 100);
        nodeLoad(m, 1, 1, 3, 10);
        nodeLoad(m, 1, 1, 4, 50);
        run(m);
        const auto& n = m.results.FireCombinationNormalLine;
        // psi1 / psi2: snow 0,5 / 0,2, imposed category E 0,9 / 0,8
        const double expected[8] = {0, 100, 100, 105, 145, 142, 145, 147};
        for (int k = 1; k <= 7; ++k)
            EXPECT_NEAR(n(0, k), -expected[k], 1e-3) << altitude << " " << k;
        EXPECT_EQ(m.results.FireCombinationTexts[6], "1,00*g + 1,00*Psi,1*s + 1,00*Psi,2*w + 1,00*Psi,2*q");
    }
}

// An eccentric head force peaks its moment at the head; the governing
// normal force is still the foot's, self weight included.
TEST(TimberFireCombinations, FootForceAlsoWhenTheMomentPeaksAtTheHead)
{
    Model m = column();
    m.IncludeSelfWeight = true;
    m.SelfWeightDensity = 6;
    nodeLoad(m, 1, 1, 1, 100, 10);
    run(m);
    const auto& g = m.results.FireGoverningValues;
    EXPECT_NEAR(g(1, 1, 2), -100.4608, 1e-3);
    EXPECT_NEAR(std::fabs(g(1, 1, 3)), 10, 1e-4); // about z: loads in y
    EXPECT_EQ(g(1, 1, 1), 0);
}
