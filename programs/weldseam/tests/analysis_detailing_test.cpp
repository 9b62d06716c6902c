#include "programs/weldseam/analysis/detailing.h"
#include "programs/weldseam/analysis/stresses.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace weldseam;

namespace {

void section(Model& m, int family, double b, double h, double t, double s, double r, double r2 = 0)
{
    m.ProfileFamily = std::int16_t(family);
    m.SectionB = b;
    m.SectionH = h;
    m.SectionT = t;
    m.SectionS = s;
    m.SectionR = r;
    m.SectionR2 = r2;
}

void own(Model& m, int shape, std::vector<float> dims)
{
    m.ProfileFamily = kOwnSectionFamily;
    m.OwnSectionShape = std::int16_t(shape);
    for (std::size_t i = 0; i < dims.size(); ++i)
        m.OwnSectionDims(int(i) + 1) = dims[i];
}

void seams(Model& m, std::vector<std::pair<float, float>> aLa)
{
    for (int i = 1; i <= kSeamCount; ++i) {
        const auto v = i <= int(aLa.size()) ? aLa[std::size_t(i - 1)] : std::pair<float, float>{0, 0};
        m.SeamDims(1, i) = v.first;
        m.SeamDims(2, i) = v.second;
    }
}

Model ipeLike()
{
    Model m;
    section(m, 1, 100, 200, 8.5, 5.6, 12);
    return m;
}

struct LimitCase {
    const char* name;
    std::function<void(Model&)> set;
    std::vector<double> laMax, aMin, aMax; // per seam; one value stands for all seams
    int seamCount;
};

double at(const std::vector<double>& v, int seam)
{
    return v.size() == 1 ? v[0] : v[std::size_t(seam - 1)];
}

} // namespace

// Limits worked out by hand: sqrt(x) - 0.5 and 0.7 x to one decimal, halves
// to even, at least 2; lengths from the faces of the section.
TEST(WeldDetailing, LimitsFollowTheSectionOfEachFamily)
{
    const std::vector<LimitCase> cases = {
        {"HEB-like",
         [](Model& m) { section(m, 7, 200, 200, 15, 9, 18); },
         {200, 77.5, 134},
         {3.4, 3.4, 2.5},
         {10.5, 10.5, 6.3},
         3},
        {"IPE-like",
         [](Model& m) { section(m, 1, 100, 200, 8.5, 5.6, 12); },
         {100, 35.2, 159},
         {2.4, 2.4, 2.0},
         {5.9, 5.9, 3.9},
         3},
        {"narrow I",
         [](Model& m) { section(m, 28, 90, 200, 11.3, 8.5, 4.5); },
         {90, 36.2, 168.4},
         {2.9, 2.9, 2.4},
         {7.9, 7.9, 5.9},
         3},
        {"equal angle", [](Model& m) { section(m, 12, 100, 100, 10, 10, 12, 6); }, {100, 72, 100, 72}, {2.7}, {7.0}, 4},
        {"unequal angle",
         [](Model& m) { section(m, 13, 40, 80, 6, 6, 7, 3.5); },
         {40, 23.5, 80, 63.5},
         {2.0},
         {4.2},
         4},
        {"channel",
         [](Model& m) { section(m, 14, 55, 120, 9, 7, 9); },
         {55, 39, 120, 84},
         {2.5, 2.5, 2.1, 2.1},
         {6.3, 6.3, 4.9, 4.9},
         4},
        {"hollow", [](Model& m) { section(m, 19, 100, 50, 4, 4, 6); }, {88, 38}, {2.0}, {2.8}, 2},
        {"T row 1", [](Model& m) { section(m, 23, 20, 20, 3, 3, 3, 2); }, {20, 3.5, 14}, {2.0}, {2.1}, 3},
        {"half section",
         [](Model& m) { section(m, 26, 200, 200, 15, 9, 18); },
         {200, 77.5, 167},
         {3.4, 3.4, 2.5},
         {10.5, 10.5, 6.3},
         3},
        {"own flat bar",
         [](Model& m) {
             own(m, 1, {10, 100});
         },
         {10, 100},
         {2.7},
         {7.0},
         2},
        {"own I",
         [](Model& m) {
             own(m, 2, {200, 400, 12, 9, 21});
         },
         {200, 74.5, 334},
         {3.0, 3.0, 2.5},
         {8.4, 8.4, 6.3},
         3},
        {"own equal angle",
         [](Model& m) {
             own(m, 3, {100, 10, 12});
         },
         {100, 78, 100, 78},
         {2.7},
         {7.0},
         4},
        {"own unequal angle",
         [](Model& m) {
             own(m, 4, {100, 60, 8, 10});
         },
         {100, 82, 60, 42},
         {2.3},
         {5.6},
         4},
        {"own square tube",
         [](Model& m) {
             own(m, 5, {100, 6, 9});
         },
         {82, 82},
         {2.0},
         {4.2},
         2},
        {"own rectangular tube",
         [](Model& m) {
             own(m, 6, {120, 80, 5, 7.5f});
         },
         {105, 65},
         {2.0},
         {3.5},
         2},
        {"own T",
         [](Model& m) {
             own(m, 9, {100, 100, 10, 8, 10});
         },
         {100, 36, 80},
         {2.7, 2.7, 2.3},
         {7.0, 7.0, 5.6},
         3},
        {"own channel",
         [](Model& m) {
             own(m, 10, {80, 200, 10, 6});
         },
         {80, 74, 200, 180},
         {2.7, 2.7, 2.0, 2.0},
         {7.0, 7.0, 4.2, 4.2},
         4},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.set(m);
        seams(m, {});
        CheckWeldDetailing(m);
        for (int i = 1; i <= c.seamCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(m.SeamLaMax[std::size_t(i)], at(c.laMax, i), 1e-5);
            EXPECT_NEAR(m.SeamAMin[std::size_t(i)], at(c.aMin, i), 1e-5);
            EXPECT_NEAR(m.SeamAMax[std::size_t(i)], at(c.aMax, i), 1e-5);
            EXPECT_TRUE(m.SeamLimitsSet[std::size_t(i)]);
            EXPECT_TRUE(m.SeamLengthLimitSet[std::size_t(i)]);
            // Every face shorter than 30 mm cuts the smallest length back to it.
            EXPECT_NEAR(m.SeamLaMin[std::size_t(i)], std::min(30.0, at(c.laMax, i)), 1e-5);
        }
        for (int i = c.seamCount + 1; i <= kSeamCount; ++i)
            EXPECT_FALSE(m.SeamLimitsSet[std::size_t(i)]);
        EXPECT_EQ(m.DefectCount, 0);
        EXPECT_EQ(m.SeamInputInvalid, 0);
    }
}

TEST(WeldDetailing, SeamsAllRoundHaveThicknessLimitsOnly)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        double aMin, aMax;
    };
    const std::vector<Case> cases = {
        {"tube", [](Model& m) { section(m, 21, 0, 0, 10, 0, 0); }, 2.7, 7.0},
        {"own tube",
         [](Model& m) {
             own(m, 7, {100, 4});
         },
         2.0, 2.8},
        {"own round bar", [](Model& m) { own(m, 8, {20}); }, 2.0, 14.0},
        {"round bar to plate",
         [](Model& m) {
             m.ProfileFamily = kRoundBarPlateFamily;
             m.PlateThickness = 10;
         },
         2.7, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.SeamLaMax.fill(10);
        c.set(m);
        seams(m, {{3, 99999}});
        CheckWeldDetailing(m);
        EXPECT_NEAR(m.SeamAMin[1], c.aMin, 1e-9);
        EXPECT_NEAR(m.SeamAMax[1], c.aMax, 1e-9);
        EXPECT_TRUE(m.SeamLimitsSet[1]);
        EXPECT_FALSE(m.SeamLengthLimitSet[1]);
        EXPECT_EQ(m.SeamLaMax[1], 10); // left as the earlier run had it
        EXPECT_EQ(m.SeamInputInvalid, 0);
    }
    // The area inside the tube's outer circle and the own rectangle, in cm².
    Model m;
    own(m, 7, {100, 4});
    CheckWeldDetailing(m);
    EXPECT_NEAR(m.TorsionArea, 78.5398, 1e-3);
    own(m, 6, {120, 80, 5, 7.5f});
    CheckWeldDetailing(m);
    EXPECT_FLOAT_EQ(m.TorsionArea, 96.0f);
}

TEST(WeldDetailing, TextsOfDefectsAndStops)
{
    Model m = ipeLike();
    seams(m, {{6, 100}, {3, 35}, {3, 150}});
    CheckWeldDetailing(m);
    ASSERT_EQ(m.DefectCount, 1);
    EXPECT_EQ(m.DefectList[1], QStringLiteral("Nahtdicke a1 ist unzulässig, max. 5,9 mm zulässig!  "));
    EXPECT_EQ(m.DefectsPresent, -1);
    EXPECT_EQ(m.SeamInputInvalid, 0);
    EXPECT_TRUE(m.resultLine.text.isEmpty());

    seams(m, {{3, 100}, {3, 36}, {3, 150}});
    CheckWeldDetailing(m);
    EXPECT_EQ(m.SeamInputInvalid, -1);
    EXPECT_EQ(m.resultLine.text, QStringLiteral("Nahtlänge La2 ist unzulässig, max. 35,2 mm zulässig! Bitte ändern!"));
    m.resultLine = ResultLine{};
    seams(m, {{3, 100}, {3, 35.2f}, {3, 150}});
    CheckWeldDetailing(m);
    EXPECT_EQ(m.SeamInputInvalid, 0);
    EXPECT_EQ(m.DefectCount, 0);

    // Values equal to their limits pass: 6.3 from the web of 9 mm.
    Model heb;
    section(heb, 7, 200, 200, 15, 9, 18);
    seams(heb, {{10.5f, 200}, {3.4f, 77.5f}, {6.3f, 134}});
    CheckWeldDetailing(heb);
    EXPECT_EQ(heb.DefectCount, 0);
    EXPECT_EQ(heb.SeamInputInvalid, 0);

    Model flat;
    own(flat, 1, {10, 100});
    seams(flat, {{0, 0}, {8, 60}});
    CheckWeldDetailing(flat);
    ASSERT_EQ(flat.DefectCount, 1);
    EXPECT_EQ(flat.DefectList[1], QStringLiteral("Nahtdicke a2 ist unzulässig, max. 7,0 mm zulässig! Bitte ändern!"));
    seams(flat, {{4, 12}, {4, 60}});
    CheckWeldDetailing(flat);
    EXPECT_EQ(flat.resultLine.text,
              QStringLiteral("Nahtlänge La1 ist unzulässig, max. 10,0 mm zulässig! Bitte ändern!"));

    Model plate;
    plate.ProfileFamily = kRoundBarPlateFamily;
    plate.PlateThickness = 10;
    seams(plate, {{0, 3}});
    CheckWeldDetailing(plate);
    ASSERT_EQ(plate.DefectCount, 1);
    EXPECT_EQ(plate.DefectList[1], QStringLiteral("Nahtdicke a1 = 0 --> unzulässig!"));
    EXPECT_EQ(plate.SeamInputInvalid, 0);
    seams(plate, {{6, 35}});
    CheckWeldDetailing(plate);
    EXPECT_EQ(plate.DefectCount, 0);
    EXPECT_EQ(plate.resultLine.text,
              QStringLiteral("Nahtlänge La1 ist unzulässig, min. 36,0 mm erforderlich! Bitte ändern!"));
    plate.resultLine = ResultLine{};
    seams(plate, {{6, 5000}});
    CheckWeldDetailing(plate);
    EXPECT_EQ(plate.SeamInputInvalid, 0);

    // The own tube's texts, and the suite's decimal point where it is set.
    Model tube;
    own(tube, 7, {100, 10});
    seams(tube, {{2.5f, 0}});
    platform::Context::instance().setDecimalSeparator(QChar('.'));
    CheckWeldDetailing(tube);
    platform::Context::instance().setDecimalSeparator(QChar(','));
    ASSERT_EQ(tube.DefectCount, 1);
    EXPECT_EQ(tube.DefectList[1],
              QStringLiteral("Nahtdicke a1 ist unzulässig, min. 2.7 mm erforderlich! Bitte ändern!"));
    EXPECT_EQ(tube.SeamInputInvalid, 0);
}

TEST(WeldDetailing, OrderOfTestsAndTheirGuards)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> set;
        std::vector<QString> defects;
        QString stop;
    };
    const auto ipe = [](Model& m) { section(m, 1, 100, 200, 8.5, 5.6, 12); };
    const auto angle = [](Model& m) { section(m, 13, 40, 80, 6, 6, 7, 3.5); };
    const std::vector<Case> cases = {
        {"a1 too thick and La3 too long",
         [&](Model& m) {
             ipe(m);
             seams(m, {{6, 100}, {0, 0}, {3, 160}});
         },
         {QStringLiteral("Nahtdicke a1 ist unzulässig, max. 5,9 mm zulässig!  ")},
         QStringLiteral("Nahtlänge La3 ist unzulässig, max. 159,0 mm zulässig! Bitte ändern!")},
        {"all of A before B, all of C before D",
         [&](Model& m) {
             ipe(m);
             seams(m, {{2, 10}, {0, 0}, {4, 160}});
         },
         {QStringLiteral("Nahtdicke a3 ist unzulässig, max. 3,9 mm zulässig!  "),
          QStringLiteral("Nahtdicke a1 ist unzulässig, min. 2,4 mm erforderlich!  ")},
         QStringLiteral("Nahtlänge La3 ist unzulässig, max. 159,0 mm zulässig! Bitte ändern!")},
        {"a present seam without length",
         [&](Model& m) {
             ipe(m);
             seams(m, {{3, 0}, {3, 35}});
         },
         {},
         QStringLiteral("Nahtlänge La1 ist unzulässig, min. 30,0 mm erforderlich! Bitte ändern!")},
        {"absent seams say nothing",
         [&](Model& m) {
             ipe(m);
             seams(m, {{0, 5000}, {0, 1}, {0, 0}, {0, 7}});
         },
         {},
         QString()},
        {"La1 short, La4 long: C speaks first",
         [&](Model& m) {
             angle(m);
             seams(m, {{3, 10}, {0, 0}, {0, 0}, {3, 70}});
         },
         {},
         QStringLiteral("Nahtlänge La4 ist unzulässig, max. 63,5 mm zulässig! Bitte ändern!")},
        {"short face: the one length that passes",
         [&](Model& m) {
             angle(m);
             seams(m, {{0, 0}, {4, 23}});
         },
         {},
         QStringLiteral("Nahtlänge La2 ist unzulässig, min. 23,5 mm erforderlich! Bitte ändern!")},
        {"seam 4 alone below its minimum",
         [](Model& m) {
             section(m, 12, 100, 100, 10, 10, 12, 6);
             seams(m, {{0, 0}, {0, 0}, {0, 0}, {2.5f, 50}});
         },
         {QStringLiteral("Nahtdicke a4 ist unzulässig, min. 2,7 mm erforderlich!  ")},
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        c.set(m);
        CheckWeldDetailing(m);
        ASSERT_EQ(m.DefectCount, int(c.defects.size()));
        for (std::size_t i = 0; i < c.defects.size(); ++i)
            EXPECT_EQ(m.DefectList[i + 1], c.defects[i]);
        EXPECT_EQ(m.DefectsPresent, c.defects.empty() ? 0 : -1);
        EXPECT_EQ(m.SeamInputInvalid, c.stop.isEmpty() ? 0 : -1);
        EXPECT_EQ(m.resultLine.text, c.stop);
    }
}

TEST(WeldDetailing, SmallestLengthIsSixTimesTheThicknessAbove30)
{
    Model m = ipeLike();
    seams(m, {{5, 100}, {5.5f, 35}, {0, 150}, {7, 0}});
    CheckWeldDetailing(m);
    EXPECT_EQ(m.SeamLaMin[1], 30);
    EXPECT_EQ(m.SeamLaMin[2], 33);
    EXPECT_EQ(m.SeamLaMin[3], 30);
    // Seam 4 is not an I section's: the preamble's value, no test.
    EXPECT_EQ(m.SeamLaMin[4], 42);
    EXPECT_EQ(m.SeamInputInvalid, 0);
}

TEST(WeldDetailing, OutsideTheRulesOnlyThePreambleRuns)
{
    for (auto set : std::vector<std::function<void(Model&)>>{
             [](Model& m) { m.ProfileFamily = kPlatePlateFamily; },
             [](Model& m) { m.ProfileFamily = 0; },
             [](Model& m) { m.ProfileFamily = 32; },
             [](Model& m) {
                 own(m, 11, {10, 10});
             },
             [](Model& m) {
                 own(m, 0, {10, 10});
             },
         }) {
        Model m;
        m.SeamAMin.fill(9);
        m.SeamAMax.fill(9);
        m.SeamLaMax.fill(9);
        m.DefectCount = 3;
        m.DefectsPresent = m.SeamInputInvalid = -1;
        set(m);
        seams(m, {{20, 1}, {6, 1}});
        CheckWeldDetailing(m);
        EXPECT_EQ(m.DefectCount, 0);
        EXPECT_EQ(m.DefectsPresent, 0);
        EXPECT_EQ(m.SeamInputInvalid, 0);
        EXPECT_EQ(m.SeamAMin[1], 9);
        EXPECT_EQ(m.SeamAMax[2], 9);
        EXPECT_EQ(m.SeamLaMax[1], 9);
        EXPECT_EQ(m.SeamLaMin[1], 120);
        EXPECT_EQ(m.SeamLaMin[2], 36);
        EXPECT_EQ(m.SeamLimitsSet, (std::array<bool, kSeamCount + 1>{}));
    }
}

// A negative dimension of an own section stops the calculation only where
// the stresses would come out wrong under the forces present (a negative
// lever of a present seam's bending stress, the tube's torsion area against
// its shear, the ring's area), and only after the shape's limits and tests
// have run: where they stop first, their text speaks. Angles, T and channel
// sections take a negative value as it stands. S235, gamma,M 1,1:
// sigma,Rd = 24 / 1,1 x 0,95 = 20,727 kN/cm².
TEST(WeldDetailing, NegativeOwnSectionDimensionStopsOnlyWhereTheStressesNeedIt)
{
    const QString negative = QStringLiteral("Negative Profilabmessungen sind unzulässig! Bitte ändern!");
    const std::vector<std::pair<float, float>> all{{4, 40}, {4, 40}, {4, 40}, {4, 40}};
    const std::vector<std::pair<float, float>> two{{4, 40}, {4, 40}};
    struct Forces {
        double N = 0, My = 0, Mz = 0, Vz = 0, Vy = 0;
        float Mt = 0;
    };
    const Forces n{50};
    const Forces every{50, 2, 0.1, 10, 5};
    const struct {
        int shape;
        std::vector<float> dims;
        std::vector<std::pair<float, float>> seams;
        Forces forces;
        // Empty: no stop; otherwise the start of the stop text.
        const char* stop;
        // Without a stop: eta by hand, or below 0 where not checked.
        double eta = -1;
    } cases[] = {
        // Tube and round bar: the ring's area pi a1 (d/10 + a1) turns wrong
        // with d; the torsion alone takes d squared: MTd 1 kNm on
        // Am = pi 10² / 4 = 78,54 cm², a1 0,4 cm: 100 / (2 x 78,54 x 0,4)
        // = 1,592 kN/cm², eta 0,077.
        {7, {-100, 5, 0, 0, 0}, all, n, "Negative"},
        {7, {-100, 5, 0, 0, 0}, all, {0, 0, 0, 0, 0, 1}, "", 0.0768},
        {7, {-100, 5, 0, 0, 0}, all, {}, "", 0},
        {7, {100, -5, -1, -1, -1}, all, every, ""},
        {8, {-20, 0, 0, 0, 0}, all, {0, 0, 0, 10}, "Negative"},
        {8, {-20, 0, 0, 0, 0}, all, {}, "", 0},
        {8, {20, -1, -1, -1, -1}, all, every, ""},
        // Flat bar t 20, h -100, a1 4 / La1 20: A = 2 x 0,4 x 2 = 1,6 cm²,
        // Iy = 1,6 x 5² = 40 cm^4. Nd 50, Myd 2: 50 / 1,6 + 200 / 40 x 5
        // = 56,25 is due, h -100 gives 6,25. Nd 20 alone: 12,5, eta 0,603.
        {1, {20, -100, 0, 0, 0}, {{4, 20}}, {50, 2}, "Negative"},
        {1, {20, -100, 0, 0, 0}, {{4, 20}}, {20}, "", 0.6031},
        // Myd 2 alone: -25, its size as with h 100, eta 1,206. Mzd 0,1 with
        // it: Iz = 1,6 x 2² / 12 = 0,533 cm^4, +10 / 0,533 x 1 = 18,75.
        {1, {20, -100, 0, 0, 0}, {{4, 20}}, {0, 2}, "", 25 / 20.7273},
        {1, {20, -100, 0, 0, 0}, {{4, 20}}, {0, 2, 0.1}, "Negative"},
        {1, {20, -100, 0, 0, 0}, {{4, 20}, {4, 40}}, {50, 2}, "Nahtlänge La2 ist unzulässig, max. -100"},
        // t negative: only seam 2's lever for Mzd. Seam 2 alone (4 / 40):
        // A = 3,2 cm², Iz = 3,2 x 1² = 3,2 cm^4; Mzd 0,1 alone: -10 / 3,2
        // = -3,125, eta 0,151. Myd 2 with it: Iy = 3,2 x 4² / 12 = 4,267 cm^4,
        // +200 / 4,267 x 2 = 93,75.
        {1, {-20, 100, 0, 0, 0}, {{0, 0}, {4, 40}}, {10, 0, 0.1}, "Negative"},
        {1, {-20, 100, 0, 0, 0}, {{0, 0}, {4, 40}}, {0, 0, 0.1}, "", 3.125 / 20.7273},
        {1, {-20, 100, 0, 0, 0}, {{0, 0}, {4, 40}}, {0, 2, 0.1}, "Negative"},
        {1, {-20, 100, 0, 0, 0}, {{0, 0}, {4, 40}}, {10, 2, 0, 10}, ""},
        {1, {20, 100, -1, -1, -1}, {{4, 20}, {4, 40}}, every, ""},
        // I section: h is the lever of seams 1 and 2 for Myd, s that of the
        // web seams for Mzd; t and r only move seam 2 outwards. A web seam
        // alone, a3 4 / La3 300: A = 2 x 12 = 24 cm², Nd 50: 2,083, eta 0,101.
        {2, {150, 400, 8.5, 6.5, -12}, all, every, ""},
        {2, {150, 400, -8.5, 6.5, 12}, all, every, "Negative"},
        {2, {150, 400, -8.5, 6.5, 12}, all, {50, 0, 0.1, 10, 5}, ""},
        {2, {150, -400, 8.5, 6.5, 12}, two, {50, 2}, "Negative"},
        // Myd 2 alone with h -400: seam 2's lever -(20 + 0,85) = -20,85 cm
        // stands beyond seam 1's 20 cm, where h 400 gives 19,15: Iy 4062,22
        // for 3627,02 cm^4 and eta 0,0495 for 1,1028 / 20,727 = 0,0532.
        // With t negative as well both levers are only mirrored.
        {2, {150, -400, 8.5, 6.5, 12}, two, {0, 2}, "Negative"},
        {2, {150, -400, -8.5, 6.5, 12}, two, {0, 2}, "", 1.10281 / 20.7273},
        {2, {150, -400, 8.5, 6.5, 12}, two, {0, 2, 0.1}, "Negative"},
        // r -300 puts seam 2 (alone, 4 / 40) left of the web: c = 75 - 3,25
        // + 300 = 371,8, centre (-300 + 3,25 + 185,9) / 10 = -11,085 cm,
        // Iz = 4 x (1,6 x 4² / 12 + 1,6 x 11,085²) = 794,948 cm^4. Mzd 1
        // alone: 100 / 794,948 x (-11,085 + 2) = -1,1429, eta 0,0551.
        {2, {150, 400, 8.5, 6.5, -300}, {{0, 0}, {4, 40}}, {0, 0, 1}, "", 1.14285 / 20.7273},
        {2, {150, 400, 8.5, 6.5, -300}, {{0, 0}, {4, 40}}, {50, 0, 1}, "Negative"},
        // With h -400 Mzd and Vyd stand: A = Ay = 9,6 cm², y2 = (12 + 3,25
        // + 59,8 / 2) / 10 = 4,515 cm, Iz = 2 x 1,6 x 4² / 12 + 4 x (1,6 x
        // 4² / 12 + 1,6 x 4,515²) = 143,265 cm^4; seam 1: 50 / 9,6 + 10 /
        // 143,265 x 7,5 = 5,732, tau 5 / 9,6 = 0,521, eta 5,755 / 20,727 = 0,278.
        {2, {150, -400, 8.5, 6.5, 12}, two, {50, 0, 0.1, 0, 5}, "", 0.2777},
        // s -6.5, web seams alone: Iz = 24 x 0,325² = 2,535 cm^4; Mzd 0,1
        // alone: -10 / 2,535 x 0,325 = -1,282, eta 0,0619. Myd 2 with it:
        // Iy = 24 x 30² / 12 = 1800 cm^4, +200 / 1800 x 15 = 1,667.
        {2, {150, 400, 8.5, -6.5, 12}, {{0, 0}, {0, 0}, {4, 300}}, {50, 0, 0.1}, "Negative"},
        {2, {150, 400, 8.5, -6.5, 12}, {{0, 0}, {0, 0}, {4, 300}}, {0, 0, 0.1}, "", 1.28205 / 20.7273},
        {2, {150, 400, 8.5, -6.5, 12}, {{0, 0}, {0, 0}, {4, 300}}, {0, 2, 0.1}, "Negative"},
        {2, {150, 400, 8.5, -6.5, 12}, {{0, 0}, {0, 0}, {4, 300}}, {50, 2}, "", -1},
        {2, {150, 400, 8.5, -6.5, 12}, {{0, 0}, {0, 0}, {4, 300}}, n, "", 0.1005},
        // Equal angle b 100, t 10, r -5, seam 1 alone (4 / 100): 1,3 x 50 / 4
        // = 16,25, eta 0,784; r only moves the inner seams.
        {3, {100, 10, -5, 0, 0}, {{4, 100}}, n, "", 0.7840},
        {3, {100, 10, -12, -1, -1}, all, every, ""},
        {3, {100, 10, 12, -1, -1}, all, every, ""},
        // Seams 1 and 2 do not depend on h, seams 3 and 4 stop at its limit.
        {4, {100, -60, 8, 10, -1}, two, every, ""},
        {4, {100, -60, 8, 10, -1}, all, every, "Nahtlänge La3 ist unzulässig, max. -60"},
        {4, {100, 50, -8, -10, -1}, all, every, ""},
        // Square tube b -20 with r -30: La max = -20 + 60 = 40 for both
        // seams, so the seams pass and the lever b / 20 = -1 cm stands.
        {5, {-100, 5, 7.5, -1, -1}, all, every, "Nahtlänge La1 ist unzulässig, max. -115"},
        {5, {-20, 10, -30, 0, 0}, two, {50, 1}, "Negative"},
        {5, {-20, 10, -30, 0, 0}, two, {50, 0, 0, 10, 5}, ""},
        {5, {100, -5, -7.5, -1, -1}, all, every, ""},
        // Rectangular tube b 120, h -80, seam 1 alone (4 / 100): A = 8 cm²,
        // Iy = 8 x 4² = 128 cm^4, Iz = 2 x 0,4 x 10³ / 12 = 66,67 cm^4. Nd 50,
        // Myd 10: 6,25 + 31,25 = 37,5 is due, h -80 gives 25. Myd 10 alone:
        // -31,25, its size as with h 80, eta 1,508; Mzd 0,1 with it adds
        // +0,75 against it.
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}}, {50, 10}, "Negative"},
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}}, {0, 10}, "", 31.25 / 20.7273},
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}}, {0, 10, 0.1}, "Negative"},
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}}, {50, 0, 0.1, 0, 5}, ""},
        // b -120, h 80, seam 2 alone (4 / 40): Iz = 2 x 1,6 x 6² = 115,2 cm^4,
        // Iy = 2 x 0,4 x 4³ / 12 = 4,267 cm^4. Mzd 1 alone: 100 / 115,2 x 6
        // = 5,208, eta 0,2513; Myd 2 with it adds 200 / 4,267 x 2 = 93,75
        // against it.
        {6, {-120, 80, 5, 7.5, -1}, {{0, 0}, {4, 40}}, {50, 0, 0.1}, "Negative"},
        {6, {-120, 80, 5, 7.5, -1}, {{0, 0}, {4, 40}}, {0, 0, 1}, "", 5.2083 / 20.7273},
        {6, {-120, 80, 5, 7.5, -1}, {{0, 0}, {4, 40}}, {0, 2, 1}, "Negative"},
        {6, {-120, 80, 5, 7.5, -1}, {{0, 0}, {4, 40}}, {50, 2, 0, 10}, ""},
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}, {4, 40}}, every, "Nahtlänge La2 ist unzulässig, max. -95"},
        {6, {120, 80, -5, -7.5, -1}, all, every, ""},
        // b -100, h 200, r -60: Am = -10 x 20 = -200 cm² turns MTd's
        // 100 / (2 x 200 x 0,4) = 0,625 against Vyd's 10 / 1,6 = 6,25 in
        // seam 1 where both have one sign (6,25 - 0,625 for 6,875); with
        // opposite signs the two add to 6,875, eta 0,3317, as due. Seam 2
        // likewise with Vzd: 10 / 16 = 0,625 and 0,625 add to 1,25, eta
        // 0,0603. MTd alone gives its shear with the sign that does not count.
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, 10, 1}, "Negative"},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, -10, -1}, "Negative"},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, -10, 1}, "", 6.875 / 20.7273},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, 10, -1}, "", 6.875 / 20.7273},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 10, 0, 1}, "Negative"},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 10, 0, -1}, "", 1.25 / 20.7273},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, 0, 1}, ""},
        {6, {-100, 200, 10, -60, 0}, {{4, 20}, {4, 200}}, {0, 0, 0, 0, 10}, "", 6.25 / 20.7273},
        {9, {100, 100, 11, -11, -1}, all, every, ""},
        {10, {50, 120, 9, -7, -1}, all, every, ""},
    };
    for (const auto& c : cases) {
        Model m;
        own(m, c.shape, c.dims);
        seams(m, c.seams);
        m.DesignNd = c.forces.N;
        m.DesignMy = c.forces.My;
        m.DesignMz = c.forces.Mz;
        m.DesignVz = c.forces.Vz;
        m.DesignVy = c.forces.Vy;
        m.DesignMt = c.forces.Mt;
        CheckWeldDetailing(m);
        if (m.SeamInputInvalid != -1)
            VerifyWeldStresses(m);
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " " << c.dims[0] << " " << c.dims[1] << " "
                                        << c.dims[2] << " " << c.dims[3] << " " << c.dims[4] << " N " << c.forces.N
                                        << " My " << c.forces.My << " Mz " << c.forces.Mz << " " << c.stop);
        const QString stop = QString::fromUtf8(c.stop);
        if (stop.isEmpty()) {
            EXPECT_EQ(m.SeamInputInvalid, 0);
            EXPECT_NE(m.resultLine.text, negative);
            if (c.eta >= 0) {
                EXPECT_NEAR(m.MaxUtilization, c.eta, 5e-4) << m.resultLine.text.toStdString();
            }
        } else {
            EXPECT_EQ(m.SeamInputInvalid, -1);
            if (stop == QStringLiteral("Negative"))
                EXPECT_EQ(m.resultLine.text, negative);
            else
                EXPECT_TRUE(m.resultLine.text.startsWith(stop)) << m.resultLine.text.toStdString();
        }
    }
    // The refusals come first: where a negative dimension leaves a shear
    // force or the torsion without its seam, the refusal says so, as with a
    // positive dimension (the I section's and the flat bar's web seams and
    // the tube's seam 2 cannot be placed, their maximum lengths below 0).
    const QString vz =
        QStringLiteral("In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung! Bemessung nicht möglich!");
    const QString mt = QStringLiteral("Zur Aufnahme von MTd müssen alle Schweißnahtdicken > 0 sein! Bemessung nicht möglich!");
    const struct {
        int shape;
        std::vector<float> dims;
        std::vector<std::pair<float, float>> seams;
        Forces forces;
        QString refusal;
    } refused[] = {
        {2, {150, -400, 8.5, 6.5, 12}, two, {50, 2, 0, 10}, vz},
        {1, {20, -100, 0, 0, 0}, {{4, 20}}, {50, 2, 0, 10}, vz},
        {6, {120, -80, 5, 7.5, -1}, {{4, 100}}, {50, 10, 0, 0, 0, 2}, mt},
    };
    for (const auto& c : refused) {
        Model m;
        own(m, c.shape, c.dims);
        seams(m, c.seams);
        m.DesignNd = c.forces.N;
        m.DesignMy = c.forces.My;
        m.DesignVz = c.forces.Vz;
        m.DesignMt = c.forces.Mt;
        CheckWeldDetailing(m);
        ASSERT_EQ(m.SeamInputInvalid, 0) << c.shape;
        VerifyWeldStresses(m);
        EXPECT_EQ(m.SeamInputInvalid, 0) << c.shape;
        EXPECT_EQ(m.resultLine.text, c.refusal) << c.shape;
        EXPECT_EQ(m.NoSeamForVz != 0, c.refusal == vz) << c.shape;
        EXPECT_EQ(m.NoSeamForMt != 0, c.refusal == mt) << c.shape;
    }
    // The limits are worked out before the stop: a tube of d -100, t 10.
    Model m;
    own(m, 7, {-100, 10});
    seams(m, {{8, 0}});
    m.DesignNd = 50;
    CheckWeldDetailing(m);
    VerifyWeldStresses(m);
    EXPECT_EQ(m.resultLine.text, negative);
    EXPECT_EQ(m.SeamAMin[1], 2.7);
    EXPECT_EQ(m.SeamAMax[1], 7);
    EXPECT_EQ(m.DefectCount, 1);
    // The shape's own tests come first: a flat bar of t 20, h -100 with
    // seam 2 present stops at La2's maximum h, with the thickness limits
    // sqrt(20) - 0,5 = 3,97 -> 4,0 and 0,7 x 20 = 14,0 written; with seam 2
    // absent, seam 1 (La1 = t = 20) passes and the negative h stops.
    {
        Model flat;
        own(flat, 1, {20, -100});
        seams(flat, {{3, 20}, {4, 40}});
        flat.DesignNd = 50;
        flat.DesignMy = 2;
        CheckWeldDetailing(flat);
        EXPECT_EQ(flat.SeamInputInvalid, -1);
        EXPECT_EQ(flat.resultLine.text,
                  QStringLiteral("Nahtlänge La2 ist unzulässig, max. -100,0 mm zulässig! Bitte ändern!"));
        ASSERT_EQ(flat.DefectCount, 1);
        EXPECT_EQ(flat.DefectList[1],
                  QStringLiteral("Nahtdicke a1 ist unzulässig, min. 4,0 mm erforderlich! Bitte ändern!"));
        EXPECT_EQ(flat.SeamAMin[2], 4.0);
        EXPECT_EQ(flat.SeamAMax[2], 14.0);
        EXPECT_EQ(flat.SeamLaMax[2], -100.0);
        EXPECT_EQ(flat.SeamLaMin[2], -100.0);

        seams(flat, {{4, 20}});
        CheckWeldDetailing(flat);
        EXPECT_EQ(flat.SeamInputInvalid, 0);
        VerifyWeldStresses(flat);
        EXPECT_EQ(flat.SeamInputInvalid, -1);
        EXPECT_EQ(flat.resultLine.text, negative);
        EXPECT_EQ(flat.DefectCount, 0);
    }
    // IPE 300 with a stray -12 left in the own section's r.
    m = ipeLike();
    m.OwnSectionDims(5) = -12;
    seams(m, {{4, 40}, {4, 40}, {4, 40}});
    m.DesignNd = 50;
    m.DesignMy = 20;
    m.DesignMz = 1;
    CheckWeldDetailing(m);
    VerifyWeldStresses(m);
    EXPECT_NE(m.resultLine.text, negative);
}

TEST(WeldDetailing, DefectListKeepsTwentyTexts)
{
    Model m;
    for (int i = 1; i <= 21; ++i)
        recordDefect(m, QStringLiteral("Mangel %1").arg(i));
    EXPECT_EQ(m.DefectCount, 21);
    EXPECT_EQ(m.DefectsPresent, -1);
    EXPECT_EQ(m.DefectList[20], QStringLiteral("Mangel 20"));
    EXPECT_EQ(m.DefectList.size(), std::size_t(kDefectCapacity + 1));
}

TEST(WeldDetailing, RoundingGoesToTheEvenDigitOnTheDoubleValue)
{
    EXPECT_DOUBLE_EQ(roundTenth(0.7 * 7.5), 5.2);
    EXPECT_DOUBLE_EQ(roundTenth(0.7 * 8.5), 5.9);
    EXPECT_DOUBLE_EQ(roundTenth(0.7 * 2.5), 1.8);
    EXPECT_DOUBLE_EQ(roundTenth(36.25), 36.2);
    EXPECT_DOUBLE_EQ(roundTenth(36.35), 36.4);
}

// A table cell of an unequal angle or a channel that holds a text makes the
// limits worked out from it fail: each keeps what the previous run left, and
// the floor of 2 mm works on that value. The other limits are computed.
TEST(WeldDetailing, ATextInASectionColumnKeepsThePreviousLimits)
{
    struct Case {
        int family;
        int textColumn;
        std::array<double, kSeamCount + 1> laMax, aMin;
    };
    // Channel: h 100, b (text), s 6, t 8.5, r 8.5: La3 = h = 100,
    // La4 = 100 - 2 * 8.5 - 2 * 8.5 = 66; La1 = b and La2 = b - s - r keep
    // 77 and 55. Unequal angle: h 100, b 80, t = s (text), r1 8, r2 4:
    // La1 = b = 80, La3 = h = 100; La2 and La4 and every thickness keep
    // theirs, and min a1 1,5 is raised to 2.
    const Case cases[] = {
        {15, 3, {0, 77, 55, 100, 66}, {0, 2.4, 2.4, 2, 2}},
        {13, 4, {0, 80, 55, 100, 44}, {0, 2, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Model m;
        const double row[] = {100, 80, 6, 8.5, 8.5};
        const double angleRow[] = {100, 80, 10, 8, 4};
        m.ProfileTable.setCount(c.family, 1);
        for (int col = 2; col <= 6; ++col) {
            const double v = c.family == 13 ? angleRow[col - 2] : row[col - 2];
            ASSERT_TRUE(m.ProfileTable.setValue(c.family, col, 1,
                                                col == c.textColumn ? common::Cell(QStringLiteral("abc"))
                                                                    : common::Cell(v)));
        }
        m.ProfileFamily = std::int16_t(c.family);
        m.SelectedProfile = 1;
        // The section values as the loader leaves them: 0 for the text.
        if (c.family == 13)
            section(m, 13, 80, 100, 0, 0, 8, 4);
        else
            section(m, 15, 0, 100, 8.5, 6, 8.5);
        m.SeamLaMax = {0, 77, 55, 33, 44};
        m.SeamAMin = {0, 1.5, 3, 3, 3};
        seams(m, {{3, 50}, {3, 40}, {3, 50}, {3, 40}});
        CheckWeldDetailing(m);
        for (int i = 1; i <= kSeamCount; ++i) {
            EXPECT_DOUBLE_EQ(m.SeamLaMax[std::size_t(i)], c.laMax[std::size_t(i)]) << "La" << i;
            EXPECT_DOUBLE_EQ(m.SeamAMin[std::size_t(i)], c.aMin[std::size_t(i)]) << "a" << i;
        }
    }
}
