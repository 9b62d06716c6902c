#pragma once

// Stand-ins for what later work builds: the stress verification, the result
// view and the print dialog.

#include "programs/weldseam/analysis/weld_group.h"

#include "platform/ui/form.h"

#include <QString>

namespace weldseam {

// The real detailing check; the stress verification leaves the result line
// empty and refuses nothing.
class StandInChecks : public WeldChecks {
public:
    void VerifyWeldStresses(Model& m) override;
};

// A window not built yet: its caption and "Zurück".
class StandInWindow : public platform::Form {
public:
    explicit StandInWindow(const QString& caption);
    void Command1_Click();
};

// The result view and the print dialog.
class Form23 : public StandInWindow {
public:
    Form23() : StandInWindow(QStringLiteral("  Ergebnisse")) {}
};
class Form6 : public StandInWindow {
public:
    Form6() : StandInWindow(QStringLiteral("  Drucken")) {}
};

} // namespace weldseam
