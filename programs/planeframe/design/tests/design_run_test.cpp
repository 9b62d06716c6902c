// The design run's gates by material class and calculation mode, and the
// design-data file.
#include "design_fixture.h"

#include "programs/planeframe/design/design_run.h"

#include "common/core/text_form.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;

namespace {

enum Material { Steel = 1, Timber = 10, Concrete = 35, SteelFree = 100, Free = 42 };

struct GateCase {
    const char* name;
    int mode;
    std::vector<int> materials;
    bool freeDesign;
    std::vector<std::string> steps;
};

const std::vector<std::string> kPreparation = {"AllocateDesignArrays", "PrepareDesignSectionValues",
                                               "PrepareBucklingData", "CopySectionProperties"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class Gates : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gates, RunTheStepsOfTheirTable)
{
    const GateCase& c = GetParam();
    DesignFixture x;
    x.m.LoadCaseCount = 1;
    x.m.CalculationMode = Int16(c.mode);
    for (int code : c.materials) {
        int s = 0;
        if (code == SteelFree) {
            s = x.rectangle(Free, 10, 20, 21000);
            x.m.CrossSectionTable(s, 30) = Cell(21.8);
        } else {
            s = x.rectangle(code, 30, 60, code == Steel ? 21000 : 1100);
        }
        const int b = x.beam(3, s);
        x.m.SteelDesignMethod(b) = 2;
    }
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.m.FreeSectionDesignActive = c.freeDesign;
    x.m.FreeSectionAllowedSigma = 160;
    x.m.FreeSectionAllowedTau = 92;
    x.prepare();
    std::vector<std::string> steps;
    EXPECT_TRUE(RunDesign(x.m, x.profiles, x.d, {[&](const char* s) { steps.emplace_back(s); }, {}}));
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(x.m.DesignResultsPresent, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gates,
    ::testing::Values(
        GateCase{"mode2_concrete_steel_timber", 2, {Concrete, Steel, Timber}, false,
                 join({{"LoadTimberStrengths"}, kPreparation, {"DesignConcreteBending", "DesignConcreteShear"}})},
        GateCase{"mode3_concrete_only", 3, {Concrete}, true,
                 join({{"LoadTimberStrengths"}, kPreparation, {"DesignConcreteBending", "DesignConcreteShear"}})},
        GateCase{"mode3_timber_no_steel", 3, {Timber}, false,
                 join({{"LoadTimberStrengths", "PrepareLfkDesignData"}, kPreparation,
                       {"CheckTimberStresses", "CheckTimberBuckling", "ComputeMaxUtilization"}})},
        GateCase{"mode3_plastic_steel", 3, {Steel}, false,
                 join({{"LoadTimberStrengths"}, kPreparation,
                       {"ComputeSteelStresses", "CheckSteelElasticPlastic", "CheckSteelBuckling",
                        "ComputeMaxUtilization"}})},
        // A free section of steel is forced to e-e and checked so, though
        // neither method count takes it.
        GateCase{"mode3_steel_free_section", 3, {SteelFree}, false,
                 join({{"LoadTimberStrengths"}, kPreparation,
                       {"ComputeSteelStresses", "CheckSteelElasticElastic", "CheckSteelBuckling",
                        "ComputeMaxUtilization"}})},
        GateCase{"mode2_free_sections", 2, {Free}, true,
                 join({{"LoadTimberStrengths"}, kPreparation, {"DesignFreeSections"}})},
        GateCase{"mode3_free_sections_off", 3, {Free}, false, join({{"LoadTimberStrengths"}, kPreparation})},
        // A file may hold a mode outside 1 to 3: only 3 checks timber and steel.
        GateCase{"mode4_every_class", 4, {Concrete, Steel, Timber, Free}, true,
                 join({{"LoadTimberStrengths"}, kPreparation,
                       {"DesignConcreteBending", "DesignConcreteShear", "DesignFreeSections"}})},
        GateCase{"mode0_steel_timber", 0, {Steel, Timber}, false, join({{"LoadTimberStrengths"}, kPreparation})}),
    [](const auto& info) { return std::string(info.param.name); });

// The method counts take codes below 5 alone: a free section that row 30
// marks as steel is set to e-e but counted nowhere. A method never chosen
// becomes e-e only in a run that checks steel (mode 3 with steel bars);
// elsewhere it stays and counts e-p.
TEST(DesignRun, SteelMethodCounts)
{
    struct Case {
        int mode;
        int unchosenAfter;
        int elastic, plastic;
    };
    for (const Case& c : {Case{1, 0, 2, 2}, Case{2, 0, 2, 2}, Case{3, 1, 3, 1}}) {
        DesignFixture x;
        x.m.CalculationMode = Int16(c.mode);
        const int rolled = x.rectangle(Steel, 10, 20, 21000);
        const int free = x.rectangle(Free, 10, 20, 21000);
        x.m.CrossSectionTable(free, 30) = Cell(32.7);
        // A rolled profile whose row 30 (its V,pl,y) is exactly 21.8 takes e-e too.
        const int marked = x.rectangle(Steel, 10, 20, 21000);
        x.m.CrossSectionTable(marked, 30) = Cell(21.8);
        const int b1 = x.beam(3, rolled), b2 = x.beam(3, rolled), b3 = x.beam(3, rolled), b4 = x.beam(3, free);
        const int b5 = x.beam(3, marked);
        x.m.SteelDesignMethod(b1) = 1;
        x.m.SteelDesignMethod(b2) = 2;
        x.m.SteelDesignMethod(b3) = 0; // never chosen
        x.m.SteelDesignMethod(b4) = 2;
        x.m.SteelDesignMethod(b5) = 2;
        // Bars that are not steel keep the method they hold.
        const int b6 = x.beam(3, x.rectangle(Timber, 10, 20));
        const int b7 = x.beam(3, x.rectangle(Free, 10, 20, 21000));
        x.m.SteelDesignMethod(b6) = 0;
        x.m.SteelDesignMethod(b7) = 0;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        RunDesign(x.m, x.profiles, x.d);
        EXPECT_EQ(x.m.SteelDesignMethod(b6), 0) << c.mode;
        EXPECT_EQ(x.m.SteelDesignMethod(b7), 0) << c.mode;
        EXPECT_EQ(x.m.SteelDesignMethod(b4), 1) << c.mode;
        EXPECT_EQ(x.m.SteelDesignMethod(b5), 1) << c.mode;
        EXPECT_EQ(x.m.SteelDesignMethod(b2), 2) << c.mode;
        EXPECT_EQ(x.m.SteelDesignMethod(b3), c.unchosenAfter) << c.mode;
        EXPECT_EQ(x.d.SteelElasticBarCount, c.elastic) << c.mode;
        EXPECT_EQ(x.d.SteelPlasticBarCount, c.plastic) << c.mode;
    }
}

// Without a bar of codes 1 to 4 no steel check runs, in mode 3 too: a code-0
// bar keeps its unchosen method.
TEST(DesignRun, NoSteelCheckLeavesAnUnchosenMethod)
{
    DesignFixture x;
    x.m.CalculationMode = 3;
    x.m.LoadCaseCount = 1;
    x.setTerm(1, 1, 1, 1.0, 1.0);
    const int b = x.beam(4, x.rectangle(0, 10, 20, 21000));
    x.m.SteelDesignMethod(b) = 0;
    x.prepare();
    ASSERT_EQ(x.m.SteelBarCount, 0);
    RunDesign(x.m, x.profiles, x.d);
    EXPECT_EQ(x.m.SteelDesignMethod(b), 0);
}

// A free section marked S235 by row 30 is the only steel bar: it is counted
// in neither method count, yet its elastic check is made. 10/20, L = 4 m,
// M = 10 kNm: sigma = 1000 / 666.67 = 1.5 kN/cm², against its own
// fy,d = 21.8 kN/cm²: eta = 1.5 / 21.8 = 0.068807.
TEST(DesignRun, AMarkedFreeSectionAloneIsCheckedElastically)
{
    DesignFixture x;
    x.m.LoadCaseCount = 1;
    x.m.CalculationMode = 3;
    x.setTerm(1, 1, 1, 1.0, 1.0);
    const int s = x.rectangle(Free, 10, 20, 21000);
    x.m.CrossSectionTable(s, 30) = Cell(21.8);
    const int b = x.beam(4, s);
    x.m.SteelDesignMethod(b) = 2;
    x.prepare();
    x.forces(x.m.LoadCaseCount + 1, b, 10, 0, 0);
    std::vector<std::string> steps;
    ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d, {[&](const char* s) { steps.emplace_back(s); }, {}}));
    EXPECT_EQ(x.m.SteelDesignMethod(b), 1);
    EXPECT_EQ(x.d.SteelElasticBarCount, 0);
    EXPECT_EQ(x.d.SteelPlasticBarCount, 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckSteelElasticElastic"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckSteelElasticPlastic"), 0);
    EXPECT_NEAR(x.d.MaxUtilizationStress(b), 1.5 / 21.8, 1e-6);
    EXPECT_NEAR(x.d.MaxUtilizationBar(b), 1.5 / 21.8, 1e-6);
}

// A single-span S235 beam 10/20, L = 4 m, under end moments of 10 kNm whose
// method was never chosen is designed elastic-elastic, and its maximum
// utilization is that check's: sigma = M / W = 1000 / (10 * 20² / 6)
// = 1.5 kN/cm², fy,d = 24 / 1.1 = 21.818 kN/cm², eta = 1.5 / 21.818 = 0.06875.
TEST(DesignRun, AnUnchosenMethodIsDesignedElasticElastic)
{
    for (const int method : {0, 3, -1}) {
        DesignFixture x;
        x.m.LoadCaseCount = 1;
        x.m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        const int b = x.beam(4, x.rectangle(Steel, 10, 20, 21000));
        x.m.SteelDesignMethod(b) = Int16(method);
        x.prepare();
        x.forces(x.m.LoadCaseCount + 1, b, 10, 0, 0);
        std::vector<std::string> steps;
        ASSERT_TRUE(RunDesign(x.m, x.profiles, x.d, {[&](const char* s) { steps.emplace_back(s); }, {}}));
        EXPECT_EQ(x.m.SteelDesignMethod(b), 1) << method;
        EXPECT_EQ(x.d.SteelElasticBarCount, 1) << method;
        EXPECT_EQ(x.d.SteelPlasticBarCount, 0) << method;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckSteelElasticElastic"), 1) << method;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckSteelElasticPlastic"), 0) << method;
        EXPECT_NEAR(x.d.MaxUtilizationStress(b), 0.06875, 1e-6) << method;
        EXPECT_NEAR(x.d.MaxUtilizationBar(b), 0.06875, 1e-6) << method;
        EXPECT_NEAR(x.d.MaxUtilizationPerPoint(b, 150), 0.06875, 1e-6) << method;
        EXPECT_NEAR(x.d.MaxUtilizationAll, 0.06875, 1e-6) << method;
    }
}

TEST(DesignRun, FreeSectionsWithoutDesignValuesGiveNoResults)
{
    for (const auto& [sigma, tau, ok] : {std::tuple{0.0, 92.0f, false}, {160.0, 0.0f, false}, {160.0, 92.0f, true}}) {
        DesignFixture x;
        x.m.CalculationMode = 3;
        x.m.LoadCaseCount = 1;
        x.beam(3, x.rectangle(Free, 10, 20, 7000));
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.m.FreeSectionDesignActive = true;
        x.m.FreeSectionAllowedSigma = sigma;
        x.m.FreeSectionAllowedTau = tau;
        std::vector<std::string> steps;
        EXPECT_EQ(RunDesign(x.m, x.profiles, x.d, {[&](const char* s) { steps.emplace_back(s); }, {}}), ok);
        EXPECT_EQ(x.m.DesignResultsPresent, ok ? -1 : 0);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "DesignFreeSections"), ok ? 1 : 0);
    }
}

TEST(DesignRun, DesignDataFileOfOneBar)
{
    DesignFixture x;
    x.m.CalculationMode = 3;
    x.m.LoadCaseCount = 1;
    x.beam(3, x.rectangle(Timber, 10, 20));
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.prepare();
    x.forces(2, 1, 5, 0, 2);
    RunDesign(x.m, x.profiles, x.d);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pos.fz4"));
    ASSERT_TRUE(WriteDesignDataFile(x.m, x.d, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // 1 + 301 x 14 + 39 + 14, each line ended by CR LF.
    EXPECT_EQ(lines.size() - 1, 4268);
    EXPECT_EQ(designDataFileLines(1), 4268);
    EXPECT_EQ(lines.first(), QByteArray("#TRUE#\r"));
    // Point 0: sigma,o of M 5 kNm on 10/20 (W 666.7 cm³) is -0.75 kN/cm².
    EXPECT_NEAR(lines.at(4).trimmed().toDouble(), -0.75, 1e-6);
    // A timber bar: reinforcement and e-p values empty, the singles 0.
    for (int line : {1, 2, 11, 12, 13, 4215, 4233})
        EXPECT_EQ(lines.at(line), QByteArray("\r")) << line;
    for (int line : {3, 14, 4221})
        EXPECT_EQ(lines.at(line), QByteArray("0\r")) << line;
    EXPECT_FALSE(WriteDesignDataFile(x.m, x.d, dir.filePath(QStringLiteral("missing/pos.fz4"))));
}

// Lines that no step wrote are empty, not 0: the reinforcement of a concrete
// T-beam (no design of its shape), the bar maxima of a timber bar without
// forces, every stress of a run without combinations, and those of a bar
// without a material (code 0) that no bar counted as steel stands beside.
TEST(DesignRun, DesignDataFileLeavesUnwrittenValuesEmpty)
{
    struct Case {
        const char* what;
        int mode, code, shape, combinations;
        double M;
        std::vector<int> empty, zero;
    };
    // Lines: 1 + 14 p per point; 4215 on the bar block (4215-4220 the
    // summaries, 4223 eta max, 4225 sigma,o max, 4229 its x, 4241 eta Sigma max).
    const Case cases[] = {
        {"concrete T-beam", 3, Concrete, ShapeT, 1, 5, {1, 2, 15, 4215, 4217, 4218, 4220}, {3}},
        {"timber without forces", 3, Timber, ShapeRectangle, 1, 0, {4223, 4225, 4229, 4241, 4244}, {}},
        {"no combinations", 3, Timber, ShapeRectangle, 0, 5, {4, 18, 4225, 4241}, {5}},
        {"timber after mode 4", 4, Timber, ShapeRectangle, 1, 5, {4, 18, 4223, 4225, 4241}, {5}},
        // Steel to the design, but counted nowhere: no steel check runs.
        {"no material alone", 3, 0, ShapeRectangle, 1, 5, {4, 18, 4223, 4225, 4241}, {5}},
    };
    for (const Case& c : cases) {
        DesignFixture x;
        x.m.CalculationMode = Int16(c.mode);
        x.m.LoadCaseCount = 1;
        const int s = x.rectangle(c.code, 10, 20, c.code == Concrete ? 3000 : 1100);
        x.m.CrossSectionTable(s, CsSeries) = Cell(c.shape);
        x.beam(3, s);
        if (c.combinations > 0)
            x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.m.LfkCount = Int16(c.combinations);
        if (c.combinations > 0)
            x.forces(2, 1, c.M, 0, 0);
        RunDesign(x.m, x.profiles, x.d);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pos.fz4"));
        ASSERT_TRUE(WriteDesignDataFile(x.m, x.d, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_EQ(lines.size() - 1, 4268) << c.what;
        for (int line : c.empty)
            EXPECT_EQ(lines.at(line), QByteArray("\r")) << c.what << " line " << line;
        for (int line : c.zero)
            EXPECT_EQ(lines.at(line), QByteArray("0\r")) << c.what << " line " << line;
    }
}

} // namespace
