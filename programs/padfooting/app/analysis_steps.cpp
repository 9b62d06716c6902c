#include "programs/padfooting/app/analysis_steps.h"

#include "programs/padfooting/analysis/collective_pass.h"
#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/app/placeholders/analysis_steps.h"

namespace padfooting {

namespace {

// What a stability check adds to the summary; the pass filled the rest.
void fillStabilityResults(const AnalysisResults& a, CalculationResults& r)
{
    r.StabilityInsufficient = a.PositionSafetyTooLow;
    r.BuoyancyMinEta = a.BuoyancyMinEta;
    r.EccentricityMaxX = a.MaxStabilityEccentricityX;
    r.EccentricityLimitX = a.AllowableEccentricityX;
    r.EccentricityMaxY = a.MaxStabilityEccentricityY;
    r.EccentricityLimitY = a.AllowableEccentricityY;
}

} // namespace

CalculationSteps calculationSteps(const common::DesignTables& tables, AnalysisResults& analysis)
{
    CalculationSteps s = placeholderSteps();
    s.AnalyseDesignCollectives = [&tables, &analysis](Model& m, CalculationResults& r) {
        resetPass(m, r, 10);
        AnalyseDesignCollectives(m, tables, analysis);
        FillCalculationResults(analysis, r);
    };
    s.CheckStabilityDesignCollectives = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilityDesignCollectives(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.AnalyseGeneratedCombinations = [&tables, &analysis](Model& m, CalculationResults& r) {
        resetPass(m, r, 74);
        AnalyseGeneratedCombinations(m, tables, analysis);
        r.CombinationCount = analysis.CombinationCount;
        FillCalculationResults(analysis, r);
    };
    s.CheckStabilityGeneratedCombinations = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilityGeneratedCombinations(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.AnalyseSnowAccidentCombinations = [&tables, &analysis](Model& m, CalculationResults& r) {
        resetPass(m, r, 76);
        AnalyseSnowAccidentCombinations(m, tables, analysis);
        r.CombinationCount = analysis.CombinationCount;
        FillCalculationResults(analysis, r);
    };
    s.CheckStabilitySnowAccidentCombinations = [&analysis](Model& m, CalculationResults& r) {
        CheckStabilitySnowAccidentCombinations(m, analysis);
        fillStabilityResults(analysis, r);
    };
    s.DesignUpliftReinforcement = [&tables, &analysis](Model& m, CalculationResults&) {
        DesignUpliftReinforcement(m, tables, analysis);
    };
    return s;
}

} // namespace padfooting
