#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/analysis/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace rcbeam;

namespace {

// A beam of rectangular spans 30/60 under the given beam-wide g.
Model beam(std::vector<double> spans, int left, int right, double g)
{
    Model m;
    m.SpanCount = std::int16_t(spans.size());
    m.SpanData.redim(Bounds{1, m.SpanCount + 5}, Bounds{0, 2});
    m.SpanSections.redim(Bounds{1, m.SpanCount}, Bounds{1, 4});
    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = spans[std::size_t(i - 1)];
        m.SpanData(i, 2) = 1;
        m.SpanSections(i, 1) = 30;
        m.SpanSections(i, 2) = 60;
        m.SpanSections(i, 3) = 30;
        m.SpanSections(i, 4) = 60;
    }
    m.LeftEndCondition = std::int16_t(left);
    m.RightEndCondition = std::int16_t(right);
    m.LeftCantileverLength = m.RightCantileverLength = 0;
    m.CantileverSections.redim(Bounds{1, 8});
    m.BeamLoadG = g;
    m.BeamLoadQ = 0;
    m.LoadCount = 0;
    m.CantileverLoadCount = 0;
    m.SelfWeightOn = 0;
    return m;
}

void addLoad(Model& m, int span, int kind, double g, double q, double x, double c = 0, int type = 1,
             double gRight = -1)
{
    const int row = m.LoadCount + 1;
    m.LoadTable.redimPreserve(Bounds{1, row}, Bounds{1, 10});
    const double v[10] = {double(span), double(kind), g, q, gRight < 0 ? g : gRight, q, x, c, double(type), 1};
    for (int k = 0; k < 10; ++k)
        m.LoadTable(row, k + 1) = v[k];
    m.LoadCount = std::int16_t(row);
}

struct SupportCase {
    const char* what;
    Model model;
    std::vector<double> moments; // per support, permanent case
    std::vector<double> forces;  // empty: not checked
};

class ContinuousBeam : public ::testing::TestWithParam<SupportCase> {};

Model twoSpansPointLoad()
{
    Model m = beam({5, 7}, 0, 0, 0);
    m.SpanSections(2, 1) = m.SpanSections(2, 3) = 60; // I2 = 2 I1
    addLoad(m, 2, 1, 50, 0, 3);
    return m;
}

} // namespace

// Support moments and forces against the three-moment equation.
TEST_P(ContinuousBeam, MatchesTheThreeMomentEquation)
{
    const SupportCase& c = GetParam();
    const BeamResults r = analyseBeam(c.model).results;
    ASSERT_TRUE(r.computed);
    const int p = r.caseCount;
    for (std::size_t i = 0; i < c.moments.size(); ++i)
        EXPECT_NEAR(r.SupportMoments(int(i + 1), p), c.moments[i], 5e-4) << c.what << " support " << i + 1;
    for (std::size_t i = 0; i < c.forces.size(); ++i)
        EXPECT_NEAR(r.CaseSupportForces(int(i + 1), p), c.forces[i], 5e-4) << c.what << " force " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ContinuousBeam,
    ::testing::Values(SupportCase{"2 x 6 m pinned", beam({6, 6}, 0, 0, 10), {0, -45, 0}, {22.5, 75, 22.5}},
                      SupportCase{"6 m fixed-pinned", beam({6}, 1, 0, 10), {-45, 0}, {37.5, 22.5}},
                      SupportCase{"6 m fixed-fixed", beam({6}, 1, 1, 10), {-30, -30}, {30, 30}},
                      SupportCase{"4, 6, 5 m pinned-fixed",
                                  beam({4, 6, 5}, 0, 1, 10),
                                  {0, -26.7585, -27.4718, -17.5141},
                                  {13.3104, 56.5707, 57.1104, 23.0085}},
                      SupportCase{"5 + 7 m, I2 = 2 I1, 50 kN at 3 m",
                                  twoSpansPointLoad(),
                                  {0, -27.7311, 0},
                                  {-5.5462, 38.0792, 17.4670}},
                      // Triangle 0 -> 10 kN/m, fixed both ends: -qL²/30, -qL²/20; 3qL/20, 7qL/20.
                      SupportCase{"triangle as trapezoid", [] {
                                      Model m = beam({6}, 1, 1, 0);
                                      addLoad(m, 1, 4, 0, 0, 0, 0, 1, 10);
                                      return m;
                                  }(), {-12, -18}, {9, 21}},
                      SupportCase{"triangle as partial load", [] {
                                      Model m = beam({6}, 1, 1, 0);
                                      addLoad(m, 1, 5, 0, 0, 0, 6, 1, 10);
                                      return m;
                                  }(), {-12, -18}, {9, 21}},
                      // 50 % restraint: a substitute span of 8/7 L, pinned, the load on the
                      // 6 m span only: -qL²/8 x L / (8/7 L + L) = -45 x 7/15 = -21.
                      SupportCase{"6 m, 50 % left", [] {
                                      Model m = beam({6}, 4, 0, 10);
                                      m.LeftRestraintPercent = 50;
                                      return m;
                                  }(), {-21, 0}, {30 + 3.5, 30 - 3.5}}));

TEST(ForceLines, SimpleSpanPointLoadAndCantilevers)
{
    Model m = beam({5}, 0, 0, 0);
    addLoad(m, 1, 1, 10, 0, 2.5);
    BeamResults r = analyseBeam(m).results;
    const int p = r.caseCount;
    EXPECT_NEAR(r.SpanMoments(250, 1, p), 12.5, 1e-9);
    EXPECT_NEAR(r.SpanShears(1, 1, p), 5, 1e-9);
    EXPECT_NEAR(r.SpanShears(250, 1, p), 5, 1e-9);
    EXPECT_NEAR(r.SpanShears(251, 1, p), -5, 1e-9);
    EXPECT_NEAR(r.SpanShears(499, 1, p), -5, 1e-9);
    EXPECT_NEAR(r.PointX(250, 1), 2.5, 1e-12);

    // Cantilevers of 2 m under 10 kN/m: -qL²/2 and -/+qL at the support.
    m = beam({5}, 2, 2, 10);
    m.LeftCantileverLength = m.RightCantileverLength = 2;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 50;
    r = analyseBeam(m).results;
    const int q = r.caseCount;
    EXPECT_NEAR(r.CantileverMoments(500, 1, q), -20, 1e-9);
    EXPECT_NEAR(r.CantileverShears(500, 1, q), -20, 1e-9);
    EXPECT_NEAR(r.CantileverMoments(500, 2, q), -20, 1e-9);
    EXPECT_NEAR(r.CantileverShears(500, 2, q), 20, 1e-9);
    // The span's end points carry the cantilever moments; midspan qL²/8 - 20.
    EXPECT_NEAR(r.SpanMoments(0, 1, q), -20, 1e-9);
    EXPECT_NEAR(r.SpanMoments(500, 1, q), -20, 1e-9);
    EXPECT_NEAR(r.SpanMoments(250, 1, q), 10 * 25 / 8.0 - 20, 1e-9);
    // Each support takes its half of the span plus the cantilever: 25 + 20.
    EXPECT_NEAR(r.CaseSupportForces(1, q), 45, 1e-9);
    EXPECT_NEAR(r.CaseSupportForces(2, q), 45, 1e-9);
    EXPECT_NEAR(r.SpanShears(0, 1, q), 25, 1e-9);
}

TEST(RestraintSpans, PercentAndColumnSubstitutes)
{
    Model m = beam({6}, 4, 0, 10);
    m.LeftRestraintPercent = 50;
    // k_sub = k = 3 E I / L: length 12 I / (3.5 k_sub) = 8/7 L.
    RestraintSpan s = restraintSpan(m, 1);
    EXPECT_NEAR(s.length, 6 * 8 / 7.0, 1e-5);
    EXPECT_NEAR(s.stiffness, 1, 1e-12);
    EXPECT_EQ(s.farEnd, 0);

    // Column 30/30 below the right end, 3 m (I_col = 67500 cm4), span 30/60
    // (I = 540000 cm4): a = 12 I / (L 3.5) = 308571.4. Far ends fixed:
    // b = 3 * 67500 / 3 = 67500, r = a/(a+b) = 0.82051, k = 12 I/(L (4-r))
    // = 339677.4, k_sub = k, length = 12 I / (3.5 k_sub) = 5.451 m. Far ends
    // pinned: b = 4 * 67500 / 3 = 90000, r = 0.77419, k = 334800, 5.530 m:
    // the pinned column leaves the end less fixity, a longer substitute.
    m.RightEndCondition = 3;
    m.RightColumnArrangement = 1;
    m.RightLowerColumnWidth = m.RightLowerColumnDepth = 30;
    m.RightLowerColumnHeight = 3;
    m.RightColumnFarEnds = 2;
    s = restraintSpan(m, 1);
    EXPECT_NEAR(s.length, 5.451, 5e-4);
    m.RightColumnFarEnds = 1;
    s = restraintSpan(m, 1);
    EXPECT_NEAR(s.length, 5.530, 5e-4);
    m.RightColumnFarEnds = 2;

    m.LeftRestraintPercent = 0;
    s = restraintSpan(m, 1);
    EXPECT_EQ(s.length, 20);
    m.LeftRestraintPercent = 100;
    s = restraintSpan(m, 1);
    EXPECT_EQ(s.length, 0.5);

    // The column substitute itself: both columns of 3 and 4 m average 3.5 m.
    m.RightColumnArrangement = 3;
    m.RightUpperColumnHeight = 4;
    m.RightUpperColumnWidth = m.RightUpperColumnDepth = 30;
    s = restraintSpan(m, 2);
    EXPECT_NEAR(s.length, 3.5, 1e-12);
    EXPECT_NEAR(s.stiffness, 2 * 67500.0 / 540000.0, 1e-12);
    EXPECT_EQ(s.farEnd, 1);
}

// 6 m under 10 kN/m, the right end pinned, the left end restrained by p %
// (r = p / 100): k_sub = k r / (1 - r) with k = 3EI/L, so the substitute span
// (pinned far end, I_1) is L_s = 12 I / ((4 - r) k_sub) = 4 L (1 - r) / (r (4 - r))
// long, and the three-moment equation gives M_A = -qL²/8 x L / (L_s + L)
// = -45 x r (4 - r) / (4 - r²): 23.81 %, 46.67 % and 70.91 % of the fixed-end
// moment for 25, 50 and 75 %.
TEST(RestraintSpans, PercentRestraintThroughItsSubstituteSpan)
{
    for (const double p : {25.0, 50.0, 75.0}) {
        Model m = beam({6}, 4, 0, 10);
        m.LeftRestraintPercent = p;
        const BeamResults r = analyseBeam(m).results;
        const double q = p / 100, ma = -45 * q * (4 - q) / (4 - q * q);
        EXPECT_NEAR(r.SpanMoments(0, 1, r.caseCount), ma, 1e-4) << p;
        // The span keeps its equilibrium: qL/2 - M_A/L at the left.
        EXPECT_NEAR(r.SpanShears(0, 1, r.caseCount), 30 - ma / 6, 1e-4) << p;
    }
}

TEST(SectionValues, RectangleAndTSection)
{
    EXPECT_NEAR(sectionInertia(30, 60, 30, 60), 540000, 1e-6);
    EXPECT_NEAR(sectionInertia(30, 60, 100, 15), 895411.18, 0.01);
}

// 2 x 6 m, g 10 and q 5 kN/m of type 1. q on one span gives -qL²/16 over
// the middle support, so min Md = 1.35 (-45) + 1.5 (-22.5) = -94.5 kNm.
TEST(DesignEnvelopes, TwoEqualSpansUnderGAndQ)
{
    Model m = beam({6, 6}, 0, 0, 10);
    m.BeamLoadQ = 5;
    m.BeamLoadQActionType = 1;
    m.SupportWidths.redim(Bounds{1, 22});
    for (int i = 1; i <= 22; ++i)
        m.SupportWidths(i) = 24;
    for (const bool noPsi0 : {true, false}) {
        m.NoPsi0 = noPsi0 ? -1 : 0;
        const BeamAnalysisRun run = analyseBeam(m);
        const Envelopes& e = run.envelopes;
        const BeamResults& r = run.results;
        EXPECT_NEAR(e.SupportMomentExtremes(2, 1), -94.5, 1e-9);
        // Span 1 governs with 1.35 g + 1.5 q on span 1 alone: the left
        // reaction is 1.35 * 22.5 + 1.5 * (15 - 1.875); the maximum lies
        // where V = 0, at R / qd, and is R² / (2 qd).
        const double ra = 1.35 * 22.5 + 1.5 * (5 * 6 / 2.0 - 5 * 36 / 16.0 / 6);
        const double qd = 1.35 * 10 + 1.5 * 5;
        EXPECT_NEAR(e.SpanMaxDesignMoment(1), ra * ra / (2 * qd), 0.01);
        EXPECT_NEAR(e.SpanMaxDesignMomentX(1), ra / qd, 0.006);
        EXPECT_NEAR(e.SupportShearExtremes(2, 1, 1), -78.75, 1e-9);
        EXPECT_NEAR(e.SupportShearExtremes(2, 2, 2), 78.75, 1e-9);
        EXPECT_NEAR(r.SupportForceSums(2, 1), 75, 1e-9);
        EXPECT_NEAR(r.SupportForcesMax(2, 1), 37.5, 1e-9);
        EXPECT_NEAR(r.SupportPressureForces(2), 157.5, 1e-9);
        EXPECT_NEAR(r.SupportPressures(2), 0.1575 / (0.24 * 0.30), 1e-9);
        // Characteristic shears beside support 2: G 37.5; type 1 from q on
        // span 1 (-15 - 1.875) and on span 2 (-1.875), both negative.
        EXPECT_NEAR(e.CharacteristicSupportShears(2, 1, 1), 37.5, 1e-9);
        EXPECT_NEAR(e.CharacteristicSupportShears(2, 2, 1), 18.75, 1e-9);
        EXPECT_NEAR(e.CharacteristicSupportShears(2, 2, 2), 18.75, 1e-9);
        // Support 1: q on span 1 gives 15 - 1.875, on span 2 -1.875.
        EXPECT_NEAR(r.SupportForcesMax(1, 1), 13.125, 1e-9);
        EXPECT_NEAR(r.SupportForcesMin(1, 1), -1.875, 1e-9);
    }
}

// Three spans of 6 m, g 10 and q 20 kN/m: q on the outer spans gives
// -0.05 qL² = -36 kNm at the middle span's midspan, where g gives
// +0.025 gL² = 9 kNm. The permanent load relieves there and enters the
// smallest line with 1.0: 1.5 (-36) + 9 = -45 kNm; where it adds, 1.35.
TEST(DesignEnvelopes, FavourablePermanentLoadTakesOne)
{
    Model m = beam({6, 6, 6}, 0, 0, 10);
    m.BeamLoadQ = 20;
    m.BeamLoadQActionType = 1;
    for (const bool noPsi0 : {true, false}) {
        m.NoPsi0 = noPsi0 ? -1 : 0;
        const BeamAnalysisRun run = analyseBeam(m);
        const Envelopes& e = run.envelopes;
        EXPECT_NEAR(e.DesignMomentLine(250, 1, 4), -45, 1e-9);
        // q on the middle span alone: 0.075 qL² = 54; 1.35 x 9 + 1.5 x 54.
        EXPECT_NEAR(e.DesignMomentLine(250, 2, 4), 1.35 * 9 + 1.5 * 54, 1e-9);
        // Over support 2 both act the same way: 1.35 (-36) + 1.5 (-0.1167 qL²).
        EXPECT_NEAR(e.SupportMomentExtremes(2, 1), 1.35 * -36 + 1.5 * -(7.0 / 60) * 20 * 36, 1e-9);
        // At the first support q on span 2 takes 0.05 qL = 6 kN off the
        // 0.4 gL = 24 kN of g: the smallest shear is 1.0 x 24 - 1.5 x 6 = 15.
        EXPECT_NEAR(e.DesignShearLine(0, 1, 3), 24 - 1.5 * 6, 1e-9);
    }
}

// Span 4 m, right cantilever 2 m, 30 kN permanent at its tip, q on the span:
// support 1 takes G = -30 x 2 / 4 = -15 kN and Q = q x 4 / 2. The relieving
// G enters the design force once: Fd = -15 + 1,5 Q; support 2 takes
// G = 30 x 6 / 4 = 45 kN: Fd = 1,35 x 45 + 1,5 Q. Bearing 24 x 30 cm.
TEST(SupportPressures, RelievingPermanentForceEntersOnce)
{
    struct Case {
        double q, fd1, sigma1, fd2;
    };
    const Case cases[] = {{10, 15, 0.015 / (0.24 * 0.30), 90.75},
                          {6, 3, 0.003 / (0.24 * 0.30), 78.75},
                          {0, -15, -1, 60.75}}; // only uplift: "----"
    for (const Case& c : cases) {
        Model m = beam({4}, 0, 2, 0);
        m.RightCantileverLength = 2;
        for (int k = 1; k <= 8; ++k)
            m.CantileverSections(k) = k % 2 ? 30 : 50;
        m.SupportWidths.redim(Bounds{1, 22});
        for (int i = 1; i <= 22; ++i)
            m.SupportWidths(i) = 24;
        if (c.q != 0)
            addLoad(m, 1, 2, 0, c.q, 0);
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double tip[10] = {2, 1, 30, 0, 30, 0, 2, 0, 1, 1};
        for (int k = 0; k < 10; ++k)
            m.CantileverLoadTable(1, k + 1) = tip[k];
        const BeamResults r = analyseBeam(m).results;
        EXPECT_NEAR(r.SupportForceSums(1, 1), -15, 1e-9) << c.q;
        EXPECT_NEAR(r.SupportForceSums(1, 2), c.q * 2, 1e-9) << c.q;
        EXPECT_NEAR(r.SupportPressureForces(1), c.fd1, 1e-9) << c.q;
        EXPECT_NEAR(r.SupportPressures(1), c.sigma1, 1e-9) << c.q;
        EXPECT_NEAR(r.SupportPressureForces(2), c.fd2, 1e-9) << c.q;
    }
}

// Only a width of 0 leaves the pressure at 0; a web width below 0 (a
// cantilever's b0 from a file) divides like any other. Same beam, q 10:
// Fd at support 2 is 90,75 kN.
TEST(SupportPressures, OnlyAWidthOf0LeavesThePressureAt0)
{
    for (const bool zeroWidth : {false, true}) {
        Model m = beam({4}, 0, 2, 0);
        m.RightCantileverLength = 2;
        for (int k = 1; k <= 8; ++k)
            m.CantileverSections(k) = k % 2 ? 30 : 50;
        m.CantileverSections(3) = -30;
        m.SupportWidths.redim(Bounds{1, 22});
        for (int i = 1; i <= 22; ++i)
            m.SupportWidths(i) = 24;
        if (zeroWidth)
            m.SupportWidths(2) = 0;
        addLoad(m, 1, 2, 0, 10, 0);
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double tip[10] = {2, 1, 30, 0, 30, 0, 2, 0, 1, 1};
        for (int k = 0; k < 10; ++k)
            m.CantileverLoadTable(1, k + 1) = tip[k];
        const BeamResults r = analyseBeam(m).results;
        ASSERT_NEAR(r.SupportPressureForces(2), 90.75, 1e-9);
        EXPECT_NEAR(r.SupportPressures(2), zeroWidth ? 0 : 0.09075 / (0.24 * -0.30), 1e-9) << zeroWidth;
    }
}

namespace {

struct RuleCase {
    const char* what;
    std::vector<std::pair<int, double>> shears; // (load case, shear at point 0 of span 1)
    bool perSpan, snowOnlyAccidental;
    double min, max;
};

class ShearCombination : public ::testing::TestWithParam<RuleCase> {};

} // namespace

// Combination rules at one point, psi0 on: 1.5 for the leading type, 1.5 psi0
// for the others; one span, so case t is span 1 and 13 + t the left
// cantilever under type t.
TEST_P(ShearCombination, FollowsTheCombinationRules)
{
    const RuleCase& c = GetParam();
    Model m = beam({6}, 0, 0, 10);
    m.NoPsi0 = 0;
    m.SnowWindPerSpan = c.perSpan ? -1 : 0;
    m.SnowExceptionalOnly = c.snowOnlyAccidental ? -1 : 0;
    BeamResults r = runBeamAnalysis(m);
    r.SpanShears.redim(Bounds{0, PointCount}, Bounds{1, 1}, Bounds{1, r.caseCount});
    for (const auto& [lc, v] : c.shears)
        r.SpanShears(0, 1, lc) = v;
    const Envelopes e = computeEnvelopes(m, r);
    EXPECT_NEAR(e.DesignShearLine(0, 1, 3), c.min, 1e-9) << c.what;
    EXPECT_NEAR(e.DesignShearLine(0, 2, 3), c.max, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Psi0, ShearCombination,
    ::testing::Values(RuleCase{"types 1 and 2, +10 each", {{1, 10}, {2, 10}}, false, false, 0, 25.5},
                      RuleCase{"type 12 only when leading", {{1, 10}, {12, 10}}, false, false, 0, 25.5},
                      RuleCase{"snow per span", {{6, -10}, {19, 4}}, true, false, -15, 6},
                      RuleCase{"snow on all spans", {{6, -10}, {19, 4}}, false, false, -9, 0},
                      RuleCase{"snow only accidental", {{6, -10}, {19, 4}, {8, 2}}, true, true, 0, 3}));

namespace {

struct SnowCase {
    const char* what;
    double snow;
    bool exceptionalOnly;
    double midspanMax;
    bool governs;
};

class AccidentalSnow : public ::testing::TestWithParam<SnowCase> {};

} // namespace

// 6 m under g 10 and snow s: midspan G 45, S = 4.5 s. The accidental
// 1.0 G + 2.3 S beats 1.35 G + 1.5 S where 0.8 S > 0.35 G.
TEST_P(AccidentalSnow, MergesWhereItGoverns)
{
    const SnowCase& c = GetParam();
    Model m = beam({6}, 0, 0, 10);
    m.NoPsi0 = 0;
    m.BeamLoadQ = c.snow;
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = c.exceptionalOnly ? 0 : -1;
    m.SnowExceptionalOnly = c.exceptionalOnly ? -1 : 0;
    const Envelopes e = analyseBeam(m).envelopes;
    EXPECT_NEAR(e.DesignMomentLine(250, 2, 3), c.midspanMax, 1e-9) << c.what;
    EXPECT_NEAR(e.SpanMaxDesignMoment(1), c.midspanMax, 1e-9) << c.what;
    EXPECT_EQ(e.AccidentalMomentGoverns, c.governs) << c.what;
    EXPECT_EQ(e.AccidentalShearGoverns, c.governs) << c.what;

    // The next run without the accidental combination starts cleared.
    m.SnowExceptional23 = m.SnowExceptionalOnly = 0;
    const Envelopes f = analyseBeam(m).envelopes;
    EXPECT_FALSE(f.AccidentalMomentGoverns);
    EXPECT_FALSE(f.AccidentalShearGoverns);
}

INSTANTIATE_TEST_SUITE_P(
    Snow, AccidentalSnow,
    ::testing::Values(SnowCase{"s 5: accidental", 5, false, 45 + 2.3 * 22.5, true},
                      SnowCase{"s 4: fundamental", 4, false, 1.35 * 45 + 1.5 * 18, false},
                      SnowCase{"only accidental", 5, true, 45 + 22.5, true}));

// A cantilever row's side is taken as it stands: side 1 is the left
// cantilever; its G goes to the right one on any other side, its Q only on
// side 2. Point load G 4, Q 3 at x 0.5 on cantilevers of 2 m and 2.5 m, one
// span (case 14 left, 27 right for action 1, 40 permanent): on the right x
// is measured from the free end, 2.5 - 0.5 = 2.
TEST(LoadCases, ACantileverRowsSideIsTakenAsItStands)
{
    const struct {
        double side;
        int gMember; // 1 left, 2 right
        int qCase;   // 0: the Q enters no case
    } cases[] = {{1, 1, 14}, {2, 2, 27}, {1.3, 2, 0}, {0.5, 2, 0}, {1.5, 2, 0}, {0, 2, 0}, {3, 2, 0}};
    for (const auto& c : cases) {
        Model m = beam({6}, 2, 2, 0);
        m.LeftCantileverLength = 2;
        m.RightCantileverLength = 2.5;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {c.side, 1, 4, 3, 0, 0, 0.5, 0, 1, 1};
        for (int k = 1; k <= 10; ++k)
            m.CantileverLoadTable(1, k) = row[k - 1];
        const LoadCaseTable t = buildLoadCases(m);
        ASSERT_EQ(t.count(), 40);
        ASSERT_EQ(t.at(40).cantileverLoads.size(), 1u) << c.side;
        const CaseLoad& g = t.at(40).cantileverLoads[0];
        EXPECT_EQ(g.member, c.gMember) << c.side;
        EXPECT_EQ(g.x, c.gMember == 1 ? 0.5 : 2.0) << c.side;
        EXPECT_EQ(g.left, 4) << c.side;
        for (int k : {14, 27}) {
            const auto& loads = t.at(k).cantileverLoads;
            ASSERT_EQ(loads.size(), k == c.qCase ? 1u : 0u) << c.side << " case " << k;
            if (k == c.qCase)
                EXPECT_EQ(loads[0].left, 3) << c.side;
        }
    }
}

TEST(LoadCases, NumberingAndTheWorkedExample)
{
    Model m = beam({6}, 0, 0, 5);
    m.SpanSections(1, 2) = m.SpanSections(1, 4) = 50;
    m.SelfWeightOn = -1;
    m.BeamLoadQ = 3;
    m.BeamLoadQActionType = 2;
    const LoadCaseTable t = buildLoadCases(m);
    ASSERT_EQ(t.count(), 40);
    ASSERT_EQ(t.at(2).spanLoads.size(), 1u);
    EXPECT_EQ(t.at(2).spanLoads[0].left, 3);
    EXPECT_EQ(t.at(2).name, QStringLiteral("Feld 1 - veränderliche Einwirkungen: 2 = Büros"));
    EXPECT_EQ(t.at(40).beamLoad, 5);
    ASSERT_EQ(t.at(40).spanLoads.size(), 1u);
    EXPECT_NEAR(t.at(40).spanLoads[0].left, 25 * 0.3 * 0.5, 1e-12);
    for (int c : {15, 28}) {
        ASSERT_EQ(t.at(c).cantileverLoads.size(), 1u);
        EXPECT_EQ(t.at(c).cantileverLoads[0].left, 3);
    }
    for (int c = 1; c < 40; ++c) {
        const bool loaded = c == 2 || c == 15 || c == 28;
        EXPECT_EQ(t.at(c).spanLoads.empty() && t.at(c).cantileverLoads.empty(), !loaded) << c;
    }

    EXPECT_EQ(buildLoadCases(beam({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, 0, 1)).count(), 157);
    EXPECT_NEAR(selfWeight(30, 60, 100, 15, false), 3.75 + 3.375, 1e-12);
    EXPECT_NEAR(selfWeight(30, 60, 100, 15, true), 3.375, 1e-12);
}

// A full load table with self weight puts more than 100 loads into the
// permanent case; every one of them must act.
TEST(LoadCases, PermanentCaseKeepsEveryLoad)
{
    Model m = beam({6}, 0, 0, 0);
    for (int i = 0; i < 100; ++i)
        addLoad(m, 1, 2, 0.1, 0, 0);
    m.SelfWeightOn = -1;
    const LoadCaseTable t = buildLoadCases(m);
    EXPECT_EQ(t.at(t.permanentCase()).spanLoads.size(), 101u);
    // 10 kN/m from the rows plus 4.5 kN/m self weight: 3/8 qL = 32.625 kN.
    const BeamResults r = analyseBeam(m).results;
    EXPECT_NEAR(r.CaseSupportForces(1, r.caseCount), (10 + 4.5) * 3, 1e-9);
}

// A cantilever row's permanent load: side 1 on the left with x as entered,
// any other side on the right with x measured from the free end (3 m less
// the entered 0.5 m). Its variable load goes on the left for side 1, on the
// right for side 2, and nowhere for any other side.
TEST(LoadCases, CantileverRowsGoOnTheCantileverTheirSideNames)
{
    const struct {
        double side;
        int member;
        double x;
        int qCase; // 0: no case
    } cases[] = {{1, 1, 0.5, 13 * 1 + 1}, {2, 2, 2.5, 13 * 2 + 1}, {1.7, 2, 2.5, 0}, {1.3, 2, 2.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        Model m = beam({6}, 2, 2, 0);
        m.LeftCantileverLength = 1;
        m.RightCantileverLength = 3;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double v[10] = {c.side, 1, 4, 3, 0, 0, 0.5, 0, 1, 1};
        for (int k = 0; k < 10; ++k)
            m.CantileverLoadTable(1, k + 1) = v[k];
        const LoadCaseTable t = buildLoadCases(m);
        const auto& loads = t.at(t.permanentCase()).cantileverLoads;
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].member, c.member);
        EXPECT_EQ(loads[0].x, c.x);
        EXPECT_EQ(loads[0].left, 4);
        // One span: the cantilever cases of action 1 are 13 + 1 and 26 + 1.
        for (int k : {13 * 1 + 1, 13 * 2 + 1})
            EXPECT_EQ(t.at(k).cantileverLoads.size(), k == c.qCase ? 1u : 0u) << k;
    }
}

// Effective widths, b1 = 1.0 m: 100 (2 min(0.2 b1 + 0.1 l0, 0.2 l0, b1) + 0.3).
TEST(SectionValues, EffectiveFlangeWidths)
{
    Model m = beam({10}, 0, 0, 0);
    m.SpanSections(1, 3) = 230;
    m.SpanSections(1, 4) = 15;
    computeSectionValues(m);
    EXPECT_NEAR(m.EffectiveWidths(1, 0), 230, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 250), 230, 1e-9);

    m = beam({8, 8}, 0, 0, 0);
    for (int s = 1; s <= 2; ++s) {
        m.SpanSections(s, 3) = 230;
        m.SpanSections(s, 4) = 15;
    }
    m.SpanSections(2, 2) = 85; // stiffer second span
    computeSectionValues(m);
    const double field = 100 * (2 * 0.88 + 0.3), support = 100 * (2 * 0.44 + 0.3); // l0 6.8 and 2.4 m
    EXPECT_NEAR(m.EffectiveWidths(1, 100), field, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 450), support, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(2, 50), support, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(2, 400), field, 1e-9);
    EXPECT_NEAR(m.SpanData(2, 2), m.SectionInertias(2) / m.SectionInertias(1), 1e-12);
    EXPECT_GT(m.SpanData(2, 2), 1);

    m = beam({8}, 0, 0, 0); // a rectangle keeps b0, a missing cantilever its 0
    computeSectionValues(m);
    EXPECT_EQ(m.EffectiveWidths(1, 250), 30);
    EXPECT_EQ(m.EffectiveWidths(2, 250), 0);
    EXPECT_NEAR(m.SectionInertias(1), 540000, 1e-6);
}

// A flange thinner than the section makes a T-section even at the web's
// width. A 2 m left cantilever of b0 = bpo = 30, h0 50, hpo 20 has
// b_eff = 30 (b1 = 0) and caps span 1 (6 m, b0 30, bpo 100: l0 = 6,
// b1 = 0.35, b_eff = 100 (2 min(0.67, 1.2, 0.35) + 0.3) = 100 cm) up to
// x = 0.5 · 2 = 1.0 m from the support, that is points 0 to 83 (12 mm each).
TEST(SectionValues, CantileverWithAThinnerFlangeCapsTheSpanNearItsSupport)
{
    Model m = beam({6}, 2, 0, 0);
    m.SpanSections(1, 3) = 100;
    m.SpanSections(1, 4) = 15;
    m.LeftCantileverLength = 2;
    m.CantileverSections(1) = 30; // b0
    m.CantileverSections(2) = 50; // h0
    m.CantileverSections(5) = 30; // bpo
    m.CantileverSections(6) = 20; // hpo
    computeSectionValues(m);
    EXPECT_NEAR(m.EffectiveWidths(2, 250), 30, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 0), 30, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 83), 30, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 84), 100, 1e-9);
    EXPECT_NEAR(m.EffectiveWidths(1, 250), 100, 1e-9);

    // With the flange as thick as the section the cantilever is a rectangle
    // and leaves the span's widths alone.
    m.CantileverSections(6) = 50;
    computeSectionValues(m);
    EXPECT_NEAR(m.EffectiveWidths(1, 0), 100, 1e-9);
}

// g only on 2 x 6 m: M = 22.5 x - 5 x² in span 1 is zero at 0 and 4.5 m
// (point 375). The neighbour test also flags the point beside an exact
// zero, so the outward search stops one step of 12 mm beyond it. The fixed end of a fixed-pinned span holds -qL²/8 as its restraint moment.
TEST(DesignEnvelopes, ZeroPointsAndRestraintMoments)
{
    Model m = beam({6, 6}, 0, 0, 10);
    const BeamAnalysisRun run = analyseBeam(m);
    EXPECT_NEAR(run.envelopes.SupportMomentZeroPoints(1, 1), 0, 1e-12);
    EXPECT_NEAR(run.envelopes.SupportMomentZeroPoints(1, 2), 4.5 + 0.012, 1e-9);
    EXPECT_NEAR(run.envelopes.SupportMomentZeroPoints(2, 1), 1.5 - 0.012, 1e-9);

    m = beam({6}, 1, 0, 10);
    m.BeamLoadQ = 5;
    const BeamResults r = analyseBeam(m).results;
    EXPECT_NEAR(r.EndMomentSums(1, 1), -45, 1e-9);
    EXPECT_NEAR(r.EndMomentsMin(1, 1), -22.5, 1e-9);
    EXPECT_NEAR(r.EndMomentMinSum(1), -22.5, 1e-9);
    EXPECT_NEAR(r.EndMomentSums(2, 1), 0, 1e-12); // the pinned end has none
}

// Left cantilever 2 m, spans 5 and 6 m, the right end fixed, 30/60 C20/25
// (EI = 2491.4 x 540000 / 1e4 = 134535.6 kNm²) under g 10 kN/m, then with a
// point load of 20 kN at 2 m in span 1. Slope-deflection by hand: with
// k_i = 2EI/L_i, joint A: k1 (2 tA + tB) - qL1²/12 - Pab²/L1² + qLk²/2 = 0,
// joint B: k1 (2 tB + tA) + qL1²/12 + Pa²b/L1² + 2 k2 tB - qL2²/12 = 0. The
// cantilever turns with the chord of span 1's first grid step: R = w(L1/500)
// / (L1/500), w from the support moments, q and P; the tip sinks by
// (-R Lk + q Lk⁴ / 8) / EI: 0.0183040 cm and -0.0183130 cm.
TEST(AnalysisRun, CantileverTipFollowsTheElasticLine)
{
    for (const auto& [point, tip] : {std::pair{0.0, 0.0183040}, std::pair{20.0, -0.0183130}}) {
        Model m = beam({5, 6}, 2, 1, 10);
        m.LeftCantileverLength = 2;
        m.CantileverSections(1) = m.CantileverSections(5) = 30;
        m.CantileverSections(2) = m.CantileverSections(6) = 60;
        if (point != 0)
            addLoad(m, 1, 1, point, 0, 2);
        computeSectionValues(m);
        AnalysisState s;
        RunBeamAnalysis(m, s);
        ASSERT_TRUE(s.run.results.computed);
        EXPECT_NEAR(s.run.results.SupportMoments(2, s.run.results.caseCount), point ? -34.2368421 : -25.3947368, 1e-6);
        for (int line : {1, 2})
            EXPECT_NEAR(s.deflection.DeflectionLine(0, 3, line), tip, 1e-4 * std::abs(tip)) << point;
        EXPECT_NEAR(s.deflection.CantileverMaxDeflection(1), tip, 1e-4 * std::abs(tip)) << point;
    }
}

TEST(AnalysisRun, FlagsAndStripLoads)
{
    Model m = beam({6, 6}, 4, 0, 0);
    m.LeftRestraintPercent = 50;
    AnalysisState s;
    m.AnalysisCurrent = 0;
    m.StripLoadG = 5; // strip loads alone are no load
    RunBeamAnalysis(m, s);
    EXPECT_EQ(m.AnalysisCurrent, 0);
    EXPECT_FALSE(s.run.results.computed);

    // With g 10 and a strip g of 5 the support forces are those of g alone
    // while the design lines carry both.
    m.BeamLoadG = 10;
    m.DesignCurrent = -1;
    RunBeamAnalysis(m, s);
    EXPECT_EQ(m.AnalysisCurrent, -1);
    EXPECT_EQ(m.DesignCurrent, 0);
    Model plain = m;
    plain.StripLoadG = 0;
    const BeamAnalysisRun ref = analyseBeam(plain);
    const BeamResults& r = s.run.results;
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(r.SupportForceSums(i, 1), ref.results.SupportForceSums(i, 1), 1e-9) << i;
    EXPECT_NEAR(s.run.envelopes.SupportMomentExtremes(2, 1), 1.5 * ref.envelopes.SupportMomentExtremes(2, 1), 1e-9);
    // The entered numbering: span 1 is the entered first span, 6 m long.
    EXPECT_NEAR(r.PointX(500, 1), 6, 1e-12);
    EXPECT_LT(r.SupportMoments(1, r.caseCount), 0);

    s.DesignAborted = 1;
    RunBeamAnalysis(m, s);
    EXPECT_EQ(m.AnalysisCurrent, 0);
    EXPECT_EQ(m.DesignCurrent, 0);
}
