#include "programs/timberdiaphragm/model/model.h"
#include "programs/timberdiaphragm/app/panel/panel_model.h"

#include <gtest/gtest.h>

using namespace timberdiaphragm;

TEST(SheathingRules, StoreKeepsMillimetresAndCodes)
{
    Model m;
    SheathingEntry e = sheathingFromModel(m);
    e.single = false;
    e.layer[1] = {9, 2, 18, 1250, 2050, 2};
    storeSheathing(m, e);
    EXPECT_FALSE(m.SingleSheathing);
    EXPECT_EQ(m.Sheathing2Material, 9);
    EXPECT_EQ(m.Sheathing2BoardIndex, 2);
    EXPECT_FLOAT_EQ(m.Sheathing2Thickness, 18);
    EXPECT_DOUBLE_EQ(m.Sheathing2PanelLength, 2050);
    EXPECT_EQ(m.Sheathing2ServiceClass, 2);
}

TEST(FastenerChecks, LengthCheckReadsTheCommittedThickness)
{
    Model m;
    m.EdgeRibHeight = 200;
    m.Sheathing1Thickness = common::Cell(22.0);
    m.Sheathing1ThicknessValue = 15; // the copy of an earlier run
    EXPECT_DOUBLE_EQ(fastenerContextFromModel(m).thickness1, 22);
}
