#include "families/beam/app/load_table_fill.h"

namespace beams {

using common::Cell;

void writeTableLoadRow(sheetbox::SheetBox4& t, int r, const LoadRow& row)
{
    for (int k = 1; k <= 10; ++k)
        t.setValue(Cell(r), Cell(k),
                   k == 2 ? Cell::int16(std::int16_t(row.v[std::size_t(k)])) : Cell(row.v[std::size_t(k)]));
    t.setValue(Cell(r), Cell(11), Cell(row.remark));
}

void writeTableLoadRows(sheetbox::SheetBox4& t, int& rebuilding, int& selectedRow, const std::vector<LoadRow>& rows)
{
    ++rebuilding;
    const auto done = qScopeGuard([&rebuilding] { --rebuilding; });
    selectedRow = 0;
    t.Refresh();
    if (rows.empty())
        return;
    t.setRows(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        writeTableLoadRow(t, int(i) + 1, rows[i]);
}

} // namespace beams
