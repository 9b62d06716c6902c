// Shear combinations, near-support point loads, the fire situation and the
// characteristic support shears, against hand calculations on simple
// spans: V(x) = A - q x - sum P, A = q L / 2 + P (L - a) / L; two equal
// spans: V at the inner support 5/8 q L and M_B / L from the other span.
#include "programs/timberbeam/analysis/beam_solution.h"
#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/shear_check.h"
#include "programs/timberbeam/tests/beam_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace timberbeam;
using timberbeam::test::beam;
using timberbeam::test::setRows;

namespace {

void analyse(Model& m)
{
    AnalysisSteps steps;
    runBeamAnalysis(m, steps);
    ASSERT_TRUE(m.AnalysisCurrent);
}

constexpr double eps = 1e-6;

} // namespace

TEST(GoverningShear, SingleSpanCheckSectionsAtDepthH)
{
    // 4 m, g 1, q 2: sections 0,24 + 0,06 m from the axes, represented by
    // the points before them, 37 (0,296 m) and 462 (3,696 m).
    Model m = beam({4});
    m.BeamLoadGz = 1;
    m.BeamLoadQz = 2;
    analyse(m);
    const auto sections = checkSections(m, m.SectionHeight, true);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].point, 37);
    EXPECT_EQ(sections[1].point, 462);
    const auto& r = m.Results;
    // (1,35 + 1,5 x 2) (2 - 0,296) at the left, (2 - 3,696) at the right.
    EXPECT_NEAR(r.GoverningShearForces(1, 1, 1), 4.35 * 1.704, eps); // 7,4124
    EXPECT_NEAR(r.ShearCombinationsZ(462, 3, 1, 1), -4.35 * 1.696, eps); // 7,3776
    EXPECT_NEAR(r.GoverningShearForces(10, 1, 1), 1.35 * 1.704, eps);
    EXPECT_EQ(r.GoverningShearForces(1, 2, 1), 0.0);
    EXPECT_EQ(r.ReducedPointLoadUsed(1), 0);
}

TEST(GoverningShear, ACheckSectionNeverLiesBehindTheSupportAxis)
{
    // 4 m, G 20 at 3 m, 1,35 G: A = 6,75, B = 20,25 kN. A distance h plus
    // half the support width below 0 (a negative section or support width
    // from a file) puts the section on the support axis: at the right end
    // the point before it, 499, where |V| = 20,25 as at the section of the
    // 12/24 beam (point 462), never point 0 of the span with 6,75. The
    // governing section of the envelope lies between the load and support 2
    // (side 1), not at point 0 beside support 1.
    struct Case {
        const char* what;
        double b, h, rightSupportWidth;
        int rightPoint;
    };
    const Case cases[] = {
        {"12/24", 12, 24, 12, 462},
        {"-12/-24", -12, -24, 12, 499},
        {"right support -60 cm wide: 0,24 - 0,30 m", 12, 24, -60, 499},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = beam({4}, c.b, c.h);
        m.SupportWidths(2) = c.rightSupportWidth;
        setRows(m, {{1, 1, 20, 0, 0, 0, 3.0, 0, 1, 1}});
        analyse(m);
        const auto sections = checkSections(m, m.SectionHeight, true);
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections[1].point, c.rightPoint);
        EXPECT_NEAR(m.Results.GoverningShearForces(10, 1, 1), 1.35 * 15, 1e-4);
        EXPECT_EQ(m.Results.ShearCheckSupportVz, 2);
        EXPECT_EQ(m.Results.ShearCheckSideVz, 1);
    }
}

TEST(GoverningShear, BothAxesWithTheirOwnSections)
{
    // g 1 in z and 0,5 in y on 4 m, b/h 12/24: the z sections at point 37
    // (0,296 m), the y sections at 0,12 + 0,06 m, point 22 (0,176 m).
    Model m = beam({4});
    m.BeamLoadGz = 1;
    m.BeamLoadGy = 0.5;
    analyse(m);
    const auto& g = m.Results.GoverningShearForces;
    EXPECT_NEAR(g(10, 1, 1), 1.35 * (2 - 0.296), eps);
    EXPECT_NEAR(g(10, 2, 1), 1.35 * 0.5 * (2 - 0.296), eps);
    EXPECT_NEAR(g(10, 1, 2), 1.35 * 0.5 * (2 - 0.176), eps);
    EXPECT_NEAR(g(10, 2, 2), 1.35 * (2 - 0.176), eps);
}

TEST(GoverningShear, NearSupportPointLoadsTakeOffOnlyTheirShareAtTheSection)
{
    // 4 m, 12/24, r = 0,6 m; the left section lies at the support edge
    // (0,06 m, point 7 at 0,056 m) once a point load is near.
    struct Case {
        const char* what;
        double g;
        std::array<double, 10> row1, row2;
        int rows, girders, combination;
        double expected;
        int reduced; // ReducedPointLoadUsed
    };
    const Case cases[] = {
        // A = 2 + 30 + 20 x 3/4 = 47; V(0,056) = 47 - 30 - 0,056; the 30 kN
        // stand on the bearing and come off nowhere.
        {"load on the bearing", 1, {1, 1, 30, 0, 0, 0, 0, 0, 1, 1}, {1, 1, 20, 0, 0, 0, 1.0, 0, 1, 1}, 2, 1, 10,
         1.35 * 16.944, 0},
        // A = 20 x 3,7/4 = 18,5; beta = 0,5; off (1 - 0,5) 27 x 3,7/4.
        {"one girder", 0, {1, 1, 20, 0, 0, 0, 0.3, 0, 1, 1}, {}, 1, 1, 1, 1.35 * 18.5 - 0.5 * 27 * 3.7 / 4, -1},
        {"two girders", 0, {1, 1, 20, 0, 0, 0, 0.3, 0, 1, 1}, {}, 1, 2, 1, (1.35 * 18.5 - 0.5 * 27 * 3.7 / 4) / 2, -1},
        // The row factor 2 doubles load and share alike.
        {"row factor", 0, {1, 1, 10, 0, 0, 0, 0.3, 0, 1, 2}, {}, 1, 1, 1, 1.35 * 18.5 - 0.5 * 27 * 3.7 / 4, -1},
        // Between point 7 (0,056 m) and the section (0,06 m) the load is in
        // the line at the point: V = 27 x 3,942 / 4 = 26,6085, beta = 0,058 /
        // 0,6; what stays is beta F = 2,572155.
        {"between point and section", 0, {1, 1, 20, 0, 0, 0, 0.058, 0, 1, 1}, {}, 1, 1, 1,
         27 * 3.942 / 4 * 0.058 / 0.6, -1},
        // On point 7 it counts to the point's left: 27 x 3,944 / 4 x 0,056 / 0,6.
        {"on the check point", 0, {1, 1, 20, 0, 0, 0, 0.056, 0, 1, 1}, {}, 1, 1, 1, 27 * 3.944 / 4 * 0.056 / 0.6, -1},
        // At the right end point 492 (3,936 m) lies before a load at 3,938 m:
        // its line holds 27 x 0,062 / 4 of it, nothing comes off; with 20 kN
        // at 3 m, V(3,936) = 6,75 + 0,4185 - 27 = -19,8315.
        {"right end, between section and point", 0, {1, 1, 20, 0, 0, 0, 3.0, 0, 1, 1},
         {1, 1, 20, 0, 0, 0, 3.938, 0, 1, 1}, 2, 1, 1, 27 * 2.938 / 4, 0},
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        m.BeamLoadGz = c.g;
        m.GirderCount = std::int16_t(c.girders);
        if (c.rows == 2)
            setRows(m, {c.row1, c.row2});
        else
            setRows(m, {c.row1});
        analyse(m);
        EXPECT_NEAR(m.Results.GoverningShearForces(c.combination, 1, 1), c.expected, 1e-4) << c.what;
        EXPECT_EQ(m.Results.ReducedPointLoadUsed(c.combination), c.reduced) << c.what;
    }
}

TEST(NearSupportPointLoads, EdgeCases)
{
    struct Case {
        const char* what;
        std::array<double, 10> row;
        bool snowOnly;
        int row_, end, combination;
        double F, betaF; // per girder, design or (combination 0) fire value
        bool yTable;
    };
    // r = 2,5 h = 0,6 m in z, 2,5 b = 0,3 m in y; at x = 0 the whole load
    // reaches the left support (share 1).
    const Case cases[] = {
        {"at the reach beta = 1", {1, 1, 10, 0, 0, 0, 0.6, 0, 1, 1}, false, 3, 1, 1, 13.5 * 3.4 / 4, 13.5 * 3.4 / 4, false},
        {"on the axis beta = 0", {1, 1, 10, 0, 0, 0, 0, 0, 1, 1}, false, 3, 1, 10, 13.5, 0, false},
        {"right end share x / L", {1, 1, 10, 0, 0, 0, 3.7, 0, 1, 1}, false, 3, 2, 1, 13.5 * 3.7 / 4, 6.75 * 3.7 / 4, false},
        {"y load within 2,5 b", {1, 6, 10, 0, 0, 0, 0.15, 0, 1, 1}, false, 3, 1, 1, 13.5 * 3.85 / 4, 6.75 * 3.85 / 4, true},
        {"y load beyond 2,5 b", {1, 6, 10, 0, 0, 0, 0.5, 0, 1, 1}, false, 3, 1, 1, 0, 0, true},
        {"z load not in the y table", {1, 1, 10, 0, 0, 0, 0, 0, 1, 1}, false, 3, 1, 1, 0, 0, true},
        {"imposed in combination 5", {1, 1, 0, 10, 0, 0, 0, 0, 1, 1}, false, 3, 1, 5, 13.5, 0, false},
        {"snow 1,5 in combination 2", {1, 1, 0, 10, 0, 0, 0, 0, 2, 1}, false, 3, 1, 2, 15, 0, false},
        {"snow 2,3 accidental", {1, 1, 0, 10, 0, 0, 0, 0, 2, 1}, false, 3, 1, 6, 23, 0, false},
        {"snow only accidental: none in 2", {1, 1, 0, 10, 0, 0, 0, 0, 2, 1}, true, 3, 1, 2, 0, 0, false},
        {"snow only accidental: none in 5", {1, 1, 0, 10, 0, 0, 0, 0, 2, 1}, true, 3, 1, 5, 0, 0, false},
        {"snow only accidental: 1,0 in 9", {1, 1, 0, 10, 0, 0, 0, 0, 2, 1}, true, 3, 1, 9, 10, 0, false},
        // Fire: G + psi1 Q with psi1 = 0,5 for categories A, B.
        {"fire value imposed", {1, 1, 5, 10, 0, 0, 0, 0, 1, 1}, false, 3, 1, 0, 10, 0, false},
        {"fire value wind: G only", {1, 1, 5, 10, 0, 0, 0, 0, 3, 1}, false, 3, 1, 0, 5, 0, false},
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        m.SnowExceptionalOnly = c.snowOnly;
        m.AccidentalSnow = !c.snowOnly;
        setRows(m, {c.row});
        m.HasSnowLoads = m.SnowLoadPresent = c.row[8] == 2;
        analyse(m);
        const auto& r = m.Results;
        if (c.combination == 0) {
            const auto& t = c.yTable ? r.FireNearSupportPointLoadsY : r.FireNearSupportPointLoadsZ;
            EXPECT_NEAR(t(c.row_, 1, c.end), c.F, 1e-9) << c.what;
            EXPECT_NEAR(t(c.row_, 2, c.end), c.betaF, 1e-9) << c.what;
        } else {
            const auto& t = c.yTable ? r.NearSupportPointLoadsY : r.NearSupportPointLoadsZ;
            EXPECT_NEAR(t(c.row_, c.combination, 1, c.end), c.F, 1e-9) << c.what;
            EXPECT_NEAR(t(c.row_, c.combination, 2, c.end), c.betaF, 1e-9) << c.what;
        }
    }
}

// A point load of 10 kN (G) on the right cantilever at x 0,2, within 2,5 h
// = 0,6 m: 1,35 G = 13,5 kN in combination 1. A later row of 5 kN at x 0,1
// on side 2 of kind 1 replaces it (1,35 · 5 = 6,75). A later row whose side
// or kind is not exactly 2 and 1 (a fraction read from a file), loaded or
// not, is no such row and leaves the first.
TEST(NearSupportPointLoads, ACantileverRowQualifiesByItsSideAndKindAsTheyStand)
{
    const struct {
        double side, kind, factor;
        double F;
    } cases[] = {{2, 1.3, 1, 13.5}, {2, 0.6, 1, 13.5}, {2, 1.3, 0, 13.5}, {2, 0.6, 0, 13.5},
                 {2, 2, 1, 13.5},   {1.6, 1, 1, 13.5}, {1.6, 1, 0, 13.5}, {2, 1, 1, 6.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " kind " << c.kind << " factor " << c.factor);
        Model m = beam({4});
        m.RightEndCondition = 2;
        m.RightCantileverLength = 1.5;
        m.CantileverLoadCount = 2;
        m.CantileverLoadTable.redim(common::Bounds{1, 2}, common::Bounds{1, 10});
        const double rows[2][10] = {{2, 1, 10, 0, 0, 0, 0.2, 0, 1, 1},
                                    {c.side, c.kind, 5, 0, 0, 0, 0.1, 0, 1, c.factor}};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 10; ++k)
                m.CantileverLoadTable(r + 1, k + 1) = rows[r][k];
        markPointLoadsNearSupports(m);
        analyse(m);
        EXPECT_NEAR(m.Results.NearSupportPointLoadsZ(2, 1, 1, 1), c.F, 1e-9);
    }
}

// Span 1 of 4 m, 10 kN (G) at x 0,2: at the left support 1,35 · 10 · 3,8 / 4
// = 12,825 kN. A later row of 5 kN at x 0,1 on span 1 replaces it
// (1,35 · 5 · 3,9 / 4 = 6,58125, or 0 with factor 0); one whose span column
// is not exactly 1 is not on span 1 here and leaves the first.
TEST(NearSupportPointLoads, ASpanRowQualifiesByItsSpanAsItStands)
{
    const struct {
        double span, factor;
        double F;
    } cases[] = {{1.3, 0, 12.825}, {1.3, 1, 12.825}, {1, 0, 0}, {1, 1, 1.35 * 5 * 3.9 / 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "span " << c.span << " factor " << c.factor);
        Model m = beam({4});
        setRows(m, {{1, 1, 10, 0, 0, 0, 0.2, 0, 1, 1}, {c.span, 1, 5, 0, 0, 0, 0.1, 0, 1, c.factor}});
        analyse(m);
        EXPECT_NEAR(m.Results.NearSupportPointLoadsZ(3, 1, 1, 1), c.F, 1e-9);
    }
}

TEST(ShearCombinations, SnowOnlyAccidentalFormsCombinationsSevenToNine)
{
    // 4 m, g 1, snow 2 kN/m on the whole beam, imposed 1 kN/m: at the
    // left support V = 2 (g), 4 (s), 2 (q). Combination 7: g + 1,0 s +
    // psi1 q = 2 + 4 + 0,5 x 2; 6: 2 + 4; 2 without snow = 1,35 x 2.
    Model m = beam({4});
    m.SnowExceptionalOnly = true;
    m.BeamLoadGz = 1;
    m.BeamLoadSz = 2;
    m.BeamLoadQz = 1;
    m.HasSnowLoads = m.SnowLoadPresent = true;
    analyse(m);
    const auto& c = m.Results.ShearCombinationsZ;
    EXPECT_NEAR(c(0, 3, 7, 2), 2 + 4 + 0.5 * 2, eps);
    EXPECT_NEAR(c(0, 3, 8, 2), 2 + 4 + 0.3 * 2, eps);
    EXPECT_NEAR(c(0, 3, 6, 2), 6, eps);
    EXPECT_NEAR(c(0, 3, 2, 2), 1.35 * 2, eps);
    EXPECT_NEAR(c(0, 3, 5, 2), 1.35 * 2 + 1.35 * 2, eps);
    // Without the option none of 6 to 9.
    Model n = beam({4});
    n.BeamLoadGz = 1;
    n.BeamLoadSz = 2;
    n.HasSnowLoads = n.SnowLoadPresent = true;
    analyse(n);
    EXPECT_EQ(n.Results.ShearCombinationsZ(0, 3, 7, 2), 0.0);
    EXPECT_NEAR(n.Results.ShearCombinationsZ(0, 3, 2, 2), 1.35 * 2 + 1.5 * 4, eps);
}

TEST(FireSituation, SingleSpanMomentAndShear)
{
    // b/h 10/20, 4 m, g 1, q 2 (A, B): M = (1 + 0,5 x 2) 16 / 8 = 4,0 kNm;
    // section at 0,20 + 0,06 m, point 32 (0,256 m): V = 2 (2 - 0,256).
    Model m = beam({4}, 10, 20);
    m.FireDesign = true;
    m.BeamLoadGz = 1;
    m.BeamLoadQz = 2;
    analyse(m);
    const auto& r = m.Results;
    EXPECT_NEAR(r.FireDesignMoments(1, 1), 4.0, eps);
    EXPECT_NEAR(r.FireDesignMoments(2, 1), 0.0, eps);
    EXPECT_NEAR(r.FireDesignShears(1, 1), 3.488, eps);
    EXPECT_NEAR(r.FireShearLineZ(32, 2, 3), 3.488, eps);
    // Minimum line: g alone, the imposed load never relieves.
    EXPECT_NEAR(r.FireMomentLineY(250, 1, 3), 2.0, eps);
}

TEST(FireSituation, PsiFactorsOfSnowAndLeadingAction)
{
    // Snow 2 and imposed 2 kN/m (per span, so that both place like q) on
    // a 4 m span: lead q: 0,5 q + psi2 s, lead s: psi1 s + 0,3 q.
    struct Case {
        int altitude;
        double moment; // kNm at midspan, 2 per 1 kN/m
    };
    const Case cases[] = {
        {300, 2 * std::max(0.5 * 2 + 0.0 * 2, 0.2 * 2 + 0.3 * 2)},  // low site: s 0,2 / 0
        {3000, 2 * std::max(0.5 * 2 + 0.2 * 2, 0.5 * 2 + 0.3 * 2)}, // high site: s 0,5 / 0,2
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        m.FireDesign = true;
        m.SnowWindPerSpan = true;
        m.SiteAltitude = std::int16_t(c.altitude);
        setRows(m, {{1, 2, 0, 2, 0, 2, 0, 0, 1, 1}, {1, 2, 0, 2, 0, 2, 0, 0, 2, 1}});
        m.HasSnowLoads = m.SnowLoadPresent = true;
        analyse(m);
        EXPECT_NEAR(m.Results.FireDesignMoments(1, 1), c.moment, eps) << c.altitude;
    }
}

TEST(SpanExtremes, TwoSpansImposedLoad)
{
    // 5 + 5 m, q 10: left of support 2, q on span 1 gives -28,125 (R_A =
    // 7/16 q L), q on span 2 gives M_B / L = -3,125: same sign, 31,25.
    Model m = beam({5, 5});
    m.BeamLoadQz = 10;
    m.BeamLoadGz = 2;
    analyse(m);
    const auto& t = m.Results.SpanExtremesTable;
    EXPECT_NEAR(t(2, 2, 1, 1), 31.25, eps);
    EXPECT_NEAR(t(2, 2, 1, 2), 31.25, eps);
    // At the end support: 21,875 from span 1, |-3,125| from span 2 relieves.
    EXPECT_NEAR(t(1, 2, 1, 2), 21.875, eps);
    // g on both spans: 3/8 g L and 5/8 g L.
    EXPECT_NEAR(t(1, 1, 1, 2), 3.75, eps);
    EXPECT_NEAR(t(2, 1, 1, 1), 6.25, eps);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(t(1, c, 1, 1), 0.0) << c; // no left cantilever
        EXPECT_EQ(t(3, c, 1, 2), 0.0) << c;
    }
}
