#include "programs/timberwall/analysis/section_values.h"

#include <gtest/gtest.h>

using namespace timberwall;

namespace {

// The chain of the self-weight dialog over a model.
Model prepared(double length, double spacing)
{
    Model m;
    m.WallLength = length;
    m.WallRibSpacing = spacing;
    CalcEdgeRibSectionValues(m);
    CalcInnerRibSectionValues(m);
    CalcRibCount(m);
    CalcRibSpacingRemainder(m);
    CalcSheathingSectionModulus(m);
    return m;
}

} // namespace

TEST(WallSections, RibCountAndRemainderOfTheLastField)
{
    const struct {
        double L, e;
        float ribs;
        double rest;
    } cases[] = {
        {5.0, 625, 9, 0},    // 8 fields of 625 mm
        {5.2, 625, 10, 200}, // 8 fields and 200 mm
        {4.2, 700, 7, 0},    // 6 fields, whole despite 4.2's binary value
        // 13 fields of 310 mm; in doubles 4.03 x 1000 / 310 is
        // 13.000000000000002, which would add a 15th rib after a field of
        // 4.5e-13 mm.
        {4.03, 310, 14, 0},
        {0.3, 625, 2, 300},  // shorter than one field
        {2.0, 0, 1, 0},      // no spacing: one rib
    };
    for (const auto& c : cases) {
        const Model m = prepared(c.L, c.e);
        EXPECT_EQ(m.RibCount, c.ribs) << c.L << " / " << c.e;
        EXPECT_NEAR(m.RibSpacingRemainder, c.rest, 1e-9) << c.L << " / " << c.e;
    }
}

TEST(WallSections, EdgeAndInnerRibValuesOf80By160)
{
    Model m = prepared(5.0, 625);
    EXPECT_DOUBLE_EQ(m.EdgeRibArea, 128.0);
    EXPECT_NEAR(m.EdgeRibSectionModulusY, 80.0 * 160 * 160 / 6000, 1e-9); // 341.33 cm³
    EXPECT_NEAR(m.EdgeRibSectionModulusZ, 160.0 * 80 * 80 / 6000, 1e-9);  // 170.67 cm³
    EXPECT_DOUBLE_EQ(m.EdgeRibSillAreaLeft, 176.0);  // (80 + 30) · 160 / 100
    EXPECT_DOUBLE_EQ(m.EdgeRibSillAreaRight, 176.0);
    EXPECT_DOUBLE_EQ(m.InnerRibArea, 128.0);
    EXPECT_DOUBLE_EQ(m.InnerRibBearingArea, 224.0); // (80 + 60) · 160 / 100
    EXPECT_DOUBLE_EQ(m.SheathingSectionModulus, 37500.0); // 15² · 1000 / 6 mm³/m
    m.BottomRibOverhangLeft = true;
    CalcEdgeRibSectionValues(m);
    EXPECT_DOUBLE_EQ(m.EdgeRibSillAreaLeft, 224.0);
    EXPECT_DOUBLE_EQ(m.EdgeRibSillAreaRight, 176.0);
}

TEST(WallSections, SelfWeightOfTheStartWall)
{
    // 5,0 x 2,5 m, ribs 8/16 every 625 mm (9 ribs), OSB 15 mm on both sides.
    Model m = prepared(5.0, 625);
    // Ribs: 5 kN/m³ · 0,0128 m² · (2 · 2,34 + 7 · 2,34 + 2 · 5,0) m = 1,98784 kN.
    // Insulation: 0,01 · 16 · (5,0 - 0,16 - 7 · 0,08) · 2,34 = 1,602432 kN.
    const float g = CalcWallSelfWeight(m, true, 16.0);
    EXPECT_NEAR(m.RibsSelfWeight, 1.98784, 1e-9);
    EXPECT_NEAR(m.Sheathing1SelfWeight, 1.125, 1e-12); // 6 · 2,5 · 5 · 0,015
    EXPECT_NEAR(m.Sheathing2SelfWeight, 1.125, 1e-12);
    EXPECT_NEAR(m.InsulationSelfWeight, 1.602432, 1e-9);
    EXPECT_NEAR(g, 5.840272 / 5, 1e-6); // 1,168 kN/m
    EXPECT_NEAR(CalcWallSelfWeight(m, false, 16.0), 4.23784 / 5, 1e-6); // 0,848 kN/m
    EXPECT_EQ(m.InsulationSelfWeight, 0.0);
    m.SingleSheathing = true;
    CalcWallSelfWeight(m, false, 16.0);
    EXPECT_EQ(m.Sheathing2SelfWeight, 0.0);
}

TEST(WallSections, UnitWeightsOfTheBoards)
{
    const struct {
        int code;
        double weight;
    } cases[] = {{1, 6.0}, {2, 6.0}, {3, 9.0}, {6, 9.0}, {7, 9.0}, {8, 6.0}, {11, 6.0}, {12, 6.0}, {13, 7.5}};
    for (const auto& c : cases)
        EXPECT_EQ(sheathingUnitWeight(c.code, 7.5), c.weight) << c.code;
}
