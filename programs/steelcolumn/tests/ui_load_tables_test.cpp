#include "ui_test_support.h"

#include "families/column/loads/load_tables.h"
#include "families/column/tests/load_table_focus_check.h"

#include "common/ui/item_remark_dialog.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace steelcolumn;
using common::Cell;
using steelcolumn::test::MainWindowTest;
using steelcolumn::test::openWindow;
using steelcolumn::test::settle;

namespace {

class SteelLoadTables : public MainWindowTest {
protected:
    Model& m() { return form->model(); }
    static double value(sheetbox::SheetBox4* t, int r, int c) { return t->Value(Cell(r), Cell(c)).num(); }
    static QString text(sheetbox::SheetBox4* t, int r, int c) { return t->Value(Cell(r), Cell(c)).str(); }
    // What a list cell shows: the item its number chooses.
    static QString shown(sheetbox::SheetBox4* t, int r, int c)
    {
        return t->listEditor(c - 1)->itemText(int(value(t, r, c)) - 1);
    }
    Form4* openNodeTable()
    {
        form->Command1_Click();
        settle();
        return openWindow<Form4>();
    }
    Form5* openBarTable()
    {
        form->Command2_Click();
        settle();
        return openWindow<Form5>();
    }
    void setRow(sheetbox::SheetBox4* t, int r, std::initializer_list<double> values)
    {
        int c = 1;
        for (double v : values)
            t->setValue(Cell(r), Cell(c++), Cell(v));
    }
};

} // namespace

TEST_F(SteelLoadTables, NodeTableRowsButtonsAndRules)
{
    m().NodeLoadCount = 0;
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Knotenlasten"));
    EXPECT_FALSE(form->isEnabled());
    auto* t = d->Tabelle1;
    EXPECT_EQ(t->Rowcount(), 0);
    EXPECT_FALSE(d->Com1[1]->isEnabled());

    d->Com1_Click(0);
    ASSERT_EQ(t->Rowcount(), 1);
    EXPECT_EQ(shown(t, 1, 1), QStringLiteral("1 = Einzellast"));
    EXPECT_EQ(shown(t, 1, 2), QStringLiteral("1 = vertikal"));
    EXPECT_EQ(shown(t, 1, 3), QStringLiteral("1 = ständige Lasten G"));
    EXPECT_EQ(value(t, 1, 4), 100.0);
    EXPECT_EQ(value(t, 1, 5), 0.0);
    EXPECT_EQ(value(t, 1, 6), 0.0);

    setRow(t, 1, {1, 1, 2, 40, 3, -1});
    t->setValue(Cell(1), Cell(7), Cell(QStringLiteral("Dach")));
    d->Com1_Click(0);
    ASSERT_EQ(t->Rowcount(), 2);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(value(t, 2, c), value(t, 1, c)) << c;
    EXPECT_EQ(text(t, 2, 7), QString());

    // A moment cannot be vertical and has no eccentricities; a horizontal
    // force loses them too; a vertical force keeps them.
    d->Com1_Click(0);
    setRow(t, 2, {2, 1, 1, 10, 5, 5});
    setRow(t, 3, {1, 3, 1, 10, 5, 5});
    t->OnEndEditing();
    EXPECT_EQ(value(t, 2, 2), 2.0);
    EXPECT_EQ(shown(t, 2, 2), QStringLiteral("2 = in y-Richtung bzw. um z-Achse"));
    EXPECT_EQ(value(t, 2, 5), 0.0);
    EXPECT_EQ(value(t, 2, 6), 0.0);
    EXPECT_EQ(value(t, 3, 5), 0.0);
    EXPECT_EQ(value(t, 1, 5), 3.0);

    // Removing row 2 of 3 moves row 3 up with its remark.
    t->setValue(Cell(3), Cell(7), Cell(QStringLiteral("Wand")));
    d->SelectedRow = 2;
    d->Com1[1]->setEnabled(true);
    d->Com1_Click(1);
    ASSERT_EQ(t->Rowcount(), 2);
    EXPECT_EQ(value(t, 2, 2), 3.0);
    EXPECT_EQ(text(t, 2, 7), QStringLiteral("Wand"));
    EXPECT_EQ(d->SelectedRow, 0);
    EXPECT_FALSE(d->Com1[1]->isEnabled());

    d->Command1->click();
    settle();
    EXPECT_EQ(m().NodeLoadCount, 2);
    EXPECT_EQ(m().NodeLoads(1, 4), 40.0f);
    EXPECT_EQ(m().NodeLoads(2, 2), 3.0f);
    EXPECT_EQ(m().LoadRowRemarks(2, 1), QStringLiteral("Dach"));
    EXPECT_EQ(m().LoadRowRemarks(2, 2), QStringLiteral("Wand"));
    EXPECT_TRUE(form->isEnabled());
}

// The row rules compare a row's kind and direction as they stand: a moment
// (kind 2) in direction 1 turns to direction 2 and loses its eccentricities,
// a kind of 2.5 or 1e30 from a file names no kind and keeps them.
TEST_F(SteelLoadTables, RowRulesCompareTheCodesAsTheyStand)
{
    m().NodeLoadCount = 0;
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    auto* t = d->Tabelle1;
    for (int i = 0; i < 3; ++i)
        d->Com1_Click(0);
    ASSERT_EQ(t->Rowcount(), 3);
    setRow(t, 1, {2, 1, 1, 10, 5, 3});
    setRow(t, 2, {2.5, 1, 1, 10, 5, 3});
    setRow(t, 3, {1e30, 1, 1, 10, 5, 3});
    d->applyRowRules();
    EXPECT_EQ(value(t, 1, 2), 2.0);
    EXPECT_EQ(value(t, 1, 5), 0.0);
    EXPECT_EQ(value(t, 1, 6), 0.0);
    for (int r = 2; r <= 3; ++r) {
        EXPECT_EQ(value(t, r, 2), 1.0) << r;
        EXPECT_EQ(value(t, r, 5), 5.0) << r;
        EXPECT_EQ(value(t, r, 6), 3.0) << r;
    }
}

TEST_F(SteelLoadTables, TenRowsAtMostOnEveryPath)
{
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    auto* t = d->Tabelle1;
    while (t->Rowcount() < 9)
        d->Com1_Click(0);
    // Enter in the last cell of the last row adds a row below ten ...
    t->RowLabel_Click(9);
    int enter = platform::vbKeyReturn;
    t->Text1_KeyDown(6, enter, 0);
    ASSERT_EQ(t->Rowcount(), 10);
    d->applyRowRules();
    EXPECT_FALSE(d->Com1[0]->isEnabled());
    // ... but not past it, nor does the button.
    t->RowLabel_Click(10);
    enter = platform::vbKeyReturn;
    t->Text1_KeyDown(6, enter, 0);
    d->Com1_Click(0);
    EXPECT_EQ(t->Rowcount(), 10);

    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbNo);
    d->Com1_Click(2);
    EXPECT_EQ(t->Rowcount(), 10);
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    d->SelectedRow = 4;
    d->Com1_Click(2);
    EXPECT_EQ(t->Rowcount(), 0);
    EXPECT_TRUE(d->Com1[0]->isEnabled());
    EXPECT_FALSE(d->Com1[1]->isEnabled());
    EXPECT_EQ(d->SelectedRow, 4); // removing all rows leaves the selection
    d->Command2->click();
    settle();
    EXPECT_EQ(m().NodeLoadCount, 2); // "Abbruch" stores nothing
}

TEST_F(SteelLoadTables, RemarkEditedWithF5IsKeptByUebernehmen)
{
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    auto* t = d->Tabelle1;
    t->setValue(Cell(2), Cell(7), Cell(QStringLiteral("alt")));
    m().LoadRowRemarks(2, 2) = QStringLiteral("alt");
    d->SelectedRow = 2;
    t->textBoxEditor(6)->setFocus();
    d->activateWindow();
    settle();
    int f5 = platform::vbKeyF1 + 4;
    d->Form_KeyDown(f5, 0);
    auto* editor = openWindow<common::ItemRemarkDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Text1->text(), QStringLiteral("alt"));
    editor->Text1->setText(QStringLiteral("Stütze A"));
    editor->Command1->click();
    settle();
    EXPECT_EQ(text(t, 2, 7), QStringLiteral("Stütze A"));
    d->Command1->click();
    settle();
    EXPECT_EQ(m().LoadRowRemarks(2, 2), QStringLiteral("Stütze A"));
}

TEST_F(SteelLoadTables, BarTableRules)
{
    m().BarLoadCount = 0;
    Form1& f = *form;
    f.Textbox1[4]->setValue(5);
    f.Zuordnen();
    Form5* d = openBarTable();
    ASSERT_NE(d, nullptr);
    auto* t = d->Tabelle1;
    d->Com1_Click(0);
    EXPECT_EQ(shown(t, 1, 1), QStringLiteral("2 = Gleichlast"));
    EXPECT_EQ(shown(t, 1, 2), QStringLiteral("1 = in y-Richtung / um z-Achse"));
    EXPECT_EQ(shown(t, 1, 3), QStringLiteral("1 = ständige Lasten G"));
    EXPECT_EQ(value(t, 1, 4), 5.0);
    EXPECT_EQ(value(t, 1, 5), 5.0);
    EXPECT_EQ(value(t, 1, 6), 0.0);
    EXPECT_EQ(value(t, 1, 7), 5.0);

    struct Case {
        std::array<double, 7> in, out;
    };
    const Case cases[] = {
        {{2, 1, 1, 3, 7, 2, 1}, {2, 1, 1, 3, 3, 0, 5}},    // uniform over H
        {{3, 1, 1, 4, -2, 1, 1}, {3, 1, 1, 4, 4, 0, 5}},   // opposite signs
        {{3, 1, 1, 0, -2, 0, 5}, {3, 1, 1, 0, -2, 0, 5}},  // zero at one end stays
        {{4, 2, 1, 1, 2, 4, 3}, {4, 2, 1, 1, 2, 2, 3}},    // moved down onto the column
        {{4, 2, 1, 1, 2, 4, 7}, {4, 2, 1, 1, 2, 0, 5}},    // longer than H
        {{1, 1, 1, 6, 3, 6, 2}, {1, 1, 1, 6, 0, 5, 0}},    // point load above the head
        {{5, 2, 1, 6, 3, 1, 2}, {5, 2, 1, 6, 0, 1, 0}},    // point moment
    };
    for (const Case& c : cases) {
        for (int j = 0; j < 7; ++j)
            t->setValue(Cell(1), Cell(j + 1), Cell(c.in[std::size_t(j)]));
        t->OnEndEditing();
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(value(t, 1, j + 1), c.out[std::size_t(j)]) << "kind " << c.in[0] << " column " << j + 1;
    }
    d->Command1->click();
    settle();
    EXPECT_EQ(m().BarLoadCount, 1);
    EXPECT_EQ(m().BarLoads(1, 1), 5.0f);
}

TEST_F(SteelLoadTables, ImpactHeightComesOntoTheColumnEvenOnAbbruch)
{
    form->Textbox1[4]->setValue(5);
    form->Zuordnen();
    m().ImpactHeightY = 8;
    m().ImpactLoadY = 20;
    Form5* d = openBarTable();
    ASSERT_NE(d, nullptr);
    // The four impact boxes stand in the blue-titled frame "Anpralllasten".
    for (platform::ValueBox2* b : d->Textbox1) {
        auto* frame = qobject_cast<QGroupBox*>(b->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QStringLiteral("Anpralllasten"));
        EXPECT_TRUE(frame->styleSheet().contains(QStringLiteral("rgb(0, 0, 255)")));
        EXPECT_TRUE(frame->font().bold());
    }
    EXPECT_EQ(m().ImpactHeightY, 5.0);
    EXPECT_EQ(d->Textbox1[2]->value(), 5.0);
    EXPECT_EQ(d->Textbox1[0]->value(), 20.0);
    d->Command2->click();
    settle();
    EXPECT_EQ(m().ImpactHeightY, 5.0);

    d = openBarTable();
    ASSERT_NE(d, nullptr);
    // A key in the dialog is a change; Enter in an impact box moves on.
    form->DataSaved() = 1;
    d->activateWindow();
    d->Textbox1[0]->field()->setFocus();
    settle();
    int key = platform::vbKeyReturn;
    d->Form_KeyPress(key);
    settle();
    EXPECT_EQ(key, 0);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_FALSE(d->Textbox1[0]->isAncestorOf(QApplication::focusWidget()));
    d->Textbox1[1]->setValue(-7);
    d->Textbox1[3]->setValue(2);
    d->Command1->click();
    settle();
    EXPECT_EQ(m().ImpactLoadZ, -7.0);
    EXPECT_EQ(m().ImpactHeightZ, 2.0);
    EXPECT_EQ(m().analysis.LoadSetCount, 10);
}

// The column's height is held as a single (3,1 m as 3,09999990463257): an
// impact typed at the head as shown is taken, a new load runs to the shown
// head, and a partial load typed to end there stays where it was typed.
TEST_F(SteelLoadTables, LoadsAtTheHeadAsShown)
{
    struct Case {
        double height;
        const char* typed;
        double a, l;  // a partial load ending at the head
        double headImpact; // the impact once the column's head (a single) bounds it
    };
    // The singles of 3,1, 3,3 and 7,35 lie below them (worked out by hand);
    // that of 4,3 lies above it (4,30000019...), so 4,3 stays.
    const Case cases[] = {
        {3.1, "3,1", 1.2, 1.9, 3.099999904632568359375},
        {3.3, "3,3", 1.1, 2.2, 3.2999999523162841796875},
        {7.35, "7,35", 2.15, 5.2, 7.349999904632568359375},
        {4.3, "4,3", 1.2, 3.1, 4.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m().BarLoadCount = 0;
        m().ImpactHeightY = 0;
        form->Textbox1[4]->setValue(c.height);
        form->Zuordnen();
        Form5* d = openBarTable();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(platform::test::showActive(d));
        auto* t = d->Tabelle1;
        d->Com1_Click(0);
        EXPECT_EQ(value(t, 1, 7), c.height);
        setRow(t, 1, {4, 1, 1, 2, 2, c.a, c.l});
        t->OnEndEditing();
        EXPECT_EQ(value(t, 1, 6), c.a);
        EXPECT_EQ(value(t, 1, 7), c.l);

        QLineEdit* f = d->Textbox1[2]->field();
        f->setFocus(Qt::OtherFocusReason);
        settle();
        f->selectAll();
        platform::test::typeText(f, QString::fromLatin1(c.typed));
        platform::test::pressEnter(f);
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(d->Textbox1[2]->value(), c.height);
        d->Command1->click();
        settle();
        ASSERT_EQ(openWindow<Form5>(), nullptr);
        EXPECT_EQ(m().ImpactHeightY, c.headImpact); // closing runs the input transfer
        ASSERT_EQ(m().BarLoadCount, 1);
        EXPECT_EQ(m().BarLoads(1, 6), float(c.a));
        EXPECT_EQ(m().BarLoads(1, 7), float(c.l));
        // The next change of the column keeps the loads where they are and
        // brings the impact onto the head as the analysis holds it.
        form->Zuordnen();
        EXPECT_EQ(m().ImpactHeightY, c.headImpact);
        EXPECT_EQ(m().BarLoads(1, 6), float(c.a));
        EXPECT_EQ(m().BarLoads(1, 7), float(c.l));
    }
}

TEST_F(SteelLoadTables, SavedCantileverCarriesItsFootValues)
{
    form->Option2[1]->setValue(true);
    form->Textbox1[4]->setValue(3);
    form->Check1->setValue(0);
    m().NodeLoadCount = 0;
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    d->Com1_Click(0);
    setRow(d->Tabelle1, 1, {1, 1, 1, 50, 0, 0});
    d->Com1_Click(0);
    setRow(d->Tabelle1, 2, {1, 2, 2, 10, 0, 0});
    d->Command1->click();
    settle();
    const QString path = file(QStringLiteral("Krag"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    // W 10 kN at the head of 3 m: Hy 10, Mz 30 at the foot.
    QByteArray expected("\"1\",\"\",#FALSE#\r\n");
    for (const char* v : {"50", "0", "0", "0", "0", "0", "10", "0", "0", "30"})
        expected += QByteArray(v) + "\r\n";
    for (int i = 0; i < 10; ++i)
        expected += "0\r\n";
    EXPECT_EQ(steelcolumn::test::readAll(path + QStringLiteral(".abc")), expected);
}

// A switch to another window and back neither leaves nor enters the node
// table; a Tab on within the dialog does.
TEST_F(SteelLoadTables, AWindowSwitchNeitherLeavesNorEntersTheNodeTable)
{
    m().NodeLoadCount = 0;
    Form4* d = openNodeTable();
    ASSERT_NE(d, nullptr);
    columns::testing::checkNodeTableFocusFollowsTheWindow(*d, m().NodeLoadRemarkRow);
    d->Command2->click();
    settle();
}
