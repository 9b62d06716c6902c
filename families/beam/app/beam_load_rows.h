#pragma once

#include "families/beam/analysis/load_rows.h"

#include "controls/sheetbox/sheetbox4.h"

#include <QString>

class QPushButton;

namespace beams {

// The row buttons of a beam program's load table ("Zeile anfügen", "Zeile
// löschen", "Alle Zeilen  löschen", "Lasten kopieren"), written once for the
// beam programs; the window gives the table, its buttons and what follows a
// command.
class BeamLoadRowCommands {
public:
    virtual ~BeamLoadRowCommands() = default;

    void Com2_Click(int index);

    // A row of the load table (cells 1..10 and the remark of cell 11).
    LoadRow tableLoadRow(int r);
    void writeTableLoadRow(int r, const LoadRow& row);

protected:
    virtual sheetbox::SheetBox4& loadTable() = 0;
    virtual QPushButton* loadRowButton(int index) = 0;
    virtual int& selectedLoadRow() = 0;
    virtual int loadSpanCount() = 0;
    // How the program reads the kind column.
    virtual ListCellReading loadKinds() = 0;
    // The remark of load row r (column 2 of the load remarks).
    virtual QString* loadRowRemark(int r) = 0;
    // The results no longer fit the input.
    virtual void loadRowsOutOfDate() = 0;
    // A command that changed the rows: file changed, transfer, redraw.
    virtual void loadRowsChanged() = 0;
    // "Lasten kopieren" with rows to copy and room for more.
    virtual void openLoadCopy() = 0;
};

} // namespace beams
