#include "platform/core/colors.h"

#include <gtest/gtest.h>

TEST(Colors, PaletteAndBgrLayout)
{
    using namespace platform;
    EXPECT_EQ(QBColor(0), 0x000000u);
    EXPECT_EQ(QBColor(1), 0x800000u); // dark blue: blue in the high byte
    EXPECT_EQ(QBColor(4), 0x000080u); // dark red
    EXPECT_EQ(QBColor(12), 0x0000FFu);
    EXPECT_EQ(QBColor(15), 0xFFFFFFu);
    EXPECT_EQ(QBColor(16), 0x000000u);
    EXPECT_EQ(redOf(RGB(10, 20, 30)), 10);
    EXPECT_EQ(blueOf(RGB(10, 20, 30)), 30);
    EXPECT_TRUE(isSystemColor(vbButtonFace));
    EXPECT_EQ(resolveColor(vbWindowBackground), RGB(255, 255, 255));
    EXPECT_EQ(resolveColor(RGB(1, 2, 3)), RGB(1, 2, 3));
}
