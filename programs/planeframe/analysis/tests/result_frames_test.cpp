// Whole runs with the standard result computations on frames worked out by
// hand: end forces, reactions, lines, deflections and summaries.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/case_results.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

// E 21000 kN/cm2, I 1000 cm4: EI = 2100 kNm2.
constexpr double kI1000 = 1000;
constexpr double EI = kE * kI1000 * 1e-4;

struct HandRun {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    CalculationRun run{a};

    void start(int option = CalculationRun::SingleLoadCases)
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(option);
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
    }

    double endForce(int bar, int comp, int slot = 1) const { return m.BarEndForces(slot, comp, bar).num(); }
    float reaction(int node, int comp, int slot = 1) const { return m.SupportReactions(slot, comp, node); }
    double M(int bar, int i, int slot = 1) const { return m.MomentLeft(slot, i, bar); }
    double Qr(int bar, int i, int slot = 1) const { return m.ShearRight(slot, i, bar); }
    double Ql(int bar, int i, int slot = 1) const { return m.ShearLeft(slot, i, bar); }
    double w(int bar, int i, int slot = 1) const { return m.DeflectionLine(slot, i, bar); }

    // Reactions balance the loads: horizontal loads count in +x like the
    // reactions, vertical loads downward and the reactions upward.
    void expectEquilibrium(int slot = 1) const
    {
        const Array<float, 3>& s = a.run.LoadReactionSums;
        EXPECT_NEAR(s(2, 1, slot), -s(1, 1, slot), 1e-3 + 1e-5 * std::fabs(s(1, 1, slot))) << "slot " << slot;
        EXPECT_NEAR(s(2, 2, slot), s(1, 2, slot), 1e-3 + 1e-5 * std::fabs(s(1, 2, slot))) << "slot " << slot;
    }
};

// Simply supported beam, L 3 m, q 5 kN/m.
struct SimpleBeam : HandRun {
    SimpleBeam(double q = 5)
    {
        f.section(kE, kA, kI1000);
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0, 1, 0, 1);
        f.bar(1, 2);
        if (q != 0)
            f.lineLoadZ(1, 1, q, q);
    }
};

} // namespace

TEST(ResultFrames, SimplySupportedBeamUnderUniformLoad)
{
    SimpleBeam b;
    b.start();
    // End forces: Qa = qL/2, Qe = -qL/2, no moments or normal forces.
    const double expected[6] = {0, 7.5, 0, 0, -7.5, 0};
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(b.endForce(1, k), expected[k - 1], 1e-6) << "component " << k;
    for (int node : {1, 2}) {
        EXPECT_NEAR(b.reaction(node, 1), 0.0, 1e-4);
        EXPECT_NEAR(b.reaction(node, 2), 7.5, 1e-4);
        EXPECT_EQ(b.reaction(node, 3), 0.0f);
    }
    EXPECT_NEAR(b.a.run.LoadReactionSums(2, 2, 1), 15.0, 1e-4);
    b.expectEquilibrium();

    // M = 7.5 x - 2.5 x^2, Q = 7.5 - 5 x.
    EXPECT_NEAR(b.M(1, 1), 7.5 * 0.01 - 2.5 * 0.0001, 1e-5);
    EXPECT_NEAR(b.M(1, 100), 5.0, 1e-5);
    EXPECT_NEAR(b.Qr(1, 100), 2.5, 1e-5);
    EXPECT_NEAR(b.M(1, 150), 5.625, 1e-5);
    EXPECT_EQ(b.Ql(1, 150), 0.0f);
    EXPECT_NEAR(b.Ql(1, 300), -7.5, 1e-5);
    EXPECT_EQ(b.Qr(1, 300), 0.0f);

    // 5qL^4/384EI at midspan, in cm; the ends do not move vertically.
    const double mid = 100 * 5 * 5 * 81 / (384 * EI);
    EXPECT_NEAR(b.w(1, 150), mid, 1e-5);
    EXPECT_NEAR(b.m.DisplacementZLine(1, 150, 1), mid, 1e-5);
    EXPECT_NEAR(b.m.ResultantDisplacementLine(1, 150, 1), mid, 1e-4);
    EXPECT_NEAR(b.w(1, 0), 0.0, 1e-9);
    EXPECT_NEAR(b.w(1, 300), 0.0, 1e-6);
    // w(x) = q x (L^3 - 2 L x^2 + x^3) / 24EI at x = 1 m.
    EXPECT_NEAR(b.w(1, 100), 100 * 5 * 1 * (27 - 6 + 1) / (24 * EI), 1e-5);

    // Summaries: the maximum moment at point 150, the minimum shear at the end.
    EXPECT_NEAR(b.m.MaxMoment(1, 1), 5.625, 1e-5);
    EXPECT_EQ(b.m.MaxMomentX(1, 1), b.m.BarPointX(150, 1));
    EXPECT_FLOAT_EQ(b.m.MaxMomentX(1, 1), 1.5f);
    EXPECT_NEAR(b.m.MinShear(1, 1), -7.5, 1e-5);
    EXPECT_EQ(b.m.MinShearX(1, 1), 3.0f);
    EXPECT_NEAR(b.m.MaxShear(1, 1).num(), 7.5, 1e-5);
    EXPECT_EQ(b.m.MaxShearX(1, 1), 0.0f);
    EXPECT_NEAR(b.m.MaxAbsShear(1, 1), 7.5, 1e-5);
    EXPECT_NEAR(b.m.MaxDeflection(1, 1).num(), mid, 1e-5);
    EXPECT_EQ(b.m.MaxDeflectionX(1, 1), b.m.BarPointX(150, 1));
    const float shortForm[8] = {0, 0, 7.5f, -7.5f, 0, 0, 5.625f, 1.5f};
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(b.m.BarShortFormValues(k, 1, 1), shortForm[k - 1], 1e-5) << "value " << k;
    EXPECT_NEAR(b.m.ResultSlotMaxima(1, 1), 5.625, 1e-5);
    EXPECT_NEAR(b.m.ResultSlotMaxima(2, 1), 7.5, 1e-5);
    EXPECT_NEAR(b.m.ResultSlotMaxima(4, 1), mid, 1e-5);
}

TEST(ResultFrames, CantileverUnderUniformLoad)
{
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 0);
    c.f.node(3, 0);
    c.f.bar(1, 2);
    c.f.lineLoadZ(1, 1, 5, 5);
    c.start();
    EXPECT_NEAR(c.endForce(1, 3), -22.5, 1e-6);
    EXPECT_NEAR(c.endForce(1, 2), 15.0, 1e-6);
    EXPECT_EQ(c.endForce(1, 5), 0.0);
    EXPECT_EQ(c.endForce(1, 6), 0.0);
    // The support holds the load up and turns against it (counter-clockwise).
    EXPECT_NEAR(c.reaction(1, 1), 0.0, 1e-4);
    EXPECT_NEAR(c.reaction(1, 2), 15.0, 1e-4);
    EXPECT_NEAR(c.reaction(1, 3), -22.5, 1e-4);
    c.expectEquilibrium();
    // Tip: qL^4/8EI down, qL^3/6EI clockwise.
    EXPECT_NEAR(c.m.NodeDeformations(1, 2, 2), 100 * 5 * 81 / (8 * EI), 1e-6);
    EXPECT_NEAR(c.m.NodeDeformations(1, 3, 2), 5 * 27 / (6 * EI), 1e-8);
    EXPECT_NEAR(c.w(1, 300), 100 * 5 * 81 / (8 * EI), 1e-5);
    // w(x) = q x^2 (6L^2 - 4Lx + x^2) / 24EI at x = 1.5 m.
    EXPECT_NEAR(c.w(1, 150), 100 * 5 * 2.25 * (54 - 18 + 2.25) / (24 * EI), 1e-5);

    EXPECT_NEAR(c.m.MinMoment(1, 1), -22.5, 1e-5);
    EXPECT_EQ(c.m.MinMomentX(1, 1), 0.0f);
    // Near the tip the moment is cut to 0, and equal values move the place on.
    EXPECT_EQ(c.m.MaxMoment(1, 1), 0.0f);
    EXPECT_EQ(c.m.MaxMomentX(1, 1), c.m.BarPointX(299, 1));
}

TEST(ResultFrames, FixedFixedBeam)
{
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 0);
    c.f.node(3, 0, 0, 0, 0);
    c.f.bar(1, 2);
    c.f.lineLoadZ(1, 1, 5, 5);
    c.start();
    // -qL^2/12 at both ends, +qL^2/24 at midspan; nothing moves.
    EXPECT_NEAR(c.endForce(1, 3), -3.75, 1e-6);
    EXPECT_NEAR(c.endForce(1, 6), -3.75, 1e-6);
    EXPECT_NEAR(c.M(1, 150), 1.875, 1e-5);
    EXPECT_NEAR(c.reaction(1, 3), -3.75, 1e-4);
    EXPECT_NEAR(c.reaction(2, 3), 3.75, 1e-4);
    EXPECT_NEAR(c.reaction(1, 2), 7.5, 1e-4);
    EXPECT_NEAR(c.reaction(2, 2), 7.5, 1e-4);
    c.expectEquilibrium();
    // qL^4/384EI at midspan.
    EXPECT_NEAR(c.w(1, 150), 100 * 5 * 81 / (384 * EI), 1e-5);
    EXPECT_EQ(c.m.MaxMomentX(1, 1), c.m.BarPointX(150, 1));
}

TEST(ResultFrames, PortalFrameKneeMoments)
{
    // Two-hinged portal, h 4 m, L 6 m, one section, q 10 kN/m on the beam:
    // H = qL^2 / (4 h (2k + 3)), k = h / L; knee moment -H h (axial
    // shortening left out by hand, hence the tolerance).
    HandRun c;
    c.f.section();
    c.f.node(0, 0, 0, 0, 1);
    c.f.node(0, 4);
    c.f.node(6, 4);
    c.f.node(6, 0, 0, 0, 1);
    c.f.bar(1, 2);
    c.f.bar(2, 3);
    c.f.bar(4, 3);
    c.f.lineLoadZ(1, 2, 10, 10);
    c.start();
    const double k = 4.0 / 6.0;
    const double H = 10 * 36 / (4 * 4 * (2 * k + 3));
    const double knee = -H * 4;
    EXPECT_NEAR(c.endForce(2, 3), knee, 0.002 * std::fabs(knee));
    EXPECT_NEAR(c.endForce(2, 6), knee, 0.002 * std::fabs(knee));
    // Left column: tension outside is on its left, against its local z.
    EXPECT_NEAR(c.endForce(1, 6), knee, 0.002 * std::fabs(knee));
    EXPECT_NEAR(c.endForce(3, 6), -knee, 0.002 * std::fabs(knee));
    EXPECT_NEAR(c.M(2, 150), 10 * 36 / 8.0 + knee, 0.002 * std::fabs(knee));
    EXPECT_NEAR(c.reaction(1, 1), H, 0.002 * H);
    EXPECT_NEAR(c.reaction(4, 1), -H, 0.002 * H);
    EXPECT_NEAR(c.reaction(1, 2), 30.0, 1e-3);
    EXPECT_NEAR(c.reaction(4, 2), 30.0, 1e-3);
    // The columns are in compression, N = -qL/2.
    EXPECT_NEAR(c.m.NormalRight(1, 150, 1), -30.0, 1e-3);
    EXPECT_NEAR(c.m.MinNormal(1, 1), -30.0, 1e-3);
    c.expectEquilibrium();
}

TEST(ResultFrames, PointLoadInsideTheBar)
{
    // P 10 kN at midspan (and within 0.001 m of it): the shear jumps at
    // point 150, M = PL/4, w = PL^3/48EI.
    for (double a : {1.5, 1.5005}) {
        SimpleBeam b(0);
        b.f.pointLoadZ(1, 1, a, 10);
        b.start();
        const double ra = 10 * (3 - a) / 3;
        EXPECT_NEAR(b.Ql(1, 150), ra, 1e-4) << a;
        EXPECT_NEAR(b.Qr(1, 150), ra - 10, 1e-4) << a;
        EXPECT_NEAR(b.M(1, 150), ra * 1.5, 1e-4) << a;
        EXPECT_NEAR(b.M(1, 149), ra * 0.01 * 149, 1e-4) << a;
        EXPECT_NEAR(b.reaction(1, 2), 10 * (3 - a) / 3, 1e-4) << a;
        EXPECT_NEAR(b.reaction(2, 2), 10 * a / 3, 1e-4) << a;
        b.expectEquilibrium();
        EXPECT_NEAR(b.w(1, 150), 100 * 10 * 27 / (48 * EI), 1e-4) << a;
        EXPECT_EQ(b.m.MaxMomentX(1, 1), b.m.BarPointX(150, 1)) << a;
    }
}

TEST(ResultFrames, TriangularLoad)
{
    // 0 at the start to 6 kN/m at the end: RA = qL/6, RB = qL/3,
    // M(x) = 3x - x^3/3 with its maximum 2 sqrt(3) at x = sqrt(3);
    // w(L/2) = 5 q L^4 / 768 EI.
    SimpleBeam b(0);
    b.f.lineLoadZ(1, 1, 0, 6);
    b.start();
    EXPECT_NEAR(b.endForce(1, 2), 3.0, 1e-6);
    EXPECT_NEAR(b.endForce(1, 5), -6.0, 1e-6);
    EXPECT_NEAR(b.reaction(1, 2), 3.0, 1e-4);
    EXPECT_NEAR(b.reaction(2, 2), 6.0, 1e-4);
    b.expectEquilibrium();
    EXPECT_NEAR(b.M(1, 150), 3 * 1.5 - 1.5 * 1.5 * 1.5 / 3, 1e-5);
    EXPECT_NEAR(b.Qr(1, 150), 3 - 1.5 * 1.5, 1e-5);
    EXPECT_NEAR(b.m.MaxMoment(1, 1), 3 * 1.73 - 1.73 * 1.73 * 1.73 / 3, 1e-5);
    EXPECT_EQ(b.m.MaxMomentX(1, 1), b.m.BarPointX(173, 1));
    EXPECT_NEAR(b.w(1, 150), 100 * 5 * 6 * 81 / (768 * EI), 1e-5);
}

TEST(ResultFrames, TwoBarBeamDeflectionLine)
{
    // 6 m over two bars, q 10 kN/m, EI 21000 kNm2: 5qL^4/384EI = 0.80357 cm
    // at midspan; w(1.5 m) = q x (L^3 - 2 L x^2 + x^3) / 24EI = 0.57254 cm.
    HandRun c;
    c.f.section();
    c.f.node(0, 0, 0, 0, 1);
    c.f.node(3, 0);
    c.f.node(6, 0, 1, 0, 1);
    c.f.bar(1, 2);
    c.f.bar(2, 3);
    c.f.lineLoadZ(1, 1, 10, 10);
    c.f.lineLoadZ(1, 2, 10, 10);
    c.start();
    EXPECT_NEAR(c.w(1, 300), 0.80357, 1e-5);
    EXPECT_NEAR(c.w(2, 0), 0.80357, 1e-5);
    EXPECT_NEAR(c.m.NodeDeformations(1, 2, 2), 0.80357, 1e-5);
    EXPECT_NEAR(c.w(1, 150), 0.57254, 1e-5);
    EXPECT_NEAR(c.w(2, 150), 0.57254, 1e-5);
    // The lines keep the doubles: 5 q L^4 / 384 EI = 0.803571428571... cm and
    // 10 x 1.5 x 192.375 / 504000 = 0.572544642857... cm, beyond a single.
    const double mid = 100 * 5.0 * 10 * 1296 / (384 * 21000.0);
    const double quarter = 100 * 10 * 1.5 * (216 - 2 * 6 * 2.25 + 3.375) / (24 * 21000.0);
    EXPECT_NEAR(c.w(1, 300), mid, 1e-12 * mid);
    EXPECT_NEAR(c.w(1, 150), quarter, 1e-12 * quarter);
    EXPECT_NEAR(c.m.DisplacementZLine(1, 150, 2), quarter, 1e-12 * quarter);
    EXPECT_NEAR(c.M(1, 300), 45.0, 1e-4);
    EXPECT_NEAR(c.m.MaxDeflection(1, 1).num(), 0.80357, 1e-5);
    EXPECT_FLOAT_EQ(c.m.MaxDeflectionX(1, 1), 3.0f);
    c.expectEquilibrium();
}

TEST(ResultFrames, SpringSupportsCarryTheirForce)
{
    // A cantilever on a rotational spring with a vertical spring at its tip:
    // the springs show their forces and the sums still balance the loads.
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 0);
    c.f.node(3, 0, 1, 0, 1);
    c.m.NodeSpring(3, 1) = 1000.0f;
    c.m.NodeSpring(2, 2) = 500.0f;
    c.f.bar(1, 2);
    c.f.nodeLoad(1, 2, 0, 20);
    c.start();
    // By hand: rotational spring c1 = 1000, tip spring c2 = 500, beam
    // flexibility L^3/3EI; the tip deflects by v, the spring takes c2 v.
    const double flex = 27 / (3 * EI) + 9 / 1000.0; // tip per unit force: beam + spring rotation * L
    const double v = 20 / (1 / flex + 500);
    EXPECT_NEAR(c.m.NodeDeformations(1, 2, 2), 100 * v, 1e-5);
    EXPECT_NEAR(c.reaction(2, 2), 500 * v, 1e-3);
    EXPECT_NEAR(c.reaction(1, 2), 20 - 500 * v, 1e-3);
    EXPECT_NEAR(c.reaction(1, 3), -(20 - 500 * v) * 3, 1e-3);
    EXPECT_NEAR(c.m.NodeDeformations(1, 3, 1), (20 - 500 * v) * 3 / 1000, 1e-7);
    c.expectEquilibrium();
}

TEST(ResultFrames, ReactionSumsLeaveOutWhatTheBeddingTakes)
{
    // A beam 6 m on two pins and on bedding (c 20000 kN/m3, 0.5 m wide),
    // 10 kN/m: the sums are those of the two support reactions shown; the
    // soil takes the rest of the 60 kN.
    HandRun h;
    h.f.section(kE, 1000, 100000);
    h.f.node(0, 0, 0, 0, 1);
    h.f.node(6, 0, 1, 0, 1);
    h.f.bar(1, 2);
    h.m.BarBeddingModulus(1) = 20000.0f;
    h.m.BarBeddingWidth(1) = 0.5f;
    h.f.lineLoadZ(1, 1, 10, 10);
    h.start();
    const Array<float, 3>& s = h.a.run.LoadReactionSums;
    EXPECT_NEAR(s(1, 2, 1), 60.0, 1e-6);
    EXPECT_NEAR(s(2, 2, 1), h.reaction(1, 2) + h.reaction(2, 2), 1e-4);
    EXPECT_NEAR(s(2, 1, 1), h.reaction(1, 1), 1e-4);
    EXPECT_LT(s(2, 2, 1), 60.0 - 1.0);
}

TEST(ResultFrames, RotatedRoller)
{
    // Simple beam, its right roller turned by 30 degrees, P 10 kN at midspan:
    // the roller pushes along its turned axis with P / (2 cos a); the pin
    // takes the rest, P/2 up and P tan a / 2 to the right.
    SimpleBeam b(0);
    b.m.SupportRotation(2) = 30.0f;
    b.f.pointLoadZ(1, 1, 1.5, 10);
    b.start();
    const double t = 30 * 3.141592654 / 180;
    EXPECT_EQ(b.reaction(2, 1), 0.0f);
    EXPECT_NEAR(b.reaction(2, 2), 5 / std::cos(t), 1e-3);
    EXPECT_NEAR(b.reaction(1, 2), 5.0, 1e-3);
    EXPECT_NEAR(b.reaction(1, 1), 5 * std::tan(t), 1e-3);
    b.expectEquilibrium();
}

TEST(ResultFrames, TurnedRollerUnderASoftFrameBalancesItsLoads)
{
    // Portal 8 m wide, 6 m high, clamped at node 1, on a roller turned by
    // 30 degrees at node 4; columns A 34 cm2, I 864.4 cm4, girder A 39.1 cm2,
    // I 3892 cm4, 5 kN/m on the girder. The frame sways freely along the
    // rolling direction, so a stiff link would swamp it. Values from a
    // separate stiffness calculation with the roller held exactly.
    HandRun h;
    h.f.section(kE, 34.0, 864.4);
    h.f.section(kE, 39.1, 3892.0);
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(0, 6);
    h.f.node(8, 6);
    h.f.node(8, 0, 1, 0, 1);
    h.m.SupportRotation(4) = 30.0f;
    h.f.bar(1, 2, 1);
    h.f.bar(2, 3, 2);
    h.f.bar(4, 3, 1);
    h.f.lineLoadZ(1, 2, 5, 5);
    h.start();
    auto expectRel = [](double actual, double expected, const char* what) {
        EXPECT_NEAR(actual, expected, 1e-4 * std::fabs(expected)) << what;
    };
    expectRel(h.m.NodeDeformations(1, 1, 4), -106.755, "node 4 vx [cm]");
    expectRel(h.m.NodeDeformations(1, 2, 4), 61.635, "node 4 vz [cm]");
    expectRel(h.m.NodeDeformations(1, 3, 3), 0.098958, "node 3 rotation");
    expectRel(h.reaction(4, 2), 26.206, "roller across its rolling direction");
    EXPECT_EQ(h.reaction(4, 1), 0.0f);
    expectRel(h.reaction(1, 1), 13.103, "Rx");
    expectRel(h.reaction(1, 2), 17.305, "Rz");
    expectRel(h.reaction(1, 3), 21.563, "M");
    const Array<float, 3>& sums = h.a.run.LoadReactionSums;
    EXPECT_NEAR(sums(1, 2, 1), 40.0, 1e-6);
    EXPECT_NEAR(sums(2, 1, 1), 0.0, 40e-6);
    EXPECT_NEAR(sums(2, 2, 1), 40.0, 40e-6);
}

struct TurnedRollerLoadCase {
    const char* name;
    bool nodeLoad; // else a point load at the bar's end
};

class TurnedRollerLoad : public testing::TestWithParam<TurnedRollerLoadCase> {};

// 10 kN straight on a roller turned by 30 degrees at the end of a pinned
// beam: the roller takes 10 / cos 30 across its rolling direction, the pin
// the part along it, 10 tan 30 to the right, through the beam.
TEST_P(TurnedRollerLoad, StandingOnTheRollerGoesToItsReaction)
{
    SimpleBeam b(0);
    b.m.SupportRotation(2) = 30.0f;
    if (GetParam().nodeLoad)
        b.f.nodeLoad(1, 2, 0, 10);
    else
        b.f.pointLoadZ(1, 1, 3.0, 10);
    b.start();
    const double t = 30 * 3.141592654 / 180;
    EXPECT_EQ(b.reaction(2, 1), 0.0f);
    EXPECT_NEAR(b.reaction(2, 2), 10 / std::cos(t), 1e-4);
    EXPECT_NEAR(b.reaction(1, 1), 10 * std::tan(t), 1e-4);
    EXPECT_NEAR(b.reaction(1, 2), 0.0, 1e-4);
    EXPECT_NEAR(b.endForce(1, 1), -10 * std::tan(t), 1e-4); // the beam pressed
    b.expectEquilibrium();
}

INSTANTIATE_TEST_SUITE_P(Loads, TurnedRollerLoad,
                         testing::Values(TurnedRollerLoadCase{"NodeLoad", true},
                                         TurnedRollerLoadCase{"PointLoadAtTheBarEnd", false}),
                         [](const testing::TestParamInfo<TurnedRollerLoadCase>& i) {
                             return std::string(i.param.name);
                         });

// A cantilever 3 m from a clamp whose end rests on a roller turned by 30
// degrees, the end released for the vertical force there, 10 kN at the end:
// the load stays on the bar, so the clamp takes 10 kN and 30 kNm and the
// roller, which only meets the bar's axial force (0), takes nothing.
TEST(ResultFrames, LoadOnAReleasedEndAtATurnedRollerStaysOnTheBar)
{
    HandRun h;
    h.f.section(kE, kA, kI1000);
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(3, 0, 1, 0, 1);
    h.m.SupportRotation(2) = 30.0f;
    h.f.bar(1, 2, 1, {0, 0, 0, 0, 1, 0});
    h.f.pointLoadZ(1, 1, 3.0, 10);
    h.start();
    EXPECT_NEAR(h.reaction(1, 2), 10.0, 1e-4);
    EXPECT_NEAR(h.reaction(1, 3), -30.0, 1e-4);
    EXPECT_NEAR(h.reaction(2, 1), 0.0, 1e-4);
    EXPECT_NEAR(h.reaction(2, 2), 0.0, 1e-4);
    h.expectEquilibrium();
}

TEST(ResultFrames, RotatedPinShowsTurnedComponents)
{
    // Pin turned by 90 degrees: its x reaction points up, its z to the left;
    // the small turned component is cut off.
    SimpleBeam b;
    b.m.SupportRotation(1) = 90.0f;
    b.start();
    EXPECT_NEAR(b.reaction(1, 1), 7.5, 1e-3);
    EXPECT_EQ(b.reaction(1, 2), 0.0f);
    b.expectEquilibrium();
}

TEST(ResultFrames, CombinationSlotsAreSolvedAndSummarised)
{
    // LFK 1 = 1.35 x load case 1: every line of the combination slot is the
    // factored one, and both envelope slots get summaries.
    SimpleBeam b;
    b.m.LfkCount = 1;
    b.m.LfkTermCount(1) = 1;
    b.m.LfkTerms(1, 1, 1) = 1;
    b.m.LfkTerms(2, 1, 1) = 1.35;
    b.m.LfkTerms(3, 1, 1) = 1.0;
    b.start(CalculationRun::Combinations);
    EXPECT_NEAR(b.M(1, 150, 2), 1.35 * 5.625, 1e-4);
    EXPECT_NEAR(b.w(1, 150, 2), 1.35 * 100 * 5 * 5 * 81 / (384 * EI), 1e-5);
    EXPECT_NEAR(b.m.MaxMoment(2, 1), 1.35 * 5.625, 1e-4);
    EXPECT_NEAR(b.reaction(1, 2, 2), 1.35 * 7.5, 1e-4);
    b.expectEquilibrium(2);
    for (int i = 0; i <= ResultPoints; i += 50)
        EXPECT_EQ(b.m.BarPointX(i, 1), float(i * 3.0 / ResultPoints)) << i;
}

TEST(ResultFrames, InclinedBarUnderVerticalLoad)
{
    // A 3-4-5 bar pinned at both ends, q 8 kN/m per horizontal metre: across
    // the bar q c^2 per metre of bar, so M(L/2) = q dx^2 / 8 = 9 kNm and
    // w(L/2) = 5 q c^2 L^4 / 384EI; along it q s c, which the two pins
    // share: -9.6 kN at the lower end, 0 at midspan, +9.6 at the top.
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 1);
    c.f.node(3, 4, 0, 0, 1);
    c.f.bar(1, 2);
    c.f.lineLoadZ(1, 1, 8, 8);
    c.start();
    EXPECT_NEAR(c.M(1, 150), 9.0, 1e-4);
    EXPECT_NEAR(c.w(1, 150), 100 * 5 * 8 * 0.36 * 625 / (384 * EI), 1e-4);
    EXPECT_NEAR(c.endForce(1, 1), -9.6, 1e-3);
    EXPECT_NEAR(c.endForce(1, 4), 9.6, 1e-3);
    EXPECT_NEAR(c.m.NormalRight(1, 150, 1), 0.0, 0.01);
    EXPECT_NEAR(c.endForce(1, 2), 8 * 3 * 0.6 / 2, 1e-4);
    EXPECT_NEAR(c.reaction(1, 2) + c.reaction(2, 2), 24.0, 1e-3);
    c.expectEquilibrium();
}

TEST(ResultFrames, InclinedBarUnderTriangularLoad)
{
    // The 3-4-5 bar pinned at both ends, vertical 0..8 kN/m per horizontal
    // metre (12 kN). Each pin takes its lever-rule share, 4 and 8 kN
    // vertical and nothing horizontal. Across the bar 7.2 kN, shear 2.4 at
    // the start, M(L/2) = 4 * 1.5 - 8 * 1.5^3 / 18 = 4.5. Along it 9.6 kN as
    // 3.84 x / L per metre, of which the pins take 1/3 and 2/3:
    // N(x) = -3.2 + 0.384 x^2, so -3.2, -2.6 at L/4, -0.8 at L/2, 6.4.
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 1);
    c.f.node(3, 4, 0, 0, 1);
    c.f.bar(1, 2);
    c.f.lineLoadZ(1, 1, 0, 8);
    c.start();
    EXPECT_NEAR(c.reaction(1, 1), 0.0, 1e-3);
    EXPECT_NEAR(c.reaction(2, 1), 0.0, 1e-3);
    EXPECT_NEAR(c.reaction(1, 2), 4.0, 1e-3);
    EXPECT_NEAR(c.reaction(2, 2), 8.0, 1e-3);
    c.expectEquilibrium();
    EXPECT_NEAR(c.endForce(1, 1), -3.2, 1e-3);
    EXPECT_NEAR(c.endForce(1, 4), 6.4, 1e-3);
    EXPECT_NEAR(c.endForce(1, 2), 2.4, 1e-4);
    EXPECT_NEAR(c.M(1, 150), 4.5, 1e-4);
    EXPECT_NEAR(c.m.NormalRight(1, 75, 1), -2.6, 1e-3);
    EXPECT_NEAR(c.m.NormalRight(1, 150, 1), -0.8, 1e-3);
    EXPECT_NEAR(c.m.NormalRight(1, 299, 1), -3.2 + 0.384 * 5 * 5 * 299 * 299 / 90000.0, 1e-3);
}

TEST(ResultFrames, InclinedCantileverUnderTriangularLoad)
{
    // The same bar and load, clamped at its foot and free at the top: the
    // foot takes 12 kN and 12 * 2 m = 24 kNm, nothing horizontal; the free
    // end has no normal force, so N(x) = -9.6 + 0.384 x^2 (-7.2 at L/2), and
    // the top moves along the axis by the integral of N / EA,
    // (-9.6 * 5 + 0.384 * 125 / 3) / 1.05e6 = -32 / 1.05e6 m.
    HandRun c;
    c.f.section(kE, kA, kI1000);
    c.f.node(0, 0, 0, 0, 0);
    c.f.node(3, 4);
    c.f.bar(1, 2);
    c.f.lineLoadZ(1, 1, 0, 8);
    c.start();
    EXPECT_NEAR(c.reaction(1, 1), 0.0, 1e-3);
    EXPECT_NEAR(c.reaction(1, 2), 12.0, 1e-3);
    EXPECT_NEAR(std::fabs(c.reaction(1, 3)), 24.0, 1e-3);
    c.expectEquilibrium();
    EXPECT_NEAR(c.endForce(1, 1), -9.6, 1e-3);
    EXPECT_NEAR(c.endForce(1, 4), 0.0, 1e-4);
    EXPECT_NEAR(c.m.NormalRight(1, 150, 1), -7.2, 1e-3);
    const double ux = nodeDisplacement(c.a, 2, 1), uz = nodeDisplacement(c.a, 2, 2);
    EXPECT_NEAR(0.6 * ux - 0.8 * uz, -32 / (kE * kA), 1e-9);
}

TEST(ResultFrames, PointLoadCloseToTheSupport)
{
    // P 10 kN on the 3 m beam 5 mm before the end bearing: RA = P * 0.005 / 3,
    // M(x) = RA x up to the load and 0 at the pin. Within 1 mm it stands on
    // the bearing, which takes it all.
    struct Case {
        double a, ra;
    };
    for (const Case& k : {Case{2.995, 10 * 0.005 / 3}, Case{2.9995, 0.0}}) {
        SimpleBeam b(0);
        b.f.pointLoadZ(1, 1, k.a, 10);
        b.start();
        EXPECT_NEAR(b.reaction(1, 2), k.ra, 1e-5) << k.a;
        EXPECT_NEAR(b.reaction(2, 2), 10 - k.ra, 1e-5) << k.a;
        b.expectEquilibrium();
        EXPECT_NEAR(b.endForce(1, 2), k.ra, 1e-4) << k.a;
        EXPECT_NEAR(b.endForce(1, 3), 0.0, 1e-4) << k.a;
        EXPECT_NEAR(b.endForce(1, 6), 0.0, 1e-4) << k.a;
        EXPECT_NEAR(b.M(1, 150), k.ra * 1.5, 1e-5) << k.a;
        EXPECT_NEAR(b.M(1, 299), k.ra * 2.99, 1e-5) << k.a;
        EXPECT_NEAR(b.M(1, 300), 0.0, 1e-5) << k.a;
    }
}

TEST(ResultFrames, TrussBarsStayStraight)
{
    // Two bars at 45 degrees on pins, hinged at the apex (whose rotation is
    // held, as no bar end holds it), 10 kN down there:
    // each bar N = -P / (2 sin 45); no moment; the deflection line is the
    // straight line between the displaced ends.
    HandRun c;
    c.f.section();
    c.f.node(0, 0, 0, 0, 1);
    c.f.node(4, 0, 0, 0, 1);
    c.f.node(2, 2, 1, 1, 0);
    c.f.bar(1, 3, 1, {0, 0, 0, 0, 0, 1});
    c.f.bar(3, 2, 1, {0, 0, 1, 0, 0, 0});
    c.f.nodeLoad(1, 3, 0, 10);
    c.start();
    for (int b : {1, 2}) {
        EXPECT_NEAR(c.m.NormalRight(1, 150, b), -10 / (2 * std::sin(3.141592654 / 4)), 1e-4) << b;
        EXPECT_EQ(c.m.MaxMoment(1, b), 0.0f) << b;
        EXPECT_EQ(c.m.MinMoment(1, b), 0.0f) << b;
        EXPECT_NEAR(c.w(b, 150), (c.w(b, 0) + c.w(b, 300)) / 2, 1e-6) << b;
    }
    EXPECT_NEAR(c.reaction(1, 2), 5.0, 1e-4);
    EXPECT_NEAR(c.reaction(1, 1), 5.0, 1e-4);
    EXPECT_NEAR(c.reaction(2, 1), -5.0, 1e-4);
    c.expectEquilibrium();
}

TEST(ResultFrames, BarFailingInCompressionIsSwitchedOff)
{
    // A node between two supports pulled 10 kN to the right: the right bar
    // would take half in compression; it may fail in compression, so the
    // left bar ends up with all of it in tension.
    HandRun c;
    c.f.section();
    c.f.node(0, 0, 0, 0, 0);
    c.f.node(2, 0, 1, 0, 0);
    c.f.node(4, 0, 0, 0, 0);
    c.f.bar(1, 2);
    c.f.bar(2, 3);
    c.m.BarCompressionFailure(2) = true;
    c.f.nodeLoad(1, 2, 10, 0);
    c.start();
    EXPECT_NEAR(c.m.NormalRight(1, 150, 1), 10.0, 1e-3);
    EXPECT_NEAR(c.m.NormalRight(1, 150, 2), 0.0, 1e-3);
    EXPECT_NEAR(c.reaction(1, 1), -10.0, 1e-3);
    EXPECT_NEAR(c.reaction(3, 1), 0.0, 1e-3);
    EXPECT_EQ(c.m.BarTable(BarStartSection, 2).num(), 1.0);
    c.expectEquilibrium();
}
