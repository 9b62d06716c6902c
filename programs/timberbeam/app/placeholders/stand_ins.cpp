/*
 * Logs each design step before running it, and puts up a small dialog whose button runs a callback
 * and then closes, with the opener disabled from load to unload.
 */
#include "programs/timberbeam/app/placeholders/stand_ins.h"

#include "platform/core/colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace timberbeam {

void StandInSteps::run(Step step, Model& m, int loadCase, int index)
{
    log.push_back(step);
    DesignSteps::run(step, m, loadCase, index);
}

int StandInSteps::count(Step step) const
{
    // Counts repeats too: a step run for three load cases counts 3.
    return int(std::count(log.begin(), log.end(), step));
}

StandInDialog::StandInDialog(const QString& caption, QWidget* opener, std::function<void()> onReturn)
    : platform::Form(nullptr, Qt::Dialog)
    , opener_(opener)
    , onReturn_(std::move(onReturn))
{
    setWindowTitle(caption);
    platform::setTwipsSize(this, 6000, 1500);
    setFixedBorder(true);
    auto* note = new QLabel(QStringLiteral("Dieses Fenster folgt in einer späteren Version."), this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 120, 5760, 600);
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    back->setObjectName(QStringLiteral("Command1"));
    platform::setTwipsGeometry(back, 120, 840, 5760, 480);
    connect(back, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void StandInDialog::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
}

void StandInDialog::Form_Unload(bool&)
{
    // Pending events are worked off while the opener is still disabled; enabling it comes last.
    platform::doEvents();
    if (opener_)
        opener_->setEnabled(true);
}

void StandInDialog::Command1_Click()
{
    // The follow-up runs before the unload, so the opener is still disabled while it works.
    if (onReturn_)
        onReturn_();
    unload();
}

} // namespace timberbeam
