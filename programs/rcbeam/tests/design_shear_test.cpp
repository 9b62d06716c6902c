#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/design/joint.h"
#include "programs/rcbeam/design/serviceability.h"
#include "programs/rcbeam/design/shear.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

using namespace rcbeam;
using rcbeam::test::analyse;
using rcbeam::test::beam;

// C30/37, 30/60, d1 = d2 = 5, cover 3.5, VEd 200 kN, As,l 10 cm² by hand
// (DIN 1045-1 eq. 70 to 77).
TEST(ShearRules, BeamSectionByHand)
{
    Model m = beam({6}, 10);
    m.ConcreteClass = 5;
    const ShearMaterial mat = shearMaterial(m, false);
    const double z = shearLeverArm(60, 5, 5, 3.5);
    EXPECT_NEAR(z, 0.48, 1e-12);
    EXPECT_NEAR(ShearCapacityCtMin(mat, 30, 55), 64.20, 0.005);
    EXPECT_NEAR(ShearCapacityCt(mat, 30, 55, 10), 69.55, 0.005);
    const double theta = StrutAngle(mat, 30, z, 200);
    EXPECT_NEAR(theta, 21.10, 0.005);
    EXPECT_NEAR(StrutCapacityMax(mat, 30, z, theta), 616.7, 0.05);
    EXPECT_NEAR(RequiredShearSteel(mat, 200, theta, z), 3.70, 0.005);
    EXPECT_NEAR(MinimumShearSteel(mat, 30), 2.79, 1e-12);
    // A small shear takes the flattest strut, 18.4 degrees (cot theta 3.006);
    // a fixed angle stays.
    EXPECT_EQ(StrutAngle(mat, 30, z, 20), 18.4);
    EXPECT_NEAR(1 / std::tan(StrutAngle(mat, 30, z, 20) * 3.1415927 / 180), 3.0061, 5e-5);
    m.FixedStrutAngle = true;
    m.StrutAngle = 40;
    EXPECT_EQ(StrutAngle(shearMaterial(m, false), 30, z, 20), 40);
    // The accidental situation: gamma_c 1.3 and fyd 500.
    const ShearMaterial acc = shearMaterial(m, true);
    EXPECT_EQ(acc.gammaC, 1.3);
    EXPECT_EQ(acc.fyd, 500);
}

// Plate b 100, d 13: kappa 1 + sqrt(200/130) = 2.24 is bounded to 2.
TEST(ShearRules, KappaBoundedInTheLowerLimit)
{
    Model m = beam({6}, 10);
    m.ConcreteClass = 5;
    const ShearMaterial mat = shearMaterial(m, false);
    EXPECT_NEAR(ShearCapacityCtMin(mat, 100, 13), 0.0525 / 1.5 * std::sqrt(8 * 30) * 100 * 13 / 10, 1e-9);
    EXPECT_NEAR(ShearCapacityCtMin(mat, 100, 13), 70.49, 0.005);
    // kappa1 between 60 and 80 cm.
    EXPECT_NEAR(ShearCapacityCtMin(mat, 30, 70),
                0.045 / 1.5 * std::sqrt(std::pow(1 + std::sqrt(200.0 / 700), 3) * 30) * 30 * 70 / 10, 1e-9);
    // Lightweight 1600 kg/m³: eta1 0.836, the minimum links with 0.85.
    m.ConcreteClass = 14;
    m.DryDensity = 1600;
    const ShearMaterial lc = shearMaterial(m, false);
    EXPECT_NEAR(lc.eta1, 0.4 + 0.6 * 1600 / 2200, 1e-12);
    EXPECT_NEAR(MinimumShearSteel(lc, 30), 0.93 * 0.85 / 10 * 30, 1e-12);
    // Its flattest strut: 26.55 degrees, cot theta 2.0013.
    EXPECT_EQ(StrutAngle(lc, 30, 0.48, 20), 26.55);
    EXPECT_NEAR(1 / std::tan(StrutAngle(lc, 30, 0.48, 20) * 3.1415927 / 180), 2.0013, 5e-5);
}

TEST(ShearSummary, LinkSpacingBands)
{
    Model m = beam({6, 6}, 10, 0, 30, 50);
    m.SpanSections(2, 2) = 100;
    DesignResults d;
    for (auto* a :
         {&d.SupportReducedShear, &d.SupportShearCapacityMax, &d.SupportShearUtilisation, &d.SupportMaxLinkSpacing})
        a->redim(Bounds{1, 3}, Bounds{1, 2});
    const struct {
        int k, side;
        double u, spacing;
    } cases[] = {{1, 2, 0.25, 30}, {2, 1, 0.5, 25}, {1, 1, 0.7, 20}, {2, 2, 0.7, 25}, {3, 1, 0.3, 30}, {3, 2, 0.6, 30}};
    for (const auto& c : cases) {
        d.SupportShearCapacityMax(c.k, c.side) = 100;
        d.SupportReducedShear(c.k, c.side) = 100 * c.u;
    }
    d.SupportReducedShear(1, 2) = 25;
    d.SupportReducedShear(2, 1) = 50;
    d.SupportReducedShear(1, 1) = 70;
    d.SupportShearCapacityMax(2, 2) = 100;
    d.SupportReducedShear(2, 2) = 70;
    ComputeMaxLinkSpacing(m, d);
    // Span 1 is 50 cm: 0.7 h = 35 -> 30, 0.5 h = 25; span 2 is 100 cm: 0.25 h = 25 -> 20.
    EXPECT_EQ(d.SupportMaxLinkSpacing(1, 2), 30);
    EXPECT_EQ(d.SupportMaxLinkSpacing(2, 1), 25);
    EXPECT_EQ(d.SupportMaxLinkSpacing(1, 1), 20); // no member left of support 1
    EXPECT_EQ(d.SupportMaxLinkSpacing(2, 2), 20);
    EXPECT_EQ(d.SupportMaxLinkSpacing(3, 1), std::min(0.7 * 100, 30.0));
    EXPECT_EQ(d.SupportMaxLinkSpacing(3, 2), 30); // no member right of the last support
}

// One span, permanent support force 100 kN: VEd 135 kN, z = 0.9 * 55.
TEST(EndAnchorage, SteelForTheShiftedTensionForce)
{
    Model m = beam({6}, 10);
    BeamResults r;
    r.SupportForceSums.redim(Bounds{1, 2}, Bounds{1, 2});
    r.SupportForcesMax.redim(Bounds{1, 2}, Bounds{1, 13});
    r.SupportForcesMin.redim(Bounds{1, 2}, Bounds{1, 13});
    r.SupportForceSums(1, 1) = r.SupportForceSums(2, 1) = 100;
    m.SupportKinds(2) = 2;
    DesignResults d;
    d.SupportStrutCot.redim(Bounds{1, 2}, Bounds{1, 2});
    d.SpanSteelMaxima.redim(Bounds{1, 1}, Bounds{1, 2}, Bounds{1, 2});
    d.SupportStrutCot(1, 2) = 1;
    d.SupportStrutCot(2, 1) = 3;
    ComputeEndAnchorageSteel(m, r, d);
    EXPECT_NEAR(d.EndAnchorageSteel(1), 67.5 / 43.5, 1e-12);       // 1.55
    EXPECT_NEAR(d.EndAnchorageSteel(2), 1.35 * 135 / 43.5, 1e-12); // 4.19
    EXPECT_NEAR(d.EndAnchorageSteel(1), 1.55, 0.005);
    EXPECT_NEAR(d.EndAnchorageSteel(2), 4.19, 0.005);
    d.SpanSteelMaxima(1, 1, 2) = 20;
    ComputeEndAnchorageSteel(m, r, d);
    EXPECT_EQ(d.EndAnchorageSteel(1), 5);
    EXPECT_FLOAT_EQ(d.SuspensionForce(2), 135);
    EXPECT_EQ(d.SuspensionSteel(1), 0);
    EXPECT_NEAR(d.SuspensionSteel(2), 135 / 43.5, 1e-5);
    EXPECT_EQ(d.IndirectSupportCount, 1);
}

class ShearDesign : public ::testing::Test {
protected:
    void design(Model& mm)
    {
        s = analyse(mm);
        DesignBending(mm, s.run.results, s.run.envelopes, d);
        DesignShear(mm, s.run.results, s.run.envelopes, d);
    }
    AnalysisState s;
    DesignResults d;
};

// A 6 m span 30/60 cm, C20/25, with its top steel 54 cm down: the shear
// lever arm z = min(0,9 · 6, 6 - 2 · 3,5) = -1 cm. Under g 25 kN/m on 24 cm
// direct supports VEd,red at both ends is taken w/3 + d = 0,08 + 0,55 =
// 0,63 m from the axis, at the first point beyond it from support 2,
// 5,376 m: 1,35 · 25 · (5,376 - 3) = 80,19 kN. With 9,42 cm²
// chosen in the span and 33 cm² over one support VRd,ct of that support's
// end is 0,1 · 1,603 · (100 · 0,02 · 20)^(1/3) · 30 · 55 / 10 = 90,5 kN (rho
// 2 %), of the other end 0,1 · 1,603 · (100 · 9,42 / 1650 · 20)^(1/3) · 165
// = 59,6 kN. Every point of the span needs links where VEd,red reaches its
// left end's VRd,ct, so with 33 cm² on the right both ends need them and
// both sides are marked, and with 33 cm² on the left no point needs them
// and neither side is, whatever the right end's own VRd,ct.
TEST_F(ShearDesign, LinksWithoutLeverArmFollowTheLeftEndOfTheSpan)
{
    const struct {
        int strongSupport;
        double ctLeft, ctRight;
        bool needed;
    } cases[] = {{2, 59.6, 90.5, true}, {1, 90.5, 59.6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strongSupport);
        Model m = beam({6}, 25);
        rcbeam::test::onSupports(m);
        m.AxisDistanceD2 = 54;
        m.ChooseReinforcement = -1;
        m.ChosenSpanSteel(1, 1) = 9.42;
        m.ChosenSupportSteel(c.strongSupport, 1) = 33;
        design(m);
        ASSERT_EQ(d.DesignAborted, 0);
        ASSERT_NEAR(*SupportSideShearLeverArm(m, 2, 1), -0.01, 1e-12);
        EXPECT_NEAR(d.SupportShearCapacityCt(1, 2), c.ctLeft, 0.05);
        EXPECT_NEAR(d.SupportShearCapacityCt(2, 1), c.ctRight, 0.05);
        EXPECT_NEAR(d.SupportReducedShear(1, 2), 80.19, 0.005);
        EXPECT_NEAR(d.SupportReducedShear(2, 1), 80.19, 0.005);
        EXPECT_EQ(ShearSteelWithoutLeverArm(m, d, 1, 2), c.needed);
        EXPECT_EQ(ShearSteelWithoutLeverArm(m, d, 2, 1), c.needed);
        EXPECT_EQ(ShearSteelWithoutLeverArmAnywhere(d), c.needed);
        EXPECT_FALSE(d.ShearSteelRequired);
    }
}

// VRd,ct at a span end takes the span's minimum steel as As,l where the
// steel there is at most 0,5 cm². C20/25, b = 30, shear depth d = 20,5 - 5 =
// 15,5 cm: kappa = 1 + sqrt(200 / 155) = 2,14, bounded to 2.
// - clamped under uplift, top depth 0,5 cm: the minimum
//   0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm² has no meaning;
//   rho = 20,53 / 465 > 2 % gives 0,1 · 2 · (100 · 0,02 · 20)^(1/3) · 46,5 =
//   31,81 kN at both ends, each marked;
// - the same with the top depth 15,5 cm: 0,185 · 2,2 / 500 · 30 · 20,5² /
//   15,5 = 0,66 cm², rho 0,142 %: 0,2 · (2,85)^(1/3) · 46,5 = 13,18 kN
//   below VRd,ct,min = 0,0525 / 1,5 · sqrt(2³ · 20) · 46,5 = 20,59 kN;
// - 25 cm² chosen in the span stand above the minimum: 31,81 kN from the
//   chosen bars, unmarked; 10 cm² chosen, below the minimum but rho
//   10 / 465 = 2,15 % above the cap, give 31,81 kN alone, unmarked; 5 cm²
//   (1,08 %) alone give 0,2 · (100 · 0,0108 · 20)^(1/3) · 46,5 = 25,86 kN,
//   so the minimum raises VRd,ct: marked;
// - the hinged span beside the cantilever, with 5 kN at its tip (support 2
//   takes 1,35 · 5 · 2 = 13,5 kNm on 30/15,5 cm, mu = 0,0135 / (0,3 ·
//   0,155² · 11,33) = 0,165, no compression steel, so no bottom steel beyond
//   0,5 cm²): its minimum of no meaning is As,l, but its bottom depth
//   0,5 cm is its shear depth, where any As,l of 2 % of 30 · 0,5 = 0,3 cm²
//   or more gives 0,2 · 3,42 · 30 · 0,5 / 10 = 1,03 kN: unmarked.
// Whether the span needs links is decided on its left end's VRd,ct. No
// links on a marked VRd,ct is no result only where a sound one, between
// VRd,ct,min 20,59 kN (no bars chosen) and the marked value, could need
// them: under the slight uplift VEd is at most 1,35 · 0,005 · 3 = 0,02 kN,
// no links whatever As,l, no point flagged. Under the point uplift of
// 18 kN beside support 1 VEd = 1,35 · 0,99991 · 18 + 0,02 = 24,32 kN up to
// the load (points 0 to 2, 0,012 m apart), between 20,59 and 31,81: those
// points and support 1's right side flagged; beyond the load VEd is below
// 0,1 kN, unflagged.
// - the same span as a plate 110/20,5 cm: at every point As,l is the
//   minimum (no point needs 0,5 cm² of steel), above 2 % of 110 · 15,5 on
//   the top depth 0,5 cm: 0,1 · 2 · (100 · 0,02 · 20)^(1/3) · 110 · 15,5 /
//   10 = 116,62 kN, flagged at every point and the plate's largest VRd,ct;
//   on the top depth 15,5 cm VRd,ct,min = 0,0525 / 1,5 · sqrt(2³ · 20) ·
//   110 · 15,5 / 10 = 75,48 kN governs, unflagged. A plate's point is
//   flagged where VEd lies above 75,48 + 0,5 and at most 116,62 + 0,5: so
//   under 60 kN beside support 1, 1,35 · 0,99991 · 60 + 0,02 = 81,01 kN at
//   points 0 to 2 (the end moment 0,040 · 60 = 2,4 kNm keeps every point's
//   bottom steel below 0,5 cm²).
TEST_F(ShearDesign, ShearCapacityOnAMinimumSteelOfNoMeaningIsFlagged)
{
    Model hinged = rcbeam::test::shallowSpanBesideACantilever();
    hinged.CantileverLoadTable(1, 3) = hinged.CantileverLoadTable(1, 5) = 5;
    auto plate = [](Model m) {
        m.SectionType = 2;
        m.SpanSections(1, 1) = m.SpanSections(1, 3) = 110;
        return m;
    };
    auto chosen = [](double steel) {
        Model m = rcbeam::test::clampedSpanUnderUplift(20);
        m.ChooseReinforcement = -1;
        m.ChosenSpanSteel(1, 2) = steel;
        return m;
    };
    using rcbeam::test::clampedSpanUnderAnUpliftBesideSupport1;
    using rcbeam::test::clampedSpanUnderUplift;
    const struct {
        const char* name;
        Model model;
        double ct;
        bool flagged;       // VRd,ct at both span ends
        bool startFlagged;  // the points 0 and 1, and support 1's right side
        double ved;         // VEd at support 1, right; < 0: not checked
    } cases[] = {
        {"top depth 0,5", clampedSpanUnderUplift(20), 31.81, true, false, -1},
        {"top depth 15,5", clampedSpanUnderUplift(5), 20.59, false, false, -1},
        {"chosen bars above it", chosen(25), 31.81, false, false, -1},
        {"chosen bars at 2,15 %", chosen(10), 31.81, false, false, -1},
        {"chosen bars at 1,08 %", chosen(5), 31.81, true, false, -1},
        {"shear depth 0,5", hinged, 1.03, false, false, -1},
        {"VEd between VRd,ct,min and VRd,ct", clampedSpanUnderAnUpliftBesideSupport1(18), 31.81, true, true, 24.32},
        {"plate, top depth 0,5", plate(clampedSpanUnderUplift(20)), 116.62, true, false, -1},
        {"plate, top depth 15,5", plate(clampedSpanUnderUplift(5)), 75.48, false, false, -1},
        {"plate, VEd between", plate(clampedSpanUnderAnUpliftBesideSupport1(60)), 116.62, true, true, 81.01},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = k.model;
        rcbeam::computeSectionValues(m);
        design(m);
        ASSERT_EQ(d.DesignAborted, 0);
        EXPECT_NEAR(d.SupportShearCapacityCt(1, 2), k.ct, 0.005);
        EXPECT_LE(std::max(d.SupportRequiredSteel(1, 1), d.SpanSteelMaxima(1, 1, 2)), 0.5); // the minimum is As,l
        EXPECT_EQ(ShearCapacityCtOnShallowMinimum(d, 1, 2), k.flagged);
        EXPECT_EQ(AnyShearCapacityCtOnShallowMinimum(m, d), k.flagged);
        if (m.RightCantileverLength == 0) {
            EXPECT_NEAR(d.SupportShearCapacityCt(2, 1), k.ct, 0.005);
            EXPECT_EQ(ShearCapacityCtOnShallowMinimum(d, 2, 1), k.flagged);
        }
        if (k.ved >= 0) {
            EXPECT_NEAR(d.SupportReducedShear(1, 2), k.ved, 0.005);
            EXPECT_FALSE(d.ShearSteelRequired);
        }
        for (int j : {0, 1})
            EXPECT_EQ(d.ShearCapacityCtShallowLine(1, j) != 0, k.startFlagged) << j;
        for (int j : {250, 499, 500})
            EXPECT_EQ(d.ShearCapacityCtShallowLine(1, j), 0) << j;
        EXPECT_EQ(ShearSteelOnShallowMinimum(m, d, 1, 2), k.startFlagged);
        EXPECT_FALSE(ShearSteelOnShallowMinimum(m, d, 2, 1));
        EXPECT_FALSE(ShearSteelOnShallowMinimum(m, d, 1, 1)); // no member left of support 1
        EXPECT_EQ(AnyShearSteelOnShallowMinimum(m, d), k.startFlagged);
        EXPECT_EQ(ShearSteelOnShallowMinimumAnywhere(d), k.startFlagged);
        if (m.SectionType == 2) {
            EXPECT_NEAR(d.PlateShearCapacityCt, k.ct, 0.005);
            EXPECT_EQ(d.PlateShearCapacityCtShallow, k.flagged);
        }
    }
}

// Minimum links of 2,10 cm²/m at a side whose no-links answer rests on a
// minimum steel of no meaning stand only where a sound VRd,ct could need no
// more: its point's stored bound, the links at the point's own shear. The
// side of support 1 on the 30/20,5 cm span with both axes 5 cm down and a
// cover of 1 cm has z = min(0,9 · 15,5; 15,5 - 2 · 1) = 13,5 cm: asv = VEd ·
// tan θ / (z · fyd), at 45° 24,32 / (0,135 · 43,478) = 4,14 cm²/m (above:
// marked), 10 / 5,870 = 1,70 (below), at 18,4° 4,14 · 0,3327 = 1,38
// (below). The support's reduced shear can be the other side's, up to
// 0,9 kN apart: 12,80 kN at the point needs 2,18 above the minimum, where
// 12,00 would need 2,04 below it. Side 2 of the inner support of two spans
// takes side 1's value within 0,05: a bound of 2,12 beside 2,08 shows
// 2,08, the minimum governs; side 1's bound 2,12 beside side 2's own 2,09
// shows 2,12 there. Situations merged apart can leave 2,14 beside 2,17
// uncopied: a bound of 2,16 needs more than a minimum of 2,15. With the
// top axis 20 cm down z ≤ 0: links cannot be formed, so any flagged side
// is marked.
TEST(ShearSupportMarks, MinimumLinksAtAFlaggedSideMarkedWhereASoundNeedCouldExceedThem)
{
    auto withCover = [](Model m, double cover) {
        m.ConcreteCoverTop = m.ConcreteCoverBottom = cover;
        return m;
    };
    Model twoSpans = rcbeam::test::beam({6, 6}, -0.005, 0, 30, 20.5);
    twoSpans.AxisDistanceD1 = twoSpans.AxisDistanceD2 = 5;
    twoSpans.ConcreteCoverTop = twoSpans.ConcreteCoverBottom = 1;
    rcbeam::computeSectionValues(twoSpans);
    const Model oneSpan = withCover(rcbeam::test::clampedSpanUnderUplift(5), 1);
    const struct {
        const char* name;
        Model model;
        int k, side;
        bool flagged;
        double ved, theta, bound, shown;
        // side 1 of the support, where side 2 takes its value
        bool otherFlagged;
        double otherBound, otherShown;
        bool marked;
        double minimum = 2.10;
    } cases[] = {
        {"no lever arm", rcbeam::test::clampedSpanUnderUplift(20), 1, 2, true, 24.32, 45, 0, 0, false, 0, 0, true},
        {"no lever arm, not flagged", rcbeam::test::clampedSpanUnderUplift(20), 1, 2, false, 24.32, 45, 0, 0, false, 0, 0,
         false},
        {"45°, need above the minimum", oneSpan, 1, 2, true, 24.32, 45, 4.14, 0, false, 0, 0, true},
        {"45°, need below the minimum", oneSpan, 1, 2, true, 10, 45, 1.70, 0, false, 0, 0, false},
        {"18,4°, need below the minimum", oneSpan, 1, 2, true, 24.32, 18.4, 1.38, 0, false, 0, 0, false},
        {"45°, not flagged", oneSpan, 1, 2, false, 24.32, 45, 0, 0, false, 0, 0, false},
        {"reduced shear of the other side, 0,8 kN lower", oneSpan, 1, 2, true, 12.00, 45, 2.18, 0, false, 0, 0, true},
        {"inner support, bound 2,12 copied to 2,08", twoSpans, 2, 2, true, 0, 45, 2.12, 2.08, false, 0, 2.08, false},
        {"inner support, side 1's bound 2,12 copied onto 2,09", twoSpans, 2, 2, false, 0, 45, 0, 2.09, true, 2.12, 0, true},
        {"inner support, side 1's bound 2,18 stays apart from 2,09", twoSpans, 2, 2, false, 0, 45, 0, 2.09, true, 2.18, 0,
         false},
        {"inner, merged 0,03 apart, bound 2,16 above the minimum 2,15", twoSpans, 2, 2, true, 0, 45, 2.16, 2.14, false, 0,
         2.17, true, 2.15},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DesignResults d;
        d.ShearCapacityCtShallowLine.redim(Bounds{1, 4}, Bounds{0, PointCount});
        d.ShearSteelShallowBoundLine.redim(Bounds{1, 4}, Bounds{0, PointCount});
        d.SupportReducedShear.redim(Bounds{1, 3}, Bounds{1, 2});
        d.SupportStrutAngle.redim(Bounds{1, 3}, Bounds{1, 2});
        d.SupportShearSteel.redim(Bounds{1, 3}, Bounds{1, 2});
        // side 2 of support k is member k's point 0, side 1 member k-1's last
        d.ShearCapacityCtShallowLine(k.k, 0) = k.flagged ? 1 : 0;
        d.ShearSteelShallowBoundLine(k.k, 0) = k.bound;
        d.SupportReducedShear(k.k, 2) = k.ved;
        d.SupportStrutAngle(k.k, 2) = k.theta;
        d.SupportShearSteel(k.k, 2) = k.shown;
        if (k.k > 1) {
            d.ShearCapacityCtShallowLine(k.k - 1, PointCount) = k.otherFlagged ? 1 : 0;
            d.ShearSteelShallowBoundLine(k.k - 1, PointCount) = k.otherBound;
            d.SupportShearSteel(k.k, 1) = k.otherShown;
        }
        EXPECT_EQ(MinimumShearSteelOnShallowMinimum(k.model, d, k.k, k.side, k.minimum), k.marked);
    }
}

// A span's largest asv stands for a sound one only where no flagged point,
// shown as 0, could hold more: the links at its own shear, the most a sound
// VRd,ct could need there, cut to 0 below 0,1 as the line's own values are.
// A beam's situations are designed apart, so a flagged point of one can
// beat the largest value another took. Without a lever arm (top steel 20 cm
// down in 20,5 cm: z = min(0,9 · 0,5; 0,5 - 2 · 3,5) < 0) nothing is known.
TEST(ShearSupportMarks, SpanLargestLinksMarkedWhereAFlaggedPointCouldHoldMore)
{
    const struct {
        const char* name;
        int section;
        double topAxis; // 5: z = min(0,9 · 15,5; 15,5 - 7) = 8,5 cm
        double largest;
        int flaggedPoint; // < 0: none
        double bound;     // the flagged point's links at its own shear
        bool marked;
    } cases[] = {
        {"beam, 0, a later point flagged", 1, 5, 0, 400, 0.8, true},
        {"beam, 0, nothing flagged", 1, 5, 0, -1, 0, false},
        {"beam, 1,5, a later point flagged", 1, 5, 1.5, 400, 0.8, false},
        {"beam, 1,5, a point of another situation that could need 2,0", 1, 5, 1.5, 400, 2.0, true},
        {"beam, 0, a flagged point that could need 0,08", 1, 5, 0, 400, 0.08, false},
        {"plate, 1,5, a later point flagged that could need 2,0", 2, 5, 1.5, 400, 2.0, true},
        {"plate, 1,5, a later point flagged that could need 1,0", 2, 5, 1.5, 400, 1.0, false},
        {"plate, 1,5, a later point flagged that could need 1,5", 2, 5, 1.5, 400, 1.5, false},
        {"plate, 0, a later point flagged that could need 0,1", 2, 5, 0, 400, 0.1, true},
        {"plate, 0, a later point flagged that could need 0,09", 2, 5, 0, 400, 0.09, false},
        {"plate, 0, no lever arm", 2, 20, 0, 400, 0, true},
        {"plate, 1,5, nothing flagged", 2, 5, 1.5, -1, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = rcbeam::test::clampedSpanUnderUplift(k.topAxis);
        m.SectionType = std::int16_t(k.section);
        DesignResults d;
        d.ShearSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearCapacityCtShallowLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearSteelShallowBoundLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.SpanMaxShearSteel.redim(Bounds{1, 1});
        d.ShearSteelLine(1, 100) = k.largest;
        d.SpanMaxShearSteel(1) = k.largest;
        if (k.flaggedPoint >= 0) {
            d.ShearCapacityCtShallowLine(1, k.flaggedPoint) = 1;
            d.ShearSteelShallowBoundLine(1, k.flaggedPoint) = k.bound;
        }
        EXPECT_EQ(SpanMaxShearSteelOnShallowMinimum(m, d, 1), k.marked);
    }
}

// Two situations at one point, z = 0,135 m, 45°: the persistent one finds
// no links at VEd 30 kN on a VRd,ct of no meaning, where a sound one could
// need 0,030 / (434,78 · 0,135) · 10^4 = 5,111 cm²/m; the accidental one
// (fyd 500) needs VEd / (500 · 0,135) · 10 = VEd / 6,75 cm²/m and its links
// are taken. At 32 kN 4,741 could be exceeded: the flag stays; at 36 kN
// 5,333 covers every sound need there, and a tie does too: the flag goes.
// Where no situation needs links the taken 0 is no result: it stays.
TEST(ShearSupportMarks, AFlagStaysOnlyWhereTheTakenLinksCouldFallShortOfASoundNeed)
{
    const struct {
        const char* name;
        bool flagged;
        double bound, taken;
        bool stays;
    } cases[] = {
        {"accidental 32 kN", true, 5.111, 4.741, true},
        {"accidental 36 kN", true, 5.111, 5.333, false},
        {"the same links", true, 5.111, 5.111, false},
        {"no situation needs links", true, 5.111, 0, true},
        {"no lever arm, none taken", true, 0, 0, true},
        {"not flagged", false, 0, 5.333, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = rcbeam::test::clampedSpanUnderUplift(20);
        DesignResults d;
        d.ShearSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearCapacityCtShallowLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearSteelShallowBoundLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
        d.ShearCapacityCtShallowLine(1, 0) = k.flagged ? 1 : 0;
        d.ShearSteelShallowBoundLine(1, 0) = k.bound;
        d.ShearSteelLine(1, 0) = k.taken;
        ClearShallowFlagsTheTakenLinksCover(d);
        EXPECT_EQ(ShearSteelPointOnShallowMinimum(d, 1, 0), k.stays);
        EXPECT_EQ(ShearSteelOnShallowMinimum(m, d, 1, 2), k.stays); // support 1, right
        EXPECT_EQ(ShearSteelOnShallowMinimumAnywhere(d), k.stays);
        EXPECT_EQ(d.ShearSteelLine(1, 0), k.taken);
    }
}

// A support's asq is shown as "0.00" before the line's cut, so a flagged
// member point on the support could have shown its bound there: 0,004
// shows as 0,00 like the value, 0,08 as 0,08. A value shown at or above the
// bound is a result. Side 2 takes side 1's value where they differ by less
// than 0,05 (support 1's side 2 the last support's side 1), in a sound
// design too: 0,006 beside 0 takes 0 and shows 0,00, beside 0,06 stays and
// shows 0,01; 0,06 beside 0,03 takes 0,03, 0,09 stays. A flagged side 1
// whose bound 0,04 a side 2 of its own 0,02 would take shows 0,04 there
// where 0,00 stands, 0,12 beside 0,10 shows 0,12; 0,08 beside 0 stays
// apart. Merged situations can leave the sides 0,03 apart: a bound below
// the value shown adds nothing, one above it counts: 0,14 beside 0,17
// with a bound of 0,16 could show 0,17 (0,16 takes 0,17), at least 0,16.
// Without a lever arm (top steel 20 cm down,
// z < 0) no bound is formed and the cell stays marked.
TEST(ShearSupportMarks, ASupportAsqIsMarkedOnlyWhereASoundValueShowsAboveIt)
{
    Model twoSpans = rcbeam::test::beam({6, 6}, -0.005, 0, 30, 20.5);
    twoSpans.AxisDistanceD1 = twoSpans.AxisDistanceD2 = 5;
    rcbeam::computeSectionValues(twoSpans);
    const Model oneSpan = rcbeam::test::clampedSpanUnderUplift(5);
    const Model noLeverArm = rcbeam::test::clampedSpanUnderUplift(20);
    struct Side {
        bool flagged;
        double bound, shown;
        bool marked;
    };
    const struct {
        const char* name;
        Model model;
        int k; // the support: side 1 and side 2, which takes side 1's value
        Side left, right;
    } cases[] = {
        // one span: side 2 of support 1 takes side 1 of support 2
        {"support 1 right, bound 0,004", oneSpan, 1, {false, 0, 0, false}, {true, 0.004, 0, false}},
        {"support 1 right, bound 0,006 beside 0", oneSpan, 1, {false, 0, 0, false}, {true, 0.006, 0, false}},
        {"support 1 right, bound 0,006 beside 0,06", oneSpan, 1, {false, 0, 0.06, false}, {true, 0.006, 0, true}},
        {"support 1 right, bound 0,08", oneSpan, 1, {false, 0, 0, false}, {true, 0.08, 0, true}},
        {"support 2 left, bound 0,08", oneSpan, 1, {true, 0.08, 0, true}, {false, 0, 0, false}},
        {"support 2 left, bound 0,004", oneSpan, 1, {true, 0.004, 0, false}, {false, 0, 0, false}},
        {"shown at the bound", oneSpan, 1, {false, 0, 0, false}, {true, 0.08, 0.08, false}},
        {"shown 0,081 beside a bound 0,084", oneSpan, 1, {false, 0, 0, false}, {true, 0.084, 0.081, false}},
        {"shown above the bound", oneSpan, 1, {false, 0, 0, false}, {true, 0.08, 1.5, false}},
        {"shown below a bound of 2,0", oneSpan, 1, {false, 0, 0, false}, {true, 2.0, 1.5, true}},
        {"no lever arm", noLeverArm, 1, {false, 0, 0, false}, {true, 0, 0, true}},
        {"no lever arm, support 2 left", noLeverArm, 1, {true, 0, 0, true}, {false, 0, 0, false}},
        // two spans: side 2 of support 2 takes its side 1
        {"inner, bound 0,06 beside 0,03", twoSpans, 2, {false, 0, 0.03, false}, {true, 0.06, 0.03, false}},
        {"inner, bound 0,09 beside 0,03", twoSpans, 2, {false, 0, 0.03, false}, {true, 0.09, 0.03, true}},
        {"inner, side 1's bound 0,04 beside 0", twoSpans, 2, {true, 0.04, 0, true}, {false, 0, 0, true}},
        {"inner, side 1's bound 0,12 beside 0,10", twoSpans, 2, {true, 0.12, 0, true}, {false, 0, 0.10, true}},
        {"inner, side 1's bound 0,08 beside 0", twoSpans, 2, {true, 0.08, 0, true}, {false, 0, 0, false}},
        {"inner, merged 0,03 apart, bound below", twoSpans, 2, {false, 0, 0.20, false}, {true, 0.05, 0.17, false}},
        {"inner, merged 0,03 apart, bound 0,16 above 0,14", twoSpans, 2, {false, 0, 0.17, false},
         {true, 0.16, 0.14, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Model& m = c.model;
        const int n = m.SpanCount;
        // The left side is side 1 of support k (support n + 1 for support 1),
        // the member k - 1's last point; the right side member k's point 0.
        const int kl = c.k == 1 ? n + 1 : c.k;
        DesignResults d;
        d.ShearCapacityCtShallowLine.redim(Bounds{1, 4}, Bounds{0, PointCount});
        d.ShearSteelShallowBoundLine.redim(Bounds{1, 4}, Bounds{0, PointCount});
        d.SupportShearSteel.redim(Bounds{1, 3}, Bounds{1, 2});
        d.ShearCapacityCtShallowLine(kl - 1, PointCount) = c.left.flagged ? 1 : 0;
        d.ShearSteelShallowBoundLine(kl - 1, PointCount) = c.left.bound;
        d.SupportShearSteel(kl, 1) = c.left.shown;
        d.ShearCapacityCtShallowLine(c.k, 0) = c.right.flagged ? 1 : 0;
        d.ShearSteelShallowBoundLine(c.k, 0) = c.right.bound;
        d.SupportShearSteel(c.k, 2) = c.right.shown;
        EXPECT_EQ(SupportShearSteelCouldExceed(m, d, kl, 1), c.left.marked);
        EXPECT_EQ(SupportShearSteelCouldExceed(m, d, c.k, 2), c.right.marked);
        EXPECT_EQ(AnySupportShearSteelCouldExceed(m, d), c.left.marked || c.right.marked);
    }
}

// The plate 110/20,5 cm under 60 kN beside support 1 (VEd 81,01 kN at
// points 0 to 2, flagged on VRd,ct 116,62 kN above VRd,ct,min 75,48 kN)
// with a cover of 0,1 cm: z = min(0,9 · 0,5; 0,5 - 2 · 0,1) = 0,3 cm. The
// links a sound VRd,ct could need there are those at the point's own shear:
// VRd,cc = 0,24 · 20^(1/3) · 1,1 · 0,003 = 0,002149 MN, tan θ = (1 -
// 2,149 / 81,01) / 1,2 = 0,8112, asv = 0,08101 · 0,8112 / (434,78 ·
// 0,003) · 10^4 = 503,8 cm²/m. Unflagged points hold none.
TEST_F(ShearDesign, AFlaggedPointKeepsTheLinksASoundCapacityCouldNeed)
{
    Model m = rcbeam::test::clampedSpanUnderAnUpliftBesideSupport1(60);
    m.SectionType = 2;
    m.SpanSections(1, 1) = m.SpanSections(1, 3) = 110;
    m.ConcreteCoverTop = m.ConcreteCoverBottom = 0.1;
    rcbeam::computeSectionValues(m);
    design(m);
    ASSERT_EQ(d.DesignAborted, 0);
    ASSERT_NEAR(*SupportSideShearLeverArm(m, 1, 2), 0.003, 1e-12);
    const struct {
        int point;
        bool flagged;
        double bound;
    } cases[] = {{0, true, 503.8}, {2, true, 503.8}, {250, false, 0}, {500, false, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.point);
        EXPECT_EQ(d.ShearCapacityCtShallowLine(1, k.point) != 0, k.flagged);
        EXPECT_NEAR(d.ShearSteelShallowBoundLine(1, k.point), k.bound, 0.1);
        EXPECT_EQ(d.ShearSteelLine(1, k.point), 0);
    }
}

// 6 m, g 10 on 24 cm end supports, points every 0.012 m: the face w/3 =
// 0.08 m and the design section 0.08 + d = 0.63 m from either end are taken
// at the first point at or beyond them: 0.084 and 0.636 m from support 1,
// 5.928 and 5.376 m at support 2. Support 1 then takes support 2's values,
// 13.5 x 0.012 = 0.162 kN apart.
TEST_F(ShearDesign, FaceAndDesignSectionOfADirectSupport)
{
    Model m = beam({6}, 10);
    m.ConcreteClass = 5;
    design(m);
    EXPECT_NEAR(d.SupportFaceShear(1, 2), 13.5 * (5.928 - 3), 1e-9);
    EXPECT_NEAR(d.SupportFaceShear(2, 1), 13.5 * (5.928 - 3), 1e-9);
    EXPECT_NEAR(d.SupportReducedShear(1, 2), 13.5 * (5.376 - 3), 1e-9);
    EXPECT_NEAR(d.SupportReducedShear(2, 1), 13.5 * (5.376 - 3), 1e-9);
    EXPECT_FALSE(d.ShearSteelRequired);
    EXPECT_EQ(d.MaxShearSteel, 0);
    EXPECT_NEAR(d.MemberMinimumShearSteel(1), 2.79, 1e-12);
    EXPECT_FALSE(d.StrutCapacityExceeded);
    // Indirect: the face value stands (39.37 kN, 7.3 kN from support 2's
    // reduced shear); the face shear itself still takes support 2's.
    Model i = beam({6}, 10);
    i.SupportKinds(1) = 2;
    design(i);
    EXPECT_NEAR(d.SupportReducedShear(1, 2), 13.5 * (3 - 0.084), 1e-9);
    EXPECT_NEAR(d.SupportFaceShear(1, 2), 13.5 * (5.928 - 3), 1e-9);
}

// 7 m, 30/70, C25/30, g 30 and q 15 kN/m on 24 cm end supports: qd = 63,
// points every 0.014 m. The design section 0.08 + 0.65 = 0.73 m from either
// end is taken at the first point at or beyond it: 0.742 m (173.754 kN) and
// 6.272 m (63 x 2.772 = 174.636 kN); 0.882 kN apart, so support 1 takes
// 174.636 kN. z = min(0.9 x 65, 65 - 2 x 3.5) = 58 cm, VRd,c = 0.24 x
// 25^(1/3) x 0.3 x 0.58 = 122.11 kN, tan theta = (1 - 122.11 / 174.64) / 1.2
// = 0.25: theta is bounded to 18.4 degrees (cot 3.00611, tan 0.332656), and
// VRd,max = 0.6375 x 25 / 1.5 x 0.3 x 0.58 / (3.00611 + 0.332656) = 553.722 kN
// with the links' strut.
TEST_F(ShearDesign, StrutCapacityWithTheLinksAngle)
{
    Model m = beam({7}, 30, 15, 30, 70);
    m.ConcreteClass = 4;
    design(m);
    for (const auto& [k, side] : {std::pair{1, 2}, std::pair{2, 1}}) {
        EXPECT_NEAR(d.SupportReducedShear(k, side), 174.636, 1e-9);
        EXPECT_NEAR(d.SupportStrutCot(k, side), 3.00611, 1e-5);
        EXPECT_NEAR(d.SupportShearCapacityMax(k, side), 553.722, 1e-3);
        EXPECT_NEAR(d.SupportShearUtilisation(k, side), 174.636 / 553.722, 1e-5);
    }
    EXPECT_FALSE(d.StrutCapacityExceeded);
    // The end anchorage takes the same strut: F = cot theta x 0.9 d / 2 / d x
    // VEd = 3.00611 x 0.45 x 220.5 = 298.28 kN, As = 298.28 / 43.5 = 6.86 cm².
    EXPECT_NEAR(d.EndAnchorageSteel(1), 3.00611 * 0.45 * 220.5 / 43.5, 1e-4);
    EXPECT_NEAR(d.EndAnchorageSteel(2), 3.00611 * 0.45 * 220.5 / 43.5, 1e-4);
}

// The faces of a 7 m beam, qd = 1.35 x 30 + 1.5 x 15 = 63 kN/m, lie at
// w/3 = 0.08 m from both axes, taken at the first point at or beyond them
// (every 0.014 m): 0.084 m (215.208 kN) and 6.93 m (63 x 3.43 = 216.09 kN),
// 0.882 kN apart, so both show 216.09 kN. A left cantilever of 1.7 m under
// g 10 (points every 0.0034 m) has its face at w/2 = 0.12 m from the axis,
// taken at 1.581 m from the free end: VEd = 13.5 x 1.581 = 21.34 kN.
TEST_F(ShearDesign, FaceShearAtTheFirstPointBeyondTheFace)
{
    Model m = beam({7}, 30, 15, 30, 70);
    m.ConcreteClass = 4;
    design(m);
    EXPECT_NEAR(d.SupportFaceShear(1, 2), 216.09, 1e-9);
    EXPECT_NEAR(d.SupportFaceShear(2, 1), 216.09, 1e-9);

    Model c = beam({6}, 0);
    c.LeftEndCondition = 2;
    c.LeftCantileverLength = 1.7;
    c.CantileverSections(1) = c.CantileverSections(5) = 30;
    c.CantileverSections(2) = c.CantileverSections(6) = 60;
    computeSectionValues(c);
    c.CantileverLoadCount = 1;
    c.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double row[10] = {1, 2, 10, 0, 10, 0, 0, 0, 1, 1};
    for (int k = 0; k < 10; ++k)
        c.CantileverLoadTable(1, k + 1) = row[k];
    design(c);
    EXPECT_NEAR(d.SupportFaceShear(1, 1), 13.5 * 1.581, 1e-9);
}

// A point load 1.5 d from the face moves the section to the face and is
// reduced by beta = xF / (2.5 d).
TEST_F(ShearDesign, PointLoadNearADirectSupport)
{
    Model m = beam({6}, 0);
    rcbeam::test::addLoad(m, 1, 1, 100, 0, 0.905);
    design(m);
    const double face = 135 * (6 - 0.905) / 6;
    EXPECT_NEAR(d.SupportFaceShear(1, 2), face, 1e-9);
    EXPECT_NEAR(d.SupportReducedShear(1, 2), face - 135 + 0.905 / 1.375 * 135, 1e-9);
    EXPECT_TRUE(d.ShearSteelRequired);
}

TEST(Deflection, UniformLoadAndCantilever)
{
    Model m = beam({6}, 10);
    AnalysisState s = analyse(m);
    const double ei = 2491.4 * 540000;
    EXPECT_NEAR(s.deflection.DeflectionLine(250, 1, 1), 5 * 10 * 1296 / 384.0 * 1e6 / ei, 1e-9);
    EXPECT_NEAR(s.deflection.SpanMaxDeflection(1), 0.1254, 5e-5);
    EXPECT_NEAR(s.deflection.SpanMaxDeflectionX(1), 3.0, 1e-12);

    // A left cantilever of 2 m loaded alone: tip q Lk^4 / 8 + (q Lk² / 2) L / 3 * Lk over EI.
    Model c = beam({6}, 0);
    c.LeftEndCondition = 2;
    c.LeftCantileverLength = 2;
    c.CantileverSections(1) = c.CantileverSections(5) = 30;
    c.CantileverSections(2) = c.CantileverSections(6) = 60;
    computeSectionValues(c);
    c.CantileverLoadCount = 1;
    c.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double row[10] = {1, 2, 10, 0, 10, 0, 0, 0, 1, 1};
    for (int k = 0; k < 10; ++k)
        c.CantileverLoadTable(1, k + 1) = row[k];
    AnalysisState t = analyse(c);
    // The rotation comes from the slope of the span's first interval.
    const double tip = (10 * 16 / 8.0 + 20 * 6 / 3.0 * 2) * 1e6 / ei;
    EXPECT_NEAR(t.deflection.DeflectionLine(0, 2, 2), tip, tip * 5e-3);
    EXPECT_NEAR(t.deflection.CantileverMaxDeflection(1), tip, tip * 5e-3);
    EXPECT_LT(t.deflection.SpanMaxDeflection(1), 0); // the span rises
}

TEST(CrackControl, LimitDiameters)
{
    const struct {
        double sigma;
        int cls, ds;
    } cases[] = {{160, 1, 28}, {160, 2, 28}, {161, 1, 42}, {300, 2, 16}, {300, 1, 12},
                 {450, 1, 5},  {450, 2, 7},  {600, 2, 7},  {220, 2, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(LimitBarDiameter(c.sigma, c.cls), c.ds) << c.sigma << " class " << c.cls;
}

TEST(CrackControl, SpanAndHingedSupports)
{
    Model m = beam({6}, 10);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    CheckCrackControl(m, s.run.envelopes, d);
    // Quasi-permanent 45 kNm on the larger of the required and the minimum steel.
    const double as = std::max(d.SpanSteelMaxima(1, 1, 2), d.MemberMinimumSteel(1)) / 1e4;
    const double sigma = 0.045 / (as * 0.9 * 0.55);
    EXPECT_NEAR(d.CrackSpanMoment(1), 45, 1e-6);
    EXPECT_NEAR(d.CrackSpanSteelStress(1), sigma, 1e-6);
    EXPECT_EQ(d.CrackSpanLimitDiameter(1), LimitBarDiameter(sigma, 2));
    EXPECT_EQ(d.CrackSupportSteelStress(1), 0);
    EXPECT_EQ(d.CrackSupportLimitDiameter(1), 0);
    EXPECT_EQ(d.CrackSupportAllowedDiameter(2), 0);
}

// A top axis distance equal to the height leaves the supports no lever arm:
// a support with a moment gets the limit of a zero stress, 28 mm; one without
// a moment stays empty.
TEST(CrackControl, SupportWithoutLeverArm)
{
    Model m = beam({4, 4}, 10);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    m.AxisDistanceD2 = 60;
    CheckCrackControl(m, s.run.envelopes, d);
    const struct {
        int support;
        double moment; // by hand: -g L² / 8 over the middle support
        int ds, allowed;
    } cases[] = {{1, 0, 0, 0}, {2, -20, 28, 28}};
    for (const auto& c : cases) {
        EXPECT_NEAR(d.CrackSupportMoment(c.support), c.moment, 1e-6) << c.support;
        EXPECT_EQ(d.CrackSupportSteelStress(c.support), 0) << c.support;
        EXPECT_EQ(d.CrackSupportLimitDiameter(c.support), c.ds) << c.support;
        EXPECT_EQ(d.CrackSupportAllowedDiameter(c.support), c.allowed) << c.support;
    }
}

TEST(ChosenReinforcement, ProvidedSteel)
{
    Model m;
    m.ChosenSpanBarCounts(1, 1, 6) = 2; // Ø16
    m.ChosenSpanBarCounts(1, 1, 4) = 3; // Ø12
    m.ChosenLinkFlags(2, 1, 2) = 1;     // Ø8, two legs, 15 cm
    m.ChosenLinkLegs(2, 1, 2) = 2;
    m.ChosenLinkSpacings(2, 1, 2) = 15;
    m.ChosenLinkFlags(3, 1, 3) = 1; // no legs: nothing
    ChosenFlags f = ComputeChosenReinforcement(m);
    EXPECT_NEAR(m.ChosenSpanSteel(1, 1), 2 * 2.01 + 3 * 1.131, 1e-12);
    EXPECT_NEAR(m.ChosenLinkSteel(2, 1), 0.503 * 2 / 0.15, 1e-12);
    EXPECT_EQ(m.ChosenLinkSteel(3, 1), 0);
    EXPECT_TRUE(f.span);
    EXPECT_TRUE(f.links);
    EXPECT_FALSE(f.support);

    m.SectionType = 2;
    m.ChosenSpanMeshFlags(1, 1, 3) = 1; // Ø10 at 20 cm
    m.ChosenSpanMeshSpacings(1, 1, 3) = 20;
    m.ChosenSpanMeshFlags(1, 1, 10) = 2; // two layers of Q188
    f = ComputeChosenReinforcement(m);
    EXPECT_NEAR(m.ChosenSpanPlateSteel(1, 1), 0.785 / 0.2 + 2 * 1.88, 1e-12);
    EXPECT_NEAR(m.ChosenSpanSteel(1, 1), 7.413, 1e-12); // the beam choice stays
    EXPECT_FALSE(f.links);
}

TEST(DesignSequence, StopsAndReports)
{
    Model none = beam({6}, 0);
    AnalysisState s;
    DesignResults d;
    DesignOutcome o = RunDesignSequence(none, s, d, DesignCommand::Choice);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, QStringLiteral("Es wurde noch keine Belastung eingegeben!"));
    EXPECT_TRUE(o.messages[0].warning);
    EXPECT_FALSE(o.proceed);

    // 5.5 cm over the support leaves 0.5 cm of depth: the bending design
    // stops and says so; the shear design after it still runs. The choice
    // stops there; the shear line and the limit values still open.
    Model flat = beam({6}, 10, 0, 30, 5.5);
    o = RunDesignSequence(flat, s, d, DesignCommand::Choice);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !"));
    EXPECT_TRUE(o.messages[0].warning);
    EXPECT_FALSE(o.proceed);
    EXPECT_EQ(d.DesignAborted, 1);
    EXPECT_EQ(d.ShearSteelLine.raw().size(), 3u * 501u);
    EXPECT_EQ(flat.AnalysisCurrent, 0);
    // The printout and the result view open after the stop too, unless the
    // bending design also failed: the 5.5 cm span on d = 5.5 - 5 = 0.5 cm
    // does; a 20.5 cm span with d2 = 20 cm stops only over the supports
    // (d = 0.5 cm) and is designed on d = 15.5 cm.
    Model overSupports = beam({6}, 10, 0, 30, 20.5);
    overSupports.AxisDistanceD2 = 20;
    const struct {
        Model* m;
        DesignCommand command;
        bool proceeds;
    } cases[] = {{&flat, DesignCommand::ShearGraphic, true},     {&flat, DesignCommand::LimitValues, true},
                 {&flat, DesignCommand::Print, false},           {&flat, DesignCommand::ResultView, false},
                 {&overSupports, DesignCommand::Print, true},    {&overSupports, DesignCommand::ResultView, true},
                 {&overSupports, DesignCommand::LimitValues, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m->SpanSections(1, 2) << " / " << int(c.command));
        d = DesignResults();
        o = RunDesignSequence(*c.m, s, d, c.command);
        ASSERT_FALSE(o.messages.empty());
        EXPECT_EQ(o.messages[0].text,
                  QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !"));
        EXPECT_EQ(o.proceed, c.proceeds);
        EXPECT_EQ(d.DesignAborted, 1);
    }

    Model refused = beam({6}, 10);
    refused.designTables.kd = common::DesignTable();
    o = RunDesignSequence(refused, s, d, DesignCommand::Choice);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("Biegebemessung nicht möglich, bitte Querschnittsabmessungen oder Betongüte ändern!"));
    EXPECT_TRUE(o.messages[0].error);
    EXPECT_FALSE(o.proceed);

    Model ok = beam({6}, 10);
    o = RunDesignSequence(ok, s, d, DesignCommand::Print);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_TRUE(o.proceed);
    EXPECT_EQ(ok.AnalysisCurrent, -1);
    EXPECT_EQ(ok.DesignWorkHeight, 60);
}

TEST(DesignSequence, FlagsReportedBeforeTheResults)
{
    Model m = beam({6}, 10);
    DesignResults d;
    d.StrutCapacityExceeded = true;
    d.ReinforcementRatioExceeded = true;
    DesignOutcome o = ReportDesignFlags(m, d);
    ASSERT_EQ(o.messages.size(), 2u);
    EXPECT_EQ(
        o.messages[0].text,
        QStringLiteral(
            "An mindestens einer Stelle des Trägers ist der zulässige Bewehrungsgehalt überschritten --> Mue > 8%!"));
    EXPECT_EQ(o.messages[1].title, QStringLiteral("Hinweis"));
    EXPECT_TRUE(o.proceed);
    d.BendingDesignImpossible = true;
    o = ReportDesignFlags(m, d);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].title, QStringLiteral("Fehler"));
    EXPECT_FALSE(o.proceed);
}

// g 100 and snow 50 kN/m on 6 m with the exceptional snow: the accidental
// combination (100 + 2.3 * 50 = 215 kN/m) raises the shear envelope, yet the
// fundamental one (1.35 * 100 + 1.5 * 50 = 210 kN/m) with fyd 435 and
// gamma_c 1.5 needs more links at the design section 0.63 m from the support,
// taken at the point 0.636 m.
TEST_F(ShearDesign, AccidentalFactorsOnlyWhereTheAccidentalCombinationGoverns)
{
    Model m = beam({6}, 100, 50);
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    design(m);
    ASSERT_TRUE(s.run.envelopes.AccidentalShearGoverns);
    const double z = 0.48;
    const ShearMaterial fund = shearMaterial(m, false), acc = shearMaterial(m, true);
    const double vf = 210 * (3 - 0.636), va = 215 * (3 - 0.636);
    const double asvF = RequiredShearSteel(fund, vf, StrutAngle(fund, 30, z, vf), z);
    const double asvA = RequiredShearSteel(acc, va, StrutAngle(acc, 30, z, va), z);
    ASSERT_GT(asvF, asvA);
    EXPECT_NEAR(d.ShearSteelLine(1, 52), asvF, 1e-9);
    EXPECT_NEAR(d.SupportReducedShear(1, 2), vf, 1e-9);
}

// Two 6 m spans: span 1 g 10 and snow 5 kN/m (exceptional 2.3-fold), span 2
// g 40. The accidental combination governs span 1's sagging and its end
// shear, but neither flag: the largest moment and shear are the fundamental
// ones at support 2. So span 1 is designed on the merged lines with the
// persistent factors. Accidental: M_B = -(21.5 + 40) x 36 / 16 = -138.375,
// A = 21.5 x 3 - 138.375 / 6 = 41.4375 kN, max M = A² / (2 x 21.5) = 39.93 kNm;
// fundamental with snow: M_B = -(21 + 54) x 36 / 16, A = 34.875 kN, max M =
// 28.96 kNm.
TEST_F(ShearDesign, WithoutItsFlagTheAccidentalLineTakesThePersistentFactors)
{
    Model m = beam({6, 6}, 0);
    rcbeam::test::addLoad(m, 1, 2, 10, 0, 0);
    rcbeam::test::addLoad(m, 1, 2, 0, 5, 0, 0, 6);
    rcbeam::test::addLoad(m, 2, 2, 40, 0, 0);
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    design(m);
    const Envelopes& e = s.run.envelopes;
    ASSERT_TRUE(e.accidentalRan);
    ASSERT_FALSE(e.AccidentalMomentGoverns);
    ASSERT_FALSE(e.AccidentalShearGoverns);
    const double A = 21.5 * 3 - 138.375 / 6, M = A * A / 43;
    EXPECT_NEAR(M, 39.93, 0.005);
    EXPECT_NEAR(e.SpanMaxDesignMoment(1), M, 0.01);
    const KdResult k = LookUpKdTable(m.designTables, 3, 55 / std::sqrt(M / 0.3), 60, 55);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * M / 55, 0.005);
    // The face of support 1 (24 / 300 m, at the point 0.084 m): the merged line.
    EXPECT_NEAR(d.SupportFaceShear(1, 2), A - 21.5 * 0.084, 1e-6);
}

// A plate cantilever of 1.5 m under g 10 (VEd at most 20 kN/m) is covered by
// its VRd,ct (about 74 kN/m for d 15 cm): no links at any of its points.
TEST_F(ShearDesign, PlateCantileverCoveredByItsConcreteNeedsNoLinks)
{
    Model m = beam({5}, 10, 0, 100, 20);
    m.SectionType = 2;
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.CantileverSections(1) = m.CantileverSections(5) = 100;
    m.CantileverSections(2) = m.CantileverSections(6) = 20;
    computeSectionValues(m);
    design(m);
    ASSERT_GT(d.SupportShearCapacityCt(1, 1), 60);
    for (int j = 0; j <= PointCount; ++j)
        EXPECT_EQ(d.ShearSteelLine(2, j), 0) << j;
    EXPECT_FALSE(d.ShearSteelRequired);
}

// One 6 m span under g: the design sections are taken at 0.636 and 5.376 m,
// so support 2's reduced shear is qd x 0.012 above support 1's and its links
// qd x 0.012 / 1.2 / (435 x 0.48) x 10 more. With qd 81 (g 60) the links are
// 0.039 apart: support 1 takes support 2's, while its shears, 0.97 kN apart,
// stay its own. With qd 135 (g 100), 0.065 apart, each keeps its own links.
TEST_F(ShearDesign, FirstSupportTakesTheLastOnesLinksWhenClose)
{
    for (const double g : {60.0, 100.0}) {
        Model m = beam({6}, g);
        design(m);
        const double qd = 1.35 * g;
        const ShearMaterial mat = shearMaterial(m, false);
        auto links = [&](double v) { return RequiredShearSteel(mat, v, StrutAngle(mat, 30, 0.48, v), 0.48); };
        const double v1 = qd * (3 - 0.636), v2 = qd * (5.376 - 3);
        EXPECT_NEAR(d.SupportReducedShear(1, 2), v1, 1e-9) << g;
        EXPECT_NEAR(d.SupportReducedShear(2, 1), v2, 1e-9) << g;
        EXPECT_NEAR(d.ShearSteelLine(1, 0), links(v1), 1e-9) << g;
        EXPECT_NEAR(d.SupportShearSteel(2, 1), links(v2), 1e-9) << g;
        EXPECT_NEAR(d.SupportShearSteel(1, 2), g < 80 ? links(v2) : links(v1), 1e-9) << g;
    }
}

// The data file stores the section designed last: after the shear design the
// last member (a right cantilever 25/40 here), after the joint check its h0
// and the joint width.
TEST(DesignSequence, TheWorkingSectionIsTheLastOneDesigned)
{
    Model m = beam({6}, 10);
    m.RightEndCondition = 2;
    m.RightCantileverLength = 1.5;
    m.CantileverSections(3) = m.CantileverSections(7) = 25;
    m.CantileverSections(4) = m.CantileverSections(8) = 40;
    AnalysisState s;
    DesignResults d;
    rcbeam::test::designOnSupports(m, s, d, DesignCommand::Print);
    EXPECT_EQ(m.DesignWorkHeight, 40);
    EXPECT_EQ(m.DesignWorkWidth, 25);

    m.SpanSections(1, 3) = 100;
    m.SpanSections(1, 4) = 15;
    m.CheckJoint = -1;
    m.JointWidth = 22;
    rcbeam::test::designOnSupports(m, s, d, DesignCommand::Print);
    EXPECT_EQ(m.DesignWorkHeight, 40);
    EXPECT_EQ(m.DesignWorkWidth, 22);
}

// A support side reads the design's own answer at the member's point on the
// support: side 1 of support 1 the left cantilever's point 500, side 2 of a
// support the next span's point 0, side 1 the span before's point 500, side 2
// of the last support the right cantilever's point 500. A point inside a
// member marks no side, yet the design needed links there.
TEST(ShearRules, LinksNeededBesideASectionWithoutLeverArm)
{
    const struct {
        int member; // spans 1, 2, left cantilever 3, right cantilever 4
        int point;
        int support, side; // the side marked; 0: none
    } cases[] = {
        {3, 500, 1, 1}, {1, 0, 1, 2}, {1, 500, 2, 1}, {2, 0, 2, 2}, {2, 500, 3, 1}, {4, 500, 3, 2}, {1, 250, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.member) + " " + std::to_string(c.point));
        Model m = beam({6, 6}, 10);
        m.LeftCantileverLength = 2;
        m.RightCantileverLength = 2;
        DesignResults d;
        d.ShearSteelWithoutLeverArmLine.redim(Bounds{1, 4}, Bounds{0, 500});
        EXPECT_FALSE(ShearSteelWithoutLeverArmAnywhere(d));
        d.ShearSteelWithoutLeverArmLine(c.member, c.point) = 1;
        for (int k = 1; k <= 3; ++k)
            for (int side = 1; side <= 2; ++side)
                EXPECT_EQ(ShearSteelWithoutLeverArm(m, d, k, side), k == c.support && side == c.side) << k << side;
        EXPECT_EQ(AnyShearSteelWithoutLeverArm(m, d), c.support != 0);
        EXPECT_TRUE(ShearSteelWithoutLeverArmAnywhere(d));
    }
}

// A point load lowers the shear only on the cantilever its row names,
// side 1 or 2 exactly. A 6 m T-beam 30/60 (flange 100/15) with cantilevers
// of 1.7 m both sides, g 10 and a uniform G of 150 kN/m on the left
// cantilever; a point G of 300 kN 0.8 m from a support (x 0.9 on the left,
// 0.8 on the right; within 2.5 d = 1.375 m, beta = 0.8 / 1.375) lowers the
// shear between it and the design section. A G-only point row of side 1.7,
// 1.6 or 0 names neither cantilever, and the load cases load its G on the
// right: the left lines are those without the row, the right ones those of
// the row on side 2 without its lowering (nowhere less steel, somewhere
// more: the safe side).
TEST(CantileverPointLoads, ReduceTheShearOnlyOnTheCantileverTheRowNames)
{
    const auto designed = [](double side) {
        Model m = beam({6}, 10);
        m.SpanSections(1, 3) = m.CantileverSections(5) = m.CantileverSections(7) = 100;
        m.SpanSections(1, 4) = m.CantileverSections(6) = m.CantileverSections(8) = 15;
        m.HasTSection = true;
        m.LeftEndCondition = m.RightEndCondition = 2;
        m.LeftCantileverLength = m.RightCantileverLength = 1.7;
        m.CantileverSections(1) = m.CantileverSections(3) = 30;
        m.CantileverSections(2) = m.CantileverSections(4) = 60;
        computeSectionValues(m);
        std::vector<std::array<double, 10>> rows = {{1, 2, 150, 0, 150, 0, 0, 0, 1, 1}};
        if (!std::isnan(side))
            rows.push_back({side, 1, 300, 0, 0, 0, side == 1 ? 0.9 : 0.8, 0, 1, 1});
        m.CantileverLoadCount = std::int16_t(rows.size());
        m.CantileverLoadTable.redim(Bounds{1, m.CantileverLoadCount}, Bounds{1, 10});
        for (int i = 1; i <= m.CantileverLoadCount; ++i)
            for (int k = 1; k <= 10; ++k)
                m.CantileverLoadTable(i, k) = rows[std::size_t(i - 1)][std::size_t(k - 1)];
        AnalysisState s = analyse(m);
        DesignResults d;
        DesignBending(m, s.run.results, s.run.envelopes, d);
        DesignShear(m, s.run.results, s.run.envelopes, d);
        DesignJointShearBeam(m, s.run.results, s.run.envelopes, d);
        return d;
    };
    const DesignResults none = designed(NAN), right = designed(2), left = designed(1);
    const int leftMember = 2, rightMember = 3;
    // The point load changes the lines it acts on, so equal lines below
    // say something.
    const auto differs = [](const DesignResults& a, const DesignResults& b, int mem) {
        for (int j = 0; j <= PointCount; ++j)
            if (a.ShearSteelLine(mem, j) != b.ShearSteelLine(mem, j) || a.JointSteelLine(mem, j) != b.JointSteelLine(mem, j))
                return true;
        return false;
    };
    ASSERT_TRUE(differs(left, none, leftMember));
    ASSERT_TRUE(differs(right, none, rightMember));
    for (const double side : {1.7, 0.0, 1.6}) {
        SCOPED_TRACE(side);
        const DesignResults d = designed(side);
        for (int j = 0; j <= PointCount; ++j) {
            EXPECT_EQ(d.ShearSteelLine(leftMember, j), none.ShearSteelLine(leftMember, j)) << j;
            EXPECT_EQ(d.JointSteelLine(leftMember, j), none.JointSteelLine(leftMember, j)) << j;
            EXPECT_GE(d.ShearSteelLine(rightMember, j), right.ShearSteelLine(rightMember, j)) << j;
            EXPECT_GE(d.JointSteelLine(rightMember, j), right.JointSteelLine(rightMember, j)) << j;
        }
        EXPECT_TRUE(differs(d, right, rightMember));
    }
}

// The clamped span 30/20,5 cm with the top steel 20 cm down, support 1
// indirect and 6 cm wide, cover 0,1 cm (z = 0,3 cm), under a point load
// 0,03 m from support 1 of G = -g and snow Q = -q (exceptional, 2,3-fold):
// VEd = 0,99991 · (1,35 g + 1,5 q) + 0,02 kN persistent, 0,99991 · (g +
// 2,3 q) + 0,015 accidental. VRd,ct rests on the shallow minimum (31,81 kN;
// 20,59 sound), so the persistent situation finds no links between them.
// VRd,cc = 0,24 · 20^(1/3) · 0,30 · 0,003 = 0,5863 kN, tan θ = (1 -
// 0,5863 / VEd) / 1,2, asv = VEd · tan θ / (fyd · z).
// - Q 20: accidental 46,01 kN, tan θ 0,8227, 0,04601 · 0,8227 / (500 ·
//   0,003) · 10^4 = 252,4 cm²/m, taken; persistent 30,02 kN, tan θ 0,8171,
//   a sound need of 0,03002 · 0,8171 / (434,78 · 0,003) · 10^4 = 188,0:
//   covered, so no mark.
// - G 12, Q 9: accidental 32,71 kN, tan θ 0,8184: 178,5 taken; persistent
//   29,72 kN, tan θ 0,8169: 186,1, which 178,5 could fall short of: marked.
// - G 12, Q 8: accidental 30,41 kN, below 31,81: no links anywhere, marked.
TEST_F(ShearDesign, AFlagFromOneSituationGoesWhereTheLinksTakenFromTheOtherCoverIt)
{
    const struct {
        const char* name;
        double g, q;
        double taken, bound; // bound < 0: the flag goes
    } cases[] = {
        {"Q 20", 0, 20, 252.4, -1},
        {"G 12, Q 9", 12, 9, 178.5, 186.1},
        {"G 12, Q 8", 12, 8, 0, 176.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = rcbeam::test::clampedSpanUnderUplift(20);
        m.SupportKinds(1) = 2;
        m.SupportWidths(1) = 6;
        m.ConcreteCoverTop = m.ConcreteCoverBottom = 0.1;
        rcbeam::test::addLoad(m, 1, 1, -k.g, -k.q, 0.03, 0, 6);
        m.HasSnowLoads = true;
        m.SnowExceptional23 = -1;
        rcbeam::computeSectionValues(m);
        design(m);
        ASSERT_EQ(d.DesignAborted, 0);
        ASSERT_TRUE(s.run.envelopes.AccidentalShearGoverns);
        ASSERT_NEAR(*SupportSideShearLeverArm(m, 1, 2), 0.003, 1e-12);
        const bool stays = k.bound >= 0;
        for (int j : {0, 2}) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(d.ShearSteelLine(1, j), k.taken, 0.1);
            EXPECT_EQ(ShearSteelPointOnShallowMinimum(d, 1, j), stays);
            EXPECT_NEAR(d.ShearSteelShallowBoundLine(1, j), stays ? k.bound : 0, 0.1);
        }
        EXPECT_EQ(ShearSteelOnShallowMinimum(m, d, 1, 2), stays);
        EXPECT_EQ(AnyShearSteelOnShallowMinimum(m, d), stays);
    }
}
