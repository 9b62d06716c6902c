#include "programs/planeframe/analysis/equation_order.h"

#include "programs/planeframe/analysis/stiffness_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace planeframe {

namespace {

// Adjacency in compressed rows, vertices 1..n, each row sorted.
struct Graph {
    std::vector<int> start; // n + 2 entries
    std::vector<int> adj;

    int degree(int v) const { return start[std::size_t(v + 1)] - start[std::size_t(v)]; }
};

Graph buildGraph(int n, const std::vector<std::pair<int, int>>& edges)
{
    std::vector<std::pair<int, int>> e;
    e.reserve(edges.size() * 2);
    for (const auto& [u, v] : edges)
        if (u != v && u >= 1 && v >= 1 && u <= n && v <= n) {
            e.emplace_back(u, v);
            e.emplace_back(v, u);
        }
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
    Graph g;
    g.start.assign(std::size_t(n + 2), 0);
    for (const auto& p : e)
        ++g.start[std::size_t(p.first + 1)];
    for (int v = 1; v <= n + 1; ++v)
        g.start[std::size_t(v)] += g.start[std::size_t(v - 1)];
    g.adj.reserve(e.size());
    for (const auto& p : e)
        g.adj.push_back(p.second);
    return g;
}

// Breadth-first levels from root over the vertices not yet numbered.
struct Levels {
    std::vector<int> order; // level by level
    std::size_t lastLevel = 0; // index where the last level starts
    int depth = 0;
};

Levels levels(const Graph& g, int root, std::vector<int>& mark, int stamp)
{
    Levels l;
    l.order.push_back(root);
    mark[std::size_t(root)] = stamp;
    std::size_t levelStart = 0;
    while (levelStart < l.order.size()) {
        l.lastLevel = levelStart;
        ++l.depth;
        const std::size_t levelEnd = l.order.size();
        for (std::size_t k = levelStart; k < levelEnd; ++k) {
            const int v = l.order[k];
            for (int i = g.start[std::size_t(v)]; i < g.start[std::size_t(v + 1)]; ++i) {
                const int w = g.adj[std::size_t(i)];
                if (mark[std::size_t(w)] != stamp && mark[std::size_t(w)] != -1) {
                    mark[std::size_t(w)] = stamp;
                    l.order.push_back(w);
                }
            }
        }
        levelStart = levelEnd;
    }
    return l;
}

} // namespace

std::vector<int> reverseCuthillMcKee(int n, const std::vector<std::pair<int, int>>& edges)
{
    std::vector<int> result;
    if (n <= 0)
        return result;
    const Graph g = buildGraph(n, edges);
    result.reserve(std::size_t(n));
    // mark: -1 numbered, otherwise the stamp of the last search that saw it.
    std::vector<int> mark(std::size_t(n + 1), 0);
    int stamp = 0;
    for (int seed = 1; seed <= n; ++seed) {
        if (mark[std::size_t(seed)] == -1)
            continue;
        // Pseudo-peripheral start (George and Liu): move to a vertex of
        // least degree in the last level while the depth grows.
        int root = seed;
        Levels from = levels(g, root, mark, ++stamp);
        for (int round = 0; round < 16; ++round) {
            int best = from.order[from.lastLevel];
            for (std::size_t k = from.lastLevel; k < from.order.size(); ++k) {
                const int v = from.order[k];
                if (g.degree(v) < g.degree(best) || (g.degree(v) == g.degree(best) && v < best))
                    best = v;
            }
            Levels next = levels(g, best, mark, ++stamp);
            if (next.depth <= from.depth)
                break;
            root = best;
            from = std::move(next);
        }
        // Cuthill-McKee from the root: neighbours by increasing degree.
        const std::size_t first = result.size();
        result.push_back(root);
        mark[std::size_t(root)] = -1;
        std::vector<int> fresh;
        for (std::size_t k = first; k < result.size(); ++k) {
            const int v = result[k];
            fresh.clear();
            for (int i = g.start[std::size_t(v)]; i < g.start[std::size_t(v + 1)]; ++i) {
                const int w = g.adj[std::size_t(i)];
                if (mark[std::size_t(w)] != -1) {
                    mark[std::size_t(w)] = -1;
                    fresh.push_back(w);
                }
            }
            std::stable_sort(fresh.begin(), fresh.end(),
                             [&](int x, int y) { return g.degree(x) < g.degree(y); });
            result.insert(result.end(), fresh.begin(), fresh.end());
        }
        std::reverse(result.begin() + std::ptrdiff_t(first), result.end());
    }
    return result;
}

namespace {

// The entered order stands wherever it is as narrow already (no renumbering).
void renumberEquations(SolverState& s, int n, const std::vector<int>& renumber)
{
    if (renumber.empty())
        return;
    const int bars = s.DofCodesFree.ubound(2);
    for (int b = 1; b <= bars; ++b)
        for (int p = 1; p <= 6; ++p)
            if (int& c = s.DofCodesFree(p, b); c >= 1 && c <= n)
                c = renumber[std::size_t(c)];
    for (int d = 1; d <= 3; ++d)
        for (int node = s.NodeDofNumbers.lbound(2); node <= s.NodeDofNumbers.ubound(2); ++node)
            if (int& c = s.NodeDofNumbers(d, node); c >= 1 && c <= n)
                c = renumber[std::size_t(c)];
}

} // namespace

void OrderEquationsForNarrowBand(Analysis& a)
{
    SolverState& s = a.solver;
    const int n = s.FreeDofCount;
    const int bars = s.DofCodesFree.ubound(2);
    if (n <= 2 || bars < 1)
        return;

    // The places of the equations' nodes, which the sweeps below go by.
    std::vector<double> x(std::size_t(n + 1), 0.0), z(std::size_t(n + 1), 0.0);
    const Model& m = a.model;
    // Each node's place read once, in node order, for all its equations.
    const int nodeLo = std::max(m.NodeX.lbound(1), m.NodeZ.lbound(1));
    const int nodeHi = std::min(m.NodeX.ubound(1), m.NodeZ.ubound(1));
    std::vector<double> nodeX, nodeZ;
    for (int node = nodeLo; node <= nodeHi; ++node) {
        const double nx = m.NodeX(node).num(), nz = m.NodeZ(node).num();
        nodeX.push_back(std::isfinite(nx) ? nx : 0.0);
        nodeZ.push_back(std::isfinite(nz) ? nz : 0.0);
    }
    auto place = [&](int eq, int node) {
        if (eq >= 1 && eq <= n && node >= nodeLo && node <= nodeHi) {
            x[std::size_t(eq)] = nodeX[std::size_t(node - nodeLo)];
            z[std::size_t(eq)] = nodeZ[std::size_t(node - nodeLo)];
        }
    };
    for (int b = 1; b <= bars; ++b)
        for (int p = 1; p <= 6; ++p)
            place(s.DofCodesFree(p, b), barNode(m, p <= 3 ? BarStartNode : BarEndNode, b));
    for (int d = 1; d <= 3; ++d)
        for (int node = s.NodeDofNumbers.lbound(2); node <= s.NodeDofNumbers.ubound(2); ++node)
            place(s.NodeDofNumbers(d, node), node);
    SolverState::EquationOrder& last = s.LastOrder;
    if (last.valid && last.n == n && last.codes == s.DofCodesFree && last.nodeCodes == s.NodeDofNumbers
        && last.x == x && last.z == z) {
        renumberEquations(s, n, last.renumber);
        return;
    }
    // The graph only when the order is worked out afresh.
    std::vector<std::pair<int, int>> edges;
    edges.reserve(std::size_t(bars) * 15);
    int before = 1;
    for (int b = 1; b <= bars; ++b) {
        int c[6];
        int lo = n + 1, hi = 0;
        for (int p = 1; p <= 6; ++p) {
            c[p - 1] = s.DofCodesFree(p, b);
            if (c[p - 1] >= 1) {
                lo = std::min(lo, c[p - 1]);
                hi = std::max(hi, c[p - 1]);
            }
        }
        if (hi >= lo)
            before = std::max(before, hi - lo + 1);
        for (int p = 0; p < 6; ++p)
            for (int q = p + 1; q < 6; ++q)
                if (c[p] >= 1 && c[q] >= 1 && c[p] != c[q]) // a turned roller's x and z share one
                    edges.emplace_back(c[p], c[q]);
    }
    auto sweep = [&](const std::vector<double>& first, const std::vector<double>& second) {
        std::vector<int> o(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            o[std::size_t(k)] = k + 1;
        std::stable_sort(o.begin(), o.end(), [&](int u, int v) {
            if (first[std::size_t(u)] != first[std::size_t(v)])
                return first[std::size_t(u)] < first[std::size_t(v)];
            return second[std::size_t(u)] < second[std::size_t(v)];
        });
        return o;
    };
    // Candidates: reverse Cuthill-McKee, and sweeps along x and along z over
    // the equations' nodes (a frame whose subdivided beams turn the level
    // sets wide keeps a narrow band swept across them); the narrowest wins.
    std::vector<int> renumber;
    int after = before;
    std::vector<std::vector<int>> candidates;
    candidates.push_back(reverseCuthillMcKee(n, edges));
    candidates.push_back(sweep(x, z));
    candidates.push_back(sweep(z, x));
    for (const std::vector<int>& order : candidates) {
        if (int(order.size()) != n)
            continue;
        std::vector<int> at(std::size_t(n + 1), 0);
        for (int k = 0; k < n; ++k)
            at[std::size_t(order[std::size_t(k)])] = k + 1;
        int w = 1;
        for (const auto& [u, v] : edges)
            w = std::max(w, std::abs(at[std::size_t(u)] - at[std::size_t(v)]) + 1);
        if (w < after) {
            after = w;
            renumber = std::move(at);
        }
    }
    last.valid = false;
    last.n = n;
    last.codes = s.DofCodesFree;
    last.nodeCodes = s.NodeDofNumbers;
    last.x = std::move(x);
    last.z = std::move(z);
    last.renumber = std::move(renumber);
    last.valid = true;
    renumberEquations(s, n, last.renumber);
}

} // namespace planeframe
