#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/line_access.h"

#include "common/core/partial_factors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timberbeam {

using common::Array;
using common::Bounds;

using namespace lines;

namespace {

constexpr double GammaG = common::GammaGSup;
constexpr double GammaQ = 1.50;
constexpr double CombinationFactor = 0.9;

// The load cases of the sums per member kind and axis, grouped once per
// pass.
struct SumGroups {
    ActionGroups span[2], cantilever[2]; // [axis - 1]
};

SumGroups sumGroups(const Model& m)
{
    const CaseActions acts(m.Results);
    const int n = spanCountOf(m);
    const int perAxis = 4 * (n + 2);
    SumGroups g;
    for (int axis = 1; axis <= 2; ++axis) {
        g.span[axis - 1] = ActionGroups(m, acts, 1 + (axis - 1) * perAxis, axis * perAxis);
        g.cantilever[axis - 1] = ActionGroups(m, acts, 4 * n + 1 + (axis - 1) * perAxis, axis * perAxis);
    }
    return g;
}

// axis 1: loads in z, 2: loads in y.
ActionSums sumsAt(const Model& m, const SumGroups& groups, Kind kind, int member, int p, int axis)
{
    const ActionGroups& g = member <= 2 ? groups.cantilever[axis - 1] : groups.span[axis - 1];
    double buffer[MaxCasesPerAxis];
    return g.sums(forcesAt(m.Results, kind, member, p, g.first(), g.last(), buffer));
}

// Fundamental combination at one point: (minimum, maximum).
std::pair<double, double> fundamental(const Model& m, const SumGroups& groups, Kind kind, int member, int p, int axis)
{
    ActionSums s = sumsAt(m, groups, kind, member, p, axis);
    if (m.SnowExceptionalOnly && m.HasSnowLoads)
        s.neg[2] = s.pos[2] = 0;
    double lo = 0, hi = 0, allNeg = 0, allPos = 0;
    for (int a = 1; a <= 4; ++a) {
        lo = std::min(lo, GammaQ * s.neg[a]);
        hi = std::max(hi, GammaQ * s.pos[a]);
        allNeg += s.neg[a];
        allPos += s.pos[a];
    }
    lo = std::min(lo, CombinationFactor * GammaQ * allNeg);
    hi = std::max(hi, CombinationFactor * GammaQ * allPos);
    const double g = force(m.Results, kind, member, p, permanentCaseOf(m, axis));
    return {lo + common::permanentOnLower(g), hi + common::permanentOnUpper(g)};
}

double accidentalSnowFactor(const Model& m)
{
    return m.SnowExceptionalOnly ? 1.0 : 2.3;
}

void fillAccidentalPsiFactors(Model& m)
{
    AnalysisResults& r = m.Results;
    r.PsiFactors.redim(Bounds{1, 3}, Bounds{1, 4});
    double psi1 = 0.7, psi2 = 0.5;
    switch (m.ImposedLoadCategory) {
    case 1: psi1 = 0.5, psi2 = 0.3; break;
    case 2: psi1 = 0.7, psi2 = 0.6; break;
    case 3: psi1 = 0.9, psi2 = 0.8; break;
    default: break;
    }
    r.PsiFactors(1, 1) = psi1;
    r.PsiFactors(2, 1) = psi2;
    r.PsiFactors(1, 2) = 0.5;
    r.PsiFactors(2, 2) = 0.2;
    r.PsiFactors(1, 3) = 0.5;
    r.PsiFactors(2, 3) = 0;
    r.PsiFactors(1, 4) = 0.7;
    r.PsiFactors(2, 4) = 0.5;
}

// Accidental combination at one point: (minimum, maximum).
std::pair<double, double> accidental(const Model& m, const SumGroups& groups, Kind kind, int member, int p, int axis)
{
    const AnalysisResults& r = m.Results;
    const ActionSums s = sumsAt(m, groups, kind, member, p, axis);
    double lo = 0, hi = 0;
    for (int lead = 1; lead <= 4; ++lead) {
        double eNeg = 0, ePos = 0;
        for (int b = 1; b <= 4; ++b) {
            const double f = b == 2 ? r.AccidentalSnowFactor : psi(r, b == lead ? 1 : 2, b);
            eNeg += f * s.neg[b];
            ePos += f * s.pos[b];
        }
        lo = std::min(lo, eNeg);
        hi = std::max(hi, ePos);
    }
    const double g = force(r, kind, member, p, permanentCaseOf(m, axis));
    return {g + lo, g + hi};
}

// The root moments of the cantilevers where span and cantilever agree.
void takeCantileverRootMoments(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const auto sameSign = [](double a, double b) { return a != 0 && b != 0 && (a > 0) == (b > 0); };
    for (int i = 1; i <= m.PermanentLoadCase; ++i) {
        const int k = r.ActiveLoadCases.inRange(i) ? r.ActiveLoadCases(i) : i;
        if (!r.SpanMoments.inRange(PointCount, n, k))
            continue;
        if (m.LeftCantileverLength != 0 && sameSign(r.CantileverMoments(PointCount, 1, k), r.SpanMoments(1, 1, k)))
            r.SpanMoments(0, 1, k) = r.CantileverMoments(PointCount, 1, k);
        if (m.RightCantileverLength != 0 &&
            sameSign(r.CantileverMoments(PointCount, 2, k), r.SpanMoments(PointCount - 1, n, k)))
            r.SpanMoments(PointCount, n, k) = r.CantileverMoments(PointCount, 2, k);
    }
}

struct MomentAxis {
    Array<double, 3>& line;
    Array<double, 2>& supports;
    Array<double, 1>&spanMax, &spanMaxX, &spanMin, &spanMinX;
    double& maxAbs;
};

MomentAxis momentAxis(AnalysisResults& r, int axis)
{
    if (axis == 1)
        return {r.DesignMomentLineMy, r.SupportMomentExtremesMy, r.SpanMaxMomentMy, r.SpanMaxMomentMyX,
                r.SpanMinMomentMy,    r.SpanMinMomentMyX,        r.MaxAbsMomentMy};
    return {r.DesignMomentLineMz, r.SupportMomentExtremesMz, r.SpanMaxMomentMz, r.SpanMaxMomentMzX,
            r.SpanMinMomentMz,    r.SpanMinMomentMzX,        r.MaxAbsMomentMz};
}

// Smallest and largest design moment at support s from the lines.
std::pair<double, double> supportMomentRange(const Model& m, const Array<double, 3>& d, int s)
{
    const int n = spanCountOf(m);
    double lo = 0, hi = 0;
    if (s == 1) {
        lo = d(0, 1, 3);
        hi = d(0, 2, 3);
        if (m.LeftCantileverLength != 0) {
            if (d(0, 1, 3) == 0 && d(1, 1, 3) != 0)
                lo = d(1, 1, 3);
            if (d(0, 2, 3) == 0 && d(1, 2, 3) != 0)
                hi = d(1, 2, 3);
            if (d(PointCount, 1, 1) != 0 && d(PointCount, 1, 1) < lo)
                lo = d(PointCount, 1, 1);
            if (d(PointCount, 2, 1) != 0 && d(PointCount, 2, 1) > hi)
                hi = d(PointCount, 2, 1);
        }
    } else if (s <= n) {
        lo = std::min(d(0, 1, s + 2), d(PointCount, 1, s + 1));
        hi = std::max(d(0, 2, s + 2), d(PointCount, 2, s + 1));
    } else {
        lo = d(PointCount, 1, n + 2);
        hi = d(PointCount, 2, n + 2);
        if (m.RightCantileverLength != 0) {
            if (d(PointCount, 1, 2) != 0 && d(PointCount, 1, 2) < lo)
                lo = d(PointCount, 1, 2);
            if (d(PointCount, 2, 2) != 0 && d(PointCount, 2, 2) > hi)
                hi = d(PointCount, 2, 2);
        }
    }
    return {lo, hi};
}

// One point of the span extremes, in the order of the search.
void continueSpanExtremes(const AnalysisResults& r, MomentAxis& ax, int s, int p)
{
    const double x = r.PointX.inRange(p, s) ? r.PointX(p, s) : 0.0;
    if (ax.line(p, 2, s + 2) > ax.spanMax(s)) {
        ax.spanMax(s) = ax.line(p, 2, s + 2);
        ax.spanMaxX(s) = x;
        ax.maxAbs = std::max(ax.maxAbs, std::abs(ax.spanMax(s)));
    }
    if (ax.line(p, 1, s + 2) < ax.spanMin(s)) {
        ax.spanMin(s) = ax.line(p, 1, s + 2);
        ax.spanMinX(s) = x;
        ax.maxAbs = std::max(ax.maxAbs, std::abs(ax.spanMin(s)));
    }
}

} // namespace

void ComputeMomentEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    for (auto* a : {&r.DesignMomentLineMy, &r.DesignMomentLineMz})
        a->redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    for (auto* a : {&r.SupportMomentExtremesMy, &r.SupportMomentExtremesMz})
        a->redim(Bounds{1, n + 1}, Bounds{1, 2});
    for (auto* a : {&r.SpanMaxMomentMy, &r.SpanMaxMomentMyX, &r.SpanMinMomentMy, &r.SpanMinMomentMyX,
                    &r.SpanMaxMomentMz, &r.SpanMaxMomentMzX, &r.SpanMinMomentMz, &r.SpanMinMomentMzX})
        a->redim(Bounds{1, n});
    r.PsiFactors.redim(Bounds{1, 3}, Bounds{1, 4});
    for (int a = 1; a <= 4; ++a)
        r.PsiFactors(1, a) = CombinationFactor;
    r.MaxAbsMomentMy = r.MaxAbsMomentMz = 0;
    takeCantileverRootMoments(m);
    if (m.PermanentLoadCase < 1)
        return;
    const SumGroups groups = sumGroups(m);
    const std::vector<int> members = membersOf(m);
    for (int p = 0; p <= PointCount; ++p)
        for (int member : members)
            for (int axis = 1; axis <= 2; ++axis) {
                const auto [lo, hi] = fundamental(m, groups, Kind::Moment, member, p, axis);
                Array<double, 3>& d = axis == 1 ? r.DesignMomentLineMy : r.DesignMomentLineMz;
                d(p, 1, member) = lo;
                d(p, 2, member) = hi;
            }
    for (int axis = 1; axis <= 2; ++axis) {
        MomentAxis ax = momentAxis(r, axis);
        for (int s = 1; s <= n + 1; ++s) {
            const auto [lo, hi] = supportMomentRange(m, ax.line, s);
            ax.supports(s, 1) = lo;
            ax.supports(s, 2) = hi;
        }
    }
    for (int s = 1; s <= n; ++s)
        for (int axis = 1; axis <= 2; ++axis) {
            MomentAxis ax = momentAxis(r, axis);
            ax.spanMin(s) = ax.line(0, 1, s + 2);
            ax.spanMinX(s) = 0;
            ax.spanMax(s) = 0;
            ax.spanMaxX(s) = 0;
            ax.maxAbs = std::max(ax.maxAbs, std::abs(ax.spanMin(s)));
            for (int p = 0; p <= PointCount; ++p)
                continueSpanExtremes(r, ax, s, p);
        }
}

void ComputeMomentEnvelopeAccidental(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    if (!r.DesignMomentLineMy.inRange(PointCount, 2, n + 2) || !r.SpanMaxMomentMy.inRange(n))
        return;
    r.AccidentalSnowFactor = accidentalSnowFactor(m);
    fillAccidentalPsiFactors(m);
    takeCantileverRootMoments(m);
    const SumGroups groups = sumGroups(m);
    const std::vector<int> members = membersOf(m);
    for (int p = 0; p <= PointCount; ++p)
        for (int member : members)
            for (int axis = 1; axis <= 2; ++axis) {
                const auto [lo, hi] = accidental(m, groups, Kind::Moment, member, p, axis);
                MomentAxis ax = momentAxis(r, axis);
                if (lo < ax.line(p, 1, member))
                    ax.line(p, 1, member) = lo;
                if (hi > ax.line(p, 2, member))
                    ax.line(p, 2, member) = hi;
            }
    // The span extremes go on from the fundamental ones, in their order.
    for (int member : members)
        for (int p = 0; p <= PointCount; ++p)
            for (int axis = 1; axis <= 2; ++axis) {
                MomentAxis ax = momentAxis(r, axis);
                if (member > 2)
                    continueSpanExtremes(r, ax, member - 2, p);
            }
    for (int axis = 1; axis <= 2; ++axis) {
        MomentAxis ax = momentAxis(r, axis);
        for (int s = 1; s <= n + 1; ++s) {
            const auto [lo, hi] = supportMomentRange(m, ax.line, s);
            if (lo < ax.supports(s, 1)) {
                ax.supports(s, 1) = lo;
                ax.maxAbs = std::max(ax.maxAbs, std::abs(lo));
            }
            if (hi > ax.supports(s, 2)) {
                ax.supports(s, 2) = hi;
                ax.maxAbs = std::max(ax.maxAbs, std::abs(hi));
            }
        }
        for (int s = 1; s <= n; ++s)
            ax.maxAbs = std::max(ax.maxAbs, std::abs(ax.spanMin(s)));
    }
}

namespace {

struct ShearAxis {
    Array<double, 3>& line;
    Array<double, 3>& supports;
    Array<double, 1>& spanMax;
    double& maxAbs;
    int& support;
    int& side;
    double& position;
    bool& beyond150;
};

ShearAxis shearAxis(AnalysisResults& r, int axis)
{
    if (axis == 1)
        return {r.DesignShearLineVz,   r.SupportShearExtremesVz, r.SpanMaxShearVz,       r.MaxAbsShearVz,
                r.ShearCheckSupportVz, r.ShearCheckSideVz,       r.ShearCheckPositionVz, r.ShearCheckBeyond150Vz};
    return {r.DesignShearLineVy,   r.SupportShearExtremesVy, r.SpanMaxShearVy,       r.MaxAbsShearVy,
            r.ShearCheckSupportVy, r.ShearCheckSideVy,       r.ShearCheckPositionVy, r.ShearCheckBeyond150Vy};
}

void shearSupportValues(const Model& m, ShearAxis& ax)
{
    const int n = spanCountOf(m);
    for (int l = 1; l <= 2; ++l) {
        ax.supports(1, 1, l) = ax.line(PointCount, l, 1);
        ax.supports(1, 2, l) = ax.line(0, l, 3);
        for (int j = 2; j <= n; ++j) {
            ax.supports(j, 1, l) = ax.line(PointCount, l, j + 1);
            ax.supports(j, 2, l) = ax.line(0, l, j + 2);
        }
        ax.supports(n + 1, 1, l) = ax.line(PointCount, l, n + 2);
        ax.supports(n + 1, 2, l) = ax.line(PointCount, l, 2);
    }
}

// The governing section of the shear check and the largest design shear.
// accidental: a support of width 0 still takes the section at depth t.
void shearCheckSections(Model& m, ShearAxis& ax, int axis, bool accidental)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const double t = axis == 1 ? m.SectionHeight : m.SectionWidth;
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;
    double total = L1 + L2;
    for (int s = 1; s <= n; ++s)
        total += m.spanLength(s);
    const auto nearSupportLoad = [&](int member, int end) {
        return m.PointLoadNearSupport.inRange(member, end) && m.PointLoadNearSupport(member, end) != 0;
    };
    const auto distance = [&](int support, int member, int end) {
        const double bA = m.SupportWidths.inRange(support) ? m.SupportWidths(support) : 0.0;
        if (!accidental && bA == 0)
            return 0.0;
        // Never behind the support axis (a negative section or support
        // width from a file): no point lies there, and the search would
        // shrink to the member's first point.
        return std::max(0.0, m.ShearAtDistanceH && !nearSupportLoad(member, end) ? t / 100 + bA / 200 : bA / 200);
    };
    // More than 1,50 m from the nearer end grain of the beam.
    const auto beyond = [&](double e) { return std::min(e, total - e) > 1.5; };

    double R = 0;
    ax.support = 1;
    ax.position = 0;
    ax.beyond150 = false;
    const auto take = [&](double v) {
        if (std::abs(v) > R) {
            R = std::abs(v);
            return true;
        }
        return false;
    };
    if (L1 > 0) {
        const int i1 = intervalOf(r.CantileverPointX, 1, L1 - distance(1, 1, 1));
        for (int l = 1; l <= 2; ++l)
            if (take(ax.line(i1, l, 1))) {
                ax.position = r.CantileverPointX(i1, 1);
                ax.beyond150 = beyond(ax.position);
            }
        ax.support = 1;
        ax.side = 1;
    }
    if (L2 > 0) {
        const int i2 = intervalOf(r.CantileverPointX, 2, L2 - distance(n + 1, 2, 1));
        for (int l = 1; l <= 2; ++l)
            if (take(ax.line(i2, l, 2))) {
                ax.position = L2 - r.CantileverPointX(i2, 2);
                ax.support = n + 1;
                ax.side = 2;
                ax.beyond150 = beyond(total - r.CantileverPointX(i2, 2));
            }
    }
    double x0 = L1;
    for (int s = 1; s <= n; ++s) {
        const double L = m.spanLength(s);
        const int iL = intervalOf(r.PointX, s, distance(s, s + 2, 1));
        const int iR = intervalOf(r.PointX, s, L - distance(s + 1, s + 2, 2));
        for (int i = iL; i <= iR; ++i) {
            const double x = r.PointX(i, s);
            for (int l = 1; l <= 2; ++l) {
                if (!take(ax.line(i, l, s + 2)))
                    continue;
                if (x < L / 2) {
                    ax.position = x;
                    ax.support = s;
                    ax.side = 2;
                } else {
                    ax.position = L - x;
                    ax.support = s + 1;
                    ax.side = 1;
                }
                ax.beyond150 = beyond(x0 + x);
            }
        }
        x0 += L;
    }

    R = 0;
    for (int member = 1; member <= 2; ++member)
        for (int l = 1; l <= 2; ++l)
            take(ax.line(PointCount, l, member));
    for (int s = 1; s <= n; ++s)
        for (int p = 0; p <= PointCount; ++p)
            for (int l = 1; l <= 2; ++l)
                take(ax.line(p, l, s + 2));
    ax.maxAbs = R;
}

} // namespace

void ComputeShearEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    for (auto* a : {&r.DesignShearLineVz, &r.DesignShearLineVy})
        a->redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    for (auto* a : {&r.SupportShearExtremesVz, &r.SupportShearExtremesVy})
        a->redim(Bounds{1, n + 1}, Bounds{1, 2}, Bounds{1, 2});
    r.SpanMaxShearVz.redim(Bounds{1, n});
    r.SpanMaxShearVy.redim(Bounds{1, n});
    const SumGroups groups = sumGroups(m);
    const std::vector<int> members = membersOf(m);
    if (m.PermanentLoadCase >= 1)
        for (int p = 0; p <= PointCount; ++p)
            for (int member : members)
                for (int axis = 1; axis <= 2; ++axis) {
                    const auto [lo, hi] = fundamental(m, groups, Kind::Shear, member, p, axis);
                    Array<double, 3>& d = axis == 1 ? r.DesignShearLineVz : r.DesignShearLineVy;
                    d(p, 1, member) = lo;
                    d(p, 2, member) = hi;
                }
    for (int axis = 1; axis <= 2; ++axis) {
        ShearAxis ax = shearAxis(r, axis);
        shearSupportValues(m, ax);
    }
    for (int axis = 1; axis <= 2; ++axis) {
        ShearAxis ax = shearAxis(r, axis);
        for (int s = 1; s <= n; ++s) {
            ax.spanMax(s) = 0;
            for (int p = 0; p <= PointCount; ++p)
                for (int l = 1; l <= 2; ++l)
                    ax.spanMax(s) = std::max(ax.spanMax(s), std::abs(ax.line(p, l, s + 2)));
        }
    }
    if (!r.PointX.inRange(PointCount, n) || !r.CantileverPointX.inRange(PointCount, 2))
        return;
    for (int axis = 1; axis <= 2; ++axis) {
        ShearAxis ax = shearAxis(r, axis);
        shearCheckSections(m, ax, axis, false);
    }
}

void ComputeShearEnvelopeAccidental(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    if (!r.DesignShearLineVz.inRange(PointCount, 2, n + 2) || !r.SpanMaxShearVz.inRange(n))
        return;
    r.AccidentalSnowFactor = accidentalSnowFactor(m);
    fillAccidentalPsiFactors(m);
    const SumGroups groups = sumGroups(m);
    const std::vector<int> members = membersOf(m);
    if (m.PermanentLoadCase >= 1) {
        for (int p = 0; p <= PointCount; ++p)
            for (int member : members)
                for (int axis = 1; axis <= 2; ++axis) {
                    const auto [lo, hi] = accidental(m, groups, Kind::Shear, member, p, axis);
                    ShearAxis ax = shearAxis(r, axis);
                    if (lo < ax.line(p, 1, member))
                        ax.line(p, 1, member) = lo;
                    if (hi > ax.line(p, 2, member))
                        ax.line(p, 2, member) = hi;
                }
        // The span maxima go on from the fundamental ones, in their order.
        for (int member : members)
            for (int p = 0; p <= PointCount; ++p)
                if (member > 2)
                    for (int axis = 1; axis <= 2; ++axis) {
                        ShearAxis ax = shearAxis(r, axis);
                        for (int l = 1; l <= 2; ++l)
                            ax.spanMax(member - 2) =
                                std::max(ax.spanMax(member - 2), std::abs(ax.line(p, l, member)));
                    }
    }
    for (int axis = 1; axis <= 2; ++axis) {
        ShearAxis ax = shearAxis(r, axis);
        shearSupportValues(m, ax);
    }
    if (!r.PointX.inRange(PointCount, n) || !r.CantileverPointX.inRange(PointCount, 2))
        return;
    for (int axis = 1; axis <= 2; ++axis) {
        ShearAxis ax = shearAxis(r, axis);
        shearCheckSections(m, ax, axis, true);
    }
}

namespace {

// The sums of the combinations (factor[action][c]) over values[0..] (load
// cases first.. first + count - 1) as they are defined.
void plainCombinationSums(const Model& m, const CaseActions& acts, const double (&factor)[5][CombinationCount + 1],
                          const double* values, int first, int count, double (&lo)[CombinationCount + 1],
                          double (&hi)[CombinationCount + 1])
{
    for (int c = 0; c <= CombinationCount; ++c)
        lo[c] = hi[c] = 0;
    for (int j = 0; j < count; ++j) {
        const int act = acts(first + j);
        if (act < 1 || act > 4)
            continue;
        const double raw = values[j];
        for (int c = 1; c <= CombinationCount; ++c) {
            const double f = factor[act][c];
            if (f == 0)
                continue;
            const double v = f * raw;
            if ((act == 2 || act == 3) && !m.SnowWindPerSpan) {
                lo[c] += v;
                hi[c] += v;
            } else if (raw < 0) {
                lo[c] += v;
            } else if (raw > 0) {
                hi[c] += v;
            }
        }
    }
}

// The ten combinations of one kind of force at every point of every member
// into lineY (loads in z) and lineZ (loads in y), already sized.
void formCombinationLines(Model& m, Kind kind, Array<double, 4>& lineZ, Array<double, 4>& lineY)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int perAxis = 4 * (n + 2);
    r.AccidentalSnowFactor = accidentalSnowFactor(m);
    const double a = r.AccidentalSnowFactor;
    const bool snowLeftOut = m.SnowExceptionalOnly && m.HasSnowLoads;
    const bool accidentalSituation = m.HasSnowLoads && (m.AccidentalSnow || m.SnowExceptionalOnly);
    const double p11 = psi(r, 1, 1), p21 = psi(r, 2, 1), p13 = psi(r, 1, 3), p23 = psi(r, 2, 3);
    const double p14 = psi(r, 1, 4), p24 = psi(r, 2, 4);
    const double snow25 = snowLeftOut ? 0.0 : 1.0;
    // Factor of each action (1..4) and of G per combination; 0 leaves it out.
    // Combinations 1 to 4 take their own action only, 6 only snow, 10 none;
    // 5 and 7 to 9 take several.
    struct Combination {
        bool formed;
        double action[5];
        bool accidental;
    };
    const Combination combos[CombinationCount + 1] = {
        {false, {0, 0, 0, 0, 0}, false},
        {true, {0, GammaQ, 0, 0, 0}, false},
        {true, {0, 0, GammaQ * snow25, 0, 0}, false},
        {true, {0, 0, 0, GammaQ, 0}, false},
        {true, {0, 0, 0, 0, GammaQ}, false},
        {true, {0, GammaG, GammaG * snow25, GammaG, GammaG}, false},
        {accidentalSituation, {0, 0, a, 0, 0}, true},
        // With snow as the only accidental action the accompanying actions
        // count as well.
        {accidentalSituation, {0, p11, a, p23, p24}, true},
        {accidentalSituation, {0, p21, a, p13, p24}, true},
        {accidentalSituation, {0, p21, a, p23, p14}, true},
        {true, {0, 0, 0, 0, 0}, false},
    };
    if (m.PermanentLoadCase < 2)
        return;
    constexpr int C = CombinationCount;
    // factor[action][c], 0 in a combination that leaves the action out.
    double factor[5][C + 1] = {};
    for (int act = 1; act <= 4; ++act)
        for (int c = 1; c <= C; ++c)
            factor[act][c] = combos[c].formed ? combos[c].action[act] : 0.0;
    // The one-action combinations sum their action's cases, grouped by
    // action: 1 to 4 each its own action, 6 the snow.
    double own[5] = {0, 0, 0, 0, 0}, snowOnly[5] = {0, 0, 0, 0, 0};
    for (int act = 1; act <= 4; ++act)
        own[act] = factor[act][act];
    snowOnly[2] = factor[2][6];
    // The others (5, 7, 8, 9) side by side in pairs, in the order of the
    // load cases: per action {5, 7}, {8, 9}.
    DoublePair several[5][2] = {};
    for (int act = 1; act <= 4; ++act) {
        several[act][0] = DoublePair{factor[act][5], factor[act][7]};
        several[act][1] = DoublePair{factor[act][8], factor[act][9]};
    }
    const CaseActions acts(r);
    const ActionGroups groups[2] = {ActionGroups(m, acts, 1, perAxis), ActionGroups(m, acts, perAxis + 1, 2 * perAxis)};
    double buffer[MaxCasesPerAxis];
    // Point by point through all members: the lines hold a point's members
    // side by side.
    const std::vector<int> members = membersOf(m);
    for (int p = 0; p <= PointCount; ++p)
        for (int member : members)
            for (int axis = 1; axis <= 2; ++axis) {
                const int first = 1 + (axis - 1) * perAxis;
                const double* values = forcesAt(r, kind, member, p, first, axis * perAxis, buffer);
                const double g = force(r, kind, member, p, permanentCaseOf(m, axis));
                Array<double, 4>& d = axis == 1 ? lineZ : lineY;
                double lo[C + 1] = {}, hi[C + 1] = {};
                const ActionSums s = groups[axis - 1].sums(values, own);
                for (int c = 1; c <= 4; ++c) {
                    lo[c] = s.neg[c];
                    hi[c] = s.pos[c];
                }
                if (combos[6].formed) {
                    const ActionSums s6 = groups[axis - 1].sums(values, snowOnly);
                    lo[6] = s6.neg[2];
                    hi[6] = s6.pos[2];
                }
                // A value a combination does not take is added times 0: a
                // finite value times 0 is 0, which leaves the sums as they
                // are, so no branch on the sign is needed. Where a value is
                // not finite the plain sums are taken.
                static constexpr DoublePair none[2] = {};
                DoublePair sLo[2] = {}, sHi[2] = {};
                bool finite = true;
                for (int j = 0; j < perAxis; ++j) {
                    const int act = acts(first + j);
                    if (act < 1 || act > 4)
                        continue;
                    const double raw = values[j];
                    const bool full = (act == 2 || act == 3) && !m.SnowWindPerSpan;
                    finite &= std::isfinite(raw);
                    const DoublePair* fLo = full || raw < 0 ? several[act] : none;
                    const DoublePair* fHi = full || raw > 0 ? several[act] : none;
                    const DoublePair rr = {raw, raw};
                    for (int q = 0; q < 2; ++q) {
                        sLo[q] += fLo[q] * rr;
                        sHi[q] += fHi[q] * rr;
                    }
                }
                lo[5] = sLo[0][0], lo[7] = sLo[0][1], lo[8] = sLo[1][0], lo[9] = sLo[1][1];
                hi[5] = sHi[0][0], hi[7] = sHi[0][1], hi[8] = sHi[1][0], hi[9] = sHi[1][1];
                if (!finite) [[unlikely]]
                    plainCombinationSums(m, acts, factor, values, first, perAxis, lo, hi);
                for (int c = 1; c <= C; ++c) {
                    const Combination& co = combos[c];
                    if (!co.formed)
                        continue;
                    double l = lo[c], h = hi[c];
                    if (co.accidental) {
                        l += g;
                        h += g;
                    } else {
                        l += common::permanentOnLower(g);
                        h += common::permanentOnUpper(g);
                    }
                    d(p, member, c, 1) = l;
                    d(p, member, c, 2) = h;
                }
            }
}

} // namespace


void ComputeMomentCombinations(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    for (auto* a : {&r.CombinationMomentLineMy, &r.CombinationMomentLineMz})
        a->redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, CombinationCount}, Bounds{1, 2});
    r.GoverningCombinationMoments.redim(Bounds{1, CombinationCount}, Bounds{1, 2}, Bounds{1, 2});
    formCombinationLines(m, Kind::Moment, r.CombinationMomentLineMy, r.CombinationMomentLineMz);
    FindGoverningMomentCombinations(m);
}

void ComputeShearCombinations(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    for (auto* a : {&r.ShearCombinationsZ, &r.ShearCombinationsY})
        a->redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, CombinationCount}, Bounds{1, 2});
    ComputeNearSupportPointLoads(m);
    formCombinationLines(m, Kind::Shear, r.ShearCombinationsZ, r.ShearCombinationsY);
    FindGoverningShearCombinations(m);
}

void FindGoverningMomentCombinations(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    if (!r.CombinationMomentLineMy.inRange(PointCount, n + 2, CombinationCount, 2))
        return;
    r.GoverningCombinationMoments.redim(Bounds{1, CombinationCount}, Bounds{1, 2}, Bounds{1, 2});
    auto& g = r.GoverningCombinationMoments;
    const auto& my = r.CombinationMomentLineMy;
    const auto& mz = r.CombinationMomentLineMz;
    for (int member : membersOf(m))
        for (int c = 1; c <= CombinationCount; ++c)
            for (int p = 0; p <= PointCount; ++p) {
                const double y1 = std::abs(my(p, member, c, 1)), y2 = std::abs(my(p, member, c, 2));
                const double z1 = std::abs(mz(p, member, c, 1)), z2 = std::abs(mz(p, member, c, 2));
                for (double y : {y1, y2})
                    if (y > g(c, 1, 1)) {
                        g(c, 1, 1) = y;
                        g(c, 2, 1) = std::max(z1, z2);
                    }
                for (double z : {z1, z2})
                    if (z > g(c, 1, 2)) {
                        g(c, 1, 2) = z;
                        g(c, 2, 2) = std::max(y1, y2);
                    }
            }
}

void FindMomentZeroPoints(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    r.ZeroPointX1.redim(Bounds{1, n});
    r.ZeroPointX2.redim(Bounds{1, n});
    r.ZeroPointHingeForces.redim(Bounds{1, n}, Bounds{1, 2});
    const int P = m.PermanentLoadCase;
    const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    for (int i = 1; i <= n; ++i) {
        if (!r.SpanMoments.inRange(PointCount, i, P) || !r.PointX.inRange(PointCount, i))
            continue;
        std::vector<double> M(PointCount + 1);
        for (int p = 0; p <= PointCount; ++p)
            M[std::size_t(p)] = r.SpanMoments(p, i, P);
        std::vector<bool> zero(PointCount + 1, false);
        for (int p = 0; p <= PointCount; ++p) {
            zero[std::size_t(p)] = std::abs(M[std::size_t(p)]) * 10000 < 1;
            if (p > 0 && p < PointCount && sign(M[std::size_t(p - 1)]) != sign(M[std::size_t(p + 1)]))
                zero[std::size_t(p)] = true;
        }
        const auto hingeForce = [&](int p) {
            const auto& d = r.DesignShearLineVz;
            if (!d.inRange(p, 2, i + 2))
                return 0.0;
            return std::max(std::abs(d(p, 1, i + 2)), std::abs(d(p, 2, i + 2)));
        };
        for (int p = 0; p <= PointCount; ++p)
            if (zero[std::size_t(p)]) {
                r.ZeroPointX1(i) = r.PointX(p, i);
                r.ZeroPointHingeForces(i, 1) = hingeForce(p);
                break;
            }
        for (int p = PointCount; p >= 0; --p)
            if (zero[std::size_t(p)]) {
                r.ZeroPointX2(i) = r.PointX(p, i);
                r.ZeroPointHingeForces(i, 2) = hingeForce(p);
                break;
            }
    }
}

void TakeCantileverRootMoments(Model& m)
{
    takeCantileverRootMoments(m);
}

} // namespace timberbeam
