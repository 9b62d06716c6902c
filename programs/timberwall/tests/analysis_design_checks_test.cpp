#include "programs/timberwall/analysis/anchor_rules.h"
#include "programs/timberwall/analysis/calculation.h"
#include "programs/timberwall/analysis/deflection.h"
#include "programs/timberwall/analysis/design_checks.h"
#include "programs/timberwall/analysis/vertical_load_split.h"
#include "programs/timberwall/analysis/withdrawal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace timberwall;

namespace {

using Edit = std::function<void(Model&)>;

// The start wall (5.0 x 2.5 m, ribs at 625 mm, two OSB layers 15 mm, nails
// 2.7 x 50 at 60 mm, racking 3 kN), changed by edit, calculated.
Model calculated(const Edit& edit = {}, double L = 5.0, double H = 2.5, double ar = 0.625)
{
    Model m;
    if (edit)
        edit(m);
    PrepareCalculationInput(m, L, H, ar);
    CalcDesignLoads(m);
    RunCalculation(m, UserBoards{});
    return m;
}

} // namespace

// Buckling and lateral-buckling factors after DIN 1052: C24 fc,0,k 21,
// E0,05 = 2/3 * 11000, G05 460, fm,k 24, height 2.5 m.
TEST(RibFactors, BucklingOfTheDefaultWall)
{
    const Model m = calculated();
    EXPECT_NEAR(m.RibRadiusOfGyration, 0.289 * 0.160, 1e-9);
    EXPECT_NEAR(m.RibSlenderness, 54.07, 0.005);
    EXPECT_NEAR(m.RibRelativeSlenderness, 0.9209, 0.00005);
    EXPECT_NEAR(m.RibBucklingK, 0.9862, 0.00005);
    EXPECT_DOUBLE_EQ(m.RibKc, 0.7469);
}

TEST(RibFactors, LateralBucklingOneSided)
{
    struct Case {
        double b, lambda, kcrit;
    };
    for (const Case c : {Case{40, 1.0197, 0.7952}, Case{80, 0.5099, 1.0}}) {
        SCOPED_TRACE(c.b);
        Model m = calculated([&](Model& w) {
            w.SingleSheathing = true;
            w.EdgeRibWidth = w.InnerRibWidth = c.b;
        });
        CalcRibLateralBucklingFactor(m);
        EXPECT_NEAR(m.EdgeRibRelativeSlendernessM, c.lambda, 0.00005);
        EXPECT_NEAR(m.InnerRibRelativeSlendernessM, c.lambda, 0.00005);
        EXPECT_NEAR(m.EdgeRibKcrit, c.kcrit, 0.00005);
        EXPECT_NEAR(m.InnerRibKcrit, c.kcrit, 0.00005);
    }
    // An edge rib of width -80 has h / b = -2, not slender: with inner ribs
    // 40 x 160 (h / b = 4) both kinds are computed, the inner ones 0.7952.
    Model neg = calculated([](Model& w) {
        w.SingleSheathing = true;
        w.EdgeRibWidth = -80;
        w.InnerRibWidth = 40;
    });
    CalcRibLateralBucklingFactor(neg);
    EXPECT_NEAR(neg.EdgeRibRelativeSlendernessM, 0.5099, 0.00005);
    EXPECT_NEAR(neg.InnerRibKcrit, 0.7952, 0.00005);
    // Both sides 15 mm at 625 mm: 50 t = 750 >= 625, no lateral buckling.
    const Model both = calculated([](Model& w) { w.EdgeRibWidth = w.InnerRibWidth = 40; });
    EXPECT_EQ(both.EdgeRibKcrit, 1.0);
    EXPECT_EQ(both.InnerRibKcrit, 1.0);
}

TEST(RibFactors, SillPressureFactor)
{
    struct Case {
        int grade;
        double hs, kc90;
    };
    for (const Case c : {Case{2, 60, 1.25}, Case{8, 60, 1.5}, Case{2, 400, 1.0}, Case{8, 400, 1.0}, Case{0, 60, 1.0}}) {
        SCOPED_TRACE(c.grade * 1000 + c.hs);
        Model m;
        m.RibMaterial = std::int16_t(c.grade);
        m.HeadBottomRibHeight = c.hs;
        CalcSillPressureFactor(m);
        EXPECT_EQ(m.SillKc90, c.kc90);
    }
}

// Without fastener spacing the capacities are not formed anew, so they can
// be set here.
TEST(ShearChecks, ParallelPerpendicularCombined)
{
    Model m;
    m.FastenerSpacing1 = 0;
    m.ShearFlow0 = 6;
    m.ShearCapacity0 = 10;
    m.ShearFlow90 = 2;
    m.ShearCapacity90 = 5;
    CheckShearParallel(m);
    CheckCompressionPerpendicular(m);
    CheckShearCombined(m);
    EXPECT_DOUBLE_EQ(m.ShearUtilisation0, 0.6);
    EXPECT_DOUBLE_EQ(m.ShearUtilisation90, 0.4);
    EXPECT_NEAR(m.ShearUtilisationCombined, 6.0 / 7.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.ReducedShearCapacity0, 7.0);

    m.ShearFlow90 = 0;
    CheckShearCombined(m);
    EXPECT_DOUBLE_EQ(m.ShearUtilisationCombined, 0.6);

    m.ShearCapacity0 = 0;
    CheckShearParallel(m);
    EXPECT_EQ(m.ShearUtilisation0, 10.0);
    EvaluateCheckResults(m);
    EXPECT_FALSE(m.AllChecksPassed);

    m.ShearCapacity0 = -10;
    CheckShearParallel(m);
    EXPECT_EQ(m.ShearUtilisation0, 10.0);
    m.ShearCapacity90 = -5;
    CheckCompressionPerpendicular(m);
    EXPECT_EQ(m.ShearUtilisation90, 0.0); // no compression across the edges: 0 / -5
    m.ShearFlow90 = 2;
    CheckCompressionPerpendicular(m);
    EXPECT_EQ(m.ShearUtilisation90, 10.0);
    m.ShearFlow0 = 0;
    CheckShearParallel(m);
    EXPECT_EQ(m.ShearUtilisation0, 0.0);
    m.ShearCapacity0 = 0;
    CheckShearParallel(m);
    EXPECT_EQ(m.ShearUtilisation0, 10.0); // no capacity at all: 10 even without a flow
}

// A shear capacity of 0 or below fails the combined check under a shear flow
// instead of keeping the figure of an earlier run; a flow that acts alone
// needs only its own capacity.
TEST(ShearChecks, CombinedWithoutCapacity)
{
    struct Case {
        const char* name;
        double s0, f0, s90, f90, eta;
    };
    for (const Case c : {
             Case{"both flows, both capacities", 6, 10, 2, 5, 6.0 / 7.0},
             Case{"both flows, no fv,0,d", 6, 0, 2, 5, 10},
             Case{"both flows, negative fv,0,d", 6, -10, 2, 5, 10},
             Case{"both flows, no fv,90,d", 6, 10, 2, 0, 10},
             Case{"racking only, no fv,90,d", 6, 10, 0, 0, 0.6},
             Case{"racking only, no fv,0,d", 6, 0, 0, 5, 10},
             Case{"compression only, negative fv,90,d", 0, 10, 2, -5, 10},
             Case{"no flow, no capacities", 0, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Model m;
        m.ShearUtilisationCombined = 0.5;
        m.ShearFlow0 = c.s0;
        m.ShearCapacity0 = c.f0;
        m.ShearFlow90 = c.s90;
        m.ShearCapacity90 = c.f90;
        CheckShearCombined(m);
        EXPECT_NEAR(m.ShearUtilisationCombined, c.eta, 1e-12);
    }
}

TEST(SillPressure, InnerRibOfTenKilonewtons)
{
    Model m;
    PrepareCalculationInput(m, 5.0, 2.5, 0.625);
    m.Materials.rib.RibFc90d = 1.5;
    m.RibSillCompressionForce(5) = 10;
    CheckSillPressure(m);
    EXPECT_NEAR(m.RibSillStress(5), 100.0 / 224, 1e-12);
    EXPECT_DOUBLE_EQ(m.RibSillUtilisation(5), 0.1984);
}

// Rib 5 presses 10 kN on 224 cm² (0.4464 N/mm²), rib 4 nothing; kc,90 1.25.
// A compressive strength of 0 or below fails the pressed rib and keeps no
// earlier figure; the stress, which the deflection reads, is formed anyway.
TEST(SillPressure, NoStrengthFailsUnderAStress)
{
    for (const double fc90d : {1.5, 0.0, -1.5}) {
        SCOPED_TRACE(fc90d);
        Model m;
        PrepareCalculationInput(m, 5.0, 2.5, 0.625);
        m.Materials.rib.RibFc90d = fc90d;
        m.RibSillCompressionForce(5) = 10;
        m.RibSillUtilisation(4) = m.RibSillUtilisation(5) = 0.5;
        CheckSillPressure(m);
        EXPECT_NEAR(m.RibSillStress(5), 100.0 / 224, 1e-12);
        EXPECT_DOUBLE_EQ(m.RibSillUtilisation(5), fc90d > 0 ? 0.1984 : 10);
        EXPECT_EQ(m.RibSillUtilisation(4), 0);
    }
}

// Start wall: rib 1 carries Ft = 2.25 kN on 128 cm², 0.17578 N/mm²; rib 5
// none. 0.17578 / 6.25 = 0.028125, rounded 0.0281.
TEST(RibTension, NoStrengthFailsUnderAStress)
{
    for (const double ft0d : {6.25, 0.0, -6.25}) {
        SCOPED_TRACE(ft0d);
        Model m = calculated();
        m.Materials.rib.RibFt0d = ft0d;
        m.RibTensionUtilisation(1) = m.RibTensionUtilisation(5) = 0.5;
        CheckRibTension(m);
        EXPECT_NEAR(m.RibTensionStress(1), 22.5 / 128, 1e-7);
        EXPECT_DOUBLE_EQ(m.RibTensionUtilisation(1), ft0d > 0 ? 0.0281 : 10);
        EXPECT_EQ(m.RibTensionUtilisation(5), 0);
    }
}

// Start wall: rib 5 is pressed by 0.4725 * 0.625 + 0.45 = 0.7453 kN and has
// no wind moment. Without a compressive strength it fails; without a bending
// strength and no bending stress the bending part stays 0.
TEST(RibStability, NoStrengthFailsUnderAStress)
{
    for (const double fc0d : {0.0, -14.5385}) {
        SCOPED_TRACE(fc0d);
        Model m = calculated();
        ASSERT_EQ(m.RibBendingStress(5), 0);
        m.Materials.rib.RibFc0d = fc0d;
        m.Materials.rib.RibFmd = fc0d;
        m.RibCompressionUtilisation(5) = m.RibBendingUtilisation(5) = 0.3;
        CheckRibStability(m);
        EXPECT_NEAR(m.RibCompressionStress(5), 7.453125 / 128, 1e-7);
        EXPECT_EQ(m.RibCompressionUtilisation(5), 10);
        EXPECT_EQ(m.RibBendingUtilisation(5), 0);
        EXPECT_EQ(m.RibStabilityUtilisation(5), 10);
    }
}

// A rib section of no or negative area or modulus carries no force: the
// check of a loaded rib fails with 10; an unloaded one reads 0. Start wall:
// rib 1 takes the tension Fr = 2.25 kN, rib 9 the compression, inner rib 5
// compression only; sill areas (b + 30) h / 100 at the ends, (b + 60) h / 100
// inside.
TEST(RibChecks, NoSectionFailsALoadedRib)
{
    struct Case {
        const char* name;
        Edit edit;
        double tension1, sill9, stability9, sill5, stability5, tension5;
    };
    const double ok = -1; // a figure of its own, below 1
    const std::vector<Case> cases = {
        {"edge rib width 0", [](Model& w) { w.EdgeRibWidth = 0; }, 10, ok, 10, ok, ok, 0},
        {"edge rib width -80", [](Model& w) { w.EdgeRibWidth = -80; }, 10, 10, 10, ok, ok, 0},
        {"inner rib width 0", [](Model& w) { w.InnerRibWidth = 0; }, ok, ok, ok, ok, 10, 0},
        {"inner rib depth 0", [](Model& w) { w.InnerRibHeight = 0; }, ok, ok, ok, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.edit(m);
        m.RibTensionUtilisation(1) = m.RibSillUtilisation(5) = m.RibStabilityUtilisation(5) = 0.5;
        PrepareCalculationInput(m, 5.0, 2.5, 0.625);
        CalcDesignLoads(m);
        RunCalculation(m, UserBoards{});
        auto expect = [ok](double value, double wanted) {
            if (wanted == ok) {
                EXPECT_GE(value, 0);
                EXPECT_LT(value, 1);
            } else {
                EXPECT_GE(value, wanted);
                EXPECT_LT(value, wanted + 1);
            }
        };
        expect(m.RibTensionUtilisation(1), c.tension1);
        expect(m.RibSillUtilisation(9), c.sill9);
        expect(m.RibStabilityUtilisation(9), c.stability9);
        expect(m.RibSillUtilisation(5), c.sill5);
        expect(m.RibStabilityUtilisation(5), c.stability5);
        EXPECT_EQ(m.RibTensionUtilisation(5), c.tension5);
        EXPECT_FALSE(m.AllChecksPassed);
    }
}

// The start wall by hand: gd = 1.35 * 0.35 = 0.4725 kN/m, Fr = 4.5 * 2.5 / 5
// = 2.25 kN on rib 1 (tension) and rib 9 (compression, c = 0.67), 0.2 Fr on
// the inner ribs; A = 128 cm², sill areas 176 / 224 cm²; C24 with kmod 0.9:
// fc,0,d 14.5385, ft,0,d 9.6923, fc,90,d 1.7308, kc 0.7469, kc,90 1.25.
TEST(StartWall, EveryRibValue)
{
    const Model m = calculated();
    ASSERT_EQ(m.RibCount, 9);
    const double gEdge = 0.4725 * 0.3125, gInner = 0.4725 * 0.625;
    const double kcFc = 0.7469 * 0.9 * 21 / 1.3, sillDivisor = 1.2 * 1.25 * 0.9 * 2.5 / 1.3;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const double g = i == 1 || i == 9 ? gEdge : gInner;
        const double q = i == 1 ? 0 : i == 9 ? 2.25 : 0.45;
        const double fc = i == 1 ? gEdge : i == 9 ? 0.67 * 2.25 + gEdge : 0.45 + gInner;
        const double ft = i == 1 ? 2.25 : 0;
        const double area = i == 1 || i == 9 ? 176 : 224;
        EXPECT_NEAR(m.RibCompressionPermanent(i), g, 1e-7);
        EXPECT_NEAR(m.RibCompressionVariable(i), q, 1e-7);
        EXPECT_NEAR(m.RibSillCompressionForce(i), fc, 1e-7);
        EXPECT_NEAR(m.RibSillStress(i), fc * 10 / area, 1e-7);
        EXPECT_NEAR(m.RibSillUtilisation(i), fc * 10 / area / sillDivisor, 0.00005);
        EXPECT_NEAR(m.RibStabilityUtilisation(i), (g + q) * 10 / 128 / kcFc, 1e-6);
        EXPECT_NEAR(m.RibTensionUtilisation(i), ft * 10 / 128 / (0.9 * 14 / 1.3), 0.00005);
        EXPECT_EQ(m.FastenerWithdrawalUtilisation(i), 0);
    }
    EXPECT_NEAR(m.RibSillStress(9), 0.0940, 0.00005);
    EXPECT_DOUBLE_EQ(m.RibSillUtilisation(9), 0.0362);
    EXPECT_NEAR(m.ShearUtilisation0, 0.9 / (2 * 465.366 / 60) * 1, 0.001);
    EXPECT_TRUE(m.AllChecksPassed);
}

namespace {

struct Fastener {
    const char* name;
    int type, variant;
    bool predrilled;
    double d, l, lg, dk, t, rho, beta;
    double rk; // N, by hand
};

Model withdrawalModel(const Fastener& f)
{
    Model m;
    m.FastenerType1 = std::int16_t(f.type);
    m.FastenerVariant1 = std::int16_t(f.variant);
    m.Predrilled1 = f.predrilled;
    m.FastenerDiameter1 = f.d;
    m.FastenerLength1 = f.l;
    m.ThreadLength1 = f.lg;
    m.HeadDiameter1 = f.dk;
    m.Sheathing1ThicknessValue = f.t;
    m.Materials.rib.RibDensity = f.rho;
    m.Materials.KmodConnection[0] = 0.9f;
    m.StapleAngle = f.beta;
    return m;
}

} // namespace

// Rax,k by hand from f1,k = c1 1e-6 rho², f2,k and the minimum lengths.
TEST(WithdrawalCapacity, FastenerKinds)
{
    const std::vector<Fastener> cases = {
        // lef 62 (20 d), 2.205 * 3.1 * 62 = 423.80 against 8 * 6.8² = 369.92
        {"nails", 1, 1, false, 3.1, 80, 0, 6.8, 15, 350, 30, 369.92},
        // lef 38, 0.7 * 40e-6 * 380² * 4 * 38 = 614.57 against 11.552 * 64
        {"special nails 2B predrilled", 2, 5, true, 4, 60, 40, 8, 22, 380, 30, 614.5664},
        // 5.8 * 8 * 1.53² = 108.62, two legs
        {"staples 30°", 3, 1, false, 1.53, 50, 0, 0, 13, 350, 30, 217.2443},
        {"staples 25°", 3, 1, false, 1.53, 50, 0, 0, 13, 350, 25, 152.0710},
        // lef 40: 2.205 * 3.1 * 40 = 273.42 against the head 8 * 6.8²; at 20.5 mm f2,k = 8.664
        {"nails t 12", 1, 1, false, 3.1, 52, 0, 6.8, 12, 350, 30, 273.42},
        {"nails t 20", 1, 1, false, 3.1, 80, 0, 5.0, 20, 350, 30, 200.0},
        {"nails t 20.5", 1, 1, false, 3.1, 80, 0, 5.0, 20.5, 350, 30, 216.6},
        // screws: lef = lg = 120, not 20 d; 70e-6 * 350² * 5 * 120 = 5145 against 8 * 12²
        {"screws", 4, 1, false, 5, 165, 120, 12, 15, 350, 30, 1152},
        {"drywall screws", 6, 1, false, 4, 50, 0, 8, 15, 350, 30, 0.000001},
        {"nails too short", 1, 1, false, 3.1, 39, 0, 6.8, 15, 350, 30, 0.000001},
        // a class outside 1..9 counts as 1A: 30e-6 * 350² * 4 * 34 = 499.8 against 8.664 * 64
        {"special nails class 0", 2, 0, false, 4, 60, 34, 8, 22, 350, 30, 499.8},
        {"special nails class 10", 2, 10, false, 4, 60, 34, 8, 22, 350, 30, 499.8},
    };
    for (const Fastener& f : cases) {
        SCOPED_TRACE(f.name);
        Model m = withdrawalModel(f);
        CalcFastenerWithdrawalCapacity(m);
        EXPECT_NEAR(m.WithdrawalRk1, f.rk, f.rk * 1e-4);
        EXPECT_NEAR(m.WithdrawalRd1, 0.9 * f.rk / 1.3, f.rk * 1e-4);
    }
    Model nails = withdrawalModel(cases[0]);
    CalcFastenerWithdrawalCapacity(nails);
    EXPECT_DOUBLE_EQ(nails.EffectiveLength1, 62);
    EXPECT_NEAR(nails.WithdrawalRd1, 256.10, 0.005);
    Model screws = withdrawalModel(cases[7]);
    CalcFastenerWithdrawalCapacity(screws);
    EXPECT_DOUBLE_EQ(screws.EffectiveLength1, 120);
}

// Under 12 mm the 400 N stand for head pull-through; the withdrawal from the
// rib, f1,k d lef, still limits.
TEST(WithdrawalCapacity, ThinBoardKeepsTheShankLimit)
{
    const std::vector<Fastener> cases = {
        // lef 40: 2.205 * 2.5 * 40 = 220.5 N, Rax,d 152.65 N (not 400 N)
        {"nails", 1, 1, false, 2.5, 50, 0, 6, 10, 350, 30, 220.5},
        {"nails predrilled", 1, 1, true, 2.5, 50, 0, 6, 10, 350, 30, 0},
        // lef 30.6: 4.9 * 1.53 * 30.6 = 229.41, two legs 458.8 (not 800)
        {"staples", 3, 1, false, 1.53, 50, 0, 0, 10, 350, 30, 458.8218},
        // 2.205 * 3.1 * 62 = 423.8 > 400
        {"nails long", 1, 1, false, 3.1, 80, 0, 6.8, 10, 350, 30, 400},
    };
    for (const Fastener& f : cases) {
        SCOPED_TRACE(f.name);
        Model m = withdrawalModel(f);
        CalcFastenerWithdrawalCapacity(m);
        EXPECT_NEAR(m.WithdrawalRk1, f.rk, 0.01);
    }
    Model m = withdrawalModel(cases[0]);
    CalcFastenerWithdrawalCapacity(m);
    EXPECT_NEAR(m.WithdrawalRd1, 152.65, 0.005);
}

namespace {

// Three ribs, the 3.1 x 80 nails of Rax,d = 256.10 N, 35.16 N on the inner rib.
Model withdrawalCheck(double wd, bool staggered, bool predrilled = false)
{
    Model m = withdrawalModel({"nails", 1, 1, predrilled, 3.1, 80, 0, 6.8, 15, 350, 30, 0});
    m.RibCount = 3;
    m.DesignWindAcrossLoad = wd;
    m.StaggeredRows1 = staggered;
    if (wd < 0)
        m.RibFastenerPullOutForce(2) = 1.25 * 0.9 * 0.625 * 50;
    return m;
}

} // namespace

TEST(FastenerWithdrawal, Utilisation)
{
    struct Case {
        const char* name;
        double wd;
        bool staggered, predrilled;
        double eta;
    };
    for (const Case c : {
             Case{"suction, one row", -0.9, false, false, 0.1373},
             // two staggered rows: twice the fasteners on each spacing
             Case{"suction, two rows", -0.9, true, false, 0.0686},
             Case{"no wind", 0, false, false, 0},
             // predrilled nails from 12 mm: Rax,d = 0, yet nothing pulls under pressure
             Case{"pressure, no capacity", 0.9, false, true, 0},
             Case{"suction, no capacity", -0.9, false, true, 100},
         }) {
        SCOPED_TRACE(c.name);
        Model m = withdrawalCheck(c.wd, c.staggered, c.predrilled);
        CheckFastenerWithdrawal(m);
        EXPECT_DOUBLE_EQ(m.FastenerWithdrawalUtilisation(2), c.eta);
        EXPECT_EQ(m.FastenerWithdrawalUtilisation(1), 0);
        EvaluateCheckResults(m);
        EXPECT_EQ(m.AllChecksPassed, c.eta <= 1);
    }
    // The table of forces stays as the actions left it.
    Model m = withdrawalCheck(-0.9, true);
    CheckFastenerWithdrawal(m);
    CheckFastenerWithdrawal(m);
    EXPECT_NEAR(m.RibFastenerPullOutForce(2), 35.156, 0.001);
    EXPECT_DOUBLE_EQ(m.FastenerWithdrawalUtilisation(2), 0.0686);
}

// A sheathing without a bending strength fails under a wind stress; it keeps
// no figure of an earlier run.
TEST(SheathingBending, NoStrengthFailsUnderAStress)
{
    struct Case {
        const char* name;
        double stress, fmd, eta;
    };
    for (const Case c : {
             Case{"stress and strength", 0.9766, 12.4615, 0.0784},
             Case{"stress, no strength", 56.0, 0, 10},
             Case{"stress, negative strength", 0.9766, -12.4615, 10},
             Case{"no stress, no strength", 0, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Model m = calculated();
        m.SheathingBendingUtilisation = 0.0437;
        m.SheathingWindStress = c.stress;
        m.Materials.sheathing[0].Fmd = c.fmd;
        CheckSheathingBending(m);
        EXPECT_DOUBLE_EQ(m.SheathingBendingUtilisation, c.eta);
    }
}

TEST(TieDown, Simplified)
{
    struct Case {
        double fd, g;
        int kind;
        double z;
    };
    for (const Case c : {Case{4.5, 0.3, 1, 2.05}, Case{4.5, 0.3, 3, 2.3}, Case{4.5, 4.5, 1, 0}, Case{-4.5, 0.3, 1, 2.05}}) {
        SCOPED_TRACE(c.fd * 10 + c.g + c.kind * 100);
        Model m;
        m.RibCount = 9;
        m.DesignRackingLoad = c.fd;
        m.RackingTensionForce = 2.25;
        m.PanelLoadingKind = std::int16_t(c.kind);
        m.RibCompressionPermanent(c.fd >= 0 ? 1 : 9) = c.g;
        m.RibCompressionPermanent(c.fd >= 0 ? 9 : 1) = 10;
        CalcTieDownForceSimplified(m);
        CalcTieDownForceSimplified(m);
        EXPECT_NEAR(m.TieDownForce, c.z, 1e-12);
        EXPECT_EQ(m.RackingTensionForce, 2.25);
    }
}

TEST(TieDown, Exact)
{
    for (const double gd : {0.0, 1.0}) {
        SCOPED_TRACE(gd);
        Model m;
        m.WallLength = 1.25;
        m.WallRibSpacing = 625;
        m.RibCount = 3;
        m.RibSpacingRemainder = 0;
        m.DesignRackingLoad = 4.5;
        m.DesignLineLoadG = gd;
        const double g[4] = {0, 0.3, 0.6, 0.3};
        for (int i = 1; i <= 3; ++i)
            m.RibCompressionPermanent(i) = g[i];
        m.RibTensionForce(1) = 2.0;
        CalcTieDownForceExact(m);
        // Mstab = 0.9 / 1.35 * (0.3 * 1.25 + 0.6 * 0.625) = 0.5, Mdst = 2 * 1.25 (* 1.5 / 1.35)
        EXPECT_NEAR(m.StabilisingMoment, 0.5, 1e-12);
        EXPECT_NEAR(m.TieDownForce, gd == 0 ? 1.6 : (2.5 * 1.5 / 1.35 - 0.5) / 1.25, 1e-12);
        EXPECT_NEAR(m.TieDownForce, gd == 0 ? 1.6 : 1.8222, 0.00005);
    }
}

// Start wall, exact method: Mdst 2.25 * 5 * 1.5 / 1.35 = 12.5 kNm, Mstab
// 0.9 / 1.35 * 0.4725 * 5² / 2 = 3.9375 kNm. Anchor 1 with 16 nails 4.0 x 40,
// kurz: 0.9 * 16 * 1.83 / 1.3 > 17 / 1.3.
TEST(TieDown, StartWallAndAnchors)
{
    const Model m = calculated([](Model& w) { w.AnchoringCheckOn = true; });
    EXPECT_NEAR(m.OverturningMoment, 12.5, 1e-9);
    EXPECT_NEAR(m.StabilisingMoment, 3.9375, 1e-6);
    EXPECT_NEAR(m.TieDownForce, 1.7125, 1e-6);
    EXPECT_NEAR(m.AnchorCapacity, 17.0 / 1.3, 1e-6);
    EXPECT_NEAR(m.AnchorBoltForce, 1.7125 * 1.19, 1e-5);
    EXPECT_TRUE(m.AllChecksPassed);

    for (const double z : {24.0, 24.01}) {
        Model a;
        a.AnchoringCheckOn = true;
        a.AnchorType = 13;
        a.AnchorCount = 2;
        a.AnchorCapacity = 12;
        a.TieDownForce = z;
        CheckAnchoring(a);
        EXPECT_EQ(a.AnchorCapacity, 12);
        EvaluateCheckResults(a);
        EXPECT_EQ(a.AllChecksPassed, z <= 24.0) << z;
    }
}

// HD2PSG with nails 4,0 x 40 (Rk 1,83) at KLED " ständig" (kmod 0,6): fully
// nailed 0,6 x 16 x 1,83 / 1,3 = 13,51 is capped at 12,8 / 1,3 = 9,846 kN;
// partly nailed 0,6 x 8 x 1,83 / 1,3 = 6,757 kN. Any mode but 1 is the
// partly nailed one, as the dialog and the printouts name it.
TEST(TieDown, AnyNailingModeButOneIsPartlyNailed)
{
    const struct {
        int mode;
        double rd;
    } cases[] = {{1, 12.8 / 1.3}, {2, 0.6 * 8 * 1.83 / 1.3}, {0, 0.6 * 8 * 1.83 / 1.3}, {3, 0.6 * 8 * 1.83 / 1.3}};
    for (const auto& c : cases) {
        Model m;
        m.AnchoringCheckOn = true;
        m.AnchorType = 11;
        m.AnchorNailSize = 1;
        m.AnchorNailCount = 16;
        m.LoadDurationClass = 1;
        m.AnchorNailingMode = std::int16_t(c.mode);
        CheckAnchoring(m);
        EXPECT_NEAR(m.AnchorCapacity, c.rd, 1e-6) << "mode " << c.mode;
    }
}

// A negative anchor count or capacity carries nothing: Rd,ges is at most 0,
// so two negatives (-1 x -12 = +12) do not pass against Ft,dst 8 kN.
TEST(TieDown, NegativeAnchorCountOrCapacityFails)
{
    const struct {
        int count;
        double capacity, force, total;
        bool passes;
    } cases[] = {
        {-1, -12, 8, 0, false},  {1, -12, 8, -12, false}, {-1, 12, 8, -12, false},
        {2, -3, 0, -6, false},   {1, 12, 8, 12, true},    {2, 12, 24, 24, true},
        {-2, -6, 0, 0, true}, // nothing to anchor: as with no anchor at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.capacity));
        EXPECT_DOUBLE_EQ(anchorResistanceTotal(c.count, c.capacity), c.total);
        Model m;
        m.AnchoringCheckOn = true;
        m.AnchorType = 13;
        m.AnchorCount = std::int16_t(c.count);
        m.AnchorCapacity = c.capacity;
        m.TieDownForce = c.force;
        CheckAnchoring(m);
        EvaluateCheckResults(m);
        EXPECT_EQ(m.AllChecksPassed, c.passes);
    }
}

// Both layers jointed once, panels 1,25 m narrower than half of 2,75 m: the
// parallel shear capacity is 5/6 of the unjointed one for every loading
// kind but the vertical one, as the printouts treat any other kind as racking.
TEST(ShearCapacity, JointReductionForEveryKindButVertical)
{
    auto capacity = [](int kind) {
        return calculated(
                   [kind](Model& w) {
                       w.PanelLoadingKind = std::int16_t(kind);
                       w.Sheathing1HorizontalJoint = w.Sheathing2HorizontalJoint = true;
                   },
                   5.0, 2.75)
            .ShearCapacity0;
    };
    const double vertical = capacity(2);
    ASSERT_GT(vertical, 0);
    for (const int kind : {1, 3, 4, 0, -1})
        EXPECT_NEAR(capacity(kind), vertical * 5 / 6, 1e-9 * vertical) << "kind " << kind;
}

// Start wall by hand: Kser = 438.75^1.5 * 2.7^0.8 / 25 = 813.7 N/mm, nv 8,
// nh 2, two equal layers share the shear flow half and half, rigid anchor;
// rho 550, G 1080, E0 11000, E90 370.
TEST(Deflection, StartWall)
{
    const Model m = calculated();
    const double kser = std::pow(std::sqrt(350.0 * 550), 1.5) * std::pow(2.7, 0.8) / 25;
    EXPECT_NEAR(m.FastenerSlipModulus1, 813.7, 0.05);
    EXPECT_EQ(m.VerticalPanelEdges1, 8);
    const double s = 0.9 / 1.5, F = 3.0, sigma = 1.65516 * 10 / 176 / 1.5;
    const double uK = s * 0.5 * 60 * (2 / kser + 8 / kser * 2);
    const double uM = 2.0 / 3 * F * 10 / (11000 * 128) * (1000 * 2.5 * 2.5 * 2.5 / 25 + 5000);
    const double uG = F * 1000 * 0.5 * 0.5 / (1080 * 15);
    const double uc = sigma * 60 / 370 * 0.5;
    const double service[5] = {uK, uM, uG, uc, 0};
    const double ultimate[5] = {uK * 1.5 * 1.5 * 1.3, uM * 1.5 * 1.3, uG * 1.5 * 1.3, uc * 1.5 * 1.3, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(m.DeflectionComponentsService[std::size_t(i)], service[i], 1e-4) << i;
        EXPECT_NEAR(m.DeflectionComponentsUltimate[std::size_t(i)], ultimate[i], 1e-4) << i;
    }
    EXPECT_NEAR(m.DeflectionService, 0.529, 0.0005);
    EXPECT_NEAR(m.DeflectionUltimate, 1.421, 0.0005);
    EXPECT_NEAR(m.DeflectionLimitService, 16.667, 0.0005);
    EXPECT_EQ(m.DeflectionLimitUltimate, 25.0);

    // Racking to the left moves the head as far.
    const Model left = calculated([](Model& w) { w.RackingLoad = -3; });
    EXPECT_NEAR(left.DeflectionService, m.DeflectionService, 1e-9);
    EXPECT_NEAR(left.DeflectionUltimate, m.DeflectionUltimate, 1e-9);
}

// A rib modulus of 0 or below (a user material) would drop the rib or sill
// part of the start wall or make it negative, lowering u below the 0.529 /
// 1.421 mm of the grade: the deflection fails at 10 times its limit,
// 10 x 2500 / 150 = 166.667 mm and 10 x 2500 / 100 = 250 mm.
TEST(Deflection, RibModulusNotAboveZeroFails)
{
    struct Case {
        const char* name;
        double e0, e90;
        bool fails;
    };
    for (const Case c : {
             Case{"grade values", 11000, 370, false},
             Case{"E0 0", 0, 370, true},
             Case{"E0 negative", -11000, 370, true},
             Case{"E90 0", 11000, 0, true},
             Case{"E90 negative", 11000, -370, true},
         }) {
        SCOPED_TRACE(c.name);
        Model m = calculated();
        ASSERT_TRUE(m.AllChecksPassed);
        m.Materials.rib.RibE0Mean = c.e0;
        m.Materials.rib.RibE90Mean = c.e90;
        CalcDeflectionServiceability(m);
        CalcDeflectionUltimate(m);
        EvaluateCheckResults(m);
        EXPECT_NEAR(m.DeflectionService, c.fails ? 166.667 : 0.529, 0.0005);
        EXPECT_NEAR(m.DeflectionUltimate, c.fails ? 250.0 : 1.421, 0.0005);
        EXPECT_EQ(m.AllChecksPassed, !c.fails);
    }

    // Without racking the rib part carries nothing: E0 0 changes nothing.
    Model m = calculated([](Model& w) { w.RackingLoad = 0; });
    const double before = m.DeflectionService;
    m.Materials.rib.RibE0Mean = 0;
    CalcDeflectionServiceability(m);
    EXPECT_NEAR(m.DeflectionService, before, 1e-12);
    EXPECT_LT(m.DeflectionService, m.DeflectionLimitService);
}

// A board density of 0 or below (a user board, a particle board outside its
// thickness classes) leaves the connection density sqrt(350 rho) no value
// above 0 and the fasteners no slip modulus: without the slip part
// uK = 0.6 x 0.5 x 60 x 18 / 813.7 = 0.398 mm the start wall would pass with
// 0.529 - 0.398 = 0.131 mm. The deflection is not possible and fails at 10
// times its limit, 166.667 mm and 250 mm.
TEST(Deflection, BoardDensityNotAboveZeroFails)
{
    struct Case {
        const char* name;
        double rho1, rho2;
        bool fails;
    };
    for (const Case c : {
             Case{"OSB 550", 550, 550, false},
             Case{"layer 1 density 0", 0, 550, true},
             Case{"layer 2 density -550", 550, -550, true},
         }) {
        SCOPED_TRACE(c.name);
        Model m = calculated();
        m.Materials.sheathing[0].Density = c.rho1;
        m.Materials.sheathing[1].Density = c.rho2;
        CalcDeflectionServiceability(m);
        CalcDeflectionUltimate(m);
        EvaluateCheckResults(m);
        EXPECT_NEAR(m.DeflectionService, c.fails ? 166.667 : 0.529, 0.0005);
        EXPECT_NEAR(m.DeflectionUltimate, c.fails ? 250.0 : 1.421, 0.0005);
        EXPECT_EQ(m.AllChecksPassed, !c.fails);
    }
}

// Sizes a file may hold that drop a loaded part of the start wall (edge rib
// width 0: no area) or turn it negative (edge rib -80 mm, bottom rib
// -60 mm, anchor -5 kN/mm under its tie-down force of 1.71 kN), and a wall
// of negative height: the deflection is not possible and fails at 10 times
// its limit, 10 x 2500 / 150 = 166.667 mm and 10 x 2500 / 100 = 250 mm.
TEST(Deflection, SizeNotAboveZeroFails)
{
    struct Case {
        const char* name;
        Edit edit;
        double H;
    };
    for (const Case& c : {
             Case{"edge rib width 0", [](Model& w) { w.EdgeRibWidth = 0; }, 2.5},
             Case{"edge rib width -80", [](Model& w) { w.EdgeRibWidth = -80; }, 2.5},
             Case{"bottom rib height -60", [](Model& w) { w.HeadBottomRibHeight = -60; }, 2.5},
             Case{"anchor stiffness -5", [](Model& w) { w.AnchorStiffness = -5; }, 2.5},
             Case{"wall height -2.5", {}, -2.5},
         }) {
        SCOPED_TRACE(c.name);
        const Model m = calculated(c.edit, 5.0, c.H);
        EXPECT_NEAR(m.DeflectionService, 166.667, 0.0005);
        EXPECT_NEAR(m.DeflectionUltimate, 250.0, 0.0005);
        EXPECT_GT(m.DeflectionService, m.DeflectionLimitService);
        EXPECT_FALSE(m.AllChecksPassed);
    }

    // A positive anchor stiffness adds its part: 2.5 / 5 x 1.713 / 5 = 0.171 mm.
    const Model soft = calculated([](Model& w) { w.AnchorStiffness = 5; });
    EXPECT_NEAR(soft.DeflectionService, 0.529 + 0.5 * soft.TieDownForce / 5, 0.0005);
    EXPECT_TRUE(soft.AllChecksPassed);
}

// A wall of no height has the limits 0. Without racking every part is 0
// (the sill part carries the factor H, so a negative bottom rib height
// changes nothing) and u = 0 <= 0 holds. With the start wall's racking the
// fastener slip keeps its horizontal edges and the ribs their 1000 L term,
// by hand with Kser = 813.72 N/mm, s = 0.6 N/mm, F = 3 kN:
// uK = 0.6 x 0.5 x 60 x 2 / 813.72 = 0.04424 mm, uM = 2/3 x 3 x 10 /
// (11000 x 128) x 5000 = 0.07102 mm, u,ser = 0.11526 mm > 0; u,d =
// 0.04424 x 1.5 x 1.5 x 1.3 + 0.07102 x 1.5 x 1.3 = 0.26790 mm > 0.
TEST(Deflection, WallOfNoHeight)
{
    struct Case {
        const char* name;
        Edit edit;
        double service, ultimate;
    };
    for (const Case& c : {
             Case{"no racking", [](Model& w) { w.RackingLoad = 0; }, 0, 0},
             Case{"no racking, bottom rib height -60",
                  [](Model& w) {
                      w.RackingLoad = 0;
                      w.HeadBottomRibHeight = -60;
                  },
                  0, 0},
             Case{"racking 3 kN", {}, 0.11526, 0.26790},
         }) {
        SCOPED_TRACE(c.name);
        const Model m = calculated(c.edit, 5.0, 0);
        EXPECT_EQ(m.DeflectionLimitService, 0);
        EXPECT_EQ(m.DeflectionLimitUltimate, 0);
        EXPECT_NE(m.RibSillStress(9), 0);
        EXPECT_NEAR(m.DeflectionService, c.service, 0.000005);
        EXPECT_NEAR(m.DeflectionUltimate, c.ultimate, 0.000005);
        EXPECT_EQ(m.DeflectionService <= m.DeflectionLimitService, c.service == 0);
        EXPECT_EQ(m.DeflectionUltimate <= m.DeflectionLimitUltimate, c.ultimate == 0);
    }
}

TEST(Deflection, SlipModuliAndPanelEdges)
{
    struct Case {
        const char* name;
        int type;
        double board;
        bool predrilled, staggered;
        double d, kser;
    };
    const double rho15 = std::pow(std::sqrt(350.0 * 550), 1.5);
    const double nail28 = rho15 * std::pow(2.8, 0.8) / 25;
    // A first-layer code with a fraction: inside "3 to 6" it is
    // plasterboard (x 0.6), never the fibre board's single code 7.
    for (const Case c : {
             Case{"nails 2.8", 1, 1, false, false, 2.8, nail28},
             Case{"staples predrilled", 3, 1, true, false, 1.53, 0},
             Case{"gypsum fibre", 1, 7, false, false, 2.8, 545},
             Case{"gypsum fibre, two rows", 1, 7, false, true, 2.8, 1090},
             Case{"plasterboard", 1, 4, false, false, 2.8, 0.6 * nail28},
             Case{"code 3.5", 1, 3.5, false, false, 2.8, 0.6 * nail28},
             Case{"code 5.5", 1, 5.5, false, false, 2.8, 0.6 * nail28},
             Case{"code 6.5", 1, 6.5, false, false, 2.8, nail28},
             Case{"code 7.5", 1, 7.5, false, false, 2.8, nail28},
             Case{"code 2.5", 1, 2.5, false, false, 2.8, nail28},
         }) {
        SCOPED_TRACE(c.name);
        Model m;
        m.Materials.rib.RibDensity = 350;
        m.Materials.sheathing[0].Density = 550;
        m.FastenerType1 = std::int16_t(c.type);
        m.Sheathing1Material = c.board;
        m.Predrilled1 = c.predrilled;
        m.StaggeredRows1 = c.staggered;
        m.FastenerDiameter1 = c.d;
        CalcFastenerSlipModuli(m);
        EXPECT_NEAR(m.FastenerSlipModulus1, c.kser, 1e-9);
    }
    for (const auto& [L, nv] : {std::pair{5.0, 8.0}, std::pair{5.2, 10.0}}) {
        Model m;
        m.WallLength = L;
        CalcPanelJointCounts(m);
        EXPECT_EQ(m.VerticalPanelEdges1, nv) << L;
        EXPECT_EQ(m.HorizontalPanelEdges1, 2);
    }
}

namespace {

// A one-sided 2.5 m wall with vertical loads only, nails 2.5 x 50 at 50 mm:
// edge and end distances 7 d = 17.5 mm.
void splitWall(Model& w)
{
    w.SingleSheathing = true;
    w.VerticalLoadDistribution = 2;
    w.PanelLoadingKind = 2;
    w.RackingLoad = 0;
    w.LineLoadG = 10;
    w.LineLoadQ = 5;
    w.PointLoadG = 2;
    w.FastenerDiameter1 = 2.5;
    w.FastenerSpacing1 = 50;
}

} // namespace

TEST(VerticalLoadSplit, SharesGiveTheLoadBack)
{
    Model m = calculated(splitWall, 2.5);
    EXPECT_EQ(m.FastenerCount1, 49); // Int((2500 - 35) / 50)
    EXPECT_NEAR(m.RibVerticalShare + m.SheathingVerticalShare, 1.0, 1e-12);
    EXPECT_GT(m.SheathingVerticalShare, 0);
    const int n = int(m.RibCount);
    // gd = 1.35 x (10 + 0.35), qd = 1.5 x 5, Fg,d = 1.35 x 2 on each rib
    // (the self weight 0.35 is a single: to 1e-7).
    const double gd = 13.9725, qd = 7.5, fgd = 2.7;
    const double full = (gd + qd) * 2.5 + n * fgd;
    // The four design loads hold the ribs' part.
    const double k = m.RibVerticalShare;
    EXPECT_NEAR(m.DesignLineLoadG, gd * k, 1e-7);
    EXPECT_NEAR(m.DesignLineLoadQ, qd * k, 1e-7);
    EXPECT_NEAR(m.DesignPointLoadG, fgd * k, 1e-7);
    EXPECT_EQ(m.DesignPointLoadQ, 0);
    double ribs = 0;
    for (int i = 1; i <= n; ++i)
        ribs += m.RibCompressionPermanent(i) + m.RibCompressionVariable(i);
    EXPECT_NEAR(ribs + m.ShearFlow90 * 2.5, full, 1e-6);
    EXPECT_NEAR(m.ShearUtilisation90, m.ShearFlow90 / m.ShearCapacity90, 0.00005);

    const double sv90 = m.ShearFlow90, g2 = m.RibCompressionPermanent(2);
    RunDesignChecks(m);
    EXPECT_DOUBLE_EQ(m.ShearFlow90, sv90);
    EXPECT_DOUBLE_EQ(m.RibCompressionPermanent(2), g2);
    EXPECT_NEAR(m.DesignLineLoadG, gd * k, 1e-7);

    // Ribs only: no compression across the sheathing.
    const Model ribsOnly = calculated([](Model& w) { splitWall(w); w.VerticalLoadDistribution = 1; }, 2.5);
    EXPECT_EQ(ribsOnly.ShearFlow90, 0);
    EXPECT_NEAR(ribsOnly.RibCompressionPermanent(2), 1.35 * (10 + 0.35) * 0.625 + 1.35 * 2, 1e-7);
}

// Ribs without width (a file may hold them) have no vertical resistance:
// R = 0, so the ribs' share is 0 and so are their parts of the loads. The
// start wall with racking only: Fv,d = 1.5 x 3 = 4.5 kN, Fr = 4.5 x 2.5 / 5
// = 2.25 kN on rib 1, Mdst = 2.25 x 8 x 0.625 = 11.25 kNm, not raised by
// 1.5 / 1.35 with no permanent load on the ribs under racking alone; no
// rib load stabilises: T = 11.25 / 5 = 2.25 kN. The sheathing carries
// gd = 1.35 x 0.35 = 0.4725 kN/m.
TEST(VerticalLoadSplit, RibsWithoutResistanceCarryNoPartOfTheLoads)
{
    const Model m = calculated([](Model& w) {
        w.VerticalLoadDistribution = 2;
        w.EdgeRibWidth = w.InnerRibWidth = 0;
    });
    ASSERT_EQ(m.PanelLoadingKind, 1);
    EXPECT_EQ(m.RibsVerticalResistance, 0);
    EXPECT_GT(m.SheathingVerticalResistance, 0);
    EXPECT_EQ(m.RibVerticalShare, 0);
    EXPECT_EQ(m.DesignLineLoadG, 0);
    EXPECT_NEAR(m.ShearFlow90, 0.4725, 1e-7);
    EXPECT_NEAR(m.OverturningMoment, 11.25, 1e-9);
    EXPECT_EQ(m.StabilisingMoment, 0);
    EXPECT_NEAR(m.TieDownForce, 2.25, 1e-9);
}

TEST(VerticalLoadSplit, SheathingResistanceByGoverningTerm)
{
    // The fasteners govern the one sheathing: S = count * Rd.
    const Model m = calculated(splitWall, 2.5);
    ASSERT_LT(m.Sheathing1FastenerCapacity90, m.Sheathing1PanelCapacity90);
    ASSERT_LT(m.Sheathing1FastenerCapacity90, double(m.Sheathing1SlendernessCapacity90));
    EXPECT_NEAR(m.SheathingVerticalResistance, 49 * m.FastenerRd1, 1e-9);

    // At 10 mm spacing a board term governs: S = L * 1000 * fv,90,d.
    const Model dense = calculated([](Model& w) { splitWall(w); w.FastenerSpacing1 = 10; }, 2.5);
    ASSERT_LT(std::min(dense.Sheathing1PanelCapacity90, double(dense.Sheathing1SlendernessCapacity90)),
              dense.Sheathing1FastenerCapacity90);
    EXPECT_NEAR(dense.SheathingVerticalResistance, 2500 * dense.ShearCapacity90, 1e-9);

    // Two layers, sheathing 2 the weaker: it counts 80 %.
    const Model two = calculated(
        [](Model& w) {
            splitWall(w);
            w.SingleSheathing = false;
            w.FastenerSpacing2 = 100;
        },
        2.5);
    EXPECT_NEAR(two.SheathingVerticalResistance,
                two.FastenerCount1 * two.FastenerRd1 + 0.8 * two.FastenerCount2 * two.FastenerRd2, 1e-9);
    EXPECT_EQ(two.FastenerCount2, 24); // Int((2500 - 35) / 100)
}

TEST(VerticalLoadSplit, FastenerTermOfSheathing1EqualToTheTotal)
{
    // Two layers, but sheathing 2 has no compression strength: its board
    // terms are 0, so fv,90,d is sheathing 1's fastener term alone, and the
    // sheathing carries what its 49 fasteners of sheathing 1 carry.
    Model m = calculated(
        [](Model& w) {
            splitWall(w);
            w.SingleSheathing = false;
        },
        2.5);
    m.Materials.sheathing[1].Fcd = 0;
    CalcWallPanelActions(m, CalcVerticalLoadSplit);
    ASSERT_EQ(m.ShearCapacity90, m.Sheathing1FastenerCapacity90);
    EXPECT_EQ(m.FastenerCount1, 49); // Int((2500 - 35) / 50)
    EXPECT_NEAR(m.SheathingVerticalResistance, 49 * m.FastenerRd1, 1e-9);
}

TEST(Summary, LimitOfOnePasses)
{
    using Set = std::function<void(Model&, double)>;
    const std::vector<std::pair<const char*, Set>> checks = {
        {"stability", [](Model& m, double v) { m.RibStabilityUtilisation(2) = v; }},
        {"sill", [](Model& m, double v) { m.RibSillUtilisation(3) = v; }},
        {"tension", [](Model& m, double v) { m.RibTensionUtilisation(1) = v; }},
        {"withdrawal", [](Model& m, double v) { m.FastenerWithdrawalUtilisation(2) = v; }},
        {"bending", [](Model& m, double v) { m.SheathingBendingUtilisation = v; }},
        {"shear 0", [](Model& m, double v) { m.ShearUtilisation0 = v; }},
        {"shear 90", [](Model& m, double v) { m.ShearUtilisation90 = v; }},
        {"shear combined", [](Model& m, double v) { m.ShearUtilisationCombined = v; }},
        {"deflection service", [](Model& m, double v) { m.DeflectionService = v * m.DeflectionLimitService; }},
        {"deflection ultimate", [](Model& m, double v) { m.DeflectionUltimate = v * m.DeflectionLimitUltimate; }},
    };
    for (const auto& [name, set] : checks) {
        for (const double v : {1.0, 1.0001}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(v));
            Model m;
            m.RibCount = 3;
            m.DeflectionLimitService = 16.667;
            m.DeflectionLimitUltimate = 25;
            set(m, v);
            EvaluateCheckResults(m);
            EXPECT_EQ(m.AllChecksPassed, v == 1.0);
        }
    }
}
