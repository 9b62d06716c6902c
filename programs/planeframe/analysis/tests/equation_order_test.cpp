// The equations renumbered for a narrow band: the same solution, the nodes'
// own equations carried along, sub-bar nodes numbered beside their bars.
#include "capacity_frame.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/equation_order.h"
#include "programs/planeframe/analysis/lfk_combinations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

using namespace planeframe;
using namespace planeframe::test;

namespace {

int bandOf(int n, const std::vector<std::pair<int, int>>& edges, const std::vector<int>& order)
{
    std::vector<int> at(std::size_t(n + 1), 0);
    for (int k = 0; k < int(order.size()); ++k)
        at[std::size_t(order[std::size_t(k)])] = k + 1;
    int w = 1;
    for (const auto& [u, v] : edges)
        w = std::max(w, std::abs(at[std::size_t(u)] - at[std::size_t(v)]) + 1);
    return w;
}

void solveStages(Analysis& a, bool ordered)
{
    ComputeBarGeometry(a.model);
    NumberFreeDegreesOfFreedom(a);
    if (ordered)
        OrderEquationsForNarrowBand(a);
    ComputeBandwidth(a);
    ComputeBarStiffnessMatrices(a);
    AssembleBandStiffnessMatrix(a);
    ComputeBarEquivalentEndForces(a, 1);
    BuildReducedLoadVector(a, 1);
    SolveEquations(a);
}

} // namespace

TEST(EquationOrder, ReverseCuthillMcKeeIsAPermutationOfNarrowBand)
{
    // A path 1-5-2-4-3 lies in a band of 2; a second part (6-7) and a
    // vertex without edges (8) are numbered too.
    const std::vector<std::pair<int, int>> edges{{1, 5}, {5, 2}, {2, 4}, {4, 3}, {6, 7}};
    const std::vector<int> order = reverseCuthillMcKee(8, edges);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(bandOf(8, edges, order), 2);
    EXPECT_TRUE(reverseCuthillMcKee(0, {}).empty());
}

TEST(EquationOrder, ScrambledCantileverSolvesAlikeInItsNarrowBand)
{
    // Eight nodes 1 m apart entered out of order, clamped at x = 0, 10 kN at
    // the tip x = 7 m: w = P L^3 / (3 EI) = 10 * 343 / (3 * 21000) = 0.054444 m,
    // rotation P L^2 / (2 EI) = 10 * 49 / 42000 = 0.011667.
    const int place[8] = {0, 7, 1, 6, 2, 5, 3, 4}; // x of node 1..8
    auto build = [&](Frame& f) {
        f.section();
        for (int x : place)
            x == 0 ? f.node(0, 0, 0, 0, 0) : f.node(x, 0);
        int nodeAt[8];
        for (int k = 0; k < 8; ++k)
            nodeAt[place[k]] = k + 1;
        for (int x = 0; x < 7; ++x)
            f.bar(nodeAt[x], nodeAt[x + 1]);
        f.nodeLoad(1, nodeAt[7], 0, 10);
        return nodeAt[7];
    };
    Frame plain, ordered;
    const int tip = build(plain);
    build(ordered);
    Analysis a(plain.m), b(ordered.m);
    solveStages(a, false);
    solveStages(b, true);
    EXPECT_GT(a.solver.Bandwidth, 6);
    EXPECT_EQ(b.solver.Bandwidth, 6);
    EXPECT_EQ(b.solver.FreeDofCount, a.solver.FreeDofCount);
    EXPECT_NEAR(std::fabs(nodeDisplacement(b, tip, 2)), 10.0 * 343 / (3 * 21000), 1e-6);
    EXPECT_NEAR(std::fabs(nodeDisplacement(b, tip, 3)), 10.0 * 49 / (2 * 21000), 1e-7);
    for (int node = 1; node <= 8; ++node)
        for (int d = 1; d <= 3; ++d)
            EXPECT_NEAR(nodeDisplacement(b, node, d), nodeDisplacement(a, node, d), 1e-12) << node << " " << d;
}

TEST(EquationOrder, NarrowNumberingAsEnteredStays)
{
    // A two-span beam in node order lies in its narrowest band already:
    // each bar couples the middle node's three equations with one more.
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 1);
    f.node(3, 0);
    f.node(6, 0, 0, 0, 1);
    f.bar(1, 2);
    f.bar(2, 3);
    Analysis a(f.m);
    ComputeBarGeometry(f.m);
    NumberFreeDegreesOfFreedom(a);
    const Array<int, 2> codes = a.solver.DofCodesFree, own = a.solver.NodeDofNumbers;
    OrderEquationsForNarrowBand(a);
    ComputeBandwidth(a);
    EXPECT_EQ(a.solver.Bandwidth, 4);
    EXPECT_EQ(a.solver.DofCodesFree, codes);
    EXPECT_EQ(a.solver.NodeDofNumbers, own);
}

TEST(EquationOrder, SubBarNodesNumberedBesideTheirBars)
{
    // The capacity frame, smaller, with haunched and bedded beams: the
    // sub-bar nodes come after every entered node (a band of 589 of 604
    // equations as numbered); reordered, the band shrinks to a sixth.
    auto bandOfRun = [](int haunched, int bedded) {
        Frame f;
        buildCapacityFrame(f, 6, 4);
        if (haunched > 0 || bedded > 0)
            subdivideCapacityFrame(f, haunched, bedded);
        Analysis a(f.m);
        CalculationRun run(a);
        platform::test::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::SingleLoadCases);
        // The widest band and the most equations of the run's passes.
        std::pair<int, int> widest{0, 0};
        run.onPass = [&](int, int) {
            widest.first = std::max(widest.first, a.solver.Bandwidth);
            widest.second = std::max(widest.second, a.solver.FreeDofCount);
        };
        run.ComStartCal_Click();
        EXPECT_TRUE(f.m.ResultsPresent);
        return widest;
    };
    const auto [plainBand, plainCount] = bandOfRun(0, 0);
    const auto [band, count] = bandOfRun(12, 4);
    EXPECT_GE(count, plainCount + 12 * 9 * 3);
    EXPECT_LE(band, 589 / 6);
    EXPECT_LE(plainBand, 24);
}

TEST(EquationOrder, AnOrderIsTakenOverOnlyForTheSameNumbering)
{
    // The scrambled cantilever of eight nodes, then the same analysis on
    // another frame: one entered in another order (other code numbers, its
    // order other than the first's), one with the same numbering but its
    // nodes mirrored (other places). Each gets the order a fresh analysis
    // gives it.
    auto build = [](Frame& f, const std::array<int, 8>& place, bool mirrored) {
        f.section();
        for (int x : place) {
            const double at = mirrored ? 7 - x : x;
            x == 0 ? f.node(at, 0, 0, 0, 0) : f.node(at, 0);
        }
        int nodeAt[8];
        for (int k = 0; k < 8; ++k)
            nodeAt[place[std::size_t(k)]] = k + 1;
        for (int x = 0; x < 7; ++x)
            f.bar(nodeAt[x], nodeAt[x + 1]);
    };
    auto order = [](Analysis& a) {
        ComputeBarGeometry(a.model);
        NumberFreeDegreesOfFreedom(a);
        OrderEquationsForNarrowBand(a);
        return std::pair{a.solver.DofCodesFree, a.solver.NodeDofNumbers};
    };
    const std::array<int, 8> first{0, 7, 1, 6, 2, 5, 3, 4};
    struct Case {
        std::array<int, 8> place;
        bool mirrored;
    };
    for (const Case& c : {Case{{0, 4, 1, 7, 2, 6, 3, 5}, false}, Case{first, true}}) {
        Frame f, other;
        build(f, first, false);
        build(other, c.place, c.mirrored);
        Analysis a(f.m);
        const auto once = order(a);
        EXPECT_EQ(order(a), once); // numbered alike: the same order again
        Analysis fresh(other.m);
        const auto expected = order(fresh);
        f.m = other.m;
        const auto got = order(a);
        EXPECT_EQ(got.first, expected.first) << c.mirrored;
        EXPECT_EQ(got.second, expected.second) << c.mirrored;
        ComputeBandwidth(a);
        EXPECT_EQ(a.solver.Bandwidth, 6) << c.mirrored;
    }
}
