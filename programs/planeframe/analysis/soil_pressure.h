#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Soil pressure [kN/m2] under every bar that was bedded as entered, for the
// load cases and combinations: the deflection [cm] times the bedding modulus
// [kN/m3] / 100, with its sign (a bar lifting off shows a negative pressure).
void ComputeSoilPressureLines(Analysis& a);

} // namespace planeframe
