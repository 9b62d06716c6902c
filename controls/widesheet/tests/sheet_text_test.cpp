/*
 * Checks what happens to a text on its way into a cell: the limits and pattern that Filtern
 * applies, the formatting done by setTextMatrix, and the column and row checks that refuse a
 * write. Each test builds its own WideSheet, stores a text, runs the step under test and reads the
 * cell back through TextMatrix, text or the cell store. Failing calls go through errorOf, where 9
 * is the index error and 13 the type mismatch. DesignSite and MemoryBag show what the container
 * was told and what would be saved.
 */
#include "controls/widesheet/tests/test_host.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <functional>

using namespace widesheet;
using namespace widesheet::test;

namespace {

struct FilterCase {
    char decimal;
    const char* before;
    const char* after;
};

class Filtern : public ::testing::TestWithParam<FilterCase> {};

// Column 2: validated, limits 1 and 500, three decimals.
TEST_P(Filtern, NormalisesByLimitsAndPattern)
{
    const FilterCase& k = GetParam();
    // Context::instance() is shared rather than part of the grid, so each case sets the separator
    // itself before Filtern parses and formats with it.
    platform::Context::instance().setDecimalSeparator(QLatin1Char(k.decimal));
    WideSheet s;
    s.setCellValidation(2, true);
    s.setCellminValue(2, 1);
    s.setCellmaxValue(2, 500);
    s.setCellPrec(2, QStringLiteral("0.000"));
    s.setCol(2);
    // setText stores the raw text in the current cell (1, 2). setTextMatrix would already have
    // formatted it, and Filtern would no longer meet the input of the case.
    s.setText(QString::fromUtf8(k.before));
    s.Filtern(1, 2);
    EXPECT_EQ(s.TextMatrix(1, 2), QString::fromUtf8(k.after)) << k.before;
}

// "abc" gives the upper limit because a text that is no number takes the upper limit first, and
// 500 then passes the lower test. Empty text and a lone mark or minus sign start from the lower
// limit instead. A lone comma counts as such a mark under either separator.
INSTANTIATE_TEST_SUITE_P(BothLocales, Filtern, ::testing::Values(
    FilterCase{',', "2,5", "2,500"},
    FilterCase{',', "600", "500,000"},
    FilterCase{',', "0", "1,000"},
    FilterCase{',', "", "1,000"},
    FilterCase{',', ",", "1,000"},
    FilterCase{',', "-", "1,000"},
    FilterCase{',', "abc", "500,000"},
    FilterCase{',', "-3", "1,000"},
    FilterCase{',', "500", "500,000"},
    FilterCase{'.', "2.5", "2.500"},
    FilterCase{'.', "600", "500.000"},
    FilterCase{'.', "", "1.000"},
    FilterCase{'.', "-", "1.000"},
    FilterCase{'.', ".", "1.000"},
    FilterCase{'.', ",", "1.000"},
    FilterCase{'.', "abc", "500.000"},
    FilterCase{'.', "0.5", "1.000"}));

TEST(FilternLeaves, CheckColumnsUnvalidatedAndSettinglessColumnsAlone)
{
    WideSheet s;
    // Column 110 needs a cell but must lie past the 100 columns that have settings.
    s.setCols(120);
    s.setCellValidation(3, true);
    s.setCellmaxValue(3, 5);
    // Mask 4 makes Filtern return before it looks at the limits; without it the 9 would be cut to
    // the upper limit 5.
    s.setColMask(3, 4);
    s.setTextMatrix(1, 3, QStringLiteral("9"));
    s.Filtern(1, 3); // check column
    EXPECT_EQ(s.TextMatrix(1, 3), QStringLiteral("9"));
    s.setTextMatrix(1, 4, QStringLiteral("abc"));
    s.Filtern(1, 4); // validation never set
    EXPECT_EQ(s.TextMatrix(1, 4), QStringLiteral("abc"));
    s.setCol(110);
    s.setText(QStringLiteral("x"));
    s.Filtern(1, 110); // no settings beyond column 100
    EXPECT_EQ(s.TextMatrix(1, 110), QStringLiteral("x"));
    s.Filtern(1, 200); // outside the grid: no error
    // Column 3 returns on its mask, before row 9 is looked at.
    s.Filtern(9, 3);
}

// Both tests run in turn, upper limit first: 5 is above 2 and becomes 2, then 2 is below 10 and
// becomes 10. 1 passes the upper test and is raised directly.
TEST(FilternLeaves, LowerLimitAboveUpperTurnsEveryNumberIntoTheLowerLimit)
{
    WideSheet s;
    s.setCellValidation(1, true);
    s.setCellminValue(1, QStringLiteral("10"));
    s.setCellmaxValue(1, 2);
    s.setCellPrec(1, QStringLiteral("0"));
    for (const char* t : {"1", "5", "50"}) {
        s.setText(QString::fromUtf8(t));
        s.Filtern(1, 1);
        EXPECT_EQ(s.text(), QStringLiteral("10")) << t;
    }
}

TEST(CellTexts, TextMatrixFormatsAndChecksTheColumn)
{
    WideSheet s;
    s.setCellPrec(2, QStringLiteral("0.000"));
    s.setTextMatrix(1, 2, QStringLiteral("1,5"));
    EXPECT_EQ(s.TextMatrix(1, 2), QStringLiteral("1,500"));
    s.setTextMatrix(1, 2, QStringLiteral("Lager"));
    EXPECT_EQ(s.TextMatrix(1, 2), QStringLiteral("Lager"));
    s.setTextMatrix(1, 3, QStringLiteral("1,50")); // no pattern: plain general form
    EXPECT_EQ(s.TextMatrix(1, 3), QStringLiteral("1,5"));
    // text stores unchanged
    s.setCol(3);
    s.setText(QStringLiteral("1,50"));
    EXPECT_EQ(s.TextMatrix(1, 3), QStringLiteral("1,50"));

    // Column 101 now has a cell but no settings, so writing through setTextMatrix fails while
    // reading it still works.
    s.setCols(101);
    EXPECT_EQ(errorOf([&] { s.setTextMatrix(1, 0, QStringLiteral("x")); }), 9);
    EXPECT_EQ(errorOf([&] { s.setTextMatrix(1, 101, QStringLiteral("x")); }), 9);
    EXPECT_EQ(s.cellStore().text(0, 1), QString());
    EXPECT_EQ(s.TextMatrix(1, 101), QString());
    // Column 1 passes the column check here; the missing row 2 is refused by the cell store.
    EXPECT_EQ(errorOf([&] { s.setTextMatrix(2, 1, QStringLiteral("x")); }), 9);
}

// Each setter remembers its value for the saved properties before it looks
// at the column: a column outside 1..100, or a limit that is no number, then
// fails with the value remembered, the column tables untouched and no change
// reported to the container.
TEST(CellTexts, ColumnSettersRememberTheValueBeforeTheColumnFails)
{
    DesignSite site;
    WideSheet s(nullptr, &site);
    site.changedNames.clear();
    struct Case {
        const char* key;
        std::function<void()> set;
        int error;
        QVariant remembered;
    };
    const Case cases[] = {
        {"CellPrec", [&] { s.setCellPrec(101, QStringLiteral("0.0")); }, 9, QStringLiteral("0.0")},
        {"CellPrec", [&] { s.setCellPrec(0, QStringLiteral("0.00")); }, 9, QStringLiteral("0.00")},
        {"CellminValue", [&] { s.setCellminValue(101, 1); }, 9, 1},
        {"CellmaxValue", [&] { s.setCellmaxValue(101, 5); }, 9, 5},
        {"CellValidation", [&] { s.setCellValidation(-1, true); }, 9, true},
        {"CellmaxValue", [&] { s.setCellmaxValue(2, QStringLiteral("viel")); }, 13, QStringLiteral("viel")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(c.set), c.error) << c.key;
        // A fresh bag for each case, so a value written for an earlier case cannot satisfy this
        // one. The remembered values differ from the defaults, otherwise WriteProperties would
        // leave them out.
        MemoryBag bag;
        s.WriteProperties(bag);
        EXPECT_EQ(bag.values.value(QString::fromLatin1(c.key)), c.remembered) << c.key;
    }
    EXPECT_TRUE(site.changedNames.isEmpty()) << site.changedNames.join(u',').toStdString();
    // Column 2 got no setting from the failing calls: it stays unformatted
    // and unnormalised.
    s.setTextMatrix(1, 2, QStringLiteral("7"));
    s.Filtern(1, 2);
    EXPECT_EQ(s.TextMatrix(1, 2), QStringLiteral("7"));

    // A column in range is remembered and reported as before.
    s.setCellPrec(100, QStringLiteral("0.000"));
    s.setCellminValue(1, 0);
    s.setCellmaxValue(1, 10);
    s.setCellValidation(3, false);
    MemoryBag after;
    s.WriteProperties(after);
    // The last values set, 0.000, 0, 10 and false, equal the saved defaults, so none of the four
    // keys is written.
    for (const char* key : {"CellPrec", "CellValidation", "CellminValue", "CellmaxValue"})
        EXPECT_FALSE(after.values.contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(site.changedNames,
              QStringList({QStringLiteral("CellPrec"), QStringLiteral("CellminValue"), QStringLiteral("CellmaxValue"),
                           QStringLiteral("CellValidation")}));
}

TEST(CellTexts, CellAttributesTakeColumnThenRow)
{
    WideSheet s;
    s.setRows(3);
    // Column 4, row 2: the cell attributes take the column first, while TextMatrix takes the row
    // first.
    s.setCellBackColor(4, 2, 0x0000FF);
    EXPECT_EQ(s.CellBackColor(4, 2), 0x0000FF);
    // A cell whose colour was not set reads as -1.
    EXPECT_EQ(s.CellBackColor(2, 4 - 2), -1);
    s.setCellFontName(4, 2, QStringLiteral("Serif"));
    s.setCellFontSize(4, 2, 12);
    s.setCellFontBold(4, 2, true);
    EXPECT_EQ(s.CellFontName(4, 2), QStringLiteral("Serif"));
    EXPECT_EQ(s.CellFontSize(4, 2), 12);
    EXPECT_TRUE(s.CellFontBold(4, 2));
    EXPECT_TRUE(s.CellFontBold(0, 2)); // header cells start bold
    // Row 4 does not exist in a grid of 3 rows; swapping the arguments would name an existing
    // cell.
    EXPECT_EQ(errorOf([&] { s.setCellForeColor(2, 4, 0); }), 9);
    EXPECT_EQ(errorOf([&] { s.CellFontItalic(6, 1); }), 9);
}

} // namespace
