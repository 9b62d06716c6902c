#include "programs/padfooting/app/analysis_steps.h"

#include "programs/padfooting/analysis/collective_pass.h"
#include "programs/padfooting/app/placeholders/analysis_steps.h"

namespace padfooting {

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
        FillCalculationResults(analysis, r);
    };
    s.DesignUpliftReinforcement = [&tables, &analysis](Model& m, CalculationResults& r) {
        // The combination passes do not fill the store yet.
        if (m.GenerateCombinations)
            return;
        DesignUpliftReinforcement(m, tables, analysis);
        FillCalculationResults(analysis, r);
    };
    return s;
}

} // namespace padfooting
