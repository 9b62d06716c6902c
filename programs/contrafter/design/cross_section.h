#pragma once

namespace contrafter {

struct Model;

// Bending with axial force in the field and at the claws, with lateral
// buckling and the size factors of glulam and LVL.
void DesignCrossSection(Model& m);

// The utilisation of bending with axial force: N in kN (tension positive),
// M in kNm, A in cm², W in cm³, strengths design values in N/mm². With
// compression and km < 1 the lateral buckling form with kc,z competes.
struct BendingCheck {
    double eta = 0;
    double stressSum = 0;
    // False when no section or no governing combination gave a stress.
    bool formed = false;
};
BendingCheck bendingWithAxialForce(double n, double mom, double area, double w, double ft0d, double fc0d,
    double fmd, double km, double kcz);

} // namespace contrafter
