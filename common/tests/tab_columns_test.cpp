#include "common/core/tab_columns.h"

#include <gtest/gtest.h>

using common::TabColumns;

// Courier New 8 pt: 96 twips a character, stops every 720 twips.
TEST(TabColumns, EachColumnStartsBehindItsWidestNeighbour)
{
    const QStringList head = {QStringLiteral("Lastfall"), QStringLiteral("V [kN]"), QStringLiteral("Hy [kN]")};
    const QStringList row = {QStringLiteral("ständig G"), QStringLiteral("-1234,567"), QStringLiteral("0,00")};
    const TabColumns t({head, row}, 96);
    // "ständig G" 864 -> 1440; "-1234,567" 864 from 1440 -> 2304 -> 2880.
    EXPECT_EQ(t.start(0), 0);
    EXPECT_EQ(t.start(1), 1440);
    EXPECT_EQ(t.start(2), 2880);
    EXPECT_EQ(t.line(head), QStringLiteral("Lastfall\tV [kN]\t\tHy [kN]"));
    EXPECT_EQ(t.line(row), QStringLiteral("ständig G\t-1234,567\t0,00"));
    // A cell that ends on a stop still takes a tab: 720 -> 1440.
    const TabColumns exact({{QStringLiteral("1234567,"), QStringLiteral("x")}}, 90);
    EXPECT_EQ(exact.start(1), 1440);
    EXPECT_EQ(exact.line({QStringLiteral("1"), QStringLiteral("x")}), QStringLiteral("1\t\tx"));
    // A caption ending 48 twips before a stop keeps a character's space:
    // "Hy [kN]" 672 + 96 > 720, so the next column starts at 1440.
    const TabColumns tight({{QStringLiteral("Hy [kN]"), QStringLiteral("Hz [kN]")}}, 96);
    EXPECT_EQ(tight.start(1), 1440);
    EXPECT_EQ(tight.line({QStringLiteral("Hy [kN]"), QStringLiteral("Hz [kN]")}), QStringLiteral("Hy [kN]\t\tHz [kN]"));
}

TEST(TabColumns, ShortRowsAndEmptyCellsKeepTheColumns)
{
    const TabColumns t({{QStringLiteral("Nr."), QString(), QStringLiteral("Wert")}}, 96);
    EXPECT_EQ(t.start(1), 720);
    EXPECT_EQ(t.start(2), 1440);
    EXPECT_EQ(t.line({QStringLiteral("1"), QString(), QStringLiteral("2,5")}), QStringLiteral("1\t\t2,5"));
    EXPECT_EQ(t.line({QStringLiteral("1")}), QStringLiteral("1"));
    EXPECT_EQ(t.line({}), QString());
}
