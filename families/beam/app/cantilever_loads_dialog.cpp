/*
 * Lets the user edit the cantilever loads in a table of eleven columns and hands them back to the
 * program through the references in CantileverLoadStore. Form_Load copies the store into the
 * table, the rules run over the rows whenever an edit ends or the focus leaves the table, and
 * Command1_Click writes the rows back and unloads. Until then the stored load values and count
 * stay as they were; with removalsEmptyRemarks set, however, removals clear remark slots in the
 * store at once. Table access goes through row and writeRow, which translate between cells and a
 * LoadRow.
 */
#include "families/beam/app/cantilever_loads_dialog.h"

#include "families/beam/app/input_steps.h"
#include "families/beam/app/load_table_fill.h"

#include "families/beam/app/table_columns.h"
#include "families/beam/app/table_frame.h"

#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace beams {

using common::Bounds;
using common::Cell;

namespace {

using Column = TableColumn;

// Entry c - 1 describes table column c. Columns 1 to 10 correspond to v[1] to v[10] of a LoadRow
// and column 11 to its remark, so reordering entries would shift the stored values as well.
// Element 2 marks the columns filled with list items, which take no precision, length or range.
const Column kColumns[11] = {{"Kragarm", 2, 1775, "", 0, false, 0, 0},
                             {"Lastart", 2, 2275, "", 0, false, 0, 0},
                             {"G links [kN, kNm]", 1, 1775, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
                             {"Q links [kN, kNm]", 1, 1780, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
                             {"G rechts [kN, kNm]", 1, 1780, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
                             {"Q rechts [kN, kNm]", 1, 1745, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
                             {"Abstand x [m]", 1, 1780, "0.000", 12, true, 0, LoadPositionLimit},
                             {"Lastlänge [m]", 1, 1745, "0.000", 12, true, 0.1, LoadPositionLimit},
                             {"Art der Einwirkung", 1, 1770, "0", 2, true, 1, 0 /* the store's */},
                             {"Faktor", 1, 1785, "0.000", 8, true, -LoadValueLimit, LoadValueLimit},
                             {"Bemerkung", 3, 2175, "", 12, false, 0, 0}};

} // namespace

// Builds the widgets and connects their events; the columns and rows follow in Form_Load. The body
// reads m_ because store has been moved from.
Form4::Form4(CantileverLoadStore store, QWidget* opener, std::function<void()> redraw)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(std::move(store))
    , opener_(opener)
    , redraw_(std::move(redraw))
{
    setWindowTitle(m_.caption.isEmpty() ? QStringLiteral("   Kragarmlasten") : m_.caption);
    const bool narrow = m_.narrowForm;
    // The narrow form: the table 14055 wide with picture buttons beside it,
    // the legend only as high as its lines.
    const double legendHeight = narrow ? 390 + 240 * double(m_.actionLegend.size()) : 3500;
    // In the narrow form the button row follows the legend: 5 lines make it 390 + 1200 = 1590
    // high, so the button starts at 3660 + 1590 + 80 = 5330 and ends at 5730, within the form's
    // 5790.
    const double legendTop = narrow ? 3660 : 3850, commandTop = legendTop + legendHeight + 80;
    platform::setTwipsGeometry(this, 0, 0, narrow ? 15270 : 15400, narrow ? 5790 : 8200);
    auto* frame = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame, 120, 60, narrow ? 14910 : 15160, narrow ? 3560 : 3700);
    auto* holder = new TableFrame(frame);
    platform::setTwipsGeometry(holder, 120, 200, narrow ? 14055 : 12600, narrow ? 3255 : 3350);
    Tabelle1 = new sheetbox::SheetBox4(holder);
    // Form_KeyDown recognises the table by this name, so the two have to change together.
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    holder->hold(Tabelle1);
    const char* rowButtons[3] = {"Zeile hinzufügen", "Zeile entfernen", "alle Zeilen entfernen"};
    const common::ToolPicture pictures[3] = {common::ToolPicture::RowAdd, common::ToolPicture::RowDelete,
                                             common::ToolPicture::RowsClear};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromUtf8(rowButtons[i]);
        QPushButton*& b = Com1[std::size_t(i)];
        if (narrow) {
            b = new QPushButton(frame);
            b->setIcon(common::toolPicture(pictures[i]));
            b->setToolTip(text);
            platform::setTwipsGeometry(b, 14280, 200 + 500 * i, 500, 400);
        } else {
            b = new QPushButton(text, frame);
            platform::setTwipsGeometry(b, 12840, 200 + 500 * i, 2200, 400);
        }
        // i is captured by value, since the handler runs long after the loop has ended. It is the
        // index Com1_Click switches on: 0 adds, 1 removes, 2 clears.
        connect(b, &QPushButton::clicked, this, [this, i] { guard([&] { Com1_Click(i); }); });
    }
    Frame9 = new QGroupBox(QStringLiteral("Einwirkungsarten (veränderliche Einwirkungen)"), this);
    platform::setTwipsGeometry(Frame9, 120, legendTop, 6200, legendHeight);
    for (int i = 0; i < int(m_.actionLegend.size()); ++i) {
        auto* l = new QLabel(m_.actionLegend[i], Frame9);
        platform::setTwipsGeometry(l, 120, 270 + 240 * i, 5900, 240);
    }
    Command1 = new QPushButton(QStringLiteral("Übernehmen"), this);
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 120, narrow ? commandTop : 7450, narrow ? 14910 : 15160, narrow ? 400 : 450);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    Tabelle1->OnEndEditing = [this] { guard([&] { Tabelle1_OnEndEditing(); }); };
    Tabelle1->ClickRow = [this] { guard([&] { Tabelle1_ClickRow(); }); };
    // Leaving the table takes its rows as the end of an edit does; coming
    // back into it selects row 1.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal reports focus changes of the whole application; followTableFocus narrows them
        // to moves into or out of the table.
        const TableFocusMove move = followTableFocus(Tabelle1, tableFocused_, now);
        if (move == TableFocusMove::Left)
            guard([&] { Tabelle1_OnEndEditing(); });
        else if (move == TableFocusMove::Entered)
            SelectedCantileverLoadRow = 1;
    });
    setFixedBorder(true);
    setControlBox(false);
    setKeyPreview(true);
}

// The focus moves while the dialog's children go: the watch goes first.
Form4::~Form4()
{
    disconnect(focusWatch_);
}

void Form4::Form_Load()
{
    // The opener stays disabled while the dialog is up; Form_Unload enables it again.
    if (opener_)
        opener_->setEnabled(false);
    Com1[1]->setEnabled(false);
    Tabelle1->setAutoRow(true);
    Tabelle1->setmaxRow(MaxLoadRows);
    Tabelle1->setCols(11);
    for (int c = 1; c <= 11; ++c) {
        const Column& col = kColumns[c - 1];
        Tabelle1->setElement(Cell(c), col.element);
        Tabelle1->setColCaption(Cell(c), QString::fromUtf8(col.caption));
        Tabelle1->setColWidth(Cell(c), float(col.width));
        Tabelle1->setCellLocked(Cell(c), false);
        if (col.element != 2) {
            Tabelle1->setCellPrec(Cell(c), QString::fromLatin1(col.prec));
            Tabelle1->setCellmaxLength(Cell(c), col.length);
            Tabelle1->setCellValidation(Cell(c), col.check);
            if (col.check) {
                Tabelle1->setCellminValue(Cell(c), Cell(col.min));
                // Column 9 has no usable maximum in kColumns and takes it from the store: a
                // maxActionType of 8 admits 1 to 8.
                Tabelle1->setCellmaxValue(Cell(c), Cell(c == 9 ? double(m_.maxActionType) : col.max));
            }
        }
    }
    // List entries count from 0 and load kinds from 1, so kind k sits at entry k - 1.
    if (m_.kindNames.isEmpty())
        for (int k = 1; k <= 5; ++k)
            Tabelle1->setListItem(Cell(2), Cell(k - 1), Cell(loadKindName(k)));
    else
        for (int k = 1; k <= int(m_.kindNames.size()); ++k)
            Tabelle1->setListItem(Cell(2), Cell(k - 1), Cell(m_.kindNames[k - 1]));
    // Only existing cantilevers get an entry. With both, "links" is entry 0 and "rechts" entry 1;
    // with the right one alone, "rechts" is entry 0.
    int entry = 0;
    if (m_.LeftCantileverLength > 0)
        Tabelle1->setListItem(Cell(1), Cell(entry++), Cell(QStringLiteral("links")));
    if (m_.RightCantileverLength > 0)
        Tabelle1->setListItem(Cell(1), Cell(entry++), Cell(QStringLiteral("rechts")));
    Tabelle1->setRows(0);
    SelectedCantileverLoadRow = 0;
    if (m_.CantileverLoadCount >= 1) {
        Tabelle1->setRows(m_.CantileverLoadCount);
        for (int i = 1; i <= m_.CantileverLoadCount; ++i) {
            LoadRow r;
            // Cells outside the stored array read as 0, so a count larger than the array still
            // loads.
            for (int c = 1; c <= 10; ++c)
                r.v[std::size_t(c)] = m_.CantileverLoadTable.inRange(i, c) ? m_.CantileverLoadTable(i, c) : 0;
            // With a single cantilever the list has one entry, so the side is shown as 1 even for
            // the right one. Command1_Click turns it back into 2 on saving.
            if (!both())
                r.v[1] = 1;
            r.remark = m_.LoadRemarks.inRange(3, i) ? m_.LoadRemarks(3, i) : QString();
            writeRow(i, r);
        }
    }
    if (m_.addEnabledByRowsAtOpen)
        Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxLoadRows);
    centerOnScreen();
}

LoadRow Form4::row(int r)
{
    LoadRow x;
    for (int c = 1; c <= 10; ++c)
        x.v[std::size_t(c)] = Tabelle1->Value(Cell(r), Cell(c)).num();
    x.remark = Tabelle1->Value(Cell(r), Cell(11)).str();
    return x;
}

// The side and the kind pass through loadKindCell, each with its own reading; the other numbers go
// into the cells as they are.
void Form4::writeRow(int r, const LoadRow& x)
{
    const ListCellReading sides = cantileverSides(both() ? 2 : 1);
    for (int c = 1; c <= 10; ++c) {
        const double v = x.v[std::size_t(c)];
        Cell cell(v);
        if (c == 1)
            cell = loadKindCell(v, sides);
        else if (c == 2)
            cell = loadKindCell(v, m_.kindReading);
        Tabelle1->setValue(Cell(r), Cell(c), cell);
    }
    Tabelle1->setValue(Cell(r), Cell(11), Cell(x.remark));
}

int Form4::rowSide(int r)
{
    // With one cantilever the lengths decide and the cell is ignored, because it holds 1 for
    // either side. With both, a cell other than 1 or 2 counts as not chosen.
    if (!both())
        return m_.LeftCantileverLength > 0 ? 1 : (m_.RightCantileverLength > 0 ? 2 : 0);
    const int v = int(Tabelle1->Value(Cell(r), Cell(1)).num());
    return v == 1 || v == 2 ? v : 0;
}

// Runs the fitting rules over all rows, not just the edited one.
void Form4::Tabelle1_OnEndEditing()
{
    const int rows = Tabelle1->Rowcount();
    Com1[0]->setEnabled(rows <= 99);
    for (int r = 1; r <= rows; ++r) {
        const LoadRow before = row(r);
        LoadRow x = before;
        const int side = rowSide(r);
        // A program's own rowRule replaces all the rules below. It receives length 0 for a row
        // whose side is not known.
        if (m_.rowRule) {
            m_.rowRule(x, side == 0 ? 0.0 : side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength);
        } else {
            applyKindRule(x);
            // The sign rules hold on every row, also one whose side is not chosen yet.
            if (side != 0)
                applyExtentRules(x, side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength);
            else
                applySignRules(x);
        }
        // Only cells the rules altered are written back; the remark is not touched.
        for (int k = 1; k <= 10; ++k)
            if (x.v[std::size_t(k)] != before.v[std::size_t(k)])
                Tabelle1->setValue(Cell(r), Cell(k), Cell(x.v[std::size_t(k)]));
    }
}

void Form4::Tabelle1_ClickRow()
{
    SelectedCantileverLoadRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
}

void Form4::Com1_Click(int index)
{
    const int rows = Tabelle1->Rowcount();
    switch (index) {
    case 0: {
        if (rows >= MaxLoadRows)
            break;
        Tabelle1->AddRow();
        const int now = Tabelle1->Rowcount();
        LoadRow x;
        // A further row copies the one above it without its remark. The first row starts with side
        // 1, kind 2, a left G of 1, a load length of 0.1, action type 1 and factor 1; the length
        // and the action type are the lowest values their columns admit.
        if (now >= 2) {
            x = row(now - 1);
            x.remark.clear();
        } else {
            x.v = {0, 1, 2, 1, 0, 0, 0, 0, 0.1, 1, 1};
        }
        writeRow(now, x);
        Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxLoadRows);
        break;
    }
    case 1: {
        const int sel = SelectedCantileverLoadRow;
        if (rows == 0 || sel == 0) {
            Com1[1]->setEnabled(false);
            break;
        }
        removeTableRow(
            *Tabelle1, rows, sel, [this](int r) { return row(r); }, [this](int r, const LoadRow& x) { writeRow(r, x); });
        // rows is the count before the removal, so this is the slot that no row uses any more:
        // taking row 2 out of 5 leaves 4 rows and clears slot 5.
        if (m_.removalsEmptyRemarks && m_.LoadRemarks.inRange(3, rows))
            m_.LoadRemarks(3, rows).clear();
        Com1[1]->setEnabled(false);
        Com1[0]->setEnabled(Tabelle1->Rowcount() <= 99);
        // The removed row's number now belongs to another row or to none, so a new click has to
        // choose.
        SelectedCantileverLoadRow = 0;
        break;
    }
    case 2:
        if (platform::MsgBox(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"),
                             platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
            == platform::vbYes) {
            Tabelle1->Refresh();
            Com1[0]->setEnabled(true);
            Com1[1]->setEnabled(false);
            // Clears the slots up to MaxLoadRows, including those beyond the rows the table held.
            if (m_.removalsEmptyRemarks)
                for (int r = 1; r <= MaxLoadRows; ++r)
                    if (m_.LoadRemarks.inRange(3, r))
                        m_.LoadRemarks(3, r).clear();
        }
        break;
    default: break;
    }
}

void Form4::Command1_Click()
{
    const int n = Tabelle1->Rowcount();
    m_.CantileverLoadCount = std::int16_t(n);
    // With no rows the arrays keep their old contents; the count of 0 alone says that there are no
    // loads.
    if (n > 0) {
        m_.CantileverLoadTable.redim(Bounds{1, n}, Bounds{1, 10});
        // The preserving form is needed because columns 1 and 2 of the remarks are not this
        // dialog's to rewrite. Growing to at least MaxLoadRows spares later calls the resize.
        if (!m_.LoadRemarks.inRange(3, n))
            m_.LoadRemarks.redimPreserve(Bounds{1, 3}, Bounds{1, std::max(n, MaxLoadRows)});
        for (int i = 1; i <= n; ++i) {
            const LoadRow x = row(i);
            for (int c = 1; c <= 10; ++c)
                m_.CantileverLoadTable(i, c) = x.v[std::size_t(c)];
            m_.LoadRemarks(3, i) = x.remark;
            double& side = m_.CantileverLoadTable(i, 1);
            // Restores the side that the single-entry list could not show: with only a right
            // cantilever, the cell's 1 is stored as 2.
            if (!both())
                side = m_.LeftCantileverLength > 0 ? 1 : 2;
            else if (side > 2)
                side = 2;
        }
    }
    m_.RemarkTargetCantileverRow = 0;
    unload();
}

void Form4::Form_KeyDown(int&, int)
{
    QWidget* w = QApplication::focusWidget();
    // The focus may sit in a widget inside the table, so the parents are searched as well. Keys
    // pressed elsewhere leave the remark target as it was.
    for (; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("Tabelle1"))) {
            m_.RemarkTargetCantileverRow = std::int16_t(SelectedCantileverLoadRow);
            break;
        }
}

void Form4::Form_Unload(bool&)
{
    // Waiting events run before the opener can take input again. opener_ is a QPointer and is
    // tested only afterwards, so an opener destroyed meanwhile reads as null.
    QCoreApplication::processEvents();
    if (opener_)
        opener_->setEnabled(true);
    if (redraw_)
        redraw_();
}

void Form4::Form_Resize()
{
    setTopmost(true);
}

} // namespace beams
