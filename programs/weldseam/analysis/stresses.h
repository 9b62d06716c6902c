#pragma once

#include "programs/weldseam/model/model.h"

namespace weldseam {

// sigma,w,R,d [kN/cm²] of the chosen material and family: alpha,W * fy,k / gamma,M.
double weldDesignStrength(const Model& m);
// Whether alpha,W reduces that strength: always but for a fully penetrated
// butt seam (V, DV, HV, DHV), in tension and compression alike.
bool appliesWeldFactor(const Model& m);

// The stress verification of the chosen weld group: clears the table and the
// refusal flags, forms the design strength, the weld group values and the
// stresses of each seam, finds the governing seam and writes the result line,
// or the refusal that makes the check impossible.
void VerifyWeldStresses(Model& m);

} // namespace weldseam
