#pragma once

// timbercolumn's analysis over its model: the eight load sets, the support
// reactions, the design and fire combinations, the deflection lines with
// their combinations and the deflection check. The force lines themselves
// come from the column family's analysis library.

#include "programs/timbercolumn/analysis/calculation_run.h"

#include <QString>

namespace columns {
QString unusableLoadRow(const common::Array<float, 2>& nodeLoads, int nodes, const common::Array<float, 2>& barLoads,
                        int bars);
} // namespace columns

namespace timbercolumn {

// What the column family's force-line services read of the column.
columns::ColumnInput columnInput(const Model& m);

void BuildLoadSets(Model& m);
void CollectSupportReactions(Model& m);
// Sets 1-4 and 5-8 of the moment lines change places; the combinations do
// it once, the deflection lines do it and undo it.
void exchangeMomentGroups(columns::ColumnAnalysis& a);
void BuildLoadCombinations(Model& m);
void BuildFireCombinations(Model& m);
void ComputeDeflections(Model& m);
void ComputeProppedCantileverDeflections(Model& m);
void CombineDeflections(Model& m);
void CombineProppedCantileverDeflections(Model& m);
void CheckDeflection(Model& m);
// A deflection criterion whose limit lies outside 1..5 has no allowable
// deflection and is not checked: the names of such criteria ("wQ,inst,
// wfin"), and the printed note naming them; both empty when all three are
// checked.
QString uncheckedDeflectionCriteria(const Model& m);
QString uncheckedDeflectionNote(const Model& m);
// Whether at least one criterion has a limit and is checked.
bool anyDeflectionCriterionChecked(const Model& m);
// Whether both section widths are above 0: otherwise no area, section
// modulus or moment of inertia belongs to a section.
inline bool sectionFormed(const Model& m) { return m.SectionWidthY > 0 && m.SectionWidthZ > 0; }
// The first load row the calculation cannot take ("Lastzeile Stablast 2"),
// or empty: a code outside its list or not whole, or a bar load starting
// below the foot; every result would leave it out or put it into another
// load set.
inline QString unusableLoadRow(const Model& m)
{
    return columns::unusableLoadRow(m.NodeLoads, m.NodeLoadCount, m.BarLoads, m.BarLoadCount);
}
inline constexpr const char* kLoadRowGap = "Lastzeile nicht berechenbar";
// Why no result can be formed, as the checks name it: a negative height
// (the self weight turns to an uplift, and no column is formed for the
// loads) or a load row the calculation cannot take; null where none.
// Without loads no result depends on the height.
inline const char* resultsGap(const Model& m)
{
    if (m.ColumnHeight < 0 && !m.NoLoadsEntered)
        return "H < 0";
    return unusableLoadRow(m).isEmpty() ? nullptr : kLoadRowGap;
}
// The same as the support reactions name it: "H < 0" or the row; empty
// where none.
inline QString unusableInput(const Model& m)
{
    return m.ColumnHeight < 0 ? QStringLiteral("H < 0") : unusableLoadRow(m);
}
// The note in place of the support reactions for such an input.
inline QString supportReactionsRefused(const QString& row)
{
    return QStringLiteral("Auflagerreaktionen: keine Angabe möglich (") + row + QStringLiteral(")!");
}
// Why the deflections cannot be worked out (no E0,mean or no section above
// 0); null where they can.
inline const char* deflectionGap(const Model& m)
{
    if (const char* gap = resultsGap(m))
        return gap;
    if (!(m.StiffnessModulus > 0))
        return "E0,mean <= 0";
    return sectionFormed(m) ? nullptr : "by oder bz <= 0";
}
// The line in place of the largest deflections where they cannot be worked out.
inline QString deflectionsNotFormedLine(const char* why)
{
    return QStringLiteral("Verformungen können nicht berechnet werden (") + QString::fromLatin1(why)
           + QStringLiteral(")!");
}
// The deflection check's line where they cannot be worked out.
inline QString deflectionRefusedLine(const char* why)
{
    return QStringLiteral("Verformung: kein Nachweis möglich (") + QString::fromLatin1(why) + QStringLiteral(") !");
}
// The deflection line where no criterion has a limit.
inline const QString kDeflectionWithoutLimit =
    QStringLiteral("Verformung: kein Nachweis möglich (keine zul. Verformung gewählt) !");

// The analysis steps of a calculation; the design steps are DesignSteps'.
class AnalysisSteps : public columns::ForceLineSteps<CalculationSteps, Model> {
public:
    void InitAnalysisArrays(Model& m) override;
    void BuildLoadSets(Model& m) override;
    void CollectSupportReactions(Model& m) override;
    void BuildLoadCombinations(Model& m) override;
    void BuildFireCombinations(Model& m) override;
    void ComputeDeflections(Model& m) override;
    void CombineDeflections(Model& m) override;
    void ComputeProppedCantileverDeflections(Model& m) override;
    void CombineProppedCantileverDeflections(Model& m) override;
    void CheckDeflection(Model& m) override;
};

} // namespace timbercolumn
