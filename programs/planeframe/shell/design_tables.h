#pragma once

#include "programs/planeframe/shell/model.h"

namespace planeframe {

// File names of the concrete design tables in the program folder.
inline constexpr const char* KdTableFile = "kdTab.dat";
inline constexpr const char* KdTable2File = "kdTab2.dat";
inline constexpr const char* RhoTableFile = "RhoTab.dat";

// Largest row count taken from a table file; a larger one leaves the table
// without rows.
inline constexpr int DesignTableMaxRows = 10000;

// Reads the three design tables from the program folder. Nothing is reported:
// a missing file leaves its table without rows, missing items stay empty.
void LoadDesignTables(Model& m);

} // namespace planeframe
