#include "programs/contrafter/design/bearing.h"
#include "programs/contrafter/design/support_forces.h"
#include "programs/contrafter/design/uplift.h"
#include "programs/contrafter/tests/design_support.h"

#include <gtest/gtest.h>

using namespace contrafter;

namespace {

// A single span of 4 m at 30° whose first support carries the given
// vertical reactions of g, s, w and q; claw 6 cm and purlin 10 cm give a
// seat of min(6 / sin 30°, 10) = 10 cm on b = 8 cm: 80 cm².
Model bearing(float g, float s, float w, float q)
{
    Model m = test::rafter({4}, 30);
    m.in.ClawDepth = 6;
    m.in.PurlinWidth = 10;
    m.in.PurlinFc90k = 2.5f;
    m.in.Kc90 = 1;
    m.in.BearingOverhang = 1;
    auto& r = m.results.SupportReactions;
    r(1, 2, 1) = g;
    r(1, 2, 2) = s;
    r(1, 2, 3) = w;
    r(1, 2, 9) = q;
    CollectSupportForces(m);
    return m;
}

} // namespace

// V(g) 7,4, V(s) 0,5: combination 1 = 9,99 kN over kmod 0,6 (16,65) governs
// combination 2 = 10,74 kN over kmod 0,9 (11,93).
TEST(ContrafterBearing, GovernsByForceOverKmod)
{
    Model m = bearing(7.4f, 0.5f, 0, 0);
    CombineBearingForces(m);
    EXPECT_NEAR(m.design.BearingForce, 9.99, 1e-5);
    EXPECT_FLOAT_EQ(m.design.BearingKmod, 0.6f);
    CheckBearingPressure(m);
    // 9,99 / 80 · 10 = 1,249 N/mm² against 0,6 · 2,5 / 1,3 = 1,154.
    EXPECT_NEAR(m.design.EtaBearing, 1.2488 / 1.1538, 1e-3);
}

// V(g) 2, V(s) 3, V(q) 3 ("lang"), wind suction, 1100 m: combination 5
// = 1,35 · 8 = 10,8 kN with kmod max(0,6; 0,8; 0,7) = 0,8, wind left out:
// 1,35 N/mm² / (0,8 · 2,5 / 1,3) = 0,8775.
TEST(ContrafterBearing, KmodCountsOnlyActionsThatPress)
{
    Model m = bearing(2, 3, -1, 3);
    m.in.SiteAltitude = 1100;
    m.in.ImposedLoadDuration = 1;
    CombineBearingForces(m);
    CheckBearingPressure(m);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.BearingForce, 10.8, 1e-5);
    EXPECT_FLOAT_EQ(d.BearingKmod, 0.8f);
    EXPECT_NEAR(d.BearingArea, 80, 1e-4);
    EXPECT_NEAR(d.BearingStress, 1.35, 1e-5);
    EXPECT_NEAR(d.EtaBearing, 0.8775, 1e-4);
    EXPECT_EQ(d.BearingAccidental, 0);
    EXPECT_TRUE(d.BearingCheckPossible);
}

TEST(ContrafterBearing, SeatWidthAndStrength)
{
    const struct {
        float claw, purlin;
        int overhang;
        double length, width;
    } cases[] = {
        {4, 6, 1, 6, 8},
        {4, 20, 3, 8, 14},
        {4, 20, 2, 8, 11},
    };
    for (const auto& c : cases) {
        Model m = bearing(1, 0, 0, 0);
        m.in.ClawDepth = c.claw;
        m.in.PurlinWidth = c.purlin;
        m.in.BearingOverhang = Int16(c.overhang);
        CombineBearingForces(m);
        CheckBearingPressure(m);
        EXPECT_NEAR(m.design.BearingLength, c.length, 1e-5) << c.purlin;
        EXPECT_NEAR(m.design.BearingWidth, c.width, 1e-5) << c.overhang;
    }
    // fc,90,d = 0,9 · 2,5 · 1,5 / 1,3 = 2,596: 10 kN on 80 cm² gives 0,4815.
    Model m = bearing(1, 0, 0, 0);
    m.in.Kc90 = 1.5f;
    m.design.BearingForce = 10;
    m.design.BearingKmod = 0.9f;
    m.design.BearingAccidental = 0;
    CheckBearingPressure(m);
    EXPECT_NEAR(m.design.EtaBearing, 1.25 / 2.596, 1e-3);
}

TEST(ContrafterBearing, NoSeatMeansNoCheck)
{
    const struct {
        float claw, purlin;
        double pitch;
    } cases[] = {{0, 10, 30}, {6, 0, 30}, {6, 10, 0}};
    for (const auto& c : cases) {
        Model m = bearing(5, 0, 0, 0);
        m.in.ClawDepth = c.claw;
        m.in.PurlinWidth = c.purlin;
        m.in.RoofPitch = c.pitch;
        CombineBearingForces(m);
        CheckBearingPressure(m);
        EXPECT_FALSE(m.design.BearingCheckPossible) << c.claw << " " << c.purlin << " " << c.pitch;
        EXPECT_EQ(m.design.EtaBearing, 0);
    }
}

// The support forces of a rafter of one section do not change when EI
// turns negative; the seat is n · b wide. V(g) 7,4, V(s) 0,5 as above:
// 9,99 kN on 10 · 8 = 80 cm² is 1,249 N/mm² against 1,154, 1,0823.
TEST(ContrafterBearing, ATurnedSectionKeepsItsCheckWhileTheSeatHasAWidth)
{
    const struct {
        double n, b, h;
        const char* unmade; // null: the check is made
    } cases[] = {
        {1, 8, -20, nullptr},
        {-2, -4, 20, nullptr},
        {1, -8, 20, "b <= 0"},
        {-1, 8, 20, "Anzahl <= 0"},
        {0, 8, 20, "Anzahl <= 0"},
        {1, 0, 20, "b <= 0"},
        {1, 8, 0, "h <= 0"},
    };
    for (const auto& c : cases) {
        Model m = bearing(7.4f, 0.5f, 0, 0);
        m.in.SectionCount = c.n;
        m.in.SectionWidth = float(c.b);
        m.in.SectionHeight = float(c.h);
        CombineBearingForces(m);
        CheckBearingPressure(m);
        const DesignResults& d = m.design;
        EXPECT_EQ(d.BearingCheckPossible, c.unmade == nullptr) << c.n << " " << c.b << " " << c.h;
        EXPECT_EQ(d.BearingNotPossible, c.unmade ? QString::fromUtf8(c.unmade) : QString()) << c.n << " " << c.b;
        EXPECT_NEAR(d.EtaBearing, c.unmade ? 0.0 : 1.0823, 1e-4) << c.n << " " << c.b << " " << c.h;
    }
}

// One model through several runs: each run shows the seat of its own inputs.
// 4 cm at 30° on a purlin 6 cm wide: min(8, 6) = 6 cm on b = 8 cm; then no
// claw on two sections of 10 cm with both overhangs: 0 cm on 2 · 10 + 6 =
// 26 cm; then flat with a claw: no seat length, the width still 26 cm.
TEST(ContrafterBearing, EachRunFormsItsOwnSeat)
{
    Model m = bearing(5, 0, 0, 0);
    const struct {
        float claw, purlin;
        double pitch;
        int count;
        float width;
        int overhang;
        double length, seatWidth;
        bool possible;
    } runs[] = {
        {4, 6, 30, 1, 8, 1, 6, 8, true},
        {0, 6, 30, 2, 10, 3, 0, 26, false},
        {4, 6, 0, 2, 10, 3, 0, 26, false},
    };
    for (const auto& r : runs) {
        m.in.ClawDepth = r.claw;
        m.in.PurlinWidth = r.purlin;
        m.in.RoofPitch = r.pitch;
        m.in.SectionCount = Int16(r.count);
        m.in.SectionWidth = r.width;
        m.in.BearingOverhang = Int16(r.overhang);
        CombineBearingForces(m);
        CheckBearingPressure(m);
        EXPECT_NEAR(m.design.BearingLength, r.length, 1e-5) << r.claw << " " << r.pitch;
        EXPECT_NEAR(m.design.BearingWidth, r.seatWidth, 1e-5) << r.claw << " " << r.pitch;
        EXPECT_NEAR(m.design.BearingArea, r.length * r.seatWidth, 1e-4);
        EXPECT_EQ(m.design.BearingCheckPossible, r.possible);
    }
}

TEST(ContrafterBearing, AccidentalSnowCompetesWithGammaOne)
{
    // Snow only: 2,3 s / 0,9 against 1,5 s · 1,3 / 0,9.
    Model m = bearing(0, 2, 0, 0);
    m.in.NorthLowlandSnow = true;
    m.in.SnowZone = 3;
    CombineBearingForces(m);
    EXPECT_EQ(m.design.BearingAccidental, -1);
    EXPECT_NEAR(m.design.BearingForce, 4.6, 1e-5);
    m.in.SnowZone = 5;
    CombineBearingForces(m);
    EXPECT_EQ(m.design.BearingAccidental, 0);
    EXPECT_NEAR(m.design.BearingForce, 3.0, 1e-5);
}

// α 30°, V(g) 4,0, V(w) -3,0, H(w) 1,0: 4·cos 30° = 3,464;
// 3·cos 30° + 1·sin 30° = 3,098; 1,5 · 3,098 - 0,9 · 3,464 = 1,529 kN.
// A factor on g that is a text spelling no number ("0.750" under the comma
// setting: a grouping mark never follows a leading 0) gives no dead-load
// share: column 1 stays 0
// and the anchor takes 1,5 · 3,098 = 4,647 kN; at the other support
// (V(g) 4,0, V(w) -1,0) 1,5 · 1·cos 30° = 1,299 kN.
TEST(ContrafterUplift, AnchorForcesOfTheEdgeRafter)
{
    const struct {
        common::Cell reduction;
        double edgeSpacing;
        double dead, suction, anchor, otherAnchor;
    } cases[] = {{common::Cell(1.0), 100, 3.4641, 3.0981, 1.5294, 0},
                 {common::Cell(1.0), 50, 1.7321, 1.5490, 0.7647, 0},
                 {common::Cell("abc"), 100, 0, 3.0981, 4.6471, 1.2990},
                 {common::Cell("0.750"), 100, 0, 3.0981, 4.6471, 1.2990}};
    for (const auto& c : cases) {
        Model m = test::rafter({4}, 30);
        m.in.DeadLoadReduction = c.reduction;
        m.in.EdgeRafterSpacing = c.edgeSpacing;
        auto& r = m.results.SupportReactions;
        r(1, 2, 1) = 4;
        r(1, 2, 6) = -3;
        r(1, 1, 6) = 1;
        // The other support: dead load outweighs the suction.
        r(2, 2, 1) = 4;
        r(2, 2, 6) = -1;
        ComputeUpliftForces(m);
        EXPECT_NEAR(m.res.UpliftForces(1, 1), c.dead, 1e-3) << c.edgeSpacing;
        EXPECT_NEAR(m.res.UpliftForces(1, 2), c.suction, 1e-3);
        EXPECT_NEAR(m.res.UpliftForces(1, 3), c.anchor, 1e-3);
        EXPECT_NEAR(m.res.UpliftForces(2, 3), c.otherAnchor, 1e-3);
        EXPECT_NEAR(m.res.UpliftForceMax, c.anchor, 1e-3);
    }
}

// The suction case takes e90 = min(2h, b90) on a duopitch or monopitch roof,
// carries no load on a hipped one, and takes e = min(2h, L) on a flat roof:
// only a negative value that enters it leaves the suction and the anchor
// unmade. The dead-load share takes no wind and is formed all the same.
// Flat rafter, V(g) 4,0, V(w) -3,0: dead 4, suction 3, 1,5 · 3 - 0,9 · 4 = 0,9.
TEST(ContrafterUplift, OnlyANegativeValueInTheSuctionCaseLeavesItUnmade)
{
    const struct {
        const char* what;
        bool flat;
        Int16 form;
        double height, length;
        const char* unmade;
    } cases[] = {
        {"duopitch, negative height", false, 1, -5, 20, "Gebäudehöhe < 0"},
        {"duopitch, negative length", false, 1, 5, -20, nullptr},
        {"monopitch, negative height", false, 3, -5, 20, "Gebäudehöhe < 0"},
        {"monopitch, negative length", false, 3, 5, -20, nullptr},
        {"hipped, negative height", false, 2, -5, 20, nullptr},
        {"hipped, negative length", false, 2, 5, -20, nullptr},
        {"flat, negative height", true, 1, -5, 20, "Gebäudehöhe < 0"},
        {"flat, negative length", true, 1, 5, -20, "Gebäudelänge < 0"},
    };
    for (const auto& c : cases) {
        Model m = test::rafter({4}, 0);
        m.FlatRoof = c.flat;
        m.in.RoofForm = c.form;
        m.in.BuildingHeight = c.height;
        m.in.BuildingLength = c.length;
        m.in.DeadLoadReduction = 1;
        auto& r = m.results.SupportReactions;
        r(1, 2, 1) = 4;
        r(1, 2, 6) = -3;
        ComputeUpliftForces(m);
        EXPECT_EQ(m.res.UpliftNotPossible, c.unmade ? QString::fromUtf8(c.unmade) : QString()) << c.what;
        EXPECT_NEAR(m.res.UpliftForces(1, 1), 4, 1e-6) << c.what;
        EXPECT_NEAR(m.res.UpliftForces(1, 2), c.unmade ? 0 : 3, 1e-6) << c.what;
        EXPECT_NEAR(m.res.UpliftForces(1, 3), c.unmade ? 0 : 0.9, 1e-6) << c.what;
        EXPECT_NEAR(m.res.UpliftForceMax, c.unmade ? 0 : 0.9, 1e-6) << c.what;
    }
}

// The model's reactions scale with its spacing e, so a negative e turns
// them over and s = spacing of the edge rafter / e turns them back: α 30°,
// e -100 cm, V(g) -4,0, V(w) 3,0, H(w) -1,0 give the forces of the positive
// spacing, dead 3,464 and anchor 1,529 kN, the suction with the sign of s.
// No spacing at all gives no scale and no force.
TEST(ContrafterUplift, ANegativeRafterSpacingScalesBack)
{
    const struct {
        double spacing;
        double dead, suction, anchor;
    } cases[] = {{-100, 3.4641, -3.0981, 1.5294}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        Model m = test::rafter({4}, 30);
        m.in.InfluenceWidth = c.spacing;
        m.in.DeadLoadReduction = 1;
        m.in.EdgeRafterSpacing = 100;
        auto& r = m.results.SupportReactions;
        r(1, 2, 1) = -4;
        r(1, 2, 6) = 3;
        r(1, 1, 6) = -1;
        ComputeUpliftForces(m);
        EXPECT_NEAR(m.res.UpliftForces(1, 1), c.dead, 1e-3) << c.spacing;
        EXPECT_NEAR(m.res.UpliftForces(1, 2), c.suction, 1e-3) << c.spacing;
        EXPECT_NEAR(m.res.UpliftForces(1, 3), c.anchor, 1e-3) << c.spacing;
        EXPECT_NEAR(m.res.UpliftForceMax, c.anchor, 1e-3) << c.spacing;
    }
}
