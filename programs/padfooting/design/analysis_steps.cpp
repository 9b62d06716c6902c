/*
 * Binds the calculation's analysis and design functions into a set of steps that share one
 * analysis and one design result. An analysis step clears the summary and fills it; the matching
 * stability step then adds its findings without clearing. The design steps read what those left
 * behind, and shear, distribution widths and the bar summary also read the punching results, so
 * punching has to run before them. Details stay in the shared results, while the summary receives
 * the values copied out here.
 */
#include "programs/padfooting/design/analysis_steps.h"

#include "programs/padfooting/analysis/collective_pass.h"
#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/design/column_connection.h"
#include "programs/padfooting/design/punching.h"
#include "programs/padfooting/design/reinforcement_choice.h"
#include "programs/padfooting/design/shear.h"
#include "programs/padfooting/design/socket.h"

namespace padfooting {

namespace {

// What a stability check adds to the summary; the pass filled the rest.
void fillStabilityResults(const AnalysisResults& a, CalculationResults& r)
{
    // Overwrites the start values from resetPass, so it must run after the pass; a reset
    // afterwards would drop the stability findings.
    r.StabilityInsufficient = a.PositionSafetyTooLow;
    r.BuoyancyMinEta = a.BuoyancyMinEta;
    r.EccentricityMaxX = a.MaxStabilityEccentricityX;
    r.EccentricityLimitX = a.AllowableEccentricityX;
    r.EccentricityMaxY = a.MaxStabilityEccentricityY;
    r.EccentricityLimitY = a.AllowableEccentricityY;
}

} // namespace

void resetPass(Model& m, CalculationResults& r, int combinations)
{
    // The copy must be taken before the summary is cleared, as the saved collective forces are the
    // one thing carried over from it.
    const CalculationResults before = r;
    r = CalculationResults{};
    r.SavedCollectiveForces = before.SavedCollectiveForces;
    r.CombinationCount = combinations;
    // Starts high, so that a summary without a stability result does not read as a low buoyancy
    // safety.
    r.BuoyancyMinEta = 1000000;
    // Half the footing width, turned from cm into m: 250 cm gives 1.25.
    r.EccentricityLimitX = m.FootingWidthX / 200;
    r.EccentricityLimitY = m.FootingWidthY / 200;
    r.PunchingPerimeterInside = true;
}

CalculationSteps calculationSteps(const common::DesignTables& tables, AnalysisResults& analysis,
                                  DesignResults& design)
{
    CalculationSteps s;
    s.AnalyseDesignCollectives = [&tables, &analysis](Model& m, CalculationResults& r) {
        // The count of 10 stays as set here; the two generated passes replace theirs with the
        // number the analysis reports.
        resetPass(m, r, 10);
        AnalyseDesignCollectives(m, tables, analysis);
        FillCalculationResults(analysis, r);
    };
    s.CheckStabilityDesignCollectives = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilityDesignCollectives(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.AnalyseGeneratedCombinations = [&tables, &analysis](Model& m, CalculationResults& r) {
        // The 74 is only a start value. With accidental snow the list is longer, and the analysis
        // count taken over below tells how many entries are valid.
        resetPass(m, r, 74);
        AnalyseGeneratedCombinations(m, tables, analysis);
        r.CombinationCount = analysis.CombinationCount;
        FillCalculationResults(analysis, r);
    };
    // Works on the analysis left by the generated pass; nothing is analysed again here.
    s.CheckStabilityGeneratedCombinations = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilityGeneratedCombinations(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.AnalyseSnowAccidentCombinations = [&tables, &analysis](Model& m, CalculationResults& r) {
        // The 40 is replaced in the same way as soon as the analysis has set its own count.
        resetPass(m, r, 40);
        AnalyseSnowAccidentCombinations(m, tables, analysis);
        r.CombinationCount = analysis.CombinationCount;
        FillCalculationResults(analysis, r);
    };
    s.CheckStabilitySnowAccidentCombinations = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilitySnowAccidentCombinations(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.DesignPunchingShear = [&analysis, &design](Model& m, CalculationResults& r) {
        // Comes before the loop below, so for generated loads the column forces written there are
        // the ones the punching design finds in CollectiveN. The loop changes the model itself,
        // not a copy.
        FormPunchingDesignN(m, analysis);
        // The collectives take the column's own design forces of the
        // persistent list, without the loads standing on the footing.
        if (m.GenerateCombinations)
            for (int k = 1; k <= PersistentCombinations; ++k)
                m.CollectiveN[k] = analysis.StandardColumnN[k];
        // Either finding of the earlier steps sets the flag, so the analysis and its stability
        // check must have filled the summary by now.
        DesignPunchingShear(m, analysis, r.GapingJointExceeded || r.StabilityInsufficient, design.punching);
        fillPunchingSummary(design.punching, r);
    };
    s.ComputeDistributionWidths = [&design](Model& m, CalculationResults& r) {
        // The run has trimmed the row counter; the widths read the last complete row.
        design.punching.check.rowCount = r.PunchingSectionCount;
        ComputeDistributionWidths(m, design.punching, design.LoadedAreaWidthX, design.LoadedAreaWidthY);
    };
    s.ComputeColumnReinforcement = [&analysis, &design](Model& m, CalculationResults& r) {
        // The whole result is replaced on each run; the summary takes only the tension steel from
        // it.
        design.column = ComputeColumnReinforcement(m, analysis);
        r.ColumnTensionAs = design.column.tensionAs;
    };
    s.DesignShear = [&analysis, &design](Model& m, CalculationResults& r) {
        // Whether the shear section is active was settled by the punching design.
        DesignShear(m, analysis, design.punching.shearSectionActive, r.StabilityInsufficient, design.shear);
        fillShearSummary(design.shear, r);
    };
    s.DesignSocket = [&tables, &analysis, &design](Model& m, CalculationResults& r) {
        // A reference, so that the details stay in the design results for later readers while the
        // flags below go to the summary.
        SocketResults& k = design.socket;
        DesignSocket(m, analysis, tables, k);
        r.SocketColumnOverloaded = k.columnOverloaded;
        r.SocketEccentricityTooLarge = k.largeEccentricityHint;
        r.SocketEccentricityTooSmall = k.smallEccentricityEverywhere;
        r.SocketHeightInsufficient = k.socketHeightInsufficient;
        r.ColumnTensionInSocket = k.smoothSocketTension;
        r.RequiredSocketHeight = k.requiredSocketHeight;
        // The socket results count the two maxima from 1, the summary array from 0.
        r.ColumnRebarRequiredMax[0] = float(k.maxColumnAsTension[1]);
        r.ColumnRebarRequiredMax[1] = float(k.maxColumnAsTension[2]);
    };
    s.SumChosenReinforcement = [&design](Model& m, CalculationResults&) {
        // The raised flag counts only if punching was checked at all.
        const bool raised = design.punching.checked && design.punching.check.longitudinalRaised;
        design.chosen = SumChosenReinforcement(m, raised, design.SocketBarAreas);
    };
    s.DesignUpliftReinforcement = [&tables, &analysis](Model& m, CalculationResults&) {
        DesignUpliftReinforcement(m, tables, analysis);
    };
    return s;
}

} // namespace padfooting
