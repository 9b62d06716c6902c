// Nails, staples, the nails and staples of DIN 18182 and the fasteners of
// the gypsum fibre board.

#include "families/timber/core/capacity_steps.h"
#include "families/timber/core/fastener_capacity.h"

namespace timber {

using namespace steps;

namespace {

// Wire below 600 N/mm² or thicker than 8 mm gets a yield moment of 0; both limits themselves still
// count.
double nailYieldMoment(const FastenerLayerInput& in)
{
    return (in.fuk >= 600 && in.d <= 8) ? yieldMoment(0.3, in.fuk, in.d) : 0.0;
}

// DIN 1052 gives the staple's yield moment for fu,k = 800; a stronger wire
// adds nothing.
double stapleYieldMoment(const FastenerLayerInput& in)
{
    return in.fuk >= 800 ? yieldMoment(0.3, 800, in.d) : 0.0;
}

// True when the nail may carry nothing. A 2.7 mm nail without predrilling needs 14 * 2.7 = 37.8 mm
// of edge rib, and its length beyond the board must reach 4 * 2.7 = 10.8 mm. Exactly meeting a
// limit passes.
bool nailRulesFail(const FastenerLayerInput& in, double t)
{
    const double d = in.d;
    return (in.EdgeRibHeight < 14 * d && !in.Predrilled) || in.l < 10 || (in.l - t) < 4 * d;
}

// The staple sizes: legs of 1.0 to 1.3 mm need 29 mm, up to 1.6 mm 35 mm;
// the legs go at least 8 d into the rib.
bool stapleRulesFail(const FastenerLayerInput& in, double t)
{
    // With d = 1.5 the leg must be at least 35 mm long and reach 12 mm past the board.
    const double d = in.d;
    const double l = in.l;
    return (d >= 1 && d <= 1.3 && l < 29) || (d > 1.3 && d < 1.6 && l < 35) || (l - t) < 8 * d;
}

// Scales FastenerRd in place, so it must run once and only after that value is set: 500 becomes
// 350, and a refused 0 stays 0.
void crownAngle(const FastenerLayerInput& in, FastenerResult& r)
{
    if (in.StapleAngleClass != 1)
        r.FastenerRd = 0.7 * r.FastenerRd;
}

} // namespace

// ---- Nails ----------------------------------------------------------------

FastenerResult CalcNailCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    // The yield moment is stored in r before r is handed to simplifiedSteps.
    r.YieldMoment = nailYieldMoment(in);
    simplifiedSteps(in, nailBoardValues(in, in.t, true), r);
    // A broken rule zeroes only the design value; FastenerRk and the yield moment stay in r.
    // Otherwise Rk 700 with kmod 0.9 gives 700 * 0.9 / 1.1 = 573.
    r.FastenerRd = nailRulesFail(in, in.t) ? 0.0 : fin(r.FastenerRk * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcNailCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = nailYieldMoment(in);
    // The modes, the board value and the rules must share this one thickness, where the simplified
    // method takes in.t throughout.
    const double t = exactThickness(in);
    failureModes(in, t, nailBoardValues(in, t, false).fh, fhRib(in.RibDensity, in.d, in.Predrilled), r, 1);
    // No kmod or 1.1 is applied here, unlike in the simplified method: the result of smallestMode
    // is taken as it stands.
    r.FastenerRd = nailRulesFail(in, t) ? 0.0 : smallestMode(r);
    return r;
}

// ---- Staples --------------------------------------------------------------

FastenerResult CalcStapleCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = stapleYieldMoment(in);
    simplifiedSteps(in, nailBoardValues(in, in.t, true), r);
    // The factor 2 counts both legs of the staple. The exact method has no such factor here and
    // passes 2 to failureModes instead.
    r.FastenerRd = stapleRulesFail(in, in.t) ? 0.0 : fin(2 * r.FastenerRk * double(in.kmod) / 1.1);
    crownAngle(in, r);
    return r;
}

FastenerResult CalcStapleCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = stapleYieldMoment(in);
    const double t = exactThickness(in);
    failureModes(in, t, nailBoardValues(in, t, false).fh, fhRib(in.RibDensity, in.d, in.Predrilled), r, 2);
    r.FastenerRd = stapleRulesFail(in, t) ? 0.0 : smallestMode(r);
    crownAngle(in, r);
    return r;
}

// ---- Nails DIN 18182-2 ----------------------------------------------------

namespace {

// These nails are never predrilled: every formula is the one without.
BoardValues din18182NailBoard(const FastenerLayerInput& in, double t, bool method1)
{
    // The exact method reads only fh from this result. method1 therefore matters just for the OSB
    // and particle boards, whose fh is 0 outside the simplified method.
    const double d = in.d;
    const int m = in.Material;
    BoardValues b;
    if (isGypsumPlasterboard(m))
        b = {fhGypsum(d, t), 1.1, 10 * d, 9 * d};
    else if (m == kOsb3 || m == kOsb4 || (m >= kParticleP4 && m <= kKronoply))
        b = {method1 ? fhGypsumFibre(d, t) : 0.0, 0, 7 * d, 30};
    else if (m == kFreeMaterial && in.Board)
        b = {fhFreeMaterial(in, t, false), 0, fin(in.Board->RequiredThicknessFactor * d), 9 * d};
    // A board of no group, or a free material without its board row, returns b as constructed.
    return b;
}

// The nail sizes of DIN 18182-4 by diameter.
bool din18182NailRulesFail(const FastenerLayerInput& in, double t)
{
    // Allowed lengths are 28 to 50 mm for 2.2 mm nails, 30 to 70 mm for 2.5 mm and 41 to 70 mm for
    // 2.8 mm, limits included. Other diameters have no length window and face only the remaining
    // rules.
    const double d = in.d;
    const double l = in.l;
    return t == 0 || (!in.Predrilled && in.EdgeRibHeight < 14 * d) || (sameDiameter(d, 2.2) && l > 50) ||
           (sameDiameter(d, 2.5) && l > 70) || (sameDiameter(d, 2.8) && l > 70) ||
           (sameDiameter(d, 2.2) && l < 28) || (sameDiameter(d, 2.5) && l < 30) ||
           (sameDiameter(d, 2.8) && l < 41) || l - t < 4 * d;
}

// Has no upper diameter limit, unlike nailYieldMoment. The gypsum fibre nails use it as well.
double din18182NailYieldMoment(const FastenerLayerInput& in)
{
    return in.fuk >= 600 ? yieldMoment(0.3, in.fuk, in.d) : 0.0;
}

} // namespace

FastenerResult CalcDin18182NailCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = din18182NailYieldMoment(in);
    simplifiedSteps(in, din18182NailBoard(in, in.t, true), r);
    r.FastenerRd = din18182NailRulesFail(in, in.t) ? 0.0 : fin(r.FastenerRk * double(in.kmod) / 1.1);
    return r;
}

FastenerResult CalcDin18182NailCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = din18182NailYieldMoment(in);
    const double t = exactThickness(in);
    // fhRib gets false whatever in.Predrilled holds.
    failureModes(in, t, din18182NailBoard(in, t, false).fh, fhRib(in.RibDensity, in.d, false), r, 1);
    r.FastenerRd = din18182NailRulesFail(in, t) ? 0.0 : smallestMode(r);
    return r;
}

// ---- Staples DIN 18182-2 --------------------------------------------------

namespace {

// Wire bands of DIN 18182-3: 950 N/mm² up to 1.25 mm, 680 N/mm² above.
double din18182StapleYieldMoment(const FastenerLayerInput& in)
{
    // A 1.25 mm wire still belongs to the thin band. With fu,k = 800 a 1.5 mm staple has a yield
    // moment and a 1.2 mm one gets 0. The actual fu,k enters the formula, not a capped 800 as in
    // stapleYieldMoment.
    if ((in.fuk >= 950 && in.d <= 1.25) || (in.fuk >= 680 && in.d > 1.25))
        return yieldMoment(0.3, in.fuk, in.d);
    return 0;
}

BoardValues din18182StapleBoard(const FastenerLayerInput& in, double t, bool method1)
{
    // Kronoply is matched apart from the other particle boards and has values only on layer 2 in
    // the simplified method.
    const double d = in.d;
    const int m = in.Material;
    BoardValues b;
    if (m == kOsb3 || m == kOsb4 || (m >= kParticleP4 && m <= kParticleP7))
        b = {fhOsb(d, t, false), 0.8, 7 * d, 9 * d};
    else if (isGypsumPlasterboard(m))
        b = {fhGypsum(d, t), 1.1, 10 * d, 9 * d};
    else if (m == kFreeMaterial && in.Board)
        b = {fhFreeMaterial(in, t, false), in.Sheathing == 2 && method1 ? 0.0 : 0.8,
             fin(in.Board->RequiredThicknessFactor * d), 9 * d};
    else if (m == kKronoply && method1 && in.Sheathing == 2)
        b = {fhGypsumFibre(d, t), 0, 7 * d, 30};
    return b;
}

} // namespace

FastenerResult CalcDin18182StapleCapacitySimplified(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = din18182StapleYieldMoment(in);
    simplifiedSteps(in, din18182StapleBoard(in, in.t, true), r);
    // Length and penetration follow the same rules as for the ordinary staples.
    r.FastenerRd = stapleRulesFail(in, in.t) ? 0.0 : fin(2 * r.FastenerRk * double(in.kmod) / 1.1);
    crownAngle(in, r);
    return r;
}

FastenerResult CalcDin18182StapleCapacityExact(const FastenerLayerInput& in)
{
    FastenerResult r;
    r.YieldMoment = din18182StapleYieldMoment(in);
    const double t = exactThickness(in);
    failureModes(in, t, din18182StapleBoard(in, t, false).fh, fhRib(in.RibDensity, in.d, false), r, 2);
    r.FastenerRd = stapleRulesFail(in, t) ? 0.0 : smallestMode(r);
    crownAngle(in, r);
    return r;
}

// ---- Gypsum fibre board ---------------------------------------------------

namespace {

// Nail and SpecialNail differ only in the required thickness of the simplified method; the exact
// method tells just staples from nails.
enum class FibreKind { Nail, SpecialNail, Staple };

// The board's approval allows nails of 2.0 to 3.0 mm.
bool fibreNailRulesFail(const FastenerLayerInput& in, double t)
{
    // Both 2.0 and 3.0 mm pass. A 2.5 mm nail without predrilling needs a 35 mm edge rib and 10 mm
    // of penetration.
    const double d = in.d;
    return (in.EdgeRibHeight < 14 * d && !in.Predrilled) || d < 2 || d > 3 || (in.l - t) < 4 * d;
}

FastenerResult fibreSimplified(const FastenerLayerInput& in, FibreKind kind)
{
    FastenerResult r;
    r.Thickness = in.t;
    // Another board returns with only the thickness set, so its capacity is whatever a new
    // FastenerResult holds.
    if (in.Material != kGypsumFibre)
        return r;
    const bool staple = kind == FibreKind::Staple;
    r.YieldMoment = staple ? stapleYieldMoment(in) : din18182NailYieldMoment(in);
    const double d = in.d;
    const double t = in.t;
    BoardValues b;
    if (!in.Predrilled) {
        // 30 mm holds for plain nails and for staples on layer 2; special nails and staples on
        // layer 1 replace it.
        double t2req = 30;
        if (kind == FibreKind::SpecialNail)
            t2req = 27;
        else if (staple && in.Sheathing == 1)
            t2req = 32;
        b = {fhGypsumFibre(d, t), 0.7, 7 * d, t2req};
    }
    // Thick nails in thin boards carry less; staples of the upper board never.
    r.DiameterReductionFactor = (!(staple && in.Sheathing == 1) && d > 2.5 && t <= 12.5) ? 2.5 / d : 1.0;
    // The factor is kept in r and also passed on: a 2.8 mm nail in a 12.5 mm board gets 2.5 / 2.8
    // = 0.89, in a 15 mm board 1.
    simplifiedSteps(in, b, r, r.DiameterReductionFactor);
    if (staple) {
        // Only the penetration of 8 d is checked here, not the leg lengths of stapleRulesFail.
        r.FastenerRd = (in.l - t) < 8 * d ? 0.0 : fin(2 * r.FastenerRk * double(in.kmod) / 1.1);
        crownAngle(in, r);
    } else if (in.Predrilled) {
        // The board gives no values for predrilled nails in this method.
        r.FastenerRd = 0;
    } else {
        r.FastenerRd = fibreNailRulesFail(in, t) ? 0.0 : fin(r.FastenerRk * double(in.kmod) / 1.1);
    }
    return r;
}

FastenerResult fibreExact(const FastenerLayerInput& in, FibreKind kind)
{
    FastenerResult r;
    r.Thickness = in.t;
    if (in.Material != kGypsumFibre)
        return r;
    const bool staple = kind == FibreKind::Staple;
    r.YieldMoment = staple ? stapleYieldMoment(in) : din18182NailYieldMoment(in);
    const double t = exactThickness(in);
    // A predrilled hole leaves the board practically nothing to bear on.
    const double fh1 = in.Predrilled ? 1e-19 : fhGypsumFibre(in.d, t);
    failureModes(in, t, fh1, fhRib(in.RibDensity, in.d, in.Predrilled), r, staple ? 2 : 1);
    if (staple) {
        r.FastenerRd = (in.l - t) < 8 * in.d ? 0.0 : smallestMode(r);
        crownAngle(in, r);
    } else {
        // Predrilled nails are not ruled out as such here, whereas fibreSimplified sets them to 0.
        r.FastenerRd = fibreNailRulesFail(in, t) ? 0.0 : smallestMode(r);
    }
    return r;
}

} // namespace

// The six functions from here on only fix the kind and the method; material check, rules and
// results come from the two shared routines.
FastenerResult CalcGypsumFibreNailCapacitySimplified(const FastenerLayerInput& in)
{
    return fibreSimplified(in, FibreKind::Nail);
}
FastenerResult CalcGypsumFibreNailCapacityExact(const FastenerLayerInput& in)
{
    return fibreExact(in, FibreKind::Nail);
}
FastenerResult CalcGypsumFibreSpecialNailCapacitySimplified(const FastenerLayerInput& in)
{
    return fibreSimplified(in, FibreKind::SpecialNail);
}
// Gives the same result as the exact method for plain nails, since fibreExact does not distinguish
// the two.
FastenerResult CalcGypsumFibreSpecialNailCapacityExact(const FastenerLayerInput& in)
{
    return fibreExact(in, FibreKind::SpecialNail);
}
FastenerResult CalcGypsumFibreStapleCapacitySimplified(const FastenerLayerInput& in)
{
    return fibreSimplified(in, FibreKind::Staple);
}
FastenerResult CalcGypsumFibreStapleCapacityExact(const FastenerLayerInput& in)
{
    return fibreExact(in, FibreKind::Staple);
}

} // namespace timber
