/*
 * Runs the design of the timber beam and holds the bending and shear checks with their shared
 * factors and texts. DesignTimberBeam computes the section values, clears the old results, fetches
 * kmod and then calls the checks, which pass data on through m.Design. Bending and shear go
 * through the numbered load combinations, take kmod and gammaM for each, and keep the one with the
 * largest utilization. Input that would leave nothing to compare is reported as not possible,
 * since an eta of 0 would read as passed. The bearing, fire and deflection checks follow in that
 * order.
 */
#include "programs/timberbeam/design/checks.h"
#include "programs/timberbeam/design/check_support.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace timberbeam {

using common::Bounds;

// Zero, negative and NaN values are shown as 0; anything else goes to two digits in the Cut mode.
double shownCutUtilisation(double eta)
{
    if (!(eta > 0))
        return 0;
    return common::shownUtilisation(eta, 2, common::PassingDigits::Cut);
}

// Judges the unrounded value, so 1.0004 gets the failing text even where the shown digits would
// read 1.00.
QString verdictText(double eta)
{
    if (eta > 1)
        return QStringLiteral(" > 1,00 !!!");
    if (eta == 1)
        return QStringLiteral(" = 1,00");
    return QStringLiteral(" < 1,00");
}

// Gives no value for an unusable service class or for OSB in class 3, and callers must then report
// that no check is possible. The tables are indexed by load duration 1 to 4, with index 0 unused;
// any other duration counts as 4. OSB in class 2 with duration 2 gives 0.3 permanent, 0.55 imposed
// and 0.7 wind.
std::optional<KmodValues> kmodValues(const Model& m)
{
    const int duration = m.LoadDurationClass >= 1 && m.LoadDurationClass <= 3 ? m.LoadDurationClass : 4;
    // Above 1000 m snow takes the lower factor, which equals the imposed value for duration 2 in
    // the same table.
    const bool high = m.SiteAltitude > 1000;
    const int nkl = m.serviceClass();
    if (nkl == 0)
        return std::nullopt;
    KmodValues k;
    if (!m.OsbFactors) {
        if (nkl == 3) {
            static constexpr double imposed[5] = {0, 0.55, 0.65, 0.7, 0.9};
            k = {0.5, imposed[duration], high ? 0.65 : 0.7, 0.7};
        } else {
            static constexpr double imposed[5] = {0, 0.7, 0.8, 0.9, 1.1};
            k = {0.6, imposed[duration], high ? 0.8 : 0.9, 0.9};
        }
    } else if (nkl == 1) {
        static constexpr double imposed[5] = {0, 0.5, 0.7, 0.9, 1.1};
        k = {0.4, imposed[duration], high ? 0.7 : 0.9, 0.9};
    } else if (nkl == 2) {
        static constexpr double imposed[5] = {0, 0.4, 0.55, 0.7, 0.9};
        k = {0.3, imposed[duration], high ? 0.55 : 0.7, 0.7};
    } else {
        return std::nullopt;
    }
    return k;
}

// Prints a whole number without decimals and keeps the decimals of an entry such as 2.5, so the
// user sees what was entered.
QString noKmodReason(const Model& m)
{
    const double v = m.ServiceClass;
    const QString nkl = QStringLiteral("NKL ")
        + (v == std::floor(v) ? QString::number(v, 'f', 0) : platform::formatNumber(v, "0.0##"));
    return m.OsbFactors && m.serviceClass() == 3 ? QStringLiteral("OSB in ") + nkl : nkl;
}

// The action with the largest kmod in a combination decides, but an action that is not present
// must not raise it. Combination 5 with permanent 0.6, imposed 0.8 and wind 0.9 gives 0.8 if the
// beam has no wind loads. Combination 10 falls to the default and keeps the permanent value.
double combinationKmod(const Model& m, const KmodValues& k, int c)
{
    // Which of Q, S, W enter combination c with a factor above 0: snow
    // stays out of 2 and 5 when it counts only as accidental action, wind
    // has psi2 = 0 and enters 7 and 9 with nothing.
    const bool snowFundamental = !m.SnowExceptionalOnly;
    bool q = false, s = false, w = false;
    switch (c) {
    case 1:
    case 4: q = true; break;
    case 2: s = snowFundamental; break;
    case 3: w = true; break;
    case 5: q = true, s = snowFundamental, w = true; break;
    // Snow is the accidental action from here to 9, so it counts whether or not it is exceptional
    // only.
    case 6: s = true; break;
    case 7:
    case 9: q = true, s = true; break;
    case 8: q = s = w = true; break;
    default: break;
    }
    double v = k.permanent;
    if (q && m.HasImposedOrOtherLoads && k.imposed > v)
        v = k.imposed;
    if (s && m.HasSnowLoads && k.snow > v)
        v = k.snow;
    if (w && m.HasWindLoads && k.wind > v)
        v = k.wind;
    return v;
}

// DIN 1052: 1.3 in the fundamental combinations, 1.0 in the accidental ones
// (6 to 9), whatever the input box holds.
double combinationGammaM(const Model&, int c)
{
    return c >= 6 && c <= 9 ? 1.0 : 1.3;
}

// Returns the reason as text, or nullptr if tilting is not checked, cannot occur or can be
// calculated. Its limit must match the one in tiltingFactor, which returns 1 for unusable moduli
// and relies on this test to catch them.
const char* tiltingNotPossible(const Model& m, double b, double h)
{
    if (!m.LateralBucklingCheckOn)
        return nullptr;
    // Section sizes come in cm and the buckling length is in m. For b = 12 and h = 24 the limit is
    // 140 * 0.0144 / 0.24 = 8.4 m.
    const double lef = m.LateralBucklingLength, hm = h / 100, bm = b / 100;
    // A beam short enough never tilts, whatever the moduli.
    if (!(bm > 0) || !(lef >= 0) || !(hm >= 0) || lef <= 140 * bm * bm / hm)
        return nullptr;
    // Two negative moduli would even give a positive product.
    return !(m.ElasticModulus05 > 0) ? "E0,05 <= 0" : !(m.ShearModulus05 > 0) ? "G05 <= 0" : nullptr;
}

// Returns the factor on the bending strength, 1 meaning no reduction. The slenderness is written
// only once it can be calculated, so the caller has to preset it.
double tiltingFactor(const Model& m, double b, double h, double* slenderness)
{
    if (!m.LateralBucklingCheckOn)
        return 1;
    double c = isGlulam(m) ? 1.0 : 1.4;
    // The deformation factor comes from m.Results and must be set before the design starts.
    if (m.serviceClass() == 2 || m.serviceClass() == 3)
        c /= 1 + m.Results.DeformationFactor;
    const double lef = m.LateralBucklingLength, hm = h / 100, bm = b / 100;
    const double root = std::sqrt(c * m.ElasticModulus05 * m.ShearModulus05);
    // A negative product of the moduli makes root NaN, which these negated comparisons catch as
    // well.
    if (!(bm > 0) || !(root > 0) || !(lef >= 0) || !(hm >= 0))
        return 1;
    const double lambda = std::sqrt(lef * hm / (bm * bm)) * std::sqrt(m.BendingStrength / (kPi * root));
    if (slenderness)
        *slenderness = lambda;
    // The slenderness is already stored here, so a short beam still reports it although its factor
    // is 1.
    if (lef <= 140 * bm * bm / hm)
        return 1;
    if (lambda <= 0.75)
        return 1;
    // The branches nearly meet at their limits: 0.9975 against 1 at 0.75, and 0.51 on both sides
    // of 1.4. A slenderness of 1 gives 0.81, one of 2 gives 0.25.
    if (lambda <= 1.4)
        return 1.56 - 0.75 * lambda;
    return 1 / (lambda * lambda);
}

// Only the pointer for the matching material is written, so callers preset both values to 1.
double sizeFactor(const Model& m, double h, double* glulam, double* kerto)
{
    const double mm = h * 10;
    if (isKerto(m)) {
        // Kerto loses strength above 300 mm: 400 mm gives 0.75^0.12 = 0.966.
        const double kh = m.KertoFmReduction && mm > 300 ? std::pow(300 / mm, 0.12) : 1.0;
        if (kerto)
            *kerto = kh;
        return kh;
    }
    if (isGlulam(m)) {
        // Glulam gains strength below 600 mm, by at most 10 percent: 400 mm gives 1.058, while 240
        // mm would give 1.137 and is held at 1.1. The test mm > 0 keeps the division valid.
        const double kh = m.GlulamFmIncrease && mm > 0 && mm <= 600 ? std::min(std::pow(600 / mm, 0.14), 1.1) : 1.0;
        if (glulam)
            *glulam = kh;
        return kh;
    }
    return 1;
}

// The numbering has to agree with combinationKmod and combinationGammaM, as the governing
// combination is stored as a number.
void FormCombinationTexts(Model& m)
{
    // Exceptional snow is left out of the fundamental combinations 2 and 5 but still appears from
    // 6 to 9.
    const bool q = m.HasImposedOrOtherLoads, s = m.HasSnowLoads && !m.SnowExceptionalOnly, w = m.HasWindLoads;
    const QString g = QStringLiteral("1,35*g");
    Array<QString, 1>& t = m.CombinationTexts;
    t.redim(Bounds{1, CombinationCount});
    t(1) = q ? g + QStringLiteral(" + 1,50*q") : g;
    t(2) = s ? g + QStringLiteral(" + 1,50*s") : g;
    t(3) = w ? g + QStringLiteral(" + 1,50*w") : g;
    t(4) = q ? g + QStringLiteral(" + 1,50*qs") : g;
    t(5) = g;
    if (q)
        t(5) += QStringLiteral(" + 1,35*q + 1,35*qs");
    if (s)
        t(5) += QStringLiteral(" + 1,35*s");
    if (w)
        t(5) += QStringLiteral(" + 1,35*w");
    t(6) = m.SnowExceptionalOnly ? QStringLiteral("g + s") : QStringLiteral("g + 2,3*s");
    // The row is the leading action and the columns are q, w and qs, so Psi,1 stands on the
    // diagonal. The flag q covers both q and qs.
    const char* lead[3][3] = {{" + Psi,1*q", " + Psi,2*w", " + Psi,2*qs"},
                              {" + Psi,2*q", " + Psi,1*w", " + Psi,2*qs"},
                              {" + Psi,2*q", " + Psi,2*w", " + Psi,1*qs"}};
    for (int c = 7; c <= 9; ++c) {
        t(c) = t(6);
        if (q)
            t(c) += QString::fromLatin1(lead[c - 7][0]);
        if (w)
            t(c) += QString::fromLatin1(lead[c - 7][1]);
        if (q)
            t(c) += QString::fromLatin1(lead[c - 7][2]);
    }
    t(10) = g;
}

namespace {

// Takes the magnitude, so the shares of both axes add up whatever their signs; a missing entry
// counts as 0.
double at(const Array<double, 3>& a, int c, int i, int j)
{
    return a.inRange(c, i, j) ? std::abs(a(c, i, j)) : 0.0;
}

// The forces of the combination with the largest utilization of one case
// so far.
void keepIfLarger(double eta, double& best, double& first, double firstValue, double& second, double secondValue)
{
    // On a tie the earlier combination stays, and as best starts at 0 an unloaded beam stores
    // nothing.
    if (eta > best) {
        best = eta;
        first = firstValue;
        second = secondValue;
    }
}

// Tests two pairs per combination: A is the largest My with its Mz, B the largest Mz with its My.
// It expects section values, tilting factor and biaxial factor in m.Design and the governing
// values already cleared.
void checkBending(Model& m, const KmodValues& kv)
{
    DesignResults& d = m.Design;
    const auto& M = m.Results.GoverningCombinationMoments;
    const double Wy = d.SectionWy, Wz = d.SectionWz, fm = m.BendingStrength / 10;
    d.GlulamSizeFactor = d.KertoSizeFactor = 1;
    const double kh = sizeFactor(m, m.SectionHeight, &d.GlulamSizeFactor, &d.KertoSizeFactor);
    const double km = d.BiaxialBendingFactor, kcrit = d.TiltingFactor;
    d.EtaBending = 0;
    // A strength not above 0 would drop every combination and show eta 0 as
    // passed.
    d.BendingNotPossible = !(fm > 0);
    d.BendingNotPossibleText = kBendingNotPossible;
    // A bad section size replaces the strength message as the more basic reason.
    if (const QString why = sectionNotPossible(m, false); !why.isEmpty()) {
        d.BendingNotPossible = true;
        d.BendingNotPossibleText = QStringLiteral("Biegung: kein Nachweis möglich (") + why + QStringLiteral(") !");
    }
    // Without the moduli for tilting, kcrit 1 would pass a beam that tilts.
    if (const char* tilt = d.BendingNotPossible ? nullptr : tiltingNotPossible(m, m.SectionWidth, m.SectionHeight)) {
        d.BendingNotPossible = true;
        d.BendingNotPossibleText =
            QStringLiteral("Biegung: kein Nachweis möglich (") + QString::fromLatin1(tilt) + QStringLiteral(") !");
    }
    if (d.BendingNotPossible)
        return;
    double bestA = 0, bestB = 0;
    for (int c = 1; c <= CombinationCount; ++c) {
        const double kmod = combinationKmod(m, kv, c), gm = combinationGammaM(m, c);
        // Overwritten in every pass; the value belonging to the result is GoverningKmodBending.
        d.KmodBending = kmod;
        // Size and tilting factor apply to bending about y alone.
        const double fy = kh * fm * kmod * kcrit / gm, fz = fm * kmod / gm;
        if (!(Wy > 0) || !(Wz > 0) || !(fy > 0) || !(fz > 0))
            continue;
        // The 100 turns kNm into kNcm, so stresses are in kN/cm² like fm. With b = 12, h = 24 and
        // My = 10, Wy is 1152 and the stress 0.868; fy = 2.4 * 0.8 / 1.3 = 1.477 then gives 0.59.
        const double sAy = 100 * at(M, c, 1, 1) / Wy, sAz = 100 * at(M, c, 2, 1) / Wz;
        const double sBy = 100 * at(M, c, 2, 2) / Wy, sBz = 100 * at(M, c, 1, 2) / Wz;
        // The reduction km goes to the accompanying moment, never to the leading one.
        const double etaA = sAy / fy + km * sAz / fz, etaB = km * sBy / fy + sBz / fz;
        keepIfLarger(etaA, bestA, d.BendingMyOfMaxMy, at(M, c, 1, 1), d.BendingMzOfMaxMy, at(M, c, 2, 1));
        keepIfLarger(etaB, bestB, d.BendingMyOfMaxMz, at(M, c, 2, 2), d.BendingMzOfMaxMz, at(M, c, 1, 2));
        const bool a = etaA > etaB;
        const double eta = a ? etaA : etaB;
        if (eta > d.EtaBending) {
            d.EtaBending = eta;
            d.GoverningKmodBending = kmod;
            d.GoverningBendingCombination = c;
            // Stored in N/mm², hence the 10.
            d.BendingStressY = 10 * (a ? sAy : sBy);
            d.BendingStressZ = 10 * (a ? sAz : sBz);
        }
    }
    // Combinations 6 to 9 are the accidental ones; a governing number of 0, when nothing was
    // loaded, gives false.
    d.BendingAccidental = d.GoverningBendingCombination > 5 && d.GoverningBendingCombination != 10;
}

// Works like checkBending, with A for the largest Vz and B for the largest Vy, each with the other
// force that goes with it.
void checkShear(Model& m, const KmodValues& kv)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const auto& V = r.GoverningShearForces;
    const double A = d.SectionArea, fv = m.ShearStrength / 10;
    // The higher strength of 1.3 needs the option, a suitable material and, per direction, the
    // flag set by the analysis.
    const bool increase = m.ShearIncrease && (isSoftwood(m) || isGlulam(m));
    const double fA = increase && r.ShearCheckBeyond150Vz ? 1.3 : 1.0;
    const double fB = increase && r.ShearCheckBeyond150Vy ? 1.3 : 1.0;
    // Peak stress of a rectangular section, 1.5 times the average.
    const auto tau = [A](double v) { return 1.5 * v / A; };
    const bool both = m.LoadsOnBothAxes;
    d.EtaShear = 0;
    // As with bending: no combination would count and eta 0 would pass.
    d.ShearNotPossible = !(fv > 0);
    d.ShearNotPossibleText = kShearNotPossible;
    if (const QString why = areaNotPossible(m); !why.isEmpty()) {
        d.ShearNotPossible = true;
        d.ShearNotPossibleText
            = QStringLiteral("Schub (Querkraft): kein Nachweis möglich (") + why + QStringLiteral(") !");
    }
    if (d.ShearNotPossible)
        return;
    double bestA = 0, bestB = 0;
    for (int c = 1; c <= CombinationCount; ++c) {
        const double kmod = combinationKmod(m, kv, c), gm = combinationGammaM(m, c);
        d.KmodShear = kmod;
        const double fdA = fv * kmod * fA / gm, fdB = fv * kmod * fB / gm;
        if (!(A > 0) || !(fdA > 0) || !(fdB > 0))
            continue;
        const double tA1 = tau(at(V, c, 1, 1)), tA2 = tau(at(V, c, 2, 1));
        const double tB1 = tau(at(V, c, 1, 2)), tB2 = tau(at(V, c, 2, 2));
        double etaA, etaB;
        if (!both) {
            etaA = tA1 / fdA;
            etaB = tB1 / fdB;
        } else {
            const double ra = tA1 / fdA, rb = tA2 / fdA, sa = tB1 / fdB, sb = tB2 / fdB;
            // Below 1 the sum of squares can be smaller than a single ratio: 0.8 and 0.3 give
            // 0.73, so 0.8 has to count. With 0.9 and 0.6 the sum 1.17 governs.
            etaA = std::max({ra * ra + rb * rb, ra, rb});
            etaB = std::max({sa * sa + sb * sb, sa, sb});
        }
        keepIfLarger(etaA, bestA, d.ShearVzOfMaxVz, at(V, c, 1, 1), d.ShearVyOfMaxVz, at(V, c, 2, 1));
        keepIfLarger(etaB, bestB, d.ShearVzOfMaxVy, at(V, c, 2, 2), d.ShearVyOfMaxVy, at(V, c, 1, 2));
        const bool a = etaA > etaB;
        const double eta = a ? etaA : etaB;
        if (eta > d.EtaShear) {
            d.EtaShear = eta;
            d.GoverningKmodShear = kmod;
            d.GoverningShearCombination = c;
            // With loads on one axis the stress of the other direction is shown as 0.
            if (!both) {
                d.ShearStressZ = a ? 10 * tA1 : 0;
                d.ShearStressY = a ? 0 : 10 * tB1;
            } else {
                d.ShearStressZ = 10 * (a ? tA1 : tB2);
                d.ShearStressY = 10 * (a ? tA2 : tB1);
            }
        }
    }
    const int g = d.GoverningShearCombination;
    // The reduced point load matters to the output only if the governing combination used it.
    if (r.ReducedPointLoadUsed.inRange(g) && r.ReducedPointLoadUsed(g) != 0)
        m.Results.ShearWithReducedPointLoad = true;
    d.ShearAccidental = !(g < 6 || g == 10);
}

} // namespace

// Returns the first reason found, or an empty text if the section is usable. Only checks that
// divide by MaterialFactor pass gammaM as true; bending and shear take theirs from
// combinationGammaM.
QString sectionNotPossible(const Model& m, bool gammaM)
{
    if (!(m.SectionWidth > 0))
        return QStringLiteral("b <= 0");
    if (!(m.SectionHeight > 0))
        return QStringLiteral("h <= 0");
    if (gammaM && !(m.MaterialFactor > 0))
        return QStringLiteral("gammaM <= 0");
    return QString();
}

// Shear depends on the area alone, so the product is tested and the text comes from
// sectionNotPossible.
QString areaNotPossible(const Model& m)
{
    return m.SectionWidth * m.SectionHeight > 0 ? QString() : sectionNotPossible(m, false);
}

// Needs finished analysis results in m.Results. The order matters: the checks read section values
// and factors from m.Design that are set here first.
void DesignTimberBeam(Model& m)
{
    DesignResults& d = m.Design;
    const double b = m.SectionWidth, h = m.SectionHeight;
    d.SectionIy = b * h * h * h / 12;
    d.SectionIz = h * b * b * b / 12;
    d.SectionWy = b * h * h / 6;
    d.SectionWz = h * b * b / 6;
    d.SectionArea = b * h;
    FormCombinationTexts(m);
    // Cleared up front because the checks may return early or never run, and values of an earlier
    // run would otherwise remain.
    d.EtaBending = d.EtaShear = 0;
    d.GoverningBendingCombination = d.GoverningShearCombination = 0;
    d.GoverningKmodBending = d.GoverningKmodShear = 0;
    d.BendingMyOfMaxMy = d.BendingMzOfMaxMy = d.BendingMzOfMaxMz = d.BendingMyOfMaxMz = 0;
    d.ShearVzOfMaxVz = d.ShearVyOfMaxVz = d.ShearVyOfMaxVy = d.ShearVzOfMaxVy = 0;
    d.BendingStressY = d.BendingStressZ = d.ShearStressZ = d.ShearStressY = 0;
    // A slender section gets no reduction: 10 x 45 has h / b = 4.5 and takes 1.0, 12 x 24 takes
    // 0.7.
    d.BiaxialBendingFactor = b > 0 && h / b > 4 ? 1.0 : 0.7;
    d.TiltingSlenderness = 0;
    d.TiltingFactor = tiltingFactor(m, b, h, &d.TiltingSlenderness);

    const std::optional<KmodValues> kv = kmodValues(m);
    if (kv) {
        d.KmodPermanent = kv->permanent;
        d.KmodImposed = kv->imposed;
        d.KmodSnow = kv->snow;
        d.KmodWind = kv->wind;
        checkBending(m, *kv);
        checkShear(m, *kv);
        const QString tilt = m.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString();
        d.Lines[1] = d.BendingNotPossible
            ? ResultLine{d.BendingNotPossibleText, true}
            : ResultLine{QStringLiteral("Biegung:  eta = ") + shownText(shownCutUtilisation(d.EtaBending))
                             + verdictText(d.EtaBending) + tilt,
                         d.EtaBending > 1};
        // Shear is shown with the default rounding, not the cut one used for bending.
        d.Lines[2] = d.ShearNotPossible
            ? ResultLine{d.ShearNotPossibleText, true}
            : ResultLine{QStringLiteral("Schub (Querkraft):  eta = ")
                             + shownText(common::shownUtilisation(d.EtaShear)) + verdictText(d.EtaShear),
                         d.EtaShear > 1};
    } else {
        // No kmod for this service class: no numbers at all.
        const QString reason = QStringLiteral(" kein Nachweis möglich (") + noKmodReason(m) + QStringLiteral(") !");
        // Both flags are set here because the two checks that normally set them are skipped.
        d.BendingNotPossible = d.ShearNotPossible = true;
        d.BendingNotPossibleText = QStringLiteral("Biegung:") + reason;
        d.ShearNotPossibleText = QStringLiteral("Schub (Querkraft):") + reason;
        d.Lines[1] = {d.BendingNotPossibleText, true};
        d.Lines[2] = {d.ShearNotPossibleText, true};
    }
    CheckBearingPressure(m);
    if (m.FireDesign)
        DesignForFire(m);
    CheckDeflection(m);
}

} // namespace timberbeam
