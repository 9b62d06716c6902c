#include "programs/planeframe/design/design_run.h"

#include "programs/planeframe/design/concrete_design.h"
#include "programs/planeframe/design/design_preparation.h"
#include "programs/planeframe/design/steel_checks.h"
#include "programs/planeframe/design/timber_checks.h"
#include "programs/planeframe/model/material_classes.h"

#include "common/core/text_form.h"

namespace planeframe {

void CountSteelMethods(const Model& m, DesignState& d)
{
    d.SteelElasticBarCount = d.SteelPlasticBarCount = 0;
    if (m.SteelBarCount == 0)
        return;
    for (int i = 1; i <= m.barCount(); ++i) {
        if (!hasSteelDesignCode(m, startSectionOf(m, i)))
            continue;
        // Any method other than 1 counts elastic-plastic.
        const bool plastic = m.SteelDesignMethod.inRange(i) && m.SteelDesignMethod(i) != 1;
        ++(plastic ? d.SteelPlasticBarCount : d.SteelElasticBarCount);
    }
}

bool RunDesign(Model& m, const ProfileTable& profiles, DesignState& d, const DesignRunHooks& hooks)
{
    const auto step = [&](const char* name) {
        if (hooks.step)
            hooks.step(name);
    };
    step("LoadTimberStrengths");
    LoadTimberStrengths(m, d);
    // Timber, steel and the maximum utilization run after a calculation of
    // load-case combinations alone.
    const bool combinations = m.CalculationMode == 3;
    const bool steelChecks = combinations && m.SteelBarCount != 0;
    // A start section whose row 30 holds 21.8 or 32.7 is checked
    // elastic-elastic, whatever its material code. In a run that checks
    // steel, a steel bar's method never chosen (a 0 from a file) would be
    // counted elastic-plastic yet checked by neither method, its utilization
    // reading 0: it takes the elastic-elastic start value. Other bars keep
    // what they hold.
    bool markedFreeSteel = false;
    for (int i = 1; i <= m.barCount(); ++i) {
        if (!m.SteelDesignMethod.inRange(i))
            continue;
        Int16& method = m.SteelDesignMethod(i);
        const int section = startSectionOf(m, i);
        if (hasSteelMarker(m, section) || (steelChecks && hasSteelDesignCode(m, section) && method != 1 && method != 2))
            method = 1;
        markedFreeSteel = markedFreeSteel || (countsAsSteel(m, section) && !hasSteelDesignCode(m, section));
    }
    CountSteelMethods(m, d);
    if (m.TimberBarCount > 0 && combinations) {
        step("PrepareLfkDesignData");
        PrepareLfkDesignData(m, d);
    }
    if (hooks.showBusy)
        hooks.showBusy();

    step("AllocateDesignArrays");
    AllocateDesignArrays(m, d);
    step("PrepareDesignSectionValues");
    PrepareDesignSectionValues(m, d);
    step("PrepareBucklingData");
    PrepareBucklingData(m, d);
    step("CopySectionProperties");
    CopySectionProperties(m, d);

    const bool freeSections = m.FreeSectionBarCount != 0 && m.FreeSectionDesignActive;
    // Without design values every free bar would show a utilization of 0.
    if (freeSections && (m.FreeSectionAllowedSigma < 1 || m.FreeSectionAllowedTau < 1)) {
        m.DesignResultsPresent = 0;
        return false;
    }

    if (combinations && m.TimberBarCount != 0) {
        step("CheckTimberStresses");
        CheckTimberStresses(m, d);
        step("CheckTimberBuckling");
        CheckTimberBuckling(m, d);
    }
    if (steelChecks) {
        step("ComputeSteelStresses");
        ComputeSteelStresses(m, d);
        // The count takes codes below 5 alone; a free section marked as steel
        // has no other check, and without this one its utilization would
        // read 0.
        if (d.SteelElasticBarCount > 0 || markedFreeSteel) {
            step("CheckSteelElasticElastic");
            CheckSteelElasticElastic(m, profiles, d);
        }
        if (d.SteelPlasticBarCount > 0) {
            step("CheckSteelElasticPlastic");
            CheckSteelElasticPlastic(m, profiles, d);
        }
        step("CheckSteelBuckling");
        CheckSteelBuckling(m, d);
    }
    if (m.ConcreteBarCount != 0) {
        step("DesignConcreteBending");
        DesignConcreteBending(m, d);
        step("DesignConcreteShear");
        DesignConcreteShear(m, d);
    }
    if (freeSections) {
        step("DesignFreeSections");
        DesignFreeSections(m, d);
    }
    if (combinations && (m.SteelBarCount != 0 || m.TimberBarCount != 0 || freeSections)) {
        step("ComputeMaxUtilization");
        ComputeMaxUtilization(m, d);
    }
    m.DesignResultsPresent = -1;
    return true;
}

bool WriteDesignDataFile(const Model& m, const DesignState& d, const QString& path, QString* error)
{
    using common::Field;
    common::TextWriter w;
    // A double that no step of the run wrote holds no value and goes out as
    // an empty line; singles, combination numbers and system maxima always
    // carry a number.
    const auto num = [&](double v, bool written = true) { w.record({written ? Field::dbl(v) : Field::any(Cell())}); };
    const auto single = [&](float v) { w.record({Field::single(v)}); };
    w.record({Field::boolean(m.DesignResultsPresent != 0)});
    const bool mode3 = m.CalculationMode == 3;
    // Every check, the concrete design too, loops over the combinations of the mode.
    const bool anyCombination = freeSectionCombinationCount(m) > 0;
    const int bars = m.barCount();
    for (int b = 1; b <= bars; ++b) {
        const int s = startSectionOf(m, b);
        const double code = materialCodeOf(m, s);
        // The steel checks run only beside a bar counted as steel: a code 0
        // is counted nowhere, and alone it is checked by nothing.
        const bool counted = countsAsSteel(m, s);
        const bool steel = counted && m.SteelBarCount != 0;
        const bool timber = isTimberCode(code);
        const bool free = code == FreeSectionCode && !counted && m.FreeSectionDesignActive;
        const bool plastic = steel && m.SteelDesignMethod.inRange(b) && m.SteelDesignMethod(b) == 2;
        // A check writes its point values only when it loops over some
        // combination, and a bar maximum only when a point strictly raises it.
        const bool concrete = isConcreteCode(code) && m.ConcreteBarCount != 0 && d.ConcreteBendingDesigned.inRange(b)
            && d.ConcreteBendingDesigned(b) && anyCombination;
        const bool stresses = ((mode3 && (steel || timber)) || free) && anyCombination;
        const bool utilization = ((mode3 && (timber || (steel && !plastic))) || free) && anyCombination;
        const bool plasticChecked = mode3 && plastic && anyCombination;
        for (int p = 0; p <= ResultPoints; ++p) {
            num(d.ReinforcementBottom(b, p), concrete);
            num(d.ReinforcementTop(b, p), concrete);
            single(d.ShearReinforcement(b, p));
            num(d.StressTop(b, p), stresses);
            single(d.StressBottom(b, p));
            single(d.ShearStress(b, p));
            single(d.EquivalentStress(b, p));
            single(d.UtilizationStress(b, p));
            single(d.UtilizationShear(b, p));
            single(d.UtilizationEquivalent(b, p));
            num(d.UtilizationNpl(b, p), plasticChecked);
            num(d.UtilizationMpl(b, p), plasticChecked);
            num(d.UtilizationVpl(b, p), plasticChecked);
            single(d.UtilizationInteraction(b, p));
        }
        for (int c = 1; c <= 3; ++c)
            num(d.ReinforcementBottomSummary(b, c), concrete);
        for (int c = 1; c <= 3; ++c)
            num(d.ReinforcementTopSummary(b, c), concrete);
        single(d.ShearReinforcementEnds(b, 1));
        single(d.ShearReinforcementEnds(b, 2));
        num(d.MaxUtilizationBar(b), mode3 && (steel || timber || free) && d.MaxUtilizationBar(b) != 0);
        single(d.MaxUtilizationBuckling(b));
        num(d.MaxStressTop(b), stresses && d.MaxStressTop(b) != 0);
        num(d.MaxStressBottom(b), stresses && d.MaxStressBottom(b) != 0);
        num(d.MaxTau(b), stresses && d.MaxTau(b) != 0);
        single(d.MaxEquivalentStress(b));
        num(d.MaxStressTopX(b), stresses && d.MaxStressTop(b) != 0);
        num(d.MaxStressBottomX(b), stresses && d.MaxStressBottom(b) != 0);
        num(d.MaxTauX(b), stresses && d.MaxTau(b) != 0);
        single(d.MaxEquivalentStressX(b));
        num(d.MaxUtilizationNpl(b), plasticChecked && d.MaxUtilizationNpl(b) != 0);
        num(d.MaxUtilizationMpl(b), plasticChecked && d.MaxUtilizationMpl(b) != 0);
        num(d.MaxUtilizationVpl(b), plasticChecked && d.MaxUtilizationVpl(b) != 0);
        single(d.MaxUtilizationInteraction(b));
        num(d.MaxUtilizationNplX(b), plasticChecked && d.MaxUtilizationNpl(b) != 0);
        num(d.MaxUtilizationMplX(b), plasticChecked && d.MaxUtilizationMpl(b) != 0);
        num(d.MaxUtilizationVplX(b), plasticChecked && d.MaxUtilizationVpl(b) != 0);
        single(d.MaxUtilizationInteractionX(b));
        num(d.MaxUtilizationStress(b), utilization && d.MaxUtilizationStress(b) != 0);
        num(d.MaxUtilizationShear(b), utilization && d.MaxUtilizationShear(b) != 0);
        single(d.MaxUtilizationEquivalent(b));
        num(d.MaxUtilizationStressX(b), utilization && d.MaxUtilizationStress(b) != 0);
        num(d.MaxUtilizationShearX(b), utilization && d.MaxUtilizationShear(b) != 0);
        single(d.MaxUtilizationEquivalentX(b));
        num(d.GoverningLfkStress(b));
        num(d.GoverningLfkEquivalent(b));
        num(d.GoverningLfkShear(b));
        num(d.GoverningLfkNpl(b));
        num(d.GoverningLfkMpl(b));
        num(d.GoverningLfkVpl(b));
        num(d.GoverningLfkInteraction(b));
    }
    num(d.MaxReinforcementAll);
    num(d.MaxStressTopAll);
    num(d.MaxStressBottomAll);
    num(d.MaxTauAll);
    single(d.MaxEquivalentStressAll);
    num(d.MaxUtilizationBucklingAll);
    num(d.MaxUtilizationStressAll);
    num(d.MaxUtilizationShearAll);
    single(d.MaxUtilizationEquivalentAll);
    num(d.MaxUtilizationNplAll);
    num(d.MaxUtilizationMplAll);
    num(d.MaxUtilizationVplAll);
    num(d.MaxUtilizationInteractionAll);
    single(d.MaxUtilizationAll);
    return w.saveTo(path, error);
}

} // namespace planeframe
