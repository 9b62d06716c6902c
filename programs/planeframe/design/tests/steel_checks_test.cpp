// Steel checks to DIN 18800 against values worked by hand. Section values are
// injected after the preparation, so the cases do not depend on the tables.
#include "design_fixture.h"

#include "programs/planeframe/design/steel_checks.h"
#include "programs/planeframe/model/material_classes.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/calculation_run.h"
#include "programs/planeframe/model/sections/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

using namespace planeframe;
using namespace planeframe::test;

namespace {

struct Injected {
    double A = 0, Wo = 0, Wu = 0, Aq = 0, I = 0, Npl = 0, Vpl = 0, Mpl = 0;
};

struct SteelSetup : DesignFixture {
    SteelSetup()
    {
        m.LoadCaseCount = 1;
        m.CalculationMode = 3;
        m.SteelGammaM = 1.1f;
    }
    int slot(int k) const { return m.LoadCaseCount + k; }
    void combinations(int count)
    {
        for (int k = 1; k <= count; ++k)
            setTerm(k, 1, 1, 1.0, 1.0);
    }
    // A rolled profile of code 1/2 in series 'series', row 1 of the table.
    int rolled(int code, int series, std::initializer_list<double> cols, bool turned = false)
    {
        const int s = f.section(21000, 10, 100);
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, CsSeries) = Cell(series);
        m.CrossSectionTable(s, CsProfileIndex) = Cell(1);
        m.CrossSectionTable(s, CsOrientation) = Cell(turned ? 1 : 2);
        profiles.setCount(series, 1);
        int c = 2;
        for (double v : cols)
            profiles.setValue(series, c++, 1, Cell(v));
        return s;
    }
    int typical(int code, int shape, std::array<double, 6> dims, bool turned = false)
    {
        const int s = f.section(21000, 10, 100);
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, CsSeries) = Cell(shape);
        for (int r = 0; r < 6; ++r)
            m.CrossSectionTable(s, 13 + r) = Cell(dims[std::size_t(r)]);
        m.CrossSectionTable(s, CsOrientation) = Cell(turned ? 1 : 2);
        return s;
    }
    int method(int bar, int value)
    {
        m.SteelDesignMethod(bar) = Int16(value);
        return bar;
    }
    // Preparation, injected section values at every point, then the checks.
    void run(const Injected& v)
    {
        AllocateDesignArrays(m, d);
        PrepareDesignSectionValues(m, d);
        PrepareBucklingData(m, d);
        for (int b = 1; b <= m.barCount(); ++b)
            for (int j = 0; j <= ResultPoints; ++j) {
                const auto put = [&](int slot, double x) {
                    if (x != 0.0)
                        d.DesignSectionValues(slot, j, b) = float(x);
                };
                put(DsArea, v.A);
                put(DsWo, v.Wo);
                put(DsWu, v.Wu);
                put(DsShearArea, v.Aq);
                put(DsInertia, v.I);
                put(DsNpl, v.Npl);
                put(DsVpl, v.Vpl);
                put(DsMpl, v.Mpl);
            }
        checks();
    }
    void checks()
    {
        ComputeSteelStresses(m, d);
        CheckSteelElasticElastic(m, profiles, d);
        CheckSteelElasticPlastic(m, profiles, d);
        CheckSteelBuckling(m, d);
    }
};

// IPE 200: h 200, b 100, tw 5.6, tf 8.5, r 12 mm.
constexpr std::initializer_list<double> kIpe200 = {200, 100, 5.6, 8.5, 12};

// Values of a unit section: sigma = N + M (kN/cm²) at the edges.
const Injected kUnit{1, 100, 100, 1, 0, 0, 0, 0};

} // namespace

// IPE 200, S235, gamma,M 1.1: N -200 kN, M 20 kNm, V 30 kN; A 28.48, W 194.3,
// Aq 10.72; Npl = 28.48 * 21.8, Mpl = 220.6 * 21.8, Vpl = 10.72 * 21.8 / sqrt 3.
TEST(SteelHandCase, IpeTwoHundredElasticPlasticAndBuckling)
{
    SteelSetup x;
    const int s = x.rolled(1, 1, kIpe200);
    x.beam(4, s);
    x.beam(4, s);
    x.prepare();
    x.method(1, 1);
    x.method(2, 2);
    x.combinations(1);
    x.forces(x.slot(1), 1, 20, -200, 30);
    x.forces(x.slot(1), 2, 20, -200, 30);
    for (int b : {1, 2}) {
        x.m.MinNormal(x.slot(1), b) = -200;
        x.m.MaxMoment(x.slot(1), b) = 20;
    }
    Injected v{28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8};
    // Buckling data of the hand case: sk,y 4 m (lambda,bar 0.521, curve b
    // kappa 0.875), sk,z 2 m (lambda,bar 0.961, kappa 0.622).
    x.run(v);
    for (int b : {1, 2}) {
        x.d.BucklingLengthY(b) = 4;
        x.d.BucklingLengthZ(b) = 2;
        x.d.RelativeSlendernessY(b) = 0.521;
        x.d.BucklingReductionY(b) = 0.875;
        x.d.BucklingReductionZ(b) = 0.622;
    }
    x.d.UtilizationBucklingY.fill(0);
    x.d.UtilizationBucklingZ.fill(0);
    x.d.MaxUtilizationBuckling.fill(0);
    CheckSteelBuckling(x.m, x.d);
    const DesignState& d = x.d;
    EXPECT_NEAR(d.StressTop(1, 150), -17.316, 5e-4);
    EXPECT_NEAR(d.StressBottom(1, 150), 3.271, 5e-4);
    EXPECT_NEAR(d.ShearStress(1, 150), 2.799, 5e-4);
    EXPECT_NEAR(d.EquivalentStress(1, 150), 17.981, 5e-4);
    EXPECT_NEAR(d.UtilizationStress(1, 150), 0.794, 5e-4);
    EXPECT_NEAR(d.UtilizationShear(1, 150), 0.222, 5e-4);
    EXPECT_EQ(d.UtilizationEquivalent(1, 150), 0.0f);
    EXPECT_NEAR(d.WebSlenderness(1), 28.39, 5e-3);
    // Flange outstand (b/2 - r) / tf = 38 / 8.5 = 4.4706.
    EXPECT_NEAR(d.FlangeSlenderness(1), 4.4706, 5e-4);
    EXPECT_NEAR(d.WebSlendernessLimit(1), 93.13, 5e-2);
    EXPECT_NEAR(d.FlangeSlendernessLimit(1), 14.51, 5e-3);
    EXPECT_NEAR(d.MaxUtilizationWebSlenderness(1), 0.305, 5e-4);
    EXPECT_NEAR(d.MaxUtilizationFlangeSlenderness(1), 4.4706 / 14.514, 5e-4);
    EXPECT_TRUE(d.BtCheckDone(1));
    // The plastic bar only, and its b/t with the same limits.
    EXPECT_EQ(d.UtilizationStress(2, 150), 0.0f);
    EXPECT_NEAR(d.UtilizationNpl(2, 150), 0.322, 5e-4);
    EXPECT_NEAR(d.UtilizationMpl(2, 150), 0.416, 5e-4);
    EXPECT_NEAR(d.UtilizationVpl(2, 150), 0.222, 5e-4);
    EXPECT_NEAR(d.UtilizationInteraction(2, 150), 0.696, 5e-4);
    // The plastic bar against the elastic-plastic limits (DIN 18800-1 Tab. 15,
    // S235): N 200 kN exceeds the web's 15.9 * 0.56 * 21.82 = 194.3 kN, so
    // the whole web is compressed, 28.39 / 37 = 0.767; flange 4.4706 / 11.
    EXPECT_NEAR(d.MaxUtilizationWebSlenderness(2), 28.393 / 37, 5e-4);
    EXPECT_NEAR(d.MaxUtilizationFlangeSlenderness(2), 4.4706 / 11, 5e-4);
    EXPECT_NEAR(d.WebSlendernessLimit(2), 37.0, 1e-9);
    EXPECT_NEAR(d.FlangeSlendernessLimit(2), 11.0, 1e-6);
    EXPECT_TRUE(d.BtCheckDone(2));
    // eta,Ki = pi² 21000 1943 / (400² 1.1 200) = 11.44; psi 1: beta,M 1.10.
    EXPECT_NEAR(d.BucklingMomentFactor(1), 1.10, 1e-6);
    EXPECT_NEAR(d.BucklingDeltaN(1), 0.0483, 5e-4);
    EXPECT_NEAR(d.UtilizationBucklingY(1), 0.874, 5e-4);
    EXPECT_NEAR(d.UtilizationBucklingZ(1), 0.518, 5e-4);
    EXPECT_NEAR(d.MaxUtilizationBuckling(1), 0.874, 5e-4);
}

// The same column at gamma,M 1.2: N,pl,d = 620.86 * 1.1/1.2 = 569.13 kN,
// M,pl,d = 4809.1 * 1.1/1.2 = 4408.3 kNcm; r = 200 / (0.875 * 569.13) = 0.4016,
// delta,n 0.0499, eta,y = 0.4016 + 1.1 * 2000 / 4408.3 + 0.0499 = 0.9506;
// eta,z = 200 / (0.622 * 569.13) = 0.5650. An accidental combination takes
// N,pl = 28.48 * 21.8 = 620.86 kN and M,pl = 220.6 * 21.8 = 4809.1 kNcm as
// they stand (fy/1.1) and eta,Ki without gamma,M: eta,Ki = pi² 21000 1943 /
// (400² 200) = 12.58, psi 1: beta,M = max(1.10, 1 - 1/12.58) = 1.10;
// r = 200 / (0.875 * 620.86) = 0.3682, delta,n = 0.3682 * 0.6318 * 0.875²
// * 0.521² = 0.0483, eta,y = 0.3682 + 1.1 * 2000 / 4809.1 + 0.0483 = 0.8740;
// eta,z = 200 / (0.622 * 620.86) = 0.5179.
TEST(SteelBuckling, PartialFactorOnTheResistances)
{
    for (const bool accidental : {false, true}) {
        SteelSetup x;
        x.m.SteelGammaM = 1.2f;
        x.beam(4, x.rolled(1, 1, kIpe200));
        x.prepare();
        x.method(1, 1);
        x.combinations(1);
        x.m.LfkAccidental(1) = accidental;
        x.forces(x.slot(1), 1, 20, -200, 30);
        x.m.MinNormal(x.slot(1), 1) = -200;
        x.m.MaxMoment(x.slot(1), 1) = 20;
        x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
        x.d.BucklingLengthY(1) = 4;
        x.d.BucklingLengthZ(1) = 2;
        x.d.RelativeSlendernessY(1) = 0.521;
        x.d.BucklingReductionY(1) = 0.875;
        x.d.BucklingReductionZ(1) = 0.622;
        x.d.UtilizationBucklingY.fill(0);
        x.d.UtilizationBucklingZ.fill(0);
        x.d.MaxUtilizationBuckling.fill(0);
        CheckSteelBuckling(x.m, x.d);
        if (!accidental) {
            EXPECT_NEAR(x.d.UtilizationBucklingY(1), 0.9506, 5e-4);
            EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 0.5650, 5e-4);
        } else {
            EXPECT_NEAR(x.d.BucklingMomentFactor(1), 1.10, 1e-6);
            EXPECT_NEAR(x.d.BucklingDeltaN(1), 0.0483, 5e-4);
            EXPECT_NEAR(x.d.UtilizationBucklingY(1), 0.8740, 5e-4);
            EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 0.5179, 5e-4);
        }
    }
}

// A plastic bar whose section has no plastic resistances is not checkable:
// its quotients would otherwise read 0, a passed check.
TEST(SteelHandCase, PlasticCheckWithoutPlasticValuesIsNotPassed)
{
    SteelSetup x;
    const int s = x.rolled(1, 1, kIpe200);
    x.beam(4, s);
    x.beam(4, s);
    x.prepare();
    x.method(1, 2);
    x.method(2, 2);
    x.combinations(1);
    for (int b : {1, 2})
        x.forces(x.slot(1), b, 20, -200, 30);
    Injected v{28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8};
    x.run(v);
    // Bar 2 loses its plastic moment at one point.
    x.d.DesignSectionValues(DsMpl, 150, 2) = 0;
    x.d.MaxUtilizationNpl.fill(0);
    CheckSteelElasticPlastic(x.m, x.profiles, x.d);
    EXPECT_FALSE(x.d.PlasticNotCheckable(1));
    EXPECT_NEAR(x.d.MaxUtilizationNpl(1), 0.322, 5e-4);
    EXPECT_TRUE(x.d.PlasticNotCheckable(2));
    EXPECT_TRUE(x.d.MplNotCheckable(2));
    // Its N,pl stands, and so does n at every point.
    EXPECT_FALSE(x.d.NplNotCheckable(2));
    EXPECT_NEAR(x.d.MaxUtilizationNpl(2), 0.322, 5e-4);
}

// A missing plastic resistance matters only where the point's load needs it,
// and only for its own ratio and the interaction; the other ratios stand.
// IPE 200, S235, gamma,M 1.1, N -200 kN, M 20 kNm; Npl 620.86, Mpl 4809.08.
// n = 0.3221, m = 0.4159, and without shear n + 0.9 m = 0.6964.
TEST(SteelHandCase, PlasticCheckNeedsOnlyTheResistancesTheLoadUses)
{
    struct Case {
        const char* name;
        double N, M, V;
        bool dropNpl, dropMpl, dropVpl;
        bool nUnmade, mUnmade, vUnmade;
    };
    const Case cases[] = {
        {"no shear, no V,pl", -200, 20, 0, false, false, true, false, false, false},
        {"no normal force, no N,pl", 0, 20, 0, true, false, false, false, false, false},
        {"no moment, no M,pl", -200, 0, 0, false, true, false, false, false, false},
        {"shear without V,pl", -200, 20, 30, false, false, true, false, false, true},
        {"normal force without N,pl", -200, 20, 0, true, false, false, true, false, false},
        {"moment without M,pl", -200, 20, 0, false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        const int s = x.rolled(1, 1, kIpe200);
        x.beam(4, s);
        x.prepare();
        x.method(1, 2);
        x.combinations(1);
        x.forces(x.slot(1), 1, c.M, c.N, c.V);
        x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
        for (int j = 0; j <= ResultPoints; ++j)
            for (auto [slot, drop] : {std::pair{DsNpl, c.dropNpl}, {DsMpl, c.dropMpl}, {DsVpl, c.dropVpl}})
                if (drop)
                    x.d.DesignSectionValues(slot, j, 1) = 0;
        AllocateDesignArrays(x.m, x.d);
        x.checks();
        const bool anyUnmade = c.nUnmade || c.mUnmade || c.vUnmade;
        EXPECT_EQ(bool(x.d.PlasticNotCheckable(1)), anyUnmade) << c.name;
        EXPECT_EQ(bool(x.d.NplNotCheckable(1)), c.nUnmade) << c.name;
        EXPECT_EQ(bool(x.d.MplNotCheckable(1)), c.mUnmade) << c.name;
        EXPECT_EQ(bool(x.d.VplNotCheckable(1)), c.vUnmade) << c.name;
        const double n = -c.N / (28.48 * 21.8), mm = 100.0 * c.M / (220.6 * 21.8);
        EXPECT_NEAR(x.d.MaxUtilizationNpl(1), c.nUnmade ? 0.0 : n, 5e-4) << c.name;
        EXPECT_NEAR(x.d.MaxUtilizationMpl(1), c.mUnmade ? 0.0 : mm, 5e-4) << c.name;
        EXPECT_NEAR(x.d.UtilizationNpl(1, 150), c.nUnmade ? 0.0 : n, 5e-4) << c.name;
        EXPECT_NEAR(x.d.UtilizationMpl(1, 150), c.mUnmade ? 0.0 : mm, 5e-4) << c.name;
        EXPECT_NEAR(x.d.MaxUtilizationVpl(1), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(x.d.MaxUtilizationInteraction(1), anyUnmade ? 0.0 : n > 0.1 ? n + 0.9 * mm : mm, 5e-4) << c.name;
    }
}

TEST(SteelHandCase, ReductionFactorsAndMomentFactor)
{
    // DIN 18800-2 kappa at lambda,bar 0.521 (a 0.918, b 0.875) and 0.961 (b 0.622).
    EXPECT_NEAR(steelBucklingReduction(0.521, imperfectionFactor(1)), 0.918, 1e-3);
    EXPECT_NEAR(steelBucklingReduction(0.521, imperfectionFactor(2)), 0.875, 1e-3);
    EXPECT_NEAR(steelBucklingReduction(0.961, imperfectionFactor(2)), 0.622, 1e-3);
    // beta,M: psi 1 -> 1.10; psi 0 -> max(0.66, 1 - 1/11.44) = 0.913; floor 0.44.
    EXPECT_NEAR(momentFactor(1.0, 11.44), 1.10, 1e-9);
    EXPECT_NEAR(momentFactor(0.0, 11.44), 0.9126, 1e-4);
    EXPECT_NEAR(momentFactor(-1.0, 0.0), 0.44, 1e-9);
    // A negative eta,Ki (a negative I) bounds beta,psi as well: 1 + 1/11.44.
    EXPECT_NEAR(momentFactor(0.0, -11.44), 1.0874, 1e-4);
    // Curve a: r = 200/(0.918 * 620.86) = 0.3509, Delta n 0.0487.
    const double phi = 0.5 * (1 + 0.21 * (0.521 - 0.2) + 0.521 * 0.521); // curve a
    const double kappaA = 1 / (phi + std::sqrt(phi * phi - 0.521 * 0.521));
    const BucklingY a = bucklingAboutY(200 / 620.864, kappaA, 0.521, 2000 / 4809.08, 1.1);
    EXPECT_NEAR(a.eta, 0.861, 5e-4);
}

namespace {

struct ElasticCase {
    const char* what;
    int code;
    double row30;
    float gammaM;
    bool accidental;
    double sigmaO, sigmaU;
    double etaSigma;
};

class SteelElastic : public ::testing::TestWithParam<ElasticCase> {};

} // namespace

TEST_P(SteelElastic, DesignStrengthByGradeAndCombination)
{
    const ElasticCase& c = GetParam();
    SteelSetup x;
    x.m.SteelGammaM = c.gammaM;
    const int s = x.typical(c.code, ShapeRectangle, {10, 10, 0, 0, 0, 0});
    if (c.code == FreeSectionCode)
        x.m.CrossSectionTable(s, 30) = Cell(c.row30);
    x.beam(2, s);
    x.prepare();
    x.method(1, 1);
    x.combinations(1);
    x.m.LfkAccidental(1) = c.accidental;
    x.forces(x.slot(1), 1, (c.sigmaU - c.sigmaO) / 2, (c.sigmaO + c.sigmaU) / 2, 0);
    x.run(kUnit);
    EXPECT_NEAR(x.d.UtilizationStress(1, 100), c.etaSigma, 1e-5);
    EXPECT_NEAR(x.d.MaxUtilizationStress(1), c.etaSigma, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteelElastic,
    ::testing::Values(ElasticCase{"S235 ordinary: 15 / 21.818", 1, 0, 1.1f, false, -15, 10, 0.6875},
                      ElasticCase{"S235 accidental: 15 / 24", 1, 0, 1.1f, true, -15, 10, 0.625},
                      ElasticCase{"S355 ordinary: 15 / 32.727", 4, 0, 1.1f, false, -15, 10, 0.458333},
                      ElasticCase{"free 32.7 at gamma 1.0: 15 / 32.7", 42, 32.7, 1.0f, false, -15, 10, 0.458716},
                      ElasticCase{"free 32.7 accidental: 15 / 36", 42, 32.7, 1.0f, true, -15, 10, 0.416667},
                      // Only the exact marker makes a free section steel.
                      ElasticCase{"free 32.7 held in single precision", 42, double(32.7f), 1.0f, true, -15, 10,
                                  0.0}),
    [](const auto& info) { return std::string(1, char('a' + info.index)); });

// Each combination is checked with its own gamma,M: combination 1 ordinary
// sigma -22.5, combination 2 accidental sigma -21.0 and tau 5.0 (sigma,v 22.72).
TEST(SteelElasticMends, StrengthOfEachCombinationAndMethodZero)
{
    SteelSetup x;
    const int s = x.typical(1, ShapeRectangle, {10, 10, 0, 0, 0, 0});
    x.beam(2, s);
    x.beam(2, s);
    x.prepare();
    x.method(1, 1);
    x.method(2, 0);
    x.combinations(2);
    x.m.LfkAccidental(2) = true;
    for (int b : {1, 2}) {
        x.forces(x.slot(1), b, 0, -22.5, 0);
        x.forces(x.slot(2), b, 0, -21.0, 5.0);
    }
    x.run(kUnit);
    const DesignState& d = x.d;
    for (int b : {1, 2}) {
        // Point 0 is where combination 2 raised the bar's sigma,v maximum.
        EXPECT_NEAR(d.EquivalentStress(b, 0), std::sqrt(21.0 * 21.0 + 75.0), 1e-4);
        EXPECT_EQ(d.GoverningLfkPerPoint(b, 0), 2);
        for (int j : {0, 10})
            EXPECT_NEAR(d.UtilizationStress(b, j), 22.5 / 24 * 1.1, 1e-5) << b; // 1.0313, not 0.9375
        EXPECT_NEAR(d.MaxUtilizationStress(b), 1.03125, 1e-5);
        EXPECT_EQ(d.GoverningLfkStress(b), 1.0);
        // tau only in the accidental one: 5 / (24 / sqrt 3)
        EXPECT_NEAR(d.MaxUtilizationShear(b), 5.0 * std::sqrt(3.0) / 24.0, 1e-5);
        EXPECT_EQ(d.GoverningLfkShear(b), 2.0);
    }
}

// The equivalent-stress check is waived on the point's own ratios over all
// combinations: combination 1 sigma 18, tau 1 (0.825 / 0.079), combination 2
// sigma 2, tau 10 (0.092 / 0.794). Neither alone passes 0.5 twice, the point
// does: eta Sigma,V = sqrt(18² + 3) / 21.818 = 0.8288, from combination 1.
TEST(SteelElastic, EquivalentStressWaivedOnThePointRatios)
{
    SteelSetup x;
    x.beam(2, x.typical(1, ShapeRectangle, {10, 10, 0, 0, 0, 0}));
    x.prepare();
    x.method(1, 1);
    x.combinations(2);
    x.forces(x.slot(1), 1, 0, -18, 1);
    x.forces(x.slot(2), 1, 0, -2, 10);
    x.m.SteelLocalPlasticity = false;
    x.run(kUnit);
    const double fyd = 24 / 1.1;
    EXPECT_NEAR(x.d.UtilizationStress(1, 50), 18 / fyd, 1e-5);
    EXPECT_NEAR(x.d.UtilizationShear(1, 50), 10 * std::sqrt(3.0) / fyd, 1e-5);
    EXPECT_NEAR(x.d.UtilizationEquivalent(1, 50), std::sqrt(327.0) / fyd, 1e-5);
    EXPECT_NEAR(x.d.MaxUtilizationEquivalent(1), 0.82881, 5e-5);
    EXPECT_EQ(x.d.GoverningLfkEquivalent(1), 1.0);
}

// Two points tie at a bar's largest value when combination 1 puts N -15 kN
// and V 8 kN at point 20 and N -5, V 3 at point 10, and combination 2 the
// mirror (section values of 1: sigma = N, tau = V). Of the elastic checks
// the lower point keeps the maximum, its x and its combination: eta Sigma
// 15 / 21.818 = 0.6875, eta Tau 8 sqrt 3 / 21.818 = 0.6351, eta Sigma,V
// sqrt(225 + 192) / 21.818 = 0.9359, IPE 200 web 28.393 against
// 37.8 sqrt(240 / (1.1 150)) = 45.589, 0.6228, flange 4.4706 against
// 305 sqrt(0.578 / (1.34 1.1 150)) = 15.594, 0.2867. The elastic-plastic
// check keeps the first in combination order: point 20 of combination 1.
TEST(SteelElastic, TieOfTwoPointsKeepsTheLowerPoint)
{
    SteelSetup x;
    const int s = x.rolled(1, 1, kIpe200);
    x.beam(2, s);
    x.beam(2, s);
    x.prepare();
    x.method(1, 1);
    x.method(2, 2);
    x.combinations(2);
    x.m.SteelLocalPlasticity = false;
    for (int b : {1, 2})
        for (const auto& [k, j, N, V] :
             {std::tuple{1, 20, -15.0, 8.0}, {1, 10, -5.0, 3.0}, {2, 10, -15.0, 8.0}, {2, 20, -5.0, 3.0}}) {
            x.m.NormalLeft(x.slot(k), j, b) = x.m.NormalRight(x.slot(k), j, b) = float(N);
            x.m.ShearLeft(x.slot(k), j, b) = x.m.ShearRight(x.slot(k), j, b) = float(V);
        }
    x.run({1, 100, 100, 1, 0, 100, 100, 1000});
    const DesignState& d = x.d;
    const double x10 = 2.0 * 10 / 300, x20 = 2.0 * 20 / 300;
    const double fyd = 24 / 1.1;
    EXPECT_NEAR(d.MaxUtilizationStress(1), 15 / fyd, 1e-6);
    EXPECT_NEAR(d.MaxUtilizationStressX(1), x10, 1e-6);
    EXPECT_EQ(d.GoverningLfkStress(1), 2.0);
    EXPECT_NEAR(d.MaxUtilizationShear(1), 8 * std::sqrt(3.0) / fyd, 1e-6);
    EXPECT_NEAR(d.MaxUtilizationShearX(1), x10, 1e-6);
    EXPECT_EQ(d.GoverningLfkShear(1), 2.0);
    EXPECT_NEAR(d.MaxUtilizationEquivalent(1), 0.93594, 5e-5);
    EXPECT_NEAR(d.MaxUtilizationEquivalentX(1), x10, 1e-6);
    EXPECT_EQ(d.GoverningLfkEquivalent(1), 2.0);
    EXPECT_NEAR(d.MaxUtilizationWebSlenderness(1), 0.6228, 5e-5);
    EXPECT_NEAR(d.WebSlendernessLimit(1), 45.589, 5e-3);
    EXPECT_NEAR(d.MaxUtilizationWebSlendernessX(1), x10, 1e-6);
    EXPECT_EQ(d.GoverningLfkWebSlenderness(1), 2.0);
    EXPECT_NEAR(d.MaxUtilizationFlangeSlenderness(1), 0.2867, 5e-5);
    EXPECT_NEAR(d.FlangeSlendernessLimit(1), 15.594, 5e-3);
    EXPECT_NEAR(d.MaxUtilizationFlangeSlendernessX(1), x10, 1e-6);
    EXPECT_EQ(d.GoverningLfkFlangeSlenderness(1), 2.0);
    EXPECT_NEAR(d.MaxUtilizationNpl(2), 15.0 / 100, 1e-6);
    EXPECT_NEAR(d.MaxUtilizationNplX(2), x20, 1e-6);
    EXPECT_EQ(d.GoverningLfkNpl(2), 1.0);
}

// IPE 600 web (b/t 42.83): combination 1 -200/-200 N/mm² gives 42.83/39.48;
// the edge envelopes -210/+250 would give 0.317.
TEST(SteelWidthToThickness, EdgeStressesOfOneCombination)
{
    SteelSetup x;
    const int s = x.rolled(1, 1, {600, 220, 12, 19, 24});
    x.beam(2, s);
    x.prepare();
    x.method(1, 1);
    x.combinations(2);
    x.forces(x.slot(1), 1, 0, -20, 0);
    x.forces(x.slot(2), 1, 23, 2, 0);
    x.run(kUnit);
    EXPECT_NEAR(x.d.WebSlenderness(1), 42.83, 5e-3);
    EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), 42.8333 / 39.4792, 5e-4);
    EXPECT_NEAR(x.d.UtilizationWebSlenderness(1, 7), 1.085, 5e-4);
    EXPECT_EQ(x.d.GoverningLfkWebSlenderness(1), 1.0);
}

// HEB 200 (h 200, b 200, tw 9, tf 15, r 18): web 134 / 9 = 14.89, flange
// (100 - 18) / 15 = 5.467: half the web is not taken off.
TEST(SteelWidthToThickness, FlangeOutstandOfRolledProfiles)
{
    SteelSetup x;
    x.beam(2, x.rolled(1, 7, {200, 200, 9, 15, 18}));
    x.prepare();
    x.method(1, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, 0, -20, 0);
    x.run(kUnit);
    EXPECT_NEAR(x.d.WebSlenderness(1), 14.889, 5e-4);
    EXPECT_NEAR(x.d.FlangeSlenderness(1), 5.4667, 5e-4);
}

namespace {

struct LimitCase {
    const char* what;
    bool hollow, turned;
    double sigmaO, sigmaU;
    double web, flange;
};

class BtLimit : public ::testing::TestWithParam<LimitCase> {};

} // namespace

TEST_P(BtLimit, RulesOfDinEighteenEightHundred)
{
    const LimitCase& c = GetParam();
    const BtLimits l = rolledBtLimits(c.hollow, c.turned, c.sigmaO, c.sigmaU, 1.1);
    EXPECT_NEAR(l.web, c.web, 5e-3 * std::max(1.0, c.web / 100));
    EXPECT_NEAR(l.flange, c.flange, 5e-3 * std::max(1.0, c.flange / 100));
}

// 37.8 sqrt(240/220) = 39.48; 305 sqrt(0.578/1.34/220) = 13.51;
// 133 sqrt(240/220) = 138.91; psi 0.5: k 5.2903 -> 55.72; psi -0.5: k 13.40 -> 103.75;
// psi clamped to -1: k 23.88 -> 138.51; psi 0: k 7.81 (I) 79.209, k 8.2/1.05 (hollow) 79.207;
// turned I: k 0.43 -> 13.48, k 0.57 -> 15.52.
INSTANTIATE_TEST_SUITE_P(Cases, BtLimit,
                         ::testing::Values(LimitCase{"uniform I", false, false, -200, -200, 39.48, 13.51},
                                           LimitCase{"pure bending", false, false, -200, 200, 138.91, 13.51},
                                           LimitCase{"psi 0.5", false, false, -200, -100, 55.72, 13.51},
                                           LimitCase{"psi -0.5", false, false, -200, 100, 103.75, 13.51},
                                           LimitCase{"tension edge larger", false, false, -200, 300, 138.51, 13.51},
                                           LimitCase{"psi 0 I", false, false, -200, 0, 79.209, 13.51},
                                           LimitCase{"psi 0 hollow", true, false, -200, 0, 79.207, 39.48},
                                           LimitCase{"turned uniform", false, true, -200, -200, 39.48, 13.48},
                                           LimitCase{"turned unequal", false, true, -200, -100, 39.48, 15.52},
                                           LimitCase{"turned with tension", false, true, -200, 50, NoBtLimit, 15.52},
                                           LimitCase{"tension only", false, false, 10, 20, NoBtLimit, NoBtLimit}),
                         [](const auto& info) { return std::string(1, char('a' + info.index)); });

namespace {

struct TypicalCase {
    const char* what;
    int shape;
    std::array<double, 6> dims;
    bool turned;
    double sigmaO, sigmaU; // N/mm²
    double webBt, flangeBt, webEta, flangeEta;
};

class TypicalBt : public ::testing::TestWithParam<TypicalCase> {};

} // namespace

TEST_P(TypicalBt, PlatesAndUtilizations)
{
    const TypicalCase& c = GetParam();
    SteelSetup x;
    x.beam(2, x.typical(3, c.shape, c.dims, c.turned));
    x.prepare();
    x.method(1, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, (c.sigmaU - c.sigmaO) / 20, (c.sigmaO + c.sigmaU) / 20, 0);
    x.run(kUnit);
    EXPECT_NEAR(x.d.WebSlenderness(1), c.webBt, 1e-3);
    EXPECT_NEAR(x.d.FlangeSlenderness(1), c.flangeBt, 1e-3);
    EXPECT_NEAR(x.d.UtilizationWebSlenderness(1, 0), c.webEta, 5e-4);
    EXPECT_NEAR(x.d.UtilizationFlangeSlenderness(1, 0), c.flangeEta, 5e-4);
    EXPECT_TRUE(x.d.BtCheckDone(1));
}

// Box 1/20/1 x 1.2/30/1.2: 30 and 16.667 against 39.48; I 20/1/16 x 1.5/40/1.2:
// 40 and 7.917 against 138.91 and 13.51, turned against 39.48 and 15.52.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypicalBt,
    ::testing::Values(
        TypicalCase{"box uniform", ShapeBox, {1, 20, 1, 1.2, 30, 1.2}, false, -200, -200, 30, 16.667, 0.760, 0.422},
        TypicalCase{"box turned", ShapeBox, {1, 20, 1, 1.2, 30, 1.2}, true, -200, -200, 16.667, 30, 0.422, 0.760},
        TypicalCase{"I bending", ShapeI, {20, 1, 16, 1.5, 40, 1.2}, false, -200, 200, 40, 7.917, 0.288, 0.586},
        TypicalCase{"I turned", ShapeI, {20, 1, 16, 1.5, 40, 1.2}, true, -200, -100, 40, 7.917, 1.013, 0.510}),
    [](const auto& info) { return std::string(1, char('a' + info.index)); });

TEST(SteelWidthToThickness, SmallUtilizationsStoredAsZeroAndHaunchesSkipped)
{
    // Web b/t 28.39 of an IPE 200 under sigma,o = sigma,u = -s: limit
    // 37.8 sqrt(240/(1.1 s)); s = 0.0099 * ... solved for eta 0.0099 and 0.01.
    const double bt = 159.0 / 5.6;
    const auto sigmaFor = [&](double eta) {
        const double limit = bt / eta;
        return 240.0 / 1.1 * std::pow(37.8 / limit, 2); // N/mm²
    };
    SteelSetup x;
    const int s = x.rolled(1, 1, kIpe200);
    x.beam(2, s);
    x.beam(2, s);
    x.beam(2, s, x.rolled(1, 1, kIpe200));
    x.prepare();
    for (int b : {1, 2, 3})
        x.method(b, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, 0, -sigmaFor(0.0099) / 10, 0);
    x.forces(x.slot(1), 2, 0, -sigmaFor(0.0100001) / 10, 0);
    x.forces(x.slot(1), 3, 0, -20, 0);
    x.run(kUnit);
    EXPECT_EQ(x.d.UtilizationWebSlenderness(1, 5), 0.0);
    EXPECT_NEAR(x.d.UtilizationWebSlenderness(2, 5), 0.01, 1e-6);
    EXPECT_FALSE(x.d.BtCheckDone(3));
    EXPECT_EQ(x.d.MaxUtilizationWebSlenderness(3), 0.0);
}

// A plate whose b/t cannot be formed (a thickness of 0, a profile row that
// is missing, a dimension of 0) is not checked; the other plate is. Uniform
// compression of -200 N/mm² at gamma,M 1.1: limits 37.8 sqrt(240/220) = 39.48
// (web, box flange) and 305 sqrt(0.578/1.34/220) = 13.51 (I flange). IPE 200
// web 28.39, with tf 0 (200 - 24) / 5.6 = 31.43; flange (50 - 12) / 8.5 =
// 4.4706; box 1/20/1 x 1.2/30/1.2: flange 20 / 1.2 = 16.667; I 20/1/16 x
// 1.5/40/1.2: web 40, flange (20 - 1) / 2 / 1.2 = 7.917.
TEST(SteelWidthToThickness, PlateWithoutItsValuesIsNotChecked)
{
    enum Kind { RolledI, RolledMissingRow, Hollow, Typical };
    struct Case {
        const char* what;
        Kind kind;
        int shape;
        std::array<double, 6> values;
        bool webFormed, flangeFormed;
        double webEta, flangeEta;
    };
    const Case cases[] = {
        {"tw 0", RolledI, 0, {200, 100, 0, 8.5, 12}, false, true, 0, 4.4706 / 13.51},
        {"tf 0", RolledI, 0, {200, 100, 5.6, 0, 12}, true, false, 31.4286 / 39.479, 0},
        {"row missing", RolledMissingRow, 0, {200, 100, 5.6, 8.5, 12}, false, false, 0, 0},
        {"hollow t 0", Hollow, 0, {100, 100, 0, 10, 5}, false, false, 0, 0},
        {"box b1 0", Typical, ShapeBox, {0, 20, 1, 1.2, 30, 1.2}, false, true, 0, 16.667 / 39.479},
        // A web of no height is formed: 0 / 1 = 0; only a thickness of 0 leaves a plate unformed.
        {"I h2 0", Typical, ShapeI, {20, 1, 16, 1.5, 0, 1.2}, true, true, 0, 7.9167 / 13.51},
        {"I h1 0", Typical, ShapeI, {20, 1, 16, 0, 40, 1.2}, true, false, 40 / 39.479, 0},
        {"I whole", Typical, ShapeI, {20, 1, 16, 1.5, 40, 1.2}, true, true, 40 / 39.479, 7.9167 / 13.51},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        const auto& v = c.values;
        int s = 0;
        if (c.kind == Typical) {
            s = x.typical(3, c.shape, v);
        } else {
            s = x.rolled(1, c.kind == Hollow ? 17 : 1, {v[0], v[1], v[2], v[3], v[4]});
            if (c.kind == RolledMissingRow)
                x.m.CrossSectionTable(s, CsProfileIndex) = Cell(5);
        }
        x.beam(2, s);
        x.prepare();
        x.method(1, 1);
        x.combinations(1);
        x.forces(x.slot(1), 1, 0, -20, 0);
        x.run(kUnit);
        EXPECT_TRUE(x.d.BtCheckDone(1)) << c.what;
        EXPECT_EQ(bool(x.d.BtWebNotCheckable(1)), !c.webFormed) << c.what;
        EXPECT_EQ(bool(x.d.BtFlangeNotCheckable(1)), !c.flangeFormed) << c.what;
        EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), c.webEta, 5e-4) << c.what;
        EXPECT_NEAR(x.d.MaxUtilizationFlangeSlenderness(1), c.flangeEta, 5e-4) << c.what;
        if (!c.webFormed) {
            EXPECT_EQ(x.d.WebSlenderness(1), 0.0) << c.what;
        }
        if (!c.flangeFormed) {
            EXPECT_EQ(x.d.FlangeSlenderness(1), 0.0) << c.what;
        }
    }
}

// Rows 11 and 12 as a file may hold them, between two series, shapes or
// profile numbers. A series inside a family's range is checked as that
// family, but the profile table has no row at a fraction, so neither plate
// is formed (the rows next to it hold an IPE 200 each, which a cut or a
// rounded number would read). A fraction outside the ranges, or a shape
// other than 5 or 6, gets no b/t check. Uniform compression of -200 N/mm²:
// IPE 200 web 28.39 / 39.48, flange 4.4706 / 13.51 for the whole series.
TEST(SteelWidthToThickness, SeriesShapeAndProfileNumberAsStored)
{
    struct Case {
        const char* what;
        int code;
        int wholeSeries;
        double series, index;
        bool checked, formed;
    };
    const Case cases[] = {
        {"series 6", 1, 6, 6, 1, true, true},          {"series 6,6", 1, 6, 6.6, 1, true, false},
        {"series 6,4", 2, 6, 6.4, 1, true, false},     {"index 1,5", 1, 1, 1, 1.5, true, false},
        {"series 11,5", 1, 11, 11.5, 1, false, false}, {"hollow 17,5", 1, 17, 17.5, 1, true, false},
        {"series 29,5", 1, 29, 29.5, 1, false, false}, {"box 5,5", 3, ShapeBox, 5.5, 1, false, false},
        {"I 6,5", 4, ShapeI, 6.5, 1, false, false},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        int s = 0;
        if (c.code <= 2) {
            s = x.rolled(c.code, c.wholeSeries, kIpe200);
            for (const int series : {c.wholeSeries, c.wholeSeries + 1}) {
                x.profiles.setCount(series, 2);
                int col = 2;
                for (const double v : kIpe200) {
                    x.profiles.setValue(series, col, 1, Cell(v));
                    x.profiles.setValue(series, col++, 2, Cell(v));
                }
            }
        } else {
            const std::array<double, 6> dims = c.wholeSeries == ShapeBox
                ? std::array<double, 6>{1, 20, 1, 1.2, 30, 1.2}
                : std::array<double, 6>{20, 1, 16, 1.5, 40, 1.2};
            s = x.typical(c.code, c.wholeSeries, dims);
        }
        x.m.CrossSectionTable(s, CsSeries) = Cell(c.series);
        x.m.CrossSectionTable(s, CsProfileIndex) = Cell(c.index);
        x.beam(2, s);
        x.prepare();
        x.method(1, 1);
        x.combinations(1);
        x.forces(x.slot(1), 1, 0, -20, 0);
        x.run(kUnit);
        EXPECT_EQ(bool(x.d.BtCheckDone(1)), c.checked) << c.what;
        if (c.checked) {
            EXPECT_EQ(bool(x.d.BtWebNotCheckable(1)), !c.formed) << c.what;
            EXPECT_EQ(bool(x.d.BtFlangeNotCheckable(1)), !c.formed) << c.what;
        }
        EXPECT_NEAR(x.d.WebSlenderness(1), c.formed ? 159.0 / 5.6 : 0.0, 5e-4) << c.what;
        EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), c.formed ? 28.393 / 39.479 : 0.0, 5e-4) << c.what;
        EXPECT_NEAR(x.d.MaxUtilizationFlangeSlenderness(1), c.formed ? 4.4706 / 13.51 : 0.0, 5e-4) << c.what;
    }
}

// The angle increase by rows 10 and 11 as stored: series 12 or 13 of codes
// 1 and 2, shape 4 of codes 3 and 4. N -20 kN on the unit section: sigma
// -20 kN/cm², -26 with the increase.
TEST(SteelChecks, AnglesByTheSeriesAsStored)
{
    struct Case {
        double code, series, sigma;
    };
    const Case cases[] = {
        {1, 12, -26}, {2, 13, -26}, {1, 12.5, -20}, {1, 13.5, -20}, {3, ShapeL, -26}, {4, 4.5, -20},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        const int s = x.typical(1, ShapeRectangle, {10, 20, 0, 0, 0, 0});
        x.m.CrossSectionTable(s, CsMaterial) = Cell(c.code);
        x.m.CrossSectionTable(s, CsSeries) = Cell(c.series);
        x.m.SteelAngleStressIncrease = true;
        x.beam(2, s);
        x.prepare();
        x.method(1, 1);
        x.combinations(1);
        x.forces(x.slot(1), 1, 0, -20, 0);
        x.run(kUnit);
        EXPECT_NEAR(x.d.StressTop(1, 150), c.sigma, 1e-4) << c.code << " " << c.series;
        EXPECT_NEAR(x.d.StressBottom(1, 150), c.sigma, 1e-4) << c.code << " " << c.series;
    }
}

namespace {

struct InteractionCase {
    double n, m, v;
    bool turned;
    double eta;
};

class PlasticInteraction : public ::testing::TestWithParam<InteractionCase> {};

} // namespace

TEST_P(PlasticInteraction, TablesOfDinEighteenEightHundred)
{
    const InteractionCase& c = GetParam();
    EXPECT_NEAR(plasticInteraction(c.n, c.m, c.v, c.turned), c.eta, 5e-4);
}

// Outside the tables (v above 0.9, n above 1) a passing formula value is
// raised to max(v/0.9, n): 0.88 * 0.3 + 0.37 * 0.95 = 0.616 to 1.0556, and
// 0.89 * 1.0001 + 0.33 * 0.331 = 0.9993 to 1.0001. A failing one stands:
// 0.88 * 0.9 + 0.37 * 1.5 = 1.347, 0.89 * 2 + 0.33 * 0.34 = 1.8922.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlasticInteraction,
    ::testing::Values(InteractionCase{0.05, 0.8, 0.2, false, 0.8}, InteractionCase{0.1, 0.5, 0.5, false, 0.625},
                      InteractionCase{0.2, 0.5, 0.2, false, 0.65}, InteractionCase{0.2, 0.5, 0.5, false, 0.743},
                      InteractionCase{0.4, 0.5, 0.1, true, 0.615}, InteractionCase{0.4, 0.5, 0.3, true, 0.6545},
                      InteractionCase{0.3, 0.7, 0.25, true, 0.7}, InteractionCase{0.05, 0.3, 0.95, false, 1.0556},
                      InteractionCase{1.2, 0.0, 0.0, false, 1.2}, InteractionCase{1.0001, 0.0, 0.331, false, 1.0001},
                      InteractionCase{0.05, 0.9, 1.5, false, 1.347}, InteractionCase{2.0, 0.0, 0.34, false, 1.8922}));

// Resistances stored with fy,d 21.8 (gamma,M 1.1): at gamma,M 1.2 they drop by
// 1.1/1.2, in an accidental combination they rise by 1.1.
TEST(SteelPlastic, ResistancesFollowGammaM)
{
    SteelSetup x;
    x.m.SteelGammaM = 1.2f;
    x.beam(2, x.rolled(1, 1, kIpe200));
    x.prepare();
    x.method(1, 2);
    x.combinations(2);
    x.m.LfkAccidental(2) = true;
    x.forces(x.slot(1), 1, 0, -200, 0);
    x.forces(x.slot(2), 1, 0, -100, 0);
    Injected v = kUnit;
    v.Npl = 620.864;
    v.Mpl = 4809.08;
    v.Vpl = 134.92;
    x.run(v);
    EXPECT_NEAR(x.d.MaxUtilizationNpl(1), 200 / (620.864 * 1.1 / 1.2), 1e-5); // 0.3514
    EXPECT_EQ(x.d.GoverningLfkNpl(1), 1.0);
    EXPECT_NEAR(x.d.UtilizationNpl(1, 3), 200 / (620.864 * 1.1 / 1.2), 1e-5);
    // The accidental one: 250 / (620.864 * 1.1) = 0.3661 > 0.3514.
    x.m.SteelGammaM = 1.1f;
    x.forces(x.slot(2), 1, 0, -250, 0);
    x.run(v);
    EXPECT_NEAR(x.d.MaxUtilizationNpl(1), 250 / (620.864 * 1.1), 1e-5);
    EXPECT_EQ(x.d.GoverningLfkNpl(1), 2.0);
}

TEST(SteelBuckling, MissingResistanceMarksTheBar)
{
    SteelSetup x;
    x.beam(2, x.rolled(1, 1, kIpe200));
    x.prepare();
    x.method(1, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, 0, -100, 0);
    x.m.MinNormal(x.slot(1), 1) = -100;
    x.run(kUnit);
    x.d.BucklingLengthZ(1) = 2;
    x.d.BucklingReductionZ(1) = 0.5;
    for (int j = 0; j <= ResultPoints; ++j)
        x.d.DesignSectionValues(DsNpl, j, 1) = 0;
    CheckSteelBuckling(x.m, x.d);
    EXPECT_TRUE(x.d.BucklingNotCheckable(1));
    EXPECT_EQ(x.d.UtilizationBucklingZ(1), 0.0f);
    // With N,pl 400 kN: 100 / (0.5 * 400).
    EXPECT_TRUE(x.d.BucklingNotCheckableZ(1));
    x.d.BucklingNotCheckable(1) = x.d.BucklingNotCheckableZ(1) = false;
    for (int j = 0; j <= ResultPoints; ++j)
        x.d.DesignSectionValues(DsNpl, j, 1) = 400;
    CheckSteelBuckling(x.m, x.d);
    EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 0.5, 1e-6);
}

// A T section whose table gives no N,pl: A 20.9 cm², iz 2.23 cm, curve c,
// sk,z 2 m, N -100 kN. lambda,bar = 89.69 / 92.93 = 0.9651, phi 1.1532,
// kappa 0.5604; N,pl = 20.9 * 21.8 = 455.62; eta,z = 100 / (0.5604 * 455.62).
TEST(SteelBuckling, SectionWithoutTabulatedNplAboutZ)
{
    SteelSetup x;
    const int s = x.rolled(1, 23, {});
    x.m.CrossSectionTable(s, CsArea) = Cell(20.9);
    x.m.CrossSectionTable(s, 20) = Cell(2.23);
    x.m.CrossSectionTable(s, 28) = Cell(3);
    x.beam(2, s);
    x.prepare();
    x.m.BarBucklingBetaZ(1) = 1.0f;
    x.method(1, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, 0, -100, 0);
    x.m.MinNormal(x.slot(1), 1) = -100;
    x.run(Injected{});
    EXPECT_NEAR(x.d.BucklingReductionZ(1), 0.5604, 5e-4);
    EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 0.3916, 5e-4);
    EXPECT_FALSE(x.d.BucklingNotCheckable(1));
}

// N 10 kN, M 5 kNm: with A 10, Wo 50, Wu 25 the edges carry 1 - 10 = -9 and
// 1 + 20 = 21 kN/cm². A zero area or modulus leaves its edge at 0, not at the
// other term alone, for steel and for a free section alike.
TEST(SteelChecks, ZeroAreaOrModulusLeavesTheEdgeStressAtZero)
{
    struct Case {
        double A, Wo, Wu, top, bottom;
    };
    const Case cases[] = {
        {10, 50, 25, -9, 21},
        {0, 50, 25, 0, 0},
        {10, 0, 25, 0, 21},
        {10, 50, 0, -9, 0},
    };
    for (const bool free : {false, true})
        for (const Case& c : cases) {
            SteelSetup x;
            x.beam(2, x.typical(free ? FreeSectionCode : 1, ShapeRectangle, {10, 10, 0, 0, 0, 0}));
            x.prepare();
            x.method(1, 1);
            x.combinations(1);
            x.m.FreeSectionAllowedSigma = 160;
            x.m.FreeSectionAllowedTau = 92;
            x.forces(x.slot(1), 1, 5, 10, 0);
            AllocateDesignArrays(x.m, x.d);
            PrepareDesignSectionValues(x.m, x.d);
            for (int j = 0; j <= ResultPoints; ++j) {
                x.d.DesignSectionValues(DsArea, j, 1) = float(c.A);
                x.d.DesignSectionValues(DsWo, j, 1) = float(c.Wo);
                x.d.DesignSectionValues(DsWu, j, 1) = float(c.Wu);
            }
            if (free)
                DesignFreeSections(x.m, x.d);
            else
                ComputeSteelStresses(x.m, x.d);
            const std::string name = (free ? "free " : "steel ") + std::to_string(c.A) + " " + std::to_string(c.Wo)
                + " " + std::to_string(c.Wu);
            EXPECT_NEAR(x.d.StressTop(1, 100), c.top, 1e-5) << name;
            EXPECT_NEAR(x.d.StressBottom(1, 100), c.bottom, 1e-5) << name;
        }
}

TEST(SteelChecks, NoCombinationsKeepTheResetValues)
{
    SteelSetup x;
    x.beam(2, x.rolled(1, 1, kIpe200));
    x.prepare();
    x.method(1, 1);
    x.run(kUnit);
    EXPECT_EQ(x.d.StressTop(1, 0), 0.0);
    EXPECT_EQ(x.d.GoverningLfkPerPoint(1, 0), 1);
    EXPECT_EQ(x.d.GoverningLfkStress(1), 1.0);
    EXPECT_EQ(x.d.MaxUtilizationStressAll, 0.0);
    EXPECT_EQ(x.d.MaxUtilizationWebSlenderness(1), 0.0);
}

// zul.Sigma 160, zul.Tau 92 N/mm²: combination 1 sigma -4/+3, combination 2
// -8/+6 and tau 4.6 -> eta 8/16 = 0.5 and 4.6/9.2 = 0.5, both of combination 2.
TEST(FreeSections, AgainstTheDesignValuesWithTheirCombination)
{
    SteelSetup x;
    const int s = x.typical(FreeSectionCode, ShapeRectangle, {10, 10, 0, 0, 0, 0});
    const int steel = x.typical(FreeSectionCode, ShapeRectangle, {10, 10, 0, 0, 0, 0});
    x.m.CrossSectionTable(steel, 30) = Cell(21.8);
    x.beam(2, s);
    x.beam(2, steel);
    x.prepare();
    x.m.FreeSectionAllowedSigma = 160;
    x.m.FreeSectionAllowedTau = 92;
    x.m.SteelDesignMethod(2) = 1;
    x.combinations(3);
    x.forces(x.slot(1), 1, 3.5, -0.5, 1);
    x.forces(x.slot(2), 1, 7, -1, 4.6);
    x.forces(x.slot(3), 1, 1, -1, 2);
    x.forces(x.slot(1), 2, 3.5, -0.5, 1);
    x.run(kUnit);
    DesignFreeSections(x.m, x.d);
    const DesignState& d = x.d;
    EXPECT_NEAR(d.StressTop(1, 20), -8, 1e-6);
    EXPECT_NEAR(d.StressBottom(1, 20), 6, 1e-6);
    EXPECT_NEAR(d.UtilizationStress(1, 20), 0.5, 1e-6);
    EXPECT_NEAR(d.MaxUtilizationShear(1), 0.5, 1e-6);
    EXPECT_EQ(d.GoverningLfkStress(1), 2.0);
    EXPECT_EQ(d.GoverningLfkShear(1), 2.0);
    EXPECT_EQ(d.EquivalentStress(1, 20), 0.0f);
    // The steel free section belongs to the steel checks: 4 / 21.8.
    EXPECT_NEAR(d.MaxUtilizationStress(2), 4 / 21.8, 1e-5);
}

// I 20/1/16 x 1.5/30/2, plastic method, combinations 1 and 2 ordinary, 3
// accidental, N -12 kN and M 6 kNm everywhere (sigma -180/-60). The limits of
// the elastic-plastic method, DIN 18800-1 Tab. 15, S235 (eps 1): the web
// (A 30 cm²) has alpha = 0.5 (1 + 12 / (30 fy,d)), 0.50917 at fy,d 21.82
// (limit 37 / alpha = 72.67, 30 / 72.67 = 0.4128) and 0.50833 at 24 in the
// accidental one (72.79, 0.4122); the flange outstand 11 (6.333 / 11 = 0.5758)
// in every combination. The elastic limits were 65.80 and 14.24.
TEST(SteelWidthToThickness, PlasticMethodKeepsTheMostUnfavourableGamma)
{
    SteelSetup x;
    x.beam(2, x.typical(3, ShapeI, {20, 1, 16, 1.5, 30, 2}));
    x.prepare();
    x.method(1, 2);
    x.combinations(3);
    x.m.LfkAccidental(3) = true;
    for (int k : {1, 2, 3})
        x.forces(x.slot(k), 1, 6, -12, 0);
    x.run(kUnit);
    const double alpha = 0.5 * (1 + 12 / (30 * 24 / 1.1)), alphaAcc = 0.5 * (1 + 12 / (30 * 24.0));
    for (int j : {0, 150, 300}) {
        // Each point keeps its most unfavourable combination, an ordinary one.
        EXPECT_NEAR(x.d.UtilizationWebSlenderness(1, j), 30 / (37 / alpha), 5e-5) << j;
        EXPECT_GT(30 / (37 / alpha), 30 / (37 / alphaAcc));
        EXPECT_NEAR(x.d.UtilizationFlangeSlenderness(1, j), 6.3333 / 11, 5e-5) << j;
    }
    EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), 30 / (37 / alpha), 5e-5);
    EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), 0.4128, 5e-4);
    EXPECT_NEAR(x.d.WebSlendernessLimit(1), 72.67, 5e-3);
    EXPECT_NEAR(x.d.FlangeSlendernessLimit(1), 11.0, 1e-6);
    EXPECT_EQ(x.d.MaxUtilizationWebSlendernessX(1), 0.0f);
}

// A rolled HEB 200 in S355 (eps 0.8165) by the elastic-plastic method in pure
// bending: web 37 / 0.5 eps = 60.42, flange 11 eps = 8.98; a turned one puts
// its web on the neutral axis (no limit without compression) and its flange
// outstands at 8.98 too.
TEST(SteelWidthToThickness, ElasticPlasticLimitsOfRolledProfiles)
{
    for (const bool turned : {false, true}) {
        SteelSetup x;
        x.beam(2, x.rolled(2, 7, {200, 200, 9, 15, 18}, turned));
        x.prepare();
        x.method(1, 2);
        x.combinations(1);
        x.forces(x.slot(1), 1, 10, 0, 0);
        x.run(kUnit);
        const double eps = std::sqrt(240.0 / 360.0);
        EXPECT_NEAR(x.d.FlangeSlendernessLimit(1), 11 * eps, 1e-3) << turned;
        if (!turned)
            EXPECT_NEAR(x.d.WebSlendernessLimit(1), 74 * eps, 1e-3);
        else
            EXPECT_EQ(x.d.MaxUtilizationWebSlenderness(1), 0.0);
    }
}

// 4 m IPE 200 on a pin and a roller, the roller pushed with 200 kN, q 10 kN/m:
// midspan N -200 kN, M 20 kNm; A 28.48, W 194.32 from the profile values.
// Curve a at lambda,bar 0.521: kappa 0.9176, r 0.3511, Delta n 0.0521,
// beta,M 1 (no end moments): eta,y = 0.3511 + 2000/4809 + 0.0521 = 0.819.
TEST(SteelDesign, SimpleBeamThroughTheCalculation)
{
    SteelSetup x;
    Frame& f = x.f;
    Model& m = x.m;
    const int s = x.rolled(1, 1, kIpe200);
    ProfileSectionValues v;
    ASSERT_TRUE(ComputeProfileSectionValues(x.profiles, 1, 1, kDesignYieldS235, v));
    const std::pair<int, double> rows[] = {{CsArea, v.A},
                                           {CsInertia, v.Iy},
                                           {CsWo, v.WoY},
                                           {CsWu, v.WuY},
                                           {CsShearArea, v.AqZ},
                                           {19, v.iy},
                                           {20, v.iz},
                                           {24, v.Npl},
                                           {25, v.MplY},
                                           {26, v.MplZ},
                                           {27, double(v.BucklingCurveY)},
                                           {28, double(v.BucklingCurveZ)},
                                           {29, v.VplZ},
                                           {30, v.VplY}};
    for (const auto& [r, value] : rows)
        m.CrossSectionTable(s, r) = Cell(value);
    f.node(0, 0, 0, 0, 1);
    f.node(4, 0, 1, 0, 1);
    f.bar(1, 2, s);
    m.BarTable(BarEndSection, 1) = Cell(s);
    m.LoadCaseCount = 1;
    m.LoadCaseCategory(1) = 1;
    f.lineLoadZ(1, 1, 10, 10);
    f.nodeLoad(1, 2, -200, 0);
    x.setTerm(1, 1, 1, 1.0, 1);
    m.BarBucklingBetaY(1) = Cell(1.0);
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
    ASSERT_EQ(m.SteelBarCount, 1);
    m.SteelDesignMethod(1) = 1;
    x.DesignFixture::run();
    const DesignState& d = x.d;
    EXPECT_NEAR(d.StressTop(1, 150), -17.314, 1e-3);
    EXPECT_NEAR(d.StressBottom(1, 150), 3.271, 1e-3);
    EXPECT_NEAR(d.UtilizationStress(1, 150), 0.794, 5e-4);
    EXPECT_NEAR(d.UtilizationWebSlenderness(1, 150), 0.305, 5e-4);
    // At the supports N alone, -70.22 N/mm² on both edges; sigma,u is held in
    // single precision, so psi is just below 1: 420.4 * 0.697 * sqrt(4 / 77.25)
    // = 66.68 and 28.39 / 66.68 = 0.4258.
    EXPECT_NEAR(d.MaxUtilizationWebSlenderness(1), 0.4258, 5e-4);
    EXPECT_TRUE(d.BtCheckDone(1));
    EXPECT_NEAR(d.BucklingMomentFactor(1), 1.0, 1e-9);
    EXPECT_NEAR(d.UtilizationBucklingY(1), 0.819, 5e-4);
}

// With gamma,M not above 0 (only from a file) the elastic design strength and
// the elastic b/t limits have no value: those checks are not made. The plastic
// resistances stand as stored (fy/1.1). Of the elastic-plastic b/t limits
// only the web's takes fy,d, through alpha where N and M act together: the
// flange keeps 4.4706 / 11 = 0.4064 (outstand (50 - 12) / 8.5), the web
// without a moment 28.39 / 37 = 0.767 (alpha 1), and with one it is unmade
// (at gamma,M 1.1 alpha = 0.5 (1 + 200 / (8.904 * 21.82)) is above 1: 0.767). eta,Ki divides by gamma,M, so beta,M
// has no value where its bound 1 - 1/eta,Ki could govern, beta,psi =
// 0.66 + 0.44 psi below 1: there only the check about y is not made.
// The hand case of the IPE 200 column: N,pl 620.86 kN, M,pl 4809.1 kNcm;
// r = 200 / (0.875 * 620.86) = 0.3682, delta,n 0.0483, M/M,pl = 0.4159.
// psi 1 (20 kNm at both ends): beta,M 1.10 at any gamma,M, eta,y 0.8740.
// psi 0 (20 kNm at the start only): at gamma,M 1.1 eta,Ki = pi² 21000 1943 /
// (400² 1.1 200) = 11.44, beta,M = 1 - 1/11.44 = 0.9126 and eta,y = 0.3682
// + 0.9126 * 0.4159 + 0.0483 = 0.7960. No moment: beta,M 1, eta,y 0.4165.
// eta,z = 200 / (0.622 * 620.86) = 0.5179 in every case.
TEST(SteelHandCase, GammaMNotAboveZero)
{
    struct Shape {
        double M;
        bool momentAtEnd; // psi 1 with it, psi 0 without
        double etaY;      // with a usable gamma,M
    };
    const Shape shapes[] = {{20.0, true, 0.8740}, {20.0, false, 0.7960}, {0.0, true, 0.4165}};
    for (const float gammaM : {1.1f, 0.0f, -1.1f})
        for (const Shape& shape : shapes) {
            const double M = shape.M;
            SteelSetup x;
            x.m.SteelGammaM = gammaM;
            const int s = x.rolled(1, 1, kIpe200);
            x.beam(4, s);
            x.beam(4, s);
            x.prepare();
            x.method(1, 1);
            x.method(2, 2);
            x.combinations(1);
            for (int b : {1, 2}) {
                x.forces(x.slot(1), b, M, -200, 30);
                if (!shape.momentAtEnd)
                    x.m.MomentLeft(x.slot(1), ResultPoints, b) = 0;
                x.m.MinNormal(x.slot(1), b) = -200;
                x.m.MaxMoment(x.slot(1), b) = float(M);
            }
            x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
            x.d.BucklingLengthY(1) = 4;
            x.d.BucklingLengthZ(1) = 2;
            x.d.RelativeSlendernessY(1) = 0.521;
            x.d.BucklingReductionY(1) = 0.875;
            x.d.BucklingReductionZ(1) = 0.622;
            CheckSteelBuckling(x.m, x.d);
            const std::string name
                = std::to_string(gammaM) + " M " + std::to_string(M) + " psi " + (shape.momentAtEnd ? "1" : "0");
            const bool usable = gammaM > 0.0f;
            EXPECT_EQ(bool(x.d.StressNotCheckable(1)), !usable) << name;
            EXPECT_EQ(bool(x.d.ShearNotCheckable(1)), !usable) << name;
            EXPECT_EQ(bool(x.d.EquivalentNotCheckable(1)), !usable) << name;
            // Both plates are compressed throughout: their limits take gamma,M.
            EXPECT_TRUE(x.d.BtCheckDone(1)) << name;
            EXPECT_EQ(bool(x.d.BtWebNotCheckable(1)), !usable) << name;
            EXPECT_EQ(bool(x.d.BtFlangeNotCheckable(1)), !usable) << name;
            if (!usable) {
                EXPECT_EQ(x.d.MaxUtilizationWebSlenderness(1), 0.0) << name;
                EXPECT_EQ(x.d.MaxUtilizationFlangeSlenderness(1), 0.0) << name;
            }
            EXPECT_TRUE(x.d.BtCheckDone(2)) << name;
            EXPECT_FALSE(x.d.BtFlangeNotCheckable(2)) << name;
            const bool webUnmade = !usable && M != 0.0;
            EXPECT_EQ(bool(x.d.BtWebNotCheckable(2)), webUnmade) << name;
            EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(2), webUnmade ? 0.0 : 28.393 / 37, 5e-4) << name;
            EXPECT_NEAR(x.d.MaxUtilizationFlangeSlenderness(2), 4.4706 / 11, 5e-4) << name;
            if (usable)
                // sigma = 200 / 28.48 + 100 M / 194.3, fy,d 24 / 1.1.
                EXPECT_NEAR(x.d.MaxUtilizationStress(1), (200 / 28.48 + 100 * M / 194.3) / (24.0 / 1.1), 5e-4);
            else
                EXPECT_EQ(x.d.MaxUtilizationStress(1), 0.0) << name;
            EXPECT_FALSE(x.d.PlasticNotCheckable(2)) << name;
            EXPECT_NEAR(x.d.MaxUtilizationNpl(2), 200 / 620.864, 5e-4) << name;
            EXPECT_NEAR(x.d.MaxUtilizationMpl(2), 100 * M / 4809.08, 5e-4) << name;
            const bool yUnmade = !usable && !shape.momentAtEnd;
            EXPECT_EQ(bool(x.d.BucklingNotCheckableY(1)), yUnmade) << name;
            EXPECT_FALSE(x.d.BucklingNotCheckableZ(1)) << name;
            EXPECT_NEAR(x.d.UtilizationBucklingY(1), yUnmade ? 0.0 : shape.etaY, 5e-4) << name;
            EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 200 / (0.622 * 620.864), 5e-4) << name;
        }
}

// gamma,M not above 0 leaves the elastic checks without a strength only for
// the ordinary combinations, and a check needs it only where its stress is
// not 0: eta is 0 for a stress of 0 whatever fy,d is. The b/t limits take
// gamma,M only for a compressed plate. IPE 200 as above; combination 2 is
// accidental (fy,d 24, gamma 1.0). There N -200 kN, M 20 kNm, V 30 kN give
// sigma 17.316 / 24 = 0.7215, tau 2.7985 / (24 / sqrt 3) = 0.2020; the web
// (psi = 32.709 / -173.158 = -0.1889, k 9.347) 28.393 against
// 420.4 sqrt(9.347 / 173.158) = 97.67, 0.2907, the flange 4.4706 against
// 305 sqrt(0.578 / (1.34 173.158)) = 15.22, 0.2937. N -400 kN there gives
// sigma 14.045 / 24 = 0.5852: above 0.5, so a shear stress of the ordinary
// combination could decide the equivalent stress, which is then not made.
TEST(SteelHandCase, GammaMNotAboveZeroMattersOnlyUnderLoad)
{
    struct Forces {
        double M, N, V;
    };
    struct Case {
        const char* what;
        Forces ordinary, accidental;
        bool stress, shear, equivalent, web, flange;
        double etaSigma, etaTau, webEta, flangeEta;
    };
    const Case cases[] = {
        {"no load", {0, 0, 0}, {0, 0, 0}, false, false, false, false, false, 0, 0, 0, 0},
        {"accidental", {0, 0, 0}, {20, -200, 30}, false, false, false, false, false, 0.7215, 0.2020, 0.2907, 0.2937},
        {"tension", {0, 200, 0}, {0, 0, 0}, true, false, true, false, false, 0, 0, 0, 0},
        {"shear", {0, 0, 30}, {0, 0, 0}, false, true, false, false, false, 0, 0, 0, 0},
        {"shear beside sigma above 0.5", {0, 0, 80}, {0, -400, 0}, false, true, true, false, false, 0.5852, 0, -1, -1},
        {"compression", {0, -200, 0}, {0, 0, 0}, true, false, true, true, true, 0, 0, 0, 0},
    };
    for (const float gammaM : {0.0f, -1.1f})
        for (const Case& c : cases) {
            SteelSetup x;
            x.m.SteelGammaM = gammaM;
            x.beam(4, x.rolled(1, 1, kIpe200));
            x.prepare();
            x.method(1, 1);
            x.combinations(2);
            x.m.LfkAccidental(2) = true;
            x.forces(x.slot(1), 1, c.ordinary.M, c.ordinary.N, c.ordinary.V);
            x.forces(x.slot(2), 1, c.accidental.M, c.accidental.N, c.accidental.V);
            x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
            const std::string name = std::string(c.what) + " " + std::to_string(gammaM);
            const DesignState& d = x.d;
            EXPECT_EQ(bool(d.StressNotCheckable(1)), c.stress) << name;
            EXPECT_EQ(bool(d.ShearNotCheckable(1)), c.shear) << name;
            EXPECT_EQ(bool(d.EquivalentNotCheckable(1)), c.equivalent) << name;
            EXPECT_TRUE(d.BtCheckDone(1)) << name;
            EXPECT_EQ(bool(d.BtWebNotCheckable(1)), c.web) << name;
            EXPECT_EQ(bool(d.BtFlangeNotCheckable(1)), c.flange) << name;
            EXPECT_NEAR(d.MaxUtilizationStress(1), c.etaSigma, 5e-5) << name;
            EXPECT_NEAR(d.MaxUtilizationShear(1), c.etaTau, 5e-5) << name;
            if (c.webEta >= 0) {
                EXPECT_NEAR(d.MaxUtilizationWebSlenderness(1), c.webEta, 5e-5) << name;
                EXPECT_NEAR(d.MaxUtilizationFlangeSlenderness(1), c.flangeEta, 5e-5) << name;
            }
        }
}

// An axis not checkable leaves the other checked in every combination: the
// IPE 200 column of the case above with psi 0 and N -200 then -250 kN, the
// check about y unmade by gamma,M 0 in combination 1, or before the check (a
// missing radius of gyration). eta,z = 250 / (0.622 * 620.86) = 0.6474.
TEST(SteelBuckling, UnmadeAxisLeavesTheOtherChecked)
{
    for (const bool unmadeBefore : {false, true}) {
        SteelSetup x;
        x.m.SteelGammaM = unmadeBefore ? 1.1f : 0.0f;
        x.beam(4, x.rolled(1, 1, kIpe200));
        x.prepare();
        x.method(1, 1);
        x.combinations(2);
        for (int k : {1, 2}) {
            const double N = k == 1 ? -200 : -250;
            x.forces(x.slot(k), 1, 20, N, 0);
            x.m.MomentLeft(x.slot(k), ResultPoints, 1) = 0;
            x.m.MinNormal(x.slot(k), 1) = float(N);
            x.m.MaxMoment(x.slot(k), 1) = 20;
        }
        x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
        x.d.BucklingLengthY(1) = 4;
        x.d.BucklingLengthZ(1) = 2;
        x.d.RelativeSlendernessY(1) = 0.521;
        x.d.BucklingReductionY(1) = 0.875;
        x.d.BucklingReductionZ(1) = 0.622;
        if (unmadeBefore)
            MarkBucklingNotCheckable(x.d, 1, true, false);
        CheckSteelBuckling(x.m, x.d);
        EXPECT_TRUE(x.d.BucklingNotCheckableY(1)) << unmadeBefore;
        EXPECT_FALSE(x.d.BucklingNotCheckableZ(1)) << unmadeBefore;
        EXPECT_EQ(x.d.UtilizationBucklingY(1), 0.0) << unmadeBefore;
        EXPECT_NEAR(x.d.UtilizationBucklingZ(1), 250 / (0.622 * 620.864), 5e-4) << unmadeBefore;
        EXPECT_NEAR(x.d.MaxUtilizationBuckling(1), 250 / (0.622 * 620.864), 5e-4) << unmadeBefore;
    }
}

// eta,Ki squares the buckling length, so a negative one (a negative beta,y
// from a file) bounds beta,M as its magnitude does: the IPE 200 column with
// psi 0 and sk,y -4 m gets eta,Ki = pi² 21000 1943 / (400² 1.1 200) = 11.44,
// beta,M = 1 - 1/11.44 = 0.9126 and eta,y = 0.3682 + 0.9126 * 0.4159 + 0.0483
// = 0.7960 (beta,psi 0.66 alone would give 0.6910).
TEST(SteelBuckling, NegativeBucklingLengthIsSquared)
{
    SteelSetup x;
    x.beam(4, x.rolled(1, 1, kIpe200));
    x.prepare();
    x.method(1, 1);
    x.combinations(1);
    x.forces(x.slot(1), 1, 20, -200, 0);
    x.m.MomentLeft(x.slot(1), ResultPoints, 1) = 0;
    x.m.MinNormal(x.slot(1), 1) = -200;
    x.m.MaxMoment(x.slot(1), 1) = 20;
    x.run({28.48, 194.3, 194.3, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
    x.d.BucklingLengthY(1) = -4;
    x.d.RelativeSlendernessY(1) = 0.521;
    x.d.BucklingReductionY(1) = 0.875;
    CheckSteelBuckling(x.m, x.d);
    EXPECT_NEAR(x.d.BucklingMomentFactor(1), 0.9126, 5e-5);
    EXPECT_NEAR(x.d.UtilizationBucklingY(1), 0.7960, 5e-4);
    EXPECT_FALSE(x.d.BucklingNotCheckable(1));
}

// A shear area not above 0 under a shear force leaves tau without a value:
// the shear check is not made, for steel and free sections alike, and where
// eta Sigma is above 0.5 the equivalent stress is open too. IPE 200, S235,
// gamma,M 1.1: N -200 kN, M 20 kNm give eta Sigma 17.316 / 21.818 = 0.7937,
// N -50 kN alone 1.756 / 21.818 = 0.0805; with Aq 10.72 cm² and V 30 kN
// eta Tau 2.7985 / 12.597 = 0.2222.
TEST(SteelHandCase, ShearAreaNotAboveZeroUnderShear)
{
    struct Case {
        double Aq, V, M, N;
        bool unmade, equivalentOpen;
    };
    const Case cases[] = {
        {10.72, 30, 20, -200, false, false}, {0, 30, 20, -200, true, true}, {-10.72, 30, 20, -200, true, true},
        {0, 0, 20, -200, false, false},      {0, 30, 0, -50, true, false},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        x.beam(4, x.rolled(1, 1, kIpe200));
        x.beam(4, x.typical(FreeSectionCode, ShapeRectangle, {10, 10, 0, 0, 0, 0}));
        x.prepare();
        x.method(1, 1);
        x.combinations(1);
        x.m.FreeSectionAllowedSigma = 160;
        x.m.FreeSectionAllowedTau = 92;
        for (int b : {1, 2})
            x.forces(x.slot(1), b, c.M, c.N, c.V);
        x.run({28.48, 194.3, 194.3, c.Aq, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
        DesignFreeSections(x.m, x.d);
        const std::string name = std::to_string(c.Aq) + " V " + std::to_string(c.V) + " N " + std::to_string(c.N);
        EXPECT_EQ(bool(x.d.ShearNotCheckable(1)), c.unmade) << name;
        EXPECT_EQ(bool(x.d.ShearNotCheckable(2)), c.unmade) << name;
        EXPECT_EQ(bool(x.d.EquivalentNotCheckable(1)), c.equivalentOpen) << name;
        EXPECT_FALSE(x.d.StressNotCheckable(1)) << name;
        EXPECT_FALSE(x.d.StressNotCheckable(2)) << name;
        EXPECT_NEAR(x.d.MaxUtilizationShear(1), c.Aq > 0 ? 0.22216 : 0.0, 5e-5) << name;
    }
}

// IPE 200, S235, gamma,M 1.1, N -200 kN, M 20 kNm, V 30 kN; bar 1 elastic,
// bar 2 plastic, bar 3 a free section (zul.Sigma 160 N/mm²). A negative A, Wo
// or Wu flips a share of sigma = N/A -/+ 100 M/W: the steel stress checks and
// the b/t check (which plates are compressed) are not made; the shear, on Aq
// alone, and the plastic check, on N,pl, M,pl and V,pl, still are. Where the
// load does not use the bad value (no moment for Wo or Wu, no normal force for
// A) sigma is the other share alone and the stress checks are made, the b/t
// check too. The free section's check takes the size of sigma alone: a
// flipped sign with one share (N alone, 200 / 28.48; M alone, 2000 / 194.3)
// leaves it right, so it is made. Where the moment meets a Wo of 0 its top
// edge stays 0 and the bottom edge -7.0225 + 10.2934 = 3.2709 is right: the
// bar is marked, its points keep 3.2709 / 16 = 0.2044.
TEST(SteelHandCase, NegativeAreaOrModulusLeavesTheStressChecksUnmade)
{
    struct Case {
        double A, Wo, Wu, M, N;
        double sigma;     // steel, by hand [kN/cm²]; -1 where the check is unmade
        bool freeMade;    // the free section's stress check
        double freeSigma; // its point and bar value [kN/cm²]
        bool btMade;      // the b/t check, which needs the edges' signs
    };
    // A negative value under one load kind alone flips the sign of the edge
    // stresses, not their size: the stress checks are made, the b/t is not.
    const Case cases[] = {
        {28.48, 194.3, 194.3, 20, -200, 200 / 28.48 + 2000 / 194.3, true, 200 / 28.48 + 2000 / 194.3, true},
        {-28.48, 194.3, 194.3, 20, -200, -1, false, 0, false},
        {28.48, -194.3, 194.3, 20, -200, -1, false, 0, false},
        {28.48, 194.3, -194.3, 20, -200, -1, false, 0, false},
        {28.48, -194.3, 194.3, 0, -200, 200 / 28.48, true, 200 / 28.48, true},
        {28.48, 194.3, -194.3, 0, -200, 200 / 28.48, true, 200 / 28.48, true},
        {28.48, 0, 0, 0, -200, 200 / 28.48, true, 200 / 28.48, true},
        {-28.48, 194.3, 194.3, 20, 0, 2000 / 194.3, true, 2000 / 194.3, true},
        {-28.48, 194.3, 194.3, 0, -200, 200 / 28.48, true, 200 / 28.48, false},
        {28.48, -194.3, 194.3, 20, 0, 2000 / 194.3, true, 2000 / 194.3, false},
        {28.48, 0, 194.3, 20, -200, -1, false, 2000 / 194.3 - 200 / 28.48, false},
    };
    for (const Case& c : cases) {
        SteelSetup x;
        const int s = x.rolled(1, 1, kIpe200);
        x.beam(4, s);
        x.beam(4, s);
        x.beam(4, x.typical(FreeSectionCode, ShapeRectangle, {10, 10, 0, 0, 0, 0}));
        x.prepare();
        x.method(1, 1);
        x.method(2, 2);
        x.combinations(1);
        x.m.FreeSectionAllowedSigma = 160;
        x.m.FreeSectionAllowedTau = 92;
        for (int b : {1, 2, 3})
            x.forces(x.slot(1), b, c.M, c.N, 30);
        x.run(Injected{c.A, c.Wo, c.Wu, 10.72, 1943, 28.48 * 21.8, 10.72 * 21.8 / std::sqrt(3.0), 220.6 * 21.8});
        DesignFreeSections(x.m, x.d);
        const std::string name = std::to_string(c.A) + " " + std::to_string(c.Wo) + " " + std::to_string(c.Wu) + " M "
            + std::to_string(c.M) + " N " + std::to_string(c.N);
        const bool made = c.sigma >= 0;
        EXPECT_EQ(bool(x.d.StressNotCheckable(1)), !made) << name;
        EXPECT_EQ(bool(x.d.StressNotCheckable(3)), !c.freeMade) << name;
        // sigma against 16 kN/cm², at the point and for the bar.
        EXPECT_NEAR(x.d.UtilizationStress(3, 150), c.freeSigma / 16, 5e-5) << name;
        EXPECT_NEAR(x.d.MaxUtilizationStress(3), c.freeSigma / 16, 5e-5) << name;
        EXPECT_EQ(bool(x.d.BtCheckDone(1)), c.btMade) << name;
        EXPECT_EQ(bool(x.d.BtCheckDone(2)), c.btMade) << name;
        // An unmade b/t is marked on both plates, for the diagrams' notes.
        for (int b : {1, 2}) {
            EXPECT_EQ(bool(x.d.BtWebNotCheckable(b)), !c.btMade) << name;
            EXPECT_EQ(bool(x.d.BtFlangeNotCheckable(b)), !c.btMade) << name;
        }
        if (c.btMade && c.M == 0) {
            // Uniform compression N/A = -70.22 N/mm² (sigma,u in single
            // precision, so psi lies just below 1): web 28.393 against
            // 586.0 / sqrt(1.1 * 70.22) = 66.67, flange 4.4706 against
            // 305 sqrt(0.578 / (1.34 * 1.1 * 70.22)) = 22.79.
            EXPECT_NEAR(x.d.MaxUtilizationWebSlenderness(1), 0.4258, 5e-4) << name;
            EXPECT_NEAR(x.d.MaxUtilizationFlangeSlenderness(1), 0.1962, 5e-4) << name;
        }
        EXPECT_FALSE(bool(x.d.ShearNotCheckable(1))) << name;
        EXPECT_FALSE(bool(x.d.PlasticNotCheckable(2))) << name;
        // tau = 30 / 10.72 = 2.7985 against fy,d / sqrt(3) = 12.597 kN/cm².
        EXPECT_NEAR(x.d.MaxUtilizationShear(1), 0.22216, 5e-5) << name;
        // N / N,pl = 200 / (28.48 * 21.8) = 0.32212 with f = 1.1 / 1.1.
        EXPECT_NEAR(x.d.MaxUtilizationNpl(2), std::fabs(c.N) / (28.48 * 21.8), 5e-5) << name;
        if (made) {
            // sigma against fy,d = 24 / 1.1; for the full load 17.316 gives
            // 0.79364 (and 1.08224 against 16 kN/cm²).
            EXPECT_NEAR(x.d.MaxUtilizationStress(1), c.sigma / (24 / 1.1), 5e-5) << name;
        } else {
            EXPECT_EQ(x.d.MaxUtilizationStress(1), 0.0) << name;
            EXPECT_EQ(x.d.MaxUtilizationEquivalent(1), 0.0f) << name;
        }
    }
}
