#pragma once

#include <QString>

namespace padfooting {

inline constexpr int ConcreteClassCount = 9;
inline constexpr int ReinforcementRows = 23;

// "C12/15" .. "C50/60" for 1..9; empty outside.
QString ConcreteClassName(int i);
// Rows 1..9 the bars "Ø6".."Ø28" (area in cm²), rows 10..23 the meshes
// "Q188A".."Q636B" (cm²/m); a mesh list index i is row i + 9.
QString BarSizeName(int row);
double ReinforcementArea(int row);

} // namespace padfooting
