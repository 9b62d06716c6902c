#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/analysis/solver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

namespace {

// C24, b/h 8/20, e 100 cm, roofing 1,0 kN/m², everything else 0.
Model twoSpans(double pitch = 0)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = 2;
    p.SpanLength(1) = 4;
    p.SpanLength(2) = 4;
    p.CantileverLeft = 0;
    p.CantileverRight = 0;
    p.RoofPitch = pitch;
    p.InfluenceWidth = 100;
    p.SectionCount = 1;
    p.SectionWidth = 8;
    p.SectionHeight = 20;
    p.SnowOverhangOn = false;
    p.SnowGuardOn = false;
    p.SnowDriftOn = false;
    p.PointLoadOn = false;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    m.StiffnessModulus = 11000 / 10.0;
    m.TotalLength = 8;
    m.loadValues.RafterDeadLoads = {0, 1.0f, 0, 0, 0};
    m.loadValues.RafterSnowLoads = {};
    return m;
}

void build(Model& m)
{
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DimensionResultArrays(m);
}

// EI of b/h 8/20 with E 1100 kN/cm², in kNm².
constexpr double kEI = 1100.0 * 8 * 20 * 20 * 20 / 12 * 1e-4;

} // namespace

// The textbook two-span beam under q = 1 kN/m, L = 4 m: R = 3/8, 10/8, 3/8 qL,
// M_B = -qL²/8, max field moment 9/128 qL² at 3/8 L, max w = qL⁴/(185 EI)
// at 0,4215 L.
TEST(SolveFrame, TwoSpanBeamUnderDeadLoadMatchesTheTextbook)
{
    Model m = twoSpans();
    build(m);
    SolveFrame(m);
    ASSERT_EQ(m.SystemUnstable, 0);
    const ResultArrays& r = m.results;
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.5, 1e-4);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 5.0, 1e-4);
    EXPECT_NEAR(r.SupportReactions(3, 2, 1), 1.5, 1e-4);
    EXPECT_NEAR(std::abs(r.MomentLeft(1, 300, 1)), 2.0, 1e-4);
    EXPECT_NEAR(std::abs(r.MomentLeft(2, 0, 1)), 2.0, 1e-4);

    // The field moment has the opposite sign of the support moment.
    const double sign = r.MomentLeft(1, 300, 1) < 0 ? 1.0 : -1.0;
    int kMax = 0, kDefl = 0;
    for (int k = 0; k <= 300; ++k) {
        if (sign * r.MomentLeft(1, k, 1) > sign * r.MomentLeft(1, kMax, 1))
            kMax = k;
        if (r.RoofNormalDeflection(1, k, 1) > r.RoofNormalDeflection(1, kDefl, 1))
            kDefl = k;
    }
    EXPECT_NEAR(sign * r.MomentLeft(1, kMax, 1), 9.0 / 128 * 16, 1e-4);
    EXPECT_TRUE(kMax == 112 || kMax == 113) << kMax;
    EXPECT_EQ(kDefl, 126);
    EXPECT_NEAR(r.MemberPointX(1, kDefl), 1.68, 1e-6);
    EXPECT_NEAR(r.RoofNormalDeflection(1, kDefl, 1), 100 * 256 / (185 * kEI), 1e-3);
    EXPECT_NEAR(r.RoofNormalDeflection(1, kDefl, 1), 0.236, 5e-4);
    // Ends of the lines hold the end displacements only: 0 at the supports.
    EXPECT_NEAR(r.DisplacementZLine(1, 0, 1), 0, 1e-9);
    EXPECT_NEAR(r.DisplacementZLine(1, 300, 1), 0, 1e-9);
}

// Every stiffness term is proportional to E: a negative modulus gives the
// same reactions and turns every deflection over, its bending part included.
TEST(SolveFrame, ANegativeModulusTurnsTheDeflectionsOver)
{
    Model m = twoSpans();
    m.StiffnessModulus = -1100;
    build(m);
    SolveFrame(m);
    ASSERT_EQ(m.SystemUnstable, 0);
    const ResultArrays& r = m.results;
    EXPECT_NEAR(r.SupportReactions(1, 2, 1), 1.5, 1e-4);
    EXPECT_NEAR(r.SupportReactions(2, 2, 1), 5.0, 1e-4);
    EXPECT_NEAR(std::abs(r.MomentLeft(1, 300, 1)), 2.0, 1e-4);
    EXPECT_NEAR(r.RoofNormalDeflection(1, 126, 1), -100 * 256 / (185 * kEI), 1e-3);
}

// On a 30° rafter the loads per plan metre give the same plan statics; the
// roof-normal deflection is the vertical one over cos 30°.
TEST(SolveFrame, PitchedRafterKeepsThePlanReactionsAndScalesTheRoofNormal)
{
    Model m = twoSpans(30);
    build(m);
    SolveFrame(m);
    ASSERT_EQ(m.SystemUnstable, 0);
    const ResultArrays& r = m.results;
    EXPECT_NEAR(r.SupportReactions(1, 2, 1) + r.SupportReactions(2, 2, 1) + r.SupportReactions(3, 2, 1), 8.0, 1e-4);
    for (int k : {60, 150, 250})
        EXPECT_NEAR(r.RoofNormalDeflection(1, k, 1), r.DisplacementZLine(1, k, 1) / 0.8660254, 1e-5);
}

TEST(SolveFrame, WithoutAHorizontallyHeldSupportTheSystemIsUnstableAndResultsStayZero)
{
    Model m = twoSpans();
    m.in.HorizontalSupport.fill(0);
    build(m);
    SolveFrame(m);
    EXPECT_EQ(m.SystemUnstable, 1);
    const ResultArrays& r = m.results;
    for (int lc = 1; lc <= kLoadCaseCount; ++lc) {
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(r.SupportReactions(n, 2, lc), 0);
        for (int k = 0; k <= 300; k += 30) {
            EXPECT_EQ(r.MomentLeft(1, k, lc), 0);
            EXPECT_EQ(r.DisplacementZLine(1, k, lc), 0);
        }
    }

    // Held again: the flag is cleared and the load case solves.
    m.in.HorizontalSupport(2) = 1;
    build(m);
    SolveFrame(m);
    EXPECT_EQ(m.SystemUnstable, 0);
    EXPECT_NEAR(m.results.SupportReactions(2, 2, 1), 5.0, 1e-4);
}

// A span count of 0 or below from a file leaves a rafter of no member: one
// held node whose free rotation nothing stiffens, or no node at all. Either
// is unstable, never solved to zeros.
TEST(SolveFrame, ARafterOfNoMemberIsUnstable)
{
    const struct {
        Int16 spans;
        double left;
        int nodes;
    } cases[] = {{0, 0, 1}, {-1, 0.8, 1}, {-1, 0, 0}};
    for (const auto& c : cases) {
        Model m = twoSpans();
        m.in.SpanCount = c.spans;
        m.in.CantileverLeft = c.left;
        build(m);
        ASSERT_EQ(m.rafter.NodeCount, c.nodes) << c.spans << " " << c.left;
        ASSERT_LT(m.rafter.MemberCount, 1);
        SolveFrame(m);
        EXPECT_EQ(m.SystemUnstable, 1) << c.spans << " " << c.left;
    }
}

// A simply supported member of 5 m (one span, pitch 0) and hand-set loads,
// no end displacements and no end moments.
class DeflectionLines : public ::testing::Test {
protected:
    Model m = twoSpans();
    common::Array<double, 2> u{common::Bounds{1, 1}, common::Bounds{1, 6}};
    void SetUp() override
    {
        m.in.SpanCount = 1;
        m.in.SpanLength(1) = 5;
        BuildRafterModel(m);
        DimensionLoadCaseTable(m);
        DimensionResultArrays(m);
    }
    double mid()
    {
        ComputeDeflectionLines(m, 1, u);
        return m.results.DisplacementZLine(1, 150, 1);
    }
};

TEST_F(DeflectionLines, UniformLoadAndPointForcesGiveTheTextbookMidDeflection)
{
    appendLineRow(m, 1, 1, 2.0);
    const double q = 5 * 2.0 * 625 / (384 * kEI) * 100;
    EXPECT_NEAR(mid(), q, 1e-6);
    EXPECT_NEAR(m.results.RoofNormalDeflection(1, 150, 1), q, 1e-5);

    // A force at the start node adds nothing; one at mid-span P L³/(48 EI).
    appendPointRow(m, 1, 1, 0, 7.0);
    EXPECT_NEAR(mid(), q, 1e-6);
    appendPointRow(m, 1, 1, 2.5, 3.0);
    EXPECT_NEAR(mid(), q + 3.0 * 125 / (48 * kEI) * 100, 1e-6);

    // An axial force changes no deflection.
    MemberLoad axial;
    axial.member = 1;
    axial.type = 2;
    axial.direction = 4;
    axial.x = 1;
    axial.pLocal = 50;
    m.loads.of(1).push_back(axial);
    EXPECT_NEAR(mid(), q + 3.0 * 125 / (48 * kEI) * 100, 1e-6);
}

TEST_F(DeflectionLines, EndDisplacementsAreInterpolatedAlongTheChord)
{
    u(1, 2) = 0.01;
    u(1, 5) = 0.03;
    EXPECT_NEAR(mid(), 2.0, 1e-9);
    EXPECT_NEAR(m.results.DisplacementZLine(1, 0, 1), 1.0, 1e-9);
    EXPECT_NEAR(m.results.DisplacementZLine(1, 300, 1), 3.0, 1e-9);
}
