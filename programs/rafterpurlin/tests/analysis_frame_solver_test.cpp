// The frame solver against textbook beam formulas, worked out by hand.
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/analysis/solver_run.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rafterpurlin;

namespace {

// A purlin of 8/16 cm, E0,mean 11000 N/mm² (E 1100 kN/cm²), its model built
// and its result arrays sized.
Model purlin(std::vector<double> spans, double left = 0, double right = 0, std::vector<double> hinges = {},
             double e0Mean = 11000)
{
    Model m;
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        p.SpanLength(int(i) + 1) = spans[i];
    p.CantileverLeft = left;
    p.CantileverRight = float(right);
    p.HingeCount = Int16(hinges.size());
    for (std::size_t i = 0; i < hinges.size(); ++i)
        p.HingePosition(int(i) + 1) = hinges[i];
    p.SectionWidth = 8;
    p.SectionHeight = 16;
    p.E0Mean = e0Mean;
    deriveMaterialValues(m);
    BuildBeamModel(m);
    SizeLoadArrays(m.loads);
    DimensionResultArrays(m);
    return m;
}

void uniformLoad(Model& m, int loadCase, double q)
{
    for (int mb = 1; mb <= m.beam.MemberCount; ++mb) {
        MemberLoadItem& it = m.loads.append(loadCase);
        it.MemberLoadType = 1;
        it.MemberLoadDirection = 2;
        it.MemberLoadMember = mb;
        it.MemberLoadQzStart = it.MemberLoadQzEnd = q;
    }
}

MemberLoadItem& pointLoad(Model& m, int loadCase, int member, double x, double p)
{
    MemberLoadItem& it = m.loads.append(loadCase);
    it.MemberLoadType = 2;
    it.MemberLoadDirection = 2;
    it.MemberLoadMember = member;
    it.MemberLoadX = x;
    it.MemberLoadPz = p;
    return it;
}

bool solve(Model& m, int loadCase = 1, int row = 4, SolverOptions o = {})
{
    FrameSolverState s;
    return solveLoadCase(m.beam, m.loads, loadCase, row, o, s, m.results);
}

// One bar of 4 m from node 1 to node 2, both held in every direction:
// E 1000 kN/cm², A 100 cm², I 5000 cm⁴, αT 8e-6; geometry not yet computed.
BeamModel fourMetreBar()
{
    BeamModel b;
    b.NodeCount = 2;
    b.MemberCount = 1;
    b.NodeX(2) = 4;
    b.MemberTable(1, 1) = 1;
    b.MemberTable(1, 2) = 2;
    b.MemberTable(1, 3) = 1;
    b.SectionTable(2, 1) = 1000;
    b.SectionTable(3, 1) = 100;
    b.SectionTable(4, 1) = 5000;
    b.SectionTable(5, 1) = 8e-6;
    return b;
}

// EI of 8/16 cm with E 1100 kN/cm² in kNm²: 1100 · 8 · 16³ / 12 · 1e-4.
constexpr double kEIy = 1100.0 * 8 * 16 * 16 * 16 / 12 * 1e-4;

} // namespace

TEST(FrameSolverBeams, TwoEqualSpansUnderUniformLoad)
{
    // Support moment -ql²/8, reactions 3/8 ql, 10/8 ql, 3/8 ql.
    Model m = purlin({5, 5});
    uniformLoad(m, 1, 1.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.MemberEndForces(1, 6, 1), -3.125, 1e-9);
    EXPECT_NEAR(r.MemberEndForces(2, 3, 1), -3.125, 1e-9);
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.875, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 6.25, 1e-5);
    EXPECT_NEAR(r.SupportReactions(3, 2, 1), 1.875, 1e-5);
    EXPECT_NEAR(r.SupportReactions(1, 1, 1), 0.0, 1e-9);
    // Shear at the ends of span 1: 3/8 ql and -5/8 ql.
    EXPECT_NEAR(r.MemberEndForces(1, 2, 1), 1.875, 1e-9);
    EXPECT_NEAR(r.MemberEndForces(1, 5, 1), -3.125, 1e-9);
    // Largest span moment 9/128 ql² at 3/8 l: point 37.5 lies between, so
    // check point 40 (x = 2 m): 1.875 · 2 - 2² / 2 = 1.75.
    EXPECT_NEAR(r.MomentLeft(1, 40, 1), 1.75, 1e-6);
}

TEST(FrameSolverBeams, HingeAtTheZeroMomentPointChangesNothing)
{
    // 1,25 m behind the inner support the continuous beam has M = 0.
    Model m = purlin({5, 5}, 0, 0, {6.25});
    ASSERT_EQ(m.beam.NodeCount, 4);
    uniformLoad(m, 1, 1.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.MemberEndForces(1, 6, 1), -3.125, 1e-9);
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.875, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 6.25, 1e-5);
    EXPECT_NEAR(r.SupportReactions(4, 2, 1), 1.875, 1e-5);
    EXPECT_EQ(r.MemberEndForces(2, 6, 1), 0.0);
}

TEST(FrameSolverBeams, SingleSpanMidspanDeflection)
{
    // 5 q l⁴ / (384 EI) = 5 · 0,91272 · 4⁴ / (384 · 300,373) m = 1,013 cm.
    Model m = purlin({4});
    uniformLoad(m, 1, 0.91272);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.DeflectionLine(1, 50, 1), 1.013, 0.0005);
    EXPECT_NEAR(100 * 5 * 0.91272 * 256 / (384 * kEIy), 1.013, 0.0005);
    EXPECT_NEAR(r.MomentLeft(1, 50, 1), 0.91272 * 16 / 8, 1e-9);
    EXPECT_NEAR(r.ShearLeft(1, 50, 1), 0.0, 1e-9);
    EXPECT_EQ(r.DeflectionLine(1, 100, 1), 0.0f);
    // In the roof plane the same load bends with Iz: (h / b)² = 4 times.
    Model y = purlin({4});
    uniformLoad(y, 2, 0.91272);
    ASSERT_TRUE(solve(y, 2, inertiaRowOf(2)));
    EXPECT_NEAR(y.results.DeflectionLine(1, 50, 2), 4 * r.DeflectionLine(1, 50, 1), 1e-4);
    EXPECT_NEAR(y.results.MomentLeft(1, 50, 2), r.MomentLeft(1, 50, 1), 1e-9);
}

// Every stiffness term is proportional to E, so a negative modulus solves
// to the same forces with every displacement turned over, the bending part of
// the deflection line included.
TEST(FrameSolverBeams, ANegativeModulusTurnsTheDeflectionLineOver)
{
    // Single span 4 m under q: midspan 5 q l⁴ / (384 EI) = 1,013 cm, down to
    // −1,013 cm with E −1100 kN/cm². Left cantilever 2 m with P 1 kN at the
    // tip: tip P c² (c + l) / (3 EI) = 100 · 4 · 6 / (3 · 300,373) = 2,663 cm;
    // at mid-cantilever the chord gives half of it and the bending line of
    // the support moment −2 kNm over the 2 m member adds
    // l² / 6 · (ξ − ξ³) · M2 / EI = 4 / 6 · 0,375 · (−2) / 300,373 m.
    const double mid = 100 * (0.5 * 4 * 6 / (3 * kEIy) + 4.0 / 6 * 0.375 * -2 / kEIy);
    for (const double e : {11000.0, -11000.0}) {
        const double sign = e > 0 ? 1 : -1;
        Model m = purlin({4}, 0, 0, {}, e);
        uniformLoad(m, 1, 0.91272);
        ASSERT_TRUE(solve(m)) << e;
        EXPECT_NEAR(m.results.DeflectionLine(1, 50, 1), sign * 1.013, 0.0005) << e;
        EXPECT_NEAR(m.results.MomentLeft(1, 50, 1), 0.91272 * 16 / 8, 1e-9) << e;

        Model k = purlin({4}, 2.0, 0, {}, e);
        pointLoad(k, 1, 1, 0.0, 1.0);
        ASSERT_TRUE(solve(k)) << e;
        EXPECT_NEAR(k.results.MemberEndForces(1, 6, 1), -2.0, 1e-9) << e;
        EXPECT_NEAR(k.results.DeflectionLine(1, 0, 1), sign * 100 * 4 * 6 / (3 * kEIy), 1e-5) << e;
        EXPECT_NEAR(k.results.DeflectionLine(1, 50, 1), sign * mid, 1e-5) << e;
    }
}

TEST(FrameSolverBeams, PointLoadInsideASpan)
{
    // l 4 m, P 2 kN at a 1 m: R = Pb/l, Pa/l; M = Pab/l; w = Pa²b²/(3EIl).
    Model m = purlin({4});
    pointLoad(m, 1, 1, 1.0, 2.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.5, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 0.5, 1e-5);
    EXPECT_NEAR(r.MomentLeft(1, 25, 1), 1.5, 1e-9);
    EXPECT_NEAR(r.ShearLeft(1, 25, 1), 1.5, 1e-9);
    EXPECT_NEAR(r.ShearRight(1, 25, 1), -0.5, 1e-9);
    EXPECT_NEAR(r.DeflectionLine(1, 25, 1), 100 * 2.0 * 1 * 9 / (3 * kEIy * 4), 1e-5);
}

TEST(FrameSolverBeams, MidspanPointLoadSplitsTheShearAtItsPoint)
{
    Model m = purlin({4});
    pointLoad(m, 1, 1, 2.0, 3.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.ShearLeft(1, 50, 1), 1.5, 1e-9);
    EXPECT_NEAR(r.ShearRight(1, 50, 1), -1.5, 1e-9);
    EXPECT_NEAR(r.MomentLeft(1, 50, 1), 3.0, 1e-9);
    EXPECT_NEAR(r.MomentRight(1, 50, 1), 3.0, 1e-9);
    // P l³ / (48 EI).
    EXPECT_NEAR(r.DeflectionLine(1, 50, 1), 100 * 3.0 * 64 / (48 * kEIy), 1e-5);
}

TEST(FrameSolverBeams, TrapezoidLoad)
{
    // q from 1 to 3 kN/m over 4 m: R1 = 10/3, R2 = 14/3; M(2 m) = 4.
    Model m = purlin({4});
    MemberLoadItem& it = m.loads.append(1);
    it.MemberLoadType = 1;
    it.MemberLoadDirection = 2;
    it.MemberLoadMember = 1;
    it.MemberLoadQzStart = 1;
    it.MemberLoadQzEnd = 3;
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 10.0 / 3, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 14.0 / 3, 1e-5);
    EXPECT_NEAR(r.MomentLeft(1, 50, 1), 4.0, 1e-9);
    // Shear at 2 m: 10/3 - (1 · 2 + 0,5 · 2² / 2) = 1/3.
    EXPECT_NEAR(r.ShearLeft(1, 50, 1), 1.0 / 3, 1e-9);
}

TEST(FrameSolverBeams, CantileverOfAContinuousPurlin)
{
    // Left cantilever 2 m, span 4 m, P 1 kN at the tip: M at the support
    // -P·c; reactions P(l + c)/l and -P c / l; tip deflection
    // P c² (c + l) / (3 EI).
    Model m = purlin({4}, 2.0);
    pointLoad(m, 1, 1, 0.0, 1.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.MemberEndForces(1, 6, 1), -2.0, 1e-9);
    EXPECT_NEAR(r.MemberEndForces(1, 3, 1), 0.0, 1e-9);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 1.5, 1e-5);
    EXPECT_NEAR(r.SupportReactions(3, 2, 1), -0.5, 1e-5);
    EXPECT_NEAR(r.NodeDeformations(1, 2, 1), 100 * 1.0 * 4 * 6 / (3 * kEIy), 1e-6);
    EXPECT_NEAR(r.DeflectionLine(1, 0, 1), r.NodeDeformations(1, 2, 1), 1e-6);
    EXPECT_EQ(r.MomentLeft(1, 0, 1), 0.0);
}

TEST(FrameSolverBeams, InclinedSimplySupportedMember)
{
    // From (0, 0) to (3, 4), pinned and on a roller along z, q 1 kN/m per
    // metre of x projection: reactions 1,5 kN each, midspan M = q·3²/8.
    BeamModel b;
    b.NodeCount = 2;
    b.MemberCount = 1;
    b.NodeX(2) = 3;
    b.NodeZ(2) = 4;
    b.MemberTable(1, 1) = 1;
    b.MemberTable(1, 2) = 2;
    b.MemberTable(1, 3) = 1;
    for (int c = 1; c <= 3; ++c)
        b.SupportFixity(1, c) = b.SupportFixity(2, c) = 1;
    b.SupportFixity(1, 1) = b.SupportFixity(1, 2) = b.SupportFixity(2, 2) = 0;
    b.SectionTable(2, 1) = 1000;
    b.SectionTable(3, 1) = 100;
    b.SectionTable(4, 1) = 5000;
    ComputeMemberGeometry(b);
    EXPECT_DOUBLE_EQ(b.MemberLength(1), 5);
    LoadStore loads;
    SizeLoadArrays(loads);
    MemberLoadItem& it = loads.append(1);
    it.MemberLoadType = 1;
    it.MemberLoadDirection = 2;
    it.MemberLoadMember = 1;
    it.MemberLoadQzStart = it.MemberLoadQzEnd = 1;
    FrameResults r;
    DimensionResultArrays(b, r);
    FrameSolverState s;
    ASSERT_TRUE(solveLoadCase(b, loads, 1, 4, {}, s, r));
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.5, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 1.5, 1e-5);
    EXPECT_NEAR(r.SupportReactions(1, 1, 1), 0.0, 1e-5);
    EXPECT_NEAR(r.MomentLeft(1, 50, 1), 9.0 / 8, 1e-6);
    EXPECT_NEAR(r.MemberEndForces(1, 3, 1), 0.0, 1e-9);
}

TEST(FrameSolverBeams, PointLoadOnAnInnerSupportGoesToItsReaction)
{
    Model m = purlin({5, 5});
    pointLoad(m, 1, 1, 5.0, 4.0);
    ASSERT_TRUE(solve(m));
    const FrameResults& r = m.results;
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 4.0, 1e-6);
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 0.0, 1e-6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(r.MemberEndForces(1, k, 1), 0.0) << k;
}

struct AxialCase {
    const char* name;
    LoadType4 meaning;
    double pn, x;
    double nStart, nEnd, nMiddle;
};

class FrameSolverLoadType4 : public testing::TestWithParam<AxialCase> {};

TEST_P(FrameSolverLoadType4, ClampedBar)
{
    // Both ends held in every direction, E 1000 kN/cm², A 100 cm², l 4 m.
    // ΔT 10: N = -E·A·αT·ΔT = -8 kN. Axial force 10 kN at l/4: Pb/l in
    // tension before it, -Pa/l behind it.
    const AxialCase c = GetParam();
    BeamModel b = fourMetreBar();
    ComputeMemberGeometry(b);
    LoadStore loads;
    SizeLoadArrays(loads);
    MemberLoadItem& it = loads.append(1);
    it.MemberLoadType = 4;
    it.MemberLoadMember = 1;
    it.MemberLoadPn = c.pn;
    it.MemberLoadX = c.x;
    FrameResults r;
    DimensionResultArrays(b, r);
    FrameSolverState s;
    SolverOptions o;
    o.loadType4 = c.meaning;
    ASSERT_TRUE(solveLoadCase(b, loads, 1, 4, o, s, r));
    EXPECT_NEAR(r.MemberEndForces(1, 1, 1), c.nStart, 1e-9);
    EXPECT_NEAR(r.MemberEndForces(1, 4, 1), c.nEnd, 1e-9);
    EXPECT_NEAR(r.NormalLeft(1, 50, 1), c.nMiddle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Meanings, FrameSolverLoadType4,
                         testing::Values(AxialCase{"Temperature", LoadType4::Temperature, 10, 0, -8, -8, -8},
                                         AxialCase{"AxialForce", LoadType4::AxialPointForce, 10, 1, 7.5, -2.5, -2.5}),
                         [](const auto& i) { return std::string(i.param.name); });

struct AxialNodeCase {
    const char* name;
    int type;
    LoadType4 meaning;
    double x;
    bool endFreeAlongAxis;
    double n;            // normal force all along the bar
    double rStart, rEnd; // reactions along the axis
};

class FrameSolverAxialForceOnANode : public testing::TestWithParam<AxialNodeCase> {};

TEST_P(FrameSolverAxialForceOnANode, ActsOnTheNode)
{
    // Bar of 4 m, 10 kN along its axis on a node. On a held node it goes
    // into that support and the bar stays free of force; on the end node
    // free along the axis the whole bar carries N = +10 kN in tension and
    // the start support holds it with -10 kN.
    const AxialNodeCase c = GetParam();
    BeamModel b = fourMetreBar();
    if (c.endFreeAlongAxis)
        b.SupportFixity(2, 1) = 1;
    ComputeMemberGeometry(b);
    LoadStore loads;
    SizeLoadArrays(loads);
    MemberLoadItem& it = loads.append(1);
    it.MemberLoadType = c.type;
    it.MemberLoadDirection = 4;
    it.MemberLoadMember = 1;
    it.MemberLoadPn = 10;
    it.MemberLoadX = c.x;
    FrameResults r;
    DimensionResultArrays(b, r);
    FrameSolverState s;
    SolverOptions o;
    o.loadType4 = c.meaning;
    ASSERT_TRUE(solveLoadCase(b, loads, 1, 4, o, s, r));
    EXPECT_NEAR(r.MemberEndForces(1, 1, 1), c.n, 1e-9);
    EXPECT_NEAR(r.MemberEndForces(1, 4, 1), c.n, 1e-9);
    EXPECT_NEAR(r.NormalLeft(1, 50, 1), c.n, 1e-9);
    EXPECT_NEAR(r.SupportReactions(1, 1, 1), c.rStart, 1e-5);
    EXPECT_NEAR(r.SupportReactions(2, 1, 1), c.rEnd, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, FrameSolverAxialForceOnANode,
    testing::Values(AxialNodeCase{"HeldStart", 2, LoadType4::Temperature, 0, false, 0, -10, 0},
                    AxialNodeCase{"HeldEnd", 2, LoadType4::Temperature, 4, false, 0, 0, -10},
                    AxialNodeCase{"FreeEnd", 2, LoadType4::Temperature, 4, true, 10, -10, 0},
                    AxialNodeCase{"FreeEndType4", 4, LoadType4::AxialPointForce, 3.9995, true, 10, -10, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(FrameSolverPoints, ContrafterPointCount)
{
    // 301 points: point 150 is midspan.
    Model m = purlin({4});
    DimensionResultArrays(m.beam, m.results, 301);
    uniformLoad(m, 1, 1.0);
    ASSERT_TRUE(solve(m));
    EXPECT_NEAR(m.results.MomentLeft(1, 150, 1), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(m.results.MemberPointX(1, 300), 4.0f);
    EXPECT_FLOAT_EQ(m.results.MemberPointX(1, 75), 1.0f);
    EXPECT_EQ(m.results.ShearRight(1, 300, 1), 0.0);
}

struct FixedEndCase {
    const char* name;
    double qz1, qz2;    // line load
    double x, p;        // point load (p 0: none)
    double expected[6]; // l = 2 m
};

class FrameSolverFixedEnd : public testing::TestWithParam<FixedEndCase> {};

TEST_P(FrameSolverFixedEnd, Forces)
{
    // l 2 m, q 3 kN/m, P 4 kN: uniform (0, ql/2, ql²/12, 0, ql/2, -ql²/12),
    // midspan P (0, P/2, Pl/8, 0, P/2, -Pl/8), triangle 0 → q (3ql/20,
    // ql²/30, 7ql/20, -ql²/20); a point 0,0005 m before the end acts on the
    // node, 0,002 m before it inside (P a b²/l² and so on).
    const FixedEndCase c = GetParam();
    Model m = purlin({2});
    if (c.qz1 != 0 || c.qz2 != 0) {
        MemberLoadItem& it = m.loads.append(1);
        it.MemberLoadType = 1;
        it.MemberLoadDirection = 2;
        it.MemberLoadMember = 1;
        it.MemberLoadQzStart = c.qz1;
        it.MemberLoadQzEnd = c.qz2;
    }
    if (c.p != 0)
        pointLoad(m, 1, 1, c.x, c.p);
    FrameSolverState s;
    ComputeFixedEndForces(m.beam, m.loads, 1, {}, s);
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(s.MemberFixedEndForces(1, k), c.expected[k - 1], 1e-9) << k;
}

constexpr double kA = 1.998, kB = 0.002;
INSTANTIATE_TEST_SUITE_P(
    Loads, FrameSolverFixedEnd,
    testing::Values(FixedEndCase{"Uniform", 3, 3, 0, 0, {0, 3, 1, 0, 3, -1}},
                    FixedEndCase{"MidspanPoint", 0, 0, 1, 4, {0, 2, 1, 0, 2, -1}},
                    FixedEndCase{"Triangle", 0, 3, 0, 0, {0, 0.9, 0.4, 0, 2.1, -0.6}},
                    FixedEndCase{"PointOnTheNode", 0, 0, 1.9995, 4, {0, 0, 0, 0, 0, 0}},
                    FixedEndCase{"PointInside", 0, 0, 1.998, 4,
                                 {0, 4 * kB * kB * (2 + 2 * kA) / 8, 4 * kA * kB * kB / 4, 0,
                                  4 * (1 - kB * kB * (2 + 2 * kA) / 8), -4 * kA * kA * kB / 4}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(FrameSolverPoints, PointCloseToTheEndLoadsTheNode)
{
    Model m = purlin({2});
    pointLoad(m, 1, 1, 1.9995, 4.0);
    ASSERT_TRUE(solve(m));
    EXPECT_NEAR(m.results.SupportReactions(2, 2, 1), 4.0, 1e-6);
    EXPECT_NEAR(m.results.SupportReactions(1, 2, 1), 0.0, 1e-6);
}

TEST(FrameSolverStability, MechanismIsFoundByThePivotTest)
{
    // Two hinges in one span without a support between them.
    Model m = purlin({5, 5}, 0, 0, {6, 8});
    uniformLoad(m, 1, 1.0);
    EXPECT_FALSE(solve(m));
    // A single free rotation without stiffness, bandwidth 1: also unstable.
    BeamModel b;
    b.NodeCount = 2;
    b.MemberCount = 1;
    b.NodeX(2) = 2;
    b.MemberTable(1, 1) = 1;
    b.MemberTable(1, 2) = 2;
    b.MemberTable(1, 3) = 1;
    b.MemberTable(1, 9) = 1;
    b.SupportFixity(2, 3) = 1;
    b.SectionTable(2, 1) = 1000;
    b.SectionTable(3, 1) = 100;
    b.SectionTable(4, 1) = 5000;
    ComputeMemberGeometry(b);
    LoadStore loads;
    SizeLoadArrays(loads);
    FrameResults r;
    DimensionResultArrays(b, r);
    FrameSolverState s;
    EXPECT_FALSE(solveLoadCase(b, loads, 1, 4, {}, s, r));
    EXPECT_EQ(s.Bandwidth, 1);
}
