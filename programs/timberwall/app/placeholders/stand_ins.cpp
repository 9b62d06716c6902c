#include "programs/timberwall/app/placeholders/stand_ins.h"

#include "programs/timberwall/analysis/section_values.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace timberwall {

void PrepareCalculationInput(WallState& s, double length, double height, double ribSpacing)
{
    Model& m = s.model;
    m.WallLength = length;
    m.WallHeight = height;
    m.WallRibSpacing = ribSpacing * 1000;
    m.Sheathing1ThicknessValue = m.Sheathing1Thickness;
    m.Sheathing2ThicknessValue = m.Sheathing2Thickness;
    CalcEdgeRibSectionValues(m);
    CalcInnerRibSectionValues(m);
    CalcRibCount(m);
    CalcRibSpacingRemainder(m);
    CalcSheathingSectionModulus(m);
}

void CalcDesignLoads(WallState&) {}

void CheckConstructionRules(WallState& s)
{
    s.MessageList.redim(common::Bounds{1, MaxMessages});
    s.MessageCount = 0;
}

void RunCalculation(WallState& s)
{
    Model& m = s.model;
    auto boardWeight = [&s](int index) {
        if (!s.Boards.contains(index))
            return 6.0;
        const common::Cell& c = s.Boards.at(index)[timberdiaphragm::SheathingMaterialRecord::BoardUnitWeight];
        return c.num();
    };
    m.Sheathing1UnitWeight = sheathingUnitWeight(m.Sheathing1Material, boardWeight(m.Sheathing1BoardIndex));
    if (!m.SingleSheathing)
        m.Sheathing2UnitWeight = sheathingUnitWeight(m.Sheathing2Material, boardWeight(m.Sheathing2BoardIndex));
    s.AllChecksPassed = true;
}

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
