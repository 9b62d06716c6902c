#pragma once

#include "programs/rafterpurlin/model/model.h"

#include <QString>

#include <vector>

namespace rafterpurlin {

// ρk of material class 1 to 28 (kg/m³); the chosen user material's for 29
// and any other index, 450 when that has none.
double materialDensity(const Model& m, int materialIndex);

// The values the main window does not show: SectionCount, E0,05, ρk, the
// modulus of the frame model and the total length.
void deriveMaterialValues(Model& m);

// A note of the input reading: text and title, shown with the error icon.
struct InputNote {
    QString text;
    QString title;
};

// The field of the buckling check, when one field is asked for: brought
// within the spans, and whether a hinge lies in it.
std::vector<InputNote> checkBucklingField(Model& m);

// After the loads: the load store, the thirteen load cases and the items
// across the member resolved.
void buildLoadCasesFromLoads(Model& m);

} // namespace rafterpurlin
