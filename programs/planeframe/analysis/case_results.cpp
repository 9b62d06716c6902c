/*
 * Each method hands the run's Analysis, and the slot where there is one, to the free function of
 * the same name in the namespace, so the results travel through the Analysis and not through this
 * object. The last function bundles one shared instance of each service for a run.
 */
#include "programs/planeframe/analysis/case_results.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/deflection_lines.h"
#include "programs/planeframe/analysis/end_forces.h"
#include "programs/planeframe/analysis/force_lines.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/soil_pressure.h"
#include "programs/planeframe/analysis/sub_bar_generation.h"
#include "programs/planeframe/analysis/sub_bar_results.h"
#include "programs/planeframe/analysis/support_reactions.h"

namespace planeframe {

void CaseResults::ComputeBarEndDisplacements(Analysis& a, Int16 slot)
{
    // The qualifier is needed: inside the class the plain name finds this method first, which
    // would call itself without end.
    planeframe::ComputeBarEndDisplacements(a, slot);
}

void CaseResults::ComputeBarEndForces(Analysis& a, Int16 slot)
{
    planeframe::ComputeBarEndForces(a, slot);
}

void CaseResults::ComputeSupportReactions(Analysis& a, Int16 slot)
{
    planeframe::ComputeSupportReactions(a, slot);
}

void CaseResults::ComputeInternalForceLines(Analysis& a, Int16 slot)
{
    planeframe::ComputeInternalForceLines(a, slot);
}

// Needs the end displacements and end forces of the same slot first; the end displacements are
// kept without a slot index, so another slot's would be used unnoticed.
void CaseResults::ComputeDeflectionLines(Analysis& a, Int16 slot)
{
    planeframe::ComputeDeflectionLines(a, slot);
}

void CaseResults::MapHaunchSubBarResults(Analysis& a)
{
    planeframe::MapHaunchSubBarResults(a);
}

void CaseResults::MapBeddedSubBarResults(Analysis& a)
{
    planeframe::MapBeddedSubBarResults(a);
}

void CaseResults::ComputeSoilPressureLines(Analysis& a)
{
    planeframe::ComputeSoilPressureLines(a);
}

void CaseResults::ComputeBarSummaryValues(Analysis& a)
{
    planeframe::ComputeBarSummaryValues(a);
}

RunServices standardRunServices()
{
    // None holds state, so one of each serves every run.
    static CaseResults results;
    static LfkCombinations combinations;
    static SubBarStages subBars;
    // Only addresses are handed out; the statics live until the program ends, so the receiver must
    // not delete them.
    return RunServices{&results, &combinations, &subBars};
}

} // namespace planeframe
