#pragma once

#include "programs/rcbeam/design/design_results.h"

#include <optional>

namespace rcbeam {

// Material and partial factors of the shear rules for one situation.
struct ShearMaterial {
    double fck = 0;
    double rhoWMin = 0; // per mille
    double eta1 = 1;
    bool lightweight = false;
    double gammaC = 1.5;
    double fyd = 434.7826; // N/mm²
    double minAngle = 18.4; // degrees, the flattest strut
    bool fixedAngle = false;
    double angle = 45;
};
ShearMaterial shearMaterial(const Model& m, bool accidental);

// A steel line (member, point) at the supports: (k, 1) left of support k,
// the end of the member before it, and (k, 2) right of it, the start of the
// member after it; the cantilevers' ends at the outer supports. Two sides
// closer than 0.05 both take the left value, and the first support's right
// side takes the last one's left side (takeLastSupportWhereClose).
void SupportValuesOfLine(const Model& m, const Array<double, 2>& line, Array<double, 2>& atSupports);

// Support values (k, side) of a beam of n spans: the first support's right
// side takes the last support's left value where they differ by less than tol.
void takeLastSupportWhereClose(Array<double, 2>& atSupports, int n, double tol);

// Lever arm z [m] from the smaller effective depth and the larger cover [cm].
double shearLeverArm(double h, double d1, double d2, double cover);
// The lever arm z [m] the shear design takes at support k, side 1 (left) or
// 2 (right): that of the member there; none where no member is.
std::optional<double> SupportSideShearLeverArm(const Model& m, int k, int side);
// A support side whose member has no usable lever arm (z <= 0): the
// utilisation cannot be formed there, nor VRd,max and the strut below 0.
bool StrutWithoutLeverArm(const Model& m, int k, int side);
// Such a side whose VRd,max is below 0 (z < 0), a capacity of no meaning;
// at z = 0 the 0 it shows is the capacity there.
bool StrutCapacityWithoutLeverArm(const Model& m, int k, int side);
bool AnyStrutCapacityWithoutLeverArm(const Model& m);
// Such a side below 0 (z < 0) whose strut angle rests on z, as it does
// unless the angle is fixed or the side carries no shear; a fixed angle, the
// lower bound of a side without shear and their cot hold there, as does the
// angle of a zero concrete share at z = 0.
bool StrutAngleWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side);
bool AnyStrutAngleWithoutLeverArm(const Model& m, const DesignResults& d);
// Such a side whose utilisation and link spacing rest on z, as they do
// unless the side carries no shear.
bool StrutUtilisationWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side);
bool AnyStrutUtilisationWithoutLeverArm(const Model& m, const DesignResults& d);
// Such a side where the design needed links at the member's point on the
// support but could not form them.
bool ShearSteelWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side);
bool AnyShearSteelWithoutLeverArm(const Model& m, const DesignResults& d);
// Whether the design needed links anywhere it could not form them.
bool ShearSteelWithoutLeverArmAnywhere(const DesignResults& d);
// The point, or a span's largest value (0 there), needs links that cannot be formed.
bool ShearSteelPointWithoutLeverArm(const DesignResults& d, int member, int j);
bool SpanMaxShearSteelWithoutLeverArm(const DesignResults& d, int span);
// A support side whose VRd,ct took as As,l a member's minimum steel formed
// on an effective depth below 1 cm, a value of no meaning.
bool ShearCapacityCtOnShallowMinimum(const DesignResults& d, int k, int side);
bool AnyShearCapacityCtOnShallowMinimum(const Model& m, const DesignResults& d);
// asq at a support side, or anywhere, decided on such a VRd,ct.
bool ShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int k, int side);
bool AnyShearSteelOnShallowMinimum(const Model& m, const DesignResults& d);
// Whether the minimum links shown at such a side could fall short of a
// sound need: no lever arm, or the value a sound design could show there
// (its point's bound, or the other side's copied onto it) above it.
bool MinimumShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int k, int side, double minimum);
bool ShearSteelOnShallowMinimumAnywhere(const DesignResults& d);
// asv at a point of a member, and a span's largest asv, decided on it.
bool ShearSteelPointOnShallowMinimum(const DesignResults& d, int member, int j);
bool SpanMaxShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int span);
// Whether a sound VRd,ct could need more links at such a point than the
// value shown there [cm²/m].
bool ShearSteelPointCouldExceed(const Model& m, const DesignResults& d, int member, int j, double shown);
// Whether a sound VRd,ct could show more links at such a support side than
// its asq shows ("0.00"), its own point's bound or the other side's copied
// onto it, or no lever arm forms them; and at any side.
bool SupportShearSteelCouldExceed(const Model& m, const DesignResults& d, int k, int side);
bool AnySupportShearSteelCouldExceed(const Model& m, const DesignResults& d);
// Whether any flagged point could need more links than the line shows there:
// where none could, no links needed is the result a sound design gives.
bool ShearSteelCouldBeNeededOnShallowMinimum(const Model& m, const DesignResults& d);
double ShearCapacityCtMin(const ShearMaterial& mat, double b, double d);
// max(VRd,ct, VRd,ct,min) [kN]; b, d [cm], As,l [cm²].
double ShearCapacityCt(const ShearMaterial& mat, double b, double d, double asl);
// Strut angle [degrees] for VEd [kN]; b [cm], z [m].
double StrutAngle(const ShearMaterial& mat, double b, double z, double ved);
double StrutCapacityMax(const ShearMaterial& mat, double b, double z, double theta);
// asv [cm²/m].
double RequiredShearSteel(const ShearMaterial& mat, double ved, double theta, double z);
double MinimumShearSteel(const ShearMaterial& mat, double b);
// Tension force [kN] to anchor at an end support; z [m], d [cm].
double EndSupportTensionForce(double ved, double z, double theta, double d);

// The shear design of the whole beam or plate, then the summary, the link
// spacings, the end anchorage and the suspension steel.
void DesignShear(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d);

void SummarizeShearSteel(const Model& m, const BeamResults& r, DesignResults& d);
// After the situations are merged: a point's no-links flag is dropped where
// the links taken there (above 0) reach its stored bound.
void ClearShallowFlagsTheTakenLinksCover(DesignResults& d);
void ComputeMaxLinkSpacing(const Model& m, DesignResults& d);
void ComputeEndAnchorageSteel(const Model& m, const BeamResults& r, DesignResults& d);
void ComputeSuspensionReinforcement(const Model& m, const BeamResults& r, DesignResults& d);

} // namespace rcbeam
