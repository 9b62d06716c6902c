#include "design_test_support.h"

#include <gtest/gtest.h>

using namespace steelcolumn;
using namespace steelcolumn::test;

namespace {

constexpr NodeLoadRow centric(int action, double value, double ey = 0, double ez = 0)
{
    return {1, 1, action, value, ey, ez};
}

// Hand values of the IPE 200, H 4 m, curves a / b: Npl,d 621,47 kN,
// κz = 0,22407 (λ̄z 1,9253), Npl,d·κz = 139,253 kN; Mpl,z,d 9,7331 kNm.
constexpr double kNplKappaZ = 621.47 * 0.22407;

} // namespace

TEST(ColumnChecks, CentricCompression)
{
    Column c(4);
    c.loads.nodeLoads = {centric(1, 100)};
    c.check();
    // Combination 2, 1,35·G: N = −135 kN, n = 135/621,47, buckling about z
    // 135/139,25 = 0,9695, about y 135/(621,47·0,91758) = 0,2367.
    EXPECT_EQ(c.d.DesignCase(2), 3);
    EXPECT_NEAR(c.d.MaxStressUtilisation, 0.2172, 1e-4);
    EXPECT_NEAR(c.d.MaxBucklingUtilisationZ, 0.9695, 2e-4);
    EXPECT_NEAR(c.d.MaxBucklingUtilisationY, 0.2367, 2e-4);
    EXPECT_EQ(c.d.BucklingCombination, 2);
    EXPECT_EQ(shown(c.d.Labels[0]), "max. Ausnutzung aus Spannungen (e-p) = 0,22 <= 1,00");
    EXPECT_EQ(shown(c.d.Labels[1]), "max. Ausnutzung für Biegeknicken = 0,97 <= 1,00");
    EXPECT_EQ(shown(c.d.Labels[2]), "Kein Nachweis für Biegedrillknicken erforderlich!");
    EXPECT_FALSE(c.d.Labels[1].red);
}

TEST(ColumnChecks, CompressionWithWindInZ)
{
    Column c(4);
    c.loads.nodeLoads = {centric(1, 100)};
    c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
    c.check();
    // Combination 4, 1,35·G + 1,50·W: My = 1,5·2·4²/8 = 6 kNm, n 0,2172,
    // my 6/48,139 = 0,1246: stress 0,9·my + n.
    const int k = 4;
    EXPECT_EQ(c.d.DesignCase(k), 5);
    EXPECT_NEAR(c.d.StressUtilisation(k), 0.9 * 0.12464 + 0.21723, 2e-4);
    // Δn = 0,23674·0,76326·(0,91758·0,52113)²; Mpl raised 10 % (n > 0,2).
    EXPECT_NEAR(c.d.DeltaNY(k), 0.0413, 1e-4);
    EXPECT_NEAR(c.d.BucklingUtilisation(k, 1), 0.23674 + 6 / 52.953 + 0.04131, 5e-4);
    EXPECT_NEAR(c.d.BucklingUtilisation(k, 2), 0.9695, 2e-4);
    // ζ 1,12: N_Ki,z,d = π²·21000·142,37/(1,1·400²) = 167,66 kN, c² 397,17 cm²,
    // M_Ki = 1,12·167,66·19,929/100; λ̄M = √(48,139/37,42); l_lim 85 cm.
    EXPECT_NEAR(c.d.MomentFactorZeta(k), 1.12, 1e-6);
    EXPECT_NEAR(c.d.MomentCoefficientBetaMy(k), 1.3, 1e-9);
    EXPECT_NEAR(c.d.LtbCriticalMoments(k), 37.42, 0.01);
    EXPECT_NEAR(c.d.LtbLambdaM(k), 1.134, 5e-4);
    EXPECT_NEAR(c.d.LtbKappaM(k), 0.655, 5e-4);
    EXPECT_NEAR(c.d.FactorKY(k), 0.781, 5e-4);
    EXPECT_NEAR(c.d.MaxLtbUtilisation, 0.9695 + 0.7815 * 6 / (48.139 * 0.6553), 1e-3);
    EXPECT_EQ(c.d.LtbCombination, k);
    EXPECT_EQ(shown(c.d.Labels[0]), "max. Ausnutzung aus Spannungen (e-p) = 0,33 <= 1,00");
    EXPECT_EQ(shown(c.d.Labels[1]), "max. Ausnutzung für Biegeknicken = 0,97 <= 1,00");
    EXPECT_EQ(shown(c.d.Labels[2]), "max. Ausnutzung für Biegedrillknicken = 1,12 > 1,00!!!");
    EXPECT_TRUE(c.d.Labels[2].red);
}

TEST(ColumnChecks, HeldInYKeepsTheMomentInItsOwnField)
{
    Column c(4);
    c.loads.nodeLoads = {centric(1, 100)};
    c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
    c.loads.HeadRestraint = 2;
    c.check();
    EXPECT_NEAR(c.d.MaxBucklingUtilisation, 0.391, 1e-3);
    EXPECT_EQ(c.d.BucklingCombination, 4);
    EXPECT_NEAR(c.d.BucklingMomentY, 6, 1e-3);
    EXPECT_EQ(c.d.BucklingMomentZ, 0.0);
    EXPECT_NEAR(c.d.BucklingBetaY, 1.0, 1e-9);
    EXPECT_NEAR(c.d.BucklingDeltaY, 0.0413, 1e-4);
    EXPECT_EQ(shown(c.d.Labels[1]), "max. Ausnutzung für Biegeknicken = 0,39 <= 1,00");
    EXPECT_EQ(shown(c.d.Labels[2]), "Kein Nachweis für Biegedrillknicken erforderlich!");

    // Held in z: the z axis alone, its moment in BucklingMomentZ.
    Column z(4);
    z.loads.nodeLoads = {centric(1, 100)};
    z.loads.barLoads = {{2, 1, 2, 2, 2, 0, 0}};
    z.loads.HeadRestraint = 3;
    z.check();
    EXPECT_NEAR(z.d.BucklingMomentZ, 6, 1e-3);
    EXPECT_EQ(z.d.BucklingMomentY, 0.0);
    EXPECT_GT(z.d.MaxBucklingUtilisationZ, 0.9695);
}

// βm of the pendulum column from its end moments, before the bounds (ηKi
// 1,5: the bound 1 − 1/ηKi stays below 0,44), and of the cantilever.
TEST(ColumnChecks, BucklingMomentFactor)
{
    // N_Ki,y,d = π²·21000·1943,17/(1,1·400²) = 2288,3 kN; N = 2288,3/1,5.
    const double n = -2288.3 / 1.5;
    struct Case {
        const char* what;
        int system;
        double foot, head, beta;
    } cases[] = {
        {"same sign", 1, 10, 20, 0.66 + 0.44 * 0.5},
        {"opposite sign", 1, -10, 20, 0.44},
        {"equal ends", 1, 20, 20, 1.0},
        {"cantilever, equal ends", 2, 20, 20, 1.1},
        {"cantilever, ends 0,2 apart", 2, 20, 20.2, 1.0},
        // The frame column takes its entered moments: ψ = 10/20.
        {"frame column", 3, 20, 10, 0.66 + 0.44 * 0.5},
    };
    for (const Case& t : cases) {
        Column c(4, t.system);
        c.in.FrameDesignMydFoot = t.foot;
        c.in.FrameDesignMydHead = t.head;
        c.analyse();
        setCombination(c.a, 1, t.head, n, 0, 0, 0, [&](double x) { return t.foot + (t.head - t.foot) * x / 4; });
        c.a.CombinationCount = 1;
        CheckColumnDesign(c.d, c.in, c.a);
        EXPECT_NEAR(c.d.BucklingMomentFactorY(1), t.beta, 1e-6) << t.what;
    }
}

// A moment line that departs from the straight line between its end moments
// carries transverse loads: βm = 1,0, not 0,66 + 0,44·ψ. G 60 kN with ey
// 1 cm, W 1,5 kN/m in y; combination 4: N 81 kN, Mz max 4,104 kNm at
// x = 1,91 m (1,125·x·(4 − x) − 0,81·x/4), Δn,z 0,04529.
TEST(ColumnChecks, PendulumWithTransverseLoadTakesBetaOne)
{
    struct Case {
        double ey, mz, utilisation;
    } cases[] = {
        {0, 4.5, 81 / kNplKappaZ + 4.5 / 9.7331 + 0.04529},   // 1,09
        {1, 4.104, 81 / kNplKappaZ + 4.104 / 9.7331 + 0.04529}, // 1,05 (ψ rule: 0,91)
    };
    for (const Case& t : cases) {
        Column c(4);
        c.loads.nodeLoads = {centric(1, 60, t.ey)};
        c.loads.barLoads = {{2, 1, 2, 1.5, 1.5, 0, 0}};
        c.check();
        EXPECT_NEAR(std::fabs(c.a.CombinationDesignValues(4, 3)), t.mz, 2e-3) << t.ey;
        EXPECT_NEAR(c.d.BucklingMomentFactorZ(4), 1.0, 1e-9) << t.ey;
        EXPECT_NEAR(c.d.BucklingUtilisation(4, 2), t.utilisation, 2e-3) << t.ey;
        EXPECT_TRUE(c.d.Labels[1].red) << t.ey;
    }
}

// Tubes have no weak axis: CHS 168,3×8 in S235, γM 1,1: A 40,288 cm²,
// Npl,d 879,0 kN, Wpl 205,74 cm³, Mpl,d 44,888 kNm; N −260 kN, n 0,2958.
// A box with both moments takes the larger of the biaxial table and the
// strong-axis table on the resultant moment; the biaxial table's shear
// limits hold. My = Mz = 20: resultant 0,6301, 0,9·0,6301 + n = 0,8629
// (biaxial 0,622). My 40, Mz 1: Mlim = 44,888·(1 − 0,23186) = 34,48 < 40,
// a = 0,04213, c = 0,95787^3,3808 = 0,86457, d = 0,95787 − 0,76814^2,3·c
// = 0,48657, u = (0,02228 − 0,48657)/40 + 0,23186 + 0,89111 = 1,1114
// (resultant 1,0980).
// A circle takes the same rule: n 0,05, my = mz = 0,68: a = 0,000414,
// c = 0,999586^20 = 0,99175, u = 0,68 + a + 0,68^2,3·c = 1,0889 (resultant
// 0,9617); n 0,6, my 0,45, mz 0,60: biaxial 0,960, resultant 0,9·0,75 + 0,6
// = 1,275. vy = vz = 0,8 is beyond the biaxial shear limits: 1000.
// Mz alone takes the larger of the strong- and weak-axis tables: n 0,
// mz 0,60, vy 0,80: 0,95·0,60 + 0,82·0,64 = 1,0948 (strong 0,824); n 0,
// mz 0,70, vy 0,8999: 0,665 + 0,82·0,8098 = 1,3291 (strong 0,949); n 0,6,
// mz 0,70: 0,9·0,70 + 0,6 = 1,230 (weak 0,997). vy stays just under 0,9, as
// the load is held in single precision and 0,9·Vpl would round above it.
TEST(ColumnChecks, HollowSectionsTakeTheStrongAxisInteraction)
{
    constexpr double kNpl = 879.0, kMpl = 44.888;
    struct Case {
        const char* what;
        int family;
        double n, my, mz, vy, vz, utilisation;
    } cases[] = {
        {"CHS, Mz", 16, 260 / kNpl, 0, 42.6, 0, 0, 0.9 * 42.6 / 44.888 + 0.29579},
        {"CHS, My", 16, 260 / kNpl, 42.6, 0, 0, 0, 0.9 * 42.6 / 44.888 + 0.29579},
        {"CHS, both", 16, 260 / kNpl, 30, 30, 0, 0, 0.9 * std::sqrt(2.0) * 30 / 44.888 + 0.29579},
        {"RHS, both", 14, 260 / kNpl, 20, 20, 0, 0, 0.9 * std::sqrt(2.0) * 20 / 44.888 + 0.29579},
        {"RHS, both, My beyond Mlim", 14, 260 / kNpl, 40, 1, 0, 0, 1.1113},
        {"RHS, both, vy 0,3", 14, 260 / kNpl, 20, 20, 0.3, 0, 1000},
        {"CHS, both, biaxial governs", 16, 0.05, 0.68 * kMpl, 0.68 * kMpl, 0, 0, 1.0889},
        {"CHS, both, resultant governs", 16, 0.6, 0.45 * kMpl, 0.60 * kMpl, 0, 0, 1.275},
        {"CHS, both, vy = vz = 0,8", 16, 0, 0.1 * kMpl, 0.1 * kMpl, 0.8, 0.8, 1000},
        {"RHS, Mz, vy 0,8", 14, 0, 0, 0.60 * kMpl, 0.8, 0, 1.0948},
        {"CHS, Mz, vy 0,8999", 16, 0, 0, 0.70 * kMpl, 0.8999, 0, 1.3291},
        {"RHS, Mz, n 0,6", 14, 0.6, 0, 0.70 * kMpl, 0, 0, 1.230},
    };
    for (const Case& t : cases) {
        Column c(4);
        c.in.ProfileFamily = t.family;
        c.in.SectionArea = 40.288;
        c.in.SectionIy = c.in.SectionIz = 1297;
        c.in.RadiusOfGyrationY = c.in.RadiusOfGyrationZ = std::sqrt(1297 / 40.288);
        c.in.PlasticNormalForce = 879.0;
        c.in.PlasticMomentY = c.in.PlasticMomentZ = 4488.8;
        c.in.PlasticShearY = c.in.PlasticShearZ = 323.1;
        c.in.BucklingCurveY = c.in.BucklingCurveZ = "a";
        c.analyse();
        setCombination(c.a, 1, t.my, -t.n * kNpl, t.mz, t.vy * 323.1, t.vz * 323.1);
        c.a.CombinationCount = 1;
        CheckColumnDesign(c.d, c.in, c.a);
        EXPECT_NEAR(c.d.StressUtilisation(1), t.utilisation, 1e-3) << t.what;
        EXPECT_EQ(shown(c.d.Labels[2]), "Kein Nachweis für Biegedrillknicken erforderlich!") << t.what;
    }
}

// Below n = 0,1 Tab. 16 leaves the axial force out: CHS as above, N −52,7 kN
// (n 0,0600), My 2 kNm: u = my = 2/44,888 = 0,0446, below n.
TEST(ColumnChecks, SmallAxialForceDoesNotFloorTheInteraction)
{
    Column c(4);
    c.in.ProfileFamily = 16;
    c.in.SectionArea = 40.288;
    c.in.SectionIy = c.in.SectionIz = 1297;
    c.in.RadiusOfGyrationY = c.in.RadiusOfGyrationZ = std::sqrt(1297 / 40.288);
    c.in.PlasticNormalForce = 879.0;
    c.in.PlasticMomentY = c.in.PlasticMomentZ = 4488.8;
    c.in.PlasticShearY = c.in.PlasticShearZ = 323.1;
    c.in.BucklingCurveY = c.in.BucklingCurveZ = "a";
    c.analyse();
    setCombination(c.a, 1, 2, -52.7, 0, 0, 0);
    c.a.CombinationCount = 1;
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_NEAR(c.d.StressUtilisation(1), 2 / 44.888, 1e-4);
}

// W −500 kN at ey = ez = 0,5 cm: combination 3 pulls with 750 kN, beyond
// Npl,d: n = 750/621,47 = 1,20682. Mlim < 0, and d, a fractional power of
// 1 − n^1,2 < 0, stays 0: u = mz/40 + n^1,2 + my with My = Mz = 3,75 kNm,
// my = 3,75/48,1393 = 0,077899, mz = 3,75/9,73309 = 0,385284,
// n^1,2 = 1,253053: u = 0,009632 + 1,253053 + 0,077899 = 1,34058.
TEST(ColumnChecks, TensionBeyondThePlasticForceFails)
{
    Column c(4);
    c.loads.nodeLoads = {centric(2, -500, 0.5, 0.5)};
    c.check();
    EXPECT_EQ(c.d.DesignCase(3), 4);
    EXPECT_NEAR(c.d.StressUtilisation(3), 1.34058, 1e-4);
    EXPECT_EQ(shown(c.d.Labels[0]), "max. Ausnutzung aus Spannungen (e-p) = 1,34 > 1,00!!!");
}

// The governing combination of flexural buckling is the one of the overall
// maximum: 1,35·G + 1,50·Q centric, 180/139,25 = 1,2926, failing and
// shown rounded to 1,29.
TEST(ColumnChecks, BucklingCombinationIsTheOverallMaximum)
{
    Column c(4);
    c.loads.nodeLoads = {centric(1, 100), centric(4, 30)};
    c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
    c.check();
    EXPECT_NEAR(c.d.MaxBucklingUtilisation, 180 / kNplKappaZ, 1e-3);
    EXPECT_EQ(c.d.BucklingCombination, 8);
    EXPECT_EQ(shown(c.d.Labels[1]), "max. Ausnutzung für Biegeknicken = 1,29 > 1,00!!!");
}

// IPE 200, H 12 m, N −30 kN, My 6 kNm constant (βM,y 1,1, ζ 1,0). By hand:
// λ̄z' = 3·1,92530 = 5,7759, κz' = 1/(5,7759·(5,7759 + 0,34)) = 0,028309,
// N/(κz'·Npl,d) = 30/17,593 = 1,7052 > 1; ay = 0,15·5,7759·1,1 − 0,15
// = 0,80302, ky = 1 − 0,80302·1 = 0,19698 (the formula's 1 − ay·1,7052
// = −0,369 lies outside its range); M_Ki = 18,629·√2844,6/100 = 9,9356
// kNm, λ̄M 2,2012, n 2,0, κM = 1/√(1 + 2,2012⁴) = 0,20213;
// ηLTB = 1,7052 + 0,19698·6/(48,139·0,20213) = 1,8267 (was 1,4775).
TEST(ColumnChecks, VerySlenderColumnFailsWithAtLeastItsCompressionTerm)
{
    Column c(12);
    c.analyse();
    setCombination(c.a, 1, 6, -30, 0, 0, 0, {}, {}, 12);
    c.a.CombinationCount = 1;
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_NEAR(c.d.LtbKappaZ, 0.028309, 1e-6);
    EXPECT_NEAR(c.d.FactorKY(1), 0.19698, 1e-4);
    EXPECT_NEAR(c.d.ShownFactorKY, 0.19698, 1e-4);
    EXPECT_NEAR(c.d.LtbKappaM(1), 0.20213, 1e-4);
    EXPECT_NEAR(c.d.MaxLtbUtilisation, 1.8267, 1e-3);
    EXPECT_GE(c.d.MaxLtbUtilisation, 30 / (621.47 * 0.028309));
    EXPECT_TRUE(c.d.Labels[2].red);

    // My and Mz together: ky and kz within their range, the check at least
    // N/(κmin·Npl,d) = 1,7052.
    setCombination(c.a, 1, 6, -30, 1, 0, 0, {}, {}, 12);
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_GE(c.d.FactorKY(1), 0.2 - 1e-9);
    EXPECT_GE(c.d.FactorKZ(1), 0.2f - 1e-6f);
    EXPECT_GE(c.d.BucklingUtilisation(1, 1), 30 / (621.47 * 0.028309));
    EXPECT_GE(c.d.LtbUtilisation(1), 30 / (621.47 * 0.028309));
}

// Euler case 3 (foot clamped, head held), IPE 200, H 4 m, βz 0,7, G 100 kN
// centric and W 2 kN/m in z; combination 4: N 135 kN, My −6 kNm at the foot
// (−q·H²/8), +3,375 in the field: βM,y 1,5. The column takes the
// cantilever's critical load: q_Ki·H = 12,83·√(21000·142,37·8100·6,98)/400²
// = 32,97 kN, M_Ki = 32,97·4/(2·1,1) = 59,94 kNm (as a beam between fork
// supports over l = 280 cm: 1,25·342,16·15,529/100 = 66,42 kNm, about 11 %
// above it); λ̄M = √(48,139/59,94) = 0,8962, n 2,5, κM = (1/(1 + 0,8962^5))^0,4
// = 0,8332; κz' 0,40458, ky 0,91773: η = 135/251,43 + 0,91773·6/(48,139·0,8332)
// = 0,6742.
TEST(ColumnChecks, EulerCaseThreeTakesTheCantileversCriticalLoad)
{
    Column c(4, 4);
    c.in.BucklingFactorY = c.in.BucklingFactorZ = 0.7;
    c.loads.nodeLoads = {centric(1, 100)};
    c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
    c.check();
    const int k = 4;
    EXPECT_NEAR(std::fabs(c.a.CombinationDesignValues(k, 1)), 6, 1e-3);
    EXPECT_NEAR(c.d.MomentCoefficientBetaMy(k), 1.5, 1e-3);
    EXPECT_NEAR(c.d.LtbCriticalMoments(k), 59.94, 0.01);
    EXPECT_NEAR(c.d.LtbExponent(k), 2.5, 1e-9);
    EXPECT_NEAR(c.d.LtbLambdaM(k), 0.8962, 2e-4);
    EXPECT_NEAR(c.d.LtbKappaM(k), 0.8332, 2e-4);
    EXPECT_NEAR(c.d.LtbUtilisation(k), 0.6742, 5e-4);
}

// CHS 168,3×8 (as below), H 4 m, curve a: λ̄ 0,75862, κ 0,81848.
Column chs168()
{
    Column c(4);
    c.in.ProfileFamily = 16;
    c.in.SectionArea = 40.288;
    c.in.SectionIy = c.in.SectionIz = 1297;
    c.in.RadiusOfGyrationY = c.in.RadiusOfGyrationZ = std::sqrt(1297 / 40.288);
    c.in.PlasticNormalForce = 879.0;
    c.in.PlasticMomentY = c.in.PlasticMomentZ = 4488.8;
    c.in.PlasticShearY = c.in.PlasticShearZ = 323.1;
    c.in.BucklingCurveY = c.in.BucklingCurveZ = "a";
    c.analyse();
    return c;
}

// Mpl,d is raised by 10 % for n > 0,2 whatever the section and the axis.
// CHS, N −260 kN (n 0,2958), My 20 kNm constant: 260/(879·0,81848) +
// 20/(1,1·44,888) + Δn 0,08898 = 0,8554 (unraised 0,8959). IPE 200, H 2 m,
// N −140 kN (n 0,2253), Mz 2 kNm constant: λ̄z 0,96265, κz 0,62087,
// 140/385,85 + 2/(1,1·9,7331) + Δn 0,08258 = 0,6322 (unraised 0,6509).
TEST(ColumnChecks, PlasticMomentRaisedForEverySectionAndAxis)
{
    Column tube = chs168();
    ASSERT_TRUE(tube.in.IncreaseMplBy10Percent);
    setCombination(tube.a, 1, 20, -260, 0, 0, 0);
    tube.a.CombinationCount = 1;
    CheckColumnDesign(tube.d, tube.in, tube.a);
    EXPECT_TRUE(tube.d.MplIncreased(1));
    EXPECT_NEAR(tube.d.BucklingUtilisation(1, 1), 0.8554, 2e-4);

    Column weak(2);
    weak.analyse();
    setCombination(weak.a, 1, 0, -140, 2, 0, 0, {}, {}, 2);
    weak.a.CombinationCount = 1;
    CheckColumnDesign(weak.d, weak.in, weak.a);
    EXPECT_TRUE(weak.d.MplIncreased(1));
    EXPECT_NEAR(weak.d.BucklingUtilisation(1, 2), 0.6322, 2e-4);
}

// An own profile of kind 5 takes tables B, C and D as an I section does.
// Mpl,y,d = Mpl,z,d = 100 kNm, Vpl = 100 kN, no normal force:
// My 90, Vz 80: 0,88·0,9 + 0,37·0,8 = 1,088; Mz 50, Vy 50: 0,95·0,5 +
// 0,82·0,5² = 0,680; My 50, Mz 30: mz + my^2,3 = 0,3 + 0,20306 = 0,5031.
TEST(ColumnChecks, OwnProfileOfKindFiveTakesTheTables)
{
    struct Case {
        double my, mz, vy, vz, utilisation;
    } cases[] = {{90, 0, 0, 80, 1.088}, {0, 50, 50, 0, 0.680}, {50, 30, 0, 0, 0.3 + 0.20306}};
    for (const Case& t : cases) {
        Column c(4);
        c.in.ProfileFamily = 18;
        c.in.ProfileKind = 5;
        c.in.PlasticNormalForce = 1000;
        c.in.PlasticMomentY = c.in.PlasticMomentZ = 10000;
        c.in.PlasticShearY = c.in.PlasticShearZ = 100;
        c.analyse();
        setCombination(c.a, 1, t.my, 0, t.mz, t.vy, t.vz);
        c.a.CombinationCount = 1;
        CheckColumnDesign(c.d, c.in, c.a);
        EXPECT_NEAR(c.d.StressUtilisation(1), t.utilisation, 1e-4) << t.my << " " << t.mz;
    }
}

// A tube's shear reduction with Mz starts above vy 0,25 and takes the
// weak-axis rows. CHS, N −150 kN (n 0,1706 ≤ 0,3: Npl' = Npl,d), Mz 10 kNm,
// κ 0,81848, Δn,z 0,06362: about y 150/(879·0,81848) = 0,2085 either way;
// about z 0,2085 + 10/(44,888·1,05·(1 − 0,82·vy²)) + 0,06362: vy 0,8 gives
// Mpl' = 22,397 kNm and 0,7186; vy 0,3 Mpl' = 43,654 kNm and 0,5012. The
// column held in z checks the same axis with the same figures.
TEST(ColumnChecks, TubesReduceForShearWithTheWeakAxisRows)
{
    struct Case {
        double vy;
        bool held;
        double aboutZ;
    } cases[] = {{0.8, false, 0.7186}, {0.3, false, 0.5012}, {0.8, true, 0.7186}, {0.3, true, 0.5012}};
    for (const Case& t : cases) {
        Column c = chs168();
        setCombination(c.a, 1, 0, -150, 10, t.vy * 323.1, 0);
        c.a.CombinationCount = 1;
        if (t.held)
            CheckColumnDesignHeldInZ(c.d, c.in, c.a);
        else
            CheckColumnDesign(c.d, c.in, c.a);
        EXPECT_TRUE(c.d.NplReducedForShear(1)) << t.vy << " " << t.held;
        EXPECT_TRUE(c.d.MplReducedForShear(1)) << t.vy << " " << t.held;
        // Held in z the utilisation about z sits in column 1.
        EXPECT_NEAR(c.d.BucklingUtilisation(1, t.held ? 1 : 2), t.aboutZ, 2e-4) << t.vy << " " << t.held;
        if (!t.held) {
            EXPECT_NEAR(c.d.BucklingUtilisation(1, 1), 0.2085, 2e-4) << t.vy;
        }
    }
}

// Tension of exactly Npl,d with My and Mz: n = 1, Mlim = 0, a = 1, c = 0, so
// |My| > Mlim and d = 0: u = mz/40 + 1 + my = 0,1/40 + 1 + 0,1 = 1,1025.
TEST(ColumnChecks, BiaxialBendingAtThePlasticNormalForce)
{
    Column c(4);
    c.in.PlasticNormalForce = 500;
    c.analyse();
    setCombination(c.a, 1, 0.1 * 48.1393, 500, 0.1 * 9.7331, 0, 0);
    c.a.CombinationCount = 1;
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_EQ(c.d.DesignCase(1), 4);
    EXPECT_NEAR(c.d.StressUtilisation(1), 1.1025, 1e-4);
    EXPECT_EQ(shown(c.d.Labels[0]), "max. Ausnutzung aus Spannungen (e-p) = 1,10 > 1,00!!!");
}

// IPE 200, H 0,6 m, N −650 kN beyond κz'·Npl,d, My 10 kNm at the foot falling
// to 0 at the head (βM,y = 1,8), Mz 2 kNm constant (βM,z = 1,1). By hand:
// N_Ki,y,d = π²·21000·1943,17/(1,1·60²) = 101 702 kN, λ̄y' = 0,078170, κy' 1;
// N_Ki,z,d = 7451,6 kN, λ̄z' = 0,288794, k = 0,5·(1 + 0,34·0,088794 +
// 0,083402) = 0,556797, κz' = 1/(0,556797 + √(0,310023 − 0,083402)) = 0,968202.
// ay = (3,6 − 4)·0,078170 + 0,14 = 0,108732 > 0: ky = 1 − 0,108732·1
// = 0,891268 (N/(κy'·Npl,d) = 1,045907 is held at 1);
// az = (2,2 − 4)·0,288794 + 0,25 = −0,269830 < 0: kz = 1 + 0,269830·1,080257
// = 1,291486 (N/(κz'·Npl,d) = 650/601,709 = 1,080257), below 1,5;
// u = 1,080257 + 0,891268·10/48,1393 + 1,291486·2/9,73309 = 1,530781.
TEST(ColumnChecks, BiaxialFactorBeyondTheBucklingLoadKeepsItsGrowth)
{
    Column c(0.6);
    c.analyse();
    setCombination(c.a, 1, 10, -650, 2, 0, 0, [](double x) { return 10 * (1 - x / 0.6); }, {}, 0.6);
    c.a.CombinationCount = 1;
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_NEAR(c.d.MomentCoefficientBetaMy(1), 1.8, 1e-9);
    EXPECT_NEAR(c.d.MomentCoefficientBetaMz(1), 1.1, 1e-6);
    EXPECT_NEAR(c.d.LtbKappaZ, 0.968202, 1e-6);
    EXPECT_NEAR(c.d.FactorKY(1), 0.891268, 1e-5);
    EXPECT_NEAR(c.d.FactorKZ(1), 1.291486, 1e-5);
    EXPECT_NEAR(c.d.BucklingUtilisation(1, 1), 1.530781, 1e-4);
    EXPECT_NEAR(c.d.BucklingUtilisation(1, 2), 1.530781, 1e-4);
    EXPECT_NEAR(c.d.ShownFactorKZ, 1.291486, 1e-5);
}

TEST(ColumnChecks, BiaxialBendingWithoutNormalForce)
{
    // N = 0: c = 1, u = mz + n^2,6 + my^2,3 = 0,2 + 0,5^2,3.
    Column c(4);
    c.analyse();
    setCombination(c.a, 1, 0.5 * 48.1393, 0, 0.2 * 9.7331, 0, 0);
    c.a.CombinationCount = 1;
    CheckColumnDesign(c.d, c.in, c.a);
    EXPECT_EQ(c.d.DesignCase(1), 6);
    EXPECT_NEAR(c.d.StressUtilisation(1), 0.2 + std::pow(0.5, 2.3), 1e-4);
}

TEST(ColumnChecks, ResultLines)
{
    struct Case {
        const char* what;
        std::function<void(Column&)> setUp;
        int line;
        std::string text;
    } cases[] = {
        {"no loads", [](Column&) {}, 2, "Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"},
        {"no loads, stress line", [](Column&) {}, 0, ""},
        // A row that dropped out of the load sets leaves every combination
        // empty all the same: no check can be made.
        {"only a row the calculation cannot take",
         [](Column& c) { c.in.UnusableLoadRow = "Lastzeile Stablast 1"; }, 2,
         "Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"},
        {"only a row the calculation cannot take, stress line",
         [](Column& c) { c.in.UnusableLoadRow = "Lastzeile Stablast 1"; }, 0, ""},
        {"only a row the calculation cannot take, no profile",
         [](Column& c) {
             c.in.UnusableLoadRow = "Lastzeile Stablast 1";
             c.in.SectionArea = 0;
         },
         2, "Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"},
        {"vz 0,91",
         [](Column& c) {
             c.analyse();
             setCombination(c.a, 1, 5, 0, 0, 0, 0.91 * 135.09);
             c.a.CombinationCount = 1;
         },
         0, "Kombination aus Querkraft- und Normalkrafttragfähigkeit überschritten! Anderes Profil wählen!"},
        {"shear only",
         [](Column& c) {
             c.analyse();
             setCombination(c.a, 1, 0, 0, 0, 5, 0);
             c.a.CombinationCount = 1;
         },
         0, "max. Ausnutzung aus Spannungen (e-p) = 0,00 <= 1,00"},
        {"family 19",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.in.ProfileFamily = 19;
         },
         2, "Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! "},
        {"no torsion values",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
             c.in.TorsionConstant = c.in.WarpingConstant = 0;
         },
         2, "Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! "},
        {"own I profile without dimensions",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
             c.in.ProfileFamily = 18;
             c.in.ProfileKind = 1;
             c.in.ProfileDepth = 0;
         },
         // 1,35*G + 1,50*W: N 135, My 1,5·2·4²/8 = 6 kNm. κz' 0,22408 (λ̄z'
         // 1,9253); ζ 1,12: M_Ki = 1,12·167,66·√397,17/100 = 37,42 kNm, λ̄M
         // 1,1342, κM = (1/(1 + λ̄M⁵))^0,4 = 0,6553 (no l_lim without the
         // depth); ay = 0,15·1,9253·1,3 − 0,15 = 0,2254, ky = 0,7815:
         // 135/139,26 + 0,7815·6/(48,139·0,6553) = 1,118.
         2, "max. Ausnutzung für Biegedrillknicken = 1,12 > 1,00!!!"},
        {"hollow section",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.loads.barLoads = {{2, 2, 2, 2, 2, 0, 0}};
             c.in.ProfileFamily = 12;
         },
         2, "Kein Nachweis für Biegedrillknicken erforderlich!"},
        // The impact in z at mid-height governs the stresses: My = 20·4/4 = 20
        // kNm, n ≤ 0,1: u = 20/48,139.
        {"accidental",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 10)};
             c.loads.ImpactLoadZ = 20;
             c.loads.ImpactHeightZ = 2;
         },
         0, "max. Ausnutzung aus Spannungen (e-p) = 0,42 <= 1,00 (außergew. LFK)"},
        {"no profile",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.in.SectionArea = 0;
         },
         0, "Kein gültiges Profil gewählt - kein Nachweis möglich!"},
        // A moment resistance of 0 meets no moment in centric compression:
        // 1,35·100/(κz 0,22408 · 621,47) = 0,969.
        {"no moment resistance, centric load",
         [](Column& c) {
             c.loads.nodeLoads = {centric(1, 100)};
             c.in.PlasticMomentY = c.in.PlasticMomentZ = 0;
         },
         1, "max. Ausnutzung für Biegeknicken = 0,97 <= 1,00"},
    };
    for (const Case& t : cases) {
        Column c(4);
        t.setUp(c);
        if (c.a.CombinationCount == 1) {
            CheckColumnDesign(c.d, c.in, c.a);
        } else {
            c.check();
        }
        EXPECT_EQ(shown(c.d.Labels[std::size_t(t.line)]), t.text) << t.what;
    }
}

// Inputs the buckling checks cannot take: a negative buckling factor on an
// axis the restraint uses, or a negative E; an impact load below the foot
// takes every check, also one not required. The column of
// CentricCompression (stresses 0,22, buckling 0,97 about z,
// 135/(621,47·0,91758) = 0,2367 about y).
TEST(ColumnChecks, InputsTheChecksCannotTakeRefuseThoseChecks)
{
    const std::string ok0 = "max. Ausnutzung aus Spannungen (e-p) = 0,22 <= 1,00";
    const std::string notRequired = "Kein Nachweis für Biegedrillknicken erforderlich!";
    const struct {
        const char* what;
        int restraint;
        double betaY, betaZ, e, impactY, heightY;
        std::string l0, l1;
    } cases[] = {
        {"free, beta,y -1", 1, -1, 1, 21000, 0, 0, ok0, "Biegeknicken: kein Nachweis möglich (beta < 0)!"},
        {"free, beta,z -0,5", 1, 1, -0.5, 21000, 0, 0, ok0, "Biegeknicken: kein Nachweis möglich (beta < 0)!"},
        {"held in y, beta,y -1", 2, -1, 1, 21000, 0, 0, ok0, "Biegeknicken: kein Nachweis möglich (beta < 0)!"},
        {"held in y, beta,z -1: not its axis", 2, 1, -1, 21000, 0, 0, ok0,
         "max. Ausnutzung für Biegeknicken = 0,24 <= 1,00"},
        {"E -21000", 1, 1, 1, -21000, 0, 0, ok0, "Biegeknicken: kein Nachweis möglich (E < 0)!"},
        {"impact 10 kN at -1 m", 1, 1, 1, 21000, 10, -1,
         "Spannungsnachweis: kein Nachweis möglich (Anprallhöhe < 0)!",
         "Biegeknicken: kein Nachweis möglich (Anprallhöhe < 0)!"},
        {"no impact load, height -1 m", 1, 1, 1, 21000, 0, -1, ok0, "max. Ausnutzung für Biegeknicken = 0,97 <= 1,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Column col(4);
        col.loads.nodeLoads = {centric(1, 100)};
        col.loads.HeadRestraint = c.restraint;
        col.loads.ImpactLoadY = c.impactY;
        col.loads.ImpactHeightY = c.heightY;
        col.in.BucklingFactorY = c.betaY;
        col.in.BucklingFactorZ = c.betaZ;
        col.in.ElasticModulus = c.e;
        col.check();
        EXPECT_EQ(shown(col.d.Labels[0]), c.l0);
        EXPECT_EQ(shown(col.d.Labels[1]), c.l1);
        EXPECT_FALSE(col.d.Labels[1].red);
        // Whether a check is required is formed from the loads as well.
        if (c.heightY < 0 && c.impactY != 0) {
            EXPECT_EQ(shown(col.d.Labels[2]), "Biegedrillknicken: kein Nachweis möglich (Anprallhöhe < 0)!");
        } else if (c.restraint == 1) {
            EXPECT_EQ(shown(col.d.Labels[2]), notRequired);
        }
    }
}

// A lateral-torsional check with a negative buckling factor about z or a
// negative E cannot be made; one about y leaves it as it is.
TEST(ColumnChecks, NegativeBucklingFactorAboutZRefusesLateralTorsionalBuckling)
{
    const struct {
        const char* what;
        double betaY, betaZ, e;
        const char* l2;
    } cases[] = {
        {"beta,z -1", 1, -1, 21000, "Biegedrillknicken: kein Nachweis möglich (beta < 0)!"},
        {"E -1", 1, 1, -1, "Biegedrillknicken: kein Nachweis möglich (E < 0)!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Column col(12);
        col.in.BucklingFactorY = c.betaY;
        col.in.BucklingFactorZ = c.betaZ;
        col.in.ElasticModulus = c.e;
        col.analyse();
        setCombination(col.a, 1, 6, -30, 0, 0, 0, {}, {}, 12);
        col.a.CombinationCount = 1;
        CheckColumnDesign(col.d, col.in, col.a);
        EXPECT_EQ(shown(col.d.Labels[2]), c.l2);
        EXPECT_FALSE(col.d.Labels[2].red);
    }
}

// Without a profile the loads alone still tell which checks they need: a
// check not required says so, the stress line carries the no-profile note,
// and a required buckling check leaves its line empty.
TEST(ColumnChecks, WithoutAProfileTheLoadsStillTellWhichChecksAreNeeded)
{
    const std::string none = "Kein gültiges Profil gewählt - kein Nachweis möglich!";
    const std::string noBuckling = "Kein Nachweis für Biegeknicken erforderlich!";
    const std::string noLtb = "Kein Nachweis für Biegedrillknicken erforderlich!";
    const struct {
        const char* what;
        int restraint;
        double n, q; // node load at the head [kN], uniform bar load in y [kN/m]
        int family;
        bool buckling, ltb;
        std::string l1, l2;
    } cases[] = {
        {"free, tension", 1, -100, 0, 1, false, false, noBuckling, noLtb},
        {"free, compression", 1, 100, 0, 1, true, false, "", noLtb},
        {"free, compression and My", 1, 100, 2, 1, true, true, "", ""},
        {"free, tension and My", 1, -100, 2, 1, false, true, noBuckling, ""},
        {"free, tension and My, hollow section", 1, -100, 2, 12, false, false, noBuckling, noLtb},
        {"free, tension and My, family 19", 1, -100, 2, 19, false, false, noBuckling,
         "Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! "},
        {"held in y, tension", 2, -100, 0, 1, false, false, noBuckling, noLtb},
        {"held in y, compression and My", 2, 100, 2, 1, true, false, "", noLtb},
        {"held in z, compression", 3, 100, 0, 1, true, false, "", noLtb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Column col(4);
        col.loads.nodeLoads = {centric(1, c.n)};
        if (c.q != 0)
            col.loads.barLoads = {{2, 2, 2, c.q, c.q, 0, 0}};
        col.loads.HeadRestraint = c.restraint;
        col.in.ProfileFamily = c.family;
        col.in.SectionArea = 0;
        col.in.PlasticNormalForce = 0;
        col.check();
        EXPECT_TRUE(col.d.NoValidProfile);
        EXPECT_FALSE(col.d.NoLoadsEntered);
        EXPECT_EQ(col.d.BucklingCheckRequired, c.buckling);
        EXPECT_EQ(col.d.LtbCheckRequired, c.ltb);
        EXPECT_EQ(shown(col.d.Labels[0]), none);
        EXPECT_EQ(shown(col.d.Labels[1]), c.l1);
        EXPECT_EQ(shown(col.d.Labels[2]), c.l2);
    }
}
