// Force lines of one bar from given end forces and loads (no solver).
#include "frame_fixture.h"

#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/analysis/force_lines.h"
#include "programs/planeframe/analysis/result_inputs.h"

#include <gtest/gtest.h>

using namespace planeframe;
using namespace planeframe::test;

namespace {

// Bar 1 from (0, 0) to (3, 0) unless moved; end forces Na Qa Ma Ne Qe Me.
struct OneBar : testing::Test {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};

    void build(double ex = 3, double ez = 0)
    {
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(ex, ez, 1, 0, 1);
        f.bar(1, 2);
        ComputeBarGeometry(m);
        AllocateResultArrays(m);
    }
    void ends(std::array<double, 6> v)
    {
        for (int k = 1; k <= 6; ++k)
            m.BarEndForces(1, k, 1) = Cell(v[std::size_t(k - 1)]);
    }
    void compute() { ComputeInternalForceLines(a, 1); }
    double ML(int i) const { return m.MomentLeft(1, i, 1); }
    double MR(int i) const { return m.MomentRight(1, i, 1); }
    double QL(int i) const { return m.ShearLeft(1, i, 1); }
    double QR(int i) const { return m.ShearRight(1, i, 1); }
    double NL(int i) const { return m.NormalLeft(1, i, 1); }
    float NR(int i) const { return m.NormalRight(1, i, 1); }
};

} // namespace

TEST_F(OneBar, WorkedBeam)
{
    // L 3 m, q 5 kN/m, Qa 7.5: M(1) = 7.5 - 2.5 = 5.0, Q(1) = 2.5; M(1.5) = 5.625.
    build();
    ends({0, 7.5, 0, 0, -7.5, 0});
    f.lineLoadZ(1, 1, 5, 5);
    compute();
    EXPECT_NEAR(ML(100), 5.0, 1e-5);
    EXPECT_NEAR(MR(100), 5.0, 1e-5);
    EXPECT_NEAR(QL(100), 2.5, 1e-5);
    EXPECT_NEAR(ML(150), 5.625, 1e-5);
    EXPECT_EQ(QR(150), 0.0f);
    EXPECT_FLOAT_EQ(m.BarPointX(100, 1), 1.0f);
    EXPECT_FLOAT_EQ(m.BarPointX(300, 1), 3.0f);
    EXPECT_EQ(QR(300), 0.0f);
    EXPECT_FLOAT_EQ(QL(300), -7.5f);
}

TEST_F(OneBar, WithoutLoadsTheLineIsLinearAndTheNormalForceMovesInward)
{
    build();
    ends({12, 2, -3, 12, 2, 3});
    compute();
    for (int i : {1, 77, 299}) {
        EXPECT_NEAR(ML(i), -3 + 2 * 0.01 * i, 1e-5) << i;
        EXPECT_FLOAT_EQ(QR(i), 2.0f) << i;
        EXPECT_FLOAT_EQ(NL(i), 12.0f) << i;
    }
    EXPECT_EQ(NL(0), 0.0f);
    EXPECT_FLOAT_EQ(NR(0), 12.0f);
    EXPECT_FLOAT_EQ(NL(300), 12.0f);
    EXPECT_EQ(NR(300), 0.0f);
    EXPECT_FLOAT_EQ(ML(0), -3.0f);
    EXPECT_FLOAT_EQ(MR(0), -3.0f);
    EXPECT_FLOAT_EQ(ML(300), 3.0f);
}

namespace {

struct PointCase {
    double a;
    bool jumpsAt100; // within 0.001 m of x = 1 m
};

class PointForcePlace : public OneBar, public testing::WithParamInterface<PointCase> {};

} // namespace

TEST_P(PointForcePlace, JumpStaysWhereTheForceIs)
{
    build();
    ends({0, 0, 0, 0, 0, 0});
    f.pointLoadZ(1, 1, GetParam().a, 10);
    compute();
    EXPECT_EQ(QL(99), 0.0f);
    EXPECT_EQ(QR(99), 0.0f);
    if (GetParam().jumpsAt100) {
        EXPECT_EQ(QL(100), 0.0f);
        EXPECT_FLOAT_EQ(QR(100), -10.0f);
    } else {
        EXPECT_FLOAT_EQ(QL(100), -10.0f); // passed between points 99 and 100
        EXPECT_FLOAT_EQ(QR(100), -10.0f);
    }
    EXPECT_FLOAT_EQ(QL(101), -10.0f);
    EXPECT_NEAR(ML(200), -10 * (2 - GetParam().a), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(NearPoint100, PointForcePlace,
                         testing::Values(PointCase{1.0, true}, PointCase{1.0005, true}, PointCase{0.9995, true},
                                         PointCase{0.995, false}));

TEST_F(OneBar, PointMomentAndForcesAlongAndAcross)
{
    // On a bar at 45 degrees: a moment jumps M only; a force across the bar
    // drops Q by its value; one along the bar drops N only.
    build(3, 3);
    ends({0, 0, 0, 0, 0, 0});
    const double L = m.BarLength(1).num();
    auto at = [&](int i) { return double(float(i * L / ResultPoints)); };
    int j = f.barLoad(1, 1, 3, 1);
    m.BarLoadX(1, j) = Cell(at(100));
    m.BarLoadMoment(1, j) = 4.0f;
    const double c = m.BarCos(1).num(), s = m.BarSin(1).num();
    j = f.barLoad(1, 1, 2, 3);
    m.BarLoadX(1, j) = Cell(at(200));
    m.BarLoadPEntered(1, j) = Cell(6.0);
    m.BarLoadPx(1, j) = Cell(s * 6);
    m.BarLoadPz(1, j) = Cell(c * 6);
    j = f.barLoad(1, 1, 2, 4);
    m.BarLoadX(1, j) = Cell(at(250));
    m.BarLoadPEntered(1, j) = Cell(8.0);
    m.BarLoadPx(1, j) = Cell(c * 8);
    m.BarLoadPz(1, j) = Cell(s * 8);
    compute();
    EXPECT_EQ(ML(100), 0.0f);
    EXPECT_FLOAT_EQ(MR(100), 4.0f);
    EXPECT_EQ(QR(100), 0.0f);
    EXPECT_FLOAT_EQ(QR(200), -6.0f);
    EXPECT_EQ(NR(200), 0.0f);
    const double d = at(220) - at(200);
    EXPECT_NEAR(ML(220), 4 - 6 * d, 1e-4);
    EXPECT_EQ(NL(250), 0.0f);
    EXPECT_FLOAT_EQ(NR(250), -8.0f);
    EXPECT_NEAR(MR(250), ML(250), 1e-5);
    EXPECT_FLOAT_EQ(QR(250), -6.0f);
}

TEST_F(OneBar, LoadsThatDoNotActAlongTheBar)
{
    // A horizontal line load on a horizontal bar, a temperature load and
    // point forces at a = 0 and beyond the end change nothing.
    build();
    ends({0, 1, 0, 0, 1, 3});
    int j = f.barLoad(1, 1, 1, 1);
    m.BarLoadQxStart(1, j) = m.BarLoadQxEnd(1, j) = Cell(7.0);
    j = f.barLoad(1, 1, 4, 1);
    m.BarLoadPEntered(1, j) = Cell(30.0);
    f.pointLoadZ(1, 1, 0, 5);
    f.pointLoadZ(1, 1, 3, 5);
    compute();
    for (int i : {1, 150, 299}) {
        EXPECT_FLOAT_EQ(QL(i), 1.0f) << i;
        EXPECT_NEAR(MR(i), 0.01 * i, 1e-5) << i;
        EXPECT_EQ(NR(i), 0.0f) << i;
    }
}

TEST_F(OneBar, TinyValuesBecomeZero)
{
    build();
    ends({0.004, 0.0049, 0.006, 0, 0, 0});
    compute();
    EXPECT_EQ(NR(0), 0.0f);
    EXPECT_EQ(QR(0), 0.0f);
    EXPECT_FLOAT_EQ(MR(0), 0.006f);
}

TEST_F(OneBar, LinesKeepTheDoublesButTheRightNormalForceIsASingle)
{
    // No loads, Qa = Na = 1/3 kN on 3 m: x(100) = 1 m and x(200) = 2 m are
    // exact, so M = Qa x = 1/3 and 2/3 kNm, Q = N = 1/3 kN; a single holds
    // 1/3 only to about 1e-8.
    build();
    const double third = 1.0 / 3.0;
    ends({third, third, 0, third, third, 1});
    compute();
    for (int i : {100, 200}) {
        const double M = third * (i / 100);
        EXPECT_NEAR(ML(i), M, 1e-12 * M) << i;
        EXPECT_NEAR(MR(i), M, 1e-12 * M) << i;
        EXPECT_NEAR(QL(i), third, 1e-12 * third) << i;
        EXPECT_NEAR(QR(i), third, 1e-12 * third) << i;
        EXPECT_NEAR(NL(i), third, 1e-12 * third) << i;
        EXPECT_EQ(NR(i), float(third)) << i;
    }
    EXPECT_NEAR(ML(300), 1.0, 1e-12);
    // The left normal force at the end takes the single right of point 299.
    EXPECT_EQ(NL(300), double(float(third)));
    EXPECT_EQ(NR(0), float(third));
}

TEST_F(OneBar, TheZeroLimitIsComparedInTheLinesPrecision)
{
    // The single nearest to 0.005 lies just below it: as a double it is cut,
    // as the right normal force's single it stays.
    build();
    const float nearest = 0.005f; // 0.004999999888241291046142578125
    const double v = double(nearest);
    ends({v, v, v, v, v, v});
    compute();
    EXPECT_EQ(MR(0), 0.0);
    EXPECT_EQ(ML(300), 0.0);
    EXPECT_EQ(QL(150), 0.0);
    EXPECT_EQ(NL(150), 0.0);
    EXPECT_EQ(NR(150), nearest);
    EXPECT_EQ(NR(0), nearest);
}

TEST_F(OneBar, BarOfLengthZeroHoldsTheStartValues)
{
    build(0, 0);
    ends({5, 2, 1, 5, 2, 1});
    f.lineLoadZ(1, 1, 5, 5);
    compute();
    EXPECT_EQ(m.BarPointX(150, 1), 0.0f);
    EXPECT_FLOAT_EQ(ML(150), 1.0f);
    EXPECT_FLOAT_EQ(QL(150), 2.0f);
    EXPECT_FLOAT_EQ(NL(150), 5.0f);
}

TEST_F(OneBar, PositionsStayRightFromSlotToSlot)
{
    // Stored once in a run and kept, they follow a fresh array and a new
    // length: x(100) = 100 / 300 * L.
    build();
    ends({0, 7.5, 0, 0, -7.5, 0});
    compute();
    EXPECT_FLOAT_EQ(m.BarPointX(100, 1), 1.0f);
    AllocateResultArrays(m);
    ends({0, 7.5, 0, 0, -7.5, 0});
    ComputeInternalForceLines(a, 2);
    EXPECT_FLOAT_EQ(m.BarPointX(100, 1), 1.0f);
    EXPECT_FLOAT_EQ(m.BarPointX(300, 1), 3.0f);
    m.NodeX(2) = Cell(6.0);
    ComputeBarGeometry(m);
    compute();
    EXPECT_FLOAT_EQ(m.BarPointX(100, 1), 2.0f);
    EXPECT_FLOAT_EQ(m.BarPointX(300, 1), 6.0f);
}

TEST(SlotBarLoadsTest, GroupedPerBarInTheirOrder)
{
    // Loads on bar 2, 1, 2 and on a bar that is not there: bar 2 keeps its
    // two in their order, the foreign one belongs to no bar.
    Frame f;
    f.section();
    for (int k = 0; k < 4; ++k)
        f.node(k, 0);
    f.bar(1, 2);
    f.bar(2, 3);
    f.bar(3, 4);
    f.lineLoadZ(1, 2, 1, 1);
    f.pointLoadZ(1, 1, 0.5, 2);
    f.pointLoadZ(1, 2, 0.25, 3);
    f.lineLoadZ(1, 7, 4, 4);
    const SlotBarLoads s = readSlotBarLoads(f.m, 1);
    ASSERT_EQ(s.records.size(), 4u);
    auto of = [&](int b) { return std::vector<int>(s.of(b).begin(), s.of(b).end()); };
    EXPECT_EQ(of(1), std::vector<int>{1});
    EXPECT_EQ(of(2), (std::vector<int>{0, 2}));
    EXPECT_TRUE(of(3).empty());
    EXPECT_TRUE(of(7).empty());
    EXPECT_TRUE(of(-1).empty());
    EXPECT_EQ(s.records[2].x, 0.25);
    EXPECT_EQ(s.records[2].pz, 3.0);
    EXPECT_EQ(s.records[3].qza, 4.0);
}
