#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

#include <QImage>

namespace planeframe {

// Page 1 and the node and support tables. The system picture is the main
// window's drawing of the system without loads; axes is the small x/z sign.
void PrintSystemInput(Printout& p, const Model& m, const QImage& systemPicture, const QImage& axes);

// The axes sign beside the system picture: blue arrows to x and z.
QImage axesSymbol();

} // namespace planeframe

namespace planeframe {

// The cross-section table, the standardised cross-sections, the bar table
// and the haunched and bedded bars, from the cursor the system input left.
void PrintSectionsAndBars(Printout& p, const Model& m);

// A number in the printer's default form: no fixed decimals, a blank in
// front of a number that is not negative.
QString plainNumber(double v);

// The sketch of a standard cross-section shape, code 1 to 8.
QImage shapeSketch(int code);

} // namespace planeframe
