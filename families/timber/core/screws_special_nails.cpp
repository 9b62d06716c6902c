// Drywall screws, screws to DIN 7997, screws with technical approval and
// special nails, with the rope-effect increase of the last three.

#include "families/timber/core/capacity_steps.h"
#include "families/timber/core/fastener_capacity.h"
#include "families/timber/core/numeric_helpers.h"

namespace timber {

using namespace steps;

namespace {

// Zero stands for "not covered": the formula is used only from 400 N/mm² and for 4 <= d < 8, so d
// = 8 already gives 0.
double screwYieldMoment(const FastenerLayerInput& in)
{
    return (in.fuk >= 400 && in.d >= 4 && in.d < 8) ? yieldMoment(0.15, in.fuk, in.d) : 0.0;
}

// Depends on the numeric order of the material constants: any value above kGypsumFibre counts as
// wood-based, so a constant added up there takes the OSB values in screwBoard.
bool isWoodBasedForScrews(int material)
{
    return material == kOsb3 || material == kOsb4 || material > kGypsumFibre;
}

// 380 kg/m³ is the fixed density of the head pull-through parameter.
constexpr double kHeadDensitySquared = 380.0 * 380.0;

// The variants count the letter first: 1 to 3 are 1A to 1C, 7 to 9 are 3A to 3C. The factors below
// need the integer division: variant 6 (2C) gives 60 + 10 * 1 = 70 and 60 + 20 * 2 = 100.
bool knownClass(int variant) { return variant >= 1 && variant <= 9; }
// Withdrawal factor k1 of a capacity class: the digit 1, 2, 3.
double classWithdrawalFactor(int variant) { return 60.0 + 10.0 * ((variant - 1) / 3); }
// Head pull-through factor k2 of a capacity class: the letter A, B, C.
double classHeadFactor(int variant) { return 60.0 + 20.0 * ((variant - 1) % 3); }

// The rope effect of screws (DIN 7997 or approved).
void screwRope(const FastenerLayerInput& in, double t, FastenerResult& r, bool exact, bool approved)
{
    // Only the increase is reset here; thread length, parameters and withdrawal capacity keep what
    // r already held.
    if (!in.RopeEffect) {
        (exact ? r.RopeDeltaRdExact : r.RopeDeltaRdSimplified) = 0;
        return;
    }
    const double d = in.d;
    const double rho2 = in.RibDensity * in.RibDensity;
    // The thread counts only as far as it sits behind the board, so a long thread is cut to l - t.
    const double lef = TakeMinimum(in.l - t, {in.lg});
    r.EffectiveThreadLength = lef;
    // Set ahead of the length check, so a DIN 7997 screw shows its parameter even when the
    // capacity is 0. An approved screw gets its parameter only in the full calculation below.
    if (!approved)
        r.WithdrawalParameter = fin(70e-6 * rho2);
    double rax = 0;
    // The rule checks reject only l - t < 4 d. A 4 mm screw with exactly 16 mm behind the board
    // therefore keeps its lateral capacity but gets no rope effect.
    if (lef <= 4 * d) {
        rax = 0; // a thread of exactly 4 d counts as too short
    } else if (t < 12) {
        // Below 12 mm of board a fixed value replaces both the thread and the head calculation.
        rax = 400;
    } else {
        const bool known = knownClass(in.FastenerVariant);
        if (approved && known)
            r.WithdrawalParameter = fin(classWithdrawalFactor(in.FastenerVariant) * 1e-6 * rho2);
        // From 12 to 20 mm the head parameter is 8 whatever the class. Above that, DIN 7997 screws
        // get 60e-6 * 144400 = 8.664 and class letter C gets 14.44.
        if (t <= 20)
            r.HeadPullThroughParameter = 8;
        else if (!approved)
            r.HeadPullThroughParameter = 60e-6 * kHeadDensitySquared;
        else if (known)
            r.HeadPullThroughParameter = classHeadFactor(in.FastenerVariant) * 1e-6 * kHeadDensitySquared;
        // The weaker of thread and head governs. With d = 4, dk = 8, lef = 24, rib density 350 and
        // t = 15 a DIN 7997 screw has 8.575 * 4 * 24 = 823.2 at the thread and 8 * 64 = 512 at the
        // head, so 512 holds.
        rax = TakeMinimum(fin(r.WithdrawalParameter * d * lef), {fin(r.HeadPullThroughParameter * in.dk * in.dk)});
    }
    r.WithdrawalCapacity = rax;
    if (exact) {
        r.DesignWithdrawalCapacity = fin(double(in.kmod) * rax / 1.3);
        // Reads FastenerRd, so the caller must have set it first. The increase can reach the full
        // lateral capacity, and a capacity of 0 allows none.
        r.RopeDeltaRdExact = TakeMinimum(r.FastenerRd, {0.25 * r.DesignWithdrawalCapacity});
    } else {
        // Needs FastenerRk from simplifiedSteps. The 512 of the example above would add 128 at
        // most.
        r.RopeDeltaRdSimplified = TakeMinimum(r.FastenerRk, {0.25 * rax});
    }
}

// Differs from the screws in the capped thread length, the longer minimum thread and the limit of
// half the lateral capacity.
void specialNailRope(const FastenerLayerInput& in, double t, double rhok, FastenerResult& r, bool exact)
{
    if (!in.RopeEffect) {
        (exact ? r.RopeDeltaRdExact : r.RopeDeltaRdSimplified) = 0;
        return;
    }
    const double d = in.d;
    double lef = TakeMinimum(in.l - t, {in.lg});
    // Thread beyond 20 d adds nothing: a 4 mm nail counts 80 mm at most.
    if (lef > 20 * d)
        lef = 20 * d;
    r.EffectiveThreadLength = lef;
    // Only the withdrawal class 3 (3A, 3B, 3C) gives an increase.
    if (in.FastenerVariant >= 7 && in.FastenerVariant <= 9) {
        // Predrilling lowers the parameter: at rhok 350 it is 4.2875 instead of 6.125.
        r.WithdrawalParameter = fin((in.Predrilled ? 35e-6 : 50e-6) * rhok * rhok);
        double rax = 0;
        // Here exactly 8 d is long enough, whereas screwRope turns away a thread of exactly 4 d.
        if (lef < 8 * d) {
            rax = 0;
        } else if (t < 12) {
            rax = 400;
        } else {
            r.HeadPullThroughParameter =
                t <= 20 ? 8.0 : classHeadFactor(in.FastenerVariant) * 1e-6 * kHeadDensitySquared;
            rax = TakeMinimum(fin(r.WithdrawalParameter * d * lef), {fin(r.HeadPullThroughParameter * in.dk * in.dk)});
        }
        r.WithdrawalCapacity = rax;
        if (exact)
            r.DesignWithdrawalCapacity = fin(double(in.kmod) * rax / 1.3);
    } else {
        (exact ? r.DesignWithdrawalCapacity : r.WithdrawalCapacity) = 0;
    }
    // Takes the capacity set above, which is 0 outside class 3, so the increase vanishes there as
    // well.
    if (exact)
        r.RopeDeltaRdExact = TakeMinimum(0.5 * r.FastenerRd, {0.25 * r.DesignWithdrawalCapacity});
    else
        r.RopeDeltaRdSimplified = TakeMinimum(0.5 * r.FastenerRk, {0.25 * r.WithdrawalCapacity});
}

} // namespace

// These entry points only fix the two flags. They do not look at the material, and r must already
// hold FastenerRk (simplified) or FastenerRd (exact), because the increase is capped by it.
void CalcWoodScrewRopeEffectSimplified(const FastenerLayerInput& in, double t, FastenerResult& r)
{
    screwRope(in, t, r, false, false);
}
void CalcWoodScrewRopeEffectExact(const FastenerLayerInput& in, double t, FastenerResult& r)
{
    screwRope(in, t, r, true, false);
}
void CalcApprovedScrewRopeEffectSimplified(const FastenerLayerInput& in, double t, FastenerResult& r)
{
    screwRope(in, t, r, false, true);
}
void CalcApprovedScrewRopeEffectExact(const FastenerLayerInput& in, double t, FastenerResult& r)
{
    screwRope(in, t, r, true, true);
}
void CalcSpecialNailRopeEffectSimplified(const FastenerLayerInput& in, double t, double rhok, FastenerResult& r)
{
    specialNailRope(in, t, rhok, r, false);
}
void CalcSpecialNailRopeEffectExact(const FastenerLayerInput& in, double t, double rhok, FastenerResult& r)
{
    specialNailRope(in, t, rhok, r, true);
}

// ---- Drywall screws DIN 18182-2 -------------------------------------------

namespace {

// The screw lengths of DIN 18182-2: 25 to 55 mm for 4 and 4.3 mm, 70 to
// 130 mm for 5.1 and 5.5 mm.
bool drywallRulesFail(const FastenerLayerInput& in, double t)
{
    const double d = in.d;
    const double l = in.l;
    const bool small = sameDiameter(d, 4) || sameDiameter(d, 4.3);
    const bool large = sameDiameter(d, 5.1) || sameDiameter(d, 5.5);
    // The length limits bind only the four listed diameters; any other diameter is held just to
    // the rib height and the 4 d behind the board. Without predrilling a 4 mm screw needs an edge
    // rib of 56 mm.
    return (!in.Predrilled && in.EdgeRibHeight < 14 * d) || (small && l > 55) || (large && l > 130) ||
           (small && l < 25) || (large && l < 70) || l - t < 4 * d;
}

} // namespace

FastenerResult CalcDrywallScrewCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    const double d = in.d;
    BoardValues b;
    // Other materials leave b at its defaults; no further board is provided for with drywall
    // screws.
    if (isGypsumPlasterboard(in.Material))
        b = {fhGypsum(d, in.t), 1.1, 10 * d, (in.Sheathing == 2 ? 9 : 4) * d};
    simplifiedSteps(in, b, r);
    r.FastenerRd = drywallRulesFail(in, in.t) ? 0.0 : fin(r.FastenerRk * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcDrywallScrewCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    // The exact method uses this thickness throughout, in the rule check too, and not in.t.
    const double t = exactThickness(in);
    const double fh1 = isGypsumPlasterboard(in.Material) ? fhGypsum(in.d, t) : 0.0;
    failureModes(in, t, fh1, fhRib(in.RibDensity, in.d, in.Predrilled), r, 1);
    // A broken rule zeroes only the design capacity; the failure modes stay in r.
    r.FastenerRd = drywallRulesFail(in, t) ? 0.0 : smallestMode(r);
    return r;
}

// ---- Screws to DIN 7997 ---------------------------------------------------

namespace {

// Wood-based boards and plasterboard, as both kinds of screw take them.
BoardValues screwBoard(const FastenerLayerInput& in, double t, bool method1)
{
    const double d = in.d;
    BoardValues b;
    if (isWoodBasedForScrews(in.Material)) {
        b = {fhOsb(d, t, in.Predrilled), 0.8, 7 * d, 4 * d};
    } else if (isGypsumPlasterboard(in.Material)) {
        // Only the simplified method passes method1 as true, so the exact one uses fhGypsum for
        // plasterboard on either sheathing.
        if (method1 && in.Sheathing == 2)
            b = {fhGypsumFibre(d, t), 0, 7 * d, 30};
        else
            b = {fhGypsum(d, t), 0, 10 * d, 4 * d};
    }
    return b;
}

BoardValues woodScrewBoard(const FastenerLayerInput& in, double t, bool method1)
{
    const double d = in.d;
    BoardValues b = screwBoard(in, t, method1);
    // Comes after screwBoard so that it replaces whatever that chose for the free material.
    // Without a board row the thickness requirement is 0.
    if (in.Material == kFreeMaterial)
        b = {fhFreeMaterial(in, t, in.Predrilled), 0.8, in.Board ? fin(in.Board->RequiredThicknessFactor * d) : 0.0,
             9 * d};
    return b;
}

// Screws of 4 to under 8 mm with the head and thread of DIN 7997.
bool woodScrewRulesFail(const FastenerLayerInput& in, double t)
{
    const double d = in.d;
    const double dk = in.dk;
    // The head is checked for 4, 4.5 and 5 mm only. The thread must cover 60 % of the length, so a
    // 50 mm screw needs 30 mm.
    return (!in.Predrilled && in.EdgeRibHeight < 14 * d) || d < 4 || d >= 8 || (sameDiameter(d, 4) && dk < 7.5) ||
           (sameDiameter(d, 4.5) && dk < 8.3) || (sameDiameter(d, 5) && dk < 9.2) || in.lg < 0.6 * in.l ||
           in.l - t < 4 * d;
}

} // namespace

FastenerResult CalcWoodScrewCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    simplifiedSteps(in, woodScrewBoard(in, in.t, true), r);
    // Must follow simplifiedSteps, whose FastenerRk caps the increase, and precede the sum below.
    // Plasterboard skips it.
    if (isWoodBasedForScrews(in.Material))
        CalcWoodScrewRopeEffectSimplified(in, in.t, r);
    r.FastenerRd = woodScrewRulesFail(in, in.t) ? 0.0
                                                : fin((r.FastenerRk + r.RopeDeltaRdSimplified) * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcWoodScrewCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    const double t = exactThickness(in);
    failureModes(in, t, woodScrewBoard(in, t, false).fh, fhRib(in.RibDensity, in.d, in.Predrilled), r, 1);
    r.FastenerRd = smallestMode(r);
    // Zeroed before the rope effect is added, since screwRope caps the increase by the FastenerRd
    // it finds.
    if (woodScrewRulesFail(in, t))
        r.FastenerRd = 0;
    // The callback carries the exact t along and writes to the result it is handed.
    addRopeToGoverningMode(r, [&](FastenerResult& x) { CalcWoodScrewRopeEffectExact(in, t, x); });
    return r;
}

// ---- Screws with technical approval ---------------------------------------

namespace {

bool approvedScrewRulesFail(const FastenerLayerInput& in, double t)
{
    const double d = in.d;
    // Unlike woodScrewRulesFail, this sets no minimum for head diameter or thread share.
    return (!in.Predrilled && in.EdgeRibHeight < 14 * d) || d < 4 || d >= 8 || in.l - t < 4 * d;
}

} // namespace

FastenerResult CalcApprovedScrewCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    // Calls screwBoard directly, so the free material's own row is not used for approved screws.
    simplifiedSteps(in, screwBoard(in, in.t, true), r);
    if (isWoodBasedForScrews(in.Material))
        CalcApprovedScrewRopeEffectSimplified(in, in.t, r);
    r.FastenerRd = approvedScrewRulesFail(in, in.t)
                       ? 0.0
                       : fin((r.FastenerRk + r.RopeDeltaRdSimplified) * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcApprovedScrewCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = screwYieldMoment(in);
    const double t = exactThickness(in);
    failureModes(in, t, screwBoard(in, t, false).fh, fhRib(in.RibDensity, in.d, in.Predrilled), r, 1);
    r.FastenerRd = approvedScrewRulesFail(in, t) ? 0.0 : smallestMode(r);
    addRopeToGoverningMode(r, [&](FastenerResult& x) { CalcApprovedScrewRopeEffectExact(in, t, x); });
    return r;
}

// ---- Special nails --------------------------------------------------------

namespace {

double specialNailYieldMoment(const FastenerLayerInput& in)
{
    // No diameter limit here; specialNailRulesFail rejects d above 8 and, unlike the screw rules,
    // still accepts 8 itself.
    return in.fuk >= 600 ? yieldMoment(0.3, in.fuk, in.d) : 0.0;
}

bool specialNailRulesFail(const FastenerLayerInput& in, double t)
{
    const double d = in.d;
    return (!in.Predrilled && in.EdgeRibHeight < 14 * d) || d > 8 || in.l < 10 || in.l - t < 4 * d;
}

} // namespace

FastenerResult CalcSpecialNailCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = specialNailYieldMoment(in);
    simplifiedSteps(in, nailBoardValues(in, in.t, true), r);
    const int m = in.Material;
    // This range, too, depends on the order of the material constants, but it ends at
    // kFreeMaterial, while isWoodBasedForScrews is open upwards.
    if (m == kOsb3 || m == kOsb4 || (m >= kParticleP4 && m <= kFreeMaterial))
        CalcSpecialNailRopeEffectSimplified(in, in.t, in.RibDensity, r);
    r.FastenerRd = specialNailRulesFail(in, in.t)
                       ? 0.0
                       : fin((r.FastenerRk + r.RopeDeltaRdSimplified) * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcSpecialNailCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = specialNailYieldMoment(in);
    const double t = exactThickness(in);
    failureModes(in, t, nailBoardValues(in, t, false).fh, fhRib(in.RibDensity, in.d, in.Predrilled), r, 1);
    // Must be set before the next step, because specialNailRope limits the increase to half of
    // FastenerRd.
    r.FastenerRd = specialNailRulesFail(in, t) ? 0.0 : smallestMode(r);
    addRopeToGoverningMode(r, [&](FastenerResult& x) { CalcSpecialNailRopeEffectExact(in, t, in.RibDensity, x); });
    return r;
}

} // namespace timber
