#pragma once

namespace contrafter {

struct Model;

// wQ,inst, wfin - wG,inst and wfin of every span and cantilever against
// their limits; sets the creep factor Kdef that the design reads.
void CheckDeflections(Model& m);

// The allowed deflection in cm of a horizontal length (m) on the pitch (°)
// for the limit choice 1..5 (l/100 .. l/500); 0 for another choice.
double allowedDeflection(double length, double pitch, int limitChoice);

} // namespace contrafter
