#pragma once

#include "programs/steelbeam/model/model.h"

namespace steelbeam {

// The DIN 18800 design of the analysed beam with its current section
// values: strengths and stress lines, deflection, the stress check of the
// chosen method, b/t where the series has one, lateral-torsional buckling.
void DesignSteelBeam(Model& m);

// The stress check of the chosen method could be made: a section, and the
// moduli and shear area (elastic) or Mpl and Vpl (plastic) it needs.
inline bool StressCheckPossible(const Model& m)
{
    const DesignResults& d = m.Design;
    return d.DesignPossible && (m.StressMethod == 1 ? d.StressesPossible : d.PlasticPossible);
}

void ComputeDesignStresses(Model& m);
void CheckStressesElastic(Model& m);
void CheckStressesPlastic(Model& m);
void CheckWidthToThickness(Model& m);
void CheckLateralTorsionalBuckling(Model& m);
// "Nachweis nicht möglich: " and the members whose buckling check could not
// be made ("Feld 2, Kragarm links"); empty when every member was checked.
QString UncheckedBucklingMembersText(const Model& m);
void CheckCantileverBuckling(Model& m);
void ComputeSpanEndMoments(Model& m, int span);
void ComputeZetaFromMoments(DesignResults& d);

// The pure rules the checks are made of, for the checks and their tests.
// η of bending with shear after the plastic method.
double PlasticInteraction(double rM, double rV, bool aboutZ);
// η of the elastic method and the equivalent-stress share (1000000 when it
// does not count) from ησ, ητ and σv / fy,d.
struct ElasticUtilization {
    double eta = 0, etaV = 0;
};
ElasticUtilization ElasticCheck(double etaSigma, double etaTau, double sigmaVOverFyd, bool localPlasticity);
// ζ for end moments a, b and the field moment c above their chord.
double ZetaForMoments(double a, double b, double c);
// The cantilever's buckling coefficient k for its torsion parameter.
double CantileverBucklingCoefficient(double kappa, int loadPosition);

} // namespace steelbeam
