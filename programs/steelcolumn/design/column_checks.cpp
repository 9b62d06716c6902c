/*
 * Turns each combination's design forces into stress, flexural buckling and lateral-torsional
 * buckling utilisations and into three result lines. The full check and the held-column check sort
 * every combination into a case by the sign of N and the moments present, form load-to-resistance
 * ratios, and write the results into slot k of ColumnDesign. The record functions then carry the
 * governing values over into its Max and shown fields. finish runs last, because it reads those
 * maxima and the flags set in the loop. A load on a zero resistance raises an unverifiable flag,
 * which replaces the verdict with a refusal text.
 */
#include "programs/steelcolumn/design/column_design.h"

#include "common/core/utilisation.h"

#include <algorithm>
#include <cmath>

namespace steelcolumn {

namespace {

using std::fabs;

// Own profiles of other kinds take the I section's tables.
enum class Shape { I, Rectangular, Circular };

Shape shapeOf(const DesignInput& in)
{
    const int f = in.ProfileFamily;
    if (f >= 12 && f <= 15)
        return Shape::Rectangular;
    if (f == 16 || f == 17)
        return Shape::Circular;
    if (f == 18) {
        if (in.ProfileKind == 2 || in.ProfileKind == 3)
            return Shape::Rectangular;
        if (in.ProfileKind == 4)
            return Shape::Circular;
    }
    return Shape::I;
}

// Without an area or a plastic normal force no check can be formed; a
// missing shear or moment resistance costs only the checks that meet a
// load of its own.
bool profileUsable(const DesignInput& in)
{
    // The checks divide by PlasticNormalForce without testing it again, so this has to hold before
    // any combination is looked at.
    return in.SectionArea > 0 && in.PlasticNormalForce > 0;
}

// A mark, not a ratio: finish compares the maximum with it by equality and then writes the
// "überschritten" line. As it is larger than ordinary utilisations it also wins in recordStress,
// so one such combination governs.
constexpr double kShearExceeded = 1000;

// DIN 18800-1 Tab. 16: My with n and vz.
double interactionB(double n, double m, double v)
{
    // Up to n = 0.1 the axial force drops out: n = 0.05, m = 0.5, v = 0.5 gives 0.44 + 0.185 =
    // 0.625. Above it n counts: n = 0.3, m = 0.5, v = 0.2 gives 0.45 + 0.3 = 0.75.
    if (v > 0.9)
        return kShearExceeded;
    if (n <= 0.1)
        return v <= 0.33 ? m : 0.88 * m + 0.37 * v;
    return v <= 0.33 ? 0.9 * m + n : 0.8 * m + 0.89 * n + 0.33 * v;
}

// DIN 18800-1 Tab. 17: Mz with n and vy (the I section's weak axis; on a
// tube where it gives more than Tab. 16).
double interactionC(double n, double m, double v)
{
    // Here n and v enter squared, so moderate values cost little: n = 0.5, m = 0.4, v = 0.1 gives
    // 0.364 + 0.25 = 0.614. The axial force is left out up to n = 0.3, not 0.1 as in interactionB.
    if (v > 0.9)
        return kShearExceeded;
    if (n <= 0.3)
        return v <= 0.25 ? m : 0.95 * m + 0.82 * v * v;
    return v <= 0.25 ? 0.91 * m + n * n : 0.87 * m + 0.95 * n * n + 0.75 * v * v;
}

// My and Mz on an I section (and on a tube, where it gives more than the
// resultant does).
double interactionD(double n, double my, double mz, double vy, double vz, double absMy, double absN,
                    const DesignInput& in)
{
    // The formula below has no shear term, so it holds only up to these two limits; beyond either
    // one the exceeded mark is returned in place of a ratio.
    if (!(vz <= 0.33 && vy <= 0.25))
        return kShearExceeded;
    const double mply = in.PlasticMomentY;
    // The plastic moment is in kNcm; the division by 100 makes mlim kNm, the unit of absMy. It
    // shrinks as n grows: at n = 0.5 it is about 0.565 of the plastic moment, and beyond n = 1 it
    // turns negative, so the second formula applies.
    const double mlim = fabs(mply) * (1 - std::pow(n, 1.2)) / 100;
    const double a = std::pow(n, 2.6);
    // Beyond the plastic normal force c and d are fractional powers of a
    // negative base: they cannot be formed and keep their start value 0.
    // Without a normal force the exponent grows beyond bounds; c tends to 1.
    float c = 0;
    // Tested first because the exponent below divides by absN.
    if (absN == 0)
        c = 1.0f;
    else if (const double power = std::pow(1 - a, in.PlasticNormalForce / absN); !std::isnan(power))
        c = float(power);
    // Below the limit moment My counts only by its power: without a normal force, my = 0.5 and mz
    // = 0.3 give 0.3 + 0.203 = 0.503.
    if (absMy <= mlim)
        return mz + a + std::pow(my, 2.3) * c;
    // Beyond n = 1 mlim is negative and its fractional power is NaN; d then stays 0 and the sum
    // below still exceeds 1 through n.
    double d = 0;
    if (const double term = (1 - a) - std::pow(mlim / (mply / 100), 2.3) * c; !std::isnan(term))
        d = term;
    // Above the limit moment My counts in full and Mz hardly at all. Without a normal force d is 1
    // − 1 = 0, so my = 1.2 with mz = 0.4 gives 0.01 + 1.2 = 1.21.
    return (mz - d) / 40 + std::pow(n, 1.2) + my;
}

// Loads divided by their plastic resistances, without sign. A ratio marked lost is stored as 0, so
// its flag has to be asked before the 0 is taken for an unloaded direction.
struct Ratios {
    double n = 0, my = 0, mz = 0, vy = 0, vz = 0;
    // The load is not 0 but its resistance is: the ratio could not be formed.
    bool lostMy = false, lostMz = false, lostVy = false, lostVz = false;
};

// Whether the stress interaction for the moments present reads a ratio that
// could not be formed (a single moment reads its own ratio and shear).
bool stressLost(const Ratios& r, bool hasMy, bool hasMz)
{
    return (hasMy && (r.lostMy || r.lostVz)) || (hasMz && (r.lostMz || r.lostVy));
}

// The stress utilisation for the moments present.
double stressUtilisation(const DesignInput& in, const Ratios& r, bool hasMy, bool hasMz, double absMy, double absN)
{
    // Expects at least one moment: with neither flag set the last branch would treat the load as
    // bending about y.
    double u = 0;
    const Shape shape = shapeOf(in);
    if (shape != Shape::I) {
        // A tube has no weak axis, so the I section's tables alone would pass
        // it overloaded at higher n: each keeps its table, shear limits
        // included, and the strong-axis table on the moment present (with
        // both, the resultant) holds where it gives more.
        if (hasMy && hasMz) {
            // The resultant joins both moments in one strong-axis check: my = mz = 0.6 gives m =
            // 0.849, tested together with the larger of the two shear ratios.
            u = interactionD(r.n, r.my, r.mz, r.vy, r.vz, absMy, absN, in);
            if (u != kShearExceeded)
                u = std::max(u, interactionB(r.n, std::sqrt(r.my * r.my + r.mz * r.mz), std::max(r.vy, r.vz)));
        } else if (hasMz) {
            u = std::max(interactionC(r.n, r.mz, r.vy), interactionB(r.n, r.mz, r.vy));
        } else {
            u = interactionB(r.n, r.my, r.vz);
        }
    } else if (hasMy && hasMz) {
        u = interactionD(r.n, r.my, r.mz, r.vy, r.vz, absMy, absN, in);
    } else if (hasMz) {
        u = interactionC(r.n, r.mz, r.vy);
    } else {
        u = interactionB(r.n, r.my, r.vz);
    }
    // An interaction that comes out infinite or NaN is replaced by the axial ratio, since a NaN
    // would lose every comparison in recordStress and vanish without a trace.
    if (!std::isfinite(u))
        u = r.n;
    // The tables' own value: below n = 0.1 the axial force does not count.
    return u;
}

// A point, combination or direction outside the array reads as moment 0, so callers can ask for
// any k.
double momentLine(const ColumnAnalysis& a, int p, int k, int dir)
{
    return a.CombinationMomentLines.inRange(p, k, dir) ? a.CombinationMomentLines(p, k, dir) : 0.0;
}

// Whether the combination's moment line of the axis departs from the
// straight line between its end moments: transverse loads act.
bool carriesTransverseMoments(const ColumnAnalysis& a, int k, int dir)
{
    // The end points span the straight line and each inner point is compared with it: with end
    // moments 0 and 10 the midpoint should read 5, and 5.02 already counts as a transverse load.
    // The 0.01 absorbs rounding.
    const double m0 = momentLine(a, 0, k, dir), m1 = momentLine(a, kLinePoints, k, dir);
    for (int p = 1; p < kLinePoints; ++p) {
        const double straight = m0 + (m1 - m0) * p / kLinePoints;
        if (fabs(momentLine(a, p, k, dir) - straight) > 0.01)
            return true;
    }
    return false;
}

// βm of the flexural buckling check about an axis (1 y, 2 z).
double bucklingMomentFactor(const ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int k, int axis,
                            double absN)
{
    // Expects BucklingLengthY and BucklingLengthZ to be set in d. They are multiplied by 100 to
    // match the section values in cm; etaKi is the critical force divided by the acting one, and 0
    // stands for "cannot be formed".
    const double i = axis == 1 ? in.SectionIy : in.SectionIz;
    const double sk = axis == 1 ? d.BucklingLengthY : d.BucklingLengthZ;
    const double denominator = in.PartialFactorSteel * absN * (100 * sk) * (100 * sk);
    const double etaKi = denominator > 0 ? kPi * kPi * in.ElasticModulus * i / denominator : 0;
    // Raises a factor to 1 − 1/etaKi and to at least 0.44. With etaKi = 4 a factor of 0.22 becomes
    // 0.75; with etaKi = 1.25 the first bound is only 0.2 and 0.44 holds. An etaKi of 0 skips the
    // first bound and so avoids the division.
    auto bounded = [etaKi](double b) {
        if (etaKi > 0 && b < 1 - 1 / etaKi)
            b = 1 - 1 / etaKi;
        return std::max(b, 0.44);
    };
    const double m0 = momentLine(a, 0, k, axis), m500 = momentLine(a, kLinePoints, k, axis);
    switch (in.SystemKind) {
    case 1: {
        // Moments of transverse loads: βm,Q = 1,0 (DIN 18800-2 Tab. 11).
        if (carriesTransverseMoments(a, k, axis))
            return bounded(1.0);
        if (m0 == m500)
            return 1;
        // The smaller end moment is divided by the larger, which keeps psi between −1 and 1; two
        // zero moments have already returned above, so the divisor is not 0. End moments −20 and
        // 40 give psi = −0.5 and a factor of 0.66 − 0.22 = 0.44 before the bounds.
        const double psi = fabs(m0) <= fabs(m500) ? m0 / m500 : m500 / m0;
        return bounded(0.66 + 0.44 * psi);
    }
    case 2:
    case 4: {
        // The bound never exceeds 1, so the factor starts at 1.0 and rises to 1.1 only where the
        // end moments differ by less than 0.1.
        double b = bounded(1.0);
        if (fabs(m0 - m500) < 0.1 && b < 1.1)
            b = 1.1;
        return b;
    }
    // The end moments come from the frame's design values, not from the moment line. If either is
    // 0, psi keeps 0 and the factor starts from 0.66.
    case 3: {
        const double mh = axis == 1 ? in.FrameDesignMydHead : in.FrameDesignMzdHead;
        const double mf = axis == 1 ? in.FrameDesignMydFoot : in.FrameDesignMzdFoot;
        double psi = 0;
        if (mh != 0 && mf != 0)
            psi = fabs(mh) >= fabs(mf) ? mf / mh : mh / mf;
        return bounded(0.66 + 0.44 * psi);
    }
    default: return 1;
    }
}

// Δn of the flexural buckling check, held between 0 and 0.1. With x = 0.5, κ = 0.6 and λ = 1 it is
// 0.25 · 0.36 = 0.09. Beyond x = 1 the product is negative and is cut to 0, so an overloaded
// column gets no bonus from it.
double additionalTerm(double absN, double kappa, double lambda, double npl)
{
    if (kappa * npl == 0)
        return 0;
    const double x = absN / (kappa * npl);
    const double dn = x * (1 - x) * kappa * kappa * lambda * lambda;
    return std::clamp(dn, 0.0, 0.1);
}

// Plastic resistances as the buckling formulas divide by them, after any shear reduction or
// increase.
struct Resistances {
    double npl = 0, mpl = 0; // kN, kNm
};

// The shear ratio beyond which the buckling check reduces Npl,d and Mpl,d.
double shearReductionLimit(bool aboutY)
{
    return aboutY ? 0.33 : 0.25;
}

// Npl' and Mpl' of the flexural buckling check with one moment.
Resistances reducedResistances(const DesignInput& in, bool aboutY, double n, double v, bool reduced, bool increased)
{
    // The section moments are kept in kNcm; dividing by 100 here gives kNm, so the result can be
    // set against the design moments directly.
    Resistances r{in.PlasticNormalForce, (aboutY ? in.PlasticMomentY : in.PlasticMomentZ) / 100};
    if (reduced) {
        // The factors follow the coefficients of interactionB and interactionC: 1.12 is 1/0.89,
        // 1.14 is 1/0.88 and 1.13 is 0.9/0.8, each rounded. They have to change together with
        // those tables. About y with n = 0.2 and v = 0.5, fn is 1.12 · 0.835 = 0.935 and fm is
        // 0.944.
        double fn, fm;
        if (aboutY) {
            fn = n <= 0.1 ? 1 : 1.12 * (1 - 0.33 * v);
            fm = n <= 0.1 ? 1.14 * (1 - 0.37 * v) : 1.13 * (1 - 0.33 * v);
        } else {
            fn = n <= 0.3 ? 1 : 1.05 * (1 - 0.75 * v * v);
            fm = n <= 0.3 ? 1.05 * (1 - 0.82 * v * v) : 1.05 * (1 - 0.75 * v * v);
        }
        r.npl *= fn;
        r.mpl *= fm;
    }
    // Applied after the shear reduction, so both factors multiply when both conditions hold.
    if (increased)
        r.mpl *= 1.1;
    return r;
}

// The start values mean no buckling reduction; fromCriticalForce returns them unchanged when no
// critical force can be formed.
struct Critical {
    double kappa = 1, lambda = 0;
};

// N / (κ·Npl,d) as it enters k = 1 − a·N/(κ·Npl,d) (DIN 18800-2 eq. 27, 28,
// 30). Beyond 1 the check fails by its first term already; with a > 0 the
// factor would keep falling, below 0, and hide the moment term, so it stays
// at its value for 1. With a ≤ 0 it grows and its own upper bound holds.
double axialShareOfFactor(double absN, double npl, double kappa, double a)
{
    // A resistance of 0 gives the share 0, which leaves the factor k at 1.
    if (kappa * npl <= 0)
        return 0;
    // With N = 300, Npl = 500 and κ = 0.5 the share is 1.2. For a = 0.8 it is held at 1, so k is
    // 0.2 and not 0.04; for a = −0.5 it stays 1.2 and k becomes 1.6, which the caller then caps.
    const double share = absN / (npl * kappa);
    return a > 0 ? std::min(share, 1.0) : share;
}

// κ' from the critical force about an axis.
Critical fromCriticalForce(const ColumnDesign& d, const DesignInput& in, int axis)
{
    const double i = axis == 1 ? in.SectionIy : in.SectionIz;
    const double sk = axis == 1 ? d.BucklingLengthY : d.BucklingLengthZ;
    const double alpha = axis == 1 ? d.ImperfectionFactorY : d.ImperfectionFactorZ;
    Critical c;
    // The partial factor sits in the denominator, so nki is a design value like PlasticNormalForce
    // and the two can be divided for the slenderness. The 100 turns the buckling length into cm.
    const double denominator = in.PartialFactorSteel * (100 * sk) * (100 * sk);
    if (denominator <= 0 || i <= 0)
        return c;
    const double nki = kPi * kPi * in.ElasticModulus * i / denominator;
    if (nki <= 0)
        return c;
    // A plastic normal force four times the critical force gives λ = 2. Npl,d has to be above 0
    // here, which profileUsable has settled before the loop.
    c.lambda = std::sqrt(in.PlasticNormalForce / nki);
    c.kappa = reductionFactor(c.lambda, alpha);
    return c;
}

// Tubes never get the lateral-torsional check; for the other sections LtbNotApplicable in d
// decides, so it has to be set before the checks run.
bool ltbApplies(const ColumnDesign& d, const DesignInput& in)
{
    if (in.ProfileFamily >= 12 && in.ProfileFamily <= 17)
        return false;
    if (in.ProfileFamily == 18 && (in.ProfileKind == 2 || in.ProfileKind == 3 || in.ProfileKind == 4))
        return false;
    return !d.LtbNotApplicable;
}

// Runs the lateral-torsional factor for k and copies it; false when the
// critical moment could not be formed.
bool takeLtbFactor(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int k)
{
    // The Current fields hold one value each, so they are copied into slot k before the next
    // combination runs. The copy is made even when the result is then refused.
    ComputeLateralTorsionalBucklingFactor(d, in, a, k);
    d.LtbKappaM(k) = d.CurrentLtbKappaM;
    d.LtbLambdaM(k) = d.CurrentLtbLambdaM;
    if (d.CurrentLtbUnverifiable || d.CurrentLtbKappaM <= 0) {
        // Never reset here: a single combination without a usable factor marks the
        // lateral-torsional check of the whole run.
        d.LtbUnverifiable = true;
        return false;
    }
    return true;
}

// Design values of one combination in kN and kNm. A negative n is compression, a positive one
// tension; the case selection rests on that sign.
struct Values {
    double my = 0, n = 0, mz = 0, vy = 0, vz = 0;
};

// Forms the ratios and stores them in slot k as well. Column 1 holds My with Vz and column 2 Mz
// with Vy, since these pairs act together. withN false sets the axial ratio to 0, for combinations
// without a normal force.
Ratios ratiosOf(ColumnDesign& d, const DesignInput& in, int k, const Values& v, bool withN)
{
    Ratios r;
    // A load of 0 on a resistance of 0 gives the ratio 0, not 0/0.
    auto ratio = [](double load, double resistance, bool& lost) {
        // For moments the caller has converted kNcm to kNm: 50 kNm on 20000 kNcm is 50/200 = 0.25.
        // A negative load gives the same ratio as a positive one.
        if (resistance > 0)
            return fabs(load) / resistance;
        // Only a load that is present is lost; a zero load on a missing resistance stays a plain 0
        // and costs no check.
        lost = load != 0;
        return 0.0;
    };
    r.vz = ratio(v.vz, in.PlasticShearZ, r.lostVz);
    r.my = ratio(v.my, in.PlasticMomentY / 100, r.lostMy);
    r.vy = ratio(v.vy, in.PlasticShearY, r.lostVy);
    r.mz = ratio(v.mz, in.PlasticMomentZ / 100, r.lostMz);
    r.n = withN ? fabs(v.n) / in.PlasticNormalForce : 0;
    d.ShearRatios(k, 1) = r.vz;
    d.MomentRatios(k, 1) = r.my;
    d.ShearRatios(k, 2) = r.vy;
    d.MomentRatios(k, 2) = r.mz;
    d.AxialRatio(k) = r.n;
    return r;
}

float stressOf(ColumnDesign& d, const DesignInput& in, const Ratios& r, bool hasMy, bool hasMz, double absMy,
               double absN)
{
    // The 0 returned here cannot become the maximum in recordStress; the flag makes finish refuse
    // the stress line even if other combinations gave values.
    if (stressLost(r, hasMy, hasMz)) {
        d.StressUnverifiable = true;
        return 0;
    }
    return float(stressUtilisation(in, r, hasMy, hasMz, absMy, absN));
}

void recordStress(ColumnDesign& d, int k, const Values& v)
{
    // The strict comparison keeps the first of equal combinations and never records a utilisation
    // of 0. StressUtilisation(k) and the two reduced flags have to be written for k before this
    // call, as they are copied from the slot.
    if (d.MaxStressUtilisation < d.StressUtilisation(k)) {
        d.MaxStressUtilisation = d.StressUtilisation(k);
        d.StressCombination = k;
        d.StressNormalForce = fabs(v.n);
        d.StressMomentY = v.my;
        d.StressMomentZ = v.mz;
        d.StressShearY = v.vy;
        d.StressShearZ = v.vz;
        d.StressNplReduced = d.NplReducedForShear(k);
        d.StressMplReduced = d.MplReducedForShear(k);
    }
}

// The per-direction buckling records; the governing combination is the
// overall maximum's alone (recordOverallBuckling).
void recordBucklingDirections(ColumnDesign& d, int k, const Values& v)
{
    // With two moments columns 1 and 2 hold the same sum, so one comparison on column 1 takes over
    // the values of both directions together.
    if (d.BiaxialCompression(k)) {
        if (d.MaxBucklingUtilisationY < d.BucklingUtilisation(k, 1)) {
            d.MaxBucklingUtilisationY = d.BucklingUtilisation(k, 1);
            d.MaxBucklingUtilisationZ = d.BucklingUtilisation(k, 2);
            d.BucklingBetaY = d.MomentCoefficientBetaMy(k);
            d.BucklingBetaZ = d.MomentCoefficientBetaMz(k);
            d.BucklingDeltaY = d.DeltaNY(k);
            d.BucklingDeltaZ = float(d.DeltaNZ(k));
            d.BucklingMomentY = v.my;
            d.BucklingMomentZ = v.mz;
            d.BucklingNormalForceY = d.BucklingNormalForceZ = v.n;
            d.ShownFactorKY = d.FactorKY(k);
            d.ShownFactorKZ = d.FactorKZ(k);
        }
        return;
    }
    // With one moment the directions are judged apart, so the shown values about y and about z can
    // come from different combinations.
    if (d.MaxBucklingUtilisationY < d.BucklingUtilisation(k, 1)) {
        d.MaxBucklingUtilisationY = d.BucklingUtilisation(k, 1);
        d.BucklingBetaY = d.BucklingMomentFactorY(k);
        d.BucklingDeltaY = d.DeltaNY(k);
        d.BucklingMomentY = v.my;
        d.BucklingNormalForceY = v.n;
        d.ShownFactorKY = d.FactorKY(k);
    }
    if (d.MaxBucklingUtilisationZ < d.BucklingUtilisation(k, 2)) {
        d.MaxBucklingUtilisationZ = d.BucklingUtilisation(k, 2);
        d.BucklingBetaZ = d.BucklingMomentFactorZ(k);
        d.BucklingDeltaZ = float(d.DeltaNZ(k));
        d.BucklingMomentZ = v.mz;
        d.BucklingNormalForceZ = v.n;
        d.ShownFactorKZ = d.FactorKZ(k);
    }
}

void recordOverallBuckling(ColumnDesign& d, int k)
{
    // The larger direction decides: 0.6 about y and 0.8 about z enter as 0.8. A combination
    // cleared by loseBuckling enters as 0 and cannot govern.
    const double u = std::max(d.BucklingUtilisation(k, 1), d.BucklingUtilisation(k, 2));
    if (d.MaxBucklingUtilisation < u) {
        d.MaxBucklingUtilisation = u;
        d.BucklingCombination = k;
    }
}

void recordLtb(ColumnDesign& d, int k)
{
    // In the full check this runs after recordBucklingDirections, so a new lateral-torsional
    // maximum replaces the shown k factors that call may just have set.
    if (d.MaxLtbUtilisation < d.LtbUtilisation(k)) {
        d.MaxLtbUtilisation = float(d.LtbUtilisation(k));
        d.LtbCombination = k;
        d.LtbCriticalMoment = d.LtbCriticalMoments(k);
        d.LtbReductionFactor = d.LtbKappaM(k);
        d.LtbRelativeSlenderness = d.LtbLambdaM(k);
        d.ShownFactorKY = d.FactorKY(k);
        d.ShownFactorKZ = d.FactorKZ(k);
    }
}

void equaliseNormalForces(ColumnDesign& d)
{
    // Once both shown moments are set, both directions show the normal force of greater magnitude
    // with its sign: −300 and −500 become −500 twice. It therefore has to follow the recording
    // calls.
    if (d.BucklingMomentZ != 0 && d.BucklingMomentY != 0) {
        const double n = fabs(d.BucklingNormalForceY) > fabs(d.BucklingNormalForceZ) ? d.BucklingNormalForceY
                                                                                      : d.BucklingNormalForceZ;
        d.BucklingNormalForceY = d.BucklingNormalForceZ = n;
    }
}

void recordCentricBuckling(ColumnDesign& d, int k, const Values& v)
{
    // With <= a later combination of equal utilisation takes over, whereas
    // recordBucklingDirections keeps the first.
    if (d.MaxBucklingUtilisationY <= d.BucklingUtilisation(k, 1)) {
        d.MaxBucklingUtilisationY = d.BucklingUtilisation(k, 1);
        d.BucklingNormalForceY = v.n;
    }
    if (d.MaxBucklingUtilisationZ <= d.BucklingUtilisation(k, 2)) {
        d.MaxBucklingUtilisationZ = d.BucklingUtilisation(k, 2);
        d.BucklingNormalForceZ = v.n;
    }
}

// Columns 1 to 5 hold My, N, Mz, Vy and Vz in that order. A combination outside the array comes
// back with zeros and is then counted as empty.
Values designValues(const ColumnAnalysis& a, int k)
{
    Values v;
    const auto& dv = a.CombinationDesignValues;
    if (!dv.inRange(k, 5))
        return v;
    v.my = dv(k, 1);
    v.n = dv(k, 2);
    v.mz = dv(k, 3);
    v.vy = dv(k, 4);
    v.vz = dv(k, 5);
    return v;
}

int combinationsToCheck(const ColumnAnalysis& a)
{
    // Keeps k within the slots of ColumnDesign, whatever count the analysis reports; a negative
    // count gives an empty loop.
    return std::clamp(a.CombinationCount, 0, kDesignSlots);
}

// A buckling term read a ratio that could not be formed: no value of this
// combination may stand as a verdict.
void loseBuckling(ColumnDesign& d, int k)
{
    // Has to be called after the utilisations are written, otherwise they would overwrite the
    // zeros.
    d.BucklingUtilisation(k, 1) = d.BucklingUtilisation(k, 2) = 0;
    d.BucklingUnverifiable = true;
}

// Case 5 of the full check: compression with bending.
void compressionWithBending(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int k, const Values& v)
{
    d.DesignCase(k) = 5;
    d.BucklingCheckApplies(k) = true;
    const Ratios r = ratiosOf(d, in, k, v, true);
    const double absN = fabs(v.n), npl = in.PlasticNormalForce;
    const double kappaY = d.ReductionFactorY, kappaZ = d.ReductionFactorZ;
    d.BucklingUtilisation(k, 1) = 0;
    d.BucklingUtilisation(k, 2) = 0;
    const bool hasMy = v.my != 0, hasMz = v.mz != 0;
    d.StressUtilisation(k) = stressOf(d, in, r, hasMy, hasMz, fabs(v.my), absN);
    // The 10 percent on Mpl needs both the user's setting and an axial ratio above 0.2.
    const bool increased = r.n > 0.2 && in.IncreaseMplBy10Percent;
    if (!hasMy) {
        d.LtbCheckApplies(k) = false;
        d.MplIncreased(k) = increased;
        // Only Mz acts, so the shear that matters is Vy, with its limit of 0.25.
        const bool reduce = r.vy > shearReductionLimit(false);
        d.NplReducedForShear(k) = d.MplReducedForShear(k) = reduce;
        d.BucklingMomentFactorZ(k) = bucklingMomentFactor(d, in, a, k, 2, absN);
        d.DeltaNZ(k) = additionalTerm(absN, kappaZ, d.RelativeSlendernessZ, npl);
        const Resistances res = reducedResistances(in, false, r.n, r.vy, reduce, increased);
        // No moment acts about y, so this direction keeps the axial term alone, on the reduced
        // Npl: 200 kN on 1000 kN with κ = 0.5 gives 0.4.
        d.BucklingUtilisation(k, 1) = absN / (res.npl * kappaY);
        // Sum of axial term, moment term and Δn. N = 200, Npl = 1000 and κ = 0.5 give 0.4; βm = 1
        // with 10 kNm on 50 kNm adds 0.2; Δn for λ = 1 is 0.4 · 0.6 · 0.25 = 0.06; in all 0.66.
        d.BucklingUtilisation(k, 2) =
            absN / (npl * kappaZ) + d.BucklingMomentFactorZ(k) * fabs(v.mz) / res.mpl + d.DeltaNZ(k);
        if (r.lostMz || r.lostVy)
            loseBuckling(d, k);
    } else if (!hasMz) {
        d.MplIncreased(k) = increased;
        const bool reduce = r.vz > 0.33;
        d.NplReducedForShear(k) = d.MplReducedForShear(k) = reduce;
        d.BucklingMomentFactorY(k) = bucklingMomentFactor(d, in, a, k, 1, absN);
        d.DeltaNY(k) = additionalTerm(absN, kappaY, d.RelativeSlendernessY, npl);
        const Resistances res = reducedResistances(in, true, r.n, r.vz, reduce, increased);
        // The same sum as for Mz, now about y; the z direction below carries the axial term alone.
        d.BucklingUtilisation(k, 1) =
            absN / (npl * kappaY) + d.BucklingMomentFactorY(k) * fabs(v.my) / res.mpl + d.DeltaNY(k);
        d.BucklingUtilisation(k, 2) = absN / (res.npl * kappaZ);
        if (r.lostMy || r.lostVz)
            loseBuckling(d, k);
        d.LtbCheckApplies(k) = ltbApplies(d, in);
        if (d.LtbCheckApplies(k) && r.lostMy)
            d.LtbUnverifiable = true;
        // The order of the conditions matters: takeLtbFactor writes into d and may raise
        // LtbUnverifiable, so it runs only if the check applies and the My ratio could be formed.
        const bool verified = d.LtbCheckApplies(k) && !r.lostMy && takeLtbFactor(d, in, a, k);
        const Critical cz = fromCriticalForce(d, in, 2);
        d.LtbKappaZ = cz.kappa;
        // Needs MomentCoefficientBetaMy(k) from the start of the loop. λz = 1.2 and βM = 1.8 give
        // 0.324 − 0.15 = 0.174; with an axial share of 0.4 the factor is 1 − 0.07 = 0.93. A
        // negative ay would lift it above 1, which the cap stops.
        const double ay = std::min(0.15 * cz.lambda * d.MomentCoefficientBetaMy(k) - 0.15, 0.9);
        d.FactorKY(k) = std::min(1 - ay * axialShareOfFactor(absN, npl, cz.kappa, ay), 1.0);
        if (verified)
            d.LtbUtilisation(k) =
                absN / (npl * cz.kappa) + d.FactorKY(k) * fabs(v.my) / (in.PlasticMomentY * d.LtbKappaM(k) / 100);
    } else {
        d.BiaxialCompression(k) = true;
        d.MplIncreased(k) = increased;
        d.NplReducedForShear(k) = d.MplReducedForShear(k) = false;
        const Critical cy = fromCriticalForce(d, in, 1), cz = fromCriticalForce(d, in, 2);
        d.LtbKappaZ = cz.kappa;
        // The plastic shape factors count up to 1.25 at most, which bounds the gain the moment
        // terms can draw from them.
        const double alphaY = std::min(double(in.PlasticShapeFactorY), 1.25);
        const double alphaZ = std::min(in.PlasticShapeFactorZ, 1.25);
        // A βM below 2 makes the first part negative: βM = 1.1, λ = 0.5 and α = 1.14 give −0.9 +
        // 0.14 = −0.76. With a share of 0.4 that is k = 1.304, so My counts more than in full, up
        // to 1.5.
        const double ay = std::min((2 * d.MomentCoefficientBetaMy(k) - 4) * cy.lambda + (alphaY - 1), 0.8);
        d.FactorKY(k) = std::min(1 - ay * axialShareOfFactor(absN, npl, cy.kappa, ay), 1.5);
        const double az = std::min((2 * double(d.MomentCoefficientBetaMz(k)) - 4) * cz.lambda + (alphaZ - 1), 0.8);
        d.FactorKZ(k) = float(std::min(1 - az * axialShareOfFactor(absN, npl, cz.kappa, az), 1.5));
        // The weaker direction carries the axial term for the joint check of both moments.
        const double kappaMin = cz.kappa < cy.kappa ? cz.kappa : cy.kappa;
        const double u = absN / (npl * kappaMin) + d.FactorKY(k) * fabs(v.my) / (in.PlasticMomentY / 100)
                         + d.FactorKZ(k) * fabs(v.mz) / (in.PlasticMomentZ / 100);
        // One sum covers both directions; recordBucklingDirections relies on finding it in both
        // columns.
        d.BucklingUtilisation(k, 1) = d.BucklingUtilisation(k, 2) = u;
        const bool lost = r.lostMy || r.lostMz;
        if (lost)
            loseBuckling(d, k);
        d.LtbCheckApplies(k) = ltbApplies(d, in);
        if (d.LtbCheckApplies(k) && lost)
            d.LtbUnverifiable = true;
        else if (d.LtbCheckApplies(k) && takeLtbFactor(d, in, a, k)) {
            // A second factor for My with its own cap of 1.0, kept local so that FactorKY(k) still
            // holds the one used in the flexural check above.
            const double ay2 = std::min(0.15 * cz.lambda * d.MomentCoefficientBetaMy(k) - 0.15, 0.9);
            const double ky2 = std::min(1 - ay2 * axialShareOfFactor(absN, npl, cz.kappa, ay2), 1.0);
            d.LtbUtilisation(k) = absN / (npl * cz.kappa)
                                  + ky2 * fabs(v.my) / (in.PlasticMomentY * d.LtbKappaM(k) / 100)
                                  + d.FactorKZ(k) * fabs(v.mz) / (in.PlasticMomentZ / 100);
        }
    }
    // A direction whose factor was not formed in this call may still hold 0; it is stored as 1,
    // since the recording calls copy it for display.
    if (d.BucklingMomentFactorY(k) <= 0)
        d.BucklingMomentFactorY(k) = 1;
    if (d.BucklingMomentFactorZ(k) <= 0)
        d.BucklingMomentFactorZ(k) = 1;
}

bool isAccidental(const DesignInput& in, const ColumnAnalysis& a, int k)
{
    // A k of 0 or less means that no combination governed, so nothing can be accidental.
    if (k <= 0)
        return false;
    if (in.AccidentalSnow && (k == 11 || k == 12))
        return true;
    // The numbering shifts with the input: accidental snow takes 11 and 12, so the impact in y
    // sits at 13 and 14 with it and at 11 and 12 without. The impact in z is found from the end,
    // as the last two combinations.
    const int firstY = in.AccidentalSnow ? 13 : 11;
    if (in.ImpactLoadY != 0 && (k == firstY || k == firstY + 1))
        return true;
    return in.ImpactLoadZ != 0 && (k == a.CombinationCount - 1 || k == a.CombinationCount);
}

ResultLabel verdict(const char* text, double u, bool accidental)
{
    ResultLabel l;
    l.text = text;
    l.hasValue = true;
    // Only the displayed value goes through shownUtilisation; the tail and the red mark test u
    // itself. A utilisation of exactly 1 still passes.
    l.value = common::shownUtilisation(u);
    l.tail = u <= 1 ? " <= 1,00" : " > 1,00!!!";
    if (accidental)
        l.tail += " (außergew. LFK)";
    l.red = u > 1;
    return l;
}

ResultLabel plain(const char* text)
{
    ResultLabel l;
    l.text = text;
    return l;
}

// After the loop: the empty and required flags, the accidental ones and
// the three result lines.
// Whether loads were entered and which checks the combinations need.
void setLoadFlags(ColumnDesign& d, const ColumnAnalysis& a, int emptyCount)
{
    // A CombinationCount of 0 also counts as no loads, because the number of empty ones is then 0
    // too.
    d.NoLoadsEntered = emptyCount == a.CombinationCount;
    bool ltb = false, buckling = false;
    // Reads all slots, not just the checked ones, so the flags of unused slots have to be false
    // when the check starts.
    for (int k = 1; k <= kDesignSlots; ++k) {
        ltb = ltb || d.LtbCheckApplies(k);
        buckling = buckling || d.BucklingCheckApplies(k);
    }
    d.LtbCheckRequired = ltb;
    d.BucklingCheckRequired = buckling;
}

// Writes the result lines in rising priority: first the verdicts, then the texts for checks that
// could not be formed, then any refusal with its reason. Reversing this order would let a verdict
// cover a refusal.
void finish(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int emptyCount, bool fullCheck)
{
    setLoadFlags(d, a, emptyCount);
    // The three Combination fields are final only after the loop, so the accidental marks cannot
    // be formed earlier.
    d.StressAccidental = isAccidental(in, a, d.StressCombination);
    d.LtbAccidental = isAccidental(in, a, d.LtbCombination);
    d.BucklingAccidental = isAccidental(in, a, d.BucklingCombination);

    d.Labels = {};
    // Returns with the first two lines empty, so no utilisation of 0 is shown as a passed check.
    if (d.NoLoadsEntered) {
        d.Labels[2] = plain("Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!");
        return;
    }
    if (d.MaxStressUtilisation == kShearExceeded) {
        d.Labels[0] = plain(d.StressAccidental ? "Kombination aus Querkraft- und Normalkrafttragfähigkeit "
                                                 "überschritten! Anderes Profil wählen! (außergew. LFK)"
                                               : "Kombination aus Querkraft- und Normalkrafttragfähigkeit "
                                                 "überschritten! Anderes Profil wählen!");
        d.Labels[0].red = true;
    } else {
        d.Labels[0] = verdict("max. Ausnutzung aus Spannungen (e-p) = ", d.MaxStressUtilisation, d.StressAccidental);
    }
    d.Labels[1] = d.BucklingCheckRequired ? verdict("max. Ausnutzung für Biegeknicken = ", d.MaxBucklingUtilisation,
                                                    d.BucklingAccidental)
                                          : plain("Kein Nachweis für Biegeknicken erforderlich!");
    d.Labels[2] = d.LtbCheckRequired
                      ? verdict("max. Ausnutzung für Biegedrillknicken = ", d.MaxLtbUtilisation, d.LtbAccidental)
                      : plain("Kein Nachweis für Biegedrillknicken erforderlich!");
    // The maximum may come from combinations that could be checked, yet one that could not is
    // enough to withdraw the line.
    if (d.StressUnverifiable)
        d.Labels[0] = plain(kStressNotVerifiable);
    if (d.BucklingUnverifiable)
        d.Labels[1] = plain(kBucklingNotVerifiable);
    // Held columns pass fullCheck as false, as they have no lateral-torsional check to refuse.
    if (fullCheck && (d.LtbNotApplicable || d.LtbUnverifiable))
        d.Labels[2] = plain("Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! ");
    // A check the input cannot form names why.
    for (int check = 0; check < 3; ++check)
        if (const char* reason = checkRefusal(d, check))
            d.Labels[std::size_t(check)] = ResultLabel{refusedCheckText(check, reason), false, 0, {}, false};
}

// The case of each combination and whether it needs the buckling checks,
// formed from the loads alone, as the checks tell them: axis 0 for the full
// check (moments below 0,1 kNm count as none), 1 or 2 for a column held in
// one direction. Returns the number of empty combinations.
int setCasesFromLoads(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int axis)
{
    // Repeats the case rules of the two check loops without touching a resistance. A change to the
    // 0.1 kNm threshold or to a case there has to be made here as well, or the lines shown without
    // a profile will differ.
    int empty = 0;
    for (int k = 1; k <= combinationsToCheck(a); ++k) {
        Values v = designValues(a, k);
        if (axis == 0) {
            if (fabs(v.my) < 0.1)
                v.my = 0;
            if (fabs(v.mz) < 0.1)
                v.mz = 0;
        } else if (axis == 1) {
            v.mz = v.vy = 0;
        } else {
            v.my = v.vz = 0;
        }
        const bool hasMoment = v.my != 0 || v.mz != 0;
        if (v.n == 0 && !hasMoment && v.vy == 0 && v.vz == 0) {
            d.DesignCase(k) = 1;
            d.LtbCheckApplies(k) = d.BucklingCheckApplies(k) = false;
            ++empty;
        } else if (v.n > 0 && !hasMoment) {
            d.DesignCase(k) = 2;
            d.LtbCheckApplies(k) = d.BucklingCheckApplies(k) = false;
        } else if (hasMoment) {
            // N = −200 with a moment is case 5, N = 0 case 6 and N = 200 case 4; of these only
            // case 5 needs the buckling check.
            d.DesignCase(k) = v.n < 0 ? 5 : v.n == 0 ? 6 : 4;
            d.BucklingCheckApplies(k) = v.n < 0;
            d.LtbCheckApplies(k) = axis == 0 && v.my != 0 && ltbApplies(d, in);
        } else if (v.n < 0) {
            d.DesignCase(k) = 3;
            d.LtbCheckApplies(k) = false;
            d.BucklingCheckApplies(k) = true;
        }
    }
    return empty;
}

// Without a profile no ratio can be formed; whether loads were entered and
// which checks they need is still told, since the result buttons and the
// not-required lines hang on the loads alone.
bool refuseWithoutProfile(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int axis)
{
    if (profileUsable(in))
        return false;
    d.NoValidProfile = true;
    // The inner call runs first and fills the flags that setLoadFlags then gathers.
    setLoadFlags(d, a, setCasesFromLoads(d, in, a, axis));
    d.Labels = {};
    if (d.NoLoadsEntered) {
        d.Labels[2] = plain("Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!");
        return true;
    }
    d.Labels[0] = plain(kNoValidProfile);
    if (!d.BucklingCheckRequired)
        d.Labels[1] = plain("Kein Nachweis für Biegeknicken erforderlich!");
    if (!d.LtbCheckRequired)
        d.Labels[2] = plain("Kein Nachweis für Biegedrillknicken erforderlich!");
    // Written after the not-required line and so replaces it in the full check.
    if (axis == 0 && d.LtbNotApplicable)
        d.Labels[2] = plain("Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! ");
    // True tells the caller to stop: the lines are complete, and finish must not run over them.
    return true;
}

// The check of a column held in one direction: axis 1 bends about y only
// (held in y), axis 2 about z only (held in z).
void checkHeldColumn(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int axis)
{
    if (refuseWithoutProfile(d, in, a, axis))
        return;
    const int count = combinationsToCheck(a);
    int empty = 0;
    const bool aboutY = axis == 1;
    const double npl = in.PlasticNormalForce;
    const double kappa = aboutY ? d.ReductionFactorY : d.ReductionFactorZ;
    for (int k = 1; k <= count; ++k) {
        // Loads of the held direction are dropped before the case is chosen, so a combination with
        // nothing but such loads counts as empty.
        Values v = designValues(a, k);
        if (aboutY)
            v.mz = v.vy = 0;
        else
            v.my = v.vz = 0;
        const double m = aboutY ? v.my : v.mz, shear = aboutY ? v.vz : v.vy;
        const double absN = fabs(v.n);
        d.LtbCheckApplies(k) = false;
        double bu = 0;
        if (v.n == 0 && m == 0 && shear == 0) {
            d.DesignCase(k) = 1;
            ++empty;
        } else if (v.n > 0 && m == 0) {
            d.DesignCase(k) = 2;
            d.AxialRatio(k) = v.n / npl;
            d.StressUtilisation(k) = float(d.AxialRatio(k));
        } else if (v.n >= 0 && m != 0) {
            d.DesignCase(k) = v.n == 0 ? 6 : 4;
            d.BucklingCheckApplies(k) = false;
            // The last argument leaves the axial ratio at 0 in pure bending.
            const Ratios r = ratiosOf(d, in, k, v, v.n != 0);
            d.StressUtilisation(k) = stressOf(d, in, r, aboutY, !aboutY, fabs(v.my), absN);
        } else if (v.n < 0 && m != 0) {
            d.DesignCase(k) = 5;
            d.BucklingCheckApplies(k) = true;
            // Has to run before the reductions below, which read n and the shear ratio from it.
            const Ratios r = ratiosOf(d, in, k, v, true);
            d.StressUtilisation(k) = stressOf(d, in, r, aboutY, !aboutY, fabs(v.my), absN);
            const bool increased = r.n > 0.2 && in.IncreaseMplBy10Percent;
            const double v_ = aboutY ? r.vz : r.vy;
            const bool reduce = v_ > shearReductionLimit(aboutY);
            d.MplIncreased(k) = increased;
            d.NplReducedForShear(k) = d.MplReducedForShear(k) = reduce;
            const double beta = bucklingMomentFactor(d, in, a, k, axis, absN);
            const double dn = additionalTerm(absN, kappa, aboutY ? d.RelativeSlendernessY : d.RelativeSlendernessZ, npl);
            const Resistances res = reducedResistances(in, aboutY, r.n, v_, reduce, increased);
            // Axial term, moment term and Δn, with m, κ and βm all of the one free axis. The
            // resistance of m is already in kNm.
            bu = absN / (res.npl * kappa) + beta * fabs(m) / res.mpl + dn;
            // Only the ratios of the free axis count; a missing resistance about the other one
            // costs nothing here.
            if (aboutY ? r.lostMy || r.lostVz : r.lostMz || r.lostVy) {
                bu = 0;
                d.BucklingUnverifiable = true;
            }
            if (aboutY) {
                d.BucklingMomentFactorY(k) = beta;
                d.DeltaNY(k) = dn;
            } else {
                d.BucklingMomentFactorZ(k) = beta;
                d.DeltaNZ(k) = dn;
            }
        } else if (v.n < 0) {
            d.DesignCase(k) = 3;
            d.BucklingCheckApplies(k) = true;
            d.AxialRatio(k) = absN / npl;
            d.StressUtilisation(k) = float(d.AxialRatio(k));
            bu = absN / (npl * kappa);
        }
        // Held in y the utilisation about y sits in column 2, held in z the
        // one about z in column 1.
        d.BucklingUtilisation(k, aboutY ? 2 : 1) = bu;
        d.BucklingUtilisation(k, aboutY ? 1 : 2) = 0;

        recordStress(d, k, v);
        if (aboutY) {
            // A tie goes to the later combination, while the overall maximum further down keeps
            // the first.
            if (d.MaxBucklingUtilisationY <= bu) {
                d.MaxBucklingUtilisationY = bu;
                d.BucklingBetaY = d.BucklingMomentFactorY(k);
                d.BucklingDeltaY = d.DeltaNY(k);
                d.BucklingMomentY = v.my;
                d.BucklingNormalForceY = v.n;
                d.ShownFactorKY = d.FactorKY(k);
            }
        } else if (d.MaxBucklingUtilisationZ <= bu) {
            d.MaxBucklingUtilisationZ = bu;
            d.BucklingBetaZ = d.BucklingMomentFactorZ(k);
            d.BucklingDeltaZ = float(d.DeltaNZ(k));
            d.BucklingMomentZ = v.mz;
            d.BucklingNormalForceZ = v.n;
            d.ShownFactorKZ = d.FactorKZ(k);
        }
        if (d.MaxBucklingUtilisation < bu) {
            d.MaxBucklingUtilisation = bu;
            d.BucklingCombination = k;
        }
    }
    // The false keeps the lateral-torsional refusal out of the third line.
    finish(d, in, a, empty, false);
    d.LtbCheckRequired = false;
}

} // namespace

// Needs the reduction factors, slendernesses, buckling lengths and imperfection factors in d
// beforehand; the moment coefficients are formed here for each combination. Results gather in d
// over the loop, so it has to start with its maxima and flags cleared.
void CheckColumnDesign(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    if (refuseWithoutProfile(d, in, a, 0))
        return;
    const int count = combinationsToCheck(a);
    int empty = 0;
    const double npl = in.PlasticNormalForce;
    for (int k = 1; k <= count; ++k) {
        // These three come before the case selection because the k factors of compression with
        // bending read the coefficients of slot k.
        ComputeMomentFactorZeta(d, in, a, k);
        ComputeMomentCoefficientBetaMy(d, in, a, k);
        ComputeMomentCoefficientBetaMz(d, in, a, k);
        // recordBucklingDirections branches on this flag, so it is cleared here and set only where
        // both moments act in compression.
        d.BiaxialCompression(k) = false;
        Values v = designValues(a, k);
        // Moments this small are taken as none: N = −200 kN with My = 0.08 kNm becomes case 3,
        // centric compression, and not case 5.
        if (fabs(v.my) < 0.1)
            v.my = 0;
        if (fabs(v.mz) < 0.1)
            v.mz = 0;
        const bool hasMoment = v.my != 0 || v.mz != 0;
        const double absN = fabs(v.n);
        if (v.n == 0 && !hasMoment && v.vy == 0 && v.vz == 0) {
            d.DesignCase(k) = 1;
            d.LtbCheckApplies(k) = d.BucklingCheckApplies(k) = false;
            ++empty;
        } else if (v.n > 0 && !hasMoment) {
            d.DesignCase(k) = 2;
            d.LtbCheckApplies(k) = d.BucklingCheckApplies(k) = false;
            d.AxialRatio(k) = v.n / npl;
            d.StressUtilisation(k) = float(d.AxialRatio(k));
            recordStress(d, k, v);
            equaliseNormalForces(d);
        } else if (v.n >= 0 && hasMoment) {
            d.DesignCase(k) = v.n == 0 ? 6 : 4;
            d.BucklingCheckApplies(k) = false;
            // N is 0 or tension here, so only the stress and, for My, the lateral-torsional check
            // remain.
            const Ratios r = ratiosOf(d, in, k, v, v.n != 0);
            d.StressUtilisation(k) = stressOf(d, in, r, v.my != 0, v.mz != 0, fabs(v.my), absN);
            // Without buckling the utilisation is My over the reduced plastic moment alone: 100
            // kNm on 20000 kNcm with κM = 0.8 gives 100/160 = 0.625. The tension force is not
            // credited.
            if (v.my != 0) {
                d.LtbCheckApplies(k) = ltbApplies(d, in);
                if (d.LtbCheckApplies(k) && r.lostMy)
                    d.LtbUnverifiable = true;
                else if (d.LtbCheckApplies(k) && takeLtbFactor(d, in, a, k))
                    d.LtbUtilisation(k) = fabs(v.my) / (in.PlasticMomentY * d.LtbKappaM(k) / 100);
            } else {
                d.LtbCheckApplies(k) = false;
            }
            recordStress(d, k, v);
            equaliseNormalForces(d);
            recordLtb(d, k);
        } else if (v.n < 0 && hasMoment) {
            // Fills slot k before the recording calls below read it. equaliseNormalForces has to
            // follow the recording of the directions, whose normal forces it aligns.
            compressionWithBending(d, in, a, k, v);
            recordStress(d, k, v);
            recordBucklingDirections(d, k, v);
            equaliseNormalForces(d);
            recordOverallBuckling(d, k);
            recordLtb(d, k);
        } else if (v.n < 0) {
            d.DesignCase(k) = 3;
            d.LtbCheckApplies(k) = false;
            d.BucklingCheckApplies(k) = true;
            d.AxialRatio(k) = absN / npl;
            d.StressUtilisation(k) = float(d.AxialRatio(k));
            // Centric compression is checked about both axes on the full Npl: 400 kN on 1000 kN
            // with κy = 0.8 and κz = 0.5 gives 0.5 and 0.8, and recordOverallBuckling takes the
            // 0.8.
            d.BucklingUtilisation(k, 1) = absN / (npl * d.ReductionFactorY);
            d.BucklingUtilisation(k, 2) = absN / (npl * d.ReductionFactorZ);
            recordStress(d, k, v);
            recordCentricBuckling(d, k, v);
            recordOverallBuckling(d, k);
        }
    }
    finish(d, in, a, empty, true);
}

// Only My, Vz and N enter; Mz and Vy are dropped, and d.LtbCheckRequired ends as false.
void CheckColumnDesignHeldInY(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    checkHeldColumn(d, in, a, 1);
}

// The counterpart about z: only Mz, Vy and N enter, with the buckling values of the z axis.
void CheckColumnDesignHeldInZ(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    checkHeldColumn(d, in, a, 2);
}

} // namespace steelcolumn
