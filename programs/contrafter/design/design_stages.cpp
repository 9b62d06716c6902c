/*
 * Runs the stages of one calculation on a shared Model and hands their values on to the result
 * lines. SolveFrame stands apart: it reports an unstable system and publishes nothing. The other
 * stages go through run, which calls the free function of the same name and then copies the design
 * values into m.res, so the results are brought up to date stage by stage. The stages exchange
 * data through the Model alone, so they depend on the order in which the caller runs them.
 */
#include "programs/contrafter/design/design_stages.h"

#include "programs/contrafter/analysis/solver.h"
#include "programs/contrafter/design/bearing.h"
#include "programs/contrafter/design/combinations.h"
#include "programs/contrafter/design/cross_section.h"
#include "programs/contrafter/design/deflection_checks.h"
#include "programs/contrafter/design/fire.h"
#include "programs/contrafter/design/support_forces.h"
#include "programs/contrafter/design/uplift.h"

#include <exception>

namespace contrafter {

namespace {

// A stage that fails leaves what it wrote and the next one runs.
template <typename F>
StageResult run(Model& m, F&& f)
{
    // Only exceptions derived from std::exception end here; anything else thrown leaves run before
    // the results are published.
    try {
        f(m);
    } catch (const std::exception&) {
    }
    // Reached after a failure too, so the result lines then show what the stage wrote before it
    // threw.
    publishResults(m);
    // Done is returned after an exception as well, so the caller cannot tell a failed stage by
    // this value.
    return StageResult::Done;
}

} // namespace

StageResult DesignStages::SolveFrame(Model& m)
{
    // The namespace is needed: without it the name would find this method and call it again
    // without end.
    contrafter::SolveFrame(m);
    // No run here, so an exception of the solver reaches the caller.
    return m.SystemUnstable == 1 ? StageResult::Unstable : StageResult::Done;
}

StageResult DesignStages::CombineLoadCases(Model& m) { return run(m, contrafter::CombineLoadCases); }
StageResult DesignStages::CombineFireSituation(Model& m) { return run(m, contrafter::CombineFireSituation); }
StageResult DesignStages::CheckDeflections(Model& m) { return run(m, contrafter::CheckDeflections); }
StageResult DesignStages::CollectSupportForces(Model& m) { return run(m, contrafter::CollectSupportForces); }
StageResult DesignStages::DesignCrossSection(Model& m) { return run(m, contrafter::DesignCrossSection); }
StageResult DesignStages::DesignFireResistance(Model& m) { return run(m, contrafter::DesignFireResistance); }
StageResult DesignStages::CombineBearingForces(Model& m) { return run(m, contrafter::CombineBearingForces); }
StageResult DesignStages::CheckBearingPressure(Model& m) { return run(m, contrafter::CheckBearingPressure); }
StageResult DesignStages::ComputeUpliftForces(Model& m) { return run(m, contrafter::ComputeUpliftForces); }

// Copies the whole set each time, whichever stage has just run. Values of stages still to come are
// therefore passed on as they stand in m.design.
void publishResults(Model& m)
{
    const DesignResults& d = m.design;
    Results& r = m.res;
    // The loop follows the bounds of the target. A name the design does not hold becomes empty, so
    // none of an earlier run stays behind.
    for (int c = r.CombinationNames.lbound(); c <= r.CombinationNames.ubound(); ++c)
        r.CombinationNames(c) = d.CombinationNames.inRange(c) ? d.CombinationNames(c) : QString();
    r.GoverningCombinationField = Int16(d.GoverningFieldCombination);
    r.GoverningCombinationSupport = d.GoverningSupportCombination;
    r.DesignMomentField = d.GoverningFieldMoment;
    r.DesignNormalForceField = d.GoverningFieldNormalForce;
    r.DesignMomentSupport = d.GoverningSupportMoment;
    r.DesignNormalForceSupport = d.GoverningSupportNormalForce;
    r.AccidentalGovernsField = d.FieldAccidental;
    r.AccidentalGovernsSupport = d.SupportAccidental;
    r.EtaBending = d.EtaBending;
    // An empty note means that nothing prevented the check.
    r.FieldCheckPossible = d.FieldNotPossible.isEmpty();
    r.EtaBendingSupport = d.EtaSupport;
    r.MaxBendingStressField = d.StressSumField;
    r.MaxBendingStressSupport = d.StressSumSupport;
    r.SupportCheckPossible = d.SupportCheckPossible;
    r.EtaDeflection = d.EtaDeflection;
    r.DeflectionCheckPossible = d.DeflectionCheckPossible;
    r.FinalDeflectionField = d.SpanDeflFin;
    r.FinalDeflectionCantilever = d.CantileverDeflFin;
    // After a burn-through the fire stage leaves utilisation 0 and both fire checks marked
    // possible, so this value must be read together with the next two.
    r.FireBurnsThrough = d.SectionBurntThrough;
    r.EtaFire = d.EtaFireMax;
    r.FireCheckPossible = d.FireBendingCheckPossible && d.FireShearCheckPossible;
    r.EtaBearing = d.EtaBearing;
    r.BearingCheckPossible = d.BearingCheckPossible;
}

} // namespace contrafter
