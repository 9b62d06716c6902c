#include "programs/timberdiaphragm/app/wall_dialog.h"
#include "programs/timberdiaphragm/app/load_dialog.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "controls/sheetbox/sheetbox4.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <QScrollBar>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <string>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;
using common::Cell;

namespace {

class WallDialog : public DiaphragmWindow {
protected:
    Form18* open() { return openedBy<Form18>(form->Command3); }
    void setRow(Form18* d, int row, float xa, float ya, float xe, float ye)
    {
        const float v[4] = {xa, ya, xe, ye};
        for (int c = 1; c <= 4; ++c)
            d->Tabelle1->setValue(Cell(row), Cell(c), Cell(double(v[c - 1])));
    }
};

TEST_F(WallDialog, EqualRowsAreRefusedAndCancelRestoresTheOpeningWalls)
{
    // bx 12, by 10 from the main window.
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d->Tabelle1->Rowcount(), 0);
    d->Com1[0]->click();
    d->Com1[0]->click();
    // The default wall runs along the edge y = 0 over the whole length.
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(3)).num(), 12);
    messages.expectExactly(
        QStringLiteral("Mindestens eine Wand ist deckungsgleich mit einer weiteren Wand, bitte korrigieren!"),
        QStringLiteral("Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_EQ(state.model.WallCount, 2);
    d->Command1->click();
    settle();
    EXPECT_EQ(state.model.WallCount, 0);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(WallDialog, OnlyAClickSelectsARowAndInsertWithoutOneAppends)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 3; ++i)
        d->Com1[0]->click();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 3);
    setRow(d, 1, 0, 0, 12, 0);
    setRow(d, 2, 0, 10, 12, 10);
    setRow(d, 3, 0, 0, 0, 10);
    // No row chosen: remove does nothing, insert appends.
    d->SelectedRow = 0;
    d->Com1[1]->setEnabled(true);
    d->Com1[1]->click();
    EXPECT_FALSE(d->Com1[1]->isEnabled());
    EXPECT_EQ(d->Tabelle1->Rowcount(), 3);
    d->Com1[3]->click();
    EXPECT_EQ(d->Tabelle1->Rowcount(), 4);
    setRow(d, 4, 12, 0, 12, 10);
    d->Tabelle1->RowLabel_Click(2);
    EXPECT_EQ(d->SelectedRow, 2);
    d->Com1[1]->click();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 3);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(4)).num(), 10);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    ASSERT_EQ(state.model.WallCount, 3);
    EXPECT_FLOAT_EQ(state.model.wall(3, 1), 12);
    // The main window's preparation ran: wall length columns are filled.
    EXPECT_FLOAT_EQ(state.model.wall(1, 8), 12);
}

// "Remove all" keeps the chosen row; an insert there afterwards lies beyond
// the rows: the new row shows what the table held for it, and the default
// wall goes to the chosen row.
TEST_F(WallDialog, InsertAtAChosenRowBeyondTheRowsAfterRemoveAll)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 3; ++i)
        d->Com1[0]->click();
    setRow(d, 1, 0, 10, 12, 10);
    setRow(d, 2, 12, 0, 12, 10);
    setRow(d, 3, 0, 0, 0, 10);
    d->Tabelle1->RowLabel_Click(3);
    ASSERT_EQ(d->SelectedRow, 3);
    messages.expect(QStringLiteral("Sollen alle Zeilen gelöscht werden ?"), platform::vbYes);
    d->Com1[2]->click();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 0);
    EXPECT_EQ(d->SelectedRow, 3);
    d->Com1[3]->click();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 1);
    const double row1[4] = {0, 10, 12, 10}, row3[4] = {0, 0, 12, 0};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(1), Cell(c)).num(), row1[c - 1]) << c;
        EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(3), Cell(c)).num(), row3[c - 1]) << c;
    }
    EXPECT_EQ(d->SelectedRow, 3);
    d->Command1->click();
    settle();
}

// A wall may stand on the edge bx as the main window shows it, though bx is
// held as a single (10,046 as 10,0459995269775); a wall beyond it is refused
// with the edge in the table's digits. Right after "+" has added a row and
// opened its xa cell, the "+" key the frame names still adds the next one
// and goes on into the cell.
TEST_F(WallDialog, WallOnTheShownEdgeAndThePlusKeyAfterAnAddedRow)
{
    form->Textbox1[0]->setValue(10.046);
    form->Textbox1[1]->setValue(8);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(platform::test::showActive(d));
    d->Com1[0]->click();
    settle();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 1);
    // The new wall runs along y = 0 to the edge as shown.
    EXPECT_EQ(d->Tabelle1->Value(Cell(1), Cell(3)).num(), 10.046);
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(d->Tabelle1->isAncestorOf(cell));

    // The key also reaches the open cell; emptying the table then gives the
    // "+" way to the table's values without a word, and the cell keeps its 0.
    const auto told = messages.shown().size();
    platform::test::typeText(cell, QStringLiteral("+"));
    settle();
    EXPECT_EQ(d->Tabelle1->Rowcount(), 2);
    EXPECT_TRUE(cell->text().endsWith(QLatin1Char('+'))) << cell->text().toStdString();

    d->Tabelle1->Refresh();
    settle();
    EXPECT_EQ(messages.shown().size(), told);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(1)).num(), 0);
    d->Com1[0]->click();
    settle();
    cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    messages.expectExactly(QStringLiteral("Der Wert muss zwischen 0 und 10,046 liegen. Der bisherige Wert 0 bleibt."),
                           QStringLiteral("Eingabe"));
    cell->selectAll();
    platform::test::typeText(cell, QStringLiteral("10,047"));
    platform::test::pressEnter(cell);
    settle();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(1), Cell(1)).num(), 0);
    cell->setFocus();
    cell->selectAll();
    platform::test::typeText(cell, QStringLiteral("10,046"));
    platform::test::pressEnter(cell);
    settle();
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(1), Cell(1)).num(), 10.046);
    d->Tabelle1->setValue(Cell(1), Cell(4), Cell(8.0));
    d->ComEnde->click();
    settle();
    ASSERT_EQ(state.model.WallCount, 1);
    EXPECT_FLOAT_EQ(state.model.wall(1, 1), 10.046f);
}

// A click as the window system delivers it, so that it moves the focus.
void clickAt(QWidget* target, QPoint at)
{
    QWidget* window = target->window();
    const QPointF local = target->mapTo(window, at);
    const QPointF global = target->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// "+" appends a row once a click has gone into the empty table, as the
// frame's caption says: in the wall table and in the load table.
TEST_F(WallDialog, PlusAppendsARowAfterAClickIntoTheEmptyTable)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    struct Opened {
        platform::Form* dialog;
        sheetbox::SheetBox4* table;
        QPushButton* cancel;
    };
    const struct {
        const char* name;
        std::function<Opened()> open;
    } dialogs[] = {
        {"Wandscheiben",
         [&] {
             Form18* d = open();
             return d ? Opened{d, d->Tabelle1, d->Command1} : Opened{};
         }},
        {"Belastung",
         [&] {
             auto* d = openedBy<Form9>(form->Command4);
             return d ? Opened{d, d->Tabelle1, d->Command1} : Opened{};
         }},
    };
    for (const auto& c : dialogs) {
        const auto [d, table, cancel] = c.open();
        ASSERT_NE(d, nullptr) << c.name;
        ASSERT_TRUE(platform::test::showActive(d)) << c.name;
        ASSERT_EQ(table->Rowcount(), 0) << c.name;
        // The middle of the table's visible box, below where rows would stand.
        const sheetbox::TwipsRect box = table->viewportGeometry();
        const QPoint middle(platform::twipsToPixels(box.left + box.width / 2),
                            platform::twipsToPixels(box.top + box.height / 2));
        clickAt(table, middle);
        EXPECT_TRUE(platform::test::waitUntil(
            [&] { return QApplication::focusWidget() && table->isAncestorOf(QApplication::focusWidget()); },
            std::string("the table of ") + c.name + " takes the focus"));
        form->DataSaved() = 1;
        if (QWidget* focus = QApplication::focusWidget())
            platform::test::typeText(focus, QStringLiteral("+"));
        settle();
        EXPECT_EQ(table->Rowcount(), 1) << c.name;
        // The key marks the position as changed, as every key does.
        EXPECT_EQ(form->DataSaved(), 0) << c.name;
        cancel->click();
        settle();
    }
}

// Whenever the table receives the focus, row 1 is the chosen row: a
// remove then takes out row 1, whichever row was clicked before.
TEST_F(WallDialog, TheTableReceivingTheFocusChoosesRowOne)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(platform::test::showActive(d));
    for (int i = 0; i < 3; ++i)
        d->Com1[0]->click();
    settle();
    setRow(d, 1, 0, 0, 12, 0);
    setRow(d, 2, 0, 10, 12, 10);
    setRow(d, 3, 0, 0, 0, 10);
    d->Command2->setFocus();
    ASSERT_TRUE(platform::test::waitUntil([&] { return QApplication::focusWidget() == d->Command2; }, "button"));
    d->Tabelle1->RowLabel_Click(3);
    ASSERT_EQ(d->SelectedRow, 3);
    const sheetbox::TwipsRect box = d->Tabelle1->viewportGeometry();
    clickAt(d->Tabelle1, QPoint(platform::twipsToPixels(box.left + box.width / 2),
                                platform::twipsToPixels(box.top + box.height - 300)));
    EXPECT_TRUE(platform::test::waitUntil(
        [&] { return QApplication::focusWidget() && d->Tabelle1->isAncestorOf(QApplication::focusWidget()); },
        "the table takes the focus"));
    EXPECT_EQ(d->SelectedRow, 1);
    d->Com1[1]->click();
    ASSERT_EQ(d->Tabelle1->Rowcount(), 2);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(1), Cell(2)).num(), 10);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(4)).num(), 10);
    d->Command1->click();
    settle();
}

} // namespace

// The four columns take their widths of 1375, 1385, 1365 and 1365 twips;
// beside the vertical scroll bar the rest of the last column is reached by
// scrolling sideways.
TEST_F(WallDialog, ColumnsTakeTheirWidthsAndScrollSideways)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    Form18* d = open();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 20; ++i)
        d->Com1[0]->click();
    settle();
    sheetbox::SheetBox4& t = *d->Tabelle1;
    const double widths[4] = {1375, 1385, 1365, 1365};
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(t.ColWidth(Cell(c)), widths[c - 1]) << c;
    EXPECT_TRUE(t.vScroll()->isVisible());
    EXPECT_GT(t.hScroll()->maximum(), 0);
    EXPECT_FALSE(t.hScroll()->isHidden());
    d->Command1->click();
    settle();
}
