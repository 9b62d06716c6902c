#include "programs/windbrace/app/foot_point_dialog.h"

#include "programs/windbrace/graphics/sketches.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "common/ui/guarded.h"
#include "platform/ui/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace windbrace {

Form4::Form4(FootPoint& foot, std::function<void()> changed) : foot_(foot), changed_(std::move(changed))
{
    setWindowTitle(QStringLiteral(" Fusspunkt"));
    platform::setTwipsSize(this, 9000, 8700);
    // Fixed at the size just set.
    setFixedBorder(true);
    auto label = [this](const QString& text, double l, double t, double w) {
        auto* x = new QLabel(text, this);
        platform::setTwipsGeometry(x, l, t, w, 300);
        return x;
    };
    label(QStringLiteral("Winkel :"), 120, 150, 2200);
    Combo16 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo16, 2400, 120, 2400, 330);
    label(QStringLiteral("Sparrenpfettenanker :"), 120, 550, 2200);
    Combo1 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo1, 2400, 520, 2400, 330);
    Label2_1 = label(QStringLiteral("Durchmesser Bolzen = "), 120, 950, 2200);
    DCombo2 = new platform::ComboBox(this);
    platform::setTwipsGeometry(DCombo2, 2400, 920, 1200, 330);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 5000, 60, 3880, 900);
    auto* group = new QButtonGroup(this);
    Option1[0] = new platform::OptionButton(QStringLiteral("Variante 1: mit Beiholz"), frame);
    Option1[1] = new platform::OptionButton(QStringLiteral("Variante 2: mit Bohle als Windbock"), frame);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option1[std::size_t(i)], 100, 150 + 330 * i, 3700, 300);
        group->addButton(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &platform::OptionButton::Click, this, [this] { common::guarded([&] { Option1_Click(); }, QStringLiteral(" Fehler")); });
    }
    Picture1 = new QLabel(this);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Picture1, 120, 1380, 8760, 6000);
    auto* note = new QLabel(QStringLiteral("Hinweis: Die gewählten Verbindungsmittel werden vom Programm nicht "
                                           "nachgewiesen! Hier sind ggfs. zusätzliche Nachweise notwendig!"),
        this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 7420, 8760, 500);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(Command1, 120, 8040, 8760, 480);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral(" Fehler")); });
}

void Form4::Form_Load()
{
    Combo16->Clear();
    for (const char* t : {"Typ 70 mit Rippe", "Typ 90 mit Rippe", "Typ 105 mit Rippe"})
        Combo16->AddItem(QString::fromUtf8(t));
    Combo1->Clear();
    for (const char* t : {"Typ 170", "Typ 210", "Typ 250", "Typ 290", "Typ 330", "Typ 370"})
        Combo1->AddItem(QString::fromUtf8(t));
    DCombo2->Clear();
    for (const char* t : {"10", "12", "16", "20", "24"})
        DCombo2->AddItem(QString::fromUtf8(t));
    Combo16->setListIndex(foot_.AngleConnectorType - 1);
    // A choice read with a fraction: the list index it less one rounds to.
    Combo1->setListIndex(int(platform::roundHalfEven(foot_.PurlinAnchorType - 1)));
    DCombo2->setListIndex(int(platform::roundHalfEven(foot_.BoltSize - 1)));
    Option1[foot_.FootPointVariant == 1 ? 0 : 1]->setValue(true);
    Option1_Click();
}

void Form4::Option1_Click()
{
    const bool first = Option1[0]->Value();
    Picture1->setPixmap(QPixmap::fromImage(footPointSketch(first ? 1 : 2)));
    Label2_1->setEnabled(first);
    DCombo2->setEnabled(first);
}

void Form4::Form_Resize()
{
    setTopmost(true);
}

void Form4::Command1_Click()
{
    const FootPoint before = foot_;
    foot_.AngleConnectorType = std::int16_t(Combo16->ListIndex() + 1);
    foot_.PurlinAnchorType = Combo1->ListIndex() + 1;
    foot_.BoltSize = DCombo2->ListIndex() + 1;
    foot_.FootPointVariant = Option1[0]->Value() ? 1 : 2;
    // The choices are stored in the data file, and the lists take no key the
    // main window sees: a change is marked here, or "Neu" would drop it unasked.
    if (!(foot_ == before) && changed_)
        changed_();
    unload();
}

} // namespace windbrace
