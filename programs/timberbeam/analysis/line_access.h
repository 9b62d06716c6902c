#pragma once

// Reading the per-point force lines of the load cases, shared by the
// envelopes, the combinations and the shear checks.

#include "programs/timberbeam/model/model.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace timberbeam::lines {

inline int spanCountOf(const Model& m)
{
    return std::clamp<int>(m.SpanCount, 1, MaxSpans);
}

enum class Kind { Moment, Shear };

// The value of load case k at point p of member (1, 2 cantilevers, s + 2
// span s); 0 where the solver left nothing.
inline double force(const AnalysisResults& r, Kind kind, int member, int p, int k)
{
    const auto& span = kind == Kind::Moment ? r.SpanMoments : r.SpanShears;
    const auto& cant = kind == Kind::Moment ? r.CantileverMoments : r.CantileverShears;
    if (member <= 2)
        return cant.inRange(p, member, k) ? cant(p, member, k) : 0.0;
    return span.inRange(p, member - 2, k) ? span(p, member - 2, k) : 0.0;
}

inline int actionOf(const AnalysisResults& r, int k)
{
    return k >= 1 && k <= r.LoadCases.count() ? r.LoadCases.at(k).actionType : 0;
}

// The most load cases one axis has (spans and both cantilevers).
inline constexpr int MaxCasesPerAxis = 4 * (MaxSpans + 2);

// The values of load cases first..last at point p of member, as force()
// gives them: where they lie in the line itself (the cases of a point lie
// side by side, so the row's range is checked once, not per value), else
// copied into buffer.
inline const double* forcesAt(const AnalysisResults& r, Kind kind, int member, int p, int first, int last,
                              double* buffer)
{
    const auto& span = kind == Kind::Moment ? r.SpanMoments : r.SpanShears;
    const auto& cant = kind == Kind::Moment ? r.CantileverMoments : r.CantileverShears;
    const auto& a = member <= 2 ? cant : span;
    const int i = member <= 2 ? member : member - 2;
    if (first <= last && a.inRange(p, i, first) && a.inRange(p, i, last))
        return &a(p, i, first);
    for (int k = first; k <= last; ++k)
        buffer[k - first] = force(r, kind, member, p, k);
    return buffer;
}

// Two doubles in one register: + and * act lane by lane, each lane exactly
// as on a scalar, so sums formed in pairs are the scalar sums.
typedef double DoublePair __attribute__((vector_size(16)));

// The action of every load case (actionOf), read once per pass instead of
// once per point.
class CaseActions {
public:
    explicit CaseActions(const AnalysisResults& r) : of_(std::size_t(std::max(r.LoadCases.count(), 0) + 1), 0)
    {
        for (int k = 1; k <= r.LoadCases.count(); ++k)
            of_[std::size_t(k)] = actionOf(r, k);
    }
    int operator()(int k) const { return k >= 1 && std::size_t(k) < of_.size() ? of_[std::size_t(k)] : 0; }

private:
    std::vector<int> of_;
};

// Per action (index 1..4) the sum of the negative and the sum of the
// positive values of its load cases; snow and wind acting in full add every
// value to both.
struct ActionSums {
    double neg[5] = {0, 0, 0, 0, 0};
    double pos[5] = {0, 0, 0, 0, 0};
};

// The lanes of a comparison of two DoublePairs: all bits set where it holds.
typedef decltype(DoublePair{} < DoublePair{}) PairMask;

// The load cases first..last of one axis grouped by action, for their
// ActionSums at many points. Cases of no action and of the action leftOut
// (0: none) count nothing.
class ActionGroups {
public:
    ActionGroups() = default;
    ActionGroups(const Model& m, const CaseActions& acts, int first, int last, int leftOut = 0)
        : first_(first), count_(std::clamp(last - first + 1, 0, MaxCasesPerAxis))
    {
        int n[4] = {0, 0, 0, 0};
        for (int j = 0; j < count_; ++j) {
            const int a = acts(first + j);
            if (a >= 1 && a <= 4 && a != leftOut)
                of_[a - 1][n[a - 1]++] = std::uint8_t(j);
        }
        rounds_ = std::max(std::max(n[0], n[1]), std::max(n[2], n[3]));
        for (int a = 0; a < 4; ++a)
            for (int t = n[a]; t < rounds_; ++t) {
                of_[a][t] = std::uint8_t(count_); // a slot that holds 0
                padded_ = true;
            }
        const long full = m.SnowWindPerSpan ? 0 : -1; // snow (2) and wind (3)
        full12_ = PairMask{0, full};
        full34_ = PairMask{full, 0};
    }

    int first() const { return first_; }
    int last() const { return first_ + count_ - 1; }

    // ActionSums over values[0..], the values of the cases first..last. Each
    // action's sums take its values in the order of the cases, two actions
    // side by side; a value that does not belong is added as +0, which leaves
    // a sum as it is (a sum that starts at +0 is never -0), so these are the
    // sums as defined, to the last bit, without a branch on the sign.
    ActionSums sums(const double* values) const
    {
        double copy[MaxCasesPerAxis + 1];
        const double* v = readable(values, copy);
        const DoublePair zero = {0, 0};
        DoublePair neg12 = zero, neg34 = zero, pos12 = zero, pos34 = zero;
        for (int t = 0; t < rounds_; ++t) {
            const DoublePair v12 = {v[of_[0][t]], v[of_[1][t]]};
            const DoublePair v34 = {v[of_[2][t]], v[of_[3][t]]};
            neg12 += DoublePair(PairMask(v12) & ((v12 < zero) | full12_));
            pos12 += DoublePair(PairMask(v12) & ((v12 > zero) | full12_));
            neg34 += DoublePair(PairMask(v34) & ((v34 < zero) | full34_));
            pos34 += DoublePair(PairMask(v34) & ((v34 > zero) | full34_));
        }
        return unpacked(neg12, neg34, pos12, pos34);
    }

    // The same of factor[a] times each value of action a; a factor of 0
    // leaves its action out (its sums stay 0).
    ActionSums sums(const double* values, const double (&factor)[5]) const
    {
        double copy[MaxCasesPerAxis + 1];
        const double* v = readable(values, copy);
        const DoublePair zero = {0, 0};
        const DoublePair f12 = {factor[1], factor[2]}, f34 = {factor[3], factor[4]};
        const PairMask take12 = f12 != zero, take34 = f34 != zero;
        DoublePair neg12 = zero, neg34 = zero, pos12 = zero, pos34 = zero;
        for (int t = 0; t < rounds_; ++t) {
            const DoublePair v12 = {v[of_[0][t]], v[of_[1][t]]};
            const DoublePair v34 = {v[of_[2][t]], v[of_[3][t]]};
            const PairMask p12 = PairMask(f12 * v12) & take12, p34 = PairMask(f34 * v34) & take34;
            neg12 += DoublePair(p12 & ((v12 < zero) | full12_));
            pos12 += DoublePair(p12 & ((v12 > zero) | full12_));
            neg34 += DoublePair(p34 & ((v34 < zero) | full34_));
            pos34 += DoublePair(p34 & ((v34 > zero) | full34_));
        }
        return unpacked(neg12, neg34, pos12, pos34);
    }

private:
    // The values where the padding slot reads 0: in place, or copied.
    const double* readable(const double* values, double (&copy)[MaxCasesPerAxis + 1]) const
    {
        if (!padded_)
            return values;
        std::copy_n(values, count_, copy);
        copy[count_] = 0;
        return copy;
    }
    static ActionSums unpacked(DoublePair neg12, DoublePair neg34, DoublePair pos12, DoublePair pos34)
    {
        ActionSums s;
        s.neg[1] = neg12[0], s.neg[2] = neg12[1], s.neg[3] = neg34[0], s.neg[4] = neg34[1];
        s.pos[1] = pos12[0], s.pos[2] = pos12[1], s.pos[3] = pos34[0], s.pos[4] = pos34[1];
        return s;
    }

    int first_ = 1, count_ = 0, rounds_ = 0;
    bool padded_ = false; // some action has fewer cases: the values are read from a copy with a 0 behind
    std::uint8_t of_[4][MaxCasesPerAxis] = {}; // per action the offsets of its cases from first
    PairMask full12_ = {}, full34_ = {};
};

// Members in the order of the envelopes: spans, then existing cantilevers.
inline std::vector<int> membersOf(const Model& m)
{
    std::vector<int> v;
    for (int s = 1; s <= spanCountOf(m); ++s)
        v.push_back(s + 2);
    if (m.LeftCantileverLength > 0)
        v.push_back(1);
    if (m.RightCantileverLength > 0)
        v.push_back(2);
    return v;
}

inline int permanentCaseOf(const Model& m, int axis)
{
    return axis == 1 ? m.PermanentLoadCase : m.PermanentLoadCase - 1;
}

inline double psi(const AnalysisResults& r, int row, int a)
{
    return r.PsiFactors.inRange(row, a) ? r.PsiFactors(row, a) : 0.0;
}

// First interval [x(i), x(i + 1)] that holds e; 0 when none does.
inline int intervalOf(const common::Array<double, 2>& x, int member, double e)
{
    for (int i = 0; i < PointCount; ++i)
        if (x(i, member) <= e && e <= x(i + 1, member))
            return i;
    return 0;
}

// Snow and wind not placed span by span act everywhere at once.
inline bool actsInFull(const Model& m, int action)
{
    return (action == 2 || action == 3) && !m.SnowWindPerSpan;
}

} // namespace timberbeam::lines
