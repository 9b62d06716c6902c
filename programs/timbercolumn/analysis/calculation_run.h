#pragma once

#include "families/column/analysis/column_steps.h"
#include "programs/timbercolumn/model/model.h"

namespace timbercolumn {

// The analysis and design steps that the driver calls, in the order that
// the system, the restraint and the head-only hold choose.
class CalculationSteps : public columns::ColumnSteps<Model> {
public:
    virtual void BuildFireCombinations(Model& m) = 0;
    virtual void CombineDeflections(Model& m) = 0;
    virtual void CombineProppedCantileverDeflections(Model& m) = 0;
    virtual void CheckDeflection(Model& m) = 0;
    virtual void CheckFireDesign(Model& m) = 0;
    virtual void CheckFireDesignHeldInY(Model& m) = 0;
    virtual void CheckFireDesignHeldInZ(Model& m) = 0;
    virtual void CheckSillPressure(Model& m) = 0;
};

// The texts of the design cases 1 to 6 (7 to 10 empty).
void setDesignCaseTexts(Model& m);

// Empties the result lines, runs the steps for the column and writes the
// sill-pressure line.
void RunCalculation(Model& m, CalculationSteps& steps);

// A utilisation as the result lines show it with two decimals: cut from
// 0,01 on (1,004 shows 1,00; its verdict still fails).
double shownEta(double eta);

// The sill-pressure line "|  Querpressung: Ausnutzung eta = ..." and
// whether it is red.
QString sillPressureLine(double eta, bool accidentalGoverns, bool* red);

// The sill-pressure line where the check could not be made.
inline const QString kSillPressureNotPossible =
    QStringLiteral("|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!");

} // namespace timbercolumn
