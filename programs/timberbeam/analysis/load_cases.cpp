#include "programs/timberbeam/analysis/load_cases.h"

#include <algorithm>
#include <cmath>

namespace timberbeam {

using beams::CaseLoad;
using beams::LoadCase;

namespace {

int rounded(double v)
{
    return std::isfinite(v) ? int(std::nearbyint(v)) : 0;
}

// The kind rounded half to even: 5 and below load in z, above 5 in y with
// the kind less 5. A cantilever row read from a file keeps its fraction, and
// 5,2 is then the partial trapezoid in z its list shows, not y kind 0.
bool loadsInZ(double kind) { return rounded(kind) <= 5; }
int axisKind(double kind)
{
    const int k = rounded(kind);
    return k <= 5 ? k : k - 5;
}

template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? double(a(idx...)) : 0.0;
}

} // namespace

int loadKindEntry(double kind)
{
    const int k = axisKind(kind);
    return k < 1 ? 0 : loadsInZ(kind) ? k : k + 5;
}

double TimberSelfWeight(double widthCm, double heightCm, double unitWeight)
{
    return heightCm / 100 * widthCm / 100 * unitWeight;
}

beams::BeamSystem TimberBeamSystem(const Model& m)
{
    beams::BeamSystem s;
    const int n = std::clamp<int>(m.SpanCount, 1, MaxSpans);
    s.spanCount = n;
    s.length.assign(std::size_t(n + 1), 0.0);
    s.stiffness.assign(std::size_t(n + 1), 1.0);
    for (int j = 1; j <= n; ++j)
        s.length[std::size_t(j)] = m.spanLength(j);
    s.leftEnd = m.LeftEndCondition;
    s.rightEnd = m.RightEndCondition;
    s.leftCantilever = std::max(m.LeftCantileverLength, 0.0);
    s.rightCantilever = std::max(m.RightCantileverLength, 0.0);
    s.selfWeightOn = m.SelfWeightOn;
    return s;
}

void BuildLoadCases(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = std::clamp<int>(m.SpanCount, 1, MaxSpans);
    const int perAxis = 4 * (n + 2);
    const int P = 2 * perAxis + 2;
    m.LoadCaseCount = m.PermanentLoadCase = std::int16_t(P);
    r.LoadCases.cases.assign(std::size_t(P + 2), LoadCase{});
    r.ActiveLoadCases.redim(common::Bounds{1, P + 2});
    for (int k = 1; k <= P + 2; ++k) {
        r.ActiveLoadCases(k) = std::int16_t(k);
        r.LoadCases.at(k).category = (k >= P - 1 && k <= P + 1) ? 1 : 2;
        r.LoadCases.at(k).actionType = 0;
    }

    // Per girder, on copies of the input values.
    const double girders = m.GirderCount > 1 ? double(m.GirderCount) : 1.0;
    const auto row = [&](int i, int c) {
        const double v = at(m.LoadTable, i, c);
        return c >= 3 && c <= 6 ? v / girders : v;
    };
    const auto crow = [&](int i, int c) {
        const double v = at(m.CantileverLoadTable, i, c);
        return c >= 3 && c <= 6 ? v / girders : v;
    };
    const double gz = m.BeamLoadGz / girders, gy = m.BeamLoadGy / girders;
    const double qz[4] = {m.BeamLoadQz / girders, m.BeamLoadSz / girders, m.BeamLoadWz / girders,
                          m.BeamLoadQsz / girders};
    const double qy[4] = {m.BeamLoadQy / girders, m.BeamLoadSy / girders, m.BeamLoadWy / girders,
                          m.BeamLoadQsy / girders};
    const int rows = std::max<int>(m.LoadCount, 0), crows = std::max<int>(m.CantileverLoadCount, 0);
    LoadCase& permZ = r.LoadCases.at(P);
    LoadCase& permY = r.LoadCases.at(P - 1);
    if (gz != 0)
        permZ.beamLoad = gz;
    if (gy != 0)
        permY.beamLoad = gy;

    // A row's item with values f x (start, end) of columns cs and ce; a
    // uniform item carries its start value at both ends, also where the
    // row's kind has a fraction (1,7) and keeps an end value the deflection
    // would read.
    const auto spanItem = [&](int i, int span, int cs, int ce) {
        const int kind = axisKind(row(i, 2));
        const double f = row(i, 10), v1 = f * row(i, cs);
        return CaseLoad{span, kind, row(i, 7), row(i, 8), v1, kind == 2 ? v1 : f * row(i, ce)};
    };
    const auto cantileverItem = [&](int i, int cs, int ce) {
        const int kind = axisKind(crow(i, 2));
        // Side 1 as stored is the left cantilever, any other the right one.
        const bool left = crow(i, 1) == 1;
        const double f = crow(i, 10);
        return CaseLoad{left ? 1 : 2, kind, left ? crow(i, 7) : m.RightCantileverLength - crow(i, 7), crow(i, 8),
                        f * crow(i, cs), f * crow(i, ce)};
    };

    // Variable span loads from the table, then the beam-wide ones.
    for (int s = 1; s <= n; ++s)
        for (int i = 1; i <= rows; ++i)
            for (int a = 1; a <= 4; ++a) {
                const int kz = 4 * (s - 1) + a;
                const int k = loadsInZ(row(i, 2)) ? kz : kz + perAxis;
                r.LoadCases.at(k).actionType = a;
                if (rounded(row(i, 1)) == s && rounded(row(i, 9)) == a)
                    r.LoadCases.at(k).spanLoads.push_back(spanItem(i, s, 4, 6));
            }
    for (int s = 1; s <= n; ++s)
        for (int a = 1; a <= 4; ++a) {
            const int kz = 4 * (s - 1) + a;
            for (int axis = 0; axis < 2; ++axis) {
                LoadCase& c = r.LoadCases.at(kz + axis * perAxis);
                c.actionType = a;
                const double q = axis == 0 ? qz[a - 1] : qy[a - 1];
                if (q != 0)
                    c.spanLoads.push_back(CaseLoad{s, 2, 0, 0, q, q});
            }
        }

    // Variable cantilever loads, positions from the free end.
    const auto setCantileverActions = [&](int a) {
        for (int k : {4 * n + a, 4 * (n + 1) + a})
            r.LoadCases.at(k).actionType = r.LoadCases.at(k + perAxis).actionType = a;
    };
    for (int i = 1; i <= crows; ++i)
        for (int a = 1; a <= 4; ++a) {
            setCantileverActions(a);
            if (rounded(crow(i, 9)) != a)
                continue;
            // Side 1 as stored is the left cantilever, any other the right
            // one, where the row's permanent share goes too.
            const int kz = crow(i, 1) == 1 ? 4 * n + a : 4 * (n + 1) + a;
            const int k = loadsInZ(crow(i, 2)) ? kz : kz + perAxis;
            r.LoadCases.at(k).cantileverLoads.push_back(cantileverItem(i, 4, 6));
        }
    const bool anyBeamWide = std::any_of(std::begin(qz), std::end(qz), [](double v) { return v != 0; }) ||
                             std::any_of(std::begin(qy), std::end(qy), [](double v) { return v != 0; });
    if (anyBeamWide)
        for (int a = 1; a <= 4; ++a) {
            setCantileverActions(a);
            for (int axis = 0; axis < 2; ++axis) {
                const double q = axis == 0 ? qz[a - 1] : qy[a - 1];
                if (q == 0)
                    continue;
                r.LoadCases.at(4 * n + a + axis * perAxis).cantileverLoads.push_back(CaseLoad{1, 2, 0, 0, q, q});
                r.LoadCases.at(4 * (n + 1) + a + axis * perAxis)
                    .cantileverLoads.push_back(CaseLoad{2, 2, 0, 0, q, q});
            }
        }

    // Permanent loads: every G value, whatever the row's action.
    for (int s = 1; s <= n; ++s)
        for (int i = 1; i <= rows; ++i)
            if (rounded(row(i, 1)) == s)
                (loadsInZ(row(i, 2)) ? permZ : permY).spanLoads.push_back(spanItem(i, s, 3, 5));
    for (int i = 1; i <= crows; ++i)
        (loadsInZ(crow(i, 2)) ? permZ : permY).cantileverLoads.push_back(cantileverItem(i, 3, 5));
    const double w = m.SelfWeightOn ? TimberSelfWeight(m.SectionWidth, m.SectionHeight, m.TimberUnitWeight) : 0.0;
    if (m.SelfWeightOn) {
        for (int s = 1; s <= n; ++s)
            permZ.spanLoads.push_back(CaseLoad{s, 2, 0, m.spanLength(s), w, w});
        if (m.LeftCantileverLength > 0)
            permZ.cantileverLoads.push_back(CaseLoad{1, 2, 0, m.LeftCantileverLength, w, w});
        if (m.RightCantileverLength > 0)
            permZ.cantileverLoads.push_back(CaseLoad{2, 2, 0, m.RightCantileverLength, w, w});
    }

    // The longest span alone, loads in z only, for the vibration check.
    const int ls = std::clamp<int>(m.LongestSpan, 1, n);
    const double lsLength = m.spanLength(ls);
    LoadCase& vibG = r.LoadCases.at(P + 1);
    LoadCase& vibQ = r.LoadCases.at(P + 2);
    if (m.SelfWeightOn)
        vibG.spanLoads.push_back(CaseLoad{ls, 2, 0, lsLength, w, w});
    if (gz != 0)
        vibG.spanLoads.push_back(CaseLoad{ls, 2, 0, lsLength, gz, gz});
    for (int i = 1; i <= rows; ++i)
        if (rounded(row(i, 1)) == ls && loadsInZ(row(i, 2)))
            vibG.spanLoads.push_back(spanItem(i, ls, 3, 5));
    if (qz[0] != 0)
        vibQ.spanLoads.push_back(CaseLoad{ls, 2, 0, lsLength, qz[0], qz[0]});
    for (int i = 1; i <= rows; ++i) {
        vibQ.actionType = 1;
        if (rounded(row(i, 1)) == ls && loadsInZ(row(i, 2)) && rounded(row(i, 9)) == 1)
            vibQ.spanLoads.push_back(spanItem(i, ls, 4, 6));
    }
}

} // namespace timberbeam
