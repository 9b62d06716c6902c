#include "programs/rafterpurlin/analysis/calculation.h"

#include "common/core/timber_strengths.h"
#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <cmath>

namespace rafterpurlin {

namespace {

QString two(double v)
{
    return platform::formatNumber(v, "0.00");
}

// One utilisation label: the unrounded value decides the mark, the ending
// follows the shown number.
ResultLabel etaLabel(const QString& head, double eta, const QString& over, const QString& equal,
    const QString& under, const QString& tail = QString(), double shown = -1)
{
    ResultLabel l;
    if (shown < 0)
        shown = shownEta(eta);
    l.colour = eta > 1.0 ? LabelColour::DarkRed : LabelColour::Black;
    l.text = head + two(shown) + (eta > 1.0 ? over : shown == 1.0 ? equal : under) + tail;
    return l;
}

ResultLabel notPossible(const QString& what)
{
    return {what + QStringLiteral(": Nachweis nicht möglich"), LabelColour::DarkRed};
}

} // namespace

double shownEta(double eta)
{
    return common::shownUtilisation(eta, 2, common::PassingDigits::Cut);
}

double shownBucklingEta(double eta)
{
    return common::shownUtilisation(eta);
}

QString etaEnding(double eta, const QString& over)
{
    if (eta > 1.0)
        return over;
    return shownEta(eta) == 1.0 ? QStringLiteral(" = 1,00") : QStringLiteral(" < 1,00");
}

QString runStopMessage(RunStop stop)
{
    switch (stop) {
    case RunStop::NotPossible: return QStringLiteral("Die Berechnung konnte nicht durchgeführt werden!");
    case RunStop::HingeInLeftCantilever: return QStringLiteral("Gelenk im linken Kragarm unzulässig!");
    case RunStop::HingeInRightCantilever: return QStringLiteral("Gelenk im rechten Kragarm unzulässig!");
    case RunStop::HingeAtEnd: return QStringLiteral("Gelenk am Trägerende unzulässig!");
    case RunStop::HingesTooClose: return QStringLiteral("Gelenke müssen mehr als 0,10m auseinander liegen!");
    case RunStop::Unstable: return kUnstableMessage;
    case RunStop::None:
    case RunStop::NotComputed: break;
    }
    return QString();
}

RunStop checkRunInputs(const Model& m)
{
    const Position& p = m.in;
    // No span, or a span, section or E0,mean of 0, leaves the system without
    // stiffness: the solver finds it unstable and says so. A negative span or
    // section would be solved as a mirrored system whose checks pass on
    // nothing. A negative E0,mean leaves the forces as they are, and a
    // gamma,M not above 0 reaches only the checks that read it: those checks
    // go unmade, the others are made.
    if (p.SpanCount > kMaxSpans)
        return RunStop::NotPossible;
    for (int i = 1; i <= p.SpanCount; ++i)
        if (!p.SpanLength.inRange(i) || !(p.SpanLength(i) >= 0))
            return RunStop::NotPossible;
    if (!(p.SectionWidth >= 0) || !(p.SectionHeight >= 0) || std::isnan(p.E0Mean))
        return RunStop::NotPossible;
    return RunStop::None;
}

RunStop checkHingePositions(const Position& p, double totalLength)
{
    const double left = p.CantileverLeft;
    const double right = p.CantileverRight;
    for (int k = 1; k <= p.HingeCount; ++k) {
        if (!p.HingePosition.inRange(k))
            return RunStop::NotPossible;
        const double x = p.HingePosition(k);
        if (left > 0 && x <= left)
            return RunStop::HingeInLeftCantilever;
        if (right > 0 && x >= totalLength - right)
            return RunStop::HingeInRightCantilever;
        if (left == 0 && x == 0)
            return RunStop::HingeAtEnd;
        if (right == 0 && x == totalLength)
            return RunStop::HingeAtEnd;
        // The computed difference against 0,10 as it stands: hinges typed
        // 0,10 m apart may pass by the last bit.
        for (int j = 1; j <= p.HingeCount; ++j)
            if (j != k && p.HingePosition.inRange(j) && std::abs(x - p.HingePosition(j)) <= kMinHingeDistance)
                return RunStop::HingesTooClose;
    }
    return RunStop::None;
}

RunOutcome runCalculation(Model& m, PurlinRunServices& s)
{
    RunOutcome out;
    m.AnalysisValid = false;
    m.DesignValid = false;
    m.res = Results();
    out.stop = checkRunInputs(m);
    if (out.stop != RunStop::None)
        return out;

    bool complete = true;
    bool failed = false;
    auto stage = [&](StageResult r) {
        if (r == StageResult::NotComputed)
            complete = false;
        else if (r == StageResult::Failed)
            failed = true;
        else if (r == StageResult::Unstable)
            m.SystemUnstable = 1;
    };
    stage(s.DimensionResultArrays(m));
    stage(s.SolveFrame(m));
    if (m.SystemUnstable == 1) {
        out.unstable = true;
        out.stop = RunStop::Unstable;
        return out;
    }
    stage(s.CombineLoadCases(m));
    stage(s.CheckDeflections(m));
    stage(s.CollectSupportForces(m));
    stage(s.DesignCrossSection(m));
    stage(s.CheckBearingPressure(m));
    if (m.in.UpliftCheckOn)
        stage(s.ComputeUpliftForces(m));
    if (m.in.HingeJointType > 1 && m.in.HingeCount > 0)
        stage(s.CheckHingeJoints(m));
    if (m.in.AxialForceNd != 0)
        stage(s.CheckAxialCompression(m));

    // After the solver: a hinge at a cantilever's root is a mechanism, and
    // the solver has said so already.
    out.stop = checkHingePositions(m.in, m.TotalLength);
    if (out.stop != RunStop::None)
        return out;
    if (failed) {
        out.stop = RunStop::NotPossible;
        return out;
    }
    if (!complete) {
        out.stop = RunStop::NotComputed;
        return out;
    }
    m.AnalysisValid = true;
    m.DesignValid = true;
    return out;
}

ResultLabels resetLabels()
{
    ResultLabels l;
    l[4] = {QStringLiteral("Biegung: eta nicht berechnet ! "), LabelColour::Black};
    l[1] = {QStringLiteral("Querkraft: eta nicht berechnet ! "), LabelColour::Black};
    l[3] = {QStringLiteral("Durchbiegung: eta nicht berechnet ! "), LabelColour::Black};
    l[7] = {QStringLiteral("Auflagerpressung: eta nicht berechnet ! "), LabelColour::Black};
    l[8] = {QStringLiteral(" "), LabelColour::Black};
    for (int i : {0, 2, 5, 6})
        l[std::size_t(i)] = {QStringLiteral(" "), LabelColour::Keep};
    return l;
}

ResultLabels resultLabels(const Model& m)
{
    const Results& r = m.res;
    const Position& p = m.in;
    ResultLabels l = resetLabels();
    const QString combination =
        r.CombinationNames.inRange(r.GoverningCombination) ? r.CombinationNames(r.GoverningCombination) : QString();
    l[4] = etaLabel(QStringLiteral("Biegung:  eta = "), r.EtaBending, QStringLiteral(" > 1,00 !!!    LFK="),
        QStringLiteral(" = 1,00    LFK="), QStringLiteral(" < 1,00    LFK="),
        combination + QStringLiteral("    |max.Sigma,d| = ") + two(r.MaxBendingStress) + QStringLiteral(" N/mm²"));
    if (!r.BendingPossible)
        l[4] = notPossible(QStringLiteral("Biegung"));
    l[1] = etaLabel(QStringLiteral("Querkraft:  eta = "), r.EtaShear,
        QStringLiteral(" > 1,00 !!!   |max.Tau,z,d| = "), QStringLiteral(" = 1,00   |max.Tau,z,d| = "),
        QStringLiteral(" < 1,00   |max.Tau,z,d| = "),
        two(r.MaxShearStressZ) + QStringLiteral(" N/mm²") + QStringLiteral("   |max.Tau,y,d| = ")
            + two(r.MaxShearStress) + QStringLiteral(" N/mm²"));
    if (!r.ShearPossible)
        l[1] = notPossible(QStringLiteral("Querkraft"));
    l[7] = etaLabel(QStringLiteral("Auflagerpressung:  max.eta = "), r.EtaBearing, QStringLiteral(" > 1,00 !!!"),
        QStringLiteral(" = 1,00"), QStringLiteral(" < 1,00"));
    if (!r.BearingPossible)
        l[7] = notPossible(QStringLiteral("Auflagerpressung"));
    l[3] = etaLabel(QStringLiteral("Durchbiegung:  max.eta = "), r.EtaDeflection, QStringLiteral(" > 1,00 !!!!!!"),
        QStringLiteral(" = 1,00"), QStringLiteral(" < 1,00"));
    if (!r.DeflectionPossible)
        l[3] = notPossible(QStringLiteral("Durchbiegung"));
    if (p.AxialForceNd > 0)
        l[8] = etaLabel(QStringLiteral("Knicknachweis:  max.eta = "), r.EtaCompression,
            QStringLiteral(" > 1,00 !!!!!!"), QStringLiteral(" = 1,00"), QStringLiteral(" < 1,00"), QString(),
            shownBucklingEta(r.EtaCompression));
    if (p.AxialForceNd > 0 && !r.CompressionPossible)
        l[8] = notPossible(QStringLiteral("Knicknachweis"));
    else if (p.AxialForceNd <= 0)
        l[8] = {QStringLiteral(" "), LabelColour::Keep};
    l[0] = {QStringLiteral("|max.Myd| / |max.Mzd| = ") + two(r.MaxDesignMomentY) + QStringLiteral(" kNm / ")
                + two(r.MaxDesignMomentZ)
                + (r.AccidentalGoverns ? QStringLiteral(" kNm (außergew.LFK)") : QStringLiteral(" kNm (Grundkombination)")),
        LabelColour::Keep};
    l[2] = {QStringLiteral("|max.Vzd| / |max.Vyd| = ") + two(r.MaxDesignShearZ) + QStringLiteral(" kN / ")
                + two(r.MaxDesignShearY)
                + (r.ShearAccidentalGoverns != 0 ? QStringLiteral(" kN (außergew.LFK)")
                                                 : QStringLiteral(" kN (Grundkombination)")),
        LabelColour::Keep};
    l[5] = {QStringLiteral("ext.w,fin Feld = ") + two(r.MaxDeflectionField)
                + QStringLiteral(" cm als resultierende Verformung"),
        LabelColour::Keep};
    if (p.CantileverLeft != 0 || p.CantileverRight != 0)
        l[6] = {QStringLiteral("ext.w,fin Kragarm = ") + two(r.MaxDeflectionCantilever)
                    + QStringLiteral(" cm als resultierende Verformung"),
            LabelColour::Keep};
    else
        l[6] = {QString(), LabelColour::Keep};
    return l;
}

} // namespace rafterpurlin
