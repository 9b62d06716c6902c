#pragma once

// Stand-ins for what later work builds: the design checks and the result
// view.

#include "programs/timberwall/app/state.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace timberwall {

// The check driver with checks 5.1 to 5.8 and the summary: every check holds.
void RunDesignChecks(WallState& s);

// A window not built yet: its caption and "Zurück". It keeps its opener
// disabled while it is shown.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, QWidget* opener);
    void Command1_Click();
};

namespace captions {
inline const QString Form23 = QStringLiteral("  Ergebnis - Einsicht");
} // namespace captions

} // namespace timberwall
