#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/board_manager.h"

#include "families/timber/ui/dialog_keys.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace timber {

namespace {

struct BoxSpec {
    int box;
    int field;
    const char* label;
    const char* unit;
    const char* format;
    int length;
};

// Boxes in their order on the form, with the board field each edits and
// its limits in boardFieldBox.
const BoxSpec kBoxes[] = {
    {1, 2, "fv,k =", "N/mm² (Schub als Scheibe)", "0.00", 7},
    {0, 3, "fc,k =", "N/mm² (Druck als Scheibe)", "0.00", 7},
    {2, 4, "ft,k =", "N/mm² (Zug als Scheibe)", "0.00", 7},
    {6, 5, "fm,k =", "N/mm² (Biegung als Platte, rechtwinklig zur Deckschicht)", "0.00", 7},
    {5, 8, "E,mean =", "N/mm² (E-Modul)", "0.00", 9},
    {7, 9, "G,mean =", "N/mm² (Schubmodul)", "0.00", 9},
    {8, 10, "rho,k =", "kg/m³ (Rohdichte)", "0.00", 7},
    {9, 11, "Wichte =", "kN/m³", "0.00", 7},
    {3, 6, "t,req =", " x d         (d = VM-Durchmesser)", "0.00", 7},
    {4, 12, "KLED ständig: k,mod =", "[-]", "", 7},
    {10, 13, "KLED lang: k,mod =", "[-]", "", 7},
    {11, 14, "KLED mittel: k,mod =", "[-]", "", 7},
    {12, 15, "KLED kurz: k,mod =", "[-]", "", 7},
    {18, 21, "KLED sehr kurz: k,mod =", "[-]", "", 7},
    {13, 16, "KLED ständig: k,mod =", "[-]", "", 7},
    {14, 17, "KLED lang: k,mod =", "[-]", "", 7},
    {15, 18, "KLED mittel: k,mod =", "[-]", "", 7},
    {16, 19, "KLED kurz: k,mod =", "[-]", "", 7},
    {19, 22, "KLED sehr kurz: k,mod =", "[-]", "", 7},
    {17, 20, "fh,1,k =", "N/mm² (Biegung als Platte)", "0.00", 7},
};

} // namespace

Form99::Form99(BoardTable& table, const QString& folder, Hooks hooks)
    : table_(table), folder_(folder), hooks_(std::move(hooks))
{
    timber::setUpInputDialog(*this, QStringLiteral("   Materialien für Beplankungen anlegen / verwalten"), 8895, 11070);

    auto* l1 = new QLabel(QStringLiteral("Material:"), this);
    platform::setTwipsGeometry(l1, 120, 150, 1000, 300);
    Combo1 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo1, 1200, 120, 7500, 330);
    const char* commands[] = {"Material bearbeiten", "Material löschen", "Neues Material anlegen"};
    for (int i = 0; i < 3; ++i) {
        Command2[std::size_t(i)] = new QPushButton(QString::fromUtf8(commands[i]), this);
        platform::setTwipsGeometry(Command2[std::size_t(i)], 120 + 2900 * i, 540, 2750, 420);
        connect(Command2[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { common::guarded([&] { Command2_Click(i); }, QStringLiteral(" Fehler")); });
    }
    auto* l2 = new QLabel(QStringLiteral("Bezeichnung:"), this);
    platform::setTwipsGeometry(l2, 120, 1110, 1300, 300);
    Textbox1 = new QLineEdit(this);
    // The file has no escape for a double quote.
    Textbox1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), Textbox1));
    platform::limitTypedLength(Textbox1, 40);
    platform::setTwipsGeometry(Textbox1, 1500, 1080, 7200, 330);

    auto* nkl1 = new QGroupBox(QStringLiteral("k,mod - Werte für NKL 1"), this);
    auto* nkl2 = new QGroupBox(QStringLiteral("k,mod - Werte für NKL 2"), this);
    for (QGroupBox* g : {nkl1, nkl2})
        g->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(nkl1, 120, 5220, 4260, 2280);
    platform::setTwipsGeometry(nkl2, 4500, 5220, 4260, 2280);
    QFont sans(QStringLiteral("Arial"));
    sans.setPointSizeF(8.25);
    sans.setBold(true);
    int row = 0;
    for (const BoxSpec& s : kBoxes) {
        QWidget* parent = this;
        int x = 120, y = 1500 + 400 * row, width = 8600, labelWidth = 1300, unitWidth = 5800;
        if ((s.field >= 12 && s.field <= 15) || s.field == 21) {
            parent = nkl1;
        } else if ((s.field >= 16 && s.field <= 19) || s.field == 22) {
            parent = nkl2;
        }
        if (parent != this) {
            const int k = s.field == 21 || s.field == 22 ? 4 : (s.field - (parent == nkl1 ? 12 : 16));
            x = 120;
            y = 270 + 390 * k;
            width = 4000;
            labelWidth = 2300;
            unitWidth = 500;
        } else if (s.field == 20) {
            // On the line of the fifth rule option (7620 + 4 x 400).
            x = 4600;
            y = 9220;
            width = 4200;
            labelWidth = 800;
            unitWidth = 2400;
        } else {
            ++row;
        }
        auto* b = new platform::ValueBox2(parent);
        b->setFont(sans);
        b->setLabeltext(QString::fromUtf8(s.label));
        b->setDimension(QString::fromUtf8(s.unit));
        const common::BoxRange range = boardFieldBox(s.field).value();
        if (range.min != common::kAnyNumber.min)
            b->setMinvalue(range.min);
        b->setMaxvalue(range.max);
        b->setPrec(QString::fromLatin1(s.format));
        b->setMaxlength(s.length);
        b->setLabeltextwidth(labelWidth);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(unitWidth);
        platform::setTwipsGeometry(b, x, y, width, 330);
        TextBox2[std::size_t(s.box)] = b;
    }
    const char* rules[] = {"fh,1,k berechnen wie für Sperrholz-Platten", "fh,1,k berechnen wie für OSB-Platten",
                           "fh,1,k berechnen wie für Faser-Platten", "fh,1,k berechnen wie für Gipskarton-Platten",
                           "fh,1,k fest vorgeben mit "};
    auto* ruleGroup = new QWidget(this);
    platform::setTwipsGeometry(ruleGroup, 120, 7620, 4400, 2280);
    for (int i = 0; i < 5; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(rules[i]), ruleGroup);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 0, 400 * i, 4400, 330);
        connect(Option1[std::size_t(i)], &platform::OptionButton::Click, this,
                [this] { common::guarded([&] { Option1_Click(); }, QStringLiteral(" Fehler")); });
    }
    Command3 = new QPushButton(QStringLiteral("Übernehmen"), this);
    platform::setTwipsGeometry(Command3, 120, 10020, 4260, 600);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 4500, 10020, 4260, 600);
    connect(Combo1, &platform::ComboBox::Click, this,
            [this] { common::guarded([&] { Combo1_Click(); }, QStringLiteral(" Fehler")); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { common::guarded([&] { Command3_Click(); }, QStringLiteral(" Fehler")); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral(" Fehler")); });
}

void Form99::setFieldsEnabled(bool on)
{
    Textbox1->setEnabled(on);
    for (auto* b : TextBox2)
        b->setInputenabled(on);
    for (auto* o : Option1)
        o->setEnabled(on);
}

void Form99::fillList()
{
    Combo1->Clear();
    for (int i = 1; i <= table_.BoardCount && table_.contains(i); ++i)
        Combo1->AddItem(table_.at(i).name());
}

void Form99::Form_Load()
{
    centerOnScreen();
    fillList();
    Combo1->setListIndex(0);
    CurrentMaterial = 1;
    Command3->setEnabled(false);
    setFieldsEnabled(false);
    EditMode = 0;
    Command2[2]->setEnabled(table_.BoardCount < MaxAddedBoards);
}

void Form99::Werte()
{
    ShowingValues = true;
    if (table_.contains(CurrentMaterial)) {
        const SheathingMaterialRecord& r = table_.at(CurrentMaterial);
        Textbox1->setText(r.name());
        // A text that is no number (ft,k and E,mean may hold one) leaves
        // the box as it was.
        for (const BoxSpec& s : kBoxes)
            if (double v = 0; r[s.field].toNumber(v))
                TextBox2[std::size_t(s.box)]->setValue(v);
        Option1[std::size_t(boardFhRule(r[SheathingMaterialRecord::BoardFhRule]) - 1)]->setValue(true);
    }
    ShowingValues = false;
}

void Form99::browse()
{
    Command3->setEnabled(false);
    Textbox1->clear();
    for (auto* b : TextBox2)
        b->setValue(1);
    setFieldsEnabled(false);
}

void Form99::Combo1_Click()
{
    browse();
    CurrentMaterial = Combo1->ListIndex() + 1;
    Werte();
}

void Form99::Option1_Click()
{
    if (ShowingValues)
        return;
    TextBox2[17]->setInputenabled(Option1[4]->Value());
}

void Form99::Command2_Click(int index)
{
    if (index == 0) {
        setFieldsEnabled(true);
        Command3->setEnabled(true);
        // Without a board to read the rule from (an empty table) the box
        // stays open with the others.
        const bool known = table_.contains(CurrentMaterial);
        const bool fixed = known && table_.at(CurrentMaterial)[SheathingMaterialRecord::BoardFhRule].num() == 5;
        Werte();
        if (known)
            TextBox2[17]->setInputenabled(fixed);
        EditMode = 1;
    } else if (index == 2) {
        Command3->setEnabled(true);
        Textbox1->setEnabled(true);
        Textbox1->clear();
        for (auto* b : TextBox2) {
            b->setInputenabled(true);
            b->setValue(1);
        }
        for (auto* o : Option1)
            o->setEnabled(true);
        Option1[1]->setValue(true);
        TextBox2[17]->setInputenabled(false);
        EditMode = 2;
    } else if (index == 1) {
        browse();
        if (table_.BoardCount <= 1) {
            platform::MsgBox(QStringLiteral("Mindestens ein Material muss in der Liste erhalten bleiben!"),
                             platform::vbOKOnly | platform::vbCritical, QStringLiteral("Hinweis"));
            Combo1->setListIndex(0);
            CurrentMaterial = 1;
            Werte();
            return;
        }
        if (platform::MsgBox(QStringLiteral("Soll das Material wirklich gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        const int deleted = CurrentMaterial;
        if (!deleteBoard(table_, deleted))
            return;
        table_.RefusedFileKept = false;
        Command2[2]->setEnabled(table_.BoardCount < MaxAddedBoards);
        if (hooks_.deleted)
            hooks_.deleted(deleted);
        fillList();
        Combo1->setListIndex(0);
        CurrentMaterial = 1;
        Werte();
    }
}

void Form99::Command3_Click()
{
    platform::doEvents();
    int target = 0;
    if (EditMode == 1 && table_.contains(CurrentMaterial)) {
        target = CurrentMaterial;
    } else if (EditMode == 2) {
        // A slot freed by a deletion is taken as it stands; fields 23 to 30
        // are not stored here.
        table_.BoardCount = std::max(table_.BoardCount, 0) + 1;
        if (int(table_.boards.size()) < table_.BoardCount)
            table_.boards.resize(std::size_t(table_.BoardCount));
        target = table_.BoardCount;
    }
    if (target > 0) {
        table_.RefusedFileKept = false;
        for (auto* b : TextBox2)
            b->commitEntry();
        SheathingMaterialRecord& r = table_.at(target);
        r[SheathingMaterialRecord::BoardName] = common::Cell(Textbox1->text());
        for (const BoxSpec& s : kBoxes)
            r[s.field] = common::Cell(TextBox2[std::size_t(s.box)]->value());
        int rule = 5;
        for (int i = 0; i < 4; ++i)
            if (Option1[std::size_t(i)]->Value())
                rule = i + 1;
        r[SheathingMaterialRecord::BoardFhRule] = common::Cell(rule);
    }
    if (EditMode == 2 && table_.BoardCount >= MaxAddedBoards)
        Command2[2]->setEnabled(false);
    fillList();
    Combo1->setListIndex(0);
    browse();
    CurrentMaterial = 1;
    Werte();
}

void Form99::Command1_Click()
{
    platform::doEvents();
    // A file refused at the start stays for its repair until the table that
    // replaced it was changed.
    QString error;
    if (!table_.RefusedFileKept && !SaveBoardTable(table_, folder_, &error))
        platform::MsgBox(QStringLiteral("Die Datei \"Plattenwerte.dat\" konnte nicht gespeichert werden!\n") + error,
                         platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler"));
    if (hooks_.closed)
        hooks_.closed();
    unload();
}

void Form99::Form_KeyPress(int& keyAscii)
{
    QList<QWidget*> fields{Combo1, Textbox1};
    for (auto* b : TextBox2)
        fields << b;
    for (auto* o : Option1)
        fields << o;
    enterMovesOn(*this, keyAscii, fields);
}

} // namespace timber
