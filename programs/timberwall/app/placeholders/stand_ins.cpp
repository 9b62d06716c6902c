#include "programs/timberwall/app/placeholders/stand_ins.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace timberwall {

StandInDialog::StandInDialog(const QString& caption, QWidget* opener)
{
    setWindowTitle(caption);
    platform::setTwipsSize(this, 6000, 1500);
    setFixedBorder(true);
    setDeleteOnUnload(true);
    auto* note = new QLabel(QStringLiteral("Dieses Fenster folgt in einer späteren Version."), this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 120, 5760, 600);
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(back, 120, 840, 5760, 480);
    connect(back, &QPushButton::clicked, this, [this] { Command1_Click(); });
    showModeless(opener);
}

void StandInDialog::Command1_Click()
{
    unload();
}

} // namespace timberwall
