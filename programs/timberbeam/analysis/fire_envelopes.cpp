// The fire situation: permanent loads once, psi1 times one leading action
// and psi2 times each other action, no partial factors.
#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/line_access.h"
#include "programs/timberbeam/analysis/shear_check.h"

#include <cmath>

namespace timberbeam {

using common::Array;
using common::Bounds;
using namespace lines;

namespace {

void fillFirePsiFactors(Model& m, bool snowByAltitude)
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
    const bool lowSite = snowByAltitude && m.SiteAltitude == 300;
    r.PsiFactors(1, 2) = lowSite ? 0.2 : 0.5;
    r.PsiFactors(2, 2) = lowSite ? 0.0 : 0.2;
    r.PsiFactors(1, 3) = 0.5;
    r.PsiFactors(2, 3) = 0;
    r.PsiFactors(1, 4) = 0.7;
    r.PsiFactors(2, 4) = 0.5;
}

struct FireLines {
    Array<double, 3>& lineZ; // from the loads in z (My, Vz)
    Array<double, 3>& lineY; // from the loads in y (Mz, Vy)
    Array<double, 4>& associated;
};

// What every point of a pass shares: the actions of the load cases and the
// factor of action a when action k leads (psi1 for the leading one, psi2 for
// the others).
struct FirePass {
    CaseActions actions;
    DoublePair factor[5][2] = {}; // [a][(k - 1) / 2][(k - 1) % 2]
};

FirePass firePass(const AnalysisResults& r)
{
    FirePass f{CaseActions(r)};
    for (int a = 1; a <= 4; ++a)
        for (int k = 1; k <= 4; ++k)
            f.factor[a][(k - 1) / 2][(k - 1) % 2] = psi(r, a == k ? 1 : 2, a);
    return f;
}

// The four combinations at one point of one member over the slots
// first..last, and their envelope into the lines.
void envelopeAt(const Model& m, const FirePass& pass, Kind kind, FireLines& out, int member, int p, int first,
                int last)
{
    const AnalysisResults& r = m.Results;
    const int N = 4 * (spanCountOf(m) + 2);
    // sums[k][axis][0 min | 1 max]. Every value goes into both sums of every
    // leading action, times 0 where it does not belong: a finite value times
    // 0 is 0, and adding 0 leaves a sum as it is, so these are the plain sums,
    // without a branch on the sign. Where a value is not finite the plain sums
    // are taken.
    static constexpr DoublePair none[2] = {};
    double sums[5][2][2] = {};
    for (int axis = 0; axis < 2; ++axis) {
        DoublePair lo[2] = {}, hi[2] = {};
        double buffer[MaxCasesPerAxis];
        const double* values = forcesAt(r, kind, member, p, first + axis * N, last + axis * N, buffer);
        bool finite = true;
        for (int j = first; j <= last; ++j) {
            const int a = pass.actions(j + axis * N);
            if (a < 1 || a > 4)
                continue;
            const double v = values[j - first];
            const bool full = actsInFull(m, a);
            finite &= std::isfinite(v);
            const DoublePair* fMin = full || v < 0 ? pass.factor[a] : none;
            const DoublePair* fMax = full || !(v < 0) ? pass.factor[a] : none;
            const DoublePair vv = {v, v};
            for (int q = 0; q < 2; ++q) {
                lo[q] += fMin[q] * vv;
                hi[q] += fMax[q] * vv;
            }
        }
        if (finite) [[likely]] {
            for (int k = 1; k <= 4; ++k) {
                sums[k][axis][0] = lo[(k - 1) / 2][(k - 1) % 2];
                sums[k][axis][1] = hi[(k - 1) / 2][(k - 1) % 2];
            }
            continue;
        }
        for (int j = first; j <= last; ++j) {
            const int a = pass.actions(j + axis * N);
            if (a < 1 || a > 4)
                continue;
            const double v = values[j - first];
            if (v == 0 && !actsInFull(m, a))
                continue;
            for (int k = 1; k <= 4; ++k) {
                const double f = pass.factor[a][(k - 1) / 2][(k - 1) % 2] * v;
                if (actsInFull(m, a)) {
                    sums[k][axis][0] += f;
                    sums[k][axis][1] += f;
                } else if (v < 0) {
                    sums[k][axis][0] += f;
                } else {
                    sums[k][axis][1] += f;
                }
            }
        }
    }
    const double G[2]
        = {force(r, kind, member, p, m.PermanentLoadCase), force(r, kind, member, p, m.PermanentLoadCase - 1)};
    for (int axis = 0; axis < 2; ++axis) {
        double run[2] = {0, 0};
        int lead[2] = {0, 0};
        for (int k = 1; k <= 4; ++k) {
            if (sums[k][axis][0] <= run[0])
                run[0] = sums[k][axis][0], lead[0] = k;
            if (sums[k][axis][1] >= run[1])
                run[1] = sums[k][axis][1], lead[1] = k;
        }
        Array<double, 3>& line = axis == 0 ? out.lineZ : out.lineY;
        const int other = 1 - axis;
        for (int side = 0; side < 2; ++side) {
            line(p, side + 1, member) = run[side] + G[axis];
            // Where no combination reaches beyond the permanent value the
            // other axis keeps its permanent value too.
            const double otherSum = lead[side] ? sums[lead[side]][other][side] : 0.0;
            out.associated(p, member, side + 1, axis + 1) = otherSum + G[other];
        }
    }
}

void fireEnvelope(Model& m, Kind kind, FireLines out)
{
    const int n = spanCountOf(m);
    for (auto* a : {&out.lineZ, &out.lineY})
        a->redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    out.associated.redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, 2}, Bounds{1, 2});
    if (m.PermanentLoadCase < 2)
        return;
    const int N = 4 * (n + 2);
    const FirePass pass = firePass(m.Results);
    // Point by point: the lines hold a point's spans side by side.
    for (int p = 0; p <= PointCount; ++p)
        for (int s = 1; s <= n; ++s)
            envelopeAt(m, pass, kind, out, s + 2, p, 1, N);
    for (int c = 1; c <= 2; ++c) {
        if (!((c == 1 ? m.LeftCantileverLength : m.RightCantileverLength) > 0))
            continue;
        for (int p = 0; p <= PointCount; ++p)
            envelopeAt(m, pass, kind, out, c, p, 4 * n + 1, 4 * n + 8);
    }
}

} // namespace

void ComputeFireMomentEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    r.FireDesignMoments.redim(Bounds{1, 2}, Bounds{1, 2});
    fillFirePsiFactors(m, true);
    TakeCantileverRootMoments(m);
    fireEnvelope(m, Kind::Moment, {r.FireMomentLineY, r.FireMomentLineZ, r.FireAssociatedMoments});
    const int n = spanCountOf(m);
    if (!r.FireMomentLineY.inRange(PointCount, 2, n + 2))
        return;
    for (int axis = 1; axis <= 2; ++axis) {
        const Array<double, 3>& line = axis == 1 ? r.FireMomentLineY : r.FireMomentLineZ;
        double g = 0;
        for (int s = 1; s <= n; ++s)
            for (int p = 0; p <= PointCount; ++p) {
                if (line(p, 2, s + 2) > g) {
                    g = line(p, 2, s + 2);
                    r.FireDesignMoments(1, axis) = g;
                    r.FireDesignMoments(2, axis) = r.FireAssociatedMoments(p, s + 2, 2, axis);
                }
                if (std::abs(line(p, 1, s + 2)) > g) {
                    g = std::abs(line(p, 1, s + 2));
                    r.FireDesignMoments(1, axis) = g;
                    r.FireDesignMoments(2, axis) = std::abs(r.FireAssociatedMoments(p, s + 2, 1, axis));
                }
            }
    }
}

void ComputeFireShearEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    r.FireDesignShears.redim(Bounds{1, 2}, Bounds{1, 2});
    fillFirePsiFactors(m, false);
    fireEnvelope(m, Kind::Shear, {r.FireShearLineZ, r.FireShearLineY, r.FireAssociatedShears});
    const int n = spanCountOf(m);
    if (!r.FireShearLineZ.inRange(PointCount, 2, n + 2))
        return;
    for (int axis = 1; axis <= 2; ++axis) {
        const bool z = axis == 1;
        const Array<double, 3>& line = z ? r.FireShearLineZ : r.FireShearLineY;
        const auto& own = z ? r.FireNearSupportPointLoadsZ : r.FireNearSupportPointLoadsY;
        const auto& ownA = z ? r.NearSupportPointLoadDistanceZ : r.NearSupportPointLoadDistanceY;
        const auto& other = z ? r.FireNearSupportPointLoadsY : r.FireNearSupportPointLoadsZ;
        const auto& otherA = z ? r.NearSupportPointLoadDistanceY : r.NearSupportPointLoadDistanceZ;
        double g = 0;
        for (const CheckSection& c : checkSections(m, z ? m.SectionHeight : m.SectionWidth, false)) {
            const PointLoadShare o = nearSupportShare(own, ownA, c);
            const PointLoadShare s = nearSupportShare(other, otherA, c);
            for (int side = 1; side <= 2; ++side) {
                const double V = std::abs(line(c.point, side, c.member)) - o.full + o.reduced;
                if (!(V > g))
                    continue;
                g = V;
                r.FireDesignShears(1, axis) = V;
                r.FireDesignShears(2, axis)
                    = r.FireAssociatedShears(c.point, c.member, side, axis) - s.full + s.reduced;
            }
        }
    }
}

} // namespace timberbeam
