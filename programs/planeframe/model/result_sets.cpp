/*
 * Turns the model's mode and counts into the numbering of the result slots, and turns that
 * numbering into caption texts and the list of set names. The layout is worked out again on each
 * call and stored nowhere, so captions and names agree only while mode and counts stay unchanged;
 * after a change BuildResultSetNames has to run again.
 */
#include "programs/planeframe/model/result_sets.h"

#include <algorithm>

namespace planeframe {

ResultSetLayout resultSetLayout(const Model& m)
{
    ResultSetLayout l;
    // Unknown mode numbers of old files count as the combination mode.
    const bool single = m.CalculationMode == 1;
    const bool combinations = combinationMode(m);
    // A negative count becomes 0, which keeps the slot numbers derived from it at 1 or above.
    l.loadCases = std::clamp<int>(m.LoadCaseCount, 0, ResultSlots);
    // The combinations get only the slots that the load cases leave free, so the upper limit
    // cannot fall below 0.
    l.combinations = combinations ? std::clamp<int>(m.LfkCount, 0, ResultSlots - l.loadCases) : 0;
    l.envelopes = single ? 0 : 2;
    l.firstCombination = l.loadCases + 1;
    // With 3 load cases and 2 combinations in mode 3, the combinations take slots 4 and 5, the
    // envelopes 6 and 7, and the count is 7. Without combinations the first envelope moves up to
    // slot 4.
    l.firstEnvelope = l.loadCases + l.combinations + 1;
    l.count = l.loadCases + l.combinations + l.envelopes;
    return l;
}

std::optional<QString> resultSetSuffix(const Model& m, int slot)
{
    const ResultSetLayout l = resultSetLayout(m);
    if (slot >= 1 && slot <= l.loadCases) {
        if (!m.LoadCaseName.inRange(slot))
            return std::nullopt;
        return QStringLiteral(" (aus LF ") + QString::number(slot) + QStringLiteral(": ") + m.LoadCaseName(slot)
               + QStringLiteral(")");
    }
    // A slot of 0 or below also ends here, since the load case count is never negative.
    if (slot <= l.loadCases || l.envelopes == 0)
        return std::nullopt;
    if (m.CalculationMode == 2)
        return slot == l.minimumSlot() ? QStringLiteral(" (min.Werte aus Extremierung)")
                                       : QStringLiteral(" (max.Werte aus Extremierung)");
    // A mode number of an old file that the list takes as combinations
    // names no set here.
    if (m.CalculationMode != 3)
        return std::nullopt;
    // Combinations are numbered from 1 again: with 3 load cases, slot 5 reads " (aus LFK 2)".
    if (slot < l.firstEnvelope)
        return QStringLiteral(" (aus LFK ") + QString::number(slot - l.loadCases) + QStringLiteral(")");
    if (slot == l.minimumSlot())
        return QStringLiteral(" (min.Werte aus LFK)");
    if (slot == l.maximumSlot())
        return QStringLiteral(" (max.Werte aus LFK)");
    return std::nullopt;
}

void BuildResultSetNames(Model& m)
{
    const ResultSetLayout l = resultSetLayout(m);
    m.ResultSetNames.redim(Bounds{1, l.count});
    m.ResultSetCount = Int16(l.count);
    for (int i = 1; i <= l.loadCases; ++i) {
        // A missing name entry leaves the text after the colon empty, but the set keeps its place
        // in the list.
        const QString name = m.LoadCaseName.inRange(i) ? m.LoadCaseName(i) : QString();
        m.ResultSetNames(i) = QStringLiteral("LF ") + QString::number(i) + QStringLiteral(": ") + name;
    }
    for (int k = 1; k <= l.combinations; ++k)
        m.ResultSetNames(l.loadCases + k) = QStringLiteral("LFK ") + QString::number(k) + QStringLiteral(" (gamma-fach)");
    // Without envelopes minimumSlot() lies one past the end of the list just dimensioned, so the
    // writes below must not run.
    if (l.envelopes == 0)
        return;
    const bool extremization = m.CalculationMode == 2;
    m.ResultSetNames(l.minimumSlot()) = extremization ? QStringLiteral("min-Werte aus Extremierung (gamma-fach)")
                                                      : QStringLiteral("min-Werte aus LFK (gamma-fach)");
    m.ResultSetNames(l.maximumSlot()) = extremization ? QStringLiteral("max-Werte aus Extremierung (gamma-fach)")
                                                      : QStringLiteral("max-Werte aus LFK (gamma-fach)");
}

} // namespace planeframe
