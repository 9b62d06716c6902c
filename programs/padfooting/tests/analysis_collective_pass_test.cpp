#include "programs/padfooting/analysis/collective_pass.h"

#include "common/testing/shipped_tables.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace padfooting;
using common::DesignTableKind;

namespace {

const common::DesignTables& shippedTables() { return common::test::shippedDesignTables(); }

// 2 x 2 x 0.6 m, column 0.4 x 0.4 m in the centre, covers 5 cm, C20/25.
Model squareFooting()
{
    Model m;
    m.FootingDepth = 60;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.RebarCoverD4 = 5;
    return m;
}

// One collective without soil and surcharge.
void bareCollective(Model& m, double N, double Mx, double My, double f, float p)
{
    m.CollectiveN[1] = N;
    m.CollectiveMx[1] = Mx;
    m.CollectiveMy[1] = My;
    m.CollectiveStabilityFactor[1] = f;
    m.CollectivePermanentShare[1] = p;
    m.CollectiveSoilUnitWeight[1] = 0;
    m.CollectiveSoilHeight[1] = 0;
    m.CollectiveSurcharge[1] = 0;
}

class GermanLocale : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Case A: N 1000 kN, f 0.7, p 0.6, soil 19 kN/m³ x 0.8 m, q 5 kN/m².
// G = 60, A_s = 3.84, W_s = 58.368, Q_s = 13.44 -> V = 831.808 kN, V/A = 207.952.
using CaseA = GermanLocale;

TEST_F(CaseA, CentricCollectiveAtTheFacesAndAtTheCentre)
{
    struct Case {
        short section;
        double moment;
    } cases[] = {{1, 2 * 0.8 * 0.8 / 2 * 250}, {2, 1000 * 2.0 / 8 * (1 - 0.2)}};
    for (const Case& c : cases) {
        Model m = squareFooting();
        m.BendingDesignSection = c.section;
        m.MinimumReinforcement = true;
        m.CollectiveN[1] = 1000;
        AnalysisResults r;
        AnalyseDesignCollectives(m, shippedTables(), r);
        EXPECT_NEAR(r.BaseVerticalLoad[1], 831.808, 1e-9);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(r.SoilPressureCorners[1][k], 207.952, 1e-9);
            EXPECT_NEAR(r.DesignSoilPressureCorners[1][k], 250, 1e-9);
        }
        EXPECT_NEAR(r.EffectiveSoilPressure[1], 207.952, 1e-9);
        EXPECT_TRUE(r.CentricCase[1]);
        EXPECT_NEAR(r.DesignMomentMy[1], c.moment, 1e-9);
        EXPECT_NEAR(r.DesignMomentMx[1], c.moment, 1e-9);
        EXPECT_EQ(r.SlidingSafety[1], NoHorizontalForce);
        // minMyd = 1000 * 2.2 * 2 * 0.36 / 6 = 264 kNm; kd 4.787 -> ks 2.2437, 10.77 cm²
        EXPECT_NEAR(r.MinMyd, 264, 1e-9);
        EXPECT_NEAR(r.MinAsX, 10.77, 0.01 * 10.77);
        EXPECT_TRUE(r.MinAsXGoverns);
        EXPECT_TRUE(r.MinAsYGoverns);
        EXPECT_EQ(r.RequiredAsXBottom, r.MinAsX);
        EXPECT_EQ(r.MinLiftOffSafety, NothingActsUpward); // N_G 420, N_Q 280 press down
        EXPECT_FALSE(r.PositionSafetyTooLow);
        CalculationResults calc;
        FillCalculationResults(r, calc);
        EXPECT_EQ(summaryFor(m, calc).line[0], QStringLiteral("max. Bodenpressung nach DIN 1054 = 207,952 kN/m²"));
    }
}

TEST_F(CaseA, FaceMomentIsDesignedWithTheKdTables)
{
    Model m = squareFooting();
    m.CollectiveN[1] = 1000;
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    // kd = 55 / sqrt(160 / 2) = 6.149 -> ks 2.2286, As = 160 * 2.2286 / 55
    EXPECT_NEAR(r.CombinationAsX[1][2], 6.48, 0.01 * 6.48);
    EXPECT_NEAR(r.CombinationAsY[1][2], 6.48, 0.01 * 6.48);
    EXPECT_EQ(r.RequiredAsXBottom, r.CombinationAsX[1][2]); // no minimum asked for
    EXPECT_FALSE(r.MinAsXGoverns);
    EXPECT_EQ(r.RequiredAsXTop, 0);
}

// Case B: no soil, f 1, p 0.1, N 500, My -280: V 560, ex 0.5 m, c 1.5 m.
TEST(CaseB, GapingJointInX)
{
    Model m = squareFooting();
    bareCollective(m, 500, 0, -280, 1, 0.1f);
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_NEAR(r.BaseVerticalLoad[1], 560, 1e-9);
    EXPECT_NEAR(r.CombinationEccentricityX[1], 0.5, 1e-12);
    const double corner = 2 * 560 / (1.5 * 2);
    const double expected[5] = {0, 0, 0, corner, corner};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(r.SoilPressureCorners[1][k], expected[k], 1e-9) << k;
    EXPECT_NEAR(r.EffectiveSoilPressure[1], 280, 1e-9);
    EXPECT_TRUE(r.GapingJoint[1]);
    EXPECT_EQ(GapingJointVerdict(r, 1), QStringLiteral("zul.klaff.Fuge"));

    const PassGeometry g = FootingGeometry(m);
    AnalysisResults scratch;
    const CaseLoadSet c = CollectiveCaseLoads(m, g, 1, scratch);
    EXPECT_NEAR(c.reliefX, 1.35 * 60 / 4 * 2, 1e-9); // 40.5 kN/m
    EXPECT_NEAR(c.reliefY, 40.5, 1e-9);

    // far side, l 0.8 < c: p_s = 373.33 * 0.7 / 1.5
    const double ps = corner * 0.7 / 1.5;
    EXPECT_NEAR(r.DesignMomentMy[1], (corner / 3 + ps / 6) * 0.64 * 2 - 40.5 * 0.64 / 2, 1e-9);
    EXPECT_NEAR(r.DesignMomentMy[1], 183.50, 0.005);
    EXPECT_NEAR(r.DesignMomentMx[1], 250 * 0.64 / 2 - 40.5 * 0.64 / 2, 1e-9); // 67.04

    DesignUpliftReinforcement(m, shippedTables(), r);
    EXPECT_NEAR(r.UpliftLengthX, 0.5, 1e-12);
    EXPECT_NEAR(r.UpliftMomentX, 2 * 20.25 * 0.25 / 2, 1e-9); // 5.06 kNm
    EXPECT_NEAR(r.UpliftAsX, 2.2 * 5.0625 / 55, 1e-9);        // 0.20 cm²
    EXPECT_EQ(r.UpliftMomentY, 0);
    EXPECT_TRUE(r.UpliftReinforcementNeeded);
}

// ex/bx = ey/by = 0.2: V 560 on 2 x 2 m, m = 0.4 beyond the core.
TEST(BiaxialGapingJoint, CornerTowardsTheResultantAndEffectiveAreaMoments)
{
    Model m = squareFooting();
    bareCollective(m, 500, 0.4 * 560, -0.4 * 560, 1, 0.05f);
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    ASSERT_NEAR(r.CombinationEccentricityX[1], 0.4, 1e-12);
    ASSERT_NEAR(r.CombinationEccentricityY[1], 0.4, 1e-12);
    // The no-tension plane (worked out by a fine grid integration): the corner
    // opposite the resultant lifts, the two beside it carry load.
    const double expected[5] = {0, 100.78, 0, 100.78, 579.22};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(r.SoilPressureCorners[1][k], expected[k], 0.01) << k;
    EXPECT_NEAR(r.MaxCornerPressure[1], 579.22, 0.01);
    for (int k = 1; k <= 4; ++k) // f = 1: the design pressures are the same
        EXPECT_NEAR(r.DesignSoilPressureCorners[1][k], r.SoilPressureCorners[1][k], 1e-9) << k;
    EXPECT_NEAR(r.EffectiveSoilPressure[1], 560 / 1.44, 1e-9);
    EXPECT_TRUE(r.GapingJoint[1]);
    EXPECT_FALSE(r.ImpermissibleGapingJoint);
    // N/A' = 500/1.44 over x 1.2..2.0 (width 1.2) from the section at 1.2, less 40.5 * 0.8² / 2
    const double moment = 500 / 1.44 * 1.2 * 0.32 - 40.5 * 0.32;
    EXPECT_NEAR(r.DesignMomentMy[1], moment, 1e-9);
    EXPECT_NEAR(r.DesignMomentMx[1], moment, 1e-9);

    // The contact is longer than the footing in neither direction here: 2 - 3 * 0.6 = 0.2 m lifts.
    DesignUpliftReinforcement(m, shippedTables(), r);
    EXPECT_NEAR(r.UpliftLengthX, 0.2, 1e-12);
}

// The plane of pressure over the compressed part of the base that carries V at
// (ex, ey), worked out independently by a fine grid integration that checks the
// equilibrium of V, Mx and My. Corners 1..4 at (-,+), (-,-), (+,-), (+,+).
TEST(BiaxialGapingJoint, ExactNoTensionCorners)
{
    struct Case {
        double V, bx, by, exRatio, eyRatio;
        double corner[5];
    } cases[] = {
        {560, 2, 2, 0.20, 0.20, {0, 100.78, 0, 100.78, 579.22}},
        {560, 2, 2, 0.25, 0.10, {0, 0, 0, 265.24, 503.11}},
        {560, 2, 2, 0.30, 0.10, {0, 0, 0, 331.55, 628.89}},
        {560, 2, 2, 0.30, 0.05, {0, 0, 0, 399.08, 541.20}},
        {560, 2, 2, 0.32, 0.02, {0, 0, 0, 487.95, 550.33}},
        {560, 2, 2, 0.32, 0.001, {0, 0, 0, 516.96, 520.08}},
        {890, 3, 2, 0.25, 0.10, {0, 0, 0, 281.03, 533.06}},
        // the 0,30/0,05 row mirrored in x, and turned on the square base
        {560, 2, 2, -0.30, 0.05, {0, 541.20, 399.08, 0, 0}},
        {560, 2, 2, 0.05, -0.30, {0, 0, 399.08, 541.20, 0}},
    };
    for (const Case& c : cases) {
        const auto sigma = BiaxialGapingPressure(c.V, c.bx, c.by, c.exRatio * c.bx, c.eyRatio * c.by);
        for (int k = 1; k <= 4; ++k)
            EXPECT_NEAR(sigma[std::size_t(k)], c.corner[k], 0.01) << c.exRatio << " " << c.eyRatio << " " << k;
    }
    // A small ey beside the uniaxial gaping joint 2 * 560 / (3 * (1 - 0.64) * 2) = 518.52:
    // the loaded edge tilts a little about it and keeps its mean.
    const auto nearUniaxial = BiaxialGapingPressure(560, 2, 2, 0.64, 0.002);
    EXPECT_NEAR((nearUniaxial[3] + nearUniaxial[4]) / 2, 2 * 560 / (3 * 0.36 * 2), 0.01);
}

TEST(BiaxialGapingJoint, ClosedFormsInTheCoreAtTheUniaxialLimitAndForATriangle)
{
    // In the core the linear distribution: 140 * (1 +- 6 * 0.10 +- 6 * 0.05).
    const auto core = BiaxialGapingPressure(560, 2, 2, 0.2, 0.1);
    const double linear[5] = {0, 140 * 0.7, 140 * 0.1, 140 * 1.3, 140 * 1.9};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(core[std::size_t(k)], linear[k], 1e-9) << k;
    // ey -> 0 with ex/bx 0,30: c' = 3 * (1 - 0.6) = 1.2 m, sigma = 2 * 560 / (1.2 * 2).
    const auto uniaxial = BiaxialGapingPressure(560, 2, 2, 0.6, 1e-9);
    EXPECT_NEAR(uniaxial[3], 2 * 560 / (1.2 * 2), 1e-4);
    EXPECT_NEAR(uniaxial[4], 2 * 560 / (1.2 * 2), 1e-4);
    EXPECT_EQ(uniaxial[1], 0);
    EXPECT_EQ(uniaxial[2], 0);
    // A triangular contact with legs p = 4 * (b/2 - |e|) carries V at its
    // quarter points: sigma = 6 V / (p q). 3,00 x 2,00 m, ex 0,9, ey -0,55: p 2,4, q 1,8.
    const auto triangle = BiaxialGapingPressure(560, 3, 2, 0.9, -0.55);
    EXPECT_NEAR(triangle[3], 6 * 560 / (2.4 * 1.8), 1e-9);
    EXPECT_EQ(triangle[1], 0);
    EXPECT_EQ(triangle[2], 0);
    EXPECT_EQ(triangle[4], 0);
    // Nothing to carry, or a resultant off the base.
    for (const auto& none : {BiaxialGapingPressure(0, 2, 2, 0.5, 0.5), BiaxialGapingPressure(560, 2, 2, 1.0, 0.2)})
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(none[std::size_t(k)], 0);
}

// Where the contact 3 * (B/2 - |e|) comes out longer than the footing, the
// excess counts as lifted length. 2 x 2 x 0.6 m, V 560, no soil: p = 1.35 * 25 * 0.6
// = 20.25 kN/m², M = 2 * 20.25 * l² / 2; kd above the first row gives ks 2.2,
// d 55 cm in x, 54 cm in y.
TEST(BiaxialGapingJoint, AContactLongerThanTheFootingStillLifts)
{
    struct Case {
        double exRatio, eyRatio, lx, ly;
    } cases[] = {
        {0.05, 0.20, 0.7, 0.2}, // |2 - 3 * 0.9| and 2 - 3 * 0.6
        {0.10, 0.10, 0.4, 0.4}, // m = 0.2, a corner lifts: |2 - 3 * 0.8|; Mx = My = 3.24 kNm
    };
    for (const Case& c : cases) {
        Model m = squareFooting();
        bareCollective(m, 500, c.eyRatio * 2 * 560, -c.exRatio * 2 * 560, 1, 0.05f);
        AnalysisResults r;
        AnalyseDesignCollectives(m, shippedTables(), r);
        ASSERT_TRUE(r.GapingJoint[1]) << c.exRatio;
        DesignUpliftReinforcement(m, shippedTables(), r);
        const double Mx = 20.25 * c.lx * c.lx, My = 20.25 * c.ly * c.ly;
        EXPECT_NEAR(r.UpliftLengthX, c.lx, 1e-12) << c.exRatio;
        EXPECT_NEAR(r.UpliftLengthY, c.ly, 1e-12) << c.exRatio;
        EXPECT_NEAR(r.UpliftMomentX, Mx, 1e-9) << c.exRatio;
        EXPECT_NEAR(r.UpliftMomentY, My, 1e-9) << c.exRatio;
        EXPECT_NEAR(r.UpliftAsX, 2.2 * Mx / 55, 1e-9) << c.exRatio;
        EXPECT_NEAR(r.UpliftAsY, 2.2 * My / 54, 1e-9) << c.exRatio;
        EXPECT_TRUE(r.UpliftReinforcementNeeded) << c.exRatio;
    }
}

TEST(GapingLimits, TotalAndPermanentLimits)
{
    struct Case {
        double ex, ey, exG, eyG;
        bool total, permanent;
    } cases[] = {
        {0, 0.34 * 2, 0, 0, true, false},         // 0.1156 > 0.111
        {0, 0.25 * 2, 0, 0, false, false},        // 0.0625
        {0.4, 0.4, 0, 0, false, false},           // 0.08
        {0, 0, 0.17 * 2, 0, false, true},         // central total, permanent 0.17
        {0, 0, 0.08 * 2, 0.08 * 2, false, false}, // 0.16
    };
    for (const Case& c : cases) {
        const Admissibility a = CheckGapingLimits(c.ex, c.ey, c.exG, c.eyG, 2, 2);
        EXPECT_EQ(a.totalExceeded, c.total) << c.ex << " " << c.ey;
        EXPECT_EQ(a.permanentExceeded, c.permanent) << c.exG << " " << c.eyG;
    }
}

using InadmissibleJoint = GermanLocale;

TEST_F(InadmissibleJoint, EyOf034ByEndsTheCase)
{
    Model m = squareFooting();
    bareCollective(m, 500, 0.34 * 2 * 560, 0, 1, 0.05f);
    m.CollectiveHx[1] = 10;
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_TRUE(r.GapingJointInadmissibleTotal[1]);
    EXPECT_FALSE(r.GapingJointInadmissiblePermanent[1]);
    EXPECT_EQ(GapingJointVerdict(r, 1), QStringLiteral("unzul.klaff.Fuge!"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(r.SoilPressureCorners[1][k], 0);
    EXPECT_EQ(r.EffectiveSoilPressure[1], 0);
    EXPECT_EQ(r.SlidingSafety[1], 0);
    EXPECT_EQ(r.DesignMomentMx[1], 0);
    EXPECT_TRUE(r.ImpermissibleGapingJoint);
    CalculationResults calc;
    FillCalculationResults(r, calc);
    EXPECT_EQ(summaryFor(m, calc).line[0],
              QStringLiteral("Bei mindestens einem Lastkollektiv entsteht eine unzul. klaffende Fuge!"));
}

TEST(Sliding, FrictionUnderBothEditions)
{
    Model m;
    const PassGeometry g = FootingGeometry(m);
    struct Case {
        short edition;
        double Hx, eta;
    } cases[] = {
        {1, 100, 500 * std::tan(30 * 3.1415 / 180) / 80},        // 3.608
        {2, 100, 500 * std::tan(30 * 3.1415 / 180) / 1.1 / 100}, // 2.624
        {2, 0, NoHorizontalForce},
    };
    for (const Case& c : cases) {
        m.Din1054Edition = c.edition;
        CaseLoadSet loads;
        loads.V = loads.frictionV = 500;
        loads.Hx = c.Hx;
        loads.slidingFactor = 0.8;
        AnalysisResults r;
        EXPECT_NEAR(SlidingSafetyOf(m, g, loads, 0, 0, 1, r), c.eta, 1e-9) << c.edition;
    }
    EXPECT_NEAR(500 * std::tan(30 * 3.1415 / 180) / 80, 3.608, 5e-4);
    EXPECT_NEAR(500 * std::tan(30 * 3.1415 / 180) / 110, 2.624, 5e-4);
}

// 3,00 x 2,00 x 0,80 m (G = 120 kN), Hx 100 kN, DIN 1054 (01.2005) unless noted:
// friction comes from the load after buoyancy without its favourable variable
// parts: a downward imposed share (1-p)*f*N and the surcharge.
TEST(Sliding, FrictionFromThePermanentShareOfTheCollective)
{
    const double tanDelta = std::tan(30 * 3.1415 / 180); // 0.577330
    struct Case {
        double N, f;
        float p;
        bool cover;
        short edition;
        double frictionV, H;
    } cases[] = {
        // N 1000, f 1, p 0.8, no soil: 120 + 800 = 920 kN -> 4.829 (the whole 1120 kN gave 5.878)
        {1000, 1, 0.8f, false, 2, 920, 100 * 1.1},
        // the defaults: soil 19 x 0.8 m on 6 - 0.09 m² = 89.832 kN, q 5 kN/m² left out;
        // 120 + 0.7 * 0.6 * 500 + 89.832 = 419.832 kN
        {500, 0.7, 0.6f, true, 2, 419.832, 100 * 1.1},
        {500, 0.7, 0.6f, true, 1, 419.832, 100 * 0.7},
        // a lifting collective keeps its whole (lifting) imposed share, only q drops out:
        // 120 - 100 + 89.832 = 109.832 kN (the permanent share alone gave 159.832)
        {-100, 1, 0.5f, true, 2, 109.832, 100 * 1.1},
        {-100, 1, 0.5f, true, 1, 109.832, 100 * 1},
    };
    for (const Case& c : cases) {
        Model m;
        m.FootingWidthX = 300;
        m.Din1054Edition = c.edition;
        if (c.cover) {
            m.CollectiveN[1] = c.N;
            m.CollectiveStabilityFactor[1] = c.f;
            m.CollectivePermanentShare[1] = c.p;
        } else {
            bareCollective(m, c.N, 0, 0, c.f, c.p);
        }
        m.CollectiveHx[1] = 100;
        AnalysisResults r;
        AnalyseDesignCollectives(m, shippedTables(), r);
        EXPECT_NEAR(r.SlidingSafety[1], c.frictionV * tanDelta / c.H, 1e-4) << c.N << " " << c.edition;
    }
    Model m;
    m.FootingWidthX = 300;
    bareCollective(m, 1000, 0, 0, 1, 0.8f);
    m.CollectiveHx[1] = 100;
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_NEAR(r.SlidingSafety[1], 4.829, 5e-4);
    EXPECT_NEAR(r.SlidingResistance[1], 920 * tanDelta / 1.1, 1e-4); // p is stored as a float
    EXPECT_NEAR(r.BaseVerticalLoad[1], 1120, 1e-9);                  // the soil pressure keeps the whole load

    // Buoyancy lowers the friction: water 0,2 m below the top, B = 10 * 6 * 0.6 = 36 kN.
    m.GroundwaterAboveBase = true;
    m.GroundwaterLevel = -0.2;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_NEAR(r.SlidingSafety[1], (920 - 36) * tanDelta / 110, 1e-6);
}

// 200 x 200 x 50 cm, column 30 cm centred; N -40, Mx 10, f 1, p 0.5, soil 18 kN/m³ x 1 m.
Model liftOffFooting()
{
    Model m;
    m.FootingDepth = 50;
    bareCollective(m, -40, 10, 0, 1, 0.5f);
    m.CollectiveSoilUnitWeight[1] = 18;
    m.CollectiveSoilHeight[1] = 100;
    return m;
}

TEST(Stability, LiftOffOverturningAndBuoyancy)
{
    {
        const Model m = liftOffFooting();
        AnalysisResults r;
        ResetCollectiveResults(m, r);
        CheckStabilityDesignCollectives(m, r);
        EXPECT_NEAR(r.StabilisingLoad[1], 86.342, 1e-9);
        EXPECT_NEAR(r.DestabilisingLoad[1], -30, 1e-9);
        EXPECT_NEAR(r.LiftOffSafety[1], 86.342 / 30, 1e-9); // 2.878
        EXPECT_NEAR(r.StabilityPermanentMomentX[1], 4.5, 1e-9);
        EXPECT_NEAR(r.StabilityVariableMomentX[1], 7.5, 1e-9);
        EXPECT_NEAR(r.StabilityEccentricityY[1], 12 / 56.342, 1e-9); // 0.213
        EXPECT_NEAR(r.MinLiftOffSafety, 86.342 / 30, 1e-9);
        EXPECT_NEAR(r.GoverningDestabilisingLoad, -30, 1e-9);
        EXPECT_EQ(r.LiftOffSafety[2], 0);
        EXPECT_EQ(r.BuoyancyMinEta, NothingActsUpward);
    }
    struct Water {
        short edition;
        double eta1, eta2, minEta;
    } waters[] = {
        {1, 60.74 / 20, 65.55 / 20, 60.74 / 20}, // 3.037; the empty collective 3.2775
        {2, 74.703 / 51, 0.95 * 65.55 / 21, 74.703 / 51},
    };
    for (const Water& w : waters) {
        Model m = liftOffFooting();
        m.GroundwaterAboveBase = true;
        m.GroundwaterLevel = 0.5;
        m.BuoyantSoilUnitWeight = 10;
        m.Din1054Edition = w.edition;
        AnalysisResults r;
        ResetCollectiveResults(m, r);
        CheckStabilityDesignCollectives(m, r);
        EXPECT_NEAR(r.BuoyancyForce, 20, 1e-9);
        EXPECT_NEAR(r.StabilisingLoad[1], 74.703, 1e-9);
        EXPECT_NEAR(r.DestabilisingLoad[1], -52, 1e-9);
        EXPECT_NEAR(r.LiftOffSafety[1], 74.703 / 52, 1e-9); // 1.437
        EXPECT_NEAR(r.BuoyancySafety[1], w.eta1, 1e-9);
        EXPECT_NEAR(r.BuoyancySafety[2], w.eta2, 1e-9);
        EXPECT_NEAR(r.BuoyancyMinEta, w.minEta, 1e-9);
    }
    EXPECT_NEAR(60.74 / 20, 3.037, 1e-9);
    EXPECT_NEAR(74.703 / 51, 1.465, 5e-4);
}

TEST(Stability, NoVerticalResultantOfADesignCollectiveExceedsTheAllowedEccentricity)
{
    Model m;
    m.FootingDepth = 50;
    bareCollective(m, -30, 10, 0, 1, 0.0f); // V_stb 0.9 * 50 = 45, V_dst 1.5 * -30
    AnalysisResults r;
    ResetCollectiveResults(m, r);
    CheckStabilityDesignCollectives(m, r);
    ASSERT_EQ(r.StabilisingLoad[1] + r.DestabilisingLoad[1], 0);
    EXPECT_GT(r.MaxStabilityEccentricityY, r.AllowableEccentricityY);
    EXPECT_GT(r.MaxStabilityEccentricityX, r.AllowableEccentricityX);
    CalculationResults calc;
    FillCalculationResults(r, calc);
    EXPECT_EQ(summaryFor(m, calc).line[3],
              QStringLiteral("Nachweis Lagesicherheit (Kippen) DIN 1055-100: Zulässige "
                             "Ausmitten werden überschritten!!! --> Nachweis nicht erfüllt!"));
}

TEST(Summary, MinimumMomentsAndStripRows)
{
    {
        Model m;
        m.FootingWidthX = 300;
        m.FootingWidthY = 150;
        m.ColumnAxisX = 150;
        m.ColumnAxisY = 75;
        m.FootingDepth = 60;
        m.ConcreteClass = 4;
        m.CollectiveN[1] = 100;
        AnalysisResults r;
        AnalyseDesignCollectives(m, shippedTables(), r);
        EXPECT_NEAR(r.MinMyd, 1000 * 2.6 * 1.5 * 0.36 / 6, 1e-9); // 234
        EXPECT_NEAR(r.MinMxd, 468, 1e-9);
        EXPECT_EQ(r.StripReinforcementX[1][2], 0); // uniform distribution
    }
    Model m;
    m.FootingWidthX = 300;
    m.FootingWidthY = 200;
    m.ColumnAxisX = 150;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.FootingDepth = 60;
    m.RebarDistribution = 1;
    m.CollectiveN[1] = 1000;
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    ASSERT_GT(r.RequiredAsXBottom, 0);
    // r = 40/200 = 0.2 across the x bars, 40/300 across the y bars: first row both
    const double row1[9] = {0, 0.07, 0.10, 0.14, 0.19, 0.19, 0.14, 0.10, 0.07};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(r.StripReinforcementX[k][2], row1[k] * r.RequiredAsXBottom, 1e-12) << k;
        EXPECT_NEAR(r.StripReinforcementY[k][2], row1[k] * r.RequiredAsYBottom, 1e-12) << k;
    }
}

TEST(Summary, StripRowBounds)
{
    struct Case {
        double ratio, edge, middle;
    } cases[] = {{0.2, 0.07, 0.19}, {0.25, 0.08, 0.18}, {0.3, 0.09, 0.16}};
    for (const Case& c : cases) {
        const auto f = HeftStripFactors(c.ratio);
        EXPECT_EQ(f[1], c.edge) << c.ratio;
        EXPECT_EQ(f[8], c.edge) << c.ratio;
        EXPECT_EQ(f[4], c.middle) << c.ratio;
        double sum = 0;
        for (int k = 1; k <= 8; ++k)
            sum += f[k];
        EXPECT_NEAR(sum, 1, 1e-12) << c.ratio;
    }
}

TEST(HeldFooting, AnalysedWithoutHxAndRestoredAfterwards)
{
    Model m = squareFooting();
    m.FootingHeldX = true;
    m.CollectiveN[1] = 500;
    m.CollectiveHx[1] = 50;
    m.CollectiveHx[2] = 20; // a collective with only Hx still counts as loaded
    m.CollectiveStabilityFactor[2] = 1;
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_EQ(r.SlidingSafety[1], NoHorizontalForce);
    EXPECT_EQ(r.BaseMomentY[1], 0); // no Hx * h
    EXPECT_FALSE(r.CaseEmpty[2]);
    EXPECT_EQ(r.SocketLoadHx[1], 50);
    EXPECT_EQ(r.SocketLoadN[1], -500);
    EXPECT_EQ(m.CollectiveHx[1], 0);
    CheckStabilityDesignCollectives(m, r);
    DesignUpliftReinforcement(m, shippedTables(), r);
    RestoreCollectiveLoads(m, r);
    EXPECT_EQ(m.CollectiveHx[1], 50);
    EXPECT_EQ(m.CollectiveHx[2], 20);
}

TEST(Reset, NoLoadsAndEmptyCollectives)
{
    Model m;
    for (int i = 1; i <= EditedCollectives; ++i) {
        m.CollectiveN[i] = 0;
        m.CollectiveSurcharge[i] = 0;
        m.CollectiveSoilUnitWeight[i] = 0;
    }
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_TRUE(r.NoLoadsEntered);
    EXPECT_EQ(r.CombinationCount, 10);
    EXPECT_TRUE(r.CombinationActive[10]);
    EXPECT_FALSE(r.CombinationActive[11]);
    m.CollectiveSurcharge[3] = 5; // only a surcharge: loaded
    AnalyseDesignCollectives(m, shippedTables(), r);
    EXPECT_FALSE(r.NoLoadsEntered);
    EXPECT_FALSE(r.CaseEmpty[3]);
}

} // namespace

namespace {

TEST(Summary, CombinationVersionSearchesTheGoverningCombinations)
{
    Model m = squareFooting();
    AnalysisResults r;
    r.CombinationCount = 4;
    r.CombinationAccidental[2] = true;
    r.CombinationAsX[2][2] = 0.11;                                 // kept, then x 0.87
    r.CombinationAsX[1][2] = 0.09;                                 // below the floor
    r.EffectiveSoilPressure[2] = r.EffectiveSoilPressure[3] = 150; // the first of equal maxima stays
    r.SlidingSafety[1] = 0;                                        // not computed: never governs
    r.SlidingSafety[3] = 2.5;
    r.SlidingSafety[4] = 1.8;
    r.CombinationEccentricityX[2] = -0.5; // signed maxima stay at 0 for negative values
    r.CombinationEccentricityY[4] = 0.4;
    r.PermanentEccentricityX[1] = -0.1;
    r.PermanentEccentricityY[1] = 0.2;
    SummarizeCombinationReinforcement(m, shippedTables(), r);
    EXPECT_NEAR(r.CombinationAsX[2][2], 0.0957, 1e-12);
    EXPECT_EQ(r.CombinationAsX[1][2], 0);
    EXPECT_NEAR(r.RequiredAsXBottom, 0.0957, 1e-12);
    EXPECT_EQ(r.MaxEffectiveSoilPressure, 150);
    EXPECT_EQ(r.GoverningCaseSoilPressure, 2);
    EXPECT_EQ(r.MinSlidingSafety, 1.8);
    EXPECT_EQ(r.GoverningCaseSliding, 4);
    EXPECT_EQ(r.MaxEccentricityX, 0);
    EXPECT_EQ(r.MaxEccentricityY, 0.4);
    EXPECT_NEAR(r.TotalGapingRatioMax, 0.0625, 1e-12); // (-0.5/2)² against (0.4/2)² = 0.04
    EXPECT_EQ(r.GoverningCaseEccentricity, 2);
    EXPECT_NEAR(r.PermanentGapingRatio, 0.15, 1e-12);

    AnalysisResults none;
    none.CombinationCount = 2;
    SummarizeCombinationReinforcement(m, shippedTables(), none);
    EXPECT_EQ(none.MinSlidingSafety, 100000000);
    EXPECT_EQ(none.GoverningCaseSliding, 1);
}

} // namespace

namespace {

// N 500 kN on the bare 2 x 2 x 0.6 m footing (V 560, V/A 140, W 4/3 m³, relief
// 40.5 kN/m both ways) with moments that give each pressure case.
struct PressureCase {
    const char* kind;
    double Mx, My;
    double corners[5];
    double myd, mxd;
};

class PressureCases : public testing::TestWithParam<PressureCase> {};

TEST_P(PressureCases, CornersAndDesignMoments)
{
    const PressureCase& c = GetParam();
    Model m = squareFooting();
    bareCollective(m, 500, c.Mx, c.My, 1, 0.1f);
    AnalysisResults r;
    AnalyseDesignCollectives(m, shippedTables(), r);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(r.SoilPressureCorners[1][k], c.corners[k], 1e-9) << c.kind << " corner " << k;
        EXPECT_NEAR(r.DesignSoilPressureCorners[1][k], c.corners[k], 1e-9) << c.kind << " corner " << k;
    }
    EXPECT_NEAR(r.DesignMomentMy[1], c.myd, 1e-9) << c.kind;
    EXPECT_NEAR(r.DesignMomentMx[1], c.mxd, 1e-9) << c.kind;
}

// Trapezoid 98 -> 182 kN/m² across the span: near side (98/3 + 131.6/6) * 0.64 * 2,
// far side (182/3 + 148.4/6) * 0.64 * 2, each less 40.5 * 0.8² / 2 = 12.96.
constexpr double kFar = (182.0 / 3 + 148.4 / 6) * 1.28 - 12.96;                             // 96.352
constexpr double kUniform = 280 * 0.32 - 12.96;                                             // 76.64
constexpr double kGapCorner = 2 * 560 / 3.0;                                                // 373.33
constexpr double kGapMoment = (kGapCorner / 3 + kGapCorner * 0.7 / 1.5 / 6) * 1.28 - 12.96; // 183.50
constexpr double kGapUniform = 250 * 0.32 - 12.96;                                          // 67.04

INSTANTIATE_TEST_SUITE_P(
    Kinds, PressureCases,
    testing::Values(
        PressureCase{"linear in x", 0, -56, {0, 98, 98, 182, 182}, kFar, kUniform},
        PressureCase{"linear in y", 56, 0, {0, 182, 98, 98, 182}, kUniform, kFar},
        PressureCase{"linear in both", 56, -56, {0, 140, 56, 140, 224}, kFar, kFar},
        PressureCase{
            "gaping joint towards y = 0", -280, 0, {0, 0, kGapCorner, kGapCorner, 0}, kGapUniform, kGapMoment}),
    [](const testing::TestParamInfo<PressureCase>& i) { return "case" + std::to_string(i.index); });

TEST(CaseLoads, BuoyancyReducesTheBaseLoad)
{
    struct Case {
        double level, V;
    } cases[] = {
        {0.5, 831.808 - (3.84 * 0.5 * (19 - 10) + 10 * 4 * 0.6)}, // above the top: lost soil weight too
        {-0.2, 831.808 - 10 * 4 * 0.4},                           // within the footing
    };
    for (const Case& c : cases) {
        Model m = squareFooting();
        m.CollectiveN[1] = 1000;
        m.GroundwaterAboveBase = true;
        m.GroundwaterLevel = c.level;
        m.BuoyantSoilUnitWeight = 10;
        AnalysisResults r;
        const CaseLoadSet loads = CollectiveCaseLoads(m, FootingGeometry(m), 1, r);
        EXPECT_NEAR(loads.V, c.V, 1e-9) << c.level;
    }
}

TEST(Sliding, CohesiveSoilInGroundwaterUsesTheEffectiveArea)
{
    Model m;
    m.Din1054Edition = 1;
    m.SoilKind = 2;
    m.UndrainedCohesion = 5;
    m.GroundwaterAboveBase = true;
    CaseLoadSet loads;
    loads.V = loads.frictionV = 500;
    loads.Hx = 100;
    loads.slidingFactor = 0.8;
    AnalysisResults r;
    // A' = (2 - 2 * 0.25) * 2 = 3 m², R = 15 kN against 80 kN
    EXPECT_NEAR(SlidingSafetyOf(m, FootingGeometry(m), loads, 0.25, 0, 1, r), 15.0 / 80, 1e-12);
    m.GroundwaterAboveBase = false; // friction again
    EXPECT_NEAR(SlidingSafetyOf(m, FootingGeometry(m), loads, 0.25, 0, 1, r), 500 * std::tan(30 * 3.1415 / 180) / 80,
                1e-9);
}

} // namespace

namespace {

TEST(Geometry, CantileversAtTheFacesAndAtTheCentre)
{
    // 200 x 160 x 50 cm, column 30 x 40 cm centred
    struct Case {
        short section;
        double farY, nearY, nearX, farX;
    } cases[] = {{1, 0.6, 0.6, 0.85, 0.85}, {2, 0.8, 0.6, 1.0, 0.85}};
    for (const Case& c : cases) {
        Model m;
        m.FootingWidthY = 160;
        m.ColumnAxisY = 80;
        m.FootingDepth = 50;
        m.ColumnWidthX = 30;
        m.ColumnWidthY = 40;
        m.BendingDesignSection = c.section;
        const PassGeometry g = FootingGeometry(m);
        EXPECT_NEAR(g.farY, c.farY, 1e-12) << c.section;
        EXPECT_NEAR(g.nearY, c.nearY, 1e-12) << c.section;
        EXPECT_NEAR(g.nearX, c.nearX, 1e-12) << c.section;
        EXPECT_NEAR(g.farX, c.farX, 1e-12) << c.section;
        EXPECT_NEAR(g.area, 3.2, 1e-12);
        EXPECT_NEAR(g.modulusMx, 2 * 1.6 * 1.6 / 6, 1e-12);
        EXPECT_NEAR(g.modulusMy, 1.6 * 4 / 6, 1e-12);
        EXPECT_NEAR(g.selfWeight, 40, 1e-12);
    }
}

} // namespace
