#include "common/ui/timber_material_dialog.h"

#include "common/ui/guarded.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common {

namespace {

struct BoxSpec {
    const char* label;
    const char* unit;
    BoxRange range;
    const char* prec;
    int length;
    int field;    // of the ten values, or 0 for beta,n
};

// Box index 0 to 9; the box order is not the field order.
const BoxSpec kBoxes[10] = {
    {"fv,k =", "N/mm² (Schub)", userMaterialBox(UserMaterial::Fvk), "", 7, UserMaterial::Fvk},
    {"fm,k =", "N/mm² (Biegung)", userMaterialBox(UserMaterial::Fmk), "", 7, UserMaterial::Fmk},
    {"ft,0,k =", "N/mm² (Zug parallel)", userMaterialBox(UserMaterial::Ft0k), "", 7, UserMaterial::Ft0k},
    {"fc,0,k =", "N/mm² (Druck parallel)", userMaterialBox(UserMaterial::Fc0k), "", 7, UserMaterial::Fc0k},
    {"fc,90,k =", "N/mm² (Druck rechtw.)", userMaterialBox(UserMaterial::Fc90k), "", 7, UserMaterial::Fc90k},
    {"E0,mean =", "N/mm² (E-Modul)", userMaterialBox(UserMaterial::E0mean), "0.0", 9, UserMaterial::E0mean},
    {"ft,90,k =", "N/mm² (Zug rechtw.)", userMaterialBox(UserMaterial::Ft90k), "", 7, UserMaterial::Ft90k},
    {"G,mean =", "N/mm² (Schubmodul)", userMaterialBox(UserMaterial::Gmean), "0.0", 9, UserMaterial::Gmean},
    {"rho,k =", "kg/m³ (Rohdichte)", userMaterialBox(UserMaterial::RhoK), "", 7, UserMaterial::RhoK},
    {"beta,n =", "mm/min", kUserMaterialBetaNBox, "0.00", 7, 0},
};

// Shown top to bottom in the order of the material's fields.
const int kRowOrder[10] = {1, 0, 2, 6, 3, 4, 5, 7, 8, 9};

constexpr int kBetaBox = 9;

template <class F>
void guard(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

} // namespace

Form99::Form99(UserMaterialTable& table, TimberMaterialDialogOptions options)
    : table_(table)
    , options_(std::move(options))
{
    setWindowTitle(QStringLiteral("   Materialien anlegen / verwalten"));
    setShowInTaskbar(false);
    setKeyPreview(true);
    platform::setTwipsSize(this, options_.width, options_.height);
    // Fixed at the size just set.
    setFixedBorder(true);

    platform::setTwipsGeometry(new QLabel(QStringLiteral("Material:"), this), 120, 150, 900, 300);
    Combo1 = new platform::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    platform::setTwipsGeometry(Combo1, 1080, 120, 7160, 330);
    const QString actions[3] = {QStringLiteral("Material bearbeiten"), QStringLiteral("Material löschen"),
                                QStringLiteral("Neues Material anlegen")};
    for (int i = 0; i < 3; ++i) {
        Command2[std::size_t(i)] = new QPushButton(actions[i], this);
        platform::setTwipsGeometry(Command2[std::size_t(i)], 120 + 2730 * i, 570, 2640, 400);
        connect(Command2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guard([&] { Command2_Click(i); }); });
    }

    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 1080, 8160, 5040);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Bezeichnung:"), frame), 120, 270, 1100, 300);
    Textbox1 = new QLineEdit(frame);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    platform::limitTypedLength(Textbox1, options_.nameLength);
    platform::setTwipsGeometry(Textbox1, 1260, 240, 2700, 315);
    Check1 = new QCheckBox(QStringLiteral("Material als KERTO-Q Querschnitt  definieren"), frame);
    platform::setTwipsGeometry(Check1, 4100, 240, 3980, 315);
    for (int row = 0; row < 10; ++row) {
        const int i = kRowOrder[row];
        const BoxSpec& s = kBoxes[i];
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(QStringLiteral("TextBox2_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(s.label));
        b->setDimension(QString::fromUtf8(s.unit));
        b->setLabeltextwidth(1100);
        b->setTextboxwidth(1100);
        b->setDimlabelwidth(2400);
        b->setMinvalue(s.range.min);
        b->setMaxvalue(s.range.max);
        if (*s.prec)
            b->setPrec(QString::fromLatin1(s.prec));
        b->setMaxlength(s.length);
        platform::setTwipsGeometry(b, 120, 720 + 380 * row, 4700, 320);
        TextBox2[std::size_t(i)] = b;
    }
    Command3 = new QPushButton(QStringLiteral("Übernehmen"), frame);
    platform::setTwipsGeometry(Command3, 6200, 4500, 1800, 400);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(options_.returnToolTip);
    platform::setTwipsGeometry(Command1, 120, 6240, 8160, 495);

    connect(Combo1, &platform::ComboBox::Click, this, [this] { guard([&] { Combo1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guard([&] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    if (options_.closeBox)
        setControlBox(true);
}

void Form99::fillList()
{
    Combo1->Clear();
    for (const UserMaterial& m : table_.materials)
        Combo1->AddItem(m.name());
    Combo1->setListIndex(0);
}

void Form99::enableFields(bool enabled)
{
    Command3->setEnabled(enabled);
    Textbox1->setEnabled(enabled);
    for (platform::ValueBox2* b : TextBox2) {
        b->setInputenabled(enabled);
        b->setEnabled(enabled);
    }
    Check1->setEnabled(enabled);
}

void Form99::lockFields(bool enabled, bool clearName)
{
    enableFields(enabled);
    if (clearName)
        Textbox1->clear();
    for (platform::ValueBox2* b : TextBox2)
        b->setValue(1.0);
    TextBox2[kBetaBox]->setValue(0.8);
}

void Form99::Form_Load()
{
    fillList();
    SelectedMaterial = 1;
    lockFields(false, false);
    Werte();
    EditMode = 0;
    Command2[2]->setEnabled(table_.count() < UserMaterialTable::kMaxAdded);
}

void Form99::Form_Resize()
{
    setTopmost(options_.topmost);
}

void Form99::Werte()
{
    if (!table_.contains(SelectedMaterial))
        return;
    const UserMaterial& m = table_.at(SelectedMaterial);
    Textbox1->setText(m.name());
    for (int i = 0; i < 10; ++i) {
        const int field = kBoxes[i].field;
        const Cell& c = field ? m.values[std::size_t(field)] : m.extras[UserMaterial::BetaN];
        // A text that is no number leaves the box as it stands.
        double v = 0.0;
        if (c.toNumber(v))
            TextBox2[std::size_t(i)]->setValue(v);
    }
    Check1->setChecked(m.isKertoQ());
}

void Form99::Combo1_Click()
{
    lockFields(false, true);
    SelectedMaterial = Combo1->ListIndex() + 1;
    Werte();
}

void Form99::Command2_Click(int index)
{
    switch (index) {
    case 0:
        // A box whose value is a text keeps what it shows.
        enableFields(true);
        Werte();
        EditMode = 1;
        break;
    case 1: {
        lockFields(false, true);
        if (table_.count() == 1) {
            platform::MsgBox(QStringLiteral("Mindestens ein Material muss in der Liste erhalten bleiben!"),
                platform::vbOKOnly | platform::vbCritical, QStringLiteral("Hinweis"));
            return;
        }
        if (platform::MsgBox(QStringLiteral("Soll das Material wirklich gelöscht werden ?"),
                platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        if (table_.contains(SelectedMaterial))
            table_.materials.erase(table_.materials.begin() + (SelectedMaterial - 1));
        table_.standsForARefusedFile = false;
        Command2[2]->setEnabled(table_.count() < UserMaterialTable::kMaxAdded);
        fillList();
        break;
    }
    case 2:
        lockFields(true, true);
        EditMode = 2;
        break;
    default: break;
    }
}

void Form99::Command3_Click()
{
    platform::doEvents();
    UserMaterial* target = nullptr;
    if (EditMode == 1 && table_.contains(SelectedMaterial)) {
        target = &table_.at(SelectedMaterial);
    } else if (EditMode == 2) {
        table_.materials.emplace_back();
        target = &table_.materials.back();
        if (table_.count() >= UserMaterialTable::kMaxAdded)
            Command2[2]->setEnabled(false);
    }
    if (target) {
        target->values[UserMaterial::Name] = Cell(Textbox1->text());
        for (int i = 0; i < 10; ++i) {
            const int field = kBoxes[i].field;
            Cell& c = field ? target->values[std::size_t(field)] : target->extras[UserMaterial::BetaN];
            c = Cell(TextBox2[std::size_t(i)]->value());
        }
        target->extras[UserMaterial::KertoQ] = Cell(Check1->isChecked() ? 1 : 0);
        table_.standsForARefusedFile = false;
    }
    fillList();
    lockFields(false, true);
    SelectedMaterial = 1;
    Werte();
}

void Form99::Command1_Click()
{
    platform::doEvents();
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    // Unchanged, the table is no copy of a refused file: writing it would
    // put one empty material in place of the user's.
    if (!table_.standsForARefusedFile && !saveUserMaterialFile(path, table_))
        platform::MsgBox(QStringLiteral("Die Datei ") + kUserMaterialFileName
                + QStringLiteral(" konnte nicht gespeichert werden !"),
            platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
    if (options_.returned)
        options_.returned();
    unload();
}

void Form99::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    QWidget* focus = QApplication::focusWidget();
    bool field = focus && (focus == Textbox1 || Combo1->isAncestorOf(focus) || focus == Combo1);
    for (platform::ValueBox2* b : TextBox2)
        field = field || (focus && b->isAncestorOf(focus));
    if (field) {
        keyAscii = 0;
        focusNextField();
    }
}

Form99* showTimberMaterialDialog(QWidget* opener, UserMaterialTable& table, TimberMaterialDialogOptions options)
{
    auto* d = new Form99(table, std::move(options));
    d->setDeleteOnUnload(true);
    d->centerOnScreen();
    d->showModeless(opener);
    return d;
}

} // namespace common
