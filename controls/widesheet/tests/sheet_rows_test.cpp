#include "controls/widesheet/tests/test_host.h"
#include "controls/widesheet/ws_error.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace widesheet;
using namespace widesheet::test;

namespace {

class SheetRows : public ::testing::Test {
protected:
    SheetRows()
    {
        sheet.setEventSink(&host);
        // Six pixels per character, so widths can be worked out by hand.
        sheet.setTextWidthFunction([](const QString& s) { return 6.0 * double(s.size()); });
    }
    void fill(int rows)
    {
        for (int r = 1; r <= rows; ++r)
            sheet.AddItem(QStringLiteral("a%1\tb%1\tc%1").arg(r));
        host.log.clear();
    }
    WideSheet sheet;
    RecordingHost host;
};

TEST_F(SheetRows, NewGridHasOneRowAndFiveColumnsWithDefaults)
{
    EXPECT_EQ(sheet.Rows(), 1);
    EXPECT_EQ(sheet.Cols(), 5);
    EXPECT_TRUE(sheet.ColHeader());
    EXPECT_TRUE(sheet.RowHeader());
    EXPECT_TRUE(sheet.ShowGrid());
    EXPECT_TRUE(sheet.GridSolid());
    EXPECT_EQ(sheet.GridLineColor(), 0xC0C0C0u);
    EXPECT_TRUE(sheet.FontFixed().bold());
    EXPECT_EQ(sheet.ColWidth(0), 32);
    EXPECT_EQ(sheet.ColWidth(1), 64);
    EXPECT_EQ(sheet.RowHeight(1), 15);
    EXPECT_EQ(sheet.cellStore().Style(0, 1), 1);
    EXPECT_EQ(sheet.cellStore().Style(1, 0), 1);
    EXPECT_EQ(sheet.cellStore().Style(1, 1), 2);
    EXPECT_EQ(sheet.cellStore().TextAlignVertical(1, 0), 1);
    EXPECT_EQ(sheet.Row(), 1);
    EXPECT_EQ(sheet.Col(), 1);
}

TEST_F(SheetRows, FormatStringNamesAlignsAndSizesColumns)
{
    sheet.setCols(5);
    sheet.setColWidth(5, 99);
    sheet.cellStore();
    sheet.AddLookup(1, QStringLiteral("x"));
    sheet.setFormatString(QStringLiteral("^Nr.       |^x - Koordinate [m]        |^z - Koordinate [m]  "));
    EXPECT_FALSE(sheet.ColHasLookup(1));
    const char* heads[] = {"Nr.", "x - Koordinate [m]", "z - Koordinate [m]"};
    const int chars[] = {10, 26, 20}; // field length with trailing blanks, without "^"
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(sheet.TextMatrix(0, c), QString::fromUtf8(heads[c - 1]));
        EXPECT_EQ(sheet.ColAlign(c), 1);
        EXPECT_EQ(sheet.ColWidth(c), 6 * chars[c - 1] + 5);
    }
    for (int c = 4; c <= 5; ++c) {
        EXPECT_EQ(sheet.TextMatrix(0, c), QString());
        EXPECT_EQ(sheet.ColWidth(c), 64);
    }
}

TEST_F(SheetRows, FormatStringCases)
{
    struct Case {
        const char* format;
        int cols;
        int rows;
        int align1, align2;
        const char* head3;
        int width3;
    };
    const Case cases[] = {
        {"<a|>b", 5, 1, 0, 2, "", 64},
        {"<a|>b|", 5, 1, 0, 2, "old", 99},   // ends with a separator: nothing cleared
        {"a|b|c|d|e|f", 6, 1, 0, 0, "c", 11}, // more columns than Cols
        {"a||c", 5, 1, 0, 0, "c", 11},        // an empty field names its column
    };
    for (const Case& k : cases) {
        WideSheet s;
        s.setTextWidthFunction([](const QString& t) { return 6.0 * double(t.size()); });
        s.setColWidth(3, 99);
        s.cellStore();
        s.setTextMatrix(0, 3, QStringLiteral("old"));
        s.setFormatString(QString::fromUtf8(k.format));
        EXPECT_EQ(s.Cols(), k.cols) << k.format;
        EXPECT_EQ(s.Rows(), k.rows) << k.format;
        EXPECT_EQ(s.ColAlign(1), k.align1) << k.format;
        EXPECT_EQ(s.ColAlign(2), k.align2) << k.format;
        EXPECT_EQ(s.TextMatrix(0, 3), QString::fromUtf8(k.head3)) << k.format;
        EXPECT_EQ(s.ColWidth(3), k.width3) << k.format;
    }
}

TEST_F(SheetRows, FormatStringRowPartHeadsRowsAndWidensHeaderColumn)
{
    sheet.setFormatString(QStringLiteral("a|b;Knoten|Stab lang"));
    EXPECT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(sheet.cellStore().text(0, 1), QStringLiteral("Knoten"));
    EXPECT_EQ(sheet.cellStore().text(0, 2), QStringLiteral("Stab lang"));
    EXPECT_EQ(sheet.ColWidth(0), 6 * 9 + 5);
    // Trailing blanks widen without showing.
    sheet.setFormatString(QStringLiteral("ab   "));
    EXPECT_EQ(sheet.TextMatrix(0, 1), QStringLiteral("ab"));
    EXPECT_EQ(sheet.ColWidth(1), 6 * 5 + 5);
}

TEST_F(SheetRows, AddItemFillsFromTabsAndRaisesEvents)
{
    sheet.setTextMatrix(0, 3, QStringLiteral("keep"));
    sheet.AddItem(QStringLiteral("a\tb\t"));
    EXPECT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(sheet.TextMatrix(2, 1), QStringLiteral("a"));
    EXPECT_EQ(sheet.TextMatrix(2, 2), QStringLiteral("b"));
    EXPECT_EQ(sheet.TextMatrix(2, 3), QString());
    EXPECT_EQ(host.log, QStringList({"BeforeAddRow", "AfterAddRow(2)"}));

    host.log.clear();
    host.cancelAddRow = true;
    sheet.AddItem(QStringLiteral("x"));
    EXPECT_EQ(sheet.Rows(), 2);
    EXPECT_EQ(host.log, QStringList({"BeforeAddRow"}));
}

TEST_F(SheetRows, AddItemFormatsThroughTheColumnPattern)
{
    sheet.setCellPrec(2, QStringLiteral("0.000"));
    sheet.AddItem(QStringLiteral("1,5\t1,5\tText\ta\tb"));
    EXPECT_EQ(sheet.TextMatrix(2, 1), QStringLiteral("1,5"));
    EXPECT_EQ(sheet.TextMatrix(2, 2), QStringLiteral("1,500"));
    EXPECT_EQ(sheet.TextMatrix(2, 3), QStringLiteral("Text"));
    EXPECT_EQ(sheet.TextMatrix(2, 5), QStringLiteral("b"));
}

// A field with no cell (beyond Cols) or past the hundred column settings fails
// as TextMatrix does: the row is there, the fields before it stay, and the
// rest of AddItem, AfterAddRow included, does not run.
TEST_F(SheetRows, AddItemFailsAtAFieldTextMatrixRefuses)
{
    struct Case {
        int cols;
        int fields; // the last one is the refused field
    };
    for (const Case k : {Case{5, 6}, Case{102, 101}}) {
        sheet.setCols(k.cols);
        sheet.setRows(1);
        host.log.clear();
        QStringList row;
        for (int c = 1; c <= k.fields; ++c)
            row << QStringLiteral("f%1").arg(c);
        EXPECT_EQ(errorOf([&] { sheet.AddItem(row.join(u'\t')); }), 9) << k.cols;
        EXPECT_EQ(sheet.Rows(), 2) << k.cols;
        EXPECT_EQ(sheet.TextMatrix(2, 1), QStringLiteral("f1")) << k.cols;
        EXPECT_EQ(sheet.TextMatrix(2, k.fields - 1), QStringLiteral("f%1").arg(k.fields - 1)) << k.cols;
        if (k.fields <= k.cols) {
            EXPECT_EQ(sheet.TextMatrix(2, k.fields), QString()) << k.cols;
        }
        EXPECT_EQ(host.log, QStringList({"BeforeAddRow"})) << k.cols;
    }
}

TEST_F(SheetRows, RemoveItemMovesRowsUpAndLowersTheCurrentRow)
{
    sheet.setRows(0);
    fill(5);
    for (int r = 1; r <= 5; ++r)
        sheet.setTextMatrix(r, 1, QStringLiteral("a%1").arg(r));
    sheet.cellStore();
    sheet.setRowHeight(2, 30);
    sheet.setFormatString(QStringLiteral("x;r1|r2|r3|r4|r5"));
    sheet.setRow(5);
    sheet.setRow2(5);
    host.log.clear();
    sheet.RemoveItem(2);
    EXPECT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(sheet.TextMatrix(2, 1), QStringLiteral("a3"));
    EXPECT_EQ(sheet.TextMatrix(4, 1), QStringLiteral("a5"));
    EXPECT_EQ(sheet.cellStore().text(0, 2), QStringLiteral("r2"));
    EXPECT_EQ(sheet.RowHeight(2), 30);
    EXPECT_EQ(sheet.Row(), 4);
    EXPECT_EQ(sheet.Row2(), 4);
    EXPECT_EQ(host.log, QStringList({"BeforeDeleteRow(2)", "AfterDeleteRow(2)"}));

    host.log.clear();
    host.cancelDeleteRow = true;
    sheet.RemoveItem(1);
    EXPECT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(host.log, QStringList({"BeforeDeleteRow(1)"}));
}

// A row that does not exist is not removed, and the last row stays.
TEST_F(SheetRows, RemoveItemOutsideTheRowsDoesNothing)
{
    sheet.setRows(0);
    fill(3);
    for (std::int16_t row : {std::int16_t(0), std::int16_t(-1), std::int16_t(4), std::int16_t(30000)}) {
        sheet.RemoveItem(row);
        EXPECT_EQ(sheet.Rows(), 3) << row;
        EXPECT_EQ(sheet.TextMatrix(3, 1), QStringLiteral("a3")) << row;
    }
    EXPECT_TRUE(host.log.isEmpty());
    sheet.Clear();
    sheet.RemoveItem(1);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(SheetRows, ClearAndAutoSetupLeaveNoRowsAndCurrentRowZero)
{
    fill(3);
    sheet.Clear();
    EXPECT_EQ(sheet.Rows(), 0);
    EXPECT_EQ(sheet.Row(), 0);
    EXPECT_EQ(sheet.row1(), 0);
    EXPECT_EQ(sheet.Row2(), 0);
    EXPECT_TRUE(host.log.isEmpty());

    fill(2);
    sheet.AddLookup(2, QStringLiteral("x"));
    sheet.AutoSetup(0, 3, false, true, QStringLiteral("^A|^B|^C"));
    EXPECT_EQ(sheet.Rows(), 0);
    EXPECT_EQ(sheet.Cols(), 3);
    EXPECT_FALSE(sheet.RowHeader());
    EXPECT_EQ(sheet.TextMatrix(0, 3), QStringLiteral("C"));
    EXPECT_FALSE(sheet.ColHasLookup(2));
    EXPECT_TRUE(sheet.AutoRedraw());
    EXPECT_EQ(sheet.Row(), 0);
}

// AutoSetup leaves the scroll range alone while it removes the rows: a
// scrolled grid keeps its first row where the new row count still holds it.
TEST_F(SheetRows, AutoSetupKeepsTheFirstShownRowThatTheNewCountHolds)
{
    struct Case {
        int rows, topRow;
    };
    for (const Case k : {Case{20, 10}, Case{10, 10}, Case{5, 5}, Case{0, 1}}) {
        SCOPED_TRACE(k.rows);
        sheet.AutoSetup(0, 3, true, true, QStringLiteral("^A|^B|^C"));
        fill(30);
        sheet.scrVertical()->setValue(10);
        ASSERT_EQ(sheet.TopRow(), 10);
        sheet.AutoSetup(k.rows, 3, true, true, QStringLiteral("^A|^B|^C"));
        EXPECT_EQ(sheet.Rows(), k.rows);
        EXPECT_EQ(sheet.TopRow(), k.topRow);
        EXPECT_EQ(sheet.scrVertical()->value(), k.topRow);
    }
}

// A row count past 16 bits fails in AutoSetup's Rows step: the rows are
// gone already, and AutoRedraw stays off as the set-up had turned it.
TEST_F(SheetRows, AutoSetupFailingOnItsCountLeavesWhatItDidBefore)
{
    fill(2);
    EXPECT_EQ(errorOf([&] { sheet.AutoSetup(40000, 3, true, true, QStringLiteral("^A|^B|^C")); }), 6);
    EXPECT_EQ(sheet.Rows(), 0);
    EXPECT_FALSE(sheet.AutoRedraw());
}

// The row store keeps a row's bookmark while the row is there, also the
// header row's and the spare row 1 of an empty grid when rows come again.
TEST_F(SheetRows, RowBookmarksStayWithTheirRowWhileTheRowStoreChanges)
{
    fill(1);
    sheet.setRowBookmark(0, QStringLiteral("k0"));
    sheet.setRowBookmark(1, 11);
    sheet.setRows(3);
    EXPECT_EQ(sheet.RowBookmark(1), QVariant(11));
    EXPECT_FALSE(sheet.RowBookmark(3).isValid());
    sheet.Clear();
    EXPECT_EQ(sheet.RowBookmark(0), QVariant(QStringLiteral("k0")));
    sheet.setCols(4); // gives the empty grid its row 1 again
    sheet.setRowBookmark(1, 12);
    sheet.AddItem(QStringLiteral("a"));
    EXPECT_EQ(sheet.RowBookmark(0), QVariant(QStringLiteral("k0")));
    EXPECT_EQ(sheet.RowBookmark(1), QVariant(12));
    sheet.AddItem(QStringLiteral("b"));
    EXPECT_FALSE(sheet.RowBookmark(2).isValid());
}

TEST_F(SheetRows, RaisingColsResetsEveryRowHeight)
{
    sheet.setRowHeight(0, 20);
    sheet.setRowHeight(1, 30);
    sheet.setCols(6);
    EXPECT_EQ(sheet.RowHeight(0), 15);
    EXPECT_EQ(sheet.RowHeight(1), 15);
}

// The scroll ranges and row heights are 16-bit: counts above 32767 are refused.
TEST_F(SheetRows, CountsAboveTheSixteenBitLimitAreRefused)
{
    EXPECT_EQ(errorOf([&] { sheet.setRows(32768); }), 6);
    EXPECT_EQ(sheet.Rows(), 1);
    EXPECT_EQ(errorOf([&] { sheet.setCols(40000); }), 6);
    EXPECT_EQ(sheet.Cols(), 5);
    EXPECT_EQ(errorOf([&] { sheet.setColWidth(1, 40000); }), 6);
    EXPECT_EQ(sheet.ColWidth(1), 64);

    // AddItem asks the host first; only a row it lets come overflows.
    sheet.setAutoRedraw(false);
    sheet.setRows(32767);
    host.log.clear();
    EXPECT_EQ(errorOf([&] { sheet.AddItem(QStringLiteral("x")); }), 6);
    EXPECT_EQ(sheet.Rows(), 32767);
    EXPECT_EQ(host.log, QStringList({"BeforeAddRow"}));
    host.log.clear();
    host.cancelAddRow = true;
    EXPECT_EQ(errorOf([&] { sheet.AddItem(QStringLiteral("x")); }), 0);
    EXPECT_EQ(sheet.Rows(), 32767);
    EXPECT_EQ(host.log, QStringList({"BeforeAddRow"}));
}

// The bar's maximum takes the count first, as a 16-bit value: a count that
// is none fails there with the overflow, before anything changes. A
// negative count gives the bar its lowest maximum, and the view follows the
// bar as after any scroll; then the store's resize fails with the index
// error, and the store and the count stay.
TEST_F(SheetRows, ANegativeCountSetsTheBarThenFailsTheResize)
{
    sheet.resize(320, 200);
    const struct {
        const char* name;
        std::function<void()> let;
        int error;
        int verticalMaximum, horizontalMaximum, topRow, leftCol;
    } cases[] = {
        {"Rows -1", [&] { sheet.setRows(-1); }, 9, 1, 12, 1, 3},
        {"Cols -1", [&] { sheet.setCols(-1); }, 9, 30, 1, 5, 1},
        {"Rows -32768", [&] { sheet.setRows(-32768); }, 9, 1, 12, 1, 3},
        {"Rows -32769", [&] { sheet.setRows(-32769); }, 6, 30, 12, 5, 3},
        {"Cols -40000", [&] { sheet.setCols(-40000); }, 6, 30, 12, 5, 3},
    };
    for (const auto& c : cases) {
        sheet.setRows(30);
        sheet.setCols(12);
        sheet.setTextMatrix(30, 12, QStringLiteral("letzte"));
        sheet.scrVertical()->setValue(5);
        sheet.scrHorizontal()->setValue(3);
        ASSERT_EQ(sheet.TopRow(), 5);
        ASSERT_EQ(sheet.LeftCol(), 3);
        EXPECT_EQ(errorOf(c.let), c.error) << c.name;
        EXPECT_EQ(sheet.Rows(), 30) << c.name;
        EXPECT_EQ(sheet.Cols(), 12) << c.name;
        EXPECT_EQ(sheet.TextMatrix(30, 12), QStringLiteral("letzte")) << c.name;
        EXPECT_EQ(sheet.RowHeight(30), 15) << c.name;
        EXPECT_EQ(sheet.ColWidth(12), 64) << c.name;
        EXPECT_EQ(sheet.scrVertical()->maximum(), c.verticalMaximum) << c.name;
        EXPECT_EQ(sheet.scrHorizontal()->maximum(), c.horizontalMaximum) << c.name;
        EXPECT_EQ(sheet.TopRow(), c.topRow) << c.name;
        EXPECT_EQ(sheet.LeftCol(), c.leftCol) << c.name;
    }
}

TEST_F(SheetRows, InvalidAlignAndMaskValuesAreIgnored)
{
    sheet.setColAlign(2, 3);
    EXPECT_EQ(sheet.ColAlign(2), 0);
    sheet.setColAlign(2, 1);
    EXPECT_EQ(sheet.ColAlign(2), 1);
    sheet.setColMask(2, 5);
    EXPECT_EQ(sheet.ColMask(2), 0);
    sheet.setColMask(2, 4);
    EXPECT_EQ(sheet.ColMask(2), 4);
    EXPECT_EQ(errorOf([&] { sheet.setColAlign(6, 1); }), 9);
    EXPECT_EQ(errorOf([&] { sheet.RowHeight(2); }), 9);
}

TEST_F(SheetRows, ButtonsAndLookupsAllowDuplicates)
{
    sheet.AddButton(2);
    sheet.AddButton(2);
    EXPECT_TRUE(sheet.ColHasButton(2));
    sheet.RemoveButton(2);
    EXPECT_FALSE(sheet.ColHasButton(2));

    sheet.AddLookup(3, QStringLiteral("A"));
    sheet.AddLookup(3, QStringLiteral("A"), 7);
    sheet.AddLookup(4, QStringLiteral("B"));
    sheet.RemoveLookupValue(3, QStringLiteral("a")); // case counts
    EXPECT_EQ(sheet.Lookups().size(), 3u);
    sheet.RemoveLookupValue(3, QStringLiteral("A"));
    ASSERT_EQ(sheet.Lookups().size(), 2u);
    EXPECT_EQ(sheet.Lookups()[0].ItemData(), 7);
    sheet.RemoveLookup(3);
    EXPECT_FALSE(sheet.ColHasLookup(3));
    EXPECT_TRUE(sheet.ColHasLookup(4));
    EXPECT_EQ(errorOf([&] { sheet.AddLookup(4, QStringLiteral("C"), QStringLiteral("kein")); }), 13);
}

// Only blanks are trimmed: a tab or a line end is text.
TEST_F(SheetRows, RowEmptyTrimsBlanks)
{
    const struct {
        const char* text;
        bool empty;
    } cases[] = {{"", true}, {"   ", true}, {" x", false}, {"\t", false}, {" \r\n ", false}};
    for (const auto& k : cases) {
        sheet.setTextMatrix(1, 5, QString::fromLatin1(k.text));
        EXPECT_EQ(sheet.RowEmpty(1), k.empty) << k.text;
    }
}

} // namespace
