#include "programs/planeframe/analysis/support_reactions.h"

#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/stiffness_solver.h"

#include <cmath>
#include <vector>

namespace planeframe {

namespace {

constexpr double kTurnedZero = 0.05;

bool held(const Model& m, int d, int node)
{
    return m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0.0;
}

float rotationOf(const Model& m, int node)
{
    return m.SupportRotation.inRange(node) ? m.SupportRotation(node) : 0.0f;
}

template <typename T>
T at(const Array<T, 2>& a, int i, int j)
{
    return a.inRange(i, j) ? a(i, j) : T{};
}

Cell at(const Array<Cell, 2>& a, int i, int j)
{
    return a.inRange(i, j) ? a(i, j) : Cell(1);
}

} // namespace

void ComputeSupportReactions(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const SolverState& s = a.solver;
    const RunState& r = a.run;
    const EndDisplacements& d = r.BarEnds;
    const int nodes = std::max(m.nodeCount(), 0);
    const int bars = std::max(m.barCount(), 0);
    const int original = std::min(r.OriginalNodeCount > 0 ? r.OriginalNodeCount : nodes, nodes);
    ProgressSink* progress = a.progress();

    // A turned roller reacts in x and z, across its rolling direction.
    auto turned = [&](int node) {
        return node >= 1 && std::size_t(node) < r.TurnedRollerAngle.size()
            && r.TurnedRollerAngle[std::size_t(node)] != 0.0f;
    };
    auto reacts = [&](int dir, int node) { return held(m, dir, node) || (dir <= 2 && turned(node)); };

    // Global reactions per node and direction, vertical still downward.
    std::vector<std::array<double, 3>> R(std::size_t(nodes + 1), std::array<double, 3>{});

    auto endForce = [&](int bar, int code) {
        double p = 0.0;
        if (s.GlobalBarStiffness.inRange(6, 6, bar) && d.BarEndDisplacementsGlobal.inRange(6, bar))
            for (int k = 1; k <= 6; ++k)
                p += s.GlobalBarStiffness(code, k, bar) * d.BarEndDisplacementsGlobal(k, bar);
        if (s.BarEquivalentEndForces.inRange(code, bar))
            p -= s.BarEquivalentEndForces(code, bar);
        return std::isfinite(p) ? p : 0.0;
    };

    // Bar ends by node, so that each node gathers its own.
    // In one table: node i's ends are endsAt[i] .. endsAt[i + 1] - 1.
    std::vector<int> endsAt(std::size_t(nodes + 2), 0), endNode(std::size_t(2 * bars + 2), 0);
    for (int b = 1; b <= bars; ++b)
        for (int e = 0; e < 2; ++e) {
            const int node = barNode(m, e == 0 ? BarStartNode : BarEndNode, b);
            if (node >= 1 && node <= nodes) {
                endNode[std::size_t(2 * b + e)] = node;
                ++endsAt[std::size_t(node) + 1];
            }
        }
    for (int i = 1; i <= nodes; ++i)
        endsAt[std::size_t(i) + 1] += endsAt[std::size_t(i)];
    std::vector<std::pair<int, int>> ends(static_cast<std::size_t>(endsAt[std::size_t(nodes) + 1]));
    {
        std::vector<int> next(endsAt.begin(), endsAt.end() - 1);
        for (int b = 1; b <= bars; ++b)
            for (int e = 0; e < 2; ++e)
                if (const int node = endNode[std::size_t(2 * b + e)])
                    ends[std::size_t(next[std::size_t(node)]++)] = {b, e};
    }

    if (progress)
        progress->setRange(0, nodes);
    for (int i = 1; i <= nodes; ++i) {
        if (progress)
            progress->setValue(i);
        for (int j = 1; j <= 3; ++j) {
            if (!reacts(j, i))
                continue;
            for (int k = endsAt[std::size_t(i)]; k < endsAt[std::size_t(i) + 1]; ++k) {
                const auto& [bar, e] = ends[std::size_t(k)];
                R[std::size_t(i)][std::size_t(j - 1)] += endForce(bar, j + 3 * e);
            }
        }
        if (reacts(2, i))
            R[std::size_t(i)][1] = -R[std::size_t(i)][1];
    }

    // A load standing right on a held node: held at the bar end, it never
    // reached the equations and the support takes it in full; released, it
    // went to the end's own freedom and is in that end's force, which the
    // gathering above took and which cancels it. At a turned roller the
    // same holds: the end force of a released end is the load on it.
    const int loadCount = m.BarLoadCount.inRange(slot) ? m.BarLoadCount(slot) : 0;
    if (loadCount >= 1) {
        // Each bar's loads in their order, as the line passes read them.
        SlotBarLoads own;
        const SlotBarLoads& loads = slotBarLoads(a, slot, own);
        for (int b = 1; b <= bars; ++b) {
            const double L = cellAt(m.BarLength, b);
            for (const int k : loads.of(b)) {
                const BarLoadTerms& ld = loads.records[std::size_t(k)];
                if (ld.type == 4)
                    continue;
                for (int e = 0; e < 2; ++e) {
                    const bool there = e == 0 ? ld.x == 0.0 : std::fabs(ld.x - L) < kBarEndTolerance;
                    const int node = barNode(m, e == 0 ? BarStartNode : BarEndNode, b);
                    if (!there || node < 1 || node > nodes)
                        continue;
                    auto heldEnd = [&](int dir) { return reacts(dir, node); };
                    auto& q = R[std::size_t(node)];
                    if (heldEnd(1))
                        q[0] -= ld.px;
                    if (ld.direction != 4) {
                        if (heldEnd(2))
                            q[1] += ld.pz;
                        if (heldEnd(3))
                            q[2] -= ld.moment;
                    } else if (heldEnd(2)) {
                        q[1] -= ld.pz; // stored upward for a force along the axis
                    }
                }
            }
        }
    }
    const int nodeLoads = m.NodeLoadCount.inRange(slot) ? m.NodeLoadCount(slot).toInt() : 0;
    for (int j = 1; j <= nodeLoads; ++j) {
        if (!m.NodeLoadNode.inRange(slot, j))
            break;
        const int node = exactIndex(m.NodeLoadNode(slot, j));
        if (node < 1 || node > nodes)
            continue;
        auto& q = R[std::size_t(node)];
        if (reacts(1, node))
            q[0] -= m.NodeLoadFx(slot, j).num();
        if (reacts(2, node))
            q[1] += m.NodeLoadFz(slot, j).num();
        if (held(m, 3, node))
            q[2] -= m.NodeLoadM(slot, j).num();
    }

    // Sums of the supports as entered, in global directions: every held
    // direction, turned rollers and the far nodes of the support springs
    // included (a spring's force is shown at its node). The anchors of a
    // bedding are no support: what the soil takes is not in the sums.
    std::vector<char> summed(std::size_t(nodes + 1), 0);
    for (int i = 1; i <= original; ++i) {
        summed[std::size_t(i)] = 1;
        for (int dir = 1; dir <= 3; ++dir) {
            const int g = at(r.SupportElementNode, dir, i);
            if (at(r.SupportElementBar, dir, i) != 0 && g >= 1 && g <= nodes)
                summed[std::size_t(g)] = 1;
        }
    }
    double sumX = 0.0, sumZ = 0.0;
    for (int i = 1; i <= nodes; ++i) {
        if (!summed[std::size_t(i)])
            continue;
        sumX += R[std::size_t(i)][0];
        sumZ += R[std::size_t(i)][1];
    }
    Array<float, 3>& sums = a.run.LoadReactionSums;
    if (sums.inRange(2, 2, int(slot))) {
        sums(2, 1, slot) = float(sumX);
        sums(2, 2, slot) = float(sumZ);
    }

    if (!m.SupportReactions.inRange(int(slot), 3, nodes) && nodes > 0)
        return;
    auto out = [&](int j, int i) -> float& { return m.SupportReactions(slot, j, i); };
    for (int i = 1; i <= nodes; ++i)
        for (int j = 1; j <= 3; ++j)
            out(j, i) = float(R[std::size_t(i)][std::size_t(j - 1)]);

    // Rotated supports held in x and z: components in the turned directions.
    for (int i = 1; i <= original; ++i) {
        const float rot = rotationOf(m, i);
        if (rot == 0.0f || !held(m, 1, i) || !held(m, 2, i))
            continue;
        const TurnedDirection t = turnedDirection(rot);
        const double r1 = R[std::size_t(i)][0], r2 = R[std::size_t(i)][1];
        const double c1 = r1 * t.c + r2 * t.s;
        const double c2 = r2 * t.c - r1 * t.s;
        out(1, i) = std::fabs(c1) < kTurnedZero ? 0.0f : float(c1);
        out(2, i) = std::fabs(c2) < kTurnedZero ? 0.0f : float(c2);
    }

    // Springs: the force of the spring bar at its held far node. A
    // rotational spring's bar is clamped there, so the moment of that node
    // is the spring moment.
    for (int i = 1; i <= original; ++i)
        for (int dir = 1; dir <= 3; ++dir) {
            // Only a held direction got a spring bar.
            if (!(at(r.SavedNodeSpring, dir, i) > 0.0f) || at(r.SavedNodeFreedom, dir, i).num() != 0.0)
                continue;
            const int g = at(r.SupportElementNode, dir, i);
            if (at(r.SupportElementBar, dir, i) == 0 || g < 1 || g > nodes)
                continue;
            out(dir, i) = out(dir, g);
            out(dir, g) = 0.0f;
        }

    // Turned rollers: the reaction in the turned z direction, the one the
    // roller holds; along its rolling direction it has none.
    for (int i = 1; i <= original; ++i) {
        if (!turned(i))
            continue;
        const TurnedDirection t = turnedDirection(r.TurnedRollerAngle[std::size_t(i)]);
        const double r1 = R[std::size_t(i)][0], r2 = R[std::size_t(i)][1];
        out(1, i) = 0.0f;
        out(2, i) = float(r2 * t.c - r1 * t.s);
    }
}

} // namespace planeframe
