#include "programs/padfooting/app/transfer.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

TransferOutcome transferInputs(FormInputs& in, Model& m)
{
    TransferOutcome out;
    if (in.designCollectives && m.GenerateCombinations)
        clearCollectiveForces(m);
    if (in.designCollectives) {
        // Design collectives carry no additional point or line loads.
        m.PointLoadCount = 0;
        m.LineLoadCount = 0;
        in.columnMomentFactor = 1;
    }
    m.AllowableSoilPressure = in.allowableSoilPressure;
    m.BaseFrictionAngle = in.baseFrictionAngle;

    out.plan = correctPlan(in.plan);
    // The data take the boxes' magnitudes: a box may hold a negative value
    // from a file, and a correction on a footing narrower than 10 cm leaves a
    // negative column width or axis in its box.
    m.ColumnWidthX = std::abs(in.plan.bsx);
    m.ColumnWidthY = std::abs(in.plan.bsy);
    m.ColumnAxisY = std::abs(in.plan.ay);
    m.FootingWidthY = std::abs(in.plan.by);
    m.FootingWidthX = std::abs(in.plan.bx);
    m.ColumnAxisX = std::abs(in.plan.ax);
    m.FootingDepth = std::abs(in.depth);

    m.PassiveEarthPressure = in.passiveEarthPressure;
    m.UndrainedCohesion = in.undrainedCohesion;
    m.BuoyantSoilUnitWeight = in.buoyantSoilUnitWeight;
    m.ColumnMomentFactor = in.columnMomentFactor;

    const int k = std::clamp(m.ActiveCollective, 1, EditedCollectives);
    m.CollectiveSurcharge[k] = in.surcharge;
    m.CollectiveSoilUnitWeight[k] = in.soilUnitWeight;
    m.CollectiveSoilHeight[k] = in.soilHeight;
    m.CollectiveHy[k] = in.hy;
    m.CollectiveHx[k] = in.hx;
    m.CollectiveN[k] = in.n;
    m.CollectiveMx[k] = in.mx;
    m.CollectiveMy[k] = in.my;
    m.CollectiveStabilityFactor[k] = in.stabilityFactor;
    m.CollectivePermanentShare[k] = in.permanentShare;

    const double level = cappedGroundwaterLevel(in.groundwaterLevel, in.soilHeight);
    out.groundwaterCapped = level != in.groundwaterLevel;
    in.groundwaterLevel = level;
    m.GroundwaterLevel = level;
    m.GroundwaterAboveBase = groundwaterAboveBase(m.GroundwaterLevel, m.FootingDepth);

    m.UsePassiveEarthPressure = in.check1;
    m.MinimumReinforcement = in.check6;
    m.ConcreteClass = std::clamp(in.concreteListIndex, 0, 8) + 1;
    m.PunchingLoadFactor = in.punchingLoadFactor;
    m.StirrupRowSpacing = in.stirrupRowSpacing;
    if (in.check5) {
        out.check2Cleared = in.check2;
        in.check2 = false;
    }
    m.PunchingAlwaysHeft525 = in.check5;
    m.PunchingCompactOnly = in.check2;
    m.AutoIncreaseLongitudinalRebar = in.check3;
    m.ColumnConnectionRebar = in.check4;
    m.DeductBuoyancy = in.check8;
    m.OverturningCheck = in.check9;
    m.NoeltingBeta = in.check10;
    m.ShearAtDistanceD = in.check11;
    m.FootingHeldX = in.check12;
    m.FootingHeldY = in.check13;

    m.RebarDistribution = in.heft240Distribution ? 1 : 2;
    m.BendingDesignSection = in.sectionAtFace ? 1 : 2;
    m.GenerateCombinations = !in.designCollectives;
    m.Din1054Edition = in.din1054Of1976 ? 1 : 2;
    m.SoilKind = in.nonCohesiveSoil ? 1 : 2;

    out.coversAdjusted = fitCovers(m.FootingDepth, in.d1, in.d2, in.d3, in.d4);
    m.RebarCoverD1 = in.d1;
    m.RebarCoverD2 = in.d2;
    m.RebarCoverD3 = in.d3;
    m.RebarCoverD4 = in.d4;
    return out;
}

FormInputs inputsFor(const Model& m)
{
    FormInputs in;
    in.plan = {m.FootingWidthX, m.FootingWidthY, m.ColumnWidthX, m.ColumnWidthY, m.ColumnAxisX, m.ColumnAxisY};
    in.depth = m.FootingDepth;
    in.d1 = m.RebarCoverD1;
    in.d2 = m.RebarCoverD2;
    in.d3 = m.RebarCoverD3;
    in.d4 = m.RebarCoverD4;
    in.allowableSoilPressure = m.AllowableSoilPressure;
    in.baseFrictionAngle = m.BaseFrictionAngle;
    in.passiveEarthPressure = m.PassiveEarthPressure;
    in.groundwaterLevel = m.GroundwaterLevel;
    in.buoyantSoilUnitWeight = m.BuoyantSoilUnitWeight;
    in.undrainedCohesion = m.UndrainedCohesion;
    in.columnMomentFactor = m.ColumnMomentFactor;
    in.n = m.CollectiveN[1];
    in.hx = m.CollectiveHx[1];
    in.hy = m.CollectiveHy[1];
    in.mx = m.CollectiveMx[1];
    in.my = m.CollectiveMy[1];
    in.surcharge = m.CollectiveSurcharge[1];
    in.soilUnitWeight = m.CollectiveSoilUnitWeight[1];
    in.soilHeight = m.CollectiveSoilHeight[1];
    in.stabilityFactor = m.CollectiveStabilityFactor[1];
    in.permanentShare = m.CollectivePermanentShare[1];
    in.punchingLoadFactor = m.PunchingLoadFactor;
    in.stirrupRowSpacing = m.StirrupRowSpacing;
    // A fractional class gives the index rounded half to even, as a list
    // takes a fractional index. The data file holds no class beyond the list
    // (the reader refuses one); should a model hold one, it gets an index the
    // list refuses, so the list keeps its choice. Compared as a double: a
    // value beyond int's range never reaches int().
    const double concreteIndex = platform::roundHalfEven(m.ConcreteClass - 1);
    in.concreteListIndex = concreteIndex >= 0 && concreteIndex <= 8 ? int(concreteIndex) : -2;
    in.check1 = m.UsePassiveEarthPressure;
    in.check6 = m.MinimumReinforcement;
    in.check5 = m.PunchingAlwaysHeft525;
    in.check2 = m.PunchingAlwaysHeft525 ? false : m.PunchingCompactOnly;
    in.check3 = m.AutoIncreaseLongitudinalRebar;
    in.check4 = m.ColumnConnectionRebar;
    in.check8 = m.DeductBuoyancy;
    in.check9 = m.OverturningCheck;
    in.check10 = m.NoeltingBeta;
    in.check11 = m.ShearAtDistanceD;
    in.check12 = m.FootingHeldX;
    in.check13 = m.FootingHeldY;
    in.heft240Distribution = m.RebarDistribution == 1;
    in.sectionAtFace = m.BendingDesignSection == 1;
    in.designCollectives = !m.GenerateCombinations;
    in.din1054Of1976 = m.Din1054Edition == 1;
    in.nonCohesiveSoil = m.SoilKind == 1;
    return in;
}

} // namespace padfooting
