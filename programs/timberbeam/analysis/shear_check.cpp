#include "programs/timberbeam/analysis/shear_check.h"

#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/input_rules.h"
#include "programs/timberbeam/analysis/line_access.h"

#include <algorithm>
#include <cmath>

namespace timberbeam {

using namespace lines;

namespace {

constexpr int PointLoadRows = 50;

double supportWidth(const Model& m, int support)
{
    return m.SupportWidths.inRange(support) ? m.SupportWidths(support) : 0.0;
}

bool flagged(const Model& m, int member, int end)
{
    return m.PointLoadNearSupport.inRange(member, end) && m.PointLoadNearSupport(member, end) != 0;
}

// psi1 of the fire situation by load category; the other actions as the
// fire shear envelope takes them.
double firePsi1(const Model& m, int action)
{
    if (action == 4)
        return 0.7;
    if (action != 1)
        return 0;
    switch (m.ImposedLoadCategory) {
    case 1: return 0.5;
    case 2: return 0.7;
    case 3: return 0.9;
    default: return 0.7;
    }
}

struct PointLoadTables {
    common::Array<double, 4>& design;
    common::Array<double, 3>& fire;
    common::Array<double, 2>& distance;
};

// One qualifying load at (row, end): its design and fire values, each the
// share that reaches that support (F (L - a) / L in a span, F on a
// cantilever), per girder and with its row factor.
void writeLoad(const Model& m, PointLoadTables& t, const common::Array<double, 2>& table, int i, int row, int end,
               double a, double reach, double share)
{
    const double girders = m.GirderCount > 1 ? double(m.GirderCount) : 1.0;
    const double f = table(i, 10) * share / girders;
    const double G = f * table(i, 3), Q = f * table(i, 4);
    const int action = int(std::lround(table(i, 9)));
    const AnalysisResults& r = m.Results;
    const double snow = m.SnowExceptionalOnly ? 1.0 : 2.3;
    double F[CombinationCount + 1];
    for (int k = 1; k <= CombinationCount; ++k)
        F[k] = (k >= 6 && k <= 9 ? 1.0 : 1.35) * G;
    switch (action) {
    case 1:
        F[1] += 1.5 * Q, F[5] += 1.35 * Q;
        F[7] += psi(r, 1, 1) * Q, F[8] += psi(r, 2, 1) * Q, F[9] += psi(r, 2, 1) * Q;
        break;
    case 2:
        if (!m.SnowExceptionalOnly)
            F[2] += 1.5 * Q, F[5] += 1.35 * Q;
        for (int k = 6; k <= 9; ++k)
            F[k] += snow * Q;
        break;
    case 3:
        F[3] += 1.5 * Q, F[5] += 1.35 * Q;
        F[7] += psi(r, 2, 3) * Q, F[8] += psi(r, 1, 3) * Q, F[9] += psi(r, 2, 3) * Q;
        break;
    case 4:
        F[4] += 1.5 * Q, F[5] += 1.35 * Q;
        F[7] += psi(r, 2, 4) * Q, F[8] += psi(r, 2, 4) * Q, F[9] += psi(r, 1, 4) * Q;
        break;
    default: break;
    }
    const double beta = a / reach;
    for (int k = 1; k <= CombinationCount; ++k) {
        t.design(row, k, 1, end) = F[k];
        t.design(row, k, 2, end) = beta * F[k];
    }
    const double Ffi = G + firePsi1(m, action) * Q;
    t.fire(row, 1, end) = Ffi;
    t.fire(row, 2, end) = beta * Ffi;
    t.distance(row, end) = a;
}

void searchPointLoads(const Model& m, int kind, double reach, PointLoadTables t)
{
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        const auto& c = m.CantileverLoadTable;
        // Kind and side as they stand: a row with a fraction there is not
        // reduced, so its whole share stays in the shear.
        if (c(i, 2) != kind)
            continue;
        const double side = c(i, 1);
        const double x = c(i, 7);
        if (side == 1 && L1 > 0 && L1 - x <= reach)
            writeLoad(m, t, c, i, 1, 1, L1 - x, reach, 1.0);
        if (side == 2 && L2 > 0 && x <= reach)
            writeLoad(m, t, c, i, 2, 1, x, reach, 1.0);
    }
    for (int s = 1; s <= spanCountOf(m) && s + 2 <= PointLoadRows; ++s) {
        const double L = m.spanLength(s);
        if (!(L > 0))
            continue;
        for (int i = 1; i <= m.LoadCount; ++i) {
            const auto& l = m.LoadTable;
            if (l(i, 2) != kind || l(i, 1) != s)
                continue;
            const double x = l(i, 7);
            if (x <= reach)
                writeLoad(m, t, l, i, s + 2, 1, x, reach, (L - x) / L);
            if (x >= L - reach)
                writeLoad(m, t, l, i, s + 2, 2, L - x, reach, x / L);
        }
    }
}

} // namespace

std::vector<CheckSection> checkSections(const Model& m, double t, bool zeroWidthOnAxis)
{
    const AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    std::vector<CheckSection> v;
    if (!r.PointX.inRange(PointCount, n) || !r.CantileverPointX.inRange(PointCount, 2))
        return v;
    const auto distance = [&](int support, int member, int end) {
        const double w = supportWidth(m, support);
        if (zeroWidthOnAxis && w == 0)
            return 0.0;
        // A negative section or support width from a file would put the
        // section behind the support axis, where no point of the member
        // lies and the search would fall back to the member's other end:
        // the section stays on the axis.
        return std::max(0.0, m.ShearAtDistanceH && !flagged(m, member, end) ? t / 100 + w / 200 : w / 200);
    };
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;
    if (L1 > 0) {
        const double d = distance(1, 1, 1);
        const int j = intervalOf(r.CantileverPointX, 1, L1 - d);
        v.push_back({1, 1, j, d, L1 - r.CantileverPointX(j, 1)});
    }
    if (L2 > 0) {
        const double d = distance(n + 1, 2, 1);
        const int j = intervalOf(r.CantileverPointX, 2, L2 - d);
        v.push_back({2, 1, j, d, L2 - r.CantileverPointX(j, 2)});
    }
    for (int s = 1; s <= n; ++s) {
        const double L = m.spanLength(s);
        const double dl = distance(s, s + 2, 1), dr = distance(s + 1, s + 2, 2);
        const int jl = intervalOf(r.PointX, s, dl), jr = intervalOf(r.PointX, s, L - dr);
        v.push_back({s + 2, 1, jl, dl, r.PointX(jl, s)});
        v.push_back({s + 2, 2, jr, dr, L - r.PointX(jr, s)});
    }
    return v;
}

namespace {

// Whether the shear line at the check point holds the load: only a load
// beyond the point, seen from the support, is in it. A load standing on a
// point of a span counts to its left, so it is in the line of a span's left
// end and not in that of a right end; a cantilever's line holds a load on a
// point neither. Typed positions and the points may differ in the last
// digits, so a load this close to a point stands on it.
bool reachesSection(const common::Array<double, 2>& distance, const CheckSection& c)
{
    constexpr double onPoint = 1e-9; // m
    if (!distance.inRange(c.member, c.end))
        return false;
    const double a = distance(c.member, c.end);
    const bool spanLeftEnd = c.member >= 3 && c.end == 1;
    return spanLeftEnd ? a > c.pointDistance - onPoint : a > c.pointDistance + onPoint;
}

} // namespace

PointLoadShare nearSupportShare(const common::Array<double, 4>& table, const common::Array<double, 2>& distance,
                                const CheckSection& c, int combination)
{
    if (!table.inRange(c.member, combination, 2, c.end) || !reachesSection(distance, c))
        return {};
    return {std::abs(table(c.member, combination, 1, c.end)), std::abs(table(c.member, combination, 2, c.end))};
}

PointLoadShare nearSupportShare(const common::Array<double, 3>& fireTable, const common::Array<double, 2>& distance,
                                const CheckSection& c)
{
    if (!fireTable.inRange(c.member, 2, c.end) || !reachesSection(distance, c))
        return {};
    return {std::abs(fireTable(c.member, 1, c.end)), std::abs(fireTable(c.member, 2, c.end))};
}

void ComputeNearSupportPointLoads(Model& m)
{
    AnalysisResults& r = m.Results;
    using common::Bounds;
    for (auto* a : {&r.NearSupportPointLoadsZ, &r.NearSupportPointLoadsY})
        a->redim(Bounds{1, PointLoadRows}, Bounds{1, CombinationCount}, Bounds{1, 2}, Bounds{1, 2});
    for (auto* a : {&r.FireNearSupportPointLoadsZ, &r.FireNearSupportPointLoadsY})
        a->redim(Bounds{1, PointLoadRows}, Bounds{1, 2}, Bounds{1, 2});
    for (auto* a : {&r.NearSupportPointLoadDistanceZ, &r.NearSupportPointLoadDistanceY})
        a->redim(Bounds{1, PointLoadRows}, Bounds{1, 2});
    if (!m.ReduceNearSupportLoads || !m.HasPointLoadsNearSupports)
        return;
    searchPointLoads(m, 1, 2.5 * m.SectionHeight / 100,
                     {r.NearSupportPointLoadsZ, r.FireNearSupportPointLoadsZ, r.NearSupportPointLoadDistanceZ});
    searchPointLoads(m, 6, 2.5 * m.SectionWidth / 100,
                     {r.NearSupportPointLoadsY, r.FireNearSupportPointLoadsY, r.NearSupportPointLoadDistanceY});
}

void FindGoverningShearCombinations(Model& m)
{
    AnalysisResults& r = m.Results;
    using common::Bounds;
    r.GoverningShearForces.redim(Bounds{1, CombinationCount}, Bounds{1, 2}, Bounds{1, 2});
    r.ReducedPointLoadUsed.redim(Bounds{1, CombinationCount});
    r.ShearWithReducedPointLoad = false;
    const int n = spanCountOf(m);
    if (!r.ShearCombinationsZ.inRange(PointCount, n + 2, CombinationCount, 2)
        || !r.ShearCombinationsY.inRange(PointCount, n + 2, CombinationCount, 2))
        return;
    struct Pass {
        double t;
        const common::Array<double, 4>& line;
        const common::Array<double, 4>& loads;
        const common::Array<double, 2>& distance;
        const common::Array<double, 4>& otherLine;
        const common::Array<double, 4>& otherLoads;
        const common::Array<double, 2>& otherDistance;
    };
    const Pass passes[2] = {
        {m.SectionHeight, r.ShearCombinationsZ, r.NearSupportPointLoadsZ, r.NearSupportPointLoadDistanceZ,
         r.ShearCombinationsY, r.NearSupportPointLoadsY, r.NearSupportPointLoadDistanceY},
        {m.SectionWidth, r.ShearCombinationsY, r.NearSupportPointLoadsY, r.NearSupportPointLoadDistanceY,
         r.ShearCombinationsZ, r.NearSupportPointLoadsZ, r.NearSupportPointLoadDistanceZ},
    };
    for (int axis = 1; axis <= 2; ++axis) {
        const Pass& p = passes[axis - 1];
        const std::vector<CheckSection> sections = checkSections(m, p.t, true);
        for (int k = 1; k <= CombinationCount; ++k)
            for (const CheckSection& c : sections) {
                const PointLoadShare own = nearSupportShare(p.loads, p.distance, c, k);
                const PointLoadShare other = nearSupportShare(p.otherLoads, p.otherDistance, c, k);
                for (int side = 1; side <= 2; ++side) {
                    const double V = std::abs(p.line(c.point, c.member, k, side)) - own.full + own.reduced;
                    if (!(V > r.GoverningShearForces(k, 1, axis)))
                        continue;
                    r.GoverningShearForces(k, 1, axis) = V;
                    if (own.reduced != 0)
                        r.ReducedPointLoadUsed(k) = -1;
                    const double mo = std::max(std::abs(p.otherLine(c.point, c.member, k, 1)),
                                               std::abs(p.otherLine(c.point, c.member, k, 2)));
                    r.GoverningShearForces(k, 2, axis) = std::max(0.0, mo - other.full + other.reduced);
                }
            }
    }
}

} // namespace timberbeam
