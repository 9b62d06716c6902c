#pragma once

#include "families/beam/analysis/load_rows.h"

#include "common/core/value_cell.h"

#include <QString>
#include <QStringList>

#include <array>

namespace beams {

// One column of a beam program's input table as its set-up gives it:
// element 1 a number box, 2 a list, 3 a text box.
struct TableColumn {
    const char* caption;
    int element;
    double width;
    const char* prec;
    int length;
    bool check;
    double min, max;
};

// Caption, width, cell kind, format and limits of column c.
template <class Table>
void applyColumn(Table* t, int c, const TableColumn& col, double width)
{
    using common::Cell;
    t->setElement(Cell(c), col.element);
    t->setColCaption(Cell(c), QString::fromUtf8(col.caption));
    t->setColWidth(Cell(c), float(width));
    t->setCellLocked(Cell(c), false);
    if (col.element == 1) {
        t->setCellPrec(Cell(c), QString::fromLatin1(col.prec));
        t->setCellmaxLength(Cell(c), col.length);
        t->setCellValidation(Cell(c), col.check);
        t->setCellminValue(Cell(c), Cell(col.min));
        t->setCellmaxValue(Cell(c), Cell(col.max));
    } else if (col.element == 3) {
        t->setCellmaxLength(Cell(c), col.length);
        t->setCellValidation(Cell(c), false);
    }
}

// The eleven columns of the span-load table; "Art der Einwirkung" takes the
// action types 1..maxActionType.
inline std::array<TableColumn, 11> loadTableColumns(int maxActionType)
{
    return {{{"Feld Nr.", 1, 1775, "0", 2, true, 1, 10},
             {"Lastart", 2, 2275, "", 0, false, 0, 0},
             {"G links [kN, kNm]", 1, 1775, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
             {"Q links [kN, kNm]", 1, 1780, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
             {"G rechts [kN, kNm]", 1, 1780, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
             {"Q rechts [kN, kNm]", 1, 1745, "0.000", 12, true, -LoadValueLimit, LoadValueLimit},
             {"Abstand x [m]", 1, 1780, "0.000", 12, true, 0, LoadPositionLimit},
             {"Lastlänge [m]", 1, 1745, "0.000", 12, true, 0.1, LoadPositionLimit},
             {"Art der Einwirkung", 1, 1770, "0", 2, true, 1, double(maxActionType)},
             {"Faktor", 1, 1785, "0.000", 8, true, -LoadValueLimit, LoadValueLimit},
             {"Bemerkung", 3, 2175, "", 12, false, 0, 0}}};
}

// The span-load table: its columns, the load kinds of its list and no rows
// yet.
template <class Table>
void setUpLoadTable(Table* t, int maxRows, int maxActionType, const QStringList& kinds)
{
    using common::Cell;
    t->setAutoRow(true);
    t->setmaxRow(maxRows);
    t->setCols(11);
    const auto columns = loadTableColumns(maxActionType);
    for (int c = 1; c <= 11; ++c)
        applyColumn(t, c, columns[std::size_t(c - 1)], columns[std::size_t(c - 1)].width);
    if (t->ListCount(Cell(2)) == 0)
        for (int k = 0; k < kinds.size(); ++k)
            t->setListItem(Cell(2), Cell(k), Cell(kinds[k]));
    t->setRows(0);
}

} // namespace beams
