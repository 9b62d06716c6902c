// Combinations, support forces and the timber checks against hand
// calculations with DIN 1055-100 factors and DIN 1052 strengths.
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/analysis/combinations.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/design/purlin_stages.h"
#include "programs/rafterpurlin/analysis/solver_run.h"
#include "programs/rafterpurlin/analysis/support_forces.h"
#include "programs/rafterpurlin/design/deflection.h"
#include "programs/rafterpurlin/design/hinge_joints.h"
#include "programs/rafterpurlin/design/timber_design.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rafterpurlin;

namespace {

// A C24 purlin 8/16 over the given spans, its model built and its result
// arrays sized and empty.
Model purlin(std::vector<double> spans, double left = 0, double right = 0)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        p.SpanLength(int(i) + 1) = spans[i];
    p.CantileverLeft = left;
    p.CantileverRight = float(right);
    p.SectionWidth = 8;
    p.SectionHeight = 16;
    p.MaterialIndex = 6;
    p.Fmk = 24;
    p.Fvk = 2.0;
    p.Fc90k = 2.5;
    p.E0Mean = 11000;
    p.GammaM = 1.3f;
    deriveMaterialValues(m);
    BuildBeamModel(m);
    SizeLoadArrays(m.loads);
    DimensionResultArrays(m);
    return m;
}

} // namespace

TEST(Combinations, DeadLoadAloneGovernsWithItsKmod)
{
    // g alone, My 10 kNm: 1,35 · 10 = 13,5 kNm with kmod 0,6 (13,5/0,6 = 22,5
    // beats every other ratio, which all carry the same 13,5).
    Model m = purlin({4});
    m.results.MomentLeft(1, 50, 1) = 10;
    CombineLoadCases(m);
    EXPECT_NEAR(m.comb.GoverningMy, 13.5, 1e-6);
    EXPECT_FLOAT_EQ(m.comb.GoverningKmod, 0.6f);
    EXPECT_EQ(m.comb.GoverningCombination, 1);
    EXPECT_FALSE(m.comb.AccidentalGoverns);
    // Slot 2 holds 1,35 g + 1,5 s; slot 4 in y 1,35 g + 1,5 s.
    m.results.MomentLeft(1, 50, 3) = 2;
    m.results.MomentLeft(1, 50, 4) = 1;
    m.results.MomentLeft(1, 50, 2) = 4;
    CombineLoadCases(m);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 2, 1), 13.5 + 3, 1e-9);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 4, 1), 1.35 * 12, 1e-9);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 4, 2), 1.35 * 4 + 1.5, 1e-9);
    // No cantilever: combinations 6 and 8 stay 0.
    EXPECT_EQ(m.comb.CombinationMoments(1, 50, 6, 1), 0.0);
    EXPECT_EQ(m.comb.CombinationMoments(1, 50, 8, 1), 0.0);
}

TEST(Combinations, AccidentalSnowReplacesTwoAndFour)
{
    // g 1, s 4 kNm: basic g+s 1,35 + 6 = 7,35 / 0,9 = 8,17; accidental
    // 1 + 9,2 = 10,2 / 0,9 / 1,3 = 8,72 governs; My,d = 10,2 / 1,3.
    Model m = purlin({4});
    m.in.NorthLowlandSnow = true;
    m.in.SnowZone = 2;
    m.results.MomentLeft(1, 50, 1) = 1;
    m.results.MomentLeft(1, 50, 3) = 4;
    CombineLoadCases(m);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 2, 1), 10.2, 1e-9);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 4, 1), 10.2, 1e-9);
    EXPECT_EQ(m.comb.GoverningCombination, 2);
    EXPECT_TRUE(m.comb.AccidentalGoverns);
    EXPECT_NEAR(m.comb.GoverningMy, 10.2 / 1.3, 1e-5);
    // Snow zone 3 (5) has no accidental case.
    m.in.SnowZone = 5;
    CombineLoadCases(m);
    EXPECT_NEAR(m.comb.CombinationMoments(1, 50, 2, 1), 7.35, 1e-9);
    EXPECT_FALSE(m.comb.AccidentalGoverns);
}

TEST(Combinations, EnvelopesAndHingeShear)
{
    // Two spans of 4 m, a hinge at 5 m: member 2 starts at the hinge.
    Model m = purlin({4, 4});
    m.in.HingeCount = 1;
    m.in.HingePosition(1) = 5;
    BuildBeamModel(m);
    DimensionResultArrays(m);
    ASSERT_EQ(m.beam.MemberCount, 3);
    ASSERT_DOUBLE_EQ(m.beam.NodeX(m.beam.MemberTable(2, 1)), 4.0);
    ASSERT_DOUBLE_EQ(m.beam.NodeX(m.beam.MemberTable(3, 1)), 5.0);
    m.results.MemberEndForces(3, 2, 1) = 2; // g shear at the hinge
    m.results.MemberEndForces(3, 2, 5) = -4; // wind
    m.results.MomentLeft(3, 40, 1) = -3;
    CombineLoadCases(m);
    // |1,35·2 + 1,5·(−4)| = 3,3 (g+w) beats 2,7 (g), 1,35·(2−4) = 2,7.
    EXPECT_NEAR(m.comb.HingeShearForces(1, 1, 1), 3.3f, 1e-5);
    EXPECT_EQ(m.comb.HingeShearForces(2, 1, 1), 3.0f);
    // All combinations carry 1,35 g at point 40: min −4,05, max 0.
    EXPECT_NEAR(m.comb.EnvelopeMy(40, 3, 1), -4.05, 1e-9);
    EXPECT_EQ(m.comb.EnvelopeMy(40, 3, 2), 0.0);
    EXPECT_NEAR(m.comb.MemberMinMy(3), -4.05, 1e-9);
    EXPECT_NEAR(m.comb.MemberMinMyAt(3), 1.2f, 1e-6);
    EXPECT_NEAR(m.comb.EnvelopeMaxMy, 4.05, 1e-9);
    EXPECT_NEAR(m.comb.MemberEndVz(3, 1), -3.3f, 1e-5);
    EXPECT_NEAR(m.comb.MemberEndVz(3, 2), 2.7f, 1e-5);
}

struct SupportCase {
    const char* what;
    float G, S, W;
    bool lowland;
    float design;
};

TEST(SupportForces, GoverningCandidate)
{
    const SupportCase cases[] = {
        // 13,5; 25,5; 9,0; 20,25.
        {"basic", 10, 8, -3, false, 25.5f},
        // The basic g+s 16,5 stays a candidate; (10 + 4,6)/1,3 = 11,2 is less.
        {"lowland, basic wins", 10, 2, 0, true, 16.5f},
        // 1,35 · 10 + 1,5 · 2 = 16,5 is passed by 1,35 · (10 + 2 + 2) = 18,9.
        {"lowland, snow and wind", 10, 2, 2, true, 18.9f},
        // 13,5 and 13,5 stay below (10 + 23)/1,3 = 25,4, so the accidental
        // 33 kN is taken; the basic 28,5 and 27 do not pass it.
        {"lowland, heavy snow", 10, 10, 0, true, 33.0f},
        {"dead load only", 10, 0, 0, false, 13.5f},
        {"lifted", -2, 0, 0, false, 0.0f},
    };
    for (const SupportCase& c : cases) {
        Model m = purlin({4});
        m.in.NorthLowlandSnow = c.lowland;
        m.results.SupportReactions(1, 2, 1) = c.G;
        m.results.SupportReactions(1, 2, 3) = c.S;
        m.results.SupportReactions(1, 2, 8) = c.W;
        CollectSupportForces(m);
        EXPECT_NEAR(m.supports.DesignSupportForces(1, 1), c.design, 1e-4) << c.what;
    }
}

TEST(SupportForces, AccidentalCandidateKeepsItsOwnValue)
{
    // Lowland, g 1, s 10: basic 1,35 + 15 = 16,35; (1 + 23)/1,3 = 18,46
    // wins and the design force is 24 kN, not divided by 1,3.
    Model m = purlin({4});
    m.in.NorthLowlandSnow = true;
    m.results.SupportReactions(1, 2, 1) = 1;
    m.results.SupportReactions(1, 2, 3) = 10;
    CollectSupportForces(m);
    EXPECT_NEAR(m.supports.DesignSupportForces(1, 1), 24.0f, 1e-4);
}

TEST(Uplift, AnchoringForceFromReducedDeadLoad)
{
    // g = 0,8 · 10 = 8; F = 1,5 · 12 − 0,9 · 8 = 10,8 kN; wind reactions
    // all positive give F = 0.
    Model m = purlin({4});
    m.in.DeadLoadReduction = 0.8;
    m.results.SupportReactions(1, 2, 1) = 10;
    m.results.SupportReactions(1, 2, 6) = -5;
    m.results.SupportReactions(1, 2, 7) = -12;
    m.results.SupportReactions(1, 2, 13) = -3;
    m.results.SupportReactions(2, 2, 1) = 10;
    m.results.SupportReactions(2, 2, 6) = 4;
    ComputeUpliftForces(m);
    EXPECT_NEAR(m.supports.UpliftForces(1, 3), 10.8f, 1e-5);
    EXPECT_NEAR(m.supports.UpliftForces(1, 2), -12.0f, 1e-6);
    EXPECT_EQ(m.supports.UpliftForces(2, 3), 0.0f);
    EXPECT_NEAR(m.supports.UpliftForceMax, 10.8f, 1e-5);
}

// The wind at 90 degrees takes e90 = min(2h, building depth) on a pitched
// roof, the case at 180 degrees takes e = min(2h, total length) only on a
// monopitch edge purlin with high eaves under the pressures of the areas; on
// a flat roof only an edge purlin under those pressures takes end zones.
TEST(Uplift, WindFormedWhereNoNegativeValueEntersItsCases)
{
    const struct {
        const char* what;
        bool flat;
        Int16 form, highEaves, edge, constant;
        double height, total;
        bool formed;
    } cases[] = {
        {"duopitch, negative height", false, 1, 2, 0, 0, -5, 4, false},
        {"duopitch, negative length", false, 1, 2, -1, 0, 5, -2, true},
        {"hipped, negative length", false, 2, 2, -1, 0, 5, -2, true},
        {"monopitch low eaves, edge, negative length", false, 3, 2, -1, 0, 5, -2, true},
        {"monopitch high eaves, inner, negative length", false, 3, 1, 0, 0, 5, -2, true},
        {"monopitch high eaves, edge, constant wind, negative length", false, 3, 1, -1, -1, 5, -2, true},
        {"monopitch high eaves, edge, negative length", false, 3, 1, -1, 0, 5, -2, false},
        {"monopitch high eaves, edge, negative height", false, 3, 1, -1, 0, -5, 4, false},
        {"flat, inner, negative length", true, 1, 2, 0, 0, 5, -2, true},
        {"flat, edge, negative length", true, 1, 2, -1, 0, 5, -2, false},
        {"flat, edge, negative height", true, 1, 2, -1, 0, -5, 4, false},
        {"duopitch, both positive", false, 1, 2, -1, 0, 5, 4, true},
        {"no roof form, negative height", false, 0, 2, -1, 0, -5, -2, true},
    };
    for (const auto& c : cases) {
        Model m = purlin({4});
        m.FlatRoof = c.flat;
        m.in.RoofForm = c.form;
        m.in.HighEaves = c.highEaves;
        m.in.EdgePurlin = c.edge;
        m.in.ConstantWindOn = c.constant;
        m.in.BuildingHeight = c.height;
        m.TotalLength = c.total;
        EXPECT_EQ(upliftWindFormed(m), c.formed) << c.what;
    }
}

// Where the wind is not formed the dead-load share still is: g = 0,8 · 10.
TEST(Uplift, DeadLoadShareFormedWithoutTheWind)
{
    Model m = purlin({4});
    m.FlatRoof = false;
    m.in.RoofForm = 1;
    m.in.BuildingHeight = -5;
    m.in.DeadLoadReduction = 0.8;
    m.results.SupportReactions(1, 2, 1) = 10;
    m.results.SupportReactions(1, 2, 7) = -12;
    m.results.SupportReactions(2, 2, 1) = 10;
    ComputeUpliftForces(m);
    EXPECT_FALSE(m.supports.UpliftPossible);
    for (int node : {1, 2}) {
        EXPECT_NEAR(m.supports.UpliftForces(node, 1), 8.0f, 1e-5) << node;
        EXPECT_EQ(m.supports.UpliftForces(node, 2), 0.0f) << node;
        EXPECT_EQ(m.supports.UpliftForces(node, 3), 0.0f) << node;
    }
    EXPECT_EQ(m.supports.UpliftForceMax, 0.0f);
}

struct FactorCase {
    int material;
    float b, h;
    double factor;
};

TEST(CrossSection, HeightAndShapeFactors)
{
    // Glulam kh = (600/h)^0,14 ≤ 1,1: 300 mm → 2^0,14 = 1,1019 → 1,1; 400 mm →
    // 1,5^0,14 = 1,0584; 620 mm → 1. KERTO (300/h)^0,12: 450 mm → 0,9525.
    const FactorCase cases[] = {
        {19, 8, 30, 1.1}, {19, 8, 40, 1.0584}, {19, 8, 62, 1.0}, {27, 8, 45, 0.9525}, {28, 8, 30, 1.0},
        {6, 8, 45, 1.0},
    };
    for (const FactorCase& c : cases) {
        Model m = purlin({4});
        m.in.MaterialIndex = Int16(c.material);
        m.in.SectionWidth = c.b;
        m.in.SectionHeight = c.h;
        EXPECT_NEAR(bendingHeightFactor(m), c.factor, 5e-5) << c.material << " " << c.h;
    }
    EXPECT_FLOAT_EQ(kmFactor(8, 32), 0.7f);
    EXPECT_FLOAT_EQ(kmFactor(10, 40.1f), 1.0f);
}

TEST(CrossSection, GammaMOfEachCheckFollowsItsOwnCombination)
{
    // Accidental snow governs bending, a basic combination governs shear:
    // bending with γM 1,0, shear with 1,3.
    Model m = purlin({4});
    m.in.NorthLowlandSnow = true;
    CombinationResults& c = m.comb;
    c.GoverningMy = 10 / 1.3; // as left by the combinations
    c.GoverningKmod = 0.9f;
    c.GoverningCombination = 2;
    c.AccidentalGoverns = true;
    c.GoverningVz = 5;
    c.GoverningShearKmod = 0.9f;
    c.GoverningShearCombination = 3;
    c.AccidentalGovernsShear = false;
    c.AccidentalGovernsAny = true;
    m.in.HeldInY = -1;
    DesignCrossSection(m);
    // σ = 1000 / 341,33 = 2,9297 kN/cm²; fm,d = 2,4 · 0,9 / 1,0 = 2,16.
    EXPECT_NEAR(m.res.EtaBending, 2.9297 / 2.16, 1e-4);
    // τ = 1,5 · 5 / 128 = 0,058594; fv,d = 0,2 · 0,9 / 1,3 = 0,138462.
    EXPECT_NEAR(m.res.EtaShear, 0.058594 / 0.138462, 1e-4);
    EXPECT_DOUBLE_EQ(m.design.GammaMBending, 1.0);
    EXPECT_DOUBLE_EQ(m.design.GammaMShear, 1.3);
}

TEST(CrossSection, AccidentalShearTakesGammaMOneOnlyWhileBendingIsGovernedByTwoOrFour)
{
    // Accidental snow governs shear (combination 2 acc.); bending is governed
    // by combination 5, a basic one: both checks with γM 1,3.
    Model m = purlin({4});
    m.in.NorthLowlandSnow = true;
    m.in.HeldInY = -1;
    CombinationResults& c = m.comb;
    c.GoverningMy = 10;
    c.GoverningKmod = 0.9f;
    c.GoverningCombination = 5;
    c.AccidentalGoverns = false;
    c.GoverningVz = float(5 / 1.3); // as left by the combinations
    c.GoverningShearKmod = 0.9f;
    c.GoverningShearCombination = 2;
    c.AccidentalGovernsShear = true;
    c.AccidentalGovernsAny = true;
    DesignCrossSection(m);
    // Vz,d = 5 kN: τ = 1,5 · 5 / 128 = 0,058594; fv,d = 0,2 · 0,9 / 1,3 = 0,138462.
    EXPECT_NEAR(m.res.EtaShear, 0.058594 / 0.138462, 1e-4);
    EXPECT_DOUBLE_EQ(m.design.GammaMShear, 1.3);
    // σ = 1000 / 341,33 = 2,9297; fm,d = 2,4 · 0,9 / 1,3 = 1,66154.
    EXPECT_NEAR(m.res.EtaBending, 2.9297 / 1.66154, 1e-4);
    EXPECT_DOUBLE_EQ(m.design.GammaMBending, 1.3);

    // The same accidental shear while combination 4 governs bending: shear
    // with γM 1,0, fv,d = 0,18.
    c.GoverningCombination = 4;
    c.GoverningVz = float(5 / 1.3);
    c.GoverningMy = 10;
    DesignCrossSection(m);
    EXPECT_NEAR(m.res.EtaShear, 0.058594 / 0.18, 1e-4);
    EXPECT_DOUBLE_EQ(m.design.GammaMShear, 1.0);
    EXPECT_DOUBLE_EQ(m.design.GammaMBending, 1.3);
}

TEST(CrossSection, BiaxialShearTakesTheLargerOfSumAndTerms)
{
    // τz = τy: ηz = ηy = 0,5 → max(0,5, 0,25 + 0,25) = 0,5. fv,d 0,138462:
    // V = 0,5 · 0,138462 · 128 / 1,5.
    Model m = purlin({4});
    CombinationResults& c = m.comb;
    c.GoverningShearKmod = 0.9f;
    c.GoverningShearCombination = 2;
    c.GoverningVz = float(0.5 * 0.2 * 0.9 / 1.3 * 128 / 1.5);
    c.GoverningVy = c.GoverningVz;
    DesignCrossSection(m);
    EXPECT_NEAR(m.res.EtaShear, 0.5, 1e-6);
    c.GoverningVy = c.GoverningVz = float(0.8 * 0.2 * 0.9 / 1.3 * 128 / 1.5);
    DesignCrossSection(m);
    EXPECT_NEAR(m.res.EtaShear, 1.28, 1e-5);
}

struct BearingCase {
    const char* what;
    float G, S;
    bool lowland;
    float shearKmod;
    int shearCombination;
    bool accidentalShear;
    double eta;
};

TEST(Bearing, EverySupportWithTheKmodAndGammaMOfTheGoverningShear)
{
    // End support, lef = 12 + 3 = 15 cm, b = 8 cm, fc,90,k 2,5, kc,90 1:
    // σ = 10 · R / 120 N/mm², fc,90,d = kmod · 2,5 / γM.
    const BearingCase cases[] = {
        // g 10, s 2: R = 1,35·10 + 1,5·2 = 16,5 kN, σ = 1,375; the shear
        // governs with 1,35·g, kmod 0,6: 1,375 / 1,1538 = 1,1917 (the g+s
        // force with the kmod 0,9 of its own combination would pass at 0,79).
        {"g+s force, shear by g", 10, 2, false, 0.6f, 1, false, 1.375 / (0.6 * 2.5 / 1.3)},
        // Lowland g 1, s 10: R = 1 + 23 = 24 kN, σ = 2,0; with the accidental
        // shear combination γM 1,0: 2,0 / 2,25 = 0,8889.
        {"accidental shear", 1, 10, true, 0.9f, 2, true, 2.0 / (0.9 * 2.5 / 1.0)},
        // The same force while a basic combination governs the shear: γM 1,3,
        // 2,0 / 1,7308 = 1,1556.
        {"basic shear", 1, 10, true, 0.9f, 2, false, 2.0 / (0.9 * 2.5 / 1.3)},
    };
    for (const BearingCase& c : cases) {
        Model m = purlin({4});
        m.in.NorthLowlandSnow = c.lowland;
        m.results.SupportReactions(1, 2, 1) = c.G;
        m.results.SupportReactions(1, 2, 3) = c.S;
        m.comb.GoverningShearKmod = c.shearKmod;
        m.comb.GoverningShearCombination = c.shearCombination;
        m.comb.AccidentalGovernsShear = c.accidentalShear;
        CollectSupportForces(m);
        CheckBearingPressure(m);
        EXPECT_DOUBLE_EQ(m.design.BearingLength(1), 15.0) << c.what;
        EXPECT_NEAR(m.res.EtaBearing, c.eta, 1e-6) << c.what;
        EXPECT_TRUE(m.res.BearingPossible) << c.what;
    }
}

struct BearingLengthCase {
    double left;
    float width;
    bool overhang;
    double l1, l2, l3;
};

TEST(Bearing, EffectiveLengths)
{
    // Two spans: free ends w + ü, inner and cantilever supports w + 2 ü;
    // a width below 3 cm takes ü = w.
    const BearingLengthCase cases[] = {
        {0, 12, true, 15, 18, 15},
        {1.5, 12, true, 18, 18, 15},
        {0, 2, true, 4, 6, 4},
        {0, 12, false, 12, 12, 12},
    };
    for (const BearingLengthCase& c : cases) {
        Model m = purlin({4, 4}, c.left);
        m.in.BearingOverhang = c.overhang;
        for (int i = 1; i <= 3; ++i)
            m.in.SupportWidth(i) = c.width;
        CheckBearingPressure(m);
        EXPECT_DOUBLE_EQ(m.design.BearingLength(1), c.l1);
        EXPECT_DOUBLE_EQ(m.design.BearingLength(2), c.l2);
        EXPECT_DOUBLE_EQ(m.design.BearingLength(3), c.l3);
    }
}

TEST(Bearing, ZeroWidthUnderLoadIsNotPossible)
{
    Model m = purlin({4});
    m.in.BearingOverhang = false;
    m.in.SupportWidth(1) = 0;
    m.results.SupportReactions(1, 2, 1) = 10;
    CollectSupportForces(m);
    CheckBearingPressure(m);
    EXPECT_FALSE(m.res.BearingPossible);
    EXPECT_EQ(resultLabels(m)[7].text, QStringLiteral("Auflagerpressung: Nachweis nicht möglich"));
}

struct LabelCase {
    double eta;
    const char* text;
};

// A utilisation is cut to two decimals (the integer part of 100 * eta over
// 100), a failing one too; a failing one that reads 1,00 still fails.
TEST(ResultLabels, UtilisationCutAndAFailingOneStillFails)
{
    const LabelCase cases[] = {
        {0.9972, "Auflagerpressung:  max.eta = 0,99 < 1,00"},
        {1.004, "Auflagerpressung:  max.eta = 1,00 > 1,00 !!!"},
        {1.0001, "Auflagerpressung:  max.eta = 1,00 > 1,00 !!!"},
        {1.239, "Auflagerpressung:  max.eta = 1,23 > 1,00 !!!"},
        {0.57, "Auflagerpressung:  max.eta = 0,57 < 1,00"},
        {0.6384, "Auflagerpressung:  max.eta = 0,63 < 1,00"},
        {0.2181, "Auflagerpressung:  max.eta = 0,21 < 1,00"},
        {1.0, "Auflagerpressung:  max.eta = 1,00 = 1,00"},
    };
    for (const LabelCase& c : cases) {
        Model m = purlin({4});
        m.res.EtaBearing = c.eta;
        EXPECT_EQ(resultLabels(m)[7].text, QString::fromUtf8(c.text)) << c.eta;
    }
}

TEST(Deflection, KdefByServiceClass)
{
    EXPECT_FLOAT_EQ(kdefOf(1, false), 0.6f);
    EXPECT_FLOAT_EQ(kdefOf(2, false), 0.8f);
    EXPECT_FLOAT_EQ(kdefOf(3, false), 2.0f);
    EXPECT_FLOAT_EQ(kdefOf(1, true), 1.6f);
}

struct DeflectionCase {
    const char* what;
    double altitude;
    bool positiveOnly;
    double qInstField, netFinField, finField, finCantilever;
};

TEST(Deflection, LimitsPerKindOfDeflection)
{
    // Left cantilever 1,5 m, span 4 m, all limits l/300 except w,fin − wG,inst
    // l/200; the cantilever's limit doubled: 2 · 150 / 300 = 1,0 cm. Snow 1 cm
    // at midspan: wQ,inst 1,0 / 1,333 = 0,75; net 1 + 0,6 · ψ2,s. Dead load
    // −0,5 cm at the cantilever tip: w,fin −0,8 cm, 0,8 / 1,0 unless only
    // downward cantilevers count.
    const DeflectionCase cases[] = {
        {"low", 300, true, 0.75, 0.5, 0.0, 0.0},
        {"low, both signs", 300, false, 0.75, 0.5, 0.0, 0.8},
        // ψ2,s 0,2: net 1,12 / 2 = 0,56; w,fin 1,6 · 0,2 = 0,32 / 1,333 = 0,24.
        {"above 1000 m", 1001, true, 0.75, 0.56, 0.24, 0.0},
    };
    for (const DeflectionCase& c : cases) {
        Model m = purlin({4}, 1.5);
        m.in.SiteAltitude = Int16(c.altitude);
        m.in.CantileverPositiveOnly = c.positiveOnly;
        m.in.DeflLimitQInst = 3;
        m.in.DeflLimitNetFin = 2;
        m.in.DeflLimitFin = 3;
        m.in.CantileverDoubleLimit = true;
        ASSERT_EQ(m.beam.MemberCount, 2);
        m.results.DeflectionLine(1, 0, 1) = -0.5f;
        m.results.DeflectionLine(2, 50, 3) = 1.0f;
        CheckDeflections(m);
        const DeflectionResults& d = m.deflection;
        EXPECT_EQ(d.MemberFieldCode(1), 100) << c.what;
        EXPECT_EQ(d.MemberFieldCode(2), 1) << c.what;
        EXPECT_NEAR(d.AllowedDeflFin(1), 1.0, 1e-12) << c.what;
        EXPECT_NEAR(d.EtaDeflQInstField, c.qInstField, 1e-6) << c.what;
        EXPECT_NEAR(d.EtaDeflNetFinField, c.netFinField, 1e-6) << c.what;
        EXPECT_NEAR(d.EtaDeflFinField, c.finField, 1e-6) << c.what;
        EXPECT_NEAR(d.EtaDeflFinCantilever, c.finCantilever, 1e-6) << c.what;
        EXPECT_NEAR(d.CantileverDeflFin, -0.8f, 1e-6) << c.what;
        EXPECT_NEAR(m.res.EtaDeflection,
                    std::max({c.qInstField, c.netFinField, c.finField, c.finCantilever}), 1e-6)
            << c.what;
    }
}

struct TurnedDeflectionCase {
    const char* what;
    double e0Mean, left;
    bool positiveOnly;
    bool possible;
    double eta;
    float tip; // dead load at the cantilever tip, cm
};

// A negative modulus turns every deflection line over with unchanged
// magnitudes: the check stands, except where the sign test of a cantilever
// would drop a turned tip that truly hangs down.
TEST(Deflection, ANegativeModulusLeavesOnlyTheCantileverSignTestUnmade)
{
    // The lines of LimitsPerKindOfDeflection turned over: snow −1 cm at
    // midspan, dead load +0,5 cm at the cantilever tip. wQ,inst 1,0 / 1,333
    // = 0,75 in the span; w,fin 1,6 · 0,5 = 0,8 on the 1,0 cm of the
    // cantilever. A tip turned up (−0,5) truly hangs down and would count 0.
    const TurnedDeflectionCase cases[] = {
        {"span only", -11000, 0, true, true, 0.75, 0},
        {"cantilever, both signs", -11000, 1.5, false, true, 0.8, 0.5f},
        {"cantilever turned down, downward only", -11000, 1.5, true, true, 0.8, 0.5f},
        {"cantilever turned up, downward only", -11000, 1.5, true, false, 0.75, -0.5f},
        {"positive modulus, downward only", 11000, 1.5, true, true, 0.8, 0.5f},
    };
    for (const TurnedDeflectionCase& c : cases) {
        Model m = purlin({4}, c.left);
        m.in.E0Mean = c.e0Mean;
        m.in.CantileverPositiveOnly = c.positiveOnly;
        m.in.DeflLimitQInst = 3;
        m.in.DeflLimitNetFin = 2;
        m.in.DeflLimitFin = 3;
        m.in.CantileverDoubleLimit = true;
        const int span = c.left > 0 ? 2 : 1;
        if (c.left > 0)
            m.results.DeflectionLine(1, 0, 1) = c.tip;
        m.results.DeflectionLine(span, 50, 3) = -1.0f;
        CheckDeflections(m);
        EXPECT_EQ(m.res.DeflectionPossible, c.possible) << c.what;
        EXPECT_NEAR(m.deflection.EtaDeflQInstField, 0.75, 1e-6) << c.what;
        EXPECT_NEAR(m.res.EtaDeflection, c.eta, 1e-6) << c.what;
    }
    // Without a deflection on the cantilever its sign decides nothing.
    Model m = purlin({4}, 1.5);
    m.in.E0Mean = -11000;
    m.in.CantileverPositiveOnly = true;
    m.results.DeflectionLine(2, 50, 3) = -1.0f;
    CheckDeflections(m);
    EXPECT_TRUE(m.res.DeflectionPossible);
}

TEST(Deflection, ResultantIsZeroWithoutZPart)
{
    Model m = purlin({4});
    m.results.DeflectionLine(1, 50, 2) = 0.7f;
    CheckDeflections(m);
    EXPECT_EQ(m.deflection.DeflFinRes(1, 50, 1), 0.0);
    EXPECT_NEAR(m.deflection.FinDeflLineY(50, 1, 1), 1.6 * 0.7, 1e-6);
}

TEST(Compression, HoggingMomentOverTheSupportCounts)
{
    // Two spans of 4 m, Nd 10 kN, held in y: design moments −ql²/8 = −4 over
    // the support against +0,070 ql² = 2,24 in the span (q 2 kN/m). C24:
    // fc,0,k 21, E0,05 = 2/3 · 11000; λy = 400 / (0,28868 · 16) = 86,60,
    // λrel = 86,60/π · √(21/7333,3) = 1,4751; k = 0,5 (1 + 0,2 · 1,1751 +
    // 2,1760) = 1,7055; kc = 1/(k + √(k² − λrel²)) = 0,3904. fc,0,d = 2,1 ·
    // 0,9/1,3, fm,d = 2,4 · 0,9/1,3: η = 0,1377 + 0,7053 = 0,8429 (with the
    // span moment alone it would read 0,53).
    Model m = purlin({4, 4});
    m.in.HeldInY = -1;
    m.in.AxialForceNd = 10;
    ASSERT_NEAR(m.E005, 11000.0 * 2 / 3, 1e-9);
    m.comb.GoverningKmod = 0.9f;
    m.comb.GoverningCombination = 2;
    m.comb.MemberMaxMy.redim(common::Bounds{1, 100});
    m.comb.MemberMinMy.redim(common::Bounds{1, 100});
    m.comb.MemberMaxMz.redim(common::Bounds{1, 100});
    m.comb.MemberMinMz.redim(common::Bounds{1, 100});
    for (int e = 1; e <= 2; ++e) {
        m.comb.MemberMaxMy(e) = 2.24;
        m.comb.MemberMinMy(e) = -4;
    }
    CheckAxialCompression(m);
    EXPECT_NEAR(m.res.EtaCompression, 0.8429, 2e-4);
    EXPECT_NEAR(m.design.BucklingKcY, 0.3904f, 2e-4);
    EXPECT_TRUE(m.res.CompressionPossible);
}

// A position with material 0 (no list entry) has no E0,05 of its own: its
// buckling check is not possible, whether a C24 (E0,05 7333,3) was computed
// before it or nothing was.
TEST(Compression, MaterialZeroTakesNoEarlierE005)
{
    const auto check = [](Model& m) {
        m.in.MaterialIndex = 0;
        m.in.E0Mean = 13700;
        m.in.HeldInY = -1;
        m.in.AxialForceNd = 10;
        deriveMaterialValues(m);
        m.comb.GoverningKmod = 0.9f;
        m.comb.MemberMaxMy.redim(common::Bounds{1, 100});
        m.comb.MemberMinMy.redim(common::Bounds{1, 100});
        m.comb.MemberMaxMz.redim(common::Bounds{1, 100});
        m.comb.MemberMinMz.redim(common::Bounds{1, 100});
        CheckAxialCompression(m);
        EXPECT_FALSE(m.res.CompressionPossible);
        EXPECT_EQ(resultLabels(m)[8].text, QStringLiteral("Knicknachweis: Nachweis nicht möglich"));
    };
    Model afterC24 = purlin({4, 4});
    ASSERT_NEAR(afterC24.E005, 11000.0 * 2 / 3, 1e-9);
    check(afterC24);
    Model first;
    setNewPosition(first);
    first.in.SpanCount = 2;
    first.in.SpanLength(1) = 4;
    first.in.SpanLength(2) = 4;
    first.in.SectionWidth = 8;
    first.in.SectionHeight = 16;
    first.in.Fmk = 24;
    first.in.GammaM = 1.3f;
    deriveMaterialValues(first);
    BuildBeamModel(first);
    DimensionResultArrays(first);
    check(first);
}

TEST(Compression, SpanWithHingeIsNotVerified)
{
    Model m = purlin({4, 4});
    m.in.HingeCount = 1;
    m.in.HingePosition(1) = 5;
    m.in.AxialCheckMode = 2;
    m.in.BucklingField = 2;
    m.in.AxialForceNd = 10;
    BuildBeamModel(m);
    DimensionResultArrays(m);
    CombineLoadCases(m);
    m.comb.GoverningKmod = 0.9f;
    CheckAxialCompression(m);
    EXPECT_EQ(m.FieldHasHinge(2), -1);
    EXPECT_FALSE(m.res.CompressionPossible);
    EXPECT_EQ(resultLabels(m)[8].text, QStringLiteral("Knicknachweis: Nachweis nicht möglich"));
}

namespace {

// A 10/20 purlin with one hinge carrying Vz,d and Vy,d from the given
// combination; kmod 0,9, γM 1,3, halving joint 10 cm.
Model hingedPurlin(int type, float vz, float vy, int combination = 3)
{
    Model m = purlin({4, 4});
    Position& p = m.in;
    p.SectionWidth = 10;
    p.SectionHeight = 20;
    p.HalvingJointLength = 10;
    p.HingeCount = 1;
    p.HingePosition(1) = 5;
    p.HingeJointType = Int16(type);
    m.DensityRhoK = 350;
    m.comb.GoverningShearKmod = 0.9f;
    m.comb.GoverningCombination = combination;
    m.comb.HingeShearForces.redim(common::Bounds{1, 2}, common::Bounds{1, kHingeForceSlots}, common::Bounds{1, 2});
    m.comb.HingeShearForces(1, 1, 1) = vz;
    m.comb.HingeShearForces(1, 1, 2) = vy;
    m.comb.HingeShearForces(2, 1, 1) = float(combination);
    return m;
}

} // namespace

TEST(HingeJoints, NotchFactorAndResidualShear)
{
    // h 200 mm, α 0,5, x/h 0,25: kv = 5 / (√200 · (0,5 + 0,2 · √1,75)) =
    // 0,4624; hooked β = arctan 2: · (1 + 1,1 / (2 · √400)) = 1,0275 → 0,4751.
    EXPECT_NEAR(halvingJointKv(2, 5, 20, 10), 0.4624, 1e-4);
    EXPECT_NEAR(halvingJointKv(4, 5, 20, 10), 0.4751, 1e-4);
    EXPECT_DOUBLE_EQ(halvingJointKv(3, 5, 20, 10), 1.0);
    // zul.Vd = 100 · 100 · (2 · 0,9 / 1,3) · 0,4624 / 1,5 / 1000 = 4,268 kN.
    Model m = hingedPurlin(2, 2.134f, 0);
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.NotchShearResistance, 4.268, 1e-3);
    EXPECT_NEAR(m.hinges.EtaNotchShear, 0.5, 1e-3);
    EXPECT_TRUE(m.hinges.Made[0]);
}

TEST(HingeJoints, NailCapacityAndLength)
{
    // Nail 55/140, ρk 350: My,k = 180 · 5,5^2,6, fh,k = 0,082 · 350 ·
    // 5,5^−0,3, Rk = √(2 My fh d) = 1693 N; predrilled fh,k = 0,082 ·
    // 0,945 · 350: 2126 N. Penetration 140 − 100 < 49,5 mm: too short.
    EXPECT_NEAR(nailRk(5.5, 350, false), 1693.1, 0.5);
    EXPECT_NEAR(nailRk(5.5, 350, true), 2125.5, 0.5);
    Model m = hingedPurlin(2, 1, 1.385f * 5);
    m.in.NailSizeStraight = 22;
    m.in.NailCountStraight = 5;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.NailShearResistance, 0.9 / 1.1 * 1.6931, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta3, 1.385 / (0.9 / 1.1 * 1.6931), 1e-3);
    EXPECT_TRUE(m.hinges.NailsTooShort);
    EXPECT_FALSE(m.hinges.NailsTooLong);
    m.in.SectionHeight = 10;
    CheckHingeJoints(m);
    EXPECT_TRUE(m.hinges.NailsTooLong);
}

struct BoltCase {
    const char* what;
    bool lowland;
    int combination; // of hinge 1
    float vz;        // at hinge 1
    int combination2; // of hinge 2, which carries 12 kN when it is set
    double tension;   // kN of one M16
};

TEST(HingeJoints, BoltTensionSteelFactorByTheHingeCombination)
{
    // M16, As 157 mm²: 157 · 320 / 1,1 = 45,673 kN, 157 · 320 = 50,24 kN.
    // 1,1 when hinge 1 records g+s or g+Qk,F, and when the governing hinge's
    // Vz comes from a basic combination; 1,0 for an accidental Vz
    // (slots 2 and 4 hold 1,0 g + 2,3 s in the lowland case) and when no
    // hinge carries a force.
    const BoltCase cases[] = {
        {"basic g+w", false, 3, 10, 0, 45.673},
        {"basic g+Qk,F", false, 5, 10, 0, 45.673},
        {"basic g+s+w", false, 4, 10, 0, 45.673},
        {"accidental g+s", true, 2, 10, 0, 45.673},
        {"accidental g+s+w", true, 4, 10, 0, 50.24},
        {"accidental g+s at hinge 2, hinge 1 basic g+w", true, 3, 10, 2, 50.24},
        {"accidental g+s at hinge 2, hinge 1 accidental g+s", true, 2, 10, 4, 45.673},
        {"basic g+w at hinge 2, hinge 1 accidental", true, 4, 10, 3, 45.673},
        {"basic g+s at hinge 2 without lowland snow", false, 3, 10, 2, 45.673},
        {"no hinge force", false, 0, 0, 0, 50.24},
    };
    for (const BoltCase& c : cases) {
        Model m = hingedPurlin(3, c.vz, 0, c.combination);
        m.in.NorthLowlandSnow = c.lowland;
        m.comb.AccidentalCase = c.lowland;
        if (c.combination2 != 0) {
            m.in.HingeCount = 2;
            m.in.HingePosition(2) = 6;
            m.comb.HingeShearForces(1, 2, 1) = 12;
            m.comb.HingeShearForces(2, 2, 1) = float(c.combination2);
        }
        m.in.BoltSizeStraight = 3;
        m.in.BoltCountStraight = 1;
        m.in.WasherDiameterStraight = 30;
        CheckHingeJoints(m);
        EXPECT_NEAR(m.hinges.BoltTensionResistance, c.tension, 1e-3) << c.what;
        EXPECT_NEAR(m.hinges.HingeEta3, m.hinges.HingeVzd / c.tension, 1e-4) << c.what;
    }
    // Washer D 30 with M10: π · 900 / 4 − 95,03 = 611,83 mm².
    Model m = hingedPurlin(3, 6.1183f, 0);
    m.in.BoltSizeStraight = 1;
    m.in.BoltCountStraight = 1;
    m.in.WasherDiameterStraight = 30;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.WasherPressure, 10.0, 1e-3);
}

// A value a check cannot take leaves that check unmade and no other; nothing
// of the run before stays for it: each case first makes every check, then one
// value breaks it, and the results are those of a first run on the broken
// joint. Made: notch, then HingeEta1..6 ('x' made).
TEST(HingeJoints, AnUnmadeCheckLeavesTheOthersMade)
{
    auto belowGround = [](Position& p) { p.BuildingHeight = -5; };
    auto edgeBelowGround = [](Position& p) {
        p.BuildingHeight = -5;
        p.EdgePurlin = -1;
    };
    const struct {
        const char* what;
        int type;
        void (*breakIt)(Position&);
        const char* made;
        const char* formed; // the stress or capacity each line names
    } cases[] = {
        // The joint length enters the notch factor of a joint laid on and
        // every bending moment, nothing else. The straight joint takes a
        // length of 0 (notch factor that of x = 0, no moment); so does the
        // hooked one's bending, but its notch slope needs a length.
        {"joint length 0", 2, [](Position& p) { p.HalvingJointLength = 0; }, "xxxx---", "-xxx---"},
        {"negative joint length, laid on", 2, [](Position& p) { p.HalvingJointLength = -10; }, "--xx---", "--xx---"},
        {"joint length 0, hung under", 3, [](Position& p) { p.HalvingJointLength = 0; }, "xxxxxx-", "-xx-xx-"},
        {"negative joint length, hung under", 3, [](Position& p) { p.HalvingJointLength = -10; }, "x-xxxx-",
            "--x-xx-"},
        {"joint length 0, hooked laid on", 4, [](Position& p) { p.HalvingJointLength = 0; }, "-xxxx--", "-xxxx--"},
        {"negative joint length", 4, [](Position& p) { p.HalvingJointLength = -10; }, "---xx--", "---xx--"},
        {"joint length 0, hooked hung under", 5, [](Position& p) { p.HalvingJointLength = 0; }, "xxxxxxx", "-xxx-xx"},
        // No width or height leaves the checks that divide by the section
        // (a negative height squares away in the bending modulus, a negative
        // residual area in the shear of both directions, but not in the
        // signed shear of a purlin held in y); the fasteners do not read it.
        {"width 0", 3, [](Position& p) { p.SectionWidth = 0; }, "---xxx-", "----xx-"},
        {"negative width", 2, [](Position& p) { p.SectionWidth = -10; }, "--xx---", "--xx---"},
        {"negative width, held in y", 2,
            [](Position& p) {
                p.SectionWidth = -10;
                p.HeldInY = -1;
            },
            "---x---", "---x---"},
        {"height 0", 4, [](Position& p) { p.SectionHeight = 0; }, "----x--", "----x--"},
        {"negative height", 5, [](Position& p) { p.SectionHeight = -20; }, "-xxxxxx", "-xxx-xx"},
        {"negative height, held in y", 5,
            [](Position& p) {
                p.SectionHeight = -20;
                p.HeldInY = -1;
            },
            "-xx-xxx", "-xx--xx"},
        {"fv,k 0", 3, [](Position& p) { p.Fvk = 0; }, "-x-xxx-", "-xx-xx-"},
        {"fm,k 0", 2, [](Position& p) { p.Fmk = 0; }, "x-xx---", "--xx---"},
        {"negative ft,90,k", 4, [](Position& p) { p.Ft90k = -0.4; }, "x-xxx--", "-xxxx--"},
        {"no nails", 2, [](Position& p) { p.NailCountStraight = 0; }, "xxx----", "-xxx---"},
        {"negative hooked nails", 4, [](Position& p) { p.NailCountHooked = -5; }, "xxxx---", "-xxxx--"},
        {"no bolts", 3, [](Position& p) { p.BoltCountStraight = 0; }, "xxx----", "-xx--x-"},
        {"bolt size 0", 5, [](Position& p) { p.BoltSizeHooked = 0; }, "xxxx---", "-xxx---"},
        {"bolt size beyond M24", 3, [](Position& p) { p.BoltSizeStraight = 6; }, "xxx----", "-xx----"},
        {"bolt size -1", 5, [](Position& p) { p.BoltSizeHooked = -1; }, "xxxx---", "-xxx---"},
        {"nail size beyond the table", 2, [](Position& p) { p.NailSizeStraight = 28; }, "xxx----", "-xx----"},
        {"nail size -3", 4, [](Position& p) { p.NailSizeHooked = -3; }, "xxxx---", "-xxx---"},
        {"washer smaller than the hole", 3, [](Position& p) { p.WasherDiameterStraight = 5; }, "xxxx-x-", "-xx--x-"},
        // gamma,M reaches every timber strength and the bolt shear; the nail
        // shear and the bolt steel do without it.
        {"gamma,M 0", 2, [](Position& p) { p.GammaM = 0; }, "---x---", "--xx---"},
        {"negative gamma,M", 3, [](Position& p) { p.GammaM = -1.3f; }, "---x---", "--x-x--"},
        // A negative building height turns the end zones inside out, and
        // with them the hinge shears of an edge purlin: no check is made and
        // no stress shown; the fastener capacities take no force and stay.
        // Any other purlin takes no end zone in the design wind case: its
        // checks stay made.
        {"negative building height, edge purlin", 2, edgeBelowGround, "-------", "---x---"},
        {"negative building height, edge purlin hung under", 3, edgeBelowGround, "-------", "-----x-"},
        {"negative building height, edge purlin hooked", 4, edgeBelowGround, "-------", "----x--"},
        {"negative building height, edge purlin hooked hung under", 5, edgeBelowGround, "-------", "------x"},
        {"negative building height", 2, belowGround, "xxxx---", "-xxx---"},
        {"negative building height, hung under", 3, belowGround, "xxxxxx-", "-xx-xx-"},
        {"negative building height, hooked", 4, belowGround, "xxxxx--", "-xxxx--"},
        {"negative building height, hooked hung under", 5, belowGround, "xxxxxxx", "-xxx-xx"},
    };
    auto joint = [](int type) {
        Model m = hingedPurlin(type, 3, 1);
        Position& p = m.in;
        p.Fmk = 24;
        p.Fvk = 2;
        p.Fc90k = 2.5;
        p.Ft90k = 0.4;
        p.GammaM = 1.3f;
        p.NailSizeStraight = p.NailSizeHooked = 22;
        p.NailCountStraight = 6;
        p.NailCountHooked = 6;
        p.BoltSizeStraight = p.BoltSizeHooked = 3;
        p.BoltCountStraight = p.BoltCountHooked = 2;
        p.WasherDiameterStraight = 58;
        p.WasherDiameterHooked = 58;
        return m;
    };
    auto values = [](const HingeJointResults& r) {
        return std::vector<double>{r.HingeVzd, r.HingeVyd, r.NotchShearResistance, r.NotchKv, r.EtaNotchShear,
                                   r.HingeEta1, r.HingeEta2, r.HingeEta3, r.HingeEta4, r.HingeEta5, r.HingeEta6,
                                   r.HingeBendingStress, r.HingeBendingStressOblique, r.HingeShearStress,
                                   r.NailShearResistance, r.BoltTensionResistance, r.BoltShearResistance,
                                   r.WasherPressure, r.NailRk, double(r.NailsTooShort), double(r.NailsTooLong)};
    };
    auto made = [](const HingeJointResults& r) {
        std::string s;
        for (bool k : r.Made)
            s += k ? 'x' : '-';
        return s;
    };
    const std::string all[6] = {"", "", "xxxx---", "xxxxxx-", "xxxxx--", "xxxxxxx"};
    const std::string allFormed[6] = {"", "", "-xxx---", "-xx-xx-", "-xxxx--", "-xxx-xx"};
    auto formed = [](const HingeJointResults& r) {
        std::string s;
        for (bool k : r.Formed)
            s += k ? 'x' : '-';
        return s;
    };
    for (const auto& c : cases) {
        Model m = joint(c.type);
        CheckHingeJoints(m);
        ASSERT_EQ(made(m.hinges), all[c.type]) << c.what;
        ASSERT_EQ(formed(m.hinges), allFormed[c.type]) << c.what;
        c.breakIt(m.in);
        CheckHingeJoints(m);
        Model fresh = joint(c.type);
        c.breakIt(fresh.in);
        CheckHingeJoints(fresh);
        EXPECT_EQ(made(m.hinges), c.made) << c.what;
        EXPECT_EQ(formed(m.hinges), c.formed) << c.what;
        EXPECT_EQ(values(m.hinges), values(fresh.hinges)) << c.what;
        // The hinge forces are the run's, not the check's.
        EXPECT_FLOAT_EQ(float(m.hinges.HingeVzd), 3) << c.what;
    }
    // Without nails the joint keeps its other checks: Vz,d 3 kN, Vy,d 1 kN,
    // 10/20, L 10, kmod 0,9, γM 1,3. zul.Vd 4,268 kN: η 3 / 4,268 = 0,7029;
    // Md 0,15 kNm on W 166,67 cm³: 0,9 N/mm² / 16,615 = 0,0542; τ = 15 ·
    // √(3² + 1²) / 100 = 0,4743 N/mm² / 1,3846 = 0,3426.
    Model m = joint(2);
    m.in.NailCountStraight = 0;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.EtaNotchShear, 0.7029, 1e-3);
    EXPECT_NEAR(m.hinges.HingeEta1, 0.0542, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta2, 0.3426, 1e-4);
    // A hooked joint of no length has no lever arm: Md = 0, both bending
    // stresses 0 and η 0.
    for (int type : {4, 5}) {
        m = joint(type);
        m.in.HalvingJointLength = 0;
        CheckHingeJoints(m);
        EXPECT_EQ(m.hinges.HingeBendingStressOblique, 0) << type;
        EXPECT_EQ(m.hinges.HingeBendingStress, 0) << type;
        EXPECT_EQ(m.hinges.HingeEta1, 0) << type;
        EXPECT_EQ(m.hinges.HingeEta2, 0) << type;
        EXPECT_TRUE(m.hinges.Made[1] && m.hinges.Made[2]) << type;
    }
    // Without a joint length the notch factor is that of x = 0: kv = 5 /
    // (√200 · 0,5) = 0,7071 (0,6716 at L = 1 cm: 5 / (√200 · (0,5 + 0,8 ·
    // 0,025 · √1,75))), zul.Vd = 100 · 100 · 1,3846 · 0,7071 / 1,5 / 1000 =
    // 6,527 kN, η = 3 / 6,527 = 0,4596. The residual shear is the same
    // 0,3426, and six 55/140 nails carry Vy,d 1 kN: zul.F,d = 0,9 / 1,1 ·
    // 1,6931 = 1,3853 kN, η = 1 / 6 / 1,3853 = 0,1203.
    m = joint(2);
    m.in.HalvingJointLength = 0;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.NotchKv, 0.70711, 1e-5);
    EXPECT_NEAR(halvingJointKv(2, 5, 20, 1), 0.6716, 1e-4);
    EXPECT_NEAR(m.hinges.NotchShearResistance, 6.527, 1e-3);
    EXPECT_NEAR(m.hinges.EtaNotchShear, 0.4596, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta2, 0.3426, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta3, 0.1203, 1e-4);
    // Nor does it carry a moment: Md = 0 / 2 · 3 / 100 = 0, σ = 0, η 0,00,
    // laid on and hung under alike.
    for (int type : {2, 3}) {
        m = joint(type);
        m.in.HalvingJointLength = 0;
        CheckHingeJoints(m);
        EXPECT_TRUE(m.hinges.Made[1]) << type;
        EXPECT_EQ(m.hinges.HingeBendingStress, 0.0) << type;
        EXPECT_EQ(m.hinges.HingeEta1, 0.0) << type;
    }
    // A negative width: b · he = -100 cm², τz = 15 · 3 / -100 = -0,45 and
    // τy = -0,15 N/mm², √(0,45² + 0,15²) = 0,4743 N/mm², again 0,3426.
    m = joint(2);
    m.in.SectionWidth = -10;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.HingeShearStress, 0.4743, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta2, 0.3426, 1e-4);
    // Without a width two M16 with washers 58 mm keep their checks: tension
    // 3 / (2 · 157 · 320 / 1,1 / 1000) = 0,0328; washer π · 58² / 4 − 226,98
    // = 2415,1 mm², 3000 / (2 · 2415,1) = 0,6211 N/mm² on fc,90,d 2,5 · 0,9 /
    // 1,3 = 1,7308: 0,3589; shear 0,5 kN on 8,36 · 0,9 / 0,8 = 9,405 kN:
    // 0,0532.
    m = joint(3);
    m.in.SectionWidth = 0;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.HingeEta3, 0.0328, 1e-4);
    EXPECT_NEAR(m.hinges.WasherPressure, 0.6211, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta4, 0.3589, 1e-4);
    EXPECT_NEAR(m.hinges.HingeEta5, 0.0532, 1e-4);
}

// A user density not above 0 gives √(negative) for the nail embedment and the
// bolt shear: the shear line would read as passed (NaN is never > 1). Only
// the fastener shear goes unmade; a purlin held in y shows no fastener
// shear to check anyway.
TEST(HingeJoints, DensityNotAboveZeroLeavesTheFastenerShearNotPossible)
{
    const struct {
        const char* what;
        int type;
        double rhoK;
        Int16 heldInY;
        const char* made;
    } cases[] = {
        {"nails, rho -350", 2, -350, 0, "xxx----"},
        {"hooked nails, rho 0", 4, 0, 0, "xxxx---"},
        {"bolts, rho -350", 3, -350, 0, "xxxxx--"},
        {"hooked bolts, rho -1", 5, -1, 0, "xxxxxx-"},
        {"nails, rho -350, held in y", 2, -350, -1, "xxx----"},
        {"bolts, rho 350", 3, 350, 0, "xxxxxx-"},
    };
    for (const auto& c : cases) {
        Model m = hingedPurlin(c.type, 3, 1);
        Position& p = m.in;
        p.Fmk = 24;
        p.Fvk = 2;
        p.Fc90k = 2.5;
        p.Ft90k = 0.4;
        p.GammaM = 1.3f;
        p.HeldInY = c.heldInY;
        p.NailSizeStraight = p.NailSizeHooked = 22;
        p.NailCountStraight = 6;
        p.NailCountHooked = 6;
        p.BoltSizeStraight = p.BoltSizeHooked = 3;
        p.BoltCountStraight = p.BoltCountHooked = 2;
        p.WasherDiameterStraight = 58;
        p.WasherDiameterHooked = 58;
        m.DensityRhoK = c.rhoK;
        CheckHingeJoints(m);
        std::string made;
        for (bool k : m.hinges.Made)
            made += k ? 'x' : '-';
        EXPECT_EQ(made, c.made) << c.what;
    }
    // M16 bolts with ρk 350 at kmod 0,9, γM 1,3: 8,36 · 0,9 / 0,8 · 1 =
    // 9,405 kN each; Vy,d 1 kN on 2 bolts: η = 0,5 / 9,405 = 0,0532.
    Model m = hingedPurlin(3, 3, 1);
    m.in.Fmk = 24;
    m.in.Fvk = 2;
    m.in.Fc90k = 2.5;
    m.in.GammaM = 1.3f;
    m.in.BoltSizeStraight = 3;
    m.in.BoltCountStraight = 2;
    m.in.WasherDiameterStraight = 58;
    CheckHingeJoints(m);
    EXPECT_NEAR(m.hinges.BoltShearResistance, 9.405, 1e-3);
    EXPECT_NEAR(m.hinges.HingeEta5, 0.5 / 9.405, 1e-4);
}

// An unloaded purlin records no governing shear and so no kmod: the timber
// checks have no strength, but the bolt steel and the nail lengths need none.
TEST(HingeJoints, WithoutAKmodTheSteelAndTheNailLengthsAreStillChecked)
{
    Model bolts = hingedPurlin(3, 0, 0, 0);
    bolts.comb.GoverningShearKmod = 0;
    bolts.in.Fmk = 24;
    bolts.in.Fvk = 2;
    bolts.in.Fc90k = 2.5;
    bolts.in.BoltSizeStraight = 4;
    bolts.in.BoltCountStraight = 1;
    bolts.in.WasherDiameterStraight = 58;
    CheckHingeJoints(bolts);
    std::string made;
    for (bool k : bolts.hinges.Made)
        made += k ? 'x' : '-';
    EXPECT_EQ(made, "---x---");
    // M20: As 245 mm² at 320 N/mm² (no force, so no 1,1) = 78,4 kN.
    EXPECT_NEAR(bolts.hinges.BoltTensionResistance, 78.4, 1e-9);
    EXPECT_EQ(bolts.hinges.HingeEta3, 0);

    // 55/140 nails in a 20 cm purlin: 140 - 100 = 40 mm < 9 · 5,5 = 49,5 mm.
    Model nails = hingedPurlin(2, 0, 0, 0);
    nails.comb.GoverningShearKmod = 0;
    nails.in.Fmk = 24;
    nails.in.Fvk = 2;
    nails.in.NailSizeStraight = 22;
    nails.in.NailCountStraight = 6;
    CheckHingeJoints(nails);
    EXPECT_TRUE(nails.hinges.NailsTooShort);
    EXPECT_FALSE(nails.hinges.NailsTooLong);
    for (bool k : nails.hinges.Made)
        EXPECT_FALSE(k);
}

// rho,k of "anderes Material": the user material's own, 450 kg/m³ for one
// that is 0, empty or a text but no number.
TEST(MaterialDensity, AUserMaterialWithoutANumberTakes450)
{
    const struct {
        common::Cell rhoK;
        double want;
    } cases[] = {
        {common::Cell(505.0), 505},
        {common::Cell(0.0), 450},
        {common::Cell(), 450},
        {common::Cell(QStringLiteral("zwei")), 450},
    };
    for (const auto& c : cases) {
        Model m;
        m.in.UserMaterialIndex = 1;
        m.userMaterials.at(1).values[common::UserMaterial::RhoK] = c.rhoK;
        EXPECT_EQ(materialDensity(m, 29), c.want) << c.rhoK.str().toStdString();
    }
    EXPECT_EQ(materialDensity(Model(), 6), 350);
}
