#pragma once

#include "controls/sheetbox/sheetbox4.h"

#include "common/core/value_cell.h"

namespace timberdiaphragm {

// Takes row out of a table of columns columns (from 1): the rows below
// move up and the last row goes.
inline void removeTableRow(sheetbox::v4::SheetBox& table, int row, int columns)
{
    using common::Cell;
    const int rows = table.Rowcount();
    if (row == rows) {
        table.RemoveRow(Cell(rows));
    } else if (rows == 1) {
        table.Refresh();
    } else {
        for (int r = row; r < rows; ++r)
            for (int c = 1; c <= columns; ++c)
                table.setValue(Cell(r), Cell(c), table.Value(Cell(r + 1), Cell(c)));
        table.RemoveRow(Cell(rows));
    }
}

} // namespace timberdiaphragm
