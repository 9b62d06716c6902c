// The solver's building blocks against values worked out by hand.
#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/analysis/bar_matrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace planeframe;

// E 500 kN/cm2, A 1 cm2, I 800 cm4, L 2 m: EA/L = 250, EI = 40 kNm2.
TEST(BarMatrices, LocalStiffnessOfTheSmallBar)
{
    const BarMatrices m = computeBarMatrices(500, 1, 800, 2, 1, 0);
    const double expected[6][6] = {{250, 0, 0, -250, 0, 0},  {0, 60, 60, 0, -60, 60},   {0, 60, 80, 0, -60, 40},
                                   {-250, 0, 0, 250, 0, 0},  {0, -60, -60, 0, 60, -60}, {0, 60, 40, 0, -60, 80}};
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) {
            EXPECT_NEAR(m.local[r][q], expected[r][q], 1e-9) << r << "," << q;
            EXPECT_NEAR(m.global[r][q], expected[r][q], 1e-9) << r << "," << q;
        }
}

struct RotationCase {
    double c, s;
    double K11, K12, K22, K13, K23, K14, K15, K36;
};

class BarRotation : public testing::TestWithParam<RotationCase> {};

TEST_P(BarRotation, GlobalStiffness)
{
    const RotationCase& k = GetParam();
    const BarMatrices m = computeBarMatrices(500, 1, 800, 2, k.c, k.s);
    EXPECT_NEAR(m.global[0][0], k.K11, 1e-9);
    EXPECT_NEAR(m.global[0][1], k.K12, 1e-9);
    EXPECT_NEAR(m.global[1][1], k.K22, 1e-9);
    EXPECT_NEAR(m.global[0][2], k.K13, 1e-9);
    EXPECT_NEAR(m.global[1][2], k.K23, 1e-9);
    EXPECT_NEAR(m.global[0][3], k.K14, 1e-9);
    EXPECT_NEAR(m.global[0][4], k.K15, 1e-9);
    EXPECT_NEAR(m.global[2][5], k.K36, 1e-9);
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q)
            EXPECT_NEAR(m.global[r][q], m.global[q][r], 1e-9);
}

// c = 0.6, s = 0.8: K11 = 250 c^2 + 60 s^2 = 128.4, K12 = -(250 - 60) c s = -91.2,
// K22 = 250 s^2 + 60 c^2 = 181.6, K13 = 60 s = 48, K23 = 60 c = 36.
INSTANTIATE_TEST_SUITE_P(Directions, BarRotation,
                         testing::Values(RotationCase{0, 1, 60, 0, 250, 60, 0, -60, 0, 40},
                                         RotationCase{0.6, 0.8, 128.4, -91.2, 181.6, 48, 36, -128.4, 91.2, 40},
                                         RotationCase{0.6, -0.8, 128.4, 91.2, 181.6, -48, 36, -128.4, -91.2, 40}));

TEST(BarMatrices, ZeroLengthGivesZeroMatrices)
{
    const BarMatrices m = computeBarMatrices(21000, 50, 10000, 0, 0, 0);
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) {
            EXPECT_EQ(m.local[r][q], 0.0);
            EXPECT_EQ(m.global[r][q], 0.0);
        }
}

namespace {

BarShape horizontal4()
{
    return BarShape{4, 1, 0, 4, 0, 4, 0};
}

BarShape inclined43()
{
    return BarShape{5, 0.8, 0.6, 4, 3, 4, 3};
}

Vector6 endForces(const BarShape& bar, const BarLoadTerms& ld, double eaAlphaT = 0,
                  double tol = kBarEndTolerance)
{
    return equivalentEndForces(bar, {&ld}, tol, eaAlphaT);
}

BarLoadTerms pointForce(double x, double px, double pz, int direction = 2)
{
    BarLoadTerms t;
    t.type = 2;
    t.direction = direction;
    t.x = x;
    t.px = px;
    t.pz = pz;
    return t;
}

BarLoadTerms lineLoadZ(double qa, double qe)
{
    BarLoadTerms t;
    t.type = 1;
    t.direction = 2;
    t.qza = qa;
    t.qze = qe;
    return t;
}

struct EndForceCase {
    const char* name;
    BarShape bar;
    BarLoadTerms load;
    double eaAlphaT;
    Vector6 expected;
};

BarLoadTerms moment12()
{
    BarLoadTerms t;
    t.type = 3;
    t.direction = 1;
    t.x = 1;
    t.moment = 12;
    return t;
}

BarLoadTerms axial20()
{
    BarLoadTerms t = pointForce(1, 20, 0, 4);
    t.pEntered = 20;
    return t;
}

BarLoadTerms temperature30()
{
    BarLoadTerms t;
    t.type = 4;
    t.direction = 1;
    t.pEntered = 30;
    return t;
}

BarLoadTerms lineLoadX(double qa, double qe)
{
    BarLoadTerms t;
    t.type = 1;
    t.direction = 1;
    t.qxa = qa;
    t.qxe = qe;
    return t;
}

// Clamped beam, L = 4, P = 10 at a = 1, b = 3: Pb^2(3a+b)/L^3 = 8.4375,
// Pab^2/L^2 = 5.625, Pa^2(a+3b)/L^3 = 1.5625, Pa^2 b/L^2 = 1.875.
// Uniform q = 5: qL/2 = 10, qL^2/12 = 6.6667. Trapezoid 2..8: shares 7/20 and
// 3/20 of each end value times L, moments (3q1 + 2q2) L^2/60 = 5.8667 and
// (2q1 + 3q2) L^2/60 = 7.4667. Moment M = 12 at a = 1: 6Mab/L^3 = 3.375,
// Mb(2a - b)/L^2 = -2.25, Ma(2b - a)/L^2 = 3.75. Temperature:
// E A alphaT dT = 21000 * 10 * 1.2e-5 * 30 = 75.6 kN.
const EndForceCase kEndForceCases[] = {
    {"PointForce", horizontal4(), pointForce(1, 0, 10), 0, {0, 8.4375, 5.625, 0, 1.5625, -1.875}},
    {"UniformLine", horizontal4(), lineLoadZ(5, 5), 0, {0, 10, 20.0 / 3, 0, 10, -20.0 / 3}},
    {"TrapezoidLine", horizontal4(), lineLoadZ(2, 8), 0, {0, 7.6, 5.866666667, 0, 12.4, -7.466666667}},
    {"PointMoment", horizontal4(), moment12(), 0, {0, -3.375, 2.25, 0, 3.375, -3.75}},
    {"AlongAxis", horizontal4(), axial20(), 0, {15, 0, 0, 5, 0, 0}},
    {"Temperature", horizontal4(), temperature30(), 21000 * 10 * 1.2e-5, {-75.6, 0, 0, 75.6, 0, 0}},
    {"TemperatureInclined", inclined43(), temperature30(), 21000 * 10 * 1.2e-5, {-60.48, 45.36, 0, 60.48, -45.36, 0}},
    {"InclinedMidForce", inclined43(), pointForce(2.5, 0, 10), 0, {0, 5, 5, 0, 5, -5}},
    {"InclinedLineOnProjection", inclined43(), lineLoadZ(5, 5), 0, {0, 10, 20.0 / 3, 0, 10, -20.0 / 3}},
    // Non-uniform loads on the inclined bar: the share along the axis is
    // (2q1 + q2)/6 and (q1 + 2q2)/6 of the bar length, the share across it
    // 7/20 and 3/20. Vertical 0..6 on the 4 m projection (12 kN): along
    // -7.2 split -2.4 / -4.8, across 9.6 split 2.88 / 6.72, moments q'L^2/30
    // and q'L^2/20 with q' = 3.84. Horizontal 2..8 on the 3 m projection
    // (15 kN): along 12 split 4.8 / 7.2, across 9 split 3.42 / 5.58.
    {"InclinedTriangleVertical", inclined43(), lineLoadZ(0, 6), 0, {-0.192, 3.744, 3.2, 0.192, 8.256, -4.8}},
    {"InclinedTrapezoidHorizontal", inclined43(), lineLoadX(2, 8), 0, {5.892, -0.144, 3.3, 9.108, 0.144, -4.2}},
    {"HorizontalLoadOnHorizontalBar", horizontal4(), lineLoadX(5, 5), 0, {0, 0, 0, 0, 0, 0}},
    // Downward-running vertical bar, 3 kN/m horizontal: qh/2 = 4.5, qh^2/12 = 2.25 with the bar's sense.
    {"VerticalBarDown", BarShape{3, 0, -1, 0, -3, 0, 3}, lineLoadX(3, 3), 0, {4.5, 0, -2.25, 4.5, 0, 2.25}},
    {"ForceBeforeStartIgnored", horizontal4(), pointForce(-1, 0, 10), 0, {0, 0, 0, 0, 0, 0}},
};

class EquivalentEndForces : public testing::TestWithParam<EndForceCase> {};

} // namespace

TEST_P(EquivalentEndForces, ClampedEndValues)
{
    const EndForceCase& c = GetParam();
    const Vector6 f = endForces(c.bar, c.load, c.eaAlphaT);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(f[k], c.expected[k], 1e-6) << "component " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Loads, EquivalentEndForces, testing::ValuesIn(kEndForceCases),
                         [](const testing::TestParamInfo<EndForceCase>& i) { return std::string(i.param.name); });

TEST(EquivalentEndForces, OneEndToleranceForBothUses)
{
    // 5 mm before the end the force lies inside the bar for the stored end
    // forces and the load vector alike: Pb^2(3a+b)/L^3 = 0.000047,
    // Pa^2(a+3b)/L^3 = 9.999953, Pa^2 b/L^2 = 0.049875. Within 1 mm it
    // stands at the end and neither holds anything.
    const BarLoadTerms inside = pointForce(4 - 0.005, 0, 10);
    const Vector6 f = endForces(horizontal4(), inside);
    EXPECT_NEAR(f[1], 0.000047, 1e-6);
    EXPECT_NEAR(f[4], 9.999953, 1e-6);
    EXPECT_NEAR(f[5], -0.049875, 1e-6);
    const Vector6 atEnd = endForces(horizontal4(), pointForce(4 - 0.0005, 0, 10));
    for (double v : atEnd)
        EXPECT_EQ(v, 0.0);
}
