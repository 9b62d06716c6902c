#pragma once

#include <QPixmap>

namespace steelbeam {

// The sketches of the profile kinds: 0 I section, 1 circular hollow,
// 2 square hollow, 3 rectangular hollow, 4 channel, 5 equal angle, 6 unequal
// angle, 7 T, 8 Z, 9 free section.
inline constexpr int SketchCount = 10;
// No sketch: the box stays white.
inline constexpr int NoSketch = -1;
QPixmap ProfileSketch(int sketch, int width, int height);

// The sketch of a series (1..30), an own profile by its kind.
int SketchForSeries(int series, int ownKind);
// The sketch of an own profile's kind: 1..8 their own, above 8 the free
// section, 0 or less none.
int SketchForKind(int kind);

} // namespace steelbeam
