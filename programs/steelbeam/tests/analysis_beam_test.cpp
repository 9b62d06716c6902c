#include "programs/steelbeam/analysis/beam_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace steelbeam;
using beams::LoadCase;

namespace {

// A beam without loads and without self weight; ends 0 hinged, 1 clamped,
// 2 cantilever.
Model beam(std::initializer_list<double> spans, int left = 0, int right = 0, double lLeft = 0, double lRight = 0)
{
    Model m;
    m.SpanCount = std::int16_t(spans.size());
    int i = 0;
    for (double L : spans) {
        ++i;
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = L;
        m.SpanData(i, 2) = 1;
    }
    m.LeftEndCondition = std::int16_t(left);
    m.RightEndCondition = std::int16_t(right);
    m.LeftCantileverLength = lLeft;
    m.RightCantileverLength = lRight;
    m.SelfWeightOn = 0;
    m.Section.SectionArea = 28.48;
    m.Section.SectionIy = 1943.17;
    m.Section.SectionIz = 142.37;
    m.ElasticModulus = 21000;
    return m;
}

using Row = std::array<double, 10>; // span, kind, G l, Q l, G r, Q r, x, length, action, factor

void setLoads(Model& m, std::initializer_list<Row> rows)
{
    m.LoadCount = std::int16_t(rows.size());
    m.LoadTable.redim(Bounds{1, std::max<int>(1, m.LoadCount)}, Bounds{1, 10});
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = row[std::size_t(c - 1)];
    }
}

void setCantileverLoads(Model& m, std::initializer_list<Row> rows)
{
    m.CantileverLoadCount = std::int16_t(rows.size());
    m.CantileverLoadTable.redim(Bounds{1, std::max<int>(1, m.CantileverLoadCount)}, Bounds{1, 10});
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        for (int c = 1; c <= 10; ++c)
            m.CantileverLoadTable(r, c) = row[std::size_t(c - 1)];
    }
}

bool analyse(Model& m)
{
    m.Results.LoadCases = BuildLoadCases(m);
    return AnalyseBeam(m);
}

const double kTol = 1e-4;

} // namespace

// --- load cases --------------------------------------------------------------

TEST(SteelbeamLoadCases, NumberingTitlesAndGirders)
{
    Model m = beam({5});
    m.BeamLoadQ = 10;
    m.BeamLoadQActionType = 1;
    beams::LoadCaseTable t = BuildLoadCases(m);
    ASSERT_EQ(t.count(), 13);
    EXPECT_EQ(t.at(1).name, QStringLiteral("Feld 1 - veränderliche Einwirkungen: 1 = Nutzlasten"));
    ASSERT_EQ(t.at(1).spanLoads.size(), 1u);
    EXPECT_EQ(t.at(1).spanLoads[0].kind, 2);
    EXPECT_EQ(t.at(1).spanLoads[0].left, 10);
    for (int k : {5, 9}) {
        ASSERT_EQ(t.at(k).cantileverLoads.size(), 1u) << k;
        EXPECT_EQ(t.at(k).cantileverLoads[0].left, 10) << k;
    }
    EXPECT_EQ(t.at(5).name, QStringLiteral("Kragarm links  - veränderliche Einwirkungen: 1 = Nutzlasten"));
    EXPECT_EQ(t.at(12).name,
              QStringLiteral("Kragarm rechts - veränderliche Einwirkungen: 4 = sonstige veränderliche Einwirkungen"));
    EXPECT_EQ(t.at(13).name, QStringLiteral("Eigengewicht / ständige Einwirkungen"));
    EXPECT_EQ(t.at(13).category, 1);

    // One load row gives the span cases the titles of the table.
    setLoads(m, {{1, 1, 0, 0, 0, 0, 2, 0.1, 1, 1}});
    EXPECT_EQ(BuildLoadCases(m).at(3).name,
              QStringLiteral("veränderliche Einwirkungen - Feld 1 - aus Einwirkung: 3 = Wind"));

    // Two girders share the loads; the input keeps its values.
    m.GirderCount = 2;
    setLoads(m, {});
    t = BuildLoadCases(m);
    EXPECT_EQ(t.at(1).spanLoads[0].left, 5);
    EXPECT_EQ(m.BeamLoadQ, 10);

    // Without cantilever rows and q the cantilever cases stay untitled.
    m.BeamLoadQ = 0;
    t = BuildLoadCases(m);
    EXPECT_TRUE(t.at(5).name.isEmpty());
    EXPECT_EQ(t.at(5).actionType, 0);
}

TEST(SteelbeamLoadCases, RowsSelfWeightAndRightCantilever)
{
    Model m = beam({4, 5}, 0, 2, 0, 2);
    // G 2 and Q 3 of action 3 on span 2.
    setLoads(m, {{2, 2, 2, 3, 2, 3, 0, 5, 3, 1}});
    setCantileverLoads(m, {{2, 1, 1, 4, 0, 0, 0.5, 0.1, 1, 1}});
    m.SelfWeightOn = -1;
    const beams::LoadCaseTable t = BuildLoadCases(m);
    const LoadCase& perm = t.at(t.count());
    ASSERT_EQ(t.count(), 17);
    ASSERT_EQ(t.at(7).spanLoads.size(), 1u);
    EXPECT_EQ(t.at(7).spanLoads[0].left, 3);
    EXPECT_EQ(perm.spanLoads[0].left, 2);
    // A right-cantilever row 0.5 m from the support lies 1.5 m from the free end.
    ASSERT_EQ(t.at(4 * 3 + 1).cantileverLoads.size(), 1u);
    EXPECT_DOUBLE_EQ(t.at(4 * 3 + 1).cantileverLoads[0].x, 1.5);
    // IPE 200 self weight: 28.48 cm² · 78.5 kN/m³ = 0.2236 kN/m, on both
    // spans and the cantilever.
    int weights = 0;
    for (const auto& l : perm.spanLoads)
        if (l.kind == 2 && l.left > 0.2 && l.left < 0.3) {
            EXPECT_NEAR(l.left, 0.2236, 5e-5);
            ++weights;
        }
    EXPECT_EQ(weights, 2);
    EXPECT_EQ(perm.cantileverLoads.back().left, perm.spanLoads.back().left);
}

// Side 1 is the left cantilever; any other side a file holds is the right
// one, for the imposed share as for the permanent one, x then taken from the
// right cantilever's free end (3 - 0,5 = 2,5 m).
TEST(SteelbeamLoadCases, ACantileverSideOtherThanOneIsTheRightCantilever)
{
    Model m = beam({5}, 2, 2, 2, 3);
    setCantileverLoads(m, {{1, 1, 1, 2, 0, 0, 0.5, 0, 1, 1},
                           {1.2, 1, 1, 2, 0, 0, 0.5, 0, 1, 1},
                           {0.3, 1, 1, 2, 0, 0, 0.5, 0, 1, 1},
                           {2, 1, 1, 2, 0, 0, 0.5, 0, 1, 1}});
    const beams::LoadCaseTable t = BuildLoadCases(m);
    const LoadCase& left = t.at(4 * 1 + 1);
    const LoadCase& right = t.at(4 * 2 + 1);
    const LoadCase& perm = t.at(t.count());
    ASSERT_EQ(left.cantileverLoads.size(), 1u);
    EXPECT_EQ(left.cantileverLoads[0].member, 1);
    EXPECT_DOUBLE_EQ(left.cantileverLoads[0].x, 0.5);
    ASSERT_EQ(right.cantileverLoads.size(), 3u);
    ASSERT_EQ(perm.cantileverLoads.size(), 4u);
    for (const auto* loads : {&right.cantileverLoads, &perm.cantileverLoads})
        for (std::size_t i = loads->size() - 3; i < loads->size(); ++i) {
            EXPECT_EQ((*loads)[i].member, 2) << i;
            EXPECT_DOUBLE_EQ((*loads)[i].x, 2.5) << i;
        }
    EXPECT_EQ(right.cantileverLoads[0].left, 2);
    EXPECT_EQ(perm.cantileverLoads[0].member, 1);
    EXPECT_EQ(perm.cantileverLoads[1].left, 1);
}

// --- solver ------------------------------------------------------------------

TEST(SteelbeamSolver, TextbookBeams)
{
    struct Case {
        const char* what;
        std::initializer_list<double> spans;
        int left, right;
        std::vector<double> moments, forces;
    } cases[] = {
        {"one span hinged", {5}, 0, 0, {0, 0}, {25, 25}},
        {"one span clamped", {5}, 1, 1, {-10 * 25 / 12.0, -10 * 25 / 12.0}, {25, 25}},
        {"two equal spans", {6, 6}, 0, 0, {0, -45, 0}, {22.5, 75, 22.5}},
        {"three spans pinned to fixed",
         {4, 6, 5},
         0,
         1,
         {0, -26.7585, -27.4718, -17.5141},
         {13.3104, 56.5707, 57.1104, 23.0085}},
    };
    for (const Case& c : cases) {
        Model m = beam(c.spans, c.left, c.right);
        m.BeamLoadG = 10;
        ASSERT_TRUE(analyse(m));
        const AnalysisResults& r = m.Results;
        const int p = r.LoadCaseCount;
        for (std::size_t i = 0; i < c.moments.size(); ++i) {
            EXPECT_NEAR(r.SupportMoments(int(i) + 1, p), c.moments[i], kTol) << c.what << " M" << i + 1;
            EXPECT_NEAR(r.SupportForces(int(i) + 1, p), c.forces[i], kTol) << c.what << " R" << i + 1;
        }
    }
    // The end shears of a single span.
    Model m = beam({5});
    m.BeamLoadG = 10;
    analyse(m);
    EXPECT_NEAR(m.Results.ShearRightOfSupport(1, 13), 25, kTol);
    EXPECT_NEAR(m.Results.ShearLeftOfSupport(2, 13), -25, kTol);
}

// A left cantilever l under g alone: R1 = g l + g l² / (2 L), R2 = −g l² / (2 L);
// the point load over the support stays out of the span's end shear.
TEST(SteelbeamSolver, LeftCantileverAndLoadsOverSupports)
{
    const double g = 4, l = 2, L = 5;
    Model m = beam({L}, 2, 0, l);
    setCantileverLoads(m, {{1, 2, g, 0, g, 0, 0, l, 1, 1}});
    ASSERT_TRUE(analyse(m));
    const AnalysisResults& r = m.Results;
    const int p = r.LoadCaseCount;
    EXPECT_NEAR(r.SupportMoments(1, p), 0, kTol);
    EXPECT_NEAR(r.SupportForces(1, p), g * l + g * l * l / (2 * L), kTol);
    EXPECT_NEAR(r.SupportForces(2, p), -g * l * l / (2 * L), kTol);
    EXPECT_NEAR(r.ShearRightOfSupport(1, p), g * l * l / (2 * L), kTol);
    // The solver's four end loads are gone again from a case with cantilever
    // loads.
    EXPECT_TRUE(r.EndLoadsAppended[std::size_t(p)]);
    EXPECT_TRUE(r.LoadCases.at(p).spanLoads.empty());
    // A beam without cantilevers under its self weight: the cases get four
    // end loads of 0 and keep them, since they carry no cantilever load.
    Model w = beam({L});
    w.SelfWeightOn = -1;
    w.BeamLoadG = 1;
    ASSERT_TRUE(analyse(w));
    const int pw = w.Results.LoadCaseCount;
    ASSERT_TRUE(w.Results.EndLoadsAppended[std::size_t(pw)]);
    const auto& kept = w.Results.LoadCases.at(pw).spanLoads;
    ASSERT_GE(kept.size(), 4u);
    for (std::size_t i = kept.size() - 4; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].left, 0) << i;

    // A point load at x = 0 of span 2 goes into support 2 only.
    Model a = beam({5, 5}), b = beam({5, 5});
    a.BeamLoadG = b.BeamLoadG = 2;
    setLoads(b, {{2, 1, 7, 0, 0, 0, 0, 0.1, 1, 1}});
    analyse(a);
    analyse(b);
    const int q = a.Results.LoadCaseCount;
    EXPECT_NEAR(b.Results.SupportForces(2, q) - a.Results.SupportForces(2, q), 7, kTol);
    EXPECT_NEAR(b.Results.ShearRightOfSupport(2, q), a.Results.ShearRightOfSupport(2, q), kTol);
    EXPECT_NEAR(b.Results.ShearLeftOfSupport(2, q), a.Results.ShearLeftOfSupport(2, q), kTol);
}

// A cantilever length below 0 (only from a file) cannot be computed: taken
// as it stands, a downward load of 4 on a left cantilever of -1.5 m would
// give VL = 4 l = -6 and lift the beam. The analysis refuses it and leaves
// the results out of date.
TEST(SteelbeamSolver, CantileverBelowZeroIsNotComputed)
{
    const struct {
        const char* what;
        int left, right;
        double lLeft, lRight;
        int side;
    } cases[] = {
        {"left", 2, 0, -1.5, 0, 1},
        {"right", 0, 2, 0, -1.5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = beam({5}, c.left, c.right, c.lLeft, c.lRight);
        setCantileverLoads(m, {{double(c.side), 2, 4, 0, 4, 0, 0, 0, 1, 1}});
        m.AnalysisCurrent = m.DesignCurrent = true;
        EXPECT_FALSE(analyse(m));
        EXPECT_FALSE(m.AnalysisCurrent);
        EXPECT_FALSE(m.DesignCurrent);
    }
}

TEST(SteelbeamSolver, PartialTrapezoidOverTheSpanIsTheTrapezoid)
{
    Model a = beam({6, 4}), b = beam({6, 4});
    setLoads(a, {{1, 4, 2, 0, 8, 0, 0, 6, 1, 1}});
    setLoads(b, {{1, 5, 2, 0, 8, 0, 0, 6, 1, 1}});
    analyse(a);
    analyse(b);
    const int p = a.Results.LoadCaseCount;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(a.Results.SupportMoments(i, p), b.Results.SupportMoments(i, p), 1e-9) << i;
        EXPECT_NEAR(a.Results.SupportForces(i, p), b.Results.SupportForces(i, p), 1e-9) << i;
    }
    // Three-moment equation: M2 = −(7 q1 + 8 q2) L1³ / 60 / (2 (L1 + L2)).
    EXPECT_NEAR(a.Results.SupportMoments(2, p), -(7 * 2 + 8 * 8) * 216.0 / 60 / 20, kTol);
}

// --- support forces and characteristic shears ------------------------------

TEST(SteelbeamSupportForces, PatternedImposedLoadAndSnowOnAllSpans)
{
    const double q = 10, L = 6;
    Model m = beam({L, L});
    m.BeamLoadQ = q;
    m.BeamLoadQActionType = 1;
    analyse(m);
    const AnalysisResults& r = m.Results;
    EXPECT_NEAR(r.SupportForcesMax(2, 1), 10 * q * L / 8, kTol);
    EXPECT_NEAR(r.SupportForcesMin(2, 1), 0, kTol);
    for (int i : {1, 3}) {
        EXPECT_NEAR(r.SupportForcesMax(i, 1), 7 * q * L / 16, kTol);
        EXPECT_NEAR(r.SupportForcesMin(i, 1), -q * L / 16, kTol);
        EXPECT_NEAR(r.SupportForceTotals(i, 1), -q * L / 16, kTol);
        EXPECT_NEAR(r.SupportForceQMin(i), -q * L / 16, kTol);
    }

    m.BeamLoadQActionType = 2;
    analyse(m);
    for (int i : {1, 3}) {
        EXPECT_NEAR(m.Results.SupportForcesMax(i, 2), 3 * q * L / 8, kTol);
        EXPECT_NEAR(m.Results.SupportForcesMin(i, 2), 3 * q * L / 8, kTol);
        EXPECT_NEAR(m.Results.SupportForceTotals(i, 1), 0, kTol);
    }
    EXPECT_NEAR(m.Results.SupportForcesMin(2, 2), 10 * q * L / 8, kTol);

    m.SnowWindPerSpan = -1;
    analyse(m);
    EXPECT_NEAR(m.Results.SupportForcesMin(1, 2), -q * L / 16, kTol);
}

// Three girders: the forces are for all of them, the shears per girder.
TEST(SteelbeamSupportForces, GirdersScaleForcesNotShears)
{
    Model one = beam({6, 6}, 0, 0), three = beam({6, 6}, 0, 0);
    for (Model* m : {&one, &three}) {
        m->BeamLoadG = 6;
        m->BeamLoadQ = 9;
    }
    three.GirderCount = 3;
    analyse(one);
    analyse(three);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(three.Results.SupportForceParts(i, 1), one.Results.SupportForceParts(i, 1), kTol);
        EXPECT_NEAR(three.Results.SupportForcesMax(i, 1), one.Results.SupportForcesMax(i, 1), kTol);
        EXPECT_NEAR(three.Results.SupportForcesMin(i, 1), one.Results.SupportForcesMin(i, 1), kTol);
        EXPECT_NEAR(three.Results.SupportForceTotals(i, 2), one.Results.SupportForceTotals(i, 2), kTol);
        for (int c = 1; c <= 2; ++c)
            EXPECT_NEAR(3 * three.Results.CharacteristicSupportShears(i, c, 2),
                        one.Results.CharacteristicSupportShears(i, c, 2), kTol);
    }
    // Per girder g 2: the outer shear of the permanent case is 3/8 g L.
    EXPECT_NEAR(three.Results.CharacteristicSupportShears(1, 1, 2), 3.0 / 8 * 2 * 6, kTol);
    EXPECT_EQ(three.Results.CharacteristicSupportShears(1, 1, 1), 0); // no left cantilever
    // g 6 on 2 × 6 m: middle support 10/8 g L.
    EXPECT_NEAR(one.Results.SupportForceParts(2, 1), 10.0 / 8 * 6 * 6, kTol);
}

// --- design envelopes and deflection -------------------------------------------

// 5 m, IPE 200, g 2, q 3 imposed, self weight 0.2236: max Md = (1.35 (g + w) +
// 1.5 q) L² / 8, Vd = that load · L / 2; f = 5 (g + q + w) L⁴ / (384 E I).
TEST(SteelbeamEnvelopes, SingleSpanDesignValuesAndDeflection)
{
    Model m = beam({5});
    m.BeamLoadG = 2;
    m.BeamLoadQ = 3;
    m.SelfWeightOn = -1;
    ASSERT_TRUE(analyse(m));
    const AnalysisResults& r = m.Results;
    const double w = 28.48 / 10000 * 78.5, qd = 1.35 * (2 + w) + 1.5 * 3;
    EXPECT_NEAR(r.SpanMaxDesignMoment(1), qd * 25 / 8, 1e-3);
    EXPECT_NEAR(r.SpanMaxDesignMoment(1), 23.44, 0.005);
    EXPECT_NEAR(r.SpanMaxDesignMomentX(1), 2.5, 1e-9);
    EXPECT_NEAR(r.SupportShearExtremes(1, 2, 2), 18.75, 0.005);
    EXPECT_NEAR(r.SupportShearExtremes(2, 1, 1), -18.75, 0.005);
    EXPECT_NEAR(r.MaxAbsDesignShear, qd * 2.5, 1e-3);
    const double ei = 21000 * 1943.17 / 10000;
    const double f = 5 * (2 + 3 + w) * 625 / (384 * ei) * 100;
    EXPECT_NEAR(r.SpanMaxDeflection(1), f, 1e-4);
    EXPECT_NEAR(r.SpanMaxDeflection(1), 1.042, 0.0005);
    EXPECT_NEAR(r.MemberDeflectionTable(3, 2), 479.97, 0.01);
    EXPECT_NEAR(r.SpanMaxDeflectionX(1), 2.5, 1e-9);
    // Point 0 is 0; the support points 0 within rounding.
    EXPECT_EQ(r.SpanDeflections(0, r.LoadCaseCount, 1), 0);
    EXPECT_NEAR(r.SpanDeflections(500, r.LoadCaseCount, 1), 0, 1e-6);
    EXPECT_EQ(r.MemberDeflectionTable(1, 2), 0);
    // An inertia below 0 (an own profile from a file) turns each line round;
    // the largest magnitude and L/f stay those of its magnitude.
    const double middle = r.SpanDeflections(250, r.LoadCaseCount, 1);
    m.Section.SectionIy = -1943.17;
    ComputeDeflectionLine(m);
    EXPECT_NEAR(r.SpanDeflections(250, r.LoadCaseCount, 1), -middle, 1e-9);
    EXPECT_NEAR(std::abs(r.SpanMaxDeflection(1)), f, 1e-4);
    EXPECT_NEAR(r.MemberDeflectionTable(3, 2), 479.97, 0.01);
}

// 2 × 6 m, g 2, q 10 imposed: support 1.35 (−g L²/8) + 1.5 (−q L²/8); span 1
// with q on span 1 alone: M(x) = R x − p x²/2, R = 3/8·1.35 g L + 7/16·1.5 q L.
TEST(SteelbeamEnvelopes, TwoSpansPatterned)
{
    Model m = beam({6, 6});
    m.BeamLoadG = 2;
    m.BeamLoadQ = 10;
    analyse(m);
    const AnalysisResults& r = m.Results;
    EXPECT_NEAR(r.SupportMomentExtremes(2, 1), -79.65, 1e-3);
    const double ra = 3.0 / 8 * 1.35 * 2 * 6 + 7.0 / 16 * 1.5 * 10 * 6, pd = 1.35 * 2 + 1.5 * 10;
    const double x0 = ra / pd;
    EXPECT_NEAR(r.SpanMaxDesignMoment(1), ra * x0 - pd * x0 * x0 / 2, 0.01);
    EXPECT_NEAR(r.SpanMaxDesignMoment(1), 58.35, 0.005);
    EXPECT_NEAR(r.SpanMaxDesignMomentX(1), 2.568, 0.006);
    EXPECT_NEAR(r.SupportShearExtremes(2, 1, 1), -66.375, 1e-3);
    EXPECT_NEAR(r.MaxAbsDesignMoment, 79.65, 1e-3);
}

// A relieving permanent load enters with 1.0: on a 2 m cantilever, g 1 and a
// wind row of −1.8 kN/m, the upper support moment is 1.5 · 3.6 − 1.0 · 2.
TEST(SteelbeamEnvelopes, RelievingPermanentLoadWithOne)
{
    Model m = beam({5}, 2, 0, 2);
    m.BeamLoadG = 1;
    setCantileverLoads(m, {{1, 2, 0, -1.8, 0, -1.8, 0, 2, 3, 1}});
    analyse(m);
    const AnalysisResults& r = m.Results;
    EXPECT_NEAR(r.SupportMomentExtremes(1, 1), -2.70, 1e-6);
    EXPECT_NEAR(r.SupportMomentExtremes(1, 2), 3.40, 1e-6);
    EXPECT_NEAR(r.DesignMomentLine(500, 2, 1), 3.40, 1e-6);
}

// Snow options: without the accidental combination the flags are cleared;
// with snow 2.3-fold (accidental: G + 2.3 S) the larger value governs.
TEST(SteelbeamEnvelopes, SnowOptions)
{
    Model m = beam({5});
    m.BeamLoadG = 1;
    m.BeamLoadQ = 4;
    m.BeamLoadQActionType = 2;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    analyse(m);
    // Basic 1.35 · 1 + 1.5 · 4 = 7.35; accidental 1 + 2.3 · 4 = 10.2 kN/m.
    EXPECT_NEAR(m.Results.SpanMaxDesignMoment(1), 10.2 * 25 / 8, 1e-6);
    EXPECT_TRUE(m.Results.AccidentalMomentGoverns);
    EXPECT_TRUE(m.Results.AccidentalShearGoverns);
    EXPECT_NEAR(m.Results.AccidentalSnowFactor, 2.3, 0);

    // Snow only accidental, once: basic lines without snow (1.35 g),
    // accidental g + s = 5 kN/m.
    m.SnowExceptional23 = 0;
    m.SnowExceptionalOnly = -1;
    analyse(m);
    EXPECT_NEAR(m.Results.SpanMaxDesignMoment(1), 5.0 * 25 / 8, 1e-6);
    // The deflection leaves snow out: only g.
    const double ei = 21000 * 1943.17 / 10000;
    EXPECT_NEAR(m.Results.SpanMaxDeflection(1), 5 * 1.0 * 625 / (384 * ei) * 100, 1e-4);

    // A later run without the option clears the flags.
    m.SnowExceptionalOnly = 0;
    analyse(m);
    EXPECT_FALSE(m.Results.AccidentalMomentGoverns);
    EXPECT_FALSE(m.Results.AccidentalShearGoverns);
    EXPECT_NEAR(m.Results.SpanMaxDesignMoment(1), 7.35 * 25 / 8, 1e-6);
}

// A cantilever l under q: f = q l⁴ / (8 E I), plus the turn of the span at
// the support, taken as the difference quotient of the span's deflection
// line over its first five-hundredth h = L/500. With M = q l² / 2 and the
// far end pinned, w(x) = M x (L - x)(2L - x) / (6 E I L), so the quotient
// is w(h)/h = M L / (6 E I) (2 - 3/500 + 1/500²). Spans of 5 and 6 m with
// the far end fixed, by slope-deflection (k_i = 2EI/L_i): k1 (2 θA + θB) +
// q l² / 2 = 0, k1 (2 θB + θA) + 2 k2 θB = 0; span 1's elastic line between
// them gives w(h)/h = θA (1 - η)² - θB η (1 - η), η = 1/500, and the tip at
// -w(h)/h · l + q l⁴ / 8EI = 0.571194 cm.
TEST(SteelbeamDeflection, CantileverAndEdgeCases)
{
    const double q = 3, l = 2, L = 5;
    const double ei = 21000 * 1943.17 / 10000;
    const double eta = 1.0 / 500;
    const double theta = q * l * l / 2 * L / (6 * ei) * (2 - 3 * eta + eta * eta);
    const double f = (q * std::pow(l, 4) / (8 * ei) + theta * l) * 100;
    for (const auto& [right, tip] : {std::pair{-1.0, f}, std::pair{6.0, 0.5711940891}}) {
        Model m = right > 0 ? beam({L, right}, 2, 1, l) : beam({L}, 2, 0, l);
        setCantileverLoads(m, {{1, 2, q, 0, q, 0, 0, l, 1, 1}});
        analyse(m);
        const AnalysisResults& r = m.Results;
        EXPECT_NEAR(r.CantileverDeflections(0, r.LoadCaseCount, 1), tip, 1e-4 * tip) << right;
        EXPECT_NEAR(r.CantileverMaxDeflection(1), tip, 1e-4 * tip) << right;
        EXPECT_NEAR(r.CantileverDeflections(500, r.LoadCaseCount, 1), 0, 1e-9) << right;
    }

    // A partial trapezoid of length 0 adds nothing; without stiffness
    // nothing deflects.
    Model a = beam({5}), b = beam({5});
    a.BeamLoadG = b.BeamLoadG = 2;
    setLoads(b, {{1, 5, 9, 0, 9, 0, 1, 0, 1, 1}});
    analyse(a);
    analyse(b);
    EXPECT_NEAR(b.Results.SpanMaxDeflection(1), a.Results.SpanMaxDeflection(1), 1e-9);
    b.Section.SectionIy = 0;
    analyse(b);
    EXPECT_EQ(b.Results.SpanMaxDeflection(1), 0);
    EXPECT_EQ(b.Results.MaxAbsDeflection, 0);
}

TEST(SteelbeamRun, NoLoadChangesNothingAndRunsRepeat)
{
    Model m = beam({5, 4}, 2, 2, 1.5, 1);
    EXPECT_FALSE(analyse(m));
    EXPECT_FALSE(m.AnalysisCurrent);
    m.BeamLoadG = 3;
    m.BeamLoadQ = 2;
    m.SelfWeightOn = -1;
    ASSERT_TRUE(analyse(m));
    EXPECT_TRUE(m.AnalysisCurrent);
    const double first = m.Results.SupportMomentExtremes(2, 1);
    AnalyseBeam(m);
    EXPECT_EQ(m.Results.SupportMomentExtremes(2, 1), first);
    // Every case keeps only its own loads after the run.
    EXPECT_EQ(m.Results.LoadCases.at(m.Results.LoadCaseCount).spanLoads.size(), 2u);
}

// A trapezoid and its mirror give mirrored lines; a load on span 1 alone
// lifts the unloaded span 2 (w of an end moment M at its left end:
// M L² / (6 E I) (ξ' − ξ'³), here with M = −q L² / 16 of two equal spans).
TEST(SteelbeamDeflection, TrapezoidMirrorAndTheNeighbourSpan)
{
    Model a = beam({5}), b = beam({5});
    setLoads(a, {{1, 4, 8, 0, 2, 0, 0, 5, 1, 1}});
    setLoads(b, {{1, 4, 2, 0, 8, 0, 0, 5, 1, 1}});
    analyse(a);
    analyse(b);
    const int p = a.Results.LoadCaseCount;
    for (int pt : {50, 125, 200, 250})
        EXPECT_NEAR(a.Results.SpanDeflections(pt, p, 1), b.Results.SpanDeflections(500 - pt, p, 1), 1e-5) << pt;
    EXPECT_LT(a.Results.SpanMaxDeflectionX(1), 2.5);

    const double q = 10, L = 6;
    Model m = beam({L, L});
    m.BeamLoadQ = q;
    analyse(m);
    const double ei = 21000 * 1943.17 / 10000, mEnd = -q * L * L / 16, xi_ = 0.5;
    EXPECT_NEAR(m.Results.SpanDeflections(250, 1, 2), mEnd * L * L / (6 * ei) * (xi_ - xi_ * xi_ * xi_) * 100, 1e-5);
}
