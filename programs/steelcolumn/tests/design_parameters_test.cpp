#include "design_test_support.h"

#include <gtest/gtest.h>

using namespace steelcolumn;
using namespace steelcolumn::test;

// κ against the DIN 18800-2 formula worked by hand and the published
// buckling-curve table (a 0,5: 0,924; c 1,0: 0,540; d 2,0: 0,177).
TEST(DesignParameters, ReductionFactorByCurve)
{
    struct Case {
        double lambda;
        const char* curve;
        double kappa;
    } cases[] = {
        {0.0, "b", 1.0},
        {0.2, "b", 1.0},           // the limit itself is 1
        {0.5, "a", 0.9243},
        {1.0, "c", 0.5399},
        {2.0, "d", 0.1766},
        {1.9253, "b", 0.22407},
        {3.0, "b", 0.09943},       // k = 5,476, still the middle formula
        {3.0001, "b", 1 / (3.0001 * 3.3401)},
        {1.5, "A", 1 / (1.5 * 1.5)}, // upper case: α 0, κ = 1/λ̄² beyond 1
        {1.5, "", 1 / (1.5 * 1.5)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(reductionFactor(c.lambda, imperfectionFactor(c.curve)), c.kappa, 5e-5)
            << c.lambda << " " << c.curve;
    EXPECT_EQ(reductionFactor(std::nan(""), 0.34), 1.0);
}

TEST(DesignParameters, SlendernessOfTheIpe200PendulumColumn)
{
    Column c(4);
    c.analyse();
    // λa = π·√(21000·10/240) = π·√875; λz = 400/2,2357; λ̄z = λz/λa.
    EXPECT_NEAR(c.d.ReferenceSlenderness, 92.93, 0.005);
    EXPECT_NEAR(c.d.SlendernessZ, 178.92, 0.01);
    EXPECT_NEAR(c.d.SlendernessY, 48.43, 0.01);
    EXPECT_NEAR(c.d.ReductionFactorZ, 0.224, 0.0005);
    EXPECT_NEAR(c.d.ReductionFactorY, 0.918, 0.0005);
    EXPECT_NEAR(c.d.ImperfectionFactorY, 0.21, 1e-12);

    // A buckling length factor of 0: no slenderness, κ 1; a radius of 0
    // keeps the slenderness of the last calculation.
    c.in.BucklingFactorY = 0;
    c.in.RadiusOfGyrationZ = 0;
    PrepareDesignParameters(c.d, c.in, c.a);
    EXPECT_EQ(c.d.SlendernessY, 0.0);
    EXPECT_EQ(c.d.ReductionFactorY, 1.0f);
    EXPECT_NEAR(c.d.SlendernessZ, 178.92, 0.01);
}

// A frame column takes its height only through the buckling lengths
// sk = β·H. HEA 100 (iz 2,51 cm, iy 4,06 cm), curve c, S235: βz = −1 under
// H = −3 m is sk,z = 3 m, λz = 300/2,51 = 119,52, λ̄z = 119,52/92,93 = 1,286,
// k = 0,5·(1 + 0,49·1,086 + 1,286²) = 1,593, κz = 1/(1,593 + √(1,593² −
// 1,286²)) = 0,395. A buckling length below 0 (β and H of opposite signs)
// refuses the checks that read it; β = 0 is sk = 0, κ = 1.
TEST(DesignParameters, AFrameColumnIsRefusedOnANegativeBucklingLengthOnly)
{
    struct Case {
        const char* what;
        int system;
        double height, betaY, betaZ;
        const char *buckling, *ltb; // nullptr: checked
        double relZ, kappaZ;        // relZ < 0: not looked at
    } cases[] = {
        {"beta -1 under H -3", 3, -3, -1, -1, nullptr, nullptr, 1.286, 0.395},
        {"beta,z 0 under H -3", 3, -3, -1, 0, nullptr, nullptr, 0, 1},
        {"beta,y 1 under H -3", 3, -3, 1, -1, "H < 0", nullptr, -1, 0},
        {"beta 1 under H -3", 3, -3, 1, 1, "H < 0", "H < 0", -1, 0},
        {"beta,z -1 under H 3", 3, 3, 1, -1, "beta < 0", "beta < 0", -1, 0},
        {"a pendulum column, beta -1 under H -3", 1, -3, -1, -1, "H < 0", "H < 0", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignInput in;
        in.SystemKind = c.system;
        in.HeadRestraint = 1;
        in.ColumnHeight = c.height;
        in.BucklingFactorY = c.betaY;
        in.BucklingFactorZ = c.betaZ;
        in.RadiusOfGyrationY = 4.06;
        in.RadiusOfGyrationZ = 2.51;
        in.BucklingCurveY = "b";
        in.BucklingCurveZ = "c";
        ColumnAnalysis a;
        ColumnDesign d;
        PrepareDesignParameters(d, in, a);
        EXPECT_EQ(std::string(d.BucklingRefused ? d.BucklingRefused : ""), c.buckling ? c.buckling : "");
        EXPECT_EQ(std::string(d.LtbRefused ? d.LtbRefused : ""), c.ltb ? c.ltb : "");
        if (c.relZ >= 0) {
            EXPECT_NEAR(d.RelativeSlendernessZ, c.relZ, 0.0005);
            EXPECT_NEAR(d.ReductionFactorZ, c.kappaZ, 0.0005);
        }
    }
}

TEST(DesignParameters, TransverseAndPointLoadFlags)
{
    struct Case {
        const char* what;
        int system;
        BarLoadRow load;
        bool snow;
        bool transverseY, transverseZ;
        std::vector<int> pointZ; // combinations with a point load in z
    } cases[] = {
        {"uniform wind in z", 1, {2, 2, 2, 1, 1, 0, 0}, false, false, true, {}},
        {"wind point load in z", 1, {1, 2, 2, 1, 0, 2, 0}, false, false, true, {3, 4, 9, 10}},
        // 11 is G + 2,3 S, 12 adds 0,9 Q: wind has no part in them, and
        // their snow is not looked at.
        {"wind point load in z, snow", 1, {1, 2, 2, 1, 0, 2, 0}, true, false, true, {3, 4, 9, 10}},
        {"snow point load in z, snow", 1, {1, 2, 3, 1, 0, 2, 0}, true, false, true, {5, 6, 9, 10}},
        {"permanent point load in z, snow", 1, {1, 2, 1, 1, 0, 2, 0}, true, false, true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"imposed point load in z, snow", 1, {1, 2, 4, 1, 0, 2, 0}, true, false, true, {7, 8, 9, 10, 12}},
        {"cantilever keeps no transverse flags", 2, {2, 1, 1, 1, 1, 0, 0}, false, false, false, {}},
        {"point load in y", 4, {1, 1, 1, 1, 0, 2, 0}, false, true, false, {}},
    };
    for (const Case& t : cases) {
        Column c(4, t.system);
        c.loads.barLoads = {t.load};
        c.loads.AccidentalSnow = t.snow;
        c.analyse();
        EXPECT_EQ(c.d.TransverseLoadsY, t.transverseY) << t.what;
        EXPECT_EQ(c.d.TransverseLoadsZ, t.transverseZ) << t.what;
        for (int k = 1; k <= 12; ++k) {
            const bool point = std::find(t.pointZ.begin(), t.pointZ.end(), k) != t.pointZ.end();
            EXPECT_EQ(bool(c.d.NoPointLoadZ(k)), !point) << t.what << " combination " << k;
        }
    }
}

TEST(DesignParameters, ImpactLoadsMarkTheirCombinations)
{
    for (bool snow : {false, true}) {
        Column c(4);
        c.loads.ImpactLoadY = 10;
        c.loads.ImpactHeightY = 1;
        c.loads.ImpactLoadZ = 10;
        c.loads.ImpactHeightZ = 1;
        c.loads.AccidentalSnow = snow;
        c.analyse();
        const int first = snow ? 13 : 11, count = snow ? 16 : 14;
        ASSERT_EQ(c.a.CombinationCount, count);
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(bool(c.d.NoPointLoadY(k)), !(k == first || k == first + 1)) << snow << " " << k;
            EXPECT_EQ(bool(c.d.NoPointLoadZ(k)), !(k == count - 1 || k == count)) << snow << " " << k;
        }
        EXPECT_TRUE(c.d.TransverseLoadsY);
        EXPECT_TRUE(c.d.TransverseLoadsZ);
    }
}

namespace {

// Combination 1 with the given My line; runs the three coefficients.
ColumnDesign coefficients(int system, bool transverse, bool pointLoad, const std::function<double(double)>& line,
                          double h = 4)
{
    Column c(h, system);
    c.analyse();
    setCombination(c.a, 1, line(h / 2), -10, 0, 0, 0, line, {}, h);
    c.d.TransverseLoadsZ = transverse;
    c.d.NoPointLoadZ(1) = !pointLoad;
    ComputeMomentFactorZeta(c.d, c.in, c.a, 1);
    ComputeMomentCoefficientBetaMy(c.d, c.in, c.a, 1);
    return c.d;
}

} // namespace

TEST(MomentCoefficients, ZetaAndBetaByLineShape)
{
    const double h = 4;
    struct Case {
        const char* what;
        int system;
        bool transverse, point;
        std::function<double(double)> line;
        double zeta, beta;
    } cases[] = {
        {"no moment", 1, false, false, [](double) { return 0.0; }, 1.0, 1.0},
        {"uniform load, no end moments", 1, true, false, [h](double x) { return 2 * x * (h - x); }, 1.12, 1.3},
        {"point load, no end moments", 1, true, true, [h](double x) { return x < 2 ? 3 * x : 3 * (h - x); }, 1.35, 1.4},
        // ψ = −1: ζ = 1,77 + 0,77, β = 1,8 + 0,7.
        {"end moments 10 / -10", 1, false, false, [h](double x) { return 10 - 20 * x / h; }, 2.54, 2.5},
        {"end moments 10 / 10", 1, false, false, [](double) { return 10.0; }, 1.0, 1.1},
        {"frame column ψ 0,5", 3, true, false, [h](double x) { return 10 + 10 * x / h; }, 1.77 - 0.385, 1.8 - 0.35},
        // Mf −10, Mh 0 and a point load at mid-height giving +5 there:
        // case 1, ΔM 10 + 5, MQ |−5| + 5 = 10, ψ 0: β = 1,8 + (1,3 − 1,8)·10/15;
        // the line changes sign: ζ 1,25.
        {"case 1", 1, true, false,
         [h](double x) { return -10 * (1 - x / h) + (x < h / 2 ? 5 * x : 5 * (h - x)); }, 1.25,
         1.8 - 0.5 * 10.0 / 15.0},
    };
    for (const Case& t : cases) {
        const ColumnDesign d = coefficients(t.system, t.transverse, t.point, t.line);
        EXPECT_NEAR(d.MomentFactorZeta(1), t.zeta, 1e-5) << t.what;
        EXPECT_NEAR(d.MomentCoefficientBetaMy(1), t.beta, 1e-3) << t.what;
    }
}

TEST(LateralTorsionalBuckling, FactorAndExponent)
{
    struct Case {
        const char* what;
        int system;
        double height, foot, head, iw;
        double mki, exponent, kappa; // mki < 0: not checked here
    } cases[] = {
        // l 80 cm ≤ l_lim = 240·200·(10·0,85)/20/240 = 85 cm, h ≤ 600: κM 1.
        {"short column", 1, 0.8, 0, 0, 12990, -1, 2.5, 1.0},
        // ψM 0,6: factor 0,8 + 0,2·0,15/0,25 = 0,92, n 2,3.
        {"psi 0,6", 1, 4, 10, 6, 12990, -1, 2.3, -1},
        // Cantilever: q_Ki·H = 12,83·√(21000·142,37·8100·6,98)/400² = 32,968 kN,
        // M_Ki = 32,968/4·4²/(2·1,1) = 59,94 kNm, whatever Iw and ζ.
        {"cantilever", 2, 4, 10, 6, 12990, 59.94, 2.5, -1},
        {"cantilever without Iw", 2, 4, 10, 6, 0, 59.94, 2.5, -1},
    };
    for (const Case& t : cases) {
        Column c(t.height, t.system);
        c.in.WarpingConstant = t.iw;
        c.analyse();
        setCombination(c.a, 1, t.foot, -10, 0, 0, 0, [&](double x) { return t.foot + (t.head - t.foot) * x / t.height; },
                       {}, t.height);
        c.d.MomentFactorZeta(1) = 1.0f;
        ComputeLateralTorsionalBucklingFactor(c.d, c.in, c.a, 1);
        if (t.mki >= 0) {
            EXPECT_NEAR(c.d.LtbCriticalMoments(1), t.mki, 0.01) << t.what;
        }
        EXPECT_NEAR(c.d.LtbExponent(1), t.exponent, 1e-9) << t.what;
        if (t.kappa >= 0) {
            EXPECT_EQ(c.d.CurrentLtbKappaM, float(t.kappa)) << t.what;
        }
        EXPECT_FALSE(c.d.CurrentLtbUnverifiable) << t.what;
    }
}

// End moments 10 and 8 kNm (ψM 0,8: kn 0,8, n 2,0) on IPE 200, H 4 m, βz
// 0,7, ζ 1: l = 280 cm, N_Ki,z,d = π²·21000·142,37/(1,1·280²) = 342,16 kN,
// c² = (12990 + 0,039·280²·6,98)/142,37 = 241,15 cm², M_Ki = 342,16·15,529/
// 100 = 53,13 kNm, λ̄M = √(48,139/53,13) = 0,95187 (l_lim 85 cm < 280):
// κM = (1/(1 + λ̄M⁴))^(1/2) = 0,7411 (with n 2,5 it would be 0,7938). The
// cantilever and Euler case 3 take the cantilever's critical load and keep
// n 2,5. An own I profile without its depth has no l_lim; κM then follows
// from λ̄M alone, the same 0,7411.
TEST(LateralTorsionalBuckling, ExponentBetweenForkSupports)
{
    struct Case {
        const char* what;
        int system;
        double depth;
        double exponent, factor, kappa; // kappa < 0: not checked here
    } cases[] = {
        {"pendulum", 1, 200, 2.0, 0.8, 0.7411},
        {"pendulum, no depth", 1, 0, 2.0, 0.8, 0.7411},
        {"Euler case 3", 4, 200, 2.5, 1.0, -1},
        {"cantilever", 2, 200, 2.5, 1.0, -1},
    };
    for (const Case& t : cases) {
        Column c(4, t.system);
        c.in.BucklingFactorY = c.in.BucklingFactorZ = 0.7;
        c.in.ProfileDepth = t.depth;
        c.analyse();
        setCombination(c.a, 1, 10, -10, 0, 0, 0, [](double x) { return 10 - 2 * x / 4; }, {}, 4);
        c.d.MomentFactorZeta(1) = 1.0f;
        ComputeLateralTorsionalBucklingFactor(c.d, c.in, c.a, 1);
        EXPECT_NEAR(c.d.LtbExponent(1), t.exponent, 1e-9) << t.what;
        EXPECT_NEAR(c.d.LtbExponentFactor(1), t.factor, 1e-9) << t.what;
        if (t.kappa >= 0) {
            EXPECT_NEAR(c.d.LtbCriticalMoments(1), 53.13, 0.01) << t.what;
            EXPECT_NEAR(c.d.CurrentLtbKappaM, t.kappa, 1e-4) << t.what;
        }
    }
}

TEST(LateralTorsionalBuckling, NoCriticalMomentCannotBeVerified)
{
    Column c(4);
    c.in.TorsionConstant = 0;
    c.in.WarpingConstant = 0;
    c.analyse();
    setCombination(c.a, 1, 5, -10, 0, 0, 0);
    c.d.MomentFactorZeta(1) = 1.0f;
    ComputeLateralTorsionalBucklingFactor(c.d, c.in, c.a, 1);
    EXPECT_TRUE(c.d.CurrentLtbUnverifiable);
    EXPECT_EQ(c.d.CurrentLtbKappaM, 0.0f);
}
