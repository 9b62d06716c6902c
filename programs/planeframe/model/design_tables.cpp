#include "programs/planeframe/model/design_tables.h"

#include "common/core/design_tables.h"

namespace planeframe {

namespace {

void toCells(const common::DesignTable& t, common::DesignTableKind kind, Array<Cell, 2>& cells, Cell& rows)
{
    cells.redim(Bounds{1, common::designTableColumns(kind)}, Bounds{1, t.rows()});
    // A refused table keeps an empty count, as when its file could not be read.
    rows = t.empty() ? Cell() : Cell((long long)t.rows());
    for (int r = 1; r <= t.rows(); ++r)
        for (int c = 1; c <= t.columns(); ++c)
            cells(c, r) = Cell(t.at(r, c));
}

} // namespace

void LoadDesignTables(Model& m)
{
    const common::DesignTables t = common::LoadDesignTables();
    toCells(t.kd, common::DesignTableKind::Kd, m.KdTable, m.KdTableRows);
    toCells(t.kd2, common::DesignTableKind::Kd2, m.KdTable2, m.KdTable2Rows);
    m.RhoTableRows = Int16(t.rho.rows());
    m.RhoTable.redim(Bounds{1, 14}, Bounds{1, t.rho.rows()});
    for (int r = 1; r <= t.rho.rows(); ++r)
        for (int c = 1; c <= 14; ++c)
            m.RhoTable(c, r) = float(t.rho.at(r, c));
}

} // namespace planeframe
