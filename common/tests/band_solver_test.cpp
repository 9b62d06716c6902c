// The band solver against values worked out by hand.
#include "common/core/band_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace common;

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
    int zeroEvery;               // every so many off-diagonal entries are 0 (0: none)
    bool negativePivots = false; // every third diagonal entry negative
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
        b(i, 1) = (c.negativePivots && i % 3 == 0 ? -3.0 : 3.0) * c.w + 1.0;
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

// Wide bands go in blocks of eight rows: fewer rows than a block, a last
// block cut short, bands wider than the rest of the rows, entries of 0 (their
// multipliers would be -0 below a negative pivot).
INSTANTIATE_TEST_SUITE_P(Shapes, BandFactor,
                         testing::Values(BandShape{1, 1, 0}, BandShape{7, 1, 0}, BandShape{2, 2, 0},
                                         BandShape{9, 4, 0}, BandShape{10, 4, 3}, BandShape{40, 13, 0},
                                         BandShape{41, 13, 2}, BandShape{5, 12, 0}, BandShape{120, 31, 7},
                                         BandShape{30, 15, 0}, BandShape{5, 20, 0}, BandShape{16, 16, 0},
                                         BandShape{77, 20, 0}, BandShape{83, 40, 5, true}, BandShape{200, 61, 0},
                                         BandShape{203, 64, 29, true}));

// K = L D L^T with L unit lower triangular of half-bandwidth w - 1, its
// entries eighths, D's whole numbers: the elimination is exact in any order
// and gives back D and L's entries. Row j takes no update from row j - 5
// where that row is odd.
struct KnownFactors {
    int n, w;
    std::vector<double> d;

    double lower(int i, int k) const
    {
        if (i == k)
            return 1;
        if (i < k || i - k >= w || (i - k == 5 && k % 2 == 1))
            return 0;
        return ((i * 3 + k * 5) % 6 + 1) / 8.0 * ((i + k) % 3 == 0 ? -1 : 1);
    }
    double entry(int i, int j) const
    {
        double sum = 0;
        for (int k = 1; k <= std::min(i, j); ++k)
            sum += lower(i, k) * d[std::size_t(k)] * lower(j, k);
        return sum;
    }
    BandMatrix band() const
    {
        BandMatrix b;
        b.reset(n, w);
        for (int i = 1; i <= n; ++i)
            for (int l = 1; l <= w && i + l - 1 <= n; ++l)
                b(i, l) = entry(i, i + l - 1);
        return b;
    }
};

KnownFactors knownFactors(int n, int w)
{
    KnownFactors k{n, w, std::vector<double>(std::size_t(n + 1), 0.0)};
    for (int i = 1; i <= n; ++i)
        k.d[std::size_t(i)] = 4 + i % 3;
    return k;
}

TEST(BandSolver, WideBandGivesBackItsKnownFactorsAndSolution)
{
    // 29 rows: three blocks of eight and one of five; band 20 wide.
    const KnownFactors k = knownFactors(29, 20);
    BandMatrix b = k.band();
    std::vector<double> u(30, 0.0);
    for (int i = 1; i <= k.n; ++i)
        for (int j = std::max(1, i - k.w + 1); j <= std::min(k.n, i + k.w - 1); ++j)
            u[std::size_t(i)] += k.entry(i, j) * (j % 5 - 2);
    ASSERT_EQ(solveBand(b, u), BandSolveResult::Solved);
    for (int i = 1; i <= k.n; ++i) {
        EXPECT_EQ(b(i, 1), k.d[std::size_t(i)]) << i;
        for (int l = 2; l <= k.w && i + l - 1 <= k.n; ++l)
            EXPECT_EQ(b(i, l), k.lower(i + l - 1, i)) << i << " " << l;
        EXPECT_NEAR(u[std::size_t(i)], i % 5 - 2, 1e-12) << i;
    }
}

TEST(BandSolver, ZeroPivotInsideABlockStopsThere)
{
    // D's entry 13, the fifth row of the second block, is 0.
    KnownFactors k = knownFactors(29, 20);
    k.d[13] = 0;
    BandMatrix b = k.band();
    std::vector<double> u(30, 1.0);
    std::vector<int> seen;
    BandProgress p;
    p.value = [&](int v) { seen.push_back(v); };
    int failed = 0;
    EXPECT_EQ(solveBand(b, u, &p, &failed), BandSolveResult::Unstable);
    EXPECT_EQ(failed, 13);
    std::vector<int> rows(13);
    for (int i = 0; i < 13; ++i)
        rows[std::size_t(i)] = i + 1;
    EXPECT_EQ(seen, rows);
    EXPECT_EQ(u, std::vector<double>(30, 1.0));
}

TEST(BandSolver, NoEquationsIsNoError)
{
    BandMatrix b;
    b.reset(0, 1);
    std::vector<double> u = {7};
    EXPECT_EQ(solveBand(b, u), BandSolveResult::NoEquations);
    EXPECT_EQ(u[0], 7);
}

TEST(BandSolver, ReportsRangeAndEveryRow)
{
    BandMatrix b = bandOf(3, 2, {{4, 1}, {4, 1}, {4, 0}});
    std::vector<double> u = {0, 1, 1, 1};
    std::vector<int> seen;
    int lo = -1, hi = -1;
    BandProgress p;
    p.range = [&](int a, int z) { lo = a, hi = z; };
    p.value = [&](int v) { seen.push_back(v); };
    ASSERT_EQ(solveBand(b, u, &p), BandSolveResult::Solved);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 3);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 3);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

namespace {

// Forward and back substitution over every entry of the band, as the
// textbook writes it.
std::vector<double> substituteFullRows(const BandMatrix& f, std::vector<double> x)
{
    const int n = f.rows(), w = f.width();
    for (int i = 1; i <= n; ++i) {
        const int lmax = std::min(n - i + 1, w);
        if (x[std::size_t(i)] != 0.0)
            for (int l = 2; l <= lmax; ++l)
                if (f(i, l) != 0.0)
                    x[std::size_t(i + l - 1)] -= x[std::size_t(i)] * f(i, l);
        x[std::size_t(i)] /= f(i, 1);
    }
    for (int i = n - 1; i >= 1; --i) {
        const int lmax = std::min(n - i + 1, w);
        for (int l = 2; l <= lmax; ++l)
            x[std::size_t(i)] -= x[std::size_t(i + l - 1)] * f(i, l);
    }
    return x;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

// A prepared factor's rows skip their zeros past their reach, and must
// still give what the full rows give: K = [2 0 0; 0 2 1; 0 1 2], u2 = -2/3 and u3 = 1/3
// for f = (-0, -1, 0); row 1 then subtracts u2 * 0 = -0 from -0 and u1 is
// +0, not -0. A NaN in f reaches u1 through the zeros too.
TEST(BandSolver, RowsReachingShortGiveTheFullRowsBits)
{
    BandMatrix k = bandOf(3, 3, {{2, 0, 0}, {2, 1}, {2}});
    ASSERT_EQ(factoriseBand(k), BandSolveResult::Solved);
    prepareSubstitutions(k);
    ASSERT_EQ(k.rowReach(), (std::vector<int>{0, 1, 2, 1}));

    std::vector<double> u{0, -0.0, -1, 0};
    substituteBand(k, u);
    EXPECT_EQ(u[1], 0.0);
    EXPECT_FALSE(std::signbit(u[1]));
    EXPECT_DOUBLE_EQ(u[2], -2.0 / 3);
    EXPECT_DOUBLE_EQ(u[3], 1.0 / 3);

    std::vector<double> nan{0, 1, std::nan(""), 0};
    substituteBand(k, nan);
    EXPECT_TRUE(std::isnan(nan[1]));

    // A skyline of 60 rows in a band of 20, right-hand sides with zeros of
    // either sign; then the factor written into after its factorisation.
    BandMatrix s;
    s.reset(60, 20);
    std::uint32_t x = 777;
    auto next = [&] {
        x = x * 1664525u + 1013904223u;
        return double(x >> 8) / double(1 << 24) - 0.5;
    };
    for (int i = 1; i <= 60; ++i) {
        s(i, 1) = 25;
        const int reach = 2 + (i * 7) % 19;
        for (int l = 2; l <= reach && i + l - 1 <= 60; ++l)
            s(i, l) = next();
    }
    ASSERT_EQ(factoriseBand(s), BandSolveResult::Solved);
    prepareSubstitutions(s);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            s(5, 20) = 0.25; // past row 5's reach
            ASSERT_TRUE(s.rowReach().empty());
        }
        std::vector<double> f(61, 0.0);
        for (int i = 1; i <= 60; ++i)
            f[std::size_t(i)] = i % 4 == 0 ? next() : (i % 4 == 1 ? -0.0 : 0.0);
        const std::vector<double> expected = substituteFullRows(s, f);
        substituteBand(s, f);
        EXPECT_TRUE(sameBits(f, expected)) << "pass " << pass;
    }
}

// Zeros of either sign inside a prepared row (a factor of a profile that
// does not fill its band) are stepped over; the bits must stay the full
// rows' for right-hand sides with zeros of either sign, negative values
// (whose products with +0 are -0), a NaN and an infinity.
TEST(BandSolver, ZerosInsideRowsGiveTheFullRowsBits)
{
    // By hand, the factor taken as it stands: y = f = (-0, -4, 0), u3 = +0,
    // u2 = -1, and row 1 gives -0 - (-1 * 0) - (+0 * 1) = +0 - (+0) = +0;
    // stepping over its inner zero would leave -0.
    BandMatrix k = bandOf(3, 3, {{4, 0, 1}, {4, 0}, {4}});
    prepareSubstitutions(k);
    std::vector<double> hand{0, -0.0, -4, 0};
    substituteBand(k, hand);
    EXPECT_EQ(hand[2], -1.0);
    EXPECT_EQ(hand[1], 0.0);
    EXPECT_FALSE(std::signbit(hand[1]));

    struct Case {
        int n, w, zeroOneIn;
        std::uint32_t seed;
    };
    for (const Case c : {Case{40, 12, 2, 5}, Case{90, 30, 3, 11}, Case{90, 30, 1, 17}, Case{7, 7, 2, 23}}) {
        std::uint32_t x = c.seed;
        auto next = [&] {
            x = x * 1664525u + 1013904223u;
            return x >> 8;
        };
        auto value = [&] { return double(next()) / double(1 << 24) - 0.5; };
        // Taken as a factor as it stands: pivots 4, off-diagonal entries
        // small, many of them 0 or -0.
        BandMatrix f;
        f.reset(c.n, c.w);
        for (int i = 1; i <= c.n; ++i) {
            f(i, 1) = 4;
            for (int l = 2; l <= c.w && i + l - 1 <= c.n; ++l) {
                const std::uint32_t r = next();
                f(i, l) = r % std::uint32_t(c.zeroOneIn + 1) != 0 ? (r & 64 ? -0.0 : 0.0) : value();
            }
        }
        prepareSubstitutions(f);
        const BandMatrix& prepared = f; // reading through a writable one would undo it
        ASSERT_EQ(f.rowRunStart().size(), std::size_t(c.n + 2));
        // Every non-zero entry lies in a stretch of its row, and the
        // stretches begin and end on one.
        for (int i = 1; i <= c.n; ++i) {
            std::vector<char> in(std::size_t(c.w + 1), 0);
            for (int k = f.rowRunStart()[std::size_t(i)]; k < f.rowRunStart()[std::size_t(i) + 1]; ++k) {
                const int a = f.rowRuns()[std::size_t(2 * k)], e = f.rowRuns()[std::size_t(2 * k + 1)];
                ASSERT_TRUE(a >= 2 && a <= e && e <= f.rowReach()[std::size_t(i)]);
                EXPECT_NE(prepared(i, a), 0.0);
                EXPECT_NE(prepared(i, e), 0.0);
                std::fill(in.begin() + a, in.begin() + e + 1, 1);
            }
            for (int l = 2; l <= std::min(c.w, c.n - i + 1); ++l)
                if (prepared(i, l) != 0.0) {
                    EXPECT_TRUE(in[std::size_t(l)]) << "row " << i << " entry " << l;
                }
        }
        for (int rhs = 0; rhs < 4; ++rhs) {
            std::vector<double> u(std::size_t(c.n + 1), 0.0);
            for (int i = 1; i <= c.n; ++i) {
                const std::uint32_t r = next() % 5;
                u[std::size_t(i)] = r == 0 ? -0.0 : r == 1 ? 0.0 : r == 2 ? -1 - value() : value();
            }
            if (rhs == 2)
                u[std::size_t(c.n / 2)] = std::nan("");
            if (rhs == 3)
                u[std::size_t(c.n)] = -INFINITY;
            const std::vector<double> expected = substituteFullRows(f, u);
            ASSERT_FALSE(f.rowReach().empty());
            substituteBand(f, u);
            EXPECT_TRUE(sameBits(u, expected)) << "n " << c.n << " w " << c.w << " right-hand side " << rhs;
        }
    }
}
