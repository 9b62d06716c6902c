/*
 * Checks CheckWall and the tables it draws on against values calculated by hand. Each wall test
 * starts from exampleWall, a default Model or the shearWall overlay, changes a few inputs, runs
 * the check and compares result lines, colours and numbers. Result lines are filled with a marker
 * text beforehand, so a check that was skipped can be told from one that wrote something. Other
 * tests cover safety factors, buckling factors, the material rows and what a second run on the
 * same model may carry over.
 */
#include "programs/masonrywall/analysis/check_wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace masonrywall;

namespace {

// NaN marks a number that a case leaves unchecked. It compares unequal even to itself, so the test
// has to ask std::isnan.
const double kSkip = std::numeric_limits<double>::quiet_NaN();
const char* const kStale = "stale";

// The wall of the hand examples: held at top and bottom, end support, slab
// bearing fully, hs 2.5 m, b 1.0 m, d 24 cm, l 5.0 m, fk 5, γ 14, Nd 100,
// min Nd 50.
Model exampleWall()
{
    Model m;
    m.SupportPosition = 2;
    m.WallHeight = 2.5f;
    m.WallWidth = 1.0f;
    m.WallThickness = 24;
    m.SlabSpan = 5;
    m.CompressiveStrength = 5;
    m.UnitWeight = 14;
    // Both loads are per metre of wall. At b 2.0 m the smallest axial force is 2 · 50 plus the
    // self weight 14 · 0.24 · 2.5 · 2.0 = 16.8, so 116.8 kN.
    m.AxialLoad = 100;
    m.MinAxialLoad = 50;
    // The marker goes into every line before the check runs. A case expecting kStale therefore
    // proves that CheckWall left that line alone.
    for (auto& l : m.lines)
        l = {QString::fromLatin1(kStale), kBlack};
    return m;
}

// The shear wall: b 2.0, l 4.0, SFK 12 / MG IIa with fk 3.9, MEd 60 kNm,
// VEd 40 kN, perforated bricks, mortared head joints, wind-loaded, rare.
void shearWall(Model& m)
{
    // Works on top of a wall that is already set up: height, thickness, unit weight and axial
    // loads stay as they were, and neither result lines nor results are reset.
    m.WallWidth = 2.0f;
    m.SlabSpan = 4.0f;
    m.MaterialIndex = 30;
    // Overrides the 5 that the table holds for row 30. The check reads the strength from the
    // model: fd = 0.85 · 3.9 / 1.5 = 2.21, and 2210 · 0.24 · 0.48630 gives the 257.934 expected
    // below.
    m.CompressiveStrength = 3.9;
    m.DesignMoment = 60;
    m.ShearForce = 40;
    // Type 2 caps fvk at 0.016 times the brick class, here 12.
    m.BrickType = 2;
    m.ShearWallKind = 1;
    // Situation 2 lets the initial shear strength fvk0 count. Situation 1 drops it and leaves only
    // the friction part, as the frequent case shows.
    m.DesignSituation = 2;
}

// A null line 0: only its colour and the numbers are checked.
struct WallCase {
    const char* name;
    std::function<void(Model&)> setup;
    const char* line0;
    platform::ColorValue color0;
    const char* line3; // kStale: not written
    const char* line4;
    // The numbers default to kSkip, so a case can end after its texts.
    double phi2 = kSkip;
    double phi3 = kSkip;
    double nrd = kSkip;
};

class CheckWallCases : public ::testing::TestWithParam<WallCase> {};

TEST_P(CheckWallCases, LinesAndValues)
{
    const WallCase& c = GetParam();
    Model m = exampleWall();
    c.setup(m);
    CheckWall(m);
    if (c.line0) {
        EXPECT_EQ(m.lines[0].text.toStdString(), c.line0);
    }
    EXPECT_EQ(m.lines[0].color, c.color0);
    EXPECT_EQ(m.lines[3].text.toStdString(), c.line3);
    EXPECT_EQ(m.lines[4].text.toStdString(), c.line4);
    // The tolerances match the digits of the hand values: five decimals for the factors, three for
    // the resistance.
    if (!std::isnan(c.phi2)) {
        EXPECT_NEAR(m.results.ReductionFactorPhi2, c.phi2, 5e-6);
    }
    if (!std::isnan(c.phi3)) {
        EXPECT_NEAR(m.results.ReductionFactorPhi3, c.phi3, 5e-6);
    }
    if (!std::isnan(c.nrd)) {
        EXPECT_NEAR(m.results.AxialResistance, c.nrd, 5e-4);
    }
}

// Hand values: fd = 0.85 fk / γM, hk = β hs, Φ2 = 0.85 - 0.0011 (hk/d)²,
// Φ3 = 1.6 - l/6 (fk >= 1.8) or 1.6 - l/5, at most 0.9, NRd = fd A Φ.
INSTANTIATE_TEST_SUITE_P(
    Walls, CheckWallCases,
    ::testing::Values(
        // A 0.24, G 8.4, β 0.9, hk/d 9.375, Φ3 0.76667, fd 2.83333.
        WallCase{"example", [](Model&) {}, "NEd = 111,340 kN/m  <=  NRd = 512,258 kN/m", kBlack, kStale, kStale,
                 0.75332, 0.76667, 512.258},
        WallCase{"overloaded", [](Model& m) { m.AxialLoad = 600; }, "NEd = 611,340 kN/m  >  NRd = 512,258 kN/m !!!",
                 kDarkRed, kStale, kStale},
        // A pier of 0.5 m is computed as a whole: A 0.12.
        WallCase{"pier", [](Model& m) { m.WallWidth = 0.5f; }, "NEd = 105,670 kN  <=  NRd = 256,129 kN", kBlack, kStale,
                 kStale},
        WallCase{"small area",
                 [](Model& m) {
                     // The area is 0.3 · 0.115 = 0.0345 m².
                     m.WallWidth = 0.3f;
                     m.WallThickness = 11.5f;
                 },
                 "Unzulässige Fläche !", kDarkRed, kStale, kStale},
        WallCase{"slender centred",
                 [](Model& m) {
                     // Without full slab bearing β is 1.0 and hk/d = 5 / 0.175 = 28.57. The next
                     // case differs only in the bearing and is accepted.
                     m.WallHeight = 5;
                     m.WallThickness = 17.5f;
                     m.SlabBearsFully = false;
                 },
                 "Unzulässige Schlankheit !", kDarkRed, kStale, kStale},
        // β 0.75, hk 3.75, hk/d 21.43; A 0.175.
        WallCase{"slender bearing fully",
                 [](Model& m) {
                     m.WallHeight = 5;
                     m.WallThickness = 17.5f;
                 },
                 nullptr, kBlack, kStale, kStale, 0.34490, kSkip, 171.012},
        // Held on four sides but b > 30 d: two-sided rule, hk/d = 3.30 / 0.125 = 26.4.
        WallCase{"four-sided fallback too slender",
                 [](Model& m) {
                     m.SupportKind = 3;
                     m.WallHeight = 3.3f;
                     m.WallThickness = 12.5f;
                     m.WallWidth = 4.0f;
                     m.SlabBearsFully = false;
                     m.SupportPosition = 1;
                     m.AxialLoad = 5;
                 },
                 "Unzulässige Schlankheit !", kDarkRed, kStale, kStale},
        // Three-sided, b > 15 d: hk/d = 0.75 · 5 / 0.115 = 32.6.
        WallCase{"three-sided fallback too slender",
                 [](Model& m) {
                     // b 2.0 exceeds 15 · 0.115 = 1.725 m, so the wall counts as held at top and
                     // bottom only, and its thickness gives β 0.75.
                     m.SupportKind = 2;
                     m.WallHeight = 5;
                     m.WallThickness = 11.5f;
                     m.WallWidth = 2.0f;
                 },
                 "Unzulässige Schlankheit !", kDarkRed, kStale, kStale},
        WallCase{"span 4.2", [](Model& m) { m.SlabSpan = 4.2f; }, nullptr, kBlack, kStale, kStale, kSkip, 0.9},
        WallCase{"span 4.3", [](Model& m) { m.SlabSpan = 4.3f; }, nullptr, kBlack, kStale, kStale, kSkip, 0.88333},
        WallCase{"span 6.0", [](Model& m) { m.SlabSpan = 6; }, nullptr, kBlack, kStale, kStale, kSkip, 0.6},
        WallCase{"weak masonry span 6.0",
                 [](Model& m) {
                     // Below fk 1.8 the span is divided by 5: 1.6 - 6/5 = 0.4. With fd 0.85 that
                     // leaves NRd = 850 · 0.24 · 0.4 = 81.6 against NEd 111.34, hence the dark
                     // red.
                     m.SlabSpan = 6;
                     m.CompressiveStrength = 1.5;
                 },
                 nullptr, kDarkRed, kStale, kStale, kSkip, 0.4},
        WallCase{"roof slab", [](Model& m) { m.RoofSlab = true; }, nullptr, kBlack, kStale, kStale, kSkip, 0.33},
        WallCase{"intermediate support", [](Model& m) { m.SupportPosition = 1; }, nullptr, kBlack, kStale, kStale, kSkip,
                 1.0},
        WallCase{"centred roof slab",
                 [](Model& m) {
                     // Centred bearing takes precedence over the roof slab: Φ3 is 1.0, not 0.33.
                     m.RoofSlab = true;
                     m.SlabBearsFully = false;
                 },
                 nullptr, kBlack, kStale, kStale, kSkip, 1.0},
        // min N 116.8, e 0.51370 (b/6 < e <= b/3), Φ1 0.48630; αs = 1.333 · 1.4589, c 1.125,
        // fvk = 0.18 + 0.4 · 0.33358 capped to 0.016 · 12 = 0.192, fvd 0.128.
        WallCase{"shear wall", shearWall, "NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m", kBlack,
                 "VEd = 40,000 kN  <=  VRd = 53,104 kN (Scheibenschub)", "Randdehnung epsilon,Rk = 0,0000634  <=  0,00010"},
        // e 0.64212: c 1.07363, edge stress 0.90658 MN/m², strain 2.0057e-4.
        WallCase{"gaping joint too wide",
                 [](Model& m) {
                     shearWall(m);
                     m.DesignMoment = 75;
                     m.ShearForce = 0;
                 },
                 nullptr, kBlack, kStale, "Randdehnung epsilon,Rk = 0,0002006  >  0,00010 !!!"},
        // e 0.85616 > b/3.
        WallCase{"eccentricity refused",
                 [](Model& m) {
                     shearWall(m);
                     m.DesignMoment = 100;
                 },
                 "Unzulässige Exzentrizität für MEd/min.NEd!!!", kDarkRed, kStale, kStale},
        // Compressed length 2.0 = b: αs 2.25, σDd 0.24333, fvk 0.192.
        WallCase{"shear wall without moment",
                 [](Model& m) {
                     // αs is the smaller of 1.125 b = 2.25 and 1.333 · 2.0 = 2.666. The joint does
                     // not open without a moment, so no strain line is written.
                     shearWall(m);
                     m.DesignMoment = 0;
                 },
                 nullptr, kBlack, "VEd = 40,000 kN  <=  VRd = 61,440 kN (Scheibenschub)", kStale},
        // Frequent: fvk = 0.4 · 0.24333 = 0.09733, fvd 0.06489.
        WallCase{"shear wall frequent",
                 [](Model& m) {
                     shearWall(m);
                     m.DesignMoment = 0;
                     m.DesignSituation = 1;
                 },
                 nullptr, kBlack, "VEd = 40,000 kN  >  VRd = 31,147 kN !!! (Scheibenschub)", kStale},
        // The start-up wall: intermediate support, hs 2.65, b 2.5, fk 2.2, γ 10, Nd 50:
        // G 6.36, hk 2.385, Φ2 0.74137, fd 1.24667.
        WallCase{"start wall", [](Model& m) { m = Model(); }, "NEd = 58,586 kN/m  <=  NRd = 221,818 kN/m", kBlack, "",
                 "", 0.74137, 1.0},
        // Unreinforced concrete C20/25: γc 1.8, fd = 0.85 · 20 / 1.8 = 9.44444.
        WallCase{"start wall in concrete",
                 [](Model& m) {
                     m = Model();
                     m.MaterialIndex = 59;
                     m.CompressiveStrength = 20;
                 },
                 "NEd = 58,586 kN/m  <=  NRd = 1680,440 kN/m", kBlack, "", ""},
        // Accidental: γc 1.55, fd 10.96774, NRd = 10967.74 · 0.24 · 0.741371.
        WallCase{"concrete accidental",
                 [](Model& m) {
                     m = Model();
                     m.MaterialIndex = 59;
                     m.CompressiveStrength = 20;
                     m.AccidentalCombination = true;
                 },
                 "NEd = 58,586 kN/m  <=  NRd = 1951,479 kN/m", kBlack, "", ""}),
    [](const ::testing::TestParamInfo<WallCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and names
        // must be unique within the suite: "span 4.2" becomes "span_4_2". The cast to unsigned
        // char matters because std::isalnum is undefined for negative values, which a plain char
        // can hold.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(CheckWall, MasonryAndConcreteFactors)
{
    struct Case {
        int row;
        bool accidental;
        Int16 wallOrPier;
        float gammaM;
        double modulus;
    };
    // A masonry pier raises the factor by 1.25: 1.5 becomes 1.875, and 1.3 becomes 1.625. Concrete
    // takes no such increase, as row 57 keeps 1.8 for a pier. The masonry modulus is 1000 fk, so
    // 2200 for fk 2.2, while concrete rows have values of their own.
    const Case cases[] = {
        {8, false, 1, 1.5f, 2200},   {8, true, 1, 1.3f, 2200},     {8, false, 2, 1.875f, 2200},
        {8, true, 2, 1.625f, 2200},  {57, false, 2, 1.8f, 21800},  {62, true, 1, 1.55f, 29900},
    };
    for (const Case& c : cases) {
        Model m;
        m.MaterialIndex = Int16(c.row);
        // The strength must be set along with the row, since CheckWall takes it from the model and
        // not from the table.
        m.CompressiveStrength = materialRow(c.row).strength;
        m.AccidentalCombination = c.accidental;
        m.WallOrPier = c.wallOrPier;
        CheckWall(m);
        EXPECT_FLOAT_EQ(m.results.MaterialSafetyFactor, c.gammaM) << c.row;
        EXPECT_DOUBLE_EQ(m.results.WallElasticModulus, c.modulus) << c.row;
    }
}

TEST(CheckWall, SupportKindsAndSlabBearingFactor)
{
    struct Case {
        Int16 kind;
        float d;
        float b;
        Int16 effective;
        float beta;
    };
    // hs 2.5: three-sided held when b <= 15 d, four-sided when b <= 30 d.
    const Case cases[] = {
        {1, 17.5f, 1.0f, 1, 0.75f}, {1, 25, 1.0f, 1, 0.90f},     {1, 25.1f, 1.0f, 1, 1.0f},
        {2, 17.5f, 3.0f, 1, 0.75f}, {2, 17.5f, 2.5f, 2, 0.875f}, {3, 24, 5.0f, 3, 0.7625f},
        {3, 24, 7.3f, 1, 0.9f},
    };
    // The two-sided rows step with the thickness: 0.75 at 17.5 cm, 0.90 at 25 cm and 1.0 just
    // above. A wall too wide for its side supports falls back to kind 1 and these steps: at d 17.5
    // the limit is 2.625 m, so b 3.0 falls back and b 2.5 does not.
    for (const Case& c : cases) {
        Model m = exampleWall();
        m.SupportKind = c.kind;
        m.WallThickness = c.d;
        m.WallWidth = c.b;
        CheckWall(m);
        EXPECT_EQ(m.results.EffectiveSupportKind, c.effective) << c.kind << " " << c.b;
        EXPECT_NEAR(m.results.BucklingLengthFactor, c.beta, 1e-6) << c.kind << " " << c.b;
        EXPECT_NEAR(m.results.BucklingLength, 2.5 * c.beta, 1e-6);
    }
}

TEST(CheckWall, EccentricityRefusalIsClearedByTheNextRun)
{
    // The same model is checked twice, because the flag from the first run must not survive into
    // the second. e = 100 / 116.8 = 0.856 lies beyond b/3 = 0.667. With 60 kNm it is 0.5137, and
    // the compressed length is 3 · (1.0 - 0.5137) = 1.4589.
    Model m = exampleWall();
    shearWall(m);
    m.DesignMoment = 100;
    CheckWall(m);
    EXPECT_TRUE(m.results.EccentricityInvalid);
    m.DesignMoment = 60;
    CheckWall(m);
    EXPECT_FALSE(m.results.EccentricityInvalid);
    EXPECT_NEAR(m.results.CompressedLength, 1.45890, 5e-6);
    EXPECT_NEAR(m.results.ReductionFactorPhi1, 0.48630, 5e-6);
}

TEST(CheckWall, HeadJointsNotMortaredHalveTheInitialShearStrength)
{
    Model m = exampleWall();
    shearWall(m);
    m.HeadJointsMortared = false;
    CheckWall(m);
    // Half of the 0.18 that row 30 holds.
    EXPECT_DOUBLE_EQ(m.results.ShearStrengthFvk0, 0.09);
}

// The shear wall with VEd 80 after a run of a row-55 wall of type 3 (max.fvk
// 60 · 0.020 = 1.2). A real type caps fvk 0.31343 at 12 · 0.012, 0.016 or
// 0.020: VRd = 1000 · 1.94472 · fvd · 0.24 / 1.125 with fvd 0.096, 0.128,
// 0.160 gives 39.828, 53.104, 66.380. Another type has no cap of its own:
// the shear check is not made, whatever ran before; compression stays.
TEST(CheckWall, ShearWithoutABrickTypeIsNotMade)
{
    // The cases share this pointer, so the comparison with c.line3 further down tests identity,
    // not text.
    const char* const notMade = kShearNotPossibleNote;
    const struct {
        Int16 type;
        const char* line3;
    } cases[] = {
        {1, "VEd = 80,000 kN  >  VRd = 39,828 kN !!! (Scheibenschub)"},
        {2, "VEd = 80,000 kN  >  VRd = 53,104 kN !!! (Scheibenschub)"},
        {3, "VEd = 80,000 kN  >  VRd = 66,380 kN !!! (Scheibenschub)"},
        {4, notMade},
        {0, notMade},
        {-1, notMade},
    };
    for (const auto& c : cases) {
        // With and without an earlier run the outcome must be the same. Were the cap of 1.2 from
        // that run still in force, fvk 0.31343 would count in full and VRd would be about 86.7 kN,
        // letting VEd 80 pass.
        for (const bool before : {false, true}) {
            Model m = exampleWall();
            if (before) {
                shearWall(m);
                m.MaterialIndex = 55;
                m.BrickType = 3;
                CheckWall(m);
                // Makes sure the earlier run really left the large cap behind; otherwise the
                // second pass would prove nothing.
                ASSERT_NEAR(m.results.ShearStrengthMaxFvk, 1.2, 1e-12);
            }
            // Puts row, strength and brick type back to the shear wall, but m.results still holds
            // the values of the earlier run.
            shearWall(m);
            m.ShearForce = 80;
            m.BrickType = c.type;
            CheckWall(m);
            EXPECT_EQ(m.lines[3].text.toStdString(), c.line3) << c.type << " " << before;
            // 80 kN exceeds even the largest resistance, 66.380, and the note is dark red as well,
            // so one colour fits all cases.
            EXPECT_EQ(m.lines[3].color, kDarkRed) << c.type;
            EXPECT_EQ(m.results.ShearNotPossible, c.line3 == notMade) << c.type;
            EXPECT_EQ(m.lines[0].text.toStdString(), "NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m") << c.type;
        }
    }
    // Without a shear force the type is not needed.
    Model m = exampleWall();
    // VEd 0 skips the shear check altogether, so neither the note nor the flag appears for type 4.
    shearWall(m);
    m.ShearForce = 0;
    m.BrickType = 4;
    CheckWall(m);
    EXPECT_EQ(m.lines[3].text.toStdString(), kStale);
    EXPECT_FALSE(m.results.ShearNotPossible);
}

TEST(BucklingLengthFactor, Tables)
{
    struct Case {
        Int16 kind;
        float b;
        float beta;
    };
    // Below the first width the factor stays at 0.35, and between table widths it is interpolated.
    // Past the last width it jumps to 1.0: for kind 2, 2.80 m still gives 0.90 and 2.81 m gives
    // 1.0. Kind 1 reads the same column as kind 3 here, because the function is called directly,
    // without the choice CheckWall makes first.
    const Case cases[] = {
        {2, 0.50f, 0.35f}, {2, 0.65f, 0.35f}, {2, 0.70f, 0.375f}, {2, 1.00f, 0.525f}, {2, 1.50f, 0.725f},
        {2, 2.50f, 0.875f}, {2, 2.80f, 0.90f}, {2, 2.81f, 1.0f},  {3, 1.50f, 0.35f},  {3, 2.00f, 0.35f},
        {3, 2.10f, 0.37f},  {3, 3.00f, 0.53333f}, {3, 5.00f, 0.7625f}, {3, 7.50f, 0.875f}, {3, 8.40f, 0.90f},
        {3, 9.00f, 1.0f},   {1, 5.00f, 0.7625f},
    };
    for (const Case& c : cases) {
        Model m;
        m.SupportKind = c.kind;
        m.WallWidth = c.b;
        ComputeBucklingLengthFactor(m);
        EXPECT_NEAR(m.results.BucklingLengthFactor, c.beta, 5e-5) << c.kind << " " << c.b;
    }
}

TEST(MaterialTable, RowsClassesAndMortarGroups)
{
    struct Case {
        int row;
        const char* name;
        double strength;
        float brickClass;
        double fvk0;
    };
    // Rows from 57 on are concrete: brick class 0, fvk0 0.18 and the cylinder strength of the
    // class name. For masonry fvk0 goes with the mortar and not the brick, so rows 8 and 44, both
    // MG II, share 0.08.
    const Case cases[] = {
        {1, "SFK 2 / MG I", 0.9, 2, 0.02},          {4, "SFK 2 / Dünnbettmörtel", 1.8, 2, 0.22},
        {8, "SFK 4 / MG II", 2.2, 4, 0.08},         {10, "SFK 4 / MG III", 2.8, 4, 0.22},
        {30, "SFK 12 / MG IIa", 5, 12, 0.18},       {32, "SFK 12 / MG IIIa", 6, 12, 0.26},
        {44, "SFK 28 / MG II", 5.6, 28, 0.08},      {50, "SFK 28 / LM 36", 3.4, 28, 0.18},
        {51, "SFK 36 / MG III", 11, 36, 0.22},      {54, "SFK 48 / MG IIIa", 14, 48, 0.26},
        {56, "SFK 60 / MG IIIa", 15.5, 60, 0.26},   {57, "C12/15", 12, 0, 0.18},
        {62, "C35/45", 35, 0, 0.18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(materialName(c.row).toStdString(), c.name);
        EXPECT_DOUBLE_EQ(materialRow(c.row).strength, c.strength) << c.row;
        EXPECT_EQ(materialRow(c.row).brickClass, c.brickClass) << c.row;
        EXPECT_DOUBLE_EQ(materialRow(c.row).fvk0, c.fvk0) << c.row;
    }
    // Row 62 is the last one; a row beyond it throws instead of returning some other material.
    EXPECT_THROW(materialRow(63), std::out_of_range);
}

} // namespace
