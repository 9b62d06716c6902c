/*
 * Supplies the steps of a calculation run as functions that only reset results. The three analysis
 * steps share resetPass and differ in the combination count, 10, 74 or 76.
 */
#include "programs/padfooting/app/placeholders/analysis_steps.h"

namespace padfooting {

void resetPass(Model& m, CalculationResults& r, int combinations)
{
    // Copied before the reset, which would otherwise wipe the saved collective forces as well.
    const CalculationResults before = r;
    r = CalculationResults{};
    r.SavedCollectiveForces = before.SavedCollectiveForces;
    r.CombinationCount = combinations;
    r.BuoyancyMinEta = 1000000;
    r.EccentricityLimitX = m.FootingWidthX / 200;
    r.EccentricityLimitY = m.FootingWidthY / 200;
    r.PunchingPerimeterInside = true;
}

CalculationSteps placeholderSteps()
{
    CalculationSteps s;
    s.AnalyseDesignCollectives = [](Model& m, CalculationResults& r) { resetPass(m, r, 10); };
    s.AnalyseGeneratedCombinations = [](Model& m, CalculationResults& r) { resetPass(m, r, 74); };
    s.AnalyseSnowAccidentCombinations = [](Model& m, CalculationResults& r) { resetPass(m, r, 76); };
    // Clears just the socket values, so the results of the preceding pass remain.
    s.DesignSocket = [](Model&, CalculationResults& r) {
        r.SocketColumnOverloaded = r.SocketEccentricityTooLarge = r.SocketEccentricityTooSmall = false;
        r.SocketHeightInsufficient = r.ColumnTensionInSocket = false;
        r.ColumnRebarRequiredMax[0] = r.ColumnRebarRequiredMax[1] = 0;
    };
    return s;
}

} // namespace padfooting
