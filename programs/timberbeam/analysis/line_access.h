#pragma once

// Reading the per-point force lines of the load cases, shared by the
// envelopes, the combinations and the shear checks.

#include "programs/timberbeam/model/model.h"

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
