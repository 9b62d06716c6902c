/*
 * Runs the load table's row commands: append, delete, clear all and copy. Append and delete move
 * rows as LoadRow values through the two helpers, on the table, buttons and selection the window
 * supplies. Results go out of date before the command is chosen; loadRowsChanged follows only
 * where a case breaks, so refused commands and the copy return without it.
 */
#include "families/beam/app/beam_load_rows.h"

#include "families/beam/app/input_steps.h"
#include "families/beam/app/load_table_fill.h"

#include "controls/sheetbox/sheetbox4.h"
#include "platform/core/message_box.h"
#include "platform/ui/form.h"

#include <QPushButton>

namespace beams {

using common::Cell;
using platform::MsgBox;

LoadRow BeamLoadRowCommands::tableLoadRow(int r)
{
    return readTableLoadRow(loadTable(), r);
}

void BeamLoadRowCommands::writeTableLoadRow(int r, const LoadRow& row)
{
    // The qualifier is needed: the member of the same name hides the free function.
    beams::writeTableLoadRow(loadTable(), r, row, loadKinds());
}

void BeamLoadRowCommands::Com2_Click(int index)
{
    // Waiting events run first, so the row count below reflects any change they make.
    platform::doEvents();
    loadRowsOutOfDate();
    sheetbox::SheetBox4& t = loadTable();
    const int rows = t.Rowcount();
    int& selected = selectedLoadRow();
    switch (index) {
    case 0: {
        if (rows >= MaxLoadRows) {
            loadRowButton(0)->setEnabled(false);
            return;
        }
        t.AddRow();
        const int now = t.Rowcount();
        LoadRow row;
        if (now >= 2) {
            row = tableLoadRow(now - 1);
            row.remark.clear();
            clampSpan(row, loadSpanCount());
        } else {
            // Index 0 is unused; this gives span 1, kind 2, x 0 and length 0.1.
            row.v = {0, 1, 2, 1, 0, 0, 0, 0, 0.1, 1, 1};
        }
        writeTableLoadRow(now, row);
        loadRowButton(0)->setEnabled(t.Rowcount() < MaxLoadRows);
        break;
    }
    case 1:
        if (rows == 0 || selected < 1 || selected > rows) {
            loadRowButton(1)->setEnabled(false);
            return;
        }
        // Rising order reads each row before it is overwritten: with 5 rows and row 3 selected, 4
        // goes to 3, then 5 to 4.
        if (selected < rows)
            for (int r = selected; r < rows; ++r)
                writeTableLoadRow(r, tableLoadRow(r + 1));
        // The last row's remark does not stay behind it.
        if (QString* remark = loadRowRemark(rows))
            remark->clear();
        if (rows == 1)
            t.Refresh();
        else
            t.RemoveRow(Cell(rows));
        loadRowButton(1)->setEnabled(false);
        loadRowButton(0)->setEnabled(t.Rowcount() < MaxLoadRows);
        // With 0 a further delete is refused until a row is selected.
        selected = 0;
        break;
    case 2:
        if (!clearAllLoadRows(t, loadRowButton(0), loadRowButton(1)))
            return;
        break;
    case 3:
        if (loadCopyPossible(rows))
            openLoadCopy();
        return;
    default: return;
    }
    loadRowsChanged();
}

} // namespace beams
