// Whole runs on small frames whose deformations are known by hand
// (EI = 21000 kNm2, EA = 1.05e6 kN unless said otherwise; z points down).
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/lfk_combinations.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

constexpr double EI = kE * kI * 1e-4;
constexpr double EA = kE * kA;

struct Harness {
    Frame f;
    RecordingView view;
    EndForceResults results;
    LfkCombinations lfk;
    Analysis a{f.m, &view};
    CalculationRun run{a, RunServices{&results, &lfk, nullptr}};
    std::vector<int> passes; // pass count per slot, by the last pass seen

    Harness()
    {
        run.onPass = [this](int slot, int pass) {
            if (int(passes.size()) < slot + 1)
                passes.resize(std::size_t(slot + 1), 0);
            passes[std::size_t(slot)] = pass;
        };
    }

    void start(int option = CalculationRun::SingleLoadCases)
    {
        run.Form_Load();
        run.Option1_Click(option);
        run.ComStartCal_Click();
    }

    // Deformation of a node after the run: x, z in cm, rotation in rad.
    double u(int node, int comp, int slot = 1) const { return f.m.NodeDeformations(slot, comp, node); }
    double endForce(int bar, int comp, int slot = 1) const { return f.m.BarEndForces(slot, comp, bar).num(); }
};

void expectRel(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

} // namespace

TEST(CheckFrames, CantileverWithTipLoad)
{
    // PL^3/3EI = 10 * 64 / 63000 m, PL^2/2EI = 10 * 16 / 42000 rad.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(4, 0);
    h.f.bar(1, 2);
    h.f.nodeLoad(1, 2, 0, 10);
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
    h.start();
    EXPECT_TRUE(h.f.m.ResultsPresent);
    expectRel(h.u(2, 2), 1.015873, 1e-5, "tip deflection");
    expectRel(h.u(2, 3), 0.0038095, 1e-4, "tip rotation");
    EXPECT_NEAR(h.u(2, 1), 0.0, 1e-12);
    EXPECT_NEAR(h.endForce(1, 3), -40.0, 1e-9); // fixed-end moment PL
    EXPECT_NEAR(h.endForce(1, 2), 10.0, 1e-9);
    EXPECT_NEAR(h.endForce(1, 6), 0.0, 1e-9);
}

TEST(CheckFrames, CantileverUnderUniformLoad)
{
    // qL^4/8EI = 5 * 256 / 168000 m, qL^3/6EI = 5 * 64 / 126000 rad.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(4, 0);
    h.f.bar(1, 2);
    h.f.lineLoadZ(1, 1, 5, 5);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    expectRel(h.u(2, 2), 0.761905, 1e-5, "tip deflection");
    expectRel(h.u(2, 3), 0.0025397, 1e-4, "tip rotation");
    EXPECT_NEAR(h.endForce(1, 3), -40.0, 1e-9);
    EXPECT_NEAR(h.endForce(1, 2), 20.0, 1e-9);
}

TEST(CheckFrames, SimplySupportedBeamAsTwoBars)
{
    // 5qL^4/384EI = 5 * 10 * 1296 / (384 * 21000) m, end slopes qL^3/24EI.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 1);
    h.f.node(3, 0);
    h.f.node(6, 0, 1, 0, 1);
    h.f.bar(1, 2);
    h.f.bar(2, 3);
    h.f.lineLoadZ(1, 1, 10, 10);
    h.f.lineLoadZ(1, 2, 10, 10);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    EXPECT_EQ(h.a.solver.FreeDofCount, 6);
    EXPECT_EQ(h.a.solver.Bandwidth, 5);
    expectRel(h.u(2, 2), 0.803571, 1e-5, "midspan deflection");
    expectRel(h.u(1, 3), 0.0042857, 1e-4, "start slope");
    expectRel(h.u(3, 3), -0.0042857, 1e-4, "end slope");
    EXPECT_NEAR(h.u(2, 3), 0.0, 1e-12);
    EXPECT_NEAR(h.endForce(1, 6), 45.0, 1e-9); // qL^2/8
    EXPECT_NEAR(h.endForce(2, 3), 45.0, 1e-9);
    EXPECT_NEAR(h.endForce(1, 2), 30.0, 1e-9);
}

TEST(CheckFrames, PinnedPortalSwayWithAxialDeformation)
{
    // Unit-load method: bending Hh^3/6EI + Hh^2L/12EI = 0.88889 cm; axial
    // columns 2 (Hh/L)^2 h / (EA H) and beam (H/2)^2 L / (EA H) add 0.00481 cm.
    // The right knee lags by the beam's shortening (H/2) L / EA = 0.00286 cm.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 1);
    h.f.node(0, 4);
    h.f.node(6, 4);
    h.f.node(6, 0, 0, 0, 1);
    h.f.bar(1, 2);
    h.f.bar(2, 3);
    h.f.bar(4, 3);
    h.f.nodeLoad(1, 2, 10, 0);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    const double H = 10, hh = 4, L = 6;
    const double bending = H * hh * hh * hh / (6 * EI) + H * hh * hh * L / (12 * EI);
    const double axial = (2 * std::pow(H * hh / L, 2) * hh + std::pow(H / 2, 2) * L) / (EA * H);
    EXPECT_NEAR(h.u(2, 1), (bending + axial) * 100, 2e-5);
    EXPECT_NEAR(h.u(2, 1), 0.89370, 1e-5);
    EXPECT_NEAR(h.u(3, 1), (bending + axial - H / 2 * L / EA) * 100, 2e-5);
    // Overturning H h over the span: the loaded column in tension, the other pressed.
    EXPECT_NEAR(h.endForce(1, 1), H * hh / L, 1e-3);
    EXPECT_NEAR(h.endForce(3, 1), -H * hh / L, 1e-3);
}

TEST(CheckFrames, TwoBarTrussUnderApexLoad)
{
    // Bases (0,0) and (8,0) pinned, apex (4,3), bars of 5 m at sin 0.6:
    // N = -P / (2 sin) = -8.333 kN each, apex deflection P L / (2 EA sin^2).
    // One bar is continuous at the apex so that its rotation has stiffness.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 1);
    h.f.node(4, 3);
    h.f.node(8, 0, 0, 0, 1);
    h.f.bar(1, 2);
    h.f.bar(3, 2, 1, {0, 0, 0, 0, 0, 1});
    h.f.nodeLoad(1, 2, 0, 10);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    expectRel(h.u(2, 2), 100 * 10 * 5 / (2 * EA * 0.36), 1e-6, "apex deflection");
    EXPECT_NEAR(h.u(2, 1), 0.0, 1e-12);
    for (int b = 1; b <= 2; ++b) {
        EXPECT_NEAR(h.endForce(b, 1), -10 / 1.2, 1e-6) << b;
        EXPECT_NEAR(h.endForce(b, 3), 0.0, 1e-6) << b;
        EXPECT_NEAR(h.endForce(b, 6), 0.0, 1e-6) << b;
    }
}

TEST(CheckFrames, NodeMomentAtAHingedJointActsOnTheNode)
{
    // Bar 1 (hinged at node 2) adds 3EI/L^3 to w; bar 2 (rigid) adds
    // [12EI/L^3, 6EI/L^2; 6EI/L^2, 4EI/L]; solving with M = 10 gives
    // theta = 0.00089286 rad and w = -0.10714 cm, whatever the bar numbers.
    for (bool hingedFirst : {true, false}) {
        Harness h;
        h.f.section();
        h.f.node(0, 0, 0, 0, 0);
        h.f.node(3, 0);
        h.f.node(6, 0, 0, 0, 0);
        if (hingedFirst) {
            h.f.bar(1, 2, 1, {0, 0, 0, 0, 0, 1});
            h.f.bar(2, 3);
        } else {
            h.f.bar(2, 3);
            h.f.bar(1, 2, 1, {0, 0, 0, 0, 0, 1});
        }
        h.f.nodeLoad(1, 2, 0, 0, 10);
        ScriptedMessages msgs;
        msgs.expect(QString(), platform::vbYes);
        h.start();
        const double k11 = 3 * EI / 27 + 12 * EI / 27, k12 = 6 * EI / 9, k22 = 4 * EI / 3;
        const double det = k11 * k22 - k12 * k12;
        EXPECT_NEAR(h.u(2, 3), k11 * 10 / det, 1e-9) << hingedFirst;
        EXPECT_NEAR(h.u(2, 2), -k12 * 10 / det * 100, 1e-7) << hingedFirst;
        EXPECT_NEAR(h.u(2, 3), 0.00089286, 1e-8);
        const int hinged = hingedFirst ? 1 : 2;
        EXPECT_NEAR(h.endForce(hinged, 6), 0.0, 1e-9) << "no moment at the hinge";
    }
}

TEST(CheckFrames, CantileverOnASpringSupport)
{
    // Tip spring k = 3EI/L^3 = 984.375 kN/m halves the tip deflection:
    // P / (3EI/L^3 + k) = 10 / 1968.75 m.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(4, 0, 1, 0, 1);
    h.f.m.NodeSpring(2, 2) = 984.375f;
    h.f.bar(1, 2);
    h.f.nodeLoad(1, 2, 0, 10);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    expectRel(h.u(2, 2), 100 * 10 / 1968.75, 1e-6, "deflection on the spring");
    EXPECT_EQ(h.f.m.barCount(), 1);
    EXPECT_EQ(h.f.m.nodeCount(), 2);
    EXPECT_EQ(h.f.m.NodeFreedom(2, 2).num(), 0.0);
}

struct RotationalSpringCase {
    const char* name;
    int fx, fz;          // fixities of the spring node
    double fx_, fz_, m_; // node load at the spring node
    int comp;            // deformation checked
    double expected;     // by hand (cm or rad)
};

class RotationalSpring : public testing::TestWithParam<RotationalSpringCase> {};

// Beam of 4 m from the spring node 1 to node 2 (held in x and z), c,Phi = 5000.
// Roller (x free): a horizontal force meets EA/L only, F L / EA; a moment
// meets 3EI/L + c. Slider (z free): a vertical force P turns the beam about
// node 2 against the spring, w = PL^3/3EI + PL^2/c, and the node turns by
// -PL/c.
TEST_P(RotationalSpring, StiffensTheRotationOnly)
{
    const RotationalSpringCase& k = GetParam();
    Harness h;
    h.f.section();
    h.f.node(0, 0, k.fx, k.fz, 0);
    h.f.node(4, 0, 0, 0, 1);
    h.f.m.NodeSpring(3, 1) = 5000.0f;
    h.f.bar(1, 2);
    h.f.nodeLoad(1, 1, k.fx_, k.fz_, k.m_);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    expectRel(h.u(1, k.comp), k.expected, 1e-6, k.name);
}

INSTANTIATE_TEST_SUITE_P(
    Supports, RotationalSpring,
    testing::Values(RotationalSpringCase{"RollerPushed", 1, 0, 10, 0, 0, 1, 100 * 10 * 4 / EA},
                    RotationalSpringCase{"RollerTurned", 1, 0, 0, 0, 10, 3, 10 / (3 * EI / 4 + 5000)},
                    RotationalSpringCase{"SliderPushed", 0, 1, 0, 10, 0, 2,
                                         100 * (10 * 64 / (3 * EI) + 10 * 16 / 5000.0)},
                    RotationalSpringCase{"SliderTurns", 0, 1, 0, 10, 0, 3, -10 * 4 / 5000.0}),
    [](const testing::TestParamInfo<RotationalSpringCase>& i) { return std::string(i.param.name); });

TEST(CheckFrames, RotatedRollerTakesItsReactionAlongTheLink)
{
    // 6 m beam, q = 10 kN/m, right roller turned by 30 degrees: the link
    // carries 30 kN vertically and 30 tan 30 = 17.32 kN horizontally, so the
    // beam shortens by N L / EA and node 2 slides across the link.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 1);
    h.f.node(6, 0, 1, 0, 1);
    h.f.m.SupportRotation(2) = 30.0f;
    h.f.bar(1, 2);
    h.f.lineLoadZ(1, 1, 10, 10);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    const double n = 30 * std::tan(30 * M_PI / 180);
    const double u2 = -n * 6 / EA;
    const double w2 = -u2 * std::tan(30 * M_PI / 180);
    expectRel(h.u(2, 1), u2 * 100, 1e-4, "shortening");
    expectRel(h.u(2, 2), w2 * 100, 1e-4, "slide across the link");
    expectRel(h.u(1, 3), 10 * 216 / (24 * EI) + w2 / 6, 1e-5, "start slope");
    EXPECT_NEAR(h.endForce(1, 1), -n, 1e-3);
    EXPECT_EQ(h.f.m.NodeFreedom(1, 2).num(), 1.0); // fixities back as entered
    EXPECT_EQ(h.f.m.NodeFreedom(2, 2).num(), 0.0);
}

TEST(CheckFrames, MechanismIsReportedUnstableAndTheSystemRestored)
{
    // A beam on two rollers cannot hold a horizontal force.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 1, 0, 1);
    h.f.node(4, 0, 1, 0, 1);
    h.f.m.NodeSpring(2, 1) = 1000.0f; // a spring bar that must vanish again
    h.f.bar(1, 2);
    h.f.lineLoadZ(1, 1, 5, 5);
    h.f.m.BarSelfWeight(1) = 25.0f;
    h.f.m.ResultsPresent = true;
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    msgs.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QStringLiteral("Framora"));
    h.start();
    EXPECT_TRUE(h.a.run.CalcErrorFlag);
    EXPECT_FALSE(h.f.m.ResultsPresent);
    EXPECT_EQ(h.results.slotsSolved, 0);
    EXPECT_EQ(h.f.m.barCount(), 1);
    EXPECT_EQ(h.f.m.nodeCount(), 2);
    EXPECT_EQ(h.f.m.NodeFreedom(2, 1).num(), 0.0);
    EXPECT_EQ(h.f.m.BarLoadCount(1), 1); // self weight gone again
    EXPECT_DOUBLE_EQ(h.f.m.BarLoadQzStart(1, 1).num(), 5.0);
    EXPECT_FALSE(h.view.outputButtonEnabled);
    EXPECT_FALSE(h.view.outputMenuEnabled);
    EXPECT_TRUE(h.view.events.contains(QStringLiteral("buttonsonandoff1 1")));
    EXPECT_TRUE(h.view.events.contains(QStringLiteral("dialog closed")));
    EXPECT_FALSE(h.view.events.contains(QStringLiteral("output choice")));
    EXPECT_TRUE(h.view.mainWindowEnabled);
}

namespace {

// Braced square, 4 m: bases 1 (0,0) and 2 (4,0) pinned, knees 3 (0,4) and
// 4 (4,4). Every bar but the beam has moment hinges where it meets a knee or
// the other diagonal's end, so the frame acts as a pin-jointed truss.
void bracedSquare(Frame& f)
{
    f.section();
    f.section(kE, 5, 10);
    f.node(0, 0, 0, 0, 1);
    f.node(4, 0, 0, 0, 1);
    f.node(0, 4);
    f.node(4, 4);
    f.bar(1, 3, 1, {0, 0, 0, 0, 0, 1});
    f.bar(2, 4, 1, {0, 0, 0, 0, 0, 1});
    f.bar(3, 4);
    f.bar(1, 4, 2, {0, 0, 1, 0, 0, 1});
    f.bar(2, 3, 2, {0, 0, 1, 0, 0, 1});
    f.m.BarCompressionFailure(4) = true;
    f.m.BarCompressionFailure(5) = true;
    f.nodeLoad(1, 3, 10, 0);
}

} // namespace

TEST(CheckFrames, CompressedDiagonalFailsAndTheCaseSettles)
{
    // With diagonal 2-3 off, the truss is statically determinate: the beam
    // pushes 10 kN, diagonal 1-4 pulls 10 sqrt 2, column 2-4 carries -10.
    Harness h;
    bracedSquare(h.f);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    EXPECT_TRUE(h.f.m.ResultsPresent);
    ASSERT_GE(h.passes.size(), 2u);
    EXPECT_EQ(h.passes[1], 2);
    EXPECT_NEAR(h.endForce(4, 1), 10 * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(h.endForce(5, 1), 0.0, 1e-3);
    EXPECT_NEAR(h.endForce(3, 1), -10.0, 1e-3);
    EXPECT_NEAR(h.endForce(2, 1), -10.0, 1e-3);
    EXPECT_NEAR(h.endForce(1, 1), 0.0, 1e-3);
    EXPECT_EQ(h.f.m.BarTable(BarStartSection, 5).num(), 2.0); // section back as entered
}

TEST(CheckFrames, CompressionFailureIsTestedPerCase)
{
    // Load case 2 pushes the other way: diagonal 1-4 fails there, 2-3 holds.
    Harness h;
    bracedSquare(h.f);
    h.f.m.LoadCaseCount = 2;
    h.f.nodeLoad(2, 3, -10, 0);
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    h.start();
    EXPECT_NEAR(h.endForce(4, 1, 2), 0.0, 1e-3);
    EXPECT_NEAR(h.endForce(5, 1, 2), 10 * std::sqrt(2.0), 1e-3);
    EXPECT_EQ(h.passes[2], 2);
}

TEST(CheckFrames, FiftiethPassEndsTheRunButTheDialogStays)
{
    // Sixty marked bars between two held nodes; the stand-in results report
    // compression in one more bar each pass, so no pass before the 50th
    // settles.
    Harness h;
    h.f.section();
    h.f.node(0, 0, 0, 0, 0);
    h.f.node(3, 0, 0, 0, 0);
    for (int i = 1; i <= 60; ++i) {
        h.f.bar(1, 2);
        h.f.m.BarCompressionFailure(i) = true;
    }
    h.f.lineLoadZ(1, 1, 1, 1);
    int pass = 0;
    h.run.onPass = [&](int, int p) { pass = p; };
    h.results.overrideNormals = [&](int, int bar, float& n0, float&) { n0 = bar <= pass + 1 ? -1.0f : 1.0f; };
    ScriptedMessages msgs;
    msgs.expect(QString(), platform::vbYes);
    msgs.expectExactly(
        QStringLiteral("Nach 50 Durchläufen konnte keine Konvergenz erzielt werden, Berechnung wird abgebrochen"),
        QStringLiteral(" Hinweis: nichtlineare Berechnung mit Druckstabausfall"));
    h.start();
    EXPECT_EQ(pass, 50);
    EXPECT_FALSE(h.f.m.ResultsPresent);
    EXPECT_FALSE(h.view.events.contains(QStringLiteral("dialog closed")));
    EXPECT_TRUE(h.view.events.contains(QStringLiteral("busy closed")));
    EXPECT_TRUE(h.view.mainWindowEnabled);
    for (int b = 1; b <= 60; ++b)
        ASSERT_EQ(h.f.m.BarTable(BarStartSection, b).num(), 1.0) << b;

    // A second start from the still open dialog runs from the entered system.
    h.results.overrideNormals = nullptr;
    msgs.expect(QString(), platform::vbYes);
    h.run.ComStartCal_Click();
    EXPECT_TRUE(h.f.m.ResultsPresent);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(h.f.m.barCount(), 60);
}
