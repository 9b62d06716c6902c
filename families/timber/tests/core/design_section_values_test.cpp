#include "families/timber/core/section_values.h"

#include <gtest/gtest.h>

using namespace timber;

namespace {

TEST(SectionValues, RibsAndSheathing)
{
    // b 100, h 200: A = 200 cm², Wy = 200² x 100 / 6000 = 666.67 cm³.
    const EdgeRibSectionValues edge = CalcEdgeRibSectionValues(100, 200);
    EXPECT_DOUBLE_EQ(edge.EdgeRibArea, 200);
    EXPECT_NEAR(edge.EdgeRibSectionModulusY, 666.667, 5e-4);

    // b 60, h 160: A 96 cm², Wy 256 cm³, bearing (60 + 60) x 160 / 100 = 192 cm²,
    // Wz = 60² x 160 / 6000 = 96 cm³.
    const InnerRibSectionValues inner = CalcInnerRibSectionValues(60, 160);
    EXPECT_DOUBLE_EQ(inner.InnerRibArea, 96);
    EXPECT_DOUBLE_EQ(inner.InnerRibSectionModulusY, 256);
    EXPECT_DOUBLE_EQ(inner.InnerRibBearingArea, 192);
    EXPECT_DOUBLE_EQ(inner.InnerRibSectionModulusZ, 96);

    // t 22: 2.2² x 100 / 6 = 80.67 cm³ per m.
    EXPECT_NEAR(CalcSheathingSectionModulus(22), 80.667, 5e-4);
}

} // namespace
