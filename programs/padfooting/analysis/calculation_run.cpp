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

    // A combination pass works in the collective arrays. Collective 1 is the
    // one the design-load mode takes back from its boxes, so its entered
    // forces come back after the design steps; the others keep the pass's.
    const double entered[] = {m.CollectiveN[1], m.CollectiveHx[1], m.CollectiveHy[1], m.CollectiveMx[1],
                              m.CollectiveMy[1]};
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
        m.CollectiveN[1] = entered[0];
        m.CollectiveHx[1] = entered[1];
        m.CollectiveHy[1] = entered[2];
        m.CollectiveMx[1] = entered[3];
        m.CollectiveMy[1] = entered[4];
    }
    out = summaryFor(m, r);
    return true;
}

} // namespace padfooting
