/*
 * Checks the shear design that replaces the punching check where the footing edges cut the
 * perimeter. DesignPunchingShear runs first, because it classifies the footing and marks the
 * sections that DesignShear then evaluates. The expected forces are hand integrals of the soil
 * pressure beyond each section, and checkShearSection is also tested directly with the same
 * cross-section.
 */
#include "programs/padfooting/design/punching.h"
#include "programs/padfooting/design/shear.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

// 120 x 200 x 60, d 55, column 40 centred, sections at distance d, As,y 10 cm2, C20/25.
struct CutFooting {
    Model m;
    AnalysisResults a;
    CutFooting()
    {
        // The column face is 40 cm from the edges in x and 80 cm in y. With d 55 cm, a section at
        // distance d fits in y alone, 80 - 55 = 25 cm from the edge.
        m.FootingWidthX = 120;
        m.FootingWidthY = 200;
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.ColumnAxisX = 60;
        m.ColumnAxisY = 100;
        m.RebarCoverD2 = 5;
        m.RebarCoverD4 = 5;
        m.ConcreteClass = 3;
        m.ShearAtDistanceD = true;
        m.GenerateCombinations = false;
        m.CollectiveSoilUnitWeight[1] = 0; // no own load: hand values from the column force
        m.CollectiveSurcharge[1] = 0;
        a.CombinationCount = 10;
        a.CombinationActive[1] = true;
        a.RequiredAsXBottom = 10;
        a.RequiredAsYBottom = 10;
        a.FootingArea = 2.4;
    }
    // Nothing here ties the pressures to N and ey, so the caller must keep them consistent: s = N
    // / 2.4 * (1 ± 6 ey / 2.0).
    void load(double N, double ey, double s1, double s2)
    {
        a.ColumnDesignN[1] = N;
        a.CombinationEccentricityY[1] = ey;
        // corners 1 and 4 lie on edge y1, 2 and 3 on edge y2
        a.DesignSoilPressureCorners[1] = {0, s1, s2, s2, s1};
    }
};

struct ShearRow {
    const char* name;
    double N, ey, s1, s2;
    double V3, V4, asv;
};

class CutFootingShear : public ::testing::TestWithParam<ShearRow> {};

TEST_P(CutFootingShear, SectionForcesAndReinforcement)
{
    const ShearRow& k = GetParam();
    CutFooting f;
    f.load(k.N, k.ey, k.s1, k.s2);
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    ASSERT_EQ(p.classification.outcome, PunchingOutcome::ReplacedByShear);
    EXPECT_FALSE(p.shearSectionActive[1]);
    EXPECT_FALSE(p.shearSectionActive[2]);
    EXPECT_TRUE(p.shearSectionActive[3]);
    EXPECT_TRUE(p.shearSectionActive[4]);

    ShearResults s;
    DesignShear(f.m, f.a, p.shearSectionActive, false, s);
    // In the trapezoid row the pressure falls from 833.33 to 729.17 kN/m² over the outer 0.25 m:
    // V4 = 781.25 * 0.25 * 1.20 = 234.375 kN. At the other end it runs from 104.17 to 0, so V3 =
    // 15.625 kN.
    EXPECT_NEAR(s.ved[1][3], k.V3, 0.01);
    EXPECT_NEAR(s.ved[1][4], k.V4, 0.01);
    EXPECT_NEAR(s.asv[1][3], k.asv, 0.005);
    EXPECT_EQ(s.asv[1][1], 0);
}

// sigma = N / 2.4 m2 centric; at ey = By/6 the pressure runs from 2N/A to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutFootingShear,
    ::testing::Values(ShearRow{"centric_1000", 1000, 0, 1000 / 2.4, 1000 / 2.4, 125.0, 125.0, 0},
                      ShearRow{"centric_3000", 3000, 0, 3000 / 2.4, 3000 / 2.4, 375.0, 375.0, 5.80},
                      ShearRow{"trapezoid_at_sixth", 1000, 2.0 / 6, 2000 / 2.4, 0, 15.625, 234.375, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ShearSection, ResistancesByHand)
{
    // bw 120, d 55, As 10 cm2, C20/25
    const ShearSectionCheck low = checkShearSection(125, 10, 120, 55, 20, false);
    EXPECT_NEAR(low.vRdctPlain, 153.1, 0.05);
    EXPECT_NEAR(low.vRdctMin, 209.7, 0.05);
    EXPECT_NEAR(low.vRdct, 209.7, 0.05);
    EXPECT_EQ(low.asv, 0);
    // 375 kN exceeds 209.7, so stirrups are needed: with z = 0.9 * 55 = 49.5 cm, 375 / (0.495 *
    // 43.48 * cot 18.4°) = 5.80 cm²/m.
    const ShearSectionCheck high = checkShearSection(375, 10, 120, 55, 20, false);
    EXPECT_DOUBLE_EQ(high.theta, 18.4);
    EXPECT_NEAR(high.vRdmax, 1512, 0.5);
    EXPECT_NEAR(high.asv, 5.80, 0.005);
}

TEST(ShearSection, StabilityBelowOneLeavesAllZero)
{
    CutFooting f;
    f.load(3000, 0, 3000 / 2.4, 3000 / 2.4);
    ShearResults s;
    // The same load gives 375 kN in the centric_3000 row; here the true argument keeps the results
    // at zero although the sections are active.
    DesignShear(f.m, f.a, {false, true, true, true, true}, true, s);
    EXPECT_EQ(s.ved[1][3], 0);
    EXPECT_EQ(s.maxShearReinforcement, 0);
}

} // namespace
