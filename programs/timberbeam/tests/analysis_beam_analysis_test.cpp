// The continuous-beam analysis checked against hand calculations:
// single-span and two-span beam tables (M = qL²/8, M_B = -qL²/8 for two
// equal spans, R = 3/8, 10/8, 7/16, -1/16 qL) and the DIN 1055-100 factors
// (1,35 / 1,0 for G, 1,50 and 0,9 x 1,50 for Q, psi by category).
#include "programs/timberbeam/analysis/beam_solution.h"
#include "programs/timberbeam/analysis/load_cases.h"
#include "programs/timberbeam/tests/beam_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace timberbeam;

namespace {

Model beam(std::initializer_list<double> lengths) { return test::spansOnly(lengths); }

// Load rows: span, kind, G left, Q left, G right, Q right, x, length,
// action, factor.
void setRows(Model& m, std::initializer_list<std::array<double, 10>> rows)
{
    m.LoadCount = std::int16_t(rows.size());
    m.LoadTable.redim(common::Bounds{1, std::max<int>(1, int(rows.size()))}, common::Bounds{1, 10});
    int r = 1;
    for (const auto& v : rows) {
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = v[std::size_t(c - 1)];
        ++r;
    }
}

void analyse(Model& m)
{
    AnalysisSteps steps;
    runBeamAnalysis(m, steps);
}

double my(const Model& m, int line, int span, int point)
{
    return m.Results.DesignMomentLineMy(point, line, span + 2);
}

constexpr double eps = 1e-6;

} // namespace

TEST(BuildLoadCases, TwoSpansNumberEveryMemberActionAndAxis)
{
    Model m = beam({5, 4});
    m.GirderCount = 2;
    setRows(m, {{2, 6, 0, 4.0, 0, 0, 2.0, 0, 3, 1.5}});
    BuildLoadCases(m);
    const auto& cases = m.Results.LoadCases;
    EXPECT_EQ(m.LoadCaseCount, 34);
    EXPECT_EQ(m.PermanentLoadCase, 34);
    ASSERT_EQ(cases.count(), 36);
    // z: span 1 1..4, span 2 5..8, cantilevers 9..16; y 17..32.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(cases.at(k).actionType, (k - 1) % 4 + 1) << k;
    for (int k = 17; k <= 24; ++k)
        EXPECT_EQ(cases.at(k).actionType, (k - 1) % 4 + 1) << k;
    for (int k : {33, 34, 35})
        EXPECT_EQ(cases.at(k).category, 1) << k;
    EXPECT_EQ(cases.at(36).category, 2);
    EXPECT_EQ(cases.at(36).actionType, 1);
    // Wind point load in y on span 2: per girder 1,5 x 4,0 / 2.
    ASSERT_EQ(cases.at(23).spanLoads.size(), 1u);
    EXPECT_EQ(cases.at(23).spanLoads[0].kind, 1);
    EXPECT_EQ(cases.at(23).spanLoads[0].member, 2);
    EXPECT_NEAR(cases.at(23).spanLoads[0].left, 3.0, eps);
    EXPECT_TRUE(cases.at(7).spanLoads.empty());
    ASSERT_EQ(cases.at(33).spanLoads.size(), 1u);
    EXPECT_EQ(cases.at(33).spanLoads[0].left, 0.0);
    // The input stays as entered.
    EXPECT_EQ(m.LoadTable(1, 4), 4.0);
}

TEST(BuildLoadCases, ItemsOfUniformCantileverBeamWideAndSelfWeight)
{
    struct Case {
        const char* what;
        int loadCase;
        int items;
        double x, left, right;
    };
    Model m = beam({3, 5, 3});
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2.0;
    m.SelfWeightOn = true;
    m.SectionWidth = 12;
    m.SectionHeight = 24;
    m.TimberUnitWeight = 5;
    m.BeamLoadSz = 1.2;
    setRows(m, {{1, 2, 0, 5.0, 0, 0, 0, 3, 1, 1}});
    m.CantileverLoadCount = 2;
    m.CantileverLoadTable.redim(common::Bounds{1, 2}, common::Bounds{1, 10});
    const double c1[10] = {2, 1, 0, 7.0, 0, 0, 0.5, 0, 1, 1};
    const double c2[10] = {2, 2, 0, 5.0, 0, 0, 0, 2, 4, 1};
    for (int c = 1; c <= 10; ++c) {
        m.CantileverLoadTable(1, c) = c1[c - 1];
        m.CantileverLoadTable(2, c) = c2[c - 1];
    }
    BuildLoadCases(m);
    const int P = m.LoadCaseCount; // 8 x 5 + 2 = 42
    ASSERT_EQ(P, 42);
    const Case table[] = {
        {"uniform row: end value = start value", 1, 1, 0, 5.0, 5.0},
        {"beam-wide snow on span 2", 6, 1, 0, 1.2, 1.2},
        {"beam-wide snow on span 3", 10, 1, 0, 1.2, 1.2},
        {"right cantilever point load from its free end", 17, 1, 1.5, 7.0, 0},
        {"cantilever uniform row keeps its values", 20, 1, 2.0, 5.0, 0},
    };
    for (const Case& c : table) {
        const auto& lc = m.Results.LoadCases.at(c.loadCase);
        const auto& items = c.loadCase >= 13 ? lc.cantileverLoads : lc.spanLoads;
        ASSERT_EQ(int(items.size()), c.items) << c.what;
        EXPECT_NEAR(items[0].x, c.x, eps) << c.what;
        EXPECT_NEAR(items[0].left, c.left, eps) << c.what;
        EXPECT_NEAR(items[0].right, c.right, eps) << c.what;
    }
    // Beam-wide snow in both cantilevers' snow cases (left 14, right 18),
    // whether the cantilever exists or not.
    EXPECT_EQ(m.Results.LoadCases.at(14).cantileverLoads.size(), 1u);
    EXPECT_EQ(m.Results.LoadCases.at(18).cantileverLoads.size(), 1u);
    // Self weight 0,12 x 0,24 x 5 = 0,144 kN/m on every span and the
    // cantilever, and on the longest span (2) alone in P + 1.
    const auto& perm = m.Results.LoadCases.at(P);
    ASSERT_EQ(perm.spanLoads.size(), 4u); // the row's G part, then 3 spans
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NEAR(perm.spanLoads[std::size_t(s)].left, 0.144, eps);
        EXPECT_NEAR(perm.spanLoads[std::size_t(s)].length, m.spanLength(s), eps);
    }
    EXPECT_NEAR(perm.cantileverLoads.back().left, 0.144, eps);
    const auto& vib = m.Results.LoadCases.at(P + 1);
    ASSERT_GE(vib.spanLoads.size(), 1u);
    EXPECT_EQ(vib.spanLoads[0].member, 2);
    EXPECT_NEAR(vib.spanLoads[0].left, 0.144, eps);
}

// A uniform span item carries the row's start value at both ends, also
// where the kind has a fraction and the row keeps end values: G 2 / Q 3 at
// the start, 5 / 7 at the end, factor 1,5, so both ends of the item hold
// 1,5 x 2 = 3 in the permanent case and 1,5 x 3 = 4,5 in the imposed one.
// One span: the imposed case of span 1 is 1 in z and 13 in y, the
// permanent one 26 in z and 25 in y.
TEST(BuildLoadCases, AUniformItemTakesItsStartValueAtBothEnds)
{
    const struct {
        double kind;
        int permanent, imposed;
    } cases[] = {{2, 26, 1}, {1.7, 26, 1}, {2.3, 26, 1}, {7, 25, 13}, {6.8, 25, 13}, {7.3, 25, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Model m = beam({4});
        setRows(m, {{1, c.kind, 2, 3, 5, 7, 1, 2, 1, 1.5}});
        BuildLoadCases(m);
        ASSERT_EQ(m.LoadCaseCount, 26);
        for (const auto& [k, v] : {std::pair{c.permanent, 3.0}, std::pair{c.imposed, 4.5}}) {
            const auto& items = m.Results.LoadCases.at(k).spanLoads;
            ASSERT_EQ(items.size(), 1u) << k;
            EXPECT_EQ(items[0].kind, 2) << k;
            EXPECT_NEAR(items[0].left, v, eps) << k;
            EXPECT_NEAR(items[0].right, v, eps) << k;
        }
    }
}

// Side 1 as stored is the left cantilever; any other side is the right one,
// x from its free end (2,0 - 0,5 = 1,5 m), for the imposed share as for the
// permanent one.
TEST(BuildLoadCases, ACantileverRowOfSideOneIsTheLeftCantilever)
{
    struct Row {
        double side;
        int imposedCase;
        int member;
        double x;
    };
    // One span: left cantilever imposed case 4 + 1, right 8 + 1.
    const Row rows[] = {{1, 5, 1, 0.5}, {2, 9, 2, 1.5}, {1.2, 9, 2, 1.5}, {0, 9, 2, 1.5}};
    Model m = beam({4});
    m.LeftEndCondition = m.RightEndCondition = 2;
    m.LeftCantileverLength = 1.0;
    m.RightCantileverLength = 2.0;
    m.CantileverLoadCount = std::int16_t(std::size(rows));
    m.CantileverLoadTable.redim(common::Bounds{1, int(std::size(rows))}, common::Bounds{1, 10});
    for (int i = 1; i <= int(std::size(rows)); ++i) {
        const double v[10] = {rows[i - 1].side, 1, 3.0, 2.0, 0, 0, 0.5, 0, 1, 1};
        for (int c = 1; c <= 10; ++c)
            m.CantileverLoadTable(i, c) = v[c - 1];
    }
    BuildLoadCases(m);
    const auto& cases = m.Results.LoadCases;
    const auto& perm = cases.at(m.LoadCaseCount).cantileverLoads;
    ASSERT_EQ(perm.size(), std::size(rows));
    std::size_t next[2] = {0, 0};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(perm[i].member, r.member) << r.side;
        EXPECT_NEAR(perm[i].x, r.x, eps) << r.side;
        EXPECT_NEAR(perm[i].left, 3.0, eps) << r.side;
        const auto& items = cases.at(r.imposedCase).cantileverLoads;
        std::size_t& j = next[r.imposedCase == 5 ? 0 : 1];
        ASSERT_LT(j, items.size()) << r.side;
        EXPECT_EQ(items[j].member, r.member) << r.side;
        EXPECT_NEAR(items[j].x, r.x, eps) << r.side;
        EXPECT_NEAR(items[j].left, 2.0, eps) << r.side;
        ++j;
    }
    EXPECT_EQ(cases.at(5).cantileverLoads.size(), 1u);
    EXPECT_EQ(cases.at(9).cantileverLoads.size(), 3u);
}

// Span 4 m, right cantilever 1,5 m, a row of side 0 at its tip with G 2 and
// Q 5 kN: the support hogs by -2 x 1,5 = -3 kNm from G and -5 x 1,5 = -7,5
// kNm from Q, so min Md = 1,35 (-3) + 1,5 (-7,5) = -15,30 kNm.
TEST(BeamAnalysis, ACantileverRowOfSideZeroCarriesItsImposedLoad)
{
    Model m = beam({4});
    m.RightEndCondition = 2;
    m.RightCantileverLength = 1.5;
    m.CantileverLoadCount = 1;
    m.CantileverLoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
    const double v[10] = {0, 1, 2.0, 5.0, 0, 0, 1.5, 0, 1, 1};
    for (int c = 1; c <= 10; ++c)
        m.CantileverLoadTable(1, c) = v[c - 1];
    analyse(m);
    ASSERT_TRUE(m.AnalysisCurrent);
    EXPECT_NEAR(m.Results.SupportMomentExtremesMy(2, 1), 1.35 * -3 + 1.5 * -7.5, eps);
}

// A cantilever row's kind enters the load cases rounded half to even, as
// the whole kind item the list shows: G 2 kN/m at both ends over the right
// cantilever of 1,5 m, as a trapezoid (3,7 is "4 = Trapezlast z") or a
// partial trapezoid from 0 over 1,5 m (4,6, 5,2 and 5,4 are "5 =
// Teiltrapezlast z"): the support hogs by -2 x 1,5² / 2 = -2,25 kNm, min Md
// = 1,35 x -2,25 = -3,0375 kNm (a point moment of 2 kNm, kind 3, would give
// 1,35 x 2 in size, a y kind nothing in z). 7,4 is "7 = Gleichlast y", which
// hogs about z alone.
TEST(BeamAnalysis, ACantileverKindWithAFractionIsTheKindItsListShows)
{
    const struct {
        double kind;
        double minMy;
    } cases[] = {{3.7, 1.35 * -2.25}, {4.6, 1.35 * -2.25}, {5.2, 1.35 * -2.25}, {5.4, 1.35 * -2.25}, {7.4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Model m = beam({4});
        m.RightEndCondition = 2;
        m.RightCantileverLength = 1.5;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
        const double v[10] = {2, c.kind, 2.0, 0, 2.0, 0, 0, 1.5, 1, 1};
        for (int k = 1; k <= 10; ++k)
            m.CantileverLoadTable(1, k) = v[k - 1];
        analyse(m);
        ASSERT_TRUE(m.AnalysisCurrent);
        EXPECT_NEAR(m.Results.SupportMomentExtremesMy(2, 1), c.minMy, eps);
    }
}

TEST(BeamAnalysis, SingleSpanUniformLoads)
{
    // L 4 m, g 1, q 2: Mg = 2, Mq = 4 kNm at midspan.
    Model m = beam({4});
    m.BeamLoadGz = 1;
    m.BeamLoadQz = 2;
    analyse(m);
    ASSERT_TRUE(m.AnalysisCurrent);
    EXPECT_NEAR(my(m, 2, 1, 250), 1.35 * 2 + 1.5 * 4, eps); // 8,7
    // The minimum line takes g 1,0-fold: the less favourable there.
    EXPECT_NEAR(my(m, 1, 1, 250), 1.0 * 2, eps);
    EXPECT_NEAR(m.Results.SpanMaxMomentMy(1), 8.7, eps);
    EXPECT_NEAR(m.Results.SpanMaxMomentMyX(1), 2.0, eps);
    EXPECT_NEAR(m.Results.MaxAbsMomentMy, 8.7, eps);
    // V = (1,35 g + 1,5 q) L / 2 at the supports.
    EXPECT_NEAR(m.Results.DesignShearLineVz(0, 2, 3), (1.35 + 3) * 2, eps);
    EXPECT_NEAR(m.Results.DesignShearLineVz(500, 1, 3), -(1.35 + 3) * 2, eps);
    EXPECT_NEAR(m.Results.MaxAbsShearVz, 8.7, eps);
}

TEST(BeamAnalysis, TwoEqualSpansPatternLoading)
{
    Model m = beam({5, 5});
    m.BeamLoadQz = 10;
    analyse(m);
    const auto& r = m.Results;
    // Both spans loaded: M_B = -qL²/8 = -31,25, times 1,5.
    EXPECT_NEAR(r.SupportMomentExtremesMy(2, 1), -46.875, eps);
    EXPECT_NEAR(my(m, 1, 1, 500), -46.875, eps);
    // One span loaded: R_A = 7/16 qL, M(x) = 21,875 x - 5 x², max 23,926 at
    // 2,1875 m; the grid point 219 (2,19 m) gives 23,92575 x 1,5.
    EXPECT_NEAR(r.SpanMaxMomentMy(1), 1.5 * (21.875 * 2.19 - 5 * 2.19 * 2.19), 1e-9);
    EXPECT_NEAR(r.SpanMaxMomentMy(1), 35.889, 5e-4);
    EXPECT_NEAR(r.SpanMaxMomentMyX(1), 2.19, eps);
    // 10/8 qL at the middle support from the two cases together.
    EXPECT_NEAR(r.SupportForcesMax(2, 1, 1), 62.5, eps);
    EXPECT_NEAR(r.SupportForcesMax(1, 1, 1), 21.875, eps);
    EXPECT_NEAR(r.SupportForcesMin(1, 1, 1), -3.125, eps);
    EXPECT_EQ(r.SupportForcesMin(2, 1, 1), 0.0);
}

TEST(BeamAnalysis, SupportForcesAndGirderScaling)
{
    struct Case {
        int girders;
    };
    for (Case c : {Case{1}, Case{2}}) {
        Model m = beam({5, 5});
        m.GirderCount = std::int16_t(c.girders);
        m.BeamLoadGz = 2;
        m.BeamLoadQz = 3;
        analyse(m);
        const auto& r = m.Results;
        // Support 1: 3/8 gL = 3,75; q on span 1 7/16 x 15 = 6,5625, on span 2
        // -1/16 x 15 = -0,9375; all loads 3/8 x 5 x 5.
        EXPECT_NEAR(r.SupportForceTotals(1, 1), 2.8125, eps) << c.girders;
        EXPECT_NEAR(r.SupportForceTotals(1, 2), 10.3125, eps) << c.girders;
        EXPECT_NEAR(r.SupportForcesFullLoad(1, 1), 9.375, eps) << c.girders;
        // Support 2: 10/8 gL and 10/8 qL.
        EXPECT_NEAR(r.SupportForceShares(2, 1, 1), 12.5, eps) << c.girders;
        EXPECT_NEAR(r.SupportForceShares(2, 2, 1), 18.75, eps) << c.girders;
        EXPECT_NEAR(r.SupportForcesMax(2, 1, 1), 18.75, eps) << c.girders;
        EXPECT_NEAR(r.SupportForceVariableMin(1, 1), -0.9375, eps) << c.girders;
        // The lines are those of one girder: 1,35 g + 1,5 q at support 2,
        // M_B = -(g + q) L² / 8 / girders.
        EXPECT_NEAR(r.SupportMomentExtremesMy(2, 1), -(1.35 * 2 + 1.5 * 3) * 25 / 8 / c.girders, eps)
            << c.girders;
    }
}

TEST(BeamAnalysis, RelievingPermanentLoadEntersOnceOnly)
{
    // Spans 5 + 5, g 2 on both, q 10 on span 1 only (a table row): at the
    // middle of span 2, g gives M = 0,5 R x - ..: R_C = 3/8 gL = 3,75,
    // M(2,5) = 3,75 x 2,5 - 2,5² = 3,125; q on span 1 gives M_B = -qL²/16
    // = -15,625 and M(2,5 in span 2) = -7,8125. Minimum line:
    // 1,0 x 3,125 + 1,5 x (-7,8125) = -8,59375 (with 1,35 g: -7,5).
    Model m = beam({5, 5});
    m.BeamLoadGz = 2;
    setRows(m, {{1, 2, 0, 10, 0, 10, 0, 5, 1, 1}});
    analyse(m);
    EXPECT_NEAR(my(m, 1, 2, 250), 3.125 - 1.5 * 7.8125, eps);
    EXPECT_NEAR(my(m, 2, 2, 250), 1.35 * 3.125, eps);
    // Combination 1 alike.
    EXPECT_NEAR(m.Results.CombinationMomentLineMy(250, 4, 1, 1), 3.125 - 1.5 * 7.8125, eps);
    EXPECT_NEAR(m.Results.CombinationMomentLineMy(250, 4, 1, 2), 1.35 * 3.125, eps);
}

TEST(BeamAnalysis, CombinationsOfTheBiaxialCheck)
{
    // Single span 4 m: a line load k gives k x 2 kNm at midspan.
    struct Case {
        const char* what;
        double g, q, s, w;
        bool exceptional23, exceptionalOnly;
        int combination, line;
        double expected;
    };
    const Case table[] = {
        {"1,35 g + 1,50 q", 5, 2.5, 0, 0, false, false, 1, 2, 21.0},
        {"g alone on the minimum line", 5, 2.5, 0, 0, false, false, 1, 1, 10.0},
        {"1,35 g + 1,35 q", 5, 2.5, 0, 0, false, false, 5, 2, 20.25},
        {"1,35 g", 5, 2.5, 0, 0, false, false, 10, 2, 13.5},
        {"g + 2,3 s, minimum", 5, 2.5, 2, 1, true, false, 7, 1, 19.2},
        {"g + 2,3 s + psi,1 q + psi,2 w", 5, 2.5, 2, 1, true, false, 7, 2, 21.7},
        {"no snow option: not formed", 5, 2.5, 2, 1, false, false, 7, 2, 0},
        {"g + s", 5, 5, 20, 0, false, true, 6, 2, 50},
        {"g + s + psi,1 q", 5, 5, 20, 0, false, true, 7, 2, 55},
        {"snow left out of 1,35 g + 1,50 s", 5, 5, 20, 0, false, true, 2, 2, 13.5},
    };
    for (const Case& c : table) {
        Model m = beam({4});
        m.BeamLoadGz = c.g;
        m.BeamLoadQz = c.q;
        m.BeamLoadSz = c.s;
        m.BeamLoadWz = c.w;
        m.HasSnowLoads = m.SnowLoadPresent = c.s != 0;
        m.AccidentalSnow = c.exceptional23;
        m.SnowExceptionalOnly = c.exceptionalOnly;
        analyse(m);
        EXPECT_NEAR(m.Results.CombinationMomentLineMy(250, 3, c.combination, c.line), c.expected, eps) << c.what;
        if (c.line == 2) {
            EXPECT_NEAR(m.Results.GoverningCombinationMoments(c.combination, 1, 1), c.expected, eps) << c.what;
        }
    }
}

TEST(BeamAnalysis, AccidentalEnvelopes)
{
    // G 10, S 40, Q 10 kNm at midspan, snow only accidental, category A,B.
    Model m = beam({4});
    m.BeamLoadGz = 5;
    m.BeamLoadQz = 5;
    m.BeamLoadSz = 20;
    m.HasSnowLoads = m.SnowLoadPresent = true;
    m.SnowExceptionalOnly = true;
    analyse(m);
    const auto& r = m.Results;
    // Fundamental without snow: 13,5 + 15 = 28,5; accidental 10 + 40 + 0,5 x 10.
    EXPECT_NEAR(my(m, 2, 1, 250), 55.0, eps);
    EXPECT_NEAR(r.SpanMaxMomentMy(1), 55.0, eps);
    EXPECT_NEAR(r.MaxAbsMomentMy, 55.0, eps);
    EXPECT_EQ(r.AccidentalSnowFactor, 1.0);
    EXPECT_EQ(r.PsiFactors(1, 1), 0.5);
    EXPECT_EQ(r.PsiFactors(2, 1), 0.3);
    // V at the support: (5 + 20 + 0,5 x 5) x 2.
    EXPECT_NEAR(r.DesignShearLineVz(0, 2, 3), 55.0, eps);
    EXPECT_NEAR(r.SupportShearExtremesVz(1, 2, 2), 55.0, eps);

    // Snow 2,3-fold in addition: g 5, s 5 (M 10, 10): fundamental
    // 13,5 + 15 = 28,5, accidental 10 + 23 = 33.
    Model a = beam({4});
    a.BeamLoadGz = 5;
    a.BeamLoadSz = 5;
    a.HasSnowLoads = a.SnowLoadPresent = true;
    a.AccidentalSnow = true;
    analyse(a);
    EXPECT_NEAR(my(a, 2, 1, 250), 33.0, eps);
    EXPECT_EQ(a.Results.AccidentalSnowFactor, 2.3);
}

TEST(BeamAnalysis, ShearCheckSections)
{
    // d = h (or b) + half the support width from the support axis, or half
    // the support width alone; the section is the grid point before d.
    struct Case {
        const char* what;
        bool atDepth;
        bool yLoad;
        double d;
    };
    const Case table[] = {
        {"h 24 cm, support 12 cm", true, false, 0.30},
        {"at the support edge", false, false, 0.06},
        {"Vy,d with b 10 cm", true, true, 0.16},
    };
    for (const Case& c : table) {
        Model m = beam({5});
        m.SectionWidth = 10;
        m.SectionHeight = 24;
        m.ShearAtDistanceH = c.atDepth;
        (c.yLoad ? m.BeamLoadQy : m.BeamLoadQz) = 4;
        analyse(m);
        const auto& r = m.Results;
        const double pos = c.yLoad ? r.ShearCheckPositionVy : r.ShearCheckPositionVz;
        EXPECT_LE(pos, c.d + 1e-9) << c.what;
        EXPECT_GE(pos, c.d - 5.0 / 500 - 1e-9) << c.what;
        EXPECT_EQ(c.yLoad ? r.ShearCheckSupportVy : r.ShearCheckSupportVz, 1) << c.what;
        EXPECT_EQ(c.yLoad ? r.ShearCheckSideVy : r.ShearCheckSideVz, 2) << c.what;
    }
}

TEST(BeamAnalysis, ShearSectionNearTheRightEndGetsNoIncrease)
{
    // 6 m, g 1 kN/m, G 14 kN at 5,0 m: R_B = 3 + 14 x 5/6 = 14,667 kN; the
    // section 0,30 m before support 2 lies at the grid point 5,688 m,
    // 0,312 m from the end grain.
    Model m = beam({6});
    m.SectionWidth = 12;
    m.SectionHeight = 24;
    m.BeamLoadGz = 1;
    setRows(m, {{1, 1, 14, 0, 0, 0, 5.0, 0, 1, 1}});
    analyse(m);
    const auto& r = m.Results;
    EXPECT_EQ(r.ShearCheckSupportVz, 2);
    EXPECT_EQ(r.ShearCheckSideVz, 1);
    EXPECT_NEAR(r.ShearCheckPositionVz, 0.312, 1e-9);
    EXPECT_FALSE(r.ShearCheckBeyond150Vz);
    EXPECT_NEAR(r.DesignShearLineVz(474, 1, 3), -1.35 * (14.0 + 2.0 / 3 - 0.312), 1e-9);
}

TEST(BeamAnalysis, MomentZeroPoints)
{
    // Spans 4 + 6, g 1: M_B = -(4³ + 6³) / (8 x 10) = -3,5; zeros at 2,25 m
    // in span 1 and 1,1667 m in span 2; the marks fall on the grid points
    // 282 (2,256 m) and 97 (1,164 m).
    Model m = beam({4, 6});
    m.BeamLoadGz = 1;
    analyse(m);
    const auto& r = m.Results;
    EXPECT_NEAR(r.ZeroPointX1(1), 0.0, eps);
    EXPECT_NEAR(r.ZeroPointX1(2), 1.164, eps);
    EXPECT_NEAR(r.ZeroPointX2(1), 2.256, eps);
    EXPECT_NEAR(r.ZeroPointX2(2), 6.000, eps);
    // The hinge force at support 1: 1,35 x R_A = 1,35 x 1,125.
    EXPECT_NEAR(r.ZeroPointHingeForces(1, 1), 1.35 * 1.125, eps);
}

TEST(BeamAnalysis, CantileverEndItemsComeOffAgain)
{
    // Left cantilever 1,5 m, span 4 m, uniform g 2 over all: support 1 hogs
    // with -g a²/2 = -2,25 kNm; the permanent case keeps only its own items.
    Model m = beam({4});
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.SelfWeightOn = true;
    m.SectionWidth = 10;
    m.SectionHeight = 10;
    m.TimberUnitWeight = 0;
    m.BeamLoadGz = 2;
    analyse(m);
    const auto& r = m.Results;
    const int P = m.PermanentLoadCase;
    EXPECT_NEAR(r.SpanMoments(0, 1, P), -2.25, eps);
    // R_A = g (1,5 + 4 / 2) + 2,25 / 4, R_B = g x 4 / 2 - 2,25 / 4.
    EXPECT_NEAR(r.SupportForces(1, P), 7.5625, eps);
    EXPECT_NEAR(r.SupportForces(2, P), 3.4375, eps);
    EXPECT_EQ(r.LoadCases.at(m.PermanentLoadCase).spanLoads.size(), 1u);
    EXPECT_TRUE(r.LoadCases.at(1).spanLoads.empty());
    EXPECT_NEAR(r.CantileverMoments(500, 1, P), -2.25, eps);
}
