// System values, self weight, load components and load sums.
#include "frame_fixture.h"

#include "programs/planeframe/analysis/system_preparation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;

namespace {

// Runs the preparation steps on a small frame so that the tests can read the changed model. The
// analysis is built from the frame's model, so f has to be declared before a.
struct Prepared {
    Frame f;
    Analysis a{f.m};
    void prepare()
    {
        // The counts of the entered bars and nodes are noted first, because PrepareSystemValues
        // can append spring bars and far nodes to the model.
        a.run.OriginalBarCount = f.m.barCount();
        a.run.OriginalNodeCount = f.m.nodeCount();
        PrepareSystemValues(a);
        // Geometry comes last so that appended spring bars get a length too; the pendulum test
        // divides by BarLength(2).
        ComputeBarGeometry(f.m);
    }
    double cs(int s, int v) const { return f.m.CrossSectionTable(s, v).num(); }
    double bt(int c, int b) const { return f.m.BarTable(c, b).num(); }
    double fr(int d, int n) const { return f.m.NodeFreedom(d, n).num(); }
};

} // namespace

TEST(SystemValues, NoSpringsNoRotationChangesNothing)
{
    Prepared p;
    p.f.section();
    p.f.node(0, 0, 0, 0, 0);
    p.f.node(4, 0);
    p.f.bar(1, 2);
    p.prepare();
    EXPECT_EQ(p.f.m.barCount(), 1);
    EXPECT_EQ(p.f.m.nodeCount(), 2);
    // Spring sections are numbered from the section count plus 6. With no spring the last number
    // therefore stays at the count plus 5, here 6.
    EXPECT_EQ(p.a.run.LastSpringSection, 1 + 5);
    EXPECT_EQ(p.a.run.SupportElementBar(1, 1), 0);
    // Row 899 is filled even when no spring exists, so entered sections and spring sections must
    // both stay below it.
    EXPECT_EQ(p.f.m.CrossSectionTable(899, CsName).str(), QStringLiteral("puffer"));
    EXPECT_EQ(p.cs(899, CsE), 99999999.0);
    EXPECT_EQ(p.cs(899, CsAlphaT), 0.000008);
}

TEST(SystemValues, TranslationalSpringBecomesAPendulumOfStiffnessC)
{
    Prepared p;
    p.f.section();
    p.f.node(0, 0, 0, 0, 1);
    p.f.node(4, 0);
    p.f.bar(1, 2);
    // The spring sits in a direction entered as held (freedom 0). Preparation frees that direction
    // and lets the new bar carry the force instead; a support left rigid would bypass the spring.
    p.f.m.NodeSpring(1, 1) = 2000.0f;
    p.prepare();
    ASSERT_EQ(p.f.m.barCount(), 2);
    ASSERT_EQ(p.f.m.nodeCount(), 3);
    EXPECT_EQ(p.fr(1, 1), 1.0);
    // The far node lies 5 m to the right at the same height, so the bar is 5 m long and lies along
    // the spring's direction.
    EXPECT_EQ(p.f.m.NodeX(3).num(), 5.0);
    EXPECT_EQ(p.f.m.NodeZ(3).num(), 0.0);
    EXPECT_EQ(p.fr(1, 3), 0.0);
    EXPECT_EQ(p.fr(2, 3), 0.0);
    // The far end is held in x and z but free to turn, and the bar has a moment hinge at the
    // supported node. It thus passes on axial force and no moment.
    EXPECT_EQ(p.fr(3, 3), 1.0);
    EXPECT_EQ(p.bt(BarStartNode, 2), 1.0);
    EXPECT_EQ(p.bt(BarEndNode, 2), 3.0);
    EXPECT_EQ(p.bt(BarStartSection, 2), 7.0);
    EXPECT_EQ(p.bt(BarEndSection, 2), 7.0);
    EXPECT_EQ(p.bt(BarHingeStartM, 2), 1.0);
    EXPECT_EQ(p.cs(7, CsE), 10.0);
    // The area follows from E A / L = c: with E 10 and L 5, c = 2000 needs A = 2000 * 5 / 10 =
    // 1000.
    EXPECT_EQ(p.cs(7, CsArea), 1000.0);
    EXPECT_EQ(p.cs(7, CsInertia), 1000.0);
    EXPECT_EQ(p.cs(7, CsAlphaT), 1.0);
    EXPECT_DOUBLE_EQ(p.cs(7, CsE) * p.cs(7, CsArea) / p.f.m.BarLength(2).num(), 2000.0);
    EXPECT_EQ(p.a.run.SupportElementBar(1, 1), 2);
    EXPECT_EQ(p.a.run.SupportElementNode(1, 1), 3);
    // The model now holds the freed direction, so the entered freedom 0 and the entered spring
    // have to be found in the saved copies.
    EXPECT_EQ(p.a.run.SavedNodeFreedom(1, 1).num(), 0.0);
    EXPECT_EQ(p.a.run.SavedNodeSpring(1, 1), 2000.0f);
}

TEST(SystemValues, RotationalSpringBarSlidesAtTheNodeAndIsClampedFarAway)
{
    // 1e-4 E I / L = c with the far end clamped and the near end free to
    // slide: no stiffness in x or z reaches the node.
    Prepared p;
    p.f.section();
    p.f.node(0, 0, 0, 0, 0);
    p.f.node(4, 0);
    p.f.bar(1, 2);
    p.f.m.NodeSpring(3, 1) = 6000.0f;
    p.prepare();
    const int s = 1 + 6;
    // With the inertia fixed at 10000000, E has to come out as 30: 1e-4 * 30 * 10000000 / 5 =
    // 6000.
    EXPECT_DOUBLE_EQ(1e-4 * p.cs(s, CsE) * p.cs(s, CsInertia) / 5, 6000.0);
    EXPECT_EQ(p.cs(s, CsInertia), 10000000.0);
    // The axial and shear hinges at the start let the node move without loading this bar, while
    // the closed moment hinge passes the rotation on. The bar needs the far node's rotation held
    // to resist it.
    EXPECT_EQ(p.bt(BarHingeStartN, 2), 1.0);
    EXPECT_EQ(p.bt(BarHingeStartQ, 2), 1.0);
    EXPECT_EQ(p.bt(BarHingeStartM, 2), 0.0);
    EXPECT_EQ(p.fr(3, 3), 0.0);
    EXPECT_EQ(p.fr(3, 1), 1.0);
}

TEST(SystemValues, ThreeSpringsInTheirOrder)
{
    Prepared p;
    p.f.section();
    // A second section moves the first spring section from 7 to 8, which shows that the numbering
    // follows the section count and is not fixed.
    p.f.section();
    p.f.node(1, 2, 0, 0, 0);
    p.f.node(4, 2);
    p.f.bar(1, 2);
    p.f.m.NodeSpring(1, 1) = 100.0f;
    p.f.m.NodeSpring(2, 1) = 200.0f;
    p.f.m.NodeSpring(3, 1) = 300.0f;
    p.prepare();
    ASSERT_EQ(p.f.m.barCount(), 4);
    EXPECT_EQ(p.a.run.LastSpringSection, 2 + 5 + 3);
    // Bars, far nodes and sections are handed out in the order x, z, rotation: bars 2 to 4, nodes
    // 3 to 5, sections 8 to 10. The lookup tables by direction and node must agree with that
    // order.
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(p.a.run.SupportElementBar(d, 1), 1 + d);
        EXPECT_EQ(p.a.run.SupportElementNode(d, 1), 2 + d);
        EXPECT_EQ(p.bt(BarStartSection, 1 + d), 7.0 + d);
    }
    // Node heights count upward, so 5 m below the supported node at height 2 is -3.
    EXPECT_EQ(p.f.m.NodeX(4).num(), 1.0); // c,z far node below
    EXPECT_EQ(p.f.m.NodeZ(4).num(), -3.0);
}

TEST(SystemValues, SpringsThatMakeNoBar)
{
    Prepared p;
    p.f.section();
    p.f.node(0, 0, 1, 0, 1);
    p.f.node(4, 0, 0, 0, 1);
    p.f.bar(1, 2);
    p.f.m.NodeSpring(1, 1) = 500.0f;  // on a free direction
    p.f.m.NodeSpring(2, 1) = 0.0f;    // none
    p.f.m.NodeSpring(2, 2) = -100.0f; // negative
    p.prepare();
    EXPECT_EQ(p.f.m.barCount(), 1);
    // The direction with the negative spring stays rigidly held. Had it been freed without a bar
    // to replace it, the node would have lost its support.
    EXPECT_EQ(p.fr(2, 2), 0.0);
}

// One support at node 1 and the outcome expected for it. The freedoms are 0 for held and 1 for
// free, and turned says whether the solver should receive the rotation; fphi is last so that most
// cases can leave the rotation free by default.
struct RollerCase {
    const char* name;
    int fx, fz;
    float rotation;
    float springZ;
    bool turned;
    int fphi = 1;
};

class RotatedSupport : public testing::TestWithParam<RollerCase> {};

// A turned roller adds no bar: it is set free in x and z for the solver to
// hold across its rolling direction; its rotation stays as entered.
TEST_P(RotatedSupport, OnlyATurnedRollerIsHandedToTheSolver)
{
    const RollerCase& c = GetParam();
    Prepared p;
    p.f.section();
    p.f.node(2, 1, c.fx, c.fz, c.fphi);
    p.f.node(6, 1, 0, 0, 1);
    p.f.bar(1, 2);
    p.f.m.SupportRotation(1) = c.rotation;
    p.f.m.NodeSpring(2, 1) = c.springZ;
    p.prepare();
    // The z spring still yields its own bar and far node; the support's rotation adds neither.
    EXPECT_EQ(p.f.m.barCount(), 1 + (c.springZ > 0 ? 1 : 0));
    EXPECT_EQ(p.f.m.nodeCount(), 2 + (c.springZ > 0 ? 1 : 0));
    // There is one slot per entered node plus the unused slot 0. The size stays 3 in the case with
    // a spring, although the model then has three nodes.
    ASSERT_EQ(p.a.run.TurnedRollerAngle.size(), 3u);
    // An angle of 0 means that the solver has nothing to turn. It is expected for a support that
    // is not free in x and held in z, for a rotation of 0, and for a roller whose z direction
    // rests on a spring.
    EXPECT_EQ(p.a.run.TurnedRollerAngle[1], c.turned ? c.rotation : 0.0f);
    EXPECT_EQ(p.a.run.TurnedRollerAngle[2], 0.0f);
    EXPECT_EQ(p.a.run.SupportElementBar(1, 1), 0);
    if (!c.turned)
        return;
    EXPECT_EQ(p.fr(1, 1), 1.0);
    EXPECT_EQ(p.fr(2, 1), 1.0);
    // A clamp that rolls keeps its rotation freedom at 0 here, unlike x and z, which are both set
    // free.
    EXPECT_EQ(p.fr(3, 1), double(c.fphi));
}

INSTANTIATE_TEST_SUITE_P(Supports, RotatedSupport,
                         testing::Values(RollerCase{"Roller30", 1, 0, 30.0f, 0, true},
                                         RollerCase{"RollerNotTurned", 1, 0, 0.0f, 0, false},
                                         RollerCase{"Pinned", 0, 0, 30.0f, 0, false},
                                         RollerCase{"HoldsXOnly", 0, 1, 30.0f, 0, false},
                                         RollerCase{"RollerOnZSpring", 1, 0, 30.0f, 300.0f, false},
                                         RollerCase{"ClampThatRolls", 1, 0, 30.0f, 0, true, 0}),
                         [](const testing::TestParamInfo<RollerCase>& i) { return std::string(i.param.name); });

TEST(SystemValues, SpringSectionsMustFitBelowTheBuffer)
{
    Frame f;
    // The count is set directly, without creating 892 sections, since the check concerns numbers:
    // the first spring would take 892 + 6 = 898 and the second 899.
    f.m.CrossSectionCount = 892;
    f.node(0, 0, 0, 0, 0);
    f.m.NodeSpring(1, 1) = 1;
    EXPECT_TRUE(springSectionsFit(f.m)); // section 898
    f.m.NodeSpring(2, 1) = 1;
    EXPECT_FALSE(springSectionsFit(f.m)); // 899 is the buffer
}

// ---- Bar-load components: bar dx 4, dz 3 (sin 0.6, cos 0.8) and reversed.

struct ComponentCase {
    const char* name;
    bool reversed;
    double type; // a file may hold any number 1 to 4
    int direction;
    // Expected components. Line loads refer to projected lengths: 10 across the 5 m bar gives 50,
    // of which 0.6 * 50 = 30 over 3 m and 0.8 * 50 = 40 over 4 m, hence 10 and 10. A point force
    // of 10 simply splits into 6 and 8.
    double qx, qz, px, pz;
};

class LoadComponents : public testing::TestWithParam<ComponentCase> {};

TEST_P(LoadComponents, WorkedExample)
{
    const ComponentCase& c = GetParam();
    Frame f;
    f.section();
    f.node(0, 0);
    f.node(4, 3);
    if (c.reversed)
        f.bar(2, 1);
    else
        f.bar(1, 2);
    ComputeBarGeometry(f.m);
    const int j = f.barLoad(1, 1, 1, c.direction);
    // The fixture's whole type is replaced here, so a fractional type reaches the preparation
    // unrounded.
    f.m.BarLoadType(1, j) = Cell(c.type);
    f.m.BarLoadQnStart(1, j) = Cell(10.0);
    f.m.BarLoadQnEnd(1, j) = 99.0f; // never read
    f.m.BarLoadPEntered(1, j) = Cell(10.0);
    PrepareBarLoadComponents(f.m, 1);
    EXPECT_NEAR(f.m.BarLoadQxStart(1, j).num(), c.qx, 1e-12);
    // The end value must equal the start value; the 99 entered for the end would show up here if
    // it were used.
    EXPECT_NEAR(f.m.BarLoadQxEnd(1, j).num(), c.qx, 1e-12);
    EXPECT_NEAR(f.m.BarLoadQzStart(1, j).num(), c.qz, 1e-12);
    EXPECT_NEAR(f.m.BarLoadQzEnd(1, j).num(), c.qz, 1e-12);
    EXPECT_NEAR(f.m.BarLoadPx(1, j).num(), c.px, 1e-6);
    EXPECT_NEAR(f.m.BarLoadPz(1, j).num(), c.pz, 1e-6);
}

// Reversing the bar flips the sign of both sine and cosine, and so of all components. In the cases
// named Kept the preparation writes nothing, so the zeros of the new record remain. PointAlong
// stores pz as +6; the load sums count that part as -6.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoadComponents,
    testing::Values(ComponentCase{"LineAcross", false, 1, 3, 10, 10, 0, 0},
                    ComponentCase{"PointAcross", false, 2, 3, 0, 0, 6, 8},
                    ComponentCase{"PointAlong", false, 2, 4, 0, 0, 8, 6},
                    ComponentCase{"LineAcrossReversed", true, 1, 3, -10, -10, 0, 0},
                    ComponentCase{"PointAcrossReversed", true, 2, 3, 0, 0, -6, -8},
                    ComponentCase{"PointAlongReversed", true, 2, 4, 0, 0, -8, -6},
                    ComponentCase{"VerticalLineKept", false, 1, 2, 0, 0, 0, 0},
                    ComponentCase{"AlongWithLineTypeKept", false, 1, 4, 0, 0, 0, 0},
                    // A type that is not exactly 1 or 2 is no line load and no
                    // point force here, however near it lies.
                    ComponentCase{"FractionalLineTypeKept", false, 1.4, 3, 0, 0, 0, 0},
                    ComponentCase{"FractionalTypeNearTwoKept", false, 1.6, 3, 0, 0, 0, 0},
                    ComponentCase{"FractionalPointTypeKept", false, 2.4, 4, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<ComponentCase>& i) { return std::string(i.param.name); });

// ---- Load sums

namespace {

// Frame with one inclined and one vertical bar for checking load sums. In sum, dir 1 is the
// horizontal total and dir 2 the vertical one, positive downward.
struct SumFrame {
    Frame f;
    Analysis a{f.m};
    SumFrame()
    {
        f.section();
        f.node(0, 0);
        f.node(4, 3);
        f.node(4, 0);
        f.bar(1, 2);      // dx 4, dz 3
        f.bar(3, 2);      // vertical, 3 m, end higher
        ComputeBarGeometry(f.m);
        // These tests run single steps and no whole calculation, so the result array has to be
        // given its bounds before sums are written or read.
        a.run.LoadReactionSums.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
    }
    float sum(int dir) const { return a.run.LoadReactionSums(1, dir, 1); }
};

} // namespace

TEST(LoadSums, NodeAndLineLoads)
{
    SumFrame s;
    // The comma operator makes the calculation finish before the sum is read. A load case without
    // loads must give 0.
    EXPECT_EQ((ComputeLoadSums(s.a, 1), s.sum(1)), 0.0f);
    s.f.nodeLoad(1, 2, 3, 4, 100); // moments are not summed
    int j = s.f.barLoad(1, 2, 1, 1); // horizontal trapezoid 2..4 over 3 m
    s.f.m.BarLoadQxStart(1, j) = Cell(2.0);
    s.f.m.BarLoadQxEnd(1, j) = Cell(4.0);
    j = s.f.barLoad(1, 1, 1, 3); // 10 across the inclined bar
    s.f.m.BarLoadQnStart(1, j) = Cell(10.0);
    // The load across the bar was entered as one value; it must be split into x and z components
    // before the sums are taken.
    PrepareBarLoadComponents(s.f.m, 1);
    ComputeLoadSums(s.a, 1);
    // Horizontally the node gives 3, the trapezoid (2 + 4) / 2 * 3 = 9 and the inclined bar 10 * 3
    // = 30. Vertically the node gives 4 and the inclined bar 10 * 4 = 40.
    EXPECT_FLOAT_EQ(s.sum(1), 3 + 9 + 30);
    EXPECT_FLOAT_EQ(s.sum(2), 4 + 40);
    ComputeLoadSums(s.a, 1); // no accumulation
    EXPECT_FLOAT_EQ(s.sum(1), 42);
}

TEST(LoadSums, ForcesAlongTheAxisCountWithTheirDirection)
{
    // Self weight of the vertical bar: six forces toward the lower node,
    // together gamma A h = 25 * 0.12 * 3 = 9 kN downward (+z).
    SumFrame s;
    s.f.m.CrossSectionTable(1, CsArea) = Cell(1200);
    s.f.m.BarSelfWeight(2) = 25.0f;
    GenerateLoads(s.a);
    // Bar 1 has no self weight set, so all six records belong to the vertical bar.
    ASSERT_EQ(s.f.m.BarLoadCount(1), 6);
    PrepareBarLoadComponents(s.f.m, 1);
    ComputeLoadSums(s.a, 1);
    EXPECT_NEAR(s.sum(1), 0.0, 1e-6);
    // Each force is entered as -1.5 along an axis that points up. With c = 0 and s = 1 its
    // vertical part is -(-1.5) = 1.5, and six of them make 9.
    EXPECT_NEAR(s.sum(2), 9.0, 1e-5);
    // Point moments and temperature do not count.
    int j = s.f.barLoad(1, 1, 3, 1);
    s.f.m.BarLoadMoment(1, j) = 50.0f;
    j = s.f.barLoad(1, 1, 4, 1);
    // The temperature change uses the same field that holds an entered force for loads along the
    // axis, so the sums must tell the two apart by type.
    s.f.m.BarLoadPEntered(1, j) = Cell(30.0);
    ComputeLoadSums(s.a, 1);
    EXPECT_NEAR(s.sum(2), 9.0, 1e-5);
}

// A type that is no whole number (a file may hold one) names no load type,
// but the analysis applies every field of such a load; the sums take the
// same. Bar 1 runs dx 4, dz 3 (L 5, c 0.8, s 0.6).
TEST(LoadSums, ATypeThatIsNoWholeNumberCountsWhatTheAnalysisApplies)
{
    struct Case {
        const char* what;
        double type;
        int dir;
        double qxa, qxe, qza, qze, px, pz, entered, x;
        double sx, sz; // by hand
        bool bedded = false;
    };
    // The cases show which fields count. Entered counts for a force along the axis inside the bar;
    // at the bar's end px and pz are taken instead, with pz reversed. In other directions px and
    // pz count and entered does not, as in "force inside". Positions 0 and 5 still lie on the bar,
    // -1 does not.
    const Case cases[] = {
        // 10 kN/m over the 4 m horizontal projection
        {"line near 1", 1.4, 2, 0, 0, 10, 10, 0, 0, 0, 0, 0, 40},
        {"line near 2", 1.6, 2, 0, 0, 10, 10, 0, 0, 0, 0, 0, 40},
        // (2 + 4) / 2 over the 3 m vertical projection, whatever the direction
        {"both lines", 2.4, 1, 2, 4, 10, 10, 0, 0, 0, 0, 9, 40},
        {"force inside", 2.6, 3, 0, 0, 0, 0, 6, 8, 10, 2.5, 6, 8},
        {"force at the start", 2.4, 2, 0, 0, 0, 0, 0, 10, 0, 0, 0, 10},
        {"force before the start", 2.4, 2, 0, 0, 0, 0, 0, 10, 0, -1, 0, 0},
        // P (c, -s) with P 10
        {"along inside", 2.4, 4, 0, 0, 0, 0, 0, 0, 10, 2.5, 8, -6},
        {"along at the end", 2.4, 4, 0, 0, 0, 0, 8, 6, 0, 5, 8, -6},
        // a whole type keeps its own fields only
        {"whole line type", 1, 1, 2, 4, 10, 10, 0, 0, 0, 0, 9, 0},
        // the sub-bars of a bedded bar get no record of it: it acts nowhere
        {"line on a bedded bar", 1.6, 2, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, true},
        {"force on a bedded bar", 2.4, 2, 0, 0, 0, 0, 0, 10, 0, 2.5, 0, 0, true},
        // a force along the axis counts where the analysis applies it
        {"whole along inside", 2, 4, 0, 0, 0, 0, 0, 0, 10, 2.5, 8, -6},
        {"whole along before the start", 2, 4, 0, 0, 0, 0, 0, 0, 10, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new frame for each case keeps loads and bedding of one case out of the next.
        SumFrame s;
        const int j = s.f.barLoad(1, 1, 1, c.dir);
        Model& m = s.f.m;
        m.BarLoadType(1, j) = Cell(c.type);
        m.BarLoadQxStart(1, j) = Cell(c.qxa);
        m.BarLoadQxEnd(1, j) = Cell(c.qxe);
        m.BarLoadQzStart(1, j) = Cell(c.qza);
        m.BarLoadQzEnd(1, j) = Cell(c.qze);
        m.BarLoadPx(1, j) = Cell(c.px);
        m.BarLoadPz(1, j) = Cell(c.pz);
        m.BarLoadPEntered(1, j) = Cell(c.entered);
        m.BarLoadX(1, j) = Cell(c.x);
        if (c.bedded)
            m.BarBeddingModulus(1) = 10000.0f;
        // Fractional types pass through with the components set above. For the whole type 2 along
        // the axis, this step fills px and pz from the entered 10.
        PrepareBarLoadComponents(m, 1);
        ComputeLoadSums(s.a, 1);
        EXPECT_NEAR(s.sum(1), c.sx, 1e-5);
        EXPECT_NEAR(s.sum(2), c.sz, 1e-5);
    }
}

// ---- Self weight

TEST(SelfWeight, RecordsForHorizontalInclinedAndVerticalBars)
{
    Frame f;
    f.section(3000, 1200, 160000); // 30/40 concrete
    f.node(0, 0);
    f.node(4, 0);
    f.node(8, 3);
    f.node(8, 6);
    f.bar(1, 2); // horizontal
    f.bar(2, 3); // dx 4, dz 3
    f.bar(3, 4); // vertical, end higher
    f.bar(4, 3); // vertical, start higher
    for (int b = 1; b <= 4; ++b)
        f.m.BarSelfWeight(b) = 25.0f;
    // Four entered loads occupy records 1 to 4, so generated records must start at 5 and leave
    // these alone.
    for (int k = 0; k < 4; ++k)
        f.pointLoadZ(1, 1, 1, 1);
    ComputeBarGeometry(f.m);
    Analysis a(f.m);
    GenerateLoads(a);
    ASSERT_EQ(f.m.BarLoadCount(1), 4 + 1 + 1 + 6 + 6);
    // Weight per metre of bar: 25 * 0.12 m2 = 3 kN/m. On a horizontal bar the projected length
    // equals the bar length.
    EXPECT_DOUBLE_EQ(f.m.BarLoadQzStart(1, 5).num(), 3.0);
    EXPECT_DOUBLE_EQ(f.m.BarLoadQzEnd(1, 5).num(), 3.0);
    // The inclined bar weighs 3 * 5 = 15 kN, spread over its 4 m horizontal projection: 15 / 4 =
    // 3.75.
    EXPECT_NEAR(f.m.BarLoadQzStart(1, 6).num(), 3.75, 1e-12);
    EXPECT_EQ(f.m.BarLoadType(1, 6).num(), 1.0);
    EXPECT_EQ(f.m.BarLoadDirection(1, 6), 2);
    // Distances from the bar's start for a 3 m bar, spaced by fifths of the length, with the two
    // outer forces moved 0.03 m inward from the ends.
    const double up[6] = {2.97, 2.4, 1.8, 1.2, 0.6, 0.03};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(f.m.BarLoadBar(1, 7 + k).num(), 3.0);
        EXPECT_EQ(f.m.BarLoadType(1, 7 + k).num(), 2.0);
        EXPECT_EQ(f.m.BarLoadDirection(1, 7 + k), 4);
        EXPECT_NEAR(f.m.BarLoadX(1, 7 + k).num(), up[k], 1e-6);
        // The weight of 9 kN is shared by six forces of 1.5. The sign is negative because this
        // bar's axis points up; bar 4 runs downward and so has positive forces and the distances
        // in reverse order.
        EXPECT_NEAR(f.m.BarLoadPEntered(1, 7 + k).num(), -1.5, 1e-9);
        EXPECT_NEAR(f.m.BarLoadX(1, 13 + k).num(), up[5 - k], 1e-6);
        EXPECT_NEAR(f.m.BarLoadPEntered(1, 13 + k).num(), 1.5, 1e-9);
    }
    EXPECT_EQ(f.m.BarLoadX(1, 1).num(), 1.0); // entered loads untouched
}

TEST(SelfWeight, StorageGrowsInsteadOfLosingLoads)
{
    Frame f;
    f.section(3000, 1200, 160000);
    f.node(0, 0);
    for (int i = 1; i <= 40; ++i) {
        f.node(i, 0);
        f.bar(i, i + 1);
        f.m.BarSelfWeight(i) = 25.0f;
    }
    // The case is filled with LoadsPerCase entered loads first, so the 40 self-weight records have
    // to go beyond that number.
    for (int k = 0; k < LoadsPerCase; ++k)
        f.pointLoadZ(1, 1, 0.5, 1);
    ComputeBarGeometry(f.m);
    Analysis a(f.m);
    GenerateLoads(a);
    ASSERT_EQ(f.m.BarLoadCount(1), LoadsPerCase + 40);
    EXPECT_GE(f.m.BarLoadBar.ubound(2), LoadsPerCase + 40);
    // Records are appended in bar order, so the last one must belong to bar 40. The check of the
    // last entered load below shows that growing kept the old contents.
    EXPECT_EQ(f.m.BarLoadBar(1, LoadsPerCase + 40).num(), 40.0);
    EXPECT_DOUBLE_EQ(f.m.BarLoadQzStart(1, LoadsPerCase + 40).num(), 3.0);
    EXPECT_EQ(f.m.BarLoadX(1, LoadsPerCase).num(), 0.5);
}

TEST(LoadRows, ARowReleasedIntoTheNextLeavesBothEmpty)
{
    Frame f;
    Model& m = f.m;
    ensureBarLoadCapacity(m, 1500);
    ensureNodeLoadCapacity(m, 10);
    // Fills a row with values that differ by load number, plus one node load, so that leftovers
    // can be recognised at any position.
    auto put = [&](int row, int loads) {
        for (int j = 1; j <= loads; ++j) {
            m.BarLoadBar(row, j) = Cell(1);
            m.BarLoadQzStart(row, j) = Cell(0.5 * j);
            m.BarLoadQnEnd(row, j) = float(j);
        }
        m.BarLoadCount(row) = Int16(loads);
        m.NodeLoadNode(row, 1) = Cell(2);
        m.NodeLoadCount(row) = Cell(1);
    };
    put(3, 1500);
    releaseLoadRow(m, 3, 4);
    for (int row : {3, 4}) {
        EXPECT_EQ(m.BarLoadCount(row), 0);
        EXPECT_EQ(m.NodeLoadCount(row).toInt(), 0);
        // First, middle and last record: clearing must reach the full grown width and not stop
        // early.
        for (int j : {1, 700, 1500}) {
            EXPECT_TRUE(m.BarLoadBar(row, j).isEmpty()) << row << " " << j;
            EXPECT_TRUE(m.BarLoadQzStart(row, j).isEmpty()) << row << " " << j;
            EXPECT_EQ(m.BarLoadQnEnd(row, j), 0.0f) << row << " " << j;
        }
        EXPECT_TRUE(m.NodeLoadNode(row, 1).isEmpty());
    }
    // A released row must be usable again, and row 4 now holds loads for the second release.
    put(4, 2);
    EXPECT_EQ(m.BarLoadQzStart(4, 2).num(), 1.0);
    // A row that holds loads keeps them.
    put(5, 9);
    releaseLoadRow(m, 5, 4);
    // Both rows were filled by the same rule, so the count is what tells them apart: 2 means row 4
    // was kept, 9 would mean row 5 had replaced it. Row 5 is emptied all the same.
    EXPECT_EQ(m.BarLoadCount(4), 2);
    EXPECT_EQ(m.BarLoadQzStart(4, 2).num(), 1.0);
    EXPECT_EQ(m.BarLoadQnEnd(4, 1), 1.0f);
    EXPECT_TRUE(m.BarLoadQzStart(5, 9).isEmpty());
}
