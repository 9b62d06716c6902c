#pragma once

// The seven graphics of the main window's canvas: 1 the purlin with its
// supports, dimensions and loads, 2 to 5 the design lines My,d, Mz,d, Vz,d
// and Vy,d, 6 and 7 the final deflections wz,fin and wy,fin. Written against
// the drawing surface, so the screen, the printout and the tests run the
// same routines.

#include "families/roof/core/graphic_view.h"

namespace platform {
class Canvas;
}

namespace rafterpurlin {

using roof::GraphicView;

struct Model;

// The canvas is 386 units high, y upward; the purlin starts at x = 85.
inline constexpr double kCanvasHeight = 386;
inline constexpr double kPurlinLeft = 85;

// Units per metre: |(extent × W/H − 70) / xmax|, 1 when that gives nothing.
double horizontalScale(double extent, double widthToHeight, double xmax);

// Graphic 1: system, dimension chains, section text and the load bands.
void Zeichnen1(platform::Canvas& c, const Model& m, GraphicView& v, bool zoomStep = false);
// Graphics 2 to 5: the design envelopes.
void drawDesignLine(platform::Canvas& c, const Model& m, GraphicView& v, int graphic, bool zoomStep = false);
// Graphics 6 and 7: the final deflection lines.
void drawDeflectionLine(platform::Canvas& c, const Model& m, GraphicView& v, int graphic, bool zoomStep = false);
// Graphic 1 to 7 by its number; another number draws nothing.
void drawMainGraphic(platform::Canvas& c, const Model& m, GraphicView& v, int graphic, bool zoomStep = false);

} // namespace rafterpurlin
