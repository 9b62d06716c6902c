/*
 * Drives the calculation stages over the model and turns the results into nine label texts with
 * colours. runCalculation() folds the stages' outcomes into one end state, while resultLabels()
 * reads the results and switches the run worked with. resultLabels() starts from resetLabels(), so
 * a label it does not set keeps its reset text and colour. Both use the same label positions,
 * which must therefore change together.
 */
#include "programs/contrafter/analysis/calculation.h"

#include "programs/contrafter/analysis/rafter_model.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

namespace contrafter {

namespace {

QString two(double v)
{
    return platform::formatNumber(v, "0.00");
}

// The mark of a utilisation: the unrounded value against exactly 1.
QString mark(double eta, const QString& over, const QString& equal, const QString& under)
{
    // A value of 1.0004 counts as over, whatever the printed digits show.
    return eta > 1.0 ? over : eta == 1.0 ? equal : under;
}

// Exactly 1 stays black, in step with mark(), which puts its exclamation marks only above 1.
LabelColour colourOf(double eta)
{
    return eta > 1.0 ? LabelColour::DarkRed : LabelColour::Black;
}

QString combination(const Model& m, int k)
{
    const auto& names = m.res.CombinationNames;
    // An index outside the names gives an empty text, so the label then ends its mark with "LFK="
    // and no name.
    return names.inRange(k) ? names(k) : QString();
}

} // namespace

RunEnd runCalculation(Model& m, RunServices& services)
{
    const Position& p = m.in;
    // Cleared before the first stage, so results of an earlier run do not count as valid while
    // this one works.
    m.AnalysisValid = false;
    m.SystemUnstable = 0;
    DimensionResultArrays(m);
    bool complete = true;
    bool unstable = false;
    // Outcomes are only collected here: an unstable or unavailable stage does not stop the ones
    // after it.
    auto stage = [&](StageResult r) {
        if (r == StageResult::NotComputed)
            complete = false;
        else if (r == StageResult::Unstable)
            unstable = true;
    };
    stage(services.SolveFrame(m));
    stage(services.CombineLoadCases(m));
    // A stage left out by its switch does not touch the flags, so a run without fire design can
    // still end as Calculated.
    if (p.FireDesignOn)
        stage(services.CombineFireSituation(m));
    stage(services.CheckDeflections(m));
    stage(services.CollectSupportForces(m));
    stage(services.DesignCrossSection(m));
    if (p.FireDesignOn)
        stage(services.DesignFireResistance(m));
    if (p.BearingCheckOn) {
        stage(services.CombineBearingForces(m));
        stage(services.CheckBearingPressure(m));
    }
    if (p.UpliftCheckOn.isOn())
        stage(services.ComputeUpliftForces(m));
    // Instability outranks a missing stage: with both flags set the run ends as Unstable.
    if (unstable) {
        m.SystemUnstable = 1;
        m.AnalysisValid = false;
        return RunEnd::Unstable;
    }
    m.AnalysisValid = true;
    // AnalysisValid is true for both ends, so only the return value tells a caller that a stage
    // was not computed.
    return complete ? RunEnd::Calculated : RunEnd::NotComputed;
}

ResultLabels resetLabels()
{
    ResultLabels l;
    for (ResultLabel& x : l)
        x.text = QStringLiteral(" ");
    // The five labels that can turn dark red go back to black; the other four stay at Keep.
    for (int i : {4, 1, 3, 7, 8})
        l[std::size_t(i)].colour = LabelColour::Black;
    // These three belong to checks that run without a switch. Fire and bearing, labels 7 and 8,
    // stay at a single blank, as they may be switched off.
    l[4].text = QStringLiteral("M + N Feld : eta nicht berechnet ! ");
    l[1].text = QStringLiteral("M + N Stütze : eta nicht berechnet ! ");
    l[3].text = QStringLiteral("Durchbiegung: eta nicht berechnet ! ");
    return l;
}

ResultLabels resultLabels(const Model& m)
{
    const Results& r = m.res;
    const Position& p = m.in;
    ResultLabels l = resetLabels();
    const QString over = QStringLiteral(" > 1,00 !!!    LFK=");
    const QString equal = QStringLiteral(" = 1,00    LFK=");
    const QString under = QStringLiteral(" < 1,00    LFK=");
    // With an eta of 1.2 the text carries " > 1,00 !!!    LFK=" and the combination's name, and
    // the colour below becomes dark red.
    l[4].text = QStringLiteral("Md + Nd Feld   :  eta = ") + common::utilisationText(r.EtaBending)
        + mark(r.EtaBending, over, equal, under) + combination(m, r.GoverningCombinationField)
        + QStringLiteral("    |max.Sigma,d| = ") + two(r.MaxBendingStressField) + QStringLiteral(" N/mm²");
    if (p.LateralBucklingCheckOn)
        l[4].text += QStringLiteral("    (inkl. Kippen)");
    l[4].colour = colourOf(r.EtaBending);
    // Comes after the text and colour above because it replaces both, including the note on
    // lateral buckling.
    if (!r.FieldCheckPossible) {
        l[4].text = QStringLiteral("Md + Nd Feld   :  kein Nachweis möglich!");
        l[4].colour = LabelColour::DarkRed;
    }
    l[1].text = QStringLiteral("Md + Nd Stütze :  eta = ") + common::utilisationText(r.EtaBendingSupport)
        + mark(r.EtaBendingSupport, over, equal, under) + combination(m, r.GoverningCombinationSupport)
        + QStringLiteral("    |max.Sigma,d| = ") + two(r.MaxBendingStressSupport) + QStringLiteral(" N/mm²");
    l[1].colour = colourOf(r.EtaBendingSupport);
    if (!r.SupportCheckPossible) {
        l[1].text = QStringLiteral("Md + Nd Stütze :  kein Nachweis möglich!");
        l[1].colour = LabelColour::DarkRed;
    }
    // The deflection marks carry no "LFK=", since no combination is named here.
    l[3].text = QStringLiteral("Durchbiegung :  max.eta = ") + common::utilisationText(r.EtaDeflection)
        + mark(r.EtaDeflection, QStringLiteral(" > 1,00 !!!!!!"), QStringLiteral(" = 1,00"), QStringLiteral(" < 1,00"));
    l[3].colour = colourOf(r.EtaDeflection);
    if (!r.DeflectionCheckPossible) {
        l[3].text = QStringLiteral("Durchbiegung :  kein Nachweis möglich!");
        l[3].colour = LabelColour::DarkRed;
    }
    l[0].text = QStringLiteral("Md,S / Nd,S = ") + two(r.DesignMomentSupport) + QStringLiteral(" / ")
        + two(r.DesignNormalForceSupport)
        + (r.AccidentalGovernsSupport ? QStringLiteral(" (Stütze) --> außergew.LFK")
                                      : QStringLiteral(" (Stütze) --> Grundkombination"));
    l[2].text = QStringLiteral("Md,F / Nd,F = ") + two(r.DesignMomentField) + QStringLiteral(" / ")
        + two(r.DesignNormalForceField)
        + (r.AccidentalGovernsField ? QStringLiteral(" (Feld) --> außergew.LFK")
                                    : QStringLiteral(" (Feld) --> Grundkombination"));
    l[5].text = QStringLiteral("ext.w,fin Feld = ") + two(r.FinalDeflectionField) + QStringLiteral(" cm (quasi-ständig)");
    // One cantilever on either side is enough for this line; without any, the reset blank gives
    // way to an empty text.
    l[6].text = p.CantileverLeft != 0 || p.CantileverRight != 0
        ? QStringLiteral("ext.w,fin Kragarm = ") + two(r.FinalDeflectionCantilever) + QStringLiteral(" cm (quasi-ständig)")
        : QString();
    const QString over3 = QStringLiteral(" > 1,00 !!!");
    const QString equal3 = QStringLiteral(" = 1,00");
    const QString under3 = QStringLiteral(" < 1,00");
    if (p.FireDesignOn) {
        // Burning through is tested first, so its message wins even when the check is also marked
        // as not possible.
        if (r.FireBurnsThrough != 0) {
            l[7].text = QStringLiteral("Brandbemessung nicht möglich, Sparren brennt komplett ab!");
            l[7].colour = LabelColour::DarkRed;
        } else if (!r.FireCheckPossible) {
            l[7].text = QStringLiteral("Brandbemessung :  kein Nachweis möglich!");
            l[7].colour = LabelColour::DarkRed;
        } else {
            l[7].text = QStringLiteral("Brandbemessung :  max.eta = ") + common::utilisationText(r.EtaFire)
                + mark(r.EtaFire, over3, equal3, under3);
            l[7].colour = colourOf(r.EtaFire);
        }
    }
    // With the bearing check off neither branch applies, and label 8 keeps its blank.
    if (p.BearingCheckOn && !r.BearingCheckPossible) {
        l[8].text = QStringLiteral("Auflagerpressung :  kein Nachweis möglich!");
        l[8].colour = LabelColour::DarkRed;
    } else if (p.BearingCheckOn) {
        l[8].text = QStringLiteral("Auflagerpressung :  max.eta = ") + common::utilisationText(r.EtaBearing)
            + mark(r.EtaBearing, over3, equal3, under3);
        l[8].colour = colourOf(r.EtaBearing);
    }
    return l;
}

} // namespace contrafter
