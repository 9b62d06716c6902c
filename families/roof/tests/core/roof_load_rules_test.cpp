#include "families/roof/core/cpe_tables.h"
#include "families/roof/core/dead_snow_loads.h"
#include "families/roof/core/snow_wind_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace roof;

namespace {

struct SnowCase {
    int zone;
    double altitude;
    double sk;
};

class SnowRule : public testing::TestWithParam<SnowCase> {};

// DIN 1055-5 Tabelle 1, worked by hand with a = ((A + 140) / 760)².
TEST_P(SnowRule, FollowsZoneAndAltitudeWithItsFloor)
{
    const auto c = GetParam();
    EXPECT_NEAR(snowLoadSk(c.zone, c.altitude), c.sk, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Zones, SnowRule,
                         testing::Values(SnowCase{1, 300, 0.65},              // 0,495 raised
                                         SnowCase{1, 700, 0.19 + 0.91 * 1.221607},
                                         SnowCase{2, 300, 0.81},              // 1,25 · 0,495 = 0,62 raised
                                         SnowCase{2, 700, 1.25 * (0.19 + 0.91 * 1.221607)},
                                         SnowCase{3, 300, 0.25 + 1.91 * 0.335180},
                                         SnowCase{3, 600, 2.0608},
                                         SnowCase{4, 300, 1.25 * (0.25 + 1.91 * 0.335180)},
                                         SnowCase{4, 0, 1.06},
                                         SnowCase{5, 0, 1.10},                // 0,4087 raised
                                         SnowCase{5, 500, 0.31 + 2.91 * 0.709141}));

TEST(WindRule, ReferencePressureAndAltitudeFactor)
{
    EXPECT_FLOAT_EQ(referenceVelocityPressure(1, 300, 0).qref, 0.32f);
    EXPECT_FALSE(referenceVelocityPressure(2, 800, 0).raised);
    const auto high = referenceVelocityPressure(2, 900, 0);
    EXPECT_TRUE(high.raised);
    EXPECT_NEAR(high.qref, 0.429, 1e-6);
    EXPECT_FLOAT_EQ(referenceVelocityPressure(9, 0, 0.47f).qref, 0.47f);
}

// Only the table needs a zone row; the profile is qref's alone.
TEST(WindRule, NoTableRowOutsideTheZones)
{
    for (const int zone : {0, 9, -1})
        EXPECT_TRUE(std::isnan(velocityPressure(zone, 1, 0.32, 10, 300))) << zone;
    // 1,7 · 0,32 · 3^0,37
    EXPECT_NEAR(velocityPressure(0, 1, 0.32, 30, 300), 0.8168, 1e-4);
}

struct WindCase {
    int zone, terrain;
    double height, altitude, q;
};

class WindRule : public testing::TestWithParam<WindCase> {};

TEST_P(WindRule, TableOrProfile)
{
    const auto c = GetParam();
    const double qref = referenceVelocityPressure(c.zone, c.altitude, 0).qref;
    EXPECT_NEAR(velocityPressure(c.zone, c.terrain, qref, c.height, c.altitude), c.q, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    DIN1055_4, WindRule,
    testing::Values(WindCase{1, 1, 10, 300, 0.50}, WindCase{1, 1, 10.1, 300, 0.65},
                    WindCase{1, 1, 25, 300, 0.75},
                    // 1,7 · 0,32 · 3^0,37
                    WindCase{1, 1, 30, 300, 0.8168},
                    // 2,6 · 0,56 · 1,2^0,19, profile already above 10 m in zone 8
                    WindCase{8, 3, 12, 0, 1.5073},
                    // 2,3 · 0,47 · 4^0,27 (coast profile)
                    WindCase{5, 2, 40, 0, 2.3 * 0.47 * 1.453973},
                    // the table at 900 m is raised as qref is: 0,65 · 1,1
                    WindCase{2, 1, 8, 900, 0.715}, WindCase{2, 1, 8, 800, 0.65}));

TEST(WindRule, PlaceZonesAndRounding)
{
    EXPECT_EQ(inlandWindZone(3), 4);
    EXPECT_EQ(inlandWindZone(4), 6);
    EXPECT_EQ(snowZoneFromText(QStringLiteral("2a")), 4);
    EXPECT_EQ(snowZoneFromText(QString()), 0);
    EXPECT_DOUBLE_EQ(roundToCents(0.125), 0.12);
    EXPECT_DOUBLE_EQ(roundToCents(0.8168), 0.82);
}

TEST(SnowShape, FallsBetweenThirtyAndSixtyDegrees)
{
    EXPECT_FLOAT_EQ(snowShapeCoefficient(30, false), 0.8f);
    EXPECT_FLOAT_EQ(snowShapeCoefficient(45, false), 0.4f);
    EXPECT_FLOAT_EQ(snowShapeCoefficient(60, false), 0.0f);
    EXPECT_FLOAT_EQ(snowShapeCoefficient(75, false), 0.0f);
    EXPECT_FLOAT_EQ(snowShapeCoefficient(75, true), 0.8f);
}

RoofLoadInputs newPosition()
{
    RoofLoadInputs in;
    in.RoofPitch = 10;
    in.RoofForm = 1;
    in.SectionWidth = 8;
    in.SectionHeight = 16;
    in.InfluenceWidth = 300;
    in.TotalLength = 30;
    in.BuildingDepth = 12;
    in.RoofingLoad = 0.55;
    in.RoofFinishLoad = 0.3;
    in.TimberUnitWeight = 6;
    in.SnowLoadSk = 0.89;
    in.VelocityPressure = 0.5;
    in.BuildingHeight = 8;
    return in;
}

// By hand: cos 10° = 0,984808, sin 10° = 0,173648; g1 + g2 = 0,85 / cos.
TEST(DeadAndSnowLoads, NewPositionPerMetreOfPurlin)
{
    RoofLoadResults r;
    ComputeDeadAndSnowLoads(newPosition(), PickedCpe{}, r);
    const auto& g = r.DeadLoadComponents;
    EXPECT_NEAR(g[1] + g[2], 0.8631, 1e-4);
    EXPECT_NEAR(g[3], 0.0780, 1e-4);
    EXPECT_NEAR(g[4], 2.5869, 1e-4);
    EXPECT_NEAR(g[5], 0.4561, 1e-4);
    const auto& s = r.SnowLoadComponents;
    EXPECT_NEAR(s[1], 0.712, 1e-6);
    EXPECT_NEAR(s[2], 2.0716, 1e-4);
    EXPECT_NEAR(s[3], 0.3653, 1e-4);
    EXPECT_NEAR(r.SnowOverhangLoad, 0.4 * 0.712 * 0.712 / 3, 1e-6);
    EXPECT_NEAR(s[4], 0.0676 * 0.969846, 1e-4);
    // e = min(16, 30), e90 = min(16, 12)
    EXPECT_DOUBLE_EQ(r.WindE10, 1.6);
    EXPECT_DOUBLE_EQ(r.WindE4, 4);
    EXPECT_DOUBLE_EQ(r.WindE10At90, 1.2);
    EXPECT_DOUBLE_EQ(r.WindZoneHLength90, 4.8);
}

TEST(DeadAndSnowLoads, OverhangIgnoresIncreaseAndHighEavesHasNone)
{
    RoofLoadInputs in = newPosition();
    in.RoofPitch = 0;
    in.SnowLoadSk = 0.85;
    in.SnowIncreaseFactor = 2;
    RoofLoadResults r;
    ComputeDeadAndSnowLoads(in, PickedCpe{}, r);
    EXPECT_NEAR(r.SnowLoadComponents[1], 1.36, 1e-6);
    EXPECT_NEAR(r.SnowOverhangLoad, 0.06165, 1e-5);
    EXPECT_NEAR(r.DeadLoadComponents[4], 0.85 * 3 + 0.08 * 0.16 * 6, 1e-5);
    EXPECT_FLOAT_EQ(r.DeadLoadComponents[5], 0);
    in.RoofForm = 3;
    in.HighEaves = 1;
    in.EdgePurlin = true;
    ComputeDeadAndSnowLoads(in, PickedCpe{}, r);
    EXPECT_FLOAT_EQ(r.SnowLoadComponents[4], 0);
    EXPECT_NEAR(r.SnowOverhangLoad, 0.06165, 1e-5);
}

TEST(DeadAndSnowLoads, WindPressuresFollowQAndConstantWind)
{
    RoofLoadInputs in = newPosition();
    in.ConstantWindOn = true;
    in.ConstantWindPressure = -0.6;
    PickedCpe cpe;
    cpe.CpeH10 = -0.4;
    cpe.CpeF10 = -1.3;
    RoofLoadResults r;
    ComputeDeadAndSnowLoads(in, cpe, r);
    EXPECT_FLOAT_EQ(r.WindPressures[1], -0.6f);
    EXPECT_FLOAT_EQ(r.WindPressures[4], -0.65f);
    EXPECT_FLOAT_EQ(r.WindPressures[22], 0.25f);
    EXPECT_FLOAT_EQ(r.WindPressures[23], 0.0f);
}

// cpe ------------------------------------------------------------------

CpeTables tables()
{
    CpeTables t;
    FillCpeTable(t);
    return t;
}

CpeInputs roof(double pitch, bool positive, double area = 20)
{
    CpeInputs in;
    in.RoofPitch = pitch;
    in.PositiveCpeOn = positive;
    in.InfluenceWidth = 100;
    in.TotalLength = area;
    in.UnderwindCpe10 = -0.8;
    in.UnderwindCpe1 = -1;
    in.BuildingHeight = 10;
    return in;
}

TEST(Cpe, LoadAreaRule)
{
    EXPECT_NEAR(loadAreaCpe(-1.7, -2.5, 5), -2.5 + 0.8 * std::log10(5.0), 1e-12);
    EXPECT_NEAR(loadAreaCpe(-1.7, -2.5, 5), -1.94, 5e-3);
    EXPECT_DOUBLE_EQ(loadAreaCpe(-1.7, -2.5, 10), -1.7);
    EXPECT_DOUBLE_EQ(loadAreaCpe(-1.7, -2.5, 1), -2.5);
    EXPECT_DOUBLE_EQ(loadAreaCpe(-1.7, -2.5, 0.5), -2.5);
    EXPECT_DOUBLE_EQ(loadAreaCpe(-1.7, -2.5, 0), -2.5);
}

TEST(Cpe, DuopitchByPitch)
{
    const CpeTables t = tables();
    PickedCpe p;
    InterpolateCpeDuopitch(roof(12.5, true), t, p);
    EXPECT_NEAR(p.CpeF10, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(p.CpeI10, 0.2);
    EXPECT_DOUBLE_EQ(p.CpeI1, 0.2);
    InterpolateCpeDuopitch(roof(12.5, false), t, p);
    EXPECT_NEAR(p.CpeF10, -1.1, 1e-12);
    EXPECT_NEAR(p.CpeI10, -0.45, 1e-12);
    InterpolateCpeDuopitch(roof(37.5, false), t, p);
    EXPECT_NEAR(p.CpeF10, -0.25, 1e-12);
    InterpolateCpeDuopitch(roof(45, false), t, p);
    EXPECT_DOUBLE_EQ(p.CpeG10, 0);
    EXPECT_DOUBLE_EQ(p.CpeI10, -0.4);
    InterpolateCpeDuopitch(roof(10, true), t, p);
    EXPECT_DOUBLE_EQ(p.CpeF10, -1.3);
    InterpolateCpeDuopitch(roof(60, true), t, p);
    EXPECT_NEAR(p.CpeG10At90, -1.2, 1e-6);
    InterpolateCpeDuopitch(roof(89, true), t, p);
    EXPECT_DOUBLE_EQ(p.CpeF10, 0.8);
    EXPECT_NEAR(p.CpeH10At90, -0.8, 1e-6);
}

TEST(Cpe, DuopitchBelowFiveDegreesKeepsEarlierValues)
{
    const CpeTables t = tables();
    PickedCpe p;
    InterpolateCpeDuopitch(roof(30, true), t, p);
    InterpolateCpeDuopitch(roof(3, true), t, p);
    EXPECT_DOUBLE_EQ(p.CpeF10, 0.7);
    EXPECT_NEAR(p.CpeF10At90, -1.1, 1e-6);
}

TEST(Cpe, MonopitchByPitch)
{
    const CpeTables t = tables();
    PickedCpe p;
    InterpolateCpeMonopitch(roof(5, true), t, p);
    EXPECT_DOUBLE_EQ(p.CpeF10, -1.7);
    EXPECT_DOUBLE_EQ(p.CpeH10, 0.2);
    EXPECT_DOUBLE_EQ(p.CpeH1, -1.2);
    InterpolateCpeMonopitch(roof(12.5, true), t, p);
    EXPECT_NEAR(p.CpeG1, 0.1, 1e-12);
    InterpolateCpeMonopitch(roof(45, false), t, p);
    EXPECT_DOUBLE_EQ(p.CpeH1, 0);
    InterpolateCpeMonopitch(roof(67.5, false), t, p);
    EXPECT_NEAR(p.CpeF10, 0.75, 1e-12);
    InterpolateCpeMonopitch(roof(20, true), t, p);
    EXPECT_NEAR(p.CpeF10At180, -2.4 + 5 * (-1.1 + 2.4) / 15, 1e-12);
    EXPECT_NEAR(p.CpeF10At180, -1.97, 5e-3);
    InterpolateCpeMonopitch(roof(22.5, true), t, p);
    EXPECT_NEAR(p.CpeI10At90, -0.75, 1e-6);
    EXPECT_NEAR(p.CpeI1At90, -1.2, 1e-6);
    InterpolateCpeMonopitch(roof(7.5, false), t, p);
    EXPECT_NEAR(p.CpeI10At90, -0.6, 1e-6);
}

TEST(Cpe, FlatRoofByParapet)
{
    const CpeTables t = tables();
    PickedCpe p;
    CpeInputs in = roof(0, false);
    PickFlatRoofCpe(in, t, p);
    EXPECT_NEAR(p.CpeF10, -1.8, 1e-6);
    EXPECT_NEAR(p.CpeIPos10, 0.2, 1e-6);
    in.ParapetHeight = 0.1; // r 0,01: the 0,025 row
    PickFlatRoofCpe(in, t, p);
    EXPECT_NEAR(p.CpeF1, -2.2, 1e-6);
    in.ParapetHeight = 0.375; // r 0,0375
    PickFlatRoofCpe(in, t, p);
    EXPECT_NEAR(p.CpeF10, -1.5, 1e-6);
    EXPECT_NEAR(p.CpeG10, -1.0, 1e-6);
    EXPECT_NEAR(p.CpeH1, -1.2, 1e-6);
    in.ParapetHeight = 2; // r 0,2
    PickFlatRoofCpe(in, t, p);
    EXPECT_NEAR(p.CpeF10, -1.2, 1e-6);
    in = roof(0, false, 2);
    PickFlatRoofCpe(in, t, p);
    EXPECT_NEAR(p.CpeF, -2.5 + 0.7 * std::log10(2.0), 1e-6);
    EXPECT_NEAR(p.CpeF, -2.29, 5e-3);
    EXPECT_NEAR(p.UnderwindCpe, -1 + 0.2 * std::log10(2.0), 1e-6);
}

// Odd heights from a file: a parapet of any height takes a parapet row, a
// building height of 0 counts as the lowest ratio, and the values of an
// earlier roof never stay.
TEST(Cpe, FlatRoofWithOddHeights)
{
    const CpeTables t = tables();
    const struct { double hp, h; double f10, f1, g10, g1; } cases[] = {
        {-0.1, 10, -1.6, -2.2, -1.1, -1.8}, // r -0,01: the 0,025 row
        {0.5, 0, -1.6, -2.2, -1.1, -1.8},   // no ratio: the 0,025 row
        {-0.5, 0, -1.6, -2.2, -1.1, -1.8},
        {0.5, -8, -1.6, -2.2, -1.1, -1.8},  // r -0,0625
        {-0.4, -8, -1.4, -2.0, -0.9, -1.6}, // r 0,05
        {0, 0, -1.8, -2.5, -1.2, -2.0},     // no parapet: sharp eaves
    };
    for (const auto& c : cases) {
        PickedCpe p;
        InterpolateCpeMonopitch(roof(30, true), t, p); // an earlier roof's values
        CpeInputs in = roof(0, false);
        in.ParapetHeight = c.hp;
        in.BuildingHeight = c.h;
        PickFlatRoofCpe(in, t, p);
        EXPECT_NEAR(p.CpeF10, c.f10, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(p.CpeF1, c.f1, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(p.CpeG10, c.g10, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(p.CpeG1, c.g1, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(p.CpeH1, -1.2, 1e-6);
        EXPECT_NEAR(p.CpeINeg10, -0.6, 1e-6);
        EXPECT_NEAR(p.CpeIPos1, 0.2, 1e-6);
        EXPECT_NEAR(p.CpeF, c.f10, 1e-6); // 20 m²: cpe,10
    }
}

TEST(Cpe, FillingTwiceGivesTheSameTables)
{
    CpeTables a = tables();
    CpeTables b = a;
    FillCpeTable(b);
    EXPECT_EQ(a.DuopitchCpeTable0.cell, b.DuopitchCpeTable0.cell);
    EXPECT_EQ(a.FlatRoofCpeTable.cell, b.FlatRoofCpeTable.cell);
    EXPECT_DOUBLE_EQ(a.MonopitchCpeTable0(11, 1), 75);
}

} // namespace
