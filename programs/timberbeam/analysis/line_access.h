#pragma once

// Reading the per-point force lines of the load cases, shared by the
// envelopes, the combinations and the shear checks.

#include "programs/timberbeam/analysis/model.h"

#include <algorithm>
#include <cmath>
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

// ActionSums over values[0..], the values of load cases first..last; cases
// of no action and of the action leftOut (0: none) count nothing.
inline ActionSums plainActionSums(const Model& m, const CaseActions& acts, const double* values, int first, int last,
                                  int leftOut = 0)
{
    ActionSums s;
    for (int k = first; k <= last; ++k) {
        const int a = acts(k);
        if (a < 1 || a > 4 || a == leftOut)
            continue;
        const double v = values[k - first];
        if ((a == 2 || a == 3) && !m.SnowWindPerSpan) {
            s.neg[a] += v;
            s.pos[a] += v;
        } else if (v < 0) {
            s.neg[a] += v;
        } else if (v > 0) {
            s.pos[a] += v;
        }
    }
    return s;
}

// The same sums, faster: every value is added to every action's sums, times
// 1 where it belongs and times 0 elsewhere. A finite value times 0 is 0 and
// adding 0 leaves a sum as it is, so these are the same sums to the last bit,
// without a branch on the sign; where a value is not finite the plain sums
// are taken.
inline ActionSums actionSums(const Model& m, const CaseActions& acts, const double* values, int first, int last,
                             int leftOut = 0)
{
    static constexpr DoublePair unit[5][2] = {{{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{0, 1}, {0, 0}},
                                              {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}};
    DoublePair neg[2] = {}, pos[2] = {};
    bool finite = true;
    for (int k = first; k <= last; ++k) {
        const int a = acts(k);
        if (a < 1 || a > 4 || a == leftOut)
            continue;
        const double v = values[k - first];
        const bool full = (a == 2 || a == 3) && !m.SnowWindPerSpan;
        finite &= std::isfinite(v);
        const DoublePair* n = unit[a * int(full | (v < 0))];
        const DoublePair* q = unit[a * int(full | (v > 0))];
        const DoublePair vv = {v, v};
        for (int i = 0; i < 2; ++i) {
            neg[i] += n[i] * vv;
            pos[i] += q[i] * vv;
        }
    }
    if (!finite) [[unlikely]]
        return plainActionSums(m, acts, values, first, last, leftOut);
    ActionSums s;
    for (int i = 0; i < 4; ++i) {
        s.neg[i + 1] = neg[i / 2][i % 2];
        s.pos[i + 1] = pos[i / 2][i % 2];
    }
    return s;
}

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
