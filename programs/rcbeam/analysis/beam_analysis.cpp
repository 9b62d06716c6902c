#include "programs/rcbeam/analysis/beam_analysis.h"

#include "common/core/partial_factors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rcbeam {

double sectionInertia(double b0, double h0, double bpo, double hpo)
{
    if (bpo == b0 || bpo <= 0 || hpo <= 0)
        return b0 * h0 * h0 * h0 / 12.0;
    // Flange on top, web centred below it, y from the underside.
    const double l = bpo / 2 - b0 / 2, r = bpo / 2 + b0 / 2, f = h0 - hpo;
    const std::array<std::array<double, 2>, 9> p = {{{0, h0}, {0, f}, {l, f}, {l, 0}, {r, 0}, {r, f}, {bpo, f}, {bpo, h0}, {0, h0}}};
    double a = 0, s = 0, i0 = 0;
    for (std::size_t k = 1; k < p.size(); ++k) {
        const double c = p[k - 1][0] * p[k][1] - p[k][0] * p[k - 1][1];
        const double y0 = p[k - 1][1], y1 = p[k][1];
        a += 0.5 * c;
        s += c * (y0 + y1) / 6;
        i0 += c * ((y0 + y1) * (y0 + y1) - y0 * y1) / 12;
    }
    if (a == 0)
        return 0;
    const double yc = s / a;
    return std::abs(i0 - yc * yc * a);
}

namespace {

double spanInertia(const Model& m, int span)
{
    return sectionInertia(m.SpanSections(span, 1), m.SpanSections(span, 2), m.SpanSections(span, 3),
                          m.SpanSections(span, 4));
}

double cantileverInertia(const Model& m, int side)
{
    const auto& c = m.CantileverSections;
    return side == 1 ? sectionInertia(c(1), c(2), c(5), c(6)) : sectionInertia(c(3), c(4), c(7), c(8));
}

struct ColumnSet {
    double lowerI, upperI, lowerH, upperH;
    double arrangement, farEnds; // the left end's codes are numbers as a file holds them
};

ColumnSet columns(const Model& m, int side)
{
    auto inertia = [](double w, double d) { return w * d * d * d / 12.0; };
    if (side == 1)
        return {inertia(m.LeftLowerColumnWidth, m.LeftLowerColumnDepth),
                inertia(m.LeftUpperColumnWidth, m.LeftUpperColumnDepth),
                m.LeftLowerColumnHeight,
                m.LeftUpperColumnHeight,
                m.LeftColumnArrangement,
                m.LeftColumnFarEnds};
    return {inertia(m.RightLowerColumnWidth, m.RightLowerColumnDepth),
            inertia(m.RightUpperColumnWidth, m.RightUpperColumnDepth),
            double(m.RightLowerColumnHeight),
            m.RightUpperColumnHeight,
            double(m.RightColumnArrangement),
            double(m.RightColumnFarEnds)};
}

// The columns' term b at the far end of a single span, c EI/H: it enters
// r = a / (a + b), where a larger b leaves the restrained end less fixity,
// so pinned far ends take c = 4 and fixed ones c = 3.
double columnStiffness(const Model& m, int side)
{
    const ColumnSet c = columns(m, side);
    const double f = c.farEnds == 1 ? 4.0 : 3.0;
    const double lower = c.lowerH > 0 ? f * c.lowerI / c.lowerH : 0;
    const double upper = c.upperH > 0 ? f * c.upperI / c.upperH : 0;
    if (c.arrangement == 1)
        return lower;
    if (c.arrangement == 2)
        return upper;
    return lower + upper;
}

int endCondition(const Model& m, int side) { return side == 1 ? m.LeftEndCondition : m.RightEndCondition; }

bool restrained(int cond) { return cond == 3 || cond == 4; }

} // namespace

RestraintSpan restraintSpan(const Model& m, int side)
{
    RestraintSpan r;
    const int n = m.SpanCount;
    const double i1 = spanInertia(m, 1);
    if (i1 <= 0 || n < 1)
        return r;
    const int cond = endCondition(m, side);
    if (cond == 3) {
        const ColumnSet c = columns(m, side);
        r.farEnd = c.farEnds == 1 ? 0 : 1;
        double isub = c.lowerI + c.upperI, len = (c.lowerH + c.upperH) / 2;
        if (c.arrangement == 1) {
            isub = c.lowerI;
            len = c.lowerH;
        } else if (c.arrangement == 2) {
            isub = c.upperI;
            len = c.upperH;
        }
        r.length = len;
        r.stiffness = isub / i1;
        return r;
    }
    if (cond != 4)
        return r;
    r.farEnd = 0;
    const double p = side == 1 ? m.LeftRestraintPercent : double(m.RightRestraintPercent);
    if (p <= 0) {
        r.length = 20;
        r.stiffness = 1e-7 / i1;
        return r;
    }
    if (p >= 100) {
        r.length = 0.5;
        r.stiffness = 1e9 / i1;
        return r;
    }
    const int s = side == 1 ? 1 : n;
    const int t = side == 1 ? 2 : n - 1;
    const int otherSide = side == 1 ? 2 : 1;
    const int other = endCondition(m, otherSide);
    const double is = spanInertia(m, s), ls = m.SpanData(s, 1);
    const double a = 12 * is / (ls * (4 - p / 100));
    double k = 0;
    auto fromRatio = [&](double ratio) { return 12 * is / (ls * (4 - ratio)); };
    if (n == 1) {
        if (other == 0) {
            k = 3 * is / ls;
        } else if (other == 1) {
            k = 4 * is / ls;
        } else if (other == 2) {
            const double lc = otherSide == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
            const double b = lc > 0 ? 3 * cantileverInertia(m, otherSide) / lc : 0;
            k = fromRatio(std::min(a / (a + b), 1.0));
        } else if (other == 3) {
            k = fromRatio(a / (a + columnStiffness(m, otherSide)));
        } else {
            const double po = otherSide == 1 ? m.LeftRestraintPercent : double(m.RightRestraintPercent);
            k = fromRatio(po / 100);
        }
    } else {
        const double it = spanInertia(m, t), lt = m.SpanData(t, 1);
        const double b = (n == 2 && other == 0 ? 3.0 : 4.0) * it / lt;
        k = fromRatio(a / (a + b));
    }
    const float ksub = float(k / (1 - p / 100) - k);
    if (ksub <= 0)
        return r;
    r.stiffness = n == 1 ? 1.0 : (n == 2 ? 1.15 : 1.3);
    r.length = 12 * i1 / ((4 - p / 100) * double(ksub));
    return r;
}

namespace {

bool isLoaded(const Model& m)
{
    return m.BeamLoadG != 0 || m.BeamLoadQ != 0 || m.LoadCount != 0 || m.CantileverLoadCount != 0 ||
           m.SelfWeightOn != 0;
}

struct RunSystem {
    BeamSystem sys;
    int offset = 0; // 1 with a left substitute span
    bool rightSub = false;
};

RunSystem buildSystem(const Model& m)
{
    RunSystem r;
    const int n = m.SpanCount;
    const bool leftSub = restrained(m.LeftEndCondition);
    r.rightSub = restrained(m.RightEndCondition);
    r.offset = leftSub ? 1 : 0;
    BeamSystem& s = r.sys;
    s.spanCount = n + r.offset + (r.rightSub ? 1 : 0);
    s.length.assign(std::size_t(s.spanCount + 1), 0.0);
    s.stiffness = s.length;
    const double i1 = spanInertia(m, 1);
    for (int i = 1; i <= n; ++i) {
        s.length[std::size_t(i + r.offset)] = m.SpanData(i, 1);
        s.stiffness[std::size_t(i + r.offset)] = i1 > 0 ? spanInertia(m, i) / i1 : 1.0;
    }
    s.leftEnd = m.LeftEndCondition;
    s.rightEnd = m.RightEndCondition;
    if (leftSub) {
        const RestraintSpan rs = restraintSpan(m, 1);
        s.length[1] = rs.length;
        s.stiffness[1] = rs.stiffness;
        s.leftEnd = rs.farEnd;
    }
    if (r.rightSub) {
        const RestraintSpan rs = restraintSpan(m, 2);
        s.length[std::size_t(s.spanCount)] = rs.length;
        s.stiffness[std::size_t(s.spanCount)] = rs.stiffness;
        s.rightEnd = rs.farEnd;
    }
    s.leftCantilever = m.LeftEndCondition == 2 ? m.LeftCantileverLength : 0;
    s.rightCantilever = m.RightEndCondition == 2 ? m.RightCantileverLength : 0;
    s.selfWeightOn = m.SelfWeightOn != 0;
    return r;
}

// Solves every load case and stores its lines in the entered numbering.
void solvePass(const Model& m, const LoadCaseTable& generated, bool withStripLoads, BeamResults& res)
{
    const RunSystem rs = buildSystem(m);
    const BeamSystem& sys = rs.sys;
    const int n = m.SpanCount, off = rs.offset, ns = sys.spanCount;
    LoadCaseTable work = generated;
    for (LoadCase& c : work.cases)
        for (CaseLoad& l : c.spanLoads)
            l.member += off;
    // The beam-wide permanent load stays off the substitute spans.
    LoadCase& perm = work.at(work.permanentCase());
    const double w = -(m.BeamLoadG + (withStripLoads ? m.StripLoadG : 0.0));
    if (w != 0) {
        if (off)
            perm.spanLoads.push_back(CaseLoad{1, 2, 0, sys.length[1], w, w});
        if (rs.rightSub)
            perm.spanLoads.push_back(CaseLoad{ns, 2, 0, sys.length[std::size_t(ns)], w, w});
    }
    std::array<double, PointCount + 1> mo{}, sh{};
    for (int c = 1; c <= work.count(); ++c) {
        LoadCase& lc = work.at(c);
        const CaseSolution sol = solveSupportMoments(sys, lc);
        for (int i = 1; i <= n + 1; ++i) {
            res.SupportMoments(i, c) = sol.supportMoments[std::size_t(i + off)];
            res.SpanStartShears(i, c) = sol.startShears[std::size_t(i + off)];
            res.SpanEndShears(i, c) = sol.endShears[std::size_t(i + off)];
            res.CaseSupportForces(i, c) = sol.supportForces[std::size_t(i + off)];
        }
        if (off)
            res.CaseSupportForces(1, c) += sol.supportForces[1];
        if (rs.rightSub)
            res.CaseSupportForces(n + 1, c) += sol.supportForces[std::size_t(ns + 1)];
        for (int j = 1; j <= n; ++j) {
            spanForces(sys, lc, sol, j + off, mo.data(), sh.data());
            for (int i = 0; i <= PointCount; ++i) {
                res.SpanMoments(i, j, c) = mo[std::size_t(i)];
                res.SpanShears(i, j, c) = sh[std::size_t(i)];
            }
        }
        for (int side = 1; side <= 2; ++side) {
            if ((side == 1 ? sys.leftCantilever : sys.rightCantilever) <= 0)
                continue;
            cantileverForces(sys, lc, side, mo.data(), sh.data());
            for (int i = 0; i <= PointCount; ++i) {
                res.CantileverMoments(i, side, c) = mo[std::size_t(i)];
                res.CantileverShears(i, side, c) = sh[std::size_t(i)];
            }
        }
    }
    for (int j = 1; j <= n; ++j)
        for (int i = 0; i <= PointCount; ++i)
            res.PointX(i, j) = i * (m.SpanData(j, 1) / PointCount);
    for (int side = 1; side <= 2; ++side) {
        const double lc = side == 1 ? sys.leftCantilever : sys.rightCantilever;
        for (int i = 0; i <= PointCount; ++i)
            res.CantileverPointX(i, side) = i * (lc / PointCount);
    }
}

bool summedOverSpans(const Model& m, int t) { return (t == 6 || t == 7 || t == 8) && !m.SnowWindPerSpan; }

void computeSupportForces(const Model& m, BeamResults& r)
{
    const int ns = m.SpanCount + 1, p = r.caseCount;
    r.SupportForcesMax.redim(Bounds{1, ns}, Bounds{1, 13});
    r.SupportForcesMin.redim(Bounds{1, ns}, Bounds{1, 13});
    r.SupportForceSums.redim(Bounds{1, ns}, Bounds{1, 2});
    r.SupportForceExtremes.redim(Bounds{1, ns}, Bounds{1, 2});
    r.SupportForcesQMin.redim(Bounds{1, ns});
    r.SupportForceTotals.redim(Bounds{1, ns});
    auto collect = [&](double v, int t, double& mx, double& mn) {
        if (summedOverSpans(m, t)) {
            mx += v;
            mn += v;
        } else if (v > 0) {
            mx += v;
        } else if (v < 0) {
            mn += v;
        }
    };
    for (int i = 1; i <= ns; ++i) {
        for (int c = 1; c < p; ++c) {
            const int t = r.loadCases.at(c).actionType;
            if (t >= 1 && t <= 13)
                collect(r.CaseSupportForces(i, c), t, r.SupportForcesMax(i, t), r.SupportForcesMin(i, t));
        }
        const double g = r.CaseSupportForces(i, p);
        r.SupportForceSums(i, 1) = g;
        r.SupportForceExtremes(i, 1) = g;
        r.SupportForceExtremes(i, 2) = g;
        for (int t = 1; t <= 13; ++t) {
            if (r.SupportForcesMin(i, t) < 0) {
                r.SupportForceExtremes(i, 1) += r.SupportForcesMin(i, t);
                r.SupportForcesQMin(i) += r.SupportForcesMin(i, t);
            }
            if (r.SupportForcesMax(i, t) > 0) {
                r.SupportForceExtremes(i, 2) += r.SupportForcesMax(i, t);
                r.SupportForceSums(i, 2) += r.SupportForcesMax(i, t);
            }
        }
        for (int c = 1; c <= p; ++c)
            r.SupportForceTotals(i) += r.CaseSupportForces(i, c);
    }
    r.EndMomentsMax.redim(Bounds{1, 2}, Bounds{1, 13});
    r.EndMomentsMin.redim(Bounds{1, 2}, Bounds{1, 13});
    r.EndMomentSums.redim(Bounds{1, 2}, Bounds{1, 2});
    r.EndMomentMinSum.redim(Bounds{1, 2});
    const int n = m.SpanCount;
    for (int e = 1; e <= 2; ++e) {
        const int cond = endCondition(m, e);
        if (cond != 1 && cond != 3)
            continue;
        auto endMoment = [&](int c) { return e == 1 ? r.SpanMoments(0, 1, c) : r.SpanMoments(PointCount, n, c); };
        r.EndMomentSums(e, 1) = endMoment(p);
        for (int c = 1; c < p; ++c) {
            const int t = r.loadCases.at(c).actionType;
            if (t >= 1 && t <= 13)
                collect(endMoment(c), t, r.EndMomentsMax(e, t), r.EndMomentsMin(e, t));
        }
        for (int t = 1; t <= 13; ++t) {
            r.EndMomentSums(e, 2) += r.EndMomentsMax(e, t);
            r.EndMomentMinSum(e) += r.EndMomentsMin(e, t);
        }
    }
}

void computeSupportPressures(const Model& m, BeamResults& r)
{
    const int n = m.SpanCount, ns = n + 1;
    r.SupportPressureForces.redim(Bounds{1, ns});
    r.SupportPressures.redim(Bounds{1, ns});
    auto width = [&](int i) -> double {
        const auto& cs = m.CantileverSections;
        if (i == 1) {
            double b = m.SpanSections(1, 1);
            if (m.LeftCantileverLength != 0 && cs(1) < b)
                b = cs(1);
            return b;
        }
        if (i == ns) {
            double b = m.SpanSections(n, 1);
            if (m.RightCantileverLength != 0 && cs(3) < b)
                b = cs(3);
            return b;
        }
        return std::min(m.SpanSections(i - 1, 1), m.SpanSections(i, 1));
    };
    for (int i = 1; i <= ns; ++i) {
        // A lifting permanent force relieves the support: it enters once.
        const double fd = common::permanentOnUpper(r.SupportForceSums(i, 1)) + 1.5 * r.SupportForceSums(i, 2);
        r.SupportPressureForces(i) = fd;
        if (fd < 0) {
            r.SupportPressures(i) = -1;
            continue;
        }
        const double a = (i >= m.SupportWidths.lbound() && i <= m.SupportWidths.ubound())
                             ? m.SupportWidths(i) / 100
                             : 0;
        const double b = width(i) / 100;
        if (a != 0 && b != 0)
            r.SupportPressures(i) = (fd / 1000) / (a * b);
    }
}

void allocate(const Model& m, BeamResults& r, int cases)
{
    const int n = m.SpanCount;
    const Bounds sup{0, n + 1}, cs{1, cases}, pts{0, PointCount};
    r.SupportMoments.redim(sup, cs);
    r.SpanStartShears.redim(sup, cs);
    r.SpanEndShears.redim(sup, cs);
    r.CaseSupportForces.redim(Bounds{1, n + 1}, cs);
    r.SpanMoments.redim(pts, Bounds{1, n}, cs);
    r.SpanShears.redim(pts, Bounds{1, n}, cs);
    r.PointX.redim(pts, Bounds{1, n});
    r.CantileverMoments.redim(pts, Bounds{1, 2}, cs);
    r.CantileverShears.redim(pts, Bounds{1, 2}, cs);
    r.CantileverPointX.redim(pts, Bounds{1, 2});
}

} // namespace

BeamResults runBeamAnalysis(const Model& m)
{
    BeamResults r;
    if (!isLoaded(m) || m.SpanCount < 1)
        return r;
    r.spanCount = m.SpanCount;
    r.loadCases = buildLoadCases(m, true);
    r.caseCount = r.loadCases.count();
    allocate(m, r, r.caseCount);
    solvePass(m, r.loadCases, true, r);
    if (m.StripLoadG == 0 && m.StripLoadQ == 0)
        computeSupportForces(m, r);
    r.computed = true;
    return r;
}

void finishSupportForces(const Model& m, BeamResults& r)
{
    if (!r.computed)
        return;
    if (m.StripLoadG != 0 || m.StripLoadQ != 0) {
        // Support forces and bearing pressures leave the strip loads out.
        solvePass(m, buildLoadCases(m, false), false, r);
        computeSupportForces(m, r);
    }
    computeSupportPressures(m, r);
}

} // namespace rcbeam
