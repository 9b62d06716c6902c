/*
 * Tests what happens to a frame's tables when a node or bar is removed. A small model is filled by
 * hand, the edit function under test runs on it, and the tables are read back to see that higher
 * numbers moved down by one. Node removal is tested in two stages, first the message code that
 * refuses it, with 0 for allowed, and then the renumbering. Bar removal covers the loads and the
 * properties per bar separately.
 */
#include "programs/planeframe/model/system_edits.h"

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

// Five nodes: node 2 free, node 4 a support with a spring c,z, node 5 a
// support rotated by 30 degrees that carries a node load; bars 1-3, 3-4, 3-5.
Model fiveNodes()
{
    Model m;
    m.NodeCount = Cell(5);
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 5});
    // All directions start free (1); the zeros set below are what make nodes 4 and 5 supports.
    for (int n = 1; n <= 5; ++n)
        for (int d = 1; d <= NodeComponents; ++d)
            m.NodeFreedom(d, n) = Cell(1);
    m.NodeFreedom(2, 4) = Cell(0);
    m.NodeSpring(2, 4) = 800.0f;
    m.NodeFreedom(1, 5) = Cell(0);
    m.NodeFreedom(2, 5) = Cell(0);
    m.SupportRotation(5) = 30.0f;
    m.LoadCaseCount = 2;
    m.NodeLoadCount(2) = Cell(1);
    m.NodeLoadNode(2, 1) = Cell(5);
    m.BarCount = Cell(3);
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, 3});
    const int ends[3][2] = {{1, 3}, {3, 4}, {3, 5}};
    for (int b = 1; b <= 3; ++b) {
        m.BarTable(BarStartNode, b) = Cell(ends[b - 1][0]);
        m.BarTable(BarEndNode, b) = Cell(ends[b - 1][1]);
    }
    return m;
}

TEST(NodeRemoval, RefusalsComeInOrder)
{
    Model m = fiveNodes();
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(2);
    struct Case {
        int node;
        int message;
    };
    // Node 5 is a loaded support at a bar end: the bar is tested first, then
    // the support, then the loads.
    for (const Case c : {Case{3, 11}, Case{5, 11}, Case{2, 13}})
        EXPECT_EQ(NodeRemovalRefusal(m, c.node), c.message) << c.node;
    // Only bar 1-3 still counts, although the table keeps three columns. Nodes 4 and 5 are
    // therefore no longer bar ends, and node 5 gives 12 for its support before its load could give
    // 13.
    m.BarCount = Cell(1);
    for (const Case c : {Case{4, 12}, Case{5, 12}, Case{1, 11}})
        EXPECT_EQ(NodeRemovalRefusal(m, c.node), c.message) << c.node;
    // The load entry for node 2 stays in the array; the count alone decides that it no longer
    // blocks the removal.
    m.NodeLoadCount(1) = Cell(0);
    EXPECT_EQ(NodeRemovalRefusal(m, 2), 0);
}

TEST(NodeRemoval, LaterNodesMoveDown)
{
    Model m = fiveNodes();
    // With node 2 gone, nodes 3, 4 and 5 become 2, 3 and 4, so bar 3-5 must read 2-4 and the load
    // on node 5 must point to 4.
    const NodeRemovalNotices n = RenumberForNodeRemoval(m, 2, 5);
    EXPECT_TRUE(n.supports);
    EXPECT_TRUE(n.nodeLoads);
    EXPECT_TRUE(n.bars);
    EXPECT_EQ(m.NodeFreedom(2, 3).toInt(), 0);
    EXPECT_FLOAT_EQ(m.NodeSpring(2, 3), 800.0f);
    EXPECT_EQ(m.NodeFreedom(1, 4).toInt(), 0);
    EXPECT_FLOAT_EQ(m.SupportRotation(4), 30.0f);
    EXPECT_EQ(m.NodeLoadNode(2, 1).toInt(), 4);
    const int ends[3][2] = {{1, 2}, {2, 3}, {2, 4}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(m.BarTable(BarStartNode, b).toInt(), ends[b - 1][0]) << b;
        EXPECT_EQ(m.BarTable(BarEndNode, b).toInt(), ends[b - 1][1]) << b;
    }
    // The last node moves nothing, but the notices for loads and bars stay.
    Model last = fiveNodes();
    const NodeRemovalNotices l = RenumberForNodeRemoval(last, 5, 5);
    EXPECT_FALSE(l.supports);
    EXPECT_TRUE(l.nodeLoads);
    EXPECT_TRUE(l.bars);
}

TEST(BarRemoval, LoadsAndPropertiesFollow)
{
    Model m;
    m.LoadCaseCount = 1;
    m.BarLoadCount(1) = 2;
    m.BarLoadBar(1, 1) = Cell(3);
    m.BarLoadBar(1, 2) = Cell(5);
    EXPECT_TRUE(BarCarriesLoads(m, 5));
    EXPECT_FALSE(BarCarriesLoads(m, 2));
    // Loads on bars above the removed one follow their bar: 3 becomes 2 and 5 becomes 4.
    EXPECT_TRUE(RenumberBarLoadsForRemoval(m, 2));
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 2);
    EXPECT_EQ(m.BarLoadBar(1, 2).toInt(), 4);

    // Values that depend on the bar number show which bar a slot came from after the shift.
    for (int b = 1; b <= 5; ++b) {
        m.BarBucklingBetaY(b) = Cell(b * 0.5);
        m.BarBucklingBetaZ(b) = float(b);
        m.SteelDesignMethod(b) = 2;
        m.BarBeddingModulus(b) = 100.0f * float(b);
        m.BarCompressionFailure(b) = b == 5;
        m.BarSelfWeight(b) = 25.0f;
        m.BarDesignAsPlate(b) = 2;
    }
    // Bar 4 moves to slot 3 and bar 5 to slot 4, so the factors 4 * 0.5 = 2.0 and 5 * 0.5 = 2.5
    // are expected there.
    ShiftBarPropertiesForRemoval(m, 3, 5);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(3).num(), 2.0);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(4).num(), 2.5);
    EXPECT_FLOAT_EQ(m.BarBucklingBetaZ(3), 4.0f);
    EXPECT_FLOAT_EQ(m.BarBeddingModulus(4), 500.0f);
    EXPECT_TRUE(m.BarCompressionFailure(4));
    // The freed slot holds nothing for the next bar.
    EXPECT_FALSE(m.BarCompressionFailure(5));
    EXPECT_FLOAT_EQ(m.BarBeddingModulus(5), 0.0f);
    EXPECT_FLOAT_EQ(m.BarSelfWeight(5), 0.0f);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(5).num(), 0.0);
    // These two selectors fall back to 1 in the freed slot, not to 0 like the numbers above.
    EXPECT_EQ(m.BarDesignAsPlate(5), 1);
    EXPECT_EQ(m.SteelDesignMethod(5), 1);
}

} // namespace
} // namespace planeframe::test
