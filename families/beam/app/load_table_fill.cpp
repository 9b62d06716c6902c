#include "families/beam/app/load_table_fill.h"

namespace beams {

using common::Cell;

LoadRow readTableLoadRow(sheetbox::SheetBox4& t, int r)
{
    LoadRow row;
    for (int k = 1; k <= 10; ++k)
        row.v[std::size_t(k)] = t.Value(Cell(r), Cell(k)).num();
    row.remark = t.Value(Cell(r), Cell(11)).str();
    return row;
}

std::vector<LoadRow> readTableLoadRows(sheetbox::SheetBox4& t)
{
    std::vector<LoadRow> rows;
    for (int r = 1; r <= t.Rowcount(); ++r)
        rows.push_back(readTableLoadRow(t, r));
    return rows;
}

Cell loadKindCell(double v, const ListCellReading& kinds)
{
    const double kept = listCellValue(v, kinds);
    // A whole entry is the list position the cell editor itself stores.
    return kept == listEntryShown(kept) ? Cell::int16(std::int16_t(kept)) : Cell(kept);
}

void writeTableLoadRow(sheetbox::SheetBox4& t, int r, const LoadRow& row, const ListCellReading& kinds)
{
    for (int k = 1; k <= 10; ++k)
        t.setValue(Cell(r), Cell(k),
                   k == 2 ? loadKindCell(row.v[std::size_t(k)], kinds) : Cell(row.v[std::size_t(k)]));
    t.setValue(Cell(r), Cell(11), Cell(row.remark));
}

void writeTableLoadRows(sheetbox::SheetBox4& t, int& rebuilding, int& selectedRow, const std::vector<LoadRow>& rows,
                        const ListCellReading& kinds)
{
    ++rebuilding;
    const auto done = qScopeGuard([&rebuilding] { --rebuilding; });
    selectedRow = 0;
    t.Refresh();
    if (rows.empty())
        return;
    t.setRows(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        writeTableLoadRow(t, int(i) + 1, rows[i], kinds);
}

} // namespace beams
