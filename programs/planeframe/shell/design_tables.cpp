/*
 * Fills the model's three design tables from files in the program folder. Each file starts with a
 * row count, which sizes the table before its items are read one after another, column by column
 * within a row. Tables are indexed (column, row), both from 1.
 */
#include "programs/planeframe/shell/design_tables.h"

#include "common/core/text_form.h"
#include "platform/core/context.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

namespace {

// The row count of a table file, or 0 when it is missing or out of range.
int rowCount(common::TextReader& r, Cell& count)
{
    Cell c;
    if (!r.readAnyNumber(c) || c.isEmpty())
        return 0;
    const double v = c.num();
    // Written as a negated range test so that NaN is rejected too.
    if (!(v >= 0 && v <= DesignTableMaxRows))
        return 0;
    count = c;
    return int(std::nearbyint(v));
}

void readCellTable(const char* file, int columns, Array<Cell, 2>& table, Cell& rows)
{
    common::TextReader r;
    // Emptied before the file is opened, so a reload without the file keeps no old rows. The count
    // cell then stays empty, whereas a file announcing 0 rows stores a 0.
    rows = Cell();
    table.redim(Bounds{1, columns}, Bounds{1, 0});
    if (!r.open(platform::Context::instance().programFile(QString::fromLatin1(file))))
        return;
    const int n = rowCount(r, rows);
    table.redim(Bounds{1, columns}, Bounds{1, n});
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= columns; ++col)
            r.readAny(table(col, row));
}

} // namespace

void LoadDesignTables(Model& m)
{
    readCellTable(KdTableFile, 12, m.KdTable, m.KdTableRows);
    readCellTable(KdTable2File, 11, m.KdTable2, m.KdTable2Rows);

    common::TextReader r;
    m.RhoTableRows = 0;
    m.RhoTable.redim(Bounds{1, 14}, Bounds{1, 0});
    if (!r.open(platform::Context::instance().programFile(QString::fromLatin1(RhoTableFile))))
        return;
    Cell count;
    const int n = std::min(rowCount(r, count), 32767);
    m.RhoTableRows = Int16(n);
    m.RhoTable.redim(Bounds{1, 14}, Bounds{1, n});
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= 14; ++col)
            r.readSingle(m.RhoTable(col, row));
}

} // namespace planeframe
