#pragma once

#include "programs/planeframe/design/design_state.h"

namespace planeframe {

// Stress checks of the timber bars to DIN 1052:2008 for every combination:
// normal stresses (bending with tension or compression, both terms linear)
// and shear, with their envelopes, bar extremes and system maxima.
void CheckTimberStresses(const Model& m, DesignState& d);

// Flexural buckling of the compressed timber bars in and out of the frame
// plane, with creep of the permanent share where asked for.
void CheckTimberBuckling(const Model& m, DesignState& d);

// kc of DIN 1052 at relative slenderness lambdaRel, held to at most 1.
double timberBucklingFactor(double lambdaRel, double betaC);

// Size factor of glulam (h in mm, not above 600) and of laminated veneer
// lumber (above 300 mm).
double glulamHeightFactor(double h);
double kertoHeightFactor(double h);

// The largest utilization at every point of the timber, steel and
// free-section bars, per bar and of the system.
void ComputeMaxUtilization(const Model& m, DesignState& d);

} // namespace planeframe
