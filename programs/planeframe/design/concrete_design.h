#pragma once

// Bending and shear design of rectangular reinforced-concrete bars to
// DIN 1045-1 with BSt 500, by the kd method of the three design tables.

#include "programs/planeframe/design/design_state.h"

namespace planeframe {

// ks1 (tension) and ks2 (compression reinforcement) of the kd method;
// tableMissing where the look-up needs a table the reader refused.
struct KdCoefficients {
    double ks1 = 0, ks2 = 0;
    bool tableMissing = false;
};
struct RhoFactors {
    double rho1 = 1, rho2 = 1;
    bool tableMissing = false;
};

// kd of concrete class c (1..9) to ks1 and ks2; d the effective depth and
// dPrime the second depth [cm], whose ratio |(dPrime - d)/dPrime| picks the
// correction factors of the compression-steel table. The bending design hands
// over d plus the compression steel's axis distance d2, so the ratio is
// d2 / (d + d2), the one the table is laid out by.
KdCoefficients LookUpKdTable(const Model& m, int classIndex, float kd, double d, double dPrime);
KdCoefficients LookUpKdTable2(const Model& m, int classIndex, float kd, double d, double dPrime);
RhoFactors LookUpRhoTable(const Model& m, double ks1, double d, double dPrime);

// One point of the bending design: b, h, d1, d2 [cm], M [kNm], N [kN,
// tension positive].
struct BendingPoint {
    double as1 = 0, as2 = 0; // bottom, top [cm²]
    float ratio = 0;         // 100 (As1 + As2) / (b h) [%]
    float kd = 0;            // of the bending case, 0 otherwise
    bool designed = false;   // one of the cases applied
    bool notCheckable = false; // its case needs a section value not above 0 or a
                               // refused design table: no steel
};
BendingPoint designBendingPoint(const Model& m, int classIndex, double b, double h, double d1, double d2, double M,
                                double N, bool minimum);

// Symmetric reinforcement As1 = As2 [cm² each] of a compressed rectangle
// from the equilibrium of N and M (parabola-rectangle diagram, BSt 500).
double symmetricCompressionReinforcement(double fcd, double b, double h, double d1, double d2, double M, double N);

// One point of the shear design.
struct ShearInput {
    int classIndex = 1;
    double b = 0, h = 0, d1 = 0, d2 = 0; // [cm]
    double VEd = 0, N = 0;               // [kN], N tension positive
    double As = 0;                       // longitudinal reinforcement [cm²]
    bool accidental = false;
    bool plate = false;
    bool fixedAngle = false;
    double angle = 45;                   // [degrees] when fixed
    double coverTop = 2.5, coverBottom = 2.5; // [cm]
    bool minimum = true;
};
struct ShearPoint {
    double z = 0, VRdCtMin = 0, VRdC = 0, VRdCt = 0, VRdMax = 0, asw = 0; // asw [cm²/m]
    float theta = 0, cotTheta = 0;
    bool exceeded = false;
    bool notCheckable = false; // no width or effective depth: nothing formed
};
ShearPoint designShearPoint(const ShearInput& in);
// kappa1 of the minimum shear resistance at effective depth d [cm].
double shearKappa1(double d);

// Combinations the free-section check goes through: LfkCount with
// combinations, the four pairings of the envelope slots with extremization,
// none otherwise.
int freeSectionCombinationCount(const Model& m);
// Those the concrete design goes through: the same, but none with
// extremization when there is no combination to design.
int concreteCombinationCount(const Model& m);
struct DesignForces {
    double M = 0, N = 0, V = 0; // V as a magnitude
    bool accidental = false;
};
DesignForces designForcesAt(const Model& m, int k, int bar, int point);

void DesignConcreteBending(const Model& m, DesignState& d);
void DesignConcreteShear(const Model& m, DesignState& d);

} // namespace planeframe
