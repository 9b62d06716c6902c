#pragma once

// The pictures of the two full-screen windows drawn off screen, so that the
// printout can paint them beside each other without opening a window.

#include "platform/core/colors.h"

#include <QImage>

namespace platform {
class Canvas;
}

namespace contrafter {

struct Model;

// The base-load (1) or additional-load (2) picture at the size of the
// windows' picture box, 15015 × 10335 twips, on `background`.
// Draws that picture into `box`, a picture box as the window designs it,
// as the loaded window's picture is drawn again for the printout.
void drawSystemPicture(platform::Canvas& box, const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background = platform::QBColor(15));
QImage systemPictureImage(const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background = platform::QBColor(15));

} // namespace contrafter
