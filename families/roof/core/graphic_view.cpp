/*
 * Records the graphic's number, and turns zoom values of 0 into 1 first, because a product with 0
 * stays 0.
 */
#include "families/roof/core/graphic_view.h"

namespace roof {

void beginGraphic(GraphicView& v, int graphic, bool zoomStep)
{
    v.GraphicDrawn = graphic;
    if (v.ZoomFactor == 0)
        v.ZoomFactor = 1;
    if (v.ZoomScale == 0)
        v.ZoomScale = 1;
    if (zoomStep)
        v.ZoomScale = double(float(v.ZoomScale * v.ZoomFactor));
    v.CurrentGraphic = graphic;
}

} // namespace roof
