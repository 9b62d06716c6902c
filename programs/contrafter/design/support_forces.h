#pragma once

namespace contrafter {

struct Model;

// The characteristic support forces of eleven load cases per support, per
// rafter and per metre of spacing; the horizontal reactions become magnitudes.
void CollectSupportForces(Model& m);

// The load case of row 1..11 of the support-force tables.
int supportForceLoadCase(int row);

} // namespace contrafter
