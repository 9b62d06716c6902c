#pragma once

#include <QString>

namespace timberdiaphragm {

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
