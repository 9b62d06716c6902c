#pragma once

// Stand-ins for what later work builds: the design loads, the construction
// rules, the calculation, the print dialog and the result view.

#include "programs/timberwall/app/state.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace timberwall {

// The three main-window fields into the model (l, h in m; ar in m, kept in
// mm), the thickness copies and the section values.
void PrepareCalculationInput(WallState& s, double length, double height, double ribSpacing);
// Nothing yet: the design loads follow with the calculation.
void CalcDesignLoads(WallState& s);
// Finds nothing yet: the message list stays empty.
void CheckConstructionRules(WallState& s);
// Sets the unit weights of the boards; every check holds.
void RunCalculation(WallState& s);

// A window not built yet: its caption and "Zurück". It keeps its opener
// disabled while it is shown.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, QWidget* opener);
    void Command1_Click();
};

namespace captions {
inline const QString Form6 = QStringLiteral("   Drucken ");
inline const QString Form23 = QStringLiteral("  Ergebnis - Einsicht");
} // namespace captions

} // namespace timberwall
