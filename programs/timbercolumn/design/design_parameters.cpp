/*
 * Works out the section, slenderness, buckling and charring values in m.design, for the full
 * section and, where FireDesign is set, for the section left after charring.
 * PrepareDesignParameters drives it: it resets the results, fills the cold values and then lets
 * residualSection reuse the buckling lengths, creep factor, BetaC and lateral buckling length. A
 * factor that lacks its input may fall back to 1 while a separate reason text tells of it, so the
 * two have to be read together. Lengths are in m, widths in cm.
 */
#include "programs/timbercolumn/design/column_design.h"

#include "families/column/model/load_code.h"

#include <algorithm>
#include <cmath>

namespace timbercolumn {

namespace {

constexpr double kPi = 3.1415927;
// Radius of gyration of a rectangle over its width, 1 / sqrt(12): a width of 14 cm gives 4.04 cm.
constexpr double kGyration = 0.28868;

// Relative slenderness in compression: lambda 100, creep factor 1, fc0k 21 and e005 7400 give
// 1.70. Without e005 it returns 0, from which bucklingFactorKc makes kc 1; KcMissing tells this
// apart from a stocky column.
double relSlendernessC(double lambda, double creepFactor, double fc0k, double e005)
{
    if (e005 <= 0)
        return 0;
    return lambda / kPi * std::sqrt(creepFactor * fc0k / e005);
}

// lambda,rel,m and kcrit for lef [m] and the widths h >= b [cm].
void lateralBuckling(double lef, double hcm, double bcm, double fmk, double g05, double e005, double& relM,
                     double& kcrit)
{
    relM = 0;
    kcrit = 1;
    const double h = hcm / 100, b = bcm / 100, stiff = g05 * e005;
    if (lef <= 0 || h <= 0 || b <= 0 || stiff <= 0)
        return;
    relM = std::sqrt(fmk / (kPi * std::sqrt(stiff))) * std::sqrt(lef * h / (b * b));
    // The limit is in m: b 10 cm and h 20 cm give 140 * 0.01 / 0.2 = 7 m. Up to it kcrit stays 1,
    // though relM is already set. kcritMissing tests the same limit and has to change with it.
    if (lef > 140 * b * b / h)
        kcrit = lateralBucklingFactor(relM);
}

// Why kcrit for lef [m] and the widths h >= b [cm] cannot be worked out, or
// null; a column short enough never tilts, whatever E0,05 and G05.
const char* kcritMissing(const Model& m, double lef, double hcm, double bcm)
{
    // Without them there is no lateral buckling length, and kcrit 1 would pass.
    if (!(m.E0Mean > 0))
        return "E0,mean <= 0";
    if (!(m.GMean > 0))
        return "G,mean <= 0";
    const double h = hcm / 100, b = bcm / 100;
    if (lef <= 0 || h <= 0 || b <= 0 || lef <= 140 * b * b / h)
        return nullptr;
    // Two negative moduli would give a positive product.
    return !(m.E005 > 0) ? "E0,05 <= 0" : !(m.G005 > 0) ? "G05 <= 0" : nullptr;
}

void charringValues(const Model& m, DesignResults& d)
{
    const int mat = m.MaterialIndex;
    d.CharringRateMissing = false;
    if (mat >= 1 && mat <= 12) {
        d.CharringRate = 0.8;
        d.Kfi = 1.25;
    } else if (mat == 13 || mat == 14) {
        d.CharringRate = 0.7;
        d.Kfi = 1.25;
    } else if (mat >= 15 && mat <= 18) {
        d.CharringRate = 0.5;
        d.Kfi = 1.25;
    } else if (mat >= 19 && mat <= 26) {
        d.CharringRate = 0.7;
        d.Kfi = 1.15;
    } else if (mat == 27 || mat == 28) {
        d.CharringRate = 0.7;
        d.Kfi = 1.1;
    } else {
        // An index outside 1 to 28 reads the user material's row: column 1 is the charring rate,
        // and a 1 in column 2 selects kfi 1.1. A row outside the table gives rate 0.
        const common::Array<double, 2>& x = m.UserMaterialExtras;
        const int row = m.UserMaterialIndex;
        d.CharringRate = x.inRange(row, 2) ? x(row, 1) : 0;
        d.Kfi = x.inRange(row, 2) && x(row, 2) == 1 ? 1.1 : 1.25;
        // Without a charring rate no residual section can be formed.
        d.CharringRateMissing = !(d.CharringRate > 0);
    }
}

void residualSection(const Model& m, DesignResults& d)
{
    charringValues(m, d);
    // Another duration gives no t: the column cannot be charred for it.
    d.FireDurationMissing = m.FireDuration < 1 || m.FireDuration > 3;
    d.FireMinutes = d.FireDurationMissing ? 0 : 30 * m.FireDuration;
    if (d.CharringRateMissing || d.FireDurationMissing) {
        d.CharringDepth = d.EffectiveCharringDepth = 0;
        return;
    }
    d.CharringDepth = d.FireMinutes * d.CharringRate;
    // CharringDepth stays in mm, the effective depth is in cm like the widths: 30 minutes at 0.8
    // give 24 mm, and with 7 mm added 3.1 cm.
    d.EffectiveCharringDepth = (d.CharringDepth + 7) / 10;
    const double def = d.EffectiveCharringDepth;
    const bool threeSided = m.FireExposureSides == 1;
    d.FireWidthY = m.SectionWidthY - 2 * def;
    // Three-sided exposure spares one face in z, while y loses both: at 3.1 cm a 16 x 16 section
    // keeps 9.8 by 12.9.
    d.FireWidthZ = double(m.SectionWidthZ) - (threeSided ? def : 2 * def);
    d.BurntThrough = d.FireWidthY <= 0 || d.FireWidthZ <= 0;
    if (d.BurntThrough)
        return;
    const double by = d.FireWidthY, bz = d.FireWidthZ;
    d.FireArea = by * bz;
    d.FireWy = by * bz * bz / 6;
    d.FireWz = bz * by * by / 6;
    d.FireRadiusOfGyrationZ = kGyration * by;
    d.FireRadiusOfGyrationY = kGyration * bz;
    d.FireSlendernessY = 100 * d.BucklingLengthY / d.FireRadiusOfGyrationY;
    d.FireSlendernessZ = 100 * d.BucklingLengthZ / d.FireRadiusOfGyrationZ;
    d.FireRelSlendernessY = relSlendernessC(d.FireSlendernessY, d.StiffnessCreepFactor, m.Fc0k, m.E005);
    d.FireRelSlendernessZ = relSlendernessC(d.FireSlendernessZ, d.StiffnessCreepFactor, m.Fc0k, m.E005);
    d.FireKcY = bucklingFactorKc(d.FireRelSlendernessY, d.BetaC, &d.FireBucklingKY);
    d.FireKcZ = bucklingFactorKc(d.FireRelSlendernessZ, d.BetaC, &d.FireBucklingKZ);
    d.FireKm = biaxialBendingFactor(by, bz);
    d.FireKcritOnZ = by > bz;
    const double h = std::max(by, bz), b = std::min(by, bz);
    // The cold lef stands for the residual section.
    lateralBuckling(d.LateralBucklingLength, h, b, m.Fmk, m.G005, m.E005, d.FireRelSlendernessM, d.FireKcrit);
    d.FireKcritMissing = kcritMissing(m, d.LateralBucklingLength, h, b);
}

} // namespace

// kc from the relative slenderness: 1.70 with betaC 0.2 gives k 2.085 and kc 0.30. Stocky columns
// would come out above 1 (1.06 at slenderness 0), hence the cap. kOut may be null.
double bucklingFactorKc(double lambdaRel, double betaC, double* kOut)
{
    const double k = 0.5 * (1 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
    if (kOut)
        *kOut = k;
    // With a negative slenderness the difference can fall below 0, at -1 and betaC 0.2 to 0.757 -
    // 1; the clamp keeps the root real.
    const double root = std::sqrt(std::max(0.0, k * k - lambdaRel * lambdaRel));
    const double kc = k + root > 0 ? 1 / (k + root) : 1;
    return std::min(kc, 1.0);
}

// The three branches nearly meet: 1.0 gives 0.81, 1.4 gives 0.51 by either formula, 2.0 gives
// 0.25.
double lateralBucklingFactor(double relM)
{
    if (relM <= 0.75)
        return 1;
    if (relM <= 1.4)
        return 1.56 - 0.75 * relM;
    return 1 / (relM * relM);
}

double biaxialBendingFactor(double widthY, double widthZ)
{
    const double larger = std::max(widthY, widthZ), smaller = std::min(widthY, widthZ);
    // 10 x 40 still gets 0.7, 10 x 41 gets 1; so does a width of 0 or less.
    return smaller > 0 && larger / smaller <= 4 ? 0.7 : 1.0;
}

void lateralBucklingCoefficients(const Model& m, double& a1, double& a2)
{
    bool distributed = false;
    for (int r = 1; r <= m.BarLoadCount; ++r)
        if (m.BarLoads.inRange(r, 1)) {
            const int kind = columns::loadCode(m.BarLoads(r, 1));
            distributed = distributed || (kind >= 2 && kind <= 4);
        }
    // SystemKind 2 is tested first, so it takes 1.27 and 1.03 even without bar loads. A single row
    // of kind 2 to 4 switches to the distributed pair.
    if (m.SystemKind == 2) {
        a1 = distributed ? 2.05 : 1.27;
        a2 = distributed ? 1.5 : 1.03;
    } else if (m.BarLoadCount == 0) {
        a1 = 1.77;
        a2 = 0;
    } else {
        a1 = distributed ? 1.13 : 1.35;
        a2 = distributed ? 1.44 : 1.74;
    }
}

// Reads PermanentLoadShare and CombinationCount, so both have to be set beforehand.
void PrepareDesignParameters(Model& m)
{
    DesignResults& d = m.design;
    // The sill values stand until the next calculation that checks the sill.
    DesignResults fresh;
    fresh.SillNormalForce = d.SillNormalForce;
    fresh.Fc90d = d.Fc90d;
    fresh.SillBearingArea = d.SillBearingArea;
    fresh.SillStress = d.SillStress;
    fresh.SillCombination = d.SillCombination;
    fresh.SillKmod = d.SillKmod;
    fresh.SillAccidental = d.SillAccidental;
    d = fresh;
    for (int c = 1; c <= m.analysis.CombinationCount && c < int(DesignResults::kSlots); ++c)
        d.CompressionByCombination[std::size_t(c)] = true;
    m.NoLoadsEntered = false;

    const double h = m.ColumnHeight;
    d.BucklingLengthY = m.BucklingFactorY * h;
    d.BucklingLengthZ = m.BucklingFactorZ * h;
    // The slenderness for Y rests on the width in z and the other way round. The 100 below turns m
    // into cm: 3 m over 14 cm gives 300 / 4.04 = 74.
    d.RadiusOfGyrationZ = kGyration * m.SectionWidthY;
    d.RadiusOfGyrationY = kGyration * double(m.SectionWidthZ);
    d.SlendernessY = d.RadiusOfGyrationY > 0 ? 100 * d.BucklingLengthY / d.RadiusOfGyrationY : 0;
    d.SlendernessZ = d.RadiusOfGyrationZ > 0 ? 100 * d.BucklingLengthZ / d.RadiusOfGyrationZ : 0;

    const double kdef = (m.ServiceClass == 1 ? 0.6 : m.ServiceClass == 2 ? 0.8 : 2.0) + (m.WetTimberKdef ? 1.0 : 0.0);
    d.Kdef = float(kdef);
    m.results.Kdef = kdef;
    d.CreepReducedStiffness = m.ServiceClass == 2 && m.results.PermanentLoadShare > 0.7;
    // In service class 2 with a permanent share above 0.7, kdef 0.8 gives 1.8, which raises the
    // relative slenderness by sqrt(1.8) = 1.34.
    d.StiffnessCreepFactor = d.CreepReducedStiffness ? 1 + kdef : 1;
    d.BetaC = m.MaterialIndex >= 19 ? 0.1 : 0.2;

    d.RelSlendernessY = relSlendernessC(d.SlendernessY, d.StiffnessCreepFactor, m.Fc0k, m.E005);
    d.RelSlendernessZ = relSlendernessC(d.SlendernessZ, d.StiffnessCreepFactor, m.Fc0k, m.E005);
    d.KcY = bucklingFactorKc(d.RelSlendernessY, d.BetaC, &d.BucklingKY);
    d.KcZ = bucklingFactorKc(d.RelSlendernessZ, d.BetaC, &d.BucklingKZ);

    const double by = m.SectionWidthY, bz = m.SectionWidthZ;
    d.Km = biaxialBendingFactor(by, bz);
    d.KcritOnZ = by > bz;
    const double hw = std::max(by, bz), bw = std::min(by, bz);

    double a1 = 0, a2 = 0;
    lateralBucklingCoefficients(m, a1, a2);
    const double l = 100 * h, az = hw / 2;
    // The section cancels in stiffB / stiffT, leaving E0Mean / (4 * GMean): 16 to 1 gives a root
    // of 2. With l 300, az 10, a1 1.13 and a2 1.44 the bracket is then 0.904 and the length 2.94
    // m.
    const double stiffB = hw * bw * bw * bw / 12 * m.E0Mean, stiffT = hw * bw * bw * bw / 3 * m.GMean;
    const double bracket = l > 0 && stiffT > 0 ? 1 - a2 * az / l * std::sqrt(stiffB / stiffT) : 0;
    // A bracket of zero or less leaves no lateral buckling length: kcrit 1.
    d.LateralBucklingLength = bracket > 0 ? l / (a1 * bracket) / 100 : 0;
    lateralBuckling(d.LateralBucklingLength, hw, bw, m.Fmk, m.G005, m.E005, d.RelSlendernessM, d.Kcrit);
    d.KcritMissing = kcritMissing(m, d.LateralBucklingLength, hw, bw);
    // kc 1 of a slender column without E0,05 would pass it unbuckled.
    d.KcMissing = !(m.E005 > 0) && (d.SlendernessY > 0 || d.SlendernessZ > 0) ? "E0,05 <= 0" : nullptr;
    // A negative buckling length gives a kc of no meaning (or none, where
    // the root turns negative): the check takes the axes its restraint uses.
    const bool both = m.HeadRestraint == 1 || m.HeldAtHeadOnly;
    const bool usesY = both || m.HeadRestraint == 2, usesZ = both || m.HeadRestraint == 3;
    // Replaces an E0,05 reason set above; a negative factor on an axis the restraint does not use
    // is passed over.
    if ((usesY && m.BucklingFactorY < 0) || (usesZ && m.BucklingFactorZ < 0))
        d.KcMissing = "beta < 0";

    if (m.FireDesign)
        residualSection(m, d);
}

} // namespace timbercolumn
