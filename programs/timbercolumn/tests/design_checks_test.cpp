#include "programs/timbercolumn/tests/design_test_support.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace timbercolumn;
using namespace timbercolumn::testing;

namespace {

// Prepares a 16 / 16 C24 column of 3 m and puts the governing values of
// combination c in by hand: My,1, Mz,1, N, Mz,3, My,3.
void setGoverning(Model& m, int c, float my1, float mz1, float n, float mz3 = 0, float my3 = 0)
{
    common::Array<float, 3>& g = m.results.GoverningValues;
    g(c, 1, 1) = my1;
    g(c, 2, 1) = mz1;
    g(c, 1, 2) = n;
    g(c, 1, 3) = mz3;
    g(c, 2, 3) = my3;
}

Model handColumn()
{
    Model m = column();
    design(m); // sizes the arrays, all values 0
    m.results.GoverningValues.clear();
    return m;
}

void check(Model& m)
{
    PrepareDesignParameters(m);
    CheckColumnDesign(m);
}

} // namespace

// Nd = 1,35 · (50 + 0,4608) + 1,5 · 20 = 98,12 kN, kmod 0,8: sigma 0,38329,
// fc,0,d = 0,8 · 2,1 / 1,3 = 1,29231, stress 0,2966, buckling 0,2966 / 0,6105.
TEST(TimberColumnChecks, StartUpColumn)
{
    Model m = startUpColumn();
    design(m);
    const DesignResults& d = m.design;
    EXPECT_EQ(d.GoverningCombination, 8);
    EXPECT_NEAR(d.GoverningNormalForce, -98.12, 5e-3);
    EXPECT_DOUBLE_EQ(d.GoverningKmod, 0.8);
    EXPECT_NEAR(d.EtaStress, 0.2966, 1e-4);
    EXPECT_NEAR(d.EtaBuckling, 0.4858, 2e-4);
    EXPECT_EQ(d.GoverningDesignCase, 3);
    EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: max.eta = 0,29 < 1,00  --> Bemessung für zentrische Druckkraft"));
    EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: max.eta = 0,48 < 1,00"));
    EXPECT_FALSE(m.ResultLineRed[0]);
    EXPECT_FALSE(m.NoLoadsEntered);
}

// The stress check of a column in compression alone divides by fc,0,d only:
// without ft,0,k or fm,k it gives the start-up column's 0,2966 all the same;
// without fc,0,k or γM it cannot be made. A tension bar needs ft,0,d only.
TEST(TimberColumnChecks, AMissingStrengthStopsOnlyTheChecksThatDivideByIt)
{
    const struct {
        const char* what;
        void (*change)(Model&);
        bool checked;
    } cases[] = {
        {"no ft,0,k", [](Model& m) { m.Ft0k = 0; }, true},
        {"no fm,k", [](Model& m) { m.Fmk = 0; }, true},
        {"no fc,0,k", [](Model& m) { m.Fc0k = 0; }, false},
        {"no gamma,M", [](Model& m) { m.GammaM = 0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = startUpColumn();
        c.change(m);
        design(m);
        EXPECT_EQ(m.design.StrengthOrGammaMMissing, !c.checked);
        if (c.checked) {
            EXPECT_NEAR(m.design.EtaStress, 0.2966, 1e-4);
            EXPECT_EQ(m.ResultLines[0],
                      QStringLiteral("Spannungen: max.eta = 0,29 < 1,00  --> Bemessung für zentrische Druckkraft"));
        } else {
            EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
        }
    }
    // Nt = 20 kN on 16 × 16 cm: 0,078125 kN/cm² over ft,0,d, whatever fc,0,k
    // is; with bending, fm,d is needed too.
    for (const auto& [my1, fc0k, fmk, checked] :
         {std::tuple<float, double, double, bool>{0, 0, 0, true}, {5, 0, 2.4, true}, {5, 2.1, 0, false}}) {
        Model m = handColumn();
        m.Fc0k = fc0k;
        m.Fmk = fmk;
        setGoverning(m, 1, my1, 0, 20);
        check(m);
        EXPECT_EQ(m.design.StrengthOrGammaMMissing, !checked) << my1 << " " << fmk;
        if (checked && my1 == 0) {
            const double ft0d = combinationKmod(m, 1) * m.Ft0k / 10 / combinationGammaM(m, 1);
            EXPECT_NEAR(m.design.EtaStress, 20.0 / 256 / ft0d, 1e-6);
        }
    }
}

// Combinations 1 and 2 compressed, 3 in tension; kmod 0,6, gamma,M 1,3:
// fc,0,d = 0,96923, fm,d = 1,10769 kN/cm², kc 0,61047. Combination 2
// (N -30, My 2) buckles at 30 / 256 / (0,61047 · 0,96923) + 200 / 682,67 /
// 1,10769 = 0,19806 + 0,26449 = 0,46255 and governs. Without ft,0,k only
// the tension bar's stress is missing; without fc,0,k, fm,k or gamma,M the
// compressed combinations lack their buckling terms too.
TEST(TimberColumnChecks, AMissingTensileStrengthLeavesTheBucklingCheck)
{
    const QString refused = QStringLiteral("Spannungen: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!");
    const struct {
        const char* what;
        void (*change)(Model&);
        bool bucklingShown;
    } cases[] = {
        {"no ft,0,k", [](Model& m) { m.Ft0k = 0; }, true},
        {"no fc,0,k", [](Model& m) { m.Fc0k = 0; }, false},
        {"no fm,k", [](Model& m) { m.Fmk = 0; }, false},
        {"no gamma,M", [](Model& m) { m.GammaM = 0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = handColumn();
        c.change(m);
        setGoverning(m, 1, 0, 0, -20);
        setGoverning(m, 2, 2, 0, -30);
        setGoverning(m, 3, 0, 0, 20);
        check(m);
        EXPECT_EQ(m.ResultLines[0], refused);
        EXPECT_FALSE(m.ResultLineRed[0]);
        EXPECT_EQ(m.design.StrengthOrGammaMMissing, !c.bucklingShown);
        if (c.bucklingShown) {
            EXPECT_EQ(m.design.GoverningCombination, 2);
            EXPECT_NEAR(m.design.EtaBuckling, 0.46255, 2e-4);
            EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: max.eta = 0,46 < 1,00"));
            EXPECT_FALSE(m.ResultLineRed[1]);
        } else {
            EXPECT_TRUE(m.ResultLines[1].isEmpty());
        }
    }
}

// A column without any load divides by no strength: whatever γM is, every
// combination is case 1 and the line says that no loads were entered.
TEST(TimberColumnChecks, NoLoadsNeedNoGammaM)
{
    for (float gammaM : {0.0f, -1.0f}) {
        Model m = handColumn();
        m.GammaM = gammaM;
        check(m);
        EXPECT_FALSE(m.design.StrengthOrGammaMMissing) << gammaM;
        EXPECT_TRUE(m.NoLoadsEntered) << gammaM;
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!"));
        EXPECT_TRUE(m.ResultLines[1].isEmpty());
    }
}

TEST(TimberColumnChecks, DesignCasesAndTheirTexts)
{
    struct Case {
        const char* what;
        float my1, n;
        int designCase;
        const char* text;
        bool compression;
    };
    const Case cases[] = {
        {"tension", 0, 20, 2, "Bemessung für zentrische Zugkraft", false},
        {"compression", 0, -20, 3, "Bemessung für zentrische Druckkraft", true},
        {"tension and bending", 5, 20, 4, "Bemessung für Zugkraft + Biegung", false},
        {"compression and bending", 5, -20, 5, "Bemessung für Druckkraft + Biegung", true},
        {"bending", 5, 0, 6, "Bemessung für reine Biegung", false},
        {"moment below 0,1 kNm", 0.05f, -20, 3, "Bemessung für zentrische Druckkraft", true},
    };
    for (const Case& c : cases) {
        Model m = handColumn();
        setGoverning(m, 1, c.my1, 0, c.n);
        check(m);
        EXPECT_EQ(m.design.DesignCaseByCombination[1], c.designCase) << c.what;
        EXPECT_EQ(m.design.CompressionByCombination[1], c.compression) << c.what;
        EXPECT_TRUE(m.ResultLines[0].endsWith(QString::fromUtf8(c.text))) << c.what;
        if (!c.compression) {
            EXPECT_EQ(m.ResultLines[1], QStringLiteral("Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!"))
                << c.what;
        }
    }
}

// Combination 1, kmod 0,6, gamma,M 1,3; A 256 cm², Wy = Wz = 682,67 cm³;
// fm,d = 1,10769, ft,0,d = 0,64615, fc,0,d = 0,96923 kN/cm²; km 0,7; kc 0,6105.
TEST(TimberColumnChecks, UtilisationsOfTheCasesByHand)
{
    const double s10 = 1000 / 682.6667, fm = 0.6 * 2.4 / 1.3, ft = 0.6 * 1.4 / 1.3, fc = 0.6 * 2.1 / 1.3;
    const double sn = 20.0 / 256;
    const double kc = 0.61047;
    struct Case {
        const char* what;
        float my1, mz1, n, mz3, my3;
        double stress, buckling;
    };
    const Case cases[] = {
        {"pure bending", 10, 0, 0, 0, 0, s10 / fm, 0},
        {"biaxial bending", 10, 10, 0, 0, 0, 1.7 * s10 / fm, 0},
        {"tension and bending", 10, 0, 20, 0, 0, sn / ft + s10 / fm, 0},
        {"compression and bending", 10, 0, -20, 0, 0, (sn / fc) * (sn / fc) + s10 / fm, sn / (kc * fc) + s10 / fm},
        {"compression, larger Mz elsewhere", 10, 0, -20, 12, 2, (sn / fc) * (sn / fc) + (1.2 + 0.7 * 0.2) * s10 / fm,
         sn / (kc * fc) + (1.2 + 0.7 * 0.2) * s10 / fm},
    };
    for (const Case& c : cases) {
        Model m = handColumn();
        setGoverning(m, 1, c.my1, c.mz1, c.n, c.mz3, c.my3);
        check(m);
        EXPECT_NEAR(m.design.StressEtaByCombination[1], c.stress, 1e-4) << c.what;
        EXPECT_NEAR(m.design.BucklingEtaByCombination[1].value_or(0), c.buckling, 2e-4) << c.what;
    }
    // fm,d of the accidental combination 11: kmod 0,9, gamma,M 1: 2,16 kN/cm².
    Model m = handColumn();
    m.AccidentalSnow = true;
    m.analysis.CombinationCount = 12;
    setGoverning(m, 11, 10, 0, 0);
    check(m);
    EXPECT_NEAR(m.design.StressEtaByCombination[11], s10 / 2.16, 1e-4);
    EXPECT_TRUE(m.AccidentalGoverns);
    EXPECT_TRUE(m.ResultLines[0].endsWith(QStringLiteral("Bemessung für reine Biegung (außergew. LFK)")));
}

// Tension 150 kN in combination 1 (0,5859 / 0,64615 = 0,907) and compression
// 124 kN in 2 (stress 0,50, buckling 0,82): the buckling combination governs
// and the stress line shows the largest stress with its text.
TEST(TimberColumnChecks, BucklingGovernsBeforeTheLargerStress)
{
    Model m = handColumn();
    setGoverning(m, 1, 0, 0, 150);
    setGoverning(m, 2, 0, 0, -124.06f);
    check(m);
    EXPECT_EQ(m.design.GoverningCombination, 2);
    EXPECT_NEAR(m.design.EtaStress, 0.907, 1e-3);
    EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: max.eta = 0,90 < 1,00  --> Bemessung für zentrische Druckkraft"));
    EXPECT_NEAR(m.design.GoverningNormalForce, -124.06, 1e-3);
}

TEST(TimberColumnChecks, KmodByActionServiceClassAndDuration)
{
    struct Case {
        const char* what;
        int serviceClass, duration, altitude, combination;
        double kmod;
    };
    const Case cases[] = {
        {"permanent", 1, 2, 300, 2, 0.6},
        {"permanent, class 3", 3, 2, 300, 1, 0.5},
        {"wind", 2, 2, 300, 4, 0.9},
        {"wind, class 3", 3, 2, 300, 3, 0.7},
        {"snow below 1000 m", 1, 2, 300, 6, 0.9},
        {"snow above 1000 m", 1, 2, 3000, 5, 0.8},
        {"snow above 1000 m, class 3", 3, 2, 3000, 5, 0.65},
        {"imposed lang", 1, 1, 300, 8, 0.7},
        {"imposed kurz, class 3", 3, 3, 300, 7, 0.7},
        {"imposed sehr kurz", 1, 4, 300, 8, 1.1},
        {"imposed sehr kurz, class 3", 3, 4, 300, 8, 0.9},
    };
    for (const Case& c : cases) {
        Model m = column();
        m.ServiceClass = c.serviceClass;
        m.LoadDurationClass = c.duration;
        m.SiteAltitude = c.altitude;
        EXPECT_DOUBLE_EQ(combinationKmod(m, c.combination), c.kmod) << c.what;
    }
    // 9, 10 and 12 count only the actions that have loads.
    Model m = column();
    m.LoadDurationClass = 4;
    EXPECT_DOUBLE_EQ(combinationKmod(m, 10), 0.6);
    m.results.SnowLoadsPresent = true;
    EXPECT_DOUBLE_EQ(combinationKmod(m, 9), 0.9);
    EXPECT_DOUBLE_EQ(combinationKmod(m, 12), 0.9);
    m.results.ImposedLoadsPresent = true;
    EXPECT_DOUBLE_EQ(combinationKmod(m, 12), 1.1);
    m.AccidentalSnow = true;
    EXPECT_DOUBLE_EQ(combinationGammaM(m, 11), 1.0);
    EXPECT_DOUBLE_EQ(combinationGammaM(m, 10), double(1.3f));
}

// S 50 kN alone with accidental snow: combination 11 carries 115 kN with
// kmod 0,9 and gamma,M 1: 0,44922 / 1,89 = 0,2377, buckling / 0,6105.
TEST(TimberColumnChecks, AccidentalCombinationGoverns)
{
    Model m = column();
    m.AccidentalSnow = true;
    nodeLoad(m, 1, 1, 3, 50);
    design(m);
    EXPECT_EQ(m.design.GoverningCombination, 11);
    EXPECT_NEAR(m.design.EtaStress, 0.2377, 1e-4);
    EXPECT_EQ(m.ResultLines[0],
        QStringLiteral("Spannungen: max.eta = 0,23 < 1,00  --> Bemessung für zentrische Druckkraft (außergew. LFK)"));
    EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: max.eta = 0,38 < 1,00 (außergew. LFK)"));
}

// Without a load that forms a force no check is made, whatever the height:
// nothing depends on it. A row the calculation cannot take forms none.
TEST(TimberColumnChecks, NoLoads)
{
    const struct {
        const char* what;
        float height;
        bool unusableRow;
    } cases[] = {
        {"height 3 m", 3, false},
        {"height -3 m", -3, false},
        {"only a node load of kind 3", 3, true},
        {"height -3 m, only a node load of kind 3", -3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = column();
        m.ColumnHeight = c.height;
        if (c.unusableRow) {
            nodeLoad(m, 1, 1, 1, 50);
            m.NodeLoads(1, 1) = 3;
        }
        design(m);
        EXPECT_TRUE(m.NoLoadsEntered);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!"));
        EXPECT_TRUE(m.ResultLines[1].isEmpty());
    }
    // Without loads the sill and the deflections carry nothing at any height.
    Model up = column(), down = column();
    down.ColumnHeight = -3;
    for (Model* m : {&up, &down}) {
        m->SillPressureCheck = true;
        design(*m);
    }
    EXPECT_EQ(down.ResultLines, up.ResultLines);
    EXPECT_EQ(down.ResultLines[7], QStringLiteral("|  Querpressung: Ausnutzung eta = 0,00 < 1,00"));
    // The self weight alone is a load.
    for (float height : {3.0f, -3.0f}) {
        SCOPED_TRACE(height);
        Model m = column();
        m.ColumnHeight = height;
        m.IncludeSelfWeight = true;
        design(m);
        EXPECT_FALSE(m.NoLoadsEntered);
        if (height > 0)
            EXPECT_EQ(m.design.GoverningDesignCase, 3);
        else
            EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: kein Nachweis möglich (H < 0)!"));
    }
}

// G 112,3 kN + self weight: Nd = 1,35 · 112,7608 = 152,23 kN, sigma 0,59464,
// buckling 0,59464 / (0,61047 · 0,96923) = 1,0050: over the limit, cut to
// 1,00, and failing by the unrounded value.
TEST(TimberColumnChecks, VerdictTakesTheUnroundedUtilisation)
{
    Model m = startUpColumn();
    clearLoadTables(m);
    m.NodeLoadCount = 0;
    nodeLoad(m, 1, 1, 1, 112.3f);
    design(m);
    EXPECT_NEAR(m.design.GoverningNormalForce, -152.23, 5e-3);
    EXPECT_NEAR(m.design.EtaBuckling, 1.0050, 2e-4);
    EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: max.eta = 1,00 > 1,00 !!!"));
    EXPECT_TRUE(m.ResultLineRed[1]);
}

// Pendulum by 28, bz 7 cm, H 6 m, W 2,0 kN/m in y, no self weight: Mz,d =
// 1,5 · 2 · 36 / 8 = 13,5 kNm, sigma = 1350 / 914,67 = 1,476 kN/cm²,
// fm,d = 0,9 · 2,4 / 1,3 = 1,6615; kcrit on the strong axis z: lef 5,6915 m,
// lambda,rel,m 1,1631, kcrit 1,56 - 0,75 · 1,1631 = 0,6877:
// 1,4759 / (0,6877 · 1,6615) = 1,2917, shown cut to 1,29. The same section
// and load turned by 90° must give the same.
TEST(TimberColumnChecks, LateralBucklingActsOnTheStrongAxis)
{
    const struct {
        const char* what;
        double by, bz;
        float direction;
    } cases[] = {{"high in y, load in y", 28, 7, 1}, {"high in z, load in z", 7, 28, 2}};
    for (const auto& c : cases) {
        Model m = column();
        m.ColumnHeight = 6;
        m.SectionWidthY = c.by;
        m.SectionWidthZ = float(c.bz);
        computeSectionAndMaterialValues(m);
        barLoad(m, 2, c.direction, 2, 2.0);
        design(m);
        EXPECT_NEAR(m.design.EtaStress, 1.4759 / (0.6877 * 1.6615), 3e-4) << c.what;
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: max.eta = 1,29 > 1,00 !!!  --> Bemessung für reine Biegung"))
            << c.what;
        EXPECT_TRUE(m.ResultLineRed[0]) << c.what;
    }
}

// Held in y: only My,1 with kcrit; held in z: only Mz,3 without kcrit.
TEST(TimberColumnChecks, HeldMembersTakeOneMoment)
{
    const double s10 = 1000 / 682.6667, fm = 0.6 * 2.4 / 1.3;
    Model y = handColumn();
    setGoverning(y, 1, 10, 10, 0, 12, 3);
    PrepareDesignParameters(y);
    CheckColumnDesignHeldInY(y);
    EXPECT_NEAR(y.design.StressEtaByCombination[1], s10 / fm, 1e-4);
    EXPECT_NEAR(y.design.GoverningMomentYAtMaxZ, 3, 1e-6);
    EXPECT_EQ(y.design.GoverningMomentZ, 0);
    Model z = handColumn();
    setGoverning(z, 1, 10, 10, 0, 12, 3);
    PrepareDesignParameters(z);
    CheckColumnDesignHeldInZ(z);
    EXPECT_NEAR(z.design.StressEtaByCombination[1], 1.2 * s10 / fm, 1e-4);
    EXPECT_EQ(z.design.GoverningMomentY, 0);
}

// A user material's moduli not above 0 leave kc or kcrit unknown; kc 1 or
// kcrit 1 must not let the column pass unbuckled or untilted.
TEST(TimberColumnChecks, ModuliNotAboveZeroRefuseBucklingAndLateralBuckling)
{
    // The start-up column in compression alone: the stress check needs no
    // modulus (0,2966 as before), buckling needs E0,05 (lambda 64,95).
    for (double e : {-11000.0, 0.0}) {
        Model m = startUpColumn();
        m.E0Mean = e;
        computeSectionAndMaterialValues(m);
        design(m);
        EXPECT_NEAR(m.design.EtaStress, 0.2966, 1e-4) << e;
        EXPECT_EQ(m.ResultLines[0],
                  QStringLiteral("Spannungen: max.eta = 0,29 < 1,00  --> Bemessung für zentrische Druckkraft"))
            << e;
        EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: kein Nachweis möglich (E0,05 <= 0)!"))
            << e;
        EXPECT_FALSE(m.ResultLineRed[1]) << e;
    }
    // The 28/7 beam of LateralBucklingActsOnTheStrongAxis tilts (kcrit
    // 0,6877, eta 1,29); bending about the strong axis needs kcrit.
    const struct {
        const char* what;
        double e, g;
        const char* line;
    } cases[] = {
        {"G,mean -690", 11000, -690, "Spannungen: kein Nachweis möglich (G,mean <= 0)!"},
        {"both negative", -11000, -690, "Spannungen: kein Nachweis möglich (E0,mean <= 0)!"},
        {"G,mean 0", 11000, 0, "Spannungen: kein Nachweis möglich (G,mean <= 0)!"},
    };
    for (const auto& c : cases) {
        Model m = column();
        m.ColumnHeight = 6;
        m.SectionWidthY = 28;
        m.SectionWidthZ = 7;
        m.E0Mean = c.e;
        m.GMean = c.g;
        computeSectionAndMaterialValues(m);
        barLoad(m, 2, 1, 2, 2.0);
        design(m);
        EXPECT_EQ(m.ResultLines[0], QString::fromUtf8(c.line)) << c.what;
        EXPECT_FALSE(m.ResultLineRed[0]) << c.what;
    }
}

// Every combination in tension: the stress line says it cannot be made, and
// with no compression there is no buckling check to make.
TEST(TimberColumnChecks, TensionOnlyWithoutStressTermsNeedsNoBucklingCheck)
{
    const struct {
        const char* what;
        void (*change)(Model&);
    } cases[] = {
        {"no ft,0,k", [](Model& m) { m.Ft0k = 0; }},
        {"no gamma,M", [](Model& m) { m.GammaM = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = handColumn();
        c.change(m);
        setGoverning(m, 1, 0, 0, 20);
        setGoverning(m, 2, 2, 0, 30);
        check(m);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
        EXPECT_FALSE(m.design.BucklingCheckNeeded);
        EXPECT_EQ(m.ResultLines[1], QStringLiteral("Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!"));
        EXPECT_FALSE(m.ResultLineRed[0]);
        EXPECT_FALSE(m.ResultLineRed[1]);
    }
}

// A negative buckling factor forms no buckling check on its axis, cold or in
// fire; an axis the restraint leaves out does not matter. The start-up
// column held in y buckles about y only: 0,2966 / 0,6105 = 0,4858.
TEST(TimberColumnChecks, NegativeBucklingFactorRefusesTheBucklingOfItsAxis)
{
    const struct {
        const char* what;
        int restraint;
        double betaY, betaZ;
        bool refused;
    } cases[] = {
        {"free, beta,y -1", 1, -1, 1, true},
        {"free, beta,z -0,2", 1, 1, -0.2, true},
        {"held in y, beta,y -1", 2, -1, 1, true},
        {"held in y, beta,z -1", 2, 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = startUpColumn();
        m.HeadRestraint = c.restraint;
        m.BucklingFactorY = c.betaY;
        m.BucklingFactorZ = c.betaZ;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        design(m);
        EXPECT_EQ(m.ResultLines[0],
                  QStringLiteral("Spannungen: max.eta = 0,29 < 1,00  --> Bemessung für zentrische Druckkraft"));
        if (c.refused) {
            EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: kein Nachweis möglich (beta < 0)!"));
            EXPECT_FALSE(m.ResultLineRed[1]);
            EXPECT_EQ(m.ResultLines[6],
                      QStringLiteral("Brandbemessung Knicknachweis/Stabilität: kein Nachweis möglich (beta < 0)!"));
        } else {
            EXPECT_NEAR(m.design.EtaBuckling, 0.4858, 2e-4);
            EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität: max.eta = 0,48 < 1,00"));
            EXPECT_TRUE(m.ResultLines[6].startsWith(QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = ")));
        }
    }
}

// A section width of 0 or less forms no area, section modulus or moment of
// inertia of a section: the start-up column (in compression, fire F30 and
// sill check on) makes none of those checks, and says so. The sill is
// checked over its A,ef above 0 (both overhangs in y) unless one width
// below 0 makes the self weight lift the column. G 50 + Q 20 kN:
// by 0: A,ef = 16 · 6 = 96 cm², weight 0; 1,35 · 50 + 1,5 · 20 = 97,5 kN
// with kmod 0,8: sigma 10,156, fc,90,d = 2,5 · 0,8 / 1,3 = 1,5385, eta 6,60.
// Both -16: A = 256 cm², weight 6 · 3 · 0,0256 = 0,4608 kN, A,ef = -16 ·
// (-16 + 6) = 160; Nd = 1,35 · 50,4608 + 30 = 98,122 kN, sigma 6,133,
// eta 3,986.
TEST(TimberColumnChecks, WidthNotAboveZeroMakesNoCheck)
{
    const QString why = QStringLiteral(" kein Nachweis möglich (by oder bz <= 0)");
    const struct {
        const char* what;
        double by;
        float bz;
        double sillEta; // < 0: no check
        const char* sillLine;
    } cases[] = {
        {"by 0", 0, 16, 6.602, "|  Querpressung: Ausnutzung eta = 6,60 > 1,00 !!!"},
        {"by -16", -16, 16, -1, "|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"},
        {"bz 0", 16, 0, -1, "|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"},
        {"both -16", -16, -16, 3.986, "|  Querpressung: Ausnutzung eta = 3,98 > 1,00 !!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = startUpColumn();
        m.SectionWidthY = c.by;
        m.SectionWidthZ = c.bz;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        m.SillPressureCheck = true;
        computeSectionAndMaterialValues(m);
        design(m);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[2], QStringLiteral("Verformung:") + why + QStringLiteral(" !"));
        EXPECT_EQ(m.ResultLines[4], QStringLiteral("Verformungen können nicht berechnet werden (by oder bz <= 0)!"));
        EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brand: keine Bemessung möglich, Abbrand!!"));
        EXPECT_EQ(m.ResultLines[7], QString::fromUtf8(c.sillLine));
        EXPECT_NEAR(m.EtaSillPressure, std::max(c.sillEta, 0.0), 1e-3);
        for (int i : {0, 1, 2})
            EXPECT_FALSE(m.ResultLineRed[std::size_t(i)]) << i;
        EXPECT_EQ(m.ResultLineRed[7], c.sillEta > 1);
    }
}

// A load row the calculation cannot take (a code outside its list, a bar
// point load below the foot, a partial load of negative length) leaves
// every result without it, and a negative height makes every result
// another column's: the start-up column (fire F30 and sill check on) makes
// none of its checks, and names the reason.
TEST(TimberColumnChecks, AnInputTheCalculationCannotTakeMakesNoCheck)
{
    const char* const row = "Lastzeile nicht berechenbar";
    const struct {
        const char* what;
        bool bar;
        float row[7];
        const char* reason;
        float height = 0; // 0: the start-up column's
    } cases[] = {
        {"node kind 3", false, {3, 1, 1, 10, 0, 0, 0}, row},
        {"node action 1.5", false, {1, 1, 1.5f, 10, 0, 0, 0}, row},
        {"bar point load at -0.5 m", true, {1, 1, 1, 2, 0, -0.5f, 0}, row},
        {"partial load of length -1 m", true, {4, 2, 2, 2, 2, 1, -1}, row},
        {"bar action 5", true, {2, 1, 5, 2, 2, 0, 0}, row},
        {"height -3 m, a bar point load at 1 m", true, {1, 1, 1, 2, 0, 1, 0}, "H < 0", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString why = QStringLiteral(" kein Nachweis möglich (%1)").arg(QLatin1String(c.reason));
        Model m = startUpColumn();
        if (c.height != 0)
            m.ColumnHeight = c.height;
        common::Array<float, 2>& rows = c.bar ? m.BarLoads : m.NodeLoads;
        const int r = c.bar ? 1 : 3;
        for (int i = 0; i < (c.bar ? 7 : 6); ++i)
            rows(r, i + 1) = c.row[i];
        (c.bar ? m.BarLoadCount : m.NodeLoadCount) = r;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        m.SillPressureCheck = true;
        computeSectionAndMaterialValues(m);
        design(m);
        EXPECT_FALSE(m.NoLoadsEntered);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungen:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[1], QStringLiteral("Knicknachweis/Stabilität:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[2], QStringLiteral("Verformung:") + why + QStringLiteral(" !"));
        EXPECT_EQ(m.ResultLines[4],
                  QStringLiteral("Verformungen können nicht berechnet werden (%1)!").arg(QLatin1String(c.reason)));
        EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brandbemessung Spannungen:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[6], QStringLiteral("Brandbemessung Knicknachweis/Stabilität:") + why + QStringLiteral("!"));
        EXPECT_EQ(m.ResultLines[7], QStringLiteral("|  Querpressung:") + why + QStringLiteral("!"));
        for (int i : {0, 1, 2, 5, 6, 7})
            EXPECT_FALSE(m.ResultLineRed[std::size_t(i)]) << i;
    }
}
