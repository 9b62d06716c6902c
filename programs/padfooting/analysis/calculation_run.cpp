#include "programs/padfooting/analysis/calculation_run.h"

#include <algorithm>

namespace padfooting {

namespace {

void call(const CalculationSteps::Step& step, Model& m, CalculationResults& r)
{
    if (step)
        step(m, r);
}

} // namespace

bool runCalculation(Model& m, CalculationResults& r, const CalculationSteps& s, Summary& out)
{
    // Weights and socket checks first: a failure stops before any analysis.
    CalculationResults unused;
    if (!runChecksAndSummary(m, unused, out))
        return false;

    // A combination pass works in the collective arrays; the collectives
    // entered for the other mode come back after the design steps.
    const auto enteredN = m.CollectiveN, enteredHx = m.CollectiveHx, enteredHy = m.CollectiveHy;
    const auto enteredMx = m.CollectiveMx, enteredMy = m.CollectiveMy;
    if (m.GenerateCombinations && m.SnowAccidental) {
        call(s.AnalyseSnowAccidentCombinations, m, r);
        call(s.CheckStabilitySnowAccidentCombinations, m, r);
    } else if (m.GenerateCombinations) {
        call(s.AnalyseGeneratedCombinations, m, r);
        call(s.CheckStabilityGeneratedCombinations, m, r);
    } else {
        // The pass may change H and M of the collectives; what was entered
        // comes back after the design steps, whatever the pass does.
        for (int k = 1; k <= EditedCollectives; ++k)
            r.SavedCollectiveForces[k] = {0, m.CollectiveHx[k], m.CollectiveHy[k], m.CollectiveMx[k], m.CollectiveMy[k]};
        call(s.AnalyseDesignCollectives, m, r);
        call(s.CheckStabilityDesignCollectives, m, r);
    }
    call(s.DesignPunchingShear, m, r);
    if (m.RebarDistribution == 1) {
        // Heft 240 concentrates the bars under the column.
        r.LongitudinalRatioX *= 1.23;
        r.LongitudinalRatioY *= 1.23;
    }
    r.PunchingSectionCount = std::clamp(r.PunchingSectionCount, 0, 200);
    if (r.PunchingSectionCount > 0 && r.PunchingSectionTable[r.PunchingSectionCount][3] == 0)
        --r.PunchingSectionCount;
    call(s.ComputeDistributionWidths, m, r);
    call(s.ComputeColumnReinforcement, m, r);
    if (r.ColumnTensionAs < 0)
        r.ColumnTensionAs = 0;
    call(s.DesignUpliftReinforcement, m, r);
    if (r.ShearInsteadOfPunching || r.ShearAtFaceInsteadOfPunching)
        call(s.DesignShear, m, r);
    if (!m.GenerateCombinations)
        for (int k = 1; k <= EditedCollectives; ++k) {
            m.CollectiveHx[k] = r.SavedCollectiveForces[k][1];
            m.CollectiveHy[k] = r.SavedCollectiveForces[k][2];
            m.CollectiveMx[k] = r.SavedCollectiveForces[k][3];
            m.CollectiveMy[k] = r.SavedCollectiveForces[k][4];
        }
    if (m.GenerateCombinations) {
        m.CollectiveN = enteredN;
        m.CollectiveHx = enteredHx;
        m.CollectiveHy = enteredHy;
        m.CollectiveMx = enteredMx;
        m.CollectiveMy = enteredMy;
    }
    out = summaryFor(m, r);
    return true;
}

} // namespace padfooting
