#include "programs/contrafter/app/placeholders/stand_ins.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace contrafter {

StandInDialog::StandInDialog(const QString& caption, std::function<void()> onReturn)
    : onReturn_(std::move(onReturn))
{
    setWindowTitle(caption);
    platform::setTwipsSize(this, 6000, 1500);
    setFixedBorder(true);
    auto* note = new QLabel(QStringLiteral("Dieses Fenster folgt in einer späteren Version."), this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 120, 5760, 600);
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(back, 120, 840, 5760, 480);
    connect(back, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void StandInDialog::Command1_Click()
{
    if (onReturn_)
        onReturn_();
    unload();
}

} // namespace contrafter
