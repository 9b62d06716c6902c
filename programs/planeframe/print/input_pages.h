#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/shell/model.h"

#include <QImage>

namespace planeframe {

// Page 1 and the node and support tables. The system picture is the main
// window's drawing of the system without loads; axes is the small x/z sign.
void PrintSystemInput(Printout& p, const Model& m, const QImage& systemPicture, const QImage& axes);

// The axes sign beside the system picture: blue arrows to x and z.
QImage axesSymbol();

} // namespace planeframe
