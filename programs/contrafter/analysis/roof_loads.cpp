/*
 * Works out the characteristic loads on the rafter from the position's inputs and stores them in
 * the model's load values. The wind coefficients have to be picked first, because the load step
 * multiplies them by the velocity pressure. That step then fills the dead and snow loads, the wind
 * loads per area, the extents of those areas and, if switched on, the drift ordinates. The drift
 * reads the shape coefficient stored a few steps before it, so the order inside the step matters
 * too.
 */
#include "programs/contrafter/analysis/roof_loads.h"

#include "programs/contrafter/analysis/cpe_coefficients.h"

#include "families/roof/core/dead_snow_loads.h"

#include <algorithm>
#include <cmath>

namespace contrafter {

namespace {

constexpr double kPi = 3.1415927;

// A quotient whose divisor is 0 or whose result is not a number leaves the
// target as it was.
bool divide(double n, double d, double& out)
{
    if (d == 0)
        return false;
    const double r = n / d;
    // Also catches a quotient that overflows because the divisor is tiny. The target then keeps
    // the default its caller gave it.
    if (!std::isfinite(r))
        return false;
    out = r;
    return true;
}

} // namespace

CpeInputs cpeInputs(const Model& m)
{
    const Position& p = m.in;
    CpeInputs ci;
    ci.RoofPitch = p.RoofPitch;
    ci.InfluenceWidth = p.InfluenceWidth;
    ci.TotalLength = m.TotalLength;
    ci.PositiveCpeOn = p.PositiveCpeOn;
    ci.UnderwindCpe10 = p.UnderwindCpe10;
    ci.UnderwindCpe1 = p.UnderwindCpe1.num();
    ci.ParapetHeight = p.ParapetHeight;
    ci.BuildingHeight = p.BuildingHeight;
    return ci;
}

void PrepareWindCoefficients(Model& m)
{
    LoadValues& v = m.loadValues;
    FillCpeTable(v.tables);
    const CpeInputs ci = cpeInputs(m);
    // Taken before the procedures below run, since they work on the same coefficient set; it is
    // put back at the end if the entered cpe,1 cannot be used.
    const float underwindBefore = v.cpe.UnderwindCpe;
    // A flat roof does not end the selection: the procedure of its roof form still runs afterwards
    // on the same coefficients.
    if (m.FlatRoof)
        PickFlatRoofCpe(ci, v.tables, v.cpe);
    switch (m.in.RoofForm) {
    case 1: InterpolateCpeDuopitch(ci, v.tables, v.cpe); break;
    case 2: InterpolateCpeHipped(ci, v.tables, v.cpe); break;
    case 3: InterpolateCpeMonopitch(ci, v.tables, v.cpe); break;
    default: break;
    }
    // A cpe,1 that is a text leaves the underwind's cpe as it stood, but
    // where the load area takes cpe,10 alone.
    if (switchTestFails(m.in.UnderwindCpe1) && v.cpe.RafterLoadArea <= 10)
        v.cpe.UnderwindCpe = underwindBefore;
}

void ComputeDeadAndSnowLoads(const Model& m, LoadValues& v)
{
    const Position& p = m.in;
    // Dividing by the cosine turns a load per rafter length into one per plan length: 0.5 at 60°
    // becomes 1.0.
    const double c = std::cos(kPi * p.RoofPitch / 180);
    // Cleared first, so that a dead load whose quotient is skipped stands at 0 and not at the
    // value of an earlier run.
    v.RafterWindLoads.fill(0);
    v.RafterDeadLoads.fill(0);
    v.RafterSnowLoads.fill(0);

    const double loads[4] = {p.RoofingLoad, p.ConstructionLoad, p.RoofFinishLoad, p.RoofFinishLoadOther};
    for (int i = 1; i <= 4; ++i) {
        double g = 0;
        if (divide(loads[i - 1], c, g))
            v.deadLoad(i) = float(g);
    }

    const float mu = roof::snowShapeCoefficient(p.RoofPitch, p.SnowGuardOn);
    v.SnowShapeCoefficient = mu;
    v.SnowGuardLoad = 0;
    const double s = double(p.SnowLoadSk) * double(mu);
    // Grows with the square of the roof snow load: s = 1.2 gives 1.44 / 3 = 0.48, and 0.192 with
    // the reduction.
    v.SnowOverhangLoad = s * s / 3;
    if (p.SnowOverhangReduced)
        v.SnowOverhangLoad *= 0.4;
    v.RafterSnowLoads[1] = float(s);

    ComputeWindLoads(p, v.cpe, v);
    ComputeWindAreaExtents(m, v);
    // With the drift off, the drift values in v stay as they were, so they have a meaning just
    // while SnowDriftOn is set.
    if (p.SnowDriftOn)
        ComputeSnowDrift(m, v);
}

void ComputeWindLoads(const Position& p, const CpeValues& k, LoadValues& v)
{
    const double q = p.VelocityPressure;
    // The position in this list is the number of the roof area, so the order must match the
    // numbers under which the load cases read the loads. Entry 0 is unused, and entry 27 is a
    // placeholder because that load has no coefficient.
    const double cpe[kRafterWindLoadCount + 1] = {
        0,           k.CpeH10,    k.CpeH,      p.UnderwindCpe10, k.CpeF,     k.Cpe90F,    k.Cpe180F,
        k.CpeG10,    k.CpeG,      k.Cpe90G,    k.Cpe180G,        k.Cpe90H,   k.Cpe180H,   k.CpeI10,
        k.CpeI,      k.CpeJ10,    k.CpeJ,      k.CpeK,           k.CpeN,     k.Cpe90FHigh, k.Cpe90FLow,
        k.CpeIPos10, k.CpeIPos,   k.CpeINeg10, k.CpeINeg,        k.UnderwindCpe, k.CpeK10, 0};
    for (int i = 1; i <= kRafterWindLoadCount; ++i)
        v.windLoad(i) = float(q * cpe[i]);
    // The constant pressure replaces area 1 alone; the other areas keep their product with q.
    if (p.ConstantWindOn)
        v.windLoad(1) = p.ConstantWindPressure;
    // Must follow the loop, which has just written 0 here. A q of 0.8 gives 0.4, or -0.4 as
    // suction.
    v.windLoad(27) = float(p.LeeUnderwindSuction ? -0.5 * q : 0.5 * q);
}

void ComputeWindAreaExtents(const Model& m, LoadValues& v)
{
    const Position& p = m.in;
    const double h2 = 2.0 * double(p.BuildingHeight);
    const double tl = m.TotalLength;
    // No member carries a cantilever of 0 or less.
    const double cl = std::max(0.0, p.CantileverLeft);
    // Reference length for wind on the eaves side, the smaller of twice the height and the
    // building length. Height 8 and length 12 give 12, hence 1.2, 3 and 6 for the tenth, quarter
    // and half.
    const double e0 = std::min(h2, double(p.BuildingLength));
    // Areas counted from the building edge begin after the left cantilever, so their ends move
    // along the rafter by its length; otherwise they count from the eaves end.
    const double o = p.WindAreasFromBuildingEdge == 1 ? cl : 0.0;
    const int form = p.RoofForm;

    if (m.FlatRoof) {
        v.WindE10 = e0 / 10;
        v.WindE4 = e0 / 4;
        v.WindE2 = e0 / 2;
        v.WindEdgeAreaEnd = e0 / 10 + o;
        // Edge, middle and inner area fill the rafter without a gap. With a total length of 10, a
        // reference length of 12 and no offset they are 1.2, 4.8 and 4. If half the reference
        // length exceeds the rafter, the middle area takes what the edge leaves.
        v.WindMiddleAreaLength = e0 / 2 > tl ? tl - e0 / 10 - o : e0 / 2 - e0 / 10;
        const double inner = tl - o - e0 / 2;
        v.WindInnerAreaLength = inner > 0 ? inner : 0;
        v.WindGableAreaEnd = v.WindEdgeAreaEnd + o;
        v.WindGableAreaStartHigh = 0;
    } else if (form >= 1 && form <= 3) {
        // Width for wind on the gable, without the cantilever: a monopitch roof has one rafter's
        // plan length, the other forms two. A total of 6.5 with a cantilever of 0.5 gives 6 or 12.
        const double b90 = form == 3 ? tl - cl : 2.0 * (tl - cl);
        const double e90 = std::min(h2, b90);
        v.WindE10 = e0 / 10;
        v.WindE4 = e0 / 4;
        v.WindE10At90 = e90 / 10;
        v.WindE4At90 = e90 / 4;
        v.WindE2At90 = float(e90 / 2);
        v.WindEdgeAreaEnd = e0 / 10 + o;
        v.WindMiddleAreaLength = tl - v.WindEdgeAreaEnd;
        v.WindInnerAreaLength = form == 3 ? 0.0 : tl - e0 / 10;
        if (form == 1) {
            v.WindGableAreaEnd = e90 / 4 + o;
            v.WindGableAreaStartHigh = tl - v.WindEdgeAreaEnd;
        } else if (form == 2) {
            v.WindGableAreaEnd = 0;
            v.WindGableAreaStartHigh = 0;
        } else {
            v.WindGableAreaEnd = e90 / 4;
            v.WindGableAreaStartHigh = tl - 2 * v.WindGableAreaEnd;
        }
    }

    // An edge area longer than the rafter covers all of it, and the areas behind it get no length.
    if (v.WindEdgeAreaEnd > tl) {
        v.WindEdgeAreaEnd = tl;
        v.WindMiddleAreaLength = 0;
        v.WindInnerAreaLength = 0;
    }
    // On a flat roof the gable end is the edge end plus the offset again and
    // no flat-roof load case reads it: it must not wipe the H and I lengths.
    if (!m.FlatRoof && v.WindGableAreaEnd > tl) {
        v.WindGableAreaEnd = tl;
        v.WindGableAreaStartHigh = 0;
        v.WindMiddleAreaLength = 0;
        v.WindInnerAreaLength = 0;
    }
}

double boundDriftSum(double mu, int rule)
{
    if (rule == 1)
        return std::clamp(mu, 0.8, 4.0);
    // Rule 2 jumps at 3.0: a sum of 2.5 becomes 2.0, while 3.2 stays and 5 becomes 4.0. Other rule
    // numbers than 1 and 2 return the sum unbounded.
    if (rule == 2)
        return mu <= 3.0 ? std::clamp(mu, 0.8, 2.0) : std::min(mu, 4.0);
    return mu;
}

// Each step type fills its own subset of the ordinates and leaves the rest untouched, so a reader
// must branch on the same inputs as this method. The ordinates are what the drift adds to the
// undrifted snow sk · μ1.
void ComputeSnowDrift(const Model& m, LoadValues& v)
{
    const Position& p = m.in;
    const double sk = p.SnowLoadSk;
    const double mu1 = v.SnowShapeCoefficient;
    // A file with the drift on holds numbers here.
    const double hv = p.StepHeight.num();
    const double b1 = p.AdjacentWidth.num();
    const double a2 = p.AdjacentPitch;
    const double tl = m.TotalLength;

    // A step height of 2 gives 5, one of 4 gives 8 and one of 10 gives 15.
    auto wedgeLength = [&] { return std::clamp(2 * hv, 5.0, 15.0); };
    auto slidingCoefficient = [&](double ls) {
        double mus = 0;
        // Snow slides down just from an adjacent roof steeper than 15°. A width of 6 and a wedge
        // of 8 give 0.8 · 6 / 8 = 0.6.
        if (a2 > 15 && !divide(0.8 * b1, ls, mus))
            mus = 0;
        return mus;
    };
    // μw before its case's upper bound; 0 when hv is 0.
    auto driftCoefficient = [&] {
        double muw = 0;
        divide(tl + b1, 2 * hv, muw);
        return muw;
    };
    auto mu2Of = [&](double a) {
        double mu2 = a <= 30 ? 0.8 + 0.8 * a / 30 : 1.6;
        double bound = 0;
        // The cap ties the drift to the step: a height of 0 brings μ2 down to μ1 and the added
        // load to 0. With sk at 0 there is no quotient and no cap.
        if (divide(2 * hv, sk, bound) && mu2 > bound + mu1)
            mu2 = bound + mu1;
        return mu2;
    };

    const int type = p.StepType == 1 || p.StepType == 2 ? p.StepType : 3;
    if (type == 1 && p.HigherRoofPitchedToAnnex == 1) {
        const double ls = wedgeLength();
        v.DriftLength = ls;
        const double mus = slidingCoefficient(ls);
        double muw = driftCoefficient();
        double bound = 0;
        // The cap applies to the sum of both parts, so the sliding part is taken off first. For a
        // step height of 2, sk 1, both widths adding up to 16 and a sliding part of 0.96, μw falls
        // from 16 / 4 = 4 to 4 - 0.96 = 3.04.
        if (divide(2 * hv, sk, bound) && muw > bound - mus)
            muw = bound - mus;
        // The lower bound comes after the cap and wins over it if the two conflict.
        muw = std::max(muw, 0.8);
        // Narrowing to float drops the last digits of the sum, so that rounding noise does not
        // decide on which side of a limit such as 3.0 it falls.
        double mu = double(float(mus + muw));
        if (mus != 0) {
            mu = boundDriftSum(mu, p.DriftLimitRule);
            // Keeps 2.3 · μ at no more than 4: a μ of 2.0 would give 4.6 and is lowered to about
            // 1.739.
            if (p.NorthLowlandSnow && p.SnowZone != 5 && p.DriftLimitRule == 2 && 2.3 * mu > 4)
                mu = 4 / 2.3;
        } else {
            mu = std::min(mu, 2.0);
        }
        v.DriftS2 = sk * mu - sk * mu1;
        v.DriftS3 = 0;
        v.DriftS4 = 0;
        v.DriftS5 = 0;
        v.DriftLongerThanRafter = 0;
        if (ls > tl) {
            v.DriftLongerThanRafter = -1;
            // Height of the wedge where the rafter cuts it off: a wedge of 8 with an ordinate of 2
            // on a rafter of 6 leaves (8 - 6) · 2 / 8 = 0.5 at the other end.
            v.DriftS4 = (ls - tl) * v.DriftS2 / ls;
        }
    } else if (type == 1) {
        const double ls = wedgeLength();
        v.DriftLength = ls;
        double muw = driftCoefficient();
        double bound = 0;
        if (divide(2 * hv, sk, bound) && muw > bound)
            muw = bound;
        const double mu = std::min(std::max(muw, 0.8), 2.0);
        v.DriftS2 = 0;
        v.DriftS3 = sk * mu - sk * mu1;
        v.DriftS5 = 0;
        v.DriftLongerThanRafter = 0;
        if (ls > tl) {
            v.DriftLongerThanRafter = -1;
            v.DriftS5 = float((ls - tl) * v.DriftS3 / ls);
        }
    } else if (type == 2) {
        v.DriftS2 = sk * (mu2Of(p.RoofPitch) - mu1);
        // Without this part the wedge length and sliding ordinates keep earlier values; the
        // builder of the drift loads makes the same test before it uses them.
        if (p.TroughFormation != 1) {
            const double ls = wedgeLength();
            v.DriftLength = ls;
            v.DriftS3 = sk * slidingCoefficient(ls);
            v.DriftS4 = 0;
            v.DriftLongerThanRafter = 0;
            if (ls > tl) {
                v.DriftLongerThanRafter = -1;
                v.DriftS4 = (ls - tl) * v.DriftS3 / ls;
            }
        }
    } else {
        // Uses the mean of both pitches: 20° and 40° count as 30° and give μ2 = 1.6 before the
        // cap.
        v.DriftS2 = sk * (mu2Of((p.RoofPitch + a2) / 2) - mu1);
    }
}

} // namespace contrafter
