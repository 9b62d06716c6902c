/*
 * Checks how the table lays out its columns and how it builds, inserts, removes, marks and paints
 * rows. The tests drive the box through a Host and then read back widget geometry, the recorded
 * draw operations and the list of change notifications. Positions are in twips, and row r covers
 * the band from (r - 1) * 270 - 5 to r * 270 - 5. Columns and rows count from 1, editors and heads
 * from 0. New widths or column counts reach the canvas only with the next layout, so tests write
 * Rows after changing them.
 */
#include "controls/sheetbox/tests/test_host.h"

#include "platform/core/context.h"
#include "platform/ui/twips.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using common::Cell;
using sheetbox::DrawOp;
using sheetbox::SheetBox2;
using sheetbox::SheetBox3;
using sheetbox::test::Host;

namespace {

template <class Box>
class SheetBoxRows : public ::testing::Test {
protected:
    Host<Box> host;
    Box& box() { return *host.box; }

    // Texts painted since the canvas was last cleared, with their centres.
    // Only what is drawn after this call counts.
    void mark() { from_ = host.box->drawOps().size(); }
    // Operations recorded before mark() are skipped. If the list has since become shorter than the
    // mark, the result is empty.
    QList<DrawOp> texts() const
    {
        QList<DrawOp> out;
        const auto& ops = host.box->drawOps();
        for (std::size_t i = std::min(from_, ops.size()); i < ops.size(); ++i)
            if (ops[i].kind == DrawOp::Text)
                out << ops[i];
        return out;
    }
    // Starts at 0, so a test that never calls mark() sees everything recorded.
    std::size_t from_ = 0;
    // Assigns a text to a row by its vertical centre: a text centred at 400 lies between 265 and
    // 535 and belongs to row 2. Empty texts are dropped, so a cell painted empty looks the same
    // here as one not painted.
    QStringList textsIn(int row) const
    {
        QStringList out;
        for (const DrawOp& op : texts()) {
            const double cy = (op.y1 + op.y2) / 2;
            if (cy > (row - 1) * 270 - 5 && cy < row * 270 - 5 && !op.text.isEmpty())
                out << op.text;
        }
        return out;
    }
    // Ignores mark() and returns the boxes in the order they were drawn, so callers pick theirs by
    // position from the start or the end.
    QList<DrawOp> boxes() const
    {
        QList<DrawOp> out;
        for (const DrawOp& op : host.box->drawOps())
            if (op.kind == DrawOp::Box)
                out << op;
        return out;
    }
};

using Builds = ::testing::Types<SheetBox3, SheetBox2>;
TYPED_TEST_SUITE(SheetBoxRows, Builds);

TYPED_TEST(SheetBoxRows, LayoutOfANewInstance)
{
    auto& b = this->box();
    // Without shown columns the table is 520 wide and the canvas 17 less. The height is that of
    // one row, 270 - 5, although there are none.
    EXPECT_EQ(b.canvasGeometry().width, 503);
    EXPECT_EQ(b.canvasGeometry().height, 265);
    EXPECT_EQ(b.TableWidth(), 520);
    EXPECT_EQ(b.hScroll()->maximum(), 0);
    EXPECT_EQ(b.vScroll()->maximum(), 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_FALSE(b.headLabel(k)->isVisible());
    EXPECT_EQ(b.CurrentRow(), 1);
}

TYPED_TEST(SheetBoxRows, FiveColumnsOfStandardWidth)
{
    this->host.numericTable(5, 1);
    auto& b = this->box();
    b.setRows(1); // the rebuild lays the columns out
    // The heads are not exactly one width apart: the second starts 1560 after the first, not 1575.
    // The positions are therefore written out instead of computed.
    const double heads[] = {600, 2160, 3715, 5280, 6835};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(b.headGeometry(k).left, heads[k]);
        EXPECT_TRUE(b.headLabel(k)->isVisible());
    }
    // 520 + 5 * 1575 gives a table width of 8395, and the canvas is 17 narrower.
    EXPECT_EQ(b.canvasGeometry().width, 8378);
    EXPECT_EQ(b.headerStripWidth(), 8378);
    EXPECT_EQ(b.TableWidth(), 8395);
    EXPECT_EQ(b.hScroll()->maximum(), 8378 - int(b.viewportGeometry().width));
    // Editors from their own base tables: column 8's list 15 right of its
    // numeric editor, column 7's 10 left of it.
    b.setCols(10);
    // The table was set up with five columns, so the others need their width before positions can
    // be compared.
    for (int c = 6; c <= 10; ++c)
        b.setColWidth(c, 1575);
    EXPECT_EQ(b.textGeometry(0).left, 600);
    EXPECT_EQ(b.listGeometry(0).left, 600);
    EXPECT_EQ(b.listGeometry(7).left - b.textGeometry(7).left, 15);
    EXPECT_EQ(b.listGeometry(6).left - b.textGeometry(6).left, -10);
    EXPECT_EQ(b.textGeometry(9).left, 465 + 9 * 1575);
}

TYPED_TEST(SheetBoxRows, FewerColumnsShrinkTheTableButKeepTheHeads)
{
    this->host.numericTable(5, 1);
    auto& b = this->box();
    b.setRows(1);
    b.setCols(2);
    EXPECT_EQ(b.canvasGeometry().width, 8378); // not until the next layout
    b.setRows(2);
    // Two columns give 520 + 3150 - 17 = 3653. The canvas and the header strip shrink, but the
    // heads of the dropped columns stay visible in their old places.
    EXPECT_EQ(b.canvasGeometry().width, 520 + 2 * 1575 - 17);
    EXPECT_EQ(b.headerStripWidth(), 520 + 2 * 1575 - 17);
    EXPECT_TRUE(b.headLabel(4)->isVisible());
    EXPECT_EQ(b.headGeometry(4).left, 6835);
    EXPECT_EQ(b.hScroll()->maximum(), 0);
}

TYPED_TEST(SheetBoxRows, UnsetWidthsKeepTheDesignWidths)
{
    auto& b = this->box();
    b.setCols(3);
    b.setColWidth(1, 1000);
    b.setRows(1);
    // Column 2 keeps its editor of 600 and its head of 1575.
    EXPECT_EQ(b.canvasGeometry().width, 520 + 1000 + 600 + 600 - 17);
    // Heads add up head widths and editors add up editor widths, so an unset column drives them
    // apart: column 3 has its head at 3140 and its editor at 2165.
    EXPECT_EQ(b.headGeometry(2).left, 565 + 1000 + 1575);
    EXPECT_EQ(b.textGeometry(2).left, 565 + 1000 + 600);
}

TYPED_TEST(SheetBoxRows, RowsBuildButtonsAndOutlines)
{
    auto& b = this->box();
    b.setCols(2);
    b.setColWidth(1, 1575);
    b.setColWidth(2, 1000);
    b.setCellColor(2, 0xC0C0FF);
    b.setValue(1, 1, 4.0); // before any rows: kept for row 1
    this->host.changed.clear();
    b.setRows(3);
    // A Rows write reports Rows before Rowcount; an insert reports them the other way round.
    EXPECT_EQ(this->host.changed, QStringList({"Rows", "Rowcount"}));
    ASSERT_EQ(b.rowLabelCount(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(b.rowLabel(r)->text(), QString::number(r));
        EXPECT_EQ(b.rowLabelGeometry(r).top, (r - 1) * 270 - 5);
    }
    const auto boxes = this->boxes();
    // Three rows of two columns, drawn row by row, so the first two boxes are the cells of row 1.
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_EQ(boxes[0].x1, 600);
    // Reaches 15 past the left edge of the next box at 2160, so neighbouring outlines overlap.
    EXPECT_EQ(boxes[0].x2, 2175);
    EXPECT_EQ(boxes[0].y1, -5);
    EXPECT_EQ(boxes[0].y2, 265);
    EXPECT_EQ(boxes[1].x1, 2160);
    EXPECT_EQ(boxes[1].x2, 3160);
    EXPECT_EQ(boxes[1].fill, 0xC0C0FFu);
    EXPECT_EQ(boxes[1].edge, 0u);
    EXPECT_TRUE(this->texts().isEmpty()); // a rebuild paints no values
    EXPECT_TRUE(b.textEditor(0)->isVisible());
    EXPECT_EQ(b.textEditor(0)->value(), 4.0);
    EXPECT_EQ(b.textGeometry(0).top, -5);

    // Unlike removing the last row or calling Refresh, writing 0 leaves the editors visible.
    b.setRows(0);
    EXPECT_EQ(b.rowLabelCount(), 0);
    EXPECT_TRUE(b.textEditor(0)->isVisible()); // the editors stay
    EXPECT_EQ(b.canvasGeometry().height, 265);
}

TYPED_TEST(SheetBoxRows, InsertKeepsTheRowAndMovesTheRest)
{
    this->host.numericTable(2, 3, {1, 2, 3});
    auto& b = this->box();
    // Set after the table is built, so only what the insert paints is counted.
    this->mark();
    b.AddInRow(Cell(2));
    EXPECT_EQ(b.Rows(), 4);
    // Row 2 keeps its values and a copy of it moves down: 1, 2, 3 becomes 1, 2, 2, 3.
    EXPECT_EQ(this->host.column(1, 4), QList<double>({1, 2, 2, 3}));
    EXPECT_EQ(this->host.changed.mid(0, 2), QStringList({"Rowcount", "Rows"}));
    EXPECT_EQ(b.rowLabelCount(), 4);
    EXPECT_TRUE(this->textsIn(2).isEmpty()); // row 2 is not painted again
    EXPECT_TRUE(this->textsIn(3).contains(QStringLiteral("2,000")));
    EXPECT_TRUE(this->textsIn(4).contains(QStringLiteral("3,000")));
    EXPECT_EQ(b.CurrentRow(), 1);

    // Beyond the end: a row at the end, nothing moves.
    b.setValue(5, 1, 9.0);
    b.AddInRow(Cell(7));
    // The 9 was written to row 5 while only four rows existed. The store kept it, and the row
    // added at the end shows it.
    EXPECT_EQ(this->host.column(1, 5), QList<double>({1, 2, 2, 3, 9}));
    // Below 1: row 1 keeps its values, the rest move down.
    b.AddInRow(Cell(-3));
    EXPECT_EQ(this->host.column(1, 6), QList<double>({1, 1, 2, 2, 3, 9}));
    // So far below 1 that it is no 16-bit number: the same.
    b.AddInRow(Cell(-40000));
    EXPECT_EQ(this->host.column(1, 7), QList<double>({1, 1, 1, 2, 2, 3, 9}));
}

TYPED_TEST(SheetBoxRows, RemoveMovesRowsUpAndKeepsTheStore)
{
    this->host.numericTable(2, 3, {1, 2, 3});
    auto& b = this->box();
    b.RemoveRow(Cell(2));
    EXPECT_EQ(b.Rows(), 2);
    EXPECT_EQ(b.Rowcount(), 2);
    // Row 3 moves up into row 2, but the store still holds the old row 3, which gives 1, 3, 3 for
    // two remaining rows.
    EXPECT_EQ(this->host.column(1, 3), QList<double>({1, 3, 3}));
    EXPECT_EQ(b.rowLabel(3), nullptr);
    EXPECT_EQ(this->host.changed.mid(0, 2), QStringList({"Rows", "Rowcount"}));
    // The band of the old last row is painted in the viewport's colour.
    bool erased = false;
    // With three rows before the removal, the band runs from 537 to 810.
    for (const DrawOp& op : this->boxes())
        erased = erased || (op.y1 == 2 * 270 - 3 && op.y2 == 3 * 270 && op.fill == sheetbox::kViewportColor);
    EXPECT_TRUE(erased);

    // Row 0 removes nothing, while the numbers past the end used below remove the last row.
    b.RemoveRow(Cell(0));
    EXPECT_EQ(b.Rows(), 2);
    b.setRows(3);
    b.setValue(3, 1, 8.0);
    b.RemoveRow(Cell(9)); // the last row goes, nothing moves
    // Nothing moved, so the 8 of the removed row is still in the store.
    EXPECT_EQ(this->host.column(1, 3), QList<double>({1, 3, 8}));
    // 0,4 is not 0: it removes row 1. 40000, no 16-bit number, lies beyond
    // the rows: the last row goes and nothing moves.
    b.setRows(3);
    b.RemoveRow(Cell(0.4));
    EXPECT_EQ(b.Rows(), 2);
    // Removing row 1 from 1, 3, 8 moves the other two up and leaves the last value behind: 3, 8,
    // 8.
    EXPECT_EQ(this->host.column(1, 3), QList<double>({3, 8, 8}));
    b.setRows(3);
    b.setValue(3, 1, 5.0);
    b.RemoveRow(Cell(40000));
    EXPECT_EQ(b.Rows(), 2);
    EXPECT_EQ(this->host.column(1, 3), QList<double>({3, 8, 5}));

    b.setRows(1);
    b.RemoveRow(Cell(1));
    EXPECT_EQ(b.Rows(), 0);
    // With the last row gone the canvas is cleared as the final drawing step, and both kinds of
    // editor are hidden.
    EXPECT_EQ(b.drawOps().back().kind, DrawOp::Clear);
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(b.textEditor(k)->isVisible());
        EXPECT_FALSE(b.listEditor(k)->isVisible());
    }
}

TYPED_TEST(SheetBoxRows, RefreshRemovesRowsButNotValues)
{
    this->host.numericTable(2, 5, {1, 2, 3, 4, 5});
    auto& b = this->box();
    b.Refresh();
    EXPECT_EQ(b.Rows(), 0);
    EXPECT_EQ(b.Rowcount(), 0);
    EXPECT_EQ(b.rowLabelCount(), 0);
    EXPECT_FALSE(b.textEditor(0)->isVisible());
    EXPECT_EQ(this->host.changed.mid(this->host.changed.size() - 2), QStringList({"Rows", "Rowcount"}));
    EXPECT_EQ(this->host.column(1, 5), QList<double>({1, 2, 3, 4, 5}));
    this->host.changed.clear();
    b.Refresh();
    // With no rows left there is nothing to remove, so no notification is sent.
    EXPECT_TRUE(this->host.changed.isEmpty());

    // Spoils the editor on purpose: reading 1 afterwards proves that the new layout loaded row 1
    // from the store again.
    b.textEditor(0)->setValue(0);
    b.setRows(2);
    EXPECT_EQ(b.textEditor(0)->value(), 1.0);
}

TEST(SheetBoxAppend, AutomaticBuildCopiesAndSelectsTheNewRow)
{
    Host<SheetBox3> h;
    h.numericTable(3, 2);
    h.box->setValue(2, 1, 7.0);
    h.box->setValue(2, 3, 6.0);
    h.box->setValue(2, 4, 5.0); // outside the shown columns: not copied
    h.changed.clear();
    // Copies the shown columns of the last row into the new one, selects it, raises ClickRow once,
    // moves the focus to column 1 and scrolls to the end.
    h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 3);
    EXPECT_EQ(h.box->Rowcount(), 3);
    EXPECT_EQ(h.changed.first(), QStringLiteral("Rows"));
    EXPECT_EQ(h.box->cell(3, 1).num(), 7.0);
    EXPECT_EQ(h.box->cell(3, 3).num(), 6.0);
    EXPECT_TRUE(h.box->cell(3, 4).isEmpty());
    EXPECT_EQ(h.box->SelRow(), 3);
    EXPECT_EQ(h.count("ClickRow"), 1);
    EXPECT_TRUE(h.changed.contains(QStringLiteral("SelRow")));
    EXPECT_EQ(h.box->CurrentRow(), 3);
    EXPECT_EQ(h.focusedColumn(), 1);
    EXPECT_EQ(h.box->textGeometry(0).top, 2 * 270 - 5);
    EXPECT_EQ(h.box->vScroll()->value(), h.box->vScroll()->maximum());

    Host<SheetBox3> empty;
    empty.numericTable(2, 0);
    // There is no row to copy from here, yet the new row is still added and selected.
    empty.box->AddRow();
    EXPECT_EQ(empty.box->Rows(), 1);
    EXPECT_EQ(empty.box->SelRow(), 1);
}

TEST(SheetBoxAppend, PlainBuildAppendsOnly)
{
    Host<SheetBox2> h;
    h.numericTable(3, 2);
    h.box->setValue(2, 1, 7.0);
    h.box->setValue(3, 2, 4.0); // left over in the store: shows in the new row
    // This build copies nothing and selects nothing: column 1 of the new row stays empty although
    // row 2 holds 7, and the current row and the scroll position do not move.
    h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 3);
    EXPECT_TRUE(h.box->cell(3, 1).isEmpty());
    EXPECT_EQ(h.box->cell(3, 2).num(), 4.0);
    EXPECT_EQ(h.box->SelRow(), 0);
    EXPECT_EQ(h.count("ClickRow"), 0);
    EXPECT_EQ(h.box->CurrentRow(), 1);
    EXPECT_EQ(h.box->vScroll()->value(), 0);
}

// ---- painting

struct PaintCase {
    // The separator expected in the shown text. The format itself is always written with a point.
    QChar decimal;
    const char* format;
    double value;
    const char* shown;
};

class SheetBoxPainting : public ::testing::TestWithParam<PaintCase> {};

TEST_P(SheetBoxPainting, NumericCellShowsItsFormat)
{
    const PaintCase& p = GetParam();
    // Set before anything is painted. The context is one shared instance, so each case sets the
    // separator it needs.
    platform::Context::instance().setDecimalSeparator(p.decimal);
    Host<SheetBox3> h;
    h.numericTable(2, 2);
    h.box->setCellPrec(1, QString::fromLatin1(p.format));
    h.box->setValue(1, 1, p.value);
    // Later texts overwrite earlier ones, so what remains is the text painted last, by the write
    // just made.
    DrawOp text{};
    for (const DrawOp& op : h.box->drawOps())
        if (op.kind == DrawOp::Text)
            text = op;
    EXPECT_EQ(text.text, QLatin1String(p.shown));
    // Centred on the cell: column 1 spans 600 + 1575 and the row band 270.
    EXPECT_NEAR((text.x1 + text.x2) / 2, 600 + 787.5, 1e-6);
    // Row 1 runs from -5 to 265, so its middle is 130.
    EXPECT_NEAR((text.y1 + text.y2) / 2, 130, 1e-6);
}

// Halves are rounded away from zero here: 2.5 becomes 3 and -0.125 becomes -0,13. An empty format
// shows the number with the decimals it has.
INSTANTIATE_TEST_SUITE_P(Formats, SheetBoxPainting,
                         ::testing::Values(PaintCase{QLatin1Char(','), "0.000", 2.5, "2,500"},
                                           PaintCase{QLatin1Char('.'), "0.000", 2.5, "2.500"},
                                           PaintCase{QLatin1Char(','), "0", 2.5, "3"},
                                           PaintCase{QLatin1Char(','), "0.00", -0.125, "-0,13"},
                                           PaintCase{QLatin1Char(','), "", 1.25, "1,25"}));

TYPED_TEST(SheetBoxRows, ListCellsShowTheirEntry)
{
    auto& b = this->box();
    b.setCols(3);
    b.setRows(2);
    for (int c = 1; c <= 3; ++c)
        b.setColWidth(c, 1575);
    b.setElement(1, 2);
    b.setListItem(1, 1, Cell(QStringLiteral(" ständige Lasten")));
    b.setListItem(1, 2, Cell(QStringLiteral(" Schneelasten")));
    b.setValue(1, 1, 2);
    // Positions count from 1, so 0 chooses no entry and the cell of row 2 stays without text.
    b.setValue(2, 1, 0);
    b.setValue(1, 3, 5.5); // never given a type: painted as a list, so no text
    EXPECT_EQ(this->textsIn(1), QStringList({" Schneelasten"}));
    EXPECT_TRUE(this->textsIn(2).isEmpty());
    // The box of cell (1, 1) is looked up third from the end, because the writes to (2, 1) and (1,
    // 3) came after it.
    const auto boxes = this->boxes();
    ASSERT_FALSE(boxes.isEmpty());
    // The inner rectangle of cell (1, 1).
    EXPECT_EQ(boxes[boxes.size() - 3].x1, 610);
    EXPECT_EQ(boxes[boxes.size() - 3].x2, 2145);
    EXPECT_EQ(boxes[boxes.size() - 3].y1, 10);
    EXPECT_EQ(boxes[boxes.size() - 3].y2, 260);
    EXPECT_EQ(b.listEditor(0)->currentIndex(), 1);
}

// The stored position less one is made a whole list position, halves to the
// even neighbour: 2,5 selects entry 3 (1,5 -> 2) and 1,5 entry 1 (0,5 -> 0).
TYPED_TEST(SheetBoxRows, AHalfPositionIsRoundedAfterTheOneIsTakenOff)
{
    auto& b = this->box();
    b.setCols(1);
    b.setColWidth(1, 1575);
    b.setElement(1, 2);
    for (const char* t : {"A", "B", "C"})
        b.setListItem(1, 1, Cell(t));
    b.setRows(1);
    struct Case {
        double stored;
        int index;
        const char* shown;
    };
    // 3.5 less one is 2.5 and goes to the even 2, the same entry as for 2.5. 0.5 gives -0.5, which
    // goes to 0 and so still shows the first entry.
    const Case cases[] = {{2.5, 2, "C"}, {1.5, 0, "A"}, {3.5, 2, "C"}, {0.5, 0, "A"}, {2, 1, "B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        this->mark();
        b.setValue(1, 1, c.stored);
        EXPECT_EQ(this->textsIn(1), QStringList({QString::fromLatin1(c.shown)}));
        EXPECT_EQ(b.listEditor(0)->currentIndex(), c.index);
        // Deselects the entry so that the next check can pass only if the layout sets the index
        // anew.
        b.listEditor(0)->setCurrentIndex(-1);
        b.setRows(1); // the layout loads row 1 again
        EXPECT_EQ(b.listEditor(0)->currentIndex(), c.index);
    }
}

// A negative width is refused by the head button and the list editor, which
// keep their widths, so the later ones keep their places; the numeric
// editor takes it as its width member, and the column keeps it.
TYPED_TEST(SheetBoxRows, ANegativeWidthIsRefusedByTheHeadAndTheList)
{
    this->host.numericTable(3, 1);
    auto& b = this->box();
    b.setColWidth(2, -100);
    b.setRows(1);
    EXPECT_FLOAT_EQ(b.ColWidth(2), -100);
    EXPECT_EQ(b.headGeometry(1).width, 1575);
    EXPECT_EQ(b.listGeometry(1).width, 1575);
    // Head and list of column 3 stay at 3715, as if column 2 still had 1575. The numeric editor
    // moves to 2040, and the canvas width below also counts the -100.
    EXPECT_EQ(b.headGeometry(2).left, 565 + 1575 + 1575);
    EXPECT_EQ(b.listGeometry(2).left, 565 + 1575 + 1575);
    EXPECT_EQ(b.textGeometry(2).left, 565 + 1575 - 100);
    EXPECT_EQ(b.canvasGeometry().width, 520 + 1575 - 100 + 1575 - 17);
}

TYPED_TEST(SheetBoxRows, RowButtonMarksTheRow)
{
    this->host.numericTable(3, 3, {1, 2, 3});
    auto& b = this->box();
    // A click made from code does not move the focus as a mouse press would, so the focus is given
    // first.
    b.rowLabel(2)->setFocus();
    b.rowLabel(2)->click();
    EXPECT_EQ(b.SelRow(), 2);
    EXPECT_EQ(b.CurrentRow(), 2);
    EXPECT_EQ(this->host.count("ClickRow"), 1);
    EXPECT_TRUE(this->host.changed.contains(QStringLiteral("SelRow")));
    const auto boxes = this->boxes();
    ASSERT_FALSE(boxes.isEmpty());
    // The mark is a single box drawn last, from the first column to the full table width, starting
    // at the top of row 2.
    EXPECT_EQ(boxes.back().x1, 600);
    EXPECT_EQ(boxes.back().x2, b.TableWidth());
    EXPECT_EQ(boxes.back().y1, 265);
    EXPECT_EQ(boxes.back().fill, sheetbox::kRowMarkGreen);
    EXPECT_EQ(b.textEditor(0)->backcolor(), sheetbox::kRowMarkGreen);
    EXPECT_EQ(b.textGeometry(0).top, 265);
    EXPECT_EQ(b.textEditor(0)->value(), 2.0);
    // A point inside column 1 and halfway down row 2, whose band runs from 265 to 535.
    const QPoint inBand(platform::twipsToPixels(1000), platform::twipsToPixels(400));
    EXPECT_EQ(b.canvasImage().pixelColor(inBand), QColor(192, 255, 192));

    // The editor takes the focus: the mark goes, the row is painted again.
    this->mark();
    this->host.focusText(1);
    EXPECT_EQ(b.textEditor(0)->backcolor(), sheetbox::kFocusCyan);
    EXPECT_EQ(b.textEditor(1)->backcolor(), sheetbox::kWhite);
    // The text of row 2 is painted after the mark was set, which proves that the row was drawn
    // again and not only the green removed. The row stays the current one.
    EXPECT_TRUE(this->textsIn(2).contains(QStringLiteral("2,000")));
    EXPECT_NE(b.canvasImage().pixelColor(inBand), QColor(192, 255, 192));
    EXPECT_EQ(b.CurrentRow(), 2);
}

} // namespace
