/*
 * Builds and runs the two modeless tables in which node loads and bar loads are entered, one load
 * per row with its remark last. A subclass constructor lays out the widgets; its Form_Load then
 * sets up the columns and has the shared base class copy the host's rows into the table. During
 * editing, the subclass's row rules bring dependent cells into line whenever an edit ends or focus
 * leaves the table. Load rows return to the host only through Command1_Click, whereas
 * Command2_Click just unloads. Both windows also reset and set the host's remark row markers,
 * which are handed to the remark editor.
 */
#include "families/column/loads/load_tables.h"

#include "families/column/model/load_code.h"
#include "families/column/model/input_limits.h"

#include "common/ui/tool_pictures.h"
#include "common/ui/guarded.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace columns {

using common::Bounds;
using common::Cell;

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// One table column. An element of 1 marks a number cell, the only kind for which prec, min and max
// are read; 2 marks a cell with a list of choices and 3 the remark text.
struct Column {
    const char* caption;
    int element;
    double width;
    const char* prec;
    double min, max;
};

// The order is fixed by the data: table column c holds value c of a load row, and the remark
// follows the six values. The row rules and the first-row defaults address cells by these numbers,
// so a column cannot be moved here alone.
const Column kNodeColumns[7] = {
    {"Lastart", 2, 1750, "", 0, 0},
    {"Richtung", 2, 3275, "", 0, 0},
    {"Einwirkungsart", 2, 2750, "", 0, 0},
    {"F bzw. M [kN, kNm]", 1, 1780, "0.000", columns::kNodeLoadValueBoxes[0].min, columns::kNodeLoadValueBoxes[0].max},
    {"ey [cm]", 1, 995, "0.0", columns::kNodeLoadValueBoxes[1].min, columns::kNodeLoadValueBoxes[1].max},
    {"ez [cm]", 1, 1000, "0.0", columns::kNodeLoadValueBoxes[2].min, columns::kNodeLoadValueBoxes[2].max},
    {"Bemerkung", 3, 2175, "", 0, 0},
};

// Seven values and then the remark, which therefore sits in column 8 here but in column 7 of the
// node table. Code shared by both tables reaches it as valueColumns() + 1.
const Column kBarColumns[8] = {
    {"Lastart", 2, 1750, "", 0, 0},
    {"Richtung", 2, 3275, "", 0, 0},
    {"Einwirkungsart", 2, 2750, "", 0, 0},
    {"F,unten [kN, kNm, kN/m]", 1, 2175, "0.000", columns::kBarLoadValueBoxes[0].min, columns::kBarLoadValueBoxes[0].max},
    {"F,oben [kN, kNm, kN/m]", 1, 2175, "0.000", columns::kBarLoadValueBoxes[1].min, columns::kBarLoadValueBoxes[1].max},
    {"Abstand von unten [m]", 1, 2175, "0.000", columns::kBarLoadValueBoxes[2].min, columns::kBarLoadValueBoxes[2].max},
    {"Länge [m]", 1, 1780, "0.000", columns::kBarLoadValueBoxes[3].min, columns::kBarLoadValueBoxes[3].max},
    {"Bemerkung", 3, 2175, "", 0, 0},
};

// Leaves the table empty but ready for rows. lockedUpTo is the last column that gets unlocked: the
// node table passes 6 of its 7 columns, the bar table all 8. Columns beyond it keep the table's
// own setting.
void setUpTable(sheetbox::SheetBox4* t, const Column* columns, int count, int lockedUpTo,
                const std::array<QStringList, 3>& lists)
{
    // Enter in the last cell may add a row, but never past what the file holds.
    t->setmaxRow(kLoadTableRows);
    t->setCols(count);
    for (int c = 1; c <= count; ++c) {
        const Column& col = columns[c - 1];
        t->setColCaption(Cell(c), QString::fromUtf8(col.caption));
        t->setElement(Cell(c), col.element);
        t->setColWidth(Cell(c), float(col.width));
        if (c <= lockedUpTo)
            t->setCellLocked(Cell(c), false);
        if (col.element == 1) {
            t->setCellPrec(Cell(c), QString::fromLatin1(col.prec));
            t->setCellminValue(Cell(c), Cell(col.min));
            t->setCellmaxValue(Cell(c), Cell(col.max));
            t->setCellmaxLength(Cell(c), 12);
        } else if (col.element == 3) {
            t->setCellmaxLength(Cell(c), 12);
        }
        // Switches validation on for the action type and the number columns; the first two choice
        // columns and the remark are left alone.
        if (c >= 3 && col.element != 3)
            t->setCellValidation(Cell(c), true);
    }
    // A list is filled only while it holds fewer entries than wanted, so a complete list is not
    // written again. Text i becomes entry i + 1, so the texts must stand in the order of the codes
    // they begin with.
    for (int c = 0; c < 3; ++c)
        if (t->ListCount(Cell(c + 1)) < lists[std::size_t(c)].size())
            for (int i = 0; i < lists[std::size_t(c)].size(); ++i)
                t->setListItem(Cell(c + 1), Cell(i + 1), Cell(lists[std::size_t(c)][i]));
    t->setRows(0);
}

QStringList texts(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* s : items)
        l << QString::fromUtf8(s);
    return l;
}

// Position and size are in twips, and the parent widget owns the button.
QPushButton* wideButton(QWidget* parent, const QString& text, double l, double t, double w, double h)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

double num(sheetbox::SheetBox4* t, int r, int c)
{
    return t->Value(Cell(r), Cell(c)).num();
}

// Writes a cell only when it changes, so a rule that holds repaints nothing.
void put(sheetbox::SheetBox4* t, int r, int c, double v)
{
    if (num(t, r, c) != v)
        t->setValue(Cell(r), Cell(c), Cell(v));
}

// The table's rows into the load rows: `values` numbers a row, then its
// remark into remark column `remarkColumn`; the count is the table's rows.
void takeRows(sheetbox::SheetBox4* t, common::Array<float, 2>& loads, int& count, int values,
              common::Array<QString, 2>& remarks, int remarkColumn)
{
    // With no rows only the count becomes 0 and the arrays stay as they are, so readers must go by
    // the count. Otherwise the load array gets at least kLoadTableRows rows, and more if the table
    // has more: 12 table rows give 12.
    const int rows = t->Rowcount();
    count = rows;
    if (rows > 0) {
        loads.redim(Bounds{1, std::max(rows, kLoadTableRows)}, Bounds{1, values});
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= values; ++j)
                loads(i, j) = float(num(t, i, j));
            // Remarks are indexed by remark column first and row second, the reverse of the loads.
            // A row outside the remark array is skipped instead of being written out of range.
            if (remarks.inRange(remarkColumn, i))
                remarks(remarkColumn, i) = t->Value(Cell(i), Cell(values + 1)).str();
        }
    }
}

} // namespace

// --- both tables ---------------------------------------------------------------

LoadTableForm::LoadTableForm(LoadTableHost& host, LoadTableVariant variant)
    : host_(host)
    , variant_(variant)
{
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    // Enter reaches the table, which moves on or adds a row by itself.
    setKeyPreview(true);
}

LoadTableForm::~LoadTableForm()
{
    // Destroying the child widgets can move the focus, and the focus handler uses Tabelle1 and the
    // virtual row rules. It is cut off here, while the table still exists; QObject's own
    // disconnecting would come only after the children are gone.
    QObject::disconnect(qApp, nullptr, this, nullptr);
}

void LoadTableForm::buildTableFrame(double frameWidth, double tableWidth, double tableHeight)
{
    // The frame is created before the table and is its sibling, not its parent, so Qt stacks the
    // table on top of it. Both are placed in window coordinates.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, 60, frameWidth, tableHeight + 360);
    Tabelle1 = new sheetbox::SheetBox4(this);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 240, 240, tableWidth, tableHeight);
    const char* tips[3] = {"Zeile hinzufügen", "Zeile entfernen", "alle Zeilen entfernen"};
    const common::ToolPicture icons[3] = {common::ToolPicture::RowAdd, common::ToolPicture::RowDelete,
                                          common::ToolPicture::RowsClear};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Com1_%1").arg(i));
        b->setIcon(common::toolPicture(icons[i]));
        b->setToolTip(QString::fromUtf8(tips[i]));
        // The three buttons stand in a column right of the table, 600 twips apart. For the node
        // table, 12135 wide, that gives left = 240 + 12135 + 120 = 12495 and tops of 240, 840 and
        // 1440.
        platform::setTwipsGeometry(b, 240 + tableWidth + 120, 240 + 600 * i, 495, 495);
        Com1[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([&] { Com1_Click(i); }); });
    }
    Tabelle1->ClickRow = [this] { guarded([&] { Tabelle1_ClickRow(); }); };
    Tabelle1->OnEndEditing = [this] { guarded([&] { applyRowRules(); }); };
    // Qt reports focus changes for the whole application, so each one is sorted with the help of
    // tableFocused_. Only entering or leaving the table as a whole triggers something; on leaving,
    // the row rules run once more over all rows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        guarded([&] {
            const platform::FocusMoves::Move move = platform::followFocusWithin(Tabelle1, tableFocused_, now);
            if (move == platform::FocusMoves::Entered)
                Tabelle1_GotFocus();
            else if (move == platform::FocusMoves::Left)
                applyRowRules();
        });
    });
}

void LoadTableForm::buildButtons(double left, double top, double width, double height)
{
    Command2 = wideButton(this, QStringLiteral("Abbruch"), left, top, width, height);
    // Command1 goes 60 twips below Command2. A window that wants them side by side has to move
    // Command1 after this call.
    Command1 = wideButton(this, QStringLiteral("Übernehmen"), left, top + height + 60, width, height);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
}

void LoadTableForm::openTable()
{
    // The code relies on LoadTableValues referring to the host's own data: what is assigned
    // through v here and in the other methods is not handed back by any further call.
    LoadTableValues v = host_.loadTableValues();
    Com1[1]->setEnabled(false);
    v.RemarkSlot = Cell(0);
    v.NodeLoadRemarkRow = Cell(0);
    v.BarLoadRemarkRow = 0;
    SelectedRow = 0;
    // Remark column 2 identifies the node table; the bar table keeps its remarks in column 3. The
    // row count taken below is held between 0 and the load array's upper bound, so a stored count
    // larger than the array cannot lead past its end.
    const bool node = remarkColumn() == 2;
    const common::Array<float, 2>& loads = node ? v.NodeLoads : v.BarLoads;
    // Adding stops at 10 rows, but rows a data file brought are all shown.
    const int count = std::clamp(node ? v.NodeLoadCount : v.BarLoadCount, 0, loads.ubound(1));
    // The limit set in setUpTable has to be raised before setRows asks for more. With 12 stored
    // rows all 12 appear, while enableAdd keeps the add button off until fewer than kLoadTableRows
    // remain.
    if (count > kLoadTableRows)
        Tabelle1->setmaxRow(count);
    if (count > 0) {
        Tabelle1->setRows(count);
        for (int i = 1; i <= count; ++i) {
            for (int j = 1; j <= valueColumns(); ++j)
                if (loads.inRange(i, j))
                    Tabelle1->setValue(Cell(i), Cell(j), Cell(double(loads(i, j))));
            if (v.LoadRowRemarks.inRange(remarkColumn(), i))
                Tabelle1->setValue(Cell(i), Cell(valueColumns() + 1), Cell(v.LoadRowRemarks(remarkColumn(), i)));
        }
    }
    enableAdd();
}

void LoadTableForm::enableAdd()
{
    Com1[0]->setEnabled(Tabelle1->Rowcount() < kLoadTableRows);
}

void LoadTableForm::Com1_Click(int index)
{
    switch (index) {
    case 0: addRow(); break;
    case 1: removeRow(); break;
    case 2: removeAll(); break;
    default: break;
    }
}

void LoadTableForm::addRow()
{
    // The button state can lag behind the table, since Enter in the last cell also adds rows. The
    // limit is therefore checked again here and the button brought up to date.
    if (Tabelle1->Rowcount() >= kLoadTableRows) {
        enableAdd();
        return;
    }
    Tabelle1->AddRow();
    const int r = Tabelle1->Rowcount();
    // From the second row on, a new row starts as a copy of the values above it, so similar loads
    // need few changes. Only the very first row takes the subclass's defaults.
    if (r >= 2) {
        for (int c = 1; c <= valueColumns(); ++c)
            Tabelle1->setValue(Cell(r), Cell(c), Tabelle1->Value(Cell(r - 1), Cell(c)));
        // The new row may carry the editor's text; its remark starts empty.
        Tabelle1->setValue(Cell(r), Cell(valueColumns() + 1), Cell(QString()));
    } else {
        fillFirstRow(r);
    }
    enableAdd();
}

void LoadTableForm::removeRow()
{
    const int rows = Tabelle1->Rowcount();
    // SelectedRow can be 0 after an earlier removal or point past the end after all rows were
    // cleared. In both cases nothing is removed and the button goes off until a row is clicked.
    if (rows == 0 || SelectedRow == 0 || SelectedRow > rows) {
        Com1[1]->setEnabled(false);
        return;
    }
    // Moves every later row up by one, remark included, and then drops the last row. With 4 rows
    // and row 2 selected, row 3 goes to 2 and row 4 to 3, and row 4 is removed.
    for (int r = SelectedRow; r < rows; ++r)
        for (int c = 1; c <= valueColumns() + 1; ++c)
            Tabelle1->setValue(Cell(r), Cell(c), Tabelle1->Value(Cell(r + 1), Cell(c)));
    Tabelle1->RemoveRow(Cell(rows));
    Com1[1]->setEnabled(false);
    enableAdd();
    // The old number would now name the row that moved up, so a further removal needs a new click.
    SelectedRow = 0;
}

void LoadTableForm::removeAll()
{
    // Any answer but Yes leaves the table as it is. The host's load rows are not touched here
    // either way; they change only in Command1_Click.
    if (platform::MsgBox(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"),
                         platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    // The selection is left as it was: F5 afterwards edits the remark of
    // that row number.
    Tabelle1->Refresh();
    Com1[0]->setEnabled(true);
    Com1[1]->setEnabled(false);
}

void LoadTableForm::Tabelle1_ClickRow()
{
    SelectedRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
}

void LoadTableForm::Tabelle1_GotFocus()
{
    // Clears the markers that Form_KeyDown sets, so that on entering the table no remark row
    // counts as chosen.
    LoadTableValues v = host_.loadTableValues();
    v.RemarkSlot = Cell(0);
    v.NodeLoadRemarkRow = Cell(0);
    v.BarLoadRemarkRow = 0;
}

void LoadTableForm::Form_KeyDown(int& keyCode, int)
{
    QWidget* active = QApplication::focusWidget();
    // Keys pressed outside the table, for instance in an impact load box, must not mark a remark
    // row.
    if (!active || !(active == Tabelle1 || Tabelle1->isAncestorOf(active)))
        return;
    LoadTableValues v = host_.loadTableValues();
    // Any key in the table marks the row, not just F5, because the marker must be set before the
    // editor opens. Without a clicked row, row 1 is taken.
    const int row = SelectedRow > 0 ? SelectedRow : 1;
    if (remarkColumn() == 2)
        v.NodeLoadRemarkRow = Cell(double(row));
    else
        v.BarLoadRemarkRow = std::int16_t(row);
    if (keyCode == platform::vbKeyF1 + 4 && variant_.remarkEditorOnF5)
        showRemarkEditor(row);
}

void LoadTableForm::showRemarkEditor(int row)
{
    LoadTableValues v = host_.loadTableValues();
    common::ItemRemarkDialog* editor = common::showItemRemarkDialog(
        host_.suiteHost(), {v.LoadRowRemarks, v.RemarkSlot, v.NodeLoadRemarkRow, v.BarLoadRemarkRow},
        common::ItemRemarkVariant{4, false});
    // The table shows what the editor stored, so "Übernehmen" keeps the edit.
    const int column = remarkColumn();
    // The table window may be gone before the editor closes, hence the guarded pointer. The row is
    // checked as well: on an empty table F5 opens the editor for row 1, and with a row count of 0
    // nothing is written back.
    QPointer<LoadTableForm> self(this);
    connect(editor, &platform::Form::unloadedForm, this, [self, row, column] {
        if (!self || row > self->Tabelle1->Rowcount())
            return;
        LoadTableValues values = self->host_.loadTableValues();
        if (values.LoadRowRemarks.inRange(column, row))
            self->Tabelle1->setValue(Cell(row), Cell(self->valueColumns() + 1), Cell(values.LoadRowRemarks(column, row)));
    });
}

void LoadTableForm::Command2_Click()
{
    // No table row is written back. Remarks already stored by the remark editor are not undone.
    unload();
}

void LoadTableForm::Form_Resize()
{
    setTopmost(true);
}

void LoadTableForm::Form_Unload(bool&)
{
    // Disconnected before doEvents, because the events handled there may move the focus and would
    // otherwise run the row rules on a closing window. The host is told last.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    platform::doEvents();
    host_.loadTableClosed();
}

// --- node loads ----------------------------------------------------------------

Form4::Form4(LoadTableHost& host, LoadTableVariant variant) : LoadTableForm(host, variant)
{
    setWindowTitle(QStringLiteral("  Knotenlasten"));
    platform::setTwipsSize(this, 13335, 5085);
    buildTableFrame(13095, 12135, 4095);
    auto* note = new QLabel(QStringLiteral("Druckkräfte sind positiv einzugeben!"), this);
    note->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    platform::setTwipsGeometry(note, 240, 4620, 5000, 285);
    // buildButtons would put Command1 at 4560 + 405 + 60 = 5025, at the very bottom of a window
    // 5085 high. It is therefore moved beside Command2, which ends at 9000 + 1980 = 10980, leaving
    // a gap of 120.
    buildButtons(9000, 4560, 1980, 405);
    // Both buttons side by side at the lower right.
    platform::setTwipsGeometry(Command1, 11100, 4560, 1980, 405);
}

void Form4::Form_Load()
{
    // Must run before openTable, since it ends by setting the table to zero rows. The number each
    // text begins with is the code that the row rules compare.
    setUpTable(Tabelle1, kNodeColumns, 7, 6,
               {texts({"1 = Einzellast", "2 = Moment"}),
                texts({"1 = vertikal", "2 = in y-Richtung bzw. um z-Achse", "3 = in z-Richtung bzw. um y-Achse"}),
                texts({"1 = ständige Lasten G", "2 = Wind W", "3 = Schnee S", "4 = Nutzlasten Q"})});
    openTable();
}

void Form4::fillFirstRow(int r)
{
    // A vertical single load of 100 from permanent loads, without eccentricity.
    const double values[6] = {1, 1, 1, 100, 0, 0};
    for (int c = 1; c <= 6; ++c)
        Tabelle1->setValue(Cell(r), Cell(c), Cell(values[c - 1]));
}

void Form4::applyRowRules()
{
    for (int r = 1; r <= Tabelle1->Rowcount(); ++r) {
        // The codes are compared as they stand: a fraction from a file names
        // no kind or direction.
        const double kind = num(Tabelle1, r, 1), direction = num(Tabelle1, r, 2);
        // Only a vertical single load keeps its eccentricities. A moment cannot be vertical, so
        // direction 1 becomes 2: a row with kind 2, direction 1 and ey 5 turns into direction 2
        // with ey and ez 0.
        if (kind == 2) {
            if (direction == 1)
                put(Tabelle1, r, 2, 2);
            put(Tabelle1, r, 5, 0);
            put(Tabelle1, r, 6, 0);
        } else if (kind == 1 && (direction == 2 || direction == 3)) {
            put(Tabelle1, r, 5, 0);
            put(Tabelle1, r, 6, 0);
        }
    }
    enableAdd();
}

void Form4::Command1_Click()
{
    LoadTableValues v = host_.loadTableValues();
    // Remark column 2 belongs to the node loads, and the count of 6 leaves the remark out of the
    // number columns.
    takeRows(Tabelle1, v.NodeLoads, v.NodeLoadCount, 6, v.LoadRowRemarks, 2);
    unload();
}

// --- bar loads -----------------------------------------------------------------

Form5::Form5(LoadTableHost& host, LoadTableVariant variant) : LoadTableForm(host, variant)
{
    setWindowTitle(QStringLiteral("  Stablasten"));
    const double height = variant.impactLoads ? 5925 : 5085;
    platform::setTwipsSize(this, 15270, height);
    buildTableFrame(15015, 14055, 4095);
    // Textbox1 is filled only in this branch, so each later use of the boxes must stay behind a
    // check of impactLoads.
    if (variant.impactLoads) {
        // The four boxes stand in the frame; its title is blue, the boxes keep their own font.
        auto* frame = new QGroupBox(QStringLiteral("Anpralllasten"), this);
        frame->setObjectName(QStringLiteral("Frame_Anpralllasten"));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        frame->setFont(f);
        frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 255); }"));
        platform::setTwipsGeometry(frame, 120, 4560, 8160, 1050);
        struct Box {
            const char* label;
            const char* unit;
            double l, t;
        };
        // The index fixes the meaning used on loading and storing: 0 and 1 are the loads in y and
        // z, 2 and 3 the heights belonging to them.
        const Box boxes[4] = {{"Anpralllast in y-Richtung =", "kN", 120, 300},
                              {"Anpralllast in z-Richtung =", "kN", 120, 660},
                              {"in einer Höhe von =", "m", 4280, 300},
                              {"in einer Höhe von =", "m", 4280, 660}};
        QFont boxFont(QStringLiteral("MS Sans Serif"));
        boxFont.setPointSizeF(8.25);
        boxFont.setBold(true);
        for (int i = 0; i < 4; ++i) {
            auto* b = new platform::ValueBox2(frame);
            b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
            b->setLabeltext(QString::fromUtf8(boxes[i].label));
            b->setDimension(QString::fromUtf8(boxes[i].unit));
            b->setLabeltextwidth(i < 2 ? 2600 : 1900);
            b->setTextboxwidth(900);
            b->setDimlabelwidth(400);
            b->setFont(boxFont);
            b->setMaxlength(6);
            const common::BoxRange& range = i < 2 ? columns::kImpactLoadBox : columns::kImpactHeightBox;
            b->setMinvalue(range.min);
            b->setMaxvalue(range.max);
            // The extra 1300 is the sum of the entry field, 900, and the unit label, 400.
            platform::setTwipsGeometry(b, boxes[i].l, boxes[i].t, (i < 2 ? 2600 : 1900) + 1300, 285);
            Textbox1[std::size_t(i)] = b;
        }
        // The stacked buttons end level with the impact frame: 4560 + 495 + 60 + 495 = 5610, and
        // the frame ends at 4560 + 1050 = 5610.
        buildButtons(8400, 4560, 6615, 495);
    } else {
        buildButtons(11100, 4560, 1815, 405);
        platform::setTwipsGeometry(Command1, 13200, 4560, 1815, 405);
    }
}

void Form5::Form_Load()
{
    setUpTable(Tabelle1, kBarColumns, 8, 8,
               {texts({"1 = Einzellast", "2 = Gleichlast", "3 = Trapezlast", "4 = Teiltrapezlast", "5 = Einzelmoment"}),
                texts({"1 = in y-Richtung / um z-Achse", "2 = in z-Richtung / um y-Achse"}),
                texts({"1 = ständige Lasten G", "2 = Wind W", "3 = Schnee S", "4 = sonst. veränderl. Last Q"})});
    openTable();
    if (!variant_.impactLoads)
        return;
    LoadTableValues v = host_.loadTableValues();
    const double h = shownHeight();
    // The limits are set before the values, so the boxes receive heights that already fit. With a
    // column of 3.5 m, a stored height of 4 m is cut to 3.5 m and shown as that.
    Textbox1[2]->setMaxvalue(h);
    Textbox1[3]->setMaxvalue(h);
    // Brought onto the column already here, whatever button closes the table.
    if (v.ImpactHeightZ > h)
        v.ImpactHeightZ = h;
    if (v.ImpactHeightY > h)
        v.ImpactHeightY = h;
    Textbox1[2]->setValue(v.ImpactHeightY);
    Textbox1[3]->setValue(v.ImpactHeightZ);
    Textbox1[0]->setValue(v.ImpactLoadY);
    Textbox1[1]->setValue(v.ImpactLoadZ);
}

void Form5::fillFirstRow(int r)
{
    // A uniform load of 5 in the y-direction from permanent loads over the full height, which
    // already satisfies the rules for kind 2.
    const double values[7] = {2, 1, 1, 5, 5, 0, shownHeight()};
    for (int c = 1; c <= 7; ++c)
        Tabelle1->setValue(Cell(r), Cell(c), Cell(values[c - 1]));
}

double Form5::shownHeight()
{
    // Defaults, box limits and row rules all take the height from here, so they compare against
    // the same number.
    return platform::singleDecimal(host_.loadTableValues().ColumnHeight);
}

void Form5::applyRowRules()
{
    const double h = shownHeight();
    for (int r = 1; r <= Tabelle1->Rowcount(); ++r) {
        // A kind from a file beyond an int's range names no kind.
        const int kind = loadCode(float(num(Tabelle1, r, 1)));
        const double lower = num(Tabelle1, r, 4), upper = num(Tabelle1, r, 5);
        // Kinds 1 and 5 act at one point, so they have no upper value and no length, and their
        // distance may not exceed the column height. Kinds 2 and 3 span the whole column. An
        // unknown kind leaves its row as it is.
        switch (kind) {
        case 1:
        case 5:
            put(Tabelle1, r, 5, 0);
            if (num(Tabelle1, r, 6) > h)
                put(Tabelle1, r, 6, h);
            put(Tabelle1, r, 7, 0);
            break;
        case 2:
            put(Tabelle1, r, 5, lower);
            put(Tabelle1, r, 6, 0);
            put(Tabelle1, r, 7, h);
            break;
        case 3:
        case 4:
            // The two ends may not have opposite signs: with 5 below and -2 above, the upper value
            // becomes 5. A zero at either end is allowed, which gives a triangular load.
            if (lower != 0 && upper != 0 && (lower > 0) != (upper > 0))
                put(Tabelle1, r, 5, lower);
            if (kind == 3) {
                put(Tabelle1, r, 6, 0);
                put(Tabelle1, r, 7, h);
            } else {
                // The length is cut first and read again, so that h - length cannot turn negative.
                // With h = 4, a distance of 3 and a length of 2 give a distance of 2; a length of
                // 6 becomes 4 and the distance 0.
                if (num(Tabelle1, r, 7) > h)
                    put(Tabelle1, r, 7, h);
                const double length = num(Tabelle1, r, 7);
                // 1,1 + 2,2 ends at 3,3 m though the sum misses it by its last binary digit.
                if (num(Tabelle1, r, 6) + length > h + 1e-9)
                    put(Tabelle1, r, 6, h - length);
            }
            break;
        default: break;
        }
    }
    enableAdd();
}

void Form5::Command1_Click()
{
    LoadTableValues v = host_.loadTableValues();
    takeRows(Tabelle1, v.BarLoads, v.BarLoadCount, 7, v.LoadRowRemarks, 3);
    if (variant_.impactLoads) {
        // An entry still being typed has to be committed before value() is read.
        for (platform::ValueBox2* b : Textbox1)
            b->commitEntry();
        v.ImpactHeightY = Textbox1[2]->value();
        v.ImpactHeightZ = Textbox1[3]->value();
        v.ImpactLoadY = Textbox1[0]->value();
        v.ImpactLoadZ = Textbox1[1]->value();
    }
    unload();
}

void Form5::Form_KeyPress(int& keyAscii)
{
    if (!variant_.impactLoads)
        return;
    // Reached on each key press in the impact variant, wherever the focus is and before Enter is
    // looked at.
    host_.loadTableValues().DataSaved = 0;
    QWidget* active = QApplication::focusWidget();
    if (keyAscii != platform::vbKeyReturn || !active)
        return;
    // Enter in an impact box moves on to the next field and is used up by setting keyAscii to 0.
    // Enter anywhere else keeps its code, so the table can still act on it.
    for (platform::ValueBox2* b : Textbox1)
        if (b == active || b->isAncestorOf(active)) {
            keyAscii = 0;
            focusNextField();
            return;
        }
}

// --- opening -------------------------------------------------------------------

namespace {
// The window deletes itself on unload, so the returned pointer is good only until then. Since it
// is modeless the call returns at once, and the host must outlive the window, whose unloading
// still calls loadTableClosed.
template <class D>
D* showTable(D* d, QWidget* opener)
{
    d->setDeleteOnUnload(true);
    d->centerOnScreen();
    d->showModeless(opener);
    return d;
}
} // namespace

Form4* showNodeLoadTable(LoadTableHost& host, QWidget* opener, LoadTableVariant variant)
{
    return showTable(new Form4(host, variant), opener);
}

Form5* showBarLoadTable(LoadTableHost& host, QWidget* opener, LoadTableVariant variant)
{
    return showTable(new Form5(host, variant), opener);
}

} // namespace columns
