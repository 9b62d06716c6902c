// Numbering, assembly and the load vector over the data model.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/result_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;

namespace {

std::vector<int> codesOf(const Analysis& a, int bar)
{
    std::vector<int> c;
    for (int p = 1; p <= 6; ++p)
        c.push_back(a.solver.DofCodesFree(p, bar));
    return c;
}

void number(Analysis& a)
{
    ComputeBarGeometry(a.model);
    NumberFreeDegreesOfFreedom(a);
    ComputeBandwidth(a);
}

// A cantilever of 4 m clamped at node 1.
void cantilever(Frame& f)
{
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0);
    f.bar(1, 2);
}

} // namespace

TEST(Numbering, TwoBarBeamWithMomentHinge)
{
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 1);
    f.node(3, 0);
    f.node(6, 0, 1, 0, 1);
    f.bar(1, 2, 1, {0, 0, 0, 0, 0, 1});
    f.bar(2, 3);
    Analysis a(f.m);
    number(a);
    EXPECT_EQ(codesOf(a, 1), (std::vector<int>{0, 0, 1, 2, 3, 5}));
    EXPECT_EQ(codesOf(a, 2), (std::vector<int>{2, 3, 4, 6, 0, 7}));
    EXPECT_EQ(a.solver.FreeDofCount, 7);
    EXPECT_EQ(a.solver.Bandwidth, 6);
    // The node's own rotation, not the hinge's.
    EXPECT_EQ(a.solver.NodeDofNumbers(3, 2), 4);
}

TEST(Numbering, HingeAtAHeldNodeAndFlagsWithoutHingeCount)
{
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0, 1, 2, -1); // values other than 1 count as held
    f.node(9, 9);           // free node without bars still numbered
    f.bar(1, 2, 1, {0, 0, 1, 0, 0, 0});
    Analysis a(f.m);
    number(a);
    EXPECT_EQ(codesOf(a, 1), (std::vector<int>{0, 0, 1, 2, 0, 0}));
    EXPECT_EQ(a.solver.FreeDofCount, 5);
    EXPECT_EQ(a.solver.Bandwidth, 2);

    f.m.HingeCount = Cell(0); // stale count: flags are not looked at
    NumberFreeDegreesOfFreedom(a);
    EXPECT_EQ(codesOf(a, 1), (std::vector<int>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(a.solver.FreeDofCount, 4);
}

TEST(Numbering, NoBarsGiveBandwidthOne)
{
    Frame f;
    f.node(0, 0);
    Analysis a(f.m);
    number(a);
    EXPECT_EQ(a.solver.FreeDofCount, 3);
    EXPECT_EQ(a.solver.Bandwidth, 1);
}

TEST(Assembly, SingleBarIntoTheBand)
{
    Frame f;
    f.section(500, 1, 800);
    f.node(0, 0, 0, 0, 0);
    f.node(2, 0);
    f.bar(1, 2);
    Analysis a(f.m);
    number(a);
    ComputeBarStiffnessMatrices(a);
    AssembleBandStiffnessMatrix(a);
    const BandMatrix& b = a.solver.BandStiffness;
    const double expected[3][3] = {{250, 0, 0}, {60, -60, 0}, {80, 0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int l = 1; l <= 3; ++l)
            EXPECT_NEAR(b(i, l), expected[i - 1][l - 1], 1e-9) << i << "," << l;
}

TEST(Assembly, SharedFreedomSumsBothBars)
{
    // Two 2 m bars meet at node 2; its z stiffness is 2 * 12EI/L^3 = 120.
    Frame f;
    f.section(500, 1, 800);
    f.node(0, 0, 0, 0, 0);
    f.node(2, 0);
    f.node(4, 0, 0, 0, 0);
    f.bar(1, 2);
    f.bar(2, 3);
    Analysis a(f.m);
    number(a);
    ComputeBarStiffnessMatrices(a);
    AssembleBandStiffnessMatrix(a);
    EXPECT_NEAR(a.solver.BandStiffness(1, 1), 500, 1e-9);
    EXPECT_NEAR(a.solver.BandStiffness(2, 1), 120, 1e-9);
    EXPECT_NEAR(a.solver.BandStiffness(2, 2), 0, 1e-9); // 60 - 60
    EXPECT_NEAR(a.solver.BandStiffness(3, 1), 160, 1e-9);
}

TEST(Assembly, MatricesOfALaterPassFollowTheBarsValues)
{
    // Bar 1 (2 m): EA/L = 500 * 1 / 2 = 250, 12EI/L^3 = 12e-4 * 500 * 800 / 8
    // = 60. A second pass after E = 1000 doubles both; after bar 1 is 4 m
    // long: 1000 / 4 = 250 and 12e-4 * 1000 * 800 / 64 = 15. Bar 2 (vertical,
    // 2 m, other section) keeps EA/L = 2000 * 1 / 2 = 1000 at every pass.
    Frame f;
    f.section(500, 1, 800);
    f.section(2000, 1, 800);
    f.node(0, 0, 0, 0, 0);
    f.node(2, 0);
    f.node(2, 2, 0, 0, 0);
    f.bar(1, 2);
    f.bar(2, 3, 2);
    Analysis a(f.m);
    auto pass = [&] {
        number(a);
        ComputeBarStiffnessMatrices(a);
    };
    const auto& k = a.solver.LocalBarStiffness;
    const auto& K = a.solver.GlobalBarStiffness;
    pass();
    EXPECT_NEAR(k(1, 1, 1), 250, 1e-9);
    EXPECT_NEAR(k(2, 2, 1), 60, 1e-9);
    EXPECT_NEAR(K(2, 2, 2), 1000, 1e-9); // the axis along global z
    f.m.CrossSectionTable(1, CsE) = Cell(1000);
    pass();
    EXPECT_NEAR(k(1, 1, 1), 500, 1e-9);
    EXPECT_NEAR(k(2, 2, 1), 120, 1e-9);
    EXPECT_NEAR(K(2, 2, 2), 1000, 1e-9);
    f.m.NodeX(2) = Cell(4);
    f.m.NodeX(3) = Cell(4);
    pass();
    EXPECT_NEAR(k(1, 1, 1), 250, 1e-9);
    EXPECT_NEAR(k(2, 2, 1), 15, 1e-9);
    EXPECT_NEAR(K(2, 2, 2), 1000, 1e-9);
    f.bar(1, 3, 2); // a third bar: 4^2 + 2^2 = 20, EA/L = 2000 / sqrt(20)
    pass();
    EXPECT_NEAR(k(1, 1, 3), 2000 / std::sqrt(20.0), 1e-9);
    EXPECT_NEAR(k(1, 1, 1), 250, 1e-9);
}

TEST(LoadVector, CantileverPointForceAndNodeLoad)
{
    // Clamped-end shares of 10 kN at 1 m on the free end: 1.5625 and
    // -1.875; plus 5 kN on the node.
    Frame f;
    cantilever(f);
    f.pointLoadZ(1, 1, 1, 10);
    f.nodeLoad(1, 2, 0, 5);
    f.nodeLoad(1, 1, 7, 7, 7); // on the support: not part of the system
    Analysis a(f.m);
    number(a);
    BuildReducedLoadVector(a, 1);
    ASSERT_EQ(a.solver.ReducedLoadVector.size(), 4u);
    EXPECT_NEAR(a.solver.ReducedLoadVector[1], 0, 1e-12);
    EXPECT_NEAR(a.solver.ReducedLoadVector[2], 6.5625, 1e-12);
    EXPECT_NEAR(a.solver.ReducedLoadVector[3], -1.875, 1e-12);
}

TEST(LoadVector, ForcesAtTheBarEndsActOnTheEndFreedoms)
{
    // Bar dx 4, dz 3 (c 0.8, s 0.6), start node free: 10 kN along the axis
    // at x = 0 (Px 8, Pz 6) pushes (8, -6); 10 kN down at 3.995 m is a node
    // load at the end for the vector but stays inside for the end forces.
    Frame f;
    f.section();
    f.node(0, 0, 1, 1, 0);
    f.node(4, 3, 0, 0, 0);
    f.bar(1, 2);
    ComputeBarGeometry(f.m);
    const int j = f.barLoad(1, 1, 2, 4);
    f.m.BarLoadPEntered(1, j) = Cell(10.0);
    f.m.BarLoadPx(1, j) = Cell(8.0);
    f.m.BarLoadPz(1, j) = Cell(6.0);
    Analysis a(f.m);
    number(a);
    BuildReducedLoadVector(a, 1);
    EXPECT_NEAR(a.solver.ReducedLoadVector[1], 8, 1e-12);
    EXPECT_NEAR(a.solver.ReducedLoadVector[2], -6, 1e-12);
    ComputeBarEquivalentEndForces(a, 1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(a.solver.BarEquivalentEndForces(k, 1), 0.0);
}

TEST(LoadVector, EndForcesAndVectorFromOneReading)
{
    // Cantilever 4 m, 5 kN/m over it and 10 kN at 1 m, 5 kN on the free
    // node. Clamped-end shares: start qL/2 + Pb^2(3a+b)/L^3 = 10 + 8.4375,
    // qL^2/12 + Pab^2/L^2 = 6.6667 + 5.625; end 10 + Pa^2(3b+a)/L^3 = 10 +
    // 1.5625, -(6.6667 + Pa^2b/L^2 = 1.875).
    Frame f;
    cantilever(f);
    f.lineLoadZ(1, 1, 5, 5);
    f.pointLoadZ(1, 1, 1, 10);
    f.nodeLoad(1, 2, 0, 5);
    const double q12 = 5.0 * 16 / 12;
    const double ends[6] = {0, 18.4375, q12 + 5.625, 0, 11.5625, -(q12 + 1.875)};
    const double vector[4] = {0, 0, 11.5625 + 5, -(q12 + 1.875)};
    for (bool together : {true, false}) {
        Analysis a(f.m);
        number(a);
        if (together) {
            FormSlotLoadTerms(a, 1);
        } else {
            ComputeBarEquivalentEndForces(a, 1);
            BuildReducedLoadVector(a, 1);
        }
        for (int k = 1; k <= 6; ++k)
            EXPECT_NEAR(a.solver.BarEquivalentEndForces(k, 1), ends[k - 1], 1e-12) << together << " " << k;
        ASSERT_EQ(a.solver.ReducedLoadVector.size(), 4u);
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(a.solver.ReducedLoadVector[std::size_t(i)], vector[i], 1e-12) << together << " " << i;
    }
}

// The load terms take the slot's loads read for its line passes when every
// value is a number; a value that is none must reach them as it is, as in a
// reading of their own (which does not turn it into 0).
TEST(LoadVector, LoadsReadForTheSlotGiveTheSameTerms)
{
    Frame f;
    cantilever(f);
    f.lineLoadZ(1, 1, 5, 5);
    f.pointLoadZ(1, 1, 1, 10);
    const double q12 = 5.0 * 16 / 12;
    const double vector[4] = {0, 0, 11.5625, -(q12 + 1.875)};
    for (bool finite : {true, false}) {
        if (!finite)
            f.m.BarLoadQzStart(1, 1) = Cell(std::nan(""));
        std::vector<double> got[2];
        for (int kept = 0; kept < 2; ++kept) {
            Analysis a(f.m);
            number(a);
            if (kept) {
                a.run.SlotLoads = readSlotBarLoads(f.m, 1);
                a.run.SlotLoadsFor = 1;
                EXPECT_EQ(a.run.SlotLoads.allFinite, finite);
            }
            FormSlotLoadTerms(a, 1);
            got[kept] = a.solver.ReducedLoadVector;
        }
        ASSERT_EQ(got[0].size(), 4u);
        ASSERT_EQ(got[1].size(), 4u);
        for (int i = 1; i <= 3; ++i) {
            if (finite) {
                EXPECT_NEAR(got[1][std::size_t(i)], vector[i], 1e-12) << i;
            }
            EXPECT_EQ(std::isnan(got[1][std::size_t(i)]), std::isnan(got[0][std::size_t(i)])) << i;
            if (!std::isnan(got[0][std::size_t(i)])) {
                EXPECT_EQ(got[1][std::size_t(i)], got[0][std::size_t(i)]) << i;
            }
        }
        if (!finite) {
            EXPECT_TRUE(std::isnan(got[1][3]));
        }
    }
}

TEST(LoadVector, NodeLoadOnANodeWithoutBarsIsNotApplied)
{
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0);
    f.node(8, 0);
    f.bar(1, 2);
    f.nodeLoad(1, 3, 1, 1, 1);
    Analysis a(f.m);
    number(a);
    BuildReducedLoadVector(a, 1);
    for (double v : a.solver.ReducedLoadVector)
        EXPECT_EQ(v, 0.0);
}

TEST(SolveEquations, FreeNodeWithoutStiffnessIsUnstable)
{
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0);
    f.node(8, 0); // free, no bar
    f.bar(1, 2);
    RecordingView view;
    view.outputButtonEnabled = view.outputMenuEnabled = true;
    view.events << QStringLiteral("busy");
    Analysis a(f.m, &view);
    // What the view had seen when the message came up.
    struct NotingMessages : platform::test::ScriptedMessages {
        const RecordingView* view = nullptr;
        QStringList eventsAtMessage;
        int present(const platform::MessageRequest& r) override
        {
            eventsAtMessage = view->events;
            return ScriptedMessages::present(r);
        }
    } msgs;
    msgs.view = &view;
    msgs.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QStringLiteral("Framora"));
    solvePass(a);
    // The busy window is still up behind the message.
    EXPECT_EQ(msgs.eventsAtMessage, QStringList({QStringLiteral("busy")}));
    EXPECT_TRUE(a.run.CalcErrorFlag);
    EXPECT_FALSE(view.outputButtonEnabled);
    EXPECT_FALSE(view.outputMenuEnabled);
    ASSERT_EQ(msgs.shown().size(), 1);
    EXPECT_EQ(msgs.shown()[0].icon(), platform::vbExclamation);
}

TEST(SolveEquations, AllHeldIsNoError)
{
    Frame f;
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0, 0, 0, 0);
    f.bar(1, 2);
    f.lineLoadZ(1, 1, 5, 5);
    Analysis a(f.m);
    solvePass(a);
    EXPECT_FALSE(a.run.CalcErrorFlag);
    EXPECT_EQ(a.solver.FreeDofCount, 0);
    EXPECT_NEAR(a.solver.BarEquivalentEndForces(2, 1), 10, 1e-12);
}
