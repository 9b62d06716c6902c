#include "programs/planeframe/app/input/system_commit.h"

#include "programs/planeframe/model/messages.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

struct Node {
    double x, z;
};
struct Bar {
    int a, e;
    std::array<int, 6> hinges{};
};

Model system(const std::vector<Node>& nodes, const std::vector<Bar>& bars)
{
    Model m;
    m.CrossSectionCount = 1;
    m.NodeCount = Cell(int(nodes.size()));
    m.NodeX.redim(Bounds{1, int(nodes.size())});
    m.NodeZ.redim(Bounds{1, int(nodes.size())});
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, int(nodes.size())});
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        m.NodeX(int(i) + 1) = Cell(nodes[i].x);
        m.NodeZ(int(i) + 1) = Cell(nodes[i].z);
        for (int d = 1; d <= NodeComponents; ++d)
            m.NodeFreedom(d, int(i) + 1) = Cell(1);
    }
    m.BarCount = Cell(int(bars.size()));
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, int(bars.size())});
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int b = int(i) + 1;
        m.BarTable(BarStartNode, b) = Cell(bars[i].a);
        m.BarTable(BarEndNode, b) = Cell(bars[i].e);
        m.BarTable(BarStartSection, b) = Cell(1);
        m.BarTable(BarEndSection, b) = Cell(1);
        for (int k = 0; k < 6; ++k)
            m.BarTable(BarHingeStartN + k, b) = Cell(bars[i].hinges[std::size_t(k)]);
    }
    return m;
}

TEST(CommitChecks, RefusalsAndTheirOrder)
{
    const double tan04 = std::tan(0.4 * 3.141592653589793 / 180.0);
    struct Case {
        const char* what;
        Model m;
        int message;
    };
    std::vector<Case> cases;
    cases.push_back({"N hinge on an inclined bar", system({{0, 0}, {3, 4}}, {{1, 2, {0, 0, 0, 1, 0, 0}}}), 30});
    cases.push_back({"moment hinges on an inclined bar", system({{0, 0}, {3, 4}}, {{1, 2, {0, 0, 1, 0, 0, 1}}}), 0});
    cases.push_back({"Q hinge at 0.4 degrees", system({{0, 0}, {10, 10 * tan04}}, {{1, 2, {0, 1, 0, 0, 0, 0}}}), 0});
    cases.push_back({"N and Q hinges on a vertical bar", system({{0, 0}, {0, 4}}, {{1, 2, {1, 1, 0, 0, 0, 0}}}), 0});
    cases.push_back({"node without a bar", system({{0, 0}, {3, 0}, {6, 0}}, {{1, 2}}), 29});
    cases.push_back({"sections alone", system({}, {}), 0});
    Model failing = system({{0, 0}, {3, 0}}, {{1, 2}});
    failing.BarCompressionFailure(1) = true;
    cases.push_back({"every bar fails in compression", failing, 91});
    for (Case& c : cases)
        EXPECT_EQ(CheckCommittedSystem(c.m), c.message) << c.what;
}

struct Load {
    int bar, type, direction;
    double qn = 0, p = 0, x = 0, moment = 0;
};

void place(Model& m, int lc, const std::vector<Load>& loads)
{
    m.LoadCaseCount = Int16(std::max<int>(m.LoadCaseCount, lc));
    m.BarLoadCount(lc) = Int16(loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const int k = int(i) + 1;
        m.BarLoadBar(lc, k) = Cell(loads[i].bar);
        m.BarLoadType(lc, k) = Cell(loads[i].type);
        m.BarLoadDirection(lc, k) = Int16(loads[i].direction);
        m.BarLoadQnStart(lc, k) = Cell(loads[i].qn);
        m.BarLoadPEntered(lc, k) = Cell(loads[i].p);
        m.BarLoadX(lc, k) = Cell(loads[i].x);
        m.BarLoadMoment(lc, k) = float(loads[i].moment);
    }
}

// Bar 1 from (3, 0) to (0, 4), bar 2 from (0, 0) to (3, 4) (its node 4 at
// (3, 4)), bar 3 horizontal (0, 0)-(3, 0).
Model threeBars()
{
    Model m = system({{3, 0}, {0, 4}, {0, 0}, {3, 4}}, {{1, 2}, {3, 4}, {3, 1}});
    EXPECT_EQ(CheckCommittedSystem(m), 0);
    return m;
}

TEST(BarLoadAdaptation, ComponentsAcrossTheBar)
{
    Model m = threeBars();
    place(m, 1, {{1, 1, 3, 5.0}, {2, 2, 3, 0, 10.0, 1.0}, {2, 2, 4, 0, 10.0, 1.0}});
    // A point load along the bar keeps the components it had.
    m.BarLoadPx(1, 3) = Cell(1.5);
    m.BarLoadPz(1, 3) = Cell(2.5);
    ScriptedMessages box;
    box.expectExactly(QStringLiteral("Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !"), QStringLiteral("Hinweis"));
    AdaptBarLoads(m);
    // dx = -3, dz = 4: Qx = sign(dz) * 5, Qz = sign(dx) * 5 at both ends.
    EXPECT_DOUBLE_EQ(m.BarLoadQxStart(1, 1).num(), 5.0);
    EXPECT_DOUBLE_EQ(m.BarLoadQxEnd(1, 1).num(), 5.0);
    EXPECT_DOUBLE_EQ(m.BarLoadQzStart(1, 1).num(), -5.0);
    EXPECT_DOUBLE_EQ(m.BarLoadQzEnd(1, 1).num(), -5.0);
    // sin = 4/5, cos = 3/5 of a 5 m bar.
    EXPECT_NEAR(m.BarLoadPx(1, 2).num(), 8.0, 1e-9);
    EXPECT_NEAR(m.BarLoadPz(1, 2).num(), 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.BarLoadPx(1, 3).num(), 1.5);
    EXPECT_DOUBLE_EQ(m.BarLoadPz(1, 3).num(), 2.5);
    EXPECT_EQ(m.BarLoadCount(1), 3);
}

TEST(BarLoadAdaptation, PositionsAndParallelLoads)
{
    Model m = threeBars();
    // Load case 1 on the horizontal bar 3 (3 m): two horizontal loads side by
    // side, a point moment, a vertical point load at x' = 4.0, a horizontal
    // point load on the inclined bar 2.
    place(m, 1, {{3, 1, 1}, {3, 2, 1, 0, 7.0}, {3, 3, 1, 0, 0, 1.0, 12.0}, {3, 2, 2, 0, 9.0, 4.0}, {2, 2, 1, 0, 3.0}});
    // Load case 2: the last load goes.
    place(m, 2, {{2, 1, 2}, {3, 1, 1}});
    ScriptedMessages box;
    box.expect(QStringLiteral("Stablasten"));
    AdaptBarLoads(m);
    ASSERT_EQ(m.BarLoadCount(1), 3);
    EXPECT_EQ(m.BarLoadType(1, 1).toInt(), 3);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(1, 1), 12.0f);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 1).num(), 1.0);
    EXPECT_EQ(m.BarLoadDirection(1, 2), 2);
    EXPECT_DOUBLE_EQ(m.BarLoadPEntered(1, 2).num(), 9.0);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 2).num(), 3.0);
    EXPECT_EQ(m.BarLoadBar(1, 3).toInt(), 2);
    EXPECT_EQ(m.BarLoadCount(2), 1);
    EXPECT_EQ(m.BarLoadBar(2, 1).toInt(), 2);
}

// Only type 3 counts as a point moment: a type 3.4 from a file is a load
// along the horizontal bar like any other and goes.
TEST(BarLoadAdaptation, OnlyAWholeTypeThreeIsAPointMoment)
{
    Model m = threeBars();
    place(m, 1, {{3, 3, 1, 0, 0, 1.0, 12.0}, {3, 3, 1, 0, 0, 1.0, 5.0}});
    m.BarLoadType(1, 2) = Cell(3.4);
    ScriptedMessages box;
    box.expect(QStringLiteral("Stablasten"));
    AdaptBarLoads(m);
    ASSERT_EQ(m.BarLoadCount(1), 1);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(1, 1), 12.0f);
}

TEST(BarLoadAdaptation, NoBarLoadsNoNotice)
{
    Model m = threeBars();
    m.LoadCaseCount = 2;
    AdaptBarLoads(m); // an unexpected message fails the test
    EXPECT_EQ(m.BarLoadCount(1), 0);
}

TEST(SystemBackup, CancelGivesTheSystemBack)
{
    Model m = system({{0, 0}, {2.3, 0}, {4.6, 1.7}}, {{1, 2}, {2, 3}});
    m.NodeSpring(2, 3) = 250.0f;
    m.BarBucklingBetaY(2) = Cell(0.7);
    m.NodeBarCount.redim(Bounds{1, 3});
    m.NodeBarCount(2) = Cell(2);
    const SystemBackup b = TakeSystemBackup(m);
    EXPECT_FALSE(SystemDiffers(m, b));

    m.NodeX(2) = Cell(9.0);
    m.NodeCount = Cell(2);
    m.NodeSpring(2, 3) = 0.0f;
    m.BarCount = Cell(1);
    m.BarBucklingBetaY(2) = Cell(0);
    m.PureTruss = 1;
    m.NodeBarCount.redim(Bounds{1, 2});
    EXPECT_TRUE(SystemDiffers(m, b));
    RestoreSystemBackup(m, b);
    EXPECT_FALSE(SystemDiffers(m, b));
    EXPECT_EQ(m.NodeX(2).num(), 2.3);
    EXPECT_EQ(m.NodeX(3).num(), 4.6);
    EXPECT_EQ(m.nodeCount(), 3);
    EXPECT_EQ(m.barCount(), 2);
    EXPECT_FLOAT_EQ(m.NodeSpring(2, 3), 250.0f);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(2).num(), 0.7);
    EXPECT_EQ(m.PureTruss, 0);
    EXPECT_EQ(m.NodeBarCount(2).toInt(), 2);
}

// Cancelling gives back the bars the input opened with, the table sized to
// them; the compression failures and beddings go back in every slot, so a
// bar appended later takes none that was cancelled.
TEST(SystemBackup, CancelGivesBackTheOpenedBarsAndEverySlotsBedding)
{
    struct Case {
        const char* what;
        int barsAtOpening;
    };
    for (const Case c : {Case{"three bars", 3}, Case{"no bars", 0}}) {
        std::vector<Bar> bars;
        for (int i = 1; i <= c.barsAtOpening; ++i)
            bars.push_back({i, i + 1});
        Model m = system({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, bars);
        // As the project file holds it: room for every bar.
        m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        const SystemBackup b = TakeSystemBackup(m);

        // The bar table read with one bar more, which then gets a bedding
        // and a compression failure.
        const int read = c.barsAtOpening + 1;
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, read});
        for (int i = 1; i <= read; ++i) {
            m.BarTable(BarStartNode, i) = Cell(i + 1);
            m.BarTable(BarEndNode, i) = Cell(i);
        }
        m.BarCount = Cell(read);
        m.BarBeddingModulus(read) = 5000.0f;
        m.BarBeddingWidth(read) = 1.0f;
        m.BarCompressionFailure(read) = true;

        RestoreSystemBackup(m, b);
        EXPECT_EQ(m.barCount(), c.barsAtOpening) << c.what;
        EXPECT_FLOAT_EQ(m.BarBeddingModulus(read), 0.0f) << c.what;
        EXPECT_FLOAT_EQ(m.BarBeddingWidth(read), 0.0f) << c.what;
        EXPECT_FALSE(m.BarCompressionFailure(read)) << c.what;
        if (c.barsAtOpening > 0) {
            EXPECT_EQ(m.BarTable.bounds(2).hi, c.barsAtOpening) << c.what;
            for (int i = 1; i <= c.barsAtOpening; ++i) {
                EXPECT_EQ(m.BarTable(BarStartNode, i).toInt(), i) << c.what;
                EXPECT_EQ(m.BarTable(BarEndNode, i).toInt(), i + 1) << c.what;
            }
        } else {
            // With no bars to give back the table stays as it was read.
            ASSERT_EQ(m.BarTable.bounds(2).hi, read) << c.what;
            EXPECT_EQ(m.BarTable(BarStartNode, 1).toInt(), 2) << c.what;
        }
    }
}

TEST(SystemBackup, WhatCountsAsAChange)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> edit;
        bool differs;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Model&) {}, false},
        {"a spring", [](Model& m) { m.NodeSpring(1, 2) = 10.0f; }, true},
        {"a rotation", [](Model& m) { m.SupportRotation(3) = 30.0f; }, true},
        {"bedding of the last bar", [](Model& m) { m.BarBeddingModulus(2) = 5.0f; }, true},
        {"failure of the first bar", [](Model& m) { m.BarCompressionFailure(1) = true; }, true},
        {"a hinge", [](Model& m) { m.BarTable(BarHingeEndM, 2) = Cell(1); }, true},
        {"E of the section", [](Model& m) { m.CrossSectionTable(1, CsE) = Cell(21000.5); }, true},
        {"Wo of the section", [](Model& m) { m.CrossSectionTable(1, CsWo) = Cell(99); }, false},
        {"a node added", [](Model& m) { m.NodeCount = Cell(4); }, true},
    };
    for (const Case& c : cases) {
        Model m = system({{0, 0}, {2.3, 0}, {4.6, 1.7}}, {{1, 2}, {2, 3}});
        m.CrossSectionTable(1, CsE) = Cell(21000);
        const SystemBackup b = TakeSystemBackup(m);
        c.edit(m);
        EXPECT_EQ(SystemDiffers(m, b), c.differs) << c.what;
    }
}

TEST(SystemBackup, ChangedSystemDropsTheResults)
{
    const QString flag = platform::test::testProgramFolder() + "pos.fq4";
    struct Case {
        const char* what;
        bool change;
        bool named;
    };
    for (const Case c : {Case{"spring changed", true, true}, Case{"unchanged", false, true}, Case{"no file name", true, false}}) {
        QFile::remove(flag);
        Model m = system({{0, 0}, {2.3, 0}}, {{1, 2}});
        m.ResultsPresent = true;
        m.DesignResultsPresent = -1;
        if (c.named)
            m.ResultsFlagFileName = Cell(flag);
        int told = 0; // the main window closes what shows results
        m.ResultsDropped.set([&told] { ++told; });
        const SystemBackup b = TakeSystemBackup(m);
        if (c.change)
            m.NodeSpring(1, 1) = 500.0f;
        DropResultsIfSystemChanged(m, b);
        EXPECT_EQ(told, c.change ? 1 : 0) << c.what;
        EXPECT_EQ(m.ResultsPresent, !c.change) << c.what;
        EXPECT_EQ(m.DesignResultsPresent, c.change ? 0 : -1) << c.what;
        QFile f(flag);
        if (c.change && c.named) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(f.readAll(), QByteArray("#FALSE#\r\n"));
        } else {
            EXPECT_FALSE(f.exists()) << c.what;
        }
    }
}

} // namespace
} // namespace planeframe::test
