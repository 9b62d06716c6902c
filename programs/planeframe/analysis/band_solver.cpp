/*
 * Solves a symmetric banded system in place: the matrix is split into U^T D U, then two sweeps
 * turn the right-hand side into the unknowns. Row i holds its diagonal at column 1 and matrix
 * column i + l - 1 at column l; the lower half is not stored. Once factoriseBand has returned
 * Solved, the factor can serve substituteBand for further load vectors.
 */
#include "band_solver.h"

#include "progress.h"

#include <cmath>

namespace planeframe {

void BandMatrix::reset(int n, int w)
{
    // Row 0 and column 0 are padding for the 1-based indexes: n = 3 and w = 2 take 4 * 3 = 12
    // zeroed values.
    n_ = n < 0 ? 0 : n;
    w_ = w < 1 ? 1 : w;
    data_.assign(std::size_t(n_ + 1) * std::size_t(w_ + 1), 0.0);
}

BandSolveResult solveBand(BandMatrix& band, std::vector<double>& u, ProgressSink* progress, int* failedRow)
{
    const BandSolveResult r = factoriseBand(band, progress, failedRow);
    if (r == BandSolveResult::Solved)
        substituteBand(band, u);
    return r;
}

BandSolveResult factoriseBand(BandMatrix& band, ProgressSink* progress, int* failedRow)
{
    const int n = band.rows();
    const int w = band.width();
    if (n <= 0)
        return BandSolveResult::NoEquations;
    if (progress)
        progress->setRange(0, n);

    const std::size_t stride = std::size_t(w + 1);
    double* b = band.row(0);

    // Elimination. Row j = i + l - 1 takes t times row i, shifted so that
    // column m of row i lands on column m - l + 1 of row j.
    for (int i = 1; i <= n; ++i) {
        if (progress)
            progress->setValue(i);
        double* ri = b + std::size_t(i) * stride;
        const double pivot = ri[1];
        // Written as a negated >= so that a pivot that is not a number fails too; a negative pivot
        // of sufficient size passes.
        if (!(std::fabs(pivot) >= kPivotLimit)) {
            if (failedRow)
                *failedRow = i;
            return BandSolveResult::Unstable;
        }
        const int lmax = (n - i + 1) < w ? (n - i + 1) : w;
        for (int l = 2; l <= lmax; ++l) {
            double t = ri[l];
            if (t == 0.0)
                continue;
            t /= pivot;
            double* rj = b + std::size_t(i + l - 1) * stride;
            const int count = lmax - l + 1;
            const double* src = ri + l;
            double* dst = rj + 1;
            for (int k = 0; k < count; ++k)
                dst[k] -= t * src[k];
            // Stored after the row update, which needs the undivided ri[l] as src[0]; later steps
            // of l read from l + 1 on.
            ri[l] = t;
        }
    }
    return BandSolveResult::Solved;
}

void substituteBand(const BandMatrix& factor, std::vector<double>& u)
{
    const int n = factor.rows();
    const int w = factor.width();
    if (n <= 0)
        return;
    if (int(u.size()) < n + 1)
        u.resize(std::size_t(n + 1), 0.0);
    const std::size_t stride = std::size_t(w + 1);
    const double* b = factor.raw().data();

    // Forward substitution: U^T D y = f.
    for (int i = 1; i <= n; ++i) {
        const double* ri = b + std::size_t(i) * stride;
        const double ui = u[std::size_t(i)];
        const int lmax = (n - i + 1) < w ? (n - i + 1) : w;
        if (ui != 0.0) {
            for (int l = 2; l <= lmax; ++l) {
                const double t = ri[l];
                if (t != 0.0)
                    u[std::size_t(i + l - 1)] -= ui * t;
            }
        }
        u[std::size_t(i)] = ui / ri[1];
    }

    // Back substitution: U u = y.
    for (int i = n - 1; i >= 1; --i) {
        const double* ri = b + std::size_t(i) * stride;
        const int lmax = (n - i + 1) < w ? (n - i + 1) : w;
        double s = u[std::size_t(i)];
        for (int l = 2; l <= lmax; ++l)
            s -= u[std::size_t(i + l - 1)] * ri[l];
        u[std::size_t(i)] = s;
    }
}

} // namespace planeframe
