#include "programs/planeframe/analysis/stiffness_solver.h"

#include "platform/core/message_box.h"
#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/analysis/bar_matrices.h"
#include "programs/planeframe/analysis/result_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>

namespace planeframe {

TurnedDirection turnedDirection(double degrees)
{
    const double t = degrees * std::numbers::pi / 180.0;
    return {std::cos(t), std::sin(t)};
}

namespace {

bool isOne(const Cell& c)
{
    return c.isNumber() && c.num() == 1.0;
}

bool nodeFree(const Model& m, int d, int node)
{
    return m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 1.0;
}

bool hingeReleased(const Model& m, int column, int bar)
{
    return m.BarTable.inRange(column, bar) && isOne(m.BarTable(column, bar));
}

// The bar loads of a slot, read once and grouped by bar in their order
// (bar b's at list[start[b]] .. list[start[b + 1]] - 1).
struct SlotLoads {
    std::vector<BarLoadTerms> terms;
    std::vector<const BarLoadTerms*> list;
    std::vector<int> start;

    std::span<const BarLoadTerms* const> of(int bar) const
    {
        if (bar < 0 || std::size_t(bar) + 1 >= start.size())
            return {};
        return {list.data() + start[std::size_t(bar)], list.data() + start[std::size_t(bar) + 1]};
    }
};


SlotLoads readSlotLoads(const Analysis& a, int slot)
{
    const Model& m = a.model;
    SlotLoads s;
    const int bars = std::max(m.barCount(), 0);
    s.start.assign(std::size_t(bars) + 2, 0);
    const int count = m.BarLoadCount.inRange(slot) ? m.BarLoadCount(slot) : 0;
    if (count < 1)
        return s;
    // Read for the slot already, and all numbers: the same terms.
    if (const SlotBarLoads& kept = a.run.SlotLoads;
        slot != 0 && a.run.SlotLoadsFor == slot && kept.allFinite && kept.start.size() == s.start.size()) {
        s.start = kept.start;
        s.list.reserve(kept.index.size());
        for (const int k : kept.index)
            s.list.push_back(&kept.records[std::size_t(k)]);
        return s;
    }
    std::vector<int> owner;
    readSlotBarLoadTerms(m, slot, count, false, s.terms, owner);
    // Counted per bar, then placed in the terms' order.
    auto mine = [&](std::size_t k) { return owner[k] >= 1 && owner[k] <= bars; };
    for (std::size_t k = 0; k < s.terms.size(); ++k)
        if (mine(k))
            ++s.start[std::size_t(owner[k]) + 1];
    for (std::size_t b = 1; b < s.start.size(); ++b)
        s.start[b] += s.start[b - 1];
    s.list.resize(std::size_t(s.start.back()));
    std::vector<int> next(s.start.begin(), s.start.end() - 1);
    for (std::size_t k = 0; k < s.terms.size(); ++k)
        if (mine(k))
            s.list[std::size_t(next[std::size_t(owner[k])]++)] = &s.terms[k];
    return s;
}

// Values of the bar's start section as startSectionValue reads them, with
// the section looked up once.
template <std::size_t N>
std::array<double, N> startSectionValues(const Model& m, int bar, const std::array<int, N>& values)
{
    std::array<double, N> out{};
    const int sec = barNode(m, BarStartSection, bar);
    for (std::size_t i = 0; i < N; ++i)
        if (m.CrossSectionTable.inRange(sec, values[i])) {
            const double v = m.CrossSectionTable(sec, values[i]).num();
            out[i] = std::isfinite(v) ? v : 0.0;
        }
    return out;
}

double eaAlphaT(const Model& m, int bar)
{
    const auto v = startSectionValues(m, bar, std::array{CsE, CsArea, CsAlphaT});
    return v[0] * v[1] * v[2];
}

// The bars that start (or end) at each node, by bar number, in one table.
class NodeBars {
public:
    NodeBars(const Model& m, int column, int nodes, int bars) : first_(std::size_t(nodes + 2), 0)
    {
        std::vector<int> at(std::size_t(bars + 1), 0);
        for (int b = 1; b <= bars; ++b) {
            const int n = barNode(m, column, b);
            if (n >= 1 && n <= nodes) {
                at[std::size_t(b)] = n;
                ++first_[std::size_t(n) + 1];
            }
        }
        for (int n = 1; n <= nodes; ++n)
            first_[std::size_t(n) + 1] += first_[std::size_t(n)];
        bars_.resize(std::size_t(first_[std::size_t(nodes) + 1]));
        std::vector<int> next(first_.begin(), first_.end() - 1);
        for (int b = 1; b <= bars; ++b)
            if (const int n = at[std::size_t(b)])
                bars_[std::size_t(next[std::size_t(n)]++)] = b;
    }
    std::span<const int> of(int node) const
    {
        return {bars_.data() + first_[std::size_t(node)],
                std::size_t(first_[std::size_t(node) + 1] - first_[std::size_t(node)])};
    }

private:
    std::vector<int> first_, bars_;
};

} // namespace

void NumberFreeDegreesOfFreedom(Analysis& a)
{
    const Model& m = a.model;
    SolverState& s = a.solver;
    const int nodes = std::max(m.nodeCount(), 0);
    const int bars = std::max(m.barCount(), 0);
    s.FreeDofCount = 0;
    s.DofCodesFree.redim(Bounds{0, 6}, Bounds{0, bars});
    s.NodeDofNumbers.redim(Bounds{1, 3}, Bounds{1, nodes});
    s.BarCodeNumbers.fill(0);

    // Bar starts and bar ends at each node, by bar number.
    const NodeBars starts(m, BarStartNode, nodes, bars), ends(m, BarEndNode, nodes, bars);
    const bool hinges = m.HingeCount.num() > 0;
    // The released hinges of every bar, read in bar order: bit c - 4 for
    // column c = 4..9.
    std::vector<unsigned char> released(hinges ? std::size_t(bars + 1) : 0, 0);
    for (int b = 1; hinges && b <= bars; ++b)
        for (int c = 4; c <= 9; ++c)
            if (hingeReleased(m, c, b))
                released[std::size_t(b)] |= (unsigned char)(1u << (c - 4));
    auto isReleased = [&](int column, int b) { return (released[std::size_t(b)] >> (column - 4)) & 1u; };

    // A turned roller's x and z follow its one unknown along the rolling
    // direction (cos a, -sin a), z pointing down.
    const std::vector<float>& turned = a.run.TurnedRollerAngle;
    auto turnedAt = [&](int node) {
        return node >= 1 && std::size_t(node) < turned.size() && turned[std::size_t(node)] != 0.0f;
    };
    s.DofFactors.clear();
    s.NodeDofFactors.clear();
    if (std::any_of(turned.begin(), turned.end(), [](float t) { return t != 0.0f; })) {
        s.DofFactors.assign(std::size_t(7) * std::size_t(bars + 1), 1.0);
        s.NodeDofFactors.assign(std::size_t(3) * std::size_t(nodes + 1), 1.0);
    }

    if (ProgressSink* p = a.progress())
        p->setRange(0, nodes);
    int n = 0;
    for (int node = 1; node <= nodes; ++node) {
        if (ProgressSink* p = a.progress())
            p->setValue(node);
        const auto st = starts.of(node);
        const auto en = ends.of(node);
        const bool roller = turnedAt(node) && nodeFree(m, 1, node) && nodeFree(m, 2, node);
        for (int d = 1; d <= 3; ++d) {
            if (nodeFree(m, d, node)) {
                const int eq = roller && d == 2 ? s.NodeDofNumbers(1, node) : ++n;
                double f = 1.0;
                if (roller && d <= 2) {
                    const TurnedDirection t = turnedDirection(turned[std::size_t(node)]);
                    f = d == 1 ? t.c : -t.s;
                    s.NodeDofFactors[std::size_t(3 * node + d - 1)] = f;
                }
                s.NodeDofNumbers(d, node) = eq;
                for (int b : st) {
                    s.DofCodesFree(d, b) = eq;
                    if (roller)
                        s.DofFactors[std::size_t(7 * b + d)] = f;
                }
                for (int b : en) {
                    s.DofCodesFree(3 + d, b) = eq;
                    if (roller)
                        s.DofFactors[std::size_t(7 * b + 3 + d)] = f;
                }
            }
            if (hinges) {
                // A released end moves on its own, in the global direction.
                for (int b : st)
                    if (isReleased(3 + d, b)) {
                        s.DofCodesFree(d, b) = ++n;
                        if (roller)
                            s.DofFactors[std::size_t(7 * b + d)] = 1.0;
                    }
                for (int b : en)
                    if (isReleased(6 + d, b)) {
                        s.DofCodesFree(3 + d, b) = ++n;
                        if (roller)
                            s.DofFactors[std::size_t(7 * b + 3 + d)] = 1.0;
                    }
            }
        }
    }
    s.FreeDofCount = n;
}

void ComputeBandwidth(Analysis& a)
{
    SolverState& s = a.solver;
    const int bars = s.DofCodesFree.ubound(2);
    int w = 1;
    for (int b = 1; b <= bars; ++b) {
        int hi = 1, lo = 10000;
        for (int p = 1; p <= 6; ++p) {
            const int c = s.DofCodesFree(p, b);
            if (c >= 1) {
                hi = std::max(hi, c);
                lo = std::min(lo, c);
            }
        }
        w = std::max(w, hi - lo + 1);
    }
    s.Bandwidth = w;
}

void ComputeBarStiffnessMatrices(Analysis& a)
{
    const Model& m = a.model;
    SolverState& s = a.solver;
    const int bars = std::max(m.barCount(), 0);
    const Bounds six{1, 6};
    auto shaped = [&](const Array<double, 3>& x) {
        for (std::size_t d = 1; d <= 2; ++d)
            if (x.lbound(d) != 1 || x.ubound(d) != 6)
                return false;
        return x.lbound(3) == 1 && x.ubound(3) == bars;
    };
    auto& sources = s.BarMatrixSources;
    if (!shaped(s.LocalBarStiffness) || !shaped(s.BarTransformation) || !shaped(s.GlobalBarStiffness)
        || sources.size() != std::size_t(bars + 1)) {
        s.LocalBarStiffness.redim(six, six, Bounds{1, bars});
        s.BarTransformation.redim(six, six, Bounds{1, bars});
        s.GlobalBarStiffness.redim(six, six, Bounds{1, bars});
        sources.assign(std::size_t(bars + 1), {});
    }
    if (ProgressSink* p = a.progress())
        p->setRange(0, bars);
    // Element (r, q, b) lies at ((r - 1) * 6 + q - 1) * bars + b - 1.
    double* local = bars > 0 ? s.LocalBarStiffness.raw().data() : nullptr;
    double* transform = bars > 0 ? s.BarTransformation.raw().data() : nullptr;
    double* global = bars > 0 ? s.GlobalBarStiffness.raw().data() : nullptr;
    for (int b = 1; b <= bars; ++b) {
        if (ProgressSink* p = a.progress())
            p->setValue(b);
        const auto section = startSectionValues(m, b, std::array{CsE, CsArea, CsInertia});
        const std::array<double, 6> in = {section[0],           section[1],        section[2],
                                          cellAt(m.BarLength, b), cellAt(m.BarCos, b), cellAt(m.BarSin, b)};
        auto& kept = sources[std::size_t(b)];
        kept.section = barNode(m, BarStartSection, b);
        if (kept.formed && std::memcmp(kept.values.data(), in.data(), sizeof in) == 0)
            continue;
        const BarMatrices bm = computeBarMatrices(in[0], in[1], in[2], in[3], in[4], in[5]);
        for (int r = 0; r < 6; ++r)
            for (int q = 0; q < 6; ++q) {
                const std::size_t at = std::size_t(r * 6 + q) * std::size_t(bars) + std::size_t(b - 1);
                local[at] = bm.local[std::size_t(r)][std::size_t(q)];
                transform[at] = bm.transform[std::size_t(r)][std::size_t(q)];
                global[at] = bm.global[std::size_t(r)][std::size_t(q)];
            }
        kept.values = in;
        kept.formed = true;
    }
}

void AssembleBandStiffnessMatrix(Analysis& a)
{
    SolverState& s = a.solver;
    const int n = s.FreeDofCount;
    const int w = s.Bandwidth;
    // A matrix assembled from the same code numbers and bar matrices as a
    // kept factor's is that factor's matrix, entry for entry.
    s.ReusedFactor = -1;
    if (s.ReuseFactorisation)
        for (std::size_t k = 0; k < s.Factors.size(); ++k) {
            const SolverState::Factor& f = s.Factors[k];
            if (f.factor.rows() == n && f.factor.width() == w && f.codes == s.DofCodesFree
                && f.dofFactors == s.DofFactors && f.bars == s.GlobalBarStiffness) {
                s.ReusedFactor = int(k);
                s.BandStiffness = BandMatrix();
                return;
            }
        }
    s.BandStiffness.reset(n, w);
    const int bars = std::min(s.DofCodesFree.ubound(2), s.GlobalBarStiffness.ubound(3));
    if (ProgressSink* p = a.progress())
        p->setRange(0, bars);
    for (int b = 1; b <= bars; ++b) {
        if (ProgressSink* p = a.progress())
            p->setValue(b);
        for (int k = 1; k <= 6; ++k)
            s.BarCodeNumbers[std::size_t(k)] = s.DofCodesFree(k, b);
        for (int r = 1; r <= 6; ++r) {
            const int p = s.BarCodeNumbers[std::size_t(r)];
            if (p <= 0)
                continue;
            for (int q = 1; q <= 6; ++q) {
                const int t = s.BarCodeNumbers[std::size_t(q)];
                if (t < p || t - p + 1 > w)
                    continue;
                if (s.DofFactors.empty())
                    s.BandStiffness(p, t - p + 1) += s.GlobalBarStiffness(r, q, b);
                else
                    s.BandStiffness(p, t - p + 1) += s.dofFactor(r, b) * s.dofFactor(q, b) * s.GlobalBarStiffness(r, q, b);
            }
        }
    }
}

namespace {

// The clamped-end forces of the slot's loads inside the bars, the
// right-hand side, or both from one reading of the loads: each load's terms
// are formed once and go into both as the separate stages put them in.
void formSlotLoads(Analysis& a, Int16 slot, bool equivalent, bool reduced)
{
    const Model& m = a.model;
    SolverState& s = a.solver;
    const int bars = std::max(m.barCount(), 0);
    const int nodes = std::max(m.nodeCount(), 0);
    if (equivalent)
        s.BarEquivalentEndForces.redim(Bounds{1, 6}, Bounds{1, bars});
    std::vector<double>& R = s.ReducedLoadVector;
    if (reduced)
        R.assign(std::size_t(s.FreeDofCount + 1), 0.0);
    const SlotLoads loads = readSlotLoads(a, slot);

    int bar = 0; // the bar whose terms add() takes
    auto add = [&](int code, double v) {
        const int eq = s.BarCodeNumbers[std::size_t(code)];
        if (eq >= 1 && eq <= s.FreeDofCount)
            R[std::size_t(eq)] += s.dofFactor(code, bar) * v;
    };

    std::vector<char> nodeHasBar(reduced ? std::size_t(nodes + 1) : 0, 0);
    std::vector<Vector6> lineTerms;
    if (ProgressSink* p = a.progress())
        p->setRange(0, bars);
    for (int b = 1; b <= bars; ++b) {
        if (ProgressSink* p = a.progress())
            p->setValue(b);
        bar = b;
        if (reduced) {
            for (int k = 1; k <= 6; ++k)
                s.BarCodeNumbers[std::size_t(k)] = s.DofCodesFree.inRange(k, b) ? s.DofCodesFree(k, b) : 0;
            for (int col : {BarStartNode, BarEndNode}) {
                const int nd = barNode(m, col, b);
                if (nd >= 1 && nd <= nodes)
                    nodeHasBar[std::size_t(nd)] = 1;
            }
        }
        const std::span<const BarLoadTerms* const> list = loads.of(b);
        if (list.empty())
            continue;
        const BarShape g = barShapeOf(m, b);
        const Vector6 point = pointLoadEndForces(g, list, kBarEndTolerance, eaAlphaT(m, b));
        lineTerms.clear();
        for (const BarLoadTerms* ld : list)
            lineTerms.push_back(lineLoadEndForces(g, *ld));
        if (equivalent) {
            Vector6 f = point;
            for (const Vector6& q : lineTerms)
                for (int k = 0; k < 6; ++k)
                    f[std::size_t(k)] += q[std::size_t(k)];
            for (int k = 0; k < 6; ++k)
                s.BarEquivalentEndForces(k + 1, b) = f[std::size_t(k)];
        }
        if (!reduced)
            continue;
        // Point loads standing at a bar end act on that end's freedoms; a
        // force along the axis keeps its sense there (Px, -Pz).
        for (const BarLoadTerms* ld : list) {
            const double pz = ld->direction == 4 ? -ld->pz : ld->pz;
            if (ld->x == 0.0) {
                add(1, ld->px);
                add(2, pz);
                add(3, ld->moment);
            }
            if (std::fabs(ld->x - g.L) < kBarEndTolerance) {
                add(4, ld->px);
                add(5, pz);
                add(6, ld->moment);
            }
        }
        for (int k = 0; k < 6; ++k)
            add(k + 1, point[std::size_t(k)]);
        for (const Vector6& q : lineTerms)
            for (int k = 0; k < 6; ++k)
                add(k + 1, q[std::size_t(k)]);
    }
    if (!reduced)
        return;

    // Node loads go to the node's own equations, once, and only at a node
    // that some bar starts or ends at; a held component goes to element 0.
    const int count = m.NodeLoadCount.inRange(slot) ? m.NodeLoadCount(slot).toInt() : 0;
    for (int j = 1; j <= count; ++j) {
        if (!m.NodeLoadNode.inRange(slot, j))
            break;
        const int nd = exactIndex(m.NodeLoadNode(slot, j));
        if (nd < 1 || nd > nodes || !nodeHasBar[std::size_t(nd)])
            continue;
        const double v[3] = {m.NodeLoadFx(slot, j).num(), m.NodeLoadFz(slot, j).num(), m.NodeLoadM(slot, j).num()};
        for (int d = 1; d <= 3; ++d) {
            const int eq = s.NodeDofNumbers(d, nd);
            R[std::size_t(eq >= 1 && eq <= s.FreeDofCount ? eq : 0)] += s.nodeDofFactor(d, nd) * v[d - 1];
        }
    }
}

} // namespace

void ComputeBarEquivalentEndForces(Analysis& a, Int16 slot)
{
    formSlotLoads(a, slot, true, false);
}

void BuildReducedLoadVector(Analysis& a, Int16 slot)
{
    formSlotLoads(a, slot, false, true);
}

void FormSlotLoadTerms(Analysis& a, Int16 slot)
{
    formSlotLoads(a, slot, true, true);
}

void SolveEquations(Analysis& a)
{
    SolverState& s = a.solver;
    const int n = s.FreeDofCount;
    if (n <= 0 || (s.ReusedFactor < 0 && s.BandStiffness.rows() != n))
        return;
    s.SolutionVector.assign(std::size_t(n + 1), 0.0);
    for (int i = 1; i <= n && i < int(s.ReducedLoadVector.size()); ++i)
        s.SolutionVector[std::size_t(i)] = s.ReducedLoadVector[std::size_t(i)];
    auto& kept = s.Factors;
    if (s.ReusedFactor >= 0 && std::size_t(s.ReusedFactor) < kept.size()) {
        // The most recent first.
        std::rotate(kept.begin(), kept.begin() + s.ReusedFactor, kept.begin() + s.ReusedFactor + 1);
        // A factor used again is likely used many times more.
        if (kept.front().factor.rowReach().empty())
            common::prepareSubstitutions(kept.front().factor);
    } else {
        if (s.BandStiffness.rows() != n)
            return;
        SolverState::Factor f{s.DofCodesFree, s.GlobalBarStiffness, s.DofFactors, std::move(s.BandStiffness)};
        s.BandStiffness = BandMatrix();
        ++s.Factorisations;
        common::BandProgress progress;
        if (ProgressSink* p = a.progress()) {
            progress.range = [p](int lo, int hi) { p->setRange(lo, hi); };
            progress.value = [p](int v) { p->setValue(v); };
        }
        if (factoriseBand(f.factor, &progress) == BandSolveResult::Unstable) {
            // The busy window stays up until the run's abort takes it down.
            platform::MsgBox(QStringLiteral("Das eingegebene System ist instabil!"), platform::vbExclamation,
                             QStringLiteral("Framora"));
            if (a.view) {
                a.view->setOutputButtonEnabled(false);
                a.view->setOutputMenuEnabled(false);
            }
            a.run.CalcErrorFlag = true;
            return;
        }
        const std::size_t bytes = f.factor.raw().size() * sizeof(double);
        std::size_t total = bytes;
        std::size_t keep = 0;
        while (keep < kept.size() && keep + 1 < SolverState::KeptFactors) {
            total += kept[keep].factor.raw().size() * sizeof(double);
            if (total > SolverState::KeptFactorBytes)
                break;
            ++keep;
        }
        kept.resize(keep);
        kept.insert(kept.begin(), std::move(f));
    }
    s.ReusedFactor = -1;
    ++s.Substitutions;
    substituteBand(kept.front().factor, s.SolutionVector);
}

} // namespace planeframe
