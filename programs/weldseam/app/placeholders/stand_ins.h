#pragma once

// Stand-ins for what later work builds: the result view and the print dialog.

#include "platform/ui/form.h"

#include <QString>

namespace weldseam {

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
