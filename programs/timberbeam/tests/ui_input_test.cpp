/*
 * Drives the main window's tables, buttons, option boxes and dialogs and checks what reaches the
 * model. A test usually fills the span and load tables with editSpans and editLoads, then calls a
 * click handler directly or changes a control, and compares the table with the model. An expected
 * message box is announced through messages before the step that raises it, and pending() at 0
 * shows that it came. Two flags of the model carry much of the checking: DataSaved, set to 1 just
 * before a step so that a change shows as 0, and AnalysisCurrent, which toolbar button 16 brings
 * to true and changed input takes back.
 */
#include "ui_test_support.h"

#include "families/beam/app/load_dialogs.h"

#include "common/ui/item_remark_dialog.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace timberbeam;
using namespace timberbeam::test;

namespace {
// Shared by the tests that shorten a span or drop a cantilever, so they hold the same wording. It
// is passed to expectExactly, together with the title, so a changed letter in the program's text
// shows up here.
const QString kFitted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");
}

// Index 0 of Com1 appends a span, 1 removes the chosen one, 2 removes all and 3 inserts before the
// chosen one. An appended span copies the length of the last: 4 and 6,5 become 4, 6,5 and 6,5.
TEST_F(MainWindowTest, SpanButtonsAppendInsertAndStopAtTen)
{
    editSpans({4.0, 6.5});
    form->Com1_Click(0);
    EXPECT_EQ(spans(), (std::vector<double>{4.0, 6.5, 6.5}));
    editSpans({4.0});
    form->Com1_Click(0);
    EXPECT_EQ(spans(), (std::vector<double>{4.0, 4.0}));
    // Without a chosen span there is nothing to insert before.
    EXPECT_FALSE(form->Com1[3]->isEnabled());
    // Two spans are there already, so eight more clicks reach the limit of ten.
    for (int i = 0; i < 8; ++i)
        form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 10);
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    EXPECT_FALSE(form->Com1[3]->isEnabled());
    // Calling the handler goes past the disabled button, so this shows that the handler itself
    // refuses an eleventh span.
    form->Com1_Click(0);
    EXPECT_EQ(model.SpanCount, 10);
    // Row 10 is chosen by setting the field, as no cell is clicked. Removing it makes room to
    // append again, while the remove button goes off although nine spans are left.
    form->SelectedSpanRow = 10;
    form->Com1_Click(1);
    EXPECT_EQ(model.SpanCount, 9);
    EXPECT_TRUE(form->Com1[0]->isEnabled());
    EXPECT_FALSE(form->Com1[1]->isEnabled());
}

TEST_F(MainWindowTest, InsertingASpanMovesLaterLoadsAndSupports)
{
    editSpans({4, 5, 6});
    editLoads({load(1, 1, 10, 1), load(2, 1, 20, 1), load(3, 1, 30, 1)});
    // Three spans have four supports; their widths 20, 21, 22 and 23 all differ, so a shifted one
    // can be told from its neighbour.
    for (int i = 1; i <= 4; ++i)
        model.SupportWidths(i) = 19 + i;
    form->SelectedSpanRow = 2;
    form->Com1_Click(3);
    EXPECT_EQ(spans(), (std::vector<double>{4, 5, 5, 6}));
    // The new span takes number 2 and the length of the old span 2, which becomes span 3. The
    // loads of the old spans 2 and 3 therefore move to 3 and 4, and the one on span 1 stays.
    EXPECT_EQ(column(1), (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(model.LoadTable(2, 1), 3);
    EXPECT_EQ(model.LoadTable(3, 1), 4);
    // The new support is number 3 and starts with a width of 12. The old supports 3 and 4, with 22
    // and 23, move up to 4 and 5.
    EXPECT_EQ(model.SupportWidths(3), 12);
    EXPECT_EQ(model.SupportWidths(4), 22);
    EXPECT_EQ(model.SupportWidths(5), 23);
    EXPECT_EQ(model.DataSaved, 0);
}

TEST_F(MainWindowTest, RemovingASpanTakesItsLoadsAndKeepsTheOthersOnTheirSpans)
{
    editSpans({4, 5, 6});
    editLoads({load(1, 1, 10, 1), load(2, 1, 20, 1), load(3, 1, 30, 1)});
    // Column 11 holds the remark of a load row. It is set on row 3, which moves up to row 2 when
    // the load of span 2 goes, and the remark has to move with it.
    form->Tabelle2->setValue(Cell(3), Cell(11), Cell(QStringLiteral("drei")));
    form->SelectedSpanRow = 2;
    messages.expect(QStringLiteral("Mit Feld 2 wurden auch seine Lasten entfernt"));
    form->Com1_Click(1);
    EXPECT_EQ(spans(), (std::vector<double>{4, 6}));
    EXPECT_EQ(column(1), (std::vector<double>{1, 2}));
    EXPECT_EQ(column(3), (std::vector<double>{10, 30}));
    // The first index 2 selects the remarks of the load table, the second is the row.
    EXPECT_EQ(model.LoadRemarks(2, 2), QStringLiteral("drei"));
    EXPECT_EQ(messages.pending(), 0);

    // One span left: nothing but the button.
    editSpans({4});
    form->SelectedSpanRow = 1;
    form->Com1_Click(1);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_FALSE(form->Com1[1]->isEnabled());
}

// Only after Yes; the supports keep their widths and kc,90.
TEST_F(MainWindowTest, AllSpansRemovedOnlyAfterYes)
{
    editSpans({4, 5});
    model.SupportWidths(1) = 20;
    model.SupportKc90(2) = 1.5;
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbNo);
    form->Com1_Click(2);
    EXPECT_EQ(spans(), (std::vector<double>{4, 5}));
    // The results are out of date even after No: the question guards the spans, not the state of
    // the analysis.
    EXPECT_FALSE(model.AnalysisCurrent);
    messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbYes);
    form->Com1_Click(2);
    // This 5 is the length a cleared table starts with, not the old second span; a table with one
    // span of 6 m also ends at 5.
    EXPECT_EQ(spans(), (std::vector<double>{5}));
    EXPECT_EQ(model.SupportWidths(1), 20);
    EXPECT_EQ(model.SupportKc90(2), 1.5);
}

TEST_F(MainWindowTest, ShortenedSpanFitsItsLoadsWithOneNotice)
{
    editSpans({6, 6});
    editLoads({load(1, 5, 1, 3, 2), load(2, 1, 5, 5.5)});
    // Both spans to 4 m: two rows fitted, one notice.
    messages.expectExactly(kFitted, QStringLiteral("Hinweis"));
    // Row 1 starts at 3 and is 2 long, so it would end at 5; its length is cut to 1. Row 2 stands
    // at 5,5 and moves to the new end at 4, with its length still 0.
    editSpans({4, 4});
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(column(7), (std::vector<double>{3, 4}));
    EXPECT_EQ(column(8), (std::vector<double>{1, 0}));
    EXPECT_EQ(model.LoadTable(1, 8), 1);
}

TEST_F(MainWindowTest, FittingLoadsOnTheirOwnLeavesTheFileState)
{
    editSpans({6, 6});
    editLoads({load(2, 1, 5, 5.5)});
    // Span 2 shortened behind the table's back, as an opened file can hold
    // it: the transfer fits the load and says so, but marks nothing changed.
    form->Tabelle1->setValue(Cell(2), Cell(1), Cell(4.0));
    // Set after the edits above, which mark the data changed themselves; otherwise the last check
    // would say nothing about the transfer.
    model.DataSaved = 1;
    messages.expectExactly(kFitted, QStringLiteral("Hinweis"));
    form->TransferInput();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(column(7), (std::vector<double>{4}));
    EXPECT_EQ(model.DataSaved, 1);
}

TEST_F(MainWindowTest, EditedRowsFollowTheirKind)
{
    editSpans({6});
    // Row 1 is a uniform load (kind 2) that also carries right-hand values, a position and a
    // length, which do not belong to its kind and are cleared. Row 2 is a partial load at 4 with
    // length 5; the 6 m span leaves it 2. Row 3 names span 4, which does not exist, and lands on
    // span 1.
    editLoads({{1, 2, 1, 0, 3, 2, 1.5, 2, 1, 1}, load(1, 5, 1, 4, 5), load(4, 1, 2, 8)});
    EXPECT_EQ(column(5), (std::vector<double>{0, 0, 0}));
    // The point load at x 8 on the 6 m span starts again at 0.
    EXPECT_EQ(column(7), (std::vector<double>{0, 4, 0}));
    EXPECT_EQ(column(8), (std::vector<double>{0, 2, 0}));
    EXPECT_EQ(column(1), (std::vector<double>{1, 1, 1}));
    // An edit that changes nothing neither transfers nor puts the results out of date.
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    // Start and end of an edit with no cell changed in between. Frame9 is visible just for the
    // time of the edit.
    form->Tabelle2_OnStartEditing();
    EXPECT_FALSE(form->Frame9->isHidden());
    form->Tabelle2_OnEndEditing();
    EXPECT_TRUE(model.AnalysisCurrent);
    EXPECT_TRUE(form->Frame9->isHidden());
}

// A remark typed into a load row changes nothing to compute, yet the
// rebuild of the tables after a new window size shows it, and puts nothing
// else out of date or unsaved.
TEST_F(MainWindowTest, ARemarkTypedIntoALoadRowOutlastsARelayout)
{
    editSpans({4, 4});
    editLoads({load(1, 1, 2, 1), load(2, 1, 3, 1)});
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    model.DataSaved = 1;
    // The remark has to be typed between start and end of the edit, so that leaving the table is
    // what decides whether anything needs computing again.
    form->Tabelle2_OnStartEditing();
    form->Tabelle2->setValue(Cell(2), Cell(11), Cell(QStringLiteral("Wand")));
    form->Tabelle2_OnEndEditing();
    form->relayout();
    ASSERT_EQ(form->Tabelle2->Rowcount(), 2);
    // The empty remark of row 1 shows that the rebuild puts the text back on its own row.
    EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(11)).str(), QString());
    EXPECT_EQ(form->Tabelle2->Value(Cell(2), Cell(11)).str(), QStringLiteral("Wand"));
    // It reaches the position with the next transfer, not with the layout.
    EXPECT_EQ(model.LoadRemarks(2, 2), QString());
    EXPECT_EQ(column(3), (std::vector<double>{2, 3}));
    EXPECT_TRUE(model.AnalysisCurrent);
    EXPECT_EQ(model.DataSaved, 1);
}

// A value that came into a box without a key the window sees marks the
// data changed, else a close would drop it unasked.
TEST_F(MainWindowTest, AValueEnteredWithoutAKeyMarksTheDataChanged)
{
    // A left cantilever and an own material, so that every kind of box
    // below takes input.
    form->Option1[2]->setValue(true);
    // The list counts from 0 and the material numbers from 1, hence the − 1; list index 28 is
    // material 29.
    form->MaterialBox->setListIndex(OtherMaterial - 1);
    // Check8 switches the self weight on, to which the unit weight box belongs.
    form->Check8->setValue(1);
    struct Box { const char* what; platform::ValueBox2* box; };
    const Box boxes[] = {
        {"fm,k of an own material", form->TextBox2[1]},
        {"gamma,M", form->TextBox2[4]},
        {"left cantilever length", form->Textbox1[0]},
        {"girder count", form->Textbox1[2]},
        {"beam-wide gz", form->Textbox3[0]},
        {"beam-wide snow qz", form->Textbox3[5]},
        {"unit weight", form->Textbox3[2]},
        {"width b", form->Textbox5[0]},
        {"height h", form->Textbox5[1]}};
    // shown is the value the box must hold afterwards, saved the DataSaved expected: 0 for input
    // by the user, 1 for a value set by the program.
    struct Way { const char* what; std::function<void(platform::ValueBox2*)> act; double shown; std::int16_t saved; };
    // The values 3, 4 and 5 differ so that a later way cannot find its own value already in the
    // box. The last way must leave the flag alone, or reading a file would mark it changed at
    // once.
    const Way ways[] = {
        {"pasted from the context menu", [](platform::ValueBox2* b) {
             // selectAll comes before the paste so that the text replaces the old value; otherwise
             // it would be inserted into it.
             QGuiApplication::clipboard()->setText(QStringLiteral("3"));
             b->field()->selectAll();
             b->field()->paste();
         }, 3, 0},
        {"dropped or pasted with the middle button", [](platform::ValueBox2* b) {
             b->field()->selectAll();
             b->field()->insert(QStringLiteral("4"));
         }, 4, 0},
        {"set by the program, as when a file is read", [](platform::ValueBox2* b) { b->setValue(5); }, 5, 1}};
    for (const Box& box : boxes) {
        ASSERT_TRUE(box.box->isEnabled()) << box.what;
        for (const Way& way : ways) {
            // Reset for each way, since the one before may have left 0.
            model.DataSaved = 1;
            way.act(box.box);
            EXPECT_EQ(box.box->value(), way.shown) << box.what << ", " << way.what;
            EXPECT_EQ(model.DataSaved, way.saved) << box.what << ", " << way.what;
        }
    }
}

TEST_F(MainWindowTest, F6SortsBySpanWithTheRemarks)
{
    editSpans({4, 4, 4});
    // Two rows share span 3, with the values 1,1 and 3. They must keep their order, so the sort
    // has to be stable.
    editLoads({load(3, 1, 1.1, 1), load(1, 1, 2, 1), load(3, 1, 3, 1), load(2, 1, 4, 1)});
    const char* remarks[4] = {"a", "b", "c", "d"};
    for (int r = 1; r <= 4; ++r)
        form->Tabelle2->setValue(Cell(r), Cell(11), Cell(QString::fromLatin1(remarks[r - 1])));
    model.DataSaved = 1;
    form->SortLoadsBySpan();
    EXPECT_EQ(column(1), (std::vector<double>{1, 2, 3, 3}));
    EXPECT_EQ(column(3), (std::vector<double>{2, 4, 1.1, 3}));
    // The remarks a, b, c and d end up as b, d, a, c, in step with their rows.
    EXPECT_EQ(form->Tabelle2->Value(Cell(3), Cell(11)).str(), QStringLiteral("a"));
    EXPECT_EQ(form->Tabelle2->Value(Cell(4), Cell(11)).str(), QStringLiteral("c"));
    EXPECT_EQ(model.LoadRemarks(2, 1), QStringLiteral("b"));
    EXPECT_EQ(model.DataSaved, 0);
}

TEST_F(MainWindowTest, LoadRowButtons)
{
    editSpans({4, 4});
    // Index 0 of Com2 appends a row, 1 removes the chosen one, 2 removes all and 3 copies loads.
    form->Com2_Click(0);
    ASSERT_EQ(form->Tabelle2->Rowcount(), 1);
    // The row an empty table starts with: span 1, kind 2, a value of 1, length 0,1, and 1 for both
    // action and factor.
    const std::array<double, 10> first = {1, 2, 1, 0, 0, 0, 0, 0.1, 1, 1};
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(c)).num(), first[std::size_t(c - 1)]) << c;
    // The first row is put on span 2 so that the appended one shows where its span comes from: the
    // last row, not the default 1.
    form->Tabelle2->setValue(Cell(1), Cell(1), Cell(2.0));
    form->Com2_Click(0);
    EXPECT_EQ(column(1), (std::vector<double>{2, 2}));
    form->SelectedLoadRow = 1;
    form->Com2_Click(1);
    EXPECT_EQ(form->Tabelle2->Rowcount(), 1);
    messages.expect(QStringLiteral("Sollen wirklich alle Zeilen gelöscht werden ?"), platform::vbYes);
    form->Com2_Click(2);
    EXPECT_EQ(form->Tabelle2->Rowcount(), 0);
    // With no rows left, the copy button brings a notice instead of its dialog.
    messages.expect(QStringLiteral("Es wurden noch keine Lasten eingegeben!"));
    form->Com2_Click(3);
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(MainWindowTest, EveryChangeOfAStoredValueMarksTheFileChanged)
{
    form->Option1[2]->setValue(true); // a left cantilever for its dialog
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The cases run in this order on one window and their settings add up. The checks after the
    // loop rely on that, for instance on fire design still being on when F30 is chosen.
    const Case cases[] = {
        {"fire design", [&] { form->Check1->setValue(1); }},
        {"three sides", [&] { form->Check2->setValue(0); }},
        {"vibration", [&] { form->Check4->setValue(1); }},
        {"snow exceptional only", [&] { form->Check5->setValue(1); }},
        {"self weight", [&] { form->Check8->setValue(0); }},
        {"snow per span", [&] { form->Check9->setValue(1); }},
        {"snow 2.3 times", [&] { form->Check12->setValue(1); }},
        {"F30", [&] { form->Option3[0]->setValue(true); }},
        {"altitude", [&] { form->Option4[1]->setValue(true); }},
        {"span appended", [&] { form->Com1_Click(0); }},
        {"load row appended", [&] { form->Com2_Click(0); }},
        {"F6", [&] { form->SortLoadsBySpan(); }},
        {"material", [&] { form->MaterialBox->setListIndex(20); }},
    };
    for (const Case& c : cases) {
        model.DataSaved = 1;
        c.act();
        EXPECT_EQ(model.DataSaved, 0) << c.what;
    }
    EXPECT_TRUE(model.FireDesign);
    EXPECT_EQ(model.FireDuration, 1);
    EXPECT_EQ(model.SiteAltitude, 3000);
    EXPECT_FALSE(model.SelfWeightOn);
    // "2,3-fach" and "ausschl. einfach" exclude each other.
    EXPECT_EQ(form->Check5->Value(), 0);
    EXPECT_FALSE(model.SnowExceptionalOnly);
}

TEST_F(MainWindowTest, RemarkClearAndPrintPictureMarkOnlyAChange)
{
    remarkClearAndPrintPictureMarkOnlyAChange();
}

TEST_F(MainWindowTest, MaterialChoiceFillsTheBoxes)
{
    form->MaterialBox->setListIndex(20); // GL28h
    // The boxes of a listed material show its values and take no input; choosing the own material
    // opens them.
    EXPECT_EQ(form->TextBox2[3]->value(), 26.5);
    EXPECT_EQ(form->TextBox2[5]->value(), 12600);
    EXPECT_FALSE(form->TextBox2[5]->inputenabled());
    form->MaterialBox->setListIndex(28); // "anderes Material", empty user material
    EXPECT_EQ(form->TextBox2[2]->value(), 3.0);
    EXPECT_EQ(form->TextBox2[7]->value(), 700);
    EXPECT_TRUE(form->TextBox2[2]->inputenabled());
    EXPECT_TRUE(form->ComboMat->isEnabled());
    EXPECT_TRUE(form->ComProfile->isEnabled());
    form->TransferInput();
    EXPECT_EQ(model.MaterialIndex, 29);
    // The stored value is 5/6 of 10000, about 8333,33, hence the tolerance.
    EXPECT_NEAR(model.ElasticModulus05, 10000.0 * 5 / 6, 1e-9);
}

TEST_F(MainWindowTest, FireOptionsFollowTheirCheckBox)
{
    form->Check1->setValue(1);
    EXPECT_TRUE(form->Option3[0]->isEnabled());
    EXPECT_TRUE(form->Check2->isEnabled());
    form->Option3[1]->setValue(true);
    // Switching fire design off disables the durations but keeps the choice: the transfer still
    // stores duration 2 beside FireDesign false.
    form->Check1->setValue(0);
    EXPECT_FALSE(form->Option3[1]->isEnabled());
    EXPECT_TRUE(form->Option3[1]->isChecked());
    form->TransferInput();
    EXPECT_EQ(model.FireDuration, 2);
    EXPECT_FALSE(model.FireDesign);
}

TEST_F(MainWindowTest, CantileverEndsAndTheirLoads)
{
    messages.expect(QStringLiteral("Es sind keine Kragarme vorhanden !"));
    form->ComKragLasten_Click();
    EXPECT_EQ(messages.pending(), 0);

    // The length is entered before the cantilever exists; choosing the end condition takes the 2,5
    // into the model without a separate transfer.
    form->Textbox1[0]->setValue(2.5);
    form->Option1[2]->setValue(true);
    EXPECT_EQ(model.LeftEndCondition, 2);
    EXPECT_EQ(model.LeftCantileverLength, 2.5);
    EXPECT_TRUE(form->Textbox1[0]->inputenabled());
    // A row on the left cantilever: it moves to the right one, at x 0, when
    // the left one goes.
    model.CantileverLoadCount = 1;
    model.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    // Member 1 is the left cantilever: a point load of 2 at x 1.
    const double row[10] = {1, 1, 2, 0, 0, 0, 1, 0, 1, 1};
    for (int c = 1; c <= 10; ++c)
        model.CantileverLoadTable(1, c) = row[c - 1];
    // The right cantilever must be there before the left one goes, so that the row has somewhere
    // to move.
    form->Option2[2]->setValue(true); // a right cantilever stays
    messages.expectExactly(kFitted, QStringLiteral("Hinweis"));
    form->Option1[1]->setValue(true);
    EXPECT_EQ(messages.pending(), 0);
    // The model's length drops to 0 while the locked box goes on showing the 2,5, so the two
    // differ on purpose here.
    EXPECT_EQ(model.LeftCantileverLength, 0);
    EXPECT_FALSE(form->Textbox1[0]->inputenabled());
    EXPECT_EQ(form->Textbox1[0]->value(), 2.5);
    ASSERT_EQ(model.CantileverLoadCount, 1);
    EXPECT_EQ(model.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(model.CantileverLoadTable(1, 7), 0);
}

TEST_F(MainWindowTest, InputDialogsKeepTheMainWindowDisabledUntilZurueck)
{
    form->Command1->click();
    auto* dlg = qobject_cast<platform::Form*>(form->lastDialog.data());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("  Auflagerbreiten / kc90 - Werte definieren"));
    EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Übernehmen"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(dlg->isEnabled());
    // No width is edited in the dialog, so the 0 expected below comes from Übernehmen itself.
    model.DataSaved = 1;
    dlg->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The window is usable again and lastDialog is null once the pending events have run, so both
    // are checked after settle().
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(form->lastDialog.isNull());
    EXPECT_EQ(model.DataSaved, 0);
}

TEST_F(MainWindowTest, LoadCopyMarksTheFileChanged)
{
    // The copy dialog needs at least one load row to open.
    editLoads({load(1, 1, 10, 1)});
    form->Com2_Click(3);
    auto* dlg = qobject_cast<platform::Form*>(form->lastDialog.data());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("   Lasten kopieren"));
    model.DataSaved = 1;
    // static_cast checks nothing at run time: the call relies on the copy button having opened a
    // Form444.
    static_cast<beams::Form444*>(dlg)->Command2_Click();
    static_cast<beams::Form444*>(dlg)->Command1->click();
    settle();
    EXPECT_EQ(model.DataSaved, 0);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(MainWindowTest, F5OnABeamWideLoadEditsItsRemark)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    // A widget on a hidden tab page cannot take the focus, so the page with the beam-wide loads is
    // brought to the front first.
    form->SSTab1->setTab(1);
    settle();
    QWidget* field = form->Textbox3[5]->field();
    field->setFocus();
    settle();
    // An active window does not guarantee the focus, and F5 must reach this very field, so the
    // test is skipped rather than failed.
    if (!field->hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    platform::test::pressKey(field, Qt::Key_F5);
    settle();
    auto* dlg = openWindow<common::ItemRemarkDialog>();
    ASSERT_NE(dlg, nullptr);
    dlg->Text1->setText(QStringLiteral("Schnee Dach"));
    dlg->Command1->click();
    settle();
    // First index 1 stands for the beam-wide loads, and 5 is the index of the box in Textbox3.
    EXPECT_EQ(model.LoadRemarks(1, 5), QStringLiteral("Schnee Dach"));
}

TEST_F(MainWindowTest, SpanRemovalsLeaveNoLoadOnARemovedSpan)
{
    // The loads of the spans removed by "alle Felder entfernen" go to the one
    // left and fit it: a clamped span number alone brings no notice.
    spanRemovalsLeaveNoLoadOnARemovedSpan();
}

TEST_F(MainWindowTest, ClearingAllSpansKeepsTheChosenRow)
{
    clearingAllSpansKeepsTheChosenRow();
}

TEST_F(MainWindowTest, RemovingASpanKeepsTheChosenLoadRowWithItsRow)
{
    // The pointer to member tells the shared check which field of the form holds the chosen load
    // row.
    removingASpanKeepsTheChosenLoadRowWithItsRow(&Form1::SelectedLoadRow);
}

TEST_F(MainWindowTest, RemovingASpanKeepsEachLoadRemarkWithItsRow)
{
    // One load on each of three spans, with the values 1, 2 and 3, so that a row can be recognised
    // after its number changes.
    removingASpanKeepsEachLoadRemarkWithItsRow({load(1, 2, 1, 0), load(2, 2, 2, 0), load(3, 2, 3, 0)});
}

// With the focus in the span or load table, a switch to another window and
// back leaves and enters neither; a Tab to the remark box leaves it.
TEST_F(MainWindowTest, FocusAwayFromTheWindowNeitherLeavesNorEntersATable)
{
    focusAwayFromTheWindowNeitherLeavesNorEntersATable();
}

TEST_F(MainWindowTest, ALeaveOfTheRemarkBoxDoesNotTransfer)
{
    aLeaveOfTheRemarkBoxDoesNotTransfer([this] {
        // inRange guards the read: a remark without lines counts as an empty text.
        return model.RemarkLines.inRange(1) ? model.RemarkLines(1) : QString();
    });
}

// A confirmed "alle Felder entfernen" leaves one span of 5 m; the file is
// marked changed only when the table held more than that. It is brought
// across and redrawn either way.
TEST_F(MainWindowTest, RemovingAllSpansMarksTheFileChangedOnlyWhenTheTableHeldMore)
{
    // saved is the DataSaved expected after Yes. Two spans of 5 m differ from the default in
    // number, one span of 6 m in length; both count as a change.
    struct Case { const char* what; std::vector<double> spans; int saved; };
    const Case cases[] = {
        {"only the default span", {5}, 1},
        {"two spans of 5 m", {5, 5}, 0},
        {"one span of 6 m", {6}, 0},
        {"three spans", {4, 5, 6}, 0}};
    for (const Case& c : cases) {
        editSpans(c.spans);
        ASSERT_EQ(form->Tabelle1->Rowcount(), int(c.spans.size())) << c.what;
        model.DataSaved = 1;
        // Both flags are set by hand, without a computation, so that the click has something to
        // take back.
        model.AnalysisCurrent = model.DesignCurrent = true;
        model.RedrawAlways = true;
        // Any graphic other than 1 would do: the 1 expected at the end shows that the system was
        // drawn again.
        model.CurrentGraphic = 4;
        messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        form->Com1_Click(2);
        ASSERT_EQ(form->Tabelle1->Rowcount(), 1) << c.what;
        EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0) << c.what;
        EXPECT_EQ(model.SpanCount, 1) << c.what;
        EXPECT_EQ(model.spanLength(1), 5) << c.what;
        EXPECT_EQ(model.DataSaved, c.saved) << c.what;
        EXPECT_FALSE(model.AnalysisCurrent) << c.what;
        EXPECT_FALSE(model.DesignCurrent) << c.what;
        EXPECT_EQ(model.CurrentGraphic, 1) << c.what;
    }
}
