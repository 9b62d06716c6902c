// Load sets, minimum and maximum sets and the extreme-value table of the
// load-case combinations, against values worked out by hand.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/case_results.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

struct Progress : ProgressSink {
    QList<int> values;
    int max = -1;
    void setRange(int, int mx) override { max = mx; }
    void setValue(int v) override { values << v; }
};

struct ProgressView : CalculationView {
    Progress p;
    void setRange(int a, int b) override { p.setRange(a, b); }
    void setValue(int v) override { p.setValue(v); }
};

} // namespace

TEST(LfkLoadSets, EveryValueIsScaledByGammaAndPsiInSinglePrecision)
{
    Frame f;
    Model& m = f.m;
    f.section();
    f.node(0, 0);
    f.node(3, 0);
    f.bar(1, 2);
    m.LoadCaseCount = 3;
    // Load case 3 as the run prepares it: an entered 10 kN times its factor 2.
    f.pointLoadZ(3, 1, 1.2, 20);
    // A temperature load of 20 in every numeric field of load case 2.
    const int t = f.barLoad(2, 1, 4, 1);
    for (auto* x : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                    &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
        (*x)(2, t) = Cell(20.0);
    m.BarLoadQnEnd(2, t) = 20.0f;
    m.BarLoadMoment(2, t) = 20.0f;
    m.BarLoadX(2, t) = Cell(0.75);
    f.nodeLoad(2, 2, 4, 6, 8);

    m.LfkCount = 3;
    setTerm(m, 1, 1, 3, 1.35, 1);
    setTerm(m, 2, 1, 2, 1.5, 1);
    setTerm(m, 3, 1, 2, 1.5, 0.7);
    setTerm(m, 3, 2, 3, 1.35, 0.7);

    ProgressView view;
    Analysis a(m, &view);
    LfkCombinations().BuildLfkLoadSets(a);

    // 20 x 1.35 = 27 in combination 1 (slot 4).
    ASSERT_EQ(m.BarLoadCount(4), 1);
    EXPECT_DOUBLE_EQ(m.BarLoadPz(4, 1).num(), 27.0);
    EXPECT_DOUBLE_EQ(m.BarLoadX(4, 1).num(), 1.2);
    EXPECT_EQ(m.BarLoadType(4, 1).num(), 2.0);

    // 20 x 1.5 x 1 = 30 in every numeric field, position and type copied.
    ASSERT_EQ(m.BarLoadCount(5), 1);
    for (auto* x : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                    &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
        EXPECT_DOUBLE_EQ((*x)(5, 1).num(), 30.0);
    EXPECT_EQ(m.BarLoadQnEnd(5, 1), 30.0f);
    EXPECT_EQ(m.BarLoadMoment(5, 1), 30.0f);
    EXPECT_DOUBLE_EQ(m.BarLoadX(5, 1).num(), 0.75);
    EXPECT_EQ(m.BarLoadType(5, 1).num(), 4.0);
    EXPECT_EQ(m.NodeLoadCount(5).toInt(), 1);
    EXPECT_DOUBLE_EQ(m.NodeLoadFz(5, 1).num(), 9.0);

    // Psi,0 0.7 counts as the float nearest to it: (20 x 1.5) x 0.699999988.
    const double psi = double(0.7f);
    ASSERT_EQ(m.BarLoadCount(6), 2);
    EXPECT_EQ(m.BarLoadPz(6, 1).num(), (20.0 * 1.5) * psi);
    EXPECT_NE(m.BarLoadPz(6, 1).num(), 20.0 * 1.5 * 0.7);
    EXPECT_EQ(m.BarLoadPz(6, 2).num(), (20.0 * 1.35) * psi); // second term after the first
    EXPECT_EQ(m.NodeLoadM(6, 1).num(), (8.0 * 1.5) * psi);

    EXPECT_EQ(view.p.max, 3);
    EXPECT_EQ(view.p.values, (QList<int>{0, 1, 2, 3, 0}));
}

namespace {

// Result arrays for one bar and two nodes with K combinations after one load case.
struct EnvelopeModel {
    Frame f;
    Model& m = f.m;
    int lf = 1;
    int k;

    explicit EnvelopeModel(int combinations) : k(combinations)
    {
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0, 1, 0, 1);
        f.bar(1, 2);
        m.LfkCount = k;
        m.CalculationMode = 3;
        AllocateResultArrays(m);
    }
    int lo() const { return lf + k + 1; }
    int hi() const { return lf + k + 2; }
    int slot(int i) const { return lf + i; }
};

AnyLine lineOf(Model& m, int i)
{
    const AnyLine lines[] = {&m.MomentRight, &m.MomentLeft, &m.ShearRight, &m.ShearLeft, &m.NormalRight,
                             &m.NormalLeft, &m.AxialDisplacementLine, &m.DeflectionLine, &m.SoilPressureLine};
    return lines[i];
}

} // namespace

// Both envelopes start from 0: one combination gives the minimum where it
// lies below 0 and the maximum where it lies above.
TEST(LfkMaxMin, OneCombinationAgainstTheStartValueZero)
{
    EnvelopeModel e(1);
    Model& m = e.m;
    for (int i = 0; i < 9; ++i)
        for (int p = 0; p <= ResultPoints; ++p)
            lineOf(m, i).set(e.slot(1), p, 1, float((p - 150) * (i + 1)) / 7.0f);
    // Reactions of 40 and 55 kN upward, a negative moment and deformations.
    m.SupportReactions(e.slot(1), 2, 1) = 40.0f;
    m.SupportReactions(e.slot(1), 2, 2) = 55.0f;
    m.SupportReactions(e.slot(1), 3, 1) = -3.0f;
    m.NodeDeformations(e.slot(1), 1, 2) = 0.25;
    m.NodeDeformations(e.slot(1), 3, 1) = -0.004;

    Analysis a(m);
    LfkCombinations().EvaluateLfkMaxMin(a);
    for (int i = 0; i < 9; ++i)
        for (int p : {0, 1, 149, 150, 151, 300}) {
            const double v = lineOf(m, i)(e.slot(1), p, 1);
            EXPECT_EQ(lineOf(m, i)(e.lo(), p, 1), std::min(v, 0.0)) << i << " " << p;
            EXPECT_EQ(lineOf(m, i)(e.hi(), p, 1), std::max(v, 0.0)) << i << " " << p;
        }
    EXPECT_EQ(m.SupportReactions(e.lo(), 2, 1), 0.0f);
    EXPECT_EQ(m.SupportReactions(e.hi(), 2, 1), 40.0f);
    EXPECT_EQ(m.SupportReactions(e.lo(), 2, 2), 0.0f);
    EXPECT_EQ(m.SupportReactions(e.hi(), 2, 2), 55.0f);
    EXPECT_EQ(m.SupportReactions(e.lo(), 3, 1), -3.0f);
    EXPECT_EQ(m.SupportReactions(e.hi(), 3, 1), 0.0f);
    EXPECT_EQ(m.NodeDeformations(e.lo(), 1, 2), 0.0);
    EXPECT_EQ(m.NodeDeformations(e.hi(), 1, 2), 0.25);
    EXPECT_EQ(m.NodeDeformations(e.lo(), 3, 1), -0.004);
    EXPECT_EQ(m.NodeDeformations(e.hi(), 3, 1), 0.0);
}

TEST(LfkMaxMin, DisplacementPairFollowsTheCombinationTakenWithItsTies)
{
    // Point 10: both combinations give the deflection -2 (the minimum takes
    // the tie: second pair; the maximum stays at 0). Point 20: both give +3
    // and the same axial displacement (the maximum keeps the first pair, the
    // minimum stays at 0).
    EnvelopeModel e(2);
    Model& m = e.m;
    for (int i = 1; i <= 2; ++i) {
        m.DeflectionLine(e.slot(i), 10, 1) = -2.0f;
        m.DisplacementXLine(e.slot(i), 10, 1) = float(i);
        m.DisplacementZLine(e.slot(i), 10, 1) = float(10 * i);
        m.DeflectionLine(e.slot(i), 20, 1) = 3.0f;
        m.AxialDisplacementLine(e.slot(i), 20, 1) = 0.5f;
        m.DisplacementXLine(e.slot(i), 20, 1) = float(100 * i);
        m.DisplacementZLine(e.slot(i), 20, 1) = float(1000 * i);
        // Equal moments: the first stays (strict test).
        m.MomentLeft(e.slot(i), 30, 1) = 7.0f;
    }
    // The displacement pair itself is no envelope: a larger x in combination 1.
    m.DisplacementXLine(e.slot(1), 40, 1) = 9.0f;

    Analysis a(m);
    LfkCombinations().EvaluateLfkMaxMin(a);
    EXPECT_EQ(m.DeflectionLine(e.lo(), 10, 1), -2.0f);
    EXPECT_EQ(m.DisplacementXLine(e.lo(), 10, 1), 2.0f);
    EXPECT_EQ(m.DisplacementZLine(e.lo(), 10, 1), 20.0f);
    // Both envelopes start from 0: the maximum deflection at point 10 is 0
    // with the pair it started with.
    EXPECT_EQ(m.DeflectionLine(e.hi(), 10, 1), 0.0f);
    EXPECT_EQ(m.DisplacementXLine(e.hi(), 10, 1), 0.0f);
    EXPECT_EQ(m.DeflectionLine(e.hi(), 20, 1), 3.0f);
    EXPECT_EQ(m.DisplacementXLine(e.hi(), 20, 1), 100.0f);
    EXPECT_EQ(m.DisplacementZLine(e.hi(), 20, 1), 1000.0f);
    EXPECT_EQ(m.DeflectionLine(e.lo(), 20, 1), 0.0f);
    EXPECT_EQ(m.DisplacementXLine(e.lo(), 20, 1), 0.0f);
    EXPECT_EQ(m.MomentLeft(e.hi(), 30, 1), 7.0f);
    EXPECT_EQ(m.MomentLeft(e.lo(), 30, 1), 0.0f);
    // Point 40: every deflection and axial displacement is 0, so the minimum
    // takes the last combination's pair (0) by the tie, the maximum keeps
    // the 0 it started with.
    EXPECT_EQ(m.DisplacementXLine(e.lo(), 40, 1), 0.0f);
    EXPECT_EQ(m.DisplacementXLine(e.hi(), 40, 1), 0.0f);
}

TEST(LfkMaxMin, NoCombinationLeavesZerosAndNoProgressSteps)
{
    EnvelopeModel e(0);
    Model& m = e.m;
    m.MomentLeft(e.lo(), 5, 1) = 4.0f; // stale values are cleared
    m.SupportReactions(e.hi(), 1, 2) = 4.0f;
    ProgressView view;
    Analysis a(m, &view);
    LfkCombinations().EvaluateLfkMaxMin(a);
    EXPECT_EQ(m.MomentLeft(e.lo(), 5, 1), 0.0f);
    EXPECT_EQ(m.SupportReactions(e.hi(), 1, 2), 0.0f);
    EXPECT_EQ(view.p.max, 0);
    EXPECT_EQ(view.p.values, (QList<int>{0, 0}));
}

TEST(LfkExtremeTable, KeepsTheFirstCombinationOfTheLargestValue)
{
    // Three bars of 3 m; combination 3 gives max.M 40.0 kNm at x 2.5 m with
    // N -12.0 left and -12.5 right; a later 40.0 keeps it, 40.1 replaces it.
    EnvelopeModel e(5);
    Model& m = e.m;
    const int bar = 1;
    for (int i = 0; i <= ResultPoints; ++i)
        m.BarPointX(i, bar) = float(3.0 * i / ResultPoints);
    const int at = 250; // x = 2.5
    const float x = m.BarPointX(at, bar);
    auto setMax = [&](int comb, float value, int point) {
        const int s = e.slot(comb);
        m.MaxMoment(s, bar) = value;
        m.MaxMomentX(s, bar) = m.BarPointX(point, bar);
        m.NormalLeft(s, point, bar) = -12.0f;
        m.NormalRight(s, point, bar) = -12.5f;
        m.ShearLeft(s, point, bar) = 3.0f;
        m.ShearRight(s, point, bar) = -2.0f;
    };
    setMax(1, 30.0f, 100);
    setMax(3, 40.0f, at);
    setMax(4, 40.0f, 200);
    {
        Analysis a(m);
        LfkCombinations().BuildLfkExtremeTable(a);
        EXPECT_EQ(m.BarExtremeTable(1, 3, bar), 40.0f);
        EXPECT_EQ(m.BarExtremeTable(1, 4, bar), x);
        EXPECT_EQ(m.BarExtremeTable(1, 5, bar), 3.0f); // the combination, not its slot
        // The accompanying forces of larger magnitude, with their signs.
        EXPECT_EQ(m.BarExtremeTable(1, 1, bar), -12.5f);
        EXPECT_EQ(m.BarExtremeTable(1, 2, bar), 3.0f);
        // No combination has a negative moment: min.M keeps its five zeros,
        // combination 0.
        for (int v = 1; v <= 5; ++v)
            EXPECT_EQ(m.BarExtremeTable(2, v, bar), 0.0f) << v;
    }
    AllocateResultArrays(m);
    for (int i = 0; i <= ResultPoints; ++i)
        m.BarPointX(i, bar) = float(3.0 * i / ResultPoints);
    setMax(3, 40.0f, at);
    setMax(5, 40.1f, 300);
    Analysis a(m);
    LfkCombinations().BuildLfkExtremeTable(a);
    EXPECT_EQ(m.BarExtremeTable(1, 3, bar), 40.1f);
    EXPECT_EQ(m.BarExtremeTable(1, 4, bar), 3.0f);
    EXPECT_EQ(m.BarExtremeTable(1, 5, bar), 5.0f);
}

namespace {

// Simple beam L 3 m without self weight: LC 1 permanent 5, LC 2 imposed 3,
// LC 3 snow 2 kN/m, and three combinations.
struct CombinedBeam {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    CalculationRun run{a};

    CombinedBeam()
    {
        f.section(kE, kA, 1000);
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0, 1, 0, 1);
        f.bar(1, 2);
        threeCasesCombined(f);
    }
    void start()
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
    }
};

} // namespace

TEST(LfkCombinationRun, SimpleBeamByHand)
{
    CombinedBeam b;
    b.start();
    Model& m = b.m;
    // q = 12.75, 12.9 and 5 kN/m; M = qL^2/8, Q = qL/2; Psi,0 0.7 in single
    // precision moves the fifth digit, hence the tolerance.
    const double q[3] = {1.35 * 5 + 1.5 * 3 + 1.5 * 0.5 * 2, 1.35 * 5 + 1.5 * 0.7 * 3 + 1.5 * 2, 5.0};
    EXPECT_DOUBLE_EQ(q[0] * 9 / 8, 14.34375);
    EXPECT_NEAR(q[1] * 9 / 8, 14.5125, 1e-12);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(m.MomentLeft(3 + k, 150, 1), q[k - 1] * 9 / 8, 1e-4) << k;
    const int lo = 7, hi = 8;
    EXPECT_NEAR(m.MomentLeft(hi, 150, 1), 14.5125, 1e-4);
    // The minimum starts from 0, which every combination lies above.
    EXPECT_EQ(m.MomentLeft(lo, 150, 1), 0.0f);
    EXPECT_NEAR(m.SupportReactions(hi, 2, 1), 19.35, 1e-4);
    EXPECT_EQ(m.SupportReactions(lo, 2, 1), 0.0f);

    EXPECT_NEAR(m.BarExtremeTable(1, 3, 1), 14.5125, 1e-4); // max.M
    EXPECT_FLOAT_EQ(m.BarExtremeTable(1, 4, 1), 1.5f);
    EXPECT_EQ(m.BarExtremeTable(1, 5, 1), 2.0f);
    EXPECT_NEAR(m.BarExtremeTable(4, 2, 1), -19.35, 1e-4); // min.Q at the end
    EXPECT_FLOAT_EQ(m.BarExtremeTable(4, 4, 1), 3.0f);
    EXPECT_EQ(m.BarExtremeTable(4, 5, 1), 2.0f);
    EXPECT_NEAR(m.BarExtremeTable(4, 3, 1), 0.0, 1e-4); // M at the support
}

// Portal h 4 m, L 6 m, pinned at the left foot (node 1), on a roller at the
// right one (node 4): statically determinate. LC 1: q on the beam, LC 2: H
// at the left knee in +x. Combination 1 = LC 1 + LC 2 (q 10, H 10),
// combination 2 = 1.35 LC 1 + 2 LC 2 (q 13.5, H 20). By statics: Rx,1 = -H,
// Rz,4 = 3q + 2H/3, Rz,1 = 3q - 2H/3 (23.333 and 27.167); the left column
// carries N = -Rz,1 and M = H y (40 and 80 kNm at its top), the right column
// N = -Rz,4 (-36.667, -53.833) and no moment.
TEST(LfkCombinationRun, PortalEnvelopesStartFromZero)
{
    Frame f;
    Model& m = f.m;
    Analysis a{m};
    CalculationRun run{a};
    f.section();
    f.node(0, 0, 0, 0, 1);
    f.node(0, 4);
    f.node(6, 4);
    f.node(6, 0, 1, 0, 1);
    f.bar(1, 2);
    f.bar(2, 3);
    f.bar(4, 3);
    m.LoadCaseCount = 2;
    f.lineLoadZ(1, 2, 10, 10);
    f.nodeLoad(2, 2, 10, 0);
    m.LfkCount = 2;
    setTerm(m, 1, 1, 1, 1.0, 1);
    setTerm(m, 1, 2, 2, 1.0, 1);
    setTerm(m, 2, 1, 1, 1.35, 1);
    setTerm(m, 2, 2, 2, 2.0, 1);
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(CalculationRun::Combinations);
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    const int c1 = 3, c2 = 4, lo = 5, hi = 6;
    const double rz1[2] = {30 - 20.0 / 3, 40.5 - 40.0 / 3}, rz4[2] = {30 + 20.0 / 3, 40.5 + 40.0 / 3};
    const double tol = 2e-3;
    // The combinations themselves.
    EXPECT_NEAR(m.SupportReactions(c1, 1, 1), -10, tol);
    EXPECT_NEAR(m.SupportReactions(c2, 1, 1), -20, tol);
    EXPECT_NEAR(m.SupportReactions(c1, 2, 1), rz1[0], tol);
    EXPECT_NEAR(m.SupportReactions(c2, 2, 1), rz1[1], tol);
    EXPECT_NEAR(m.SupportReactions(c2, 2, 4), rz4[1], tol);
    EXPECT_NEAR(m.MomentLeft(c1, 300, 1), 40, tol);
    EXPECT_NEAR(m.MomentLeft(c2, 300, 1), 80, tol);
    // Node envelopes start from 0: the smaller of 0 and the two, the larger.
    EXPECT_EQ(m.SupportReactions(lo, 2, 1), 0.0f);
    EXPECT_NEAR(m.SupportReactions(hi, 2, 1), rz1[1], tol);
    EXPECT_NEAR(m.SupportReactions(lo, 1, 1), -20, tol);
    EXPECT_EQ(m.SupportReactions(hi, 1, 1), 0.0f);
    EXPECT_EQ(m.SupportReactions(lo, 2, 4), 0.0f);
    EXPECT_NEAR(m.SupportReactions(hi, 2, 4), rz4[1], tol);
    EXPECT_EQ(m.SupportReactions(hi, 1, 4), 0.0f); // the roller holds no x
    // Bar envelopes the same: the left column's top moment 0 to 80.
    EXPECT_EQ(m.MomentLeft(lo, 300, 1), 0.0f);
    EXPECT_NEAR(m.MomentLeft(hi, 300, 1), 80, tol);
    EXPECT_EQ(m.NormalLeft(hi, 150, 3), 0.0f);
    EXPECT_NEAR(m.NormalLeft(lo, 150, 3), -rz4[1], tol);
    // Extreme table of the left column: max.M 80 at its top in combination
    // 2 beside N -27.167 (signed) and |Q| 20; max.N, always compression,
    // keeps its zeros.
    EXPECT_NEAR(m.BarExtremeTable(1, 3, 1), 80, tol);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(1, 4, 1), 4.0f);
    EXPECT_EQ(m.BarExtremeTable(1, 5, 1), 2.0f);
    EXPECT_NEAR(m.BarExtremeTable(1, 1, 1), -rz1[1], tol);
    EXPECT_NEAR(std::fabs(m.BarExtremeTable(1, 2, 1)), 20, tol);
    EXPECT_EQ(m.BarExtremeTable(5, 1, 1), 0.0f);
    EXPECT_EQ(m.BarExtremeTable(5, 5, 1), 0.0f);
    EXPECT_NEAR(m.BarExtremeTable(6, 1, 1), -rz1[1], tol);
    EXPECT_EQ(m.BarExtremeTable(6, 5, 1), 2.0f);
    // The right column: max.N keeps its zeros, min.N -53.833 of combination 2.
    EXPECT_EQ(m.BarExtremeTable(5, 1, 3), 0.0f);
    EXPECT_EQ(m.BarExtremeTable(5, 5, 3), 0.0f);
    EXPECT_NEAR(m.BarExtremeTable(6, 1, 3), -rz4[1], tol);
    EXPECT_EQ(m.BarExtremeTable(6, 5, 3), 2.0f);
}

TEST(LfkCombinationRun, EveryCombinationIsTheSumOfItsFactoredLoadCases)
{
    // 400 bars of a continuous beam with self weight in load case 1 (more
    // than 300 bar loads) and a point load case; linear, so every line and
    // node value of a combination is the factored sum of the load cases.
    Frame f;
    Model& m = f.m;
    f.section(kE, kA, 1000);
    const int bars = 400;
    for (int i = 0; i <= bars; ++i)
        f.node(0.5 * i, 0, i == 0 ? 0 : 1, i % 20 == 0 ? 0 : 1, 1);
    for (int b = 1; b <= bars; ++b) {
        f.bar(b, b + 1);
        m.BarSelfWeight(b) = 78.5f;
    }
    m.LoadCaseCount = 2;
    for (int b = 7; b <= bars; b += 13)
        f.pointLoadZ(2, b, 0.2, 4.0 + b % 5);
    f.nodeLoad(2, 33, 2.0, 1.0, 0.5);
    m.LfkCount = 2;
    setTerm(m, 1, 1, 1, 1.35, 1);
    setTerm(m, 1, 2, 2, 1.5, 0.7);
    setTerm(m, 2, 1, 2, 1.5, 1);
    Analysis a{m};
    CalculationRun run{a};
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        run.ComStartCal_Click();
    }
    ASSERT_TRUE(m.ResultsPresent);
    const double psi = double(0.7f);
    const double factors[2][2] = {{1.35, 1.5 * psi}, {0.0, 1.5}};
    for (int k = 1; k <= 2; ++k) {
        const int s = 2 + k;
        // Force-line values below 0.005 are stored as 0, in each load case
        // and in the combination alike.
        const double cutOff = 0.005 * (1 + factors[k - 1][0] + factors[k - 1][1]);
        for (int b = 1; b <= bars; b += 3)
            for (int p = 0; p <= ResultPoints; p += 25) {
                const double want = factors[k - 1][0] * m.MomentLeft(1, p, b) + factors[k - 1][1] * m.MomentLeft(2, p, b);
                ASSERT_NEAR(m.MomentLeft(s, p, b), want, cutOff + 1e-5 * std::fabs(want)) << k << " " << b << " " << p;
                const double w = factors[k - 1][0] * m.DeflectionLine(1, p, b) + factors[k - 1][1] * m.DeflectionLine(2, p, b);
                ASSERT_NEAR(m.DeflectionLine(s, p, b), w, 1e-5 + 1e-5 * std::fabs(w)) << k << " " << b << " " << p;
            }
        for (int n = 1; n <= bars + 1; n += 7)
            for (int c = 1; c <= 3; ++c) {
                const double r = factors[k - 1][0] * m.SupportReactions(1, c, n) + factors[k - 1][1] * m.SupportReactions(2, c, n);
                ASSERT_NEAR(m.SupportReactions(s, c, n), r, 1e-3 + 1e-5 * std::fabs(r)) << k << " " << n << " " << c;
                const double d = factors[k - 1][0] * m.NodeDeformations(1, c, n) + factors[k - 1][1] * m.NodeDeformations(2, c, n);
                ASSERT_NEAR(m.NodeDeformations(s, c, n), d, 1e-7 + 1e-6 * std::fabs(d)) << k << " " << n << " " << c;
            }
    }
}
