#pragma once

#include "families/beam/app/dialog_parts.h"

#include "common/core/array.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QObject;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace platform {
class Form;
}
namespace common {
class PositionRemarksDialog;
class SuiteHost;
} // namespace common

namespace beams {

// Cells 1..10 of the load rows as they stood when editing began.
using LoadSnapshot = std::array<std::array<double, 11>, 101>;

// A span number beyond the beam's spans becomes its last span (rows 1..rows).
void clampLoadSpans(sheetbox::SheetBox4& loads, int rows, int spanCount);
// The snapshot of the table's rows (up to MaxLoadRows) as editing begins;
// cells beyond columns stay zero.
void startLoadSnapshot(sheetbox::SheetBox4& loads, LoadSnapshot& snapshot, int columns = 10);
// The cells of rows 1..rows that differ from the snapshot; the snapshot then
// holds the table as it is.
int takeLoadSnapshot(sheetbox::SheetBox4& loads, int rows, LoadSnapshot& snapshot);

// "Alle Zeilen  löschen" after a yes; false when the answer was no.
bool clearAllLoadRows(sheetbox::SheetBox4& loads, QPushButton* addRow, QPushButton* removeRow);
// "Lasten kopieren" needs rows to copy and room for more; otherwise it says
// why and gives false.
bool loadCopyPossible(int rows);

// The cantilever loads need a cantilever; without one it says so (false).
bool cantileversPresent(double left, double right);
// The action kinds the cantilever loads dialog lists.
QStringList cantileverActionLegend();

// The remark box takes an edit that keeps to its lines (true, lastAccepted
// follows it) and puts the last accepted text back otherwise.
bool acceptRemarkBoxEdit(QTextEdit* box, bool fits, QString& lastAccepted);

// The position remarks without preliminary lines; the dialog marks the
// position changed itself where "Zurück" stores other lines. The caller
// shows the dialog.
common::PositionRemarksDialog* positionRemarksDialog(common::SuiteHost& host, common::Array<QString, 1>& lines,
                                                     std::int16_t& count);

// The tab area under the scroll bar: top = the bar's foot + 120, width =
// window - 360, height = window - top - 1200, the pages 240 narrower and 480
// lower than the tab area. A negative size (a very small window) is left out
// on its own: the control keeps that one value and takes every other.
void placeTabArea(const QWidget* window, const QWidget* scroll, QWidget* tab, std::initializer_list<QWidget*> pages);

// A table's editing and row events, each guarded.
template <class Table>
void connectTable(Table& t, std::function<void()> startEditing, std::function<void()> endEditing,
                  std::function<void()> clickRow)
{
    t.OnStartEditing = [f = std::move(startEditing)] { guard(f); };
    t.OnEndEditing = [f = std::move(endEditing)] { guard(f); };
    t.ClickRow = [f = std::move(clickRow)] { guard(f); };
}
// The four row buttons of a table, each guarded, with its index.
void connectRowButtons(QObject* window, const std::array<QPushButton*, 4>& buttons, std::function<void(int)> click);
// What a move of the focus to now makes of one table (or another control):
// the focus left it, came into it, or neither. inside holds whether the
// table has its window's focus; only a move within the table's window
// changes it, so a switch to another window (a dialog of the program too)
// or out of the program, and the return from there, neither leaves nor
// enters the table.
enum class TableFocusMove { None, Left, Entered };
TableFocusMove followTableFocus(const QWidget* table, bool& inside, const QWidget* now);

// Removes row selected (1..rows) of a table: the rows below it move up and
// the last goes; a table of one row is emptied.
template <class Table, class Row, class WriteRow>
void removeTableRow(Table& t, int rows, int selected, Row row, WriteRow writeRow)
{
    if (selected >= rows) {
        if (rows == 1)
            t.Refresh();
        else
            t.RemoveRow(common::Cell(rows));
    } else {
        for (int r = selected; r < rows; ++r)
            writeRow(r, row(r + 1));
        t.RemoveRow(common::Cell(rows));
    }
}

// An edit still open in either table (span table: five columns, load table:
// eleven) ends, so its value reaches the model.
template <class SpanTable>
void takePendingTableEdits(SpanTable& spans, sheetbox::SheetBox4& loads)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    for (int k = 0; k < 5; ++k)
        if (within(static_cast<QWidget*>(spans.textEditor(k)), focus))
            spans.Text_LostFocus(k);
    for (int k = 0; k < 11; ++k) {
        if (within(static_cast<QWidget*>(loads.textEditor(k)), focus))
            loads.Text_LostFocus(k);
        else if (within(static_cast<QWidget*>(loads.listEditor(k)), focus))
            loads.Liste_LostFocus(k);
        else if (within(static_cast<QWidget*>(loads.textBoxEditor(k)), focus))
            loads.Text1_LostFocus(k);
    }
}

// Enter in a table: the table acts on the key first, as it does when the key
// goes down before the window sees the character (it moves on, or adds a row
// after its last cell); then a Tab follows that move. `passing` is set while
// the key is handed on, so the window's key preview lets it through.
void enterInTableThenTab(QWidget* active, bool& passing);

} // namespace beams
