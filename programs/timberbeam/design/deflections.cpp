#include "programs/timberbeam/design/deflections.h"
#include "programs/timberbeam/design/checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timberbeam {

using common::Bounds;

namespace {

int spanCountOf(const Model& m)
{
    return std::clamp<int>(m.SpanCount, 1, MaxSpans);
}

// E I [kNm²] of slot k: the loads in z bend about y, those in y about z.
double stiffness(const Model& m, int k)
{
    const int N = 4 * (spanCountOf(m) + 2);
    const bool aboutZ = (k > N && k <= 2 * N) || k == m.LoadCaseCount - 1;
    const double I = aboutZ ? m.Results.SectionIz : m.Results.SectionIy;
    return m.ElasticModulusKnCm2 * I / 1e4;
}

// E I w of a simply supported span under one load, x from the left support;
// L4 = L^4.
double spanLoadLine(const beams::CaseLoad& q, double L, double L4, double x)
{
    const double xi = x / L, eta = 1 - xi;
    const auto cube = [](double v) { return v * v * v; };
    switch (q.kind) {
    case 1: {
        const double P = q.left, a = q.x;
        const double A = P * (L - a) / L, C = (A * cube(L) / 6 - P * cube(L - a) / 6) / L;
        double w = -A * cube(x) / 6 + C * x;
        if (x > a)
            w += P * cube(x - a) / 6;
        return w;
    }
    case 3: {
        const double M = q.left, a = q.x;
        if (!(a > 0 && a < L))
            return 0;
        const double A = -M / L, C = (A * cube(L) / 6 + M * (L - a) * (L - a) / 2) / L;
        double w = -A * cube(x) / 6 + C * x;
        if (x > a)
            w -= M * (x - a) * (x - a) / 2;
        return w;
    }
    case 2:
    case 4: {
        const auto f = [](double u) { return u * (7 - 10 * u * u + 3 * u * u * u * u); };
        return L4 / 360 * (q.right * f(xi) + q.left * f(eta));
    }
    case 5: {
        const double p1 = q.left, p2 = q.right, a = q.x, c = q.length, b = a + c, e = L - b;
        if (!(c > 0))
            return 0;
        const double d = std::abs(p2 - p1);
        const double s = p2 >= p1 ? 1.0 : -1.0; // the ramp rises or falls
        const auto p4 = [](double v) { return v * v * v * v; };
        const auto p5 = [](double v) { return v * v * v * v * v; };
        const double A = p2 >= p1 ? ((c / 3 + e) * c * d / 2 + (c / 2 + e) * c * p1) / L
                                  : ((c / 2 + e) * c * p2 + (2 * c / 3 + e) * c * d / 2) / L;
        const double C = (-p1 * p4(L - a) / 24 - s * d * p5(L - a) / (120 * c) + p2 * p4(e) / 24
                          + s * d * p5(e) / (120 * c) + A * cube(L) / 6)
            / L;
        double w = -A * cube(x) / 6 + C * x;
        if (x > a)
            w += p1 * p4(x - a) / 24 + s * d * p5(x - a) / (120 * c);
        if (x > b)
            w += -p2 * p4(x - b) / 24 - s * d * p5(x - b) / (120 * c);
        return w;
    }
    default: return 0;
    }
}

// E I w of a cantilever fixed at x = Lc, x from the free end.
double cantileverUniform(double q, double Lc, double x)
{
    return q * std::pow(x, 4) / 24 - q * std::pow(Lc, 3) * x / 6 + q * std::pow(Lc, 4) / 8;
}
double cantileverRising(double p, double Lc, double x) // 0 at the free end, p at the support
{
    return p * std::pow(x, 5) / (120 * Lc) - p * std::pow(Lc, 3) * x / 24 + p * std::pow(Lc, 4) / 30;
}
double cantileverFalling(double p, double Lc, double x) // p at the free end, 0 at the support
{
    return p * std::pow(x, 4) / 24 - p * std::pow(x, 5) / (120 * Lc) - p * std::pow(Lc, 3) * x / 8
        + 11 * p * std::pow(Lc, 4) / 120;
}

double cantileverLoadLine(const beams::CaseLoad& q, int side, double Lc, double x)
{
    const auto cube = [](double v) { return v * v * v; };
    switch (q.kind) {
    case 1: {
        const double P = q.left, a = q.x;
        const double C1 = -P * (Lc - a) * (Lc - a) / 2, C0 = -P * cube(Lc - a) / 6 - Lc * C1;
        return C1 * x + C0 + (x >= a ? P * cube(x - a) / 6 : 0.0);
    }
    case 3: {
        const double M = q.left, a = q.x;
        const double C1 = M * (Lc - a), C0 = M * (Lc - a) * (Lc - a) / 2 - Lc * C1;
        return C1 * x + C0 - (x >= a ? M * (x - a) * (x - a) / 2 : 0.0);
    }
    case 2: return cantileverUniform(q.left, Lc, x);
    case 4: {
        const double qf = side == 1 ? q.left : q.right, qs = side == 1 ? q.right : q.left;
        if (qf == qs)
            return cantileverUniform(qf, Lc, x);
        if (qf == 0)
            return cantileverRising(qs, Lc, x);
        if (qs == 0)
            return cantileverFalling(qf, Lc, x);
        if (qf < qs)
            return cantileverUniform(qf, Lc, x) + cantileverRising(qs - qf, Lc, x);
        return cantileverUniform(qs, Lc, x) + cantileverFalling(qf - qs, Lc, x);
    }
    case 5: {
        const double c = q.length;
        if (!(c > 0))
            return 0;
        const double a = side == 1 ? q.x : q.x - c, b = a + c;
        const double ps = side == 1 ? q.left : q.right, pe = side == 1 ? q.right : q.left;
        const double d = std::abs(pe - ps), s = ps <= pe ? 1.0 : -1.0;
        const auto p4 = [](double v) { return v * v * v * v; };
        const auto p5 = [](double v) { return v * v * v * v * v; };
        const double C1 = -ps * cube(Lc - a) / 6 - s * d * p4(Lc - a) / (24 * c) + pe * cube(Lc - b) / 6
            + s * d * p4(Lc - b) / (24 * c);
        const double C0 = -ps * p4(Lc - a) / 24 - s * d * p5(Lc - a) / (120 * c) + pe * p4(Lc - b) / 24
            + s * d * p5(Lc - b) / (120 * c) - Lc * C1;
        double w = C1 * x + C0;
        if (x > a)
            w += ps * p4(x - a) / 24 + s * d * p5(x - a) / (120 * c);
        if (x > b)
            w += -pe * p4(x - b) / 24 - s * d * p5(x - b) / (120 * c);
        return w;
    }
    default: return 0;
    }
}

} // namespace

namespace {

// What every slot's line on one span shares at its points 1..500: x and the
// shape factors of the support moments (index 0 unused).
struct SpanPoints {
    double L = 0, L4 = 0, LL6 = 0;
    std::vector<double> x, left, right;
};

SpanPoints spanPoints(double L)
{
    SpanPoints sp;
    sp.L = L;
    sp.L4 = std::pow(L, 4);
    sp.LL6 = L * L / 6;
    sp.x.assign(PointCount + 1, 0.0);
    sp.left = sp.right = sp.x;
    for (int i = 1; i <= PointCount; ++i) {
        const double x = i * L / PointCount, xi = x / L, eta = 1 - xi;
        sp.x[std::size_t(i)] = x;
        sp.left[std::size_t(i)] = eta - eta * eta * eta;
        sp.right[std::size_t(i)] = xi - xi * xi * xi;
    }
    return sp;
}

// What every point of one slot's line on one span needs.
struct SpanSlot {
    double EI = 0, Ml = 0, Mr = 0;
    std::vector<beams::CaseLoad> onSpan; // the loads of the case on the span, in their order
};

// False when the slot or span has nothing to give.
bool spanSlot(const Model& m, int k, int s, double EI, SpanSlot& slot)
{
    const AnalysisResults& r = m.Results;
    const double L = m.spanLength(s);
    const int lc = r.ActiveLoadCases.inRange(k) ? r.ActiveLoadCases(k) : k;
    if (!(L > 0) || !(EI > 0) || lc < 1 || lc > r.LoadCases.count() || !r.SpanMoments.inRange(PointCount, s, lc))
        return false;
    const beams::LoadCase& c = r.LoadCases.at(lc);
    slot.EI = EI;
    slot.Ml = r.SpanMoments(0, s, lc);
    slot.Mr = r.SpanMoments(PointCount, s, lc);
    slot.onSpan.clear();
    for (const beams::CaseLoad& q : c.spanLoads)
        if (q.member == s)
            slot.onSpan.push_back(q);
    if (c.beamLoad != 0)
        slot.onSpan.push_back(beams::CaseLoad{s, 2, 0, 0, c.beamLoad, c.beamLoad});
    return true;
}

// w [cm] at point i (1..500).
double spanSlotPoint(const SpanPoints& sp, const SpanSlot& slot, int i)
{
    const std::size_t j = std::size_t(i);
    double S = sp.LL6 * (sp.left[j] * slot.Ml + sp.right[j] * slot.Mr);
    for (const beams::CaseLoad& q : slot.onSpan)
        S += spanLoadLine(q, sp.L, sp.L4, sp.x[j]);
    return 100 * S / slot.EI;
}

} // namespace

bool spanDeflectionOfSlot(const Model& m, int k, int s, double EI, std::vector<double>& w)
{
    w.assign(PointCount + 1, 0.0);
    SpanSlot slot;
    if (!spanSlot(m, k, s, EI, slot))
        return false;
    const SpanPoints sp = spanPoints(m.spanLength(s));
    for (int i = 1; i <= PointCount; ++i)
        w[std::size_t(i)] = spanSlotPoint(sp, slot, i);
    return true;
}

void ComputeDeflectionLine(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int cases = std::max<int>(m.LoadCaseCount, 1);
    r.SpanDeflections.redim(Bounds{0, PointCount}, Bounds{1, cases}, Bounds{1, n});
    r.CantileverDeflections.redim(Bounds{0, PointCount}, Bounds{1, cases}, Bounds{1, 2});
    r.SectionIy = m.SectionWidth * std::pow(m.SectionHeight, 3) / 12;
    r.SectionIz = m.SectionHeight * std::pow(m.SectionWidth, 3) / 12;
    const int caseCount = std::min<int>(m.LoadCaseCount, r.LoadCases.count());
    // Point by point through every slot and span: the lines hold a point's
    // slots and spans side by side.
    std::vector<SpanSlot> slotLines(std::size_t(std::max(caseCount, 0) * n));
    std::vector<char> given(slotLines.size(), 0);
    for (int k = 1; k <= caseCount; ++k)
        for (int s = 1; s <= n; ++s) {
            const std::size_t j = std::size_t((k - 1) * n + s - 1);
            given[j] = spanSlot(m, k, s, stiffness(m, k), slotLines[j]);
        }
    std::vector<SpanPoints> points(std::size_t(n + 1));
    for (int s = 1; s <= n; ++s)
        points[std::size_t(s)] = spanPoints(m.spanLength(s));
    for (int i = 1; i <= PointCount && caseCount >= 1; ++i) {
        // The slots and spans of point i lie side by side (sized above);
        // the row is range-checked at both ends.
        float* const row = &r.SpanDeflections(i, 1, 1);
        static_cast<void>(r.SpanDeflections(i, caseCount, n));
        for (std::size_t j = 0; j < slotLines.size(); ++j)
            if (given[j])
                row[j] = float(spanSlotPoint(points[j % std::size_t(n) + 1], slotLines[j], i));
    }
    for (int side = 1; side <= 2; ++side) {
        const double Lc = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        if (!(Lc > 0))
            continue;
        const int s = side == 1 ? 1 : n;
        const double L = m.spanLength(s);
        for (int k = 1; k <= caseCount; ++k) {
            const int lc = r.ActiveLoadCases.inRange(k) ? r.ActiveLoadCases(k) : k;
            if (lc < 1 || lc > r.LoadCases.count())
                continue;
            const beams::LoadCase& c = r.LoadCases.at(lc);
            const double EI = stiffness(m, k);
            if (!(EI > 0))
                continue;
            // The end rotation of the adjoining span: the difference quotient
            // of its deflection line over the interval at the support.
            double EItheta = 0;
            if (L > 0 && r.SpanDeflections.inRange(PointCount, k, s)) {
                const double h = L / PointCount;
                EItheta = side == 1
                    ? EI / 100 * (double(r.SpanDeflections(1, k, s)) - double(r.SpanDeflections(0, k, s))) / h
                    : -EI / 100
                        * (double(r.SpanDeflections(PointCount, k, s)) - double(r.SpanDeflections(PointCount - 1, k, s)))
                        / h;
            }
            for (int i = 0; i <= PointCount; ++i) {
                const double x = i * Lc / PointCount;
                double S = -Lc * EItheta * (PointCount - i) / PointCount;
                if (c.beamLoad != 0)
                    S += cantileverUniform(c.beamLoad, Lc, x);
                for (const beams::CaseLoad& q : c.cantileverLoads)
                    if (q.member == side)
                        S += cantileverLoadLine(q, side, Lc, x);
                r.CantileverDeflections(i, k, side) = 100 * S / EI;
            }
        }
    }
    ComputeFinalDeflections(m);
}

void DesignSteps::run(Step step, Model& m, int loadCase, int index)
{
    switch (step) {
    case Step::ComputeDeflectionLine: ComputeDeflectionLine(m); break;
    case Step::CheckVibration: CheckVibration(m); break;
    case Step::DesignTimberBeam: DesignTimberBeam(m); break;
    case Step::CheckBearingPressure: CheckBearingPressure(m); break;
    case Step::DesignForFire: DesignForFire(m); break;
    case Step::CheckDeflection: CheckDeflection(m); break;
    default: AnalysisSteps::run(step, m, loadCase, index); break;
    }
}

} // namespace timberbeam
