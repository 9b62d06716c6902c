#include "analysis_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace columns {

using testing::column;
using testing::solvedToReactions;

namespace {

constexpr double kTol = 1e-4;

} // namespace

TEST(ColumnFieldLines, PendulumWithAHeadLoad)
{
    ColumnInput in = column(1, 4);
    in.nodeLoads = {{1, 2, 1, 6, 0, 0}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.SupportForces(1, 1), 0, kTol);
    EXPECT_NEAR(a.SupportForces(2, 1), 6, kTol);
    for (int p : {0, 1, 250, 499})
        EXPECT_NEAR(a.ForceLineV(p, 1, 1), 0, kTol) << p;
    EXPECT_NEAR(a.ForceLineV(500, 1, 1), -6, kTol);
    for (int p : {0, 250, 500})
        EXPECT_NEAR(a.ForceLineM(p, 1, 1), 0, kTol);
    EXPECT_NEAR(a.SupportReactions(2, 2, 1, 1), 6, kTol);
    EXPECT_EQ(a.SupportReactions(1, 3, 2, 1), 0.0);
}

TEST(ColumnFieldLines, EulerCaseThreeUnderAUniformLoad)
{
    // Propped cantilever, q = 2 kN/m, L = 4 m: qL²/8 = 4, 5qL/8 = 5, 3qL/8 = 3.
    ColumnInput in = column(4, 4);
    in.barLoads = {{2, 1, 1, 2, 2, 0, 4}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.ForceLineM(0, 1, 1), -4, kTol);
    EXPECT_NEAR(a.SupportForces(1, 1), 5, kTol);
    EXPECT_NEAR(a.SupportForces(2, 1), 3, kTol);
    EXPECT_NEAR(a.ForceLineV(0, 1, 1), 5, kTol);
    EXPECT_NEAR(a.ForceLineV(500, 1, 1), -3, kTol);
    // Largest span moment 9qL²/128 = 2.25 at 5L/8 = point 312.5.
    EXPECT_NEAR(a.ForceLineM(312, 1, 1), 2.25, 1e-3);
    EXPECT_NEAR(a.ForceLineM(500, 1, 1), 0, kTol);
    // The clamping moment is taken as a magnitude.
    EXPECT_NEAR(a.SupportReactions(1, 3, 2, 1), 4, kTol);
}

TEST(ColumnFieldLines, PendulumWithAHeadMoment)
{
    ColumnInput in = column(1, 4);
    in.nodeLoads = {{2, 2, 2, 8, 0, 0}};
    const ColumnAnalysis a = solvedToReactions(in);
    for (int p : {0, 250, 500})
        EXPECT_NEAR(a.ForceLineV(p, 1, 2), -2, kTol);
    EXPECT_NEAR(a.ForceLineM(0, 1, 2), 0, kTol);
    EXPECT_NEAR(a.ForceLineM(250, 1, 2), -4, kTol);
    EXPECT_NEAR(a.ForceLineM(500, 1, 2), -8, kTol);
}

TEST(ColumnFieldLines, ALinePointAtAPointLoadCarriesTheShearBelowIt)
{
    // 10 kN at 1,3 m of 5 m, the distance as the load table holds it: point
    // 130 lies at the load and takes the shear below it, (1 − 1,3/5)·10 = 7,4;
    // point 131 the shear above it, −1,3/5·10 = −2,6.
    ColumnInput in = column(1, 5);
    in.barLoads = {{1, 1, 1, 10, 0, double(1.3f), 0}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.ForceLineV(129, 1, 1), 7.4, kTol);
    EXPECT_NEAR(a.ForceLineV(130, 1, 1), 7.4, kTol);
    EXPECT_NEAR(a.ForceLineV(131, 1, 1), -2.6, kTol);
    // M = 7,4·1,3 = 9,62 at the load.
    EXPECT_NEAR(a.ForceLineM(130, 1, 1), 9.62, 1e-3);
}

// 10 kN on a 5 m column, a line point exactly at the load. On the field the
// point takes the shear below the load, β·P: impact at 1,2 m, (1 − 1,2/5)·10
// = 7,6, above it −1,2/5·10 = −2,4. On the free cantilever, lines built from
// the head, the point at the load takes nothing of it: a table load at 0,7 m
// (a′ = 4,3 m from the head) and an impact at 1,3 m (a′ = 3,7 m) leave 0 at
// their points 70 and 130, the points below carry P.
TEST(ColumnLines, ALinePointAtALoad)
{
    auto impact = [](int system, double height, bool inY) {
        ColumnInput in = column(system, 5);
        (inY ? in.ImpactLoadY : in.ImpactLoadZ) = 10;
        (inY ? in.ImpactHeightY : in.ImpactHeightZ) = height;
        return in;
    };
    ColumnInput tableLoad = column(2, 5);
    tableLoad.barLoads = {{1, 1, 1, 10, 0, double(0.7f), 0}};
    const struct {
        const char* name;
        ColumnInput in;
        int set, point;
        double below, at, above;
    } cases[] = {
        {"pendulum, impact in y", impact(1, 1.2, true), 9, 120, 7.6, 7.6, -2.4},
        {"pendulum, impact in z", impact(1, 1.2, false), 10, 120, 7.6, 7.6, -2.4},
        {"cantilever, table load", tableLoad, 1, 70, 10, 0, 0},
        {"cantilever, impact in z", impact(2, 1.3, false), 10, 130, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnAnalysis a = solvedToReactions(c.in);
        EXPECT_NEAR(a.ForceLineV(c.point - 1, 1, c.set), c.below, kTol);
        EXPECT_NEAR(a.ForceLineV(c.point, 1, c.set), c.at, kTol);
        EXPECT_NEAR(a.ForceLineV(c.point + 1, 1, c.set), c.above, kTol);
    }
}

TEST(ColumnFieldLines, PartialUniformLoadEqualsAUniformLoadOnItsLength)
{
    // q = 3 on 1..3 m of 4 m: both reactions 3 kN, midspan moment 3·2 − 3·1²/2 = 4.5.
    ColumnInput in = column(1, 4);
    in.barLoads = {{4, 2, 1, 3, 3, 1, 2}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.SupportForces(1, 5), 3, kTol);
    EXPECT_NEAR(a.SupportForces(2, 5), 3, kTol);
    EXPECT_NEAR(a.ForceLineM(250, 1, 5), 4.5, kTol);
    EXPECT_NEAR(a.ForceLineM(125, 1, 5), 3.0, kTol);
    EXPECT_NEAR(a.ForceLineV(250, 1, 5), 0, kTol);
    EXPECT_NEAR(a.ForceLineV(100, 1, 5), 3, kTol);
}

TEST(ColumnFieldLines, PartialTrapezoidOverTheWholeHeightEqualsTheTrapezoid)
{
    // Clamped foot, triangle 0 → 6 over L = 3: M(foot) = −7qL²/120 = −3.15.
    ColumnInput in = column(4, 3);
    in.barLoads = {{4, 1, 1, 0, 6, 0, 3}, {3, 2, 1, 0, 6, 0, 3}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.ForceLineM(0, 1, 1), -3.15, kTol);
    EXPECT_NEAR(a.ForceLineM(0, 1, 5), -3.15, kTol);
    EXPECT_NEAR(a.SupportForces(1, 1), a.SupportForces(1, 5), kTol);
    // Head reaction of the propped cantilever under a triangle rising to the pin: 11qL/40 = 4.95.
    EXPECT_NEAR(a.SupportForces(2, 1), 4.95, kTol);
}

TEST(ColumnCantileverLines, FreeCantileverCases)
{
    ColumnInput in = column(2, 4);
    in.barLoads = {{2, 1, 1, 2, 2, 0, 4}, {3, 2, 2, 0, 6, 0, 4}};
    in.nodeLoads = {{1, 2, 3, 5, 0, 0}, {2, 3, 4, 7, 0, 0}};
    const ColumnAnalysis a = solvedToReactions(in);
    // Uniform 2 kN/m: −qH²/2 = −16, qH = 8.
    EXPECT_NEAR(a.ForceLineM(0, 1, 1), -16, kTol);
    EXPECT_NEAR(a.ForceLineV(0, 1, 1), 8, kTol);
    EXPECT_NEAR(a.ForceLineV(250, 1, 1), 4, kTol);
    EXPECT_NEAR(a.SupportForces(1, 1), 8, kTol);
    EXPECT_NEAR(a.CantileverFootMoments(1), 16, kTol);
    // Triangle 0 at the foot to 6 at the head: R = q2H/2 = 12, M = q2H²/3 = 32.
    EXPECT_NEAR(a.SupportForces(1, 6), 12, kTol);
    EXPECT_NEAR(a.CantileverFootMoments(6), 32, kTol);
    EXPECT_NEAR(a.ForceLineM(0, 1, 6), -32, 1e-3);
    // Head load 5 kN: linear from −20 to 0, shear 5 up to point 499.
    EXPECT_NEAR(a.ForceLineM(0, 1, 3), -20, kTol);
    EXPECT_NEAR(a.ForceLineM(500, 1, 3), 0, kTol);
    EXPECT_NEAR(a.ForceLineV(499, 1, 3), 5, kTol);
    EXPECT_NEAR(a.ForceLineV(500, 1, 3), 0, kTol);
    // A head moment alone: −M0 everywhere, the head copied from point 499.
    EXPECT_NEAR(a.ForceLineM(0, 1, 8), -7, kTol);
    EXPECT_NEAR(a.ForceLineM(500, 1, 8), -7, kTol);
    // Signed clamping moments: from loads in y about z, from loads in z about y.
    EXPECT_NEAR(a.SupportReactions(1, 3, 2, 1), 16, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 3, 1, 2), 32, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 3, 1, 4), 7, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 2, 2, 2), 12, kTol);
}

TEST(ColumnCantileverLines, PartialTrapezoidFromTheHead)
{
    // 2 → 4 kN/m from 1 m to 3 m on 5 m: R = 6 kN, centroid at 1 + 2·(2·4 + 2)/(3·6) = 2.111 m.
    ColumnInput in = column(2, 5);
    in.barLoads = {{4, 1, 1, 2, 4, 1, 2}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.SupportForces(1, 1), 6, kTol);
    EXPECT_NEAR(a.CantileverFootMoments(1), 6 * (1 + 2.0 * 10 / 18), 1e-4);
    EXPECT_NEAR(a.ForceLineM(0, 1, 1), -6 * (1 + 2.0 * 10 / 18), 1e-3);
    EXPECT_NEAR(a.ForceLineV(0, 1, 1), 6, kTol);
}

TEST(ColumnCantileverLines, HeldAtTheHeadSolvesTheHeldDirectionFromTheFoot)
{
    // Propped cantilever, 10 kN at 1 m above the clamp, L = 3 m:
    // head Pa²(3L − a)/(2L³) = 1.4815, clamp Pab(L + b)/(2L²) = 5.5556.
    ColumnInput in = column(2, 3);
    in.HeldAtHeadOnly = true;
    in.HeadRestraint = 2;
    in.barLoads = {{1, 1, 1, 10, 0, 1, 0}, {1, 2, 1, 10, 0, 1, 0}};
    in.nodeLoads = {{2, 2, 2, 10, 0, 0}};
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.SupportReactions(2, 2, 1, 1), 80.0 / 54, 1e-4);
    EXPECT_NEAR(a.SupportReactions(1, 2, 1, 1), 10 - 80.0 / 54, 1e-4);
    EXPECT_NEAR(a.SupportReactions(1, 3, 2, 1), 100.0 / 18, 1e-4);
    // A head moment at the pin: half carried to the clamp, head force 3M/(2L) = 5.
    EXPECT_NEAR(a.SupportReactions(1, 3, 2, 2), 5, 1e-4);
    EXPECT_NEAR(std::fabs(a.SupportReactions(2, 2, 1, 2)), 5, 1e-4);
    // The free direction is a cantilever: 10 kN at 1 m gives 10 kNm.
    EXPECT_NEAR(a.SupportReactions(1, 3, 1, 1), 10, 1e-4);
    EXPECT_EQ(a.SupportReactions(2, 2, 2, 1), 0.0);
}

TEST(ColumnSupportReactions, ImpactAndNormalForceEntries)
{
    ColumnInput in = column(1, 4);
    in.nodeLoads = {{1, 1, 1, 50, 0, 0}, {1, 1, 4, 20, 0, 0}};
    in.ImpactLoadY = 10;
    in.ImpactHeightY = 1;
    in.ImpactLoadZ = -8;
    in.ImpactHeightZ = 2;
    const ColumnAnalysis a = solvedToReactions(in);
    EXPECT_NEAR(a.SupportReactions(1, 1, 1, 1), 50, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 1, 2, 4), 20, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 2, 1, 5), 7.5, kTol);
    EXPECT_NEAR(a.SupportReactions(2, 2, 1, 5), 2.5, kTol);
    EXPECT_NEAR(a.SupportReactions(1, 2, 2, 6), -4, kTol);
    EXPECT_EQ(a.SupportReactions(1, 2, 2, 5), 0.0);
    EXPECT_EQ(a.SupportReactions(1, 1, 1, 5), 0.0);
}

} // namespace columns
