#pragma once

#include "common/ui/printout_pages.h"

#include <QString>

#include <utility>
#include <vector>

namespace beams {

using PrintCells = std::vector<std::pair<double, QString>>;

// The printout's table of span or cantilever loads: its verticals, font,
// page limit and the heading it continues under on a fresh page.
common::TableLayout loadTableLayout(bool cantilever);

// The header texts of that table.
PrintCells loadTableHeads(bool cantilever);

// Span or side of a load row: the span number, or "links"/"rechts" for
// side 1 or another side; empty where the table has no such row.
template <class Table>
QString loadTablePlace(const Table& t, int i, bool cantilever)
{
    if (!cantilever)
        return common::F(common::at(t, i, 1), "0");
    const auto side = common::at(t, i, 1);
    return side ? (*side == 1 ? QStringLiteral("links") : QStringLiteral("rechts")) : QString();
}

// Row i of load table t: number, kind, place, the six load values, the
// action type, the factor and the remark.
template <class Table>
PrintCells loadTableRow(const Table& t, int i, bool cantilever, const QString& place, const QString& remark)
{
    using common::at;
    using common::F;
    PrintCells cells{{23, F(double(i), "0")}, {32, F(at(t, i, 2), "0")}, {cantilever ? 38.0 : 41.0, place}};
    const std::pair<double, int> numbers[] = {{50, 3}, {65, 4}, {80, 5}, {95, 6}, {110, 7}, {130, 8}};
    for (const auto& [x, col] : numbers)
        cells.emplace_back(x, F(at(t, i, col), "0.000"));
    cells.emplace_back(150, F(at(t, i, 9), "0"));
    cells.emplace_back(160, F(at(t, i, 10), "0.000"));
    cells.emplace_back(170, remark);
    return cells;
}

// The remark of load row `row` in remark column `column` (2 spans,
// 3 cantilevers), or none.
template <class Model>
QString loadRemark(const Model& m, int column, int row)
{
    return m.LoadRemarks.inRange(column, row) ? m.LoadRemarks(column, row) : QString();
}

} // namespace beams
