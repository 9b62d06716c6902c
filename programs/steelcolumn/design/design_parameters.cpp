#include "programs/steelcolumn/design/column_design.h"

#include <cmath>

namespace steelcolumn {

using common::Bounds;

double imperfectionFactor(const std::string& curve)
{
    if (curve == "a")
        return 0.21;
    if (curve == "b")
        return 0.34;
    if (curve == "c")
        return 0.49;
    if (curve == "d")
        return 0.76;
    return 0;
}

double reductionFactor(double l, double alpha)
{
    if (!std::isfinite(l) || l <= 0.2)
        return 1;
    if (l <= 3) {
        const double k = 0.5 * (1 + alpha * (l - 0.2) + l * l);
        return 1 / (k + std::sqrt(k * k - l * l));
    }
    return 1 / (l * (l + alpha));
}

namespace {

// The actions of each combination that are looked at for a point load
// (1 G, 2 W, 3 S, 4 Q). 11 and 12 are the accidental snow ones, G + 2,3 S
// and G + 2,3 S + 0,9 Q: no action they lack may mark a point load in them,
// and their snow is not looked at.
bool combinationHasAction(int k, int action)
{
    switch (k) {
    case 1: case 2: return action == 1;
    case 3: case 4: return action == 1 || action == 2;
    case 5: case 6: return action == 1 || action == 3;
    case 7: case 8: return action == 1 || action == 4;
    case 9: case 10: return true;
    case 11: return action == 1;
    case 12: return action == 1 || action == 4;
    default: return false;
    }
}

} // namespace

void PrepareDesignParameters(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    const Bounds k{1, kDesignSlots};
    d.DesignCase.redim(k);
    d.AxialRatio.redim(k);
    d.ShearRatios.redim(k, Bounds{1, 2});
    d.MomentRatios.redim(k, Bounds{1, 2});
    d.StressUtilisation.redim(k);
    d.BucklingUtilisation.redim(k, Bounds{1, 2});
    d.LtbUtilisation.redim(k);
    d.BucklingMomentFactorY.redim(k);
    d.BucklingMomentFactorZ.redim(k);
    d.DeltaNY.redim(k);
    d.DeltaNZ.redim(k);
    d.FactorKY.redim(k);
    d.FactorKZ.redim(k);
    d.LtbCheckApplies.redim(k);
    d.BucklingCheckApplies.redim(k);
    d.NplReducedForShear.redim(k);
    d.MplReducedForShear.redim(k);
    d.MplIncreased.redim(k);
    d.BiaxialCompression.redim(k);
    d.LtbKappaM.redim(k);
    d.LtbLambdaM.redim(k);
    d.MomentFactorZeta.redim(k);
    d.MomentCoefficientBetaMy.redim(k);
    d.MomentCoefficientBetaMz.redim(k);
    d.LtbCriticalMoments.redim(k);
    d.LtbExponent.redim(k);
    d.LtbExponentFactor.redim(k);
    d.NoPointLoadY.redim(k);
    d.NoPointLoadZ.redim(k);

    d.LtbNotApplicable = in.ProfileFamily == 19 || (in.ProfileFamily == 18 && in.ProfileKind == 5);

    d.MaxStressUtilisation = 0;
    d.StressCombination = 0;
    d.StressNormalForce = d.StressMomentY = d.StressMomentZ = d.StressShearY = d.StressShearZ = 0;
    d.StressNplReduced = d.StressMplReduced = false;
    d.MaxBucklingUtilisation = 0;
    d.BucklingCombination = 0;
    d.MaxBucklingUtilisationY = d.MaxBucklingUtilisationZ = 0;
    d.BucklingBetaY = d.BucklingBetaZ = 0;
    d.BucklingDeltaY = 0;
    d.BucklingDeltaZ = 0;
    d.BucklingNormalForceY = d.BucklingNormalForceZ = 0;
    d.BucklingMomentY = d.BucklingMomentZ = 0;
    d.ShownFactorKY = d.ShownFactorKZ = 0;
    d.MaxLtbUtilisation = 0;
    d.LtbCombination = 0;
    d.LtbCriticalMoment = d.LtbReductionFactor = d.LtbRelativeSlenderness = 0;
    d.LtbKappaZ = 0;
    d.NoLoadsEntered = false;
    d.LtbCheckRequired = d.BucklingCheckRequired = true;
    d.StressAccidental = d.BucklingAccidental = d.LtbAccidental = false;
    d.NoValidProfile = false;
    d.LtbUnverifiable = false;
    d.StressUnverifiable = d.BucklingUnverifiable = false;
    d.CurrentLtbUnverifiable = false;
    d.Labels = {};

    // A load row the calculation cannot take drops out of the load sets or
    // lands in another; an impact load below the foot works off the column
    // in the impact combinations. Each check takes its maximum over all
    // combinations.
    // A negative height turns the self weight into an uplift and forms no
    // column for the loads to stand on. A frame column takes its design
    // forces as entered: there the height enters the buckling lengths alone.
    const bool negativeHeight = in.ColumnHeight < 0;
    d.ChecksRefused = negativeHeight && in.SystemKind != 3 ? std::string("H < 0") : in.UnusableLoadRow;
    if (d.ChecksRefused.empty()
        && ((in.ImpactLoadY != 0 && in.ImpactHeightY < 0) || (in.ImpactLoadZ != 0 && in.ImpactHeightZ < 0)))
        d.ChecksRefused = "Anprallhöhe < 0";
    // A negative buckling length gives a negative slenderness, which the
    // reduction factor takes as κ = 1; a negative E leaves λa unformed. The
    // flexural check reads the axes its restraint uses, the
    // lateral-torsional one the buckling length about z.
    // A frame column reads its height through the buckling lengths alone,
    // so a negative β under a negative height is the column of |β|·|H|:
    // there only a buckling length below 0 refuses the checks reading it.
    const bool both = in.HeadRestraint == 1 || in.HeldAtHeadOnly;
    const bool usesY = both || in.HeadRestraint == 2, usesZ = both || in.HeadRestraint == 3;
    const bool frame = in.SystemKind == 3;
    const bool negativeY = frame ? in.BucklingFactorY * in.ColumnHeight < 0 : in.BucklingFactorY < 0;
    const bool negativeZ = frame ? in.BucklingFactorZ * in.ColumnHeight < 0 : in.BucklingFactorZ < 0;
    const bool bucklingNegative = (usesY && negativeY) || (usesZ && negativeZ);
    d.BucklingRefused = d.LtbRefused = nullptr;
    if (bucklingNegative)
        d.BucklingRefused = "beta < 0";
    if (negativeZ)
        d.LtbRefused = "beta < 0";
    if (in.ElasticModulus < 0)
        d.BucklingRefused = d.LtbRefused = "E < 0";
    if (negativeHeight && !frame)
        d.BucklingRefused = d.LtbRefused = "H < 0";
    if (negativeHeight && frame) {
        if (bucklingNegative)
            d.BucklingRefused = "H < 0";
        if (negativeZ)
            d.LtbRefused = "H < 0";
    }

    d.BucklingLengthY = in.BucklingFactorY * in.ColumnHeight;
    d.BucklingLengthZ = in.BucklingFactorZ * in.ColumnHeight;
    // A value that cannot be formed keeps the last calculation's.
    if (in.RadiusOfGyrationY != 0)
        d.SlendernessY = 100 * d.BucklingLengthY / in.RadiusOfGyrationY;
    if (in.RadiusOfGyrationZ != 0)
        d.SlendernessZ = 100 * d.BucklingLengthZ / in.RadiusOfGyrationZ;
    d.ImperfectionFactorY = imperfectionFactor(in.BucklingCurveY);
    d.ImperfectionFactorZ = imperfectionFactor(in.BucklingCurveZ);
    if (in.YieldStrength > 0 && in.ElasticModulus >= 0)
        d.ReferenceSlenderness = kPi * std::sqrt(10 * in.ElasticModulus / in.YieldStrength);
    if (d.ReferenceSlenderness != 0) {
        d.RelativeSlendernessY = d.SlendernessY / d.ReferenceSlenderness;
        d.RelativeSlendernessZ = d.SlendernessZ / d.ReferenceSlenderness;
    }
    d.ReductionFactorY = float(reductionFactor(d.RelativeSlendernessY, d.ImperfectionFactorY));
    d.ReductionFactorZ = float(reductionFactor(d.RelativeSlendernessZ, d.ImperfectionFactorZ));

    d.TransverseLoadsY = d.TransverseLoadsZ = false;
    if (in.SystemKind == 1 || in.SystemKind == 4) {
        int inY = 0, inZ = 0;
        for (const BarLoadRow& r : in.barLoads) {
            inY += r.direction == 1;
            inZ += r.direction == 2;
        }
        d.TransverseLoadsY = inY > 0 || in.ImpactLoadY != 0;
        d.TransverseLoadsZ = inZ > 0 || in.ImpactLoadZ != 0;
    }

    for (int c = 1; c <= kDesignSlots; ++c) {
        d.NoPointLoadY(c) = true;
        d.NoPointLoadZ(c) = true;
    }
    // The impact pairs: Fy after the snow pair, Fz always last.
    const int count = a.CombinationCount;
    const int firstY = in.AccidentalSnow ? 13 : 11;
    if (in.ImpactLoadY != 0) {
        d.NoPointLoadY(firstY) = false;
        d.NoPointLoadY(firstY + 1) = false;
    }
    if (in.ImpactLoadZ != 0 && count >= 2 && count <= kDesignSlots) {
        d.NoPointLoadZ(count - 1) = false;
        d.NoPointLoadZ(count) = false;
    }
    const int scanned = in.AccidentalSnow ? 12 : 10;
    for (int c = 1; c <= scanned; ++c)
        for (const BarLoadRow& r : in.barLoads) {
            if (r.kind != 1 || !combinationHasAction(c, r.action))
                continue;
            if (r.direction == 1)
                d.NoPointLoadY(c) = false;
            else if (r.direction == 2)
                d.NoPointLoadZ(c) = false;
        }
}

} // namespace steelcolumn
