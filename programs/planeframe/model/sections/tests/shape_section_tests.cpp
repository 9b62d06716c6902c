/*
 * Checks the section values of shapes given by up to six dimensions, along the three paths that
 * compute them: the standard shapes of the dialog, the stations of haunched bars written to the
 * cross-section table, and the design values stored in single precision per slot, station and bar.
 * Most shapes pass through BuildShapeOutline, whose closed polygon is integrated to area, centroid
 * and second moments; circle and ring have no outline. The paths round differently, so some tests
 * pin their small differences and others their agreement. The failure tests preset cells or fields
 * to see which of them a call without usable input still writes.
 */
#include "programs/planeframe/model/sections/rounding.h"
#include "programs/planeframe/model/sections/section_table.h"
#include "programs/planeframe/model/sections/shape_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace planeframe {
namespace {

// The float constant widened to double, including its rounding error, so dividing a plastic moment
// by it gives back the plastic modulus without a deviation in the eighth digit.
const double f235 = double(kDesignYieldS235);

void expectPoints(const ShapeOutline& o, const std::vector<std::pair<double, double>>& pts)
{
    // Stops on a wrong count, since the loops below would then compare points that do not belong
    // together.
    ASSERT_EQ(o.count, int(pts.size()));
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_FLOAT_EQ(o.points[i].y, float(pts[i].first)) << "point " << i;
        EXPECT_FLOAT_EQ(o.points[i].z, float(pts[i].second)) << "point " << i;
    }
    // Points behind count have to be zero, so that nothing of another shape remains in the fixed
    // array.
    for (std::size_t i = pts.size(); i < o.points.size(); ++i) {
        EXPECT_EQ(o.points[i].y, 0.0f);
        EXPECT_EQ(o.points[i].z, 0.0f);
    }
}

// 0.0625 lies exactly between 0.062 and 0.063 and goes to the even digit 2, while 0.1875 goes up
// to 0.188 for the same reason. 9.99995 is a tie between 9.9999 and 10.0000 and carries through
// all its digits.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundDecimals(0.0625, 3), 0.062);
    EXPECT_EQ(RoundDecimals(0.1875, 3), 0.188);
    EXPECT_EQ(RoundDecimals(2.0005, 3), 2.0);    // a decimal tie though its binary value lies below
    EXPECT_EQ(RoundDecimals(2.0015, 3), 2.002);
    EXPECT_EQ(RoundDecimals(51.0526315, 3), 51.053);
    EXPECT_EQ(RoundDecimals(-0.0625, 3), -0.062);
    EXPECT_EQ(RoundDecimals(9.99995, 4), 10.0);
    EXPECT_EQ(RoundDecimals(106666.666666, 4), 106666.6667);
}

// Each outline ends on its first point, because the integration runs along closed edges. y runs to
// the right and z upwards from the bottom edge. For the T 100/30/20/50 the web begins at (100 -
// 30) / 2 = 35, and the flange lies on top from z 50 to 70.
TEST(ShapeOutlines, PointsOfEachShape)
{
    expectPoints(BuildShapeOutline(ShapeRectangle, {30, 60}), {{0, 0}, {30, 0}, {30, 60}, {0, 60}, {0, 0}});
    expectPoints(BuildShapeOutline(ShapeT, {100, 30, 20, 50}),
                 {{35, 0}, {65, 0}, {65, 50}, {100, 50}, {100, 70}, {0, 70}, {0, 50}, {35, 50}, {35, 0}});
    // A web wider than its flange starts left of the origin.
    EXPECT_EQ(BuildShapeOutline(ShapeT, {20, 30, 2, 10}).points[0].y, -5.0f);
    expectPoints(BuildShapeOutline(ShapeI, {20, 1, 30, 2, 40, 3}),
                 {{0, 0}, {30, 0}, {30, 3}, {15.5, 3}, {15.5, 43}, {25, 43}, {25, 45}, {5, 45}, {5, 43}, {14.5, 43},
                  {14.5, 3}, {0, 3}, {0, 0}});
    // The bottom flange is 20 wide under a top flange of 30, so it begins at (30 - 20) / 2 = 5;
    // the wider of the two flanges begins at 0.
    EXPECT_EQ(BuildShapeOutline(ShapeI, {30, 1, 20, 2, 40, 3}).points[0].y, 5.0f);
    // One polygon describes the hole as well. It walks round the outside, crosses from (0, 90) to
    // (10, 82), goes round the hole in the opposite sense and returns over the same cut. The two
    // passes over the cut cancel and the hole is subtracted: 80 * 90 - 60 * 70 = 3000.
    expectPoints(BuildShapeOutline(ShapeBox, {10, 60, 10, 8, 70, 12}),
                 {{0, 0}, {80, 0}, {80, 90}, {0, 90}, {10, 82}, {70, 82}, {70, 12}, {10, 12}, {10, 82}, {0, 90}, {0, 0}});
    // With an inner width of 0 the two inner corners coincide at (10, 10). The point is kept
    // twice, so the number of points does not depend on the dimensions.
    expectPoints(BuildShapeOutline(ShapeU, {10, 0, 10, 40, 10}),
                 {{0, 0}, {20, 0}, {20, 50}, {10, 50}, {10, 10}, {10, 10}, {10, 50}, {0, 50}, {0, 0}});
    expectPoints(BuildShapeOutline(ShapeL, {1, 4, 9, 1}), {{0, 0}, {5, 0}, {5, 1}, {1, 1}, {1, 10}, {0, 10}, {0, 0}});
    for (int shape : {0, 7, 8, 9})
        EXPECT_EQ(BuildShapeOutline(shape, {1, 2, 3, 4, 5, 6}).count, 0);
}

TEST(ShapeOutlines, BottomRightPointOfTheTAndTheIOnEachPath)
{
    // b1 = 59.9 and a bottom width of 3.8 put point 0 at 28.05, held in
    // single precision as 28.049999237. The haunch stations take point 1 as
    // 29.95 + 1.9 = 31.85 and store that (31.850000381); the design values
    // add 3.8 to point 0 as stored, 31.849999237, stored as 31.849998474.
    // Worked out separately in single precision, the T 59.9/3.8/10/50 has A 789,
    // zs 47.776 and Iy 174371.0671, Iz 179330.2118 on the station path, and
    // Iy 174370.9654, Iz 179330.0937 on the design path.
    const float station = 31.850000381f, design = 31.849998474f;
    // Guards the test itself: if both literals became the same float, the checks below could no
    // longer tell the paths apart.
    ASSERT_NE(station, design);
    struct Case {
        int shape;
        ShapeDims dims;
        double stationIy, stationIz, designIy, designIz;
    };
    const Case cases[] = {
        {ShapeT, {59.9, 3.8, 10, 50}, 174371.0671, 179330.2118, 174370.9654, 179330.0937},
        // I 59.9/1/3.8, 10/50/5: A 668, zs 56.119.
        {ShapeI, {59.9, 1, 3.8, 10, 50, 5}, 113206.1032, 179128.5712, 113206.1031, 179128.5639},
    };
    for (const Case& c : cases) {
        ShapeOutline atStation, atDesign;
        const StationSectionValues s = ComputeStationSectionValues(c.shape, c.dims, &atStation);
        DesignSectionTable table(common::Bounds{1, 20}, common::Bounds{0, 300}, common::Bounds{1, 1});
        ComputeDesignSectionValues(table, c.shape, 0, 1, kDesignYieldS235, c.dims, &atDesign);
        // Both paths share point 0, (59.9 - 3.8) / 2 = 28.05 in single precision; they part only
        // at the right-hand edge of the bottom, which points 1 and 2 have in common.
        EXPECT_EQ(atStation.points[0].y, 28.049999237f) << c.shape;
        EXPECT_EQ(atDesign.points[0].y, 28.049999237f) << c.shape;
        for (int i : {1, 2}) {
            EXPECT_EQ(atStation.points[std::size_t(i)].y, station) << c.shape << " point " << i;
            EXPECT_EQ(atDesign.points[std::size_t(i)].y, design) << c.shape << " point " << i;
        }
        // Station results are doubles and can be held to 1e-9. The design slots are floats, so
        // there the expected number is narrowed first and then compared exactly.
        EXPECT_NEAR(s.Iy, c.stationIy, 1e-9) << c.shape;
        EXPECT_NEAR(s.Iz, c.stationIz, 1e-9) << c.shape;
        EXPECT_EQ(table(2, 0, 1), float(c.designIy)) << c.shape;
        EXPECT_EQ(table(3, 0, 1), float(c.designIz)) << c.shape;
    }
    // The shared section writer takes the station path.
    Model model;
    ComputeHaunchedSectionValues(model, ShapeT, 7, kDesignYieldS235, 59.9, 3.8, 10, 50, 0, 0);
    EXPECT_NEAR(model.CrossSectionTable(7, 4).num(), 174371.0671, 1e-9);
    EXPECT_NEAR(model.CrossSectionTable(7, 6).num(), 179330.2118, 1e-9);
}

TEST(ShapeOutlines, ShearAreasOfEachShape)
{
    struct Case {
        int shape;
        ShapeDims dims;
        double y, z;
    };
    const Case cases[] = {
        {ShapeRectangle, {20, 40}, 800, 800},
        {ShapeT, {100, 30, 20, 60}, 2000, 2100},
        {ShapeU, {10, 80, 10, 40, 10}, 1000, 900},
        {ShapeL, {1, 4, 9, 1}, 9, 4},
        {ShapeBox, {10, 60, 10, 8, 70, 12}, 1600, 1600},
        {ShapeI, {20, 1, 30, 2, 40, 3}, 130, 42.5},
    };
    for (const Case& c : cases) {
        const ShearAreas a = ShapeShearAreas(c.shape, c.dims);
        EXPECT_DOUBLE_EQ(a.y, c.y) << "shape " << c.shape;
        EXPECT_DOUBLE_EQ(a.z, c.z) << "shape " << c.shape;
    }
}

// A rectangle has its centroid at half its height, here 0.0625 and 0.1875. Both are exact in
// binary, so they are true ties and depend on the rounding rule alone.
TEST(ShapeOutlines, CentroidTiesRoundToEven)
{
    EXPECT_EQ(IntegrateOutline(BuildShapeOutline(ShapeRectangle, {1, 0.125})).zs, 0.062);
    EXPECT_EQ(IntegrateOutline(BuildShapeOutline(ShapeRectangle, {1, 0.375})).zs, 0.188);
}

// Standard shapes as the shapes dialog takes them over. Plastic moments are
// per unit fy,d, about the axes that halve the area (worked by hand in the
// comments); the rest follows from the outline with the centroid rounded to
// three decimals and the second moments to four.
struct ShapeCase {
    const char* name;
    int shape;
    ShapeDims dims;
    // An entry of kUnset is not compared, which lets a case state only what was worked out by
    // hand.
    double A, Iy, Iz, WoY, WuY, WoZ, WuZ, MplY, MplZ;
    int curveY, curveZ;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class StandardShape : public ::testing::TestWithParam<ShapeCase> {};

// Besides the numbers of the case, some results are checked against each other: Npl against the
// expected area, iy and VplZ against values the call itself returned. The latter two are therefore
// tested even where a case leaves Iy unset.
TEST_P(StandardShape, GivesTheSectionValues)
{
    const ShapeCase& c = GetParam();
    ShapeOutline outline;
    ShapeSectionValues shape;
    ProfileSectionValues v;
    ASSERT_EQ(ComputeStandardShape(c.shape, c.dims, kDesignYieldS235, outline, shape, v), ShapeTransferResult::Done);
    // The limit is a relative 1e-9 plus 5e-5, half a unit of the fourth decimal to which second
    // moments are rounded. For the box with Iy 3104680 that makes about 0.0032.
    const auto near = [](double actual, double expected, const char* what) {
        if (!std::isnan(expected)) {
            EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected)) + 5e-5) << what;
        }
    };
    near(shape.ShapeArea, c.A, "A");
    near(v.Iy, c.Iy, "Iy");
    near(v.Iz, c.Iz, "Iz");
    // The moduli use the rounded centroid. The T 100/30/20/60 has zs = 194000 / 3800 = 51.0526,
    // rounded to 51.053, so WoY = 2122313.1925 / (80 - 51.053) = 73317.2071 and WuY = 2122313.1925
    // / 51.053 = 41570.7832.
    near(shape.ShapeWoY, c.WoY, "WoY");
    near(shape.ShapeWuY, c.WuY, "WuY");
    near(shape.ShapeWoZ, c.WoZ, "WoZ");
    near(shape.ShapeWuZ, c.WuZ, "WuZ");
    near(v.MplY / f235, c.MplY, "MplY / fyd");
    near(v.MplZ / f235, c.MplZ, "MplZ / fyd");
    near(v.Npl, c.A * f235, "Npl");
    near(v.iy, std::sqrt(v.Iy / shape.ShapeArea), "iy");
    near(v.VplZ, shape.ShapeAqZ * f235 / std::sqrt(3.0), "VplZ");
    EXPECT_EQ(v.BucklingCurveY, c.curveY);
    EXPECT_EQ(v.BucklingCurveZ, c.curveZ);
}

// NaN compares unequal even to itself, so the helpers have to ask std::isnan and cannot test for
// equality with kUnset.
const double kUnset = std::nan("");

// The rectangle's modulus ends in 5 and not in a row of threes because the second moment is
// rounded before the division: 106666.6667 / 20 = 5333.333335.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StandardShape,
    ::testing::Values(
        // b h^3 / 12, h b^3 / 12, W = I / (h/2), Mpl = 1.5 W.
        ShapeCase{"Rectangle", ShapeRectangle, {20, 40}, 800, 106666.6667, 26666.6667, 5333.333335, 5333.333335,
                  2666.66667, 2666.66667, 1.5 * 5333.333335, 1.5 * 2666.66667, 3, 3},
        // Half of 3800 lies 19 cm below the flange top: 100*19*9.5 + 100*1*0.5 + 1800*31 = 73900
        // (78190.86 about the centroid). About z: (20*100^2 + 60*30^2)/4.
        ShapeCase{"Tee", ShapeT, {100, 30, 20, 60}, 3800, 2122313.1925, kUnset, 73317.2071, 41570.7832, kUnset, kUnset,
                  73900, 63500, 3, 3},
        // Flange 200x15 on a web 30x60: half of 4800 lies 12 cm below the top, a = 63:
        // 2400*6 + 200*3*1.5 + 1800*33 = 74700 (85667 about the centroid, 14.7 % more).
        ShapeCase{"WideFlangedTee", ShapeT, {200, 30, 15, 60}, 4800, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                  74700, kUnset, 3, 3},
        // Equal-area axis 9 cm up in the base: 100*9*4.5 + 100*1*0.5 + 800*21 = 20900.
        // About z (symmetric): 2*10*100*25 + 2*400*45 = 61000.
        ShapeCase{"Channel", ShapeU, {10, 80, 10, 40, 10}, 1800, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, 20900,
                  61000, 3, 3},
        // Horizontal: 170 + 32 (a - 5) = 245, a = 7.34375: 170*4.84375 + 16*2.34375^2 + 16*7.65625^2.
        // Vertical: 15 a = 245, a = 49/3: 2.5 (a^2 + (34-a)^2) + 5 (a^2 + (30-a)^2) + 20 (33 - a) = 12145/3.
        ShapeCase{"ChannelWithOneWideLeg", ShapeU, {30, 2, 2, 10, 5}, 490, kUnset, kUnset, kUnset, kUnset, kUnset,
                  kUnset, 1849.21875, 12145.0 / 3, 3, 3},
        // Axis at z = 3 (5 + (a-1) = 7): 5*2.5 + 2 + 24.5; at y = 0.7 (10 a = 7): 9.49 + 2.61.
        ShapeCase{"Angle", ShapeL, {1, 4, 9, 1}, 14, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, 39, 12.1, 3, 3},
        // Outer 80x90 less the 60x70 hole. Axis where 960 + 20 (a - 12) = 1500, a = 39:
        // 960*33 + 20*27^2/2 + 20*43^2/2 + 640*47 = 87540. About z: 20*1600 + 2*700*35 = 81000.
        ShapeCase{"Box", ShapeBox, {10, 60, 10, 8, 70, 12}, 3000, 3104680, 2580000, kUnset, kUnset, kUnset, kUnset, 87540,
                  81000, 2, 2},
        // Symmetric I of flanges 4 cm thick: 2*20*4*22 + 2*(1*20^2/2) about y; 2*4*20^2/4 + 40*1/4 about z.
        ShapeCase{"IWithFourCentimetreFlanges", ShapeI, {20, 1, 20, 4, 40, 4}, 200, kUnset, kUnset, kUnset, kUnset, kUnset,
                  kUnset, 3920, 810, 2, 3},
        ShapeCase{"IWithAThickTopFlange", ShapeI, {20, 1, 20, 4.5, 40, 1}, 150, kUnset, kUnset, kUnset, kUnset, kUnset,
                  kUnset, kUnset, kUnset, 3, 4}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// T b1 2167, b2 2141, h1 2060, h2 2123: A = 2167 · 2060 + 2141 · 2123 =
// 4464020 + 4545343 = 9009363 cm². The edge products are whole numbers that
// single precision holds, but a running single sum passes 2^24 and loses the
// odd unit (2A: 18018724 instead of 18018726); the shapes dialog sums them
// in double, a haunch station in single.
TEST(ShapeAreaSum, DialogSumsInDoubleAndHaunchStationsInSingle)
{
    const ShapeDims t{2167, 2141, 2060, 2123};
    ShapeOutline outline;
    ShapeSectionValues shape;
    ProfileSectionValues v;
    ASSERT_EQ(ComputeStandardShape(ShapeT, t, kDesignYieldS235, outline, shape, v), ShapeTransferResult::Done);
    // Exact comparison is intended: the two sums differ by a single unit of area, as 18018726 / 2
    // = 9009363 and 18018724 / 2 = 9009362.
    EXPECT_EQ(shape.ShapeArea, 9009363.0);
    EXPECT_DOUBLE_EQ(v.Npl, 9009363.0 * f235);
    EXPECT_EQ(ComputeStationSectionValues(ShapeT, t).A, 9009362.0);
}

// The values follow from closed formulas in the radii and not from a polygon. Ring 10/8 has an
// area of pi * (100 - 64) = 113.097 and Iy = pi * (10^4 - 8^4) / 4 = 4636.99, and its modulus is
// Iy / 10.
TEST(CircularShapes, CircleAndRing)
{
    ShapeOutline outline;
    ShapeSectionValues s;
    ProfileSectionValues v;
    ASSERT_EQ(ComputeStandardShape(ShapeCircle, {10}, kDesignYieldS235, outline, s, v), ShapeTransferResult::Done);
    // pi r^2, pi r^4 / 4, pi r^3 / 4 with pi = 3.141592654.
    EXPECT_NEAR(s.ShapeArea, 314.1592654, 1e-7);
    EXPECT_NEAR(v.Iy, 7853.981635, 1e-6);
    EXPECT_NEAR(v.Iz, 7853.981635, 1e-6);
    EXPECT_NEAR(s.ShapeWoY, 785.3981635, 1e-7);
    EXPECT_NEAR(s.ShapeWuZ, 785.3981635, 1e-7);
    EXPECT_NEAR(s.ShapeAqZ, s.ShapeArea, 1e-12);
    EXPECT_NEAR(v.MplY / f235, 1332.0353, 1e-4);
    EXPECT_EQ(v.BucklingCurveY, 3);
    EXPECT_EQ(outline.count, 0);

    // Runs on the variables already filled by the circle, so each value checked below has to be
    // overwritten by this call.
    ASSERT_EQ(ComputeStandardShape(ShapeRing, {10, 8}, kDesignYieldS235, outline, s, v), ShapeTransferResult::Done);
    EXPECT_NEAR(s.ShapeArea, 113.0973355, 1e-7);
    EXPECT_NEAR(v.Iy, 4636.990757, 1e-6);
    EXPECT_NEAR(s.ShapeWoZ, 463.6990757, 1e-7);
    EXPECT_NEAR(v.MplZ / f235, 650.0332, 1e-4);
    EXPECT_EQ(v.BucklingCurveZ, 2);
}

// Equal radii would leave a ring of no thickness and a larger inner radius a negative area. Both
// are turned away before the record is touched, as the 42 shows.
TEST(CircularShapes, RingWhoseInnerRadiusIsNotSmallerIsRefused)
{
    for (double ri : {10.0, 12.0}) {
        ShapeOutline outline;
        ShapeSectionValues s;
        ProfileSectionValues v;
        v.Iy = 42;
        EXPECT_EQ(ComputeStandardShape(ShapeRing, {10, ri}, kDesignYieldS235, outline, s, v),
                  ShapeTransferResult::RingRadiiRefused);
        EXPECT_EQ(v.Iy, 42);
    }
}

// Width 0 gives area 0, and the centroid would need a division by it. The area is stored before
// that point, everything preset beyond it stays, and NoArea tells this case from a refused ring.
TEST(StandardShapeFailures, OutlineWithoutAreaWritesOnlyTheArea)
{
    ShapeOutline outline;
    ShapeSectionValues s;
    ProfileSectionValues v;
    v.Iy = 42;
    s.ShapeWoY = 7;
    EXPECT_EQ(ComputeStandardShape(ShapeRectangle, {0, 40}, kDesignYieldS235, outline, s, v), ShapeTransferResult::NoArea);
    EXPECT_EQ(s.ShapeArea, 0);
    EXPECT_EQ(v.Iy, 42);
    EXPECT_EQ(s.ShapeWoY, 7);
}

// Stations of haunched bars, written into the cross-section table.
struct StationCase {
    const char* name;
    int shape;
    ShapeDims dims;
    double A, Iy, Iz, Wo, Wu, iy, iz;
};

void PrintTo(const StationCase& c, std::ostream* os)
{
    *os << c.name;
}

class HaunchStation : public ::testing::TestWithParam<StationCase> {};

// Rows 13 to 18 take the six dimensions, row 3 the area, 4 and 6 the second moments, 7 and 8 the
// moduli, 19 and 20 the radii of gyration. For the Tee with zs = 45 and a height of 70, Wo =
// 1429166.6667 / 25 = 57166.6667 and Wu = 1429166.6667 / 45 = 31759.2593.
TEST_P(HaunchStation, WritesTheSectionRows)
{
    const StationCase& c = GetParam();
    Model model;
    const int sec = 51;
    // Markers in rows the call may have to leave alone: the 77 is replaced for a rectangle only,
    // and the name in row 1 survives for each shape.
    model.CrossSectionTable(sec, 9) = Cell(77.0);
    model.CrossSectionTable(sec, 1) = Cell(QStringLiteral("Voute"));
    ProfileSectionValues scratch;
    ComputeHaunchedSectionValues(model, Int16(c.shape), Int16(sec), kDesignYieldS355, c.dims[0], c.dims[1], c.dims[2],
                                 c.dims[3], c.dims[4], c.dims[5], &scratch);
    const auto row = [&](int r) { return model.CrossSectionTable(sec, r).num(); };
    const auto near = [](double actual, double expected, const char* what) {
        if (!std::isnan(expected)) {
            EXPECT_NEAR(actual, expected, 5e-5 + 1e-10 * std::fabs(expected)) << what;
        }
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row(13 + i), c.dims[std::size_t(i)]);
    near(row(3), c.A, "A");
    near(row(4), c.Iy, "Iy");
    near(row(6), c.Iz, "Iz");
    near(row(7), c.Wo, "Wo");
    near(row(8), c.Wu, "Wu");
    near(row(19), c.iy, "iy");
    near(row(20), c.iz, "iz");
    EXPECT_EQ(row(9), c.shape == ShapeRectangle ? c.A : 77.0) << "the shear area is the rectangle's only";
    EXPECT_EQ(model.CrossSectionTable(sec, 1).str(), QStringLiteral("Voute"));
    // The optional record receives the same doubles as the table, hence no tolerance.
    EXPECT_EQ(scratch.Iy, row(4));
    EXPECT_EQ(scratch.Iz, row(6));
}

// IUpsideDown exchanges the flange widths but not their thicknesses, so it is no mirror image of
// I: its area is 20 * 15 + 10 * 60 + 30 * 10 = 1200, against 30 * 15 + 10 * 60 + 20 * 10 = 1250.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HaunchStation,
    ::testing::Values(
        // b h^3/12 = 30*60^3/12, h b^3/12, b h^2/6, h/sqrt(12).
        StationCase{"Rectangle", ShapeRectangle, {30, 60}, 1800, 540000, 135000, 18000, 18000, 17.320508, 8.660254},
        StationCase{"RectangleAtAStation", ShapeRectangle, {30, 52}, 1560, 351520, 117000, 13520, 13520, 15.011107,
                    kUnset},
        // zs = (2000*60 + 1500*25)/3500 = 45.
        StationCase{"Tee", ShapeT, {100, 30, 20, 50}, 3500, 1429166.6667, 1779166.6667, 57166.6667, 31759.2593, 20.207259,
                    22.546249},
        StationCase{"Channel", ShapeU, {20, 40, 20, 60, 15}, 3600, 1867500, 2880000, 43941.1765, 57461.5385, kUnset,
                    kUnset},
        // The centroid rounded to (9.286, 19.286) before the shift.
        StationCase{"Angle", ShapeL, {10, 20, 40, 10}, 700, 162968.4761, 42972.4761, 5305.9997, 8450.0921, kUnset,
                    kUnset},
        StationCase{"Box", ShapeBox, {10, 40, 10, 15, 50, 15}, 2800, 2143333.3333, 1173333.3333, 53583.3333, 53583.3333,
                    kUnset, kUnset},
        StationCase{"I", ShapeI, {30, 10, 20, 15, 60, 10}, 1250, 989904.1667, 45416.6667, 26682.0530, 20666.0578, kUnset,
                    kUnset},
        StationCase{"IUpsideDown", ShapeI, {20, 10, 30, 15, 60, 10}, 1200, 977031.25, kUnset, 22017.6056, 24050, kUnset,
                    kUnset}),
    [](const ::testing::TestParamInfo<StationCase>& info) { return std::string(info.param.name); });

// The dimensions are stored even for a shape that gives no outline. Area and second moments become
// 0, so old values cannot pass for results, while the rows that need a division by them keep the
// preset 3.
TEST(HaunchStationFailures, UnknownShapeWritesDimensionsAndZeroValues)
{
    for (int shape : {0, 7}) {
        Model model;
        for (int r : {7, 8, 9, 19, 20})
            model.CrossSectionTable(5, r) = Cell(3.0);
        ComputeHaunchedSectionValues(model, Int16(shape), 5, kDesignYieldS235, 1, 2, 3, 4, 5, 6);
        EXPECT_EQ(model.CrossSectionTable(5, 13).num(), 1);
        EXPECT_EQ(model.CrossSectionTable(5, 18).num(), 6);
        for (int r : {3, 4, 6})
            EXPECT_EQ(model.CrossSectionTable(5, r).num(), 0) << "row " << r;
        for (int r : {7, 8, 9, 19, 20})
            EXPECT_EQ(model.CrossSectionTable(5, r).num(), 3) << "row " << r;
    }
}

// The values are computed before the section number matters: the record still gets 30 * 60^3 / 12
// = 540000, while the whole table is compared with a copy taken before the calls.
TEST(HaunchStationFailures, SectionOutsideTheTableWritesNothingButTheScratch)
{
    Model model;
    const Model before = model;
    for (Int16 sec : {Int16(0), Int16(901)}) {
        ProfileSectionValues scratch;
        ComputeHaunchedSectionValues(model, ShapeRectangle, sec, kDesignYieldS235, 30, 60, 0, 0, 0, 0, &scratch);
        EXPECT_EQ(scratch.Iy, 540000);
    }
    EXPECT_TRUE(model.CrossSectionTable == before.CrossSectionTable);
}

// Height 0 makes the area and the shear area 0, and both are written; moduli and radii would
// divide by 0 and keep the preset 4.
TEST(HaunchStationFailures, RectangleWithoutAreaKeepsTheRowsThatWouldDivideByZero)
{
    Model model;
    for (int r : {7, 8, 19, 20})
        model.CrossSectionTable(8, r) = Cell(4.0);
    ComputeHaunchedSectionValues(model, ShapeRectangle, 8, kDesignYieldS235, 30, 0, 0, 0, 0, 0);
    EXPECT_EQ(model.CrossSectionTable(8, 3).num(), 0);
    EXPECT_EQ(model.CrossSectionTable(8, 9).num(), 0);
    for (int r : {7, 8, 19, 20})
        EXPECT_EQ(model.CrossSectionTable(8, r).num(), 4) << "row " << r;
}

// Design values per station, single precision.
DesignSectionTable freshTable(int bars)
{
    // The bounds are inclusive: slots 1 to 20, stations 0 to 300, bars from 1. The tests below
    // rely on a new table being all zeros.
    return DesignSectionTable(common::Bounds{1, 20}, common::Bounds{0, 300}, common::Bounds{1, bars});
}

struct DesignCase {
    const char* name;
    int shape;
    ShapeDims dims;
    // Slot and value; slots left out are not compared. Slot 1 is the area, 2 and 3 the second
    // moments, 4 and 5 the moduli, 6 the shear area, 7 and 8 the radii, 9 to 11 the plastic force,
    // shear and moment, 12 and 13 the curves. The rectangle 2 x 4 has 8 * 21.8 = 174.4 in slot 9
    // and 174.4 / sqrt(3) = 100.69 in slot 10.
    std::vector<std::pair<int, double>> stored;
};

void PrintTo(const DesignCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesignStation : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignStation, StoresTheSlots)
{
    const DesignCase& c = GetParam();
    DesignSectionTable table = freshTable(2);
    ComputeDesignSectionValues(table, c.shape, 150, 2, kDesignYieldS235, c.dims);
    // A float carries about seven digits, so the limit is relative, 1e-6 of the value, and does
    // not fall below 1e-6 for small ones.
    for (const auto& [slot, value] : c.stored)
        EXPECT_NEAR(table(slot, 150, 2), value, 1e-6 * std::max(1.0, std::fabs(value))) << "slot " << slot;
    for (int slot = 14; slot <= 20; ++slot)
        EXPECT_EQ(table(slot, 150, 2), 0.0f);
    // The station before and the other bar stay at zero, which would fail if the indices were
    // exchanged or off by one.
    EXPECT_EQ(table(1, 149, 2), 0.0f);
    EXPECT_EQ(table(1, 150, 1), 0.0f);
}

// Plastic moments about the axis that halves the area, fy,d 21.8 as a float:
// T 10/1/1/8 axis at 8.1: 8*4.1 + 10*0.1*0.05 + 10*0.9*0.45 = 36.9;
// T 10/0.5/2/2 axis at 2.95: 1.95 + 4.5125 + 5.5125 = 11.975;
// U axis at 1.5: 7*1 + 0.125 + 28.125 = 35.25; box (symmetric): 2*7*4.5 + 2*8 = 79;
// I axis at 5.5: 2*5.25 + 6.25 + 2.25 + 3*3.25 = 28.75.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DesignStation,
    ::testing::Values(
        DesignCase{"Rectangle", ShapeRectangle, {2, 4},
                   {{1, 8}, {2, 10.6667}, {3, 2.6667}, {4, 5.33335}, {5, 5.33335}, {6, 8}, {7, 1.154702}, {8, 0.5773539},
                    {9, 174.4}, {10, 100.6899}, {11, 174.4006}, {12, 3}, {13, 3}}},
        DesignCase{"TeeAxisInTheWeb", ShapeT, {10, 1, 1, 8},
                   {{1, 18}, {2, 133.5}, {4, 53.4}, {5, 20.53846}, {6, 8.5}, {11, 36.9 * f235}, {12, 3}, {13, 3}}},
        DesignCase{"TeeAxisInTheFlange", ShapeT, {10, 0.5, 2, 2}, {{1, 21}, {2, 10.7805}, {11, 11.975 * f235}}},
        DesignCase{"Channel", ShapeU, {0.5, 6, 0.5, 8, 1}, {{1, 15}, {2, 118.85}, {6, 8.5}, {11, 35.25 * f235}}},
        DesignCase{"Box", ShapeBox, {0.5, 6, 0.5, 1, 8, 1},
                   {{1, 22}, {4, 65.46666}, {5, 65.46666}, {6, 9}, {11, 79 * f235}, {12, 2}, {13, 2}}},
        DesignCase{"I", ShapeI, {6, 0.5, 4, 0.5, 8, 0.5}, {{1, 9}, {6, 4.25}, {11, 28.75 * f235}, {12, 2}, {13, 3}}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// The curves depend on the shape and not on its area, so slots 12 and 13 are filled although slots
// 1 to 11 end as 0.
TEST(DesignStationFailures, RectangleWithoutHeight)
{
    DesignSectionTable table = freshTable(1);
    ComputeDesignSectionValues(table, ShapeRectangle, 0, 1, kDesignYieldS235, {2, 0});
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(table(slot, 0, 1), 0.0f) << "slot " << slot;
    EXPECT_EQ(table(12, 0, 1), 3.0f);
    EXPECT_EQ(table(13, 0, 1), 3.0f);
}

TEST(DesignStationFailures, ShapeWithoutOutlineZeroesOnlyItsDirectValues)
{
    // On this path the L counts as a shape without outline, although BuildShapeOutline can draw
    // one. Slots that need a division or an outline keep the 5, while the caller's outline is
    // reset from 99 points to 0.
    for (int shape : {ShapeL, ShapeCircle}) {
        DesignSectionTable table = freshTable(1);
        table.fill(5.0f);
        ShapeOutline outline;
        outline.count = 99;
        ComputeDesignSectionValues(table, shape, 300, 1, kDesignYieldS235, {1, 2, 3, 4, 5, 6}, &outline);
        EXPECT_EQ(outline.count, 0);
        for (int slot : {1, 2, 3, 6, 9, 10})
            EXPECT_EQ(table(slot, 300, 1), 0.0f) << "slot " << slot;
        for (int slot : {4, 5, 7, 8, 11, 12, 13})
            EXPECT_EQ(table(slot, 300, 1), 5.0f) << "slot " << slot;
    }
}

TEST(DesignStationFailures, PlaceOutsideTheTableWritesNothing)
{
    DesignSectionTable table = freshTable(2);
    const DesignSectionTable before = table;
    // Each pair misses the table by one: station 301 or -1, bar 3 or 0 in a table for two bars.
    // Comparing with the copy shows that no neighbouring place was hit either.
    for (auto [station, bar] : {std::pair{301, 1}, std::pair{-1, 1}, std::pair{0, 3}, std::pair{0, 0}})
        ComputeDesignSectionValues(table, ShapeRectangle, station, bar, kDesignYieldS235, {2, 4});
    EXPECT_TRUE(table == before);
}

// The dialog works in double and the design path in single precision, so moments and second
// moments are compared within float accuracy and the curves exactly. A change to the formulas of
// one path has to be made in the other as well, or this test fails.
TEST(DesignStation, StationZeroMatchesTheStartSectionOfTheShapesDialog)
{
    for (const auto& [shape, dims] : {std::pair{int(ShapeT), ShapeDims{40, 2, 3, 30}},
                                      std::pair{int(ShapeI), ShapeDims{30, 1.2, 20, 2.5, 50, 1.5}},
                                      std::pair{int(ShapeU), ShapeDims{3, 20, 3, 25, 2}}}) {
        ShapeOutline outline;
        ShapeSectionValues s;
        ProfileSectionValues v;
        ComputeStandardShape(shape, dims, kDesignYieldS235, outline, s, v);
        DesignSectionTable table = freshTable(1);
        ComputeDesignSectionValues(table, shape, 0, 1, kDesignYieldS235, dims);
        EXPECT_FLOAT_EQ(table(11, 0, 1), float(v.MplY)) << "shape " << shape;
        EXPECT_EQ(table(12, 0, 1), float(v.BucklingCurveY)) << "shape " << shape;
        EXPECT_EQ(table(13, 0, 1), float(v.BucklingCurveZ)) << "shape " << shape;
        EXPECT_FLOAT_EQ(table(2, 0, 1), float(v.Iy)) << "shape " << shape;
    }
}

} // namespace
} // namespace planeframe
