/*
 * Runs one column calculation from emptied result lines to the sill-pressure line. RunCalculation
 * calls the steps through the CalculationSteps interface, and results pass from step to step
 * through the Model, so the order of the calls matters. System, head restraint and head-only hold
 * decide which load sets get field lines, which get cantilever lines and which variant of a check
 * runs.
 */
#include "programs/timbercolumn/analysis/calculation_run.h"
#include "programs/timbercolumn/analysis/column_analysis.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <cmath>

namespace timbercolumn {

namespace {

constexpr int kPoints = 500;

// Forms the fixed-end forces of the whole range before the first force line is computed; first and
// last both belong to the range.
void fieldSets(Model& m, CalculationSteps& s, int first, int last)
{
    for (int set = first; set <= last; ++set)
        s.ComputeFixedEndForces(m, set);
    for (int set = first; set <= last; ++set)
        s.ComputeFieldForceLines(m, 1, kPoints, set);
}

void cantileverSets(Model& m, CalculationSteps& s, int first, int last)
{
    for (int set = first; set <= last; ++set)
        s.ComputeCantileverForceLines(m, 1, set);
    for (int set = first; set <= last; ++set)
        s.ComputeCantileverReactions(m, set);
}

} // namespace

void setDesignCaseTexts(Model& m)
{
    static const char* texts[] = {"Bemessung nicht möglich", "Bemessung für zentrische Zugkraft",
                                  "Bemessung für zentrische Druckkraft", "Bemessung für Zugkraft + Biegung",
                                  "Bemessung für Druckkraft + Biegung", "Bemessung für reine Biegung"};
    // All entries are emptied first, so those without a text stay empty. The model counts design
    // cases from 1, the table from 0.
    for (QString& t : m.DesignCaseTexts)
        t.clear();
    for (int i = 1; i <= 6; ++i)
        m.DesignCaseTexts[std::size_t(i)] = QString::fromUtf8(texts[i - 1]);
}

double shownEta(double eta)
{
    return common::shownUtilisation(eta, 2, common::PassingDigits::Cut);
}

QString sillPressureLine(double eta, bool accidentalGoverns, bool* red)
{
    QString line = QStringLiteral("|  Querpressung: Ausnutzung eta = ") + platform::formatNumber(shownEta(eta), "0.00");
    // The verdict takes the uncut eta: 1.004 prints "1,00 > 1,00 !!!" and turns the line red,
    // while 0.996 prints "0,99 < 1,00".
    const bool over = eta > 1;
    if (over)
        line += QStringLiteral(" > 1,00 !!!");
    else if (eta == 1)
        line += QStringLiteral(" = 1,00");
    else
        line += QStringLiteral(" < 1,00");
    if (accidentalGoverns)
        line += QStringLiteral(" (außergew. LFK)");
    if (red)
        *red = over;
    return line;
}

void RunCalculation(Model& m, CalculationSteps& s)
{
    for (QString& line : m.ResultLines)
        line.clear();
    m.ResultLineRed.fill(false);
    s.InitAnalysisArrays(m);
    setDesignCaseTexts(m);
    s.BuildLoadSets(m);
    if (m.SystemKind == 1 || m.SystemKind == 4) {
        fieldSets(m, s, 1, kLoadSets);
    } else if (m.SystemKind == 2 && !m.HeldAtHeadOnly) {
        // Without the head-only hold both directions get cantilever lines, whatever the restraint;
        // the restraint then acts through the choice of check below.
        cantileverSets(m, s, 1, kLoadSets);
    } else if (m.SystemKind == 2 && m.HeadRestraint == 2) {
        // Held in y at the head: the loads in y span between foot and head.
        fieldSets(m, s, 1, 4);
        cantileverSets(m, s, 5, 8);
    } else if (m.SystemKind == 2 && m.HeadRestraint == 3) {
        fieldSets(m, s, 5, 8);
        cantileverSets(m, s, 1, 4);
    }
    s.CollectSupportReactions(m);
    // The fire combinations read the moment lines in the grouping that the load combinations leave
    // behind, so these two calls keep their order.
    s.BuildLoadCombinations(m);
    s.BuildFireCombinations(m);
    s.PrepareDesignParameters(m);
    // With the head-only hold the held direction has field lines of its own, so restraints 2 and 3
    // take the same check as a free head. A restraint outside 1 to 3 runs no check.
    auto byRestraint = [&](auto free, auto heldInY, auto heldInZ) {
        switch (m.HeadRestraint) {
        case 1: free(); break;
        case 2: m.HeldAtHeadOnly ? free() : heldInY(); break;
        case 3: m.HeldAtHeadOnly ? free() : heldInZ(); break;
        default: break;
        }
    };
    byRestraint([&] { s.CheckColumnDesign(m); }, [&] { s.CheckColumnDesignHeldInY(m); },
        [&] { s.CheckColumnDesignHeldInZ(m); });
    if (m.SystemKind == 2 && m.HeldAtHeadOnly) {
        s.ComputeProppedCantileverDeflections(m);
        s.CombineProppedCantileverDeflections(m);
    } else {
        s.ComputeDeflections(m);
        s.CombineDeflections(m);
    }
    s.CheckDeflection(m);
    if (m.FireDesign)
        byRestraint([&] { s.CheckFireDesign(m); }, [&] { s.CheckFireDesignHeldInY(m); },
            [&] { s.CheckFireDesignHeldInZ(m); });
    // Cleared before the step, so that a check made in an earlier run cannot bring its utilisation
    // into this one.
    m.SillPressureChecked = false;
    if (m.SillPressureCheck)
        s.CheckSillPressure(m);
    // A check that could not be made says so and shows no utilization.
    if (m.SillPressureCheck && m.SillPressureChecked) {
        bool red = false;
        m.ResultLines[7] = sillPressureLine(m.EtaSillPressure, m.design.SillAccidental, &red);
        m.ResultLineRed[7] = red;
    } else if (m.SillPressureCheck) {
        m.ResultLines[7] = !resultsGap(m)
                               ? kSillPressureNotPossible
                               : QStringLiteral("|  Querpressung: kein Nachweis möglich (") + QString::fromUtf8(resultsGap(m))
                                     + QStringLiteral(")!");
        m.ResultLineRed[7] = false;
    }
}

} // namespace timbercolumn
