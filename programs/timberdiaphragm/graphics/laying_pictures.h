#pragma once

#include <QImage>

namespace timberdiaphragm {

// The plan of a square diaphragm for laying direction 1..4: staggered panels
// with their long side along x (cases 1 and 4) or y (2 and 3), dashed inner
// ribs along x (1 and 2) or y (3 and 4); 496 x 343 pixels. Any other case
// draws case 1.
QImage layingDirectionPicture(int layingDirection);

} // namespace timberdiaphragm
