#include "programs/timberbeam/design/deflections.h"
#include "programs/timberbeam/analysis/line_access.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace timberbeam {

using common::Bounds;

namespace {

int spanCountOf(const Model& m)
{
    return std::clamp<int>(m.SpanCount, 1, MaxSpans);
}

double kdefOf(const Model& m)
{
    double k = 2.0;
    switch (m.serviceClass()) {
    case 1: k = m.OsbFactors ? 1.5 : 0.6; break;
    case 2: k = m.OsbFactors ? 2.25 : 0.8; break;
    default: k = m.OsbFactors ? 5.0 : 2.0; break;
    }
    return m.KdefWetIncrease ? k + 1.0 : k;
}

enum Pass { A, B, C };

struct PointResult {
    double zmin = 0, zmax = 0, ymin = 0, ymax = 0;
    double Rx = 0;
};

} // namespace

void ComputeFinalDeflections(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int N = 4 * (n + 2);
    for (auto* a : {&r.WQInstMemberMax, &r.WFinMinusWGInstMemberMax, &r.WFinMemberMax})
        a->redim(Bounds{1, n + 2});
    for (auto* a : {&r.WzFinLine, &r.WyFinLine})
        a->redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, 2});
    for (auto* a : {&r.WzFinSpanExtreme, &r.WyFinSpanExtreme, &r.WzFinSpanExtremeX, &r.WyFinSpanExtremeX})
        a->redim(Bounds{1, n});
    r.WzFinCantileverExtreme.redim(Bounds{1, 2});
    r.WyFinCantileverExtreme.redim(Bounds{1, 2});
    r.WzFinAbsMax = r.WyFinAbsMax = 0;
    r.ExtWQInstSpan = r.ExtWQInstCantilever = 0;
    r.ExtWFinMinusWGInstSpan = r.ExtWFinMinusWGInstCantilever = 0;
    r.ExtWFinSpan = r.ExtWFinCantilever = 0;

    switch (m.ImposedLoadCategory) {
    case 1: r.Psi0Imposed = 0.7, r.Psi2Imposed = 0.3; break;
    case 2: r.Psi0Imposed = 0.7, r.Psi2Imposed = 0.6; break;
    case 3: r.Psi0Imposed = 1.0, r.Psi2Imposed = 0.8; break;
    default: r.Psi0Imposed = 0.8, r.Psi2Imposed = 0.5; break;
    }
    const bool high = m.SiteAltitude > 1000;
    r.Psi0Snow = high ? 0.7 : 0.5;
    r.Psi2Snow = high ? 0.2 : 0.0;
    r.Psi0Wind = 0.6;
    r.Psi2Wind = 0;
    const double kdef = r.DeformationFactor = kdefOf(m);
    const double psi0[5] = {0, r.Psi0Imposed, r.Psi0Snow, r.Psi0Wind, r.Psi0Imposed};
    const double psi2[5] = {0, r.Psi2Imposed, r.Psi2Snow, r.Psi2Wind, r.Psi2Imposed};

    const int P = m.LoadCaseCount;
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;

    // D(k) at one point of one member (member index: 1, 2 cantilevers, s + 2 span s).
    const auto deflection = [&](int member, int i, int k) -> double {
        if (member <= 2)
            return r.CantileverDeflections.inRange(i, k, member) ? r.CantileverDeflections(i, k, member) : 0.0;
        return r.SpanDeflections.inRange(i, k, member - 2) ? double(r.SpanDeflections(i, k, member - 2)) : 0.0;
    };
    std::vector<double> D(std::size_t(2 * N + 1));
    // The cases of each axis grouped by action; snow taken as accidental
    // only counts nothing here.
    const lines::CaseActions acts(r);
    const int leftOut = m.SnowExceptionalOnly ? 2 : 0;
    const lines::ActionGroups groups[2] = {lines::ActionGroups(m, acts, 1, N, leftOut),
                                           lines::ActionGroups(m, acts, N + 1, 2 * N, leftOut)};

    // The three passes at one point share the sums of the load cases.
    const auto onePoint = [&](int member, int i) {
        const bool cantilever = member <= 2;
        // The cases of one point and member lie a fixed step apart: read
        // between the two range-checked ends.
        if (member <= 2 && r.CantileverDeflections.inRange(i, 2 * N, member)) {
            const double* const first = &r.CantileverDeflections(i, 1, member);
            const std::ptrdiff_t step = (&r.CantileverDeflections(i, 2 * N, member) - first) / (2 * N - 1);
            for (int k = 1; k <= 2 * N; ++k)
                D[std::size_t(k)] = first[(k - 1) * step];
        } else if (member > 2 && r.SpanDeflections.inRange(i, 2 * N, member - 2)) {
            const float* const first = &r.SpanDeflections(i, 1, member - 2);
            const std::ptrdiff_t step = (&r.SpanDeflections(i, 2 * N, member - 2) - first) / (2 * N - 1);
            for (int k = 1; k <= 2 * N; ++k)
                D[std::size_t(k)] = double(first[(k - 1) * step]);
        } else {
            for (int k = 1; k <= 2 * N; ++k)
                D[std::size_t(k)] = deflection(member, i, k);
        }
        const double Gz = deflection(member, i, P), Gy = deflection(member, i, P - 1);
        // Per action and axis the sums of the negative and the positive
        // deflections of its load cases (in full: both take every value).
        double sums[5][2][2] = {};
        for (int axis = 0; axis < 2; ++axis) {
            const lines::ActionSums s = groups[axis].sums(D.data() + 1 + axis * N);
            for (int a = 1; a <= 4; ++a) {
                sums[a][axis][0] = s.neg[a];
                sums[a][axis][1] = s.pos[a];
            }
        }
        for (Pass pass : {A, B, C}) {
            const double perm = pass == A ? 0.0 : pass == B ? kdef : 1 + kdef;
            PointResult out;
            for (int t = 1; t <= 4; ++t) {
                double S[4] = {0, 0, 0, 0}; // z neg, z pos, y neg, y pos
                for (int a = 1; a <= 4; ++a) {
                    double f;
                    if (a == t)
                        f = pass == A ? 1.0 : pass == B ? 1 + psi2[t] * kdef : psi2[t] * (1 + kdef);
                    else
                        f = pass == A ? psi0[a] : pass == B ? psi0[a] + psi2[a] * kdef : psi2[a] * (1 + kdef);
                    for (int axis = 0; axis < 2; ++axis)
                        for (int side = 0; side < 2; ++side)
                            S[2 * axis + side] += f * sums[a][axis][side];
                }
                double R[2];
                for (int side = 0; side < 2; ++side) {
                    const double Z = S[side] + perm * Gz, Y = S[2 + side] + perm * Gy;
                    R[side] = std::sqrt(Z * Z + Y * Y);
                    if (cantilever) {
                        if (S[side] != 0)
                            R[side] = S[side] < 0 ? -R[side] : R[side];
                        else if (pass != A && Gz != 0)
                            R[side] = Gz < 0 ? -R[side] : R[side];
                    }
                }
                if (S[0] <= out.zmin)
                    out.zmin = S[0];
                if (S[1] >= out.zmax)
                    out.zmax = S[1];
                if (S[2] <= out.ymin)
                    out.ymin = S[2];
                if (S[3] >= out.ymax)
                    out.ymax = S[3];
                for (double v : R)
                    if (cantilever ? std::abs(v) > std::abs(out.Rx) : v > out.Rx)
                        out.Rx = v;
            }
            common::Array<double, 1>& M = pass == A ? r.WQInstMemberMax
                : pass == B                         ? r.WFinMinusWGInstMemberMax
                                                    : r.WFinMemberMax;
            if (std::abs(out.Rx) > std::abs(M(member)))
                M(member) = out.Rx;
            if (pass == C) {
                const int line = member <= 2 ? n + member : member - 2;
                r.WzFinLine(i, line, 1) = out.zmin + (1 + kdef) * Gz;
                r.WzFinLine(i, line, 2) = out.zmax + (1 + kdef) * Gz;
                r.WyFinLine(i, line, 1) = out.ymin + (1 + kdef) * Gy;
                r.WyFinLine(i, line, 2) = out.ymax + (1 + kdef) * Gy;
            }
        }
    };
    std::vector<int> members;
    for (int s = 1; s <= n; ++s)
        members.push_back(s + 2);
    if (L1 > 0)
        members.push_back(1);
    if (L2 > 0)
        members.push_back(2);
    // Point by point: the deflection lines hold a point's cases side by side.
    for (int i = 0; i <= PointCount; ++i)
        for (int member : members)
            onePoint(member, i);

    const auto ext = [&](const common::Array<double, 1>& M, double& span, double& cantilever) {
        span = cantilever = 0;
        if (L1 > 0 && std::abs(M(1)) >= std::abs(cantilever))
            cantilever = M(1);
        if (L2 > 0 && std::abs(M(2)) >= std::abs(cantilever))
            cantilever = M(2);
        for (int s = 1; s <= n; ++s)
            if (std::abs(M(s + 2)) >= std::abs(span))
                span = M(s + 2);
    };
    ext(r.WQInstMemberMax, r.ExtWQInstSpan, r.ExtWQInstCantilever);
    ext(r.WFinMinusWGInstMemberMax, r.ExtWFinMinusWGInstSpan, r.ExtWFinMinusWGInstCantilever);
    ext(r.WFinMemberMax, r.ExtWFinSpan, r.ExtWFinCantilever);

    const auto lineExtremes = [&](const common::Array<double, 3>& line, common::Array<double, 1>& spanExt,
                                  common::Array<double, 1>& spanX, common::Array<double, 1>& cantExt, double& absMax) {
        absMax = 0;
        for (int s = 1; s <= n; ++s) {
            spanExt(s) = 0;
            const double L = m.spanLength(s);
            for (int i = 0; i <= PointCount; ++i) {
                const double x = i * L / PointCount;
                for (int side : {2, 1}) {
                    const double w = line(i, s, side);
                    absMax = std::max(absMax, std::abs(w));
                    if (std::abs(w) >= std::abs(spanExt(s))) {
                        spanExt(s) = w;
                        spanX(s) = x;
                    }
                }
            }
        }
        cantExt(1) = cantExt(2) = 0;
        for (int i = 0; i <= PointCount; ++i)
            for (int c = 1; c <= 2; ++c)
                for (int side : {2, 1}) {
                    const double w = line(i, n + c, side);
                    if (std::abs(w) > std::abs(cantExt(c)))
                        cantExt(c) = w;
                    absMax = std::max(absMax, std::abs(w));
                }
    };
    lineExtremes(r.WzFinLine, r.WzFinSpanExtreme, r.WzFinSpanExtremeX, r.WzFinCantileverExtreme, r.WzFinAbsMax);
    lineExtremes(r.WyFinLine, r.WyFinSpanExtreme, r.WyFinSpanExtremeX, r.WyFinCantileverExtreme, r.WyFinAbsMax);
}

} // namespace timberbeam
