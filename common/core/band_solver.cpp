#include "common/core/band_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The elimination is built twice, for processors with AVX2 and for every
// other, and the loader picks one at start-up. The file is built without
// contracting products and sums into fused multiply-adds, so both give the
// same bits.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BRAMIL_BAND_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BRAMIL_BAND_CLONES
#endif

namespace common {

void BandMatrix::reset(int n, int w)
{
    n_ = n < 0 ? 0 : n;
    w_ = w < 1 ? 1 : w;
    data_.assign(std::size_t(n_ + 1) * std::size_t(w_ + 1), 0.0);
    forgetReach();
}

BandSolveResult solveBand(BandMatrix& band, std::vector<double>& u, const BandProgress* progress, int* failedRow)
{
    const BandSolveResult r = factoriseBand(band, progress, failedRow);
    if (r == BandSolveResult::Solved)
        substituteBand(band, u);
    return r;
}

namespace {

// The last of entries 1..lmax of a row that is not 0, four at a time from
// the end (either zero counts as 0).
inline int lastNonZero(const double* ri, int lmax)
{
    for (; lmax >= 5; lmax -= 4) {
        std::uint64_t bits[4];
        std::memcpy(bits, ri + lmax - 3, sizeof bits);
        if (((bits[0] | bits[1] | bits[2] | bits[3]) << 1) != 0)
            break;
    }
    while (lmax > 1 && ri[lmax] == 0.0)
        --lmax;
    return lmax;
}

// Entries this far apart (fewer zeros between) share one stretch of a row.
constexpr int kRunGap = 3;

// Elimination. Row j = i + l - 1 takes t = (i, l) / (i, 1) times row i,
// shifted so that column m of row i lands on column m - l + 1 of row j, and
// (i, l) becomes t. A row whose (i, l) is 0 gives row j nothing. Both ways
// below give every entry the same operations in the same order as row after
// row, and so the same factor to the last bit.

bool pivotFails(int i, double pivot, int* failedRow)
{
    if (std::fabs(pivot) >= kPivotLimit)
        return false;
    if (failedRow)
        *failedRow = i;
    return true;
}

// Row after row, in pairs: row i first updates row i + 1, then every row
// below takes the updates of both in one sweep, row i's before row i + 1's.
[[gnu::always_inline]] inline BandSolveResult eliminateInPairs(double* b, int n, int w, const BandProgress* progress,
                                                              int* failedRow)
{
    const std::size_t stride = std::size_t(w + 1);
    int i = 1;
    while (i <= n) {
        if (progress && progress->value)
            progress->value(i);
        double* ri = b + std::size_t(i) * stride;
        const double pivot = ri[1];
        if (pivotFails(i, pivot, failedRow))
            return BandSolveResult::Unstable;
        const int lmax = (n - i + 1) < w ? (n - i + 1) : w;
        if (lmax < 2) {
            ++i;
            continue;
        }
        double* r1 = ri + stride;
        if (double t = ri[2]; t != 0.0) {
            t /= pivot;
            const int count = lmax - 1;
            for (int k = 0; k < count; ++k)
                r1[1 + k] -= t * ri[2 + k];
            ri[2] = t;
        }
        if (progress && progress->value)
            progress->value(i + 1);
        const double pivot1 = r1[1];
        if (pivotFails(i + 1, pivot1, failedRow))
            return BandSolveResult::Unstable;
        const int lmax1 = (n - i) < w ? (n - i) : w;
        for (int j = i + 2; j <= i + lmax1; ++j) {
            const int l = j - i + 1, l1 = j - i;
            double t = l <= lmax ? ri[l] : 0.0;
            double t1 = r1[l1];
            const bool fromI = t != 0.0, fromI1 = t1 != 0.0;
            if (fromI)
                t /= pivot;
            if (fromI1)
                t1 /= pivot1;
            double* dst = b + std::size_t(j) * stride + 1;
            const double* src = ri + l;
            const double* src1 = r1 + l1;
            const int count = lmax - l + 1, count1 = lmax1 - l1 + 1;
            int k = 0;
            if (fromI && fromI1)
                for (; k < count; ++k)
                    dst[k] = (dst[k] - t * src[k]) - t1 * src1[k];
            else if (fromI)
                for (; k < count; ++k)
                    dst[k] -= t * src[k];
            if (fromI1)
                for (; k < count1; ++k)
                    dst[k] -= t1 * src1[k];
            if (fromI)
                ri[l] = t;
            if (fromI1)
                r1[l1] = t1;
        }
        i += 2;
    }
    return BandSolveResult::Solved;
}


// Wide bands go in blocks of rows. A row of the block takes the updates of
// the block's rows above it; every row below the block takes those of all
// the block's rows in one sweep, while the block stays in the first-level
// cache. Narrower bands go in pairs.
constexpr int kBlockRows = 8;
constexpr int kBlockedWidth = 16;

// Four lanes, split in two on processors without AVX; read and written at
// any entry of a row.
typedef double Lanes __attribute__((vector_size(32), aligned(8), may_alias));
typedef long long LaneMask __attribute__((vector_size(32), aligned(8), may_alias));

#define BAND_LOAD(p) (*reinterpret_cast<const Lanes*>(p))
#define BAND_STORE(p, v) (*reinterpret_cast<Lanes*>(p) = (v))

// The lanes below m, for m = 0..4.
alignas(32) constexpr long long kLanesBelow[5][4] = {
    {0, 0, 0, 0}, {-1, 0, 0, 0}, {-1, -1, 0, 0}, {-1, -1, -1, 0}, {-1, -1, -1, -1}};

// The sources of one row's update, in the order they are taken: row j takes
// t[r] * src[r][k] off its column 1 + k for k < count[r]. The counts do not
// decrease.
struct Sources {
    double t[kBlockRows];
    const double* src[kBlockRows];
    int count[kBlockRows];
};

// dst[k] for k < count takes the first C sources, one after the other.
template <int C>
[[gnu::always_inline]] inline void sweep(double* dst, const Sources& s, int count)
{
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        Lanes d0 = BAND_LOAD(dst + k), d1 = BAND_LOAD(dst + k + 4);
        for (int r = 0; r < C; ++r) {
            const Lanes t = Lanes{s.t[r], s.t[r], s.t[r], s.t[r]};
            d0 = d0 - t * BAND_LOAD(s.src[r] + k);
            d1 = d1 - t * BAND_LOAD(s.src[r] + k + 4);
        }
        BAND_STORE(dst + k, d0);
        BAND_STORE(dst + k + 4, d1);
    }
    if (k + 4 <= count) {
        Lanes d = BAND_LOAD(dst + k);
        for (int r = 0; r < C; ++r)
            d = d - Lanes{s.t[r], s.t[r], s.t[r], s.t[r]} * BAND_LOAD(s.src[r] + k);
        BAND_STORE(dst + k, d);
    }
}

// Any c sources. The first one's count, down to a multiple of four, is
// swept with all of them; past it each source's product is taken in the
// lanes it reaches only (elsewhere +0 comes off, which changes nothing).
// A source is read at most three entries past its own: into the next row.
// The row ends before end.
[[gnu::always_inline]] inline void update(double* dst, const Sources& s, int c, const double* end)
{
    const int common = s.count[0] & ~3;
    switch (c) {
    case 1: sweep<1>(dst, s, common); break;
    case 2: sweep<2>(dst, s, common); break;
    case 3: sweep<3>(dst, s, common); break;
    case 4: sweep<4>(dst, s, common); break;
    case 5: sweep<5>(dst, s, common); break;
    case 6: sweep<6>(dst, s, common); break;
    case 7: sweep<7>(dst, s, common); break;
    default: sweep<8>(dst, s, common); break;
    }
    const int last = s.count[c - 1];
    int k = common;
    for (; k < last && dst + k + 4 <= end; k += 4) {
        Lanes d = BAND_LOAD(dst + k);
        for (int r = 0; r < c; ++r) {
            const int m = s.count[r] - k;
            if (m <= 0)
                continue;
            const LaneMask reached = *reinterpret_cast<const LaneMask*>(kLanesBelow[m < 4 ? m : 4]);
            const Lanes p = Lanes{s.t[r], s.t[r], s.t[r], s.t[r]} * BAND_LOAD(s.src[r] + k);
            d = d - Lanes(LaneMask(p) & reached);
        }
        BAND_STORE(dst + k, d);
    }
    for (int r = 0; r < c; ++r)
        for (int m = k; m < s.count[r]; ++m)
            dst[m] -= s.t[r] * s.src[r][m];
}

// The masks of the last entries a whole block reaches: source r reaches
// rem + r of them, rem = 0..3; three groups of four lanes.
struct StairMasks {
    long long lanes[4][3][kBlockRows][4];
};

constexpr StairMasks stairMasks()
{
    StairMasks m{};
    for (int rem = 0; rem < 4; ++rem)
        for (int v = 0; v < 3; ++v)
            for (int r = 0; r < kBlockRows; ++r)
                for (int e = 0; e < 4; ++e)
                    m.lanes[rem][v][r][e] = 4 * v + e < rem + r ? -1 : 0;
    return m;
}

alignas(32) constexpr StairMasks kStair = stairMasks();

// All the block's rows, their counts count0 + r. Past the multiple of four
// below count0 the sources go masked as in update(); a source is read at
// most eight entries past its own, the row at most three (a wide band's
// rows have room for that).
[[gnu::always_inline]] inline void updateByBlock(double* dst, const Sources& s, int count0)
{
    const int common = count0 & ~3, rem = count0 & 3;
    sweep<kBlockRows>(dst, s, common);
    const auto& mask = kStair.lanes[rem];
#define BAND_MASKED(v, r)                                                                                              \
    Lanes(LaneMask(Lanes{s.t[r], s.t[r], s.t[r], s.t[r]} * BAND_LOAD(s.src[r] + common + 4 * (v))) &                   \
          *reinterpret_cast<const LaneMask*>(mask[v][r]))
    double* at = dst + common;
    Lanes d0 = BAND_LOAD(at), d1 = BAND_LOAD(at + 4);
    for (int r = 0; r < kBlockRows; ++r) {
        d0 = d0 - BAND_MASKED(0, r);
        d1 = d1 - BAND_MASKED(1, r);
    }
    BAND_STORE(at, d0);
    BAND_STORE(at + 4, d1);
    if (rem >= 2) {
        // Only the last two sources reach past eight.
        Lanes d2 = BAND_LOAD(at + 8);
        d2 = d2 - BAND_MASKED(2, kBlockRows - 2);
        d2 = d2 - BAND_MASKED(2, kBlockRows - 1);
        BAND_STORE(at + 8, d2);
    }
#undef BAND_MASKED
}

[[gnu::always_inline]] inline BandSolveResult eliminateInBlocks(BandMatrix& band, const BandProgress* progress,
                                                               int* failedRow)
{
    const int n = band.rows();
    const int w = band.width();
    const std::size_t stride = std::size_t(w + 1);
    double* b = band.row(0);
    const double* end = b + band.raw().size();

    // The block's multipliers wait here until the last row they reach has
    // read the block unscaled.
    std::vector<double> multipliers(std::size_t(kBlockRows) * stride);
    Sources s;
    // The sources of row j among rows i0..i1 of the block, those whose
    // entry in column j is 0 left out.
    auto gather = [&](int i0, int i1, int j) {
        const int lo = std::max(i0, j - w + 1), hi = std::min(i1, j - 1);
        int c = 0;
        for (int i = lo; i <= hi; ++i) {
            const int l = j - i + 1;
            const double* ri = b + std::size_t(i) * stride;
            s.t[c] = multipliers[std::size_t(i - i0) * stride + std::size_t(l)];
            s.src[c] = ri + l;
            s.count[c] = std::min(n - j + 1, w - l + 1);
            c += ri[l] != 0.0;
        }
        return c;
    };
    for (int i0 = 1; i0 <= n; i0 += kBlockRows) {
        const int i1 = std::min(n, i0 + kBlockRows - 1);
        const int reach = std::min(n, i1 + w - 1);
        for (int j = i0; j <= i1; ++j) {
            double* rj = b + std::size_t(j) * stride;
            if (const int c = gather(i0, i1, j); c > 0)
                update(rj + 1, s, c, end);
            if (progress && progress->value)
                progress->value(j);
            const double pivot = rj[1];
            if (pivotFails(j, pivot, failedRow))
                return BandSolveResult::Unstable;
            const int lmax = std::min(n - j + 1, w);
            double* t = multipliers.data() + std::size_t(j - i0) * stride;
            for (int l = 2; l <= lmax; ++l)
                t[l] = rj[l] / pivot;
        }
        // Rows reached by every row of a whole block, none of them cut off
        // by the end of the band, go by block where no entry is 0.
        int j = i1 + 1;
        if (i1 - i0 + 1 == kBlockRows && i1 + w - 1 <= n) {
            const double* rows = b + std::size_t(i0) * stride;
            for (; j <= i0 + w - 1; ++j) {
                const int l0 = j - i0 + 1;
                bool full = true;
                for (int r = 0; r < kBlockRows; ++r) {
                    const int l = l0 - r;
                    const double* ri = rows + std::size_t(r) * stride;
                    s.t[r] = multipliers[std::size_t(r) * stride + std::size_t(l)];
                    s.src[r] = ri + l;
                    full &= ri[l] != 0.0;
                }
                double* rj = b + std::size_t(j) * stride;
                if (full)
                    updateByBlock(rj + 1, s, w - l0 + 1);
                else if (const int c = gather(i0, i1, j); c > 0)
                    update(rj + 1, s, c, end);
            }
        }
        for (; j <= reach; ++j)
            if (const int c = gather(i0, i1, j); c > 0)
                update(b + std::size_t(j) * stride + 1, s, c, end);
        for (int i = i0; i <= i1; ++i) {
            double* ri = b + std::size_t(i) * stride;
            const double* t = multipliers.data() + std::size_t(i - i0) * stride;
            const int lmax = std::min(n - i + 1, w);
            for (int l = 2; l <= lmax; ++l)
                ri[l] = ri[l] != 0.0 ? t[l] : ri[l];
        }
    }
    return BandSolveResult::Solved;
}

} // namespace

BRAMIL_BAND_CLONES BandSolveResult factoriseBand(BandMatrix& band, const BandProgress* progress, int* failedRow)
{
    const int n = band.rows();
    const int w = band.width();
    if (n <= 0)
        return BandSolveResult::NoEquations;
    if (progress && progress->range)
        progress->range(0, n);
    if (w < kBlockedWidth)
        return eliminateInPairs(band.row(0), n, w, progress, failedRow);
    return eliminateInBlocks(band, progress, failedRow);
}

void prepareSubstitutions(BandMatrix& band)
{
    const int n = band.rows();
    const int w = band.width();
    band.forgetReach();
    if (n <= 0)
        return;
    const std::size_t stride = std::size_t(w + 1);
    const double* b = band.raw().data();
    std::vector<int> reach(std::size_t(n + 1), 0), runs, start(std::size_t(n + 2), 0);
    for (int i = 1; i <= n; ++i) {
        const double* ri = b + std::size_t(i) * stride;
        const int e = lastNonZero(ri, std::min(n - i + 1, w));
        reach[std::size_t(i)] = e;
        const std::size_t first = runs.size();
        start[std::size_t(i)] = int(first / 2);
        // A gap of a few zeros stays in its stretch: stepping over it costs
        // more than the few products x * 0.
        for (int l = 2; l <= e; ++l) {
            if (ri[l] == 0.0)
                continue;
            if (runs.size() > first && l - runs.back() <= kRunGap)
                runs.back() = l;
            else
                runs.insert(runs.end(), {l, l});
        }
    }
    start[std::size_t(n + 1)] = int(runs.size() / 2);
    band.reach_ = std::move(reach);
    band.runs_ = std::move(runs);
    band.runStart_ = std::move(start);
}

BRAMIL_BAND_CLONES void substituteBand(const BandMatrix& factor, std::vector<double>& u)
{
    const int n = factor.rows();
    const int w = factor.width();
    if (n <= 0)
        return;
    if (int(u.size()) < n + 1)
        u.resize(std::size_t(n + 1), 0.0);
    const std::size_t stride = std::size_t(w + 1);
    const double* b = factor.raw().data();
    double* x = u.data();
    // Prepared: a row's entries past its last non-zero one give nothing in
    // either substitution, nor do the zeros between its stretches in the
    // back substitution.
    const bool reached = factor.rowReach().size() == std::size_t(n + 1);
    const int* reach = factor.rowReach().data();
    const int* runs = factor.rowRuns().data();
    const int* runStart = factor.rowRunStart().data();
    auto fullRow = [&](int i) { return b + std::size_t(i) * stride; };
    auto lastOf = [&](int i) { return (n - i + 1) < w ? (n - i + 1) : w; };

    // Forward substitution: U^T D y = f. Entries of row i that are 0 give
    // nothing, as in the elimination.
    for (int i = 1; i <= n; ++i) {
        const double* ri = fullRow(i);
        const double ui = x[i];
        const int lmax = reached ? reach[i] : lastOf(i);
        if (ui != 0.0) {
            double* y = x + (i - 1);
            const Lanes f = Lanes{ui, ui, ui, ui};
            int l = 2;
            for (; l + 3 <= lmax; l += 4) {
                const Lanes t = BAND_LOAD(ri + l), v = BAND_LOAD(y + l);
                BAND_STORE(y + l, t != 0.0 ? v - f * t : v);
            }
            for (; l <= lmax; ++l)
                if (const double t = ri[l]; t != 0.0)
                    y[l] -= ui * t;
        }
        x[i] = ui / ri[1];
    }

    // Back substitution: U u = y. A product x * 0 leaves the sum as it is
    // while every x is finite and the sum is not -0, and a sum that does not
    // start as -0 never becomes it: such a row takes its stretches only.
    // Otherwise it takes its entries up to its reach and, should the sum
    // then be -0, the rest too, as they come.
    bool finite = std::isfinite(x[n]);
    for (int i = n - 1; i >= 1; --i) {
        const double* ri = fullRow(i);
        double s = x[i];
        if (reached && finite && !(s == 0.0 && std::signbit(s))) {
            for (int k = runStart[i]; k < runStart[i + 1]; ++k)
                for (int l = runs[2 * k], e = runs[2 * k + 1]; l <= e; ++l)
                    s -= x[i + l - 1] * ri[l];
        } else {
            const int lmax = lastOf(i);
            const int e = reached && finite ? reach[i] : lmax;
            int l = 2;
            for (; l <= e; ++l)
                s -= x[i + l - 1] * ri[l];
            if (s == 0.0 && std::signbit(s))
                for (; l <= lmax; ++l)
                    s -= x[i + l - 1] * ri[l];
        }
        x[i] = s;
        finite = finite && std::isfinite(s);
    }
}

#undef BAND_LOAD
#undef BAND_STORE

} // namespace common
