#include "programs/timberwall/app/sheathing_dialog.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/analysis/sheathing_rules.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/dialog_parts.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace timberwall {

Form4::Form4(Model& model, const timber::BoardTable& boards, std::function<void()> zuweisen,
             std::function<void(Form4&)> openBoardManager)
    : model_(model), boards_(boards), zuweisen_(std::move(zuweisen)), openBoardManager_(std::move(openBoardManager))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Beplankung"), 10935, 11145);

    auto* frame3 = new QGroupBox(this);
    platform::setTwipsGeometry(frame3, 120, 0, 10695, 615);
    Option1[0] = new platform::OptionButton(QStringLiteral("einseitig beplankt"), frame3);
    Option1[1] = new platform::OptionButton(QStringLiteral("zweiseitig beplankt"), frame3);
    platform::setTwipsGeometry(Option1[0], 120, 240, 2200, 285);
    platform::setTwipsGeometry(Option1[1], 2400, 240, 2400, 285);
    Option1[0]->setChecked(true);

    for (int k = 0; k < 2; ++k) {
        auto* f = new QGroupBox(QStringLiteral("Beplankung %1").arg(k + 1), this);
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
        platform::setTwipsGeometry(f, 120 + 5400 * k, 720, 5295, 3255);
        (k == 0 ? Frame1 : Frame2) = f;
        auto* l = new QLabel(QStringLiteral("Material:"), f);
        l->setStyleSheet(QStringLiteral("color: black;"));
        platform::setTwipsGeometry(l, 120, 405, 1000, 285);
        auto* material = new platform::ComboBox(f);
        platform::setTwipsGeometry(material, 1200, 360, 3975, 330);
        auto* board = new platform::ComboBox(f);
        platform::setTwipsGeometry(board, 1200, 720, 3975, 330);
        (k == 0 ? MaterialBox : Materialbox2) = material;
        (k == 0 ? Combo1 : Combo2) = board;
        auto* t = numberBox(f, QStringLiteral("Plattendicke t ="), QStringLiteral(" mm"), kSheathingThicknessBox.min,
                            kSheathingThicknessBox.max, QStringLiteral("0.0"));
        auto* w = numberBox(f, QStringLiteral("Plattenbreite lp ="), QStringLiteral(" m"), kPanelWidthBox.min,
                            kPanelWidthBox.max, QString());
        platform::setTwipsGeometry(t, 840, 1200, 3300, 285);
        platform::setTwipsGeometry(w, 840, 1560, 3300, 285);
        Textbox1[std::size_t(2 * k)] = t;
        Textbox1[std::size_t(2 * k + 1)] = w;
        auto* joints = new QWidget(f);
        platform::setTwipsGeometry(joints, 1080, 2040, 4095, 480);
        auto* none = new platform::OptionButton(QStringLiteral("Beplankung ist horizontal nicht gestoßen"), joints);
        auto* once = new platform::OptionButton(QStringLiteral("Beplankung ist horizontal einmal gestoßen"), joints);
        platform::setTwipsGeometry(none, 0, 0, 4095, 240);
        platform::setTwipsGeometry(once, 0, 240, 4095, 240);
        none->setChecked(true);
        Option2[std::size_t(2 * k)] = none;
        Option2[std::size_t(2 * k + 1)] = once;
        auto* nkl = new QGroupBox(f);
        platform::setTwipsGeometry(nkl, 840, 2520, 2700, 600);
        auto* one = new platform::OptionButton(QStringLiteral("NKL 1"), nkl);
        auto* two = new platform::OptionButton(QStringLiteral("NKL 2"), nkl);
        platform::setTwipsGeometry(one, 240, 240, 1000, 285);
        platform::setTwipsGeometry(two, 1320, 240, 1000, 285);
        one->setChecked(true);
        // Layer 2's buttons are numbered the other way round.
        Option3[std::size_t(k == 0 ? 0 : 3)] = one;
        Option3[std::size_t(k == 0 ? 1 : 2)] = two;
    }
    Picture1 = new QLabel(this);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture1, 120, 4080, 10695, 6135);

    ComProfile = new QPushButton(QStringLiteral("Datenbank bearbeiten"), this);
    ComProfile->setToolTip(QStringLiteral("Datenbank für eigene Platten bearbeiten"));
    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(ComProfile, 120, 10320, 2295, 735);
    platform::setTwipsGeometry(Command1, 2520, 10320, 3735, 735);
    platform::setTwipsGeometry(ComEnde, 6360, 10320, 4455, 735);

    connect(MaterialBox, &platform::ComboBox::Click, this, [this] { guardedCall([&] { MaterialBox_Click(); }); });
    connect(Materialbox2, &platform::ComboBox::Click, this, [this] { guardedCall([&] { Materialbox2_Click(); }); });
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { guardedCall([&] { Option1_Click(); }); });
    connect(ComProfile, &QPushButton::clicked, this, [this] { guardedCall([&] { ComProfile_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form4::Form_Load()
{
    centerOnScreen();
    for (platform::ComboBox* box : {MaterialBox, Materialbox2}) {
        box->Clear();
        for (int i = 1; i <= MaterialCodes; ++i)
            box->AddItem(tableEntry(SheathingMaterialNames(), i));
    }
    fillBoardLists();
    // A code read with a fraction: the position it less one rounds to; a
    // text that is no number selects nothing.
    if (const auto material1 = boardNumberOf(model_.Sheathing1Material))
        MaterialBox->setListIndex(listEntryOf(*material1 - 1));
    Materialbox2->setListIndex(model_.Sheathing2Material - 1);
    // A board number that is a text selects no entry and leaves the list as filled.
    if (const auto board1 = boardNumberOf(model_.Sheathing1BoardIndex); board1 && listEntryOf(*board1 - 1) < Combo1->count())
        Combo1->setListIndex(listEntryOf(*board1 - 1));
    if (model_.Sheathing2BoardIndex - 1 < Combo2->count())
        Combo2->setListIndex(model_.Sheathing2BoardIndex - 1);
    Textbox1[0]->setValue(model_.Sheathing1Thickness);
    Textbox1[1]->setValue(model_.Sheathing1PanelWidth / 1000);
    Textbox1[2]->setValue(singleValue(model_.Sheathing2Thickness));
    Textbox1[3]->setValue(model_.Sheathing2PanelWidth / 1000);
    Option1[model_.SingleSheathing ? 0 : 1]->setValue(true);
    Option1_Click();
    Option2[model_.Sheathing1HorizontalJoint.isOn() ? 1 : 0]->setValue(true);
    Option2[model_.Sheathing2HorizontalJoint ? 3 : 2]->setValue(true);
    // A class that is a text cannot be compared with 1 and leaves the
    // preset "NKL 1" chosen.
    if (const int class1 = serviceClassOf(model_.Sheathing1ServiceClass))
        Option3[class1 == 1 ? 0 : 1]->setValue(true);
    Option3[model_.Sheathing2ServiceClass == 1 ? 3 : 2]->setValue(true);
}

void Form4::fillBoardLists()
{
    for (platform::ComboBox* box : {Combo1, Combo2}) {
        box->Clear();
        for (int i = 1; i <= boards_.BoardCount && boards_.contains(i); ++i)
            box->AddItem(boards_.at(i).name());
    }
}

void Form4::BoardDeleted(int number)
{
    // A list left as it was would name the board behind the deleted one, or
    // one past the end, by its position.
    const int chosen[2] = {timber::shiftedBoardIndex(Combo1->ListIndex() + 1, number),
                           timber::shiftedBoardIndex(Combo2->ListIndex() + 1, number)};
    fillBoardLists();
    Combo1->setListIndex(chosen[0] - 1);
    Combo2->setListIndex(chosen[1] - 1);
}

void Form4::MaterialBox_Click()
{
    Combo1->setEnabled(MaterialBox->ListIndex() == MaterialCodes - 1);
}

void Form4::Materialbox2_Click()
{
    Combo2->setEnabled(Materialbox2->ListIndex() == MaterialCodes - 1);
}

void Form4::Option1_Click()
{
    const bool two = Option1[1]->Value();
    Frame2->setVisible(two);
    shown_ = two ? 2 : 1;
    Picture1->setPixmap(QPixmap::fromImage(sheathingPicture(two, Picture1->size())));
}

void Form4::ComProfile_Click()
{
    if (openBoardManager_)
        openBoardManager_(*this);
}

void Form4::Command1_Click()
{
    unload();
}

void Form4::ComEnde_Click()
{
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    SheathingChoice c;
    c.material1 = MaterialBox->ListIndex() + 1;
    c.material2 = Materialbox2->ListIndex() + 1;
    c.thickness1 = Textbox1[0]->value();
    c.serviceClass1 = Option3[0]->Value() ? 1 : 2;
    c.serviceClass2 = Option3[3]->Value() ? 1 : 2;
    model_.SingleSheathing = Option1[0]->Value();
    model_.Sheathing1HorizontalJoint = common::Cell(Option2[0]->Value() ? 0 : -1);
    model_.Sheathing2HorizontalJoint = !Option2[2]->Value();
    // A board list without a choice gives board 0.
    model_.Sheathing1BoardIndex = common::Cell::int16(std::int16_t(Combo1->ListIndex() + 1));
    model_.Sheathing2BoardIndex = std::int16_t(Combo2->ListIndex() + 1);
    model_.Sheathing1PanelWidth = Textbox1[1]->value() * 1000;
    model_.Sheathing2Thickness = float(Textbox1[2]->value());
    model_.Sheathing2PanelWidth = Textbox1[3]->value() * 1000;
    // The checked values are written only once they pass: a refused pair
    // left in the wall would be calculated, as nothing checks it again.
    const QString refused = checkSheathingChoice(c);
    if (!refused.isEmpty()) {
        platform::MsgBox(refused, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    model_.Sheathing1ServiceClass = common::Cell::int16(std::int16_t(c.serviceClass1));
    model_.Sheathing2ServiceClass = std::int16_t(c.serviceClass2);
    // A list without a choice stores 0, a code that names no board.
    model_.Sheathing1Material = common::Cell::int16(std::int16_t(c.material1));
    model_.Sheathing2Material = std::int16_t(c.material2);
    model_.Sheathing1Thickness = Textbox1[0]->value();
    if (zuweisen_)
        zuweisen_();
    unload();
}

void Form4::Form_KeyPress(int& keyAscii)
{
    QList<QWidget*> fields;
    for (auto* b : Textbox1)
        fields << b;
    fields << Combo1 << Combo2;
    timber::enterMovesOn(*this, keyAscii, fields);
    model_.DataSaved = 0;
}

void Form4::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberwall
