// Timber stress and stability checks and the maximum utilization, against
// values worked by hand to DIN 1052:2008 (C24: fm,k 24, ft,0,k 14, fc,0,k 21,
// fv,k 2 N/mm²; kmod 0.9, gamma,M 1.3 unless a case says otherwise).
#include "design_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/calculation_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

using namespace planeframe;
using namespace planeframe::test;

namespace {

// Load case 1 permanent, 2 snow; combination 1 = 1.35 G + 1.5 S (kmod 0.9),
// or G + 0 S (kmod 0.6) when the snow carries no load.
struct CheckSetup : DesignFixture {
    explicit CheckSetup(double snowPsi = 1.0)
    {
        m.LoadCaseCount = 2;
        m.LoadCaseCategory(1) = 1;
        m.LoadCaseCategory(2) = 2;
        m.CalculationMode = 3;
        setTerm(1, 1, 1, 1.35, 1);
        setTerm(1, 2, 2, 1.5, snowPsi);
    }
    int lfkSlot(int k) const { return m.LoadCaseCount + k; }
};

struct StressCase {
    const char* what;
    int code;
    double b, h;
    bool turned;
    double L;
    double M, N, V;
    double snowPsi;
    double etaSigma; // at every point
    double etaTauEnd, etaTauMid; // at x 0 and at L / 2
    double shape = ShapeRectangle; // row 11 as stored
};

class TimberStress : public ::testing::TestWithParam<StressCase> {};

} // namespace

TEST_P(TimberStress, UtilizationsByHand)
{
    const StressCase& c = GetParam();
    CheckSetup x(c.snowPsi);
    const int s = x.rectangle(c.code, c.b, c.h, 1100, c.turned);
    x.m.CrossSectionTable(s, CsSeries) = Cell(c.shape);
    x.beam(c.L, s);
    x.prepare();
    x.forces(x.lfkSlot(1), 1, c.M, c.N, c.V);
    x.run();
    const DesignState& d = x.d;
    for (int j : {0, 150, 300})
        EXPECT_NEAR(d.UtilizationStress(1, j), c.etaSigma, 5e-5) << j;
    EXPECT_NEAR(d.UtilizationShear(1, 0), c.etaTauEnd, 5e-5);
    EXPECT_NEAR(d.UtilizationShear(1, 150), c.etaTauMid, 5e-5);
    EXPECT_NEAR(d.MaxUtilizationStress(1), c.etaSigma, 5e-5);
    EXPECT_EQ(d.MaxUtilizationStressX(1), 0.0);
    EXPECT_EQ(d.GoverningLfkStress(1), 1.0);
    EXPECT_FALSE(d.StressNotCheckable(1));
}

// fm,d = 24 * 0.9 / 1.3 / 10 = 1.66154, fc,0,d 1.45385, ft,0,d 0.96923,
// fv,d 0.13846 kN/cm²; 10/20: A 200 cm², W 666.67 cm³.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimberStress,
    ::testing::Values(
        // sigma,m 1.5 / 1.66154
        StressCase{"bending", 11, 10, 20, false, 4, 10, 0, 0, 1, 0.90278, 0, 0},
        // + 0.25 / 1.45385, linear
        StressCase{"compression", 11, 10, 20, false, 4, 10, -50, 0, 1, 1.07474, 0, 0},
        // + 0.15 / 0.96923
        StressCase{"tension", 11, 10, 20, false, 4, 10, 30, 0, 1, 1.05754, 0, 0},
        // tau 1.5 * 20 / 200 = 0.15; 1.3 fv,d at 1.5 < x < 4.5 m
        StressCase{"shear softwood", 11, 10, 20, false, 6, 0, 0, 20, 1, 0, 1.08333, 0.83333},
        // no increase on a bar of 3 m
        StressCase{"shear short bar", 11, 10, 20, false, 3, 0, 0, 20, 1, 0, 1.08333, 1.08333},
        // D30: fv,d 0.20769, tau 0.225; hardwood gets no increase
        StressCase{"shear hardwood", 18, 10, 20, false, 6, 0, 0, 30, 1, 0, 1.08333, 1.08333},
        // G + 0 S: kmod 0.6, fm,d 1.10769; sigma,m 1.05
        StressCase{"kmod of the load-carrying terms", 11, 10, 20, false, 4, 7, 0, 0, 0, 0.94792, 0, 0},
        // GL24h 10/40: W 2666.67, sigma,m 0.75; k,h (600/400)^0.14 = 1.05841
        StressCase{"glulam size factor", 24, 10, 40, false, 4, 20, 0, 0, 1, 0.42648, 0, 0},
        StressCase{"glulam turned", 24, 10, 40, true, 4, 20, 0, 0, 1, 0.45139, 0, 0},
        // KERTO-S 10/60: W 6000, sigma,m 0.5; fm,d 3.32308 * (300/600)^0.12 = 3.05784
        StressCase{"lvl size factor", 32, 10, 60, false, 4, 30, 0, 0, 1, 0.16352, 0, 0},
        // A shape between two shape numbers gives no height, so no size
        // factor: 0.75 / 1.66154 and 0.5 / 3.32308
        StressCase{"glulam shape between two", 24, 10, 40, false, 4, 20, 0, 0, 1, 0.45139, 0, 0, 1.5},
        StressCase{"lvl shape between two", 32, 10, 60, false, 4, 30, 0, 0, 1, 0.15046, 0, 0, 1.5}),
    [](const ::testing::TestParamInfo<StressCase>& i) {
        std::string s = i.param.what;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(TimberStress, SizeFactors)
{
    EXPECT_NEAR(glulamHeightFactor(400), 1.05841, 5e-6);
    EXPECT_EQ(glulamHeightFactor(300), 1.1);
    EXPECT_EQ(glulamHeightFactor(600), 1.0);
    EXPECT_EQ(glulamHeightFactor(700), 1.0);
    EXPECT_NEAR(kertoHeightFactor(600), 0.92019, 5e-6);
    EXPECT_EQ(kertoHeightFactor(300), 1.0);
}

TEST(TimberStress, SidesSignsTiesAndAccidentalCombinations)
{
    CheckSetup x;
    Model& m = x.m;
    x.setTerm(2, 1, 1, 1.35, 1);
    x.setTerm(2, 2, 2, 1.5, 1);
    x.setTerm(3, 1, 1, 1.0, 1);
    x.setTerm(3, 2, 2, 1.0, 1);
    m.LfkAccidental(3) = true;
    x.beam(4, x.rectangle(11, 10, 20));
    x.prepare();
    // Equal magnitudes of opposite sign: sigma,o +-0.75 kN/cm².
    x.forces(x.lfkSlot(1), 1, 5, 0, 0);
    x.forces(x.lfkSlot(2), 1, -5, 0, 0);
    // Accidental: fm,d = 0.9 * 24 / 10 = 2.16; sigma,m 0.45 gives 0.20833.
    x.forces(x.lfkSlot(3), 1, 3, 0, 0);
    // Left 5, right -7 kNm: M -7, sigma,o +1.05; left 6, right -6: M 6, sigma,o -0.9.
    m.MomentLeft(x.lfkSlot(3), 100, 1) = 5;
    m.MomentRight(x.lfkSlot(3), 100, 1) = -7;
    m.MomentLeft(x.lfkSlot(3), 200, 1) = 6;
    m.MomentRight(x.lfkSlot(3), 200, 1) = -6;
    x.run();
    const DesignState& d = x.d;
    EXPECT_NEAR(d.StressTop(1, 0), 0.75, 1e-6);     // the later combination
    EXPECT_NEAR(d.StressBottom(1, 0), 0.75, 1e-6);  // the earlier combination
    EXPECT_NEAR(d.StressTop(1, 100), 1.05, 1e-6);
    EXPECT_NEAR(d.StressTop(1, 200), -0.9, 1e-6);
    EXPECT_EQ(d.GoverningLfkStress(1), 3.0);        // 7 / 6.6667 / 2.16 = 0.48611 at point 100
    EXPECT_NEAR(d.MaxUtilizationStress(1), 0.48611, 5e-5);
    EXPECT_NEAR(d.MaxUtilizationStressX(1), 100 * 4.0 / 300, 1e-6);
    EXPECT_FLOAT_EQ(d.KmodStress(1), 0.9f);
    EXPECT_NEAR(d.UtilizationStress(1, 0), 0.45139, 5e-5);
    EXPECT_NEAR(d.MaxStressTopAll, 1.05, 1e-6);
}

TEST(TimberStress, ChecksThatCannotBeMadeMarkTheBar)
{
    // A haunch of a shape without section values, and a combination whose
    // only term carries no load (kmod 0, so no design strength).
    for (const bool haunch : {true, false}) {
        CheckSetup x(haunch ? 1.0 : 0.0);
        if (!haunch)
            x.m.LfkTerms(2, 1, 1) = 0.0;
        const int a = x.rectangle(11, 10, 20);
        const int e = x.rectangle(11, 10, 30);
        if (haunch)
            x.m.CrossSectionTable(a, CsSeries) = Cell(ShapeCircle);
        x.beam(4, a, haunch ? e : a);
        x.m.BarBucklingBetaY(1) = Cell(1.0);
        x.prepare();
        x.forces(x.lfkSlot(1), 1, 10, -20, 20);
        x.run();
        EXPECT_TRUE(x.d.StressNotCheckable(1)) << haunch;
        EXPECT_TRUE(x.d.ShearNotCheckable(1)) << haunch;
        EXPECT_TRUE(x.d.BucklingNotCheckable(1)) << haunch;
        EXPECT_EQ(x.d.UtilizationStress(1, 150), 0.0f) << haunch;
    }
}

// A combination without terms has kmod 0 and no forces: nothing in it needs
// a check, so the bar keeps the results of the combination that loads it.
TEST(TimberStress, ACombinationWithoutLoadLeavesTheChecksOfTheOthers)
{
    CheckSetup x;
    Model& m = x.m;
    m.LfkCount = 2;
    m.LfkTermCount(2) = 0;
    x.beam(3, x.rectangle(11, 10, 20, 1100));
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaZ(1) = 1.0f;
    x.prepare();
    x.forces(x.lfkSlot(1), 1, 5, -50, 0);
    x.run();
    const DesignState& d = x.d;
    EXPECT_EQ(d.LfkKmod(2), 0.0f);
    EXPECT_FALSE(d.StressNotCheckable(1));
    EXPECT_FALSE(d.ShearNotCheckable(1));
    EXPECT_FALSE(d.BucklingNotCheckable(1));
    EXPECT_NEAR(d.UtilizationBucklingZ(1), 0.9253, 5e-5); // the beam-column case above
    EXPECT_GT(d.MaxUtilizationStress(1), 0.0);
}

TEST(TimberBuckling, KcByHand)
{
    // k = 0.5 (1 + beta,c (1 - 0.3) + 1): 1.07 and 1.035.
    EXPECT_NEAR(timberBucklingFactor(1.0, 0.2), 0.6893, 5e-5);
    EXPECT_NEAR(timberBucklingFactor(1.0, 0.1), 0.7681, 5e-5);
    EXPECT_EQ(timberBucklingFactor(0.2, 0.2), 1.0);
}

namespace {

struct BucklingCase {
    const char* what;
    int serviceClass;
    bool extraPermanent; // load cases 1 and 3 permanent -30 kN each, snow -10 kN
    double M, N;
    double etaY, etaZ, kcY, kcZ;
    double shape = ShapeRectangle; // row 11 as stored
};

class TimberBuckling : public ::testing::TestWithParam<BucklingCase> {};

} // namespace

TEST_P(TimberBuckling, InAndOutOfThePlane)
{
    const BucklingCase& c = GetParam();
    CheckSetup x;
    Model& m = x.m;
    m.ServiceClass = Int16(c.serviceClass);
    const int s = x.rectangle(11, 10, 20, 1100);
    m.CrossSectionTable(s, CsSeries) = Cell(c.shape);
    x.beam(3, s);
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaZ(1) = 1.0f;
    if (c.extraPermanent) {
        m.LoadCaseCount = 3;
        m.LoadCaseCategory(3) = 1;
        x.setTerm(1, 3, 3, 1.35, 1);
    }
    x.prepare();
    if (c.extraPermanent) {
        x.forces(1, 1, 0, -30, 0);
        x.forces(2, 1, 0, -10, 0);
        x.forces(3, 1, 0, -30, 0);
    }
    x.forces(x.lfkSlot(1), 1, c.M, c.N, 0);
    x.run();
    const DesignState& d = x.d;
    EXPECT_NEAR(d.TimberBucklingFactorY(1), c.kcY, 5e-5);
    EXPECT_NEAR(d.TimberBucklingFactorZ(1), c.kcZ, 5e-5);
    EXPECT_NEAR(d.UtilizationBucklingY(1), c.etaY, 5e-5);
    EXPECT_NEAR(d.UtilizationBucklingZ(1), c.etaZ, 5e-5);
    EXPECT_NEAR(d.MaxUtilizationBuckling(1), std::max(c.etaY, c.etaZ), 5e-5);
}

// C24 10/20, sk 3 m: lambda 51.96 / 103.92, E0,05 = 2/3 * 11000;
// lambda,rel 0.8851 / 1.7702, kc 0.7717 / 0.2822. sigma,c 0.25, sigma,m 0.75;
// eta,z = 0.25 / (kc,z fc,0,d) + 0.7 * 0.75 / 1.66154. With creep (share
// 81 / 96 = 0.84 > 0.7) lambda,rel grows by sqrt(1.8): kc 0.5533 / 0.1630.
// A shape between two shape numbers is no rectangle: km 1, eta,z =
// 0.25 / (0.28223 * 1.45385) + 0.75 / 1.66154 = 1.0607.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimberBuckling,
    ::testing::Values(BucklingCase{"beam column", 1, false, 5, -50, 0.6742, 0.9253, 0.7717, 0.2822},
                      BucklingCase{"creep", 2, true, 0, -96, 0.5967, 2.0259, 0.5533, 0.1630},
                      BucklingCase{"shape between two", 1, false, 5, -50, 0.6742, 1.0607, 0.7717, 0.2822, 1.5}),
    [](const ::testing::TestParamInfo<BucklingCase>& i) {
        std::string s = i.param.what;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

// Creep by the permanent share 1.35 NG / Nd (1.0 NG / Nd in an accidental
// combination), NG and Nd each the larger end magnitude, NG from load case 1
// and the other permanent load cases the combination names. Same bar as
// above in service class 2: kc 0.5533 / 0.1630 with creep, 0.7717 / 0.2822
// without.
TEST(TimberBuckling, PermanentShareDecidesTheCreep)
{
    const struct {
        const char* what;
        double gammaG;     // factor of the load-case-1 term; 0: load case 1 not named
        bool accidental;
        double g0, g300;   // load case 1 at the bar start and end
        double nd0, nd300; // the combination
        bool creep;
    } cases[] = {
        // 1.35 * 40 / 58 = 0.931, whatever factor the term carries
        {"G typed at 1.0", 1.0, false, -40, -40, -58, -58, true},
        // 1.35 * 20 / 15 = 1.8
        {"load case 1 not named", 0, false, -20, -20, -15, -15, true},
        // 1.35 * 30 / 40 = 1.01 from the magnitudes
        {"G in tension", 1.35, false, 30, 30, -40, -40, true},
        // 1.35 * 60 / 100 = 0.81, the two larger ends
        {"larger ends apart", 1.35, false, -60, -20, -70, -100, true},
        // 1.35 * 20 / 50 = 0.54
        {"small share", 1.35, false, -20, -20, -50, -50, false},
        // 1.0 * 40 / 50 = 0.8; with 1.35 it would be 1.08
        {"accidental 0.8", 1.0, true, -40, -40, -50, -50, true},
        // 1.0 * 30 / 50 = 0.6; with 1.35 it would be 0.81
        {"accidental 0.6", 1.0, true, -30, -30, -50, -50, false},
    };
    for (const auto& c : cases) {
        CheckSetup x;
        Model& m = x.m;
        m.ServiceClass = 2;
        x.beam(3, x.rectangle(11, 10, 20, 1100));
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.BarBucklingBetaZ(1) = 1.0f;
        if (c.gammaG == 0) {
            m.LfkTermCount(1) = 0;
            x.setTerm(1, 1, 2, 1.5, 1);
        } else {
            x.setTerm(1, 1, 1, c.gammaG, 1);
        }
        m.LfkAccidental(1) = c.accidental;
        x.prepare();
        x.forces(1, 1, 0, c.g0, 0);
        m.NormalLeft(1, ResultPoints, 1) = m.NormalRight(1, ResultPoints, 1) = float(c.g300);
        x.forces(x.lfkSlot(1), 1, 0, c.nd0, 0);
        m.NormalLeft(x.lfkSlot(1), ResultPoints, 1) = m.NormalRight(x.lfkSlot(1), ResultPoints, 1) = float(c.nd300);
        x.run();
        EXPECT_NEAR(x.d.TimberBucklingFactorY(1), c.creep ? 0.5533 : 0.7717, 5e-5) << c.what;
        EXPECT_NEAR(x.d.TimberBucklingFactorZ(1), c.creep ? 0.1630 : 0.2822, 5e-5) << c.what;
    }
}

// NG takes a second permanent load case only where the combination carries
// it. Load case 1 (G, N -10 kN), 2 (snow, -6) and 3 (permanent, -10), the
// combination 1.35 G1 + 1.5 S + f G3:
// - f = 1.35: Nd = 13.5 + 9 + 13.5 = 36, share 1.35 * 20 / 36 = 0.75: creep;
// - partial or combination factor 0: Nd = 13.5 + 9 = 22.5, share 1.35 * 10 /
//   22.5 = 0.6: no creep (with G3 counted it would be 1.2).
// Same bar as above in service class 2.
TEST(TimberBuckling, PermanentShareSkipsATermWithoutLoad)
{
    const struct {
        double gamma, psi; // of the load-case-3 term
        double nd;
        bool creep;
    } cases[] = {{1.35, 1, -36, true}, {1.35, 0, -22.5, false}, {0, 1, -22.5, false}};
    for (const auto& c : cases) {
        CheckSetup x;
        Model& m = x.m;
        m.ServiceClass = 2;
        m.LoadCaseCount = 3;
        m.LoadCaseCategory(3) = 1;
        x.setTerm(1, 3, 3, c.gamma, c.psi);
        x.beam(3, x.rectangle(11, 10, 20, 1100));
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.BarBucklingBetaZ(1) = 1.0f;
        x.prepare();
        x.forces(1, 1, 0, -10, 0);
        x.forces(2, 1, 0, -6, 0);
        x.forces(3, 1, 0, -10, 0);
        x.forces(x.lfkSlot(1), 1, 0, c.nd, 0);
        x.run();
        EXPECT_NEAR(x.d.TimberBucklingFactorY(1), c.creep ? 0.5533 : 0.7717, 5e-5) << c.gamma << " " << c.psi;
        EXPECT_NEAR(x.d.TimberBucklingFactorZ(1), c.creep ? 0.1630 : 0.2822, 5e-5) << c.gamma << " " << c.psi;
    }
}

// KERTO-S 10/60, sk,y 3 m, M 30 kNm, N -100 kN: lambda 17.32, E0,05 11500,
// lambda,rel 0.31692, kc 0.99812; fm,d 3.32308 without k,h (the stress check
// alone takes k,h 0.92019), fc,0,d 2.63077.
// eta,y = 0.5 / 3.32308 + 0.16667 / (0.99812 * 2.63077) = 0.21394, below the
// cross-section's 0.06335 + 0.16351 = 0.22687.
TEST(TimberBuckling, NoSizeFactorOnTheBendingStrength)
{
    CheckSetup x;
    x.beam(3, x.rectangle(32, 10, 60, 1380));
    x.m.BarBucklingBetaY(1) = Cell(1.0);
    x.m.BarBucklingBetaZ(1) = 0.0f;
    x.prepare();
    x.forces(x.lfkSlot(1), 1, 30, -100, 0);
    x.run();
    EXPECT_NEAR(x.d.TimberBucklingFactorY(1), 0.99812, 5e-5);
    EXPECT_NEAR(x.d.UtilizationBucklingY(1), 0.21394, 5e-5);
    EXPECT_NEAR(x.d.UtilizationStress(1, 150), 0.22687, 5e-5);
}

TEST(TimberBuckling, TensionAndZeroBucklingLengthsGiveNoUtilization)
{
    CheckSetup x;
    Model& m = x.m;
    x.beam(3, x.rectangle(11, 10, 20));
    x.beam(3, x.rectangle(11, 10, 20));
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaZ(1) = 1.0f;
    x.prepare();
    x.forces(x.lfkSlot(1), 1, 5, 40, 0);
    x.forces(x.lfkSlot(1), 2, 5, -40, 0);
    x.run();
    for (int b = 1; b <= 2; ++b) {
        EXPECT_EQ(x.d.MaxUtilizationBuckling(b), 0.0f) << b;
        EXPECT_EQ(x.d.TimberBucklingFactorY(b), 0.0) << b;
        EXPECT_FALSE(x.d.BucklingNotCheckable(b)) << b;
    }
}

TEST(MaxUtilization, BucklingStandsAtEveryPointOfItsBar)
{
    CheckSetup x;
    Model& m = x.m;
    x.beam(3, x.rectangle(11, 10, 20));
    x.beam(3, x.rectangle(37, 30, 50, 3000)); // concrete: not taken
    x.beam(3, x.rectangle(42, 10, 20, 21000)); // free section, its check did not run
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaZ(1) = 1.0f;
    x.prepare();
    x.forces(x.lfkSlot(1), 1, 5, -50, 0);
    x.forces(x.lfkSlot(1), 2, 5, -50, 0);
    x.run();
    const DesignState& d = x.d;
    for (int j : {0, 77, 300})
        EXPECT_NEAR(d.MaxUtilizationPerPoint(1, j), 0.9253, 5e-5) << j;
    EXPECT_EQ(d.MaxUtilizationBarX(1), 0.0f);
    EXPECT_NEAR(d.MaxUtilizationAll, 0.9253, 5e-5);
    for (int b = 2; b <= 3; ++b) {
        EXPECT_EQ(d.MaxUtilizationBar(b), 0.0) << b;
        EXPECT_EQ(d.MaxUtilizationPerPoint(b, 150), 0.0) << b;
    }
}

TEST(TimberDesign, SimpleBeamThroughTheCalculation)
{
    // 4 m, permanent 1 and snow 1.5 kN/m, 1.35 G + 1.5 S: q 3.6 kN/m,
    // M 7.2 kNm at midspan (sigma,m 1.08), V 7.2 kN at the supports (tau 0.054).
    DesignFixture x;
    Frame& f = x.f;
    Model& m = x.m;
    const int s = x.rectangle(11, 10, 20, 1100);
    f.node(0, 0, 0, 0, 1);
    f.node(4, 0, 1, 0, 1);
    f.bar(1, 2, s);
    m.LoadCaseCount = 2;
    m.LoadCaseCategory(1) = 1;
    m.LoadCaseCategory(2) = 2;
    f.lineLoadZ(1, 1, 1, 1);
    f.lineLoadZ(2, 1, 1.5, 1.5);
    x.setTerm(1, 1, 1, 1.35, 1);
    x.setTerm(1, 2, 2, 1.5, 1);
    Analysis a{m};
    CalculationRun run{a};
    {
        platform::test::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        run.ComStartCal_Click();
    }
    ASSERT_TRUE(m.ResultsPresent);
    CountBarsByMaterial(m);
    ASSERT_EQ(m.TimberBarCount, 1);
    x.run();
    const DesignState& d = x.d;
    EXPECT_NEAR(d.MaxUtilizationStress(1), 0.65, 5e-5);
    EXPECT_NEAR(d.MaxUtilizationStressX(1), 2.0, 1e-6);
    EXPECT_EQ(d.GoverningLfkStress(1), 1.0);
    EXPECT_FLOAT_EQ(d.KmodStress(1), 0.9f);
    EXPECT_NEAR(d.MaxUtilizationShear(1), 0.39, 5e-5);
    EXPECT_EQ(d.MaxUtilizationShearX(1), 0.0);
    EXPECT_NEAR(d.MaxUtilizationBar(1), 0.65, 5e-5);
}

// A negative area, section modulus, gamma,M or kmod would give a negative
// utilisation, which reads as passed: the checks say they cannot be made.
TEST(TimberStress, NegativeValuesTheChecksDivideByLeaveThemUnmade)
{
    // shear: whether the shear check needs the value (Wo and Wu enter only
    // the normal stresses).
    const struct Case {
        const char* what;
        std::function<void(Model&, int)> set;
        bool shear;
    } cases[] = {
        {"A -200", [](Model& m, int s) { m.CrossSectionTable(s, CsArea) = Cell(-200); }, true},
        {"Wo -666.67", [](Model& m, int s) { m.CrossSectionTable(s, CsWo) = Cell(-666.67); }, false},
        {"Wu -666.67", [](Model& m, int s) { m.CrossSectionTable(s, CsWu) = Cell(-666.67); }, false},
        {"gamma,M -1.3", [](Model& m, int) { m.TimberGammaM = -1.3f; }, true},
        {"kmod -0.9",
         [](Model& m, int) {
             for (int i = 1; i <= ServiceClasses; ++i)
                 for (int j = 1; j <= LoadDurations; ++j)
                     m.KmodTable(i, j) = -0.9f;
         },
         true},
    };
    for (const Case& c : cases) {
        CheckSetup x;
        const int s = x.rectangle(11, 10, 20);
        x.beam(4, s);
        x.m.BarBucklingBetaY(1) = Cell(1.0);
        c.set(x.m, s);
        x.prepare();
        x.forces(x.lfkSlot(1), 1, 10, -20, 20);
        x.run();
        EXPECT_TRUE(x.d.StressNotCheckable(1)) << c.what;
        EXPECT_EQ(bool(x.d.ShearNotCheckable(1)), c.shear) << c.what;
        EXPECT_TRUE(x.d.BucklingNotCheckable(1)) << c.what;
        EXPECT_EQ(x.d.MaxUtilizationStress(1), 0.0) << c.what;
        if (c.shear)
            EXPECT_EQ(x.d.MaxUtilizationShear(1), 0.0) << c.what;
        else // tau 1.5 * 20 / 200 = 0.15 against fv,d 2 * 0.9 / 1.3 / 10
            EXPECT_NEAR(x.d.MaxUtilizationShear(1), 0.15 / (2 * 0.9 / 1.3 / 10), 5e-5) << c.what;
    }
}

// A section value not above 0 leaves unmade only the checks that the point's
// load needs it for: Wo and Wu enter with a moment alone, and an unloaded bar
// has nothing to check.
TEST(TimberStress, SectionValuesNotAbove0OnlyWhereTheLoadNeedsThem)
{
    const auto setup = [](double A, double W, double M, double N, double V) {
        auto x = std::make_unique<CheckSetup>();
        const int s = x->rectangle(11, 10, 20);
        x->beam(4, s);
        x->m.BarBucklingBetaY(1) = Cell(1.0);
        x->m.CrossSectionTable(s, CsArea) = Cell(A);
        x->m.CrossSectionTable(s, CsWo) = Cell(W);
        x->m.CrossSectionTable(s, CsWu) = Cell(W);
        x->prepare();
        x->forces(x->lfkSlot(1), 1, M, N, V);
        x->run();
        return x;
    };
    // Compression alone on Wo = Wu = -666.67: sigma 20 / 200 = 0.1 against
    // fc,0,d 21 * 0.9 / 1.3 / 10.
    {
        const auto x = setup(200, -666.67, 0, -20, 0);
        EXPECT_FALSE(x->d.StressNotCheckable(1));
        EXPECT_FALSE(x->d.ShearNotCheckable(1));
        EXPECT_FALSE(x->d.BucklingNotCheckable(1));
        const double eta = 0.1 / (21 * 0.9 / 1.3 / 10);
        EXPECT_NEAR(x->d.MaxUtilizationStress(1), eta, 5e-5);
        EXPECT_NEAR(x->d.StressTop(1, 150), -0.1, 1e-6);
        EXPECT_GE(x->d.UtilizationBucklingY(1), eta - 5e-5); // kc at most 1
    }
    // Nothing loads a bar of negative section values.
    for (const double A : {-200.0, 0.0}) {
        const auto x = setup(A, -666.67, 0, 0, 0);
        EXPECT_FALSE(x->d.StressNotCheckable(1)) << A;
        EXPECT_FALSE(x->d.ShearNotCheckable(1)) << A;
        EXPECT_FALSE(x->d.BucklingNotCheckable(1)) << A;
        EXPECT_EQ(x->d.MaxUtilizationStress(1), 0.0) << A;
    }
    // A moment on Wo -666.67 leaves the normal stresses and buckling unmade,
    // not the shear.
    {
        const auto x = setup(200, -666.67, 10, -20, 20);
        EXPECT_TRUE(x->d.StressNotCheckable(1));
        EXPECT_FALSE(x->d.ShearNotCheckable(1));
        EXPECT_TRUE(x->d.BucklingNotCheckable(1));
    }
}
