/*
 * Checks a wall of masonry or unreinforced concrete for axial force and for shear in its plane,
 * and writes the values to m.results and the verdicts to m.lines. CheckWall works in a fixed
 * order, as each step reads what earlier ones stored: area, loads, strength, buckling length,
 * reduction factors, axial verdict, then edge strain and shear. A refusal ends it early, and what
 * would have followed keeps its former content. The functions on the axial load tell whether it
 * agrees with the compiled loads.
 */
#include "programs/masonrywall/analysis/check_wall.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace masonrywall {

namespace {

// Entry k is the width at which the buckling factor is 0.35 + 0.05 k, so the twelve entries run
// from 0.35 to 0.90. Both tables must ascend, as the search compares neighbours.
constexpr double kThreeSidedWidths[12] = {0.65, 0.75, 0.85, 0.95, 1.05, 1.15, 1.25, 1.40, 1.60, 1.85, 2.20, 2.80};
constexpr float kFourSidedWidths[12] = {2.00f, 2.25f, 2.50f, 2.80f, 3.10f, 3.40f, 3.80f, 4.30f, 4.80f, 5.60f, 6.60f, 8.40f};

double factorOfRow(int k) { return 0.35 + 0.05 * k; } // k from 0

QString f3(double v) { return platform::formatNumber(v, "0.000"); }

// Shows the text in the first line and keeps it in Refusal, which CheckWall empties at its start;
// a filled Refusal thus means the last check broke off.
void refuse(Model& m, const char* text)
{
    m.lines[0] = {QString::fromUtf8(text), kDarkRed};
    m.results.Refusal = m.lines[0].text;
}

// A statement whose arithmetic fails keeps the old value.
void setIfFinite(double& target, double v)
{
    if (std::isfinite(v))
        target = v;
}

} // namespace

void ComputeBucklingLengthFactor(Model& m)
{
    const float b = m.WallWidth;
    const bool three = m.SupportKind == 2;
    auto width = [three](int k) { return three ? kThreeSidedWidths[k] : double(kFourSidedWidths[k]); };
    // The limits are singles like b: a width of 2.8 stored as a single equals 2.8f but not the
    // table's double 2.80.
    const float first = three ? 0.65f : 2.0f;
    const float last = three ? 2.8f : 8.4f;
    float beta;
    if (b <= first) {
        beta = 0.35f;
    } else if (b == last) {
        beta = 0.90f;
    } else if (b > last) {
        beta = 1.0f;
    } else {
        const double bd = b;
        beta = 0.90f;
        for (int k = 0; k < 11; ++k) {
            // Linear between two entries: three-sided with b = 1.00 lies between 0.95 (0.50) and
            // 1.05 (0.55), which gives 0.525.
            if (width(k) <= bd && bd < width(k + 1)) {
                beta = float(factorOfRow(k) + (bd - width(k)) * (factorOfRow(k + 1) - factorOfRow(k)) / (width(k + 1) - width(k)));
                break;
            }
        }
    }
    m.results.BucklingLengthFactor = beta;
}

// Permanent and variable sums with 1.35 and 1.5, or unweighted in the accidental case: 100 and 40
// give 195, accidental 140.
float compiledAxialLoad(const Model& m)
{
    const common::Cell& g = m.PermanentLoadSum;
    if (m.AccidentalCombination) {
        // A sum read from a file as a double adds in double precision; the
        // dialog's own sums add as singles.
        const bool wide = g.kind() == common::Cell::Kind::Double || g.kind() == common::Cell::Kind::Long;
        return wide ? float(g.num() + double(m.VariableLoadSum)) : float(g.num()) + m.VariableLoadSum;
    }
    return float(1.35 * g.num() + 1.5 * double(m.VariableLoadSum));
}

bool axialLoadFromCompilation(const Model& m)
{
    // Equal as printed, to the three decimals of the load lines.
    return std::abs(double(m.AxialLoad) - double(compiledAxialLoad(m))) < 0.0005;
}

// Without a compilation, that is with no printout of it and both sums 0, the answer is false, as
// there is nothing to differ from.
bool axialLoadEnteredByHand(const Model& m)
{
    const bool compilation = m.PrintLoadCompilation || m.PermanentLoadSum.num() != 0 || m.VariableLoadSum != 0;
    return compilation && !axialLoadFromCompilation(m);
}

void CheckWall(Model& m)
{
    WallResults& r = m.results;
    // Only these are reset. A branch that does not run leaves its fields as they were, which is
    // why CompressedLength is set again further down.
    r.checked = true;
    r.EccentricityInvalid = false;
    r.ShearNotPossible = false;
    r.Refusal.clear();

    const float b = m.WallWidth;
    const float hs = m.WallHeight;
    // The thickness comes in cm; d is in metres.
    const float d = float(m.WallThickness / 100.0f);
    const float gamma = m.UnitWeight;
    const double fk = m.CompressiveStrength;

    // Cross-section.
    const float area = b > 1.0f ? d : b * d;
    r.CrossSectionArea = area;
    // Up to 1 m the area is b · d, beyond it that of one metre of wall. With d = 0.24, b = 0.15
    // gives 0.036 and is refused. The negated test refuses NaN too.
    if (!(area >= 0.04f)) {
        refuse(m, "Unzulässige Fläche !");
        return;
    }

    // Self weight and design axial force at the foot.
    r.WallSelfWeight = area * hs * gamma;
    r.DesignAxialForce = double(m.AxialLoad) + 1.35 * double(r.WallSelfWeight);
    if (m.VariableLoadSum != 0 || m.PermanentLoadSum.num() != 0) {
        r.PermanentAxialLoad = double(r.WallSelfWeight) + m.PermanentLoadSum.num();
        r.VariableAxialLoad = m.VariableLoadSum;
    }
    // Counts the whole wall, not one metre: from 1 m on the minimum load is per metre and
    // multiplied by b, below that it is a total. With 50 and an own weight of 21.6, b = 2 gives
    // 121.6.
    const double ownWeight = double(b) * hs * d * gamma;
    r.MinAxialForce = b >= 1.0f ? float(ownWeight + b * m.MinAxialLoad) : float(ownWeight + m.MinAxialLoad);

    // Modulus and design strength.
    const int row = m.MaterialIndex;
    if (row <= kLastMasonryRow)
        r.WallElasticModulus = 1000 * fk;
    else if (row <= kMaterialCount)
        r.WallElasticModulus = materialRow(row).concreteModulus;
    // The pier factor enters the masonry branch only: a pier gets 1.25 · 1.5 = 1.875, in the
    // accidental case 1.625, while concrete ignores it.
    r.PierSafetyFactor = m.WallOrPier == 1 ? 1.0f : 1.25f;
    if (row > kLastMasonryRow)
        // Unreinforced concrete: 1.8, accidental 1.55 (DIN 1045-1 5.3.3 (8)).
        r.MaterialSafetyFactor = m.AccidentalCombination ? 1.55f : 1.8f;
    else
        r.MaterialSafetyFactor = r.PierSafetyFactor * (m.AccidentalCombination ? 1.3f : 1.5f);
    r.DesignCompressiveStrength = 0.85 * fk / r.MaterialSafetyFactor;

    r.ReductionFactorPhi1 = 1;
    r.ReductionFactorPhi2 = 1;
    r.ReductionFactorPhi3 = 1;

    // Buckling length.
    const float bearingFactor = d <= 0.175f ? 0.75f : (d <= 0.25f ? 0.90f : 1.0f);
    // Also the fallback for walls held at three or four sides, so EffectiveSupportKind can differ
    // from the SupportKind entered.
    auto twoSided = [&] {
        r.EffectiveSupportKind = 1;
        r.BucklingLengthFactor = m.SlabBearsFully ? bearingFactor : 1.0f;
        r.BucklingLength = hs * r.BucklingLengthFactor;
    };
    if (m.SupportKind == 1) {
        twoSided();
    } else {
        const bool three = m.SupportKind == 2;
        r.EffectiveSupportKind = three ? 2 : 3;
        // A side support counts only up to this width and a height of 3.5 m: d = 0.24 allows 3.6 m
        // with three sides held and 7.2 m with four.
        const float held = (three ? 15.0f : 30.0f) * d;
        if (held >= b && hs <= 3.5f) {
            ComputeBucklingLengthFactor(m);
            // The factor reaches 1.0 only beyond the last table width; the side supports then give
            // nothing and the slab's bearing decides.
            if (r.BucklingLengthFactor >= 1.0f && m.SlabBearsFully)
                r.BucklingLengthFactor = bearingFactor;
            r.BucklingLength = hs * r.BucklingLengthFactor;
        } else {
            twoSided();
        }
    }
    // hk/d above 25 is outside the method for every kind of support.
    const double slenderness = double(r.BucklingLength) / d;
    if (slenderness > 25) {
        refuse(m, "Unzulässige Schlankheit !");
        return;
    }
    // With d = 0.24, hs = 2.75 and factor 0.90, hk/d is 10.31 and the result 0.733. At the limit
    // of 25 it is still 0.1625, so it stays positive.
    r.ReductionFactorPhi2 = 0.85 - 0.0011 * slenderness * slenderness;

    // Slab rotation and top slab.
    double phi3 = 1;
    // Later tests win: a roof slab replaces the value of the span, and a slab without full bearing
    // sets it back to 1. A span of 5.4 gives 0.7, or 0.52 with fk below 1.8.
    if (m.SupportPosition != 1) {
        if (m.SlabSpan <= 4.2f)
            phi3 = 0.9;
        else
            phi3 = std::min(0.9, fk >= 1.8 ? 1.6 - m.SlabSpan / 6.0 : 1.6 - m.SlabSpan / 5.0);
        if (m.RoofSlab)
            phi3 = 0.33;
    }
    if (!m.SlabBearsFully)
        phi3 = 1;
    r.ReductionFactorPhi3 = phi3;

    // Eccentricity of MEd under the minimum axial force.
    double e = 0;
    if (m.DesignMoment != 0) {
        // The smallest axial force gives the largest eccentricity. At e = b/3 half of the joint is
        // open, and beyond that the wall is refused.
        e = std::abs(m.DesignMoment / double(r.MinAxialForce));
        r.Eccentricity = e;
        if (!(e <= double(b / 3.0f))) {
            r.EccentricityInvalid = true;
            refuse(m, "Unzulässige Exzentrizität für MEd/min.NEd!!!");
            return;
        }
        r.ReductionFactorPhi1 = 1 - 2 * e / b;
        if (e > double(b / 6.0f)) {
            // The force acts at the third point of a triangular stress, so the compressed length
            // is three times its distance from the edge: b = 1 and e = 0.2 give 0.9, with 0.1
            // open.
            const double c = 3 * (b / 2.0 - e);
            r.CompressedLength = c;
            r.OpenJointLength = b - c;
            setIfFinite(r.EdgeStress, 2 * double(r.MinAxialForce) / (c * d) / 1000);
            setIfFinite(r.CompressedEdgeStrain, r.EdgeStress / r.WallElasticModulus);
            setIfFinite(r.EdgeStrain, r.OpenJointLength * r.CompressedEdgeStrain / c);
        }
    } else {
        r.Eccentricity = 0;
    }
    // A closed joint is compressed over the whole length; the printout must
    // not show the length of an earlier gaping joint.
    if (!(e > double(b / 6.0f)))
        r.CompressedLength = b;

    // The smallest of the three factors governs; they are not multiplied. Phi1 is still 1 when
    // there is no moment.
    r.ReductionFactorPhi = float(std::min({r.ReductionFactorPhi1, r.ReductionFactorPhi2, r.ReductionFactorPhi3}));
    r.AxialResistance = 1000 * r.DesignCompressiveStrength * area * r.ReductionFactorPhi;

    // Equality passes. The unrounded values are compared, so a failed check can print the same
    // three decimals on both sides.
    const double ned = r.DesignAxialForce;
    const double nrd = r.AxialResistance;
    const bool perMetre = b >= 1.0f;
    const QString unit = perMetre ? QStringLiteral(" kN/m") : QStringLiteral(" kN");
    if (ned <= nrd)
        m.lines[0] = {QStringLiteral("NEd = ") + f3(ned) + unit + QStringLiteral("  <=  NRd = ") + f3(nrd) + unit, kBlack};
    else
        m.lines[0] = {QStringLiteral("NEd = ") + f3(ned) + unit + QStringLiteral("  >  NRd = ") + f3(nrd) + unit
                          + QStringLiteral(" !!!"),
                      kDarkRed};

    // Edge strain of a gaping bed joint; the line keeps its colour.
    if (m.DesignMoment != 0 && e > double(b / 6.0f)) {
        const QString strain = platform::formatNumber(r.EdgeStrain, "0.0000000");
        m.lines[4].text = r.EdgeStrain > 1e-4
            ? QStringLiteral("Randdehnung epsilon,Rk = ") + strain + QStringLiteral("  >  0,00010 !!!")
            : QStringLiteral("Randdehnung epsilon,Rk = ") + strain + QStringLiteral("  <=  0,00010");
    }

    // Shear of the shear wall.
    if (m.ShearForce == 0)
        return;
    if (isMasonryRow(row))
        r.BrickStrengthClass = materialRow(row).brickClass;
    if (m.BrickType == 1)
        r.ShearStrengthMaxFvk = r.BrickStrengthClass * 0.012;
    else if (m.BrickType == 2)
        r.ShearStrengthMaxFvk = r.BrickStrengthClass * 0.016;
    else if (m.BrickType == 3)
        r.ShearStrengthMaxFvk = r.BrickStrengthClass * 0.020;
    r.ShearStrengthFvk0 = isMasonryRow(row) ? materialRow(row).fvk0 : 0.18;
    if (!m.HeadJointsMortared)
        r.ShearStrengthFvk0 /= 2;
    // The same length as in the gaping case above, capped at b: e = 0 would give 1.5 b, and b = 1
    // with e = 0.2 gives 0.9.
    const double c = std::min(1.5 * (b - 2 * e), double(b));
    r.CompressedLength = c;
    if (m.ShearWallKind == 1)
        r.ShearAlphaS = c == b ? 1.125 * b : std::min(1.125 * b, 1.333 * c);
    else
        r.ShearAlphaS = c == b ? double(b) : std::min(double(b), c);
    // The factor grows from 1.0 at hs/b = 1 to 1.5 at 2: hs = 2.75 and b = 2 give 1.1875.
    const double ratio = double(hs) / b;
    const float ratioSingle = float(ratio);
    if (ratioSingle >= 2.0f)
        r.ShearFactorC = 1.5;
    else if (ratioSingle <= 1.0f)
        r.ShearFactorC = 1.0;
    else
        r.ShearFactorC = 1 + 0.5 * (ratio - 1);
    // Force in MN over m² gives N/mm²; the 100 turns the thickness from cm into m. With 100 kN, 24
    // cm and c = 0.9 it is 0.463.
    const float sigma = float((r.MinAxialForce / 1000.0) / (m.WallThickness * c / 100));
    if (std::isfinite(sigma))
        r.ShearNormalStress = sigma;
    // Without a brick type there is no cap on fvk: a cap left from another
    // wall would decide the verdict, so the shear check is not made.
    if (m.BrickType < 1 || m.BrickType > 3) {
        r.ShearNotPossible = true;
        m.lines[3] = {QString::fromUtf8(kShearNotPossibleNote), kDarkRed};
        return;
    }
    // In design situation 1 only the friction part counts; otherwise fvk0 is added. The cap of the
    // brick type applies to both.
    double fvk = m.DesignSituation == 1 ? 0.4 * r.ShearNormalStress : r.ShearStrengthFvk0 + 0.4 * r.ShearNormalStress;
    r.ShearStrengthFvk = std::min(fvk, r.ShearStrengthMaxFvk);
    r.ShearStrengthFvd = r.ShearStrengthFvk / r.MaterialSafetyFactor;
    r.ShearResistance = 1000 * r.ShearAlphaS * r.ShearStrengthFvd * d / r.ShearFactorC;

    const double ved = m.ShearForce;
    const double vrd = r.ShearResistance;
    if (ved <= vrd)
        m.lines[3] = {QStringLiteral("VEd = ") + f3(ved) + QStringLiteral(" kN  <=  VRd = ") + f3(vrd)
                          + QStringLiteral(" kN (Scheibenschub)"),
                      kBlack};
    else
        m.lines[3] = {QStringLiteral("VEd = ") + f3(ved) + QStringLiteral(" kN  >  VRd = ") + f3(vrd)
                          + QStringLiteral(" kN !!! (Scheibenschub)"),
                      kDarkRed};
}

} // namespace masonrywall
