#include "programs/timberwall/app/load_dialog.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/graphics/command_pictures.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/design_options_dialog.h"
#include "programs/timberwall/app/dialog_parts.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <limits>

namespace timberwall {

Form9::Form9(Model& model, std::function<void()> zuweisen) : model_(model), zuweisen_(std::move(zuweisen))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Belastung"), 13200, 8400);

    auto* kinds = new QWidget(this);
    platform::setTwipsGeometry(kinds, 120, 120, 6600, 900);
    const char* kindTexts[3] = {" Horizontale Scheibenbeanspruchung ", " Vertikale Scheibenbeanspruchung ",
                                " Horizontale und vertikale Scheibenbeanspruchung "};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(kindTexts[i]), kinds);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 0, 300 * i, 6600, 285);
    }
    Check1 = new platform::CheckBox(QStringLiteral(" Wind senkrecht zur Tafelebene vorhanden"), this);
    platform::setTwipsGeometry(Check1, 120, 1080, 6600, 285);

    struct Field {
        const char* label;
        const char* unit;
        double lo, hi;
    };
    const Field fields[7] = {{"Fv,k =", "kN (veränderlich, aus Wind)", kPointLoadBox.min, kPointLoadBox.max},
                             {"Fc,g,k =", "kN (ständig)", kPointLoadBox.min, kPointLoadBox.max},
                             {"Fc,q,k =", "kN (veränderlich)", kPointLoadBox.min, kPointLoadBox.max},
                             {"g,k =", "kN/m (ständig)", kLineLoadBox.min, kLineLoadBox.max},
                             {"q,k =", "kN/m (veränderlich)", kLineLoadBox.min, kLineLoadBox.max},
                             {"w,k =", "kN/m² (aus Wind, veränderlich)", kLineLoadBox.min, kLineLoadBox.max},
                             {"g,k,Wand =", "kN/m (Eigengewicht Wand)", 0, 1000}};
    for (int i = 0; i < 7; ++i) {
        auto* b = numberBox(this, QString::fromUtf8(fields[i].label), QString::fromUtf8(fields[i].unit), fields[i].lo,
                            fields[i].hi, QString(), 1100, 900, 2800);
        platform::setTwipsGeometry(b, 120, 1500 + 380 * i, 4900, 285);
        Textbox1[std::size_t(i)] = b;
    }
    // The self-weight box keeps the control's own lower limit.
    Textbox1[6]->setMinvalue(-std::numeric_limits<double>::max());
    Label1 = new QLabel(QStringLiteral(" (Sogkraft negativ)"), this);
    platform::setTwipsGeometry(Label1, 5040, 1500 + 380 * 5, 1700, 285);
    Command2 = new QPushButton(this);
    Command2->setIcon(selfWeightPicture());
    Command2->setToolTip(QStringLiteral("Eigengewicht der Wand ermitteln"));
    platform::setTwipsGeometry(Command2, 5100, 1500 + 380 * 6 - 60, 495, 405);

    auto* kled = new QGroupBox(QStringLiteral("KLED"), this);
    platform::setTwipsGeometry(kled, 120, 4320, 6600, 1800);
    const char* kledTexts[5] = {" ständig", " lang", " mittel", " kurz", " sehr kurz"};
    for (int i = 0; i < 5; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(kledTexts[i]), kled);
        platform::setTwipsGeometry(Option2[std::size_t(i)], 240, 300 + 280 * i, 3000, 260);
    }
    Picture1 = new QLabel(this);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture1, 6840, 120, 6240, 6000);
    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(Command1, 120, 6360, 6540, 735);
    platform::setTwipsGeometry(ComEnde, 6840, 6360, 6240, 735);
    platform::setTwipsSize(this, 13200, 7300);

    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { guardedCall([&] { UpdateLoadFields(); }); });
    connect(Check1, &platform::CheckBox::Click, this, [this] { guardedCall([&] { UpdateLoadFields(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guardedCall([&] { Command2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form9::Form_Load()
{
    centerOnScreen();
    if (model_.PanelLoadingKind >= 1 && model_.PanelLoadingKind <= 3)
        Option1[std::size_t(model_.PanelLoadingKind - 1)]->setValue(true);
    Check1->setValue(model_.WindAcrossPresent ? 1 : 0);
    if (model_.LoadDurationClass >= 1 && model_.LoadDurationClass <= 5)
        Option2[std::size_t(model_.LoadDurationClass - 1)]->setValue(true);
    const double values[7] = {singleValue(model_.RackingLoad),    model_.PointLoadG, singleValue(model_.PointLoadQ),
                              model_.LineLoadG,                   singleValue(model_.LineLoadQ),
                              singleValue(model_.WindAcrossLoad), singleValue(model_.WallSelfWeightLoad)};
    for (int i = 0; i < 7; ++i)
        Textbox1[std::size_t(i)]->setValue(values[i]);
    UpdateLoadFields();
}

void Form9::UpdateLoadFields()
{
    for (int i = 0; i < 6; ++i)
        Textbox1[std::size_t(i)]->setEnabled(false);
    int kind = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            kind = i + 1;
    if (kind == 0)
        return;
    const bool wind = Check1->Value() == 1;
    const bool racking = kind != 2, vertical = kind != 1;
    Textbox1[0]->setEnabled(racking);
    for (int i = 1; i <= 4; ++i)
        Textbox1[std::size_t(i)]->setEnabled(vertical);
    Textbox1[5]->setEnabled(wind);
    shown_ = 2 * kind + (wind ? 1 : 0);
    Picture1->setPixmap(QPixmap::fromImage(loadPicture(kind, wind, Picture1->size())));
}

void Form9::Command2_Click()
{
    auto* d = new Form14(model_, Textbox1[6]);
    d->setDeleteOnUnload(true);
    d->showModeless(this);
    selfWeight_ = d;
}

void Form9::Command1_Click()
{
    unload();
}

void Form9::ComEnde_Click()
{
    for (auto* b : Textbox1)
        b->commitEntry();
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            model_.PanelLoadingKind = std::int16_t(i + 1);
    model_.WindAcrossPresent = Check1->Value() == 1;
    for (int i = 0; i < 5; ++i)
        if (Option2[std::size_t(i)]->Value())
            model_.LoadDurationClass = std::int16_t(i + 1);
    model_.RackingLoad = float(Textbox1[0]->value());
    model_.PointLoadG = Textbox1[1]->value();
    model_.PointLoadQ = float(Textbox1[2]->value());
    model_.LineLoadG = Textbox1[3]->value();
    model_.LineLoadQ = float(Textbox1[4]->value());
    model_.WindAcrossLoad = float(Textbox1[5]->value());
    model_.WallSelfWeightLoad = float(Textbox1[6]->value());
    if (model_.PanelLoadingKind == 1) {
        model_.PointLoadG = 0;
        model_.PointLoadQ = 0;
        model_.LineLoadG = 0;
        model_.LineLoadQ = 0;
    }
    if (model_.PanelLoadingKind == 2)
        model_.RackingLoad = 0;
    if (!model_.WindAcrossPresent)
        model_.WindAcrossLoad = 0;
    if (zuweisen_)
        zuweisen_();
    unload();
}

void Form9::Form_KeyPress(int& keyAscii)
{
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved);
}

void Form9::Form_Resize()
{
    setTopmost(true);
}

void Form9::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberwall
