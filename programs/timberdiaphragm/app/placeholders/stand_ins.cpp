#include "programs/timberdiaphragm/app/placeholders/stand_ins.h"

#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace timberdiaphragm {

void PrepareCalculationInput(DiaphragmState& s, double bx, double by)
{
    Model& m = s.model;
    m.DiaphragmLength = common::Cell(bx);
    m.DiaphragmHeight = float(by);
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    // The load collection: a wind line load counts once, a point load in its
    // direction.
    m.LoadItemCountX = (m.WindPressureX.num() != 0) + (m.WindSuctionX.num() != 0);
    m.LoadItemCountY = (m.WindPressureY.num() != 0) + (m.WindSuctionY != 0);
    for (int i = 1; i <= m.LoadCount && m.LoadTable.inRange(i, 1); ++i) {
        if (m.LoadTable(i, 1) == 1)
            ++m.LoadItemCountX;
        else if (m.LoadTable(i, 1) == 2)
            ++m.LoadItemCountY;
    }
    m.Sheathing1ThicknessValue = m.Sheathing1Thickness.num();
    m.Sheathing2ThicknessValue = m.Sheathing2Thickness;
    // Only the coefficients are refreshed; the wind line loads stay as stored.
    if (m.AutomaticWindLoads)
        m.Wind = GenerateWindLoads(m.BuildingHeight, m.bx(), m.DiaphragmHeight);
}

void CheckConstructionRules(DiaphragmState& s)
{
    s.MessageList.redim(common::Bounds{1, MaxMessages});
    s.MessageCount = 0;
}

void RunCalculation(DiaphragmState& s)
{
    s.AllChecksPassed = true;
}

StandInDialog::StandInDialog(const QString& caption, QWidget* opener, std::function<void()> onReturn)
    : onReturn_(std::move(onReturn))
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

void StandInDialog::Form_Unload(bool&)
{
    if (onReturn_)
        onReturn_();
}

} // namespace timberdiaphragm
