/*
 * Carries out the add, insert, delete and clear buttons of the spans table and reacts to edits of
 * a span length, while the load table's span numbers follow. A command changes the spans table
 * first, then the loads, then the buttons, and ends with transfer and redraw through the virtual
 * functions the window supplies. selectedSpan() is shared by the commands as a 1-based row with 0
 * for none. Tabelle1_GotFocus takes the snapshot that Tabelle1_OnEndEditing later compares
 * against, so it has to run first.
 */
#include "families/beam/app/beam_span_rows.h"

#include "families/beam/app/table_columns.h"

#include "common/core/value_cell.h"
#include "platform/core/message_box.h"
#include "platform/ui/form.h"

#include <QPushButton>
#include <QScopeGuard>

#include <cmath>

namespace beams {

using common::Cell;
using platform::MsgBox;

void BeamSpanCommands::Com1_Click(int index)
{
    sheetbox::SheetBox2& spans = spansTable();
    int& selected = selectedSpan();
    const int maxSpans = spanLimit();
    spansOutOfDate();
    const int rows = spans.Rowcount();
    bool done = true;
    // Whether the command left the spans as they were, so there is nothing new to save.
    bool unchanged = false;
    // An insert without a chosen span changes nothing, yet still brings the input
    // across and redraws, as every span button does.
    bool transferAnyway = false;
    switch (index) {
    case 0:
        if (rows >= maxSpans) {
            done = false;
            break;
        }
        spans.AddRow();
        // The new span takes the length of the one above it: with 3 rows, row 4 copies row 3. The
        // first row of an empty table gets 5.0.
        spans.setValue(Cell(rows + 1), Cell(1), rows >= 1 ? spans.Value(Cell(rows), Cell(1)) : Cell(5.0));
        spanAdded(rows);
        break;
    case 3: {
        const int at = selected;
        // Without a chosen span the input is still transferred further down; with a span chosen in
        // a full table the command ends there with no transfer.
        if (at < 1 || rows >= maxSpans) {
            done = false;
            transferAnyway = at < 1;
            break;
        }
        // The new row takes the number at: with span 2 chosen, the 5.0 span becomes span 2 and the
        // old one moves to 3.
        spans.AddInRow(Cell(at));
        spans.setValue(Cell(at), Cell(1), Cell(5.0));
        spanInserted(at);
        std::vector<LoadRow> loads = spanLoadRows();
        insertSpanLoads(loads, at);
        for (std::size_t i = 0; i < loads.size(); ++i)
            spanLoadTable().setValue(Cell(int(i) + 1), Cell(1), Cell(loads[i].span()));
        break;
    }
    case 1: {
        // At least one span has to remain, and a selection past the last row is refused too.
        if (selected < 1 || selected > rows || rows < 2) {
            spanButton(1)->setEnabled(false);
            done = false;
            break;
        }
        // selected is a reference and is set to 0 below, so the number is kept in a copy.
        const int removed = selected;
        spans.RemoveRow(Cell(removed));
        spanRemoved(removed, rows);
        // The span's loads go with it; later spans keep theirs.
        std::vector<LoadRow> loads = spanLoadRows();
        // removeSpanLoads works on loads in place; the old rows are needed to find the chosen row
        // again and to see which span numbers moved.
        const std::vector<LoadRow> before = loads;
        const int gone = removeSpanLoads(loads, removed);
        if (gone > 0) {
            // The rebuild forgets the chosen load row; it stays chosen under
            // its new number unless it went with the span.
            const int chosen = chosenRowAfterSpanRemoved(before, chosenLoadRow(), removed);
            writeSpanLoadRows(loads);
            chosenLoadRow() = chosen;
            MsgBox(QStringLiteral("Mit Feld %1 wurden auch seine Lasten entfernt (%2 Zeilen). Die Lasten der folgenden "
                                  "Felder bleiben auf ihren Feldern.")
                       .arg(removed)
                       .arg(gone),
                   platform::vbOKOnly | platform::vbInformation, QStringLiteral("Hinweis"));
        } else {
            // No row went: the later rows take their new span in place, so
            // the load row chosen before stays chosen.
            for (std::size_t i = 0; i < loads.size(); ++i) {
                const double was = before[i].v[1];
                const double now = loads[i].v[1];
                // NaN differs from itself, so without the second test a NaN span cell would be
                // written again although nothing moved.
                if (now != was && !(std::isnan(now) && std::isnan(was)))
                    spanLoadTable().setValue(Cell(int(i) + 1), Cell(1), Cell(now));
            }
        }
        if (!fillingSpanControls())
            transferSpans();
        spanButton(1)->setEnabled(false);
        selected = 0;
        break;
    }
    case 2:
        if (MsgBox(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
                   platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes) {
            done = false;
            break;
        }
        // A table that held only the default span is left as it was.
        unchanged = rows == 1 && spans.Value(Cell(1), Cell(1)).num() == 5.0;
        // The default test above has to read the old rows before this empties the table. One 5.0
        // span is put back so that the beam is not left without spans.
        spans.Refresh();
        spans.AddRow();
        spans.setValue(Cell(1), Cell(1), Cell(5.0));
        spanButton(1)->setEnabled(false);
        break;
    default: done = false; break;
    }
    // Counted afresh because the command may have changed the rows; refused commands pass here too
    // and leave the buttons matching the table.
    const bool full = spans.Rowcount() >= maxSpans;
    spanButton(0)->setEnabled(!full);
    spanButton(3)->setEnabled(!full && (!insertNeedsChosenSpan() || selected >= 1));
    if (!done) {
        if (transferAnyway && !fillingSpanControls()) {
            transferSpans();
            redrawSpans();
        }
        return;
    }
    if (!unchanged)
        spansChanged();
    // The change has been reported by now; only transfer and redraw are held back while the
    // controls are being filled.
    if (fillingSpanControls())
        return;
    transferSpans();
    redrawSpans();
}

void BeamSpanCommands::setUpSpansTable(double width)
{
    sheetbox::SheetBox2& t = spansTable();
    t.setCols(1);
    t.setRows(1);
    applyColumn(&t, 1, {"Feldlänge [m]", 1, width, "0.000", 7, true, 0.1, 300}, width);
    t.RemoveRow(Cell(1));
}

void BeamSpanCommands::fillSpanLengths(int& rebuilding, const std::function<int()>& count,
                                       const std::function<double(int)>& length)
{
    ++rebuilding;
    // Counts down on every way out, including the early return for an empty count. A counter
    // rather than a flag lets fills nest.
    const auto done = qScopeGuard([&rebuilding] { --rebuilding; });
    selectedSpan() = 0;
    sheetbox::SheetBox2& t = spansTable();
    t.Refresh();
    const int n = count();
    if (n <= 0)
        return;
    t.setRows(n);
    for (int i = 1; i <= n; ++i)
        t.setValue(Cell(i), Cell(1), Cell(length(i)));
}

void BeamSpanCommands::Tabelle1_GotFocus()
{
    sheetbox::SheetBox2& spans = spansTable();
    // Slot r belongs to row r and slot 0 stays unused; rows the table does not have compare
    // against 0.
    SpanTableSnapshot = {};
    for (int r = 1; r <= spans.Rowcount() && r <= spanLimit(); ++r)
        SpanTableSnapshot[std::size_t(r)] = spans.Value(Cell(r), Cell(1)).num();
}

void BeamSpanCommands::Tabelle1_OnEndEditing()
{
    sheetbox::SheetBox2& spans = spansTable();
    // Waiting events run before the cells and the row count are read, so the comparison sees what
    // they leave behind.
    platform::doEvents();
    int changes = 0;
    for (int r = 1; r <= spans.Rowcount() && r <= spanLimit(); ++r) {
        const double v = spans.Value(Cell(r), Cell(1)).num();
        if (v != SpanTableSnapshot[std::size_t(r)])
            ++changes;
        // The snapshot moves along with the edit: changing 5.0 to 6.0 counts one change, and a
        // second call without a new entry counts none and returns early.
        SpanTableSnapshot[std::size_t(r)] = v;
    }
    if (changes == 0)
        return;
    spansOutOfDate();
    spansChanged();
    spanButton(0)->setEnabled(spans.Rowcount() < spanLimit());
    if (!fillingSpanControls()) {
        transferSpans();
        redrawSpans();
    }
}

} // namespace beams
