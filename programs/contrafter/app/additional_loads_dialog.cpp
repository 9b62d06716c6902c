/*
 * Runs the dialog for the additional loads and the special snow loads at a roof step. The
 * constructor builds and connects the controls, Form_Load fills them from the model, and
 * ComEnde_Click checks the entries and stores them; what is typed here is not in the model before
 * that. The table shows the field as a place in a list while the model holds a field code, so the
 * value is converted on loading and on ending. asLoaded_ keeps rows with their stored codes and
 * must follow each adding, deleting or clearing of table rows.
 */
#include "programs/contrafter/app/additional_loads_dialog.h"

#include "programs/contrafter/app/dialog_support.h"
#include "programs/contrafter/graphics/load_sketches.h"
#include "programs/contrafter/app/partial_loads_dialog.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace contrafter {

using common::Cell;

namespace {

// Title handed to common::guarded, through which the event handlers connected in the constructor
// run.
const QString kError = QStringLiteral(" Fehler");
constexpr int kColumns = kAdditionalLoadValues;

// Element 1 is a number column and takes the limits; element 2 is a list column, filled in
// setUpTable, whose min and max are not read.
struct ColumnSetup {
    const char* caption;
    int element;
    float width;
    double min, max;
};

const ColumnSetup kTableColumns[kColumns] = {
    {"Feld /Kragarm", 2, 2150, 0, 0},
    {"Lastart", 2, 1780, 0, 0},
    {"Q links [kN, kNm]", 1, 1775, kLoadValueBox.min, kLoadValueBox.max},
    {"Q rechts [kN, kNm]", 1, 1775, kLoadValueBox.min, kLoadValueBox.max},
    {"Abstand von links [m]", 1, 2170, kLoadDistanceBox.min, kLoadDistanceBox.max},
    {"Richtung", 2, 1795, 0, 0},
    {"Einflußfläche", 2, 1755, 0, 0},
    {"Lastgruppe", 2, 2150, 0, 0},
};

// Values in column order: first entry of the field list, uniform load, 1 on the left, 0 on the
// right, distance 0, vertical, per beam, group dead weight. Used when a row is added to an empty
// table.
const LoadRow kFirstRow = {1, 1, 1, 0, 0, 1, 1, 1};

} // namespace

Form4::Form4(Model& m, std::function<void()> ruecksetzen, std::function<void()> zuweisen,
             std::function<void()> markChanged)
    : LoadsDialog(m, std::move(ruecksetzen), std::move(zuweisen), std::move(markChanged),
                  QStringLiteral("  Zusatzlasten eingeben"), 15270, 11145)
{
    // Controls get a parent on creation, and Qt deletes them with it; nothing here is deleted by
    // hand.
    auto* frame1 = new QGroupBox(this);
    // Every caption inside takes it; the table and the end button set their own.
    frame1->setFont(captionFont());
    platform::setTwipsGeometry(frame1, 120, 0, 15015, 11055);

    Tabelle2 = new sheetbox::SheetBox3(frame1);
    Tabelle2->setObjectName(QStringLiteral("Tabelle2"));
    platform::setTwipsGeometry(Tabelle2, 120, 240, 14055, 2055);
    Tabelle2->OnEndEditing = [this] { common::guarded([this] { Tabelle2_OnEndEditing(); }, kError); };
    Tabelle2->ClickRow = [this] { common::guarded([this] { Tabelle2_ClickRow(); }, kError); };
    // Watches the focus of the whole application, since the focus may sit in a widget inside the
    // table. tableFocused_ carries the state from one change to the next, so the handler runs when
    // the focus leaves the table and not when it moves within it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (platform::followFocusWithin(Tabelle2, tableFocused_, now) == platform::FocusMoves::Left)
            common::guarded([this] { Tabelle2_LostFocus(); }, kError);
    });

    const ButtonPicture pictures[3] = {ButtonPicture::AddRow, ButtonPicture::RemoveRow, ButtonPicture::Cross};
    const char* const tips[3] = {"Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(frame1);
        dressButton(b, pictures[i], QString::fromUtf8(tips[i]));
        platform::setTwipsGeometry(b, 14280, 240 + 720 * i, 615, 615);
        Com2[std::size_t(i)] = b;
        // The index is captured by value, as the loop variable is gone by the time the button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { common::guarded([this, i] { Com2_Click(i); }, kError); });
    }
    ComInfo = new QPushButton(frame1);
    dressButton(ComInfo, ButtonPicture::Info, QStringLiteral("Infos zur Lasteingabe"));
    platform::setTwipsGeometry(ComInfo, 14280, 2400, 615, 615);
    connect(ComInfo, &QPushButton::clicked, this, [this] { common::guarded([this] { ComInfo_Click(); }, kError); });

    Label1 = new QLabel(QStringLiteral("vertikal proj. = vertikal auf Grundriss projeziert                            "
                                       "horizontal proj. =  horizontal auf Höhe projeziert"),
                        frame1);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(Label1, 240, 2400, 10695, 255);
    Option1[0] = new platform::OptionButton(
        QStringLiteral("Zusatzlasten aus LF Wind auch unter 90° und 180° - Anströmung ansetzen (auch für Sognachweis "
                       "Randsparren)  --> nicht für Leeseite"),
        frame1);
    Option1[1] = new platform::OptionButton(QStringLiteral("Zusatzlasten aus LF Wind werden nur dem Bemessungslastfall "
                                                           "Wind unter 0° auf die Luvseite zugeordnet --> nicht für "
                                                           "Leeseite"),
                                            frame1);
    platform::setTwipsGeometry(Option1[0], 120, 2760, 13695, 195);
    platform::setTwipsGeometry(Option1[1], 120, 3000, 13695, 195);

    Frame2 = new QGroupBox(QStringLiteral("Sonderlasten aus Schnee"), frame1);
    Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
    platform::setTwipsGeometry(Frame2, 120, 3360, 14775, 6495);
    Check1 = new platform::CheckBox(QStringLiteral("Sonderlasten aus Schnee vorhanden"), Frame2);
    platform::setTwipsGeometry(Check1, 120, 360, 3855, 255);
    auto* label2 = new QLabel(QStringLiteral("s1 = normale Schneelast = mue x sk"), Frame2);
    platform::setTwipsGeometry(label2, 5520, 240, 3255, 255);
    auto* label3 = new QLabel(QStringLiteral("b1 = Breite angrenzendes Gebäude"), Frame2);
    platform::setTwipsGeometry(label3, 5520, 480, 4095, 255);
    // The limit options are a group of their own, apart from the step types.
    auto* limits = new QWidget(Frame2);
    platform::setTwipsGeometry(limits, 10200, 240, 3855, 495);
    Option3[0] = new platform::OptionButton(QStringLiteral("Begrenzung mue,w+mue,s nach DIN"), limits);
    Option3[1] = new platform::OptionButton(QStringLiteral("Begrenzung mue,w+mue,s nach MLTB"), limits);
    platform::setTwipsGeometry(Option3[0], 0, 0, 3855, 255);
    platform::setTwipsGeometry(Option3[1], 0, 240, 3855, 255);

    // Holds what depends on Check1, so one setEnabled opens or closes step types, pictures and
    // boxes together. Check1 itself and the limit options lie outside and stay usable.
    Frame3 = new QGroupBox(Frame2);
    platform::setTwipsGeometry(Frame3, 120, 720, 14535, 5535);
    for (int i = 0; i < 3; ++i) {
        auto* o = new platform::OptionButton(QStringLiteral("Höhenversprung Typ %1").arg(i + 1), Frame3);
        platform::setTwipsGeometry(o, 240 + 4920 * i - (i == 2 ? 0 : 0), 240, 3015, 195);
        Option2[std::size_t(i)] = o;
        connect(o, &platform::OptionButton::Click, this,
                [this, i] { common::guarded([this, i] { Option2_Click(i); }, kError); });
    }
    platform::setTwipsGeometry(Option2[2], 10080, 240, 3015, 195);
    Picture1 = new StepPicture(4, Frame3);
    Picture2 = new StepPicture(6, Frame3);
    Picture3 = new StepPicture(3, Frame3);
    platform::setTwipsGeometry(Picture1, 240, 480, 4215, 3735);
    platform::setTwipsGeometry(Picture2, 5160, 480, 4215, 3735);
    platform::setTwipsGeometry(Picture3, 10080, 480, 4215, 3735);
    Check2 = new platform::CheckBox(QStringLiteral("Neigung höheres Dach zum Anbau hin"), Frame3);
    platform::setTwipsGeometry(Check2, 240, 4320, 4215, 255);
    Check3 = new platform::CheckBox(QStringLiteral("Dachneineigung mit Trogbildung"), Frame3);
    platform::setTwipsGeometry(Check3, 5160, 4320, 4215, 255);
    auto* frame4 = new QGroupBox(Frame3);
    platform::setTwipsGeometry(frame4, 240, 4560, 14055, 855);
    // The order fixes the indices used everywhere below: 0 is the step height, 1 the width of the
    // adjacent building, 2 its roof pitch.
    const BoxSetup boxes[3] = {
        {QStringLiteral("Höhe Versprung hv ="), QStringLiteral("m"), kStepHeightBox.min, kStepHeightBox.max, QString(), 2000, 900, 200},
        {QStringLiteral("Breite Anbau b1 ="), QStringLiteral("m"), kAdjacentWidthBox.min, kAdjacentWidthBox.max, QString(), 1600, 900, 200},
        {QStringLiteral("Dachneigung alpha2 ="), QStringLiteral("°"), kAdjacentPitchBox.min, kAdjacentPitchBox.max,
         QStringLiteral("0.0"), 2200, 900, 200},
    };
    const double lefts[3] = {120, 5520, 10080};
    const double widths[3] = {3405, 3000, 3600};
    for (int i = 0; i < 3; ++i) {
        auto* b = makeBox(frame4, boxes[i]);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        platform::setTwipsGeometry(b, lefts[i], 360, widths[i], 285);
        Textbox1[std::size_t(i)] = b;
    }
    // The blue frame's style sheet passes the application's face to the
    // controls inside, not the frame's: each caption takes its own.
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, label2, label3, Option3[0], Option3[1], Option2[0],
             Option2[1], Option2[2], Check2, Check3, Textbox1[0], Textbox1[1], Textbox1[2]})
        w->setFont(captionFont());
    connect(Check1, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check1_Click(); }, kError); });
    connect(Check2, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check2_Click(); }, kError); });
    connect(Check3, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check3_Click(); }, kError); });

    Command1 = new QPushButton(QStringLiteral("Zusätzliche Teiltrapezlasten (z.B. aus Gauben)"), frame1);
    Command1->setToolTip(QStringLiteral("Eingabe zusätzlicher Teiltrapezlasten"));
    setHandPointer(Command1);
    platform::setTwipsGeometry(Command1, 120, 10080, 14775, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([this] { Command1_Click(); }, kError); });
    ComEnde = new QPushButton(frame1);
    QFont commit(QStringLiteral("Arial"));
    commit.setPointSizeF(14.25);
    commit.setBold(true);
    ComEnde->setFont(commit);
    dressButton(ComEnde, ButtonPicture::Door, QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 120, 10560, 14775, 375);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, kError); });
}

Form4::~Form4()
{
    // The focus signal belongs to the application and can still fire while the base classes
    // destroy the child widgets. By then the members of this class are gone, so the connection is
    // cut here first; the table's callbacks are cleared for the same reason.
    disconnect(qApp, nullptr, this, nullptr);
    if (Tabelle2) {
        Tabelle2->OnEndEditing = nullptr;
        Tabelle2->ClickRow = nullptr;
    }
}

void Form4::setUpTable()
{
    Tabelle2->setCols(kColumns);
    Tabelle2->setRows(1);
    // Limits the rows the table adds by itself; Com2_Click tests the same limit for its add
    // button.
    Tabelle2->setmaxRow(kAdditionalLoadRows);
    Tabelle2->setAutoRow(true);
    for (int c = 1; c <= kColumns; ++c) {
        const ColumnSetup& s = kTableColumns[c - 1];
        Tabelle2->setColCaption(Cell(c), QString::fromUtf8(s.caption));
        Tabelle2->setElement(Cell(c), s.element);
        Tabelle2->setColWidth(Cell(c), s.width);
        // Only number columns get a format, a length and limits; the list columns are filled
        // further down.
        if (s.element == 1) {
            Tabelle2->setCellPrec(Cell(c), QStringLiteral("0.000"));
            Tabelle2->setCellmaxLength(Cell(c), 12);
            Tabelle2->setCellValidation(Cell(c), true);
            Tabelle2->setCellminValue(Cell(c), Cell(s.min));
            Tabelle2->setCellmaxValue(Cell(c), Cell(s.max));
        }
        Tabelle2->setCellLocked(Cell(c), false);
    }
    auto list = [this](int col, const QStringList& items) {
        // List places count from 1, so the number of an entry agrees with the digit that opens its
        // text.
        for (int i = 0; i < items.size(); ++i)
            Tabelle2->setListItem(Cell(col), Cell(i + 1), Cell(items[i]));
    };
    list(1, fieldListEntries(system_));
    list(2, {QStringLiteral("1 = Gleichlast"), QStringLiteral("2 = Einzellast"), QStringLiteral("3 = Trapezlast"),
             QStringLiteral("4 = Einzelmoment")});
    list(6, {QStringLiteral("1 = vertikal"), QStringLiteral("2 = vertikal proj."), QStringLiteral("3 = horizontal"),
             QStringLiteral("4 = horizontal proj."), QStringLiteral("5 = rechtwinklig")});
    list(7, {QStringLiteral("1 = je Balken"), QStringLiteral("2 = je lfd. m")});
    list(8, {QStringLiteral("1 = Eigengewicht"), QStringLiteral("2 = Schnee"), QStringLiteral("3 = Wind"),
             QStringLiteral("4 = sonst. Verkehrslast")});
    // Takes away the single row set at the top, so that an input without loads starts with an
    // empty table.
    Tabelle2->RemoveRow(Cell(1));
}

void Form4::Form_KeyPress(int& keyAscii)
{
    enterMovesFromBox(*this, keyAscii);
}

void Form4::Form_Load()
{
    const Position& p = m_.in;
    // Needed before setUpTable, which builds the field list from it, and before the field codes
    // are converted.
    system_ = fieldSystemOf(p);
    Option1[p.WindExtraLoadsAllDirections ? 0 : 1]->setValue(true);
    SelectedRow = 0;
    setUpTable();
    asLoaded_.clear();
    // Every stored row, also beyond the rows the table adds itself.
    const int count = std::clamp<int>(p.AdditionalLoadCount, 0, kMaxAdditionalLoads);
    if (count > 0) {
        Tabelle2->setRows(count);
        for (int r = 1; r <= count; ++r) {
            LoadRow row{};
            for (int c = 1; c <= kColumns; ++c)
                row[std::size_t(c - 1)] = p.AdditionalLoads(r, c);
            // Stored with the original field code; only afterwards is row[0] turned into the place
            // in the list that the table shows.
            asLoaded_.push_back(row);
            row[0] = fieldCellOf(row[0], system_);
            writeRow(r, row);
        }
    }
    Check1->setValue(p.SnowDriftOn ? 1 : 0);
    Frame3->setEnabled(p.SnowDriftOn);
    // A value that holds a text is not shown: its box keeps what it shows.
    if (double v = 0; p.StepHeight.toNumber(v))
        Textbox1[0]->setValue(v);
    if (double v = 0; p.AdjacentWidth.toNumber(v))
        Textbox1[1]->setValue(v);
    Textbox1[2]->setValue(p.AdjacentPitch);
    // The check box of a type not chosen starts unticked.
    Check2->setValue(p.StepType == 1 && p.HigherRoofPitchedToAnnex == 1 ? 1 : 0);
    // The two stored flags run in opposite directions: for the roof pitch 1 means ticked, for the
    // trough 1 means not ticked. ComEnde_Click writes them back in the same way.
    Check3->setValue(p.StepType == 2 && p.TroughFormation != 1 ? 1 : 0);
    // Any stored type other than 1 or 2 selects the third option.
    Option2[std::size_t(p.StepType == 1 ? 0 : p.StepType == 2 ? 1 : 2)]->setValue(true);
    // Has to follow the ticks and the option, because it reads them; it also settles which boxes
    // are open, whatever the click handlers did while the values were being set.
    applyStepType();
    Option3[p.DriftLimitRule == 1 ? 0 : 1]->setValue(true);
    // Adding follows the row count from the first ended edit on.
    Com2[1]->setEnabled(false);
}

// Writes only cells that are empty or hold another number, so writing back an unchanged row
// touches nothing. An empty cell is written for 0 as well, so none is left blank.
void Form4::writeRow(int row, const LoadRow& values)
{
    for (int c = 1; c <= kColumns; ++c) {
        const Cell now = Tabelle2->cell(row, c);
        const double v = values[std::size_t(c - 1)];
        if (now.isEmpty() || now.num() != v)
            Tabelle2->setValue(Cell(row), Cell(c), Cell(v));
    }
}

// Reads the whole table as numbers; table row r ends up at index r - 1. The field column keeps its
// place in the list and is not yet a field code.
std::vector<LoadRow> Form4::tableRows()
{
    std::vector<LoadRow> rows;
    const int n = Tabelle2->Rowcount();
    for (int r = 1; r <= n; ++r) {
        LoadRow row{};
        for (int c = 1; c <= kColumns; ++c)
            row[std::size_t(c - 1)] = Tabelle2->Value(Cell(r), Cell(c)).num();
        rows.push_back(row);
    }
    return rows;
}

// Index 0 adds a row, 1 deletes the selected one, 2 deletes all after a question. Entry i of
// asLoaded_ belongs to table row i + 1, but the list may be shorter than the table, so each branch
// checks or adjusts it.
void Form4::Com2_Click(int index)
{
    const int rows = Tabelle2->Rowcount();
    if (index == 0) {
        if (rows >= kAdditionalLoadRows)
            return;
        Tabelle2->AddRow();
        const int n = Tabelle2->Rowcount();
        if (n >= 2) {
            // A new row starts as a copy of the one above it, read back from the table so that
            // edits made there are included.
            LoadRow above{};
            for (int c = 1; c <= kColumns; ++c)
                above[std::size_t(c - 1)] = Tabelle2->Value(Cell(n - 1), Cell(c)).num();
            writeRow(n, above);
            // A copy of a row that still acts on the left cantilever acts there too.
            const double code = fieldCodeAt(above[0], system_);
            const bool onLeftCantilever = code == 0 || code == kLeftCantileverCode;
            // Only possible if the row above still has a stored entry. With three stored rows and
            // n = 4, the source is index 2; the list is cut to three entries and the copy lands at
            // index 3, which is row 4.
            if (onLeftCantilever && std::size_t(n - 1) <= asLoaded_.size()) {
                const LoadRow source = asLoaded_[std::size_t(n - 2)];
                asLoaded_.resize(std::size_t(n - 1));
                asLoaded_.push_back(source);
            }
        } else if (n == 1) {
            writeRow(1, kFirstRow);
        }
        if (n >= kAdditionalLoadRows)
            Com2[0]->setEnabled(false);
    } else if (index == 1) {
        // Nothing selected, or the selection lies beyond the rows still there: the button is
        // switched off and the table stays as it is.
        if (rows == 0 || SelectedRow == 0 || SelectedRow > rows) {
            Com2[1]->setEnabled(false);
            return;
        }
        // Read in full before the first write, because the loop overwrites rows. With four rows
        // and row 2 selected, row 2 takes the old row 3, row 3 the old row 4, and the last row is
        // then removed.
        const std::vector<LoadRow> all = tableRows();
        for (int r = SelectedRow; r < rows; ++r)
            writeRow(r, all[std::size_t(r)]);
        Tabelle2->RemoveRow(Cell(rows));
        // Rows beyond the stored ones have no entry to erase.
        if (std::size_t(SelectedRow) <= asLoaded_.size())
            asLoaded_.erase(asLoaded_.begin() + (SelectedRow - 1));
        Com2[1]->setEnabled(false);
        if (Tabelle2->Rowcount() < kAdditionalLoadRows)
            Com2[0]->setEnabled(true);
        // Deleting again needs a new click on a row, which also switches the button back on.
        SelectedRow = 0;
    } else if (index == 2) {
        if (platform::MsgBox(QStringLiteral("Sollen wirklich alle Zeilen gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        Tabelle2->Refresh();
        // Has to go with the rows; otherwise rows entered later would be paired with the stored
        // ones of the same number.
        asLoaded_.clear();
        Com2[0]->setEnabled(true);
        Com2[1]->setEnabled(false);
        SelectedRow = 0;
    }
}

void Form4::Tabelle2_ClickRow()
{
    SelectedRow = Tabelle2->SelRow();
    Com2[1]->setEnabled(true);
}

// Passes each row through normalizeLoadRow on a copy and writes back only the rows it changed. The
// flag is true after an ended edit and false when the focus leaves the table.
void Form4::NormalizeLoadRows(bool perpendicularEqual)
{
    const std::vector<LoadRow> rows = tableRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        LoadRow row = rows[r];
        normalizeLoadRow(row, system_, perpendicularEqual);
        if (row != rows[r])
            writeRow(int(r) + 1, row);
    }
    // Checked after each pass, as the table can also add rows by itself without Com2_Click.
    Com2[0]->setEnabled(Tabelle2->Rowcount() <= kAdditionalLoadRows - 1);
}

void Form4::Tabelle2_OnEndEditing()
{
    NormalizeLoadRows(true);
}

void Form4::Tabelle2_LostFocus()
{
    NormalizeLoadRows(false);
}

// Closes everything that depends on the type, then opens what the chosen one needs. Type 1 always
// has the width, and the pitch only if the higher roof slopes toward the annex; type 2 has both
// only with a trough; type 3 has the pitch alone. The step height is not touched and stays open
// for each type.
void Form4::applyStepType()
{
    Textbox1[1]->setInputenabled(false);
    Textbox1[2]->setInputenabled(false);
    Check2->setEnabled(false);
    Check3->setEnabled(false);
    if (Option2[0]->Value()) {
        Check2->setEnabled(true);
        const bool toward = Check2->Value() == 1;
        Textbox1[1]->setInputenabled(true);
        Textbox1[2]->setInputenabled(toward);
        Picture1->setImage(toward ? 4 : 5);
    } else if (Option2[1]->Value()) {
        Check3->setEnabled(true);
        const bool trough = Check3->Value() == 1;
        Picture2->setImage(trough ? 7 : 6);
        Textbox1[1]->setInputenabled(trough);
        Textbox1[2]->setInputenabled(trough);
    } else if (Option2[2]->Value()) {
        Textbox1[2]->setInputenabled(true);
    }
}

void Form4::Option2_Click(int)
{
    applyStepType();
}

// Closing the frame does not clear its boxes; ComEnde_Click stores their values even when the
// check box is off.
void Form4::Check1_Click()
{
    Frame3->setEnabled(Check1->Value() == 1);
}

// Repeats the type 1 part of applyStepType without testing the type, and so relies on Check2 being
// enabled for type 1 only. A change to one concerns the other.
void Form4::Check2_Click()
{
    const bool toward = Check2->Value() == 1;
    Textbox1[1]->setInputenabled(true);
    Textbox1[2]->setInputenabled(toward);
    Picture1->setImage(toward ? 4 : 5);
}

// The counterpart for type 2: width and pitch open and close together with the trough.
void Form4::Check3_Click()
{
    const bool trough = Check3->Value() == 1;
    Picture2->setImage(trough ? 7 : 6);
    Textbox1[1]->setInputenabled(trough);
    Textbox1[2]->setInputenabled(trough);
}

void Form4::Command1_Click()
{
    auto* f = new Form5(m_);
    // The window deletes itself when it is unloaded, so child only refers to it and does not own
    // it.
    f->setDeleteOnUnload(true);
    child = f;
    f->centerOnScreen();
    // Shown modeless, so this call returns while the window is still open.
    f->showModeless(this);
}

void Form4::ComInfo_Click()
{
    auto* f = new Form47(this);
    f->setDeleteOnUnload(true);
    child = f;
    f->centerOnScreen();
    f->show();
}

// Returns false only when a row has no field; the dialog then stays open and no value from it has
// been stored. Otherwise everything is written first and the callbacks run afterwards, so they see
// the complete new input.
bool Form4::ComEnde_Click()
{
    // A number still being typed is taken over before value() is read below.
    for (auto* b : Textbox1)
        b->commitEntry();
    const std::vector<LoadRow> rows = tableRows();
    // The result is a row number counted from 1, and 0 means that no row is at fault. asLoaded_ is
    // passed along so that the check can compare with the rows as they were stored.
    if (const int bad = firstRowWithoutField(rows, system_, asLoaded_)) {
        platform::MsgBox(QStringLiteral("In Zeile %1 der Zusatzlasten ist kein Feld gewählt!\nBitte ergänzen oder die "
                                        "Zeile löschen.")
                             .arg(bad),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Achtung"));
        return false;
    }
    Position& p = m_.in;
    // Sized for the maximum, not for the rows in the table; AdditionalLoadCount says how many of
    // them count.
    p.AdditionalLoads.redim(common::Bounds{1, kMaxAdditionalLoads}, common::Bounds{1, kAdditionalLoadValues});
    p.AdditionalLoadCount = Int16(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        // Column 1 goes back from the place in the list to the field code, the reverse of
        // fieldCellOf in Form_Load; the other columns are stored as shown.
        p.AdditionalLoads(row, 1) = float(fieldCodeAt(rows[r][0], system_));
        for (int c = 2; c <= kColumns; ++c)
            p.AdditionalLoads(row, c) = float(rows[r][std::size_t(c - 1)]);
    }
    p.WindExtraLoadsAllDirections = Option1[0]->Value();
    p.SnowDriftOn = Check1->Value() == 1;
    // Replaces the stored value with a number even if it held a text before, which Form_Load did
    // not show.
    p.StepHeight = common::Cell(Textbox1[0]->value());
    p.AdjacentWidth = common::Cell(Textbox1[1]->value());
    p.AdjacentPitch = float(Textbox1[2]->value());
    // Only the flag of the chosen type is written; the one of the other type keeps its stored
    // value.
    if (Option2[0]->Value()) {
        p.StepType = 1;
        p.HigherRoofPitchedToAnnex = Check2->Value() == 1 ? 1 : 2;
    } else if (Option2[1]->Value()) {
        p.StepType = 2;
        p.TroughFormation = Check3->Value() == 1 ? 2 : 1;
    } else if (Option2[2]->Value()) {
        p.StepType = 3;
    }
    if (Option3[0]->Value())
        p.DriftLimitRule = 1;
    else if (Option3[1]->Value())
        p.DriftLimitRule = 2;
    // Each callback is tested first, since calling an empty std::function throws.
    if (ruecksetzen_)
        ruecksetzen_();
    if (markChanged_)
        markChanged_();
    if (zuweisen_)
        zuweisen_();
    // On false the form is not unloaded here, and nothing more is done with it; the input has been
    // stored by then, hence the result true.
    if (!platform::shrinkWindow(*this, 800, 1000))
        return true;
    unload();
    return true;
}

} // namespace contrafter
