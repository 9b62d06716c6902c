#pragma once

#include <QImage>

namespace crackwidth {

// The member sketches of the main window: a section under centric restraint
// and one under bending with normal force.
QImage centricRestraintSketch();
QImage bendingRestraintSketch();
// The small sketch of a bar's cross-section with its diameter "d".
QImage barDiameterSketch();

} // namespace crackwidth
