#include "controls/widesheet/cell_store.h"
#include "controls/widesheet/tests/test_host.h"
#include "controls/widesheet/ws_error.h"

#include <gtest/gtest.h>

using namespace widesheet;
using widesheet::test::errorOf;

TEST(CellStore, NewStoreHoldsTheCornerCellOnly)
{
    clsCellArray s;
    EXPECT_EQ(s.Rows(), 0);
    EXPECT_EQ(s.Cols(), 0);
    EXPECT_TRUE(s.FontBold(0, 0));
    EXPECT_EQ(s.FontSize(0, 0), 9);
    EXPECT_EQ(s.BackColor(0, 0), -1);
    EXPECT_EQ(s.ForeColor(0, 0), -1);
    EXPECT_EQ(errorOf([&] { s.text(1, 0); }), 9);
}

TEST(CellStore, GrowingGivesDefaultsWithBoldHeaders)
{
    clsCellArray s;
    s.setCols(5);
    s.setRows(1);
    for (int c = 0; c <= 5; ++c) {
        EXPECT_TRUE(s.FontBold(c, 0)) << c;
        EXPECT_EQ(s.FontBold(c, 1), c == 0) << c;
        EXPECT_EQ(s.Style(c, 1), 0);
        EXPECT_EQ(s.TextAlignVertical(c, 1), 0);
        EXPECT_TRUE(s.FontName(c, 1).isEmpty());
    }
    EXPECT_EQ(errorOf([&] { s.text(6, 1); }), 9);
    EXPECT_EQ(errorOf([&] { s.text(1, 2); }), 9);
    EXPECT_EQ(errorOf([&] { s.setText(-1, 0, QStringLiteral("x")); }), 9);
}

TEST(CellStore, ShrinkAndRegrowForgetsOldContents)
{
    clsCellArray s;
    s.setCols(3);
    s.setRows(3);
    s.setText(2, 3, QStringLiteral("a"));
    s.setBackColor(3, 2, 255);
    s.setRows(3); // same count: nothing changes
    EXPECT_EQ(s.text(2, 3), QStringLiteral("a"));
    s.setRows(1);
    s.setCols(2);
    s.setRows(3);
    s.setCols(3);
    EXPECT_EQ(s.text(2, 3), QString());
    EXPECT_EQ(s.BackColor(3, 2), -1);
}

TEST(CellStore, RemoveMovesDataColumnsUpAndKeepsRowHeaders)
{
    clsCellArray s;
    s.setCols(2);
    s.setRows(3);
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 2; ++c)
            s.setText(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
    s.setFontItalic(1, 3, true);
    s.Remove(2);
    EXPECT_EQ(s.Rows(), 3);
    EXPECT_EQ(s.text(1, 2), QStringLiteral("1/3"));
    EXPECT_EQ(s.text(2, 2), QStringLiteral("2/3"));
    EXPECT_TRUE(s.FontItalic(1, 2));
    EXPECT_EQ(s.text(0, 2), QStringLiteral("0/2"));
    EXPECT_EQ(s.text(0, 3), QStringLiteral("0/3"));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("1/3")); // the last row keeps its cells
    EXPECT_EQ(s.text(1, 1), QStringLiteral("1/1"));
}

TEST(CellStore, RemoveOutsideTheRowsMovesNothing)
{
    clsCellArray s;
    s.Remove(1); // empty store
    s.setCols(1);
    s.setRows(2);
    s.setText(1, 1, QStringLiteral("a"));
    s.setText(1, 2, QStringLiteral("b"));
    for (int row : {0, -1, 3, 2}) {
        s.Remove(row);
        EXPECT_EQ(s.text(1, 1), QStringLiteral("a")) << row;
        EXPECT_EQ(s.text(1, 2), QStringLiteral("b")) << row;
        EXPECT_EQ(s.text(1, 0), QString()) << row;
    }
}
