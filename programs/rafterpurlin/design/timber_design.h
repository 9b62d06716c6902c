#pragma once

#include "programs/rafterpurlin/model/design_results.h"

#include "common/core/array.h"

namespace rafterpurlin {

struct Model;

// km of the section: 0,7 up to h / b = 4, else 1,0.
float kmFactor(float b, float h);
// The factor on fm,d of the y term by material and height h (cm).
double bendingHeightFactor(const Model& m);

// The widths of the wind areas can be formed: no negative building height
// or length.
bool windAreasFormed(const Model& m);
// The design wind case, which bending, shear, deflection, buckling and the
// hinge joints take, holds no area turned inside out.
bool designWindFormed(const Model& m);
// The wind cases the anchoring forces take hold no area turned inside out.
bool upliftWindFormed(const Model& m);
// Biaxial bending and shear of the section for the governing forces.
void DesignCrossSection(Model& m);
// Compression perpendicular to the grain at every support.
void CheckBearingPressure(Model& m);
// Span k holds a hinge when a hinge lies strictly between its supports.
void markFieldsWithHinge(Model& m);
// Flexural buckling under Nd with the design moments, per span without hinge.
void CheckAxialCompression(Model& m);

} // namespace rafterpurlin
