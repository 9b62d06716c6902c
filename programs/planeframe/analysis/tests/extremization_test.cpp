// Design values of the extremization: the rule by action category, the run
// in the extremization mode and the extreme table from the bookkeeping.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/case_results.h"
#include "programs/planeframe/analysis/extremization.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <gtest/gtest.h>

#include <vector>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

struct RuleCase {
    const char* name;
    std::vector<std::pair<int, double>> cases; // category, value
    float minimum, maximum;
};

// Worked by hand with Gamma,F 1.35 / 1.5 and Psi,0 0.5 (snow), 0.6 (wind),
// 0.7 (imposed): a variable load case counts only on its unfavourable side,
// the permanent ones with 1.0 on the side where their total is favourable.
const RuleCase kRuleCases[] = {
    // snow leading: 13.5 + 6 + 5.25; wind -2 favours the maximum.
    {"SnowLeadsWindFavourable", {{1, 10}, {2, 4}, {3, -2}, {4, 5}}, 0.0f, 24.75f},
    // min: 30 x 1.0 - 1.5 x 40; max: 1.35 x 30.
    {"WindSuctionAgainstDeadLoad", {{1, 30}, {3, -40}}, -30.0f, 40.5f},
    // min: 1.35 x -10; max: -10 x 1.0 + 1.5 x 20.
    {"UpliftingDeadLoadUnderSnow", {{1, -10}, {2, 20}}, -13.5f, 20.0f},
    // wind leading: 13.5 + 1.5 x 4 + 1.05 x 5; the wind case -3 stays out.
    {"TwoWindCasesOfOppositeSign", {{1, 10}, {3, 4}, {3, -3}, {4, 5}}, 0.0f, 24.75f},
    // 1.35 x 100 + 1.5 x 50 = 210, minimum 0.
    {"ImposedOnPermanent", {{1, 100}, {4, 50}}, 0.0f, 210.0f},
    // an imposed value of exactly 0 adds nothing.
    {"ImposedZero", {{1, -2}, {4, 0}}, -2.7f, 0.0f},
    // the permanent total 5 decides for both cases: min 10 - 5, max 1.35 x 5.
    {"TwoPermanentCasesOfOppositeSign", {{1, 10}, {1, -5}}, 0.0f, 6.75f},
    // total -6: min 1.35 x -6 = -8.1; max -10 + 4 = -6, so 0.
    {"PermanentTotalUplifting", {{1, -10}, {1, 4}}, -8.1f, 0.0f},
    // total 5 favourable on the minimum side: 5 - 1.5 x 20; max 1.35 x 5.
    {"OppositePermanentCasesUnderUpliftingImposed", {{1, 10}, {1, -5}, {4, -20}}, -25.0f, 6.75f},
    // An addition beyond single precision leaves the sum: max 1.35 x 1.5e38,
    // as 4.05e38 does not fit; min 3e38 > 0.
    {"PermanentSumBeyondSinglePrecision", {{1, 1.5e38}, {1, 1.5e38}}, 0.0f, float(1.35 * 1.5e38)},
    // snow leading 1.5 x 2e38 = 3e38, the second 3e38 does not fit.
    {"SnowSumBeyondSinglePrecision", {{2, 2e38}, {2, 2e38}}, 0.0f, 3e38f},
};

class Rule : public testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(Rule, MinimumAndMaximumByHand)
{
    const RuleCase& c = GetParam();
    Model m;
    AllocateLoadArrays(m);
    m.LoadCaseCount = Int16(c.cases.size());
    for (std::size_t i = 0; i < c.cases.size(); ++i)
        m.LoadCaseCategory(int(i) + 1) = Int16(c.cases[i].first);
    CategorySuperposition rule(m);
    rule.combine(int(c.cases.size()), [&](int i) { return c.cases[std::size_t(i - 1)].second; });
    float lo = 0, hi = 0;
    rule.fold(lo, hi);
    EXPECT_FLOAT_EQ(lo, c.minimum);
    EXPECT_FLOAT_EQ(hi, c.maximum);
}

INSTANTIATE_TEST_SUITE_P(ByActionCategory, Rule, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& p) { return p.param.name; });

TEST(Rule, SumsPerLeadingAction)
{
    // G 10, S 4, W -2, Q 5: maximum side snow 24.75, wind 13.5 + 2 x 1.5 x 0.5
    // ... = 21.75, imposed 13.5 + 3 + 7.5 = 24; minimum side 10 - 1.8, 10 - 3, 10 - 1.8.
    Model m;
    AllocateLoadArrays(m);
    m.LoadCaseCount = 4;
    for (int i = 1; i <= 4; ++i)
        m.LoadCaseCategory(i) = Int16(i);
    CategorySuperposition rule(m);
    const double v[4] = {10, 4, -2, 5};
    rule.combine(4, [&](int i) { return v[i - 1]; });
    const float expected[2][3] = {{8.2f, 7.0f, 8.2f}, {24.75f, 21.75f, 24.0f}};
    for (int s = 1; s <= 2; ++s)
        for (int a = 1; a <= 3; ++a)
            EXPECT_FLOAT_EQ(rule.sum(s, a), expected[s - 1][a - 1]) << s << " " << a;
}

namespace {

// Beam of 4 m on two supports (or clamped at its end), load cases 1
// permanent, 2 wind, 3 imposed, each a uniform load, run in the
// extremization mode with the real result computations.
struct ExtremizedBeam {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    CalculationRun run{a};
    ScriptedMessages msgs;

    ExtremizedBeam(std::vector<std::pair<int, double>> cases, bool clampedEnd = false)
    {
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(4, 0, 1, 0, clampedEnd ? 0 : 1);
        f.bar(1, 2);
        m.LoadCaseCount = Int16(cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const int lc = int(i) + 1;
            m.LoadCaseName(lc) = QStringLiteral("LF%1").arg(lc);
            m.LoadCaseCategory(lc) = Int16(cases[i].first);
            f.lineLoadZ(lc, 1, cases[i].second, cases[i].second);
        }
    }

    void start(const QString& refusal = QString())
    {
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        if (!refusal.isEmpty())
            msgs.expect(refusal);
        run.Form_Load();
        run.selectOption(CalculationRun::Extremization);
        run.ComStartCal_Click();
    }
};

} // namespace

TEST(ExtremizationRun, BeamUnderDeadWindAndImposedLoads)
{
    ExtremizedBeam b({{1, 10}, {3, -30}, {4, 5}});
    b.start();
    Model& m = b.m;
    ASSERT_TRUE(m.ResultsPresent);
    // qL2/8 = 2q and qL/2 = 2q: 20, -60, 10. Max 1.35 x 20 + 1.5 x 10,
    // min 1.0 x 20 - 1.5 x 60.
    EXPECT_NEAR(m.MomentRight(4, 150, 1), -70.0, 1e-3);
    EXPECT_NEAR(m.MomentRight(5, 150, 1), 42.0, 1e-3);
    for (int node = 1; node <= 2; ++node) {
        const double r3 = m.SupportReactions(3, 2, node); // imposed alone: 10 kN, sign of the reaction
        const double sign = r3 > 0 ? 1.0 : -1.0;
        EXPECT_NEAR(std::fabs(r3), 10.0, 1e-3);
        EXPECT_NEAR(m.SupportReactions(sign > 0 ? 5 : 4, 2, node), sign * 42.0, 1e-3) << node;
        EXPECT_NEAR(m.SupportReactions(sign > 0 ? 4 : 5, 2, node), -sign * 70.0, 1e-3) << node;
    }
    EXPECT_EQ(m.ResultSetCount, 5);
    EXPECT_EQ(m.ResultSetNames(4), QStringLiteral("min-Werte aus Extremierung (gamma-fach)"));
    EXPECT_EQ(m.ResultSetNames(5), QStringLiteral("max-Werte aus Extremierung (gamma-fach)"));
    // The extreme table: max.M at midspan, min.M there too.
    EXPECT_NEAR(m.BarExtremeTable(1, 3, 1), 42.0, 1e-3);
    EXPECT_NEAR(m.BarExtremeTable(1, 4, 1), 2.0, 1e-5);
    EXPECT_NEAR(m.BarExtremeTable(2, 3, 1), -70.0, 1e-3);
    EXPECT_EQ(m.BarExtremeTable(1, 5, 1), 0.0f);
    // The system and the loads as entered.
    EXPECT_EQ(m.barCount(), 1);
    EXPECT_EQ(m.BarLoadCount(1), 1);
}

TEST(ExtremizationRun, ClampedEndMomentIsTheMinimumAtTheEnd)
{
    // Propped cantilever: -qL2/8 = -20 kNm at the clamp, x 1.35.
    ExtremizedBeam b({{1, 10}}, true);
    b.start();
    Model& m = b.m;
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_NEAR(m.BarExtremeTable(2, 3, 1), -27.0, 1e-3);
    EXPECT_NEAR(m.BarExtremeTable(2, 4, 1), 4.0, 1e-5);
}

TEST(ExtremizationRun, PermanentCasesTakeTheFactorOfTheirTotal)
{
    // Permanent loads of 10 and -5 kN/m: qL2/8 = 20 and -10 kNm at midspan,
    // qL/2 = 20 and -10 kN at each support. Their totals, 10 kNm and 10 kN,
    // take 1.35 on the side where they are unfavourable, 1.0 on the other.
    ExtremizedBeam b({{1, 10}, {1, -5}});
    b.start();
    Model& m = b.m;
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_NEAR(m.MomentRight(3, 150, 1), 0.0, 1e-3);
    EXPECT_NEAR(m.MomentRight(4, 150, 1), 13.5, 1e-3);
    for (int node = 1; node <= 2; ++node) {
        const double r1 = m.SupportReactions(1, 2, node);
        const double sign = r1 > 0 ? 1.0 : -1.0;
        EXPECT_NEAR(std::fabs(r1), 20.0, 1e-3);
        EXPECT_NEAR(m.SupportReactions(sign > 0 ? 4 : 3, 2, node), sign * 13.5, 1e-3) << node;
        EXPECT_NEAR(m.SupportReactions(sign > 0 ? 3 : 4, 2, node), 0.0, 1e-3) << node;
    }
}

// An addition that single precision cannot hold leaves its sum as it was.
// Two permanent loads of 0,75e38 kN/m on 4 m give 1,5e38 kN at each support
// and 1,5e38 kNm at midspan each; their total 3e38 is unfavourable on its
// own side, so that side takes 1,35 x 1,5e38 = 2,025e38, and the second
// addition, 4,05e38, does not fit. The other side, 1,0 x 3e38, is
// favourable there and keeps the slot's 0.
TEST(ExtremizationRun, AnAdditionBeyondSinglePrecisionLeavesTheSum)
{
    const double q = 0.75e38;
    ExtremizedBeam b({{1, q}, {1, q}});
    b.start();
    Model& m = b.m;
    ASSERT_TRUE(m.ResultsPresent);
    const double kept = double(float(1.35 * 1.5e38));
    EXPECT_NEAR(m.MomentRight(2, 150, 1), 1.5e38, 1e32);
    EXPECT_EQ(m.MomentRight(3, 150, 1), 0.0);
    EXPECT_EQ(m.MomentRight(4, 150, 1), kept);
    for (int node = 1; node <= 2; ++node) {
        const double r1 = m.SupportReactions(1, 2, node);
        const double sign = r1 > 0 ? 1.0 : -1.0;
        EXPECT_NEAR(std::fabs(r1), 1.5e38, 1e32) << node;
        EXPECT_EQ(m.SupportReactions(sign > 0 ? 4 : 3, 2, node), float(sign * kept)) << node;
        EXPECT_EQ(m.SupportReactions(sign > 0 ? 3 : 4, 2, node), 0.0f) << node;
    }
}

// A load case without an action (0 from a file) is calculated and enters
// no sum: the envelopes hold the permanent load case alone.
TEST(ExtremizationRun, LoadCaseWithoutCategoryEntersNoSum)
{
    ExtremizedBeam b({{1, 10}, {0, 5}});
    b.start();
    Model& m = b.m;
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_EQ(m.CalculationMode, 2);
    // qL2/8: 20 kNm of the permanent case, 10 of the other; the maximum
    // 1.35 x 20 without the 10.
    EXPECT_NEAR(m.MomentRight(2, 150, 1), 10.0, 1e-3);
    EXPECT_NEAR(m.MomentRight(4, 150, 1), 27.0, 1e-3);
    EXPECT_EQ(m.barCount(), 1);
    EXPECT_EQ(m.BarLoadCount(1), 1);
}

namespace {

// Bookkeeping of one bar of 5 m written by hand.
struct Bookkeeping : testing::Test {
    Model m;
    Analysis a{m};

    void SetUp() override
    {
        m.LoadCaseCount = 1;
        m.BarCount = Cell(1);
        m.NodeCount = Cell(2);
        AllocateResultArrays(m);
        AllocateExtremizationBookkeeping(m, 1);
        for (int j = 0; j <= ResultPoints; ++j)
            m.BarPointX(j, 1) = float(j * 5.0 / ResultPoints);
    }
    float& cell(int side, int rule, int line, int j) { return m.ExtremizationBookkeeping(side, rule, line, j, 1); }
};

} // namespace

TEST_F(Bookkeeping, WorkedExampleAtMidspan)
{
    cell(2, 2, 1, 150) = 40.0f;
    cell(1, 2, 6, 150) = -30.0f;
    cell(2, 2, 6, 150) = 12.0f;
    cell(1, 2, 4, 150) = -5.0f;
    cell(2, 2, 4, 150) = 5.0f;
    cell(2, 3, 1, 160) = 40.0f; // as large, later: keeps the row
    BuildExtremizationExtremeTable(a);
    EXPECT_EQ(m.BarExtremeTable(1, 3, 1), 40.0f);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(1, 4, 1), 2.5f);
    EXPECT_EQ(m.BarExtremeTable(1, 1, 1), -30.0f);
    EXPECT_EQ(m.BarExtremeTable(1, 2, 1), -5.0f); // equal magnitudes: the minimum side
    EXPECT_EQ(m.BarExtremeTable(1, 5, 1), 0.0f);

    cell(2, 1, 1, 200) = 40.1f;
    BuildExtremizationExtremeTable(a);
    EXPECT_EQ(m.BarExtremeTable(1, 3, 1), 40.1f);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(1, 4, 1), 200 * 5.0f / 300);
}

// A column in compression under every rule: max.N lies on the wrong side of
// 0 and keeps its five zeros; min.N is the -60 at point 0. No moment at all:
// max.M and min.M keep their zeros too.
TEST_F(Bookkeeping, KindsOnTheWrongSideOfZeroKeepTheirZeros)
{
    for (int j = 0; j <= ResultPoints; ++j)
        for (int r = 1; r <= 3; ++r)
            for (int line : {5, 6}) {
                cell(1, r, line, j) = -60.0f + 0.01f * float(j);
                cell(2, r, line, j) = j == 100 && r == 2 ? -20.0f : -25.0f;
            }
    BuildExtremizationExtremeTable(a);
    for (int k : {1, 2, 5})
        for (int v = 1; v <= 5; ++v)
            EXPECT_EQ(m.BarExtremeTable(k, v, 1), 0.0f) << k << " " << v;
    EXPECT_EQ(m.BarExtremeTable(6, 1, 1), -60.0f);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(6, 4, 1), 0.0f);
}

TEST_F(Bookkeeping, BarEndsCompareTheSideThatHoldsTheValue)
{
    // A clamped end: the moment lives left of point 300. The end shear
    // stands on both sides of point 0, the normal force right of point 0 and
    // left of point 1, as the force lines hold them: shear and normal force
    // are compared left of the point.
    cell(1, 1, 2, 300) = -50.0f;
    cell(2, 1, 3, 0) = 20.0f;
    cell(2, 1, 4, 0) = 20.0f;
    cell(1, 1, 5, 0) = -8.0f;
    cell(1, 1, 6, 1) = -8.0f;
    BuildExtremizationExtremeTable(a);
    EXPECT_EQ(m.BarExtremeTable(2, 3, 1), -50.0f);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(2, 4, 1), 5.0f);
    EXPECT_EQ(m.BarExtremeTable(3, 2, 1), 20.0f);
    EXPECT_EQ(m.BarExtremeTable(3, 4, 1), 0.0f);
    EXPECT_EQ(m.BarExtremeTable(3, 1, 1), -8.0f); // N right of point 0 accompanies
    EXPECT_EQ(m.BarExtremeTable(6, 1, 1), -8.0f);
    EXPECT_FLOAT_EQ(m.BarExtremeTable(6, 4, 1), 5.0f / 300);
    EXPECT_EQ(m.BarExtremeTable(6, 2, 1), 0.0f); // Q left of point 1
}
