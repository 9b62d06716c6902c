#pragma once

#include "programs/rcbeam/design/design_results.h"

#include <optional>

namespace rcbeam {

// --- kd method for normal concrete
struct KdResult {
    double ks1 = 0, ks2 = 0, xd = 0;
    double rho1 = 1, rho2 = 1;
    bool beyondTables = false; // kd below the end of the compression-steel table
};
// Column 1..9 of the tables for concrete class 1..18.
int kdTableColumn(int concreteClass);
KdResult LookUpKdTable(const common::DesignTables& t, int concreteClass, double kd, double height,
                       double effectiveDepth);
// Correction factors for the steel's actual distance from the tension edge.
void LookUpRhoFactors(const common::DesignTable& rho, double ks1, double height, double effectiveDepth, double& rho1,
                      double& rho2);

// --- lightweight concrete
struct LightweightResult {
    double fcd = 0, muEds = 0, omega1 = 0, omega2 = 0, sigma1 = 1, sigma2 = 1, xd = 0;
    bool beyondTables = false; // the section cannot be designed
};
// moment [MNm], depth, width, edge distance [m]; accidental: the accidental
// situation's gamma_c; accidentalSteel: the accidental steel stress of a
// section with compression steel.
LightweightResult LookUpLightweightDesignTable(int concreteClass, double dryDensity, bool accidental,
                                               bool accidentalSteel, double moment, double depth, double width,
                                               double edgeDistance);
// Row 1..11 of the limit table for a dry density: the one at or below it.
int lightweightLimitRow(double dryDensity);

// --- T-sections
struct TSection {
    double area = 0, centroid = 0, inertia = 0, modulus = 0;
    bool valid = false;
};
TSection ComputeTSectionModulus(double beff, double h, double hf, double bw);
double LookUpTBeamWidthFactor(double hfd, double bbw);

// --- fixed-end moments of the load rows of one span (design values, absolute)
double FixedEndMomentPinnedFixed(const Model& m, const Array<double, 2>& psi, int span, double l, int leading);
double FixedEndMomentFixedPinned(const Model& m, const Array<double, 2>& psi, int span, double l, int leading);
void FixedEndMomentsFixedFixed(const Model& m, const Array<double, 2>& psi, int span, double l, int leading,
                               double& left, double& right);

// --- supports
// Minimum support moment (65 % of the fixed-end moments) at an interior support.
double MinimumSupportMoment(const Model& m, const Envelopes& e, int support);
// Support moment of a pass (1 smallest, 2 largest moment) after rounding,
// face moments and the minimum moment, before the lower bound 0.1 kNm.
double SupportDesignMoment(const Model& m, const BeamResults& r, const Envelopes& e, const DesignSituation& s,
                           int support, int pass, bool* minimumGoverns = nullptr);

// fctm [N/mm²] of the class, with eta1 for lightweight concrete.
double meanTensileStrength(int concreteClass, double dryDensity);

// The bending design of the whole beam for every situation; the larger steel
// of the situations is kept.
void DesignBending(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d);

// After a stopped design: whether support k's bending values rest on the
// stop. A beam's supports before the failing one are designed; a plate's
// never get their values per metre.
bool SupportBendingStopped(const Model& m, const DesignResults& d, int k);
// The same for the support's design moment |Mbem| and its mark.
bool SupportDesignMomentStopped(const Model& m, const DesignResults& d, int k);
// After a stopped design: whether span's bottom maximum may differ from a
// finished design's: a plate's, one beside a support from the stop on or
// with bottom steel, or one above 0 and below 0,1; where it is 0, whether
// the top maximum the anchorage then takes may differ in the same way.
bool SpanBottomSteelStopped(const Model& m, const DesignResults& d, int span);
// After a stopped design: whether span's maximum in layer (1 top, 2 bottom)
// may differ from a finished design's beyond the cut below 0,1: a plate's,
// one beside a support from the stop on or with steel in that layer.
bool SpanSteelMaximumStopped(const Model& m, const DesignResults& d, int span, int layer);
// The span's maximum as written, where the span has one.
std::optional<double> SpanSteelMaximumShown(const DesignResults& d, int span, int layer);
// After a stopped design: whether a member's steel at a point may differ
// from a finished design's: a plate's, or one in the zone of a support with
// steel in that layer or from the stop on (elsewhere a value below 0,1
// stands uncut, as written).
bool RequiredSteelPointStopped(const Model& m, const BeamResults& r, const DesignResults& d, int member, int point,
                               int layer);
// Whether a member's minimum steel comes from a point whose effective depth,
// in the case that point takes, is below 1 cm (a value of no meaning).
bool MemberMinimumSteelOnShallowDepth(const DesignResults& d, int member);
// The same for the minimum steel support k shows, the larger of its members'.
bool SupportMinimumSteelOnShallowDepth(const Model& m, const DesignResults& d, int k);
// Whether the crack check over support k rests on a stopped support or
// takes a minimum steel of no meaning as its steel; a check with a zero
// moment or lever arm reads no steel and is never marked.
bool SupportCrackCheckMarked(const Model& m, const DesignResults& d, int k);
// The same for the crack check in a span: the steel it takes not final after
// a stop (a stale bottom maximum, or an uncut one below 0,1 above the
// minimum), or a minimum steel of no meaning taken as its steel.
bool SpanCrackCheckMarked(const Model& m, const DesignResults& d, int span);

} // namespace rcbeam
