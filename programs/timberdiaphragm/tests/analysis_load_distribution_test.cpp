#include "programs/timberdiaphragm/analysis/load_distribution.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace timberdiaphragm;

namespace {

struct PointLoad {
    float F, a;
};

// Walls given as (position across, start, end, ...) along the direction's
// walls: for x, walls from (start, position) to (end, position) on a plan
// 12 x `strip`; for y the same plan turned, strip x `12`.
struct Plan {
    float strip = 10;
    std::vector<std::array<float, 3>> walls; // position, start, end
    double q = 0;
    std::vector<PointLoad> points;
    std::int16_t laying = 1;
};

Model prepare(const Plan& p, std::int16_t direction)
{
    Model m;
    const bool x = direction == DirectionX;
    m.DiaphragmLength = common::Cell(x ? 12.0 : double(p.strip));
    m.DiaphragmHeight = x ? p.strip : 12.0f;
    m.WallCount = std::int16_t(p.walls.size());
    for (std::size_t i = 0; i < p.walls.size(); ++i) {
        const int w = int(i) + 1;
        const auto& [pos, a, e] = p.walls[i];
        const float xa = x ? a : pos, ya = x ? pos : a, xe = x ? e : pos, ye = x ? pos : e;
        m.WallTable(w, 1) = xa;
        m.WallTable(w, 2) = ya;
        m.WallTable(w, 3) = xe;
        m.WallTable(w, 4) = ye;
    }
    // Pressure and suction act together: split the load between them.
    if (x) {
        m.WindPressureX = common::Cell(p.q * 2 / 3);
        m.WindSuctionX = common::Cell(p.q / 3);
    } else {
        m.WindPressureY = common::Cell(p.q * 2 / 3);
        m.WindSuctionY = float(p.q / 3);
    }
    m.LoadCount = std::int16_t(p.points.size());
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        const int row = int(i) + 1;
        m.LoadTable(row, 1) = x ? 1.0f : 2.0f;
        m.LoadTable(row, 2) = 1;
        m.LoadTable(row, 3) = p.points[i].F;
        m.LoadTable(row, 4) = p.points[i].a;
    }
    m.LayingDirection = x ? p.laying : std::int16_t(p.laying <= 2 ? p.laying + 2 : p.laying - 2);
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    return m;
}

// The distribution of one direction as the calculation runs it.
DistributionResults distribute(const Model& m, std::int16_t direction)
{
    DistributionResults r;
    DimensionWallResultArrays(r);
    const int lines = direction == DirectionX ? m.WallLineCountX : m.WallLineCountY;
    if (lines == 1)
        direction == DirectionX ? CalcSingleWallLineCaseX(m, r) : CalcSingleWallLineCaseY(m, r);
    else
        EXPECT_EQ(RunFrameModelSequence(m, direction, r), FrameSolveStatus::Solved);
    return r;
}

struct Outcome {
    double Md, Vd, edge, e, Mk;
    std::vector<double> lineForces; // by line number
};

Outcome outcome(const DistributionResults& r, std::int16_t direction, int lines)
{
    const bool x = direction == DirectionX;
    Outcome o{x ? r.DiaphragmMomentX : r.DiaphragmMomentY, x ? r.DiaphragmShearX : r.DiaphragmShearY,
              x ? r.EdgeRibForceX : r.EdgeRibForceY,       x ? r.OffsetEccentricityX : r.OffsetEccentricityY,
              x ? r.OffsetMomentX : r.OffsetMomentY,       {}};
    for (int l = 1; l <= lines; ++l)
        o.lineForces.push_back(x ? r.WallLineForcesX(l) : r.WallLineForcesY(l));
    return o;
}

struct StaticsCase {
    const char* name;
    Plan plan;
    Outcome expected;
};

// Worked by hand: reactions from equilibrium of the strip, moments and shears
// of the beam with its overhangs, design values × 1.5.
const StaticsCase kStaticsCases[] = {
    // Span 6 with overhangs 2: M = 3·36/8 − 3·4/2 = 7.5, V = 9, R = 15 each.
    {"two lines, symmetric", {10, {{2, 0, 4}, {8, 0, 4}}, 3, {}, 1}, {11.25, 13.5, 22.5, 0, 0, {15, 15}}},
    {"two lines, ribs across", {10, {{2, 0, 4}, {8, 0, 4}}, 3, {}, 3}, {11.25, 13.5, 0, 0, 0, {15, 15}}},
    // R2 = 20·5/6, support moment 2·4²/2 = 16, V = 20/6 − 12; walls at 2.0,
    // loads at 5.0: e = 3, M,k = 60.
    {"two lines, end overhang", {10, {{0, 0, 4}, {6, 0, 2}}, 2, {}, 1}, {24, 13, 25, 3, 60, {10.0 / 3, 50.0 / 3}}},
    {"two lines, ribs across", {10, {{0, 0, 4}, {6, 0, 2}}, 2, {}, 3}, {24, 13, 5, 3, 60, {10.0 / 3, 50.0 / 3}}},
    // Overhangs 3 and 7: M1 = 6.75, M2 = 36.75 + 4·5 = 56.75, V2 = 10.5 + 4;
    // P = 19, S = 75 + 32: centroid 5.6316, e = 2.6316.
    {"one line inside", {10, {{3, 0, 4}}, 1.5, {{4, 8}}, 1}, {85.125, 21.75, 0, 2.631579, 50, {19}}},
    // The line on the edge: M2 = 2·100/2, V2 = 20, and 5 kN at the line;
    // P = 25, S = 100: centroid 4.
    {"one line on the edge, load at the line", {10, {{0, 0, 4}}, 2, {{5, 0}}, 1}, {150, 30, 37.5, 4, 100, {25}}},
    // A load before the edge (a = −1, only from a file) lies on neither
    // overhang: M2 = 100, V2 = 20, line force 20; it still enters the
    // resultant: P = 25, S = 100 − 5 = 95, centroid 3.8, M,k = 95.
    {"one line on the edge, load before the edge", {10, {{0, 0, 4}}, 2, {{5, -1}}, 1}, {150, 30, 30, 3.8, 95, {20}}},
    // 6 kN at the strip end, overhangs 2: R2 = 6·8/6, R1 = −2; M = 6·2 = 12,
    // V = 6.
    {"point load at the strip end", {10, {{2, 0, 4}, {8, 0, 4}}, 0, {{6, 10}}, 1}, {18, 9, 12, 5, 30, {2, 8}}},
    {"point load at the end line", {10, {{0, 0, 4}, {10, 0, 4}}, 0, {{6, 10}}, 1}, {0, 0, 9, 5, 30, {0, 6}}},
};

} // namespace

TEST(DiaphragmLoadDistribution, StaticsCasesInBothDirections)
{
    for (const StaticsCase& c : kStaticsCases)
        for (std::int16_t d : {DirectionX, DirectionY}) {
            const Model m = prepare(c.plan, d);
            const int lines = int(c.expected.lineForces.size());
            ASSERT_EQ(d == DirectionX ? m.WallLineCountX : m.WallLineCountY, lines) << c.name;
            const Outcome o = outcome(distribute(m, d), d, lines);
            const std::string where = std::string(c.name) + (d == DirectionX ? " (x)" : " (y)");
            EXPECT_NEAR(o.Md, c.expected.Md, 1e-3) << where;
            EXPECT_NEAR(o.Vd, c.expected.Vd, 1e-3) << where;
            EXPECT_NEAR(o.edge, c.expected.edge, 1e-3) << where;
            EXPECT_NEAR(o.e, c.expected.e, 1e-5) << where;
            EXPECT_NEAR(o.Mk, c.expected.Mk, 1e-3) << where;
            for (int l = 0; l < lines; ++l)
                EXPECT_NEAR(o.lineForces[std::size_t(l)], c.expected.lineForces[std::size_t(l)], 1e-3)
                    << where << " line " << l + 1;
        }
}

TEST(DiaphragmLoadDistribution, TwoLinesGiveTheStaticsWhateverTheirStiffness)
{
    // Lines at y 0 and 6 under 2 kN/m on 10 m: 10/3 and 50/3 kN, however the
    // wall lengths (the spring stiffnesses) compare.
    for (const auto& [first, second] : {std::pair{4.0f, 2.0f}, {0.5f, 12.0f}, {12.0f, 0.25f}}) {
        const Model m = prepare({10, {{0, 0, first}, {6, 0, second}}, 2, {}, 1}, DirectionX);
        const DistributionResults r = distribute(m, DirectionX);
        EXPECT_NEAR(r.WallLineForcesX(1), 10.0 / 3, 1e-4) << first << " / " << second;
        EXPECT_NEAR(r.WallLineForcesX(2), 50.0 / 3, 1e-4) << first << " / " << second;
        EXPECT_NEAR(r.DiaphragmMomentX, 24.0, 1e-4);
    }
}

TEST(DiaphragmLoadDistribution, ThreeLinesShareByStripAndWallStiffness)
{
    // Values of an independent beam-on-springs model: strip EI 2e10 kNm²,
    // each line a spring of 1.2e7 · L(k)/L(1) kN/m, under 2 kN/m.
    struct Case {
        float strip;
        std::vector<std::array<float, 3>> walls;
        std::array<double, 3> forces;
    };
    const Case cases[] = {
        {10, {{0, 0, 4}, {5, 0, 4}, {10, 0, 4}}, {6.6426, 6.7149, 6.6426}},
        {10, {{0, 0, 2}, {5, 0, 4}, {10, 0, 2}}, {4.9846, 10.0309, 4.9846}},
        {20, {{0, 0, 4}, {10, 0, 4}, {20, 0, 4}}, {12.969, 14.063, 12.969}},
    };
    for (const Case& c : cases) {
        const Model m = prepare({c.strip, c.walls, 2, {}, 1}, DirectionX);
        const DistributionResults r = distribute(m, DirectionX);
        for (int l = 1; l <= 3; ++l)
            EXPECT_NEAR(r.WallLineForcesX(l), c.forces[std::size_t(l - 1)], 1e-3) << c.strip << " line " << l;
    }
}

TEST(DiaphragmLoadDistribution, LineForceIsSharedByWallLength)
{
    // Line y = 0 of walls 2 m and 6 m, line y = 10 of one 8 m wall: 8 kN/m on
    // 10 m gives 40 kN to each line; both lines lie on the edges.
    const Model m = prepare({10, {{0, 0, 2}, {0, 4, 10}, {10, 0, 8}}, 8, {}, 3}, DirectionX);
    const DistributionResults r = distribute(m, DirectionX);
    EXPECT_NEAR(r.WallLoadsX(1), 10.0, 1e-3);
    EXPECT_NEAR(r.WallLoadsX(2), 30.0, 1e-3);
    EXPECT_NEAR(r.WallLoadsX(3), 40.0, 1e-3);
    EXPECT_NEAR(r.EdgeRibForceX, 60.0, 1e-3);
    // The strip's lines carry the design values.
    const FrameSolution& s = r.FrameX.solution;
    EXPECT_NEAR(s.MomentLeft(150, 1), 1.5 * 8 * 100 / 8.0, 1e-3);
}

TEST(DiaphragmLoadDistribution, HundredWallLinesWithOverhangsFitTheArrays)
{
    // Lines at 0.5, 1.5, ... 99.5 on 100 m: 202 nodes and 201 members.
    Plan p;
    p.strip = 100;
    p.q = 1;
    for (int i = 0; i < 100; ++i)
        p.walls.push_back({float(i) + 0.5f, 0, 4});
    const Model m = prepare(p, DirectionX);
    ASSERT_EQ(m.WallLineCountX, 100);
    const DistributionResults r = distribute(m, DirectionX);
    EXPECT_EQ(r.FrameX.model.NodeCount, 202);
    EXPECT_EQ(r.FrameX.model.MemberCount, 201);
    double total = 0;
    for (int l = 1; l <= 100; ++l)
        total += r.WallLineForcesX(l);
    EXPECT_NEAR(total, 100.0, 1e-2);
}

TEST(DiaphragmLoadDistribution, WallOnTheFarEdgeIsFoundWhateverTheBinaryValueOfBx)
{
    // bx 10.3 as the input box gives it (a double), walls at x 0 and 10.3 as
    // the wall table holds them (singles); ribs in x, so for wind in y only
    // the edge lines count. 2 kN/m and 6 kN at 9.3 m: the far line takes
    // 2 · 10.3 / 2 + 6 · 9.3 / 10.3 kN.
    Model m;
    m.DiaphragmLength = common::Cell(10.3);
    m.DiaphragmHeight = 12;
    const float walls[2][4] = {{0, 0, 0, 4}, {10.3f, 0, 10.3f, 8}};
    m.WallCount = 2;
    for (int w = 1; w <= 2; ++w)
        for (int c = 1; c <= 4; ++c)
            m.WallTable(w, c) = walls[w - 1][c - 1];
    m.WindPressureY = common::Cell(2.0);
    m.LoadCount = 1;
    m.LoadTable(1, 1) = 2;
    m.LoadTable(1, 2) = 1;
    m.LoadTable(1, 3) = 6;
    m.LoadTable(1, 4) = 9.3f;
    m.LayingDirection = 1;
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    const DistributionResults r = distribute(m, DirectionY);
    const double far = 10.3 + 6 * 9.3 / 10.3;
    EXPECT_NEAR(r.WallLineForcesY(2), far, 1e-3);
    EXPECT_NEAR(r.EdgeRibForceY, 1.5 * far, 1e-3);
}
