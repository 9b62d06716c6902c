#pragma once

// What the drawings of a roof program's main window share for the whole run:
// the graphic shown and drawn, the value labels and the zoom of the texts.

namespace roof {

struct GraphicView {
    // The graphic the canvas shows, 1 to 7.
    int CurrentGraphic = 1;
    // The graphic drawn last; 0 until one has been drawn.
    int GraphicDrawn = 0;
    // 1: dimension chains, value labels and section text.
    int GraphicValuesOn = 1;
    // 1,15 once a zoom step was taken, 0 after a reset.
    double ZoomFactor = 0;
    // Factor of every text size: 1,15 to the power of the zoom steps.
    double ZoomScale = 0;
};

// The start of every graphic: its number becomes the current and the drawn
// one, and a redraw that belongs to a zoom step takes the step into the
// text scale.
void beginGraphic(GraphicView& v, int graphic, bool zoomStep);

} // namespace roof
