#pragma once

// Stand-in for what later work builds: the result view.

#include "programs/timberwall/app/state.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace timberwall {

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
