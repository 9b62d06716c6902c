// Strap and nail design against hand calculations: w = q (cpe,D + cpe,S),
// per side p_r = cos(alpha) H w / 2, share p_r s / 3 (+ p_e s / 6 with the
// knee wall), design 1.5 x the sum, Fd = design / 2 / cos(alpha,WR);
// nails My,k = 0.3 600 4^2.6, fh,k = 0.082 rho,k 4^-0.3,
// Rk = 1.4 sqrt(2 My,k fh,k 4) / 1000, Rd = Rk kmod / 1.1.

#include "programs/windbrace/analysis/geometry.h"
#include "programs/windbrace/analysis/straps.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using namespace windbrace;

namespace {

struct StrapCase {
    const char* what;
    void (*setup)(Model&);
    double pitchDeg, slope, forceChar, forceDesign, strapAngleDeg, strapForce, resistance;
    const char* utilisation;
    const char* nailsLeft;
    const char* nailsRight;
};

void defaults(Model&) {}

class Straps : public testing::TestWithParam<StrapCase> {};

TEST_P(Straps, HandValues)
{
    const StrapCase& c = GetParam();
    Model m;
    c.setup(m);
    EXPECT_TRUE(CheckGeometry(m).empty()) << c.what;
    const StrapLabels l = ComputeStraps(m);
    const Results& r = m.res;
    EXPECT_NEAR(m.geo.PitchLeftDeg, c.pitchDeg, 0.005) << c.what;
    EXPECT_NEAR(r.SlopeLengthLeft, c.slope, 0.0005) << c.what;
    EXPECT_NEAR(r.BracingForceChar, c.forceChar, 0.0005) << c.what;
    EXPECT_NEAR(r.BracingForceDesign, c.forceDesign, 0.0005) << c.what;
    EXPECT_NEAR(r.StrapAngleLeftDeg, c.strapAngleDeg, 0.005) << c.what;
    EXPECT_NEAR(r.StrapForceLeft, c.strapForce, 0.0005) << c.what;
    EXPECT_DOUBLE_EQ(r.StrapResistance, c.resistance) << c.what;
    EXPECT_EQ(l.utilisation, QString::fromUtf8(c.utilisation)) << c.what;
    EXPECT_FALSE(l.overUtilised) << c.what;
    EXPECT_EQ(l.nailsLeft, QString::fromUtf8(c.nailsLeft)) << c.what;
    EXPECT_EQ(l.nailsRight, QString::fromUtf8(c.nailsRight)) << c.what;
}

// Defaults: alpha = atan(4/5) = 38.660°, s = sqrt(41) = 6.4031, p_r = 0.78087
// x 4 x 0.65 / 2 = 1.01513, share 2.1667, two sides 4.3333 (a third of the
// gable triangle 10 x 4 / 2 x 0.65 = 13), design 6.5; alpha,WR = atan(6.4031/15)
// = 23.118°, Fd = 3.25 / 0.91970 = 3.5337, eta 0.2598; Rd 1.0193, 3.47 -> 4.
// Mono-pitch: alpha = atan(0.4) = 21.801°, s = sqrt(116) = 10.770, p_r =
// 0.92848 x 1.3 = 1.20702, share 4.3333; alpha,WR = atan(10.770/15) = 35.68°,
// Fd = 6.5 / 0.81225 = 8.0025, eta 0.5884, 7.85 -> 8.
// Pattern 2: w halved, design 3.25, alpha,WR = atan(6.4031/7.5) = 40.49°,
// Fd = 1.625 / 0.76050 = 2.1368, 2.10 -> 3; pattern 3: 3.25 / 0.76050 = 4.2735, 4.19 -> 5.
// Knee wall 1 m counted half: p_e = 0.78087 x 0.65 / 2 = 0.25378, p_r =
// 0.78087 x 5 x 0.65 / 2 = 1.26891, share 1.01513 x 6.4031 / 3 + 0.25378 x
// 6.4031 / 2 = 2.1667 + 0.8125 = 2.9792 per side.
INSTANTIATE_TEST_SUITE_P(Roofs, Straps,
    testing::Values(
        StrapCase{"defaults", defaults, 38.660, 6.4031, 4.3333, 6.5, 23.118, 3.5337, 13.6,
            "max. Ausnutzung Windrispenbänder = 0,26 <= 1,00",
            "erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4 Stck.",
            "erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4 Stck."},
        StrapCase{"mono-pitch", [](Model& m) { m.in.RoofType = 1; }, 21.801, 10.7703, 4.3333, 6.5, 35.679, 8.0025,
            13.6, "max. Ausnutzung Windrispenbänder = 0,59 <= 1,00",
            "erf. Anzahl Kammnägel zur Verankerung = 8 Stck.", ""},
        StrapCase{"two crosses", [](Model& m) { m.in.BracingPattern = 2; }, 38.660, 6.4031, 2.1667, 3.25, 40.492,
            2.1368, 13.6, "max. Ausnutzung Windrispenbänder = 0,16 <= 1,00",
            "erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 3 Stck.",
            "erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 3 Stck."},
        StrapCase{"turned V", [](Model& m) { m.in.BracingPattern = 3; }, 38.660, 6.4031, 4.3333, 6.5, 40.492, 4.2735,
            13.6, "max. Ausnutzung Windrispenbänder = 0,31 <= 1,00",
            "erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 5 Stck.",
            "erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 5 Stck."},
        // 40 x 3,0 counts as a 60 mm strap: 2 x 20.5.
        StrapCase{"strap 3 twice", [](Model& m) { m.in.StrapProduct = 3; m.in.StrapCount = 2; }, 38.660, 6.4031,
            4.3333, 6.5, 23.118, 3.5337, 41.0, "max. Ausnutzung Windrispenbänder = 0,09 <= 1,00",
            "erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 4 Stck.",
            "erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 4 Stck."},
        // Left dormer H1 2, b1 0.5 on the mono-pitch roof: cheek x1 = 2 / 0.4 = 5,
        // area 5, force 0.65 x 5 = 3.25, lever (5/3 + 0.5) / 0.92848 = 2.3336,
        // share 2.3336 x 3.25 / 10.770 = 0.7042; Fd = 1.5 x 5.0375 / 0.81225 = 9.3023, 9.13 -> 10.
        StrapCase{"mono-pitch left dormer", [](Model& m) { m.in.RoofType = 1; m.in.DormerOption = 2; }, 21.801,
            10.7703, 5.0375, 7.5563, 35.679, 9.3023, 13.6, "max. Ausnutzung Windrispenbänder = 0,68 <= 1,00",
            "erf. Anzahl Kammnägel zur Verankerung = 10 Stck.", ""},
        // Fd = 1.5 x 5.9583 / 2 / 0.91970 = 4.8590, 4.77 -> 5.
        StrapCase{"knee wall half", [](Model& m) { m.in.KneeWallHeight = 1; m.in.HalfKneeWall = true; }, 38.660,
            6.4031, 5.9583, 8.9375, 23.118, 4.8590, 13.6, "max. Ausnutzung Windrispenbänder = 0,36 <= 1,00",
            "erf. Anzahl Nägel zur Verankerung linke Dachfläche  = 5 Stck.",
            "erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 5 Stck."}));

TEST(Straps, NailValuesOfTheDefaults)
{
    Model m;
    CheckGeometry(m);
    ComputeStraps(m);
    // 4^2.6 = 36.758: 180 x 36.758 = 6616.5; 4^-0.3 = 0.65975: 28.7 x 0.65975 = 18.935.
    EXPECT_NEAR(m.res.NailYieldMoment, 6616.5, 0.05);
    EXPECT_NEAR(m.res.NailEmbedmentStrength, 18.935, 0.0005);
    // sqrt(2 x 6616.5 x 18.935 x 4) = 1001.06: x 1.4 / 1000 = 1.4015; x 0.8 / 1.1 = 1.0193.
    EXPECT_NEAR(m.res.NailResistanceChar, 1.4015, 0.0005);
    EXPECT_NEAR(m.res.NailResistance, 1.0193, 0.0005);
    EXPECT_NEAR(m.res.StrapForceRight, 3.5337, 0.0005);
    EXPECT_NEAR(m.geo.PitchRightDeg, 38.660, 0.005);
    // Foot point, per side Fx = 3.25, t = 3.25 x tan 23.118° = 1.3873,
    // Fy = 0.78087 t = 1.0833, Fz = 0.62470 t = 0.8667.
    EXPECT_NEAR(m.res.FootForceXLeft, 3.25, 1e-6);
    EXPECT_NEAR(m.res.FootForceYLeft, 1.0833, 0.0005);
    EXPECT_NEAR(m.res.FootForceZLeft, 0.8667, 0.0005);
}

// A user density below 0 would leave no root to take; it counts as none
// given, 450, which the printout also shows.
TEST(Straps, NegativeUserDensityNailsAsNoneGiven)
{
    Model m;
    m.userMaterials.materials.resize(1);
    m.userMaterials.at(1).values[common::UserMaterial::RhoK] = common::Cell(-300.0);
    m.in.MaterialIndex = 29;
    m.in.UserMaterialIndex = 1;
    CheckGeometry(m);
    ComputeStraps(m);
    EXPECT_EQ(m.geo.RhoK, 450);
    // 0.082 x 450 x 0.65975 = 24.345; sqrt(2 x 6616.5 x 24.345 x 4) = 1135.2: x 1.4 / 1000 = 1.5892.
    EXPECT_NEAR(m.res.NailEmbedmentStrength, 24.345, 0.0005);
    EXPECT_NEAR(m.res.NailResistanceChar, 1.5892, 0.0005);
}

TEST(Straps, NailCountAddsOneAtAnExactMultiple)
{
    struct Case {
        double force, rd;
        int nails;
    };
    // An exact multiple still takes one nail more.
    for (const Case& c : {Case{3.0, 1.0, 4}, Case{2.999, 1.0, 3}, Case{6.0, 1.5, 5}, Case{0.5, 1.0, 1}})
        EXPECT_EQ(anchorNailCount(c.force, c.rd), c.nails) << c.force << " / " << c.rd;
}

// Loads the input boxes take can need more nails than 16 bits, or an int,
// hold; the counts stay whole and exact.
TEST(Straps, LargeNailCountsDoNotWrap)
{
    // Defaults with q = 200 and cpe 20 + 20: w = 8000, design 1.5 x (10 x 4 / 2
    // x 8000) / 3 = 80000; per side Fd = 40000 x sqrt(266) / 15 = 43492.02;
    // / Rd 1.01933 = 42667.09 -> 42668 on each side.
    Model m;
    m.loads.VelocityPressure = 200;
    m.loads.CpePressureGable = 20;
    m.loads.CpeSuctionGable = 20;
    CheckGeometry(m);
    StrapLabels l = ComputeStraps(m);
    EXPECT_NEAR(m.res.StrapForceLeft, 43492.02, 0.005);
    EXPECT_EQ(m.res.NailCountLeft, 42668);
    EXPECT_EQ(m.res.NailCountRight, 42668);
    EXPECT_EQ(l.nailsRight, QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = 42668 Stck."));

    // L = 1, B = 200, B,li = 190, H = H,D = 100 (half counted), q = 200, all
    // cpe 20, qs,d = 200, C14, kmod 0.1: s1 = sqrt(190² + 100²) = 214.71,
    // s2 = sqrt(10² + 100²) = 100.50; a side's share is its plan width x w / 2
    // x (H / 3 + H,D / 2): 6.3333e7 and 3.3333e6; design 1.5 x 6.6667e7 + 200
    // x (214.71 + 100.50) / 2 = 1.00032e8; cos(alpha,WR,1) = 1 / sqrt(1 +
    // 214.71²), Fd,li = 5.0016e7 x 214.71 = 1.07390e10; Rd = 1.2758 x 0.1 /
    // 1.1 = 0.115982: 9.2591e10 nails, right 5.0268e9 / Rd = 4.3341e10.
    m = Model{};
    m.in.HouseLength = 1;
    m.in.HouseWidth = 200;
    m.in.LeftRoofWidth = 190;
    m.in.RidgeHeight = 100;
    m.in.KneeWallHeight = 100;
    m.in.HalfKneeWall = true;
    m.in.MaterialIndex = 1;
    m.in.Kmod = 0.1f;
    m.loads = {200, 20, 20, 20, 20, 200};
    CheckGeometry(m);
    ComputeStraps(m);
    EXPECT_NEAR(m.res.StrapForceLeft, 1.07390e10, 1e5);
    EXPECT_NEAR(m.res.NailResistance, 0.115982, 5e-7);
    EXPECT_NEAR(m.res.NailCountLeft, 9.2591e10, 1e6);
    EXPECT_EQ(m.res.NailCountLeft, std::trunc(m.res.NailCountLeft));
    EXPECT_NEAR(m.res.NailCountRight, 4.3341e10, 1e6);
}

// Rounded as any other, a failing 1,001 reads 1,00 and is marked by its
// unrounded value.
TEST(Straps, OverUtilisationIsDarkRedAndRounded)
{
    // StrapForce = 13.6 x 1.001 on one strap 40 x 2,0, through the lateral load.
    Model m;
    CheckGeometry(m);
    ComputeStraps(m);
    const double cosWr = std::cos(m.res.StrapAngleLeft);
    m.loads.LateralLoad = float((13.6 * 1.001 * 2 * cosWr - 6.5) / 6.4031242374328485);
    CheckGeometry(m);
    const StrapLabels l = ComputeStraps(m);
    ASSERT_NEAR(m.res.EtaMax, 1.001, 1e-4);
    EXPECT_TRUE(l.overUtilised);
    EXPECT_EQ(l.utilisation, QStringLiteral("max. Ausnutzung Windrispenbänder = 1,00 > 1,00 !!!"));
}

// The utilisation is held as a single and shown as the decimal it stands
// for: 0.265f is 0.26499999 in binary, yet shows 0,27 as 0.265 does. On the
// defaults (Rd 13,6 kN, cos alpha,WR 0,91970) eta 0,265 takes Fd = 3,604 kN,
// design 2 x 3,604 x 0,91970 = 6,6292 kN, so a lateral load of (6,6292 -
// 6,5) / 6,4031 = 0,02019 kN/m; eta 0,285: Fd 3,876, design 7,1295, lateral
// 0,09832; eta 0,305 (0.30500001 in binary): Fd 4,148, design 7,6298,
// lateral 0,17646.
TEST(Straps, UtilisationShowsTheDecimalOfItsSingle)
{
    const struct {
        float lateral, eta;
        const char* label;
    } cases[] = {
        {0.020187296f, 0.265f, "max. Ausnutzung Windrispenbänder = 0,27 <= 1,00"},
        {0.098324448f, 0.285f, "max. Ausnutzung Windrispenbänder = 0,29 <= 1,00"},
        {0.176461667f, 0.305f, "max. Ausnutzung Windrispenbänder = 0,31 <= 1,00"},
    };
    for (const auto& c : cases) {
        Model m;
        m.loads.LateralLoad = c.lateral;
        CheckGeometry(m);
        const StrapLabels l = ComputeStraps(m);
        ASSERT_EQ(m.res.EtaMax, c.eta) << c.label;
        EXPECT_EQ(l.utilisation, QString::fromUtf8(c.label));
        EXPECT_FALSE(l.overUtilised) << c.label;
    }
}

TEST(Straps, LoweredDormerCarriesTheFullCheek)
{
    // Defaults with a left dormer at b1 = 0,333, H1 = 3,8: the top 0,2664 +
    // 3,8 passes the ridge, H1 = 4 - 0,2664 = 3,7336. x1 = 3,7336 / 0,8 =
    // 4,667, cheek 3,7336 x 4,667 / 2 = 8,7125 m², force 0,65 x 8,7125 =
    // 5,6631, lever (4,667 / 3 + 0,333) / 0,78087 = 2,4187 m, share 2,4187 x
    // 5,6631 / 6,4031 = 2,1391; char. 4,3333 + 2,1391 = 6,4725, design
    // 9,7087, Fd = 4,8543 / 0,91970 = 5,2781 (5,2773 with H1 cut to 3,733).
    Model m;
    m.in.DormerOption = 2;
    m.in.LeftDormerDistance = 0.333;
    m.in.LeftDormerHeight = 3.8;
    ASSERT_EQ(CheckGeometry(m).size(), 1u);
    EXPECT_NEAR(m.in.LeftDormerHeight, 3.7336, 1e-9);
    ComputeStraps(m);
    EXPECT_NEAR(m.res.LeftDormerCheekArea, 8.7125, 0.0005);
    EXPECT_NEAR(m.res.BracingForceChar, 6.4725, 0.0005);
    EXPECT_NEAR(m.res.StrapForceLeft, 5.2781, 0.0002);
    EXPECT_NEAR(m.res.StrapForceRight, 5.2781, 0.0002);
}

// A ridge height of 0: a flat roof, pitch 0, no gable load; the dormers are
// lowered to 0 and their cheeks have no area, so only the lateral load of
// 1 kN/m acts. Gable: s = 5 a side, design 5 / 2 + 5 / 2 = 5 kN, alpha,WR =
// atan(5 / 15), Fd = 2,5 / 0,948683 = 2,6352 kN, eta 2,6352 / 13,6 =
// 0,19377, 2,6352 / 1,0193 = 2,59 -> 3 nails. Mono-pitch: s = 10, design
// 5 kN, Fd = 5 / cos(atan(10 / 15)) = 6,0093 kN, eta 0,44186, 5,90 -> 6.
TEST(Straps, FlatRoofDormersAddNothing)
{
    struct Case {
        int roof, dormers;
        std::size_t corrections;
        double Fd, eta, nails;
    } cases[] = {{2, 4, 2, 2.6352, 0.19377, 3}, {2, 1, 0, 2.6352, 0.19377, 3}, {1, 2, 1, 6.0093, 0.44186, 6}};
    for (const Case& c : cases) {
        Model m;
        m.in.RidgeHeight = 0;
        m.in.RoofType = std::int16_t(c.roof);
        m.in.DormerOption = std::int16_t(c.dormers);
        m.loads.LateralLoad = 1;
        EXPECT_EQ(CheckGeometry(m).size(), c.corrections) << c.roof << "/" << c.dormers;
        ComputeStraps(m);
        EXPECT_EQ(m.res.LeftDormerCheekArea, 0) << c.roof << "/" << c.dormers;
        EXPECT_EQ(m.res.LeftDormerWindForce, 0) << c.roof << "/" << c.dormers;
        if (c.roof == 2) {
            EXPECT_EQ(m.res.RightDormerCheekArea, 0) << c.dormers;
        }
        EXPECT_EQ(m.res.BracingForceChar, 0) << c.roof << "/" << c.dormers;
        EXPECT_NEAR(m.res.BracingForceDesign, 5.0, 1e-6) << c.roof << "/" << c.dormers;
        EXPECT_NEAR(m.res.StrapForceLeft, c.Fd, 1e-4) << c.roof << "/" << c.dormers;
        EXPECT_NEAR(m.res.EtaMax, c.eta, 1e-5) << c.roof << "/" << c.dormers;
        EXPECT_EQ(m.res.NailCountLeft, c.nails) << c.roof << "/" << c.dormers;
    }
}

TEST(Straps, PointSeparatorInTheLabel)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    Model m;
    CheckGeometry(m);
    EXPECT_EQ(ComputeStraps(m).utilisation, QStringLiteral("max. Ausnutzung Windrispenbänder = 0.26 <= 1,00"));
}

TEST(Straps, NegativeKneeWallIsTakenAsItStands)
{
    // H,D = -2 with the half knee wall, w = 0.5 x (0.8 + 0.5) = 0.65,
    // cos(alpha) x s = B,li = 5 on each side: p_e = cos(alpha) x -2 x 0.65 / 2
    // = -0.50757, share (0.65 + 0.65) x 5 / 3 - 0.65 x 5 / 2 = 2.1667 - 1.6250
    // = 0.5417 per side, char 1.0833, design 1.5 x 1.0833 = 1.625.
    Model m;
    m.in.KneeWallHeight = -2;
    m.in.HalfKneeWall = true;
    EXPECT_TRUE(CheckGeometry(m).empty());
    EXPECT_EQ(m.in.KneeWallHeight, -2);
    ComputeStraps(m);
    EXPECT_NEAR(m.res.EaveLineLoadLeft, -0.50757, 0.00001);
    EXPECT_NEAR(m.res.BracingForceChar, 1.0833, 0.0005);
    EXPECT_NEAR(m.res.BracingForceDesign, 1.625, 0.0005);
}

TEST(Straps, NegativeLoadParametersAreTakenAsTheyStand)
{
    // cpe,Sog -0.5: w = 0.5 x (0.8 - 0.5) = 0.15, per side 0.15 x 4 / 2 x 5 / 3
    // = 0.5, char 1.0, design 1.5.
    Model m;
    m.loads.CpeSuctionGable = -0.5;
    CheckGeometry(m);
    ComputeStraps(m);
    EXPECT_EQ(m.loads.CpeSuctionGable, -0.5);
    EXPECT_NEAR(m.res.BracingForceChar, 1.0, 0.0005);
    EXPECT_NEAR(m.res.BracingForceDesign, 1.5, 0.0005);
}

} // namespace
