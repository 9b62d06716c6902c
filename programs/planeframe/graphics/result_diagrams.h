#pragma once

#include "programs/planeframe/model/model.h"
#include "programs/planeframe/model/result_line.h"

#include "platform/ui/canvas.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace planeframe {

// The result quantities in the order of the slot maxima (ResultSlotMaxima).
enum class DiagramQuantity { Moment = 1, Shear = 2, Normal = 3, Deflection = 4 };

struct DiagramOptions {
    int slot = 1;
    double zoomFactor = 1;
    double frameWidth = 1;
    double frameHeight = 1;
    double diagramScale = 1;      // the user's factor on every ordinate
    bool showNumbers = false;     // node numbers are written
    bool values = false;          // the values are written
    bool printoutActive = false;  // the printout page carries its own heading
    std::vector<int> bars;        // the bars to draw, in drawing order
    std::function<void(int)> progress; // called with the bar's place in the list
};

// The transform of a diagram: a model point (x, z) lies at (x0 + s x, y0 + s z).
struct DiagramFit {
    double s = 1;
    double x0 = 120;
    double y0 = 0;
};

// One value marker per drawn bar of the moment diagram: the place of the
// bar's largest moment and its text, and whether this drawing gives them to
// the marker (only with values). A bar not drawn has no place and no text.
struct DiagramMarker {
    QPointF at;
    QString text;
    bool placed = false;
};

struct DiagramResult {
    DiagramFit fit;
    std::vector<DiagramMarker> markers; // empty when the slot has no moments
};

// One bar of a force line in picture units: a value v at x metres lies at
// A + s x direction + f v side.
struct ForceLineBar {
    QPointF A, E;       // the bar's ends
    QPointF direction;  // (cos, sin) of the bar
    double s = 1;       // picture units per metre
    QPointF side;       // where a positive value lies, of unit length
    double f = 0;       // picture units per unit value
};

// The outline of a force line of one slot over a bar, from the bar start
// through the values left and right of every point back to the bar end, and
// its 30 hatch lines at points 8, 18 ... 298. The first ordinate is marked
// in the canvas's current colour when markStart.
void DrawForceLine(platform::Canvas& c, const Model& m, const LineView& left, const LineView& right,
                   int slot, int bar, const ForceLineBar& g, platform::ColorValue colour, bool markStart);

// Fits the frame, measured from the model origin, into a box of the given
// size whose left edge lies at x0 and whose height is centred on the picture.
DiagramFit FitDiagram(const Model& m, double boxWidth, double boxHeight, double x0, double pictureHeight,
                      double yShift);

// Whether a slot has a deflected shape: the load cases and the combinations
// on file have one; the envelope slots after them (in the extremization right
// after the load cases) have none.
bool SlotHasDeflection(const Model& m, int slot);

// The titles of the single diagrams.
QString DiagramTitle(const Model& m, DiagramQuantity q, int slot);

// Clears the canvas and draws one diagram of a result slot at the main
// window's picture scale; the moment diagram also returns its markers.
DiagramResult DrawResultDiagram(platform::Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o);

// Clears the canvas and draws one of the four small pictures of the
// combined view (6000 units high, no values, no markers).
DiagramFit DrawQuarterDiagram(platform::Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o);

} // namespace planeframe
