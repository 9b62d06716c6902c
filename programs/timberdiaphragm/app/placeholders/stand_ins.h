#pragma once

// Stand-in for what later work builds: the print dialog.

#include "programs/timberdiaphragm/app/calculation.h"
#include "programs/timberdiaphragm/app/state.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace timberdiaphragm {


// A dialog not built yet: its caption and "Zurück", which runs the dialog's
// follow-up and closes it. It keeps its opener disabled while it is shown.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, QWidget* opener, std::function<void()> onReturn = {});
    void Command1_Click();

protected:
    void Form_Unload(bool& cancel) override;

private:
    std::function<void()> onReturn_;
};

// The captions of the dialogs the main window opens.
namespace captions {
inline const QString Form2 = QStringLiteral("  Eingabe der Querschnitte / Materialien für die Rippen / Gurte");
inline const QString Form4 = QStringLiteral("  Eingabe der Beplankung");
inline const QString Form5 = QStringLiteral("  Eingabe der Verbindungsmittel");
inline const QString Form12 = QStringLiteral("  Bemessungsparameter");
inline const QString Form10 = QStringLiteral("  Randbedingungen / Berechnungsgrundlagen");
inline const QString Form18 = QStringLiteral("   Eingabe der Wandscheiben");
inline const QString Form9 = QStringLiteral("  Eingabe der Belastung");
inline const QString Form6 = QStringLiteral("   Drucken ");
inline const QString Form23 = QStringLiteral("  Ergebnis - Einsicht");
} // namespace captions

} // namespace timberdiaphragm
