#pragma once

#include "families/beam/analysis/load_rows.h"

#include "common/core/value_cell.h"
#include "controls/sheetbox/sheetbox4.h"

#include <QScopeGuard>
#include <QString>

#include <cstdint>
#include <vector>

namespace beams {

// Row r of the load table: its ten values and the remark.
LoadRow readTableLoadRow(sheetbox::SheetBox4& t, int r);
// Every row of the load table.
std::vector<LoadRow> readTableLoadRows(sheetbox::SheetBox4& t);

// A load table's kind cell for the number v, read as kinds reads it.
common::Cell loadKindCell(double v, const ListCellReading& kinds);

// Row r of the load table from row: ten values (the kind as loadKindCell
// writes it) and the remark.
void writeTableLoadRow(sheetbox::SheetBox4& t, int r, const LoadRow& row, const ListCellReading& kinds);

// The load table rebuilt from rows, no row chosen; rebuilding counts up
// while it fills.
void writeTableLoadRows(sheetbox::SheetBox4& t, int& rebuilding, int& selectedRow, const std::vector<LoadRow>& rows,
                        const ListCellReading& kinds);

// The load table filled from the model's span loads: ten values a row (the
// kind as loadKindCell writes it) and the remark; no row chosen. rebuilding
// counts up while it fills.
template <class Model>
void fillLoadTable(sheetbox::SheetBox4& t, int& rebuilding, int& selectedRow, const Model& m,
                   const ListCellReading& kinds)
{
    using common::Cell;
    ++rebuilding;
    const auto done = qScopeGuard([&rebuilding] { --rebuilding; });
    selectedRow = 0;
    t.Refresh();
    if (m.LoadCount <= 0)
        return;
    t.setRows(m.LoadCount);
    for (int r = 1; r <= m.LoadCount; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const double v = m.LoadTable.inRange(r, c) ? m.LoadTable(r, c) : 0.0;
            t.setValue(Cell(r), Cell(c), c == 2 ? loadKindCell(v, kinds) : Cell(v));
        }
        t.setValue(Cell(r), Cell(11), Cell(m.LoadRemarks.inRange(2, r) ? m.LoadRemarks(2, r) : QString()));
    }
}

} // namespace beams
