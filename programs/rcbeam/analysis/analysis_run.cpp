#include "programs/rcbeam/analysis/analysis_run.h"

#include <cmath>

namespace rcbeam {

double concreteModulus(int cls, double dryDensity)
{
    static const double e[9] = {2180.2, 2341.7, 2491.4, 2666.3, 2830.9, 2987.8, 3138.7, 3284.6, 3426.6};
    const int c = cls > 9 ? cls - 9 : cls;
    if (c < 1 || c > 9)
        return 0;
    double v = e[c - 1];
    if (cls > 9)
        v *= (dryDensity / 2200) * (dryDensity / 2200);
    return v;
}

namespace {

double mac(double y)
{
    return y > 0 ? y : 0;
}

// EI·w [kN·m³] of a simply supported span at x under one load.
double spanLoadDeflection(const CaseLoad& l, double L, double x)
{
    double A = 0;
    auto F = [&](double t) -> double {
        switch (l.kind) {
        case 1: return l.left * std::pow(mac(t - l.x), 3) / 6;
        case 3: return -l.left * std::pow(mac(t - l.x), 2) / 2;
        case 5: {
            const double c = l.length, e = l.x + c, dq = l.right - l.left;
            return l.left * std::pow(mac(t - l.x), 4) / 24 + dq * std::pow(mac(t - l.x), 5) / (120 * c)
                - l.right * std::pow(mac(t - e), 4) / 24 - dq * std::pow(mac(t - e), 5) / (120 * c);
        }
        default: return 0;
        }
    };
    switch (l.kind) {
    case 1: A = l.left * (L - l.x) / L; break;
    case 3:
        if (!(l.x > 0 && l.x < L))
            return 0;
        A = -l.left / L;
        break;
    case 5: {
        // A load of no length has no resultant.
        if (l.length <= 0)
            return 0;
        const double c = l.length, b = L - (l.x + c), dq = l.right - l.left;
        A = (l.left * c * (b + c / 2) + dq * (c / 2) * (b + c / 3)) / L;
        break;
    }
    case 2:
    case 4: {
        const double xi = x / L, xp = 1 - xi;
        return std::pow(L, 4) / 360
            * (l.left * xp * (7 - 10 * xp * xp + 3 * std::pow(xp, 4))
               + l.right * xi * (7 - 10 * xi * xi + 3 * std::pow(xi, 4)));
    }
    default: return 0;
    }
    const double C = (A * L * L * L / 6 - F(L)) / L;
    return C * x - A * x * x * x / 6 + F(x);
}

// EI·w of a cantilever clamped at lc, x from the free end.
double cantileverLoadDeflection(const CaseLoad& l, int side, double lc, double x)
{
    const double sigma = side == 1 ? 1 : -1;
    const double qt = side == 1 ? l.left : l.right, qs = side == 1 ? l.right : l.left;
    auto uniform = [&](double q) { return q / 24 * (std::pow(x, 4) - 4 * lc * lc * lc * x + 3 * std::pow(lc, 4)); };
    switch (l.kind) {
    case 2: return uniform(l.left);
    case 4:
        return uniform(qt) + (qs - qt) / (120 * lc) * (std::pow(x, 5) - 5 * std::pow(lc, 4) * x + 4 * std::pow(lc, 5));
    case 1:
    case 3:
    case 5: {
        double a = l.x, qa = l.left, qe = l.right;
        if (l.kind == 5 && side == 2) {
            a = l.x - l.length;
            qa = l.right;
            qe = l.left;
        }
        const double c = l.length, e = a + c, dq = qe - qa;
        if (l.kind == 5 && c <= 0)
            return 0;
        auto F = [&](double t) -> double {
            if (l.kind == 1)
                return l.left * std::pow(mac(t - a), 3) / 6;
            if (l.kind == 3)
                return -sigma * l.left * std::pow(mac(t - a), 2) / 2;
            return qa * std::pow(mac(t - a), 4) / 24 + dq * std::pow(mac(t - a), 5) / (120 * c)
                - qe * std::pow(mac(t - e), 4) / 24 - dq * std::pow(mac(t - e), 5) / (120 * c);
        };
        auto dF = [&](double t) -> double {
            if (l.kind == 1)
                return l.left * std::pow(mac(t - a), 2) / 2;
            if (l.kind == 3)
                return -sigma * l.left * mac(t - a);
            return qa * std::pow(mac(t - a), 3) / 6 + dq * std::pow(mac(t - a), 4) / (24 * c)
                - qe * std::pow(mac(t - e), 3) / 6 - dq * std::pow(mac(t - e), 4) / (24 * c);
        };
        return F(x) - F(lc) + dF(lc) * (lc - x);
    }
    default: return 0;
    }
}

} // namespace

void computeDeflectionLine(const Model& m, AnalysisState& s)
{
    DeflectionResults& o = s.deflection;
    o = DeflectionResults{};
    const BeamResults& r = s.run.results;
    const int n = m.SpanCount;
    o.DeflectionLine.redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, 2});
    o.SpanMaxDeflection.redim(Bounds{1, n});
    o.SpanMaxDeflectionX.redim(Bounds{1, n});
    o.CantileverMaxDeflection.redim(Bounds{1, 2});
    if (!r.computed || n < 1)
        return;
    const double E = concreteModulus(m.ConcreteClass, m.DryDensity);
    o.ConcreteModulus = E;
    if (E == 0)
        return;
    const int cases = r.loadCases.count();
    Array<double, 3> f(Bounds{0, PointCount}, Bounds{1, cases}, Bounds{1, n + 2});
    for (int sp = 1; sp <= n; ++sp) {
        double I = m.SectionInertias.inRange(sp) ? m.SectionInertias(sp) : 0;
        if (I == 0)
            I = 0.0000001;
        const double L = m.SpanData(sp, 1);
        if (L <= 0)
            continue;
        for (int c = 1; c <= cases; ++c) {
            const LoadCase& lc = r.loadCases.at(c);
            const double ml = r.SpanMoments(0, sp, c), mr = r.SpanMoments(PointCount, sp, c);
            for (int i = 1; i <= PointCount; ++i) {
                const double xi = double(i) / PointCount, xp = 1 - xi, x = r.PointX(i, sp);
                double w = L * L / 6 * (ml * (xp - xp * xp * xp) + mr * (xi - xi * xi * xi));
                for (const CaseLoad& l : lc.spanLoads)
                    if (l.member == sp)
                        w += spanLoadDeflection(l, L, x);
                if (lc.beamLoad != 0)
                    w += lc.beamLoad * std::pow(L, 4) / 360
                        * (xp * (7 - 10 * xp * xp + 3 * std::pow(xp, 4))
                           + xi * (7 - 10 * xi * xi + 3 * std::pow(xi, 4)));
                f(i, c, sp) = 1e6 * w / (E * I);
            }
        }
    }
    for (int side = 1; side <= 2; ++side) {
        const double lk = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        if (lk <= 0)
            continue;
        const int mem = n + side, sp = side == 1 ? 1 : n;
        const double Ic = m.SectionInertias.inRange(mem) ? m.SectionInertias(mem) : 0;
        const double b0 = m.CantileverSections(side == 1 ? 1 : 3), h0 = m.CantileverSections(side == 1 ? 2 : 4);
        const double Iw = b0 * h0 * h0 * h0 / 12;
        const double Ls = m.SpanData(sp, 1);
        if (Iw == 0 || Ls <= 0)
            continue;
        for (int c = 1; c <= cases; ++c) {
            const LoadCase& lc = r.loadCases.at(c);
            // The rotation at the support from the chord of the span's first
            // (last) grid step.
            const double df = side == 1 ? f(1, c, sp) - f(0, c, sp) : f(PointCount - 1, c, sp) - f(PointCount, c, sp);
            const double R = df * E * Ic / 1e6 / (Ls / PointCount);
            for (int i = 0; i <= PointCount; ++i) {
                const double x = i * lk / PointCount;
                double w = -(1 - double(i) / PointCount) * lk * R;
                if (lc.beamLoad != 0)
                    w += lc.beamLoad / 24 * (std::pow(x, 4) - 4 * lk * lk * lk * x + 3 * std::pow(lk, 4));
                for (const CaseLoad& l : lc.cantileverLoads)
                    if (l.member == side)
                        w += cantileverLoadDeflection(l, side, lk, x);
                f(i, c, mem) = 1e6 * w / (E * Iw);
            }
        }
    }
    for (int mem = 1; mem <= n + 2; ++mem) {
        if ((mem == n + 1 && m.LeftCantileverLength <= 0) || (mem == n + 2 && m.RightCantileverLength <= 0))
            continue;
        for (int i = 0; i <= PointCount; ++i) {
            double lo = 0, hi = 0, g = 0;
            for (int c = 1; c <= cases; ++c) {
                const double v = f(i, c, mem);
                if (r.loadCases.at(c).category == 1)
                    g += v;
                else if (v < 0)
                    lo += v;
                else if (v > 0)
                    hi += v;
            }
            o.DeflectionLine(i, mem, 1) = lo + g;
            o.DeflectionLine(i, mem, 2) = hi + g;
        }
    }
    for (int sp = 1; sp <= n; ++sp) {
        const double L = m.SpanData(sp, 1);
        for (int i = 0; i <= PointCount; ++i)
            for (int k : {2, 1}) {
                const double v = o.DeflectionLine(i, sp, k);
                if (std::abs(v) >= std::abs(o.SpanMaxDeflection(sp))) {
                    o.SpanMaxDeflection(sp) = v;
                    o.SpanMaxDeflectionX(sp) = i * L / PointCount;
                }
                if (std::abs(v) >= o.MaxAbsDeflection)
                    o.MaxAbsDeflection = std::abs(v);
            }
    }
    for (int i = 0; i <= PointCount; ++i)
        for (int side = 1; side <= 2; ++side)
            for (int k : {2, 1}) {
                const double v = o.DeflectionLine(i, n + side, k);
                if (std::abs(v) > std::abs(o.CantileverMaxDeflection(side)))
                    o.CantileverMaxDeflection(side) = v;
                if (std::abs(v) > o.MaxAbsDeflection)
                    o.MaxAbsDeflection = std::abs(v);
            }
}

void RunBeamAnalysis(Model& m, AnalysisState& s, const std::function<void()>& transferInput)
{
    if (transferInput)
        transferInput();
    const bool loaded
        = m.BeamLoadG != 0 || m.BeamLoadQ != 0 || m.LoadCount != 0 || m.CantileverLoadCount != 0 || m.SelfWeightOn != 0;
    if (!loaded || m.SpanCount < 1)
        return;
    m.AnalysisCurrent = 0;
    m.DesignCurrent = 0;
    s.run = BeamAnalysisRun{};
    s.run.results = runBeamAnalysis(m);
    s.run.envelopes = computeEnvelopes(m, s.run.results);
    computeDeflectionLine(m, s);
    finishSupportForces(m, s.run.results);
    m.AnalysisCurrent = -1;
    if (s.DesignAborted == 1)
        m.AnalysisCurrent = 0;
}

} // namespace rcbeam
