#include "programs/timberdiaphragm/analysis/wall_lines.h"
#include "programs/timberdiaphragm/analysis/load_distribution.h"

#include <gtest/gtest.h>

#include <vector>

using namespace timberdiaphragm;

namespace {

struct Wall {
    float xa, ya, xe, ye;
};

Model plan(float bx, float by, const std::vector<Wall>& walls)
{
    Model m;
    m.DiaphragmLength = common::Cell(double(bx));
    m.DiaphragmHeight = by;
    m.WallCount = std::int16_t(walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const int w = int(i) + 1;
        m.WallTable(w, 1) = walls[i].xa;
        m.WallTable(w, 2) = walls[i].ya;
        m.WallTable(w, 3) = walls[i].xe;
        m.WallTable(w, 4) = walls[i].ye;
    }
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    return m;
}

} // namespace

TEST(DiaphragmWallLines, CentresRoundToTheMillimetreBeforeTheyAreCompared)
{
    // 2.0004 and 2.0006 round to 2.000 and 2.001: two lines 1 mm apart.
    const Model two = plan(10, 10, {{0, 2.0004f, 3, 2.0004f}, {4, 2.0006f, 6, 2.0006f}});
    EXPECT_EQ(two.WallLineCountX, 2);
    EXPECT_FLOAT_EQ(two.WallLinePositionsX(1), 2.0f);
    EXPECT_FLOAT_EQ(two.WallLinePositionsX(2), 2.001f);
    EXPECT_NEAR(two.WallLineSpansX(1), 0.001, 1e-6);
    // 2.0001 and 2.0004 both round to 2.000: one line of 5 m.
    const Model one = plan(10, 10, {{0, 2.0001f, 3, 2.0001f}, {4, 2.0004f, 6, 2.0004f}});
    EXPECT_EQ(one.WallLineCountX, 1);
    EXPECT_FLOAT_EQ(one.WallLinesX(1, 8), 5.0f);
    EXPECT_EQ(one.WallLineWallCountX(1), 2);
}

TEST(DiaphragmWallLines, ObliqueWallJoinsBothDirections)
{
    const Model m = plan(10, 10, {{0, 2, 3, 2.2f}});
    EXPECT_EQ(m.WallLineCountX, 1);
    EXPECT_EQ(m.WallLineCountY, 1);
    EXPECT_FLOAT_EQ(m.WallLinesX(1, 11), 2.1f);
    EXPECT_FLOAT_EQ(m.WallLinesX(1, 8), 3.0f);
    EXPECT_FLOAT_EQ(m.WallLinesY(1, 10), 1.5f);
    EXPECT_NEAR(m.WallLinesY(1, 9), 0.2, 1e-6);
}

TEST(DiaphragmWallLines, LinesAreNumberedByFirstWallAndPlacedByPosition)
{
    // x walls at y 5, 1 and 5 on a plan 12 x 10.
    const Model m = plan(12, 10, {{0, 5, 4, 5}, {0, 1, 3, 1}, {6, 5, 8, 5}});
    ASSERT_EQ(m.WallLineCountX, 2);
    EXPECT_EQ(m.WallLineSpanCountX, 1);
    EXPECT_EQ(m.WallLineWallCountX(1), 2);
    EXPECT_EQ(m.WallLineWallsX(1, 1), 1);
    EXPECT_EQ(m.WallLineWallsX(1, 2), 3);
    EXPECT_EQ(m.WallLineWallsX(2, 1), 2);
    EXPECT_FLOAT_EQ(m.WallLinesX(1, 8), 6.0f);
    EXPECT_EQ(m.WallLineRankX(1), 2);
    EXPECT_EQ(m.WallLineRankX(2), 1);
    EXPECT_FLOAT_EQ(m.WallLinePositionsX(1), 1.0f);
    EXPECT_FLOAT_EQ(m.WallLinePositionsX(2), 5.0f);
    EXPECT_FLOAT_EQ(m.WallLineLengthsX(1), 3.0f);
    EXPECT_FLOAT_EQ(m.WallLineSpansX(1), 4.0f);
    EXPECT_DOUBLE_EQ(m.OverhangStartX, 1.0);
    EXPECT_DOUBLE_EQ(m.OverhangEndX, 5.0);
    // max(span 4, overhangs 1 and 10 - 5 = 5)
    EXPECT_DOUBLE_EQ(m.GoverningSpanX, 5.0);
    EXPECT_FLOAT_EQ(m.LongestWallLineX, 6.0f);
    EXPECT_EQ(m.WallLineCountY, 0);
}

TEST(DiaphragmWallLines, PlanCornersAndGoverningSpansWithoutWalls)
{
    const Model m = plan(12, 10, {});
    EXPECT_EQ(m.PlanCornerCount, 4);
    const float corners[4][2] = {{0, 0}, {12, 0}, {12, 10}, {0, 10}};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(m.PlanCorners(c, 1), corners[c - 1][0]);
        EXPECT_EQ(m.PlanCorners(c, 2), corners[c - 1][1]);
    }
    EXPECT_EQ(m.PlanMaxX, 12);
    EXPECT_EQ(m.PlanMinY, 0);
    EXPECT_EQ(m.WallLineCountX, 0);
    // No line: bx for direction x, by for direction y.
    EXPECT_DOUBLE_EQ(m.GoverningSpanX, 12.0);
    EXPECT_DOUBLE_EQ(m.GoverningSpanY, 10.0);
}

TEST(DiaphragmWallLines, WallsOnTheEdgeAndHundredWallsInOneLine)
{
    const Model edge = plan(12, 10, {{0, 0, 4, 0}, {6, 0, 10, 0}});
    ASSERT_EQ(edge.WallLineCountX, 1);
    EXPECT_FLOAT_EQ(edge.WallLinesX(1, 8), 8.0f);
    EXPECT_DOUBLE_EQ(edge.OverhangStartX, 0.0);
    EXPECT_DOUBLE_EQ(edge.OverhangEndX, 10.0);

    std::vector<Wall> walls;
    for (int i = 0; i < 100; ++i)
        walls.push_back({float(i) * 0.1f, 3, float(i) * 0.1f + 0.05f, 3});
    const Model full = plan(12, 10, walls);
    ASSERT_EQ(full.WallLineCountX, 1);
    EXPECT_EQ(full.WallLineWallCountX(1), 100);
    EXPECT_EQ(full.WallLineWallsX(1, 100), 100);
}

// The overhang to the edge x = bx is taken from bx as a double, then rounded
// to the millimetre with halves to even: 10,0035 - 0 = 10,0035 gives 10,004,
// where bx's single (10,0034999847) would give 10,003. The edge y = by of
// direction x stays with the single by and the plan corners with singles.
TEST(DiaphragmWallLines, OverhangToTheEdgeBxFromBxItself)
{
    Model m;
    m.DiaphragmLength = common::Cell(10.0035);
    m.DiaphragmHeight = 8;
    m.WallCount = 2;
    const float walls[2][4] = {{0, 0, 0, 4}, {0, 2, 5, 2}};
    for (int w = 1; w <= 2; ++w)
        for (int c = 1; c <= 4; ++c)
            m.WallTable(w, c) = walls[w - 1][c - 1];
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    ASSERT_EQ(m.WallLineCountY, 1);
    EXPECT_DOUBLE_EQ(m.OverhangStartY, 0.0);
    EXPECT_DOUBLE_EQ(m.OverhangEndY, 10.004);
    EXPECT_DOUBLE_EQ(m.GoverningSpanY, 10.004);
    EXPECT_EQ(m.PlanMaxX, 10.0035f);
    ASSERT_EQ(m.WallLineCountX, 1);
    EXPECT_DOUBLE_EQ(m.OverhangEndX, 6.0);
}

TEST(DiaphragmWallLines, GeometryOfAWall)
{
    Model m = plan(12, 10, {{5, 7, 1, 4}});
    EXPECT_FLOAT_EQ(m.WallTable(1, 8), 4.0f);
    EXPECT_FLOAT_EQ(m.WallTable(1, 9), 3.0f);
    EXPECT_FLOAT_EQ(m.WallTable(1, 10), 3.0f);
    EXPECT_FLOAT_EQ(m.WallTable(1, 11), 5.5f);
    // Halves of a millimetre go to the even neighbour.
    EXPECT_DOUBLE_EQ(roundToMillimetre(0.0125), 0.012);
    EXPECT_DOUBLE_EQ(roundToMillimetre(2.0006), 2.001);
}

// Walls take forces only along their own line, so walls whose lines all pass
// through one point take no moment about it: a direction whose loads act off
// that point stops the run, one whose resultant passes it is carried by
// statics. bx 6, by 10: wind in x over by acts at y 5, wind in y over bx at
// x 3.
TEST(DiaphragmWallLines, WallsThroughOnePointStopWhereTheLoadsActOffIt)
{
    struct PointLoad {
        float direction, F, a;
    };
    const struct {
        const char* what;
        std::vector<Wall> walls;
        double wx, wy;
        std::vector<PointLoad> points;
        bool onePoint, stops;
    } cases[] = {
        {"two x walls on y 0, one y wall on x 0", {{0, 0, 2, 0}, {4, 0, 6, 0}, {0, 0, 0, 10}}, 3, 0, {}, true, true},
        {"one x line alone, wind in x off it", {{0, 4, 6, 4}}, 3, 0, {}, true, true},
        {"one x line alone on the wind's centroid", {{0, 5, 6, 5}}, 3, 0, {}, true, false},
        // 30 kN at y 5 and 7,5 kN at y 0 act at y 4: the line's own place.
        {"one x line, a point load brings the centroid onto it", {{0, 4, 6, 4}}, 3, 0, {{1, 7.5f, 0}}, true, false},
        {"one x line alone, no loads", {{0, 4, 6, 4}}, 0, 0, {}, true, false},
        {"one y wall on the wind's centroid", {{3, 0, 3, 10}}, 0, 3, {}, true, false},
        {"one y wall, wind in x that no wall takes", {{3, 0, 3, 10}}, 3, 0, {}, true, true},
        {"x and y lines through both centroids", {{0, 5, 6, 5}, {3, 0, 3, 10}}, 3, 3, {}, true, false},
        {"x line on its centroid, y line off it", {{0, 5, 6, 5}, {0, 0, 0, 10}}, 3, 3, {}, true, true},
        {"x walls on two lines, one y wall", {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}}, 3, 0, {}, false, false},
        {"one x wall, y walls on two lines", {{0, 0, 6, 0}, {0, 0, 0, 10}, {6, 0, 6, 10}}, 3, 0, {}, false, false},
        {"four edge walls", {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}, {6, 0, 6, 10}}, 3, 3, {}, false, false},
        {"no wall", {}, 3, 0, {}, false, false},
        // An oblique wall counts as a line in x and one in y at its centre.
        {"x, y and oblique wall through (0, 0)", {{0, 0, 6, 0}, {0, 0, 0, 10}, {0, 0, 6, 10}}, 3, 0, {}, true, true},
        {"oblique wall 1 cm off (0, 0)", {{0, 0, 6, 0}, {0, 0, 0, 10}, {0, 0.01f, 6, 10}}, 3, 0, {}, false, false},
        {"x, y and oblique wall through (3, 5)", {{0, 5, 6, 5}, {3, 0, 3, 10}, {0, 0, 6, 10}}, 3, 3, {}, true, false},
        {"edge walls and a diagonal",
         {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}, {6, 0, 6, 10}, {0, 0, 6, 10}},
         3,
         0,
         {},
         false,
         false},
        {"two parallel oblique walls", {{0, 0, 3, 5}, {3, 0, 6, 5}}, 3, 0, {}, true, true},
    };
    for (const auto& c : cases) {
        Model m = plan(6, 10, c.walls);
        m.WindPressureX = common::Cell(c.wx);
        m.WindSuctionX = common::Cell(0.0);
        m.WindPressureY = common::Cell(c.wy);
        m.WindSuctionY = 0;
        m.LoadCount = std::int16_t(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            m.LoadTable(int(i) + 1, 1) = c.points[i].direction;
            m.LoadTable(int(i) + 1, 2) = 1;
            m.LoadTable(int(i) + 1, 3) = c.points[i].F;
            m.LoadTable(int(i) + 1, 4) = c.points[i].a;
        }
        EXPECT_EQ(WallLinesMeetInOnePoint(m).onePoint, c.onePoint) << c.what;
        EXPECT_EQ(WallLinesLeaveAnOffsetMoment(m), c.stops) << c.what;
    }
}
