// The solver's building blocks against values worked out by hand.
#include "programs/planeframe/analysis/band_solver.h"
#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/analysis/bar_matrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace planeframe;

namespace {

BandMatrix bandOf(int n, int w, std::initializer_list<std::initializer_list<double>> rows)
{
    BandMatrix b;
    b.reset(n, w);
    int i = 1;
    for (const auto& r : rows) {
        int l = 1;
        for (double v : r)
            if (l <= w)
                b(i, l++) = v;
        ++i;
    }
    return b;
}

} // namespace

TEST(BandSolver, CantileverBandGivesDisplacementsAndFactors)
{
    BandMatrix b = bandOf(3, 3, {{250, 0, 0}, {60, -60, 0}, {80, 0, 0}});
    std::vector<double> u = {0, 0, 10, 0};
    ASSERT_EQ(solveBand(b, u), BandSolveResult::Solved);
    EXPECT_NEAR(u[1], 0.0, 1e-12);
    EXPECT_NEAR(u[2], 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(u[3], 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(b(1, 1), 250);
    EXPECT_DOUBLE_EQ(b(2, 1), 60);
    EXPECT_DOUBLE_EQ(b(2, 2), -1);
    EXPECT_DOUBLE_EQ(b(3, 1), 20);
}

TEST(BandSolver, TwoCoupledEquations)
{
    BandMatrix b = bandOf(2, 2, {{4, 2}, {3, 0}});
    std::vector<double> u = {0, 1, 2};
    ASSERT_EQ(solveBand(b, u), BandSolveResult::Solved);
    EXPECT_NEAR(u[1], -0.125, 1e-12);
    EXPECT_NEAR(u[2], 0.75, 1e-12);
    EXPECT_DOUBLE_EQ(b(1, 2), 0.5);
    EXPECT_DOUBLE_EQ(b(2, 1), 2);
}

TEST(BandSolver, MatchesDenseSolutionOfAWiderBand)
{
    // Symmetric, diagonally dominant 6 x 6 matrix of bandwidth 3; the
    // solution x = (1, -2, 3, -4, 5, -6) is put in and must come back.
    const int n = 6, w = 3;
    double K[7][7] = {};
    for (int i = 1; i <= n; ++i) {
        K[i][i] = 10 + i;
        if (i + 1 <= n)
            K[i][i + 1] = K[i + 1][i] = -2 + 0.5 * i;
        if (i + 2 <= n)
            K[i][i + 2] = K[i + 2][i] = 1.0 / i;
    }
    const double x[7] = {0, 1, -2, 3, -4, 5, -6};
    std::vector<double> u(7, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            u[std::size_t(i)] += K[i][j] * x[j];
    BandMatrix b;
    b.reset(n, w);
    for (int i = 1; i <= n; ++i)
        for (int l = 1; l <= w && i + l - 1 <= n; ++l)
            b(i, l) = K[i][i + l - 1];
    ASSERT_EQ(solveBand(b, u), BandSolveResult::Solved);
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(u[std::size_t(i)], x[i], 1e-12) << i;
}

struct PivotCase {
    double pivot;
    bool stable;
};

class BandPivot : public testing::TestWithParam<PivotCase> {};

// Every pivot is tested, also when the band has the diagonal only.
TEST_P(BandPivot, SmallPivotIsUnstableWhateverTheWidth)
{
    for (int w : {1, 2}) {
        BandMatrix b = bandOf(2, w, {{5, 0}, {GetParam().pivot, 0}});
        std::vector<double> u = {0, 5, 1};
        int failed = 0;
        const BandSolveResult r = solveBand(b, u, nullptr, &failed);
        if (GetParam().stable) {
            EXPECT_EQ(r, BandSolveResult::Solved) << "w " << w;
            EXPECT_NEAR(u[2], 1 / GetParam().pivot, 1e-6 / std::fabs(GetParam().pivot));
        } else {
            EXPECT_EQ(r, BandSolveResult::Unstable) << "w " << w;
            EXPECT_EQ(failed, 2);
            EXPECT_EQ(u[1], 5); // right-hand side left as it was
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, BandPivot,
                         testing::Values(PivotCase{0.00001, true}, PivotCase{0.0000099, false}, PivotCase{0.0, false},
                                         PivotCase{-5.0, true}, PivotCase{std::nan(""), false}));

// Elimination row after row, as the textbook writes it: the factor must be
// this one to the last bit, whatever order the solver sweeps the rows in.
void eliminateRowByRow(BandMatrix& band)
{
    const int n = band.rows(), w = band.width();
    for (int i = 1; i <= n; ++i) {
        const int lmax = std::min(n - i + 1, w);
        for (int l = 2; l <= lmax; ++l) {
            if (band(i, l) == 0.0)
                continue;
            const double t = band(i, l) / band(i, 1);
            for (int k = 0; k < lmax - l + 1; ++k)
                band(i + l - 1, 1 + k) -= t * band(i, l + k);
            band(i, l) = t;
        }
    }
}

struct BandShape {
    int n, w;
    int zeroEvery; // every so many off-diagonal entries are 0 (0: none)
};

class BandFactor : public testing::TestWithParam<BandShape> {};

TEST_P(BandFactor, SameBitsAsRowByRow)
{
    const BandShape c = GetParam();
    BandMatrix b;
    b.reset(c.n, c.w);
    std::uint32_t x = 12345;
    int entry = 0;
    for (int i = 1; i <= c.n; ++i) {
        b(i, 1) = 3.0 * c.w + 1.0;
        for (int l = 2; l <= c.w && i + l - 1 <= c.n; ++l) {
            x = x * 1664525u + 1013904223u;
            ++entry;
            b(i, l) = c.zeroEvery && entry % c.zeroEvery == 0 ? 0.0 : double(x >> 8) / double(1 << 24) - 0.5;
        }
    }
    BandMatrix reference = b;
    eliminateRowByRow(reference);
    ASSERT_EQ(factoriseBand(b), BandSolveResult::Solved);
    EXPECT_TRUE(std::memcmp(b.raw().data(), reference.raw().data(), b.raw().size() * sizeof(double)) == 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BandFactor,
                         testing::Values(BandShape{1, 1, 0}, BandShape{7, 1, 0}, BandShape{2, 2, 0},
                                         BandShape{9, 4, 0}, BandShape{10, 4, 3}, BandShape{40, 13, 0},
                                         BandShape{41, 13, 2}, BandShape{5, 12, 0}, BandShape{120, 31, 7}));

TEST(BandSolver, NoEquationsIsNoError)
{
    BandMatrix b;
    b.reset(0, 1);
    std::vector<double> u = {7};
    EXPECT_EQ(solveBand(b, u), BandSolveResult::NoEquations);
    EXPECT_EQ(u[0], 7);
}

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
