#pragma once

#include <QImage>

namespace windbrace {

// The principle sketches, drawn once for the window, the printout and the
// result view alike.
// The gable-end elevation: roofType 1 mono-pitch, 2 gable; dormers 1 to 4.
QImage roofSketch(int roofType, int dormerOption);
// A roof side in plan with the straps of pattern 1 (one cross), 2 (two
// crosses) or 3 (a turned V).
QImage patternSketch(int bracingPattern);
// The eaves corner of foot-point variant 1 (with a side timber) or 2 (with a
// plank as wind block).
QImage footPointSketch(int variant);
// A timber member at the foot point with the strap force and Fxd, Fyd, Fzd.
QImage footForceSketch();

} // namespace windbrace
