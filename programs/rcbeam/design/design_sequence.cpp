/*
 * Runs the beam design for one command and gathers the messages to show with it. The analysis is
 * renewed where it is out of date; bending, shear, crack, joint and flange checks then follow, all
 * writing to the same results, where the crack check reads the steel that bending left. The member
 * size last worked on is copied back to the model. At the end the command decides which warnings
 * count against it, and proceed stays false unless a branch sets it.
 */
#include "programs/rcbeam/design/design_sequence.h"

#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/joint.h"
#include "programs/rcbeam/design/serviceability.h"
#include "programs/rcbeam/design/shear.h"

namespace rcbeam {

namespace {
// Concrete classes above 9 pass without a look at the kd table. For the others a table with fewer
// rows than KdTableLimitRow, such as an empty one, refuses the bending design.
bool tablesUsable(const Model& m)
{
    const auto& t = m.designTables;
    return m.ConcreteClass > 9 || t.kd.rows() >= common::KdTableLimitRow;
}
} // namespace

DesignOutcome ReportDesignFlags(const Model& m, const DesignResults& d)
{
    DesignOutcome o;
    const QString hint = QStringLiteral("Hinweis");
    // The table is tested here as well, so the answer holds even if the flag was not set
    // beforehand.
    if (d.BendingDesignImpossible || !tablesUsable(m)) {
        o.messages.push_back(
            {QStringLiteral("Biegebemessung nicht möglich, bitte Querschnittsabmessungen oder Betongüte ändern!"),
             QStringLiteral("Fehler"), true});
        return o;
    }
    if (d.ReinforcementRatioExceeded)
        o.messages.push_back({QStringLiteral("An mindestens einer Stelle des Trägers ist der zulässige "
                                             "Bewehrungsgehalt überschritten --> Mue > 8%!"),
                              hint});
    if (d.StrutCapacityExceeded)
        o.messages.push_back({QStringLiteral("An mindestens einer Stelle des Trägers ist die Tragfähigkeit der "
                                             "Druckstrebe VRd,max überschritten!"),
                              hint});
    if (d.JointStrutCapacityExceeded)
        o.messages.push_back({QStringLiteral("An mindestens einer Stelle des Trägers ist die Tragfähigkeit der "
                                             "Druckstrebe vRd,max in der Verbundfuge überschritten!"),
                              hint});
    o.proceed = true;
    return o;
}

DesignOutcome RunDesignSequence(Model& m, AnalysisState& s, DesignResults& d, DesignCommand command,
                                const std::function<void()>& transferSystemInput,
                                const std::function<void()>& transferInput)
{
    DesignOutcome o;
    const QString hint = QStringLiteral("Hinweis");
    // The chosen steel sums are renewed before the load test, so they are current even when the
    // command ends there.
    if (command == DesignCommand::Choice)
        ComputeChosenReinforcement(m);
    const bool loaded
        = m.LoadCount != 0 || m.CantileverLoadCount != 0 || m.BeamLoadG != 0 || m.BeamLoadQ != 0 || m.SelfWeightOn != 0;
    if (!loaded) {
        DesignMessage none{QStringLiteral("Es wurde noch keine Belastung eingegeben!"), hint};
        none.warning = true;
        o.messages.push_back(none);
        return o;
    }
    if (!m.AnalysisCurrent)
        RunBeamAnalysis(m, s, transferInput);
    if (transferSystemInput)
        transferSystemInput();
    const BeamResults& r = s.run.results;
    const Envelopes& e = s.run.envelopes;
    DesignBending(m, r, e, d);
    m.DesignWorkHeight = d.SectionHeight;
    m.DesignWorkWidth = d.SectionWidth;
    s.DesignAborted = d.DesignAborted;
    // A stopped bending design is reported; the later checks run all the same.
    const bool aborted = d.DesignAborted == 1;
    if (aborted) {
        // Forces a new analysis at the next command instead of reusing this one.
        m.AnalysisCurrent = 0;
        DesignMessage g{GeometryStopMessage(), hint};
        g.warning = true;
        o.messages.push_back(g);
    }
    const bool refused = !tablesUsable(m);
    // Stored in the results so that later readers of the flag see the refusal, not only this
    // function.
    if (refused)
        d.BendingDesignImpossible = true;
    DesignShear(m, r, e, d);
    CheckCrackControl(m, e, d);
    if (m.CheckJoint) {
        if (m.SectionType == 1)
            DesignJointShearBeam(m, r, e, d);
        else
            DesignJointShearPlate(m, r, e, d);
    }
    if (m.HasTSection && m.CheckFlangeShear)
        DesignFlangeShear(m, r, e, d);
    // The joint check overwrites SectionHeight and SectionWidth member by member, so they are
    // copied again. After a stopped plate check they are the sizes of the failing member.
    m.DesignWorkHeight = d.SectionHeight;
    m.DesignWorkWidth = d.SectionWidth;
    if (d.JointCheckAborted == 1) {
        DesignMessage j{d.JointAbortMessage, hint};
        j.warning = true;
        o.messages.push_back(j);
    }

    const DesignMessage notPossible{
        QStringLiteral("Biegebemessung nicht möglich, bitte Querschnittsabmessungen oder Betongüte ändern!"),
        QStringLiteral("Fehler"), true};
    if (command == DesignCommand::Choice) {
        // The geometry warning is already in the list, so no second message is added for the
        // stopped bending design.
        if (aborted)
            return o;
        if (refused) {
            o.messages.push_back(notPossible);
            return o;
        }
        o.proceed = d.JointCheckAborted != 1;
        return o;
    }
    // These two commands open whatever the result flags say; only the warnings gathered so far go
    // with them.
    if (command == DesignCommand::ShearGraphic || command == DesignCommand::LimitValues) {
        o.proceed = true;
        return o;
    }
    const DesignOutcome flags = ReportDesignFlags(m, d);
    o.messages.insert(o.messages.end(), flags.messages.begin(), flags.messages.end());
    if (!flags.proceed)
        return o;
    // SteelLine also gets this far but leaves the chosen sums as they are.
    if (command == DesignCommand::Print || command == DesignCommand::ResultView)
        ComputeChosenReinforcement(m);
    o.proceed = true;
    return o;
}

} // namespace rcbeam
