#include "programs/timberdiaphragm/analysis/wind_loads.h"
#include "programs/timberdiaphragm/model/model.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace timberdiaphragm;

namespace {

struct QCase {
    const char* what;
    int zone, altitude, category;
    double z;
    double qref, q;
};

class VelocityPressureByHand : public ::testing::TestWithParam<QCase> {};

TEST_P(VelocityPressureByHand, MatchesTheHandValue)
{
    const QCase& c = GetParam();
    const VelocityPressure v = CalcVelocityPressure(c.zone, c.altitude, c.category, c.z, 0.32f);
    EXPECT_NEAR(v.zoneQref, c.qref, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(v.q, c.q) << c.what;
}

// Table values and height profiles of DIN 1055-4 worked by hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, VelocityPressureByHand,
    ::testing::Values(QCase{"zone 1, z 8", 1, 300, 1, 8, 0.32, 0.50}, QCase{"zone 1, z 10", 1, 300, 1, 10, 0.32, 0.50},
                      QCase{"zone 1, z 10,5", 1, 300, 1, 10.5, 0.32, 0.65},
                      QCase{"zone 1, z 25", 1, 300, 1, 25, 0.32, 0.75},
                      // 1,7 * 0,32 * 3^0,37 = 0,8168
                      QCase{"zone 1, cat 1, z 30", 1, 300, 1, 30, 0.32, 0.82},
                      // qref 0,47 * (1000/1000 + 0,2) = 0,564; 1,7 * 0,564 * 4^0,37 = 1,6012
                      QCase{"zone 4 at 1000 m, z 40", 4, 1000, 1, 40, 0.564, 1.60},
                      QCase{"zone 4 at 1000 m, z 12 by table", 4, 1000, 1, 12, 0.564, 0.95},
                      // 2,6 * 0,56 * 6^0,19 = 2,0465
                      QCase{"zone 7, cat 2, z 60", 7, 300, 2, 60, 0.56, 2.05},
                      QCase{"zone 8, z 10", 8, 300, 1, 10, 0.56, 1.40},
                      // 1,7 * 0,56 * 1,2^0,37 = 1,0182
                      QCase{"zone 8, cat 1, z 12", 8, 300, 1, 12, 0.56, 1.02},
                      QCase{"zone 0 gives no pressure", 0, 300, 1, 8, 0.32, 0.0}));

// Codes a file holds beyond 16 bits: a terrain code but 1 and 2 takes the
// third profile, 2,6 * 0,32 * 3^0,19 = 1,0251; a zone beyond the table
// leaves qref and gives no pressure.
TEST(VelocityPressureOfThePosition, CodesBeyondSixteenBits)
{
    Model m;
    m.SiteAltitude = 300;
    m.WindZone = common::Cell(1);
    m.TerrainCategory = common::Cell(40000);
    m.ReferenceHeight = 30;
    CalcVelocityPressure(m);
    EXPECT_NEAR(m.ZoneVelocityPressure, 0.32, 1e-6);
    EXPECT_DOUBLE_EQ(m.WindVelocityPressure.num(), 1.03);
    m.WindZone = common::Cell(1e12);
    m.ZoneVelocityPressure = 0.47f;
    m.ReferenceHeight = 8;
    CalcVelocityPressure(m);
    EXPECT_FLOAT_EQ(m.ZoneVelocityPressure, 0.47f);
    EXPECT_DOUBLE_EQ(m.WindVelocityPressure.num(), 0.0);
}

// The profiles test the terrain code against 1 and 2 as it is held: a
// fraction is neither and takes the third profile; a text that is no
// number takes the first. Zone 1, 300 m: qref 0,32.
//   third, z 30: 2,6 * 0,32 * 3^0,19 = 1,0251 -> 1,03
//   third, z 60: 2,6 * 0,32 * 6^0,19 = 1,1694 -> 1,17
//   second, z 30: 2,3 * 0,32 * 3^0,27 = 0,9901 -> 0,99
//   first, z 30: 1,7 * 0,32 * 3^0,37 = 0,8168 -> 0,82
TEST(VelocityPressureOfThePosition, TerrainCodeIsComparedAsHeld)
{
    const struct {
        common::Cell category;
        double z;
        double q;
    } cases[] = {
        {common::Cell(1.5), 30, 1.03},
        {common::Cell(1.5), 60, 1.17},
        {common::Cell(2.5), 30, 1.03},
        {common::Cell(QStringLiteral("1,5")), 30, 1.03},
        {common::Cell(2), 30, 0.99},
        {common::Cell(2.0), 30, 0.99},
        {common::Cell(QStringLiteral("ja")), 30, 0.82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category.str().toStdString() + " at " + std::to_string(c.z));
        Model m;
        m.SiteAltitude = 300;
        m.WindZone = common::Cell(1);
        m.TerrainCategory = c.category;
        m.ReferenceHeight = c.z;
        CalcVelocityPressure(m);
        EXPECT_DOUBLE_EQ(m.WindVelocityPressure.num(), c.q);
    }
}

// The position's own q follows the zone as the wind and site dialogs take
// it. A text that is no number meets the first code, zone 1 (qref 0,32):
// its table row up to 10 m, the profile above (terrain 1):
//   z 12: 1,7 * 0,32 * 1,2^0,37 = 0,58196 -> 0,58
//   z 20: 1,7 * 0,32 * 2^0,37 = 0,70302 -> 0,70 (not the table's 0,75)
//   z 30: 1,7 * 0,32 * 3^0,37 = 0,81683 -> 0,82
//   1000 m: qref 0,32 * 1,2 = 0,384; z 30: 1,7 * 0,384 * 3^0,37 = 0,98020 -> 0,98
// A zone with a fraction names none: the table gives 0 and qref stays as
// held (0,47, not raised); z 30: 1,7 * 0,47 * 3^0,37 = 1,19972 -> 1,20.
TEST(VelocityPressureOfThePosition, ZoneTakenAsTheDialogsTakeIt)
{
    const struct {
        common::Cell zone;
        int altitude;
        float z;
        float qref;
        double q;
    } cases[] = {
        {common::Cell(QStringLiteral("abc")), 300, 8, 0.32f, 0.50},
        {common::Cell(QStringLiteral("abc")), 300, 10, 0.32f, 0.50},
        {common::Cell(QStringLiteral("Küste")), 300, 20, 0.32f, 0.70},
        {common::Cell(QStringLiteral("abc")), 300, 12, 0.32f, 0.58},
        {common::Cell(QStringLiteral("abc")), 300, 30, 0.32f, 0.82},
        {common::Cell(QStringLiteral("abc")), 1000, 30, 0.384f, 0.98},
        {common::Cell(QStringLiteral("4")), 300, 8, 0.47f, 0.80},
        {common::Cell(1.5), 300, 8, 0.47f, 0.0},
        {common::Cell(1.5), 300, 30, 0.47f, 1.20},
        {common::Cell(1.5), 1000, 30, 0.47f, 1.20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone.str().toStdString() + " at " + std::to_string(c.altitude) + " m, z " + std::to_string(c.z));
        Model m;
        m.WindZone = c.zone;
        m.SiteAltitude = std::int16_t(c.altitude);
        m.TerrainCategory = common::Cell(1);
        m.ReferenceHeight = c.z;
        m.ZoneVelocityPressure = 0.47f;
        CalcVelocityPressure(m);
        EXPECT_FLOAT_EQ(m.ZoneVelocityPressure, c.qref);
        EXPECT_DOUBLE_EQ(m.WindVelocityPressure.num(), c.q);
    }
}

// A zone beyond the table at a high site keeps the qref it holds (0,564,
// raised for 1000 m already) call after call; above 25 m its profile gives
// 1,7 * 0,564 * 3^0,37 = 1,4397.
TEST(VelocityPressureOfThePosition, AZoneBeyondTheTableDoesNotRaiseTheHeldQrefAgain)
{
    for (int zone : {0, 9}) {
        float qref = 0.564f;
        for (int call = 0; call < 3; ++call) {
            const VelocityPressure v = CalcVelocityPressure(zone, 1000, 1, 30, qref);
            EXPECT_FLOAT_EQ(v.zoneQref, 0.564f) << zone << " " << call;
            EXPECT_DOUBLE_EQ(v.q, 1.44) << zone << " " << call;
            qref = v.zoneQref;
        }
    }
}

struct CpeCase {
    float h;
    double bx;
    float by;
    double d0, e0, d90, e90;
};

class PressureCoefficients : public ::testing::TestWithParam<CpeCase> {};

TEST_P(PressureCoefficients, InterpolatedBetweenTheHdClasses)
{
    const CpeCase& c = GetParam();
    const WindCoefficients w = GenerateWindLoads(c.h, c.bx, c.by);
    EXPECT_NEAR(w.CpeZoneD0, c.d0, 1e-4);
    EXPECT_NEAR(w.CpeZoneE0, c.e0, 1e-4);
    EXPECT_NEAR(w.CpeZoneD90, c.d90, 1e-4);
    EXPECT_NEAR(w.CpeZoneE90, c.e90, 1e-4);
}

// h/d = 5, 1, 0,25, 0,5 and 2,5: D 0,8 / |E| 0,5 from h/d 1 up, 0,7 / 0,3 at
// 0,25 and below; at 0,5: 0,8 - 0,5 * 0,1 / 0,75 = 0,7333, 0,5 - 0,5 * 0,2 / 0,75 = 0,3667.
INSTANTIATE_TEST_SUITE_P(Cases, PressureCoefficients,
                         ::testing::Values(CpeCase{10, 10, 2, 0.8, 0.5, 0.8, 0.5}, CpeCase{5, 20, 20, 0.7, 0.3, 0.7, 0.3},
                                           CpeCase{10, 20, 4, 0.8, 0.5, 0.73333, 0.36667}));

// A plan size from a file may be 0 or below. Below 0 the ratio is too (h 10,
// by -5: -2; bx -4: -2,5), at most 0,25: 0,7 / 0,3. At 0 the ratio cannot
// be formed and stays 0, again 0,7 / 0,3; the other direction holds.
INSTANTIATE_TEST_SUITE_P(PlanSizesFromAFile, PressureCoefficients,
                         ::testing::Values(CpeCase{10, 10, -5, 0.7, 0.3, 0.8, 0.5}, CpeCase{10, -4, 2, 0.8, 0.5, 0.7, 0.3},
                                           CpeCase{10, 10, 0, 0.7, 0.3, 0.8, 0.5}, CpeCase{10, 0, 2, 0.8, 0.5, 0.7, 0.3},
                                           CpeCase{10, 0, 0, 0.7, 0.3, 0.7, 0.3}));

// The ratio across bx is kept as a double: the coefficient is the single
// nearest the exact value, not one a single-precision ratio shifts by a step.
TEST(PressureCoefficients, RatioAcrossBxInDoublePrecision)
{
    // h 6, bx 20: |E| = 0,5 - 0,7 * 0,2 / 0,75 = 47/150.
    EXPECT_EQ(GenerateWindLoads(6, 20, 10).CpeZoneE90, float(47.0 / 150.0));
    // h 6, bx 17: D = 0,8 - (11/17) * 0,1 / 0,75 = 182/255.
    EXPECT_EQ(GenerateWindLoads(6, 17, 10).CpeZoneD90, float(182.0 / 255.0));
    // h 8, bx 26: D = 0,8 - (18/26) * 0,1 / 0,75 = 46/65.
    EXPECT_EQ(GenerateWindLoads(8, 26, 10).CpeZoneD90, float(46.0 / 65.0));
}

TEST(AutomaticWindLoads, LineLoadsOfASmallHall)
{
    // h 8, bx 12, by 10: h/bx = 0,6667 gives D 0,75556, |E| 0,41111; h/by = 0,8
    // gives D 0,77333, |E| 0,44667; times q 0,65 and the influence height 3.
    const WindCoefficients c = GenerateWindLoads(8, 12, 10);
    const WindLineLoads w = automaticWindLineLoads(c, 0.65, 3, 3, 0, 0);
    EXPECT_NEAR(w.pressureX, 1.4733, 1e-4);
    EXPECT_NEAR(w.suctionX, 0.8017, 1e-4);
    EXPECT_NEAR(w.pressureY, 1.5080, 1e-4);
    EXPECT_NEAR(w.suctionY, 0.8710, 1e-4);
    // The additional load joins the pressure side only.
    const WindLineLoads extra = automaticWindLineLoads(c, 0.65, 3, 3, 2, 1);
    EXPECT_NEAR(extra.pressureX - w.pressureX, 2, 1e-9);
    EXPECT_NEAR(extra.pressureY - w.pressureY, 1, 1e-9);
    EXPECT_DOUBLE_EQ(extra.suctionX, w.suctionX);
}

} // namespace
