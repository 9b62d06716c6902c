// The result computations in a whole run at the capacities: every slot's
// reactions balance its loads. Its timing is in the benchmark (scripts/bench).
#include "capacity_frame.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;

TEST(CapacityResults, EverySlotBalancesItsLoads)
{
    Frame f;
    buildCapacityFrame(f);
    RecordingView view;
    Analysis a(f.m, &view);
    CalculationRun run(a);
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.Option1_Click(CalculationRun::Combinations);
    run.ComStartCal_Click();
    ASSERT_TRUE(f.m.ResultsPresent);
    // The load sums are added up in single precision over many self-weight
    // loads, so the reactions are checked against the totals by hand: load
    // case lc carries (2 + lc) kN/m on 240 beams of 5 m and 10 lc kN
    // horizontally, load case 1 the self weight as well.
    double weight = 0;
    for (int b = 1; b <= f.m.barCount(); ++b) {
        const int sec = int(f.m.BarTable(BarStartSection, b).num());
        weight += 78.5 * f.m.CrossSectionTable(sec, CsArea).num() / 1e4 * f.m.BarLength(b).num();
    }
    auto vertical = [&](int lc) { return (2.0 + lc) * 1200 + (lc == 1 ? weight : 0.0); };
    const Array<float, 3>& sums = a.run.LoadReactionSums;
    for (int lc = 1; lc <= MaxLoadCases; ++lc) {
        EXPECT_NEAR(sums(2, 1, lc), -10.0 * lc, 0.01) << lc;
        EXPECT_NEAR(sums(2, 2, lc), vertical(lc), 0.01) << lc;
    }
    for (int k = 1; k <= LfkSlots; ++k) {
        const int t2 = 2 + k % 9, t3 = 2 + (k + 3) % 9;
        const double z = 1.35 * vertical(1) + 1.5 * vertical(t2) + 1.05 * vertical(t3);
        const double x = 1.35 * 10 + 1.5 * 10 * t2 + 1.05 * 10 * t3;
        EXPECT_NEAR(sums(2, 1, MaxLoadCases + k), -x, 0.01) << k;
        EXPECT_NEAR(sums(2, 2, MaxLoadCases + k), z, 0.02) << k;
    }
    // Every bar of every solved slot has its lines and summaries.
    for (int s : {1, MaxLoadCases, MaxLoadCases + LfkSlots})
        for (int b = 1; b <= f.m.barCount(); ++b)
            ASSERT_NE(f.m.MaxMoment(s, b), 0.0f) << s << " " << b;
}
