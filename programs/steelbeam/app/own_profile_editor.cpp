/*
 * Edits the own profiles of the shared profile table in place, one row at a time, through a dialog
 * of text, option and value fields. Combo1 picks the row, Werte copies it into the fields, and
 * Command2_Click opens them for editing or for a new profile, or deletes the row. Command3_Click
 * carries the fields back into the table, in memory only. The disk is written when Command1_Click
 * closes the dialog. ShownOwnProfileRow and OwnProfileEditMode link these steps: together they
 * decide which row Command3_Click writes.
 */
#include "programs/steelbeam/app/own_profile_editor.h"

#include "programs/steelbeam/model/model.h"
#include "programs/steelbeam/graphics/profile_sketches.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "platform/core/context.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace steelbeam {

using common::Cell;

namespace {

using beams::guard;

// The order is part of the data: a name's place plus one is the kind stored in column 2, so "Rohr"
// at index 5 is kind 6. Reordering would change the meaning of stored profiles.
const char* const kKinds[kOwnProfileKinds] = {"I - Profil", "L - Profil", "U - Profil", "Quadratrohr",   "Rechteckrohr",
                                              "Rohr",       "T - Profil", "Z - Profil", "eigenes Profil"};

struct Box {
    const char* label;
    const char* unit;
};

// Entry i belongs to ownProfileBox(i) for the limits and ownProfileColumn(i) for the table column,
// and its place also decides the frame. A new or moved entry needs all of these changed together.
const Box kBoxes[kOwnProfileBoxCount]
    = {{"A =", "cm²"},        {"Iy =", "cm^4"},        {"Iz =", "cm^4"},        {"Wyo =", "cm³"},
       {"Wyu =", "cm³"},      {"Wzo =", "cm³"},        {"Wzu =", "cm³"},        {"AVz =", "cm²"},
       {"AVy =", "cm²"},      {"M,pl,y,Rd =", "kNcm"}, {"M,pl,z,Rd =", "kNcm"}, {"V,pl,z,Rd =", "kN"},
       {"V,pl,y,Rd =", "kN"}, {"Iw =", "cm^6"},        {"It =", "cm^4"},        {"izg =", "cm"},
       {"h-Profil =", "mm"},  {"b-Profil =", "mm"},    {"t-Flansch =", "mm"}};

QPushButton* button(QWidget* parent, const QString& text, double l, double t, double w)
{
    auto* b = new QPushButton(text, parent);
    platform::setTwipsGeometry(b, l, t, w, 375);
    return b;
}

} // namespace

// The table and the flag are held by reference and pointer, so both must outlive the dialog. The
// handlers are connected last, after the controls they touch exist.
OwnProfileEditor::OwnProfileEditor(common::ProfileTable& table, std::function<void()> refresh, QWidget* opener,
                                   bool* fileUnread)
    : platform::Form(nullptr, Qt::Dialog)
    , table_(table)
    , refresh_(std::move(refresh))
    , opener_(opener)
    , fileUnread_(fileUnread)
{
    setWindowTitle(QStringLiteral("   Profildatei bearbeiten"));
    platform::setTwipsGeometry(this, 0, 0, 11670, 8070);
    auto* l = new QLabel(QStringLiteral("Profil:"), this);
    platform::setTwipsGeometry(l, 120, 150, 900, 255);
    Combo1 = new platform::ComboBox(this);
    platform::setTwipsGeometry(Combo1, 1100, 120, 3000, 315);
    const char* commands[3] = {"Profil bearbeiten", "Profil löschen", "Neues Profil"};
    for (int i = 0; i < 3; ++i)
        Command2[std::size_t(i)] = button(this, QString::fromUtf8(commands[i]), 4300 + 2300 * i, 100, 2200);
    auto* n = new QLabel(QStringLiteral("Bezeichnung:"), this);
    platform::setTwipsGeometry(n, 120, 650, 1200, 255);
    Textbox1 = new QLineEdit(this);
    platform::limitTypedLength(Textbox1, kOwnProfileNameLength);
    platform::setTwipsGeometry(Textbox1, 1400, 620, 3000, 315);
    auto* k = new QLabel(QStringLiteral("Profilart:"), this);
    platform::setTwipsGeometry(k, 120, 1050, 1200, 255);
    for (int i = 0; i < kOwnProfileKinds; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(kKinds[i]), this);
        platform::setTwipsGeometry(o, 1400, 1020 + 255 * i, 1800, 255);
        Option1[std::size_t(i)] = o;
    }
    Picture1 = new QLabel(this);
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    platform::setTwipsGeometry(Picture1, 3400, 1020, 2200, 2200);

    const char* frames[3]
        = {"geometrische Querschnittswerte:", "Plastische Querschnittswerte:", "Werte für Biegedrillknicken:"};
    std::array<QGroupBox*, 3> frame{};
    for (int f = 0; f < 3; ++f) {
        frame[std::size_t(f)] = new QGroupBox(QString::fromUtf8(frames[f]), this);
        platform::setTwipsGeometry(frame[std::size_t(f)], 120 + 3830 * f, 3400, 3700, 3600);
    }
    auto* note
        = new QLabel(QStringLiteral("Die plastischen Querschnittswerte sind von der Streckgrenze fyd ab- hängig! "
                                    "Wenn die Stahlsorte ge- ändert wird, müssen auch die plas- tischen "
                                    "Kennwerte angepasst wer- den!"),
                     frame[1]);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 1650, 3460, 1800);
    for (int i = 0; i < kOwnProfileBoxCount; ++i) {
        // Boxes 0 to 8 go to the first frame, 9 to 12 to the second, the rest to the third; place
        // counts from 0 within the frame. Box 10 is thus place 1 of the second frame, at 270 + 360
        // = 630 twips.
        const int f = i <= 8 ? 0 : i <= 12 ? 1 : 2;
        const int place = f == 0 ? i : f == 1 ? i - 9 : i - 13;
        auto* b = new platform::ValueBox2(frame[std::size_t(f)]);
        b->setLabeltext(QString::fromUtf8(kBoxes[i].label));
        b->setDimension(QString::fromUtf8(kBoxes[i].unit));
        b->setPrec(QStringLiteral("0.00"));
        b->setMinvalue(ownProfileBox(i).min);
        b->setMaxvalue(ownProfileBox(i).max);
        platform::setTwipsGeometry(b, 120, 270 + 360 * place, 3460, 330);
        Textbox2[std::size_t(i)] = b;
    }
    Command3 = button(this, QStringLiteral("Übernehmen"), 120, 7060, 11360);
    Command1 = button(this, QStringLiteral("Zurück"), 120, 7480, 11360);
    Command1->setToolTip(QStringLiteral("Zurück "));

    connect(Combo1, &platform::ComboBox::Click, this, [this] { guard([&] { Combo1_Click(); }); });
    for (int i = 0; i < 3; ++i)
        connect(Command2[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { guard([&] { Command2_Click(i); }); });
    for (int i = 0; i < kOwnProfileKinds; ++i)
        connect(Option1[std::size_t(i)], &platform::OptionButton::Click, this,
                [this, i] { guard([&] { Option1_Click(i); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guard([&] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
}

// Setting keyAscii to 0 consumes the key, so that Enter has no further effect once the focus has
// moved.
void OwnProfileEditor::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Enter stays with the fields and the list; elsewhere it moves on.
    const QWidget* f = QApplication::focusWidget();
    // A composite control may hand the focus to an inner child, so descendants count as well as
    // the control itself. Without a focused widget f is null and nothing matches.
    const auto within = [f](const QWidget* w) { return f && w && (f == w || w->isAncestorOf(f)); };
    if (within(Textbox1) || within(Combo1))
        return;
    for (const auto* b : Textbox2)
        if (within(b))
            return;
    for (const auto* o : Option1)
        if (within(o))
            return;
    keyAscii = 0;
    focusNextField();
}

int OwnProfileEditor::count() const
{
    return table_.count(OwnProfileSeries);
}

// Rebuilds the list from column 1. Signals are blocked meanwhile, as a half-filled list must not
// load a row. The selection of the first entry stands outside the block, so its Click can run
// Combo1_Click and show that row.
void OwnProfileEditor::fillList()
{
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->Clear();
        for (int r = 1; r <= count(); ++r)
            Combo1->AddItem(table_.value(OwnProfileSeries, 1, r).str());
    }
    if (Combo1->ListCount() > 0)
        Combo1->setListIndex(0);
}

// Combo1 and the three command buttons are left out on purpose of this switch: the user can pick
// another profile in the middle of an edit, which drops what was typed.
void OwnProfileEditor::enableFields(bool on)
{
    Command3->setEnabled(on);
    Textbox1->setEnabled(on);
    for (auto* o : Option1)
        o->setEnabled(on);
    for (auto* b : Textbox2)
        b->setInputenabled(on);
}

// Empties the name and the boxes, while the chosen kind and its sketch stay. The table isn't
// touched.
void OwnProfileEditor::lockFields()
{
    enableFields(false);
    Textbox1->clear();
    for (auto* b : Textbox2)
        b->setValue(0);
}

void OwnProfileEditor::Form_Load()
{
    // The opener takes no input from here until Form_Unload enables it again; the two must stay
    // paired.
    if (opener_)
        opener_->setEnabled(false);
    fillList();
    ShownOwnProfileRow = 1;
    enableFields(false);
    OwnProfileEditMode = 0;
    Command2[2]->setEnabled(count() < OwnProfileCapacity);
    centerOnScreen();
}

void OwnProfileEditor::Form_Unload(bool&)
{
    // The guarded pointer is null if the opener was destroyed in the meantime.
    if (opener_)
        opener_->setEnabled(true);
}

// Reads the row in ShownOwnProfileRow, which the caller must have set before. A kind outside the
// list leaves the option and sketch as they were.
void OwnProfileEditor::Werte()
{
    const int r = ShownOwnProfileRow;
    Textbox1->setText(table_.value(OwnProfileSeries, 1, r).str());
    // The option at the kind less one, rounded half to even as an index
    // takes it (a kind of 2.5 selects the third option).
    const double index = platform::roundHalfEven(table_.number(OwnProfileSeries, 2, r) - 1);
    // The range is tested on the double, before the cast, because converting an out-of-range value
    // to int is undefined. An index of NaN fails the test too and gives -1.
    const int option = index >= 0 && index < kOwnProfileKinds ? int(index) : -1;
    if (option >= 0) {
        Option1[std::size_t(option)]->setValue(true);
        Option1_Click(option);
    }
    for (int i = 0; i < kOwnProfileBoxCount; ++i) {
        // Cells that yield no finite number are shown as 0.
        const double v = table_.number(OwnProfileSeries, ownProfileColumn(i), r);
        Textbox2[std::size_t(i)]->setValue(std::isfinite(v) ? v : 0.0);
    }
}

void OwnProfileEditor::Combo1_Click()
{
    lockFields();
    // List entries count from 0 and table rows from 1: the fifth entry, index 4, is row 5.
    ShownOwnProfileRow = Combo1->ListIndex() + 1;
    Werte();
}

// Changes only the picture. The kind reaches the table when Command3_Click reads the options.
// Werte and the new-profile command call this directly, so the sketch is drawn even if the option
// was already set.
void OwnProfileEditor::Option1_Click(int index)
{
    ShownSketch = SketchForKind(index + 1);
    Picture1->setPixmap(ProfileSketch(ShownSketch, Picture1->width(), Picture1->height()));
}

void OwnProfileEditor::Command2_Click(int index)
{
    switch (index) {
    case 0:
        enableFields(true);
        // Loads the row again, since accepting an edit or declining a deletion leaves the fields
        // blank.
        Werte();
        OwnProfileEditMode = 1;
        break;
    case 1: {
        lockFields();
        if (count() <= 1) {
            platform::MsgBox(QStringLiteral("Mindestens ein Profil muss in der Liste erhalten bleiben!"),
                             platform::vbOKOnly | platform::vbCritical, QStringLiteral("Hinweis"));
            return;
        }
        if (platform::MsgBox(QStringLiteral("Soll das Profil wirklich gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
            == platform::vbNo)
            return;
        // The rows below the deleted one move up by one, in ascending order so that no row is
        // overwritten before it was copied. With n = 5 and r = 3, row 4 goes to 3 and 5 to 4, then
        // row 5 is zeroed and the count becomes 4. Deleting the last row skips the copying.
        const int n = count(), r = ShownOwnProfileRow;
        for (int row = r; row < n; ++row)
            for (int v = 1; v <= OwnProfileValues; ++v)
                table_.setValue(OwnProfileSeries, v, row, table_.value(OwnProfileSeries, v, row + 1));
        for (int v = 1; v <= OwnProfileValues; ++v)
            table_.setValue(OwnProfileSeries, v, n, Cell(0.0));
        table_.setCount(OwnProfileSeries, std::int16_t(n - 1));
        // The list in memory now holds the user's profiles: a later
        // "Zurück", in this editor or the next, writes them.
        if (fileUnread_)
            *fileUnread_ = false;
        if (count() <= OwnProfileCapacity - 1)
            Command2[2]->setEnabled(true);
        fillList();
        break;
    }
    case 2:
        // No row is added yet: Command3_Click does that, so a new profile that is abandoned leaves
        // the table unchanged.
        Command3->setEnabled(true);
        Textbox1->setEnabled(true);
        Textbox1->clear();
        for (auto* o : Option1)
            o->setEnabled(true);
        for (auto* b : Textbox2) {
            b->setInputenabled(true);
            b->setValue(0);
        }
        Option1[0]->setValue(true);
        Option1_Click(0);
        OwnProfileEditMode = 2;
        break;
    default: break;
    }
}

// Stores the fields in the edited row or in a new last one, then returns to the locked state. The
// mode keeps its value, which does no harm: the button is enabled again only by the two commands
// that set the mode anew.
void OwnProfileEditor::Command3_Click()
{
    platform::doEvents();
    // Stays 0 when there is no row to write, such as a new profile at full capacity; the table and
    // the flag are then left alone.
    int target = 0;
    if (OwnProfileEditMode == 1) {
        target = ShownOwnProfileRow;
    } else if (OwnProfileEditMode == 2 && count() < OwnProfileCapacity) {
        // The count grows first, so that count() then names the new row: with 4 profiles it
        // becomes 5 and row 5 is filled.
        table_.setCount(OwnProfileSeries, std::int16_t(count() + 1));
        target = count();
    }
    if (target >= 1) {
        // The list in memory now holds the user's profiles: a later
        // "Zurück", in this editor or the next, writes them.
        if (fileUnread_)
            *fileUnread_ = false;
        table_.setValue(OwnProfileSeries, 1, target, Cell(Textbox1->text()));
        // Kind 1 stands if no option is chosen.
        int kind = 1;
        for (int i = 0; i < kOwnProfileKinds; ++i)
            if (Option1[std::size_t(i)]->Value())
                kind = i + 1;
        table_.setValue(OwnProfileSeries, 2, target, Cell::int16(std::int16_t(kind)));
        for (int i = 0; i < kOwnProfileBoxCount; ++i)
            table_.setValue(OwnProfileSeries, ownProfileColumn(i), target, Cell(Textbox2[std::size_t(i)]->value()));
    }
    if (OwnProfileEditMode == 2 && count() >= OwnProfileCapacity)
        Command2[2]->setEnabled(false);
    // Refilling selects the first profile and loads its values; locking afterwards blanks them, so
    // the fields stay empty until a profile is picked or opened for editing.
    fillList();
    lockFields();
}

bool OwnProfileEditor::writeFile()
{
    QString error;
    // Folder and file name are joined as they are, with no separator added here.
    const QString path = platform::Context::instance().programFolder() + kOwnProfileFile;
    if (platform::saveFileAtomically(path, ownProfileFileBytes(table_), &error))
        return true;
    platform::MsgBox(QStringLiteral("Die Profildatei konnte nicht gespeichert werden !\n") + error,
                     platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler"));
    return false;
}

// Only accepted changes are saved: whatever still stands in the fields is dropped.
void OwnProfileEditor::Command1_Click()
{
    platform::doEvents();
    // After a failed write the file on disk is the old one; the list in
    // memory stays for the run, and the editor closes all the same: a disk
    // that stays unwritable must not keep it open. A refused file holds
    // rows the list could not show: its one blank row is not written over
    // them unless the list has been changed.
    if (!fileUnread_ || !*fileUnread_)
        writeFile();
    // Runs whether or not the file was written, so the caller's list follows the table in memory.
    if (refresh_)
        refresh_();
    unload();
}

} // namespace steelbeam
