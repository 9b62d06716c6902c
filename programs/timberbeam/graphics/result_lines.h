#pragma once

#include "programs/timberbeam/model/model.h"

namespace platform {
class Canvas;
}

namespace timberbeam {

// The line drawings of the design results over the beam axis (y 2300,
// x 500 to 9200), per girder: My,d (4) and Mz,d (8) with positive moments
// below the axis, Vz,d (5) and Vy,d (9) with positive shear forces above.
// Each becomes the current graphic.
void Zeichnen4(platform::Canvas& c, Model& m);
void Zeichnen8(platform::Canvas& c, Model& m);
void Zeichnen5(platform::Canvas& c, Model& m);
void Zeichnen9(platform::Canvas& c, Model& m);
// The final deflections wz,fin (7) and wy,fin (10) of the quasi-permanent
// combination, positive below the axis.
void Zeichnen7(platform::Canvas& c, Model& m);
void Zeichnen10(platform::Canvas& c, Model& m);

} // namespace timberbeam
