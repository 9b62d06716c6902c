#pragma once

#include "programs/timberdiaphragm/model/model.h"

namespace platform {
class Canvas;
}

namespace timberdiaphragm {

// User units per metre of the plan: the longer side spans 4600 units.
double PlanScale(const Model& m);

// The plan on a surface of 7596 x 6000 user units (y up): the rectangle
// bx x by from (450, 650), the walls with their numbers, the origin and the
// two overall dimensions. Reads the plan corners and the wall values 1 to 4,
// 10 and 11; ends with opaque text, as the next drawing's wall numbers find it.
void drawPlan(platform::Canvas& c, const Model& m);

} // namespace timberdiaphragm
