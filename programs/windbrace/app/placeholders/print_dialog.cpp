/*
 * Builds a small window with a wrapped note and one button that unloads it; no printing happens
 * here.
 */
#include "programs/windbrace/app/placeholders/print_dialog.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace windbrace {

Form6::Form6()
{
    setWindowTitle(QStringLiteral("  Drucken"));
    platform::setTwipsSize(this, 6000, 1500);
    // Fixed at the size just set.
    setFixedBorder(true);
    auto* note = new QLabel(QStringLiteral("Der Ausdruck der Berechnung folgt in einer späteren Version."), this);
    note->setWordWrap(true);
    // Margins of 120 twips left and right make up the width: 120 + 5760 + 120 = 6000.
    platform::setTwipsGeometry(note, 120, 120, 5760, 600);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(Command1, 120, 840, 5760, 480);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

} // namespace windbrace
