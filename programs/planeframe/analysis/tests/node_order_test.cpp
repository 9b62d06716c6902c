// The equations of a run are numbered node by node in the order of the node
// numbers, however far apart that puts a bar's two nodes; the pivots the
// instability test meets are those of that order.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

// What the solver held at the end of each pass of a run.
struct PassRecord {
    int pass = 0;
    int bandwidth = 0;
    int equations = 0;
    Array<int, 2> codes, own;
    std::vector<double> solution;
};

// Runs the single load cases; any message besides the start question fails.
std::vector<PassRecord> runRecordingPasses(Frame& f)
{
    RecordingView view;
    Analysis a{f.m, &view};
    CalculationRun run{a};
    std::vector<PassRecord> passes;
    run.onPass = [&](int, int pass) {
        passes.push_back({pass, a.solver.Bandwidth, a.solver.FreeDofCount, a.solver.DofCodesFree,
                          a.solver.NodeDofNumbers, a.solver.SolutionVector});
    };
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(CalculationRun::SingleLoadCases);
    run.ComStartCal_Click();
    return passes;
}

double ownDisplacement(const PassRecord& p, int node, int d)
{
    const int eq = p.own(d, node);
    return eq >= 1 ? p.solution[std::size_t(eq)] : 0.0;
}

} // namespace

TEST(NodeOrder, ScrambledCantileverIsNumberedAsItsNodesAreNumbered)
{
    // Eight nodes 1 m apart entered out of order, clamped at x = 0 (node 1),
    // 10 kN across the tip at x = 7 m (node 2). Node n of 2..8 holds
    // equations 3(n - 2) + 1..3; the bars join nodes 1-3, 3-5, 5-7, 7-8,
    // 8-6, 6-4 and 4-2, so the widest spread is two nodes apart: 9 columns.
    // w = P L^3 / (3 EI) = 10 * 343 / (3 * 21000), phi = P L^2 / (2 EI).
    Frame f;
    f.section();
    const int place[8] = {0, 7, 1, 6, 2, 5, 3, 4}; // x of node 1..8
    for (int x : place)
        x == 0 ? f.node(0, 0, 0, 0, 0) : f.node(x, 0);
    int nodeAt[8];
    for (int k = 0; k < 8; ++k)
        nodeAt[place[k]] = k + 1;
    for (int x = 0; x < 7; ++x)
        f.bar(nodeAt[x], nodeAt[x + 1]);
    f.nodeLoad(1, 2, 0, 10);

    const std::vector<PassRecord> passes = runRecordingPasses(f);
    ASSERT_EQ(passes.size(), 1u);
    const PassRecord& p = passes[0];
    EXPECT_EQ(p.equations, 21);
    EXPECT_EQ(p.bandwidth, 9);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(p.own(d, 1), 0);
        for (int n = 2; n <= 8; ++n)
            EXPECT_EQ(p.own(d, n), 3 * (n - 2) + d) << "node " << n << " direction " << d;
    }
    // Each bar's code numbers are its two nodes' own.
    for (int b = 1; b <= 7; ++b)
        for (int e = 0; e < 2; ++e)
            for (int d = 1; d <= 3; ++d) {
                const int node = int(f.m.BarTable(e == 0 ? BarStartNode : BarEndNode, b).num());
                EXPECT_EQ(p.codes(3 * e + d, b), p.own(d, node)) << "bar " << b;
            }
    EXPECT_NEAR(std::fabs(ownDisplacement(p, 2, 2)), 10.0 * 343 / (3 * 21000), 1e-9);
    EXPECT_NEAR(std::fabs(ownDisplacement(p, 2, 3)), 10.0 * 49 / (2 * 21000), 1e-10);
    EXPECT_TRUE(f.m.ResultsPresent);
}

TEST(NodeOrder, SwitchedOffColumnOnAScrambledBeamStillSolves)
{
    // A beam on nodes numbered 1, 5, 2, 4, 3 at x = 0, 3, 6, 9, 12 m (pin at
    // node 1, rollers at nodes 2 and 3; E 21000, A 50, I 2000) and a 3 m
    // column from node 2 to a free node 6 that fails in compression. The
    // second pass carries the column on the scratch section (E 1, A 0.5,
    // I 0.5): EA = 0.5 kN, EI = 1e-4 * 0.5 = 5e-5 kNm2. Node 6 comes last
    // in node order, x, z and rotation, with pivots of about 12EI/L^3 =
    // 2.2e-5, EA/L = 0.17 and 4EI/L - (6EI/L^2)^2 / (12EI/L^3) = EI/L =
    // 1.7e-5, all above the 0.00001 of the instability test. (Rotation
    // first would leave x with 12EI/L^3 - (6EI/L^2)^2 / (4EI/L) = 3EI/L^3 =
    // 5.6e-6, below it.)
    Frame f;
    f.section(21000, 50, 2000);
    f.node(0, 0, 0, 0, 1);  // 1
    f.node(6, 0, 1, 0, 1);  // 2
    f.node(12, 0, 1, 0, 1); // 3
    f.node(9, 0);           // 4
    f.node(3, 0);           // 5
    f.node(6, 3);           // 6
    f.bar(1, 5);
    f.bar(5, 2);
    f.bar(2, 4);
    f.bar(4, 3);
    const int column = f.bar(2, 6);
    f.m.BarCompressionFailure(column) = true;
    f.nodeLoad(1, 6, 0, 1); // along the column, towards node 2
    f.lineLoadZ(1, 2, 5, 5);

    const std::vector<PassRecord> passes = runRecordingPasses(f);
    ASSERT_EQ(passes.size(), 2u);
    const PassRecord& second = passes[1];
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(second.own(d, 6), second.equations - 3 + d);
    EXPECT_TRUE(f.m.ResultsPresent);
    // Switched off, the column still carries the 1 kN down to node 2, which
    // is held in z, and shortens by P L / EA = 1 * 3 / 0.5 = 6 m.
    EXPECT_NEAR(ownDisplacement(second, 6, 2), 6.0, 1e-6);
    EXPECT_NEAR(f.m.NodeDeformations(1, 2, 6), 600.0, 1e-4);
}
