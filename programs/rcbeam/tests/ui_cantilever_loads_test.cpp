#include "ui_test_support.h"

#include "programs/rcbeam/app/beam_dialog_stores.h"

using namespace rcbeam;
using namespace rcbeam::test;

namespace {
// A load row: side entry, kind, G left, x, length.
LoadRow cantileverRow(double entry, double kind, double g, double x, double c)
{
    LoadRow r;
    r.v = {0, entry, kind, g, 0, g, 0, x, c, 1, 1};
    return r;
}
} // namespace

TEST(CantileverLoads, RowsFollowTheirCantileverAndStoreTheSide)
{
    platform::test::ScriptedMessages messages;
    const struct {
        double left, right;
        double entry, kind, x, c;
        double wantX, wantC;
        int storedSide;
    } cases[] = {
        {0, 1.5, 1, 1, 2.0, 0, 0, 0, 2},     // point load beyond the only (right) cantilever
        {1.0, 2.0, 2, 5, 1.5, 1.0, 1.5, 0.5, 2}, // partial trapezoid on "rechts"
        {1.0, 2.0, 1, 5, 1.5, 1.0, 0, 1.0, 1},   // the same on "links"
        {1.5, 0, 1, 1, 1.0, 0, 1.0, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.left * 10 + k.entry);
        Model m;
        m.LeftCantileverLength = k.left;
        m.RightCantileverLength = k.right;
        QWidget opener;
        int redraws = 0;
        auto* f = new beams::Form4(cantileverLoadStoreOf(m), &opener, [&] { ++redraws; });
        f->setDeleteOnUnload(true);
        f->show();
        EXPECT_FALSE(opener.isEnabled());
        f->Com1_Click(0);
        ASSERT_EQ(f->Tabelle1->Rowcount(), 1);
        f->writeRow(1, cantileverRow(k.entry, k.kind, 3, k.x, k.c));
        f->Tabelle1_OnEndEditing();
        EXPECT_NEAR(f->row(1).x(), k.wantX, 1e-12);
        EXPECT_NEAR(f->row(1).length(), k.wantC, 1e-12);
        f->Command1->click();
        settle();
        EXPECT_TRUE(opener.isEnabled());
        EXPECT_EQ(redraws, 1);
        ASSERT_EQ(m.CantileverLoadCount, 1);
        EXPECT_EQ(m.CantileverLoadTable(1, 1), k.storedSide);
        EXPECT_EQ(m.CantileverLoadTable(1, 3), 3);
    }
}

// After the left cantilever went, its rows open on the single entry
// "rechts" and are stored on the right; an empty table leaves none.
TEST(CantileverLoads, SingleCantileverTakesEveryRow)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.RightCantileverLength = 2;
    m.CantileverLoadCount = 2;
    m.CantileverLoadTable.redim(Bounds{1, 2}, Bounds{1, 10});
    for (int i = 1; i <= 2; ++i) {
        m.CantileverLoadTable(i, 1) = i;
        m.CantileverLoadTable(i, 2) = 2;
        m.CantileverLoadTable(i, 3) = 4;
    }
    auto* f = new beams::Form4(cantileverLoadStoreOf(m));
    f->setDeleteOnUnload(true);
    f->show();
    ASSERT_EQ(f->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(f->row(1).v[1], 1);
    EXPECT_EQ(f->row(2).v[1], 1);
    f->Command1->click();
    settle();
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(m.CantileverLoadTable(2, 1), 2);

    f = new beams::Form4(cantileverLoadStoreOf(m));
    f->setDeleteOnUnload(true);
    f->show();
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    f->Com1_Click(2);
    f->Command1->click();
    settle();
    EXPECT_EQ(m.CantileverLoadCount, 0);
}

// With both cantilevers a row whose side is still 0 keeps the sign rule: a
// partial trapezoid's right G takes its left G's sign. Leaving the table
// takes the rows as the end of an edit; coming back into it selects row 1.
TEST(CantileverLoads, SignRulesOnEveryRowAndTheTablesFocus)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.LeftCantileverLength = 1;
    m.RightCantileverLength = 2;
    QWidget opener;
    auto* f = new beams::Form4(cantileverLoadStoreOf(m), &opener, {});
    f->setDeleteOnUnload(true);
    f->show();
    QApplication::setActiveWindow(f);
    f->Com1_Click(0);
    f->Com1_Click(0);
    LoadRow r = cantileverRow(0, 5, 3, 0, 0.5);
    r.v[5] = -2;
    f->writeRow(1, r);
    f->Tabelle1_OnEndEditing();
    EXPECT_EQ(f->row(1).v[5], 3);

    f->writeRow(2, r);
    f->Tabelle1->setFocus();
    settle();
    f->SelectedCantileverLoadRow = 2;
    f->Command1->setFocus(); // the focus leaves the table
    settle();
    EXPECT_EQ(f->row(2).v[5], 3);
    f->Tabelle1->setFocus();
    settle();
    EXPECT_EQ(f->SelectedCantileverLoadRow, 1);
    f->unload();
    settle();
}

// A switch to another window and back, with the focus in the table, neither
// takes the rows (the sign rule waits) nor selects row 1; moving on to the
// button then leaves the table.
TEST(CantileverLoads, AWindowSwitchNeitherLeavesNorEntersTheTable)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.LeftCantileverLength = 1;
    m.RightCantileverLength = 2;
    QWidget opener;
    auto* f = new beams::Form4(cantileverLoadStoreOf(m), &opener, {});
    f->setDeleteOnUnload(true);
    f->show();
    QApplication::setActiveWindow(f);
    f->Com1_Click(0);
    f->Tabelle1->setFocus();
    settle();
    QWidget* inTable = QApplication::focusWidget();
    ASSERT_TRUE(inTable && (inTable == f->Tabelle1 || f->Tabelle1->isAncestorOf(inTable)));
    // A partial trapezoid whose right G (-2) has not yet taken the left G's sign.
    LoadRow r = cantileverRow(0, 5, 3, 0, 0.5);
    r.v[5] = -2;
    f->writeRow(1, r);
    f->SelectedCantileverLoadRow = 2;

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus(Qt::ActiveWindowFocusReason);
    settle();
    EXPECT_EQ(f->row(1).v[5], -2);
    QApplication::setActiveWindow(f);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), inTable);
    EXPECT_EQ(f->row(1).v[5], -2);
    EXPECT_EQ(f->SelectedCantileverLoadRow, 2);

    f->Command1->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(f->row(1).v[5], 3);
    f->unload();
    settle();
}

// Side and kind are list cells; the list shows the entry at position
// number - 1 rounded half to even. A fraction stays as stored where that
// entry is the one the load cases compute and no rule or design step tests
// the number itself; the kinds are all tested exactly (the design takes
// kind 1 as a point load), sides 1 and 2 too. Otherwise it takes the entry
// shown (side 1.7 "rechts", kind 2.7 "3 = ...", 1.5 "1 = ..."). A side
// showing no entry stays.
TEST(CantileverLoads, FractionalSideAndKindStayUnlessListAndRulesWouldPart)
{
    platform::test::ScriptedMessages messages;
    const struct {
        double side, kind;
        double shownSide, shownKind;
    } cases[] = {
        {1.7, 2.5, 2, 3}, {1.5, 1.5, 1, 1},   {1.3, 3.5, 1, 3}, {2.4, 4.5, 2, 5},
        {2, 2.7, 2, 3},   {1, 3.2, 1, 3},     {1, 4.6, 1, 5},   {2.6, 1.4, 2.6, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.side * 10 + k.kind);
        Model m;
        m.LeftCantileverLength = 1;
        m.RightCantileverLength = 2;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        m.CantileverLoadTable(1, 1) = k.side;
        m.CantileverLoadTable(1, 2) = k.kind;
        m.CantileverLoadTable(1, 3) = 4;
        auto* f = new beams::Form4(cantileverLoadStoreOf(m));
        f->setDeleteOnUnload(true);
        f->show();
        ASSERT_EQ(f->Tabelle1->Rowcount(), 1);
        EXPECT_EQ(f->row(1).v[1], k.shownSide);
        EXPECT_EQ(f->row(1).v[2], k.shownKind);
        f->Command1->click();
        settle();
    }
}
