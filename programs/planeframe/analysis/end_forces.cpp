#include "programs/planeframe/analysis/end_forces.h"

#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/stiffness_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace planeframe {

namespace {

constexpr double kEndForceZero = 0.0001;

double solution(const SolverState& s, int code)
{
    if (code < 1 || code >= int(s.SolutionVector.size()))
        return 0.0;
    const double v = s.SolutionVector[std::size_t(code)];
    return std::isfinite(v) ? v : 0.0;
}

// The number of bars of a matrix array shaped (1..6, 1..6, 1..bars), or -1
// for any other shape.
int sixBySixBars(const Array<double, 3>& a)
{
    for (std::size_t d = 1; d <= 2; ++d)
        if (a.lbound(d) != 1 || a.ubound(d) != 6)
            return -1;
    return a.lbound(3) == 1 && a.ubound(3) >= 0 ? a.ubound(3) : -1;
}

} // namespace

void ComputeBarEndDisplacements(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const SolverState& s = a.solver;
    EndDisplacements& d = a.run.BarEnds;
    const int bars = std::max(m.barCount(), 0);
    d.BarEndDisplacementsGlobal.redim(Bounds{1, 6}, Bounds{1, bars});
    d.BarEndDisplacementsLocal.redim(Bounds{1, 6}, Bounds{1, bars});

    for (int b = 1; b <= bars; ++b)
        for (int j = 1; j <= 6; ++j) {
            const int code = s.DofCodesFree.inRange(j, b) ? s.DofCodesFree(j, b) : 0;
            if (code > 0)
                d.BarEndDisplacementsGlobal(j, b) = s.dofFactor(j, b) * solution(s, code);
        }

    if (const int n = sixBySixBars(s.BarTransformation); n >= 0) {
        // Bar after bar along the rows: each sum in the same order as below.
        const int formed = std::min(n, bars);
        const double* T = s.BarTransformation.raw().data();
        const double* D = d.BarEndDisplacementsGlobal.raw().data();
        double* out = d.BarEndDisplacementsLocal.raw().data();
        for (int j = 0; j < 6 && formed > 0; ++j) {
            double* sum = out + std::size_t(j) * std::size_t(bars);
            std::fill(sum, sum + formed, 0.0);
            for (int k = 0; k < 6; ++k) {
                const double* t = T + std::size_t(j * 6 + k) * std::size_t(n);
                const double* u = D + std::size_t(k) * std::size_t(bars);
                for (int b = 0; b < formed; ++b)
                    sum[b] += t[b] * u[b];
            }
        }
    } else {
        for (int b = 1; b <= bars; ++b) {
            if (!s.BarTransformation.inRange(6, 6, b))
                continue;
            for (int j = 1; j <= 6; ++j) {
                double sum = 0.0;
                for (int k = 1; k <= 6; ++k)
                    sum += s.BarTransformation(j, k, b) * d.BarEndDisplacementsGlobal(k, b);
                d.BarEndDisplacementsLocal(j, b) = sum;
            }
        }
    }

    // A released end has its own freedom, not the node's: it writes nothing.
    for (int b = 1; b <= bars; ++b) {
        const int nodes[2] = {barNode(m, BarStartNode, b), barNode(m, BarEndNode, b)};
        for (int e = 0; e < 2; ++e)
            for (int comp = 1; comp <= 3; ++comp) {
                const int j = 3 * e + comp;
                if (barEndReleased(m, BarHingeStartN + j - 1, b))
                    continue;
                if (!m.NodeDeformations.inRange(int(slot), comp, nodes[e]))
                    continue;
                const double v = d.BarEndDisplacementsGlobal(j, b);
                m.NodeDeformations(slot, comp, nodes[e]) = comp < 3 ? 100.0 * v : v;
            }
    }
}

void ComputeBarEndForces(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const SolverState& s = a.solver;
    const EndDisplacements& d = a.run.BarEnds;
    const int bars = std::max(m.barCount(), 0);

    std::vector<std::array<double, 6>> ku(std::size_t(bars + 1));
    std::vector<char> formed(std::size_t(bars + 1), 0);
    const Array<double, 2>& local = d.BarEndDisplacementsLocal;
    const int n = sixBySixBars(s.LocalBarStiffness);
    if (n >= 0 && local.lbound(1) == 1 && local.ubound(1) == 6 && local.lbound(2) == 1) {
        // Bar after bar along the rows: each sum in the same order as below.
        const int count = std::min({n, bars, local.ubound(2)});
        const std::size_t stride = std::size_t(std::max(local.ubound(2), 0));
        const double* K = s.LocalBarStiffness.raw().data();
        const double* D = local.raw().data();
        std::vector<double> sums(std::size_t(std::max(count, 0)));
        for (int j = 0; j < 6 && count > 0; ++j) {
            std::fill(sums.begin(), sums.end(), 0.0);
            for (int k = 0; k < 6; ++k) {
                const double* kk = K + std::size_t(j * 6 + k) * std::size_t(n);
                const double* u = D + std::size_t(k) * stride;
                for (int b = 0; b < count; ++b)
                    sums[std::size_t(b)] += kk[b] * u[b];
            }
            for (int b = 0; b < count; ++b)
                ku[std::size_t(b + 1)][std::size_t(j)] = sums[std::size_t(b)];
        }
        for (int b = 1; b <= count; ++b)
            formed[std::size_t(b)] = 1;
    } else {
        for (int b = 1; b <= bars; ++b) {
            if (!s.LocalBarStiffness.inRange(6, 6, b) || !local.inRange(6, b))
                continue;
            formed[std::size_t(b)] = 1;
            for (int j = 1; j <= 6; ++j) {
                double sum = 0.0;
                for (int k = 1; k <= 6; ++k)
                    sum += s.LocalBarStiffness(j, k, b) * local(k, b);
                ku[std::size_t(b)][std::size_t(j - 1)] = sum;
            }
        }
    }

    for (int b = 1; b <= bars; ++b) {
        // A bar without its matrix keeps what it held.
        if (!formed[std::size_t(b)] || !m.BarEndForces.inRange(int(slot), 6, b))
            continue;
        double F[6] = {};
        for (int j = 1; j <= 6; ++j)
            if (s.BarEquivalentEndForces.inRange(j, b))
                F[j - 1] = s.BarEquivalentEndForces(j, b);
        const double c = cellAt(m.BarCos, b), sn = cellAt(m.BarSin, b);
        const double f[6] = {c * F[0] - sn * F[1], sn * F[0] + c * F[1], F[2],
                             c * F[3] - sn * F[4], sn * F[3] + c * F[4], F[5]};
        const auto& k = ku[std::size_t(b)];
        double p[6];
        for (int j = 0; j < 6; ++j)
            p[j] = k[std::size_t(j)] - f[j];
        const double section[6] = {-p[0], -p[1], p[2], p[3], p[4], -p[5]};
        for (int j = 0; j < 6; ++j) {
            const double v = std::isfinite(section[j]) && std::fabs(section[j]) >= kEndForceZero ? section[j] : 0.0;
            m.BarEndForces(slot, j + 1, b) = Cell(v);
        }
    }
}

} // namespace planeframe
