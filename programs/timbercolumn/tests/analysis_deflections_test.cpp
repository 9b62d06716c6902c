#include "programs/timbercolumn/tests/analysis_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timbercolumn;
using namespace timbercolumn::testing;

namespace {

double maxAbs(const common::Array<float, 3>& lines, int set, int layer)
{
    double v = 0;
    for (int i = 0; i <= 500; ++i)
        v = std::max(v, double(std::fabs(lines(i, set, layer))));
    return v;
}

} // namespace

// G 100 kN at ey 10 cm on a pendulum column: M = 10 kNm at the head,
// w = M · H² / (9 · √3 · EI) = 0,961 cm; wfin = 1,6 · 0,961 = 1,538 cm
// against l/200 = 1,50 cm: 1,025, failing and shown cut to 1,02.
TEST(TimberDeflections, PendulumWithEccentricHeadForce)
{
    Model m = column();
    nodeLoad(m, 1, 1, 1, 100, 10);
    run(m);
    const double w = 10 * 9 / (9 * std::sqrt(3.0) * kEI) * 100;
    EXPECT_NEAR(w, 0.961, 5e-4);
    EXPECT_NEAR(maxAbs(m.results.FieldDeflectionLines, 1, 1), w, 1e-4);
    EXPECT_NEAR(m.results.Kdef, 0.6, 1e-12);
    EXPECT_NEAR(m.results.MaxDeflectionFin, 1.6 * w, 1e-4);
    EXPECT_NEAR(m.results.MaxDeflectionFinMinusGInst, 0.6 * w, 1e-4);
    EXPECT_EQ(m.results.MaxDeflectionQInst, 0);
    EXPECT_NEAR(m.results.EtaDeflection, 1.6 * w / 1.5, 1e-4);
    EXPECT_EQ(m.ResultLines[2], QStringLiteral("Verformung: max.eta = 1,02 > 1,00 !!!"));
    EXPECT_TRUE(m.ResultLineRed[2]);
    EXPECT_EQ(m.ResultLines[4], QStringLiteral("|max.wy| = 1,54 cm   /   |max.wz| = 0,00 cm"));
}

// W 1 kN at the head of a free cantilever: P · H³ / (3 · EI) = 1,498 cm,
// against l/300 = 1 cm: 1,498, shown cut to 1,49; against the doubled
// limit 2 cm: 0,749.
TEST(TimberDeflections, FreeCantileverHeadForce)
{
    for (bool doubled : {false, true}) {
        Model m = column(2);
        m.DoubleCantileverLimits = doubled;
        nodeLoad(m, 1, 2, 2, 1);
        run(m);
        const double w = 27 / (3 * kEI) * 100;
        EXPECT_NEAR(w, 1.498, 5e-4);
        EXPECT_NEAR(m.results.CantileverDeflectionLines(0, 2, 2), w, 1e-4);
        EXPECT_NEAR(m.results.CantileverDeflectionLines(500, 2, 2), 0, 1e-6);
        EXPECT_NEAR(m.results.MaxDeflectionQInst, w, 1e-4);
        EXPECT_NEAR(m.results.EtaDeflection, doubled ? w / 2 : w, 1e-4);
        EXPECT_EQ(m.ResultLines[2], doubled ? QStringLiteral("Verformung: max.eta = 0,74 < 1,00")
                                            : QStringLiteral("Verformung: max.eta = 1,49 > 1,00 !!!"));
        EXPECT_EQ(m.ResultLineRed[2], !doubled);
    }
}

// The cantilever's other worked values: M · H² / 2 and q · H⁴ / 8.
TEST(TimberDeflections, FreeCantileverHeadMomentAndUniformLoad)
{
    Model m = column(2);
    nodeLoad(m, 2, 3, 1, 2); // 2 kNm about y: set 5
    barLoad(m, 2, 1, 1, 1);  // 1 kN/m in y: set 1
    run(m);
    EXPECT_NEAR(std::fabs(m.results.CantileverDeflectionLines(0, 5, 2)), 2 * 9 / (2 * kEI) * 100, 1e-4);
    EXPECT_NEAR(m.results.CantileverDeflectionLines(0, 1, 2), 81 / (8 * kEI) * 100, 1e-4);
}

// Clamped at the foot, held at the head in y, q in y: q · H⁴ / (185 · EI)
// at 0,578 H; the free direction z is a cantilever.
TEST(TimberDeflections, CantileverHeldAtTheHead)
{
    Model m = column(2, 2, true);
    barLoad(m, 2, 1, 1, 2);
    nodeLoad(m, 1, 3, 1, 1); // head force in z
    run(m);
    const auto& f = m.results.FieldDeflectionLines;
    EXPECT_NEAR(maxAbs(f, 1, 1), 0.005416 * 2 * 81 / kEI * 100, 2e-4);
    int peak = 0;
    for (int i = 0; i <= 500; ++i)
        if (std::fabs(f(i, 1, 1)) > std::fabs(f(peak, 1, 1)))
            peak = i;
    EXPECT_NEAR(peak / 500.0, 0.578, 0.01);
    EXPECT_NEAR(f(500, 1, 1), 0, 1e-5);
    EXPECT_EQ(maxAbs(m.results.CantileverDeflectionLines, 1, 2), 0);
    EXPECT_NEAR(m.results.CantileverDeflectionLines(0, 5, 2), 27 / (3 * kEI) * 100, 1e-4);
    EXPECT_EQ(maxAbs(f, 5, 1), 0);
    EXPECT_TRUE(m.ResultLines[4].contains(QStringLiteral("|max.wy| = ")));
    EXPECT_TRUE(m.ResultLines[4].contains(QStringLiteral("|max.wz| = ")));
}

TEST(TimberDeflections, HeldDirectionShowsNoDeflection)
{
    const struct {
        int restraint;
        const char* label;
    } cases[] = {{2, "|max.wz| = 0,09 cm"}, {3, "|max.wy| = 0,09 cm"}};
    for (const auto& c : cases) {
        Model m = column(4, c.restraint);
        m.ImposedLoadCategory = 1;
        barLoad(m, 2, 1, 4, 1); // q in y
        barLoad(m, 2, 2, 4, 1); // q in z
        run(m);
        const int held = c.restraint == 2 ? 1 : 5;
        EXPECT_EQ(maxAbs(m.results.FieldDeflectionLines, held + 3, 1), 0) << c.restraint;
        // Euler case 3 under q: q · H⁴ / (185 · EI) in the free direction,
        // largest in wfin - wG,inst with Q leading: (1 + kdef · psi2) = 1,18.
        const double w = 0.005416 * 81 / kEI * 100 * (1 + 0.6 * 0.3);
        EXPECT_NEAR(c.restraint == 2 ? m.results.MaxDeflectionZ : m.results.MaxDeflectionY, w, 2e-4);
        EXPECT_EQ(c.restraint == 2 ? m.results.MaxDeflectionY : m.results.MaxDeflectionZ, 0);
        EXPECT_EQ(m.ResultLines[4], QString::fromUtf8(c.label)) << c.restraint;
    }
}

// Snow enters wfin only above 1000 m (psi2 0,2); 5 q H⁴ / 384 EI for q 1 kN/m.
TEST(TimberDeflections, SnowFactorsSwitchAt1000m)
{
    const double ws = 5 * 81 / (384 * kEI) * 100;
    const struct {
        int altitude;
        double fin, qinst;
    } cases[] = {{300, 0, ws}, {1000, 0, ws}, {3000, 1.6 * 0.2 * ws, ws}};
    for (const auto& c : cases) {
        Model m = column();
        m.SiteAltitude = c.altitude;
        barLoad(m, 2, 1, 3, 1);
        run(m);
        EXPECT_NEAR(m.results.MaxDeflectionFin, c.fin, 1e-5) << c.altitude;
        EXPECT_NEAR(m.results.MaxDeflectionQInst, c.qinst, 1e-5) << c.altitude;
    }
}

TEST(TimberDeflections, CreepFactorByServiceClass)
{
    const struct {
        int serviceClass;
        bool wet;
        double kdef;
    } cases[] = {{1, false, 0.6}, {2, false, 0.8}, {3, false, 2.0}, {3, true, 3.0}, {1, true, 1.6}};
    for (const auto& c : cases) {
        Model m = column();
        m.ServiceClass = c.serviceClass;
        m.WetTimberKdef = c.wet;
        run(m);
        EXPECT_NEAR(m.results.Kdef, c.kdef, 1e-12) << c.serviceClass << c.wet;
    }
}

TEST(TimberDeflectionCheck, AllowedDeflections)
{
    struct Case {
        const char* name;
        int system;
        float height;
        int qinst, finMinusG, fin;
        bool doubled;
        double aQ, aFG, aF;
    };
    const Case cases[] = {
        {"l/300", 1, 3, 3, 2, 2, false, 1.00, 1.50, 1.50},
        {"cantilever doubled", 2, 3, 3, 2, 2, true, 2.00, 3.00, 3.00},
        {"pendulum ignores doubling", 1, 3, 3, 2, 2, true, 1.00, 1.50, 1.50},
        {"defaults on 4 m", 1, 4, 3, 2, 2, false, 4.0 / 3, 2.00, 2.00},
        {"l/100 and l/500", 1, 3, 1, 5, 4, false, 3.00, 0.60, 0.75},
        // A limit outside 1..5 leaves its allowable deflection 0.
        {"no selection", 1, 3, 0, 0, 6, false, 0, 0, 0},
        {"only wfin chosen", 2, 3, -1, 6, 2, true, 0, 0, 3.00},
    };
    for (const Case& c : cases) {
        Model m = column(c.system);
        m.ColumnHeight = c.height;
        m.DeflectionLimitQInst = c.qinst;
        m.DeflectionLimitFinMinusGInst = c.finMinusG;
        m.DeflectionLimitFin = c.fin;
        m.DoubleCantileverLimits = c.doubled;
        CheckDeflection(m);
        EXPECT_NEAR(m.results.AllowedDeflectionQInst, c.aQ, 1e-5) << c.name;
        EXPECT_NEAR(m.results.AllowedDeflectionFinMinusGInst, c.aFG, 1e-5) << c.name;
        EXPECT_NEAR(m.results.AllowedDeflectionFin, c.aF, 1e-5) << c.name;
    }
}

// The figure is cut, a failing one too; the verdict takes the unrounded
// utilisation, so 1,005 reads "1,00 > 1,00 !!!".
TEST(TimberDeflectionCheck, UtilisationLabel)
{
    const struct {
        double w;
        const char* label;
        bool red;
    } cases[] = {
        {1.005, "Verformung: max.eta = 1,00 > 1,00 !!!", true},
        {1.01, "Verformung: max.eta = 1,01 > 1,00 !!!", true},
        {1.0, "Verformung: max.eta = 1,00 = 1,00", false},
        {0.999, "Verformung: max.eta = 0,99 < 1,00", false},
        {0.006, "Verformung: max.eta = 0,01 < 1,00", false},
        {0, "Verformung: max.eta = 0,00 < 1,00", false},
    };
    for (const auto& c : cases) {
        Model m = column();
        m.results.MaxDeflectionQInst = c.w; // against l/300 = 1,00 cm
        CheckDeflection(m);
        EXPECT_EQ(m.ResultLines[2], QString::fromUtf8(c.label)) << c.w;
        EXPECT_EQ(m.ResultLineRed[2], c.red) << c.w;
    }
}

// A criterion without a chosen limit is not checked and is named; the
// others are. H 3 m: l/300 = 1,00 cm, l/200 = 1,50 cm; wQ,inst 1,215 cm
// gives 1,215, wfin - wG,inst 0,915 cm gives 0,61, wfin 1,245 cm gives 0,83.
TEST(TimberDeflectionCheck, LimitOutsideItsListIsNotChecked)
{
    const struct {
        int qinst, finMinusG, fin;
        double eta;
        const char* label;
        bool red;
    } cases[] = {
        {3, 2, 2, 1.215, "Verformung: max.eta = 1,21 > 1,00 !!!", true},
        {0, 2, 2, 0.83, "Verformung: max.eta = 0,83 < 1,00  (ungeprüft: wQ,inst)", false},
        {3, 0, 6, 1.215, "Verformung: max.eta = 1,21 > 1,00 !!!  (ungeprüft: wfin - wG,inst, wfin)", true},
        {6, 2, -1, 0.61, "Verformung: max.eta = 0,61 < 1,00  (ungeprüft: wQ,inst, wfin)", false},
        {0, -1, 6, 0, "Verformung: kein Nachweis möglich (keine zul. Verformung gewählt) !", false},
    };
    for (const auto& c : cases) {
        Model m = column();
        m.DeflectionLimitQInst = c.qinst;
        m.DeflectionLimitFinMinusGInst = c.finMinusG;
        m.DeflectionLimitFin = c.fin;
        m.results.MaxDeflectionQInst = 1.215;
        m.results.MaxDeflectionFinMinusGInst = 0.915;
        m.results.MaxDeflectionFin = 1.245f;
        CheckDeflection(m);
        EXPECT_NEAR(m.results.EtaDeflection, c.eta, 1e-5) << c.label;
        EXPECT_EQ(m.ResultLines[2], QString::fromUtf8(c.label));
        EXPECT_EQ(m.ResultLineRed[2], c.red) << c.label;
    }
}

// The pendulum column above with a user material's E0,mean not above 0: no
// deflection can be worked out, and eta 0 must not pass.
TEST(TimberDeflectionCheck, StiffnessNotAboveZeroIsNotPossible)
{
    for (double e : {-11000.0, 0.0}) {
        Model m = column();
        nodeLoad(m, 1, 1, 1, 100, 10);
        m.E0Mean = e;
        computeSectionAndMaterialValues(m);
        run(m);
        EXPECT_EQ(m.ResultLines[2], QStringLiteral("Verformung: kein Nachweis möglich (E0,mean <= 0) !")) << e;
        EXPECT_FALSE(m.ResultLineRed[2]) << e;
        EXPECT_EQ(m.results.EtaDeflection, 0) << e;
        EXPECT_EQ(m.ResultLines[4], QStringLiteral("Verformungen können nicht berechnet werden (E0,mean <= 0)!")) << e;
    }
}
