#include "programs/rafterpurlin/analysis/calculation.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rafterpurlin;

namespace {

// Stages that record their calls and end as told; the design stage writes
// the results of a hand-set design.
class FakeServices : public PurlinRunServices {
public:
    StageResult result = StageResult::Done;
    StageResult solver = StageResult::Done;
    std::vector<std::string> calls;
    Results design;

    StageResult DimensionResultArrays(Model&) override { return note("dim"); }
    StageResult SolveFrame(Model&) override
    {
        calls.push_back("solve");
        return solver;
    }
    StageResult CombineLoadCases(Model&) override { return note("combine"); }
    StageResult CheckDeflections(Model&) override { return note("deflect"); }
    StageResult CollectSupportForces(Model&) override { return note("supports"); }
    StageResult DesignCrossSection(Model& m) override
    {
        m.res = design;
        return note("section");
    }
    StageResult CheckBearingPressure(Model&) override { return note("bearing"); }
    StageResult ComputeUpliftForces(Model&) override { return note("uplift"); }
    StageResult CheckHingeJoints(Model&) override { return note("joints"); }
    StageResult CheckAxialCompression(Model&) override { return note("axial"); }

private:
    StageResult note(const char* name)
    {
        calls.push_back(name);
        return result;
    }
};

Model position()
{
    Model m;
    setNewPosition(m);
    m.TotalLength = totalLength(m.in);
    return m;
}

} // namespace

struct HingeCase {
    const char* what;
    double left, right;
    std::vector<double> hinges;
    RunStop expected;
};

class HingePositions : public ::testing::TestWithParam<HingeCase> {};

TEST_P(HingePositions, FirstFailingTestDecides)
{
    const HingeCase& c = GetParam();
    Position p;
    p.CantileverLeft = c.left;
    p.CantileverRight = float(c.right);
    p.HingeCount = Int16(c.hinges.size());
    for (std::size_t k = 0; k < c.hinges.size(); ++k)
        p.HingePosition(int(k) + 1) = c.hinges[k];
    EXPECT_EQ(checkHingePositions(p, totalLength(p)), c.expected) << c.what;
}

// Spans 3.0 and 2.5 m: L = 5.5 m plus the cantilevers.
INSTANTIATE_TEST_SUITE_P(Calculation, HingePositions,
    ::testing::Values(HingeCase{"at the left cantilever's end", 0.5, 0, {0.5}, RunStop::HingeInLeftCantilever},
        HingeCase{"inside the left cantilever", 0.5, 0, {0.3}, RunStop::HingeInLeftCantilever},
        HingeCase{"at the right cantilever's start", 0, 0.5, {5.5}, RunStop::HingeInRightCantilever},
        HingeCase{"at the left end", 0, 0, {0.0}, RunStop::HingeAtEnd},
        // Only the ends themselves are tested.
        HingeCase{"before the left end", 0, 0, {-0.2}, RunStop::None},
        HingeCase{"at the right end", 0, 0, {5.5}, RunStop::HingeAtEnd},
        HingeCase{"beyond the right end", 0, 0, {5.6}, RunStop::None},
        HingeCase{"5 cm apart", 0, 0, {2.0, 2.05}, RunStop::HingesTooClose},
        // The computed difference as it stands: 3,01 − 2,91 is
        // 0.09999999999999964, 2,1 − 2,0 is 0.10000000000000009.
        HingeCase{"10 cm apart, difference below 0,10", 0, 0, {2.91, 3.01}, RunStop::HingesTooClose},
        HingeCase{"10 cm apart, difference above 0,10", 0, 0, {2.0, 2.1}, RunStop::None},
        HingeCase{"20 cm apart", 0, 0, {2.0, 2.2}, RunStop::None},
        HingeCase{"one in the span", 0.5, 0.5, {2.0}, RunStop::None},
        HingeCase{"second one at the end", 0, 0, {2.0, 5.5}, RunStop::HingeAtEnd}));

TEST(Calculation, AllStagesDoneMakesTheResultsValid)
{
    Model m = position();
    m.in.UpliftCheckOn = true;
    m.in.HingeJointType = 2;
    m.in.HingeCount = 1;
    m.in.HingePosition(1) = 2.0;
    m.in.AxialForceNd = -5;
    FakeServices s;
    const RunOutcome out = runCalculation(m, s);
    EXPECT_EQ(out.stop, RunStop::None);
    EXPECT_TRUE(m.AnalysisValid);
    EXPECT_TRUE(m.DesignValid);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"dim", "solve", "combine", "deflect", "supports", "section",
                           "bearing", "uplift", "joints", "axial"}));
}

// The position holds the strengths of "anderes Material" itself, so a row
// missing from the material list does not stop the run.
TEST(Calculation, UserMaterialMissingFromTheListStillRuns)
{
    Model m = position();
    m.in.MaterialIndex = 29;
    m.in.UserMaterialIndex = 3;
    ASSERT_FALSE(m.userMaterials.contains(3));
    FakeServices s;
    const RunOutcome out = runCalculation(m, s);
    EXPECT_EQ(out.stop, RunStop::None);
    EXPECT_TRUE(m.AnalysisValid);
    EXPECT_TRUE(m.DesignValid);
}

TEST(Calculation, OptionalStagesRunOnlyWhenAsked)
{
    Model m = position();
    FakeServices s;
    runCalculation(m, s);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"dim", "solve", "combine", "deflect", "supports", "section",
                           "bearing"}));
}

struct StopCase {
    const char* what;
    StageResult stages;
    StageResult solver;
    void (*change)(Model&);
    RunStop expected;
};

class CalculationStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(CalculationStops, LeaveTheResultsInvalid)
{
    const StopCase& c = GetParam();
    Model m = position();
    m.AnalysisValid = true;
    if (c.change)
        c.change(m);
    m.TotalLength = totalLength(m.in);
    FakeServices s;
    s.result = c.stages;
    s.solver = c.solver;
    const RunOutcome out = runCalculation(m, s);
    EXPECT_EQ(out.stop, c.expected) << c.what;
    EXPECT_FALSE(m.AnalysisValid) << c.what;
    EXPECT_FALSE(m.DesignValid) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Calculation, CalculationStops,
    ::testing::Values(StopCase{"stages that computed nothing", StageResult::NotComputed, StageResult::Done, nullptr,
                          RunStop::NotComputed},
        StopCase{"a failing stage", StageResult::Failed, StageResult::Done, nullptr, RunStop::NotPossible},
        StopCase{"unstable system", StageResult::Done, StageResult::Unstable, nullptr, RunStop::Unstable},
        StopCase{"negative section", StageResult::Done, StageResult::Done,
            [](Model& m) { m.in.SectionHeight = -16; }, RunStop::NotPossible},
        StopCase{"hinge refused after stages that computed nothing", StageResult::NotComputed, StageResult::Done,
            [](Model& m) {
                m.in.HingeCount = 1;
                m.in.HingePosition(1) = 0;
            },
            RunStop::HingeAtEnd},
        StopCase{"hinge in the cantilever of an unstable system", StageResult::Done, StageResult::Unstable,
            [](Model& m) {
                m.in.CantileverLeft = 0.5;
                m.in.HingeCount = 1;
                m.in.HingePosition(1) = 0.5;
            },
            RunStop::Unstable}));

// The hinge positions are tested once every stage has run on the inputs,
// so the results of a refused position belong to it.
TEST(Calculation, HingePositionsAreTestedAfterTheStages)
{
    Model m = position();
    m.in.HingeCount = 1;
    m.in.HingePosition(1) = 5.5;
    FakeServices s;
    EXPECT_EQ(runCalculation(m, s).stop, RunStop::HingeAtEnd);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"dim", "solve", "combine", "deflect", "supports", "section",
                           "bearing"}));
    EXPECT_FALSE(m.AnalysisValid);
}

TEST(Calculation, UnstableSystemSetsTheFlagAndSkipsTheDesign)
{
    Model m = position();
    FakeServices s;
    s.solver = StageResult::Unstable;
    const RunOutcome out = runCalculation(m, s);
    EXPECT_TRUE(out.unstable);
    EXPECT_EQ(m.SystemUnstable, 1);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"dim", "solve"}));
    EXPECT_EQ(runStopMessage(RunStop::Unstable), QStringLiteral("Das eingegebene System ist instabil!"));
}

TEST(ResultLabels, ResetTextsAreExact)
{
    const ResultLabels l = resetLabels();
    EXPECT_EQ(l[4].text, QStringLiteral("Biegung: eta nicht berechnet ! "));
    EXPECT_EQ(l[1].text, QStringLiteral("Querkraft: eta nicht berechnet ! "));
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung: eta nicht berechnet ! "));
    EXPECT_EQ(l[7].text, QStringLiteral("Auflagerpressung: eta nicht berechnet ! "));
    EXPECT_EQ(l[8].text, QStringLiteral(" "));
    for (int i : {0, 2, 5, 6}) {
        EXPECT_EQ(l[std::size_t(i)].text, QStringLiteral(" "));
        EXPECT_EQ(l[std::size_t(i)].colour, LabelColour::Keep);
    }
    EXPECT_EQ(l[4].colour, LabelColour::Black);
}

TEST(ResultLabels, UnroundedUtilisationDecidesTheMark)
{
    Model m = position();
    Results& r = m.res;
    r.EtaBending = 1.004f;
    r.GoverningCombination = 2;
    r.CombinationNames(2) = QStringLiteral("1,35*g + 1,50*s");
    r.MaxBendingStress = 12.345;
    r.EtaShear = 1.0f;
    r.MaxShearStressZ = 0.8;
    r.MaxShearStress = 0.125f;
    r.EtaBearing = 0.5f;
    r.EtaDeflection = 1.25f;
    r.MaxDesignMomentY = 7.891;
    r.MaxDesignMomentZ = 0.5;
    r.AccidentalGoverns = true;
    r.MaxDesignShearZ = 6.0f;
    r.MaxDesignShearY = 1.004;
    r.MaxDeflectionField = 1.5f;
    ResultLabels l = resultLabels(m);
    // Cut, 1,004 reads 1,00; the mark by the unrounded value.
    EXPECT_EQ(l[4].text, QStringLiteral("Biegung:  eta = 1,00 > 1,00 !!!    LFK=1,35*g + 1,50*s    |max.Sigma,d| = "
                                        "12,35 N/mm²"));
    EXPECT_EQ(l[4].colour, LabelColour::DarkRed);
    EXPECT_EQ(l[1].text,
        QStringLiteral("Querkraft:  eta = 1,00 = 1,00   |max.Tau,z,d| = 0,80 N/mm²   |max.Tau,y,d| = 0,13 N/mm²"));
    EXPECT_EQ(l[1].colour, LabelColour::Black);
    EXPECT_EQ(l[7].text, QStringLiteral("Auflagerpressung:  max.eta = 0,50 < 1,00"));
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung:  max.eta = 1,25 > 1,00 !!!!!!"));
    EXPECT_EQ(l[3].colour, LabelColour::DarkRed);
    EXPECT_EQ(l[8].text, QStringLiteral(" "));
    EXPECT_EQ(l[0].text, QStringLiteral("|max.Myd| / |max.Mzd| = 7,89 kNm / 0,50 kNm (außergew.LFK)"));
    EXPECT_EQ(l[2].text, QStringLiteral("|max.Vzd| / |max.Vyd| = 6,00 kN / 1,00 kN (Grundkombination)"));
    EXPECT_EQ(l[5].text, QStringLiteral("ext.w,fin Feld = 1,50 cm als resultierende Verformung"));
    // No cantilevers: empty.
    EXPECT_TRUE(l[6].text.isEmpty());

    m.in.CantileverRight = 0.8f;
    m.in.AxialForceNd = 12;
    r.EtaCompression = 0.25f;
    r.MaxDeflectionCantilever = 0.26f;
    l = resultLabels(m);
    EXPECT_EQ(l[8].text, QStringLiteral("Knicknachweis:  max.eta = 0,25 < 1,00"));
    EXPECT_EQ(l[6].text, QStringLiteral("ext.w,fin Kragarm = 0,26 cm als resultierende Verformung"));
}
