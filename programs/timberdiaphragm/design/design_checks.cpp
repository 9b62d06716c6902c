#include "programs/timberdiaphragm/design/design_checks.h"

#include "platform/core/number_format.h"

#include <cmath>
#include <utility>

namespace timberdiaphragm {

namespace {

double round4(double value) { return platform::roundHalfEven(value * 10000) / 10000; }

// stress / strength; a strength of 0 or below (a user board's k,mod or
// strength below 0) under a stress fails the check.
double ratio(double stress, double strength)
{
    if (!(strength > 0))
        return stress == 0 ? 0 : kFailedUtilization;
    return stress / strength;
}

bool withPerpendicular(const CheckInput& in, const DirectionLoadInput& d)
{
    return d.included() && in.actions.EffectiveHeightOption == 2 && d.PointLoadCount == 0;
}

double divideOrZero(double a, double b) { return b == 0 ? 0 : a / b; }

// A shear capacity of 0 or below (a fastener or board value of a user board
// below 0 turns a term negative) carries no shear flow: the check fails
// instead of passing with a negative figure.
bool noCapacity(double capacity) { return !(capacity > 0); }

// A force or moment on a section without (or with a negative) area or
// modulus has no stress to check with.
bool unmakeable(double load, double section) { return load != 0 && !(section > 0); }

// Compression with bending as (sigma,N / fc)² + sigma,m / fm, or the single term.
double axialWithBending(double sigmaN, double sigmaM, double fAxial, double fm, bool squared)
{
    if (sigmaN != 0 && sigmaM != 0) {
        const double a = ratio(sigmaN, fAxial);
        const double b = ratio(sigmaM, fm);
        if (a == kFailedUtilization && !(fAxial > 0))
            return kFailedUtilization;
        if (b == kFailedUtilization && !(fm > 0))
            return kFailedUtilization;
        return (squared ? a * a : a) + b;
    }
    if (sigmaN != 0)
        return ratio(sigmaN, fAxial);
    if (sigmaM != 0)
        return ratio(sigmaM, fm);
    return 0;
}

void chords(const CheckInput& in, const DirectionLoadInput& d, double chordForce, double edgeRibForce,
            DirectionUtilizations& u)
{
    if (!d.included())
        return;
    u.ChordAxialStress = divideOrZero(chordForce * 10, in.EdgeRibArea);
    u.ChordBendingStress = divideOrZero(in.ChordMomentMyd * 1000, in.EdgeRibSectionModulusY);
    u.ChordCompression = float(axialWithBending(u.ChordAxialStress, u.ChordBendingStress, in.RibFc0d, in.RibFmd, true));
    u.ChordTension = float(axialWithBending(u.ChordAxialStress, u.ChordBendingStress, in.RibFt0d, in.RibFmd, false));
    u.EdgeRibCompressionStress = divideOrZero(edgeRibForce * 10, in.EdgeRibArea);
    u.EdgeRibBendingStress = divideOrZero(in.EdgeRibMomentMyd * 1000, in.EdgeRibSectionModulusY);
    u.EdgeRib = float(axialWithBending(u.EdgeRibCompressionStress, u.EdgeRibBendingStress, in.RibFc0d, in.RibFmd, true));
    if (unmakeable(chordForce, in.EdgeRibArea) || unmakeable(in.ChordMomentMyd, in.EdgeRibSectionModulusY))
        u.ChordCompression = u.ChordTension = float(kFailedUtilization);
    if (unmakeable(edgeRibForce, in.EdgeRibArea) || unmakeable(in.EdgeRibMomentMyd, in.EdgeRibSectionModulusY))
        u.EdgeRib = float(kFailedUtilization);
}

} // namespace

void CheckShearParallel(const CheckInput& in, CheckValues& v)
{
    CalcShearCapacity0(in.capacities, v.capacities);
    v.x.Shear0 = v.y.Shear0 = 0;
    const double f = v.capacities.ShearCapacity0;
    if (in.actions.x.included())
        v.x.Shear0 = round4(noCapacity(f) ? kFailedUtilization : v.actions.x.ShearFlow0 / f);
    if (in.actions.y.included())
        v.y.Shear0 = round4(noCapacity(f) ? kFailedUtilization : v.actions.y.ShearFlow0 / f);
}

void CheckCompressionPerpendicular(const CheckInput& in, CheckValues& v)
{
    CalcShearCapacity90(in.capacities, v.capacities);
    v.x.Shear90 = v.y.Shear90 = 0;
    const double f = v.capacities.ShearCapacity90;
    if (withPerpendicular(in, in.actions.x))
        v.x.Shear90 = round4(noCapacity(f) ? kFailedUtilization : v.actions.x.ShearFlow90 / f);
    if (withPerpendicular(in, in.actions.y))
        v.y.Shear90 = round4(noCapacity(f) ? kFailedUtilization : v.actions.y.ShearFlow90 / f);
}

void CheckShearCombined(const CheckInput& in, CheckValues& v)
{
    v.x.ShearCombined = v.y.ShearCombined = 0;
    const double f0 = v.capacities.ShearCapacity0;
    const double f90 = v.capacities.ShearCapacity90;
    auto combined = [&](const DirectionActions& a) {
        if (noCapacity(f0) || noCapacity(f90))
            return kFailedUtilization;
        return round4(std::sqrt(std::pow(a.ShearFlow0 / f0, 2) + std::pow(a.ShearFlow90 / f90, 2)));
    };
    if (withPerpendicular(in, in.actions.x))
        v.x.ShearCombined = combined(v.actions.x);
    if (withPerpendicular(in, in.actions.y))
        v.y.ShearCombined = combined(v.actions.y);
}

void CheckSheathingBending(const CheckInput& in, CheckValues& v)
{
    v.UtilizationSheathingBending = 0;
    v.SheathingBendingStress = 0;
    if (in.AreaLoadG == 0 && in.AreaLoadQ == 0)
        return;
    const int laying = in.actions.LayingDirection;
    const double panel = (laying == 1 || laying == 3) ? in.Sheathing1PanelWidth : in.Sheathing1PanelLength;
    const double ar = in.capacities.RibSpacing;
    if (ar != 0) {
        const double spans = platform::roundHalfEven(panel / ar);
        // Fewer than one span forms no new moment.
        if (spans >= 1) {
            const double divisor = spans <= 2 ? 8 : 10;
            v.SheathingMomentMd = std::pow(ar / 1000, 2) * (1.35 * in.AreaLoadG + 1.5 * in.AreaLoadQ) / divisor;
        }
    }
    v.SheathingBendingStress = divideOrZero(v.SheathingMomentMd * 1000, in.SheathingSectionModulus);
    v.UtilizationSheathingBending = ratio(v.SheathingBendingStress, in.Sheathing1Fmd);
    if (unmakeable(v.SheathingMomentMd, in.SheathingSectionModulus))
        v.UtilizationSheathingBending = kFailedUtilization;
}

void CheckChordsAndEdgeRibs(const CheckInput& in, CheckValues& v)
{
    for (DirectionUtilizations* u : {&v.x, &v.y})
        u->ChordCompression = u->ChordTension = u->EdgeRib = 0;
    chords(in, in.actions.x, v.actions.x.ChordForce, in.EdgeRibForceX, v.x);
    chords(in, in.actions.y, v.actions.y.ChordForce, in.EdgeRibForceY, v.y);
}

void RunDesignChecks(const CheckInput& in, CheckValues& v)
{
    CalcDiaphragmActions(in.actions, v.actions);
    CheckShearParallel(in, v);
    CheckCompressionPerpendicular(in, v);
    CheckShearCombined(in, v);
    CheckSheathingBending(in, v);
    CheckChordsAndEdgeRibs(in, v);
}

ShearRatios unroundedShearRatios(const CheckValues& v, const DirectionUtilizations& u, const DirectionActions& a)
{
    const double f0 = v.capacities.ShearCapacity0, f90 = v.capacities.ShearCapacity90;
    const auto ratio = [](double rounded, double flow, double f) {
        return rounded == 0 ? 0.0 : noCapacity(f) ? kFailedUtilization : flow / f;
    };
    ShearRatios r;
    r.Shear0 = ratio(u.Shear0, a.ShearFlow0, f0);
    r.Shear90 = ratio(u.Shear90, a.ShearFlow90, f90);
    r.ShearCombined = u.ShearCombined == 0 ? 0.0
        : noCapacity(f0) || noCapacity(f90)
        ? kFailedUtilization
        : std::sqrt(std::pow(a.ShearFlow0 / f0, 2) + std::pow(a.ShearFlow90 / f90, 2));
    return r;
}

void EvaluateCheckResults(const CheckInput& in, CheckValues& v)
{
    bool passed = true;
    for (const auto& [u, a] : {std::pair{&v.x, &v.actions.x}, std::pair{&v.y, &v.actions.y}}) {
        const ShearRatios shear = unroundedShearRatios(v, *u, *a);
        for (double eta : {double(u->ChordCompression), double(u->ChordTension), double(u->EdgeRib), shear.Shear0,
                           shear.Shear90, shear.ShearCombined})
            if (eta > 1)
                passed = false;
    }
    if (v.UtilizationSheathingBending > 1)
        passed = false;
    if (in.DiaphragmProportionFlag == 1)
        passed = false;
    if (in.capacities.SingleSheathing ? in.RibSlendernessFlag == 1 : in.PanelSlendernessFlag == 1)
        passed = false;
    v.AllChecksPassed = passed;
}

} // namespace timberdiaphragm
