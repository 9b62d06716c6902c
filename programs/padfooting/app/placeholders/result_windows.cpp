/*
 * Builds a small window with a centred text and a button that closes it; Form6 is this window with
 * the wording for printing.
 */
#include "programs/padfooting/app/placeholders/result_windows.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace padfooting {

PlaceholderWindow::PlaceholderWindow(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    // The window deletes itself when unloaded, so it has to be created with new, and pointers to
    // it are invalid after ComEnde_Click.
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 6000, 2400);
    Label1 = new QLabel(text, this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Label1, 240, 240, 5520, 1200);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 2100, 1620, 1800, 450);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void PlaceholderWindow::ComEnde_Click()
{
    unload();
}

Form6::Form6()
    : PlaceholderWindow(QStringLiteral("   Drucken "), QStringLiteral("Der Ausdruck folgt mit der Bemessung."))
{
}

} // namespace padfooting
