#include "common/core/array.h"
#include "common/core/value_cell.h"

#include <gtest/gtest.h>

using common::Array;
using common::Bounds;

TEST(Array, KeepsLowerBoundsAndChecksEveryDimension)
{
    Array<double, 3> a(Bounds{1, 100}, Bounds{0, 300}, Bounds{1, 2});
    EXPECT_EQ(a.size(), 100u * 301u * 2u);
    a(1, 0, 1) = 1.5;
    a(100, 300, 2) = 2.5;
    EXPECT_EQ(a(1, 0, 1), 1.5);
    EXPECT_EQ(a(100, 300, 2), 2.5);
    EXPECT_THROW(a(0, 0, 1), std::out_of_range);
    EXPECT_THROW(a(1, 301, 1), std::out_of_range);
    EXPECT_THROW(a(1, 0, 3), std::out_of_range);
    EXPECT_TRUE(a.inRange(50, 150, 2));
    EXPECT_FALSE(a.inRange(101, 0, 1));
    EXPECT_EQ(a.lbound(2), 0);
    EXPECT_EQ(a.ubound(3), 2);
}

TEST(Array, RedimClearsAndRedimPreserveKeepsTheOverlap)
{
    Array<int, 2> a(Bounds{1, 3}, Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            a(i, j) = 10 * i + j;
    a.redimPreserve(Bounds{1, 4}, Bounds{2, 3});
    EXPECT_EQ(a(1, 2), 12);
    EXPECT_EQ(a(3, 3), 33);
    EXPECT_EQ(a(4, 2), 0);
    EXPECT_THROW(a(1, 1), std::out_of_range);
    a.redim(Bounds{1, 2}, Bounds{1, 2});
    EXPECT_EQ(a(1, 1), 0);
}

TEST(Array, EmptyDimensionAndFiveDimensions)
{
    Array<common::Cell> nodes(Bounds{1, 0});
    EXPECT_TRUE(nodes.empty());
    EXPECT_THROW(nodes(1), std::out_of_range);
    nodes.redimPreserve(Bounds{1, 2});
    nodes(2) = 4.0;
    EXPECT_EQ(nodes(2).num(), 4.0);
    EXPECT_TRUE(nodes(1).isEmpty());

    Array<float, 5> five(Bounds{-1, 1}, Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2}, Bounds{0, 1});
    five(-1, 2, 1, 2, 0) = 3.f;
    five.redimPreserve(Bounds{-1, 0}, Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2}, Bounds{0, 2});
    EXPECT_EQ(five(-1, 2, 1, 2, 0), 3.f);
}
