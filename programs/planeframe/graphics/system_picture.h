#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

#include <cmath>

namespace planeframe {

// The model-to-picture transform of the system picture and the node
// extents it was fitted from. A model point (x, z) in metres lies at
// (DrawScale * x + DrawOffsetX, DrawScale * z + DrawOffsetY).
struct SystemFit {
    double DrawScale = 1;
    double DrawOffsetX = 120;
    double DrawOffsetY = 0;
    double Xmin = 500, Xmax = 0, Zmin = 500, Zmax = 0;
    double Width = 0;
    float Height = 0;
};

// Fits the nodes into the picture: measured from the model origin, the
// smaller of 546 / Xmax and 330 / Zmax, 1 when neither exists.
SystemFit FitSystem(const Model& m, double zoomFactor);

// The picture units of the main window's canvas: 600 units high unzoomed,
// y upward, the width following the frame's proportions.
void SetPictureUnits(platform::Canvas& c, double zoomFactor, double frameWidth, double frameHeight);

// Picture units per kN/m shared by the line loads of one load case: 50 over
// the largest line-load magnitude, 0 when every value is 0.
double LoadOrdinateScale(const Model& m, int loadCase);

struct SystemPictureOptions {
    int loadCase = 1;
    double zoomFactor = 1;
    double frameWidth = 1;
    double frameHeight = 1;
    bool loadValues = true;  // the load values are printed
    bool showNumbers = true; // node and bar numbers are printed
};

// Clears the canvas and draws the system with the loads of one load case.
// A number above LoadCaseCount draws the system and its dimensions only;
// returns whether the picture went past that point.
bool DrawSystemPicture(platform::Canvas& c, const Model& m, const SystemPictureOptions& o, SystemFit* fitOut = nullptr);

// Reads of the model for the result diagrams: an index outside an array,
// an empty cell or a value that is not finite reads 0.
namespace drawn {

inline double num(const Cell& c) { return c.isEmpty() ? 0 : c.num(); }
inline double num(float v) { return v; }
inline double num(double v) { return v; }

template <class A, class... I> double val(const A& a, I... i)
{
    if (!a.inRange(i...))
        return 0;
    const double v = num(a(i...));
    return std::isfinite(v) ? v : 0;
}

} // namespace drawn

} // namespace planeframe
