// The table control with eleven columns and text cells: rows, limits,
// events, geometry, painting and its interface data.

#include "controls/sheetbox/tests/test_host.h"

#include "controls/about/about_box.h"
#include "controls/widesheet/ws_error.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/qt_color.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

using common::Cell;
using sheetbox::DrawOp;
using sheetbox::PropertyBag;
using sheetbox::SheetBox4;
using sheetbox::test::Host;
using platform::test::ScriptedMessages;

namespace {

const QString kRowsMessage = QStringLiteral("Unzulässige Anzahl von Zeilen !");
const QString kColsMessage = QStringLiteral("Unzulässige Anzahl von Spalten !");
const QString kTitle = QStringLiteral("Achtung");

// n columns of 1575 of one kind.
void columns(SheetBox4& b, int n, int kind)
{
    b.setCols(n);
    for (int c = 1; c <= n; ++c) {
        b.setElement(c, kind);
        b.setColWidth(c, 1575);
        b.setCellPrec(c, QStringLiteral("0.000"));
    }
}

QStringList textColumn(SheetBox4& b, int rows)
{
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << b.cell(r, 1).str();
    return out;
}

// ---- rows

struct RowCase {
    const char* name;
    QStringList start;
    std::function<void(SheetBox4&)> op;
    QStringList expected;
};

class SheetBox4Rows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SheetBox4Rows, ValuesMoveWithTheirRows)
{
    const RowCase& p = GetParam();
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 1, 3);
    b.setRows(int(p.start.size()));
    for (int r = 0; r < p.start.size(); ++r)
        b.setValue(r + 1, 1, p.start[r]);
    p.op(b);
    EXPECT_EQ(b.Rows(), p.expected.size());
    EXPECT_EQ(textColumn(b, int(p.expected.size())), p.expected);
    EXPECT_EQ(b.CurrentRow(), 1);
    for (int r = 1; r <= int(p.expected.size()); ++r) {
        ASSERT_NE(b.rowLabel(r), nullptr);
        EXPECT_EQ(b.rowLabel(r)->text(), QString::number(r));
        EXPECT_EQ(b.rowLabelGeometry(r).top, 270 * (r - 1) - 5);
    }
    EXPECT_EQ(b.rowLabel(int(p.expected.size()) + 1), nullptr);
}

const QStringList kABCDE{"A", "B", "C", "D", "E"};

INSTANTIATE_TEST_SUITE_P(
    Table, SheetBox4Rows,
    ::testing::Values(
        RowCase{"InsertAt2", {"A", "B", "C", "D"}, [](SheetBox4& b) { b.AddInRow(2); }, {"A", "B", "B", "C", "D"}},
        RowCase{"InsertAt0", {"A", "B", "C"}, [](SheetBox4& b) { b.AddInRow(0); }, {"A", "A", "B", "C"}},
        RowCase{"InsertAtEnd", {"A", "B", "C"}, [](SheetBox4& b) { b.AddInRow(3); }, {"A", "B", "C", "C"}},
        RowCase{"Remove2", kABCDE, [](SheetBox4& b) { b.RemoveRow(2); }, {"A", "C", "D", "E"}},
        RowCase{"Remove9", kABCDE, [](SheetBox4& b) { b.RemoveRow(9); }, {"A", "B", "C", "D"}},
        RowCase{"Remove0", {"A", "B", "C"}, [](SheetBox4& b) { b.RemoveRow(0); }, {"A", "B", "C"}},
        // Rows that are no 16-bit whole numbers: 0,4 is not 0 and removes row
        // 1; 40000 lies beyond the rows; -40000 lies below 1.
        RowCase{"Remove0point4", kABCDE, [](SheetBox4& b) { b.RemoveRow(Cell(0.4)); }, {"B", "C", "D", "E"}},
        RowCase{"Remove40000", kABCDE, [](SheetBox4& b) { b.RemoveRow(Cell(40000)); }, {"A", "B", "C", "D"}},
        RowCase{"InsertAtMinus40000", {"A", "B", "C"}, [](SheetBox4& b) { b.AddInRow(Cell(-40000)); },
                {"A", "A", "B", "C"}},
        RowCase{"InsertAt40000", {"A", "B", "C"}, [](SheetBox4& b) { b.AddInRow(Cell(40000)); }, {"A", "B", "C", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetBox4Append, NewRowCopiesTheRowAboveAndIsSelected)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setRows(3);
    b.setValue(3, 1, 1.5);
    b.setValue(3, 2, 2.0);
    h.log.clear();
    b.AddRow();
    QApplication::processEvents();
    EXPECT_EQ(b.Rows(), 4);
    EXPECT_EQ(b.cell(4, 1).num(), 1.5);
    EXPECT_EQ(b.cell(4, 2).num(), 2.0);
    ASSERT_NE(b.rowLabel(4), nullptr);
    EXPECT_EQ(b.rowLabel(4)->text(), QStringLiteral("4"));
    EXPECT_EQ(b.rowLabelGeometry(4).top, 805);
    EXPECT_EQ(b.SelRow(), 4);
    EXPECT_EQ(h.count(QStringLiteral("ClickRow")), 1);
    EXPECT_EQ(b.vScroll()->value(), b.vScroll()->maximum());
    EXPECT_EQ(h.focusedColumn(), 1); // x 1000 lies in column 1
}

TEST(SheetBox4Append, StopsAtTheRowLimitAndCutsRowsBeyondIt)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setmaxRow(5);
    b.setRows(5);
    h.log.clear();
    h.changed.clear();
    b.AddRow();
    EXPECT_EQ(b.Rows(), 5);
    EXPECT_TRUE(h.log.isEmpty());
    EXPECT_FALSE(h.changed.contains(QStringLiteral("Rows")));

    // Rows written beyond the limit: appending cuts back to it, and the
    // rows the host never reads leave the canvas.
    b.setRows(7);
    h.changed.clear();
    b.AddRow();
    EXPECT_TRUE(h.changed.isEmpty()) << h.changed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(b.Rows(), 5);
    EXPECT_EQ(b.rowLabel(6), nullptr);
    EXPECT_EQ(b.rowLabel(7), nullptr);
    EXPECT_EQ(b.canvasGeometry().height, 270 * 5 - 5);
    EXPECT_TRUE(h.log.isEmpty());
}

// Cutting back to the limit moves the editors only off a row that is gone;
// on a row that stays they keep their row and what is typed there lands in it.
TEST(SheetBox4Append, CutToTheLimitKeepsTheEditorsOnARowThatStays)
{
    struct Case {
        int editorsOn;
        int rowAfter;
    };
    for (const Case& c : {Case{3, 3}, Case{5, 5}, Case{6, 1}}) {
        Host<SheetBox4> h;
        auto& b = *h.box;
        columns(b, 2, 1);
        b.setmaxRow(5);
        b.setRows(7);
        b.setValue(1, 1, 1.0);
        b.setValue(c.editorsOn, 1, 2.0);
        b.RowLabel_Click(c.editorsOn);
        b.AddRow();
        QApplication::processEvents();
        EXPECT_EQ(b.Rows(), 5) << c.editorsOn;
        EXPECT_EQ(b.rowLabel(6), nullptr) << c.editorsOn;
        EXPECT_EQ(b.canvasGeometry().height, 270 * 5 - 5) << c.editorsOn;
        EXPECT_EQ(b.CurrentRow(), c.rowAfter) << c.editorsOn;
        EXPECT_EQ(b.textGeometry(0).top, 270 * (c.rowAfter - 1) - 5) << c.editorsOn;
        EXPECT_TRUE(b.textEditor(0)->isVisible()) << c.editorsOn;

        h.focusText(1);
        h.type(1, QStringLiteral("4"));
        b.rowLabel(c.rowAfter)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(b.Value(c.rowAfter, 1).num(), 4.0) << c.editorsOn;
        if (c.rowAfter != 1) {
            EXPECT_EQ(b.Value(1, 1).num(), 1.0) << c.editorsOn;
        }
    }
}

// A limit below 0 is where appending sets the rows, whatever they were: no
// row is left, and no editor.
TEST(SheetBox4Append, ANegativeLimitSetsTheRowsToIt)
{
    struct Case {
        int rows, limit;
    };
    for (const Case& c : {Case{0, -1}, Case{3, -1}, Case{3, -32768}}) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << " limit " << c.limit);
        Host<SheetBox4> h;
        auto& b = *h.box;
        columns(b, 2, 1);
        b.setmaxRow(c.limit);
        b.setRows(c.rows);
        h.log.clear();
        b.AddRow();
        EXPECT_EQ(b.Rows(), c.limit);
        EXPECT_EQ(b.rowLabelCount(), 0);
        EXPECT_FALSE(b.textEditor(0)->isVisible());
        EXPECT_TRUE(h.log.isEmpty());
    }
}

// A limit beyond the 500 rows of the cell store: the append stops there
// without a word, as at the limit.
TEST(SheetBox4Append, StopsSilentlyAtTheEndOfTheCellStore)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 1, 1);
    b.setmaxRow(600);
    b.setRows(100);
    while (b.Rows() < 500)
        b.AddInRow(b.Rows() + 1); // at the end: nothing moves
    h.log.clear();
    h.changed.clear();
    ScriptedMessages msgs;
    b.AddRow();
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_EQ(b.Rows(), 500);
    EXPECT_EQ(b.rowLabel(501), nullptr);
    EXPECT_TRUE(h.log.isEmpty());
    EXPECT_FALSE(h.changed.contains(QStringLiteral("Rows")));
}

TEST(SheetBox4Insert, GoesBeyondAHundredRows)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 1, 1);
    b.setRows(100);
    b.setValue(50, 1, 4.0);
    b.AddInRow(50);
    EXPECT_EQ(b.Rows(), 101);
    EXPECT_EQ(b.cell(51, 1).num(), 4.0);
    ASSERT_NE(b.rowLabel(101), nullptr);
    EXPECT_EQ(b.canvasGeometry().height, 270 * 101 - 5);
}

TEST(SheetBox4Refresh, EmptiesTheTableAndKeepsTheValues)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 1, 1);
    b.setRows(5);
    b.setValue(5, 1, 7.5);
    b.Refresh();
    EXPECT_EQ(b.Rows(), 0);
    EXPECT_EQ(b.Rowcount(), 0);
    EXPECT_EQ(b.Value(5, 1).num(), 7.5);
    EXPECT_EQ(b.rowLabel(1), nullptr);
}

// The last row's band is wiped in the outer box's colour, and the canvas,
// now one empty band high, keeps that paint.
TEST(SheetBox4Refresh, RemovingTheLastRowLeavesItsBandWiped)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setRows(1);
    b.setValue(1, 1, 2.5);
    const std::size_t before = b.drawOps().size();
    b.RemoveRow(1);
    EXPECT_EQ(b.Rows(), 0);
    ASSERT_GT(b.drawOps().size(), before);
    for (std::size_t i = before; i < b.drawOps().size(); ++i)
        EXPECT_NE(b.drawOps()[i].kind, DrawOp::Clear);
    EXPECT_EQ(b.canvasGeometry().height, 265);
    const QImage img = b.canvasImage();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), platform::toQColor(sheetbox::kViewportColor));
    EXPECT_FALSE(b.textEditor(0)->isVisible());
}

// Reading Rows brings Rowcount level with it and tells the container so.
TEST(SheetBox4Rows, ReadingRowsTellsRowcount)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    b.setRows(3);
    b.setRowcount(9);
    h.changed.clear();
    EXPECT_EQ(b.Rows(), 3);
    EXPECT_EQ(h.changed, QStringList({"Rowcount"}));
    h.changed.clear();
    EXPECT_EQ(b.Rowcount(), 3);
    EXPECT_TRUE(h.changed.isEmpty());
}

// ---- limits

struct LimitCase {
    const char* name;
    bool rows; // Rows, else Cols
    int value;
    const QString* message;
    int after;
};

class SheetBox4Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SheetBox4Limits, CountsAboveTheTableAreRefused)
{
    const LimitCase& p = GetParam();
    Host<SheetBox4> h;
    auto& b = *h.box;
    b.setCols(4);
    b.setRows(3);
    ScriptedMessages msgs;
    if (p.message)
        msgs.expectExactly(*p.message, kTitle);
    if (p.rows)
        b.setRows(p.value);
    else
        b.setCols(p.value);
    EXPECT_EQ(p.rows ? b.Rows() : b.Cols(), p.after);
    if (p.message) {
        EXPECT_EQ(msgs.shown().value(0).icon(), platform::vbExclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SheetBox4Limits,
                         ::testing::Values(LimitCase{"Rows101", true, 101, &kRowsMessage, 3},
                                           LimitCase{"RowsBelow0", true, -1, nullptr, -1},
                                           LimitCase{"Rows100", true, 100, nullptr, 100},
                                           LimitCase{"Cols12", false, 12, &kColsMessage, 4},
                                           LimitCase{"Cols11", false, 11, nullptr, 11},
                                           LimitCase{"Cols0", false, 0, nullptr, 1},
                                           LimitCase{"ColsMinus3", false, -3, nullptr, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- events

TEST(SheetBox4Events, ATypedCharacterStartsEditingTwice)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    b.setCols(2);
    b.setElement(1, 1);
    b.setElement(2, 3);
    b.setColWidth(1, 1575);
    b.setColWidth(2, 1575);
    b.setRows(2);
    QWidget* editors[] = {b.textEditor(0)->field(), b.textBoxEditor(1)};
    for (QWidget* e : editors) {
        e->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Signs and German letters have their key-down as digits do.
        const std::pair<int, const char*> typed[] = {
            {Qt::Key_5, "5"}, {Qt::Key_Comma, ","}, {Qt::Key_Period, "."}, {Qt::Key_Minus, "-"},
            {Qt::Key_Adiaeresis, "ä"}, {Qt::Key_Odiaeresis, "ö"}, {Qt::Key_Udiaeresis, "ü"}, {Qt::Key_ssharp, "ß"}};
        for (const auto& [key, text] : typed) {
            h.log.clear();
            platform::test::pressKey(e, key, QString::fromUtf8(text));
            EXPECT_EQ(h.count(QStringLiteral("OnStartEditing")), 2) << text;
        }
        // Shift, Ctrl or Alt alone is a key-down like any other.
        for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
            h.log.clear();
            platform::test::pressKey(e, key);
            EXPECT_EQ(h.count(QStringLiteral("OnStartEditing")), 1) << key;
        }
    }
}

// Tab and Shift+Tab in a text box are the focus move's, not keys of the box:
// they start no edit.
TEST(SheetBox4Events, TabInATextBoxStartsNoEditing)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 3, 3);
    b.setRows(1);
    QLineEdit* e = b.textBoxEditor(1);
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                          {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& [key, mods] : keys) {
        SCOPED_TRACE(key);
        e->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        h.log.clear();
        platform::test::pressKey(e, key, QString(), mods);
        QApplication::processEvents();
        EXPECT_EQ(h.count(QStringLiteral("OnStartEditing")), 0);
        EXPECT_NE(QApplication::focusWidget(), e);
    }
}

TEST(SheetBox4Events, UpThatChangesTheRowEndsEditingTwiceWithTheValueStored)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setRows(3);
    b.RowLabel_Click(2);
    h.focusText(1);
    h.type(1, QStringLiteral("4,5"));
    QList<double> seen;
    h.onEnd = [&] { seen << b.Value(2, 1).num(); };
    h.log.clear();
    h.key(1, sheetbox::kKeyUp);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 2);
    EXPECT_EQ(seen, (QList<double>{4.5, 4.5}));
    EXPECT_EQ(b.CurrentRow(), 1);
    // A numeric box leaves the focus on row 1's button.
    EXPECT_EQ(h.focusedRowButton(), 1);
    h.onEnd = nullptr;
}

TEST(SheetBox4Events, TextCellsStoreTheirTextAlsoWhenEmptied)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 3);
    b.setRows(2);
    b.setValue(1, 1, QStringLiteral("Eigengewicht"));
    QLineEdit* e = b.textBoxEditor(0);
    EXPECT_EQ(e->text(), QStringLiteral("Eigengewicht"));
    e->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    e->clear();
    b.rowLabel(2)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const Cell stored = b.Value(1, 1);
    EXPECT_TRUE(stored.isText());
    EXPECT_EQ(stored.str(), QString());
}

TEST(SheetBox4Events, TextBoxDownMovesToTheSameColumnOnTheNextRow)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 3);
    b.setRows(3);
    b.RowLabel_Click(1);
    QLineEdit* e = b.textBoxEditor(1);
    e->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    e->setText(QStringLiteral("q"));
    int code = sheetbox::kKeyDown;
    b.Text1_KeyDown(1, code, 0);
    QApplication::processEvents();
    EXPECT_EQ(b.cell(1, 2).str(), QStringLiteral("q"));
    EXPECT_EQ(b.CurrentRow(), 2);
    EXPECT_EQ(h.focusedColumn(), 2);
    EXPECT_EQ(b.textBoxGeometry(1).top, 270 * 2 - 275);
}

TEST(SheetBox4Events, EnterInALastListColumnGoesToTheFirstEditor)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setElement(2, 2);
    b.setListItem(2, 1, Cell(QStringLiteral("a")));
    b.setListItem(2, 2, Cell(QStringLiteral("b")));
    b.setRows(2);
    b.listEditor(1)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(h.focusedColumn(), 2);
    h.listKey(2, sheetbox::kKeyEnter);
    EXPECT_EQ(h.focusedColumn(), 1);
    EXPECT_EQ(b.Rows(), 2); // AutoRow plays no part in a list
}

TEST(SheetBox4Events, TabOrderRunsThroughAllThreeKinds)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 3, 1);
    b.setElement(2, 3);
    b.setElement(3, 2);
    b.setRows(1);
    h.focusText(1);
    h.key(1, sheetbox::kKeyRight);
    EXPECT_EQ(QApplication::focusWidget(), b.textBoxEditor(1));
    int code = sheetbox::kKeyRight;
    b.Text1_KeyDown(1, code, 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b.listEditor(2));
    h.listKey(3, sheetbox::kKeyLeft);
    EXPECT_EQ(QApplication::focusWidget(), b.textBoxEditor(1));
}

// An editor right of the last column (column 4 of 3, reached by Tab) is not
// the last column: Right moves on to the next editor, in all three kinds,
// and a list keeps its item.
TEST(SheetBox4Events, RightBeyondTheLastColumnMovesOn)
{
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        Host<SheetBox4> h;
        auto& b = *h.box;
        columns(b, 3, 1);
        b.setElement(4, kind);
        b.setColWidth(4, 1575);
        for (const char* t : {"A", "B", "C"})
            b.setListItem(4, 1, Cell(t));
        b.setRows(2);
        QWidget* editor = kind == 1 ? static_cast<QWidget*>(b.textEditor(3))
            : kind == 2             ? static_cast<QWidget*>(b.listEditor(3))
                                    : static_cast<QWidget*>(b.textBoxEditor(3));
        editor->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(h.focusedColumn(), 4);
        if (kind == 2)
            b.listEditor(3)->setCurrentIndex(1);
        int code = sheetbox::kKeyRight;
        if (kind == 1)
            b.HandleEditorKey(3, code, 0);
        else if (kind == 2)
            b.Liste_KeyDown(3, code, 0);
        else
            b.Text1_KeyDown(3, code, 0);
        QApplication::processEvents();
        EXPECT_EQ(h.focusedColumn(), 5);
        EXPECT_EQ(h.focusedRowButton(), 0);
        if (kind == 2) {
            EXPECT_EQ(b.cell(1, 4).toInt(), 2);
        }
    }
}

// ---- geometry

TEST(SheetBox4Geometry, EditorsAndHeadsStandOnTheColumnEdges)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 11, 1);
    b.setRows(1);
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const double left = 600 + 1560 * k; // 1575 each, less 15 per column before
        EXPECT_EQ(b.textGeometry(k).left, left);
        EXPECT_EQ(b.listGeometry(k).left, left);
        EXPECT_EQ(b.textBoxGeometry(k).left, left);
    }
    // Head buttons on their own bases: column 7 at 505, column 11 at 450.
    EXPECT_EQ(b.headGeometry(6).left, 505 + 6 * 1575);
    EXPECT_EQ(b.headGeometry(10).left, 450 + 10 * 1575);
    EXPECT_EQ(b.headGeometry(1).left, 585 + 1575);

    b.setColWidth(3, 2000);
    EXPECT_EQ(b.textGeometry(2).left, 3720);
    EXPECT_EQ(b.textGeometry(2).width, 2000);
    EXPECT_EQ(b.textGeometry(3).left, 5705);
    EXPECT_EQ(b.textBoxGeometry(3).left, 5705);
    EXPECT_EQ(b.listGeometry(10).left, 16200 + 425);
    EXPECT_EQ(b.headGeometry(3).left, 555 + 3 * 1575); // until the next layout
    EXPECT_EQ(b.ColWidth(3), 2000.0f);
}

// The plain text editors as created: 1095 by 285, hidden, the text centred,
// with a text box's own border (only the picture boxes have none).
TEST(SheetBox4Geometry, TextBoxesAsCreated)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        QLineEdit* e = b.textBoxEditor(k);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->hasFrame());
        EXPECT_FALSE(e->isVisible());
        EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(b.textBoxGeometry(k).width, 1095);
        EXPECT_EQ(b.textBoxGeometry(k).height, 285);
    }
}

// A row mark moves the editor of each column's kind onto the row; the
// column's other editors stay where they stand, a numeric box left shown
// from the column's earlier kind too.
TEST(SheetBox4Geometry, ARowMarkMovesOnlyTheEditorOfTheColumnsKind)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 3, 1);
    b.setElement(3, 3);
    b.setRows(3);
    b.setElement(2, 2); // the numeric box of column 2 stays shown
    b.setListItem(2, 1, Cell("A"));
    b.rowLabel(3)->click();
    EXPECT_EQ(b.textGeometry(0).top, 535);
    EXPECT_EQ(b.listGeometry(0).top, -5);
    EXPECT_EQ(b.textBoxGeometry(0).top, -5);
    EXPECT_EQ(b.listGeometry(1).top, 535);
    EXPECT_EQ(b.textGeometry(1).top, -5);
    EXPECT_TRUE(b.textEditor(1)->isVisible());
    EXPECT_EQ(b.textBoxGeometry(2).top, 535);
    EXPECT_EQ(b.textGeometry(2).top, -5);
}

// The limit of a column's text box reads back as given; a negative one is
// refused by the text box, which keeps the limit it had. The limit binds
// typing: a text the box is given stays whole.
TEST(SheetBox4Interface, TheTextBoxLimitReadsBackAsGiven)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 3);
    EXPECT_EQ(b.CellmaxLength(1), 0);
    b.setCellmaxLength(1, 32767);
    EXPECT_EQ(b.CellmaxLength(1), 32767);
    b.setCellmaxLength(2, 8);
    b.setCellmaxLength(2, -1);
    QLineEdit* editor = b.textBoxEditor(1);
    const auto typed = [&](const QString& text) {
        editor->clear();
        platform::test::typeText(editor, text);
        return editor->text();
    };
    EXPECT_EQ(typed(QStringLiteral("Stuetze 1")), QStringLiteral("Stuetze ")); // 8
    EXPECT_EQ(b.CellmaxLength(2), 8);
    editor->setText(QStringLiteral("Stuetze 12"));
    EXPECT_EQ(editor->text(), QStringLiteral("Stuetze 12"));
    b.setCellmaxLength(2, 0);
    EXPECT_EQ(b.CellmaxLength(2), 0);
    EXPECT_EQ(typed(QStringLiteral("Stuetze 1")), QStringLiteral("Stuetze 1")); // no limit
}

TEST(SheetBox4Geometry, BoxesFitTheControlSize)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    b.resizeTwips(6240, 3480);
    const auto viewport = b.viewportGeometry();
    EXPECT_EQ(viewport.left, 0);
    EXPECT_EQ(viewport.top, 300);
    EXPECT_EQ(viewport.width, 5985);
    EXPECT_EQ(viewport.height, 2925);
    EXPECT_EQ(b.headStripGeometry().width, 5985);
    EXPECT_EQ(b.hScrollGeometry().top, 3225);
    EXPECT_EQ(b.hScrollGeometry().width, 5985);
    EXPECT_EQ(b.vScrollGeometry().left, 5985);
    EXPECT_EQ(b.vScrollGeometry().top, 300);
    EXPECT_EQ(b.vScrollGeometry().height, 2925);
    // Narrower than its bar: the boxes keep their sizes, the bar its place
    // rule.
    b.resizeTwips(200, 3480);
    EXPECT_EQ(b.viewportGeometry().width, 5985);
    EXPECT_EQ(b.vScrollGeometry().left, -55);
    EXPECT_EQ(b.hScrollGeometry().width, 5985);
}

struct ClickCase {
    double x;
    double y;
    int row;    // 0: nothing happens
    int column; // whose editor gets the focus
};

class SheetBox4Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SheetBox4Click, PointSelectsRowAndColumn)
{
    const ClickCase& p = GetParam();
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 11, 1);
    b.setRows(2);
    h.log.clear();
    b.Picture2_MouseDown(1, 0, float(p.x), float(p.y));
    QApplication::processEvents();
    EXPECT_EQ(b.SelRow(), p.row);
    EXPECT_EQ(h.count(QStringLiteral("ClickRow")), p.row ? 1 : 0);
    if (p.row) {
        EXPECT_EQ(h.focusedColumn(), p.column);
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, SheetBox4Click,
                         ::testing::Values(ClickCase{599, 100, 0, 0}, ClickCase{600, 100, 1, 1},
                                           ClickCase{2165, 100, 1, 1}, // the overlap goes to column 1
                                           ClickCase{2175, 100, 1, 2}, ClickCase{1000, 264, 1, 1},
                                           ClickCase{1000, 265, 2, 1},
                                           ClickCase{17775, 100, 1, 2})); // beyond every band: Text(1)

// ---- painting

struct CellPaintCase {
    int row;
    int col;
    double x1, x2, y1, y2;
    double centre;
};

class SheetBox4CellPaint : public ::testing::TestWithParam<CellPaintCase> {};

TEST_P(SheetBox4CellPaint, CellBoxAndTextPlaces)
{
    const CellPaintCase& p = GetParam();
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 11, 1);
    b.setRows(2);
    b.setValue(p.row, p.col, 1.0);
    const auto& ops = b.drawOps();
    ASSERT_GE(ops.size(), 2u);
    const DrawOp& box = ops[ops.size() - 2];
    const DrawOp& text = ops.back();
    ASSERT_EQ(box.kind, DrawOp::Box);
    EXPECT_EQ(box.x1, p.x1);
    EXPECT_EQ(box.x2, p.x2);
    EXPECT_EQ(box.y1, p.y1);
    EXPECT_EQ(box.y2, p.y2);
    ASSERT_EQ(text.kind, DrawOp::Text);
    EXPECT_NEAR((text.x1 + text.x2) / 2, p.centre, 1e-6);
    EXPECT_NEAR((text.y1 + text.y2) / 2, 270 * p.row - 140, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Columns, SheetBox4CellPaint,
                         ::testing::Values(CellPaintCase{2, 1, 600, 2140, 280, 530, 1377.5},
                                           CellPaintCase{2, 2, 2175, 3705, 280, 530, 590 + 1575 + 787.5},
                                           CellPaintCase{1, 11, 16245, 17865, 10, 260, 470 + 15750 + 787.5}));

TEST(SheetBox4Paint, TableWidthCanvasAndRowMark)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 2, 1);
    b.setRows(3);
    EXPECT_EQ(b.GridWidth(), 3670);
    EXPECT_EQ(b.canvasGeometry().width, 3670 - 57);
    EXPECT_EQ(b.headerStripWidth(), 3670 - 57);
    // Narrower than its window: the horizontal range falls, 3613 - 5985.
    ASSERT_EQ(b.viewportGeometry().width, 5985);
    EXPECT_EQ(b.hScroll()->Min(), 0);
    EXPECT_EQ(b.hScroll()->Max(), 3613 - 5985);
    EXPECT_EQ(b.canvasGeometry().height, 805);

    b.rowLabel(3)->setFocus(Qt::OtherFocusReason);
    b.rowLabel(3)->click();
    const auto& ops = b.drawOps();
    int marks = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != DrawOp::Box || ops[i].fill != sheetbox::kRowMarkGreen)
            continue;
        ++marks;
        EXPECT_EQ(ops[i].x1, 600);
        EXPECT_EQ(ops[i].y1, 535);
        EXPECT_EQ(ops[i].x2, 3670);
        EXPECT_EQ(ops[i].y2, 805);
        EXPECT_EQ(ops[i].edge, sheetbox::kBlack);
        // The separator of column 2 follows it.
        ASSERT_LT(i + 1, ops.size());
        EXPECT_EQ(ops[i + 1].kind, DrawOp::Line);
        EXPECT_EQ(ops[i + 1].x1, 585 + 1575);
    }
    EXPECT_EQ(marks, 1);

    b.setValue(1, 1, 2.5);
    EXPECT_EQ(ops.back().text, QStringLiteral("2,500"));
}

// A numeric column whose format was never set paints in general form, also
// after a bag whose last format applies to no column.
TEST(SheetBox4Paint, ANumberWithoutAFormatShowsInGeneralForm)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "new");
        Host<SheetBox4> h;
        auto& b = *h.box;
        if (loaded) {
            PropertyBag bag;
            bag.write(QStringLiteral("CellPrec"), Cell(QStringLiteral("0.00")), Cell(QStringLiteral("0.000")));
            b.ReadProperties(bag);
        }
        b.setCols(1);
        b.setElement(1, 1);
        b.setColWidth(1, 1575);
        b.setRows(1);
        b.setValue(1, 1, 2.5);
        EXPECT_EQ(b.drawOps().back().text, QStringLiteral("2,5"));
        EXPECT_EQ(b.CellPrec(1), QString());
        b.setCellPrec(1, QStringLiteral("0.000"));
        b.setValue(1, 1, 2.5);
        EXPECT_EQ(b.drawOps().back().text, QStringLiteral("2,500"));
    }
}

TEST(SheetBox4Paint, TextAndListCellsShowTheirText)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 3, 3);
    b.setElement(2, 2);
    b.setListItem(2, 1, Cell(QStringLiteral(" ständige Lasten")));
    b.setListItem(2, 2, Cell(QStringLiteral(" Schneelasten")));
    b.setRows(1);
    b.setValue(1, 1, QStringLiteral("Dach"));
    EXPECT_EQ(b.drawOps().back().text, QStringLiteral("Dach"));
    b.setValue(1, 2, 2);
    EXPECT_EQ(b.drawOps().back().text, QStringLiteral(" Schneelasten"));
    EXPECT_EQ(b.listEditor(1)->currentIndex(), 1);
    b.setValue(1, 2, 5); // no such entry: the cell stays without text
    EXPECT_TRUE(b.drawOps().back().text.isEmpty());
    // The position less one is rounded, halves to even: 1,5 gives entry 1,
    // 2,5 entry 3, which the list does not hold.
    b.setValue(1, 2, 1.5);
    EXPECT_EQ(b.drawOps().back().text, QStringLiteral(" ständige Lasten"));
    EXPECT_EQ(b.listEditor(1)->currentIndex(), 0);
    b.setValue(1, 2, 2.5);
    EXPECT_TRUE(b.drawOps().back().text.isEmpty());
    EXPECT_EQ(b.listEditor(1)->currentIndex(), 0);
}

// ---- interface data

TEST(SheetBox4Interface, DispatchNumbersAndIdentity)
{
    const std::pair<const char*, std::uint32_t> expected[] = {
        {"BackColor", 0x68030018},    {"Enabled", 0x68030017},       {"BackStyle", 0x68030016},
        {"BorderStyle", 0x68030015},  {"Refresh", 0x60030019},       {"AddRow", 0x6003001A},
        {"AddInRow", 0x6003001B},     {"RemoveRow", 0x6003001C},     {"Clear", 0x6003001D},
        {"AboutBox", 0x6003001E},     {"Rows", 0x68030014},          {"SelRow", 0x68030013},
        {"Value", 0x68030012},        {"CellEnabled", 0x68030011},   {"CellColor", 0x68030010},
        {"CellValidation", 0x6803000F}, {"CellmaxValue", 0x6803000E}, {"CellminValue", 0x6803000D},
        {"CellLocked", 0x6803000C},   {"ColCaption", 0x6803000B},    {"ColWidth", 0x6803000A},
        {"CellPrec", 0x68030009},     {"CellmaxLength", 0x68030008}, {"Rowcount", 0x68030007},
        {"Col", 0x68030006},          {"Cols", 0x68030005},          {"Element", 0x68030004},
        {"ListCount", 0x68030003},    {"ListItem", 0x68030002},      {"AutoRow", 0x68030001},
        {"maxRow", 0x68030000}};
    const auto table = SheetBox4::dispatchTable();
    ASSERT_EQ(table.size(), int(std::size(expected)));
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, QLatin1String(expected[i].first));
        EXPECT_EQ(table[i].id, expected[i].second) << expected[i].first;
    }
    const auto id = SheetBox4::identity();
    EXPECT_EQ(id.progId, QStringLiteral("sheetboxlib4.SheetBox"));
    EXPECT_EQ(id.classId, QStringLiteral("{A5BB2C30-AE4C-4CAD-ABF5-EF6889EA0795}"));
    EXPECT_EQ(id.interfaceId, QStringLiteral("{73D9990D-3FD0-40DA-BD3F-01E54A93ED2D}"));
    EXPECT_EQ(id.eventInterfaceId, QStringLiteral("{193CD4AF-D12E-4EE6-9851-E0D0D5BC9EC4}"));

    // A late-bound write of Value and a read by number.
    Host<SheetBox4> h;
    h.box->invoke(0x68030012, sheetbox::Invoke::Put, {Cell(3), Cell(2), Cell(7.5)});
    EXPECT_EQ(h.box->invoke(0x68030012, sheetbox::Invoke::Get, {Cell(3), Cell(2)}).num(), 7.5);
    EXPECT_EQ(h.box->invoke(0x68030012, sheetbox::Invoke::Get, {Cell(501), Cell(2)}).num(), 7.5);
}

TEST(SheetBox4Interface, PropertyBagKeysAndDefaults)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    b.ReadProperties(PropertyBag{});
    EXPECT_EQ(b.Rows(), 0);
    EXPECT_EQ(b.Cols(), 11);
    EXPECT_TRUE(b.AutoRow());
    EXPECT_EQ(b.maxRow(), 100);
    for (int c = 1; c <= 11; ++c)
        EXPECT_FALSE(b.ColumnShown(c));

    PropertyBag bag;
    b.WriteProperties(bag);
    const QStringList keys{"BackColor", "Enabled", "BackStyle", "BorderStyle", "Rows", "SelRow", "Value",
                           "Rowcount", "Col", "CellEnabled", "CellColor", "CellValidation", "CellmaxValue",
                           "CellminValue", "CellLocked", "ColCaption", "ColWidth", "CellPrec", "CellmaxLength",
                           "CellCanGetFocus", "Cols", "Element", "ListCount", "ListItem", "AutoRow", "maxRow"};
    EXPECT_EQ(bag.keys(), keys);
    const std::pair<const char*, Cell> values[] = {
        {"ColCaption", Cell(QStringLiteral("Spalte "))}, {"CellPrec", Cell(QStringLiteral("0.000"))},
        {"ColWidth", Cell(1575)}, {"CellmaxValue", Cell(10)}, {"Cols", Cell(11)}, {"maxRow", Cell(100)},
        {"Rows", Cell(0)}, {"CellColor", Cell(0xFFFFFF)}};
    for (const auto& [key, value] : values) {
        const Cell got = bag.read(QLatin1String(key), Cell());
        if (value.isText())
            EXPECT_EQ(got.str(), value.str()) << key;
        else
            EXPECT_EQ(got.num(), value.num()) << key;
    }
    EXPECT_TRUE(bag.read(QStringLiteral("AutoRow"), Cell()).isOn());
    EXPECT_TRUE(bag.read(QStringLiteral("CellCanGetFocus"), Cell()).isOn());
    EXPECT_FALSE(bag.read(QStringLiteral("Enabled"), Cell()).isOn());
    // Keys 10, 12, 15 and 20 carry the Integer 1 as their default.
    for (const char* key : {"CellEnabled", "CellValidation", "CellLocked", "CellCanGetFocus"}) {
        for (const auto& e : bag.entries())
            if (e.key == QLatin1String(key)) {
                EXPECT_FALSE(e.defaultValue.isBoolean()) << key;
            }
    }

    // Saved with three rows: the buttons come back, no column shows.
    PropertyBag three;
    three.write(QStringLiteral("Rows"), Cell(3), Cell(0));
    Host<SheetBox4> other;
    other.box->ReadProperties(three);
    EXPECT_EQ(other.box->Rows(), 3);
    EXPECT_NE(other.box->rowLabel(3), nullptr);
    EXPECT_FALSE(other.box->headLabel(0)->isVisible());
}

// A saved column count comes back as it stands, in the third build too.
TEST(SheetBox4Interface, ASavedColumnCountIsTakenAsItStands)
{
    for (const int saved : {12, 0, -3, 7}) {
        SCOPED_TRACE(saved);
        PropertyBag bag;
        bag.write(QStringLiteral("Cols"), Cell(saved), Cell(11));
        bag.write(QStringLiteral("Rows"), Cell(2), Cell(0));
        ScriptedMessages msgs; // no message for a count that is read
        Host<SheetBox4> h;
        h.box->ReadProperties(bag);
        EXPECT_EQ(h.box->Cols(), saved);
        for (int c = 1; c <= 11; ++c)
            EXPECT_FALSE(h.box->ColumnShown(c));
        PropertyBag again;
        h.box->WriteProperties(again);
        EXPECT_EQ(again.read(QStringLiteral("Cols"), Cell()).num(), saved);
        // The host's Cols shows its columns as before.
        h.box->setCols(2);
        EXPECT_TRUE(h.box->ColumnShown(2));
        EXPECT_FALSE(h.box->ColumnShown(3));

        Host<sheetbox::SheetBox3> older;
        older.box->ReadProperties(bag);
        EXPECT_EQ(older.box->Cols(), saved);
        older.box->setCols(2);
        EXPECT_EQ(older.box->Cols(), 2);
    }
}

// The flags of the bag take a number held as text, and the words True and
// False, as a Variant converts them; any other text keeps the flag. The
// first table passes that failure on and ends its load at the first flag,
// "Enabled", so every flag keeps its value there too.
template <class Box>
void flagsFromText()
{
    const QStringList keys{"Enabled", "CellEnabled", "CellValidation", "CellLocked", "CellCanGetFocus", "AutoRow"};
    struct Case {
        const char* text;
        std::optional<bool> flag; // nothing: as before
    };
    const Case cases[] = {{"1", true}, {"-1", true}, {"0", false}, {" 0 ", false}, {"True", true},
                          {"false", false}, {"FALSE", false}, {"viele", std::nullopt}, {"", std::nullopt}};
    for (const Case& p : cases) {
        SCOPED_TRACE(p.text);
        Host<Box> h;
        PropertyBag before;
        h.box->WriteProperties(before);
        PropertyBag bag;
        for (const QString& key : keys)
            bag.write(key, Cell(QString::fromLatin1(p.text)), Cell(1));
        if constexpr (std::is_same_v<Box, sheetbox::SheetBox1>) {
            if (!p.flag) {
                EXPECT_THROW(h.box->ReadProperties(bag), widesheet::WsError);
            } else {
                h.box->ReadProperties(bag);
            }
        } else {
            h.box->ReadProperties(bag);
        }
        PropertyBag after;
        h.box->WriteProperties(after);
        for (const QString& key : keys) {
            if (!before.contains(key))
                continue; // the first and second builds have no AutoRow
            SCOPED_TRACE(key.toStdString());
            const Cell got = after.read(key, Cell());
            ASSERT_TRUE(got.isBoolean());
            EXPECT_EQ(got.isOn(), p.flag ? *p.flag : before.read(key, Cell()).isOn());
        }
    }
}

TEST(SheetBox4Interface, FlagsAreReadFromANumberOrAWordInAText)
{
    flagsFromText<SheetBox4>();
    flagsFromText<sheetbox::SheetBox3>();
    flagsFromText<sheetbox::SheetBox2>();
    flagsFromText<sheetbox::SheetBox1>();
}

TEST(SheetBox4Interface, OneAboutWindowForTheLibrary)
{
    Host<SheetBox4> first;
    Host<SheetBox4> second;
    first.box->AboutBox();
    auto* about = qobject_cast<tablecontrols::frmAbout*>(first.box->aboutWindow());
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" Bramil - Software - Tabellen - Steuerelement"));
    EXPECT_EQ(about->lblVersion()->text(), QStringLiteral("Version 4.0"));
    EXPECT_EQ(about->numeral()->text(), QStringLiteral("4"));
    EXPECT_EQ(about->lblDescription()->text(), QStringLiteral("ActiveXControl"));
    second.box->tableLabel()->click();
    EXPECT_EQ(second.box->aboutWindow(), about);
    about->cmdOK()->click();
    EXPECT_FALSE(about->isVisible());

    // The third build has its own window and version line.
    Host<sheetbox::SheetBox3> older;
    older.box->AboutBox();
    auto* about3 = qobject_cast<tablecontrols::frmAbout*>(older.box->aboutWindow());
    ASSERT_NE(about3, nullptr);
    EXPECT_NE(about3, about);
    EXPECT_EQ(about3->lblVersion()->text(), QStringLiteral("Version 3.0"));
    about3->close();
}

// The about window belongs to no table: shown by one table, then by another,
// it stays open when the first table's host window goes, until OK closes it.
TEST(SheetBox4Interface, TheAboutWindowOutlivesTheTableThatMadeIt)
{
    auto first = std::make_unique<Host<SheetBox4>>();
    Host<SheetBox4> second;
    first->box->AboutBox();
    QPointer<QWidget> about = first->box->aboutWindow();
    ASSERT_FALSE(about.isNull());
    about->close();
    second.box->tableLabel()->click();
    EXPECT_EQ(second.box->aboutWindow(), about.data());
    first.reset();
    QApplication::processEvents();
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(second.box->aboutWindow(), about.data());
    qobject_cast<tablecontrols::frmAbout*>(about.data())->cmdOK()->click();
    EXPECT_FALSE(about->isVisible());
}

// The whole window stands centred, its frame included: the frame's top
// left corner is placed, so the client area sits lower by the title bar.
TEST(SheetBox4Interface, TheAboutWindowIsCentredWithItsFrame)
{
    struct Case {
        QSize client;
        QMargins frame;
        QPoint topLeft;
    };
    const QRect area(0, 0, 1280, 800);
    // 494 x 213 with a frame of 4, 24, 4, 4: 502 x 241 outside,
    // (1280 - 502) / 2 = 389 across, (800 - 241) / 2 = 279,5 down.
    for (const Case& c : {Case{QSize(494, 213), QMargins(4, 24, 4, 4), QPoint(389, 279)},
                          Case{QSize(494, 213), QMargins(), QPoint(393, 293)},
                          Case{QSize(500, 200), QMargins(1, 20, 1, 1), QPoint(389, 289)}}) {
        SCOPED_TRACE(testing::Message() << c.frame.top());
        EXPECT_EQ(tablecontrols::frmAbout::centredTopLeft(c.client, c.frame, area), c.topLeft);
    }
}

// Every opening after a close centres the window on the screen again,
// wherever it was moved to; OK, Escape and the close box all close it.
TEST(SheetBox4Interface, TheAboutWindowOpensCentredEachTime)
{
    Host<SheetBox4> h;
    h.box->AboutBox();
    auto* about = qobject_cast<tablecontrols::frmAbout*>(h.box->aboutWindow());
    ASSERT_NE(about, nullptr);
    const QPoint centred = about->pos();
    const std::function<void()> closes[] = {
        [&] { about->cmdOK()->click(); },
        [&] { platform::test::pressKey(about, Qt::Key_Escape); },
        [&] { about->close(); },
    };
    for (const auto& close : closes) {
        about->move(centred + QPoint(-40, 30));
        QApplication::processEvents();
        ASSERT_NE(about->pos(), centred);
        close();
        EXPECT_FALSE(about->isVisible());
        h.box->tableLabel()->click();
        QApplication::processEvents();
        EXPECT_EQ(h.box->aboutWindow(), about);
        EXPECT_EQ(about->pos(), centred);
    }
    about->close();
}

} // namespace

namespace {

// Boxes of one row band, in the order drawn since the index given.
QList<DrawOp> boxesIn(const SheetBox4& b, std::size_t from, double top)
{
    QList<DrawOp> out;
    const auto& ops = b.drawOps();
    for (std::size_t i = from; i < ops.size(); ++i)
        if (ops[i].kind == DrawOp::Box && ops[i].y1 == top && ops[i].fill != sheetbox::kRowMarkGreen)
            out << ops[i];
    return out;
}

TEST(SheetBox4Paint, RowFramesOfBuildingAndOfARemovedMark)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    columns(b, 11, 1);
    b.setRows(3);
    // Row building: the edge rule, 600 less 15 per column before.
    const QList<DrawOp> built = boxesIn(b, 0, 535);
    ASSERT_EQ(built.size(), 11);
    EXPECT_EQ(built[0].x1, 600);
    EXPECT_EQ(built[0].x2, 2175);
    EXPECT_EQ(built[1].x1, 2160);
    EXPECT_EQ(built[2].x2, 5295);
    EXPECT_EQ(built[6].x1, 510 + 6 * 1575);
    EXPECT_EQ(built[10].x1, 16200);
    EXPECT_EQ(built[10].x2, 17775);
    EXPECT_EQ(built[0].y2, 805);

    // A mark taken away: frames on their own bases (column 7 at 505,
    // column 11 at 466), then the eleven cells.
    b.rowLabel(3)->setFocus(Qt::OtherFocusReason);
    b.rowLabel(3)->click();
    const std::size_t from = b.drawOps().size();
    b.textEditor(0)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QList<DrawOp> framed = boxesIn(b, from, 535);
    ASSERT_EQ(framed.size(), 11);
    EXPECT_EQ(framed[0].x1, 600);
    EXPECT_EQ(framed[0].x2, 2175);
    EXPECT_EQ(framed[6].x1, 505 + 6 * 1575);
    EXPECT_EQ(framed[10].x1, 466 + 10 * 1575);
    EXPECT_EQ(framed[10].x2, 466 + 11 * 1575);
    EXPECT_EQ(framed[0].edge, sheetbox::kBlack);
}

} // namespace
