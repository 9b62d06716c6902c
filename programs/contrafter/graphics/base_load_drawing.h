#pragma once

// The rafter system with its base loads: the dead loads g1 to g4, the snow
// band with the snow overhang and the snow guard, and the wind bands. The
// main window draws it as `Zeichnen1`, the full-screen window `Form16` as
// its `Zeichnen111`; both are written against the drawing surface.

#include "families/roof/core/graphic_view.h"

namespace platform {
class Canvas;
}

namespace contrafter {

struct Model;

using roof::GraphicView;

// The main window's picture: 386 units high, as wide as the canvas is in
// proportion. `zoomStep` is set only for the redraw of a zoom click, so the
// text sizes grow once per click.
void Zeichnen1(platform::Canvas& c, const Model& m, GraphicView& v, bool zoomStep = false);

// The picture of the full-screen window: 559 × 386 units whatever its size;
// `showValues` 1 draws the dimensions and the value labels.
void Form16Zeichnen111(platform::Canvas& c, const Model& m, int showValues);

} // namespace contrafter
