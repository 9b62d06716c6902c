#pragma once

#include "programs/planeframe/graphics/result_diagrams.h"

#include "platform/ui/canvas.h"

#include <QString>

namespace planeframe {

// What a limit-line or soil-pressure drawing worked with.
struct EnvelopeDrawing {
    DiagramFit fit;
    double k = 0;    // picture units per unit value
    int minSlot = 0; // the envelope slots drawn (0 for the soil pressure)
    int maxSlot = 0;
};

// The envelope slots of the calculation mode: the minimum first.
void EnvelopeSlots(const Model& m, int& minSlot, int& maxSlot);

// The title of a limit-line diagram; empty but in the extremization and
// combination modes.
QString LimitLineTitle(const Model& m, DiagramQuantity q);

// Clears the canvas and draws the limit lines of a quantity from the two
// envelope slots over the bars of the options, at the main window's picture
// scale: the hatched minimum and maximum lines of M, Q and N with their
// labels, or the displaced axes of both envelopes. The slot of the options
// is not used; `values` holds the screen or printout flag, `printoutActive`
// leaves the title out.
EnvelopeDrawing DrawLimitLines(platform::Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o);

// The title of the soil-pressure drawing of a result slot.
QString SoilPressureTitle(const Model& m, int slot);

// Clears the canvas and draws the soil pressure of the options' slot under
// every drawn bedded bar, hatched, with the values at the ends and at the
// extreme.
EnvelopeDrawing DrawSoilPressureDiagram(platform::Canvas& c, const Model& m, const DiagramOptions& o);

} // namespace planeframe
