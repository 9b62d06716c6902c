#include "common/core/value_cell.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using common::Cell;

TEST(Cell, EmptyReadsAsZeroAndEmptyTextAndOff)
{
    Cell c;
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(c.num(), 0.0);
    EXPECT_EQ(c.str(), QString());
    EXPECT_FALSE(c.isOn());
}

TEST(Cell, HoldsWhateverWasLastPutIn)
{
    Cell c = 3;
    EXPECT_TRUE(c.isNumber());
    c = QStringLiteral("Stab");
    EXPECT_TRUE(c.isText());
    EXPECT_EQ(c.num(), 0.0);
    c = true;
    EXPECT_EQ(c.num(), -1.0);
    EXPECT_TRUE(c.isOn());
    c = false;
    EXPECT_EQ(c.num(), 0.0);
    c = 0.1f;
    EXPECT_EQ(c.kind(), Cell::Kind::Single);
    EXPECT_EQ(c.single(), 0.1f);
}

TEST(Cell, ConvertsTextInTheSuiteLocale)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Cell c = QStringLiteral("2,5");
    EXPECT_EQ(c.num(), 2.5);
    EXPECT_EQ(Cell(2.5).str(), QStringLiteral("2,5"));
    double v = 7;
    EXPECT_FALSE(Cell(QStringLiteral("x")).toNumber(v));
    EXPECT_EQ(v, 7.0);
    EXPECT_EQ(Cell(2.5).int16(), 2);
    EXPECT_EQ(Cell(3.5).int16(), 4);
    EXPECT_EQ(Cell(1e6).int16(), 0); // does not fit: no wrap-around
}
