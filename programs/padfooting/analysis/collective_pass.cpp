/*
 * Runs the footing design over the entered load collectives and holds the summary and uplift steps
 * that generated combinations share. AnalyseDesignCollectives empties the store, backs up the
 * loads, checks stability, then turns one collective after another into a load set, analyses it
 * and ends with the summary. Results travel through a single AnalysisResults indexed by case from
 * 1, so call order matters: the reset marks empty cases and the stability check fills the lift-off
 * safeties the loop reads. The model changes on the way, because horizontal forces of a held
 * direction stay 0 until RestoreCollectiveLoads runs.
 */
#include "programs/padfooting/analysis/collective_pass.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

constexpr double MinimumAs = 0.1; // cm²: smaller values are no reinforcement

// Adds a failed section to the flags of its direction and leaves them alone when the section could
// be designed. Flags are set and not cleared here, so one failure among many cases survives to the
// end of a loop.
void flagSection(const StripDesign& s, int direction, BendingFailure& f)
{
    if (!s.impossible())
        return;
    (direction == 1 ? f.x : f.y) = true;
    if (s.factors.tablesMissing)
        f.tablesMissing = true;
}

// ColumnDesignN keeps the entered sign while the socket list flips it: N = 500 is stored as 500
// and as -500. H and M are copied unchanged, so this has to run while the model still holds the
// full horizontal forces.
void fillSocketLoad(const Model& m, int i, AnalysisResults& r)
{
    r.ColumnDesignN[i] = m.CollectiveN[i];
    r.SocketLoadN[i] = -m.CollectiveN[i]; // the socket design counts tension positive
    r.SocketLoadMx[i] = m.CollectiveMx[i];
    r.SocketLoadMy[i] = m.CollectiveMy[i];
    r.SocketLoadHx[i] = m.CollectiveHx[i];
    r.SocketLoadHy[i] = m.CollectiveHy[i];
}

} // namespace

// Building a fresh object and copying the combination list into it clears every other field,
// including fields added later. A new field that must survive this pass has to be copied here
// before the assignment to r.
void ResetCollectiveResults(const Model& m, AnalysisResults& r)
{
    AnalysisResults fresh;
    // The combination list belongs to the combination passes' own reset.
    fresh.CombinationNames = r.CombinationNames;
    fresh.CombinationAccidental = r.CombinationAccidental;
    fresh.CombinationCharN = r.CombinationCharN;
    fresh.CombinationCharHx = r.CombinationCharHx;
    fresh.CombinationCharHy = r.CombinationCharHy;
    fresh.CombinationCharMx = r.CombinationCharMx;
    fresh.CombinationCharMy = r.CombinationCharMy;
    r = fresh;
    r.CombinationCount = EditedCollectives;
    bool allEmpty = true;
    for (int i = 1; i <= EditedCollectives; ++i) {
        // A collective counts as empty by exact comparison with 0. Surcharge or soil unit weight
        // alone makes it a real case, while soil height, stability factor and permanent share do
        // not matter without a load.
        r.CaseEmpty[i] = m.CollectiveSurcharge[i] == 0 && m.CollectiveSoilUnitWeight[i] == 0 && m.CollectiveHy[i] == 0
            && m.CollectiveHx[i] == 0 && m.CollectiveN[i] == 0 && m.CollectiveMx[i] == 0 && m.CollectiveMy[i] == 0;
        allEmpty = allEmpty && r.CaseEmpty[i];
        r.CombinationActive[i] = true;
        fillSocketLoad(m, i, r);
    }
    r.SocketLoadCount = EditedCollectives;
    r.NoLoadsEntered = allEmpty;
}

// Clears the loads but leaves surcharge, soil and groundwater in the model, because the
// combination pass still reads them, mostly from collective 1. No copy of the cleared loads is
// kept here.
void ResetCombinationResults(Model& m, AnalysisResults& r)
{
    r = AnalysisResults{};
    for (int i = 1; i <= MaxCases; ++i)
        r.CombinationActive[i] = true;
    m.CollectiveN.fill(0);
    m.CollectiveHx.fill(0);
    m.CollectiveHy.fill(0);
    m.CollectiveMx.fill(0);
    m.CollectiveMy.fill(0);
}

// The socket list is filled in the first loop, before the second one removes H, which is how it
// keeps the full forces. N has no backup since it is not changed. Running this again before a
// restore would back up the zeros of a held direction and lose the entered values.
void BackUpCollectiveLoads(Model& m, AnalysisResults& r)
{
    for (int i = 1; i <= EditedCollectives; ++i) {
        r.CollectiveHxBackup[i] = m.CollectiveHx[i];
        r.CollectiveHyBackup[i] = m.CollectiveHy[i];
        r.CollectiveMxBackup[i] = m.CollectiveMx[i];
        r.CollectiveMyBackup[i] = m.CollectiveMy[i];
        fillSocketLoad(m, i, r);
    }
    r.CollectivesBackedUp = true;
    for (int i = 1; i <= EditedCollectives; ++i) {
        if (m.FootingHeldX)
            m.CollectiveHx[i] = 0;
        if (m.FootingHeldY)
            m.CollectiveHy[i] = 0;
    }
}

void RestoreCollectiveLoads(Model& m, const AnalysisResults& r)
{
    // Without a backup the arrays in r hold no entered loads, and copying them would wipe the
    // collectives. The flag stays set after a restore, so a second call writes the same values
    // again.
    if (!r.CollectivesBackedUp)
        return;
    for (int i = 1; i <= EditedCollectives; ++i) {
        m.CollectiveHx[i] = r.CollectiveHxBackup[i];
        m.CollectiveHy[i] = r.CollectiveHyBackup[i];
        m.CollectiveMx[i] = r.CollectiveMxBackup[i];
        m.CollectiveMy[i] = r.CollectiveMyBackup[i];
    }
}

void CheckStabilityDesignCollectives(const Model& m, AnalysisResults& r)
{
    for (CaseRow* row : {&r.StabilisingLoad, &r.DestabilisingLoad, &r.LiftOffSafety, &r.StabilityPermanentMomentX,
                         &r.StabilityPermanentMomentY, &r.StabilityVariableMomentX, &r.StabilityVariableMomentY,
                         &r.StabilityEccentricityX, &r.StabilityEccentricityY, &r.BuoyancyPermanentLoad,
                         &r.BuoyancyVariableLoad, &r.BuoyancySafety})
        row->fill(0);

    // Widths and depth are in cm and the formulas work in m and kN. With a width of 200 and the
    // column axis at 120, the offset ex0 is (120 - 100) / 100 = 0.20 m from the base centre.
    const double bx = m.FootingWidthX, by = m.FootingWidthY, h = m.FootingDepth;
    const double A = (bx / 100) * (by / 100);
    const double ex0 = (m.ColumnAxisX - bx / 2) / 100, ey0 = (m.ColumnAxisY - by / 2) / 100;
    // The socket's outer footprint carries no soil, whatever its walls.
    const bool attached = m.SocketKind == 2;
    const double cx = attached ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double cy = attached ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    const double soilArea = A - (cx / 100) * (cy / 100);
    const bool water = m.GroundwaterAboveBase;
    const double w = m.GroundwaterLevel;
    // A positive level means water above the top of the footing, so the whole body is submerged.
    // Otherwise the level is a depth below the top: h = 60 and w = -0.2 leave 0.6 - 0.2 = 0.4 m in
    // water. The formula relies on that depth not exceeding the footing depth.
    const double B = !water ? 0 : w > 0 ? 10 * A * h / 100 : 10 * A * (h / 100 - std::abs(w));
    r.FootingArea = A;
    r.ColumnOffsetX = ex0;
    r.ColumnOffsetY = ey0;
    r.EffectiveColumnWidthX = cx;
    r.EffectiveColumnWidthY = cy;
    r.BuoyancyForce = B;
    r.MinLiftOffSafety = r.BuoyancyMinEta = NothingActsUpward;
    r.MaxStabilityEccentricityX = r.MaxStabilityEccentricityY = 0;
    // Half the width in metres, 1.0 m for a width of 200 cm: the resultant may move as far as the
    // edge of the base.
    r.AllowableEccentricityX = bx / 200;
    r.AllowableEccentricityY = by / 200;

    const double W25 = 25 * A * h / 100, W23 = 23 * A * h / 100, S23 = m.SocketSelfWeightReduced;
    const double gInf = water ? 0.95 : 0.90, gSup = water ? 1.05 : 1.10;
    // With water above the footing the lower w metres of soil count with the buoyant unit weight
    // and the rest with the entered one. For t = 100, w = 0.4, gamma = 18 and a buoyant weight of
    // 10 this gives 18 * 0.6 + 10 * 0.4 = 14.8 kN/m². The split relies on the soil being at least
    // w high.
    auto soilWeight = [&](double gamma, double t) {
        if (water && w > 0)
            return gamma * (t / 100 - w) * soilArea + m.BuoyantSoilUnitWeight * w * soilArea;
        return gamma * (t / 100) * soilArea;
    };

    for (int i = 1; i <= EditedCollectives; ++i) {
        const double N = m.CollectiveN[i], f = m.CollectiveStabilityFactor[i], p = m.CollectivePermanentShare[i];
        // The stability factor scales the entered load before it is split by the permanent share.
        // N = 1000 with f = 0.7 and p = 0.6 gives NG = 420 and NQ = 280; the moments below are
        // split in the same way.
        const double NG = p * f * N, NQ = f * N - NG;
        const double Ws = soilWeight(m.CollectiveSoilUnitWeight[i], m.CollectiveSoilHeight[i]);
        if (!r.CaseEmpty[i]) {
            // Moments are moved to the base: the column offset acts with N, and the horizontal
            // force acts with the footing depth as lever. The signs differ between the axes, since
            // a load at positive x turns My negative.
            const double Mx = m.CollectiveMx[i] + ey0 * N + m.CollectiveHy[i] * h / 100;
            const double My = m.CollectiveMy[i] - ex0 * N - m.CollectiveHx[i] * h / 100;
            const double MxG = p * f * Mx, MxQ = f * Mx - MxG, MyG = p * f * My, MyQ = f * My - MyG;
            // The permanent column load takes the lower factor when it presses and the higher one
            // when it lifts: with water, NG = 100 adds 95 and NG = -100 adds -105. A pressing
            // variable load is left out altogether, and a lifting one goes to the other side with
            // 1.5.
            const double Vstb = gInf * (water ? W23 : W25) + S23 + gInf * Ws + (NG >= 0 ? gInf : gSup) * NG;
            const double Vdst = (NQ < 0 ? 1.5 * NQ : 0) - 1.1 * B;
            r.StabilisingLoad[i] = Vstb;
            r.DestabilisingLoad[i] = Vdst;
            r.StabilityPermanentMomentX[i] = gInf * MxG;
            r.StabilityPermanentMomentY[i] = gInf * MyG;
            r.StabilityVariableMomentX[i] = 1.5 * MxQ;
            r.StabilityVariableMomentY[i] = 1.5 * MyQ;
            // The negative stabilising sum is tested first, because the absolute value of the
            // quotient would otherwise pass it off as a good safety. Vstb = 300 against Vdst =
            // -200 gives 1.5.
            r.LiftOffSafety[i] = Vstb < 0 ? FavourableLoadNegative
                : Vdst < 0                ? std::abs(Vstb / Vdst)
                                          : NothingActsUpward;
            if (r.LiftOffSafety[i] < r.MinLiftOffSafety) {
                r.MinLiftOffSafety = r.LiftOffSafety[i];
                r.GoverningStabilisingLoad = Vstb;
                r.GoverningDestabilisingLoad = Vdst;
            }
            const double V = Vstb + Vdst;
            const double momentY = r.StabilityPermanentMomentY[i] + r.StabilityVariableMomentY[i];
            const double momentX = r.StabilityPermanentMomentX[i] + r.StabilityVariableMomentX[i];
            // The moment about y shifts the resultant along x, hence the crossed names. A vertical
            // sum of exactly 0 would divide by zero and gets the marker for an unbounded
            // eccentricity instead.
            r.StabilityEccentricityX[i] = V != 0 ? std::abs(momentY / V) : UnboundedEccentricity;
            r.StabilityEccentricityY[i] = V != 0 ? std::abs(momentX / V) : UnboundedEccentricity;
            r.MaxStabilityEccentricityX = std::max(r.MaxStabilityEccentricityX, r.StabilityEccentricityX[i]);
            r.MaxStabilityEccentricityY = std::max(r.MaxStabilityEccentricityY, r.StabilityEccentricityY[i]);
        }
        // The buoyancy part below also runs for empty collectives, since the footing and its soil
        // can float without a column load. Without groundwater its rows stay 0 and the minimum
        // keeps its start value.
        if (!water)
            continue;
        // Edition 1 compares unfactored loads with the buoyancy as one global safety. The other
        // branch factors both sides and counts the lifting variable load together with the
        // buoyancy. The stored governing pair differs too: P + Q and B here, P and Q there, with
        // the buoyancy term not contained in Q.
        if (m.Din1054Edition == 1) {
            const double P = W23 + S23 + Ws + NG, Q = NQ < 0 ? NQ : 0;
            r.BuoyancyPermanentLoad[i] = P;
            r.BuoyancyVariableLoad[i] = Q;
            r.BuoyancySafety[i] = P + Q < 0 ? FavourableLoadNegative
                : B > 0                     ? std::abs((P + Q) / B)
                                            : NothingActsUpward;
            if (r.BuoyancySafety[i] < r.BuoyancyMinEta) {
                r.BuoyancyMinEta = r.BuoyancySafety[i];
                r.BuoyancyStabilisingLoad = P + Q;
                r.BuoyancyDestabilisingLoad = B;
            }
        } else {
            const double P = m.GammaGStb * (W23 + S23 + Ws) + (NG >= 0 ? m.GammaGStb : m.GammaGDst) * NG;
            const double Q = NQ < 0 ? double(m.GammaQDst) * NQ : 0;
            const double D = Q - m.GammaGDst * B;
            r.BuoyancyPermanentLoad[i] = P;
            r.BuoyancyVariableLoad[i] = Q;
            r.BuoyancySafety[i] = P < 0 ? FavourableLoadNegative : D < 0 ? std::abs(P / D) : NothingActsUpward;
            if (r.BuoyancySafety[i] < r.BuoyancyMinEta) {
                r.BuoyancyMinEta = r.BuoyancySafety[i];
                r.BuoyancyStabilisingLoad = P;
                r.BuoyancyDestabilisingLoad = Q;
            }
        }
    }
}

void AnalyseDesignCollectives(Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    // The reset comes before the back-up so that empty cases are judged by the full loads. A
    // collective that has nothing but Hx in a held direction is therefore still analysed, with H =
    // 0.
    ResetCollectiveResults(m, r);
    BackUpCollectiveLoads(m, r);
    CheckStabilityDesignCollectives(m, r);
    const PassGeometry g = FootingGeometry(m);
    StoreGeometry(g, r);
    r.PositionSafetyTooLow = false;
    for (int i = 1; i <= EditedCollectives; ++i) {
        if (!r.CaseEmpty[i]) {
            const CaseLoadSet c = CollectiveCaseLoads(m, g, i, r);
            // Written as a negated comparison so that a NaN safety also counts as too low.
            if (!(r.LiftOffSafety[i] >= 1))
                r.PositionSafetyTooLow = true;
            AnalyseCase(m, t, g, c, i, r);
        }
        r.MaxDesignMomentMy = std::max(r.MaxDesignMomentMy, r.DesignMomentMy[i]);
        r.MaxDesignMomentMx = std::max(r.MaxDesignMomentMx, r.DesignMomentMx[i]);
    }
    SummarizeCollectiveReinforcement(m, t, r);
}

// Shares are indexed from 1 and symmetric about the middle of the footing, and each row adds up to
// 1, so the strips together hold the full reinforcement. A ratio of exactly 0.2 takes the first
// row, 0.25 the second and exactly 0.3 the last.
std::array<double, 9> HeftStripFactors(double ratio)
{
    if (ratio <= 0.2)
        return {0, 0.07, 0.10, 0.14, 0.19, 0.19, 0.14, 0.10, 0.07};
    if (ratio < 0.3)
        return {0, 0.08, 0.10, 0.14, 0.18, 0.18, 0.14, 0.10, 0.08};
    return {0, 0.09, 0.11, 0.14, 0.16, 0.16, 0.14, 0.11, 0.09};
}

double ConcreteTensileStrengthOf(int concreteClass)
{
    static constexpr double fctm[] = {0, 1.6, 1.9, 2.2, 2.6, 2.9, 3.2, 3.5, 3.8};
    // Index 0 is a filler. A class outside 1..8 gets 4.1, which covers class 9 but also 0 and
    // negative numbers.
    return concreteClass >= 1 && concreteClass <= 8 ? fctm[concreteClass] : 4.1;
}

namespace {

// Shared end of both passes. It changes the per-case reinforcement in place and takes maxima on
// top of stored values, so it must run once, after the last case and on results that started from
// a reset. A second run would apply the accidental factor again.
void summarize(const Model& m, const common::DesignTables& t, AnalysisResults& r, bool combinations)
{
    const int last = combinations ? std::clamp(r.CombinationCount, 0, MaxCases) : EditedCollectives;
    if (!combinations) {
        r.MaxEffectiveSoilPressure = 0;
        for (int i = 1; i <= last; ++i)
            r.MaxEffectiveSoilPressure = std::max(r.MaxEffectiveSoilPressure, r.EffectiveSoilPressure[i]);
    }
    for (int i = 1; i <= last; ++i) {
        for (Row<double, 2>* as : {&r.CombinationAsX[i], &r.CombinationAsY[i]})
            for (int k = 1; k <= 2; ++k) {
                // The threshold is applied before the accidental factor: 0.11 cm² passes it and
                // becomes 0.0957, which is kept although it lies below the threshold.
                if ((*as)[k] < MinimumAs)
                    (*as)[k] = 0;
                // gamma,c 1.30 and gamma,s 1.00 in the accidental situation
                if (combinations && r.CombinationAccidental[i])
                    (*as)[k] *= 0.87;
            }
        r.RequiredAsXTop = std::max(r.RequiredAsXTop, r.CombinationAsX[i][1]);
        r.RequiredAsXBottom = std::max(r.RequiredAsXBottom, r.CombinationAsX[i][2]);
        r.RequiredAsYTop = std::max(r.RequiredAsYTop, r.CombinationAsY[i][1]);
        r.RequiredAsYBottom = std::max(r.RequiredAsYBottom, r.CombinationAsY[i][2]);
        for (int k = 1; k <= 4; ++k)
            r.SoilPressureCorners[i][k] = std::max(0.0, r.SoilPressureCorners[i][k]);
        if (!r.CaseEmpty[i] && (r.GapingJointInadmissibleTotal[i] || r.GapingJointInadmissiblePermanent[i]))
            r.ImpermissibleGapingJoint = true;
    }

    const int concreteClass = int(m.ConcreteClass);
    r.ConcreteTensileStrength = ConcreteTensileStrengthOf(concreteClass);
    const double fctm = r.ConcreteTensileStrength, h = m.FootingDepth / 100;
    // Cracking moment of the plain section, fctm * b * h² / 6, where 1000 turns MN into kN. With
    // fctm = 2.6, b = 2.0 m and h = 0.6 m it is 312 kNm. Bars along x cross a section as wide as
    // the footing in y, hence the exchanged width.
    r.MinMyd = 1000 * fctm * (m.FootingWidthY / 100) * h * h / 6;
    r.MinMxd = 1000 * fctm * (m.FootingWidthX / 100) * h * h / 6;
    // A minimum that cannot be designed stays 0; it stops the design of its
    // direction only where the minimum enters the required reinforcement.
    const StripDesign minX = DesignBendingSection(m, t, r.MinMyd, 1);
    r.MinAsX = minX.tensionAs;
    const StripDesign minY = DesignBendingSection(m, t, r.MinMxd, 2);
    r.MinAsY = minY.tensionAs;
    // The minima are computed and stored in any case, but they raise the requirement and report
    // failures just when the option is on. Top reinforcement is not touched by them.
    if (m.MinimumReinforcement) {
        flagSection(minX, 1, r.BendingDesign);
        flagSection(minY, 2, r.BendingDesign);
        if (r.MinAsX > r.RequiredAsXBottom) {
            r.MinAsXGoverns = true;
            r.RequiredAsXBottom = r.MinAsX;
        }
        if (r.MinAsY > r.RequiredAsYBottom) {
            r.MinAsYGoverns = true;
            r.RequiredAsYBottom = r.MinAsY;
        }
    }

    if (m.RebarDistribution == 1) {
        const bool profiled = m.SocketKind == 2 && m.ProfiledSocketWalls;
        r.EffectiveColumnWidthX = profiled ? 2 * m.SocketWallX + m.SocketTopWidthX : m.ColumnWidthX;
        r.EffectiveColumnWidthY = profiled ? 2 * double(m.SocketWallY) + m.SocketTopWidthY : m.ColumnWidthY;
        // Bars along x are spread over the width in y, so their strip factors come from the y
        // ratio, and the reverse. With a ratio of 0.25 and 20 cm² required, strip 4 gets 0.18 * 20
        // = 3.6 cm².
        const auto fx = HeftStripFactors(r.EffectiveColumnWidthY / m.FootingWidthY);
        const auto fy = HeftStripFactors(r.EffectiveColumnWidthX / m.FootingWidthX);
        for (int k = 1; k <= 8; ++k) {
            r.StripReinforcementX[k][1] = fx[k] * r.RequiredAsXTop;
            r.StripReinforcementX[k][2] = fx[k] * r.RequiredAsXBottom;
            r.StripReinforcementY[k][1] = fy[k] * r.RequiredAsYTop;
            r.StripReinforcementY[k][2] = fy[k] * r.RequiredAsYBottom;
        }
    }

    if (!combinations)
        return;
    // The governing numbers start at 1 so that they name a valid case even when no search finds a
    // larger or smaller value.
    r.GoverningCaseSoilPressure = r.GoverningCaseSliding = r.GoverningCaseEccentricity = 1;
    r.MaxEccentricityX = r.MaxEccentricityY = r.TotalGapingRatioMax = r.MaxEffectiveSoilPressure = 0;
    r.MinSlidingSafety = 100000000;
    const double bx = m.FootingWidthX / 100, by = m.FootingWidthY / 100;
    r.PermanentGapingRatio = std::abs(r.PermanentEccentricityY[1]) / by + std::abs(r.PermanentEccentricityX[1]) / bx;
    for (int i = 1; i <= last; ++i) {
        if (r.EffectiveSoilPressure[i] > r.MaxEffectiveSoilPressure) {
            r.MaxEffectiveSoilPressure = r.EffectiveSoilPressure[i];
            r.GoverningCaseSoilPressure = i;
        }
        // A stored 0 marks a case without a usable sliding safety, as set for an inadmissible
        // gaping joint, and must not win the search for the minimum.
        if (r.SlidingSafety[i] != 0 && r.SlidingSafety[i] < r.MinSlidingSafety) {
            r.MinSlidingSafety = r.SlidingSafety[i];
            r.GoverningCaseSliding = i;
        }
        r.MaxEccentricityX = std::max(r.MaxEccentricityX, r.CombinationEccentricityX[i]);
        r.MaxEccentricityY = std::max(r.MaxEccentricityY, r.CombinationEccentricityY[i]);
        const double ex = r.CombinationEccentricityX[i] / bx, ey = r.CombinationEccentricityY[i] / by;
        // The sum of squared relative eccentricities ranks the cases: ex = 0.3 m and ey = 0.2 m on
        // a 2 m square base give 0.15² + 0.10² = 0.0325.
        if (ex * ex + ey * ey > r.TotalGapingRatioMax) {
            r.TotalGapingRatioMax = ex * ex + ey * ey;
            r.GoverningCaseEccentricity = i;
        }
    }
}

} // namespace

void SummarizeCollectiveReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    summarize(m, t, r, false);
}

void SummarizeCombinationReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    summarize(m, t, r, true);
}

StripDesign DesignUpliftSection(const Model& m, const common::DesignTables& t, double moment, int direction)
{
    const bool alongX = direction == 1;
    const double width = (alongX ? m.FootingWidthY : m.FootingWidthX) / 100;
    // Top bars have their own cover values, D1 along x and D3 along y, so the effective depth
    // differs from that of the bottom design. Width goes in as metres, depths as centimetres.
    const double d = m.FootingDepth - (alongX ? m.RebarCoverD1 : m.RebarCoverD3);
    return DesignStrip(t, int(m.ConcreteClass), moment, width, d, m.FootingDepth);
}

void DesignUpliftReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    r.UpliftAsX = r.UpliftMomentX = r.UpliftLengthX = 0;
    r.UpliftAsY = r.UpliftMomentY = r.UpliftLengthY = 0;
    r.UpliftDesign = {};
    const double Bx = m.FootingWidthX / 100, By = m.FootingWidthY / 100, h = m.FootingDepth;
    const int count = std::clamp(r.CombinationCount, 0, MaxCases);
    for (int c = 1; c <= count; ++c) {
        if (!r.GapingJoint[c])
            continue;
        const double ex = r.CombinationEccentricityX[c], ey = r.CombinationEccentricityY[c];
        // Beside a gaping joint in the other direction, or with a lifting
        // corner, the contact may be longer than the footing: its excess still
        // counts as lifted length, so a lifting corner is never left without
        // top reinforcement.
        const double lx = ex == 0 ? 0 : std::abs(Bx - 3 * (Bx / 2 - std::abs(ex)));
        // The contact length of a triangular pressure is three times the distance from the
        // resultant to the edge. A width of 2 m with e = 0.5 has 1.5 m of contact and 0.5 m
        // lifted; with e = 0.2 the contact is 2.4 m and the excess of 0.4 m counts.
        const double ly = ey == 0 ? 0 : std::abs(By - 3 * (By / 2 - std::abs(ey)));
        // Generated combinations share the soil and surcharge of collective 1, and the surcharge
        // still needs its factor 1.5. An entered collective uses its own values with the surcharge
        // as it stands.
        const int k = m.GenerateCombinations ? 1 : c;
        const double soil = 1.35 * m.CollectiveSoilUnitWeight[k] * m.CollectiveSoilHeight[k] / 100;
        const double q = m.CollectiveSurcharge[k];
        const double p = 1.35 * 25 * h / 100 + (m.GenerateCombinations ? 1.5 * q : q) + soil;
        // The lifted part is a cantilever under its own load over the full footing width. With p =
        // 30 kN/m², a length of 0.5 m and a width of 2 m the moment is 7.5 kNm.
        const double Mx = By * std::abs(p * lx * lx / 2), My = Bx * std::abs(p * ly * ly / 2);
        const StripDesign sx = DesignUpliftSection(m, t, Mx, 1);
        flagSection(sx, 1, r.UpliftDesign);
        // Area, moment and length are replaced together so that the three reported values come
        // from the same case. The x and y maxima may come from different cases.
        if (r.UpliftAsX < sx.tensionAs) {
            r.UpliftAsX = sx.tensionAs;
            r.UpliftMomentX = Mx;
            r.UpliftLengthX = lx;
        }
        const StripDesign sy = DesignUpliftSection(m, t, My, 2);
        flagSection(sy, 2, r.UpliftDesign);
        if (r.UpliftAsY < sy.tensionAs) {
            r.UpliftAsY = sy.tensionAs;
            r.UpliftMomentY = My;
            r.UpliftLengthY = ly;
        }
    }
    r.UpliftAsPerMetreX = r.UpliftAsX / By;
    r.UpliftAsPerMetreY = r.UpliftAsY / Bx;
    r.UpliftReinforcementNeeded = r.UpliftMomentX != 0 || r.UpliftMomentY != 0;
}

QString GapingJointVerdict(const AnalysisResults& r, int i)
{
    // The inadmissible states are tested first, because such a case can have its gaping flag set
    // as well and would otherwise be reported as admissible.
    if (r.GapingJointInadmissibleTotal[i] || r.GapingJointInadmissiblePermanent[i])
        return QStringLiteral("unzul.klaff.Fuge!");
    if (r.GapingJoint[i])
        return QStringLiteral("zul.klaff.Fuge");
    return QStringLiteral("keine klaff.Fuge");
}

// Copies finished values, so the summary has to have run before. Of the reinforcement it passes on
// the bottom layers alone.
void FillCalculationResults(const AnalysisResults& r, CalculationResults& out)
{
    out.NoLoadsEntered = r.NoLoadsEntered;
    out.GapingJointExceeded = r.ImpermissibleGapingJoint;
    out.StabilityInsufficient = r.PositionSafetyTooLow;
    out.BuoyancyMinEta = r.BuoyancyMinEta;
    out.EccentricityMaxX = r.MaxStabilityEccentricityX;
    out.EccentricityLimitX = r.AllowableEccentricityX;
    out.EccentricityMaxY = r.MaxStabilityEccentricityY;
    out.EccentricityLimitY = r.AllowableEccentricityY;
    out.MaxSoilPressure = r.MaxEffectiveSoilPressure;
    out.RequiredAsX = r.RequiredAsXBottom;
    out.RequiredAsY = r.RequiredAsYBottom;
    out.BendingDesign = r.BendingDesign;
}

} // namespace padfooting
