#pragma once

// Reading the per-point force lines of the load cases, shared by the
// envelopes, the combinations and the shear checks.

#include "programs/timberbeam/analysis/model.h"

#include <algorithm>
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
