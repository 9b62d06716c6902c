// A whole run at the capacities solves every slot and balances the loads;
// its timing is in the benchmark (scripts/bench).
#include "capacity_frame.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/lfk_combinations.h"

#include <gtest/gtest.h>

using namespace planeframe;
using namespace planeframe::test;

TEST(CapacityRun, SolvesEverySlot)
{
    Frame f;
    buildCapacityFrame(f);
    RecordingView view;
    EndForceResults results;
    LfkCombinations lfk;
    Analysis a(f.m, &view);
    CalculationRun run(a, RunServices{&results, &lfk, nullptr});
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(CalculationRun::Combinations);
    run.ComStartCal_Click();
    ASSERT_TRUE(f.m.ResultsPresent);
    EXPECT_EQ(results.slotsSolved, MaxLoadCases + LfkSlots);
    EXPECT_GE(a.solver.FreeDofCount, 750);
    EXPECT_LE(a.solver.Bandwidth, 80);
    // The load sum of load case 1: beam loads of 3 kN/m on 240 bays of 5 m
    // plus the whole self weight (summed in single precision).
    double weight = 0;
    for (int b = 1; b <= f.m.barCount(); ++b) {
        const int sec = int(f.m.BarTable(BarStartSection, b).num());
        weight += 78.5 * f.m.CrossSectionTable(sec, CsArea).num() / 1e4 * f.m.BarLength(b).num();
    }
    EXPECT_NEAR(a.run.LoadReactionSums(1, 2, 1), 3.0 * 240 * 5 + weight, 0.5);
}
