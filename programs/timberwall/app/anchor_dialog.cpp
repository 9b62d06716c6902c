#include "programs/timberwall/app/anchor_dialog.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/analysis/anchor_rules.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/dialog_parts.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace timberwall {

namespace {

// Anchor types in the order of the buttons 0..12.
constexpr int TypeOfButton[13] = {1, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 11, 12};

} // namespace

int Form7::buttonOf(int anchorType)
{
    for (int i = 0; i < 13; ++i)
        if (TypeOfButton[i] == anchorType)
            return i;
    return -1;
}

int Form7::selectedAnchor() const
{
    for (int i = 0; i < 13; ++i)
        if (Option1[std::size_t(i)]->Value())
            return TypeOfButton[i];
    return 0;
}

Form7::Form7(Model& model, std::function<void()> zuweisen) : model_(model), zuweisen_(std::move(zuweisen))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Verankerung"), 13200, 8640);

    auto* top = new QGroupBox(this);
    platform::setTwipsGeometry(top, 120, 0, 12960, 555);
    Check1 = new platform::CheckBox(QStringLiteral(" Nachweis der Verankerung führen"), top);
    platform::setTwipsGeometry(Check1, 120, 200, 5000, 285);
    Frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(Frame1, 120, 600, 12960, 6960);
    auto* buttons = new QWidget(Frame1);
    platform::setTwipsGeometry(buttons, 120, 120, 6600, 13 * 270);
    for (int row = 0; row < 13; ++row) {
        // Rows top to bottom by anchor number; "anderer Anker:" last.
        const int type = row + 1;
        const int index = buttonOf(type);
        const QString caption = type == 13 ? QStringLiteral("anderer Anker:") : tableEntry(AnchorNames(), type);
        auto* o = new platform::OptionButton(caption, buttons);
        platform::setTwipsGeometry(o, 0, 270 * row, type == 13 ? 1700 : 6600, 255);
        Option1[std::size_t(index)] = o;
        connect(o, &platform::OptionButton::Click, this, [this] { guardedCall([&] { refresh(); }); });
    }
    Text1 = new QLineEdit(Frame1);
    platform::limitTypedLength(Text1, 40);
    platform::setTwipsGeometry(Text1, 1860, 120 + 12 * 270, 4800, 285);
    Textbox1[3] = numberBox(Frame1, QStringLiteral("Anzahl Anker ="), QStringLiteral(" Stck. je Wandende"),
                            kAnchorCountBox.min, kAnchorCountBox.max, QStringLiteral("0"), 1600, 700, 1700);
    NailLabel = new QLabel(QStringLiteral("CNA Kammnägel :"), Frame1);
    Combo1 = new platform::ComboBox(Frame1);
    Textbox1[0] = numberBox(Frame1, QStringLiteral("Anzahl Nägel ="), QStringLiteral(" Stck."), kAnchorNailsBox.min,
                            kAnchorNailsBox.max, QStringLiteral("0"), 1600, 700, 700);
    Check2 = new platform::CheckBox(QStringLiteral("Teilausnagelung"), Frame1);
    Textbox1[1] = numberBox(Frame1, QStringLiteral("Rd ="), QStringLiteral(" kN je Anker"), kAnchorCapacityBox.min,
                            kAnchorCapacityBox.max, QStringLiteral("0.00"), 1600, 900, 1300);
    Textbox1[2] = numberBox(Frame1, QStringLiteral("Summe k,ser ="), QStringLiteral(" kN/mm je Anker"),
                            kAnchorStiffnessBox.min, kAnchorStiffnessBox.max, QStringLiteral("0.00"), 1600, 1100, 1500);
    Label1 = new QLabel(QStringLiteral("(nur für Verformungsberechnung, starr = 100000)"), Frame1);
    const double y0 = 120 + 13 * 270 + 120;
    platform::setTwipsGeometry(Textbox1[3], 120, y0, 4100, 285);
    platform::setTwipsGeometry(NailLabel, 120, y0 + 400, 1600, 285);
    platform::setTwipsGeometry(Combo1, 1720, y0 + 360, 1500, 330);
    platform::setTwipsGeometry(Textbox1[0], 120, y0 + 800, 3100, 285);
    platform::setTwipsGeometry(Check2, 3400, y0 + 800, 2000, 285);
    platform::setTwipsGeometry(Textbox1[1], 120, y0 + 1200, 3900, 285);
    platform::setTwipsGeometry(Textbox1[2], 120, y0 + 1600, 4300, 285);
    platform::setTwipsGeometry(Label1, 120, y0 + 1920, 5500, 285);
    Picture1 = new QLabel(Frame1);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture1, 6840, 240, 6000, 6600);

    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(Command1, 120, 7680, 6420, 735);
    platform::setTwipsGeometry(ComEnde, 6660, 7680, 6420, 735);

    connect(Check1, &platform::CheckBox::Click, this, [this] { guardedCall([&] { Check1_Click(); }); });
    connect(Check2, &platform::CheckBox::Click, this, [this] { guardedCall([&] { refresh(); }); });
    connect(Combo1, &platform::ComboBox::Click, this, [this] { guardedCall([&] { refresh(); }); });
    for (auto* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guardedCall([&] { refresh(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form7::Form_Load()
{
    centerOnScreen();
    SuppressRefresh = true;
    Check1->setValue(model_.AnchoringCheckOn ? 1 : 0);
    Check1_Click();
    Check2->setValue(model_.AnchorNailingMode == 1 ? 0 : 1);
    Combo1->Clear();
    for (const char* s : {"4,0x40", "4,0x50", "4,0x60", "4,0x75"})
        Combo1->AddItem(QString::fromLatin1(s));
    Combo1->setListIndex(model_.AnchorNailSize - 1);
    const int b = buttonOf(model_.AnchorType);
    if (b >= 0)
        Option1[std::size_t(b)]->setValue(true);
    Text1->setText(model_.AnchorName);
    Textbox1[0]->setValue(model_.AnchorNailCount);
    Textbox1[1]->setValue(model_.AnchorCapacity);
    Textbox1[2]->setValue(singleValue(model_.AnchorStiffness));
    Textbox1[3]->setValue(model_.AnchorCount);
    SuppressRefresh = false;
    UpdateAnchorFields();
}

void Form7::Check1_Click()
{
    Frame1->setEnabled(Check1->Value() == 1);
}

void Form7::refresh()
{
    if (!SuppressRefresh)
        UpdateAnchorFields();
}

int Form7::roundedNails() const
{
    // The box's value as a whole number, halves to the even one.
    return int(platform::roundHalfEven(Textbox1[0]->value()));
}

void Form7::UpdateAnchorFields()
{
    Textbox1[0]->commitEntry();
    NailLabel->setEnabled(true);
    Combo1->setEnabled(true);
    Textbox1[0]->setEnabled(true);
    const int s = Combo1->ListIndex() + 1;
    model_.AnchorNailSize = std::int16_t(s);
    int n = roundedNails();
    model_.AnchorNailCount = std::int16_t(n);
    const int type = selectedAnchor();
    const AnchorGroup group = anchorGroup(type);
    switch (group) {
    case AnchorGroup::A:
    case AnchorGroup::B:
    case AnchorGroup::C: {
        Check2->setEnabled(false);
        shown_ = group == AnchorGroup::A ? 1 : group == AnchorGroup::B ? 2 : 3;
        Text1->setEnabled(false);
        Textbox1[1]->setLocked(true);
        const int most = anchorMaxNailCount(type);
        if (n > most) {
            Textbox1[0]->setValue(most);
            n = roundedNails();
            model_.AnchorNailCount = std::int16_t(n);
        }
        model_.AnchorCapacity = anchorCapacity(type, s, n, false, model_.LoadDurationClass);
        Textbox1[1]->setValue(model_.AnchorCapacity);
        break;
    }
    case AnchorGroup::D: {
        Check2->setEnabled(true);
        const bool partly = Check2->Value() == 1;
        model_.AnchorNailingMode = partly ? 2 : 1;
        shown_ = 4;
        Text1->setEnabled(false);
        Textbox1[1]->setLocked(true);
        Textbox1[0]->setEnabled(false);
        model_.AnchorCapacity = anchorCapacity(type, s, n, partly, model_.LoadDurationClass);
        Textbox1[1]->setValue(model_.AnchorCapacity);
        break;
    }
    case AnchorGroup::E:
        Check2->setEnabled(false);
        shown_ = 5;
        Text1->setEnabled(true);
        Textbox1[1]->setLocked(false);
        NailLabel->setEnabled(false);
        Combo1->setEnabled(false);
        Textbox1[0]->setEnabled(false);
        break;
    case AnchorGroup::None: return;
    }
    Picture1->setPixmap(QPixmap::fromImage(anchorPicture(shown_ <= 4 ? shown_ : 0, Picture1->size())));
}

void Form7::Command1_Click()
{
    unload();
}

void Form7::ComEnde_Click()
{
    for (auto* b : Textbox1)
        b->commitEntry();
    model_.AnchoringCheckOn = Check1->Value() == 1;
    model_.AnchorNailingMode = Check2->Value() == 1 ? 2 : 1;
    model_.AnchorNailSize = std::int16_t(Combo1->ListIndex() + 1);
    if (const int type = selectedAnchor(); type != 0)
        model_.AnchorType = std::int16_t(type);
    model_.AnchorName = Text1->text();
    model_.AnchorNailCount = std::int16_t(roundedNails());
    model_.AnchorCapacity = Textbox1[1]->value();
    model_.AnchorStiffness = float(Textbox1[2]->value());
    model_.AnchorCount = std::int16_t(platform::roundHalfEven(Textbox1[3]->value()));
    if (zuweisen_)
        zuweisen_();
    unload();
}

void Form7::Form_KeyPress(int& keyAscii)
{
    QList<QWidget*> fields;
    for (auto* b : Textbox1)
        fields << b;
    fields << Text1 << Combo1;
    timber::enterMovesOn(*this, keyAscii, fields);
    model_.DataSaved = 0;
}

void Form7::Form_Resize()
{
    setTopmost(true);
}

void Form7::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberwall
