#include "programs/planeframe/analysis/end_forces.h"

#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/stiffness_solver.h"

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
                d.BarEndDisplacementsGlobal(j, b) = solution(s, code);
        }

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
    for (int b = 1; b <= bars; ++b) {
        if (!s.LocalBarStiffness.inRange(6, 6, b) || !d.BarEndDisplacementsLocal.inRange(6, b))
            continue;
        formed[std::size_t(b)] = 1;
        for (int j = 1; j <= 6; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= 6; ++k)
                sum += s.LocalBarStiffness(j, k, b) * d.BarEndDisplacementsLocal(k, b);
            ku[std::size_t(b)][std::size_t(j - 1)] = sum;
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
