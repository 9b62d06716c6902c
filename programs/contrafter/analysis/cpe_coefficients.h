#pragma once

// The DIN 1055-4 coefficient tables of the rafter and the procedures that
// pick cpe,10 and cpe,1 by roof form and pitch and form the coefficient for
// the load area of one rafter.

#include "programs/contrafter/model/load_values.h"

namespace contrafter {

// The inputs of the picking (rafter spacing in cm, plan length in m).
using roof::CpeInputs;

// Re-creates the seven tables and enters every value.
void FillCpeTable(CpeTables& t);

// Spacing × length along the slope, m², single precision.
float rafterLoadArea(const CpeInputs& in);

void PickFlatRoofCpe(const CpeInputs& in, const CpeTables& t, CpeValues& v);
void InterpolateCpeDuopitch(const CpeInputs& in, const CpeTables& t, CpeValues& v);
void InterpolateCpeMonopitch(const CpeInputs& in, const CpeTables& t, CpeValues& v);
void InterpolateCpeHipped(const CpeInputs& in, const CpeTables& t, CpeValues& v);

} // namespace contrafter
