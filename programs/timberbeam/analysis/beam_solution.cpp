#include "programs/timberbeam/analysis/beam_solution.h"

#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/load_cases.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace timberbeam {

using common::Bounds;

namespace {

int spanCountOf(const Model& m)
{
    return std::clamp<int>(m.SpanCount, 1, MaxSpans);
}

// The points 0..PointCount of one member and case in a (point, member, case)
// line: the first point's element and the step to the next. Both ends are
// range-checked; the points between lie between them.
struct PointColumn {
    double* first;
    std::ptrdiff_t step;
    double& operator[](int p) const { return first[p * step]; }
};

PointColumn pointColumn(common::Array<double, 3>& a, int member, int k)
{
    double* const first = &a(0, member, k);
    return {first, (&a(PointCount, member, k) - first) / PointCount};
}

PointColumn pointColumn(common::Array<double, 2>& a, int member)
{
    double* const first = &a(0, member);
    return {first, (&a(PointCount, member) - first) / PointCount};
}

} // namespace

void AllocateAnalysisArrays(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int cases = 8 * (n + 2) + 4;
    for (auto* a : {&r.SupportMoments, &r.ShearsLeftOfSupports, &r.ShearsRightOfSupports})
        a->redim(Bounds{0, n + 1}, Bounds{1, cases});
    r.SupportForces.redim(Bounds{1, n + 1}, Bounds{1, cases});
    r.SupportForcesMax.redim(Bounds{1, n + 1}, Bounds{1, 4}, Bounds{1, 2});
    r.SupportForcesMin.redim(Bounds{1, n + 1}, Bounds{1, 4}, Bounds{1, 2});
    r.SupportForceShares.redim(Bounds{1, n + 1}, Bounds{1, 4}, Bounds{1, 2});
    r.SupportForcesFullLoad.redim(Bounds{1, n + 1}, Bounds{1, 2});
    r.SpanMoments.redim(Bounds{0, PointCount}, Bounds{0, n}, Bounds{1, cases});
    r.SpanShears.redim(Bounds{0, PointCount}, Bounds{0, n}, Bounds{1, cases});
    r.PointX.redim(Bounds{0, PointCount}, Bounds{0, n});
    r.CantileverMoments.redim(Bounds{0, PointCount}, Bounds{0, 2}, Bounds{1, cases});
    r.CantileverShears.redim(Bounds{0, PointCount}, Bounds{0, 2}, Bounds{1, cases});
    r.CantileverPointX.redim(Bounds{0, PointCount}, Bounds{0, 2});
    r.EndItemsAppended.assign(std::size_t(cases + 1), false);
}

void SolveSupportMoments(Model& m, int k)
{
    AnalysisResults& r = m.Results;
    if (k < 1 || k > r.LoadCases.count() || !r.SupportForces.inRange(1, k))
        return;
    beams::LoadCase& lc = r.LoadCases.at(k);
    const beams::BeamSystem sys = TimberBeamSystem(m);
    // A span without length has no solution; its case stays 0.
    for (int s = 1; s <= sys.spanCount; ++s)
        if (!(sys.length[std::size_t(s)] > 0))
            return;
    const std::size_t before = lc.spanLoads.size();
    const beams::CaseSolution sol = beams::solveSupportMoments(sys, lc);
    if (std::size_t(k) < r.EndItemsAppended.size())
        r.EndItemsAppended[std::size_t(k)] = lc.spanLoads.size() == before + 4;
    for (int s = 1; s <= sys.spanCount + 1; ++s) {
        r.SupportMoments(s, k) = sol.supportMoments[std::size_t(s)];
        r.ShearsLeftOfSupports(s, k) = sol.endShears[std::size_t(s)];
        r.ShearsRightOfSupports(s, k) = sol.startShears[std::size_t(s)];
        r.SupportForces(s, k) = sol.supportForces[std::size_t(s)];
    }
}

void ComputeSpanForces(Model& m, int s, int k)
{
    AnalysisResults& r = m.Results;
    const beams::BeamSystem sys = TimberBeamSystem(m);
    if (k < 1 || k > r.LoadCases.count() || s < 1 || s > sys.spanCount || !r.SpanMoments.inRange(0, s, k))
        return;
    const double len = sys.length[std::size_t(s)];
    if (!(len > 0))
        return;
    beams::CaseSolution sol;
    sol.supportMoments.assign(std::size_t(sys.spanCount + 2), 0.0);
    sol.startShears = sol.endShears = sol.supportForces = sol.supportMoments;
    for (int i = 1; i <= sys.spanCount + 1; ++i) {
        sol.supportMoments[std::size_t(i)] = r.SupportMoments(i, k);
        sol.startShears[std::size_t(i)] = r.ShearsRightOfSupports(i, k);
        sol.endShears[std::size_t(i)] = r.ShearsLeftOfSupports(i, k);
    }
    std::vector<double> mo(PointCount + 1), sh(PointCount + 1);
    beams::spanForces(sys, r.LoadCases.at(k), sol, s, mo.data(), sh.data());
    // Written point by point without a range check per point: one line holds
    // a point's spans and cases side by side, so the points lie far apart.
    const PointColumn M = pointColumn(r.SpanMoments, s, k), V = pointColumn(r.SpanShears, s, k);
    const PointColumn X = pointColumn(r.PointX, s);
    for (int p = 0; p <= PointCount; ++p) {
        M[p] = mo[std::size_t(p)];
        V[p] = sh[std::size_t(p)];
        X[p] = p * len / PointCount;
    }
}

void ComputeCantileverForces(Model& m, int c, int k)
{
    AnalysisResults& r = m.Results;
    const beams::BeamSystem sys = TimberBeamSystem(m);
    const double len = c == 1 ? sys.leftCantilever : sys.rightCantilever;
    if (k < 1 || k > r.LoadCases.count() || (c != 1 && c != 2) || !(len > 0) ||
        !r.CantileverMoments.inRange(0, c, k))
        return;
    std::vector<double> mo(PointCount + 1), sh(PointCount + 1);
    beams::cantileverForces(sys, r.LoadCases.at(k), c, mo.data(), sh.data());
    const PointColumn M = pointColumn(r.CantileverMoments, c, k), V = pointColumn(r.CantileverShears, c, k);
    const PointColumn X = pointColumn(r.CantileverPointX, c);
    for (int p = 0; p <= PointCount; ++p) {
        M[p] = mo[std::size_t(p)];
        V[p] = sh[std::size_t(p)];
        X[p] = p * len / PointCount;
    }
}

void RemoveCantileverEndItems(Model& m)
{
    AnalysisResults& r = m.Results;
    for (int k = 1; k <= r.LoadCases.count(); ++k) {
        if (std::size_t(k) >= r.EndItemsAppended.size() || !r.EndItemsAppended[std::size_t(k)])
            continue;
        auto& items = r.LoadCases.at(k).spanLoads;
        if (items.size() >= 4)
            items.resize(items.size() - 4);
        r.EndItemsAppended[std::size_t(k)] = false;
    }
}

void ComputeSupportForces(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int perAxis = 4 * (n + 2);
    const int P = m.PermanentLoadCase;
    if (P < 2 || !r.SupportForces.inRange(n + 1, P) || !r.SupportForcesMax.inRange(n + 1, 4, 2))
        return;
    r.SupportForceTotals.redim(Bounds{1, n + 1}, Bounds{1, 4});
    r.SupportForceVariableMin.redim(Bounds{1, n + 1}, Bounds{1, 2});
    for (int i = 1; i <= n + 1; ++i) {
        const double gz = r.SupportForces(i, P), gy = r.SupportForces(i, P - 1);
        r.SupportForceTotals(i, 1) = r.SupportForceTotals(i, 2) = gz;
        r.SupportForceTotals(i, 3) = r.SupportForceTotals(i, 4) = gy;
        double fz = gz, fy = gy;
        for (int k = 1; k <= perAxis; ++k) {
            fz += r.SupportForces(i, k);
            fy += r.SupportForces(i, k + perAxis);
        }
        r.SupportForcesFullLoad(i, 1) += fz;
        r.SupportForcesFullLoad(i, 2) += fy;
        r.SupportForceShares(i, 1, 1) += gz;
        r.SupportForceShares(i, 1, 2) += gy;
    }

    // The start moment of span 1 from the left end, unless a load stands at
    // the left support.
    int atLeftSupport = 0;
    for (int k = 1; k <= std::min(P, r.LoadCases.count()); ++k) {
        const beams::LoadCase& lc = r.LoadCases.at(k);
        for (const beams::CaseLoad& l : lc.spanLoads)
            atLeftSupport += l.x == 0 ? 1 : 0;
        if (m.LeftCantileverLength != 0)
            for (const beams::CaseLoad& l : lc.cantileverLoads)
                atLeftSupport += l.x == m.LeftCantileverLength ? 1 : 0;
    }
    if (atLeftSupport == 0)
        for (int k = 1; k <= P; ++k) {
            if (m.LeftEndCondition == 0 && m.LeftCantileverLength == 0)
                r.SpanMoments(0, 1, k) = 0;
            else if (m.LeftCantileverLength != 0)
                r.SpanMoments(0, 1, k) = r.CantileverMoments(PointCount, 1, k);
        }

    for (int i = 1; i <= n + 1; ++i)
        for (int t = 1; t <= 4; ++t)
            for (int a = 1; a <= 2; ++a)
                r.SupportForcesMax(i, t, a) = r.SupportForcesMin(i, t, a) = 0;
    for (int i = 1; i <= n + 1; ++i)
        for (int a = 1; a <= 2; ++a)
            for (int k = 1 + (a - 1) * perAxis; k <= a * perAxis; ++k) {
                const int t = (k - 1) % 4 + 1;
                const double f = r.SupportForces(i, k);
                if ((t == 2 || t == 3) && !m.SnowWindPerSpan) {
                    r.SupportForcesMax(i, t, a) += f;
                    r.SupportForcesMin(i, t, a) += f;
                } else if (f > 0) {
                    r.SupportForcesMax(i, t, a) += f;
                } else if (f < 0) {
                    r.SupportForcesMin(i, t, a) += f;
                }
            }
    for (int i = 1; i <= n + 1; ++i)
        for (int a = 1; a <= 2; ++a) {
            r.SupportForceShares(i, 2, a) = 0;
            for (int t = 1; t <= 4; ++t) {
                if (r.SupportForcesMax(i, t, a) > 0) {
                    r.SupportForceShares(i, 2, a) += r.SupportForcesMax(i, t, a);
                    r.SupportForceTotals(i, a == 1 ? 2 : 4) += r.SupportForcesMax(i, t, a);
                }
                if (r.SupportForcesMin(i, t, a) < 0) {
                    r.SupportForceVariableMin(i, a) += r.SupportForcesMin(i, t, a);
                    r.SupportForceTotals(i, a == 1 ? 1 : 3) += r.SupportForcesMin(i, t, a);
                }
            }
        }
}

void EmptyAnalysisStep(Model&) {}

void ScaleSupportForcesByGirderCount(Model& m)
{
    AnalysisResults& r = m.Results;
    const double g = m.GirderCount;
    const int n = spanCountOf(m);
    for (int i = 1; i <= n + 1; ++i) {
        for (int c = 1; c <= 4; ++c)
            if (r.SupportForceTotals.inRange(i, c))
                r.SupportForceTotals(i, c) *= g;
        for (int a = 1; a <= 2; ++a) {
            for (int s = 1; s <= 2; ++s)
                if (r.SupportForceShares.inRange(i, s, a))
                    r.SupportForceShares(i, s, a) *= g;
            for (int t = 1; t <= 4; ++t)
                if (r.SupportForcesMax.inRange(i, t, a)) {
                    r.SupportForcesMax(i, t, a) *= g;
                    r.SupportForcesMin(i, t, a) *= g;
                }
            if (r.SupportForceVariableMin.inRange(i, a))
                r.SupportForceVariableMin(i, a) *= g;
            if (r.SupportForcesFullLoad.inRange(i, a))
                r.SupportForcesFullLoad(i, a) *= g;
        }
    }
}

void AnalysisSteps::run(Step step, Model& m, int loadCase, int index)
{
    switch (step) {
    case Step::AllocateAnalysisArrays: AllocateAnalysisArrays(m); break;
    case Step::BuildLoadCases: BuildLoadCases(m); break;
    case Step::SolveSupportMoments: SolveSupportMoments(m, loadCase); break;
    case Step::ComputeSpanForces: ComputeSpanForces(m, index, loadCase); break;
    case Step::ComputeCantileverForces: ComputeCantileverForces(m, index, loadCase); break;
    case Step::RemoveCantileverEndItems: RemoveCantileverEndItems(m); break;
    case Step::ComputeSupportForces:
        ComputeSupportForces(m);
        EmptyAnalysisStep(m);
        break;
    case Step::ComputeMomentEnvelope: ComputeMomentEnvelope(m); break;
    case Step::ComputeMomentEnvelopeAccidental: ComputeMomentEnvelopeAccidental(m); break;
    case Step::ComputeMomentCombinations: ComputeMomentCombinations(m); break;
    case Step::ComputeShearEnvelope: ComputeShearEnvelope(m); break;
    case Step::ComputeShearEnvelopeAccidental: ComputeShearEnvelopeAccidental(m); break;
    case Step::ComputeShearCombinations: ComputeShearCombinations(m); break;
    case Step::ComputeSpanExtremes: ComputeSpanExtremes(m); break;
    case Step::FindMomentZeroPoints: FindMomentZeroPoints(m); break;
    case Step::ComputeFireMomentEnvelope: ComputeFireMomentEnvelope(m); break;
    case Step::ComputeFireShearEnvelope: ComputeFireShearEnvelope(m); break;
    case Step::ScaleSupportForcesByGirderCount: ScaleSupportForcesByGirderCount(m); break;
    default: break;
    }
}

} // namespace timberbeam
