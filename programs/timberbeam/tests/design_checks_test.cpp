// The checks to DIN 1052 (2008) against hand calculations. The reference
// beam: single span 4 m, C24 (fm,k 24, fv,k 2,0, fc,90,k 2,5, E0,mean 11000,
// G,mean 690 N/mm²), b/h 12/24 cm, NKL 1, KLED mittel, g 1 and q 2 kN/m.
// Wy = 12 x 24² / 6 = 1152 cm³, A = 288 cm², E Iy = 1520,64 kNm².
#include "programs/timberbeam/design/checks.h"
#include "programs/timberbeam/design/deflections.h"
#include "programs/timberbeam/tests/beam_fixture.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;
using timberbeam::test::beam;

namespace {

class Checks : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

// The flags the load transfer derives from the beam-wide loads.
void flagBeamLoads(Model& m)
{
    m.HasImposedOrOtherLoads = m.BeamLoadQz != 0 || m.BeamLoadQsz != 0 || m.BeamLoadQy != 0 || m.BeamLoadQsy != 0;
    m.HasSnowLoads = m.SnowLoadPresent = m.BeamLoadSz != 0 || m.BeamLoadSy != 0;
    m.HasWindLoads = m.BeamLoadWz != 0 || m.BeamLoadWy != 0;
    const bool y = m.BeamLoadGy != 0 || m.BeamLoadQy != 0 || m.BeamLoadSy != 0;
    m.LoadsOnBothAxes = y;
    m.LoadsOnZOnly = !y;
}

void analyseAndDesign(Model& m)
{
    flagBeamLoads(m);
    DesignSteps steps;
    runBeamAnalysis(m, steps);
    ASSERT_TRUE(m.AnalysisCurrent);
    runDesignSteps(m, steps);
}

Model referenceBeam(double b = 12, double h = 24)
{
    Model m = beam({4}, b, h);
    m.BeamLoadGz = 1;
    m.BeamLoadQz = 2;
    return m;
}

} // namespace

TEST_F(Checks, ReferenceBeamBendingShearBearingDeflection)
{
    Model m = referenceBeam();
    m.VibrationCheck = true;
    analyseAndDesign(m);
    const DesignResults& d = m.Design;
    // M = (1,35 x 1 + 1,5 x 2) x 4² / 8 = 8,7 kNm; fm,d = 2,4 x 0,8 / 1,3.
    EXPECT_NEAR(d.EtaBending, 870.0 / 1152 / (2.4 * 0.8 / 1.3), 1e-4); // 0,5113
    EXPECT_EQ(d.GoverningKmodBending, 0.8);
    EXPECT_EQ(d.GoverningBendingCombination, 1);
    EXPECT_EQ(d.Lines[1].text, QStringLiteral("Biegung:  eta = 0,51 < 1,00"));
    EXPECT_FALSE(d.Lines[1].failed);
    // V at the check section 0,296 m: 4,35 x (2 - 0,296) = 7,4124 kN.
    EXPECT_NEAR(d.EtaShear, 1.5 * 7.4124 / 288 / (0.2 * 0.8 / 1.3), 1e-4); // 0,31368
    EXPECT_EQ(d.Lines[2].text, QStringLiteral("Schub (Querkraft):  eta = 0,31 < 1,00"));
    // F = 8,7 kN on 12 + 3 cm (overhang) x 12 cm; fc,90,d = 0,25 x 0,8 / 1,3.
    EXPECT_NEAR(d.EtaBearing, 8.7 / (15 * 12) / (0.25 * 0.8 / 1.3), 1e-4); // 0,3142
    EXPECT_EQ(d.BearingGoverningSupport, 1);
    EXPECT_NEAR(d.BearingForces(1, 1), 8.7, 1e-9);
    EXPECT_EQ(d.Lines[3].text, QStringLiteral("Pressung:  max.eta = 0,31 < 1,00  (Lager 1)"));
    // wQ,inst = 5 x 2 x 4^4 / (384 EI) = 0,43841 cm against 400 / 300;
    // wfin - wG,inst 0,64885 and wfin 0,56117 cm against 400 / 200.
    EXPECT_NEAR(d.EtaWQInstSpans, 0.43841 / (400.0 / 300), 1e-4);
    EXPECT_NEAR(d.EtaWNetFinSpans, 0.64885 / 2, 1e-4);
    EXPECT_NEAR(d.EtaWFinSpans, 0.56117 / 2, 1e-4);
    EXPECT_NEAR(d.EtaDeflection, 0.3288, 1e-4);
    EXPECT_EQ(d.Lines[4].text, QStringLiteral("Durchbiegung: max.eta = 0,32 < 1,00"));
    // w(G + 0,3 Q) = 0,21921 + 0,3 x 0,43841 cm = 3,507 mm; 3,507 / 6 = 0,5845.
    // Passing values are cut to two decimals: 0,51, 0,31, 0,32, 0,58.
    EXPECT_NEAR(d.VibrationMaxDeflection, 3.507, 1e-3);
    EXPECT_EQ(d.Lines[5].text, QStringLiteral("Schwingung: eta = 0,58 <= 1,00"));

    m.BearingOverhang = false;
    CheckBearingPressure(m);
    EXPECT_NEAR(m.Design.EtaBearing, 8.7 / (12 * 12) / (0.25 * 0.8 / 1.3), 1e-4); // 0,3927
}

TEST_F(Checks, RunningTwiceGivesTheSameResults)
{
    Model m = referenceBeam();
    analyseAndDesign(m);
    const DesignResults first = m.Design;
    DesignTimberBeam(m);
    CheckBearingPressure(m);
    CheckDeflection(m);
    EXPECT_EQ(m.Design.EtaBending, first.EtaBending);
    EXPECT_EQ(m.Design.EtaShear, first.EtaShear);
    EXPECT_EQ(m.Design.EtaBearing, first.EtaBearing);
    EXPECT_EQ(m.Design.EtaDeflection, first.EtaDeflection);
}

TEST_F(Checks, FireResidualSection)
{
    // b/h 10/20, F30, three-sided: def = (7 + 30 x 0,8) / 10 = 3,1 cm,
    // bfi = 10 - 6,2 = 3,8, hfi = 20 - 3,1 = 16,9 cm, Wy,fi = 180,886 cm³.
    // M,fi = (1 + 0,5 x 2) x 16 / 8 = 4,0 kNm, fm,fi = 1,25 x 2,4 kN/cm².
    // V,fi at 0,06 + 0,20 m (point 32 at 0,256 m) = 2 x (2 - 0,256) kN.
    Model m = referenceBeam(10, 20);
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 1;
    analyseAndDesign(m);
    const DesignResults& d = m.Design;
    EXPECT_NEAR(d.EffectiveCharringDepth, 3.1, 1e-12);
    EXPECT_NEAR(d.FireSectionWidth, 3.8, 1e-12);
    EXPECT_NEAR(d.FireSectionHeight, 16.9, 1e-12);
    EXPECT_NEAR(d.FireSectionWy, 3.8 * 16.9 * 16.9 / 6, 1e-9);
    EXPECT_NEAR(d.EtaFireBending, 400 / (3.8 * 16.9 * 16.9 / 6) / (1.25 * 2.4), 1e-4); // 0,7371
    EXPECT_NEAR(d.EtaFireShear, 1.5 * 2 * (2 - 0.256) / (3.8 * 16.9) / (1.25 * 0.2), 1e-4); // 0,3259
    EXPECT_EQ(d.Lines[6].text, QStringLiteral("Brandbemessung:  max.eta = 0,73 < 1,00"));

    // F90: def 7,9 cm, 10 - 15,8 < 0.
    m.FireDuration = 3;
    DesignForFire(m);
    EXPECT_TRUE(m.Design.FireNoDesign);
    EXPECT_EQ(m.Design.Lines[6].text, QStringLiteral("Brand: keine Bemessung möglich, Abbrand!!"));
    EXPECT_TRUE(m.Design.Lines[6].failed);
    // Two girders side by side lose def once on the width: 10 - 7,9 > 0, but
    // 20 - 7,9 on the height stays too.
    m.GirderCount = 2;
    DesignForFire(m);
    EXPECT_FALSE(m.Design.FireNoDesign);
    EXPECT_NEAR(m.Design.FireSectionWidth, 10 - 7.9, 1e-12);
}

TEST_F(Checks, FireLineShowsTheCutBendingOnlyWhenItExceedsTheShear)
{
    // Residual section 3,8 x 16,9 cm (b/h 10/20, F30, three-sided), C24:
    // Wy,fi = 180,886 cm³, A,fi = 64,22 cm², km = 1 (16,9 / 3,8 > 4),
    // fm,fi = 1,25 x 2,4 = 3,0 and fv,fi = 1,25 x 0,2 = 0,25 kN/cm².
    // My,fi 2,765 kNm: 276,5 / 180,886 / 3,0 = 0,5095, cut 0,50.
    // Vz,fi 5,42 kN: 1,5 x 5,42 / 64,22 / 0,25 = 0,5064, shown 0,51.
    // The cut bending 0,50 does not exceed 0,5064: the shear is shown.
    struct Case {
        double My, Vz;
        const char* text;
    };
    const Case cases[] = {
        {2.765, 5.42, "Brandbemessung:  max.eta = 0,51 < 1,00"},
        // My,fi 3,0 kNm: 300 / 180,886 / 3,0 = 0,5528, cut 0,55 > 0,5064.
        {3.0, 5.42, "Brandbemessung:  max.eta = 0,55 < 1,00"},
    };
    for (const Case& c : cases) {
        Model m = beam({4}, 10, 20);
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 1;
        auto& r = m.Results;
        r.FireDesignMoments.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
        r.FireDesignShears.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
        r.FireDesignMoments(1, 1) = c.My;
        r.FireDesignShears(1, 1) = c.Vz;
        DesignForFire(m);
        EXPECT_NEAR(m.Design.EtaFireShear, 1.5 * 5.42 / 64.22 / 0.25, 1e-9);
        EXPECT_EQ(m.Design.Lines[6].text, QString::fromUtf8(c.text)) << c.My;
    }
}

TEST_F(Checks, FireShearTakesTheAccompanyingShearWithItsSign)
{
    // Residual section as above, loads in both directions; per kN
    // 1,5 / 64,22 / 0,25 = 0,09343. Case A: Vz 2 with Vy -8 beside it,
    // ra = 0,1869, rb = -0,7474: 0,1869² + 0,7474² = 0,5936 (rb itself
    // never governs with its sign). Case B: Vy 5 with Vz 1: 0,4671.
    Model m = beam({4}, 10, 20);
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 1;
    m.LoadsOnBothAxes = true;
    auto& r = m.Results;
    r.FireDesignMoments.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
    r.FireDesignShears.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
    r.FireDesignShears(1, 1) = 2;
    r.FireDesignShears(2, 1) = -8;
    r.FireDesignShears(1, 2) = 5;
    r.FireDesignShears(2, 2) = 1;
    DesignForFire(m);
    const double k = 1.5 / 64.22 / 0.25;
    EXPECT_NEAR(m.Design.EtaFireShear, 2 * k * 2 * k + 8 * k * 8 * k, 1e-9); // 0,5936
    EXPECT_EQ(m.Design.FireShearForceZ, 2.0);
    EXPECT_EQ(m.Design.FireShearForceY, -8.0);
}

// Without the shear check (fv,k -2) loads on one axis still have their
// governing shear, the largest of that axis; on both axes the pair would need
// the check, so there is none.
TEST_F(Checks, FireShearForceWithoutTheShearCheck)
{
    struct Case {
        const char* what;
        bool z, y;
        double Vz, Vy;
    };
    const Case cases[] = {
        {"z only", true, false, 5, 0},
        {"y only", false, true, 0, 4},
        {"both", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = beam({4}, 10, 20);
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 1;
        m.ShearStrength = -2;
        m.LoadsOnBothAxes = c.z && c.y;
        m.LoadsOnZOnly = c.z && !c.y;
        m.LoadsOnYOnly = c.y && !c.z;
        auto& r = m.Results;
        r.FireDesignMoments.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
        r.FireDesignShears.redim(common::Bounds{1, 2}, common::Bounds{1, 2});
        r.FireDesignShears(1, 1) = c.z ? 5 : 0;
        r.FireDesignShears(2, 1) = c.z && c.y ? -3 : 0;
        r.FireDesignShears(1, 2) = c.y ? 4 : 0;
        r.FireDesignShears(2, 2) = c.z && c.y ? 2 : 0;
        DesignForFire(m);
        EXPECT_EQ(m.Design.FireShearNotPossible, QStringLiteral("Schub: kein Nachweis möglich (fv,k <= 0) !"));
        EXPECT_EQ(m.Design.FireShearForceZ, c.Vz);
        EXPECT_EQ(m.Design.FireShearForceY, c.Vy);
        EXPECT_EQ(m.Design.FireShearStressZ, 0.0);
        EXPECT_EQ(m.Design.FireShearStressY, 0.0);
    }
}

TEST(TiltingFactor, SlendernessBranches)
{
    // lambda,rel,m = sqrt(lef h / b²) sqrt(fm,k / (pi sqrt(c E0,05 G05)))
    // with E0,05 = 7333,3 and G05 = 460 N/mm² (C24); kcrit = 1,56 - 0,75 lambda.
    struct Case {
        double b, h, lef;
        int serviceClass;
        double kdef, kcrit, lambda;
    };
    const Case cases[] = {
        {8, 24, 6, 1, 0.6, 0.8930, 0.8894},  // c = 1,4
        {8, 24, 6, 2, 0.8, 0.7874, 1.0301},  // c = 1,4 / 1,8
        {12, 24, 4, 1, 0.6, 1.0, 0.4841},    // lef h / b² = 66,7 <= 140
    };
    for (const Case& c : cases) {
        Model m;
        m.LateralBucklingCheckOn = true;
        m.LateralBucklingLength = c.lef;
        m.ServiceClass = std::int16_t(c.serviceClass);
        m.Results.DeformationFactor = c.kdef;
        double lambda = 0;
        EXPECT_NEAR(tiltingFactor(m, c.b, c.h, &lambda), c.kcrit, 1e-4) << c.b << "/" << c.h;
        EXPECT_NEAR(lambda, c.lambda, 1e-4);
    }
    Model off;
    EXPECT_EQ(tiltingFactor(off, 8, 24), 1.0);
}

TEST(SizeFactor, GlulamAndKerto)
{
    struct Case {
        int material;
        double h, kh;
    };
    const Case cases[] = {
        {19, 30, 1.1},                        // (600 / 300)^0,14 = 1,1019, capped
        {19, 70, 1.0},                        // above 600 mm
        {19, 50, std::pow(600.0 / 500, 0.14)}, // 1,0259
        {27, 40, std::pow(300.0 / 400, 0.12)}, // 0,9661
        {28, 24, 1.0},
        {6, 30, 1.0},
    };
    for (const Case& c : cases) {
        Model m;
        m.MaterialIndex = std::int16_t(c.material);
        EXPECT_NEAR(sizeFactor(m, c.h), c.kh, 1e-9) << c.material << " h " << c.h;
    }
}

TEST(Kmod, TableOfDin1052)
{
    // Columns: permanent, imposed by KLED lang / mittel / kurz / sehr kurz,
    // snow up to / above 1000 m, wind.
    struct Row {
        int serviceClass;
        bool osb;
        double perm, imp[4], snowLow, snowHigh, wind;
    };
    const Row rows[] = {
        {1, false, 0.6, {0.7, 0.8, 0.9, 1.1}, 0.9, 0.8, 0.9},
        {2, false, 0.6, {0.7, 0.8, 0.9, 1.1}, 0.9, 0.8, 0.9},
        {3, false, 0.5, {0.55, 0.65, 0.7, 0.9}, 0.7, 0.65, 0.7},
        {1, true, 0.4, {0.5, 0.7, 0.9, 1.1}, 0.9, 0.7, 0.9},
        {2, true, 0.3, {0.4, 0.55, 0.7, 0.9}, 0.7, 0.55, 0.7},
    };
    for (const Row& r : rows)
        for (int kled = 1; kled <= 4; ++kled)
            for (int altitude : {300, 3000}) {
                Model m;
                m.ServiceClass = std::int16_t(r.serviceClass);
                m.OsbFactors = r.osb;
                m.LoadDurationClass = std::int16_t(kled);
                m.SiteAltitude = std::int16_t(altitude);
                const auto k = kmodValues(m);
                ASSERT_TRUE(k.has_value());
                EXPECT_EQ(k->permanent, r.perm);
                EXPECT_EQ(k->imposed, r.imp[kled - 1]);
                EXPECT_EQ(k->snow, altitude == 300 ? r.snowLow : r.snowHigh);
                EXPECT_EQ(k->wind, r.wind);
            }
    Model osb3;
    osb3.ServiceClass = 3;
    osb3.OsbFactors = true;
    EXPECT_FALSE(kmodValues(osb3).has_value());
}

TEST_F(Checks, KmodCountsOnlyActionsEnteringTheCombination)
{
    // g 1,5, q 2,5, qs 2,5 kN/m, snow 0,5 only as accidental action.
    // Combination 5: 1,35 x 6,5 x 16 / 8 = 17,55 kNm with kmod 0,8 (snow
    // stays out of it): 1755 / 1152 / (2,4 x 0,8 / 1,3) = 1,0315, cut to 1,03.
    Model m = beam({4});
    m.BeamLoadGz = 1.5;
    m.BeamLoadQz = 2.5;
    m.BeamLoadQsz = 2.5;
    m.BeamLoadSz = 0.5;
    m.SnowExceptionalOnly = true;
    analyseAndDesign(m);
    EXPECT_EQ(m.Design.GoverningBendingCombination, 5);
    EXPECT_NEAR(m.Design.EtaBending, 1755.0 / 1152 / (2.4 * 0.8 / 1.3), 1e-4);
    EXPECT_EQ(m.Design.Lines[1].text, QStringLiteral("Biegung:  eta = 1,03 > 1,00 !!!"));
    EXPECT_TRUE(m.Design.Lines[1].failed);

    // Wind has psi2 = 0: it does not lift kmod of combinations 7 and 9.
    KmodValues k{0.6, 0.7, 0.9, 1.0};
    Model w;
    w.HasImposedOrOtherLoads = w.HasSnowLoads = w.HasWindLoads = true;
    EXPECT_EQ(combinationKmod(w, k, 7), 0.9);
    EXPECT_EQ(combinationKmod(w, k, 8), 1.0);
    EXPECT_EQ(combinationKmod(w, k, 9), 0.9);
    EXPECT_EQ(combinationKmod(w, k, 10), 0.6);
    w.SnowExceptionalOnly = true;
    EXPECT_EQ(combinationKmod(w, k, 2), 0.6);
}

TEST_F(Checks, GammaMIsOnePointThreeInTheFundamentalCombinations)
{
    // M 8,7 kNm with 1,5 in the gamma M box: 870 / 1152 / (2,4 x 0,8 / 1,3)
    // = 0,511, the box value kept.
    Model m = referenceBeam();
    m.MaterialFactor = 1.5;
    analyseAndDesign(m);
    EXPECT_NEAR(m.Design.EtaBending, 870.0 / 1152 / (2.4 * 0.8 / 1.3), 1e-4);
    EXPECT_NEAR(m.Design.EtaBending, 0.5113, 1e-4);
    EXPECT_EQ(m.MaterialFactor, 1.5);
    EXPECT_EQ(combinationGammaM(m, 1), 1.3);
    EXPECT_EQ(combinationGammaM(m, 10), 1.3);
    EXPECT_EQ(combinationGammaM(m, 7), 1.0);
}

TEST_F(Checks, BearingAccidentalAndExistingActions)
{
    // Support forces set by hand: contact 15 x 12 cm, fc,90,k 2,5, gamma M 1,3.
    struct Case {
        double G, Q, S, W;
        int altitude;
        bool accidental23;
        double F, eta;
    };
    const Case cases[] = {
        // 1,35 x 17 = 22,95 kN with kmod 0,8 (snow above 1000 m, no wind).
        {7, 3, 7, 0, 3000, false, 22.95, 22.95 / 180 / (0.25 * 0.8 / 1.3)}, // 0,829
        // G + 2,3 S + psi1 Q = 1 + 92 + 0,5 x 10 = 98 kN (psi2 would give 96),
        // gamma M 1, kmod 0,9 of snow.
        {1, 10, 40, 0, 300, true, 98, 98.0 / 180 / (0.25 * 0.9 / 1.0)},
        // Wind leads the accidental case with psi1 0,5: 1 + 92 + 5 = 98 kN
        // (93 kN without wind); 1,35 x 51 = 68,85 kN at gamma M 1,3 gives
        // only 2,21 against 2,42, both at kmod 0,9.
        {1, 0, 40, 10, 300, true, 98, 98.0 / 180 / (0.25 * 0.9 / 1.0)},
        // A lifting support without an accidental snow option: the empty
        // accidental case (0 kN) is larger than 1,35 x -2 = -2,7 kN.
        {-2, 0, 0, 0, 300, false, 0, 0},
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        m.HasImposedOrOtherLoads = m.HasSnowLoads = true;
        m.HasWindLoads = c.W != 0;
        m.AccidentalSnow = c.accidental23;
        m.SiteAltitude = std::int16_t(c.altitude);
        m.SupportWidths(1) = 12;
        m.SupportWidths(2) = 0; // not checked
        auto& r = m.Results;
        r.SupportForceShares.redim(common::Bounds{1, 2}, common::Bounds{1, 2}, common::Bounds{1, 2});
        r.SupportForcesMax.redim(common::Bounds{1, 2}, common::Bounds{1, 4}, common::Bounds{1, 2});
        r.SupportForceShares(1, 1, 1) = c.G;
        r.SupportForcesMax(1, 1, 1) = c.Q;
        r.SupportForcesMax(1, 2, 1) = c.S;
        r.SupportForcesMax(1, 3, 1) = c.W;
        CheckBearingPressure(m);
        EXPECT_NEAR(m.Design.BearingForces(1, 1), c.F, 1e-9) << c.G;
        EXPECT_NEAR(m.Design.BearingStresses(1, 1), 10 * c.F / 180, 1e-9) << c.G;
        EXPECT_NEAR(m.Design.EtaBearing, c.eta, 1e-4) << c.G;
    }
}

TEST_F(Checks, NoSupportWidthMeansNoBearingCheck)
{
    Model m = referenceBeam();
    for (int s = 1; s <= 2; ++s)
        m.SupportWidths(s) = 0;
    analyseAndDesign(m);
    EXPECT_FALSE(m.Design.BearingChecked);
    EXPECT_FALSE(m.Design.Lines[3].text.contains(QStringLiteral("eta")));
    EXPECT_TRUE(m.Design.Lines[3].text.startsWith(QStringLiteral("Pressung: kein Nachweis")));
}

// Cut, failing or not, but a failing value never reads 1,00; the verdict
// from the unrounded value.
// Cut to two decimals, a failing value too (1,004 reads 1,00), the verdict
// by the unrounded value: "1,00 > 1,00 !!!".
TEST(ShownUtilisation, CutAndVerdictUnrounded)
{
    struct Case {
        double eta, shown;
        const char* verdict;
    };
    const Case cases[] = {
        {1.004, 1.0, " > 1,00 !!!"}, {1.0, 1.0, " = 1,00"}, {0.999, 0.99, " < 1,00"},
        {0.5113, 0.51, " < 1,00"},    {0.31, 0.31, " < 1,00"}, {0.0, 0.0, " < 1,00"},
        {1.0315, 1.03, " > 1,00 !!!"}, {2.0454, 2.04, " > 1,00 !!!"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(shownCutUtilisation(c.eta), c.shown, 1e-6) << c.eta;
        EXPECT_EQ(platform::formatNumber(shownCutUtilisation(c.eta), "0.00"),
                  platform::formatNumber(c.shown, "0.00")) << c.eta;
        EXPECT_EQ(verdictText(c.eta), QString::fromLatin1(c.verdict)) << c.eta;
    }
}

TEST_F(Checks, DeflectionLimitsOfCantilevers)
{
    // Cantilever 2 m with doubled limits and l/300: 2 x 200 / 300 = 1,333 cm.
    Model m = beam({4});
    m.RightCantileverLength = 2;
    m.DeflLimitQInst = 3;
    auto& r = m.Results;
    for (auto* a : {&r.WQInstMemberMax, &r.WFinMinusWGInstMemberMax, &r.WFinMemberMax})
        a->redim(common::Bounds{1, 3});
    r.WQInstMemberMax(2) = -1.0;
    m.CantileverPositiveOnly = true;
    CheckDeflection(m);
    EXPECT_NEAR(m.Design.LimitWQInst(2), 2 * 200.0 / 300, 1e-12);
    EXPECT_EQ(m.Design.EtaWQInstCantilevers, 0.0); // upwards, ignored
    m.CantileverPositiveOnly = false;
    CheckDeflection(m);
    EXPECT_NEAR(m.Design.EtaWQInstCantilevers, 1.0 / (2 * 200.0 / 300), 1e-12);
}

TEST_F(Checks, BiaxialBendingWithTheReductionFactor)
{
    // gz 1 and gy 0,5 kN/m, permanent only: My = 1,35 x 1 x 16 / 8 = 2,7,
    // Mz = 1,35 kNm; sigma,y = 270 / 1152 = sigma,z = 135 / 576 kN/cm².
    // km = 0,7 (h / b = 2), kmod 0,6: eta = 1,7 x 0,234375 / (2,4 x 0,6 / 1,3).
    Model m = referenceBeam();
    m.BeamLoadQz = 0;
    m.BeamLoadGy = 0.5;
    m.LateralBucklingCheckOn = true;
    m.LateralBucklingLength = 4; // lef h / b² = 66,7: no tilting
    analyseAndDesign(m);
    const DesignResults& d = m.Design;
    EXPECT_EQ(d.BiaxialBendingFactor, 0.7);
    EXPECT_EQ(d.TiltingFactor, 1.0);
    EXPECT_NEAR(d.EtaBending, 1.7 * 0.234375 / (2.4 * 0.6 / 1.3), 1e-4); // 0,3597
    EXPECT_NEAR(d.BendingStressY, 2.34375, 1e-4);
    EXPECT_NEAR(d.BendingStressZ, 2.34375, 1e-4);
    EXPECT_EQ(d.GoverningKmodBending, 0.6);
    EXPECT_EQ(d.Lines[1].text, QStringLiteral("Biegung:  eta = 0,35 < 1,00  (inkl. Kippen)"));
    EXPECT_EQ(m.CombinationTexts(1), QStringLiteral("1,35*g"));
    EXPECT_EQ(m.CombinationTexts(6), QStringLiteral("g + 2,3*s"));
}

TEST(CombinationTexts, FromTheLoadFlags)
{
    Model m;
    m.HasImposedOrOtherLoads = m.HasSnowLoads = m.HasWindLoads = true;
    FormCombinationTexts(m);
    const char* all[11] = {"",
                           "1,35*g + 1,50*q",
                           "1,35*g + 1,50*s",
                           "1,35*g + 1,50*w",
                           "1,35*g + 1,50*qs",
                           "1,35*g + 1,35*q + 1,35*qs + 1,35*s + 1,35*w",
                           "g + 2,3*s",
                           "g + 2,3*s + Psi,1*q + Psi,2*w + Psi,2*qs",
                           "g + 2,3*s + Psi,2*q + Psi,1*w + Psi,2*qs",
                           "g + 2,3*s + Psi,2*q + Psi,2*w + Psi,1*qs",
                           "1,35*g"};
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(m.CombinationTexts(c), QString::fromLatin1(all[c])) << c;
    // Snow only as accidental action leaves the fundamental combinations.
    m.SnowExceptionalOnly = true;
    m.HasWindLoads = false;
    FormCombinationTexts(m);
    EXPECT_EQ(m.CombinationTexts(2), QStringLiteral("1,35*g"));
    EXPECT_EQ(m.CombinationTexts(5), QStringLiteral("1,35*g + 1,35*q + 1,35*qs"));
    EXPECT_EQ(m.CombinationTexts(8), QStringLiteral("g + s + Psi,2*q + Psi,2*qs"));
}

// A user material's fm,k below 0 or at 0 gives no bending check: each
// combination's fm,d would be negative, and no combination would count.
TEST_F(Checks, BendingWithoutAStrengthAboveZeroIsNotPossible)
{
    for (double fmk : {-24.0, -0.1}) {
        Model m = referenceBeam();
        m.BendingStrength = fmk;
        analyseAndDesign(m);
        EXPECT_TRUE(m.Design.BendingNotPossible) << fmk;
        EXPECT_EQ(m.Design.Lines[1].text, QStringLiteral("Biegung: kein Nachweis möglich (fm,k <= 0) !")) << fmk;
        EXPECT_TRUE(m.Design.Lines[1].failed) << fmk;
        // Shear does not use fm,k: 1,5 x 7,4124 / 288 / (0,2 x 0,8 / 1,3) = 0,3137.
        EXPECT_NEAR(m.Design.EtaShear, 0.31368, 1e-4) << fmk;
    }
    // A strength just above 0 is checked: 0,5113 x 24 / 0,1 = 122,7.
    Model m = referenceBeam();
    m.BendingStrength = 0.1;
    analyseAndDesign(m);
    EXPECT_FALSE(m.Design.BendingNotPossible);
    EXPECT_NEAR(m.Design.EtaBending, 870.0 / 1152 / (0.01 * 0.8 / 1.3), 1e-2);
    EXPECT_TRUE(m.Design.Lines[1].failed);
}

// A material value not above 0 gives a "not possible" line for the check that
// needs it, never eta 0 or a negative eta as passed; the other checks keep
// their values of the reference beam.
TEST_F(Checks, ChecksWithoutAMaterialValueAboveZeroAreNotPossible)
{
    struct Case {
        const char* name;
        void (*set)(Model&);
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"fv,k -2", [](Model& m) { m.ShearStrength = -2; }, 2,
         "Schub (Querkraft): kein Nachweis möglich (fv,k <= 0) !"},
        {"fv,k 0", [](Model& m) { m.ShearStrength = 0; }, 2,
         "Schub (Querkraft): kein Nachweis möglich (fv,k <= 0) !"},
        {"fc,90,k -2,5", [](Model& m) { m.CompressionStrengthPerpendicular = -2.5; }, 3,
         "Pressung: kein Nachweis möglich (fc,90,k <= 0) !"},
        {"fc,90,k 0", [](Model& m) { m.CompressionStrengthPerpendicular = 0; }, 3,
         "Pressung: kein Nachweis möglich (fc,90,k <= 0) !"},
        {"E0,mean -11000",
         [](Model& m) {
             m.ElasticModulusMean = -11000;
             m.ElasticModulusKnCm2 = -1100;
         },
         4, "Durchbiegung: kein Nachweis möglich (E0,mean <= 0) !"},
    };
    for (const Case& c : cases) {
        Model m = referenceBeam();
        c.set(m);
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        EXPECT_EQ(d.Lines[std::size_t(c.line)].text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_TRUE(d.Lines[std::size_t(c.line)].failed) << c.name;
        // Bending does not need fv,k, fc,90,k or E: 0,5113 as before.
        EXPECT_NEAR(d.EtaBending, 870.0 / 1152 / (2.4 * 0.8 / 1.3), 1e-4) << c.name;
        if (c.line != 2) {
            EXPECT_NEAR(d.EtaShear, 1.5 * 7.4124 / 288 / (0.2 * 0.8 / 1.3), 1e-4) << c.name;
        }
        if (c.line != 3) {
            EXPECT_NEAR(d.EtaBearing, 8.7 / (15 * 12) / (0.25 * 0.8 / 1.3), 1e-4) << c.name;
        }
    }
}

// A service class without kmod, or a support whose width or kc,90 is below
// 0, as a file may hold them: the checks that need the value say that they
// cannot be made, the others are made. Reference beam by hand: bending
// 0,5113, shear 0,3137 and bearing 0,3142 as above; wfin - wG,inst =
// kdef wG,inst + (1 + 0,3 kdef) wQ,inst with wG,inst 0,21921 and wQ,inst
// 0,43841 cm against 2 cm, kdef 0,6 in NKL 1, 2,0 in other classes and 5,0
// for OSB beyond NKL 2.
TEST_F(Checks, AServiceClassWidthOrKc90ACheckCannotTakeSaysSo)
{
    const double bending = 870.0 / 1152 / (2.4 * 0.8 / 1.3), fvd = 0.2 * 0.8 / 1.3;
    const double shear = 1.5 * 7.4124 / 288 / fvd, bearing = 8.7 / (15 * 12) / (0.25 * 0.8 / 1.3);
    const auto net = [](double kdef) { return (0.21921 * kdef + 0.43841 * (1 + 0.3 * kdef)) / 2; };
    struct Case {
        const char* name;
        void (*set)(Model&);
        const char* reason; // of bending and shear; null when they are made
        const char* bearingLine;
        double eta[3]; // bending, shear, bearing where made
        double netFin;
    };
    const Case cases[] = {
        {"NKL 4", [](Model& m) { m.ServiceClass = 4; }, "NKL 4", "Pressung: kein Nachweis möglich (NKL 4) !",
         {}, net(2.0)},
        {"NKL 0", [](Model& m) { m.ServiceClass = 0; }, "NKL 0", "Pressung: kein Nachweis möglich (NKL 0) !",
         {}, net(2.0)},
        // No class: no kmod row, kdef of "any other value".
        {"NKL 2.5", [](Model& m) { m.ServiceClass = 2.5; }, "NKL 2,5",
         "Pressung: kein Nachweis möglich (NKL 2,5) !", {}, net(2.0)},
        {"NKL 1.5 for OSB", [](Model& m) {
             m.ServiceClass = 1.5;
             m.OsbFactors = true;
         },
         "NKL 1,5", "Pressung: kein Nachweis möglich (NKL 1,5) !", {}, net(5.0)},
        {"OSB in NKL 3",
         [](Model& m) {
             m.ServiceClass = 3;
             m.OsbFactors = true;
         },
         "OSB in NKL 3", "Pressung: kein Nachweis möglich (OSB in NKL 3) !", {}, net(5.0)},
        // The check section at the right support moves to 0,24 - 0,05 =
        // 0,19 m, on the grid 0,192 m: 4,35 x (2 - 0,192) = 7,8648 kN.
        {"width -10 at support 2", [](Model& m) { m.SupportWidths(2) = -10; }, nullptr,
         "Pressung: kein Nachweis möglich (Auflagerbreite < 0, Lager 2) !",
         {bending, 1.5 * 7.8648 / 288 / fvd, 0}, net(0.6)},
        {"kc,90 -1 at support 2", [](Model& m) { m.SupportKc90(2) = -1; }, nullptr,
         "Pressung: kein Nachweis möglich (kc,90 <= 0, Lager 2) !", {bending, shear, 0}, net(0.6)},
        // A support of width 0 is not checked, whatever its kc,90; shear
        // there at the last point before the support line, 3,992 m:
        // 4,35 x 1,992 = 8,6652 kN.
        {"kc,90 -1 at support 2 of width 0",
         [](Model& m) {
             m.SupportKc90(2) = -1;
             m.SupportWidths(2) = 0;
         },
         nullptr, "Pressung:  max.eta = 0,31 < 1,00  (Lager 1)", {bending, 1.5 * 8.6652 / 288 / fvd, bearing},
         net(0.6)},
        {"kc,90 of the whole beam -1", [](Model& m) { m.CommonKc90 = -1; }, nullptr,
         "Pressung:  max.eta = 0,31 < 1,00  (Lager 1)", {bending, shear, bearing}, net(0.6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = referenceBeam();
        c.set(m);
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        if (c.reason) {
            const QString reason = QStringLiteral(" kein Nachweis möglich (") + QString::fromUtf8(c.reason) +
                                   QStringLiteral(") !");
            EXPECT_EQ(d.Lines[1].text, QStringLiteral("Biegung:") + reason);
            EXPECT_EQ(d.Lines[2].text, QStringLiteral("Schub (Querkraft):") + reason);
            EXPECT_TRUE(d.Lines[1].failed && d.Lines[2].failed);
            EXPECT_TRUE(d.BendingNotPossible && d.ShearNotPossible);
            EXPECT_EQ(d.BendingNotPossibleText, d.Lines[1].text);
            EXPECT_EQ(d.ShearNotPossibleText, d.Lines[2].text);
        } else {
            EXPECT_NEAR(d.EtaBending, c.eta[0], 1e-4);
            EXPECT_NEAR(d.EtaShear, c.eta[1], 1e-4);
            EXPECT_FALSE(d.BendingNotPossible || d.ShearNotPossible);
        }
        EXPECT_EQ(d.Lines[3].text, QString::fromUtf8(c.bearingLine));
        const bool bearingMade = c.eta[2] > 0;
        EXPECT_EQ(d.BearingNotPossible, !bearingMade);
        EXPECT_EQ(d.Lines[3].failed, !bearingMade);
        EXPECT_EQ(d.BearingNotPossibleText, bearingMade ? QString() : d.Lines[3].text);
        EXPECT_NEAR(d.EtaBearing, c.eta[2], 1e-4);
        // Deflection needs no kmod, width or kc,90.
        EXPECT_NEAR(d.EtaWQInstSpans, 0.43841 / (400.0 / 300), 1e-4);
        EXPECT_NEAR(d.EtaWNetFinSpans, c.netFin, 1e-4);
        EXPECT_TRUE(d.Lines[4].text.startsWith(QStringLiteral("Durchbiegung: max.eta = ")));
    }
}

// A section side, gamma M or a deflection limit n of l/(100 n) not above 0,
// as a file may hold them: each check that needs the value says that it
// cannot be made, never eta 0 or a negative eta as passed; the others keep
// the reference beam's values by hand (bending 0,5113; shear 0,31368;
// wfin - wG,inst = 0,6 x 0,21921 + 1,18 x 0,43841 = 0,64885 cm against
// l/200 = 2 cm). Bending and shear take gamma M of each combination, so
// only bearing needs the input value.
TEST_F(Checks, ChecksWithoutASectionGammaMOrLimitAboveZeroAreNotPossible)
{
    const double bending = 870.0 / 1152 / (2.4 * 0.8 / 1.3), netFin = 0.64885 / 2;
    const double shear = 1.5 * 7.4124 / 288 / (0.2 * 0.8 / 1.3);
    struct Case {
        const char* name;
        void (*set)(Model&);
        const char* why;
        bool bending, shear, bearing, deflection; // made
    };
    const Case cases[] = {
        {"h 0", [](Model& m) { m.SectionHeight = 0; }, "h <= 0", false, false, false, false},
        {"b -12", [](Model& m) { m.SectionWidth = -12; }, "b <= 0", false, false, false, false},
        {"h -24", [](Model& m) { m.SectionHeight = -24; }, "h <= 0", false, false, false, false},
        {"b 0, h -24", [](Model& m) { m.SectionWidth = 0; m.SectionHeight = -24; }, "b <= 0", false, false, false,
         false},
        {"gamma M 0", [](Model& m) { m.MaterialFactor = 0; }, "gammaM <= 0", true, true, false, true},
        {"gamma M -1,3", [](Model& m) { m.MaterialFactor = -1.3; }, "gammaM <= 0", true, true, false, true},
        {"wQ,inst l/0", [](Model& m) { m.DeflLimitQInst = 0; }, "Durchbiegungsgrenze <= 0", true, true, true, false},
        {"wfin l/-100", [](Model& m) { m.DeflLimitFin = -1; }, "Durchbiegungsgrenze <= 0", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = referenceBeam();
        c.set(m);
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        const QString note
            = QStringLiteral(" kein Nachweis möglich (") + QString::fromUtf8(c.why) + QStringLiteral(") !");
        const struct {
            int line;
            const char* check;
            bool made, notPossible;
        } lines[] = {{1, "Biegung:", c.bending, d.BendingNotPossible},
                     {2, "Schub (Querkraft):", c.shear, d.ShearNotPossible},
                     {3, "Pressung:", c.bearing, d.BearingNotPossible},
                     {4, "Durchbiegung:", c.deflection, d.DeflectionNotPossible}};
        for (const auto& l : lines) {
            EXPECT_EQ(l.notPossible, !l.made) << l.check;
            if (!l.made) {
                EXPECT_EQ(d.Lines[std::size_t(l.line)].text, QString::fromUtf8(l.check) + note);
                EXPECT_TRUE(d.Lines[std::size_t(l.line)].failed);
            }
        }
        if (c.bending) {
            EXPECT_NEAR(d.EtaBending, bending, 1e-4);
        }
        if (c.shear) {
            EXPECT_NEAR(d.EtaShear, shear, 1e-4);
        }
        if (c.deflection) {
            EXPECT_NEAR(d.EtaWNetFinSpans, netFin, 1e-4);
        }
    }
    // The printed and shown lines say the same.
    Model m = referenceBeam();
    m.DeflLimitNetFin = -2;
    analyseAndDesign(m);
    EXPECT_EQ(m.Design.DeflectionNotPossibleText,
              QStringLiteral("Durchbiegung: kein Nachweis möglich (Durchbiegungsgrenze <= 0) !"));
}

// A limit n the dialog does not offer, as a file may hold it, is l/(100 n):
// wfin - wG,inst = 0,64885 cm against 400 / 600 = 0,66667 cm and 400 / 250 =
// 1,6 cm.
TEST_F(Checks, ADeflectionLimitBeyondTheListIsLOver100N)
{
    for (const auto& [n, eta] : {std::pair{6.0, 0.64885 / (400.0 / 600)}, std::pair{2.5, 0.64885 / 1.6}}) {
        SCOPED_TRACE(n);
        Model m = referenceBeam();
        m.DeflLimitNetFin = n;
        analyseAndDesign(m);
        EXPECT_FALSE(m.Design.DeflectionNotPossible);
        EXPECT_NEAR(m.Design.EtaWNetFinSpans, eta, 1e-4);
        EXPECT_NEAR(m.Design.LimitWNetFin(3), 400 / (100 * n), 1e-9);
    }
}

// Two negative sides give A = b h, Iy = b h³ / 12 and E Iy above 0: shear,
// deflection and vibration are those of the 12/24 beam by hand. Shear at the
// support edge, 0,056 m: V = 4,35 x (2 - 0,056) = 8,4564 kN. Bending and
// bearing take b itself and stay not possible.
TEST_F(Checks, TwoNegativeSidesCheckShearDeflectionAndVibration)
{
    const double shear = 1.5 * 8.4564 / 288 / (0.2 * 0.8 / 1.3); // 0,35786
    for (const auto& [b, h] : {std::pair{12.0, 24.0}, std::pair{-12.0, -24.0}}) {
        SCOPED_TRACE(b);
        Model m = referenceBeam(b, h);
        m.ShearAtDistanceH = false;
        m.VibrationCheck = true;
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        EXPECT_FALSE(d.ShearNotPossible || d.DeflectionNotPossible || d.VibrationNotPossible);
        EXPECT_NEAR(d.EtaShear, shear, 1e-4);
        EXPECT_EQ(d.Lines[2].text, QStringLiteral("Schub (Querkraft):  eta = 0,36 < 1,00"));
        EXPECT_NEAR(d.EtaWQInstSpans, 0.43841 / (400.0 / 300), 1e-4);
        EXPECT_NEAR(d.EtaWNetFinSpans, 0.64885 / 2, 1e-4);
        EXPECT_NEAR(d.EtaWFinSpans, 0.56117 / 2, 1e-4);
        EXPECT_EQ(d.Lines[4].text, QStringLiteral("Durchbiegung: max.eta = 0,32 < 1,00"));
        EXPECT_NEAR(d.VibrationMaxDeflection, 3.507, 1e-3);
        EXPECT_EQ(d.Lines[5].text, QStringLiteral("Schwingung: eta = 0,58 <= 1,00"));
        EXPECT_EQ(d.BendingNotPossible, b < 0);
        EXPECT_EQ(d.BearingNotPossible, b < 0);
        if (b < 0) {
            EXPECT_EQ(d.Lines[1].text, QStringLiteral("Biegung: kein Nachweis möglich (b <= 0) !"));
            EXPECT_EQ(d.Lines[3].text, QStringLiteral("Pressung: kein Nachweis möglich (b <= 0) !"));
        }
    }
}

// One negative side and a negative E0,mean give E Iy above 0, yet the
// section has no stiffness of its own: the check is not made.
TEST_F(Checks, VibrationWithOneNegativeSideIsNotPossible)
{
    Model m = referenceBeam(12, -24);
    m.VibrationCheck = true;
    m.ElasticModulusMean = -11000;
    m.ElasticModulusKnCm2 = -1100;
    analyseAndDesign(m);
    EXPECT_TRUE(m.Design.VibrationNotPossible);
    EXPECT_EQ(m.Design.Lines[5].text, QStringLiteral("Schwingung: kein Nachweis möglich (h <= 0) !"));
    EXPECT_TRUE(m.Design.Lines[5].failed);
}

TEST_F(Checks, VibrationWithoutAStiffnessAboveZeroIsNotPossible)
{
    Model m = referenceBeam();
    m.VibrationCheck = true;
    m.ElasticModulusMean = -11000;
    m.ElasticModulusKnCm2 = -1100;
    analyseAndDesign(m);
    EXPECT_TRUE(m.Design.VibrationNotPossible);
    EXPECT_EQ(m.Design.Lines[5].text, QStringLiteral("Schwingung: kein Nachweis möglich (E0,mean <= 0) !"));
    EXPECT_TRUE(m.Design.Lines[5].failed);
}

// The fire check of the 10/20 beam of FireResidualSection with one of its
// values out of range. A strength not above 0 leaves out only the check that
// needs it: the residual section (F30, betan 0,8: def = 30 x 0,8 + 7 = 31 mm;
// bfi = 10 - 2 x 3,1 = 3,8 cm, hfi = 20 - 3,1 = 16,9 cm) and the other check
// are made, bending 400 / (3,8 x 16,9² / 6) / (1,25 x 2,4) = 0,7371, shear
// 1,5 x 2 x (2 - 0,256) / (3,8 x 16,9) / (1,25 x 0,2) = 0,3259. A negative
// charring rate stops the whole fire design.
TEST_F(Checks, FireWithoutAValueAboveZeroIsNotPossible)
{
    constexpr double notMade = -1;
    const double bendingEta = 400 / (3.8 * 16.9 * 16.9 / 6) / (1.25 * 2.4);
    const double shearEta = 1.5 * 2 * (2 - 0.256) / (3.8 * 16.9) / (1.25 * 0.2);
    struct Case {
        const char* name;
        void (*set)(Model&);
        const char* text;
        bool stopped; // no section, the whole design not possible
        double bending, shear;
    };
    const Case cases[] = {
        {"fm,k -24", [](Model& m) { m.BendingStrength = -24; },
         "Brandbemessung: kein vollständiger Nachweis möglich (fm,k <= 0) !", false, notMade, shearEta},
        {"fm,k 0", [](Model& m) { m.BendingStrength = 0; },
         "Brandbemessung: kein vollständiger Nachweis möglich (fm,k <= 0) !", false, notMade, shearEta},
        {"fv,k -2", [](Model& m) { m.ShearStrength = -2; },
         "Brandbemessung: kein vollständiger Nachweis möglich (fv,k <= 0) !", false, bendingEta, notMade},
        {"fm,k and fv,k 0",
         [](Model& m) {
             m.BendingStrength = 0;
             m.ShearStrength = 0;
         },
         "Brandbemessung: kein Nachweis möglich (fm,k <= 0, fv,k <= 0) !", false, notMade, notMade},
        // betan -0,8: def = (7 - 24) / 10 = -1,7 cm, a residual section of
        // 13,4/21,7 cm around the 10/20 beam.
        {"betan -0,8",
         [](Model& m) {
             m.MaterialIndex = OtherMaterial;
             m.UserMaterialIndex = 1;
             m.UserMaterials.at(1).extras[common::UserMaterial::BetaN] = common::Cell(-0.8);
         },
         "Brandbemessung: kein Nachweis möglich (betan < 0) !", true, notMade, notMade},
        // A charring rate that is a text but no number is not known.
        {"betan text",
         [](Model& m) {
             m.MaterialIndex = OtherMaterial;
             m.UserMaterialIndex = 1;
             m.UserMaterials.at(1).extras[common::UserMaterial::BetaN] = common::Cell(QStringLiteral("schnell"));
         },
         "Brandbemessung: kein Nachweis möglich (betan keine Zahl) !", true, notMade, notMade},
        // A user material no longer in the table has no charring rate: with
        // rate 0 the 10/20 beam would pass F30 on 8,6/19,3 cm (def 0,7 cm).
        {"user material beyond the table",
         [](Model& m) {
             m.MaterialIndex = OtherMaterial;
             m.UserMaterialIndex = m.UserMaterials.count() + 1;
         },
         "Brandbemessung: kein Nachweis möglich (betan unbekannt) !", true, notMade, notMade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = referenceBeam(10, 20);
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 1;
        c.set(m);
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        EXPECT_EQ(d.Lines[6].text, QString::fromUtf8(c.text));
        EXPECT_TRUE(d.Lines[6].failed);
        EXPECT_EQ(d.FireNotPossible, c.stopped ? QString::fromUtf8(c.text) : QString());
        if (!c.stopped) {
            EXPECT_NEAR(d.EffectiveCharringDepth, 3.1, 1e-12);
            EXPECT_NEAR(d.FireSectionWidth, 3.8, 1e-12);
            EXPECT_NEAR(d.FireSectionHeight, 16.9, 1e-12);
            EXPECT_NEAR(d.FireSectionArea, 3.8 * 16.9, 1e-9);
            // Loads on z only: the governing shear is there with the check or without it.
            EXPECT_NEAR(d.FireShearForceZ, 2 * (2 - 0.256), 1e-9);
        }
        EXPECT_EQ(d.FireBendingNotPossible,
                  !c.stopped && c.bending == notMade ? QStringLiteral("Biegung: kein Nachweis möglich (fm,k <= 0) !")
                                                     : QString());
        EXPECT_EQ(d.FireShearNotPossible,
                  !c.stopped && c.shear == notMade ? QStringLiteral("Schub: kein Nachweis möglich (fv,k <= 0) !")
                                                   : QString());
        EXPECT_NEAR(d.EtaFireBending, c.bending == notMade ? 0 : c.bending, 1e-4);
        EXPECT_NEAR(d.EtaFireShear, c.shear == notMade ? 0 : c.shear, 1e-4);
    }
    // betan 0 is a rate the material manager allows: def = 0,7 cm, and the
    // check is made on 8,6/19,3 cm.
    Model m = referenceBeam(10, 20);
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 1;
    m.MaterialIndex = OtherMaterial;
    m.UserMaterialIndex = 1;
    m.UserMaterials.at(1).extras[common::UserMaterial::BetaN] = common::Cell(0.0);
    analyseAndDesign(m);
    EXPECT_TRUE(m.Design.FireNotPossible.isEmpty());
    EXPECT_NEAR(m.Design.FireSectionWidth, 8.6, 1e-12);
    EXPECT_NEAR(m.Design.FireSectionHeight, 19.3, 1e-12);
}

// The 8/24 beam with lef 6 m tilts (lef h / b² = 6 x 0,24 / 0,0064 = 225 >
// 140; kcrit 0,893 with C24). Without E0,05 or G05 above 0 kcrit cannot be
// worked out, and kcrit 1 must not let bending pass "(inkl. Kippen)".
TEST_F(Checks, TiltingWithoutModuliAboveZeroIsNotPossible)
{
    struct Case {
        const char* name;
        double b, lef, e05, g05;
        const char* text; // null: checked as usual
    };
    const Case cases[] = {
        {"E0,05 -7333", 8, 6, -7333.3, 460, "Biegung: kein Nachweis möglich (E0,05 <= 0) !"},
        {"E0,05 0", 8, 6, 0, 460, "Biegung: kein Nachweis möglich (E0,05 <= 0) !"},
        {"G05 -460", 8, 6, 7333.3, -460, "Biegung: kein Nachweis möglich (G05 <= 0) !"},
        {"both negative", 8, 6, -7333.3, -460, "Biegung: kein Nachweis möglich (E0,05 <= 0) !"},
        // 12/24 with lef 4: 4 x 0,24 / 0,0144 = 66,7 <= 140, no tilting, so
        // the moduli are not needed: eta 0,5113 as without tilting.
        {"short, E0,05 -7333", 12, 4, -7333.3, 460, nullptr},
    };
    for (const Case& c : cases) {
        Model m = referenceBeam(c.b, 24);
        m.LateralBucklingCheckOn = true;
        m.LateralBucklingLength = c.lef;
        m.ElasticModulus05 = c.e05;
        m.ShearModulus05 = c.g05;
        analyseAndDesign(m);
        const DesignResults& d = m.Design;
        if (c.text) {
            EXPECT_TRUE(d.BendingNotPossible) << c.name;
            EXPECT_EQ(d.Lines[1].text, QString::fromUtf8(c.text)) << c.name;
            EXPECT_EQ(d.BendingNotPossibleText, QString::fromUtf8(c.text)) << c.name;
            EXPECT_TRUE(d.Lines[1].failed) << c.name;
        } else {
            EXPECT_FALSE(d.BendingNotPossible) << c.name;
            EXPECT_NEAR(d.EtaBending, 870.0 / 1152 / (2.4 * 0.8 / 1.3), 1e-4) << c.name;
            EXPECT_EQ(d.Lines[1].text, QStringLiteral("Biegung:  eta = 0,51 < 1,00  (inkl. Kippen)")) << c.name;
        }
    }
    // The fire bending of the tilting beam needs them as well; its shear
    // does not and is made.
    Model m = referenceBeam(8, 24);
    m.LateralBucklingCheckOn = true;
    m.LateralBucklingLength = 6;
    m.ShearModulus05 = -460;
    m.FireDesign = true;
    m.FireDuration = 1;
    m.FireExposureSides = 1;
    analyseAndDesign(m);
    const DesignResults& d = m.Design;
    EXPECT_EQ(d.Lines[6].text, QStringLiteral("Brandbemessung: kein vollständiger Nachweis möglich (G05 <= 0) !"));
    EXPECT_TRUE(d.Lines[6].failed);
    EXPECT_EQ(d.FireBendingNotPossible, QStringLiteral("Biegung: kein Nachweis möglich (G05 <= 0) !"));
    EXPECT_TRUE(d.FireShearNotPossible.isEmpty());
    EXPECT_EQ(d.EtaFireBending, 0.0);
    // d_ef = (7 + 30 x 0,8) / 10 = 3,1 cm: the residual 1,8/20,9 carries the
    // shear.
    EXPECT_NEAR(d.FireSectionWidth, 8 - 2 * 3.1, 1e-9);
    EXPECT_NEAR(d.FireSectionHeight, 24 - 3.1, 1e-9);
    EXPECT_GT(d.EtaFireShear, 0.0);
}
