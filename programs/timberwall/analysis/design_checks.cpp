/*
 * Turns the wall's actions into stresses and utilisations, finds the tie-down force and sums
 * everything up in one pass flag. All values travel through the Model: the actions fill the
 * per-rib tables first, each check then refreshes the capacities or section values it needs and
 * writes its result back. Later steps read earlier ones, so the order in RunDesignChecks matters.
 * CheckAnchoring is called separately and needs the tie-down force; EvaluateCheckResults comes
 * last because it reads all the results. The rib tables are indexed from 1.
 */
#include "programs/timberwall/analysis/design_checks.h"

#include "programs/timberwall/analysis/anchor_rules.h"
#include "programs/timberwall/analysis/deflection.h"
#include "programs/timberwall/analysis/panel_actions.h"
#include "programs/timberwall/analysis/section_values.h"
#include "programs/timberwall/analysis/shear_capacities.h"
#include "programs/timberwall/analysis/vertical_load_split.h"
#include "programs/timberwall/analysis/withdrawal.h"

#include "families/timber/core/numeric_helpers.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace timberwall {

namespace {

constexpr double Pi = 3.14159265358979;
// The utilisation of a check without capacity.
constexpr double NoShearCapacity = 10;
// These figures are not computed ratios. They lie above 1, so EvaluateCheckResults counts a check
// that shows one as failed.
constexpr double NoBendingCapacity = 10;
constexpr double NoRibCapacity = 10;
constexpr double NoWithdrawalCapacity = 100;

// A strength of 0 or below (a user material may hold any number) cannot
// carry a stress: the check fails instead of passing with a figure of its
// own sign or of an earlier run. Without a stress there is nothing to carry.
double utilisation(double stress, double strength, double failed)
{
    if (strength > 0)
        return stress / strength;
    return stress == 0 ? 0 : failed;
}

// A capacity of 0 gives the shear utilisation 10; a negative one fails a
// shear flow instead of passing it with a negative figure.
double shearUtilisation(double flow, double capacity)
{
    // Here a capacity of 0 gives 10 even without a shear flow, whereas utilisation gives 0 when
    // there is no stress.
    if (capacity == 0)
        return NoShearCapacity;
    return capacity > 0 ? flow / capacity : utilisation(flow, capacity, NoShearCapacity);
}

// A rib section of no area or modulus (or a negative one) cannot carry a
// force: the check fails instead of passing with a negative figure or
// keeping an earlier run's.
bool noSection(double sectionValue, double force) { return sectionValue <= 0 && force != 0; }

// Four decimals, so 0.123456 becomes 0.1235 and a utilisation of 1.00004 counts as 1 when it is
// compared with the limit.
double round4(double value) { return platform::roundHalfEven(value * 10000) / 10000; }

int ribCount(const Model& m) { return int(std::lround(m.RibCount)); }
// The tables end at MaxRibs; the construction rules refuse longer walls.
int lastRib(const Model& m) { return std::clamp(ribCount(m), 0, MaxRibs); }
// Compares with the unclamped count, so on a wall beyond MaxRibs the last table row is treated as
// an inner rib.
bool edgeRib(const Model& m, int i) { return i == 1 || i == ribCount(m); }

// Falls in three ranges: a slenderness of 0.75 gives 1.0, 1.0 gives 0.81 and 2.0 gives 0.25. A
// slenderness of 0 also gives 1.0, which the lambda in CalcRibLateralBucklingFactor relies on.
double kcritOf(double lambdaRelM)
{
    if (lambdaRelM <= 0.75)
        return 1.0;
    if (lambdaRelM <= 1.4)
        return 1.56 - 0.75 * lambdaRelM;
    return 1 / (lambdaRelM * lambdaRelM);
}

} // namespace

void RunDesignChecks(Model& m)
{
    CalcWallPanelActions(m, CalcVerticalLoadSplit);
    CheckShearParallel(m);
    CheckCompressionPerpendicular(m);
    CheckShearCombined(m);
    CheckSillPressure(m);
    CheckRibStability(m);
    CheckRibTension(m);
    CheckFastenerWithdrawal(m);
    // Method 2 balances moments over all ribs; any other value takes the simplified force at the
    // lifting end rib.
    if (m.TieDownForceMethod == 2)
        CalcTieDownForceExact(m);
    else
        CalcTieDownForceSimplified(m);
    CheckSheathingBending(m);
    // Both deflections read the shear capacities, the sill stresses and the tie-down force, so
    // they must follow the checks that set these. Moved up, they would use figures of an earlier
    // run.
    CalcDeflectionServiceability(m);
    CalcDeflectionUltimate(m);
}

void CheckShearParallel(Model& m)
{
    CalcShearCapacity0(m);
    const double f = m.ShearCapacity0;
    m.ShearUtilisation0 = round4(shearUtilisation(m.ShearFlow0, f));
}

void CheckCompressionPerpendicular(Model& m)
{
    CalcShearCapacity90(m);
    const double f = m.ShearCapacity90;
    m.ShearUtilisation90 = round4(shearUtilisation(m.ShearFlow90, f));
}

// Reads the capacities the two preceding checks have set. With both flows acting, each capacity
// counts at 70 %: s0 = 3.5 and s90 = 4.2 on capacities of 10 give 0.5 and 0.6, so the result is
// 0.6. The single utilisations are then stored again, unrounded and on the full capacities. With
// one flow acting, its full capacity counts.
void CheckShearCombined(Model& m)
{
    const double f0 = m.ShearCapacity0, f90 = m.ShearCapacity90;
    const double s0 = m.ShearFlow0, s90 = m.ShearFlow90;
    double eta = 0;
    if (s0 != 0 && s90 != 0 && (f0 <= 0 || f90 <= 0)) {
        eta = NoShearCapacity;
    } else if (s0 != 0 && s90 != 0) {
        m.ReducedShearCapacity0 = 0.7 * f0;
        m.ReducedShearCapacity90 = 0.7 * f90;
        eta = std::max(s0 / m.ReducedShearCapacity0, s90 / m.ReducedShearCapacity90);
        m.ShearUtilisation0 = s0 / f0;
        m.ShearUtilisation90 = s90 / f90;
    } else if (s0 != 0) {
        eta = utilisation(s0, f0, NoShearCapacity);
    } else if (s90 != 0) {
        eta = utilisation(s90, f90, NoShearCapacity);
    }
    m.ShearUtilisationCombined = eta;
}

// The higher factors need a rib spacing of at least twice the bottom rib height: 60 mm asks for
// 120 mm. Material codes outside 1 to 13 get 1.0 at any spacing.
void CalcSillPressureFactor(Model& m)
{
    const bool spread = 2 * m.HeadBottomRibHeight <= m.WallRibSpacing;
    if (spread && m.RibMaterial >= 1 && m.RibMaterial <= 5)
        m.SillKc90 = 1.25;
    else if (spread && m.RibMaterial >= 6 && m.RibMaterial <= 13)
        m.SillKc90 = 1.5;
    else
        m.SillKc90 = 1.0;
}

void CheckSillPressure(Model& m)
{
    CalcEdgeRibSectionValues(m);
    CalcInnerRibSectionValues(m);
    CalcSillPressureFactor(m);
    const double fc90d = m.Materials.rib.RibFc90d, kc90 = m.SillKc90;
    const int n = ribCount(m);
    for (int i = 1; i <= lastRib(m); ++i) {
        const double a = i == 1 ? m.EdgeRibSillAreaLeft : i == n ? m.EdgeRibSillAreaRight : m.InnerRibBearingArea;
        const double fc = m.RibSillCompressionForce(i);
        // Force in kN over area in cm², so the 10 gives N/mm²: 18 kN on 80 cm² is 2.25. Without an
        // area the table keeps its old stress, which is why the utilisation below asks for the
        // area first.
        if (a != 0)
            m.RibSillStress(i) = fc * 10 / a;
        m.RibSillUtilisation(i) =
            noSection(a, fc) ? NoRibCapacity
            : a == 0         ? 0
                             : round4(utilisation(m.RibSillStress(i), 1.2 * kc90 * fc90d, NoRibCapacity));
    }
}

// 0.289 is 1/√12, the radius of gyration of a rectangle per unit of height; 120 mm gives 0.0347 m.
// The factor is found from the edge rib height and used for the inner ribs too. An early return
// leaves RibKc unchanged.
void CalcRibBucklingFactor(Model& m)
{
    const auto& r = m.Materials.rib;
    m.RibRadiusOfGyration = 0.289 * m.EdgeRibHeight / 1000;
    if (m.RibRadiusOfGyration == 0 || r.RibE005 == 0)
        return;
    m.RibSlenderness = m.WallHeight / m.RibRadiusOfGyration;
    const double l = m.RibSlenderness / Pi * std::sqrt(r.RibFc0k / r.RibE005);
    m.RibRelativeSlenderness = l;
    const double k = 0.5 * (1 + r.RibBetaC * (l - 0.3) + l * l);
    m.RibBucklingK = k;
    // The cap matters for stocky ribs: with l = 0.2 and a RibBetaC of 0.2, k is 0.51 and the
    // formula gives 1.02, which is limited to 1.
    m.RibKc = round4(timber::TakeMinimum(1.0, {1 / (k + std::sqrt(k * k - l * l))}));
}

void CalcRibLateralBucklingFactor(Model& m)
{
    const auto& r = m.Materials.rib;
    const double stiffness = std::sqrt(r.RibE005 * r.RibG05);
    auto lambda = [&](double b, double h) {
        if (b == 0 || stiffness == 0)
            return 0.0;
        return std::sqrt(m.WallHeight * 1000 * h / (Pi * b * b)) * std::sqrt(r.RibFmk / stiffness);
    };
    auto edge = [&] {
        m.EdgeRibRelativeSlendernessM = lambda(m.EdgeRibWidth, m.EdgeRibHeight);
        m.EdgeRibKcrit = kcritOf(m.EdgeRibRelativeSlendernessM);
    };
    auto inner = [&] {
        m.InnerRibRelativeSlendernessM = lambda(m.InnerRibWidth, m.InnerRibHeight);
        m.InnerRibKcrit = kcritOf(m.InnerRibRelativeSlendernessM);
    };
    if (m.SingleSheathing) {
        // The ratio, not a product: a negative width gives a negative ratio.
        const bool edgeSlender = m.EdgeRibHeight / m.EdgeRibWidth > 4;
        const bool innerSlender = m.InnerRibHeight / m.InnerRibWidth > 4;
        // If just one rib kind is above the ratio of 4, that kind is calculated and the other is
        // set to 1. If both or neither are, both are calculated.
        if (!edgeSlender && innerSlender) {
            m.EdgeRibKcrit = 1.0;
            inner();
        } else if (edgeSlender && !innerSlender) {
            edge();
            m.InnerRibKcrit = 1.0;
        } else {
            edge();
            inner();
        }
        return;
    }
    const double e = m.WallRibSpacing;
    // The same 50·t condition as in CheckPanelSlenderness: when both boards meet it, the ribs get
    // no reduction for lateral buckling. The stored relative slendernesses then stay as they were.
    if (50 * m.Sheathing1ThicknessValue >= e && 50 * m.Sheathing2ThicknessValue >= e) {
        m.EdgeRibKcrit = m.InnerRibKcrit = 1.0;
    } else {
        edge();
        inner();
    }
}

void CheckRibStability(Model& m)
{
    CalcRibBucklingFactor(m);
    CalcRibLateralBucklingFactor(m);
    const auto& r = m.Materials.rib;
    for (int i = 1; i <= lastRib(m); ++i) {
        const bool e = edgeRib(m, i);
        const double a = e ? m.EdgeRibArea : m.InnerRibArea;
        const double w = e ? m.EdgeRibSectionModulusY : m.InnerRibSectionModulusY;
        const double kcrit = e ? m.EdgeRibKcrit : m.InnerRibKcrit;
        if (a != 0)
            m.RibCompressionStress(i) = (m.RibCompressionPermanent(i) + m.RibCompressionVariable(i)) * 10 / a;
        // Moment in kNm over modulus in cm³, so the 1000 gives N/mm²: 1.2 kNm on 144 cm³ is 8.33.
        if (w != 0)
            m.RibBendingStress(i) = m.RibWindMoment(i) * 1000 / w;
        const double s = m.RibCompressionPermanent(i) + m.RibCompressionVariable(i), my = m.RibWindMoment(i);
        m.RibCompressionUtilisation(i) =
            noSection(a, s) ? NoRibCapacity
            : a == 0        ? 0
                            : utilisation(m.RibCompressionStress(i), m.RibKc * r.RibFc0d, NoRibCapacity);
        m.RibBendingUtilisation(i) = noSection(w, my) ? NoRibCapacity
                                     : w == 0         ? 0
                                                      : utilisation(m.RibBendingStress(i), kcrit * r.RibFmd, NoRibCapacity);
        // The two shares add up linearly, so 0.6 and 0.5 fail together although each passes alone.
        // This sum is not rounded.
        m.RibStabilityUtilisation(i) = m.RibCompressionUtilisation(i) + m.RibBendingUtilisation(i);
    }
}

void CheckRibTension(Model& m)
{
    const double ft0d = m.Materials.rib.RibFt0d;
    for (int i = 1; i <= lastRib(m); ++i) {
        const double a = edgeRib(m, i) ? m.EdgeRibArea : m.InnerRibArea;
        const double ft = m.RibTensionForce(i);
        if (a != 0)
            m.RibTensionStress(i) = ft * 10 / a;
        // The order of the cases counts: a missing area with a force is caught first, so the 0 is
        // left for a rib that has neither.
        m.RibTensionUtilisation(i) = noSection(a, ft) ? NoRibCapacity
                                     : a == 0         ? 0
                                                      : round4(utilisation(m.RibTensionStress(i), ft0d, NoRibCapacity));
    }
}

// Only the board of sheathing 1 is checked. The stress comes from the panel actions, which must
// have run before.
void CheckSheathingBending(Model& m)
{
    const double fmd = m.Materials.sheathing[0].Fmd;
    // A board of no thickness has no section modulus, so the actions left
    // the stress of an earlier run: it fails under a wind moment and has
    // nothing to carry without one.
    if (m.SheathingSectionModulus <= 0) {
        if (m.SheathingWindMoment != 0) {
            m.SheathingBendingUtilisation = NoBendingCapacity;
        } else {
            m.SheathingWindStress = 0;
            m.SheathingBendingUtilisation = 0;
        }
        return;
    }
    // A board without a bending strength (a thickness its table does not
    // hold) fails under a stress instead of keeping an earlier run's figure.
    m.SheathingBendingUtilisation = round4(utilisation(m.SheathingWindStress, fmd, NoBendingCapacity));
}

void CheckFastenerWithdrawal(Model& m)
{
    CalcFastenerWithdrawalCapacity(m);
    const double wd = m.DesignWindAcrossLoad, rd = m.WithdrawalRd1;
    for (int i = 1; i <= lastRib(m); ++i) {
        // Two staggered rows put twice the fasteners on each spacing.
        const double f = m.RibFastenerPullOutForce(i) / (m.StaggeredRows1 ? 2 : 1);
        m.FastenerWithdrawalForce(i) = f;
        double eta = 0;
        // Only a positive pull under a wind load is checked; otherwise the utilisation stays 0. A
        // pull of 0.6 with staggered rows is 0.3 per fastener, and a capacity of 0.5 then gives
        // 0.6.
        if (wd != 0 && f > 0)
            eta = rd == 0 ? NoWithdrawalCapacity : round4(f / rd);
        m.FastenerWithdrawalUtilisation(i) = eta;
    }
}

void CalcTieDownForceSimplified(Model& m)
{
    const int n = lastRib(m);
    if (n < 1)
        return;
    const double g = m.DesignRackingLoad >= 0 ? m.RibCompressionPermanent(1) : m.RibCompressionPermanent(n);
    // The permanent force already contains 1.35, so this factor brings it to 0.9 as a favourable
    // load: 13.5 becomes 9. Unless the loading kind is 1, the tension goes from 1.35 to 1.5, so
    // 13.5 becomes 15 and the tie-down force is 6. A surplus of permanent load gives 0.
    m.StabilisingForce = 0.9 / 1.35 * g;
    double ft = m.RackingTensionForce;
    if (m.PanelLoadingKind != 1)
        ft *= 1.5 / 1.35;
    m.TieDownRackingTension = ft;
    const double z = ft - m.StabilisingForce;
    m.TieDownForce = z > 0 ? z : 0;
}

// Takes moments about the end rib on the pressed side. That rib has no lever arm, so the loop
// leaves it out and its cumulative entries stay 0. A wall with more than MaxRibs ribs is not cut
// short as elsewhere, since the arms depend on the true last rib; the method then returns and the
// force stays as it was.
void CalcTieDownForceExact(Model& m)
{
    const int n = ribCount(m);
    if (n < 1 || n > MaxRibs)
        return;
    const double e = m.WallRibSpacing / 1000, r = m.RibSpacingRemainder / 1000, L = m.WallLength;
    for (int i = 1; i <= n; ++i)
        m.CumulativeStabilisingMoment(i) = m.CumulativeOverturningMoment(i) = 0;
    const bool leftLifts = m.DesignRackingLoad >= 0;
    const int first = leftLifts ? 1 : 2, last = leftLifts ? n - 1 : n;
    double stab = 0, dst = 0;
    for (int i = first; i <= last; ++i) {
        double a;
        // The last field may be narrower and is r wide when r is not 0. With 5 ribs, e = 0.625 and
        // r = 0.4, rib 1 lies 3 · 0.625 + 0.4 = 2.275 m from the right end.
        if (leftLifts)
            a = r != 0 ? ((n - 1) - i) * e + r : (n - i) * e;
        else
            a = i == n && r != 0 ? L : (i - 1) * e;
        stab += m.RibCompressionPermanent(i) * a;
        dst += m.RibTensionForce(i) * a;
        m.CumulativeStabilisingMoment(i) = stab;
        m.CumulativeOverturningMoment(i) = dst;
    }
    m.StabilisingMoment = 0.9 / 1.35 * stab;
    m.OverturningMoment = m.DesignLineLoadG != 0 || m.PanelLoadingKind != 1 ? dst * 1.5 / 1.35 : dst;
    // Moments of 27 and 12 on a wall of 2.5 m give a force of 6; a negative difference gives 0.
    if (L != 0)
        m.TieDownForce = timber::TakeMaximum((m.OverturningMoment - m.StabilisingMoment) / L, {0.0});
}

// Needs the tie-down force of the current run. Anchor types outside 1 to 12 leave the stored
// capacity untouched, while the bolt force is set for every type.
void CheckAnchoring(Model& m)
{
    if (m.AnchorType >= 1 && m.AnchorType <= 12)
        m.AnchorCapacity = anchorCapacity(m.AnchorType, m.AnchorNailSize, m.AnchorNailCount,
                                          m.AnchorNailingMode != 1, m.LoadDurationClass);
    m.AnchorBoltForce = float(m.TieDownForce * anchorBoltFactor(m.AnchorType));
}

void EvaluateCheckResults(Model& m)
{
    m.AllChecksPassed = true;
    // The largest values start at 0, so nothing of an earlier run survives and negative values do
    // not show up in the summary.
    m.MaxStabilityUtilisation = m.MaxSillUtilisation = m.MaxTensionUtilisation = m.MaxWithdrawalUtilisation = 0;
    m.MaxRibWindMoment = m.MaxRibSillCompressionForce = m.MaxRibCompressionForce = m.MaxRibTensionForce =
        m.MaxFastenerPullOutForce = 0;
    auto raise = [](float& largest, double value) {
        if (float(value) > largest)
            largest = float(value);
    };
    for (int i = 1; i <= lastRib(m); ++i) {
        raise(m.MaxStabilityUtilisation, m.RibStabilityUtilisation(i));
        raise(m.MaxSillUtilisation, m.RibSillUtilisation(i));
        raise(m.MaxTensionUtilisation, m.RibTensionUtilisation(i));
        raise(m.MaxWithdrawalUtilisation, m.FastenerWithdrawalUtilisation(i));
        raise(m.MaxRibWindMoment, m.RibWindMoment(i));
        raise(m.MaxRibSillCompressionForce, m.RibSillCompressionForce(i));
        raise(m.MaxRibCompressionForce, m.RibCompressionPermanent(i) + m.RibCompressionVariable(i));
        raise(m.MaxRibTensionForce, m.RibTensionForce(i));
        raise(m.MaxFastenerPullOutForce, m.FastenerWithdrawalForce(i));
    }
    // A utilisation of exactly 1 passes, and a tie-down force equal to the total anchor resistance
    // does too. The anchor counts only while its check is switched on.
    const bool ribsFail = m.MaxStabilityUtilisation > 1 || m.MaxSillUtilisation > 1 || m.MaxTensionUtilisation > 1 ||
                          m.MaxWithdrawalUtilisation > 1;
    const bool anchorFails = m.AnchoringCheckOn && anchorResistanceTotal(m.AnchorCount, m.AnchorCapacity) < m.TieDownForce;
    const bool deflectionFails =
        m.DeflectionService > m.DeflectionLimitService || m.DeflectionUltimate > m.DeflectionLimitUltimate;
    const bool panelFails = m.SheathingBendingUtilisation > 1 || m.ShearUtilisation0 > 1 ||
                            m.ShearUtilisation90 > 1 || m.ShearUtilisationCombined > 1;
    if (ribsFail || anchorFails || deflectionFails || panelFails)
        m.AllChecksPassed = false;
}

} // namespace timberwall
