#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace common {

// Where the elimination reports how far it got: range(min, max) once, then
// value(row) for every row; either may be empty.
struct BandProgress {
    std::function<void(int, int)> range;
    std::function<void(int)> value;
};

class BandMatrix;
void prepareSubstitutions(BandMatrix& factor);

// Upper band of a symmetric matrix: entry (i, l) holds the matrix entry in row
// i and column i + l - 1 (l = 1 is the diagonal). Rows 0..n and columns 0..w
// exist so that the solver's one-based numbering reads directly; row 0 and
// column 0 stay unused.
class BandMatrix {
public:
    void reset(int n, int w);
    int rows() const { return n_; }
    int width() const { return w_; }
    // Writing access forgets the rows' reach (see prepareSubstitutions).
    double& operator()(int i, int l)
    {
        forgetReach();
        return data_[std::size_t(i) * std::size_t(w_ + 1) + std::size_t(l)];
    }
    double operator()(int i, int l) const { return data_[std::size_t(i) * std::size_t(w_ + 1) + std::size_t(l)]; }
    double* row(int i)
    {
        forgetReach();
        return data_.data() + std::size_t(i) * std::size_t(w_ + 1);
    }
    const std::vector<double>& raw() const { return data_; }
    bool operator==(const BandMatrix& o) const { return n_ == o.n_ && w_ == o.w_ && data_ == o.data_; }
    // After prepareSubstitutions: for rows 1..n, the last entry that is not
    // 0 (1 when none is past the pivot); empty otherwise.
    const std::vector<int>& rowReach() const { return reach_; }
    // After prepareSubstitutions: the stretches of row i's entries 2..reach
    // that hold its non-zero ones, as first and last entry at
    // runs[2k], runs[2k + 1] for k = runStart[i] .. runStart[i + 1] - 1.
    const std::vector<int>& rowRuns() const { return runs_; }
    const std::vector<int>& rowRunStart() const { return runStart_; }

private:
    friend void prepareSubstitutions(BandMatrix&);

    int n_ = 0;
    int w_ = 1;
    std::vector<double> data_ = std::vector<double>(2, 0.0);
    std::vector<int> reach_, runs_, runStart_;

    void forgetReach()
    {
        reach_.clear();
        runs_.clear();
        runStart_.clear();
    }
};

// A pivot below this magnitude (kN/m or kNm) marks the system as unstable.
inline constexpr double kPivotLimit = 0.00001;

enum class BandSolveResult { Solved, Unstable, NoEquations };

// Gaussian elimination on the upper band without exchanges (K = U^T D U):
// the band is overwritten with pivots and multipliers, u (indices 1..n, entry
// 0 unused) goes in as the right-hand side and comes out as the solution.
// Every pivot is tested, also with bandwidth 1; on Unstable u still holds the
// right-hand side. failedRow receives the row whose pivot failed.
BandSolveResult solveBand(BandMatrix& band, std::vector<double>& u, const BandProgress* progress = nullptr,
                          int* failedRow = nullptr);

// The two halves of solveBand: the elimination alone (the band becomes its
// factor), and the forward and back substitution of one right-hand side on a
// band factorised before. factoriseBand then substituteBand gives exactly
// what solveBand gives.
BandSolveResult factoriseBand(BandMatrix& band, const BandProgress* progress = nullptr, int* failedRow = nullptr);
void substituteBand(const BandMatrix& factor, std::vector<double>& u);
// For a factor substituted on many times: each row's last non-zero entry
// and the stretches of its non-zero entries are found, after which the
// substitutions read the rows only up to the first and the back
// substitution only the stretches (with the same results to the last bit).
// Writing into the factor afterwards undoes it.
void prepareSubstitutions(BandMatrix& factor);

} // namespace common
