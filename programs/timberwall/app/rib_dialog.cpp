#include "programs/timberwall/app/rib_dialog.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/dialog_parts.h"
#include "programs/timberwall/app/info_dialogs.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace timberwall {

Form2::Form2(Model& model, std::function<void()> zuweisen) : model_(model), zuweisen_(std::move(zuweisen))
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Querschnitte / Materialien für die Rippen"), 12870, 10005);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(frame, 120, 60, 12630, 9000);
    Picture1 = new QLabel(frame);
    platform::setTwipsGeometry(Picture1, 240, 240, 7815, 3255);
    Picture1->setPixmap(QPixmap::fromImage(ribLayoutPicture(Picture1->size())));
    Picture2 = new QLabel(frame);
    platform::setTwipsGeometry(Picture2, 8280, 240, 4215, 8655);
    Picture2->setPixmap(QPixmap::fromImage(ribSectionPicture(Picture2->size())));

    auto rowLabel = [&](const QString& text, int y) {
        auto* l = new QLabel(text, frame);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        platform::setTwipsGeometry(l, 240, y, 1440, 285);
    };
    rowLabel(QStringLiteral("Randrippen:"), 3720);
    rowLabel(QStringLiteral("Innenrippen:"), 4080);
    rowLabel(QStringLiteral("Kopf- / Fussrippe:"), 4440);
    const QString f = QString::fromLatin1(kRibSizePattern);
    Textbox1[2]
        = numberBox(frame, QStringLiteral(" b x h ="), QString(), kRibSizeBox.min, kRibSizeBox.max, f, 900, 800);
    Textbox1[0] = numberBox(frame, QStringLiteral("x"), QStringLiteral("cm"), kRibSizeBox.min, kRibSizeBox.max, f, 250,
                            800, 400);
    Textbox1[1]
        = numberBox(frame, QStringLiteral(" b x h ="), QString(), kRibSizeBox.min, kRibSizeBox.max, f, 900, 800);
    Textbox1[3] = numberBox(frame, QStringLiteral("x"), QStringLiteral("cm"), kRibSizeBox.min, kRibSizeBox.max, f, 250,
                            800, 400);
    Textbox1[4]
        = numberBox(frame, QStringLiteral(" h x b ="), QString(), kRibSizeBox.min, kRibSizeBox.max, f, 900, 800);
    Textbox1[5] = numberBox(frame, QStringLiteral("x"), QStringLiteral("cm"), kRibSizeBox.min, kRibSizeBox.max, f, 250,
                            800, 400);
    for (int r = 0; r < 3; ++r) {
        const int y = 3720 + 360 * r;
        platform::setTwipsGeometry(Textbox1[std::size_t(r == 0 ? 2 : r == 1 ? 1 : 4)], 1680, y, 2100, 285);
        platform::setTwipsGeometry(Textbox1[std::size_t(r == 0 ? 0 : r == 1 ? 3 : 5)], 3840, y, 1500, 285);
    }
    // The inner ribs' depth and the head and bottom ribs' width are the wall's depth.
    Textbox1[3]->setEnabled(false);
    Textbox1[5]->setEnabled(false);
    Check1 = new platform::CheckBox(QStringLiteral("Fussrippe links durchgehend (Überstand ansetzen)"), frame);
    Check2 = new platform::CheckBox(QStringLiteral("Fussrippe rechts durchgehend (Überstand ansetzen)"), frame);
    platform::setTwipsGeometry(Check1, 2640, 4920, 4815, 240);
    platform::setTwipsGeometry(Check2, 2640, 5160, 4815, 240);
    ComInfo2 = new QPushButton(QStringLiteral("i"), frame);
    ComInfo2->setToolTip(QStringLiteral("Info zu Überständen"));
    platform::setTwipsGeometry(ComInfo2, 7560, 4960, 495, 645);
    auto* grade = new QLabel(QStringLiteral("Holzart Rippen:"), frame);
    grade->setStyleSheet(QStringLiteral("color: blue;"));
    grade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setTwipsGeometry(grade, 720, 5925, 1815, 285);
    MaterialBox = new platform::ComboBox(frame);
    platform::setTwipsGeometry(MaterialBox, 2640, 5880, 4215, 330);
    auto* classes = new QWidget(frame);
    platform::setTwipsGeometry(classes, 2640, 6480, 2100, 330);
    Option1[0] = new platform::OptionButton(QStringLiteral("NKL 1"), classes);
    Option1[1] = new platform::OptionButton(QStringLiteral("NKL 2"), classes);
    platform::setTwipsGeometry(Option1[0], 0, 0, 1000, 330);
    platform::setTwipsGeometry(Option1[1], 1080, 0, 1000, 330);
    Option1[0]->setChecked(true);

    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(Command1, 120, 9120, 6135, 735);
    platform::setTwipsGeometry(ComEnde, 6600, 9120, 6135, 735);
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
    connect(ComInfo2, &QPushButton::clicked, this, [this] { guardedCall([&] { ComInfo2_Click(); }); });
    for (int i = 0; i < 6; ++i)
        connect(Textbox1[std::size_t(i)], &platform::ValueBoxBase::lostFocus, this,
                [this, i] { guardedCall([&] { Textbox1_LostFocus(i); }); });
}

void Form2::Form_Load()
{
    centerOnScreen();
    Textbox1[0]->setValue(model_.EdgeRibHeight / 10);
    Textbox1[1]->setValue(model_.InnerRibWidth / 10);
    Textbox1[2]->setValue(model_.EdgeRibWidth / 10);
    Textbox1[3]->setValue(model_.EdgeRibHeight / 10);
    Textbox1[4]->setValue(model_.HeadBottomRibHeight / 10);
    Textbox1[5]->setValue(model_.EdgeRibHeight / 10);
    Check1->setValue(model_.BottomRibOverhangLeft ? 1 : 0);
    Check2->setValue(model_.BottomRibOverhangRight ? 1 : 0);
    MaterialBox->Clear();
    for (int i = 1; i <= MaterialCodes; ++i)
        MaterialBox->AddItem(tableEntry(TimberGradeNames(), i));
    MaterialBox->setListIndex(model_.RibMaterial - 1);
    // A text that is no number cannot be compared with 1 and leaves the
    // preset "NKL 1" chosen.
    double serviceClass = 0;
    if (model_.RibServiceClass.toNumber(serviceClass))
        Option1[serviceClass == 1 ? 0 : 1]->setValue(true);
}

void Form2::Textbox1_LostFocus(int index)
{
    if (index != 0)
        return;
    Textbox1[3]->setValue(Textbox1[0]->value());
    Textbox1[5]->setValue(Textbox1[0]->value());
}

void Form2::ComInfo2_Click()
{
    auto* d = new Form11();
    d->setDeleteOnUnload(true);
    d->showModeless(this);
    info_ = d;
}

void Form2::Command1_Click()
{
    unload();
}

void Form2::ComEnde_Click()
{
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    Textbox1_LostFocus(0);
    model_.EdgeRibWidth = Textbox1[2]->value() * 10;
    model_.EdgeRibHeight = Textbox1[0]->value() * 10;
    model_.InnerRibWidth = Textbox1[1]->value() * 10;
    model_.InnerRibHeight = model_.EdgeRibHeight;
    model_.HeadBottomRibHeight = Textbox1[4]->value() * 10;
    model_.BottomRibOverhangLeft = Check1->Value() == 1;
    model_.BottomRibOverhangRight = Check2->Value() == 1;
    // A list without a choice stores 0, a code that names no grade.
    model_.RibMaterial = std::int16_t(MaterialBox->ListIndex() + 1);
    model_.RibServiceClass = common::Cell(Option1[0]->Value() ? 1 : 2);
    if (zuweisen_)
        zuweisen_();
    unload();
}

void Form2::Form_KeyPress(int& keyAscii)
{
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved);
}

void Form2::Form_Resize()
{
    setTopmost(true);
}

void Form2::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberwall
