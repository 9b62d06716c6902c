#pragma once

// The rafter system with the member loads of one load case as the load
// graphic window shows them: scaled figures with arrows, no text.

namespace platform {
class Canvas;
}

namespace contrafter {

struct Model;

// Load case 1 to 14 at the enlargement `zoomStep` (1 or 1,15; 0 is taken
// as 1 and stored back). The largest ordinate is drawn 400·zoomStep units long.
void DrawLoadCase(platform::Canvas& c, const Model& m, int loadCase, double& zoomStep);

} // namespace contrafter
