/*
 * Checks the column deflections against closed beam formulas: their size, where the peak lies, the
 * cantilever's line and the envelope under variable load. The tests fill the loads of a Column,
 * analyse it and pass the result to one of two deflection calculations, which deflect() chooses
 * between. The last test runs both on one analysis to show that its moment lines stay unchanged.
 */
#include "design_test_support.h"

#include <gtest/gtest.h>

using namespace steelcolumn;
using namespace steelcolumn::test;

namespace {

// IPE 200, E 21000 kN/cm²: E·Iz = 298,977 kNm², E·Iy = 4080,657 kNm²; H 4 m.
constexpr double kEIz = 21000 * 142.37e-4, kEIy = 21000 * 1943.17e-4, kH4 = 256, kH3 = 64, kH2 = 16;

void deflect(Column& c)
{
    // Has to run first: it copies SystemKind and HeldAtHeadOnly from c.loads to c.in, where the
    // branch below reads them.
    c.analyse();
    if (c.in.SystemKind == 2 && c.in.HeldAtHeadOnly)
        ComputeProppedCantileverDeflections(c.d, c.in, c.a);
    else
        ComputeDeflections(c.d, c.in, c.a);
}

} // namespace

// Beam tables: the largest deflection in cm (100 · kNm³ / kNm²).
TEST(Deflections, AgainstBeamFormulas)
{
    struct Case {
        const char* what;
        int system, restraint;
        std::vector<NodeLoadRow> nodes;
        std::vector<BarLoadRow> bars;
        // Expected peaks in y and z; the first row gives 100 · 5 · 2 · 256 / (384 · 4080,657) =
        // 0,163 cm in z.
        double fy, fz;
    } cases[] = {
        {"pendulum, uniform wind in z", 1, 1, {}, {{2, 2, 2, 2, 2, 0, 0}}, 0, 100 * 5 * 2 * kH4 / (384 * kEIy)},
        {"pendulum, centric load only", 1, 1, {{1, 1, 1, 100, 0, 0}}, {}, 0, 0},
        {"pendulum, triangle to the head", 1, 1, {}, {{3, 1, 1, 0, 3, 0, 0}}, 100 * 0.006522 * 3 * kH4 / kEIz, 0},
        {"Euler 3, no load", 4, 1, {}, {}, 0, 0},
        {"cantilever, uniform load", 2, 1, {}, {{2, 1, 1, 1, 1, 0, 0}}, 100 * kH4 / (8 * kEIz), 0},
        {"cantilever, head force", 2, 1, {{1, 2, 1, 1, 0, 0}}, {}, 100 * kH3 / (3 * kEIz), 0},
        {"cantilever, head moment", 2, 1, {{2, 3, 1, 1, 0, 0}}, {}, 0, 100 * kH2 / (2 * kEIy)},
        // Clamped at the foot, held at the head: 0,005416·q·H⁴/EI (≈ 1/185).
        {"held at the head in y", 2, 2, {}, {{2, 1, 1, 1, 1, 0, 0}, {2, 2, 1, 1, 1, 0, 0}},
         100 * 0.0054159 * kH4 / kEIz, 100 * kH4 / (8 * kEIy)},
        {"held at the head in z", 2, 3, {}, {{2, 1, 1, 1, 1, 0, 0}, {2, 2, 1, 1, 1, 0, 0}},
         100 * kH4 / (8 * kEIz), 100 * 0.0054159 * kH4 / kEIy},
    };
    for (const Case& t : cases) {
        Column c(4, t.system);
        c.loads.nodeLoads = t.nodes;
        c.loads.barLoads = t.bars;
        c.loads.HeadRestraint = t.restraint;
        // Restraint 2 or 3 holds the head in y or z, which sends the cantilever rows to the
        // propped calculation.
        c.loads.HeldAtHeadOnly = t.restraint != 1;
        deflect(c);
        // 0,2 % of the expected value; the 1e-6 keeps a usable tolerance where 0 is expected.
        EXPECT_NEAR(c.d.MaxDeflectionY, t.fy, 0.002 * t.fy + 1e-6) << t.what;
        EXPECT_NEAR(c.d.MaxDeflectionZ, t.fz, 0.002 * t.fz + 1e-6) << t.what;
    }
}

TEST(Deflections, TriangleLoadPeaksAboveMidHeight)
{
    for (bool toHead : {true, false}) {
        Column c(4);
        c.loads.barLoads = {{3, 1, 1, toHead ? 0.0 : 3.0, toHead ? 3.0 : 0.0, 0, 0}};
        deflect(c);
        int at = 0;
        // The peak lies nearer the heavier end, so the pendulum column's points count from the
        // foot.
        for (int i = 0; i <= kLinePoints; ++i)
            if (std::fabs(c.d.DeflectionEnvelope(i, 2)) > std::fabs(c.d.DeflectionEnvelope(at, 2)))
                at = i;
        // ξ = 0,519 with the load growing to the head, 0,481 otherwise.
        EXPECT_NEAR(at / 500.0, toHead ? 0.519 : 0.481, 0.003) << toHead;
    }
}

TEST(Deflections, CantileverLinesAndVariableParts)
{
    // Wind in y, 1 kN/m: the head (point 0) moves, the foot stays; the
    // variable set adds its part to one side of the envelope only.
    Column c(4, 2);
    c.loads.barLoads = {{2, 1, 2, 1, 1, 0, 0}};
    deflect(c);
    // 25600 / (8 · 298,977) = 10,70 cm; the sign is left open.
    EXPECT_NEAR(std::fabs(c.d.CantileverDeflectionLines(0, 2)), 100 * kH4 / (8 * kEIz), 0.02);
    EXPECT_NEAR(c.d.CantileverDeflectionLines(500, 2), 0, 1e-4);
    const float low = c.d.DeflectionEnvelope(0, 1), high = c.d.DeflectionEnvelope(0, 2);
    // Exactly one side may be 0: both at 0 or both moved fails.
    EXPECT_TRUE((low == 0) != (high == 0)) << low << " " << high;
}

TEST(Deflections, LeaveTheMomentLinesAsTheyCame)
{
    Column c(4, 2);
    c.loads.HeadRestraint = 2;
    c.loads.HeldAtHeadOnly = true;
    c.loads.nodeLoads = {{1, 1, 1, 100, 2, 3}};
    c.loads.barLoads = {{2, 1, 1, 1, 1, 0, 0}, {4, 2, 2, 1, 2, 1, 2}};
    c.analyse();
    // A copy taken before the calculations, as they receive c.a itself.
    const common::Array<float, 3> before = c.a.ForceLineM;
    ComputeProppedCantileverDeflections(c.d, c.in, c.a);
    ComputeDeflections(c.d, c.in, c.a);
    for (int s = 1; s <= 8; ++s)
        for (int p = 0; p <= kLinePoints; p += 50)
            EXPECT_EQ(c.a.ForceLineM(p, 1, s), before(p, 1, s)) << s << " " << p;
}
