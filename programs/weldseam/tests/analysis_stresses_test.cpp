#include "programs/weldseam/analysis/detailing.h"
#include "programs/weldseam/analysis/stresses.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace weldseam;

namespace {

constexpr platform::ColorValue kRed = platform::RGB(128, 0, 0);
constexpr platform::ColorValue kBlack = platform::RGB(0, 0, 0);

struct Forces {
    double nd = 0, my = 0, mz = 0, vz = 0, vy = 0;
    float mt = 0;
};

void seams(Model& m, std::vector<std::pair<float, float>> aLa)
{
    for (int i = 1; i <= kSeamCount; ++i) {
        const auto v = i <= int(aLa.size()) ? aLa[std::size_t(i - 1)] : std::pair<float, float>{0, 0};
        m.SeamDims(1, i) = v.first;
        m.SeamDims(2, i) = v.second;
    }
}

void forces(Model& m, Forces f)
{
    m.DesignNd = f.nd;
    m.DesignMy = f.my;
    m.DesignMz = f.mz;
    m.DesignVz = f.vz;
    m.DesignVy = f.vy;
    m.DesignMt = f.mt;
}

// Slots in mm as the weld-group set-up leaves them: b, h, flange t, web s, r.
void section(Model& m, int family, double b, double h, double t, double s, double r)
{
    m.ProfileFamily = std::int16_t(family);
    m.SectionB = b;
    m.SectionH = h;
    m.SectionT = t;
    m.SectionS = s;
    m.SectionR = r;
}

void own(Model& m, int shape, std::vector<float> dims)
{
    m.ProfileFamily = kOwnSectionFamily;
    m.OwnSectionShape = std::int16_t(shape);
    for (std::size_t i = 0; i < dims.size(); ++i)
        m.OwnSectionDims(int(i) + 1) = dims[i];
}

void s355(Model& m)
{
    m.SteelGrade = 2;
    m.YieldStrength = 360;
}

// fy 200, gamma 1, alpha 1: sigma,w,R,d = 20 kN/cm², exact in binary.
void strengthTwenty(Model& m)
{
    m.SteelGrade = 3;
    m.YieldStrength = 200;
    m.PartialFactorWeld = 1;
    m.WeldFactorAlpha = 1;
}

struct Expected {
    std::optional<double> area, inertiaY, inertiaZ, strength;
    std::vector<std::optional<double>> sigma, tau, sigmaV, eta; // per seam; nullopt: not checked
    int seam;
    double maxEta;
};

struct WorkedCase {
    const char* name;
    std::function<void(Model&)> set;
    Expected want;
};

// S235, gamma,M 1.1: sigma,w,R,d = 0.95 * 24 / 1.1 = 20.727 kN/cm²; the
// group values, stresses and utilisations worked by hand from the seam
// lines (a La d², a La³ / 12), Bredt's tau = T / (2 Am a) for the tubes.
// Double T: Iy,W = 2*1.5*5² + 4*0.48*4.4² + 2*0.3*7³/12 = 129.3212.
// Ring seams bend at the outer radius Ro = Ri + a1: the round bar d 20,
// a1 4 gives 30 / 3.0159 + sqrt(20² + 10²) / 2.2318 * 1.4 = 9.947 + 14.027
// = 23.974, over 1.00; the tube d 100, a1 4: 20 / 13.069 + 500 / 176.955
// * 5.4 = 16.788; CHS 168.3, a1 5: 120 / 27.222 + 1081.67 / 1022.79
// * 8.915 = 13.836, tau 65 / 27.222 + 600 / (2 * 222.464 * 0.5) = 5.085.
const std::vector<WorkedCase>& workedCases()
{
    using O = std::optional<double>;
    static const std::vector<WorkedCase> cases = {
        {"own double T, seams 3/3/3",
         [](Model& m) {
             own(m, 2, {50, 100, 6, 4, 7});
             seams(m, {{3, 50}, {3, 16}, {3, 70}});
             forces(m, {.nd = -20, .my = 2, .mz = 0.5, .vz = 30, .vy = -2});
             CheckWeldDetailing(m); // c = 16 mm for seam 2's point
         },
         {9.12,
          129.3212,
          12.376,
          20.727,
          {20.026, 19.098, 8.414},
          {-0.407, -0.407, 7.143},
          {20.030, 19.102, 11.037},
          {0.966, 0.922, 0.5325},
          1,
          0.966}},
        {"own flat bar 20 x 100",
         [](Model& m) {
             own(m, 1, {20, 100});
             m.SectionT = 20;
             m.SectionH = 100;
             seams(m, {{4, 20}, {4, 100}});
             forces(m, {.nd = -20, .my = 2, .mz = 0.1, .vz = 15, .vy = 1});
         },
         {9.6, 106.667, 8.533, {}, {12.630, 12.630}, {0.625, 1.875}, {12.646, 12.769}, {0.610, 0.616}, 2, 0.616}},
        {"own round bar d 20",
         [](Model& m) {
             own(m, 8, {20});
             m.SectionD = 20;
             seams(m, {{4, 100}});
             forces(m, {.nd = -30, .my = 0.2, .mz = 0.1, .vz = 10, .vy = -5});
         },
         {3.0159, 2.2318, 2.2318, {}, {23.974}, {3.707}, {24.259}, {1.1704}, 1, 1.1704}},
        {"square tube 100 with torsion",
         [](Model& m) {
             section(m, 17, 100, 100, 4, 4, 6);
             m.TorsionArea = 100;
             seams(m, {{4, 80}, {4, 80}});
             forces(m, {.my = 5, .vz = 10, .mt = 2});
         },
         {12.8, 194.1333, 194.1333, {}, {12.8777, 10.3022}, {2.5, 4.0625}, {13.1182, 11.0743}, {0.633, O{}}, 1, 0.633}},
        {"rectangular tube 100 x 200 with torsion",
         [](Model& m) {
             section(m, 19, 100, 200, 5, 5, 7.5);
             m.TorsionArea = 200;
             seams(m, {{5, 80}, {3, 160}});
             forces(m, {.nd = 50, .my = 10, .mz = 3, .vz = 40, .vy = 15, .mt = 4});
         },
         {17.6, {}, 282.6667, {}, {17.0384, 16.1093}, {3.875, 7.5}, {17.4735, 17.7696}, {}, 2, 0.857}},
        {"round tube d 100 with torsion",
         [](Model& m) {
             m.ProfileFamily = 21;
             m.SectionD = 100;
             m.TorsionArea = 78.5398f;
             seams(m, {{4, 0}});
             forces(m, {.nd = 20, .my = 3, .mz = 4, .vz = 30, .vy = 40, .mt = 1.5f});
         },
         {13.0690, 176.9546, 176.9546, {}, {16.7885}, {6.2132}, {17.9013}, {}, 1, 0.8637}},
        {"own tube d 100, t 6 with torsion",
         [](Model& m) {
             own(m, 7, {100, 6});
             seams(m, {{4, 0}});
             forces(m, {.nd = 20, .my = 3, .mz = 4, .vz = 30, .vy = 40, .mt = 1.5f});
             CheckWeldDetailing(m); // d and Am from the own dimensions
         },
         {13.0690, 176.9546, 176.9546, {}, {16.7885}, {6.2132}, {17.9013}, {}, 1, 0.8637}},
        {"CHS 168.3 x 8 with torsion",
         [](Model& m) {
             m.ProfileFamily = 22;
             m.SectionD = 168.3;
             m.TorsionArea = 222.4644f;
             seams(m, {{5, 0}});
             forces(m, {.nd = -120, .my = 9, .mz = 6, .vz = 60, .vy = -25, .mt = 6});
         },
         {27.2219, 1022.791, 1022.791, {}, {13.8364}, {5.0849}, {14.7411}, {}, 1, 0.7112}},
        {"equal angle 100 x 10",
         [](Model& m) {
             section(m, 12, 100, 100, 10, 10, 12);
             seams(m, {{5, 100}, {4, 78}, {5, 100}, {4, 78}});
             forces(m, {.nd = 30, .my = 1.5, .mz = 0.8, .vz = 20, .vy = 10});
         },
         {16.24,
          164.797,
          164.797,
          {},
          {10.316, 9.132, 7.828, 7.197},
          {1.232, 1.232, 2.463, 2.463},
          {10.389, 9.215, 8.206, 7.607},
          {},
          1,
          0.501}},
        {"equal angle in compression",
         [](Model& m) {
             section(m, 29, 100, 100, 10, 10, 12);
             m.OwnSectionShape = 3;
             seams(m, {{5, 100}, {4, 78}, {5, 100}, {4, 78}});
             forces(m, {.nd = -30, .my = 1.5, .mz = 0.8, .vz = 20, .vy = 10});
         },
         {{}, {}, {}, {}, {5.513, 4.329, 12.631, 12.000}, {}, {}, {}, 3, 0.621}},
        {"unequal angle 100 x 50 x 8",
         [](Model& m) {
             section(m, 13, 50, 100, 8, 8, 9);
             seams(m, {{4, 50}, {4, 33}, {4, 100}, {4, 83}});
             forces(m, {.nd = 20, .my = 1.2, .mz = 0.3, .vz = 15, .vy = 5});
         },
         {10.64,
          112.865,
          21.093,
          {},
          {14.848, 13.742, 8.219, 6.740},
          {1.506, 1.506, 2.049, 2.049},
          {14.924, 13.824, 8.470, 7.044},
          {},
          1,
          0.720}},
        {"unequal angle in compression",
         [](Model& m) {
             section(m, 13, 50, 100, 8, 8, 9);
             seams(m, {{4, 50}, {4, 33}, {4, 100}, {4, 83}});
             forces(m, {.nd = -20, .my = 1.2, .mz = 0.3, .vz = 15, .vy = 5});
         },
         {{}, {}, {}, {}, {9.961, 8.855, 13.106, 11.627}, {}, {10.074, 8.982, 13.265, 11.806}, {}, 3, 0.640}},
        {"channel 200 x 80",
         [](Model& m) {
             section(m, 15, 80, 200, 11, 6, 13);
             seams(m, {{4, 80}, {4, 61}, {3, 200}, {3, 152}});
             forces(m, {.nd = 50, .my = 10, .mz = 2, .vz = 40, .vy = 5});
         },
         {21.84,
          {},
          146.716,
          {},
          {17.527, 16.690, 8.595, 5.951},
          {0.443, 0.443, 3.788, 3.788},
          {17.532, 16.696, 9.393, 7.055},
          {},
          1,
          0.846}},
        {"channel with Mzd reversed",
         [](Model& m) {
             section(m, 15, 80, 200, 11, 6, 13);
             seams(m, {{4, 80}, {4, 61}, {3, 200}, {3, 152}});
             forces(m, {.nd = 50, .my = 10, .mz = -2, .vz = 40, .vy = 5});
         },
         {{}, {}, {}, {}, {13.174, 12.111, 13.174, 10.530}, {}, {}, {}, 3, 0.661}},
        {"T 50",
         [](Model& m) {
             section(m, 23, 50, 50, 6, 6, 6);
             m.SeamLaMax[2] = 13;
             seams(m, {{4, 50}, {3, 13}, {3, 38}});
             forces(m, {.nd = 20, .my = 0.3, .mz = 0.1, .vz = 10, .vy = 4});
         },
         {5.06,
          13.712,
          6.3557,
          {},
          {11.145, 9.360, 4.201},
          {1.439, 1.439, 4.386},
          {11.237, 9.470, 6.073},
          {},
          1,
          0.542}},
        {"T 50 with Myd reversed",
         [](Model& m) {
             section(m, 23, 50, 50, 6, 6, 6);
             m.SeamLaMax[2] = 13;
             seams(m, {{4, 50}, {3, 13}, {3, 38}});
             forces(m, {.nd = 20, .my = -0.3, .mz = 0.1, .vz = 10, .vy = 4});
         },
         {{}, {}, {}, {}, {4.628, 5.468, 12.106}, {}, {4.846, 5.654, 12.876}, {}, 3, 0.621}},
        // Fully penetrated butt seam: 36 / 1.1 = 32.727 in tension and in
        // compression alike, sigma = 150 / (10 * 1) = 15, eta = 15 / 32.727
        // = 0.4583. A Y seam takes 0.8 * 32.727 = 26.182, eta 0.5729. a1 is
        // 0: its box is not asked for here.
        {"butt seam S355 in tension",
         [](Model& m) {
             s355(m);
             m.ProfileFamily = kPlatePlateFamily;
             m.PlateThickness = 10;
             seams(m, {{0, 100}});
             forces(m, {.nd = 150, .my = 50, .vz = 80});
         },
         {10, {}, {}, 32.727, {15}, {0}, {15}, {}, 1, 0.4583}},
        {"butt seam S355 in compression",
         [](Model& m) {
             s355(m);
             m.ProfileFamily = kPlatePlateFamily;
             m.PlateThickness = 10;
             seams(m, {{0, 100}});
             forces(m, {.nd = -150});
         },
         {10, {}, {}, 32.727, {15}, {0}, {15}, {}, 1, 0.4583}},
        {"Y butt seam S355 in compression",
         [](Model& m) {
             s355(m);
             m.ProfileFamily = kPlatePlateFamily;
             m.ButtSeamType = 5;
             m.PlateThickness = 10;
             seams(m, {{0, 100}});
             forces(m, {.nd = -150});
         },
         {10, {}, {}, 26.182, {15}, {0}, {15}, {}, 1, 0.5729}},
        // 50 / (2 * 0.4 * 6) = 10.417, and half of it on four seams.
        {"round bar to plate, two seams",
         [](Model& m) {
             m.ProfileFamily = kRoundBarPlateFamily;
             m.WeldVariant = 1;
             seams(m, {{4, 60}});
             forces(m, {.nd = -50});
         },
         {4.8, {}, {}, {}, {0}, {10.417}, {10.417}, {}, 1, 0.503}},
        {"round bar to plate, four seams",
         [](Model& m) {
             m.ProfileFamily = kRoundBarPlateFamily;
             m.WeldVariant = 2;
             seams(m, {{4, 60}});
             forces(m, {.nd = -50});
         },
         {9.6, {}, {}, {}, {0}, {5.208}, {5.208}, {}, 1, 0.2513}},
        // The bar's diameter takes no part: a negative one from a file gives
        // the two seams' 10,417 / 20,727 = 0,503 all the same.
        {"round bar to plate, negative diameter",
         [](Model& m) {
             m.ProfileFamily = kRoundBarPlateFamily;
             m.WeldVariant = 1;
             m.RoundBarDiameter = -20;
             seams(m, {{4, 60}});
             forces(m, {.nd = -50});
         },
         {4.8, {}, {}, {}, {0}, {10.417}, {10.417}, {}, 1, 0.503}},
    };
    return cases;
}

void expectNear(std::optional<double> want, double got, const char* what, int seam = 0)
{
    if (want) {
        EXPECT_NEAR(got, *want, 1e-3) << what << (seam ? " seam " + std::to_string(seam) : std::string());
    }
}

} // namespace

TEST(WeldStresses, WorkedExamples)
{
    for (const WorkedCase& c : workedCases()) {
        SCOPED_TRACE(c.name);
        Model m;
        c.set(m);
        ASSERT_EQ(m.SeamInputInvalid, 0);
        VerifyWeldStresses(m);
        const Expected& w = c.want;
        expectNear(w.area, m.WeldArea, "A,W");
        expectNear(w.inertiaY, m.WeldInertiaY, "Iy,W");
        expectNear(w.inertiaZ, m.WeldInertiaZ, "Iz,W");
        expectNear(w.strength, m.WeldDesignStrength, "sigma,w,R,d");
        for (std::size_t i = 0; i < w.sigma.size(); ++i)
            expectNear(w.sigma[i], m.WeldStressTable(1, int(i) + 1), "sigma", int(i) + 1);
        for (std::size_t i = 0; i < w.tau.size(); ++i)
            expectNear(w.tau[i], m.WeldStressTable(2, int(i) + 1), "tau", int(i) + 1);
        for (std::size_t i = 0; i < w.sigmaV.size(); ++i)
            expectNear(w.sigmaV[i], m.WeldStressTable(3, int(i) + 1), "sigma,v,W", int(i) + 1);
        for (std::size_t i = 0; i < w.eta.size(); ++i)
            expectNear(w.eta[i], m.WeldStressTable(3, int(i) + 1) / m.WeldDesignStrength, "eta", int(i) + 1);
        EXPECT_EQ(m.GoverningSeam, w.seam);
        EXPECT_NEAR(m.MaxUtilization, w.maxEta, 1e-3);
        EXPECT_EQ(m.NoSeamForNd | m.NoSeamForMy | m.NoSeamForMz | m.NoSeamForVz | m.NoSeamForVy | m.NoSeamForMt, 0);
        EXPECT_TRUE(m.resultLine.text.startsWith(QStringLiteral("max.Ausnutzung:  eta = ")));
    }
}

// The result line: two decimals in the user's separator, "1,00" always with
// its comma, the unrounded eta against 1, no seam number for the plates.
TEST(WeldStresses, ResultLine)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        QChar decimal;
        const char* text;
        platform::ColorValue colour;
    };
    const auto doubleT = [](Model& m) {
        own(m, 2, {50, 100, 6, 4, 7});
        seams(m, {{3, 50}, {3, 16}, {3, 70}});
        forces(m, {.nd = -20, .my = 2, .mz = 0.5, .vz = 30, .vy = -2});
        CheckWeldDetailing(m);
    };
    // Flat bar under N alone: both seams carry N / 9.6; 20 kN/cm² is the strength.
    const auto flatBar = [](double nd) {
        return [nd](Model& m) {
            strengthTwenty(m);
            own(m, 1, {20, 100});
            m.SectionT = 20;
            m.SectionH = 100;
            seams(m, {{4, 20}, {4, 100}});
            forces(m, {.nd = nd});
        };
    };
    // Round bar to plate, 2 * 0.5 * 10 = 10 cm²: tau = N / 10, exact.
    const auto plate = [](double nd) {
        return [nd](Model& m) {
            strengthTwenty(m);
            m.ProfileFamily = kRoundBarPlateFamily;
            seams(m, {{5, 100}});
            forces(m, {.nd = nd});
        };
    };
    const std::vector<Case> cases = {
        {"worked double T", doubleT, ',', "max.Ausnutzung:  eta = 0,97 <= 1,00 an Naht Nummer 1", kBlack},
        {"decimal point", doubleT, '.', "max.Ausnutzung:  eta = 0.97 <= 1,00 an Naht Nummer 1", kBlack},
        {"1.004, a tie of both seams", flatBar(9.6 * 20.08), ',',
         "max.Ausnutzung:  eta = 1,00 > 1,00 an Naht Nummer 1 !!!", kRed},
        {"round bar bending at the seam's outer edge",
         [](Model& m) {
             own(m, 8, {20});
             m.SectionD = 20;
             seams(m, {{4, 100}});
             forces(m, {.nd = -30, .my = 0.2, .mz = 0.1, .vz = 10, .vy = -5});
         },
         ',', "max.Ausnutzung:  eta = 1,17 > 1,00 an Naht Nummer 1 !!!", kRed},
        {"plate exactly 1", plate(200), ',', "max.Ausnutzung:  eta = 1,00 <= 1,00 ", kBlack},
        {"plate 1.004", plate(200.8), ',', "max.Ausnutzung:  eta = 1,00 > 1,00 !!!", kRed},
        {"no forces", [](Model& m) { section(m, 7, 200, 200, 15, 9, 18); }, ',',
         "max.Ausnutzung:  eta = 0,00 <= 1,00 an Naht Nummer 1", kBlack},
        {"no family for own shape 11",
         [](Model& m) {
             m.ProfileFamily = kOwnSectionFamily;
             m.OwnSectionShape = 11;
             forces(m, {.nd = 10});
         },
         ',', "max.Ausnutzung:  eta = 0,00 <= 1,00 an Naht Nummer 1", kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Context::instance().setDecimalSeparator(c.decimal);
        Model m;
        c.set(m);
        VerifyWeldStresses(m);
        EXPECT_EQ(m.resultLine.text, QString::fromUtf8(c.text));
        EXPECT_EQ(m.resultLine.colour, c.colour);
    }
    platform::Context::instance().setDecimalSeparator(QChar(','));
}

// Each refusal: its flag alone, its red text, a table of zeros; the first in
// the order Myd, Mzd, torsion, Vz, Vy, Nd wins.
TEST(WeldStresses, Refusals)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        std::int16_t Model::*flag;
        const char* text;
    };
    const auto heb = [](Model& m) {
        section(m, 7, 200, 200, 15, 9, 18);
        m.SeamLaMax[2] = 77.5;
    };
    const char* my = "Zur Aufnahme von Myd steht keine Naht zur Verfügung! Bemessung nicht möglich!";
    const char* mz = "Zur Aufnahme von Mzd steht keine Naht zur Verfügung! Bemessung nicht möglich!";
    const char* vz
        = "In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung! Bemessung nicht möglich!";
    const char* vy
        = "In y-Richtung steht zur Aufnahme der Querkraft Vy keine Naht zur Verfügung! Bemessung nicht möglich!";
    const char* nd = "Zur Aufnahme von Nd steht keine Naht zur Verfügung! Bemessung nicht möglich!";
    const char* strength = "Die Bemessungsfestigkeit der Naht Sigma,v,W,Rd ist nicht größer als 0! Bemessung nicht möglich!";
    // Round bar to plate, two seams a 4, La 60, Nd -50: A,W 4,8 cm², tau
    // 10,417 kN/cm², which any strength of 0 or below would pass.
    const auto barToPlate = [](Model& m, double fy, float alpha, float gamma) {
        m.ProfileFamily = kRoundBarPlateFamily;
        m.WeldVariant = 1;
        m.SteelGrade = 3;
        m.YieldStrength = fy;
        m.WeldFactorAlpha = alpha;
        m.PartialFactorWeld = gamma;
        seams(m, {{4, 60}});
        forces(m, {.nd = -50});
    };
    const std::vector<Case> cases = {
        {"other material, alpha,W 0", [&](Model& m) { barToPlate(m, 240, 0, 1.1f); }, &Model::NoDesignStrength,
         strength},
        // 240 / 11 * -0,95 = -20,727: eta -0,50 before.
        {"other material, alpha,W -0,95", [&](Model& m) { barToPlate(m, 240, -0.95f, 1.1f); },
         &Model::NoDesignStrength, strength},
        {"other material, fy,k -240", [&](Model& m) { barToPlate(m, -240, 0.95f, 1.1f); }, &Model::NoDesignStrength,
         strength},
        {"S235, gamma,M 0",
         [&](Model& m) {
             barToPlate(m, 240, 0.95f, 0);
             m.SteelGrade = 1;
         },
         &Model::NoDesignStrength, strength},
        // Plate to plate takes no alpha,W: -240 / 11 = -21,818.
        {"plate to plate, fy,k -240",
         [&](Model& m) {
             barToPlate(m, -240, 0.95f, 1.1f);
             m.ProfileFamily = kPlatePlateFamily;
             m.PlateThickness = 10;
             seams(m, {{3, 100}});
             forces(m, {.nd = 150});
         },
         &Model::NoDesignStrength, strength},
        {"no seams, every force",
         [&](Model& m) {
             heb(m);
             seams(m, {});
             forces(m, {.nd = 5, .my = 1, .mz = 1, .vz = 1, .vy = 1});
         },
         &Model::NoSeamForMy, my},
        {"no seams, Mzd first after Myd",
         [&](Model& m) {
             heb(m);
             seams(m, {});
             forces(m, {.nd = 5, .mz = -1, .vz = 1, .vy = 1});
         },
         &Model::NoSeamForMz, mz},
        {"tube without seam 2 under torsion before Vz",
         [](Model& m) {
             section(m, 19, 100, 200, 5, 5, 7.5);
             m.TorsionArea = 200;
             seams(m, {{4, 80}});
             forces(m, {.nd = 5, .vz = 10, .mt = 1});
         },
         &Model::NoSeamForMt, "Zur Aufnahme von MTd müssen alle Schweißnahtdicken > 0 sein! Bemessung nicht möglich!"},
        {"I section without web seams, Vzd",
         [&](Model& m) {
             heb(m);
             seams(m, {{5, 200}, {5, 70}});
             forces(m, {.nd = 5, .my = 10, .vz = -20, .vy = 3});
         },
         &Model::NoSeamForVz, vz},
        {"I section without flange seams, Vyd",
         [&](Model& m) {
             heb(m);
             seams(m, {{0, 200}, {0, 70}, {4, 100}});
             forces(m, {.nd = 5, .my = 1, .vz = 20, .vy = 3});
         },
         &Model::NoSeamForVy, vy},
        {"I section without seams, Nd",
         [&](Model& m) {
             heb(m);
             seams(m, {});
             forces(m, {.nd = 50});
         },
         &Model::NoSeamForNd, nd},
        {"angle seams of no length, Nd",
         [](Model& m) {
             section(m, 12, 100, 100, 10, 10, 12);
             seams(m, {{5, 0}, {0, 0}, {5, 0}});
             forces(m, {.nd = 50});
         },
         &Model::NoSeamForNd, nd},
        {"round bar without seam, Vzd",
         [](Model& m) {
             own(m, 8, {20});
             m.SectionD = 20;
             seams(m, {});
             forces(m, {.nd = 5, .vz = 10});
         },
         &Model::NoSeamForVz, vz},
        {"round bar without seam, Nd",
         [](Model& m) {
             own(m, 8, {20});
             m.SectionD = 20;
             seams(m, {});
             forces(m, {.nd = -5});
         },
         &Model::NoSeamForNd, nd},
        {"round tube without seam under torsion",
         [](Model& m) {
             m.ProfileFamily = 22;
             m.SectionD = 100;
             m.TorsionArea = 78.54f;
             seams(m, {});
             forces(m, {.my = 3, .mt = 1});
         },
         &Model::NoSeamForMt, "Zur Aufnahme von MTd muss die Schweißnahtdicke > 0 sein! Bemessung nicht möglich!"},
        {"round tube without seam, Myd",
         [](Model& m) {
             m.ProfileFamily = 22;
             m.SectionD = 100;
             seams(m, {});
             forces(m, {.my = 3});
         },
         &Model::NoSeamForMy, my},
        {"round bar to plate without seam",
         [](Model& m) {
             m.ProfileFamily = kRoundBarPlateFamily;
             seams(m, {{0, 60}});
             forces(m, {.nd = 50});
         },
         &Model::NoSeamForNd, nd},
        // -100 mm * 10 mm and 100 mm * -10 mm: A,W -10 cm².
        {"butt seam of negative length",
         [](Model& m) {
             m.ProfileFamily = kPlatePlateFamily;
             m.PlateThickness = 10;
             seams(m, {{0, -100}});
             forces(m, {.nd = 50});
         },
         &Model::NoSeamForNd, nd},
        {"butt seam through a negative thickness",
         [](Model& m) {
             m.ProfileFamily = kPlatePlateFamily;
             m.PlateThickness = -10;
             seams(m, {{3, 100}});
             forces(m, {.nd = -50});
         },
         &Model::NoSeamForNd, nd},
        {"butt seam of no length",
         [](Model& m) {
             m.ProfileFamily = kPlatePlateFamily;
             seams(m, {{3, 0}});
             forces(m, {.nd = 50});
         },
         &Model::NoSeamForNd, nd},
    };
    std::int16_t Model::*const flags[] = {&Model::NoSeamForMy, &Model::NoSeamForMz, &Model::NoSeamForMt,
                                          &Model::NoSeamForVz, &Model::NoSeamForVy, &Model::NoSeamForNd,
                                          &Model::NoDesignStrength};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.set(m);
        VerifyWeldStresses(m);
        for (auto f : flags)
            EXPECT_EQ(m.*f, f == c.flag ? -1 : 0);
        EXPECT_EQ(m.resultLine.text, QString::fromUtf8(c.text));
        EXPECT_EQ(m.resultLine.colour, kRed);
        for (int row = 1; row <= 3; ++row)
            for (int seam = 1; seam <= kSeamCount; ++seam)
                EXPECT_EQ(m.WeldStressTable(row, seam), 0.0f);
        EXPECT_EQ(m.MaxUtilization, 0);
    }
}

// S235 and S355 take 0,95 and 0,80 whatever alpha,W is stored: round bar to
// plate, a 4, La 60, Nd -50: tau = 50 / 4,8 = 10,417 kN/cm²;
// S235: 240 / 11 * 0,95 = 20,727, eta 0,503; S355: 360 / 11 * 0,8 = 26,182,
// eta 0,398.
TEST(WeldStresses, SteelGradesIgnoreTheStoredWeldFactor)
{
    const struct {
        std::int16_t grade;
        double fy;
        float alpha;
        double strength, eta;
    } cases[] = {{1, 240, -0.95f, 20.727, 0.503}, {1, 240, 0, 20.727, 0.503}, {2, 360, 0, 26.182, 0.398}};
    for (const auto& c : cases) {
        Model m;
        m.ProfileFamily = kRoundBarPlateFamily;
        m.WeldVariant = 1;
        m.SteelGrade = c.grade;
        m.YieldStrength = c.fy;
        m.WeldFactorAlpha = c.alpha;
        seams(m, {{4, 60}});
        forces(m, {.nd = -50});
        VerifyWeldStresses(m);
        EXPECT_NEAR(m.WeldDesignStrength, c.strength, 1e-3) << c.grade << " " << c.alpha;
        EXPECT_NEAR(m.MaxUtilization, c.eta, 1e-3) << c.grade << " " << c.alpha;
        EXPECT_EQ(m.NoDesignStrength, 0);
        EXPECT_EQ(m.resultLine.colour, kBlack);
    }
}

// A refusal of Vz comes after the zero guard; a later run starts afresh.
TEST(WeldStresses, ZeroGuardBeforeShearRefusalAndFreshRun)
{
    Model m;
    section(m, 17, 100, 100, 4, 4, 6);
    seams(m, {});
    forces(m, {.vz = 10});
    VerifyWeldStresses(m);
    EXPECT_EQ(m.NoSeamForVz, -1);
    EXPECT_EQ(m.WeldInertiaY, 0.0000001);
    EXPECT_EQ(m.WeldInertiaZ, 0.0000001);

    // 10 / (2 * 0.4 * 8) = 1.5625 on seam 2 alone.
    seams(m, {{4, 80}, {4, 80}});
    VerifyWeldStresses(m);
    EXPECT_EQ(m.NoSeamForVz, 0);
    EXPECT_NEAR(m.WeldStressTable(2, 2), 1.5625, 1e-6);
    EXPECT_EQ(m.WeldStressTable(2, 1), 0.0f);
}

// A seam of thickness 0 takes no part and a4 never counts on an I section;
// a negative shear force flips tau only.
TEST(WeldStresses, AbsentSeamsAndShearSign)
{
    const auto run = [](float a4, double vy, float a2) {
        Model m;
        own(m, 2, {50, 100, 6, 4, 7});
        seams(m, {{3, 50}, {a2, 16}, {3, 70}, {a4, 40}});
        forces(m, {.nd = -20, .my = 2, .mz = 0.5, .vz = 30, .vy = vy});
        CheckWeldDetailing(m);
        VerifyWeldStresses(m);
        return m;
    };
    const Model base = run(0, -2, 3);
    const Model withA4 = run(5, -2, 3);
    const Model flipped = run(0, 2, 3);
    for (int seam = 1; seam <= 3; ++seam) {
        EXPECT_EQ(withA4.WeldStressTable(3, seam), base.WeldStressTable(3, seam));
        EXPECT_EQ(flipped.WeldStressTable(2, seam),
                  seam < 3 ? -base.WeldStressTable(2, seam) : base.WeldStressTable(2, seam));
        EXPECT_EQ(flipped.WeldStressTable(3, seam), base.WeldStressTable(3, seam));
    }
    EXPECT_EQ(withA4.WeldStressTable(3, 4), 0.0f);
    // Without seam 2: A,W = 3 + 4.2 = 7.2 cm², its column stays zero.
    const Model noSeam2 = run(0, -2, 0);
    EXPECT_NEAR(noSeam2.WeldArea, 7.2, 1e-4);
    EXPECT_EQ(noSeam2.WeldStressTable(3, 2), 0.0f);
}
