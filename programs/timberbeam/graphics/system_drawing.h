#pragma once

#include "programs/timberbeam/model/model.h"

namespace platform {
class Canvas;
}

namespace timberbeam {

// The graphic of the system: beam, supports, dimension chains, span lengths
// and the section text, in the drawing units every graphic uses (x 0 to
// 10000, y 0 to 4455 upward, beam axis at y 1300). Sets CurrentGraphic 1
// and turns the zoom and text factors of a reset into 1.
void Zeichnen1(platform::Canvas& c, Model& m);

// Drawing units per metre of the beam at the model's zoom.
double beamScale(const Model& m);

} // namespace timberbeam
