#include "programs/planeframe/app/input/graphic_editing.h"

#include "programs/planeframe/app/input/tests/load_fixture.h"
#include "programs/planeframe/model/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace planeframe::test {
namespace {

// Five free nodes on a line at x = 0..4, one cross-section, load arrays.
std::unique_ptr<Model> lineOfNodes()
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    m.NodeCount = Cell(5);
    m.NodeX.redim(Bounds{1, 5});
    m.NodeZ.redim(Bounds{1, 5});
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 5});
    for (int n = 1; n <= 5; ++n) {
        m.NodeX(n) = Cell(double(n - 1));
        m.NodeZ(n) = Cell(0.0);
        for (int d = 1; d <= NodeComponents; ++d)
            m.NodeFreedom(d, n) = Cell(1);
    }
    m.BarCount = Cell(0);
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    m.CrossSectionCount = 1;
    m.CrossSectionTable(1, CsMaterial) = Cell(3);
    AllocateLoadArrays(m);
    m.LoadCaseCount = 1;
    return model;
}

void addBar(Model& m, int a, int e)
{
    const int b = m.barCount() + 1;
    m.BarCount = Cell(b);
    m.BarTable(BarStartNode, b) = Cell(a);
    m.BarTable(BarEndNode, b) = Cell(e);
    m.BarTable(BarStartSection, b) = Cell(1);
    m.BarTable(BarEndSection, b) = Cell(1);
    for (int c = BarHingeStartN; c <= BarHingeEndM; ++c)
        m.BarTable(c, b) = Cell(0);
    ComputeBarGeometry(m);
}

QString textOf(int code, QString* title = nullptr)
{
    QString text, t;
    messageText(code, 0, text, t);
    if (title)
        *title = t;
    return text;
}

TEST(GraphicNodeDeletion, RenumbersEverythingBehindTheNode)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 4, 5);
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(5);
    SetSupportKind(m, 4, 1);
    m.SupportRotation(4) = 30.0f;
    m.NodeSpring(2, 4) = 800.0f;

    const NodeDeletion d = DeleteNode(m, 3);
    EXPECT_EQ(d.refusal, 0);
    EXPECT_EQ(d.notices, (std::vector<int>{14, 15, 16}));
    EXPECT_EQ(m.nodeCount(), 4);
    EXPECT_EQ(m.BarTable(BarStartNode, 1).toInt(), 3);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).toInt(), 4);
    EXPECT_EQ(m.NodeLoadNode(1, 1).toInt(), 4);
    EXPECT_EQ(m.NodeX(3).num(), 3.0);
    EXPECT_EQ(m.NodeX(4).num(), 4.0);
    // The turned, sprung support goes with its node.
    EXPECT_EQ(m.NodeFreedom(1, 3).toInt(), 0);
    EXPECT_EQ(m.SupportRotation(3), 30.0f);
    EXPECT_EQ(m.NodeSpring(2, 3), 800.0f);
    EXPECT_EQ(m.SupportRotation(4), 0.0f);
    EXPECT_EQ(m.NodeFreedom(1, 4).toInt(), 1);

    // The last node: nothing moves, its slot is cleared.
    const NodeDeletion last = DeleteNode(m, 2);
    EXPECT_EQ(last.notices, (std::vector<int>{14, 15, 16}));
    m.BarCount = Cell(0);
    m.NodeLoadCount(1) = Cell(0);
    const NodeDeletion end = DeleteNode(m, 1);
    EXPECT_EQ(end.refusal, 0);
    EXPECT_TRUE(end.notices.size() == 1 && end.notices[0] == 14);
}

TEST(GraphicNodeDeletion, RefusalsLeaveTheModel)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 1, 2);
    SetSupportKind(m, 1, 4);  // a bar and a support: the bar is named
    SetSupportKind(m, 3, 2);
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(4);
    struct Case {
        int node;
        int message;
        const char* text;
    };
    const Case cases[] = {
        {1, 11, "Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !"},
        {3, 12, "Diesem Knotenpunkt ist ein Auflager zugeordnet, er kann nicht gelöscht werden !"},
        {4, 13, "Diesem Knoten ist eine Belastung zugeordnet, er kann nicht gelöscht werden !"},
    };
    for (const Case& c : cases) {
        const NodeDeletion d = DeleteNode(m, c.node);
        EXPECT_EQ(d.refusal, c.message) << c.node;
        EXPECT_TRUE(d.notices.empty());
        EXPECT_EQ(textOf(c.message), QString::fromUtf8(c.text));
        EXPECT_EQ(m.nodeCount(), 5);
    }
    // Freed, node 3 may go.
    RemoveSupport(m, 3);
    EXPECT_FALSE(NodeHoldsDirection(m, 3));
    EXPECT_EQ(DeleteNode(m, 3).refusal, 0);
}

TEST(GraphicPicking, MarkerCornersWithinReach)
{
    // Corners of nodes 1 and 2; node 2 lies within reach of node 1's corner.
    const std::vector<QPointF> markers = {{490, 510}, {590, 560}};
    struct Case {
        double x, y;
        int node;
    };
    for (const Case c : {Case{490, 510, 1}, Case{640, 660, 1}, Case{340, 360, 1}, Case{641, 660, 2},
                         Case{740, 710, 2}, Case{741, 710, 0}, Case{5000, 5000, 0}})
        EXPECT_EQ(HitNode(markers, c.x, c.y), c.node) << c.x << " " << c.y;
    EXPECT_EQ(HitNode({}, 490, 510), 0);
}

TEST(GraphicBarTools, SecondClickRefusals)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 4, 2);
    struct Case {
        int mode, start, end, message;
    };
    for (const Case c : {Case{1, 3, 3, 54}, Case{2, 3, 3, 54}, Case{2, 1, 3, 55}, Case{1, 1, 3, 0}, Case{2, 2, 4, 0},
                         Case{2, 4, 2, 0}})
        EXPECT_EQ(BarPickRefusal(m, c.mode, c.start, c.end), c.message) << c.mode << c.start << c.end;
    EXPECT_EQ(textOf(54), QStringLiteral("Anfangsknoten darf nicht Endknoten sein !"));
    EXPECT_EQ(textOf(55), QStringLiteral("Es existiert kein Stab mit diesem Anfangs - bzw. Endknoten !"));
}

TEST(GraphicBarDialog, PickedEndFirstKeepsTheStoredDirection)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 1, 2);
    addBar(m, 1, 3); // node 1 keeps a rigid end, so the hinge stays
    m.BarTable(BarHingeStartM, 1) = Cell(1);
    const BarDialogOpening o = OpenBarDialog(m, 2, 2, 1);
    ASSERT_FALSE(o.close);
    EXPECT_EQ(o.bar, 1);
    EXPECT_TRUE(o.canDelete);
    EXPECT_EQ(o.values.start, 1);
    EXPECT_EQ(o.values.end, 2);
    EXPECT_FALSE(CommitBar(m, o.bar, o.values).refused());
    EXPECT_EQ(m.BarTable(BarStartNode, 1).toInt(), 1);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).toInt(), 2);
    EXPECT_EQ(m.BarTable(BarHingeStartM, 1).toInt(), 1);
    EXPECT_EQ(m.BarTable(BarHingeEndM, 1).toInt(), 0);
}

TEST(GraphicBarDialog, OpeningByMode)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 1, 2);
    BarDialogOpening o = OpenBarDialog(m, 1, 3, 4);
    EXPECT_EQ(m.barCount(), 2);
    EXPECT_EQ(o.bar, 2);
    EXPECT_FALSE(o.canDelete);
    EXPECT_EQ(o.values.start, 3);
    EXPECT_EQ(o.values.end, 4);
    EXPECT_EQ(o.values.startSection, 1);
    EXPECT_EQ(o.values.beddingWidth, 1.0f);
    o = OpenBarDialog(m, 2, 3, 5);
    EXPECT_EQ(o.message, 55);
    EXPECT_TRUE(o.close);
    EXPECT_TRUE(OpenBarDialog(m, 0, 1, 2).close);
    m.BarCount = Cell(MaxBars);
    o = OpenBarDialog(m, 1, 1, 2);
    EXPECT_EQ(o.message, 17);
    EXPECT_EQ(m.barCount(), MaxBars);
}

TEST(GraphicBarDialog, RefusedCommitsWriteNothing)
{
    auto model = lineOfNodes();
    Model& m = *model;
    addBar(m, 1, 2);
    addBar(m, 2, 3);
    m.CrossSectionCount = 2;
    m.CrossSectionTable(1, CsMaterial) = Cell(1); // a rolled profile: no haunch
    m.CrossSectionTable(2, CsMaterial) = Cell(3);
    BarValues ok = StoredBarValues(m, 2);
    struct Case {
        const char* what;
        BarValues v;
        int sections;
        int message;
        const char* text;
        int focus;
    };
    auto with = [&](auto change) {
        BarValues v = ok;
        change(v);
        return v;
    };
    const Case cases[] = {
        {"no section", ok, 0, 77, "", 0},
        {"start 0", with([](BarValues& v) { v.start = 0; }), 2, 57, "", 1},
        {"start 1.5", with([](BarValues& v) { v.start = 1.5; }), 2, 57, "", 1},
        {"end 6", with([](BarValues& v) { v.end = 6; }), 2, 58, "", 2},
        {"equal", with([](BarValues& v) { v.end = 2; }), 2, 59, "", 1},
        {"bedded, fails", with([](BarValues& v) { v.beddingModulus = 5000, v.compressionFailure = true; }), 2, 0,
         "Bei gebetteten Stäben ist kein Druckstabausfall möglich!", 0},
        {"bedded haunch", with([](BarValues& v) { v.beddingModulus = 5000, v.endSection = 2; }), 2, 0,
         "Bei gebetteten Stäben ist kein gevouteter Stab möglich!", 0},
        {"failing haunch", with([](BarValues& v) { v.compressionFailure = true, v.endSection = 2; }), 2, 0,
         "Bei Stäben mit Druckausfall ist kein gevouteter Stab möglich!", 0},
        {"rolled haunch", with([](BarValues& v) { v.end = 4, v.endSection = 2; }), 2, 92, "", 0},
    };
    for (const Case& c : cases) {
        m.CrossSectionCount = Int16(c.sections);
        const BarCommitRefusal r = CommitBar(m, 2, c.v);
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(r.focus, c.focus) << c.what;
        EXPECT_EQ(m.BarTable(BarEndNode, 2).toInt(), 3) << c.what;
        EXPECT_EQ(m.BarTable(BarEndSection, 2).toInt(), 1) << c.what;
        EXPECT_EQ(m.BarBeddingModulus(2), 0.0f) << c.what;
    }
    EXPECT_EQ(textOf(26), QStringLiteral("Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !"));
    EXPECT_EQ(textOf(77), QStringLiteral("Es wurde noch kein Querschnitt eingegeben !"));
    m.CrossSectionCount = 2;
    // A bar between two nodes that another bar already joins is accepted.
    EXPECT_FALSE(CommitBar(m, 2, with([](BarValues& v) { v.start = 2, v.end = 1; })).refused());
    EXPECT_EQ(m.BarTable(BarEndNode, 2).toInt(), 1);
    EXPECT_FALSE(CommitBar(m, 2, with([](BarValues& v) { v.end = 4; })).refused());
    EXPECT_EQ(m.BarTable(BarEndNode, 2).toInt(), 4);
}

TEST(GraphicSystemBackup, CancelPutsBackBarsLoadsAndExactCoordinates)
{
    auto model = lineOfNodes();
    Model& m = *model;
    m.NodeZ(3) = Cell(3.3);
    for (int b = 1; b <= 4; ++b)
        addBar(m, b, b + 1);
    addBar(m, 1, 3);
    m.BarSelfWeight(4) = 25.0f;
    m.BarLoadCount(1) = 2;
    m.BarLoadBar(1, 1) = Cell(4);
    m.BarLoadBar(1, 2) = Cell(5);
    const SystemBackup backup = TakeSystemBackup(m);

    EXPECT_EQ(BarDeletionRefusal(m, 4), 18);
    EXPECT_EQ(BarDeletionRefusal(m, 3), 0);
    EXPECT_TRUE(DeleteBar(m, 3));
    EXPECT_EQ(m.barCount(), 4);
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 3);
    EXPECT_EQ(m.BarLoadBar(1, 2).toInt(), 4);
    EXPECT_EQ(m.BarSelfWeight(3), 25.0f);
    EXPECT_EQ(m.BarTable(BarStartNode, 3).toInt(), 4);
    EXPECT_TRUE(SystemDiffers(m, backup));

    RestoreSystemBackup(m, backup);
    EXPECT_EQ(m.barCount(), 5);
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 4);
    EXPECT_EQ(m.BarLoadBar(1, 2).toInt(), 5);
    EXPECT_EQ(m.BarSelfWeight(4), 25.0f);
    EXPECT_EQ(m.BarTable(BarStartNode, 3).toInt(), 3);
    EXPECT_EQ(m.NodeZ(3).num(), 3.3);
    EXPECT_FALSE(SystemDiffers(m, backup));
}

TEST(GraphicNodeDialog, CoordinatesAndNodeLimit)
{
    struct Case {
        double x, z;
        int field;
    };
    for (const Case c : {Case{0, 0, 0}, Case{500, 500, 0}, Case{500.01, 1, 1}, Case{-0.01, 1, 1}, Case{2, 500.01, 2},
                         Case{-1, -1, 1}})
        EXPECT_EQ(CheckNodeCoordinates(c.x, c.z).field, c.field) << c.x << " " << c.z;
    EXPECT_EQ(CheckNodeCoordinates(-1, 0).message, 56);
    EXPECT_EQ(textOf(56), QStringLiteral("Koordinaten nur von 0 bis 500 m gültig !"));

    auto model = lineOfNodes();
    Model& m = *model;
    m.SupportRotation(6) = 45.0f; // left over by a deleted node
    ASSERT_TRUE(AddNode(m));
    EXPECT_EQ(m.nodeCount(), 6);
    EXPECT_EQ(m.NodeX(6).num(), 0.0);
    EXPECT_EQ(m.NodeFreedom(3, 6).toInt(), 1);
    EXPECT_EQ(m.SupportRotation(6), 0.0f);
    m.NodeCount = Cell(MaxNodes - 1);
    EXPECT_TRUE(AddNode(m));
    EXPECT_FALSE(AddNode(m));
    EXPECT_EQ(m.nodeCount(), MaxNodes);
}

// --- take-over

struct TakeOverCase {
    const char* what;
    LoadPick pick;
    double t0, t1, t2;
    int message;
    int focus;
};

class TakeOver : public ::testing::TestWithParam<TakeOverCase> {};

TEST_P(TakeOver, ChecksInOrder)
{
    const TakeOverCase& c = GetParam();
    auto model = smallSystem(); // bar 1 5 m inclined, 3 horizontal, 4 vertical
    const TakeOverResult r = TakeOverLoad(*model, 1, c.pick, c.t0, c.t1, c.t2);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_EQ(r.written, c.message == 0);
    EXPECT_EQ(r.endsPick, c.message == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TakeOver,
    ::testing::Values(TakeOverCase{"point x 2", {0, 4, 0, 1}, 12.5, 0, 2, 0, -1},
                      TakeOverCase{"point at the end", {0, 4, 0, 1}, 12.5, 0, 5, 0, -1},
                      TakeOverCase{"point beyond", {0, 4, 0, 1}, 12.5, 0, 5.001, 41, 2},
                      TakeOverCase{"point before", {0, 6, 0, 1}, 12.5, 0, -0.001, 41, 2},
                      TakeOverCase{"vertical on vertical", {0, 4, 0, 4}, 10, 0, 1, 35, -1},
                      TakeOverCase{"vertical line on vertical", {0, 1, 0, 4}, 10, 10, 0, 35, -1},
                      TakeOverCase{"horizontal on horizontal", {0, 5, 0, 3}, 10, 0, 1, 35, -1},
                      TakeOverCase{"across on vertical", {0, 6, 0, 4}, 10, 0, 1, 0, -1},
                      TakeOverCase{"self weight -1", {0, 10, 0, 1}, -1, 0, 0, 90, 0},
                      TakeOverCase{"self weight 0", {0, 10, 0, 1}, 0, 0, 0, 0, -1},
                      TakeOverCase{"dT 1001", {0, 9, 0, 1}, 1001, 0, 0, 71, 0},
                      TakeOverCase{"dT 1000", {0, 9, 0, 1}, 1000, 0, 0, 0, -1},
                      TakeOverCase{"line -5000", {0, 1, 0, 1}, -5000, 10000, 0, 0, -1},
                      TakeOverCase{"line end 10001", {0, 1, 0, 1}, 10, 10001, 0, 40, 1},
                      TakeOverCase{"line start -5001", {0, 2, 0, 1}, -5001, 1, 0, 40, 0},
                      TakeOverCase{"node 10000", {2, 0, 3, 0}, 10000, 0, 0, 0, -1},
                      TakeOverCase{"node -10001", {1, 0, 3, 0}, -10001, 0, 0, 40, 0}));

TEST(TakeOverRecord, StoresAsEntered)
{
    auto model = smallSystem();
    Model& m = *model;
    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 4, 0, 1}, 12.5, 0, 2).written);
    EXPECT_EQ(m.BarLoadCount(1), 1);
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 1);
    EXPECT_EQ(m.BarLoadType(1, 1).toInt(), 2);
    EXPECT_EQ(m.BarLoadDirection(1, 1), 2);
    EXPECT_EQ(m.BarLoadPz(1, 1).num(), 12.5);
    EXPECT_EQ(m.BarLoadX(1, 1).num(), 2.0);
    EXPECT_EQ(m.BarLoadPx(1, 1).num(), 0.0);
    EXPECT_EQ(m.BarLoadPEntered(1, 1).num(), 0.0);

    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 8, 0, 3}, 0.1, 0, 1).written);
    EXPECT_EQ(m.BarLoadType(1, 2).toInt(), 3);
    EXPECT_EQ(m.BarLoadDirection(1, 2), 3);
    EXPECT_EQ(m.BarLoadMoment(1, 2), 0.1f);
    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 3, 0, 5}, 4, 4, 0).written);
    EXPECT_EQ(m.BarLoadDirection(1, 3), 3);
    EXPECT_EQ(m.BarLoadQnStart(1, 3).num(), 4.0);
    EXPECT_EQ(m.BarLoadQnEnd(1, 3), 4.0f);
    ASSERT_TRUE(TakeOverLoad(m, 1, {2, 0, 3, 0}, -250, 0, 0).written);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 1);
    EXPECT_EQ(m.NodeLoadNode(1, 1).toInt(), 3);
    EXPECT_EQ(m.NodeLoadFz(1, 1).num(), -250.0);
    EXPECT_EQ(m.NodeLoadFx(1, 1).num(), 0.0);
    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 10, 0, 2}, 25, 0, 0).written);
    EXPECT_EQ(m.BarSelfWeight(2), 25.0f);
    EXPECT_EQ(m.BarLoadCount(1), 3); // a self weight is no bar load

    QString title;
    EXPECT_EQ(textOf(90, &title), QStringLiteral("Eigengewicht muss größer/gleich Null sein!"));
    EXPECT_EQ(title, QStringLiteral("Fehler"));
    EXPECT_EQ(textOf(41), QStringLiteral("Unzulässiger Lastabstand !"));
    EXPECT_EQ(textOf(71), QStringLiteral("Temperaturunterschied ist unzulässig !"));
}

// The graphic input takes five loads a case: the sixth is refused with its
// message, and loads beyond five from the table input are kept.
TEST(TakeOverLimits, SixthLoadIsRefusedAndNoneDropped)
{
    auto model = smallSystem();
    Model& m = *model;
    struct Case {
        LoadPick pick;
        int message;
    };
    const Case cases[] = {{{1, 0, 2, 0}, 42}, {{0, 4, 0, 1}, 32}};
    for (int before : {4, 5, 7}) {
        SCOPED_TRACE(before);
        m.NodeLoadCount(1) = Cell(before);
        m.BarLoadCount(1) = Int16(before);
        for (int j = 1; j <= before; ++j) {
            m.NodeLoadNode(1, j) = Cell(j % 5 + 1);
            m.BarLoadBar(1, j) = Cell(1);
        }
        for (const Case& c : cases) {
            const TakeOverResult r = TakeOverLoad(m, 1, c.pick, 5, 0, 1);
            EXPECT_EQ(r.written, before < 5);
            EXPECT_EQ(r.message, before < 5 ? 0 : c.message);
            EXPECT_TRUE(r.endsPick);
        }
        EXPECT_EQ(m.NodeLoadCount(1).toInt(), before < 5 ? 5 : before);
        EXPECT_EQ(m.BarLoadCount(1), before < 5 ? 5 : before);
        EXPECT_EQ(m.NodeLoadNode(1, before < 5 ? 5 : before).toInt(), before < 5 ? 2 : before % 5 + 1);
    }
    EXPECT_EQ(textOf(42), QStringLiteral("Zulässige Anzahl an Knotenlasten ist erreicht !"));
    EXPECT_EQ(textOf(32), QStringLiteral("Zulässige Anzahl an Stablasten ist erreicht !"));
}

// A read leaves load tables only as wide as its file needs: a load picked
// in the drawing still gets its place behind the loads there.
TEST(TakeOverLimits, RoomBehindTheLoadsOfATableSizedByARead)
{
    auto model = smallSystem();
    Model& m = *model;
    AllocateLoadArrays(m, 2);
    m.BarLoadCount(1) = 2;
    m.NodeLoadCount(1) = Cell(2);
    for (int j = 1; j <= 2; ++j) {
        m.BarLoadBar(1, j) = Cell(j);
        m.NodeLoadNode(1, j) = Cell(j);
    }
    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 4, 0, 1}, 12.5, 0, 2).written);
    ASSERT_TRUE(TakeOverLoad(m, 1, {2, 0, 3, 0}, -250, 0, 0).written);
    EXPECT_EQ(m.BarLoadCount(1), 3);
    EXPECT_EQ(m.BarLoadPz(1, 3).num(), 12.5);
    EXPECT_EQ(m.BarLoadX(1, 3).num(), 2.0);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 3);
    EXPECT_EQ(m.NodeLoadFz(1, 3).num(), -250.0);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(m.BarLoadBar(1, j).toInt(), j);
        EXPECT_EQ(m.NodeLoadNode(1, j).toInt(), j);
    }
}

// The window copies the load case before every take-over; that copy takes
// back the loads and the self weights of the last one.
TEST(TakeOverUndo, BackToTheStateBeforeTheLastTakeOver)
{
    auto model = smallSystem();
    Model& m = *model;
    m.BarSelfWeight(1) = 25.0f;
    LoadCaseCopy undo;
    const auto takeOver = [&](const LoadPick& pick, double t0, double t1, double t2) {
        undo = TakeUndoCopy(m, 1);
        return TakeOverLoad(m, 1, pick, t0, t1, t2);
    };
    ASSERT_TRUE(takeOver({0, 4, 0, 1}, 12.3456789, 0, 2).written);
    ASSERT_TRUE(takeOver({0, 10, 0, 1}, 30, 0, 0).written);
    ASSERT_TRUE(takeOver({0, 1, 0, 3}, 2, 3, 0).written);
    RestoreLoadCaseCopy(m, undo);
    EXPECT_EQ(m.BarLoadCount(1), 1);
    // Single precision: 0.3456789 x 2^20 = 362470.6, so 12 + 362471 / 2^20.
    EXPECT_EQ(m.BarLoadPz(1, 1).num(), 12.34567928314209);
    EXPECT_EQ(m.BarSelfWeight(1), 30.0f);

    // The opening copy: everything as it was.
    const LoadCaseCopy opening = TakeLoadCaseCopy(m, 1);
    ASSERT_TRUE(takeOver({3, 0, 2, 0}, 7, 0, 0).written);
    ASSERT_TRUE(takeOver({0, 10, 0, 1}, 0, 0, 0).written);
    RestoreLoadCaseCopy(m, opening);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 0);
    EXPECT_EQ(m.BarLoadCount(1), 1);
    EXPECT_EQ(m.BarSelfWeight(1), 30.0f);
}

// The undo copy of loads read from a file: values in single precision (one
// beyond its range, and an empty one, as 0), numbers and types whole; the
// opening copy keeps them as they were.
TEST(TakeOverUndo, UndoCopyInSinglePrecisionOpeningCopyAsStored)
{
    auto model = smallSystem();
    Model& m = *model;
    m.NodeLoadCount(1) = Cell(1.0);
    m.NodeLoadNode(1, 1) = Cell(2.0);
    m.NodeLoadFx(1, 1) = Cell(2.0005);
    m.NodeLoadFz(1, 1) = Cell(1e300);
    m.BarLoadCount(1) = 1;
    m.BarLoadBar(1, 1) = Cell(1.0);
    m.BarLoadType(1, 1) = Cell(2.0);
    m.BarLoadPz(1, 1) = Cell(-2.0005);
    const LoadCaseCopy opening = TakeLoadCaseCopy(m, 1);
    const LoadCaseCopy undo = TakeUndoCopy(m, 1);
    ASSERT_TRUE(TakeOverLoad(m, 1, {0, 4, 0, 1}, 7, 0, 2).written);
    m.BarLoadPz(1, 1) = Cell(99.0);
    RestoreLoadCaseCopy(m, undo);
    EXPECT_EQ(m.BarLoadCount(1), 1);
    // 2 + 2097 / 2^22.
    struct Case {
        const char* name;
        const Cell& cell;
        Cell::Kind kind;
        double value;
    };
    const Case cases[] = {
        {"Fx", m.NodeLoadFx(1, 1), Cell::Kind::Single, 2.000499963760376},
        {"Fz", m.NodeLoadFz(1, 1), Cell::Kind::Single, 0},
        {"M", m.NodeLoadM(1, 1), Cell::Kind::Single, 0},
        {"Pz", m.BarLoadPz(1, 1), Cell::Kind::Single, -2.000499963760376},
        {"Qx", m.BarLoadQxStart(1, 1), Cell::Kind::Single, 0},
        {"node", m.NodeLoadNode(1, 1), Cell::Kind::Integer, 2},
        {"bar", m.BarLoadBar(1, 1), Cell::Kind::Integer, 1},
        {"type", m.BarLoadType(1, 1), Cell::Kind::Integer, 2},
        {"node count", m.NodeLoadCount(1), Cell::Kind::Integer, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.cell.kind(), k.kind) << k.name;
        EXPECT_EQ(k.cell.num(), k.value) << k.name;
    }
    RestoreLoadCaseCopy(m, opening);
    EXPECT_EQ(m.NodeLoadFx(1, 1).num(), 2.0005);
    EXPECT_EQ(m.NodeLoadFz(1, 1).num(), 1e300);
    EXPECT_EQ(m.BarLoadPz(1, 1).num(), -2.0005);
}

// Any change of a counted load, a count or a self weight is a difference;
// an empty value and 0 are the same load, and loads behind the counts do
// not count.
TEST(TakeOverUndo, LoadCaseDiffersByValue)
{
    struct Case {
        const char* name;
        std::function<void(Model&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"nothing", [](Model&) {}, false},
        {"Pz", [](Model& m) { m.BarLoadPz(1, 1) = Cell(12.5000001); }, true},
        {"direction", [](Model& m) { m.BarLoadDirection(1, 1) = 3; }, true},
        {"moment", [](Model& m) { m.BarLoadMoment(1, 1) = 0.5f; }, true},
        {"node Fz", [](Model& m) { m.NodeLoadFz(1, 1) = Cell(-1.0); }, true},
        {"bar load count", [](Model& m) { m.BarLoadCount(1) = 0; }, true},
        {"self weight", [](Model& m) { m.BarSelfWeight(2) = 1.0f; }, true},
        {"empty Px as 0", [](Model& m) { m.BarLoadPx(1, 1) = Cell(0.0f); }, false},
        {"behind the count", [](Model& m) { m.BarLoadPz(1, 2) = Cell(3.0); }, false},
        {"other load case", [](Model& m) { m.BarLoadPz(2, 1) = Cell(3.0); }, false},
    };
    for (const Case& k : cases) {
        auto model = smallSystem();
        Model& m = *model;
        ASSERT_TRUE(TakeOverLoad(m, 1, {0, 4, 0, 1}, 12.5, 0, 2).written);
        ASSERT_TRUE(TakeOverLoad(m, 1, {2, 0, 3, 0}, 7, 0, 0).written);
        m.BarLoadPx(1, 1) = Cell();
        const LoadCaseCopy c = TakeLoadCaseCopy(m, 1);
        k.change(m);
        EXPECT_EQ(LoadCaseDiffers(m, c), k.differs) << k.name;
    }
}

} // namespace
} // namespace planeframe::test
