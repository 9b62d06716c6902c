#include "programs/timberdiaphragm/graphics/load_graphic_window.h"

#include "programs/timberdiaphragm/graphics/load_graphic.h"

#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace timberdiaphragm {

Form7::Form7(const Model& model) : model_(model)
{
    setWindowTitle(QStringLiteral("   Lastgrafik"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 13695, 10545);
    setFixedBorder(true);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    Picture1 = new platform::PictureBox(this);
    Picture1->Move(120, 120, 13455, 9135);
    Picture1->setBackColor(platform::RGB(255, 255, 255));
    auto* label = new QLabel(QStringLiteral("Lastrichtung : "), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setTwipsGeometry(label, 120, 9405, 1335, 255);
    Combo1 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo1, 1560, 9360, 12015, 330);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück"));
    QPalette grey = ComEnde->palette();
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    ComEnde->setPalette(grey);
    platform::setTwipsGeometry(ComEnde, 120, 9840, 13455, 615);
    connect(Combo1, &platform::ComboBox::Click, this,
            [this] { common::guarded([&] { Combo1_Click(); }, QStringLiteral("Fehler")); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { unload(); });
}

void Form7::Form_Load()
{
    centerOnScreen();
    Combo1->Clear();
    Combo1->AddItem(QStringLiteral("x - Richtung"));
    Combo1->AddItem(QStringLiteral("y - Richtung"));
    Combo1->setListIndex(0);
}

void Form7::Combo1_Click()
{
    LoadDirection = std::int16_t(Combo1->ListIndex() + 1);
    Zeichnen(*Picture1, model_, LoadDirection);
}

void Form7::Form_Resize()
{
    setTopmost(true);
}

} // namespace timberdiaphragm
