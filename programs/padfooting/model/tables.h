#pragma once

#include "platform/core/number_format.h"

#include <QString>

#include <algorithm>

namespace padfooting {

inline constexpr int ConcreteClassCount = 9;
inline constexpr int ReinforcementRows = 23;

// "C12/15" .. "C50/60" for 1..9; empty outside.
QString ConcreteClassName(int i);
// Rows 1..9 the bars "Ø6".."Ø28" (area in cm²), rows 10..23 the meshes
// "Q188A".."Q636B" (cm²/m); a mesh list index i is row i + 9.
QString BarSizeName(int row);
double ReinforcementArea(int row);
// The names the printout and the result view give a bar diameter entry and a
// base mesh as the data hold them (a fraction rounded, half away from zero);
// empty where the entry names none.
QString PrintedBarName(double index);
QString PrintedMeshName(double mesh);
// A diameter or mesh entry as the data hold it: a file's fraction names the
// entry it rounds to, half to even. An entry far below the lists names none
// as any below 0 does; it is held in int's range so the conversion stays defined.
inline int wholeEntry(double entry) { return int(platform::roundHalfEven(std::clamp(entry, -1e9, 1e9))); }

} // namespace padfooting
