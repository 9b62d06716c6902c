#include "programs/timberdiaphragm/app/sheathing_dialog.h"

#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"
#include "families/timber/ui/number_box.h"
#include "programs/timberdiaphragm/app/panel/panel_model.h"
#include "programs/timberdiaphragm/model/input_limits.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace timberdiaphragm {

namespace {

platform::ValueBox2* numberBox(QWidget* parent, const QString& caption, const QString& unit, double lo, double hi,
                               const QString& format)
{
    return timber::numberBox(parent, caption, unit, lo, hi, format, 1800, 900, 500);
}

} // namespace

Form4::Form4(Model& model, BoardTable& boards, std::function<void(Form4&)> openManager)
    : model_(model), boards_(boards), openManager_(std::move(openManager))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Beplankung"), 11400, 7080);
    const QFont bold = timber::inputDialogFont();

    auto* top = new QGroupBox(this);
    platform::setTwipsGeometry(top, 120, 60, 11160, 540);
    Option1[0] = new platform::OptionButton(QStringLiteral("einseitig beplankt"), top);
    Option1[1] = new platform::OptionButton(QStringLiteral("zweiseitig beplankt"), top);
    platform::setTwipsGeometry(Option1[0], 120, 150, 2200, 300);
    platform::setTwipsGeometry(Option1[1], 2400, 150, 2200, 300);
    Check1 = new platform::CheckBox(QStringLiteral("Platten mit freien Rändern quer zu Innenrippen"), top);
    platform::setTwipsGeometry(Check1, 4800, 150, 5400, 300);
    ComInfo2 = new QPushButton(QStringLiteral("?"), top);
    ComInfo2->setToolTip(QStringLiteral("Info zu freien Rändern"));
    platform::setTwipsGeometry(ComInfo2, 10440, 120, 360, 340);

    auto layerFrame = [&](const QString& caption, int left, platform::ComboBox*& material, platform::ComboBox*& boards,
                          int first, int second, int third, platform::OptionButton*& nkl1,
                          platform::OptionButton*& nkl2) {
        auto* frame = new QGroupBox(caption, this);
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
        platform::setTwipsGeometry(frame, left, 660, 5520, 2940);
        auto* label = new QLabel(QStringLiteral("Material:"), frame);
        platform::setTwipsGeometry(label, 120, 330, 900, 300);
        material = new platform::ComboBox(frame);
        platform::setTwipsGeometry(material, 1080, 300, 4300, 330);
        boards = new platform::ComboBox(frame);
        platform::setTwipsGeometry(boards, 1080, 720, 4300, 330);
        Textbox1[std::size_t(first)] = numberBox(frame, QStringLiteral("Plattendicke t ="), QStringLiteral(" mm"),
                                                 kSheathingThicknessBox.min, kSheathingThicknessBox.max,
                                                 QStringLiteral("0.0"));
        Textbox1[std::size_t(second)] =
            numberBox(frame, QStringLiteral("Plattenbreite bp ="), QStringLiteral(" m"), kPanelWidthBox.min,
                      kPanelWidthBox.max, QString());
        Textbox1[std::size_t(third)] =
            numberBox(frame, QStringLiteral("Plattenlänge lp ="), QStringLiteral(" m"), kPanelLengthBox.min,
                      kPanelLengthBox.max, QString());
        platform::setTwipsGeometry(Textbox1[std::size_t(first)], 120, 1200, 3300, 330);
        platform::setTwipsGeometry(Textbox1[std::size_t(second)], 120, 1620, 3300, 330);
        platform::setTwipsGeometry(Textbox1[std::size_t(third)], 120, 2040, 3300, 330);
        auto* classes = new QWidget(frame);
        platform::setTwipsGeometry(classes, 3720, 1620, 1700, 750);
        nkl1 = new platform::OptionButton(QStringLiteral("NKL 1"), classes);
        nkl2 = new platform::OptionButton(QStringLiteral("NKL 2"), classes);
        platform::setTwipsGeometry(nkl1, 0, 0, 1600, 300);
        platform::setTwipsGeometry(nkl2, 0, 400, 1600, 300);
        return frame;
    };
    Frame1 = layerFrame(QStringLiteral("Beplankung 1 (oben)"), 120, MaterialBox, Combo1, 0, 1, 4, Option3[0], Option3[1]);
    Frame2 = layerFrame(QStringLiteral("Beplankung 2 (unten)"), 5760, Materialbox2, Combo2, 2, 3, 5, Option3[3],
                        Option3[2]);

    Picture1 = new QLabel(this);
    Picture1->setPixmap(panelSketches());
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture1, 120, 3660, 11160, 2460);

    QFont big = bold;
    big.setPointSizeF(9.75);
    ComProfile = new QPushButton(QStringLiteral("Datenbank bearbeiten"), this);
    ComProfile->setToolTip(QStringLiteral("Datenbank für eigene Platten bearbeiten"));
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    Command1->setFont(big);
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    ComEnde->setFont(big);
    timber::givePicture(ComProfile, common::ToolPicture::Options);
    timber::givePicture(Command1, common::ToolPicture::Cancel);
    timber::givePicture(ComEnde, common::ToolPicture::Finish);
    platform::setTwipsGeometry(ComProfile, 120, 6240, 3600, 700);
    platform::setTwipsGeometry(Command1, 3900, 6240, 3600, 700);
    platform::setTwipsGeometry(ComEnde, 7680, 6240, 3600, 700);

    const QString title = QStringLiteral(" Fehler");
    auto on = [this, title](auto* sender, auto signal, void (Form4::*handler)()) {
        connect(sender, signal, this, [this, handler, title] { common::guarded([&] { (this->*handler)(); }, title); });
    };
    on(MaterialBox, &platform::ComboBox::Click, &Form4::MaterialBox_Click);
    on(Materialbox2, &platform::ComboBox::Click, &Form4::Materialbox2_Click);
    on(Option1[0], &platform::OptionButton::Click, &Form4::Option1_Click);
    on(Option1[1], &platform::OptionButton::Click, &Form4::Option1_Click);
    on(ComInfo2, &QPushButton::clicked, &Form4::ComInfo2_Click);
    on(ComProfile, &QPushButton::clicked, &Form4::ComProfile_Click);
    on(Command1, &QPushButton::clicked, &Form4::Command1_Click);
    on(ComEnde, &QPushButton::clicked, &Form4::ComEnde_Click);
}

void Form4::Form_Load()
{
    centerOnScreen();
    for (platform::ComboBox* list : {MaterialBox, Materialbox2})
        for (const QString& name : SheathingMaterialNames())
            list->AddItem(name);
    MaterialBox->setListIndex(boardCodeOf(model_.Sheathing1Material) - 1);
    Materialbox2->setListIndex(model_.Sheathing2Material - 1);
    fillBoardList(Combo1, boardIndexOf(model_.Sheathing1BoardIndex));
    fillBoardList(Combo2, model_.Sheathing2BoardIndex);
    MaterialBox_Click();
    Materialbox2_Click();
    Textbox1[0]->setValue(model_.Sheathing1Thickness.num());
    Textbox1[1]->setValue(model_.Sheathing1PanelWidth / 1000);
    Textbox1[2]->setValue(model_.Sheathing2Thickness);
    Textbox1[3]->setValue(model_.Sheathing2PanelWidth / 1000);
    Textbox1[4]->setValue(model_.Sheathing1PanelLength / 1000);
    Textbox1[5]->setValue(model_.Sheathing2PanelLength / 1000);
    Option1[model_.SingleSheathing ? 0 : 1]->setValue(true);
    Option1_Click();
    // A class that is no number chooses neither option; the commit then
    // stores class 2.
    if (double nkl1 = 0.0; model_.Sheathing1ServiceClass.toNumber(nkl1))
        Option3[nkl1 == 1 ? 0 : 1]->setValue(true);
    Option3[model_.Sheathing2ServiceClass == 1 ? 3 : 2]->setValue(true);
    Check1->setValue(model_.FreePanelEdges.num() != 0 ? 1 : 0);
}

void Form4::fillBoardList(platform::ComboBox* list, int chosen)
{
    list->Clear();
    for (int i = 1; i <= boards_.BoardCount && boards_.contains(i); ++i)
        list->AddItem(boards_.at(i).name());
    if (chosen >= 1 && chosen <= list->ListCount())
        list->setListIndex(chosen - 1);
}

void Form4::RefillBoardLists()
{
    fillBoardList(Combo1, 1);
    fillBoardList(Combo2, 1);
}

void Form4::BoardDeleted(int number)
{
    // The position's numbers follow the boards that moved up, so that none
    // names another board; the lists are refilled when the manager closes.
    // A text that is no number, or an empty cell, names no board and stays
    // as it is (an empty cell is saved as an empty field, not as 0).
    if (double v = 0; !model_.Sheathing1BoardIndex.isEmpty() && model_.Sheathing1BoardIndex.toNumber(v))
        model_.Sheathing1BoardIndex = common::Cell(shiftedBoardIndex(boardIndexOf(model_.Sheathing1BoardIndex), number));
    model_.Sheathing2BoardIndex = std::int16_t(shiftedBoardIndex(model_.Sheathing2BoardIndex, number));
}

void Form4::MaterialBox_Click()
{
    Combo1->setEnabled(MaterialBox->ListIndex() + 1 == 13);
}

void Form4::Materialbox2_Click()
{
    Combo2->setEnabled(Materialbox2->ListIndex() + 1 == 13);
}

void Form4::Option1_Click()
{
    Frame2->setVisible(!Option1[0]->Value());
}

void Form4::ComInfo2_Click()
{
    const QString text =
        QStringLiteral("Das Programm prüft die Bedingungen für freie Ränder und gibt entsprechende Hinweise, falls "
                       "diese nicht eingehalten sind!\n"
                       "Freie Ränder sind nur rechtwinklig zu den Innenrippen zulässig. Außerdem sind die Platten auch "
                       "auf den Rippen, auf denen\n"
                       "die Platten nicht gestoßen sind, mit Verbindungsmitteln im Abstand av zu befestigen. Die "
                       "Platten sind weiterhin um\n"
                       "mindestens einen Rippenabstand ar versetzt anzuordnen.");
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, QStringLiteral("Hinweis zu freien Rändern"));
}

void Form4::ComProfile_Click()
{
    if (openManager_)
        openManager_(*this);
}

void Form4::Command1_Click()
{
    unload();
}

void Form4::ComEnde_Click()
{
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    SheathingEntry e;
    e.single = Option1[0]->Value();
    e.freeEdges = Check1->Value() == 1;
    // A board list without a choice gives board 0.
    e.layer[0] = {MaterialBox->ListIndex() + 1, Combo1->ListIndex() + 1, Textbox1[0]->value(),
                  Textbox1[1]->value() * 1000, Textbox1[4]->value() * 1000, Option3[0]->Value() ? 1 : 2};
    e.layer[1] = {Materialbox2->ListIndex() + 1, Combo2->ListIndex() + 1, Textbox1[2]->value(),
                  Textbox1[3]->value() * 1000, Textbox1[5]->value() * 1000, Option3[3]->Value() ? 1 : 2};
    // A refused board that the calculation takes is not stored, so that
    // "Abbruch" after the refusal leaves no such board in the position; the
    // rest of the entry is. With one layer the hidden second one takes no
    // part in it: a refusal of that layer alone leaves the whole entry stored.
    const QString refused = checkSheathing(e);
    if (!refused.isEmpty()) {
        SheathingEntry firstAlone = e;
        firstAlone.layer[1] = SheathingLayerEntry{1, 1, 15, 1250, 2500, 1};
        if (e.single && checkSheathing(firstAlone).isEmpty())
            storeSheathing(model_, e);
        else
            storeRefusedSheathing(model_, e);
        platform::MsgBox(refused, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    storeSheathing(model_, e);
    unload();
}

void Form4::Form_KeyPress(int& keyAscii)
{
    // Enter moves on from the number boxes and the board lists, not from
    // the material lists.
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved, {Combo1, Combo2});
}

void Form4::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberdiaphragm
