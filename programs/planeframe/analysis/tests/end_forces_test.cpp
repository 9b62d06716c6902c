// End forces, node deformations and reactions in the cases the frames of
// the whole runs do not reach.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/analysis/end_forces.h"
#include "programs/planeframe/analysis/support_reactions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

constexpr double EI = kE * kI * 1e-4;

void startRun(Frame& f, Analysis& a)
{
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(f.m.ResultsPresent);
}

} // namespace

TEST(EndForces, HeldBarTakesTheClampedForcesWithTheCutOff)
{
    // Nothing moves: the stored values are f1, f2, -f3, -f4, -f5, f6.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(3, 0, 0, 0, 0);
    f.bar(1, 2);
    solvePass(a);
    AllocateResultArrays(f.m);
    ComputeBarEndDisplacements(a, 1);
    const double F[6] = {0.0001, 0.00005, -0.00005, -0.0001, 2, 3};
    const double stored[6] = {0.0001, 0, 0, 0.0001, -2, 3};
    for (int k = 1; k <= 6; ++k)
        a.solver.BarEquivalentEndForces(k, 1) = F[k - 1];
    ComputeBarEndForces(a, 1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(f.m.BarEndForces(1, k, 1).num(), stored[k - 1]) << k;
}

TEST(EndForces, MomentHingeKeepsTheNodeRotationOfTheRigidBar)
{
    // A cantilever of 2 m carrying, through a moment hinge at its tip, a
    // 2 m beam with q 6 kN/m on a roller: the tip takes P = 6 kN.
    // Cantilever end moment 0, start -12; the node turns with the beam:
    // chord -v / 2 plus qL^3 / 24EI, v = PL^3 / 3EI.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(2, 0);
    f.node(4, 0, 1, 0, 1);
    f.bar(1, 2, 1, {0, 0, 0, 0, 0, 1});
    f.bar(2, 3);
    f.lineLoadZ(1, 2, 6, 6);
    startRun(f, a);
    const Model& m = f.m;
    EXPECT_EQ(m.BarEndForces(1, 6, 1).num(), 0.0);
    EXPECT_NEAR(m.BarEndForces(1, 3, 1).num(), -12.0, 1e-6);
    const double v = 6 * 8 / (3 * EI);
    EXPECT_NEAR(m.NodeDeformations(1, 2, 2), 100 * v, 1e-7);
    EXPECT_NEAR(m.NodeDeformations(1, 3, 2), -v / 2 + 6 * 8 / (24 * EI), 1e-9);
    EXPECT_NEAR(m.SupportReactions(1, 3, 1), -12.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 2, 3), 6.0, 1e-4);
}

TEST(SupportReactions, LoadsRightOnHeldDirections)
{
    // A held node without bars takes its node load in full; a force along
    // an inclined bar at its pinned start goes straight into the support.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 1);
    f.node(3, 4, 0, 0, 1);
    f.node(9, 9, 0, 0, 0);
    f.bar(1, 2);
    f.nodeLoad(1, 3, 2, 3, 4);
    const int j = f.barLoad(1, 1, 2, 4);
    f.m.BarLoadPEntered(1, j) = Cell(10.0);
    startRun(f, a);
    const Model& m = f.m;
    EXPECT_NEAR(m.SupportReactions(1, 1, 3), -2.0, 1e-6);
    EXPECT_NEAR(m.SupportReactions(1, 2, 3), 3.0, 1e-6);
    EXPECT_NEAR(m.SupportReactions(1, 3, 3), -4.0, 1e-6);
    // The force points from the start to the end, (0.6, 0.8) x 10 kN.
    EXPECT_NEAR(m.SupportReactions(1, 1, 1), -6.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 2, 1), -8.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 1, 2), 0.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 2, 2), 0.0, 1e-4);
    EXPECT_EQ(m.BarEndForces(1, 1, 1).num(), 0.0);
    const Array<float, 3>& s = a.run.LoadReactionSums;
    EXPECT_NEAR(s(2, 1, 1), -s(1, 1, 1), 1e-4);
    EXPECT_NEAR(s(2, 2, 1), s(1, 2, 1), 1e-4);
}

// Loads whose type is no whole number, as a file may hold them: the analysis
// applies their fields, and the load sums balance the reactions. A 4 m
// simple beam: 10 kN/m give 40 kN, a point force 10 kN more.
TEST(SupportReactions, LoadsOfATypeThatIsNoWholeNumberBalanceTheirSums)
{
    for (double type : {1.4, 1.6, 2.4}) {
        SCOPED_TRACE(type);
        Frame f;
        Analysis a{f.m};
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(4, 0, 1, 0, 1);
        f.bar(1, 2);
        f.lineLoadZ(1, 1, 10, 10);
        f.pointLoadZ(1, 1, 1, 10);
        f.m.BarLoadType(1, 1) = Cell(type);
        f.m.BarLoadType(1, 2) = Cell(type);
        startRun(f, a);
        // 40 * 2 / 4 + 10 * 3 / 4 at the start, 20 + 2.5 at the end
        EXPECT_NEAR(f.m.SupportReactions(1, 2, 1), 27.5, 1e-4);
        EXPECT_NEAR(f.m.SupportReactions(1, 2, 2), 22.5, 1e-4);
        EXPECT_NEAR(a.run.LoadReactionSums(1, 2, 1), 50.0, 1e-4);
        EXPECT_NEAR(a.run.LoadReactionSums(2, 2, 1), 50.0, 1e-4);
    }
}

// Loads that the analysis applies nowhere stay out of the sums as well: on a
// bedded bar a type that is no whole number gets no record on the sub-bars,
// and a force before the bar's start acts on neither the bar nor a node. A
// 4 m simple beam: every sum and every reaction is 0.
TEST(SupportReactions, LoadsThatActNowhereAreNotSummed)
{
    for (const bool bedded : {true, false}) {
        SCOPED_TRACE(bedded);
        Frame f;
        Analysis a{f.m};
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(4, 0, 1, 0, 1);
        f.bar(1, 2);
        if (bedded) {
            f.m.BarBeddingModulus(1) = 10000.0f;
            f.m.BarBeddingWidth(1) = 1.0f;
            f.lineLoadZ(1, 1, 10, 10);
            f.m.BarLoadType(1, 1) = Cell(1.6);
        } else {
            const int j = f.barLoad(1, 1, 2, 4);
            f.m.BarLoadPEntered(1, j) = Cell(10.0);
            f.m.BarLoadX(1, j) = Cell(-1.0);
        }
        startRun(f, a);
        for (int d = 1; d <= 2; ++d) {
            EXPECT_NEAR(a.run.LoadReactionSums(1, d, 1), 0.0, 1e-6) << d;
            EXPECT_NEAR(a.run.LoadReactionSums(2, d, 1), 0.0, 1e-6) << d;
            EXPECT_NEAR(f.m.SupportReactions(1, d, 1), 0.0, 1e-6) << d;
            EXPECT_NEAR(f.m.SupportReactions(1, d, 2), 0.0, 1e-6) << d;
        }
    }
}

// A point load at the start of a bar whose end is released there acts on
// the bar alone: the held node takes none of it, and the sums balance.
TEST(SupportReactions, PointLoadAtAReleasedStartStaysOffTheNode)
{
    struct Case {
        const char* what;
        std::array<int, 6> hinges;
        int endFreedomRotation; // 1 free, 0 held
        double pz, moment;
        double r1z, r2z, m1, m2; // by hand
    };
    const Case cases[] = {
        // moment hinge at a clamp, roller at the end: the simple beam's
        // -m/L and +m/L, no clamp moment
        {"moment", {0, 0, 1, 0, 0, 0}, 1, 0, 8, -2, 2, 0, 0},
        // shear release at a clamp, clamped end: the beam guided at its
        // start, 10 kN at the far clamp and P L / 2 = 20 at both ends
        {"shear", {0, 1, 0, 0, 0, 0}, 0, 10, 0, 0, 10, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        Analysis a{f.m};
        f.section();
        f.node(0, 0, 0, 0, 0);
        f.node(4, 0, 1, 0, c.endFreedomRotation);
        f.bar(1, 2, 1, c.hinges);
        if (c.pz != 0)
            f.pointLoadZ(1, 1, 0, c.pz);
        if (c.moment != 0) {
            const int j = f.barLoad(1, 1, 3, 1);
            f.m.BarLoadMoment(1, j) = float(c.moment);
        }
        startRun(f, a);
        const Model& m = f.m;
        EXPECT_NEAR(m.SupportReactions(1, 2, 1), c.r1z, 1e-4);
        EXPECT_NEAR(m.SupportReactions(1, 2, 2), c.r2z, 1e-4);
        EXPECT_NEAR(std::fabs(m.SupportReactions(1, 3, 1)), c.m1, 1e-4);
        EXPECT_NEAR(std::fabs(m.SupportReactions(1, 3, 2)), c.m2, 1e-4);
        EXPECT_NEAR(a.run.LoadReactionSums(2, 2, 1), a.run.LoadReactionSums(1, 2, 1), 1e-4);
    }
}

TEST(SupportReactions, PointLoadAtTheSupportedStartOfABar)
{
    // 10 kN at x = 0 of a simple beam: all of it in the left reaction, no
    // shear in the bar; a moment there on the pin changes no reaction.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 1);
    f.node(4, 0, 1, 0, 1);
    f.bar(1, 2);
    f.pointLoadZ(1, 1, 0, 10);
    const int j = f.barLoad(1, 1, 3, 1);
    f.m.BarLoadMoment(1, j) = 8.0f;
    startRun(f, a);
    const Model& m = f.m;
    // The moment turns the pinned end: reactions -m/L and +m/L.
    EXPECT_NEAR(m.SupportReactions(1, 2, 1), 10.0 - 2.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 2, 2), 2.0, 1e-4);
    EXPECT_EQ(m.SupportReactions(1, 3, 1), 0.0f);
    EXPECT_NEAR(m.BarEndForces(1, 2, 1).num(), -2.0, 1e-6);
}

TEST(EndForces, ForceAlongAColumnAtItsTop)
{
    // A column fixed at its base, 10 kN along its axis at the top pointing
    // from base to top: tension N = +10 throughout, the base pulled down.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(0, 4);
    f.bar(1, 2);
    const int j = f.barLoad(1, 1, 2, 4);
    f.m.BarLoadX(1, j) = Cell(4.0);
    f.m.BarLoadPEntered(1, j) = Cell(10.0);
    startRun(f, a);
    const Model& m = f.m;
    EXPECT_NEAR(m.BarEndForces(1, 1, 1).num(), 10.0, 1e-6);
    EXPECT_NEAR(m.NormalRight(1, 150, 1), 10.0, 1e-5);
    EXPECT_NEAR(m.MaxNormalSigned(1, 1).num(), 10.0, 1e-5);
    EXPECT_NEAR(m.SupportReactions(1, 2, 1), -10.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 1, 1), 0.0, 1e-4);
    // Lengthened by PL/EA, upward: the top moves against the vertical sense.
    EXPECT_NEAR(m.NodeDeformations(1, 2, 2), -100 * 10 * 4 / (kE * kA), 1e-9);
}

TEST(EndForces, ColumnUnderWindDeflectsAcrossItsAxis)
{
    // A 4 m cantilever column with a horizontal 3 kN/m: tip qL^4/8EI to the
    // right; base moment -qL^2/2 (its local z points right, the way the load
    // acts), the support turning against the load, counter-clockwise.
    Frame f;
    Analysis a{f.m};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(0, 4);
    f.bar(1, 2);
    const int j = f.barLoad(1, 1, 1, 1);
    f.m.BarLoadQxStart(1, j) = f.m.BarLoadQxEnd(1, j) = Cell(3.0);
    startRun(f, a);
    const Model& m = f.m;
    const double tip = 100 * 3 * 256 / (8 * EI);
    EXPECT_NEAR(m.NodeDeformations(1, 1, 2), tip, 1e-6);
    EXPECT_NEAR(m.DisplacementXLine(1, 300, 1), tip, 1e-5);
    EXPECT_NEAR(m.DeflectionLine(1, 300, 1), tip, 1e-5);
    EXPECT_NEAR(m.AxialDisplacementLine(1, 300, 1), 0.0, 1e-6);
    // w(x) = q x^2 (6L^2 - 4Lx + x^2) / 24EI at x = 2 m.
    EXPECT_NEAR(m.DeflectionLine(1, 150, 1), 100 * 3 * 4 * (96 - 32 + 4) / (24 * EI), 1e-5);
    EXPECT_NEAR(m.BarEndForces(1, 3, 1).num(), -24.0, 1e-6);
    EXPECT_NEAR(m.SupportReactions(1, 1, 1), -12.0, 1e-4);
    EXPECT_NEAR(m.SupportReactions(1, 3, 1), -24.0, 1e-4);
}
