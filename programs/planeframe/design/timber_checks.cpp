/*
 * Checks timber bars for normal stress, shear and buckling, then combines the utilizations of
 * timber, steel and free sections into one value per point, bar and structure. CheckTimberStresses
 * and CheckTimberBuckling walk over combinations, bars and points, take the forces from the model
 * and raise maxima in the shared DesignState, so what stands there is an envelope over the
 * combinations. Both need kmod, characteristic strengths and section values per point to be in
 * DesignState already, and buckling also needs lengths and slendernesses. A check that lacks a
 * usable value marks the bar instead of writing a number. ComputeMaxUtilization reads the finished
 * envelopes and so has to come last.
 */
#include "programs/planeframe/design/timber_checks.h"

#include "programs/planeframe/model/material_classes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace planeframe {

namespace {

constexpr double kPi = 3.141592654;

// Reads 0 outside the table. A height of 0 then leads both size factor functions to 1, so a
// missing section changes no strength.
double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

// A result line of one slot and bar, points 0..300; reads 0 when the slot
// or bar lies outside the arrays.
// The lines hold doubles, the right normal force singles.
struct Line {
    // At most one of base and singles is set; with neither, the line reads 0 at each point.
    const double* base = nullptr;
    const float* singles = nullptr;
    // Distance in elements, not bytes, between neighbouring points of the same slot and bar.
    std::ptrdiff_t stride = 0;
    double operator()(int point) const
    {
        return base ? base[point * stride] : singles ? double(singles[point * stride]) : 0.0;
    }
};

Line lineOf(const Array<double, 3>& a, int slot, int bar)
{
    // Testing both end points once covers the points between them, so operator() can read without
    // a range check. The line keeps raw pointers into the array and must not outlive a
    // redimensioning of it.
    if (!a.inRange(slot, 0, bar) || !a.inRange(slot, ResultPoints, bar))
        return {};
    // The stride is measured from two addresses, so nothing here depends on which index of the
    // array runs fastest.
    return {&a(slot, 0, bar), nullptr, &a(slot, 1, bar) - &a(slot, 0, bar)};
}

Line lineOf(const Array<float, 3>& a, int slot, int bar)
{
    if (!a.inRange(slot, 0, bar) || !a.inRange(slot, ResultPoints, bar))
        return {};
    return {nullptr, &a(slot, 0, bar), &a(slot, 1, bar) - &a(slot, 0, bar)};
}

// Of the values just left and right of a point, the one of larger magnitude
// (the left one on a tie).
double governing(const Line& left, const Line& right, int point)
{
    const double l = left(point);
    const double r = right(point);
    // The sign is kept, because the edge stresses need it: 5 and -7 give -7, while 6 and -6 give
    // 6.
    return std::fabs(r) > std::fabs(l) ? r : l;
}

template <typename T>
double value(const Array<T, 3>& a, int slot, int point, int bar)
{
    return a.inRange(slot, point, bar) ? double(a(slot, point, bar)) : 0.0;
}

double pointX(const Model& m, int point, int bar)
{
    return m.BarPointX.inRange(point, bar) ? double(m.BarPointX(point, bar)) : 0.0;
}

// A design strength or section value a check can divide by: a negative one
// would give a negative utilisation, which reads as passed.
bool usable(double v)
{
    // A gamma,M of 0 makes a strength infinite or NaN; both are refused here along with 0 and
    // negative values.
    return std::isfinite(v) && v > 0.0;
}

// The shape number as stored; 0, no shape, for a value between two.
int shapeOf(const Model& m, int s)
{
    const double shape = row(m, s, CsSeries);
    // The limit of 100 keeps the conversion to int defined for huge or infinite values, and NaN
    // fails the first comparison. A stored 1.5 gives 0 and so matches no shape.
    return shape == std::trunc(shape) && std::fabs(shape) <= 100 ? int(shape) : 0;
}

// Section height [mm] for the size factors, 0 when the shape gives none.
double sizeFactorHeight(const Model& m, int s, bool glulam)
{
    // The table holds centimetres and the size factors want millimetres, hence the 10. Which row
    // holds the height depends on the shape.
    switch (shapeOf(m, s)) {
    case ShapeRectangle:
        return 10.0 * row(m, s, 14);
    case ShapeT:
    case ShapeU:
        return 10.0 * row(m, s, 16);
    case ShapeL:
        return 10.0 * row(m, s, 15);
    case ShapeBox:
    case ShapeI:
        return 10.0 * row(m, s, 17);
    case ShapeCircle:
    case ShapeRing:
        // Round sections get a height at which the factor is 1: 1000 lies above the 600 mm limit
        // for glulam, 200 below the 300 mm limit of the other function.
        return glulam ? 1000.0 : 200.0;
    default:
        return 0.0;
    }
}

bool isSoftwoodOrGlulam(double code)
{
    // Hardwood such as D30, code 18, falls between the two ranges and gets no increase of the
    // shear strength.
    return (code >= 6 && code <= 17) || (code >= 24 && code <= 31);
}

// The size factor k,h on the bending strength of a section, 1 where none applies.
double bendingSizeFactor(const Model& m, int s, double code)
{
    // Only a stored 2 counts as not turned; any other value, a missing one included, leaves the
    // factor at 1.
    const bool notTurned = row(m, s, CsOrientation) == 2.0;
    if (notTurned && code >= 24 && code <= 31 && m.GlulamBendingIncrease)
        return glulamHeightFactor(sizeFactorHeight(m, s, true));
    if (notTurned && (code == 32 || code == 43 || code == 44) && m.KertoBendingReduction)
        return kertoHeightFactor(sizeFactorHeight(m, s, false));
    return 1.0;
}

struct DesignStrengths {
    // Design values in kN/cm², matching stresses formed from kN and cm.
    double fm = 0, fc = 0, ft = 0;
    float fv = 0;
};

} // namespace

// Height in mm. The factor only raises the strength: 400 mm gives 1.5^0.14 = 1.05841, and below
// about 304 mm the cap of 1.1 takes over. An unknown height of 0 gives 1 and never reaches the
// division.
double glulamHeightFactor(double h)
{
    return h > 0.0 && h <= 600.0 ? std::min(std::pow(600.0 / h, 0.14), 1.1) : 1.0;
}

// The opposite direction to glulam: this factor only lowers the strength, and only above 300 mm.
// 600 mm gives 0.5^0.12 = 0.92019.
double kertoHeightFactor(double h)
{
    return h > 300.0 ? std::pow(300.0 / h, 0.12) : 1.0;
}

// Edge stresses are stored with their sign, while the utilizations add magnitudes. Locations and
// governing combinations change only when a bar's maximum strictly rises, so on a tie the earlier
// combination and the smaller point number stay.
void CheckTimberStresses(const Model& m, DesignState& d)
{
    const double gammaM = m.TimberGammaM;
    for (int k = 1; k <= m.LfkCount; ++k) {
        // Result slots hold the load cases first and the combinations after them: with 2 load
        // cases, combination 1 is slot 3.
        const int slot = m.LoadCaseCount + k;
        // In an accidental combination this factor cancels the division by gamma,M below: C24 at
        // kmod 0.9 gets fm,d 2.16 instead of 1.66154.
        const double a = m.LfkAccidental.inRange(k) && m.LfkAccidental(k) ? gammaM : 1.0;
        const double kmod = d.LfkKmod.inRange(k) ? double(d.LfkKmod(k)) : 0.0;
        for (int i = 1; i <= m.barCount(); ++i) {
            // The start section decides only material and size factor; areas and section moduli
            // come per point, so a haunch is followed along the bar.
            const int s = startSectionOf(m, i);
            const double code = materialCodeOf(m, s);
            if (s == 0 || !isTimberCode(code))
                continue;
            const auto design = [&](const Array<double, 1>& fk) {
                // The 10 turns N/mm² into kN/cm²: 24 * 0.9 / 1.3 / 10 = 1.66154. A missing
                // strength or kmod gives 0, which usable() refuses later.
                return (fk.inRange(i) ? fk(i) : 0.0) * kmod / gammaM * a / 10.0;
            };
            DesignStrengths f;
            f.fm = design(d.TimberBendingStrength);
            f.fc = design(d.TimberCompressionStrength);
            f.ft = design(d.TimberTensionStrength);
            f.fv = float(design(d.TimberShearStrength));
            f.fm *= bendingSizeFactor(m, s, code);
            // All three strengths must be usable, even where a point would need only one of them.
            const bool stressStrengths = usable(f.fm) && usable(f.fc) && usable(f.ft);
            const bool shearStrength = usable(f.fv);
            // A missing length reads 0, which leaves no inner zone and so no shear increase.
            const double length = m.BarLength.inRange(i) ? m.BarLength(i).num() : 0.0;
            const bool increase = m.ShearStrengthIncrease && isSoftwoodOrGlulam(code);
            const Line mL = lineOf(m.MomentLeft, slot, i), mR = lineOf(m.MomentRight, slot, i);
            const Line nL = lineOf(m.NormalLeft, slot, i), nR = lineOf(m.NormalRight, slot, i);
            const Line vL = lineOf(m.ShearLeft, slot, i), vR = lineOf(m.ShearRight, slot, i);

            // References into the bar's envelope: they carry the maxima of earlier combinations
            // into this one, and assigning to them writes the result.
            double& maxTop = d.MaxStressTop(i);
            double& maxTopX = d.MaxStressTopX(i);
            double& maxBottom = d.MaxStressBottom(i);
            double& maxBottomX = d.MaxStressBottomX(i);
            double& maxTau = d.MaxTau(i);
            double& maxTauX = d.MaxTauX(i);
            double& maxEta = d.MaxUtilizationStress(i);
            double& maxEtaTau = d.MaxUtilizationShear(i);
            for (int j = 0; j <= ResultPoints; ++j) {
                const double A = d.DesignSectionValues(DsArea, j, i);
                const double wo = d.DesignSectionValues(DsWo, j, i);
                const double wu = d.DesignSectionValues(DsWu, j, i);
                // M, N and V each choose their side separately, so at a jump they need not come
                // from the same side of the point.
                const double M = governing(mL, mR, j);
                const double N = governing(nL, nR, j);
                const double V = governing(vL, vR, j);
                // A section value not above 0 leaves a check unmade only where
                // the point's load needs it: A for N and V, Wo and Wu for M.
                const bool sectionForStress = (N == 0.0 || usable(A)) && (M == 0.0 || (usable(wo) && usable(wu)));
                const bool sectionForShear = V == 0.0 || usable(A);
                if (!sectionForStress)
                    d.StressNotCheckable(i) = true;
                if (!sectionForShear)
                    d.ShearNotCheckable(i) = true;
                const double x = pointX(m, j, i);
                // Without load the stress is 0 whatever the divisor is, which avoids 0 / 0 on an
                // unloaded bar with an empty section.
                const auto share = [](double load, double divisor) { return load == 0.0 ? 0.0 : load / divisor; };
                // Tension is positive and a positive moment compresses the top edge. The 100 turns
                // kNm into kNcm: 5 kNm on 666.67 cm³ gives -0.75, and -7 kNm gives +1.05.
                const double so = share(N, A) - share(100.0 * M, wo);
                const float su = float(share(N, A) + share(100.0 * M, wu));
                // Peak shear stress of a rectangle, 1.5 V / A: 20 kN on 200 cm² gives 0.15 kN/cm².
                const float tau = float(share(1.5 * std::fabs(V), A));

                double& top = d.StressTop(i, j);
                float& bottom = d.StressBottom(i, j);
                float& shear = d.ShearStress(i, j);
                // Here >= lets the later combination win on equal magnitude, while the bottom edge
                // below uses > and keeps the earlier one. With M 5 and then -5 kNm both edges end
                // at +0.75.
                if (sectionForStress && std::fabs(so) >= std::fabs(top))
                    top = so;
                if (sectionForStress && std::fabs(su) > std::fabs(bottom))
                    bottom = su;
                if (sectionForShear && tau > shear)
                    shear = tau;
                // Magnitudes are compared but the signed stress is stored, so a bar maximum can be
                // negative; the structure-wide maxima below hold magnitudes.
                if (std::fabs(top) > std::fabs(maxTop)) {
                    maxTop = top;
                    maxTopX = x;
                }
                if (std::fabs(bottom) > std::fabs(maxBottom)) {
                    maxBottom = bottom;
                    maxBottomX = x;
                }
                if (shear > maxTau) {
                    maxTau = shear;
                    maxTauX = x;
                }
                d.MaxStressBottomAll = std::max(d.MaxStressBottomAll, std::fabs(maxBottom));
                d.MaxStressTopAll = std::max(d.MaxStressTopAll, std::fabs(maxTop));
                d.MaxTauAll = std::max(d.MaxTauAll, maxTau);

                // Without a design strength only a point that carries load
                // leaves a check unmade.
                if (!stressStrengths && (N != 0.0 || M != 0.0))
                    d.StressNotCheckable(i) = true;
                if (!shearStrength && tau != 0.0f)
                    d.ShearNotCheckable(i) = true;
                if (stressStrengths && sectionForStress) {
                    // The larger moment of the two sides is taken without sign, so bending adds to
                    // the normal force at both edges, whichever edge it really relieves.
                    const double absM = std::max(std::fabs(mL(j)), std::fabs(mR(j)));
                    const double sN = share(N, A);
                    const double smo = share(100.0 * absM, wo);
                    const double smu = share(100.0 * absM, wu);
                    // The sign of N selects the strength. For M 10 kNm and N -50 kN on C24 10/20:
                    // 0.25 / 1.45385 + 1.5 / 1.66154 = 1.07474.
                    const double fN = sN < 0.0 ? f.fc : f.ft;
                    const double etaO = std::fabs(sN) / fN + smo / f.fm;
                    const double etaU = std::fabs(sN) / fN + smu / f.fm;
                    float& eta = d.UtilizationStress(i, j);
                    if (etaO > eta)
                        eta = float(etaO);
                    if (etaU > eta)
                        eta = float(etaU);
                    // eta may still stem from an earlier combination, but then it is already
                    // contained in maxEta. The condition therefore holds only when combination k
                    // itself raised the value, and k and kmod are recorded correctly.
                    if (eta > maxEta) {
                        maxEta = eta;
                        d.MaxUtilizationStressX(i) = x;
                        d.GoverningLfkStress(i) = k;
                        d.KmodStress(i) = float(kmod);
                    }
                    d.MaxUtilizationStressAll = std::max(d.MaxUtilizationStressAll, maxEta);
                }
                if (shearStrength && sectionForShear) {
                    // The 30 percent increase applies strictly more than 1.5 m from both ends. A 3
                    // m bar has no such point; at the middle of a 6 m bar, tau 0.15 against 1.3 *
                    // 0.13846 gives 0.83333.
                    const bool inner = increase && x > 1.5 && x < length - 1.5;
                    const double fv = inner ? double(f.fv) * 1.3 : double(f.fv);
                    const double etaTau = double(tau) / fv;
                    float& eta = d.UtilizationShear(i, j);
                    if (etaTau > eta)
                        eta = float(etaTau);
                    if (eta > maxEtaTau) {
                        maxEtaTau = eta;
                        d.MaxUtilizationShearX(i) = x;
                        d.GoverningLfkShear(i) = k;
                        d.KmodShear(i) = float(kmod);
                    }
                    d.MaxUtilizationShearAll = std::max(d.MaxUtilizationShearAll, maxEtaTau);
                }
            }
        }
    }
}

double timberBucklingFactor(double lambdaRel, double betaC)
{
    // For lambdaRel from 0 up and the two betaC values used here, k stays above lambdaRel, so the
    // root below is real. lambdaRel 1 with betaC 0.2 gives k 1.07 and kc 0.6893.
    const double k = 0.5 * (1.0 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
    // The formula reaches 1 at lambdaRel 0.3 and would exceed it below, hence the cap.
    return std::min(1.0 / (k + std::sqrt(k * k - lambdaRel * lambdaRel)), 1.0);
}

namespace {

// Permanent share gammaG NG / Nd of combination k in bar i: NG and Nd the
// larger end magnitudes of the normal force of the permanent loads and of the
// combination. NG takes load case 1 and every other permanent load case that
// the combination carries, so that permanent load split over several load
// cases is not left out; a term whose factors give 0 carries no load.
double permanentShare(const Model& m, int k, int i)
{
    const int slot = m.LoadCaseCount + k;
    const auto endMagnitude = [&](double n0, double n300) { return std::max(std::fabs(n0), std::fabs(n300)); };
    // Right of the first point and left of the last one are the values inside the bar.
    const double nd = endMagnitude(value(m.NormalRight, slot, 0, i), value(m.NormalLeft, slot, ResultPoints, i));
    if (nd == 0.0)
        return 0.0;
    // Load case 1 counts whether or not a term names it; the search below keeps it from being
    // added twice.
    std::vector<int> cases{1};
    const int terms = m.LfkTermCount.inRange(k) ? m.LfkTermCount(k) : 0;
    // The range test ends the loop at the end of the array should the term count be larger.
    for (int t = 1; t <= terms && m.LfkTerms.inRange(3, t, k); ++t) {
        // Row 1 of a term is its load case number, rows 2 and 3 are its two factors.
        if (m.LfkTerms(2, t, k) * m.LfkTerms(3, t, k) == 0.0)
            continue;
        const int lc = int(std::nearbyint(m.LfkTerms(1, t, k)));
        if (m.LoadCaseCategory.inRange(lc) && m.LoadCaseCategory(lc) == 1
            && std::find(cases.begin(), cases.end(), lc) == cases.end())
            cases.push_back(lc);
    }
    double g0 = 0.0, g300 = 0.0;
    for (const int lc : cases) {
        // Load cases are summed with their sign at each end before magnitudes are formed, so
        // permanent compression and tension offset each other.
        g0 += value(m.NormalRight, lc, 0, i);
        g300 += value(m.NormalLeft, lc, ResultPoints, i);
    }
    // Fixed by the kind of combination, not read from the term: NG 40 and Nd 58 give 1.35 * 40 /
    // 58 = 0.931 even if the term carries 1.0.
    const double gammaG = m.LfkAccidental.inRange(k) && m.LfkAccidental(k) ? 1.0 : 1.35;
    return gammaG * endMagnitude(g0, g300) / nd;
}

} // namespace

// Checks each compressed point with its own N and M against strengths reduced by the bar's kc. Y
// and Z are handled separately, and a length of 0 switches its direction off.
void CheckTimberBuckling(const Model& m, DesignState& d)
{
    const Bounds bars{1, m.barCount()};
    // The factors are written only when a utilization rises, so a bar in tension or without
    // buckling lengths keeps 0.
    d.TimberBucklingFactorY.redim(bars);
    d.TimberBucklingFactorZ.redim(bars);
    const double gammaM = m.TimberGammaM;
    const double kdef = m.ServiceClass == 1 ? 0.6 : m.ServiceClass == 2 ? 0.8 : 2.0;
    for (int k = 1; k <= m.LfkCount; ++k) {
        const int slot = m.LoadCaseCount + k;
        const double fA = m.LfkAccidental.inRange(k) && m.LfkAccidental(k) ? gammaM : 1.0;
        const double kmod = d.LfkKmod.inRange(k) ? double(d.LfkKmod(k)) : 0.0;
        for (int i = 1; i <= m.barCount(); ++i) {
            const int s = startSectionOf(m, i);
            const double code = materialCodeOf(m, s);
            if (s == 0 || !isTimberCode(code))
                continue;
            const double skY = d.BucklingLengthY.inRange(i) ? d.BucklingLengthY(i) : 0.0;
            const double skZ = d.BucklingLengthZ.inRange(i) ? d.BucklingLengthZ(i) : 0.0;
            if (skY == 0.0 && skZ == 0.0)
                continue;
            // Unlike in the stress check these reads have no range test: the strength arrays must
            // cover each timber bar that has a buckling length.
            const double fmk = d.TimberBendingStrength(i);
            const double fc0k = d.TimberCompressionStrength(i);
            // No size factor here: only the stress check applies k,h.
            const double fm = fmk * kmod / gammaM * fA / 10.0;
            const double fc = fc0k * kmod / gammaM * fA / 10.0;
            // E0,05 as a fraction of the mean modulus, 2/3 up to code 17 and 5/6 above: 11000
            // gives 7333, 13800 gives 11500 N/mm².
            const double e005 = double(d.TimberElasticModulus(i)) * (code <= 17 ? 2.0 / 3.0 : 5.0 / 6.0);
            if (!usable(fm) || !usable(fc) || !(e005 > 0.0)) {
                // Only a compressed point is checked, so only one leaves the check unmade.
                for (int j = 0; j <= ResultPoints; ++j)
                    if (std::min(value(m.NormalLeft, slot, j, i), value(m.NormalRight, slot, j, i)) < 0.0) {
                        // One compressed point is enough to mark the bar, so the search stops
                        // there.
                        MarkBucklingNotCheckable(d, i, skY != 0.0, skZ != 0.0);
                        break;
                    }
                continue;
            }
            const double share = permanentShare(m, k, i);
            // Creep needs a share strictly above 0.7 and service class 2 or 3. In class 2 the
            // factor is 1.8, which raises lambda,rel from 0.8851 to 1.1875. The share belongs to
            // one combination, so kc can differ between combinations.
            const double creep = m.BucklingCreep && (m.ServiceClass == 2 || m.ServiceClass == 3) && share > 0.7
                ? 1.0 + kdef
                : 1.0;
            const double betaC = code <= 23 ? 0.2 : 0.1;
            // Multiplying the strength by creep equals dividing the stiffness by it. The
            // characteristic strength is used, without kmod: 51.96 / pi * sqrt(21 / 7333) =
            // 0.8851.
            const double root = std::sqrt(fc0k * creep / e005);
            const double kcY = timberBucklingFactor(d.BucklingSlendernessY(i) / kPi * root, betaC);
            const float kcZ = float(timberBucklingFactor(double(d.BucklingSlendernessZ(i)) / kPi * root, betaC));
            // Bending in the plane while buckling out of it: km 0.7 for rectangles.
            const double km = shapeOf(m, s) == ShapeRectangle ? 0.7 : 1.0;
            const Line mL = lineOf(m.MomentLeft, slot, i), mR = lineOf(m.MomentRight, slot, i);
            const Line nL = lineOf(m.NormalLeft, slot, i), nR = lineOf(m.NormalRight, slot, i);

            for (int j = 0; j <= ResultPoints; ++j) {
                // The more compressed side counts here, not the larger magnitude: with -5 left and
                // +40 right the point is still checked with -5.
                const double N = std::min(nL(j), nR(j));
                if (!(N < 0.0))
                    continue;
                const double A = d.DesignSectionValues(DsArea, j, i);
                const double wo = d.DesignSectionValues(DsWo, j, i);
                const double wu = d.DesignSectionValues(DsWu, j, i);
                const double absM = std::max(std::fabs(mL(j)), std::fabs(mR(j)));
                // Wo and Wu enter only with a moment.
                if (!usable(A) || (absM != 0.0 && (!usable(wo) || !usable(wu)))) {
                    // Only this point is passed over; the others are still checked, so a marked
                    // bar can also carry a utilization.
                    MarkBucklingNotCheckable(d, i, skY != 0.0, skZ != 0.0);
                    continue;
                }
                const double sc = std::fabs(N) / A;
                const double smo = absM == 0.0 ? 0.0 : 100.0 * absM / wo;
                const double smu = absM == 0.0 ? 0.0 : 100.0 * absM / wu;
                double etaYo = 0, etaYu = 0, etaZ = 0;
                if (skY != 0.0) {
                    // For sigma,m 0.75 and sigma,c 0.25 on C24: 0.75 / 1.66154 + 0.25 / (0.7717 *
                    // 1.45385) = 0.6742.
                    etaYo = smo / fm + sc / (kcY * fc);
                    etaYu = smu / fm + sc / (kcY * fc);
                }
                if (skZ != 0.0)
                    etaZ = sc / (double(kcZ) * fc) + km * std::max(smo, smu) / fm;
                for (const double eta : {etaYo, etaYu})
                    if (eta > d.UtilizationBucklingY(i)) {
                        // kc is stored together with the utilization it produced, so the pair
                        // belongs to the same combination.
                        d.UtilizationBucklingY(i) = eta;
                        d.TimberBucklingFactorY(i) = kcY;
                    }
                if (etaZ > d.UtilizationBucklingZ(i)) {
                    d.UtilizationBucklingZ(i) = float(etaZ);
                    d.TimberBucklingFactorZ(i) = kcZ;
                }
                if (d.UtilizationBucklingY(i) > d.MaxUtilizationBuckling(i))
                    d.MaxUtilizationBuckling(i) = float(d.UtilizationBucklingY(i));
                if (d.UtilizationBucklingZ(i) > d.MaxUtilizationBuckling(i))
                    d.MaxUtilizationBuckling(i) = d.UtilizationBucklingZ(i);
                d.MaxUtilizationBucklingAll = std::max(d.MaxUtilizationBucklingAll, double(d.MaxUtilizationBuckling(i)));
            }
        }
    }
}

// A bar that none of the passes below picks, such as concrete, is left untouched. The point value
// is assigned, not raised, so a second pass over the same bar would replace it.
void ComputeMaxUtilization(const Model& m, DesignState& d)
{
    // The first candidate, then each later one that is strictly larger.
    const auto largest = [](std::initializer_list<double> candidates) {
        double u = *candidates.begin();
        for (const double c : candidates)
            if (c > u)
                u = c;
        return u;
    };
    const auto runBar = [&](int i, int branch) {
        for (int j = 0; j <= ResultPoints; ++j) {
            // Buckling is one value for the whole bar and competes at each point. Where it
            // governs, the maximum is therefore reported at the first point.
            const double b = d.MaxUtilizationBuckling(i);
            double u = 0;
            switch (branch) {
            case 0: // timber and free sections
                u = largest({b, double(d.UtilizationStress(i, j)), double(d.UtilizationShear(i, j))});
                break;
            case 1: // steel elastic-elastic
                u = largest({b, double(d.UtilizationStress(i, j)), double(d.UtilizationShear(i, j)),
                                  double(d.UtilizationEquivalent(i, j)), d.UtilizationWebSlenderness(i, j),
                                  double(d.UtilizationFlangeSlenderness(i, j))});
                break;
            default: // steel elastic-plastic
                u = largest({b, d.UtilizationNpl(i, j), d.UtilizationMpl(i, j), d.UtilizationVpl(i, j),
                                  double(d.UtilizationInteraction(i, j)), d.UtilizationWebSlenderness(i, j),
                                  double(d.UtilizationFlangeSlenderness(i, j))});
                break;
            }
            d.MaxUtilizationPerPoint(i, j) = u;
            if (d.MaxUtilizationBar(i) < u) {
                d.MaxUtilizationBar(i) = u;
                d.MaxUtilizationBarX(i) = float(pointX(m, j, i));
            }
            if (d.MaxUtilizationAll < d.MaxUtilizationBar(i))
                d.MaxUtilizationAll = float(d.MaxUtilizationBar(i));
        }
    };
    // A bar without an entry reads 0 and so falls to the elastic-plastic pass.
    const auto method = [&](int i) { return m.SteelDesignMethod.inRange(i) ? m.SteelDesignMethod(i) : Int16(0); };
    const int bars = m.barCount();
    // The bar counts gate the passes and must be up to date: with a count of 0, bars of that kind
    // get no maximum.
    if (m.TimberBarCount > 0)
        for (int i = 1; i <= bars; ++i)
            if (isTimberCode(materialCodeOf(m, startSectionOf(m, i))))
                runBar(i, 0);
    if (m.SteelBarCount > 0) {
        for (int i = 1; i <= bars; ++i) {
            const int s = startSectionOf(m, i);
            if (s != 0 && countsAsSteel(m, s) && method(i) == 1)
                runBar(i, 1);
        }
        // Every other method value is elastic-plastic; marked free sections always run e-e.
        for (int i = 1; i <= bars; ++i) {
            const int s = startSectionOf(m, i);
            if (hasSteelDesignCode(m, s) && method(i) != 1)
                runBar(i, 2);
        }
    }
    if (m.FreeSectionBarCount >= 1)
        for (int i = 1; i <= bars; ++i) {
            const int s = startSectionOf(m, i);
            // Leaves out free sections that count as steel; running them here would replace their
            // point values with fewer candidates.
            if (materialCodeOf(m, s) == FreeSectionCode && !countsAsSteel(m, s))
                runBar(i, 0);
        }
}

} // namespace planeframe
