#include "programs/planeframe/app/input/system_tables.h"

#include "programs/planeframe/model/messages.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

struct BarRow {
    int a, e, sa, se;
    std::array<int, 6> hinges{};
};

TextGrid barGrid(const std::vector<BarRow>& rows)
{
    TextGrid g(BarTableTextColumns);
    int nr = 0;
    for (const BarRow& r : rows) {
        std::vector<QString> t = {QString::number(++nr), QString::number(r.a), QString::number(r.e), QString::number(r.sa),
                                  QString::number(r.se)};
        for (int h : r.hinges)
            t.push_back(QString::number(h));
        g.addRow(t);
    }
    return g;
}

// A model with `nodes` nodes and `sections` rectangle sections of one material.
Model frame(int nodes, int sections)
{
    Model m;
    m.NodeCount = Cell(nodes);
    m.NodeX.redim(Bounds{1, nodes});
    m.NodeZ.redim(Bounds{1, nodes});
    for (int i = 1; i <= nodes; ++i)
        m.NodeX(i) = Cell(double(i));
    m.CrossSectionCount = Int16(sections);
    for (int s = 1; s <= sections; ++s) {
        m.CrossSectionTable(s, CsMaterial) = Cell(11);
        m.CrossSectionTable(s, CsSeries) = Cell(1);
        m.CrossSectionTable(s, 13) = Cell(20);
        m.CrossSectionTable(s, 14) = Cell(30 + 10 * s);
    }
    return m;
}

QString title() { return applicationTitle(); }

TEST(NodeGrid, CoincidingNodesAreRefusedOnce)
{
    TextGrid g(3);
    g.addRow({"1", "0,000", "0,000"});
    g.addRow({"2", "2,300", "0,000"});
    g.addRow({"3", "0,000", "0,000"});
    g.addRow({"4", "2,300", "0,000"});
    Model m;
    ScriptedMessages box;
    box.expectExactly(QStringLiteral("Mindestens ein Knotenpunkt ist mehrfach vorhanden !"), title());
    EXPECT_FALSE(ReadNodeGrid(m, g));
    EXPECT_EQ(m.nodeCount(), 4);
    EXPECT_DOUBLE_EQ(m.NodeX(2).num(), 2.3);

    g.setText(4, 3, QStringLiteral("1,5"));
    g.setText(3, 3, QStringLiteral("4"));
    EXPECT_TRUE(ReadNodeGrid(m, g));
    EXPECT_DOUBLE_EQ(m.NodeZ(4).num(), 1.5);
}

// Which fault of the bar table is reported, and its exact text.
TEST(BarGrid, FaultsAreReportedByPrecedence)
{
    struct Case {
        const char* what;
        std::vector<BarRow> bars;
        QString text;
        QString title;
    };
    const QString achtung = QStringLiteral("Achtung");
    const std::vector<Case> cases = {
        {"reversed duplicate", {{1, 2, 1, 1}, {2, 1, 1, 1}}, "Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !", title()},
        {"last bad start section", {{1, 2, 1, 1}, {2, 3, 7, 7}, {3, 4, 1, 1}, {4, 5, 9, 9}},
         "Unzulässiger Querschnitt bei Stab Nummer 4 !", title()},
        {"bad end section", {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 6}},
         "Unzulässiger Querschnitt bei Stab Nummer 4 !", title()},
        {"start section 0", {{1, 2, 1, 1}, {2, 3, 0, 1}}, "Unzulässiger Querschnitt bei Stab Nummer 2 !", title()},
        // An end section 0 is no section fault: the bar is a haunch of a
        // section without values.
        {"end section 0", {{1, 2, 1, 1}, {2, 3, 1, 0}},
         "Stab Nr.2: bei den gewählten Querschnitten ist keine Voute möglich !", achtung},
        {"same node before end section 0", {{1, 2, 1, 0}, {3, 3, 1, 1}},
         "Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !", title()},
        {"node out of range before same node", {{3, 3, 1, 1}, {1, 6, 1, 1}},
         "Bei Stabeingabe: Anfangs- / Endknotennummer unzulässig !", title()},
        {"same node", {{3, 3, 1, 1}, {1, 2, 1, 1}}, "Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !", title()},
        {"rectangle haunch of other width", {{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 1}, {1, 5, 2, 3}},
         "Stab Nr.5: bei Rechteck-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!", achtung},
    };
    for (const Case& c : cases) {
        Model m = frame(5, 5);
        // Section 3 is wider than section 2; only the width must stay.
        m.CrossSectionTable(3, 13) = Cell(25);
        TextGrid g = barGrid(c.bars);
        ScriptedMessages box;
        box.expectExactly(c.text, c.title);
        EXPECT_FALSE(ReadBarGrid(m, g, false)) << c.what;
        EXPECT_EQ(m.barCount(), int(c.bars.size())) << c.what;
    }
}

TEST(BarGrid, HaunchTestsComeInOrder)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> arrange;
        QString text; // empty: accepted
    };
    const std::vector<Case> cases = {
        {"same width, other depth", [](Model&) {}, {}},
        {"bedded before the sections",
         [](Model& m) {
             m.BarBeddingModulus(5) = 1000.0f;
             m.CrossSectionTable(3, CsMaterial) = Cell(1);
         },
         "Stab Nr.5: bei gebetteten Stäben ist keine Voute möglich !"},
        {"rolled profile",
         [](Model& m) { m.CrossSectionTable(2, CsMaterial) = Cell(2); },
         "Stab Nr.5: bei den gewählten Querschnitten ist keine Voute möglich !"},
        // Sections typed as bare values pass; the run refuses the haunch.
        {"two typed free sections",
         [](Model& m) {
             for (int s : {2, 3}) {
                 m.CrossSectionTable(s, CsMaterial) = Cell(42);
                 m.CrossSectionTable(s, CsSeries) = Cell(0);
             }
         },
         {}},
        {"other material",
         [](Model& m) { m.CrossSectionTable(3, CsMaterial) = Cell(12); },
         "Stab Nr.5: Die Querschnitte am Stabanfang und Stabende müssen aus dem gleichen Material sein!"},
    };
    for (const Case& c : cases) {
        Model m = frame(5, 3);
        c.arrange(m);
        TextGrid g = barGrid({{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {4, 5, 1, 1}, {1, 5, 2, 3}});
        ScriptedMessages box;
        if (!c.text.isEmpty())
            box.expectExactly(c.text, QStringLiteral("Achtung"));
        EXPECT_EQ(ReadBarGrid(m, g, false), c.text.isEmpty()) << c.what;
    }
}

TEST(BarGrid, PureTrussHingesAreWrittenBack)
{
    Model m = frame(3, 1);
    // An N hinge entered at the start of bar 2 does not survive the rule.
    TextGrid g = barGrid({{1, 2, 1, 1}, {2, 3, 1, 1, {1, 0, 0, 0, 0, 0}}, {1, 3, 1, 1}});
    ASSERT_TRUE(ReadBarGrid(m, g, true));
    // Expected (N, Q, M at the start, N, Q, M at the end) per bar: node 1 and
    // node 2 are held rigid by bar 1, node 3 by bar 2's end.
    const int expected[3][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 1}};
    for (int b = 1; b <= 3; ++b)
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(g.text(b, BarColumnFirstHinge + k), QString::number(expected[b - 1][k])) << b << k;
            EXPECT_EQ(m.BarTable(BarHingeStartN + k, b).num(), expected[b - 1][k]) << b << k;
        }
}

// Where every bar at a node is hinged, BarTable loses hinges there while the
// table keeps the ticks.
TEST(BarGrid, FullyHingedNodesKeepOneRigidEnd)
{
    struct Case {
        const char* what;
        std::vector<BarRow> bars;
        // Moment hinges (start, end) of each bar in BarTable afterwards.
        std::vector<std::pair<int, int>> moment;
    };
    const std::vector<Case> cases = {
        {"both ends at node 2", {{1, 2, 1, 1, {0, 0, 0, 0, 0, 1}}, {2, 3, 1, 1, {0, 0, 1, 0, 0, 0}}}, {{0, 0}, {0, 0}}},
        {"one hinge at node 2", {{1, 2, 1, 1, {0, 0, 0, 0, 0, 1}}, {2, 3, 1, 1}}, {{0, 1}, {0, 0}}},
        {"three bars start at node 4",
         {{4, 1, 1, 1, {0, 0, 1, 0, 0, 0}}, {4, 2, 1, 1, {0, 0, 1, 0, 0, 0}}, {4, 3, 1, 1, {0, 0, 1, 0, 0, 0}}},
         {{0, 0}, {1, 0}, {1, 0}}},
        {"lone hinged end", {{1, 2, 1, 1, {0, 0, 1, 0, 0, 0}}}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        Model m = frame(4, 1);
        TextGrid g = barGrid(c.bars);
        ASSERT_TRUE(ReadBarGrid(m, g, false)) << c.what;
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            const int b = int(i) + 1;
            EXPECT_EQ(m.BarTable(BarHingeStartM, b).num(), c.moment[i].first) << c.what << b;
            EXPECT_EQ(m.BarTable(BarHingeEndM, b).num(), c.moment[i].second) << c.what << b;
            EXPECT_EQ(g.text(b, 8), QString::number(c.bars[i].hinges[2])) << c.what << b;
            EXPECT_EQ(g.text(b, 11), QString::number(c.bars[i].hinges[5])) << c.what << b;
        }
    }
    Model m = frame(4, 1);
    TextGrid g = barGrid({{1, 2, 1, 1}, {2, 3, 1, 1}, {3, 1, 1, 1}});
    ASSERT_TRUE(ReadBarGrid(m, g, false));
    EXPECT_EQ(m.NodeBarCount(1).toInt(), 2);
    EXPECT_EQ(m.NodeBars(1, 1), 1);
    EXPECT_EQ(m.NodeBars(1, 2), 3);
    EXPECT_EQ(m.NodeBarCount(4).toInt(), 0);
}

TEST(BarGrid, EmptyTableKeepsBarTable)
{
    Model m = frame(2, 1);
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, 1});
    m.BarTable(BarEndNode, 1) = Cell(2);
    TextGrid g(BarTableTextColumns);
    EXPECT_TRUE(ReadBarGrid(m, g, false));
    EXPECT_EQ(m.barCount(), 0);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).toInt(), 2);
}

// Fewer nodes drop the supports of the nodes gone; no node at all starts the
// freedoms and rotations anew and leaves the springs as they were.
TEST(NodeGrid, SupportArraysFollowTheNodeCount)
{
    for (int nodes : {1, 0}) {
        SCOPED_TRACE(nodes);
        Model m = frame(3, 1);
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 3});
        for (int n = 1; n <= 3; ++n) {
            m.NodeFreedom(2, n) = Cell(1);
            m.NodeSpring(2, n) = 100.0f * float(n);
            m.SupportRotation(n) = 10.0f * float(n);
        }
        FitSupportArrays(m, nodes);
        for (int n = 1; n <= 3; ++n) {
            const bool kept = n <= nodes;
            EXPECT_EQ(m.NodeSpring(2, n), kept || nodes == 0 ? 100.0f * float(n) : 0.0f) << n;
            EXPECT_EQ(m.SupportRotation(n), kept ? 10.0f * float(n) : 0.0f) << n;
        }
        if (nodes == 0) {
            EXPECT_EQ(m.NodeFreedom.ubound(2), 300);
            EXPECT_EQ(m.NodeFreedom(2, 1).toInt(), 0);
        }
    }
}

} // namespace
} // namespace planeframe::test
