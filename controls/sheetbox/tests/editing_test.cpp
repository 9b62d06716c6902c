#include "controls/sheetbox/tests/test_host.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"

#include <QFocusEvent>
#include <QScrollBar>

#include <stdexcept>

#include <gtest/gtest.h>

using common::Cell;
using sheetbox::SheetBox2;
using sheetbox::SheetBox3;
using sheetbox::test::Host;
using namespace sheetbox; // key codes

namespace {

template <class Box>
class SheetBoxEditing : public ::testing::Test {
protected:
    Host<Box> host;
    Box& box() { return *host.box; }

    // Three numeric columns, three rows holding 1, 2, 3 in column 1, the
    // editors standing in row `row` with the focus in column `col`.
    void enter(int row, int col)
    {
        host.numericTable(3, 3, {1, 2, 3});
        box().RowLabel_Click(row);
        host.focusText(col);
        host.log.clear();
    }
};

using Builds = ::testing::Types<SheetBox3, SheetBox2>;
TYPED_TEST_SUITE(SheetBoxEditing, Builds);

struct KeyCase {
    int col;
    int key;
    // where the focus goes: an editor's column, or a row button; and the editor row
    int col3, button3, row3;
    int col2, button2, row2;
};

const KeyCase kNumericKeys[] = {
    {1, kKeyEnter, 2, 0, 2, 2, 0, 2},
    {3, kKeyEnter, 1, 0, 2, 1, 0, 2},
    {1, kKeyLeft, 1, 0, 2, 3, 0, 2},
    {2, kKeyLeft, 1, 0, 2, 1, 0, 2},
    {3, kKeyRight, 3, 0, 2, 1, 0, 2},
    {1, kKeyRight, 2, 0, 2, 2, 0, 2},
    // An editor right of the last column (column 4 of 3): Right does
    // nothing in sheetbox3 and moves on to the next editor in sheetbox2.
    {4, kKeyRight, 4, 0, 2, 5, 0, 2},
    // Up and Down leave the focus on the row button of the new row.
    {2, kKeyUp, 0, 1, 1, 0, 1, 1},
    {2, kKeyDown, 0, 3, 3, 0, 3, 3},
    {2, 65, 2, 0, 2, 2, 0, 2}, // any other key is the box's own
};

TYPED_TEST(SheetBoxEditing, NumericEditorKeys)
{
    constexpr bool gen3 = TypeParam::kAutoRows;
    for (const KeyCase& k : kNumericKeys) {
        SCOPED_TRACE(testing::Message() << "column " << k.col << " key " << k.key);
        Host<TypeParam> h;
        h.numericTable(3, 3, {1, 2, 3});
        h.box->RowLabel_Click(2);
        h.focusText(k.col);
        h.log.clear();
        h.key(k.col, k.key);
        EXPECT_EQ(h.focusedColumn(), gen3 ? k.col3 : k.col2);
        EXPECT_EQ(h.focusedRowButton(), gen3 ? k.button3 : k.button2);
        EXPECT_EQ(h.box->CurrentRow(), gen3 ? k.row3 : k.row2);
        EXPECT_EQ(h.log.value(0), QStringLiteral("OnStartEditing"));
    }
}

TYPED_TEST(SheetBoxEditing, UpAndDownAtTheEdgesStoreAndStay)
{
    for (const auto& [row, key] : {std::pair{1, kKeyUp}, std::pair{3, kKeyDown}}) {
        Host<TypeParam> h;
        h.numericTable(3, 3, {1, 2, 3});
        h.box->RowLabel_Click(row);
        h.focusText(1);
        h.type(1, QStringLiteral("8,5"));
        h.log.clear();
        h.key(1, key);
        EXPECT_EQ(h.box->cell(row, 1).num(), 8.5);
        EXPECT_EQ(h.log, QStringList({"OnStartEditing", "OnEndEditing"}));
        EXPECT_EQ(h.box->CurrentRow(), row);
        EXPECT_EQ(h.focusedColumn(), 1);
    }
}

TYPED_TEST(SheetBoxEditing, UpStoresIntoItsOwnRowTwiceAndLeavesTheNewRow)
{
    this->enter(3, 1);
    this->host.type(1, QStringLiteral("9"));
    this->host.log.clear();
    this->host.key(1, kKeyUp);
    EXPECT_EQ(this->host.column(1, 3), QList<double>({1, 2, 9}));
    EXPECT_EQ(this->host.count("OnEndEditing"), 2);
    EXPECT_EQ(this->host.count("ClickRow"), 1);
    EXPECT_EQ(this->box().SelRow(), 2);
    EXPECT_EQ(this->box().textEditor(0)->value(), 2.0);
}

TYPED_TEST(SheetBoxEditing, ValueIsStoredWhenTheHostHearsOfTheEnd)
{
    this->enter(1, 1);
    QList<double> seen;
    this->host.onEnd = [&] { seen << this->box().Value(1, 1).num(); };
    this->host.type(1, QStringLiteral("3,5"));
    this->host.key(1, kKeyEnter); // the focus moves on after the handler
    EXPECT_GE(this->host.count("OnStartEditing"), 1);
    EXPECT_EQ(this->host.log.last(), QStringLiteral("OnEndEditing"));
    EXPECT_EQ(seen, QList<double>({3.5}));
    EXPECT_EQ(this->host.focusedColumn(), 2);
    EXPECT_EQ(this->box().textEditor(0)->backcolor(), sheetbox::kWhite);
    EXPECT_EQ(this->box().textEditor(1)->backcolor(), sheetbox::kFocusCyan);

    // Leaving by a click elsewhere does the same.
    seen.clear();
    this->host.onEnd = [&] { seen << this->box().Value(1, 2).num(); };
    this->host.type(2, QStringLiteral("-1,25"));
    this->box().rowLabel(3)->setFocus();
    EXPECT_EQ(seen, QList<double>({-1.25}));
}

TYPED_TEST(SheetBoxEditing, AFailingHostHandlerDoesNotStopTheTable)
{
    this->enter(1, 1);
    this->host.onEnd = [] { throw std::runtime_error("host failed"); };
    this->host.type(1, QStringLiteral("2,5"));
    this->host.key(1, kKeyDown);
    EXPECT_EQ(this->box().cell(1, 1).num(), 2.5);
    EXPECT_EQ(this->box().CurrentRow(), 2);
    EXPECT_EQ(this->box().SelRow(), 2);
}

TYPED_TEST(SheetBoxEditing, AModifierKeyAloneStartsEditing)
{
    this->enter(1, 2);
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        this->host.log.clear();
        platform::test::pressKey(this->box().textEditor(1)->field(), key);
        EXPECT_EQ(this->host.log, QStringList({"OnStartEditing"})) << key;
    }
}

TYPED_TEST(SheetBoxEditing, TheBoxEventsReachTheHandlers)
{
    this->enter(1, 2);
    int typed = '5';
    emit this->box().textEditor(1)->keyPress(typed);
    EXPECT_EQ(this->host.log, QStringList({"OnStartEditing"}));
    int code = kKeyDown;
    emit this->box().textEditor(1)->keyDown(code, 0);
    EXPECT_EQ(this->box().CurrentRow(), 2);
    EXPECT_EQ(this->host.focusedRowButton(), 2);
}

TYPED_TEST(SheetBoxEditing, ARefusedEntryKeepsTheCell)
{
    this->host.numericTable(2, 2, {4, 5});
    this->box().setCellmaxValue(1, Cell(10));
    this->box().setCellValidation(1, true);
    this->host.focusText(1);
    this->host.type(1, QStringLiteral("12"));
    this->box().rowLabel(2)->setFocus();
    EXPECT_EQ(this->box().cell(1, 1).num(), 4.0);
    EXPECT_EQ(this->host.count("OnEndEditing"), 1);
}

TYPED_TEST(SheetBoxEditing, TypedValueLandsInItsRowWhenAnotherRowIsClicked)
{
    this->enter(2, 1);
    this->host.type(1, QStringLiteral("6"));
    // A click on row 3, column 2 while the value is not yet taken.
    this->box().Picture2_MouseDown(1, 0, 2500, 2 * 270 + 100);
    QApplication::processEvents();
    EXPECT_EQ(this->host.column(1, 3), QList<double>({1, 6, 3}));
    EXPECT_EQ(this->box().CurrentRow(), 3);
    EXPECT_EQ(this->box().SelRow(), 3);
    EXPECT_EQ(this->host.focusedColumn(), 2);
    EXPECT_EQ(this->box().textEditor(0)->value(), 3.0);
}

TYPED_TEST(SheetBoxEditing, AHostRebuildDoesNotCarryATypedValueIntoRowOne)
{
    this->enter(3, 1);
    this->host.type(1, QStringLiteral("7"));
    this->box().AddInRow(Cell(1)); // the editors go back to row 1
    EXPECT_EQ(this->box().cell(1, 1).num(), 1.0);
    EXPECT_EQ(this->box().cell(4, 1).num(), 7.0);
    this->box().rowLabel(2)->setFocus(); // the leave stores row 1's own value
    EXPECT_EQ(this->host.column(1, 4), QList<double>({1, 1, 2, 7}));
}

// A host rebuild under a focused editor keeps only what was entered there: a
// refused entry or a list in which nothing was chosen leaves the cell of its
// row as it was (empty, or a position the list does not hold). A refused
// entry gives way to row 1's value without a word.
TYPED_TEST(SheetBoxEditing, AHostRebuildStoresOnlyAnEntryOrAChoice)
{
    auto& b = this->box();
    this->host.numericTable(2, 3, {1, 2});
    b.setElement(2, 2);
    for (const char* t : {"A", "B", "C"})
        b.setListItem(2, 1, Cell(t));
    b.setCellmaxValue(1, Cell(10));
    b.setCellValidation(1, true);
    b.setRows(3);
    b.setValue(2, 2, Cell(2));

    struct Case {
        const char* what;
        Cell held; // column 2 of row 3 before
        int keyDowns; // Down keys in the list: the engineer's choice
        Cell after;
    };
    const Case lists[] = {
        {"an empty cell, nothing chosen", Cell(), 0, Cell()},
        {"a position the list does not hold, nothing chosen", Cell(7), 0, Cell(7)},
        {"an empty cell, the first entry chosen", Cell(), 1, Cell(1)},
        {"a position the list does not hold, an entry chosen", Cell(7), 1, Cell(3)},
    };
    for (const Case& c : lists) {
        SCOPED_TRACE(c.what);
        b.RowLabel_Click(2); // the list shows B
        b.setValue(3, 2, c.held);
        b.RowLabel_Click(3);
        b.listEditor(1)->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < c.keyDowns; ++i)
            platform::test::pressKey(b.listEditor(1), Qt::Key_Down);
        b.setRows(3);
        EXPECT_EQ(b.cell(3, 2).isEmpty(), c.after.isEmpty());
        if (!c.after.isEmpty()) {
            EXPECT_EQ(b.cell(3, 2).toInt(), c.after.toInt());
        }
    }

    // A refused entry into the empty cell of row 3, column 1: the cell stays
    // empty and the editor shows row 1's value, with no message.
    b.setValue(3, 1, Cell());
    b.RowLabel_Click(3);
    this->host.focusText(1);
    this->host.type(1, QStringLiteral("12"));
    {
        platform::test::ScriptedMessages messages;
        b.setRows(3);
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    EXPECT_TRUE(b.cell(3, 1).isEmpty());
    EXPECT_EQ(b.cell(1, 1).num(), 1.0);
    EXPECT_EQ(b.textEditor(0)->value(), 1.0);
    EXPECT_FALSE(b.textEditor(0)->field()->isModified());
    // Its leave then stores row 1's own value, again without a word.
    {
        platform::test::ScriptedMessages messages;
        b.rowLabel(2)->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    EXPECT_EQ(b.cell(1, 1).num(), 1.0);
    EXPECT_TRUE(b.cell(3, 1).isEmpty());
}

// Switching windows, opening a popup or a dialog over the window is no leave
// of a numeric editor, and coming back is no new entry: nothing is stored or raised, the editor keeps
// its focus colour and the view is not brought back to it. A focus that
// arrives with the window on an editor that was not left is its entry.
template <class Box>
void switchingAwayIsNoLeave()
{
    Host<Box> h;
    auto& b = *h.box;
    h.numericTable(2, 20);
    b.RowLabel_Click(15);
    h.focusText(1);
    ASSERT_GT(b.vScroll()->value(), 0);
    h.type(1, QStringLiteral("7"));
    h.log.clear();
    QLineEdit* first = b.textEditor(0)->field();
    const auto send = [](QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QApplication::sendEvent(w, &e);
    };
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        b.vScroll()->setValue(0);
        send(first, QEvent::FocusOut, reason);
        send(first, QEvent::FocusIn, reason);
        EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 0) << reason;
        EXPECT_EQ(b.textEditor(0)->backcolor(), sheetbox::kFocusCyan) << reason;
        EXPECT_EQ(b.vScroll()->value(), 0) << reason;
        EXPECT_TRUE(b.cell(15, 1).isEmpty()) << reason;
    }
    // A dialog over the window greys it, which takes the focus as a leave
    // would: no leave either, and the focus given back (as a program's
    // window does) is no new entry.
    b.vScroll()->setValue(0);
    ASSERT_TRUE(first->hasFocus());
    b.window()->setEnabled(false);
    EXPECT_FALSE(first->hasFocus());
    b.window()->setEnabled(true);
    first->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 0);
    EXPECT_EQ(b.textEditor(0)->backcolor(), sheetbox::kFocusCyan);
    EXPECT_EQ(b.vScroll()->value(), 0);
    EXPECT_TRUE(b.cell(15, 1).isEmpty());
    // The leave that follows stores the entry into the row it was made on.
    h.focusText(2);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 1);
    EXPECT_EQ(b.cell(15, 1).num(), 7.0);
    EXPECT_EQ(b.textEditor(0)->backcolor(), 0xFFFFFFu);

    h.log.clear();
    send(b.textEditor(1)->field(), QEvent::FocusOut, Qt::OtherFocusReason);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 1);
    send(first, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(b.textEditor(0)->backcolor(), sheetbox::kFocusCyan);
}

// The column heads and the corner button are buttons: a click on one takes
// the focus, which is the editor's leave (the entry stored, OnEndEditing).
template <class Box>
void aClickOnAHeadOrTheCornerLeavesTheEditor()
{
    for (bool corner : {false, true}) {
        SCOPED_TRACE(corner ? "corner button" : "column head");
        Host<Box> h;
        auto& b = *h.box;
        h.numericTable(3, 3, {1, 2, 3});
        b.RowLabel_Click(2);
        h.focusText(1);
        h.type(1, QStringLiteral("6"));
        h.log.clear();
        QPushButton* button = corner ? b.tableLabel() : b.headLabel(1);
        platform::test::clickWidget(button, QPointF(5, 5));
        QApplication::processEvents();
        // The about box the corner opens takes the focus on from it.
        if (!corner) {
            EXPECT_EQ(QApplication::focusWidget(), button);
        }
        EXPECT_FALSE(b.textEditor(0)->field()->hasFocus());
        EXPECT_EQ(b.cell(2, 1).num(), 6.0);
        EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 1);
        if (corner && b.aboutWindow())
            b.aboutWindow()->close();
    }
}

// Tab goes through the editors in column order and, after the last one, on
// to the host's next control; Shift+Tab from the first one goes back out.
template <class Box>
void tabLeavesTheTableAtItsEnds()
{
    Host<Box> h;
    auto* after = new QPushButton(QStringLiteral("OK"), h.window.get());
    after->move(0, 300);
    after->show();
    h.numericTable(3, 3, {1, 2, 3});
    auto& b = *h.box;
    const auto tab = [&](int col, bool forward) {
        h.focusText(col);
        ASSERT_EQ(h.focusedColumn(), col);
        platform::test::pressKey(b.textEditor(col - 1)->field(), forward ? Qt::Key_Tab : Qt::Key_Backtab, QString(),
                                 forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
    };
    tab(1, true);
    EXPECT_EQ(h.focusedColumn(), 2);
    tab(2, false);
    EXPECT_EQ(h.focusedColumn(), 1);
    // Every column's editor stands in the row, those beyond Cols too.
    tab(Box::kColumnCount, true);
    EXPECT_EQ(QApplication::focusWidget(), after);
    tab(1, false);
    EXPECT_EQ(h.focusedColumn(), 0);
}

TEST(SheetBoxEditingTab, TabLeavesTheTableAtItsEnds)
{
    tabLeavesTheTableAtItsEnds<sheetbox::SheetBox4>();
    tabLeavesTheTableAtItsEnds<SheetBox3>();
    tabLeavesTheTableAtItsEnds<SheetBox2>();
}

TEST(SheetBoxEditingHeads, AClickOnAHeadOrTheCornerLeavesTheEditor)
{
    aClickOnAHeadOrTheCornerLeavesTheEditor<sheetbox::SheetBox4>();
    aClickOnAHeadOrTheCornerLeavesTheEditor<SheetBox3>();
    aClickOnAHeadOrTheCornerLeavesTheEditor<SheetBox2>();
}

TEST(SheetBoxEditingAway, SwitchingWindowsOrOpeningAPopupIsNoLeaveOfANumericEditor)
{
    switchingAwayIsNoLeave<sheetbox::SheetBox4>();
    switchingAwayIsNoLeave<SheetBox3>();
    switchingAwayIsNoLeave<SheetBox2>();
}

TYPED_TEST(SheetBoxEditing, ListEditorRaisesOnlyTheEnd)
{
    auto& b = this->box();
    b.setCols(2);
    b.setElement(1, 1);
    b.setElement(2, 2);
    b.setRows(2); // the rebuild shows each column's editor
    b.setColWidth(1, 1575);
    b.setColWidth(2, 1575);
    for (const char* t : {"A", "B", "C"})
        b.setListItem(2, 1, Cell(t));
    b.setCellColor(2, 0xC0C0C0);
    b.listEditor(1)->setFocus();
    QApplication::processEvents();
    this->host.log.clear();
    b.listEditor(1)->setCurrentIndex(2);
    b.rowLabel(2)->setFocus();
    EXPECT_EQ(this->host.log, QStringList({"OnEndEditing"}));
    EXPECT_EQ(b.cell(1, 2).toInt(), 3);
    b.listEditor(1)->setFocus();
    b.listEditor(1)->setCurrentIndex(-1);
    b.rowLabel(2)->setFocus();
    EXPECT_EQ(b.cell(1, 2).toInt(), 0);
    EXPECT_FALSE(b.cell(1, 2).isEmpty());
}

struct ListKeyCase {
    int col;
    int key;
    int col3, button3;
    int col2, button2;
};

// Column 1 numeric, columns 2 to 4 lists (column 4 beyond Cols); the editors in row 2.
const ListKeyCase kListKeys[] = {
    {2, kKeyEnter, 3, 0, 3, 0},
    {3, kKeyEnter, 1, 0, 1, 0},
    {2, kKeyLeft, 1, 0, 1, 0},
    {2, kKeyRight, 3, 0, 3, 0},
    // Right in the last list selects the next row: the focus on its row
    // button (sheetbox2 goes back to the first cell of the row).
    {3, kKeyRight, 0, 3, 1, 0},
    // A list right of the last column (column 4 of 3): Right does nothing
    // in sheetbox3 and moves on to the next editor in sheetbox2.
    {4, kKeyRight, 4, 0, 5, 0},
};

TYPED_TEST(SheetBoxEditing, ListEditorKeys)
{
    constexpr bool gen3 = TypeParam::kAutoRows;
    for (const ListKeyCase& k : kListKeys) {
        SCOPED_TRACE(testing::Message() << "column " << k.col << " key " << k.key);
        Host<TypeParam> h;
        auto& b = *h.box;
        b.setCols(3);
        b.setElement(1, 1);
        for (int c = 2; c <= 4; ++c) {
            b.setElement(c, 2);
            for (const char* t : {"A", "B", "C"})
                b.setListItem(c, 1, Cell(t));
        }
        b.setRows(3);
        for (int c = 1; c <= 3; ++c)
            b.setColWidth(c, 1575);
        b.RowLabel_Click(2);
        b.listEditor(k.col - 1)->setFocus();
        QApplication::processEvents();
        b.listEditor(k.col - 1)->setCurrentIndex(1);
        const int qtKey = k.key == kKeyEnter ? Qt::Key_Return : k.key == kKeyLeft ? Qt::Key_Left : Qt::Key_Right;
        platform::test::pressKey(b.listEditor(k.col - 1), qtKey);
        QApplication::processEvents();
        EXPECT_EQ(h.focusedColumn(), gen3 ? k.col3 : k.col2);
        EXPECT_EQ(h.focusedRowButton(), gen3 ? k.button3 : k.button2);
        // Leaving a list by a key keeps its item in sheetbox3; in sheetbox2
        // the list's own Left and Right choose the entry before or after.
        if (h.focusedColumn() != k.col) {
            const int stored = gen3 || k.key == kKeyEnter ? 2 : k.key == kKeyLeft ? 1 : 3;
            EXPECT_EQ(b.cell(2, k.col).toInt(), stored);
        }
        EXPECT_EQ(h.count("OnStartEditing"), 0);
    }
}

// Right in a list of the last column whose column is no longer a list (its
// kind changed while the list was shown) still tells the host "Value" and
// selects the next row, in sheetbox3 as in sheetbox4.
template <class Box>
void rightInAListLeftFromAnotherKindSelectsTheNextRow()
{
    Host<Box> h;
    auto& b = *h.box;
    b.setCols(2);
    b.setElement(1, 1);
    b.setElement(2, 2);
    for (const char* t : {"A", "B", "C"})
        b.setListItem(2, 1, Cell(t));
    b.setRows(3);
    b.RowLabel_Click(2);
    b.listEditor(1)->setFocus();
    QApplication::processEvents();
    b.listEditor(1)->setCurrentIndex(0);
    b.setElement(2, 1);
    h.changed.clear();
    int code = kKeyRight;
    b.Liste_KeyDown(1, code, 0);
    QApplication::processEvents();
    EXPECT_EQ(h.changed.count(QStringLiteral("Value")), 1) << h.changed.join(' ').toStdString();
    EXPECT_EQ(b.CurrentRow(), 3);
    EXPECT_EQ(h.focusedRowButton(), 3);
}

TEST(SheetBoxListKeys, RightInALastListLeftFromAnotherKindSelectsTheNextRow)
{
    rightInAListLeftFromAnotherKindSelectsTheNextRow<SheetBox3>();
    rightInAListLeftFromAnotherKindSelectsTheNextRow<sheetbox::SheetBox4>();
}

TEST(SheetBoxAutoRow, EnterInTheLastCell)
{
    struct Case {
        bool autoRow;
        int maxRow;
        int rows, focusCol, currentRow;
    };
    for (const Case& c : {Case{true, 100, 4, 1, 4}, Case{true, 3, 3, 3, 3}, Case{false, 100, 3, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << "AutoRow " << c.autoRow << " maxRow " << c.maxRow);
        Host<SheetBox3> h;
        h.numericTable(3, 3, {1, 2, 3});
        h.box->setAutoRow(c.autoRow);
        h.box->setmaxRow(c.maxRow);
        h.box->RowLabel_Click(3);
        h.focusText(3);
        h.type(3, QStringLiteral("4,5"));
        h.key(3, kKeyEnter);
        EXPECT_EQ(h.box->cell(3, 3).num(), 4.5);
        EXPECT_EQ(h.box->Rows(), c.rows);
        EXPECT_EQ(h.focusedColumn(), c.focusCol);
        EXPECT_EQ(h.box->CurrentRow(), c.currentRow);
        if (c.rows == 4) { // the new row starts as a copy of the one above
            EXPECT_EQ(h.box->cell(4, 3).num(), 4.5);
        }
    }
}

TEST(SheetBoxAutoRow, PlainBuildNeverAppends)
{
    Host<SheetBox2> h;
    h.numericTable(3, 3, {1, 2, 3});
    h.box->RowLabel_Click(3);
    h.focusText(3);
    h.key(3, kKeyEnter);
    EXPECT_EQ(h.box->Rows(), 3);
    EXPECT_EQ(h.focusedColumn(), 1);
}

TYPED_TEST(SheetBoxEditing, CanvasClick)
{
    auto& b = this->box();
    this->host.numericTable(3, 3, {1, 2, 3});
    b.Picture2_MouseDown(1, 0, 500, 300); // the row-button band
    EXPECT_EQ(b.SelRow(), 0);
    b.setElement(3, 0);
    b.Picture2_MouseDown(1, 0, 5000, 300); // column 3 has no type: the row button keeps the focus
    EXPECT_EQ(b.SelRow(), 2);
    EXPECT_EQ(this->host.focusedRowButton(), 2);
    b.Picture2_MouseDown(1, 0, 9000, 600); // right of every band: column 2
    EXPECT_EQ(b.CurrentRow(), 3);
    EXPECT_EQ(this->host.focusedColumn(), 2);
    b.Picture2_MouseDown(1, 0, 1000, 5000); // below the rows
    EXPECT_EQ(b.CurrentRow(), 3);
    b.Refresh();
    b.Picture2_MouseDown(1, 0, 1000, 100);
    EXPECT_EQ(b.SelRow(), 3);
}

TYPED_TEST(SheetBoxEditing, FocusedEditorIsBroughtIntoView)
{
    constexpr bool gen3 = TypeParam::kAutoRows;
    auto& b = this->box();
    this->host.numericTable(5, 20);
    b.setRows(20); // lays the widths out
    const double vh = b.viewportGeometry().height;
    const double vw = b.viewportGeometry().width;
    b.RowLabel_Click(15);
    this->host.focusText(4);
    const double top = 14 * 270 - 5;
    EXPECT_EQ(b.vScroll()->value(), gen3 ? int(top + 285 - 45 - vh) : b.vScroll()->maximum());
    EXPECT_EQ(b.hScroll()->value(), b.hScroll()->maximum());
    EXPECT_EQ(b.hScroll()->maximum(), int(8378 - vw));
    EXPECT_EQ(b.canvasGeometry().left, -b.hScroll()->value());
    this->host.focusText(1);
    EXPECT_EQ(b.hScroll()->value(), gen3 ? 0 : 600);
    // Up leaves the focus on row 14's button and the view where it is; the
    // editor, now on row 14, brings the view there when it takes the focus.
    const int before = b.vScroll()->value();
    this->host.key(1, kKeyUp);
    EXPECT_EQ(this->host.focusedRowButton(), 14);
    EXPECT_EQ(b.vScroll()->value(), before);
    this->host.focusText(1);
    ASSERT_EQ(this->host.focusedColumn(), 1);
    const double above = 13 * 270 - 5;
    EXPECT_EQ(b.vScroll()->value(), gen3 ? int(above + 285 - 45 - vh) : b.vScroll()->maximum());
}

TYPED_TEST(SheetBoxEditing, ResizeRefusesNegativeSizes)
{
    auto& b = this->box();
    b.resizeTwips(3000, 2000);
    EXPECT_EQ(b.viewportGeometry().width, 2865);
    EXPECT_EQ(b.viewportGeometry().height, 1565);
    // Narrower than the bar: the boxes keep their widths, the bars still go
    // to their places, the vertical one partly left of the control.
    b.resizeTwips(100, 2000);
    EXPECT_EQ(b.viewportGeometry().width, 2865);
    EXPECT_EQ(b.viewportGeometry().height, 1565);
    EXPECT_EQ(b.vScrollGeometry().left, -35);
    EXPECT_EQ(b.vScrollGeometry().height, 1565);
    EXPECT_EQ(b.hScrollGeometry().top, 1865);
    EXPECT_EQ(b.hScrollGeometry().width, 2865);
    // Lower than the bar: the horizontal one partly above the control.
    b.resizeTwips(3000, 100);
    EXPECT_EQ(b.viewportGeometry().height, 1565);
    EXPECT_EQ(b.hScrollGeometry().top, -35);
    EXPECT_EQ(b.vScrollGeometry().left, 2865);
}

} // namespace
