#pragma once

namespace contrafter {

struct Model;

// The internal forces of the fire situation (g with the variable actions at
// ψ1 and ψ2) and their governing field, support and shear values.
void CombineFireSituation(Model& m);
// The residual section after charring on three sides, checked for bending
// with axial force in the field and at the claws and for shear.
void DesignFireResistance(Model& m);

// βn (mm/min) and kfi of the material; not known for a list without an
// entry or a user material no longer in the table.
struct CharringValues {
    double betaN = 0;
    double kfi = 0;
    bool known = false;
};
CharringValues charringValues(const Model& m);

} // namespace contrafter
