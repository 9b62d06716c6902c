// Lines of the sub-bars of haunched and bedded bars carried back onto the
// bars as entered, and the soil pressure formed from them.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/analysis/case_results.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/soil_pressure.h"
#include "programs/planeframe/analysis/sub_bar_generation.h"
#include "programs/planeframe/analysis/sub_bar_results.h"
#include "programs/planeframe/analysis/system_preparation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

constexpr double EI = kE * 1000 * 1e-4;

// Simply supported beam, L 3 m, q 5 kN/m, haunched between two rectangles
// of equal dimensions (12 x 10 cm, I 1000 cm4): the ten sub-bars keep the
// beam's stiffness, so the carried-back lines must be the beam's own.
struct HaunchedBeam {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    CaseResults results;
    LfkCombinations lfk;
    SubBarStages split;
    CalculationRun run{a, RunServices{&results, &lfk, &split}};

    HaunchedBeam()
    {
        for (int s = 1; s <= 2; ++s) {
            f.section(kE, 120, 1000);
            m.CrossSectionTable(s, 11) = Cell(1);
            m.CrossSectionTable(s, 13) = Cell(12);
            m.CrossSectionTable(s, 14) = Cell(10);
        }
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0, 1, 0, 1);
        f.bar(1, 2);
        m.BarTable(BarEndSection, 1) = Cell(2);
        f.lineLoadZ(1, 1, 5, 5);
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
    }
};

} // namespace

TEST(CarriedBack, HaunchedLinesAreTheBeamsOwnAtEveryPoint)
{
    HaunchedBeam s;
    Model& m = s.m;
    ASSERT_TRUE(m.ResultsPresent);
    ASSERT_EQ(m.barCount(), 1);
    ASSERT_EQ(m.nodeCount(), 2);
    const double mid = 100 * 5 * 5 * 81 / (384 * EI);
    // No shift: point J holds the values at x = J L / 300, point 0 those of the start.
    for (int J = 0; J < ResultPoints; ++J) {
        const double x = J * 0.01;
        // Q is 0 only at midspan: a single 0 between values that are not
        // takes the value before it, Q(1.49 m) = 0.05.
        const double M = 7.5 * x - 2.5 * x * x, Q = J == 150 ? 7.5 - 5 * 1.49 : 7.5 - 5 * x;
        const double w = 100 * 5 * x * (27 - 6 * x * x + x * x * x) / (24 * EI);
        ASSERT_NEAR(m.MomentRight(1, J, 1), std::fabs(M) < 0.02 ? 0.0 : M, 1e-4) << J;
        ASSERT_NEAR(m.MomentLeft(1, J, 1), std::fabs(M) < 0.02 ? 0.0 : M, 1e-4) << J;
        ASSERT_NEAR(m.ShearRight(1, J, 1), std::fabs(Q) < 0.02 ? 0.0 : Q, 1e-4) << J;
        ASSERT_NEAR(m.ShearLeft(1, J, 1), std::fabs(Q) < 0.02 ? 0.0 : Q, 1e-4) << J;
        ASSERT_NEAR(m.DeflectionLine(1, J, 1), w, 1e-5) << J;
        // The resultant line keeps the first sub-bar's own points, x = J L / 3000.
        const double x1 = J * 0.001;
        const double w1 = 100 * 5 * x1 * (27 - 6 * x1 * x1 + x1 * x1 * x1) / (24 * EI);
        ASSERT_NEAR(m.ResultantDisplacementLine(1, J, 1), w1, 1e-5) << J;
        ASSERT_EQ(m.NormalLeft(1, J, 1), 0.0f) << J;
    }
    EXPECT_NEAR(m.ShearRight(1, 0, 1), 7.5, 1e-5);
    EXPECT_NEAR(m.DeflectionLine(1, 150, 1), mid, 1e-5);
    // The bar end: the last sub-bar's end, right values as the left ones.
    EXPECT_NEAR(m.ShearLeft(1, 300, 1), -7.5, 1e-5);
    EXPECT_NEAR(m.ShearRight(1, 300, 1), -7.5, 1e-5);
    EXPECT_EQ(m.MomentLeft(1, 300, 1), 0.0f);
    // The end forces stay the first sub-bar's: its end lies at x = 0.3 m,
    // Qe = 7.5 - 5 * 0.3 = 6, Me = 7.5 * 0.3 - 2.5 * 0.3^2 = 2.025.
    EXPECT_NEAR(m.BarEndForces(1, 2, 1).num(), 7.5, 1e-6);
    EXPECT_NEAR(m.BarEndForces(1, 5, 1).num(), 6.0, 1e-6);
    EXPECT_NEAR(m.BarEndForces(1, 6, 1).num(), 2.025, 1e-6);
    // Summaries of the bar as entered.
    EXPECT_NEAR(m.MaxMoment(1, 1), 5.625, 1e-4);
    EXPECT_EQ(m.MaxMomentX(1, 1), m.BarPointX(150, 1));
    EXPECT_NEAR(m.BarShortFormValues(3, 1, 1), 7.5, 1e-5);
    EXPECT_NEAR(m.BarShortFormValues(4, 1, 1), -7.5, 1e-5);
    EXPECT_EQ(m.MinShearX(1, 1), 3.0f);
    EXPECT_NEAR(m.MaxDeflection(1, 1).num(), mid, 1e-5);
    EXPECT_EQ(m.SoilPressureLine(1, 150, 1), 0.0f);
}

namespace {

// Bar 1 as entered with ten sub-bars 1..10 whose lines are marked by the
// sub-bar k and point p: right values 1000 k + p, left values half a unit
// more; bar 11 is a bar as entered without sub-bars.
struct MarkedSubBars : testing::TestWithParam<bool> {
    Model m;
    Analysis a{m};

    void SetUp() override
    {
        const bool haunched = GetParam();
        m.LoadCaseCount = 1;
        m.LfkCount = 0;
        m.BarCount = Cell(11);
        m.NodeCount = Cell(12);
        AllocateResultArrays(m);
        RunState& r = a.run;
        r.OriginalBarCount = 2;
        r.SavedBarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, 2});
        r.SavedBarBeddingModulus.redim(Bounds{1, 2});
        r.SavedBarTable(BarStartSection, 1) = r.SavedBarTable(BarStartSection, 2) = Cell(1);
        r.SavedBarTable(BarEndSection, 1) = Cell(haunched ? 2 : 1);
        r.SavedBarTable(BarEndSection, 2) = Cell(1);
        r.SavedBarBeddingModulus(1) = haunched ? 0.0f : 5000.0f;
        auto& table = haunched ? r.SubBars.HaunchSubBars : r.SubBars.BeddedSubBars;
        table.redim(Bounds{1, 50}, Bounds{1, 2});
        // Sub-bars 1, 3..11 of bar 1; bar 2 is the bar without sub-bars.
        for (int k = 1; k <= 10; ++k) {
            const int t = k == 1 ? 1 : k + 1;
            table(k, 1) = Int16(t);
            for (int p = 0; p <= ResultPoints; ++p) {
                const float v = float(1000 * k + p);
                for (auto* line : {&m.MomentRight, &m.ShearRight})
                    (*line)(1, p, t) = v;
                m.NormalRight(1, p, t) = v;
                for (auto* line : {&m.MomentLeft, &m.ShearLeft, &m.NormalLeft})
                    (*line)(1, p, t) = v + 0.5f;
                for (auto* line : {&m.DisplacementXLine, &m.DisplacementZLine, &m.AxialDisplacementLine,
                                   &m.DeflectionLine, &m.ResultantDisplacementLine})
                    (*line)(1, p, t) = v;
            }
            for (int c = 1; c <= 6; ++c)
                m.BarEndForces(1, c, t) = Cell(100 * k + c);
        }
        for (int p = 0; p <= ResultPoints; ++p)
            m.MomentRight(1, p, 2) = 7.0f;
        // Small values of the first sub-bar at points 10 and 20.
        m.ShearRight(1, 10, 1) = 0.019;
        m.ShearRight(1, 20, 1) = 0.02;
    }

    void map()
    {
        if (GetParam())
            MapHaunchSubBarResults(a);
        else
            MapBeddedSubBarResults(a);
    }
};

} // namespace

TEST_P(MarkedSubBars, PointJTakesTheSubBarPointAtJ)
{
    map();
    for (int J = 0; J < ResultPoints; ++J) {
        const int k = J / 30 + 1, p = (J % 30) * 10;
        const float right = float(1000 * k + p);
        if (J != 1 && J != 2) {
            EXPECT_EQ(m.ShearRight(1, J, 1), right) << J;
        }
        EXPECT_EQ(m.MomentRight(1, J, 1), right) << J;
        EXPECT_EQ(m.DeflectionLine(1, J, 1), right) << J;
        // Not carried back: the first sub-bar's own point J.
        EXPECT_EQ(m.ResultantDisplacementLine(1, J, 1), float(1000 + J)) << J;
        EXPECT_EQ(m.DisplacementXLine(1, J, 1), right) << J;
        // At a joint the left value is the end of the sub-bar before.
        const float left = (p == 0 && k > 1) ? float(1000 * (k - 1) + 300) + 0.5f : right + 0.5f;
        EXPECT_EQ(m.MomentLeft(1, J, 1), left) << J;
        EXPECT_EQ(m.NormalLeft(1, J, 1), left) << J;
    }
    EXPECT_EQ(m.MomentRight(1, 0, 1), 1000.0f);
    // The end: point 300 of the last sub-bar, the right values repeat the left.
    EXPECT_EQ(m.MomentLeft(1, 300, 1), 10300.5f);
    EXPECT_EQ(m.MomentRight(1, 300, 1), 10300.5f);
    EXPECT_EQ(m.DeflectionLine(1, 300, 1), 10300.0f);
    EXPECT_EQ(m.ResultantDisplacementLine(1, 300, 1), 1300.0f);
    // Force values below 0.02 become 0.
    EXPECT_EQ(m.ShearRight(1, 1, 1), 0.0f);
    EXPECT_EQ(m.ShearRight(1, 2, 1), 0.02);
    // End forces: not carried back, the first sub-bar's stay.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(m.BarEndForces(1, c, 1).num(), 100 + c);
    // The bar without sub-bars keeps its lines.
    EXPECT_EQ(m.MomentRight(1, 150, 2), 7.0f);
}

TEST_P(MarkedSubBars, ASingleZeroOfAForceLineTakesTheValueBeforeIt)
{
    // Points 5 (sub-bar point 50) and 10, 11 (points 100, 110).
    m.MomentRight(1, 50, 1) = 0.0f;
    m.NormalLeft(1, 50, 1) = 0.0f;
    m.ShearLeft(1, 100, 1) = m.ShearLeft(1, 110, 1) = 0.0f;
    m.DeflectionLine(1, 50, 1) = 0.0f;
    // Before the small values become 0: a neighbour of 0.019 still counts.
    m.ShearRight(1, 20, 1) = 0.0f;
    m.ShearRight(1, 10, 1) = 0.019;
    map();
    EXPECT_EQ(m.MomentRight(1, 5, 1), 1040.0f);
    EXPECT_EQ(m.NormalLeft(1, 5, 1), 1040.5f);
    EXPECT_EQ(m.ShearLeft(1, 10, 1), 0.0f);
    EXPECT_EQ(m.ShearLeft(1, 11, 1), 0.0f);
    EXPECT_EQ(m.ShearRight(1, 1, 1), 0.0f);
    EXPECT_EQ(m.ShearRight(1, 2, 1), 0.0f);
    // The displacement lines take no part.
    EXPECT_EQ(m.DeflectionLine(1, 5, 1), 0.0f);
}

// The limit 0.02 is compared in the precision of the line: the single
// nearest to 0.02 lies just below it, so as a double it becomes 0 while the
// right normal force, held as a single, keeps it.
TEST_P(MarkedSubBars, SmallValuesAreComparedInTheirLinesPrecision)
{
    const float nearest = 0.02f; // 0.0199999995529651641845703125
    m.ShearRight(1, 30, 1) = double(nearest);
    m.NormalRight(1, 30, 1) = nearest;
    m.MomentLeft(1, 30, 1) = 0.02;
    map();
    EXPECT_EQ(m.ShearRight(1, 3, 1), 0.0);
    EXPECT_EQ(m.NormalRight(1, 3, 1), nearest);
    EXPECT_EQ(m.MomentLeft(1, 3, 1), 0.02);
}

TEST_P(MarkedSubBars, TheOtherKindLeavesTheBarAlone)
{
    if (GetParam())
        MapBeddedSubBarResults(a);
    else
        MapHaunchSubBarResults(a);
    EXPECT_EQ(m.MomentRight(1, 1, 1), 1001.0f);
    EXPECT_EQ(m.BarEndForces(1, 6, 1).num(), 106.0);
}

INSTANTIATE_TEST_SUITE_P(HaunchedAndBedded, MarkedSubBars, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Haunched" : "Bedded"; });

TEST(SoilPressure, DeflectionTimesBeddingModulus)
{
    Model m;
    Analysis a{m};
    m.LoadCaseCount = 2;
    m.LfkCount = 0;
    m.BarCount = Cell(2);
    m.NodeCount = Cell(3);
    AllocateResultArrays(m);
    a.run.SavedBarBeddingModulus.redim(Bounds{1, 2});
    a.run.SavedBarBeddingModulus(1) = 20000.0f;
    m.DeflectionLine(1, 0, 1) = 1.5f;
    m.DeflectionLine(1, 300, 1) = -0.5f;
    m.DeflectionLine(2, 150, 1) = 1.5f;
    m.DeflectionLine(1, 150, 2) = 1.5f; // bar 2 is not bedded
    m.SoilPressureLine(1, 150, 2) = 9.0f;
    m.DeflectionLine(3, 150, 1) = 1.5f; // slot beyond the cases: not formed here
    m.DeflectionLine(1, 100, 1) = 1.0 / 3.0;
    ComputeSoilPressureLines(a);
    // 1/3 cm x 20000 kN/m3 / 100 = 66.666... kN/m2, kept as the double it is.
    EXPECT_NEAR(m.SoilPressureLine(1, 100, 1), 200.0 / 3.0, 1e-12 * 200.0 / 3.0);
    EXPECT_FLOAT_EQ(m.SoilPressureLine(1, 0, 1), 300.0f);
    EXPECT_FLOAT_EQ(m.SoilPressureLine(1, 300, 1), -100.0f); // lifting off: no cut at 0
    EXPECT_FLOAT_EQ(m.SoilPressureLine(2, 150, 1), 300.0f);
    EXPECT_EQ(m.SoilPressureLine(1, 150, 1), 0.0f);
    EXPECT_EQ(m.SoilPressureLine(1, 150, 2), 9.0f);
    EXPECT_EQ(m.SoilPressureLine(3, 150, 1), 0.0f);
}
