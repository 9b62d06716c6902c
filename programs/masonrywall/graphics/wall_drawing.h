#pragma once

#include "programs/masonrywall/model/model.h"

#include <QImage>

namespace platform {
class Canvas;
}

namespace masonrywall {

// The wall section true to scale: the hatched wall between its two slabs,
// the slabs' other supports, the dimensions of hs and d, the three lines on
// support and span, and the load arrow when Nd > 0. Clears the canvas to its
// back colour and sets the user scale of the zoom factor (6000 × 6121 units
// times Z); a zoom factor of 0 becomes 1 and is stored back.
void DrawWallSection(platform::Canvas& canvas, Model& m);

// The same drawing on white, off the screen, in a picture of the given size
// (twips, as the canvas is measured): what the printouts paint.
QImage WallSectionPicture(Model& m, double widthTwips, double heightTwips);

// The sketch of the loading (Nd and MEd on the wall, VEd at its foot), drawn
// at the given size in pixels: the load information shows it, the printed
// calculation paints it.
QImage LoadingPicture(int width = 248, int height = 462);

} // namespace masonrywall
