#include "controls/sheetbox/tests/test_host.h"

#include "controls/about/about_box.h"
#include "controls/widesheet/ws_error.h"
#include "platform/core/context.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using common::Cell;
using sheetbox::PropertyBag;
using sheetbox::SheetBox1;
using sheetbox::test::Host;
using widesheet::WsError;

namespace {

constexpr std::uint32_t kWindowColour = platform::vbWindowBackground;

// The number of the error a call passes to its caller; 0 when it passes none.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const WsError& e) {
        return e.number();
    }
    return 0;
}

class SheetBox1Test : public ::testing::Test {
protected:
    Host<SheetBox1> host;
    SheetBox1& box() { return *host.box; }

    // The element of row r in column c; column 0 is the row button.
    QWidget* element(int c, int r)
    {
        if (c == 0)
            return box().rowLabel(r);
        if (c == 5)
            return box().combo1(r);
        return box().colText(c, r);
    }
    void focus(int c, int r)
    {
        QWidget* w = element(c, r);
        (c >= 1 && c <= 4 ? box().colText(c, r)->field() : w)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    bool hasFocus(int c, int r)
    {
        QWidget* f = QApplication::focusWidget();
        QWidget* w = element(c, r);
        return w && f && (f == w || w->isAncestorOf(f));
    }
    std::uint32_t colour(int c, int r) { return c == 5 ? box().combo1Color(r) : box().colText(c, r)->backcolor(); }
    void press(int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
        QApplication::processEvents();
    }
};

// ---------------------------------------------------------------- rows

TEST_F(SheetBox1Test, AddRowToAnEmptyTableGivesTheStartValues)
{
    box().AddRow();
    EXPECT_EQ(box().Rows(), 1);
    EXPECT_EQ(box().Rowcount(), 1);
    EXPECT_EQ(box().rowLabel(1)->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(box().Value(1, 1).num(), 1.0);
    EXPECT_DOUBLE_EQ(box().Value(1, 2).num(), 10.0);
    EXPECT_EQ(box().Value(1, 5).toInt(), 1);
    EXPECT_EQ(box().combo1(1)->currentText(), QStringLiteral("Rechteck"));
    EXPECT_EQ(box().combo1(1)->count(), 5);
    // Row 1 stands partly above the sheet's top edge.
    EXPECT_FLOAT_EQ(box().rowLabelGeometry(1).top, -5);
    EXPECT_FLOAT_EQ(box().combo1Geometry(1).top, -15);
}

TEST_F(SheetBox1Test, RowcountIsSetBackByTheNextRowsRead)
{
    box().setRows(5);
    box().setRowcount(9);
    EXPECT_EQ(box().Rowcount(), 9);
    EXPECT_EQ(box().rowLabel(6), nullptr);
    EXPECT_EQ(box().Rows(), 5);
    EXPECT_EQ(box().Rowcount(), 5);
}

TEST_F(SheetBox1Test, SettingRowsAgainEmptiesEveryCell)
{
    box().setRows(3);
    box().setValue(2, 1, 7.5);
    box().setValue(2, 5, 4);
    focus(1, 2);
    host.log.clear();
    box().setRows(3);
    QApplication::processEvents();
    // The rebuild raises no event: the cell that had the focus goes without
    // its leave, and no other cell is entered on the way.
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &box());
    EXPECT_DOUBLE_EQ(box().Value(2, 1).num(), 0.0);
    EXPECT_EQ(box().Value(2, 5).toInt(), 1);
    EXPECT_EQ(box().combo1(2)->count(), 5);
}

struct RemoveCase {
    const char* name;
    int rows;
    Cell remove;
    std::vector<double> column1After; // values 11, 12, 13 ... before
    std::vector<int> shapesAfter;     // shapes 1, 2, 3 ... before
    int error = 0;                    // what the removal fails with
};

class SheetBox1Remove : public SheetBox1Test, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(SheetBox1Remove, MovesValuesUpAndDropsTheLastRow)
{
    const RemoveCase& c = GetParam();
    box().setRows(c.rows);
    for (int r = 1; r <= c.rows; ++r) {
        box().setValue(r, 1, 10.0 + r);
        box().setValue(r, 5, r);
    }
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { EXPECT_TRUE(box().RemoveRow(c.remove).isEmpty()); }), c.error);
    const QStringList reported = host.changed;
    const int left = int(c.column1After.size());
    EXPECT_EQ(box().Rows(), left);
    EXPECT_EQ(box().Rowcount(), left);
    EXPECT_EQ(box().rowLabel(left + 1), nullptr);
    for (int r = 1; r <= left; ++r) {
        EXPECT_DOUBLE_EQ(box().Value(r, 1).num(), c.column1After[r - 1]) << r;
        EXPECT_EQ(box().Value(r, 5).toInt(), c.shapesAfter[r - 1]) << r;
        EXPECT_EQ(box().rowLabel(r)->text(), QString::number(r));
    }
    if (left == c.rows) {
        EXPECT_TRUE(reported.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SheetBox1Remove,
                         ::testing::Values(RemoveCase{"Middle", 3, 2, {11, 13}, {1, 3}},
                                           RemoveCase{"First", 3, 1, {12, 13}, {2, 3}},
                                           RemoveCase{"BeyondTheTable", 3, 9, {11, 12}, {1, 2}},
                                           RemoveCase{"RowZero", 3, 0, {11, 12, 13}, {1, 2, 3}},
                                           RemoveCase{"BeyondSixteenBits", 3, 40000, {11, 12}, {1, 2}},
                                           RemoveCase{"FarBeyond", 3, 1e12, {11, 12}, {1, 2}},
                                           // below 0 the first element named is missing: nothing moves
                                           RemoveCase{"Negative", 3, -1, {11, 12, 13}, {1, 2, 3},
                                                      WsError::SubscriptOutOfRange},
                                           RemoveCase{"NegativeBeyondSixteenBits", 3, -40000, {11, 12, 13},
                                                      {1, 2, 3}, WsError::SubscriptOutOfRange},
                                           RemoveCase{"NoNumber", 3, Cell(QStringLiteral("zwei")), {11, 12, 13},
                                                      {1, 2, 3}, WsError::TypeMismatch},
                                           RemoveCase{"EmptyTable", 0, 1, {}, {}},
                                           // an empty table stops before it looks at the row
                                           RemoveCase{"EmptyTableNoNumber", 0, Cell(QStringLiteral("zwei")), {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A removal raises no event: a focused cell of the row that goes raises no
// OnEndEditing, and no other cell takes the focus on the way; the rows left
// take the focus as ever.
TEST_F(SheetBox1Test, RemovingTheFocusedRowRaisesNoEvent)
{
    box().setRows(3);
    focus(5, 3);
    ASSERT_TRUE(hasFocus(5, 3));
    host.log.clear();
    box().RemoveRow(1);
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &box());
    focus(1, 1);
    focus(2, 1);
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), 1);
}

// Below 0 the count names no last row to remove: the removal fails at it and
// nothing changes, also while the focus rests on another control of the host.
TEST_F(SheetBox1Test, ACountBelowZeroFailsToRemove)
{
    ASSERT_TRUE(platform::test::showActive(host.window.get()));
    auto* other = new QLineEdit(host.window.get());
    other->show();
    other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    box().setRows(-2);
    for (int row : {1, -1, -5}) {
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { box().RemoveRow(row); }), WsError::SubscriptOutOfRange) << row;
        EXPECT_TRUE(host.changed.isEmpty()) << row;
        EXPECT_EQ(box().Rowcount(), -2) << row;
        EXPECT_EQ(box().Rows(), -2) << row;
    }
}

TEST_F(SheetBox1Test, RemovedRowLeavesTheNextInItsPlace)
{
    box().setRows(3);
    box().RemoveRow(2);
    const double lefts[] = {600, 2155, 3710, 5265};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FLOAT_EQ(box().colTextGeometry(c, 2).left, lefts[c - 1]);
        EXPECT_FLOAT_EQ(box().colTextGeometry(c, 2).top, 265);
    }
    EXPECT_FLOAT_EQ(box().rowLabelGeometry(2).top, 265);
    EXPECT_FLOAT_EQ(box().combo1Geometry(2).left, 6800);
    EXPECT_FLOAT_EQ(box().combo1Geometry(2).top, 255);
}

struct CountCase {
    const char* name;
    int value;
};

class SheetBox1BadCount : public SheetBox1Test, public ::testing::WithParamInterface<CountCase> {};

// The 16-bit layout holds 121 rows: a count above is stored and reported,
// the layout lays out the head and then fails at the body height with an
// overflow that reaches the caller, without a message; the rows stay as they
// were, and the count goes back to them.
TEST_P(SheetBox1BadCount, RowsBeyondTheLayoutFailWithAnOverflow)
{
    box().setRows(5);
    box().setValue(2, 1, 4.0);
    // A width that no layout has taken yet: the head takes it on the way.
    box().setColWidth(1, 2000);
    host.changed.clear();
    platform::test::ScriptedMessages messages; // no message
    EXPECT_EQ(errorOf([&] { box().setRows(GetParam().value); }), WsError::Overflow);
    EXPECT_EQ(host.changed, QStringList({"Rows", "Rowcount"}));
    EXPECT_FLOAT_EQ(box().headGeometry(1).left, 2585); // 600 + 2000 - 15
    EXPECT_DOUBLE_EQ(box().picture2Geometry().height, 1345);
    EXPECT_EQ(box().Rows(), 5);
    EXPECT_EQ(box().Rowcount(), 5);
    EXPECT_DOUBLE_EQ(box().Value(2, 1).num(), 4.0);
    EXPECT_EQ(box().rowLabel(6), nullptr);
    // Late bound, the error reaches the caller the same way.
    EXPECT_EQ(errorOf([&] { box().invoke(0x68030010, sheetbox::Invoke::Put, {Cell::int16(std::int16_t(GetParam().value))}); }),
              WsError::Overflow);
    EXPECT_EQ(box().Rows(), 5);
}

INSTANTIATE_TEST_SUITE_P(Rows, SheetBox1BadCount,
                         ::testing::Values(CountCase{"OneAboveTheLimit", 122}, CountCase{"FarAboveTheLimit", 30000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count below 0 is stored as given and is the same as 0 for the rows. An
// append counts up from it, and while the count is below 1 its row has no
// element to be: the append fails after the count went up and was told
// (row -1 is no element, row 0 is the template).
TEST_F(SheetBox1Test, ANegativeCountIsTakenAndAnAppendBelowRowOneFails)
{
    box().setRows(3);
    host.changed.clear();
    box().setRows(-2);
    EXPECT_EQ(host.changed, QStringList({"Rows", "Rowcount"}));
    EXPECT_EQ(box().Rows(), -2);
    EXPECT_EQ(box().Rowcount(), -2);
    EXPECT_EQ(box().rowLabel(1), nullptr);
    platform::test::ScriptedMessages messages; // no message
    const std::pair<int, int> appends[] = {{-1, WsError::SubscriptOutOfRange}, {0, WsError::ObjectAlreadyLoaded}};
    for (const auto& [count, error] : appends) {
        SCOPED_TRACE(count);
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { box().AddRow(); }), error);
        EXPECT_EQ(host.changed, QStringList({"Rowcount", "Rows"}));
        EXPECT_EQ(box().Rowcount(), count);
        EXPECT_EQ(box().Rows(), count);
        EXPECT_EQ(box().rowLabel(1), nullptr);
        EXPECT_FALSE(box().colText(1, 0)->isVisible());
    }
    box().AddRow();
    EXPECT_EQ(box().Rows(), 1);
    ASSERT_NE(box().rowLabel(1), nullptr);
    EXPECT_DOUBLE_EQ(box().Value(1, 2).num(), 10.0);
    EXPECT_EQ(box().rowLabel(2), nullptr);
}

TEST_F(SheetBox1Test, TheLimitHoldsForRowsAndAddRow)
{
    box().setRows(121);
    EXPECT_FLOAT_EQ(box().rowLabelGeometry(121).top, 32395);
    EXPECT_FLOAT_EQ(box().combo1Geometry(121).top, 32385);
    EXPECT_DOUBLE_EQ(box().picture2Geometry().height, 32665);
    // The 122nd row is refused with the layout's overflow, without a
    // message, before anything changes.
    host.changed.clear();
    platform::test::ScriptedMessages messages; // no message
    EXPECT_EQ(errorOf([&] { box().AddRow(); }), WsError::Overflow);
    EXPECT_TRUE(host.changed.isEmpty());
    EXPECT_EQ(box().Rows(), 121);
    EXPECT_EQ(box().Rowcount(), 121);
    EXPECT_EQ(box().rowLabel(122), nullptr);
    EXPECT_DOUBLE_EQ(box().picture2Geometry().height, 32665);
}

// ---------------------------------------------------------------- placement

struct PlacementCase {
    const char* name;
    float widths[4];
    float lefts[5]; // editors of columns 1 to 4, then the shape list
};

class SheetBox1Placement : public SheetBox1Test, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SheetBox1Placement, RowThreeStandsFromTheTemplateWidths)
{
    const PlacementCase& c = GetParam();
    for (int k = 1; k <= 4; ++k)
        box().setColWidth(k, c.widths[k - 1]);
    // Built by Rows and by appending alike.
    for (bool append : {false, true}) {
        box().setRows(append ? 2 : 3);
        if (append)
            box().AddRow();
        EXPECT_FLOAT_EQ(box().rowLabelGeometry(3).left, 0);
        EXPECT_FLOAT_EQ(box().rowLabelGeometry(3).top, 535);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(box().colTextGeometry(k, 3).left, c.lefts[k - 1]) << k;
            EXPECT_FLOAT_EQ(box().colTextGeometry(k, 3).top, 535);
            EXPECT_FLOAT_EQ(box().colTextGeometry(k, 3).width, c.widths[k - 1]);
            EXPECT_FLOAT_EQ(box().colTextGeometry(k, 3).height, 285);
        }
        EXPECT_FLOAT_EQ(box().combo1Geometry(3).left, c.lefts[4]);
        EXPECT_FLOAT_EQ(box().combo1Geometry(3).top, 525);
        EXPECT_FLOAT_EQ(box().combo1Geometry(3).height, 315);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SheetBox1Placement,
                         ::testing::Values(PlacementCase{"AsPlaced", {1575, 1575, 1575, 1575}, {600, 2155, 3710, 5265, 6800}},
                                           PlacementCase{"Unequal", {1000, 2000, 1500, 1200}, {600, 1580, 3560, 5040, 6200}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* name;
    double width;
    double viewport;
    int hMax;
};

class SheetBox1Layout : public SheetBox1Test, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SheetBox1Layout, FiveRowsFillPanesSheetsAndRanges)
{
    const LayoutCase& c = GetParam();
    box().setSizeTwips(c.width, 3000);
    box().setRows(5);
    for (const sheetbox::TwipsRect& pane : {box().picture1Geometry(), box().picture3Geometry()}) {
        EXPECT_DOUBLE_EQ(pane.width, c.viewport);
        EXPECT_DOUBLE_EQ(pane.height, 2565);
    }
    EXPECT_DOUBLE_EQ(box().picture1Geometry().top, 300);
    EXPECT_DOUBLE_EQ(box().picture3Geometry().top, 0);
    EXPECT_DOUBLE_EQ(box().hScrollGeometry().top, 2865);
    EXPECT_DOUBLE_EQ(box().hScrollGeometry().width, c.viewport);
    EXPECT_DOUBLE_EQ(box().vScrollGeometry().left, c.viewport);
    EXPECT_DOUBLE_EQ(box().vScrollGeometry().top, 300);
    EXPECT_DOUBLE_EQ(box().vScrollGeometry().height, 2565);
    const double heads[] = {600, 2160, 3720, 5280, 6840};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(box().headGeometry(k).left, heads[k]) << k;
    EXPECT_DOUBLE_EQ(box().picture2Geometry().width, 8375);
    EXPECT_DOUBLE_EQ(box().picture4Geometry().width, 8375);
    EXPECT_DOUBLE_EQ(box().picture2Geometry().height, 1345);
    EXPECT_EQ(box().hScroll1()->Min(), 0);
    EXPECT_EQ(box().hScroll1()->Max(), c.hMax);
    EXPECT_EQ(box().vScroll1()->Min(), 0);
    EXPECT_EQ(box().vScroll1()->Max(), 0);
    // At the far end the sheets stand that far from the viewport's left edge.
    box().hScroll1()->setValue(c.hMax);
    EXPECT_DOUBLE_EQ(box().picture2Geometry().left, -c.hMax);
    EXPECT_DOUBLE_EQ(box().picture4Geometry().left, -c.hMax);
}

INSTANTIATE_TEST_SUITE_P(Layout, SheetBox1Layout,
                         ::testing::Values(LayoutCase{"WiderSheet", 7000, 6865, 1510},
                                           LayoutCase{"NarrowerSheet", 9000, 8865, -490}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetBox1Test, AnEmptyTableKeepsTheLastLayout)
{
    box().setRows(1);
    const int vMax = box().vScroll1()->Max();
    const double height = box().picture2Geometry().height;
    box().RemoveRow(1);
    EXPECT_EQ(box().Rows(), 0);
    EXPECT_DOUBLE_EQ(box().picture2Geometry().height, height);
    EXPECT_EQ(box().vScroll1()->Max(), vMax);
    EXPECT_DOUBLE_EQ(height, 265);
}

// ---------------------------------------------------------------- focus rules

struct FocusStep {
    int col; // 1..4 editors, 5 shape list
    int row;
    int v;   // scroll values after the focus
    int h;
};

struct FocusCase {
    const char* name;
    int rows;
    float listWidth;
    int startV;
    std::vector<FocusStep> steps;
};

class SheetBox1Focus : public SheetBox1Test, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SheetBox1Focus, BringsTheCellIntoViewAndShowsTheFocusColour)
{
    const FocusCase& c = GetParam();
    box().setColWidth(5, c.listWidth);
    box().setRows(c.rows);
    box().vScroll1()->setValue(c.startV);
    ASSERT_EQ(box().vScroll1()->Value(), c.startV);
    for (const FocusStep& s : c.steps) {
        focus(s.col, s.row);
        ASSERT_TRUE(hasFocus(s.col, s.row));
        EXPECT_EQ(box().vScroll1()->Value(), s.v) << s.col << "/" << s.row;
        EXPECT_EQ(box().hScroll1()->Value(), s.h) << s.col << "/" << s.row;
        EXPECT_DOUBLE_EQ(box().picture2Geometry().top, -s.v);
        EXPECT_DOUBLE_EQ(box().picture2Geometry().left, -s.h);
        EXPECT_EQ(colour(s.col, s.row), 0xFFFF00u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Focus, SheetBox1Focus,
    ::testing::Values(FocusCase{"InView", 5, 1575, 0, {{1, 3, 0, 0}}},
                      FocusCase{"BelowTheViewport", 10, 1575, 0, {{1, 10, 130, 0}}},
                      // The bottom rule scrolls to 130; the top rule then finds 130, not 2800.
                      FocusCase{"BelowTheViewportScrolledPastIt", 20, 1575, 2800, {{1, 10, 130, 0}}},
                      FocusCase{"AboveTheViewEditor", 20, 1575, 1000, {{2, 2, 270, 0}}},
                      FocusCase{"AboveTheViewList", 20, 1575, 1000, {{5, 2, 270, 1495}}},
                      FocusCase{"AtTheRowTop", 20, 1575, 270, {{2, 2, 270, 0}}},
                      FocusCase{"ListRightThenEditorInView", 5, 1575, 0, {{5, 1, 0, 1495}, {4, 1, 0, 1495}, {1, 1, 0, 1495}}},
                      // The right rule scrolls to 9920, past the list's left edge, which
                      // the left rule then brings back to 6800.
                      FocusCase{"WideListThenLeftRule", 5, 10000, 0, {{5, 1, 0, 6800}, {4, 1, 0, 5265}}},
                      // 6800 + 40000 - 15 - 6865 = 39920 lies beyond the 16-bit range and
                      // its bar, which goes to its end 32767; the left rule then to 6800.
                      FocusCase{"BeyondSixteenBits", 5, 40000, 0, {{5, 1, 0, 6800}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetBox1Test, LeavingGivesTheColumnColourBackAndRaisesOnEndEditing)
{
    box().setRows(2);
    box().setCellColor(1, 0x00E0E0);
    focus(1, 1);
    focus(5, 1);
    EXPECT_EQ(colour(1, 1), 0x00E0E0u);
    EXPECT_EQ(colour(5, 1), 0xFFFF00u);
    focus(2, 2);
    EXPECT_EQ(colour(5, 1), kWindowColour);
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), 2);
    EXPECT_EQ(host.count(QStringLiteral("OnStartEditing")), 0);
}

TEST_F(SheetBox1Test, SwitchingWindowsOrOpeningTheListIsNoLeave)
{
    box().setRows(1);
    focus(5, 1);
    host.log.clear();
    const auto send = [&](QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QApplication::sendEvent(w, &e);
    };
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        send(box().combo1(1), QEvent::FocusOut, reason);
        send(box().combo1(1), QEvent::FocusIn, reason);
    }
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), 0);
    EXPECT_EQ(colour(5, 1), 0xFFFF00u);
    // A focus that arrives with the window is the cell's entry.
    focus(1, 1);
    host.log.clear();
    QLineEdit* field = box().colText(2, 1)->field();
    send(box().colText(1, 1)->field(), QEvent::FocusOut, Qt::OtherFocusReason);
    send(field, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), 1);
    EXPECT_EQ(colour(2, 1), 0xFFFF00u);
}

// ---------------------------------------------------------------- keys

struct KeyCase {
    const char* name;
    int fromCol, fromRow;
    int key;
    int toCol, toRow; // toCol -1: the host's next control
    int endEditing;
    int shape = 2; // the shape of the row the key was pressed in, afterwards
};

class SheetBox1Keys : public SheetBox1Test, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SheetBox1Keys, MoveTheFocusAsTabOrShiftTab)
{
    const KeyCase& c = GetParam();
    auto* after = new QLineEdit(host.window.get());
    after->move(0, 300);
    after->show();
    box().setRows(3);
    box().setValue(c.fromRow, 5, 2); // a shape with neighbours both ways
    focus(c.fromCol, c.fromRow);
    host.log.clear();
    press(c.key);
    if (c.toCol < 0)
        EXPECT_EQ(QApplication::focusWidget(), after);
    else
        EXPECT_TRUE(hasFocus(c.toCol, c.toRow)) << QApplication::focusWidget();
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), c.endEditing);
    // The shape list steps its shape on Up and Down, as a list does, before
    // the focus moves on; any other key leaves it.
    EXPECT_EQ(box().Value(c.fromRow, 5).toInt(), c.shape);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SheetBox1Keys,
    ::testing::Values(KeyCase{"Enter", 2, 2, Qt::Key_Return, 3, 2, 1}, KeyCase{"Down", 2, 2, Qt::Key_Down, 3, 2, 1},
                      KeyCase{"Right", 2, 2, Qt::Key_Right, 3, 2, 1}, KeyCase{"Up", 2, 2, Qt::Key_Up, 1, 2, 1},
                      KeyCase{"Left", 2, 2, Qt::Key_Left, 1, 2, 1}, KeyCase{"Home", 2, 2, Qt::Key_Home, 2, 2, 0},
                      KeyCase{"End", 2, 2, Qt::Key_End, 2, 2, 0}, KeyCase{"Escape", 2, 2, Qt::Key_Escape, 2, 2, 0},
                      KeyCase{"Tab", 2, 2, Qt::Key_Tab, 3, 2, 1}, KeyCase{"Backtab", 2, 2, Qt::Key_Backtab, 1, 2, 1},
                      KeyCase{"TabFromTheRowButton", 0, 2, Qt::Key_Tab, 1, 2, 0},
                      KeyCase{"BackToTheRowButton", 1, 2, Qt::Key_Left, 0, 2, 1},
                      KeyCase{"ListDownToTheNextRow", 5, 2, Qt::Key_Down, 0, 3, 1, 3},
                      KeyCase{"ListUp", 5, 2, Qt::Key_Up, 4, 2, 1, 1},
                      KeyCase{"ListRight", 5, 2, Qt::Key_Right, 0, 3, 1},
                      KeyCase{"LastCellToTheHost", 5, 3, Qt::Key_Return, -1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetBox1Test, CellsThatTakeNoFocusArePassedOver)
{
    box().setCellCanGetFocus(3, false);
    box().setCellEnabled(4, false);
    box().setRows(2);
    focus(2, 1);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(5, 1));
    press(Qt::Key_Up);
    EXPECT_TRUE(hasFocus(2, 1));
}

struct EntryCase {
    const char* name;
    const char* typed;
    double seen; // what the host reads in its OnEndEditing handler
};

class SheetBox1Entry : public SheetBox1Test, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SheetBox1Entry, TheHostReadsTheEntryWhenTheCellIsLeft)
{
    box().AddRow();
    double seen = -1;
    host.onEnd = [&] { seen = box().Value(1, 1).num(); };
    focus(1, 1);
    QLineEdit* field = box().colText(1, 1)->field();
    field->selectAll();
    field->insert(QString::fromUtf8(GetParam().typed));
    focus(2, 1);
    EXPECT_DOUBLE_EQ(seen, GetParam().seen);
    EXPECT_DOUBLE_EQ(box().Value(1, 1).num(), GetParam().seen);
}

// Column 1 takes 0.001 to 100.
INSTANTIATE_TEST_SUITE_P(Keys, SheetBox1Entry,
                         ::testing::Values(EntryCase{"Accepted", "3", 3.0}, EntryCase{"BelowTheMinimum", "0", 1.0},
                                           EntryCase{"AboveTheMaximum", "101", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- row marking

TEST_F(SheetBox1Test, RowButtonMarksTheRowUntilItLosesTheFocus)
{
    box().setRows(3);
    box().rowLabel(3)->setFocus(Qt::MouseFocusReason);
    box().rowLabel(3)->click();
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(colour(c, 3), 0xC0FFC0u) << c;
    EXPECT_EQ(box().SelRow(), 3);
    EXPECT_EQ(host.count(QStringLiteral("ClickRow")), 1);
    box().rowLabel(3)->click();
    EXPECT_EQ(host.count(QStringLiteral("ClickRow")), 2);

    box().setCellColor(2, 0xFF);
    focus(2, 3);
    // The marked row takes the template colours; the new cell the focus colour.
    EXPECT_EQ(colour(1, 3), 0xFFFFFFu);
    EXPECT_EQ(colour(2, 3), 0xFFFF00u);
    EXPECT_EQ(colour(3, 3), 0xFFFFFFu);
    EXPECT_EQ(colour(4, 3), kWindowColour);
    EXPECT_EQ(colour(5, 3), kWindowColour);
    EXPECT_EQ(host.count(QStringLiteral("OnEndEditing")), 0);
    EXPECT_EQ(box().SelRow(), 3);
}

// ---------------------------------------------------------------- settings

TEST_F(SheetBox1Test, PerColumnValuesAreOneStoredValueForAllColumns)
{
    box().setCellColor(2, 0xFF);
    EXPECT_EQ(box().CellColor(7), 0xFF);
    box().setCellColor(7, 0x123456);
    EXPECT_EQ(box().CellColor(7), 0x123456);
    EXPECT_EQ(box().colText(2, 0)->backcolor(), 0xFFu);
    EXPECT_EQ(box().colText(1, 0)->backcolor(), 0xFFFFFFu);
    // A read of column 1 leaves its colour as the value a save writes.
    EXPECT_EQ(box().CellColor(1), 0xFFFFFF);
    PropertyBag bag;
    box().WriteProperties(bag);
    EXPECT_EQ(bag.read(QStringLiteral("CellColor"), Cell()).toInt(), 0xFFFFFF);
    // Column 5 has no validation: the value is only stored.
    box().setCellValidation(5, false);
    EXPECT_FALSE(box().CellValidation(5));
    EXPECT_TRUE(box().CellValidation(1));
    EXPECT_TRUE(box().CellValidation(5));
}

// A limit that is no number, or a negative width, is refused by the
// column's part: the let fails to the caller after the stored value took it,
// the column keeps its setting and nothing is told. A column with no such
// part takes the value.
TEST_F(SheetBox1Test, ALimitOrWidthTheColumnRefusesFailsAfterItIsStored)
{
    box().setRows(1);
    const Cell noNumber(QStringLiteral("viel"));
    for (int col : {1, 4}) {
        SCOPED_TRACE(col);
        const double max = box().colText(col, 0)->maxvalue(), min = box().colText(col, 0)->minvalue();
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { box().setCellmaxValue(col, noNumber); }), WsError::TypeMismatch);
        EXPECT_EQ(box().CellmaxValue(7).str(), noNumber.str());
        EXPECT_EQ(errorOf([&] { box().setCellminValue(col, noNumber); }), WsError::TypeMismatch);
        EXPECT_EQ(box().CellminValue(7).str(), noNumber.str());
        EXPECT_EQ(errorOf([&] { box().invoke(0x6803000a, sheetbox::Invoke::Put, {Cell(col), noNumber}); }),
                  WsError::TypeMismatch);
        EXPECT_TRUE(host.changed.isEmpty());
        EXPECT_DOUBLE_EQ(box().colText(col, 0)->maxvalue(), max);
        EXPECT_DOUBLE_EQ(box().colText(col, 0)->minvalue(), min);
    }
    box().setCellmaxValue(2, Cell(QStringLiteral("20"))); // a number held as text
    EXPECT_DOUBLE_EQ(box().colText(2, 0)->maxvalue(), 20.0);
    host.changed.clear();
    box().setCellmaxValue(5, noNumber);
    EXPECT_EQ(host.changed, QStringList({"CellmaxValue"}));
    EXPECT_EQ(box().CellmaxValue(5).str(), noNumber.str());

    for (int col : {2, 5}) {
        SCOPED_TRACE(col);
        const float head = box().headGeometry(col - 1).width, own = box().ColWidth(col);
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { box().setColWidth(col, -100); }), WsError::InvalidPropertyValue);
        EXPECT_FLOAT_EQ(box().ColWidth(7), -100);
        EXPECT_EQ(errorOf([&] { box().invoke(0x68030006, sheetbox::Invoke::Put, {Cell(col), Cell(-1.0)}); }),
                  WsError::InvalidPropertyValue);
        EXPECT_TRUE(host.changed.isEmpty());
        EXPECT_FLOAT_EQ(box().headGeometry(col - 1).width, head);
        EXPECT_FLOAT_EQ(box().ColWidth(col), own);
    }
    host.changed.clear();
    box().setColWidth(7, -100);
    box().setColWidth(1, 0);
    EXPECT_EQ(host.changed, QStringList({"ColWidth", "ColWidth"}));
    EXPECT_FLOAT_EQ(box().headGeometry(0).width, 0);
}

TEST_F(SheetBox1Test, TemplateSettingsReachRowsCreatedLater)
{
    box().setRows(1);
    box().setCellEnabled(5, false);
    box().setCellmaxValue(2, 20);
    box().setCellPrec(4, QStringLiteral("0.00"));
    box().setListItems(QStringLiteral("Trapez"));
    box().setCellLocked(5, true);
    EXPECT_TRUE(box().combo1(1)->isEnabled());
    box().AddRow();
    EXPECT_FALSE(box().combo1(2)->isEnabled());
    EXPECT_DOUBLE_EQ(box().colText(2, 2)->maxvalue(), 20.0);
    EXPECT_DOUBLE_EQ(box().colText(2, 1)->maxvalue(), 50.0);
    EXPECT_EQ(box().colText(4, 2)->prec(), QStringLiteral("0.00"));
    // The new list copies its template's settings, not its entries.
    EXPECT_EQ(box().combo1(2)->count(), 5);
    EXPECT_EQ(box().combo1(0)->count(), 1);
    EXPECT_EQ(box().ListItems().str(), QStringLiteral("Trapez"));
    EXPECT_TRUE(box().combo1Locked(2));
    EXPECT_FALSE(box().combo1Locked(1));
}

// A column's enabled setting is the template's own: a host window that is
// disabled for a while (a dialog it opened) neither reads as the setting
// nor passes on to the rows made meanwhile.
TEST_F(SheetBox1Test, ADisabledHostIsNoColumnSetting)
{
    host.window->setEnabled(false);
    EXPECT_TRUE(box().CellEnabled(5));
    EXPECT_TRUE(box().CellEnabled(1));
    box().setRows(1);
    box().AddRow();
    host.window->setEnabled(true);
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(box().combo1(r)->isEnabled());
        EXPECT_TRUE(box().colText(1, r)->inputenabled());
    }
}

TEST_F(SheetBox1Test, ALockedListKeepsItsShape)
{
    box().setCellLocked(5, true);
    box().setRows(1);
    focus(5, 1);
    for (int key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_D})
        press(key);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box().combo1(1), &wheel);
    EXPECT_EQ(box().Value(1, 5).toInt(), 1);
    EXPECT_TRUE(hasFocus(5, 1));
}

TEST_F(SheetBox1Test, ColumnWidthWidensHeadAndEditorAtOnceButMovesNoElement)
{
    box().setRows(1);
    box().setColWidth(2, 2000);
    EXPECT_FLOAT_EQ(box().headGeometry(1).width, 2000);
    EXPECT_FLOAT_EQ(box().colTextGeometry(2, 0).width, 2000);
    EXPECT_FLOAT_EQ(box().ColWidth(2), 2000);
    EXPECT_FLOAT_EQ(box().colTextGeometry(3, 1).left, 3710);
    EXPECT_FLOAT_EQ(box().headGeometry(2).left, 3720); // the head moves at the next layout
}

struct ShapeCase {
    const char* name;
    Cell set;
    int index;     // the list's selection after the let
    int value;     // what Value reads then
    int error = 0; // what the let fails with
};

class SheetBox1Shape : public SheetBox1Test, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SheetBox1Shape, ValueOfTheShapeColumnIsTheOneBasedEntry)
{
    box().setRows(1);
    ASSERT_EQ(box().combo1(1)->currentIndex(), 0);
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().setValue(1, 5, GetParam().set); }), GetParam().error);
    // A let the list refuses has stored the value but notifies nothing.
    EXPECT_EQ(host.changed.isEmpty(), GetParam().error != 0);
    EXPECT_EQ(box().Value(1, 7).str(), GetParam().set.str());
    EXPECT_EQ(box().combo1(1)->currentIndex(), GetParam().index);
    EXPECT_EQ(box().Value(1, 5).toInt(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cells, SheetBox1Shape,
                         ::testing::Values(ShapeCase{"Third", Cell(3), 2, 3}, ShapeCase{"None", Cell(0), -1, 0},
                                           // 2.5 - 1 = 1.5 rounds to the even 2: the third entry
                                           ShapeCase{"AHalfAboveTheSecond", Cell(2.5), 2, 3},
                                           ShapeCase{"AHalfAboveTheFirst", Cell(1.5), 0, 1},
                                           ShapeCase{"TheLast", Cell(5), 4, 5},
                                           // outside the list: it refuses the position and keeps its own
                                           ShapeCase{"BeyondTheList", Cell(6), 0, 1, WsError::InvalidPropertyValue},
                                           ShapeCase{"AHalfBeyondTheList", Cell(5.6), 0, 1,
                                                     WsError::InvalidPropertyValue},
                                           ShapeCase{"BelowTheList", Cell(-1), 0, 1, WsError::InvalidPropertyValue},
                                           ShapeCase{"NoNumber", Cell(QStringLiteral("drei")), 0, 1,
                                                     WsError::TypeMismatch},
                                           ShapeCase{"BeyondSixteenBits", Cell(40000), 0, 1, WsError::Overflow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetBox1Test, ValueOfNoColumnOrNoRowKeepsTheStoredValue)
{
    box().setRows(2);
    box().setValue(1, 1, 2.5);
    EXPECT_DOUBLE_EQ(box().Value(1, 6).num(), 2.5);
    host.changed.clear();
    box().setValue(1, 6, 4);
    EXPECT_EQ(host.changed, QStringList{QStringLiteral("Value")});
    EXPECT_EQ(box().Value(1, 6).toInt(), 4);
    // A missing row, or one that does not convert, fails to the caller: a let
    // after the stored value took the new one, without notice; a get before
    // the stored value changes. Column 6 addresses no row at all.
    const std::pair<Cell, int> rows[] = {{Cell(5), WsError::SubscriptOutOfRange},
                                         {Cell(-1), WsError::SubscriptOutOfRange},
                                         {Cell(40000), WsError::Overflow},
                                         {Cell(QStringLiteral("zwei")), WsError::TypeMismatch}};
    for (const auto& [row, error] : rows) {
        SCOPED_TRACE(row.str().toStdString());
        for (int col : {1, 5}) {
            box().setValue(1, 6, 4);
            host.changed.clear();
            EXPECT_EQ(errorOf([&] { box().setValue(row, col, Cell(3.0)); }), error);
            EXPECT_TRUE(host.changed.isEmpty());
            EXPECT_DOUBLE_EQ(box().Value(row, 6).num(), 3.0);
            EXPECT_EQ(errorOf([&] { box().Value(row, col); }), error);
            EXPECT_DOUBLE_EQ(box().Value(row, 6).num(), 3.0);
        }
    }
    EXPECT_DOUBLE_EQ(box().Value(1, 1).num(), 2.5);
    EXPECT_EQ(box().Value(1, 5).toInt(), 1);
    // A value that is no number fails after it is stored; the cell keeps its own.
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().setValue(1, 1, Cell(QStringLiteral("viel"))); }), WsError::TypeMismatch);
    EXPECT_TRUE(host.changed.isEmpty());
    EXPECT_EQ(box().Value(1, 6).str(), QStringLiteral("viel"));
    EXPECT_DOUBLE_EQ(box().colText(1, 1)->value(), 2.5);
    // Row 0 is the column's template, also while the count is below 0.
    for (int count : {2, -2}) {
        box().setRows(count);
        host.changed.clear();
        box().setValue(0, 1, 2.5);
        EXPECT_DOUBLE_EQ(box().colText(1, 0)->value(), 2.5) << count;
        EXPECT_EQ(host.changed, QStringList{QStringLiteral("Value")}) << count;
        box().colText(1, 0)->setValue(7);
        EXPECT_DOUBLE_EQ(box().Value(0, 1).num(), 7.0) << count;
    }
}

TEST_F(SheetBox1Test, NewInstanceWritesTheTwentyOneKeysInOrder)
{
    PropertyBag bag;
    box().WriteProperties(bag);
    const QStringList keys{"BackColor", "Enabled", "BackStyle", "BorderStyle", "Rows", "SelRow", "Value",
                           "Rowcount", "Col", "CellEnabled", "CellColor", "CellValidation", "CellmaxValue",
                           "CellminValue", "CellLocked", "ColCaption", "ColWidth", "CellPrec", "CellmaxLength",
                           "CellCanGetFocus", "ListItems"};
    EXPECT_EQ(bag.keys(), keys);
    const auto read = [&](const char* k) { return bag.read(QLatin1String(k), Cell()); };
    EXPECT_EQ(read("Rowcount").kind(), Cell::Kind::Integer);
    EXPECT_EQ(read("Rowcount").toInt(), 1);
    EXPECT_EQ(read("ColCaption").str(), QStringLiteral("Spalte "));
    EXPECT_EQ(read("ListItems").str(), QStringLiteral("11"));
    EXPECT_EQ(read("CellColor").toInt(), 0xFFFFFF);
    EXPECT_EQ(read("CellEnabled").kind(), Cell::Kind::Boolean);
    EXPECT_TRUE(read("CellEnabled").isOn());
    EXPECT_FLOAT_EQ(read("ColWidth").single(), 1575.0f);
    EXPECT_EQ(read("Rows").toInt(), 0);
}

struct LoadCase {
    const char* name;
    Cell rows;
    int count; // Rows after loading
    int built; // rows that stand
};

class SheetBox1Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SheetBox1Load, LoadingBuildsTheSavedRowsAndLeavesTheColumns)
{
    Host<SheetBox1> host;
    PropertyBag bag;
    bag.write(QStringLiteral("Rows"), GetParam().rows, Cell::int16(0));
    bag.write(QStringLiteral("CellColor"), Cell((long long)0xFF), Cell((long long)0xFFFFFF));
    host.box->ReadProperties(bag);
    EXPECT_EQ(host.box->Rows(), GetParam().count);
    if (GetParam().built > 0) {
        EXPECT_NE(host.box->rowLabel(GetParam().built), nullptr);
    }
    EXPECT_EQ(host.box->rowLabel(GetParam().built + 1), nullptr);
    EXPECT_EQ(host.box->colText(1, 0)->backcolor(), 0xFFFFFFu);
    PropertyBag saved;
    host.box->WriteProperties(saved);
    EXPECT_EQ(saved.read(QStringLiteral("CellColor"), Cell()).toInt(), 0xFF);
    EXPECT_EQ(saved.read(QStringLiteral("Rows"), Cell()).toInt(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Settings, SheetBox1Load,
                         ::testing::Values(LoadCase{"FourRows", Cell::int16(4), 4, 4},
                                           LoadCase{"Negative", Cell::int16(-3), -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A saved count beyond the 16-bit layout is read as it stands; the layout
// then lays out the head and fails at the body height, so the load ends
// with an overflow before the rebuild: the rows shown stay with their values.
TEST_F(SheetBox1Test, ASavedCountBeyondTheLayoutIsKeptAndTheLoadFails)
{
    ASSERT_TRUE(platform::test::showActive(host.window.get()));
    box().setRows(3);
    box().setValue(2, 1, 2.5);
    box().setValue(3, 1, 3.5);
    box().setColWidth(1, 2000); // no layout has taken it yet
    PropertyBag bag;
    bag.write(QStringLiteral("Rows"), Cell::int16(122), Cell::int16(0));
    bag.write(QStringLiteral("CellColor"), Cell((long long)0xFF), Cell((long long)0xFFFFFF));
    platform::test::ScriptedMessages quiet; // no message
    EXPECT_EQ(errorOf([&] { box().ReadProperties(bag); }), WsError::Overflow);
    EXPECT_FLOAT_EQ(box().headGeometry(1).left, 2585); // 600 + 2000 - 15
    EXPECT_EQ(box().Rows(), 122);
    ASSERT_NE(box().rowLabel(3), nullptr);
    EXPECT_EQ(box().rowLabel(4), nullptr);
    EXPECT_DOUBLE_EQ(box().Value(2, 1).num(), 2.5);

    // Saving writes every key as stored, then fails at the same layout.
    PropertyBag saved;
    EXPECT_EQ(errorOf([&] { box().WriteProperties(saved); }), WsError::Overflow);
    EXPECT_EQ(saved.keys().size(), 21);
    EXPECT_EQ(saved.read(QStringLiteral("Rows"), Cell()).toInt(), 122);
    EXPECT_EQ(saved.read(QStringLiteral("CellColor"), Cell()).toInt(), 0xFF);
    // A resize has no caller: it places the panes and lays out what it can.
    EXPECT_NO_THROW(box().setSizeTwips(8000, 3000));
    EXPECT_DOUBLE_EQ(box().picture1Geometry().width, 7865);

    // The focus goes round the rows that were made.
    focus(5, 3);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(0, 1)) << QApplication::focusWidget();
    // A removal moves values up as far as rows were made and then fails at
    // the first row that never was; nothing is removed or reported.
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().RemoveRow(Cell(2)); }), WsError::SubscriptOutOfRange);
    EXPECT_DOUBLE_EQ(box().Value(2, 1).num(), 3.5);
    EXPECT_NE(box().rowLabel(3), nullptr);
    EXPECT_TRUE(host.changed.isEmpty());
    // The next count removes the rows the kept count names: the three
    // that were made go, and the removal fails at row 4, which never was;
    // no row is made.
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().setRows(2); }), WsError::SubscriptOutOfRange);
    EXPECT_EQ(host.changed, QStringList({"Rows", "Rowcount"}));
    EXPECT_EQ(box().rowLabel(1), nullptr);
    EXPECT_EQ(box().rowLabel(3), nullptr);
    EXPECT_EQ(box().Rows(), 2);
    // Now the rows that count names are missing in turn; once the count
    // was 0, a count builds the table again.
    EXPECT_EQ(errorOf([&] { box().setRows(0); }), WsError::SubscriptOutOfRange);
    box().setRows(2);
    EXPECT_NE(box().rowLabel(2), nullptr);
    EXPECT_EQ(box().rowLabel(3), nullptr);
    EXPECT_DOUBLE_EQ(box().Value(2, 5).num(), 1.0);
}

// A load that stops after the count keeps it with no row made: a count set
// then fails at removing row 1, and an append makes the one row after the
// kept count, at its own place, with the rows before it missing.
TEST_F(SheetBox1Test, ACountKeptFromAStoppedLoadNamesRowsThatWereNeverMade)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Rows"), Cell::int16(5), Cell::int16(0));
    bag.write(QStringLiteral("SelRow"), Cell(QStringLiteral("zwei")), Cell::int16(0));
    EXPECT_EQ(errorOf([&] { box().ReadProperties(bag); }), WsError::TypeMismatch);
    EXPECT_EQ(box().Rows(), 5);
    EXPECT_EQ(box().rowLabel(1), nullptr);

    host.changed.clear();
    EXPECT_TRUE(box().AddRow().isEmpty());
    EXPECT_EQ(host.changed, QStringList({"Rowcount", "Rows"}));
    EXPECT_EQ(box().Rows(), 6);
    ASSERT_NE(box().rowLabel(6), nullptr);
    EXPECT_EQ(box().rowLabel(6)->text(), QStringLiteral("6"));
    EXPECT_FLOAT_EQ(box().rowLabelGeometry(6).top, 1345); // 5 x 270 - 5
    EXPECT_FLOAT_EQ(box().combo1Geometry(6).left, 6800);
    EXPECT_DOUBLE_EQ(box().Value(6, 2).num(), 10.0);
    EXPECT_EQ(box().rowLabel(5), nullptr);
    EXPECT_EQ(errorOf([&] { box().Value(5, 1); }), WsError::SubscriptOutOfRange);

    // The rows 1 to 5 the count named before the append are missing.
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().setRows(3); }), WsError::SubscriptOutOfRange);
    EXPECT_EQ(host.changed, QStringList({"Rows", "Rowcount"}));
    EXPECT_NE(box().rowLabel(6), nullptr);
    EXPECT_EQ(box().rowLabel(1), nullptr);
    EXPECT_EQ(box().Rows(), 3);

    // Row 6 still stands above the count: its row button marks it as any
    // row's does, and leaving the button unmarks it.
    host.changed.clear();
    box().rowLabel(6)->setFocus(Qt::MouseFocusReason);
    box().rowLabel(6)->click();
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(colour(c, 6), 0xC0FFC0u) << c;
    EXPECT_EQ(box().SelRow(), 6);
    EXPECT_EQ(host.changed, QStringList({"SelRow"}));
    EXPECT_EQ(host.count(QStringLiteral("ClickRow")), 1);
    QPushButton elsewhere(host.window.get());
    elsewhere.show();
    elsewhere.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_FALSE(box().rowLabel(6)->hasFocus());
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(colour(c, 6), colour(c, 0)) << c;
}

struct StopCase {
    const char* name;
    const char* key;
    Cell bad;
    int error;
};

class SheetBox1LoadStops : public ::testing::TestWithParam<StopCase> {};

// A saved value that does not convert to its stored value's type ends the
// load at that key with the conversion's error: the keys before it are read,
// the later ones keep the control's values, and no row is built.
TEST_P(SheetBox1LoadStops, AtTheFirstValueThatDoesNotConvert)
{
    const QList<std::pair<QString, Cell>> values{
        {"BackColor", Cell((long long)0x1234)}, {"Enabled", Cell(true)},
        {"BackStyle", Cell::int16(1)},          {"BorderStyle", Cell::int16(1)},
        {"Rows", Cell::int16(4)},               {"SelRow", Cell::int16(2)},
        {"Value", Cell(2.5)},                   {"Rowcount", Cell::int16(4)},
        {"Col", Cell::int16(3)},                {"CellEnabled", Cell(false)},
        {"CellColor", Cell((long long)0xFF)},   {"CellValidation", Cell(false)},
        {"CellmaxValue", Cell(99.0)},           {"CellminValue", Cell(1.0)},
        {"CellLocked", Cell(false)},            {"ColCaption", Cell("Breite")},
        {"ColWidth", Cell(2000.0f)},            {"CellPrec", Cell("0.0")},
        {"CellmaxLength", Cell::int16(5)},      {"CellCanGetFocus", Cell(false)},
        {"ListItems", Cell("Kreis")},
    };
    const StopCase& c = GetParam();
    PropertyBag bag;
    for (const auto& [key, value] : values)
        bag.write(key, key == QLatin1String(c.key) ? c.bad : value, Cell());
    Host<SheetBox1> host;
    PropertyBag before;
    host.box->WriteProperties(before);
    EXPECT_EQ(errorOf([&] { host.box->ReadProperties(bag); }), c.error);
    EXPECT_EQ(host.box->rowLabel(1), nullptr);
    PropertyBag after;
    host.box->WriteProperties(after);
    bool read = true;
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key.toStdString());
        if (key == QLatin1String(c.key))
            read = false;
        EXPECT_EQ(after.read(key, Cell()), read ? value : before.read(key, Cell()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SheetBox1LoadStops,
    ::testing::Values(StopCase{"FirstKey", "BackColor", Cell("rot"), WsError::TypeMismatch},
                      StopCase{"ShortTooLarge", "BackStyle", Cell(40000), WsError::Overflow},
                      StopCase{"CountNoNumber", "Rows", Cell("viele"), WsError::TypeMismatch},
                      StopCase{"AfterTheCount", "Col", Cell(-1e6), WsError::Overflow},
                      StopCase{"FlagNoWord", "CellValidation", Cell("vielleicht"), WsError::TypeMismatch},
                      StopCase{"LongTooLarge", "CellColor", Cell(1e12), WsError::Overflow},
                      StopCase{"WidthBeyondSingle", "ColWidth", Cell(1e300), WsError::Overflow},
                      StopCase{"EmptyFlagText", "CellCanGetFocus", Cell(""), WsError::TypeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- interface

TEST(SheetBox1Interface, MembersAndEventsByNumber)
{
    const std::pair<std::uint32_t, const char*> members[] = {
        {0x68030014, "BackColor"},   {0x68030013, "Enabled"},        {0x68030012, "BackStyle"},
        {0x68030011, "BorderStyle"}, {0x60030015, "Refresh"},        {0x60030016, "AddRow"},
        {0x60030017, "RemoveRow"},   {0x60030018, "Clear"},          {0x60030019, "AboutBox"},
        {0x68030010, "Rows"},        {0x6803000f, "SelRow"},         {0x6803000e, "Value"},
        {0x6803000d, "CellEnabled"}, {0x6803000c, "CellColor"},      {0x6803000b, "CellValidation"},
        {0x6803000a, "CellmaxValue"}, {0x68030009, "CellminValue"},  {0x68030008, "CellLocked"},
        {0x68030007, "ColCaption"},  {0x68030006, "ColWidth"},       {0x68030005, "CellPrec"},
        {0x68030004, "CellmaxLength"}, {0x68030003, "CellCanGetFocus"}, {0x68030002, "ListItems"},
        {0x68030001, "Rowcount"},    {0x68030000, "Col"},
    };
    const QList<sheetbox::DispatchEntry> table = SheetBox1::dispatchTable();
    ASSERT_EQ(table.size(), int(std::size(members)));
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].id, members[i].first) << members[i].second;
        EXPECT_EQ(table[i].name, QLatin1String(members[i].second));
    }
    EXPECT_EQ(SheetBox1::dispatchEntry(0x6803000f)->kind, sheetbox::MemberKind::ReadOnlyProperty);
    EXPECT_EQ(SheetBox1::dispatchEntry(0x60030019)->kind, sheetbox::MemberKind::Method);

    const char* events[] = {"Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown",
                            "MouseMove", "MouseUp", "OnStartEditing", "OnEndEditing", "ClickRow"};
    const QList<sheetbox::EventEntry> raised = sheetbox::eventTable();
    ASSERT_EQ(raised.size(), int(std::size(events)));
    for (int i = 0; i < raised.size(); ++i) {
        EXPECT_EQ(raised[i].id, i + 1);
        EXPECT_EQ(raised[i].name, QLatin1String(events[i]));
    }

    const sheetbox::Identity id = SheetBox1::identity();
    EXPECT_EQ(id.typeLibrary, QStringLiteral("sheetboxlib1"));
    EXPECT_EQ(id.progId, QStringLiteral("sheetboxlib1.sheetbox1"));
    EXPECT_EQ(id.helpString, QStringLiteral("Bramil - Tabellen - Steuerelement"));
}

TEST_F(SheetBox1Test, LateBoundCallsReachTheMembers)
{
    box().invoke(0x68030010, sheetbox::Invoke::Put, {Cell::int16(3)});
    EXPECT_EQ(box().Rows(), 3);
    box().invoke(0x6803000e, sheetbox::Invoke::Put, {Cell(2), Cell(1), Cell(4.25)});
    EXPECT_DOUBLE_EQ(box().invoke(0x6803000e, sheetbox::Invoke::Get, {Cell(2), Cell(1)}).num(), 4.25);
    EXPECT_TRUE(box().invoke(0x60030016, sheetbox::Invoke::Call).isEmpty());
    EXPECT_EQ(box().Rows(), 4);
    box().invoke(0x60030017, sheetbox::Invoke::Call, {Cell(1)});
    EXPECT_DOUBLE_EQ(box().Value(1, 1).num(), 4.25);
    EXPECT_TRUE(box().invoke(0x12345678, sheetbox::Invoke::Get).isEmpty());
}

// A late-bound count that is no 16-bit number fails in the conversion,
// before the let: the rows, their values and the stored count stay, and
// nothing is notified.
TEST_F(SheetBox1Test, ALateBoundCountThatDoesNotConvertFailsAndLeavesTheRows)
{
    box().setRows(3);
    box().setValue(2, 1, 2.5);
    const std::pair<Cell, int> cases[] = {
        {Cell(QStringLiteral("viele")), WsError::TypeMismatch}, {Cell(-40000), WsError::Overflow},
        {Cell(32767.5), WsError::Overflow}, // rounds to the even 32768
        {Cell(40000), WsError::Overflow},   {Cell(QStringLiteral("1e9")), WsError::Overflow},
    };
    for (const auto& [bad, error] : cases) {
        SCOPED_TRACE(bad.str().toStdString());
        host.changed.clear();
        platform::test::ScriptedMessages messages; // no message either
        EXPECT_EQ(errorOf([&] { box().invoke(0x68030010, sheetbox::Invoke::Put, {bad}); }), error);
        EXPECT_TRUE(host.changed.isEmpty());
        EXPECT_EQ(box().Rows(), 3);
        EXPECT_NE(box().rowLabel(3), nullptr);
        EXPECT_EQ(box().rowLabel(4), nullptr);
        EXPECT_DOUBLE_EQ(box().Value(2, 1).num(), 2.5);
    }
    // A number held as text converts as any other.
    box().invoke(0x68030010, sheetbox::Invoke::Put, {Cell(QStringLiteral("2"))});
    EXPECT_EQ(box().Rows(), 2);
    EXPECT_EQ(box().rowLabel(3), nullptr);
}

// A late-bound put whose value does not convert to the property's type
// fails to the caller and changes and notifies nothing; a flag held as a
// word or a number converts.
TEST_F(SheetBox1Test, ALateBoundSettingThatDoesNotConvertFailsAndChangesNothing)
{
    box().setBackColor(0x1234);
    box().setCellColor(2, 0x00FF00);
    const std::pair<Cell, int> cases[] = {{Cell(QStringLiteral("rot")), WsError::TypeMismatch},
                                          {Cell(1e12), WsError::Overflow}};
    for (const auto& [bad, error] : cases) {
        SCOPED_TRACE(bad.str().toStdString());
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { box().invoke(0x68030014, sheetbox::Invoke::Put, {bad}); }), error);
        EXPECT_EQ(errorOf([&] { box().invoke(0x6803000c, sheetbox::Invoke::Put, {Cell(2), bad}); }), error);
        EXPECT_TRUE(host.changed.isEmpty());
        EXPECT_EQ(box().BackColor(), 0x1234);
        EXPECT_EQ(box().colText(2, 0)->backcolor(), 0x00FF00u);
    }
    box().setColWidth(2, 1800);
    host.changed.clear();
    EXPECT_EQ(errorOf([&] { box().invoke(0x68030006, sheetbox::Invoke::Put, {Cell(2), Cell(1e300)}); }),
              WsError::Overflow);
    EXPECT_TRUE(host.changed.isEmpty());
    EXPECT_FLOAT_EQ(box().ColWidth(2), 1800);
    struct Flag {
        std::uint32_t id;
        std::function<bool()> read;
    };
    const Flag flags[] = {
        {0x68030013, [this] { return box().Enabled(); }},
        {0x6803000d, [this] { return box().CellEnabled(1); }},
        {0x6803000b, [this] { return box().CellValidation(1); }},
        {0x68030008, [this] { return box().CellLocked(1); }},
        {0x68030003, [this] { return box().CellCanGetFocus(1); }},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.id);
        const auto put = [&](const Cell& v) {
            QList<Cell> args;
            if (f.id != 0x68030013)
                args << Cell(1);
            box().invoke(f.id, sheetbox::Invoke::Put, args << v);
        };
        put(Cell(true));
        host.changed.clear();
        EXPECT_EQ(errorOf([&] { put(Cell(QStringLiteral("vielleicht"))); }), WsError::TypeMismatch);
        EXPECT_TRUE(host.changed.isEmpty());
        EXPECT_TRUE(f.read());
        put(Cell(QStringLiteral("False")));
        EXPECT_FALSE(f.read());
        put(Cell(QStringLiteral("True")));
        EXPECT_TRUE(f.read());
        put(Cell(QStringLiteral("0")));
        EXPECT_FALSE(f.read());
    }
}

TEST_F(SheetBox1Test, AboutBoxSaysVersionOne)
{
    EXPECT_TRUE(box().AboutBox().isEmpty());
    auto* about = qobject_cast<tablecontrols::frmAbout*>(box().aboutWindow());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->lblVersion()->text(), QStringLiteral("Version 1.0"));
    about->close();
}

} // namespace

namespace {

// A cell holds the value its pattern shows: "Anzahl Reihen" shows no
// decimals, so a typed fraction is the count it shows, whichever key ends
// it; the table adds no check of its own. The length column keeps its
// fraction.
TEST_F(SheetBox1Test, TheRowCountIsTheCountItShows)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    ASSERT_TRUE(platform::test::showActive(host.window.get()));
    box().setRows(2);
    struct Case {
        int col;
        const char* typed;
        int key;
        const char* message;
        double stored;
    };
    const Case cases[] = {
        // two characters at most: ",5" is one half, shown as 1
        {2, ",5", Qt::Key_Return, nullptr, 1},
        {2, ",6", Qt::Key_Tab, nullptr, 1},
        {2, "4", Qt::Key_Return, nullptr, 4},
        {1, "2,5", Qt::Key_Tab, nullptr, 2.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.col << " " << k.typed);
        box().setValue(1, 2, Cell(3.0));
        box().setValue(1, 1, Cell(1.0));
        focus(k.col, 1);
        QLineEdit* field = box().colText(k.col, 1)->field();
        field->selectAll();
        platform::test::typeText(field, QString::fromLatin1(k.typed));
        {
            platform::test::ModalMessages messages;
            if (k.message)
                messages.expectExactly(QString::fromUtf8(k.message), QStringLiteral("Eingabe"));
            platform::test::pressKey(field, k.key, k.key == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"));
            QApplication::processEvents();
            focus(0, 2);
        }
        EXPECT_DOUBLE_EQ(box().Value(1, k.col).num(), k.stored);
    }
}

} // namespace
