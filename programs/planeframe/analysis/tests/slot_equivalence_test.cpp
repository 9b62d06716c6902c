// A run that reuses factorisations gives every slot exactly what the plain
// path gives, which factorises every pass afresh: every line of every slot,
// the end forces, reactions, deformations and summaries, bit for bit.
#include "capacity_frame.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/case_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

// A portal on a bedded foundation beam with a haunched beam and two braces
// that fail in compression, three load cases and three combinations; the
// wind from either side switches off the other brace.
void bracedPortal(Frame& f)
{
    Model& m = f.m;
    m.CrossSectionCount = 0;
    f.section(21000, 28.5, 1940);  // columns
    f.section(21000, 12.0, 10);    // braces
    rectangleSection(m, 3, 30, 60);
    rectangleSection(m, 4, 30, 40);
    rectangleSection(m, 5, 40, 50); // foundation beam
    m.CrossSectionCount = 5;
    f.node(0, 0, 0, 1, 1);
    f.node(6, 0);
    f.node(0, 4);
    f.node(6, 4);
    f.bar(1, 2, 5);
    m.BarBeddingModulus(1) = 20000.0f;
    m.BarBeddingWidth(1) = 0.5f;
    f.bar(1, 3, 1);
    f.bar(2, 4, 1);
    f.bar(3, 4, 3);
    m.BarTable(BarEndSection, 4) = Cell(4);
    f.bar(1, 4, 2, {0, 0, 1, 0, 0, 1});
    f.bar(2, 3, 2, {0, 0, 1, 0, 0, 1});
    m.BarCompressionFailure(5) = true;
    m.BarCompressionFailure(6) = true;

    m.LoadCaseCount = 3;
    for (int lc = 1; lc <= 3; ++lc)
        m.LoadCaseName(lc) = QStringLiteral("LF %1").arg(lc);
    f.lineLoadZ(1, 4, 10, 14);
    f.lineLoadZ(1, 1, 2, 2);
    m.BarSelfWeight(4) = 25.0f;
    f.nodeLoad(2, 3, 20, 0);
    f.nodeLoad(3, 4, -15, 0);
    f.pointLoadZ(3, 4, 2.0, 30);
    m.LfkCount = 3;
    const int terms[3][3] = {{1, 2, 0}, {1, 3, 0}, {1, 2, 3}};
    const double gamma[3][3] = {{1.35, 1.5, 0}, {1.35, 1.5, 0}, {1.0, 1.5, 1.5}};
    for (int k = 1; k <= 3; ++k) {
        const int count = terms[k - 1][2] ? 3 : 2;
        m.LfkTermCount(k) = Int16(count);
        for (int t = 1; t <= count; ++t) {
            m.LfkTerms(1, t, k) = terms[k - 1][t - 1];
            m.LfkTerms(2, t, k) = gamma[k - 1][t - 1];
            m.LfkTerms(3, t, k) = t == 3 ? 0.6 : 1.0;
        }
    }
}

void smallCapacityFrame(Frame& f)
{
    buildCapacityFrame(f, 4, 3);
    subdivideCapacityFrame(f, 4, 2);
}

struct Outcome {
    std::unique_ptr<Frame> frame = std::make_unique<Frame>();
    std::vector<std::pair<int, int>> passes; // slot, pass
    int factorisations = 0, substitutions = 0;
};

Outcome runFrame(void (*build)(Frame&), bool reuse)
{
    Outcome o;
    build(*o.frame);
    Model& m = o.frame->m;
    Analysis a(m);
    a.solver.ReuseFactorisation = reuse;
    CalculationRun run(a);
    run.onPass = [&](int slot, int pass) { o.passes.emplace_back(slot, pass); };
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(CalculationRun::Combinations);
    run.ComStartCal_Click();
    EXPECT_TRUE(m.ResultsPresent);
    o.factorisations = a.solver.Factorisations;
    o.substitutions = a.solver.Substitutions;
    return o;
}

template <typename T, std::size_t N>
void expectSameBits(const char* name, const Array<T, N>& a, const Array<T, N>& b)
{
    for (std::size_t d = 1; d <= N; ++d) {
        ASSERT_EQ(a.lbound(d), b.lbound(d)) << name;
        ASSERT_EQ(a.ubound(d), b.ubound(d)) << name;
    }
    ASSERT_EQ(a.size(), b.size()) << name;
    if constexpr (std::is_arithmetic_v<T>) {
        std::size_t first = a.size();
        for (std::size_t i = 0; i < a.size() && first == a.size(); ++i)
            if (std::memcmp(&a.raw()[i], &b.raw()[i], sizeof(T)) != 0)
                first = i;
        EXPECT_EQ(first, a.size()) << name << ": first different element at offset " << first;
    } else {
        EXPECT_TRUE(a == b) << name;
    }
}

// The twelve result lines, every bit the same.
void expectSameLines(const Model& a, const Model& b)
{
#define SAME(x) expectSameBits(#x, a.x, b.x)
    SAME(MomentLeft);
    SAME(MomentRight);
    SAME(ShearLeft);
    SAME(ShearRight);
    SAME(NormalLeft);
    SAME(NormalRight);
    SAME(DisplacementXLine);
    SAME(DisplacementZLine);
    SAME(ResultantDisplacementLine);
    SAME(AxialDisplacementLine);
    SAME(DeflectionLine);
    SAME(SoilPressureLine);
#undef SAME
}

struct Build {
    const char* name;
    void (*build)(Frame&);
    int sets;
};

class SlotEquivalence : public testing::TestWithParam<Build> {};

TEST_P(SlotEquivalence, EverySlotAsThePlainPathGivesIt)
{
    const Outcome fast = runFrame(GetParam().build, true);
    const Outcome plain = runFrame(GetParam().build, false);
    const Model& a = fast.frame->m;
    const Model& b = plain.frame->m;
    ASSERT_EQ(a.ResultSetCount, GetParam().sets);
    EXPECT_EQ(fast.passes, plain.passes);

    expectSameLines(a, b);
#define SAME(x) expectSameBits(#x, a.x, b.x)
    SAME(BarPointX);
    SAME(BarEndForces);
    SAME(NodeDeformations);
    SAME(SupportReactions);
    SAME(MaxMoment);
    SAME(MinMoment);
    SAME(MaxMomentX);
    SAME(MinMomentX);
    SAME(MaxShear);
    SAME(MinShear);
    SAME(MaxAbsShear);
    SAME(MaxNormal);
    SAME(MaxNormalSigned);
    SAME(MinNormal);
    SAME(MaxDeflection);
    SAME(MaxDeflectionX);
    SAME(MaxSoilPressure);
    SAME(MaxSoilPressureX);
    SAME(BarExtremeTable);
    SAME(ResultSlotMaxima);
    SAME(BarShortFormValues);
#undef SAME
}

INSTANTIATE_TEST_SUITE_P(Frames, SlotEquivalence,
                         testing::Values(Build{"BracedPortal", bracedPortal, 3 + 3 + 2},
                                         Build{"SubdividedCapacityFrame", smallCapacityFrame,
                                               MaxLoadCases + LfkSlots + 2}),
                         [](const testing::TestParamInfo<Build>& i) { return std::string(i.param.name); });

// The braced portal really exercises the passes: a brace is switched off in
// some slot, so that slot needs a second pass on another matrix; the reuse
// factorises fewer matrices than it solves, the plain path every one.
TEST(SlotEquivalence, BracesFailInSomeSlots)
{
    const Outcome o = runFrame(bracedPortal, true);
    const Outcome plain = runFrame(bracedPortal, false);
    bool secondPass = false;
    for (const auto& [slot, pass] : o.passes)
        secondPass = secondPass || pass > 1;
    EXPECT_TRUE(secondPass);
    EXPECT_EQ(o.substitutions, int(o.passes.size()));
    EXPECT_LT(o.factorisations, o.substitutions);
    EXPECT_GT(o.factorisations, 1);
    EXPECT_EQ(plain.factorisations, plain.substitutions);
}

// Results that work out the sub-bars' lines at every point, not only where
// they are carried back.
class EveryPointResults : public CaseResults {
public:
    void ComputeInternalForceLines(Analysis& a, Int16 slot) override
    {
        a.run.SlotLines.read.clear();
        CaseResults::ComputeInternalForceLines(a, slot);
    }
    void ComputeDeflectionLines(Analysis& a, Int16 slot) override
    {
        a.run.SlotLines.read.clear();
        CaseResults::ComputeDeflectionLines(a, slot);
    }
};

// The bars as entered get the same lines, bit for bit, whether the sub-bars
// are worked out where carried back or at every point.
TEST(SlotEquivalence, SubBarPointsCarriedBackAsFromEveryPoint)
{
    for (void (*build)(Frame&) : {bracedPortal, smallCapacityFrame}) {
        Model models[2];
        for (int k = 0; k < 2; ++k) {
            Frame f;
            build(f);
            EveryPointResults every;
            RunServices services = standardRunServices();
            if (k == 1)
                services.results = &every;
            Analysis a(f.m);
            CalculationRun run(a, services);
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
            run.Form_Load();
            run.Option1_Click(CalculationRun::Combinations);
            run.ComStartCal_Click();
            ASSERT_TRUE(f.m.ResultsPresent);
            ASSERT_TRUE(a.run.SlotLines.active);
            models[k] = f.m;
        }
        const Model& a = models[0];
        const Model& b = models[1];
        expectSameLines(a, b);
#define SAME(x) expectSameBits(#x, a.x, b.x)
        SAME(BarExtremeTable);
        SAME(BarShortFormValues);
#undef SAME
    }
}

} // namespace

namespace {

// The braced portal on plain supports: no bedding, no haunch, so that the
// run takes the summaries in the lines' pass, braces still failing.
void plainBracedPortal(Frame& f)
{
    bracedPortal(f);
    f.m.BarBeddingModulus(1) = 0.0f;
    f.m.BarTable(BarEndSection, 4) = f.m.BarTable(BarStartSection, 4);
    // Hinged at both column feet instead of the bedding.
    for (int n : {1, 2})
        for (int d : {1, 2})
            f.m.NodeFreedom(d, n) = Cell(0);
}

void smallPlainFrame(Frame& f)
{
    buildCapacityFrame(f, 4, 3);
}

struct SummaryCase {
    const char* name;
    void (*build)(Frame&);
    int option;
};

class SummariesInPass : public testing::TestWithParam<SummaryCase> {};

// The summaries the run took while it built the lines are those taken from
// the stored lines afterwards, slot by slot, bit for bit; a slot solved
// again (a brace switched off) keeps nothing of its earlier pass.
TEST_P(SummariesInPass, AsTakenFromTheStoredLines)
{
    Frame f;
    GetParam().build(f);
    Model& m = f.m;
    Analysis a(m);
    CalculationRun run(a);
    int passes = 0;
    run.onPass = [&](int, int pass) { passes = std::max(passes, pass); };
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(GetParam().option);
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_EQ(passes > 1, m.CompressionFailureBarCount > 0);
    int taken = 0;
    for (char d : a.run.Summary.done)
        taken += d ? 1 : 0;
    EXPECT_EQ(taken, m.LoadCaseCount + (GetParam().option == CalculationRun::Combinations ? m.LfkCount : 0));

    const Model inPass = m;
    m.ResultSlotMaxima.clear();
    Analysis fresh(m);
    ComputeBarSummaryValues(fresh);
#define SAME(x) expectSameBits(#x, inPass.x, m.x)
    SAME(MaxMoment);
    SAME(MinMoment);
    SAME(MaxMomentX);
    SAME(MinMomentX);
    SAME(MaxShear);
    SAME(MinShear);
    SAME(MaxShearX);
    SAME(MinShearX);
    SAME(MaxAbsShear);
    SAME(MaxNormal);
    SAME(MaxNormalSigned);
    SAME(MaxNormalSignedX);
    SAME(MinNormal);
    SAME(MinNormalX);
    SAME(MaxDeflection);
    SAME(MaxDeflectionX);
    SAME(MaxSoilPressure);
    SAME(MaxSoilPressureX);
    SAME(ResultSlotMaxima);
    SAME(BarShortFormValues);
#undef SAME
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SummariesInPass,
    testing::Values(SummaryCase{"BracedPortalCombinations", plainBracedPortal, CalculationRun::Combinations},
                    SummaryCase{"BracedPortalLoadCases", plainBracedPortal, CalculationRun::SingleLoadCases},
                    SummaryCase{"CapacityFrameCombinations", smallPlainFrame, CalculationRun::Combinations}),
    [](const testing::TestParamInfo<SummaryCase>& i) { return std::string(i.param.name); });

// With sub-bars the extremes are taken slot by slot as the lines are carried
// back (places as point numbers, bedded bars after the run): the same
// summaries, bit for bit, as taken from the stored lines after the run.
TEST(SlotEquivalence, SummariesTakenPerSlotAsFromTheStoredLines)
{
    for (void (*build)(Frame&) : {bracedPortal, smallCapacityFrame}) {
        Frame f;
        build(f);
        Analysis a(f.m);
        CalculationRun run(a, standardRunServices());
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        run.ComStartCal_Click();
        ASSERT_TRUE(f.m.ResultsPresent);
        // Taken for every load case and combination, each finished once.
        const std::vector<char>& taken = a.run.Summary.taken;
        EXPECT_EQ(int(taken.size()), f.m.LoadCaseCount + f.m.LfkCount + 1);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), char(1)), 0);
        const Model inRun = f.m;
        ComputeBarSummaryValues(a);
        const Model& b = f.m;
#define SAME(x) expectSameBits(#x, inRun.x, b.x)
        SAME(MaxMoment);
        SAME(MaxMomentX);
        SAME(MinMoment);
        SAME(MinMomentX);
        SAME(MaxAbsShear);
        SAME(MaxShearX);
        SAME(MinShear);
        SAME(MinShearX);
        SAME(MaxNormal);
        SAME(MaxNormalSignedX);
        SAME(MinNormal);
        SAME(MinNormalX);
        SAME(MaxDeflectionX);
        SAME(MaxSoilPressure);
        SAME(ResultSlotMaxima);
        SAME(BarShortFormValues);
#undef SAME
        EXPECT_TRUE(inRun.MaxShear == b.MaxShear);
        EXPECT_TRUE(inRun.MaxNormalSigned == b.MaxNormalSigned);
        EXPECT_TRUE(inRun.MaxDeflection == b.MaxDeflection);
        EXPECT_TRUE(inRun.MaxSoilPressureX == b.MaxSoilPressureX);
    }
}

} // namespace
