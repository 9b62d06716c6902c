#include "programs/rcbeam/design/shear.h"
#include "programs/rcbeam/design/bending.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rcbeam {

namespace {
constexpr double Pi = 3.1415927;
constexpr double AnchorageFyd = 43.478; // kN/cm²
} // namespace

ShearMaterial shearMaterial(const Model& m, bool accidental)
{
    static const double fck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    static const double rho[9] = {0.51, 0.61, 0.70, 0.83, 0.93, 1.02, 1.12, 1.21, 1.31};
    ShearMaterial s;
    const int c = m.ConcreteClass > 9 ? m.ConcreteClass - 9 : m.ConcreteClass;
    if (c >= 1 && c <= 9) {
        s.fck = fck[c - 1];
        s.rhoWMin = rho[c - 1];
    }
    s.lightweight = m.ConcreteClass > 9;
    s.eta1 = s.lightweight ? 0.4 + 0.6 * m.DryDensity / 2200 : 1;
    s.gammaC = accidental ? 1.3 : (m.PrecastGammaC ? 1.35 : 1.5);
    s.fyd = accidental ? 500 : 434.7826;
    // The flattest strut: 18.4 degrees, 26.55 for lightweight concrete.
    s.minAngle = s.lightweight ? 26.55 : 18.4;
    s.fixedAngle = m.FixedStrutAngle;
    s.angle = m.StrutAngle;
    return s;
}

void SupportValuesOfLine(const Model& m, const Array<double, 2>& line, Array<double, 2>& atSupports)
{
    const int n = m.SpanCount;
    auto& S = atSupports;
    for (int k = 2; k <= n + 1; ++k)
        S(k, 1) = line(k - 1, PointCount);
    for (int k = 1; k <= n; ++k)
        S(k, 2) = line(k, 0);
    if (m.LeftCantileverLength > 0)
        S(1, 1) = line(n + 1, PointCount);
    if (m.RightCantileverLength > 0)
        S(n + 1, 2) = line(n + 2, PointCount);
    for (int k = 2; k <= n; ++k)
        if (std::abs(S(k, 2) - S(k, 1)) < 0.05)
            S(k, 2) = S(k, 1);
    takeLastSupportWhereClose(S, n, 0.05);
}

void takeLastSupportWhereClose(Array<double, 2>& atSupports, int n, double tol)
{
    auto& S = atSupports;
    if (std::abs(S(1, 2) - S(n + 1, 1)) < tol)
        S(1, 2) = S(n + 1, 1);
}

double shearLeverArm(double h, double d1, double d2, double cover)
{
    const double dmin = std::min(h - d1, h - d2);
    const double z2 = cover <= 5 ? dmin - 2 * cover : dmin - cover - 3;
    return std::min(0.9 * dmin, z2) / 100;
}

namespace {
double shearCover(const Model& m)
{
    return std::max(m.ConcreteCoverTop, m.ConcreteCoverBottom);
}
} // namespace

std::optional<double> SupportSideShearLeverArm(const Model& m, int k, int side)
{
    const int n = m.SpanCount;
    double h = 0;
    if (side == 1 && k > 1)
        h = m.SpanSections(k - 1, 2);
    else if (side == 1 && m.LeftCantileverLength > 0)
        h = m.CantileverSections(2);
    else if (side == 2 && k <= n)
        h = m.SpanSections(k, 2);
    else if (side == 2 && m.RightCantileverLength > 0)
        h = m.CantileverSections(4);
    else
        return std::nullopt;
    return shearLeverArm(h, m.AxisDistanceD1, m.AxisDistanceD2, shearCover(m));
}

bool StrutWithoutLeverArm(const Model& m, int k, int side)
{
    const auto z = SupportSideShearLeverArm(m, k, side);
    return z && *z <= 0;
}

bool StrutCapacityWithoutLeverArm(const Model& m, int k, int side)
{
    const auto z = SupportSideShearLeverArm(m, k, side);
    return z && *z < 0;
}

bool AnyStrutCapacityWithoutLeverArm(const Model& m)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (StrutCapacityWithoutLeverArm(m, k, 1) || StrutCapacityWithoutLeverArm(m, k, 2))
            return true;
    return false;
}

bool ShearCapacityCtOnShallowMinimum(const DesignResults& d, int k, int side)
{
    return d.SupportShearCapacityCtShallow.inRange(k, side) && d.SupportShearCapacityCtShallow(k, side) != 0;
}

bool AnyShearCapacityCtOnShallowMinimum(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (ShearCapacityCtOnShallowMinimum(d, k, 1) || ShearCapacityCtOnShallowMinimum(d, k, 2))
            return true;
    return false;
}

bool StrutAngleWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side)
{
    // Without shear the angle takes its lower bound, whatever z is.
    const bool noShear = d.SupportStrutShear.inRange(k, side) && d.SupportStrutShear(k, side) == 0;
    // At z = 0 the concrete share is 0 and the angle its formula's value
    // for that; only below 0 does it rest on a share of no meaning.
    return !m.FixedStrutAngle && !noShear && StrutCapacityWithoutLeverArm(m, k, side);
}

bool AnyStrutAngleWithoutLeverArm(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (StrutAngleWithoutLeverArm(m, d, k, 1) || StrutAngleWithoutLeverArm(m, d, k, 2))
            return true;
    return false;
}

bool StrutUtilisationWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side)
{
    // Without shear the utilisation is 0 and the spacing its first band's.
    const bool noShear = d.SupportReducedShear.inRange(k, side) && d.SupportReducedShear(k, side) == 0;
    return !noShear && StrutWithoutLeverArm(m, k, side);
}

bool AnyStrutUtilisationWithoutLeverArm(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (StrutUtilisationWithoutLeverArm(m, d, k, 1) || StrutUtilisationWithoutLeverArm(m, d, k, 2))
            return true;
    return false;
}

namespace {
// The member's point (member, j) on a support side; member 0 where none is.
std::pair<int, int> pointAtSupport(const Model& m, int k, int side)
{
    const int n = m.SpanCount;
    if (side == 1 && k > 1)
        return {k - 1, PointCount};
    if (side == 1 && k == 1 && m.LeftCantileverLength > 0)
        return {n + 1, PointCount};
    if (side == 2 && k <= n)
        return {k, 0};
    if (side == 2 && k == n + 1 && m.RightCantileverLength > 0)
        return {n + 2, PointCount};
    return {0, PointCount};
}

// A flag of a (member, point) line at the member's point on a support side.
bool flagAtSupport(const Model& m, const Array<std::int16_t, 2>& f, int k, int side)
{
    const auto [mem, j] = pointAtSupport(m, k, side);
    return mem != 0 && f.inRange(mem, j) && f(mem, j) != 0;
}

double supportShearSteel(const DesignResults& d, int k, int side)
{
    return d.SupportShearSteel.inRange(k, side) ? d.SupportShearSteel(k, side) : 0;
}

// A support side's asq before the other side's is copied onto it, as a
// sound VRd,ct could have it: the value shown, or the bound of its flagged
// point where that is higher. None where no lever arm forms links.
std::optional<double> soundOwnSupportShearSteel(const Model& m, const DesignResults& d, int k, int side)
{
    const double shown = supportShearSteel(d, k, side);
    if (!flagAtSupport(m, d.ShearCapacityCtShallowLine, k, side))
        return shown;
    const auto z = SupportSideShearLeverArm(m, k, side);
    if (!z || *z <= 0)
        return std::nullopt;
    const auto [mem, j] = pointAtSupport(m, k, side);
    const auto& bound = d.ShearSteelShallowBoundLine;
    return std::max(shown, bound.inRange(mem, j) ? bound(mem, j) : 0.0);
}

struct SoundSupportValue {
    bool flagged = false; // the side or the side copied onto it rests on such a VRd,ct
    std::optional<double> value; // none where no lever arm forms links
};

// What a sound VRd,ct could show at a support side: its own value, or the
// other side's where the two differ by less than 0,05 and that one is
// copied onto it (side 2 of an inner support from side 1; support 1's
// side 2 from the last support's side 1).
SoundSupportValue soundSupportShearSteel(const Model& m, const DesignResults& d, int k, int side)
{
    const int n = m.SpanCount;
    SoundSupportValue r;
    r.flagged = flagAtSupport(m, d.ShearCapacityCtShallowLine, k, side);
    r.value = soundOwnSupportShearSteel(m, d, k, side);
    const SoundSupportValue own = r;
    std::optional<std::pair<int, int>> from;
    if (side == 2 && k >= 2 && k <= n)
        from = std::pair{k, 1};
    else if (side == 2 && k == 1)
        from = std::pair{n + 1, 1};
    if (!r.value || !from)
        return r;
    const double shownOther = supportShearSteel(d, from->first, from->second);
    // An other side without a lever arm is taken as shown.
    const double other = soundOwnSupportShearSteel(m, d, from->first, from->second).value_or(shownOther);
    if (std::abs(*r.value - other) < 0.05) {
        r.value = other;
        r.flagged = r.flagged || other > shownOther;
    }
    // Values merged from situations designed apart can stand closer than
    // the copy leaves them; a copy counts only where the bounds add to it
    // above the rule applied to the values shown. Otherwise a side that
    // shows its own value keeps its own sound one, its bound included; one
    // that shows the copied value keeps that.
    const double shown = supportShearSteel(d, k, side);
    if (!(*r.value > (std::abs(shown - shownOther) < 0.05 ? shownOther : shown))) {
        if (shown != shownOther)
            return own;
        r.value = shown;
    }
    return r;
}
} // namespace

bool ShearSteelWithoutLeverArm(const Model& m, const DesignResults& d, int k, int side)
{
    // The design's own answer at the member's point on the support.
    return flagAtSupport(m, d.ShearSteelWithoutLeverArmLine, k, side);
}

bool ShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int k, int side)
{
    return flagAtSupport(m, d.ShearCapacityCtShallowLine, k, side);
}

bool MinimumShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int k, int side, double minimum)
{
    // The minimum governs only where a sound VRd,ct could need no more
    // links than it: the side's value a sound design could show.
    const auto sound = soundSupportShearSteel(m, d, k, side);
    return sound.flagged && (!sound.value || *sound.value > minimum);
}

bool AnyShearSteelOnShallowMinimum(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (ShearSteelOnShallowMinimum(m, d, k, 1) || ShearSteelOnShallowMinimum(m, d, k, 2))
            return true;
    return false;
}

bool ShearSteelPointOnShallowMinimum(const DesignResults& d, int member, int j)
{
    const auto& f = d.ShearCapacityCtShallowLine;
    return f.inRange(member, j) && f(member, j) != 0;
}

namespace {
// Whether the value shown at a flagged point (member, j) could be exceeded:
// exceeds compares the point's bound with it. Without a lever arm no bound
// can be formed, so it could.
template <class Exceeds>
bool flaggedPointCouldExceed(const Model& m, const DesignResults& d, int member, int j, Exceeds exceeds)
{
    if (!ShearSteelPointOnShallowMinimum(d, member, j))
        return false;
    const int n = m.SpanCount;
    const auto z = member == n + 1 ? SupportSideShearLeverArm(m, 1, 1)
        : member == n + 2          ? SupportSideShearLeverArm(m, n + 1, 2)
                                   : SupportSideShearLeverArm(m, member, 2);
    if (!z || *z <= 0)
        return true;
    const auto& bound = d.ShearSteelShallowBoundLine;
    return exceeds(bound.inRange(member, j) ? bound(member, j) : 0);
}
} // namespace

bool ShearSteelPointCouldExceed(const Model& m, const DesignResults& d, int member, int j, double shown)
{
    // A flagged point's bound is the most a sound VRd,ct could need there;
    // below 0,1 the line cuts it to 0 as it does its own values.
    return flaggedPointCouldExceed(m, d, member, j, [shown](double b) { return !(b < 0.1) && b > shown; });
}

bool SupportShearSteelCouldExceed(const Model& m, const DesignResults& d, int k, int side)
{
    // Only a value that shows above the one shown makes that one no result.
    const auto sound = soundSupportShearSteel(m, d, k, side);
    const double shown = platform::shownValue(supportShearSteel(d, k, side), "0.00");
    return sound.flagged && (!sound.value || platform::shownValue(*sound.value, "0.00") > shown);
}

bool AnySupportShearSteelCouldExceed(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (SupportShearSteelCouldExceed(m, d, k, 1) || SupportShearSteelCouldExceed(m, d, k, 2))
            return true;
    return false;
}

bool SpanMaxShearSteelOnShallowMinimum(const Model& m, const DesignResults& d, int span)
{
    // A span's largest value is no result where a flagged point could hold
    // more. The situations are designed apart, so a beam's flagged point of
    // one situation can beat the largest value another one took.
    if (!d.SpanMaxShearSteel.inRange(span))
        return false;
    const double largest = d.SpanMaxShearSteel(span);
    for (int j = 0; j <= PointCount; ++j)
        if (ShearSteelPointCouldExceed(m, d, span, j, largest))
            return true;
    return false;
}

bool ShearSteelCouldBeNeededOnShallowMinimum(const Model& m, const DesignResults& d)
{
    // Flags whose bounds a sound design would cut to 0 leave "no links
    // needed" standing.
    const auto& f = d.ShearCapacityCtShallowLine;
    const auto& ss = d.ShearSteelLine;
    for (int mem = f.lbound(1); mem <= f.ubound(1); ++mem)
        for (int j = f.lbound(2); j <= f.ubound(2); ++j)
            if (ShearSteelPointCouldExceed(m, d, mem, j, ss.inRange(mem, j) ? ss(mem, j) : 0))
                return true;
    return false;
}

bool ShearSteelOnShallowMinimumAnywhere(const DesignResults& d)
{
    for (auto f : d.ShearCapacityCtShallowLine.raw())
        if (f != 0)
            return true;
    return false;
}

bool AnyShearSteelWithoutLeverArm(const Model& m, const DesignResults& d)
{
    for (int k = 1; k <= m.SpanCount + 1; ++k)
        if (ShearSteelWithoutLeverArm(m, d, k, 1) || ShearSteelWithoutLeverArm(m, d, k, 2))
            return true;
    return false;
}

bool ShearSteelPointWithoutLeverArm(const DesignResults& d, int member, int j)
{
    const auto& f = d.ShearSteelWithoutLeverArmLine;
    return f.inRange(member, j) && f(member, j) != 0;
}

bool SpanMaxShearSteelWithoutLeverArm(const DesignResults& d, int span)
{
    // A member without a lever arm forms no links anywhere: its largest
    // value is 0, no result where any of its points needs them.
    if (!d.SpanMaxShearSteel.inRange(span) || d.SpanMaxShearSteel(span) != 0)
        return false;
    for (int j = 0; j <= PointCount; ++j)
        if (ShearSteelPointWithoutLeverArm(d, span, j))
            return true;
    return false;
}

bool ShearSteelWithoutLeverArmAnywhere(const DesignResults& d)
{
    for (auto f : d.ShearSteelWithoutLeverArmLine.raw())
        if (f != 0)
            return true;
    return false;
}

namespace {
double kappa(double d)
{
    return d > 0 ? std::min(2.0, 1 + std::sqrt(200 / (10 * d))) : 2;
}
} // namespace

double ShearCapacityCtMin(const ShearMaterial& mat, double b, double d)
{
    if (d <= 0)
        return 0;
    double k1 = 0.0525;
    if (d >= 80)
        k1 = 0.0375;
    else if (d > 60)
        k1 = 0.0525 - 0.015 * (10 * d - 600) / 200;
    // Bounded to 2 as in VRd,ct: the standard defines kappa once.
    const double k = kappa(d);
    const double vmin = k1 / mat.gammaC * std::sqrt(k * k * k * mat.eta1 * mat.fck);
    return vmin * b * d / 10;
}

double ShearCapacityCt(const ShearMaterial& mat, double b, double d, double asl)
{
    if (b <= 0 || d <= 0)
        return 0;
    const double rl = std::min(0.02, std::max(0.0, asl / (b * d)));
    double v = 0.10 * kappa(d) * std::cbrt(100 * rl * mat.fck) * b * d / 10;
    if (mat.lightweight)
        v *= mat.eta1;
    return std::max(v, ShearCapacityCtMin(mat, b, d));
}

double StrutAngle(const ShearMaterial& mat, double b, double z, double ved)
{
    if (mat.fixedAngle)
        return mat.angle;
    const double vrdc = 0.24 * std::cbrt(mat.fck) * (b / 100) * z;
    if (ved == 0)
        return mat.minAngle;
    const double t = (1 - vrdc / (std::abs(ved) / 1000)) / 1.2;
    double theta = std::atan(t) * 180 / Pi;
    theta = std::clamp(theta, mat.minAngle, 60.0);
    return theta;
}

double StrutCapacityMax(const ShearMaterial& mat, double b, double z, double theta)
{
    const double fcd = mat.lightweight ? 0.75 * mat.eta1 * 0.75 * mat.fck / mat.gammaC : 0.6375 * mat.fck / mat.gammaC;
    const double t = std::tan(theta * Pi / 180);
    if (t == 0)
        return 0;
    return fcd * (b / 100) * z / (1 / t + t) * 1000;
}

double RequiredShearSteel(const ShearMaterial& mat, double ved, double theta, double z)
{
    if (z <= 0)
        return 0;
    return (std::abs(ved) / 1000) * std::tan(theta * Pi / 180) / (mat.fyd * z) * 10000;
}

double MinimumShearSteel(const ShearMaterial& mat, double b)
{
    const double eta = mat.lightweight ? std::max(mat.eta1, 0.85) : 1;
    return mat.rhoWMin * eta / 10 * b;
}

double EndSupportTensionForce(double ved, double z, double theta, double d)
{
    if (d <= 0)
        return std::abs(ved) / 2;
    const double t = std::tan(theta * Pi / 180);
    const double al = t != 0 ? std::max(0.0, z / t / 2) : 0;
    return std::max(std::abs(ved) * al / (d / 100), std::abs(ved) / 2);
}

// ---------------------------------------------------------------- the beam

namespace {

void clearShear(const Model& m, DesignResults& d)
{
    const int n = m.SpanCount;
    d.ShearSteelLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    d.ShearSteelWithoutLeverArmLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    d.ShearCapacityCtShallowLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    d.ShearSteelShallowBoundLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    for (auto* a : {&d.SupportShearSteel, &d.SupportFaceShear, &d.SupportReducedShear, &d.SupportShearCapacityCt,
                    &d.SupportShearCapacityMax, &d.SupportStrutAngle, &d.SupportStrutCot, &d.SupportStrutShear,
                    &d.SupportShearUtilisation, &d.SupportMaxLinkSpacing})
        a->redim(Bounds{1, n + 1}, Bounds{1, 2});
    d.SupportShearCapacityCtShallow.redim(Bounds{1, n + 1}, Bounds{1, 2});
    d.MemberMinimumShearSteel.redim(Bounds{1, n + 2});
    d.SpanMaxShearSteel.redim(Bounds{1, n});
    d.SpanMaxShearSteelX.redim(Bounds{1, n});
    d.PlateShearCapacityCt = d.PlateMaxShear = 0;
    d.PlateShearCapacityCtShallow = false;
    d.ShearSteelRequired = false;
    d.StrutCapacityExceeded = false;
}

class ShearRun {
public:
    ShearRun(const Model& m, const BeamResults& r, const DesignSituation& s, DesignResults& d)
        : m_(m)
        , r_(r)
        , line_(*s.shearLine)
        , d_(d)
        , mat_(shearMaterial(m, s.accidental))
        , n_(m.SpanCount)
        , plate_(m.SectionType == 2)
    {
        cover_ = shearCover(m);
        ct_.redim(Bounds{1, n_ + 2}, Bounds{0, PointCount});
        ctShallow_.redim(Bounds{1, n_ + 2}, Bounds{0, PointCount});
        ctLow_.redim(Bounds{1, n_ + 2}, Bounds{0, PointCount});
    }
    void run();

private:
    double ved(int j, int lineMember) const
    {
        return std::max(std::abs(line_(j, 1, lineMember)), std::abs(line_(j, 2, lineMember)));
    }
    // The first point at or beyond x on a span (side 0) or cantilever (1, 2).
    int firstPointAtOrAfter(int span, int side, double x) const
    {
        for (int k = 0; k <= PointCount; ++k) {
            const double px = side == 0 ? r_.PointX(k, span) : r_.CantileverPointX(k, side);
            if (px >= x)
                return k;
        }
        return PointCount;
    }
    // VEd at the first point at or beyond x.
    double vedAt(int span, int side, double x) const
    {
        return ved(firstPointAtOrAfter(span, side, x), side == 0 ? span + 2 : side);
    }
    double chosenBeamSpan(int i) const
    {
        return plate_ ? std::max(m_.ChosenSpanPlateSteel(i, 1), m_.ChosenSpanPlateSteel(i, 2))
                      : std::max(m_.ChosenSpanSteel(i, 1), m_.ChosenSpanSteel(i, 2));
    }
    double chosenSupport(int k) const
    {
        return plate_ ? std::max(m_.ChosenSupportPlateSteel(k, 1), m_.ChosenSupportPlateSteel(k, 2))
                      : std::max(m_.ChosenSupportSteel(k, 1), m_.ChosenSupportSteel(k, 2));
    }
    void span(int i);
    void cantilever(int side);
    void strutAtSupport(int k, int side, double b, double z, double theta, double faceShear, double ved);
    void equalise(int k);

    const Model& m_;
    const BeamResults& r_;
    const Array<double, 3>& line_;
    DesignResults& d_;
    ShearMaterial mat_;
    int n_;
    bool plate_;
    double cover_ = 0;
    Array<double, 2> ct_; // VRd,ct per point of a plate
    // 1 where VRd,ct rests on a minimum of no meaning, and then the value
    // without it; else VRd,ct itself
    Array<std::int16_t, 2> ctShallow_;
    Array<double, 2> ctLow_;
};

void ShearRun::span(int i)
{
    const double L = m_.SpanData(i, 1);
    const double b = m_.SpanSections(i, 1), h = m_.SpanSections(i, 2);
    const double d = h - m_.AxisDistanceD1, dm = d / 100;
    const double z = shearLeverArm(h, m_.AxisDistanceD1, m_.AxisDistanceD2, cover_);
    const double wf = plate_ ? b / 100 : 1; // chosen plate steel is per metre
    const bool choose = m_.ChooseReinforcement != 0;
    const bool staggered = m_.StaggerSpanReinforcement != 0;
    const double cSpan = chosenBeamSpan(i) * wf;
    double cLeft = chosenSupport(i) * wf, cRight = chosenSupport(i + 1) * wf;
    if (!staggered) {
        cLeft = std::max(cLeft, cSpan);
        cRight = std::max(cRight, cSpan);
    }
    const bool firstEnd = i == 1, lastEnd = i == n_;
    const double aL
        = (firstEnd && m_.LeftCantileverLength <= 0 ? m_.SupportWidths(i) / 3 : m_.SupportWidths(i) / 2) / 100;
    const double aR
        = (lastEnd && m_.RightCantileverLength <= 0 ? m_.SupportWidths(i + 1) / 3 : m_.SupportWidths(i + 1) / 2) / 100;
    const double mBot = d_.SpanSteelMaxima(i, 1, 2);
    const double mMin = d_.MemberMinimumSteel(i);
    const auto& RSL = d_.RequiredSteelLine;
    const auto& SRS = d_.SupportRequiredSteel;

    struct PointLoad {
        double x, g, q, f;
    };
    std::vector<PointLoad> loads;
    for (int row = 1; row <= m_.LoadCount; ++row)
        if (m_.LoadTable.inRange(row, 10) && int(m_.LoadTable(row, 1)) == i && int(m_.LoadTable(row, 2)) == 1)
            loads.push_back({m_.LoadTable(row, 7), m_.LoadTable(row, 3), m_.LoadTable(row, 4), m_.LoadTable(row, 10)});
    auto reduce = [&](double v, double beta, const PointLoad& p) {
        const double fd = (1.35 * p.g + 1.5 * p.q) * p.f;
        const double vb = std::abs(beta * fd);
        if (vb != 0)
            v = std::min(v, std::max(0.0, v - std::abs(fd) + vb));
        return v;
    };

    for (int j = 0; j <= PointCount; ++j) {
        const double x = r_.PointX(j, i);
        double v = ved(j, i + 2);
        if (x <= aL)
            v = vedAt(i, 0, aL);
        if (x >= L - aR)
            v = vedAt(i, 0, L - aR);
        const int k = j == 0 ? i : i + 1, side = j == 0 ? 2 : 1;
        const bool end = j == 0 || j == PointCount;
        const double thetaFace = StrutAngle(mat_, b, z, v);
        if (end)
            d_.SupportFaceShear(k, side) = v;
        // Longitudinal steel taken for VRd,ct.
        const bool chainEnd = (j == 0 && firstEnd) || (j == PointCount && lastEnd);
        const double cEnd = j == 0 ? cLeft : cRight;
        double asl = -1;
        double fallback = -1; // the member's minimum where it was taken
        double chosen = 0; // the chosen steel taken beside it
        if (!plate_ && end) {
            if (!staggered) {
                asl = std::max(SRS(k, 1), mBot);
                if (asl <= 0.5)
                    asl = fallback = mMin;
                if (choose)
                    asl = std::max(asl, chosen = std::max(cEnd, cSpan));
            } else if (chainEnd) {
                const double f = EndSupportTensionForce(v, z, thetaFace, d);
                asl = std::max({f / AnchorageFyd, SRS(k, 1), mBot / 4});
                if (asl <= 0.5)
                    asl = fallback = mMin / 4;
                if (choose)
                    asl = std::max(asl, chosen = cEnd);
            } else {
                asl = std::max(SRS(k, 1), mBot / 4);
                if (asl <= 0.5)
                    asl = fallback = mMin;
                if (choose) {
                    chosen = cSpan;
                    if ((*d_.momentLine)(j, 1, i + 2) < 0)
                        chosen = std::max(chosen, cEnd);
                    asl = std::max(asl, chosen);
                }
            }
        } else if (plate_) {
            if (!staggered) {
                asl = mBot;
                if (RSL(i, j, 1) > 0)
                    asl = std::max(asl, j <= 250 ? SRS(i, 1) : SRS(i + 1, 1));
                asl *= wf;
                if (asl <= 0.5)
                    asl = fallback = mMin * wf;
                if (choose) {
                    chosen = cSpan;
                    if (x <= 2.5 * dm)
                        chosen = std::max(chosen, cLeft);
                    if (x > L - 2.5 * dm)
                        chosen = std::max(chosen, cRight);
                    asl = std::max(asl, chosen);
                }
            } else if (chainEnd) {
                const double f = EndSupportTensionForce(v, z, thetaFace, d);
                asl = std::max(f / AnchorageFyd, std::max(RSL(i, j, 1), RSL(i, j, 2)) * wf);
                if (asl <= 0.5)
                    asl = fallback = mMin * wf / 4;
                if (choose)
                    asl = std::max(asl, chosen = cEnd);
            } else {
                asl = RSL(i, j, 2) * wf;
                if (asl <= 0.5)
                    asl = fallback = mMin * wf;
                if (choose) {
                    if (x <= 2.5 * dm)
                        chosen = std::max(chosen, cLeft);
                    if (x > L - 2.5 * dm)
                        chosen = std::max(chosen, cRight);
                    asl = std::max(asl, chosen);
                }
            }
        }
        if (asl >= 0) {
            const double c = ShearCapacityCt(mat_, b, d, asl);
            ct_(i, j) = c;
            // A minimum of no meaning that stands as As,l leaves VRd,ct
            // without meaning where it gives more than the chosen steel
            // alone: a sound minimum gives a value between the two (the
            // chosen steel's at least 2 % of b · d gives the capped value
            // either way). On a shear depth below 1 cm, the member's own
            // bottom depth, any As,l of 2 % of b · d or more gives the
            // same value.
            const double low = fallback >= 0 ? ShearCapacityCt(mat_, b, d, chosen) : c;
            const bool shallow = fallback >= 0 && c > low && d >= 1 && MemberMinimumSteelOnShallowDepth(d_, i);
            ctShallow_(i, j) = shallow ? 1 : 0;
            ctLow_(i, j) = shallow ? low : c;
            if (end) {
                d_.SupportShearCapacityCt(k, side) = c;
                if (shallow)
                    d_.SupportShearCapacityCtShallow(k, side) = 1;
            }
        }
        // Reduction near direct supports.
        if (m_.SupportKinds(i) == 1) {
            double sL = aL + dm;
            for (const PointLoad& p : loads)
                if ((plate_ ? p.x < aL + 2.5 * dm : (aL + dm < p.x && p.x < aL + 2.5 * dm)) && (p.g != 0 || p.q != 0))
                    sL = aL;
            if (x <= sL)
                v = vedAt(i, 0, sL);
            for (const PointLoad& p : loads)
                if (p.x <= 2.5 * dm + m_.SupportWidths(i) / 300 && x <= p.x && dm > 0)
                    v = reduce(v, p.x / (2.5 * dm), p);
            if (j == 0)
                d_.SupportReducedShear(i, 2) = v;
        }
        if (m_.SupportKinds(i + 1) == 1) {
            double sR = aR + dm;
            for (const PointLoad& p : loads)
                if (p.x > L - (aR + 2.5 * dm) && p.x != L && (p.g != 0 || p.q != 0))
                    sR = aR;
            if (x >= L - sR)
                v = vedAt(i, 0, L - sR);
            for (const PointLoad& p : loads)
                if (p.x >= L - (2.5 * dm + m_.SupportWidths(i + 1) / 300) && x > p.x && dm > 0)
                    v = reduce(v, (L - p.x) / (2.5 * dm), p);
            if (j == PointCount)
                d_.SupportReducedShear(i + 1, 1) = v;
        }
        const double theta = StrutAngle(mat_, b, z, v);
        if (end)
            strutAtSupport(k, side, b, z, theta, d_.SupportFaceShear(k, side), v);
        double asv = RequiredShearSteel(mat_, v, theta, z);
        const bool needed = plate_ ? v > ct_(i, j) + 0.5 : !(d_.SupportShearCapacityCt(i, 2) > v);
        // No links on a VRd,ct of no meaning is no result only where a sound
        // VRd,ct, no higher and at least the value without the minimum,
        // could need them. A beam's span decides on its left end's value.
        if (!needed && (plate_ ? ctShallow_(i, j) != 0 && v > ctLow_(i, j) + 0.5
                               : ShearCapacityCtOnShallowMinimum(d_, i, 2) && !(ctLow_(i, 0) > v))) {
            d_.ShearCapacityCtShallowLine(i, j) = 1;
            d_.ShearSteelShallowBoundLine(i, j) = asv;
        }
        if (!needed)
            asv = 0;
        else if (z <= 0)
            d_.ShearSteelWithoutLeverArmLine(i, j) = 1; // links needed, no lever arm to form them with
        d_.ShearSteelLine(i, j) = asv;
    }
    d_.MemberMinimumShearSteel(i) = plate_ ? 0 : MinimumShearSteel(mat_, b);
    auto& R = d_.SupportReducedShear;
    auto& F = d_.SupportFaceShear;
    if (R(i, 2) == 0)
        R(i, 2) = F(i, 2);
    if (R(i + 1, 1) == 0)
        R(i + 1, 1) = F(i + 1, 1);
    equalise(i);
}

// The strut of the links at a support side: their angle, and VRd,max with it
// against the shear at the face.
void ShearRun::strutAtSupport(int k, int side, double b, double z, double theta, double faceShear, double ved)
{
    d_.SupportStrutShear(k, side) = ved;
    d_.SupportStrutAngle(k, side) = theta;
    d_.SupportStrutCot(k, side) = 1 / std::tan(theta * Pi / 180);
    const double vmax = StrutCapacityMax(mat_, b, z, theta);
    d_.SupportShearCapacityMax(k, side) = vmax;
    if (vmax < faceShear)
        d_.StrutCapacityExceeded = true;
}

void ShearRun::equalise(int k)
{
    auto& R = d_.SupportReducedShear;
    auto& F = d_.SupportFaceShear;
    if (std::abs(R(k, 2) - R(k, 1)) < 0.9)
        R(k, 2) = R(k, 1);
    if (std::abs(F(k, 2) - F(k, 1)) < 0.9)
        F(k, 2) = F(k, 1);
}

void ShearRun::cantilever(int side)
{
    const int mem = n_ + side, k = side == 1 ? 1 : n_ + 1, sside = side == 1 ? 1 : 2;
    const double Lk = side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    const double b = m_.CantileverSections(side == 1 ? 1 : 3), h = m_.CantileverSections(side == 1 ? 2 : 4);
    const double d = h - m_.AxisDistanceD1, dm = d / 100;
    const double z = shearLeverArm(h, m_.AxisDistanceD1, m_.AxisDistanceD2, cover_);
    const double w = m_.SupportWidths(k) / 100;
    const double wf = plate_ ? b / 100 : 1;
    const double cEnd = chosenSupport(k) * wf;
    const bool direct = m_.SupportKinds(k) == 1;
    const auto& RSL = d_.RequiredSteelLine;
    struct PointLoad {
        double x, g, q, f;
    };
    std::vector<PointLoad> loads;
    // Only a row of this cantilever's own side (exactly 1 or 2) lowers its
    // shear; a row of another side lowers neither, which errs on the safe
    // side where its G is loaded on the right.
    for (int row = 1; row <= m_.CantileverLoadCount; ++row) {
        if (!m_.CantileverLoadTable.inRange(row, 10) || int(m_.CantileverLoadTable(row, 2)) != 1)
            continue;
        if (m_.CantileverLoadTable(row, 1) == side)
            loads.push_back({m_.CantileverLoadTable(row, 7), m_.CantileverLoadTable(row, 3),
                             m_.CantileverLoadTable(row, 4), m_.CantileverLoadTable(row, 10)});
    }
    double asl = std::max(RSL(mem, PointCount, 1), RSL(mem, PointCount, 2)) * wf;
    if (m_.ChooseReinforcement)
        asl = std::max(asl, cEnd);
    const double ct = ShearCapacityCt(mat_, b, d, asl);
    for (int j = 0; j <= PointCount; ++j) {
        const double x = r_.CantileverPointX(j, side);
        double v = ved(j, side);
        if ((!plate_ || side == 1 || direct) && x >= Lk - w / 2)
            v = vedAt(0, side, Lk - w / 2);
        if (j == PointCount) {
            d_.SupportFaceShear(k, sside) = v;
            d_.SupportShearCapacityCt(k, sside) = ct;
        }
        ct_(mem, j) = ct;
        if (direct) {
            const double s = w / 2 + dm;
            if (x >= Lk - s)
                v = vedAt(0, side, Lk - s);
            for (const PointLoad& p : loads) {
                const bool applies = side == 1 ? (Lk - p.x <= 2.5 * dm + w / 2 && x < Lk - s && x > p.x && p.x < Lk)
                                               : (p.x <= 2.5 * dm + w / 2 && x < Lk - s && x > Lk - p.x && p.x < Lk);
                if (applies && dm > 0) {
                    const double beta = side == 1 ? (Lk - p.x) / (2.5 * dm) : p.x / (2.5 * dm);
                    const double fd = (1.35 * p.g + 1.5 * p.q) * p.f;
                    const double vb = std::abs(beta * fd);
                    if (vb != 0)
                        v = std::min(v, std::max(0.0, v - std::abs(fd) + vb));
                }
            }
            if (j == PointCount)
                d_.SupportReducedShear(k, sside) = v;
        } else if (j == PointCount) {
            d_.SupportReducedShear(k, sside) = d_.SupportFaceShear(k, sside);
        }
        const double theta = StrutAngle(mat_, b, z, v);
        if (j == PointCount)
            strutAtSupport(k, sside, b, z, theta, d_.SupportFaceShear(k, sside), v);
        double asv = RequiredShearSteel(mat_, v, theta, z);
        if (plate_ ? !(ct < v) : d_.SupportShearCapacityCt(k, sside) > v)
            asv = 0;
        else if (z <= 0)
            d_.ShearSteelWithoutLeverArmLine(mem, j) = 1; // links needed, no lever arm to form them with
        d_.ShearSteelLine(mem, j) = asv;
    }
    d_.MemberMinimumShearSteel(mem) = plate_ ? 0 : MinimumShearSteel(mat_, b);
}

void ShearRun::run()
{
    for (int i = 1; i <= n_; ++i) {
        span(i);
        d_.SectionHeight = m_.SpanSections(i, 2);
        d_.SectionWidth = m_.SpanSections(i, 1);
    }
    takeLastSupportWhereClose(d_.SupportReducedShear, n_, 0.9);
    takeLastSupportWhereClose(d_.SupportFaceShear, n_, 0.9);
    for (int side = 1; side <= 2; ++side)
        if ((side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength) > 0) {
            cantilever(side);
            d_.SectionHeight = m_.CantileverSections(side == 1 ? 2 : 4);
            d_.SectionWidth = m_.CantileverSections(side == 1 ? 1 : 3);
        }
    SupportValuesOfLine(m_, d_.ShearSteelLine, d_.SupportShearSteel);
    if (plate_) {
        double c = 0, v = 0, low = 0;
        for (int mem = 1; mem <= n_ + 2; ++mem)
            for (int j = 0; j <= PointCount; ++j) {
                c = std::max(c, ct_(mem, j));
                low = std::max(low, ctShallow_(mem, j) != 0 ? ctLow_(mem, j) : ct_(mem, j));
            }
        for (int k = 1; k <= n_ + 1; ++k)
            for (int s = 1; s <= 2; ++s)
                v = std::max(v, std::abs(d_.SupportReducedShear(k, s)));
        d_.PlateShearCapacityCt = c;
        // The largest is of no meaning where only points resting on such a
        // minimum reach it.
        d_.PlateShearCapacityCtShallow = c > low;
        d_.PlateMaxShear = v;
    }
}

} // namespace

void DesignShear(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d)
{
    clearShear(m, d);
    d.EndAnchorageSteel.redim(Bounds{1, 2});
    d.SuspensionForce.redim(Bounds{1, m.SpanCount + 1});
    d.SuspensionSteel.redim(Bounds{1, m.SpanCount + 1});
    if ((m.BeamLoadG == 0 && m.BeamLoadQ == 0 && m.LoadCount == 0 && m.CantileverLoadCount == 0 && !m.SelfWeightOn)
        || !r.computed || m.SpanCount < 1)
        return;
    const auto situations = designSituations(m, e, e.AccidentalShearGoverns);
    for (std::size_t i = 0; i < situations.size(); ++i) {
        DesignResults one = d; // the bending results it reads
        clearShear(m, one);
        one.momentLine = situations[i].momentLine;
        ShearRun(m, r, situations[i], one).run();
        if (i == 0) {
            one.momentLine = nullptr;
            d = std::move(one);
            continue;
        }
        // Keep, per point and support side, the situation that needs more steel.
        auto& a = d.ShearSteelLine.raw();
        const auto& b = one.ShearSteelLine.raw();
        for (std::size_t p = 0; p < a.size(); ++p)
            a[p] = std::max(a[p], b[p]);
        auto& f = d.ShearSteelWithoutLeverArmLine.raw();
        const auto& g = one.ShearSteelWithoutLeverArmLine.raw();
        for (std::size_t p = 0; p < f.size() && p < g.size(); ++p)
            f[p] = std::max(f[p], g[p]);
        auto& h = d.ShearCapacityCtShallowLine.raw();
        const auto& o = one.ShearCapacityCtShallowLine.raw();
        for (std::size_t p = 0; p < h.size() && p < o.size(); ++p)
            h[p] = std::max(h[p], o[p]);
        auto& u = d.ShearSteelShallowBoundLine.raw();
        const auto& w = one.ShearSteelShallowBoundLine.raw();
        for (std::size_t p = 0; p < u.size() && p < w.size(); ++p)
            u[p] = std::max(u[p], w[p]);
        for (int k = 1; k <= m.SpanCount + 1; ++k)
            for (int s = 1; s <= 2; ++s) {
                if (one.SupportShearSteel(k, s) > d.SupportShearSteel(k, s)) {
                    for (auto pr : {std::pair{&d.SupportShearSteel, &one.SupportShearSteel},
                                    {&d.SupportFaceShear, &one.SupportFaceShear},
                                    {&d.SupportReducedShear, &one.SupportReducedShear},
                                    {&d.SupportShearCapacityCt, &one.SupportShearCapacityCt},
                                    {&d.SupportShearCapacityMax, &one.SupportShearCapacityMax},
                                    {&d.SupportStrutAngle, &one.SupportStrutAngle},
                                    {&d.SupportStrutCot, &one.SupportStrutCot},
                                    {&d.SupportStrutShear, &one.SupportStrutShear}})
                        (*pr.first)(k, s) = (*pr.second)(k, s);
                    d.SupportShearCapacityCtShallow(k, s) = one.SupportShearCapacityCtShallow(k, s);
                }
            }
        d.StrutCapacityExceeded = d.StrutCapacityExceeded || one.StrutCapacityExceeded;
        d.PlateMaxShear = std::max(d.PlateMaxShear, one.PlateMaxShear);
    }
    d.momentLine = nullptr;
    SummarizeShearSteel(m, r, d);
    ClearShallowFlagsTheTakenLinksCover(d);
    ComputeMaxLinkSpacing(m, d);
    ComputeEndAnchorageSteel(m, r, d);
}

void ClearShallowFlagsTheTakenLinksCover(DesignResults& d)
{
    // A flagged point's bound is the most any sound VRd,ct of its flagged
    // situations could need there; links taken from another situation that
    // reach it are what a sound design would show, so nothing is hidden.
    auto& f = d.ShearCapacityCtShallowLine.raw();
    auto& bound = d.ShearSteelShallowBoundLine.raw();
    const auto& asv = d.ShearSteelLine.raw();
    for (std::size_t p = 0; p < f.size() && p < bound.size() && p < asv.size(); ++p)
        if (f[p] != 0 && asv[p] > 0 && !(asv[p] < bound[p])) {
            f[p] = 0;
            bound[p] = 0;
        }
}

void SummarizeShearSteel(const Model& m, const BeamResults& r, DesignResults& d)
{
    const int n = m.SpanCount;
    d.MaxShearSteel = 0;
    d.ShearSteelRequired = false;
    for (int mem = 1; mem <= n + 2; ++mem) {
        if ((mem == n + 1 && m.LeftCantileverLength == 0) || (mem == n + 2 && m.RightCantileverLength == 0))
            continue;
        for (int j = 0; j <= PointCount; ++j) {
            double& v = d.ShearSteelLine(mem, j);
            if (v < 0.1)
                v = 0;
            d.MaxShearSteel = std::max(d.MaxShearSteel, v);
            if (v > 0)
                d.ShearSteelRequired = true;
        }
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= PointCount; ++j)
            if (d.ShearSteelLine(i, j) > d.SpanMaxShearSteel(i)) {
                d.SpanMaxShearSteel(i) = d.ShearSteelLine(i, j);
                d.SpanMaxShearSteelX(i) = r.PointX(j, i);
            }
    if (m.SectionType == 1) {
        d.MaxMinimumShearSteel = 0;
        for (int mem = 1; mem <= n + 2; ++mem)
            d.MaxMinimumShearSteel = std::max(d.MaxMinimumShearSteel, d.MemberMinimumShearSteel(mem));
    }
}

void ComputeMaxLinkSpacing(const Model& m, DesignResults& d)
{
    const int n = m.SpanCount;
    for (int k = 1; k <= n + 1; ++k)
        for (int side = 1; side <= 2; ++side) {
            double u = 0;
            if (d.SupportShearCapacityMax(k, side) != 0)
                u = d.SupportReducedShear(k, side) / d.SupportShearCapacityMax(k, side);
            d.SupportShearUtilisation(k, side) = u;
            double h = -1;
            if (side == 1)
                h = k == 1 ? (m.LeftCantileverLength > 0 ? m.CantileverSections(2) : -1) : m.SpanSections(k - 1, 2);
            else
                h = k <= n ? m.SpanSections(k, 2) : (m.RightCantileverLength > 0 ? m.CantileverSections(4) : -1);
            double e = 0;
            if (u <= 0.3)
                e = h < 0 ? 30 : std::min(0.7 * h, 30.0);
            else if (u <= 0.6)
                e = h < 0 ? 30 : std::min(0.5 * h, 30.0);
            else
                e = h < 0 ? 20 : std::min(0.25 * h, 20.0);
            d.SupportMaxLinkSpacing(k, side) = e;
        }
}

void ComputeEndAnchorageSteel(const Model& m, const BeamResults& r, DesignResults& d)
{
    const int n = m.SpanCount;
    d.EndAnchorageSteel.redim(Bounds{1, 2});
    for (int end = 1; end <= 2; ++end) {
        const int k = end == 1 ? 1 : n + 1, span = end == 1 ? 1 : n;
        const double cot = end == 1 ? d.SupportStrutCot(1, 2) : d.SupportStrutCot(n + 1, 1);
        const double g = r.SupportForceSums.inRange(k, 1) ? r.SupportForceSums(k, 1) : 0;
        double up = std::max(0.0, 1.35 * g), down = 1.35 * g;
        for (int c = 1; c <= 13; ++c) {
            const double v = r.SupportForcesMax.inRange(k, c) ? r.SupportForcesMax(k, c) : 0;
            if (v > 0)
                up += 1.5 * v;
            else if (v < 0)
                down += 1.5 * v;
        }
        const double ved = std::max(std::abs(up), std::abs(down));
        const double dd = m.SpanSections(span, 2) - m.AxisDistanceD1, z = 0.9 * dd;
        const double al = std::max(0.0, cot * z / 2);
        double f = dd != 0 ? al / dd * ved : 0;
        f = std::max(f, ved / 2);
        // The support forces are those of the fundamental combination, so the
        // steel takes its design strength.
        double as = f / 43.5;
        const double bottom = d.SpanSteelMaxima(span, 1, 2), top = d.SpanSteelMaxima(span, 1, 1);
        as = std::max(as, bottom != 0 ? bottom / 4 : top / 4);
        d.EndAnchorageSteel(end) = std::max(as, 0.0);
    }
    ComputeSuspensionReinforcement(m, r, d);
}

void ComputeSuspensionReinforcement(const Model& m, const BeamResults& r, DesignResults& d)
{
    const int n = m.SpanCount;
    d.SuspensionForce.redim(Bounds{1, n + 1});
    d.SuspensionSteel.redim(Bounds{1, n + 1});
    d.IndirectSupportCount = 0;
    for (int k = 1; k <= n + 1; ++k) {
        const double g = r.SupportForceSums.inRange(k, 1) ? 1.35 * r.SupportForceSums(k, 1) : 0;
        double a = g, b = g;
        for (int c = 1; c <= 13; ++c) {
            if (r.SupportForcesMax.inRange(k, c))
                a += 1.5 * r.SupportForcesMax(k, c);
            if (r.SupportForcesMin.inRange(k, c))
                b += 1.5 * r.SupportForcesMin(k, c);
        }
        d.SuspensionForce(k) = float(std::abs(a) > std::abs(b) ? std::abs(a) : std::abs(b));
        if (m.SupportKinds(k) == 2) {
            ++d.IndirectSupportCount;
            d.SuspensionSteel(k) = std::abs(d.SuspensionForce(k)) / 43.5;
        }
    }
}

} // namespace rcbeam
