#include "families/timber/core/capacity_steps.h"

#include "families/timber/core/numeric_helpers.h"

namespace timber::steps {

double fhFreeMaterial(const FastenerLayerInput& in, double t, bool predrilled)
{
    if (!in.Board)
        return 0;
    const double d = in.d;
    switch (in.Board->EmbedmentRule) {
    case 1:
        return predrilled ? fin(0.11 * in.BoardDensity * (1 - 0.01 * d)) : fin(0.11 * in.BoardDensity * pw(d, -0.3));
    case 2:
        return fhOsb(d, t, predrilled);
    case 3:
        return fin(30 * pw(d, -0.3) * pw(t, 0.6));
    case 4:
        return fhGypsum(d, t);
    default:
        return in.Board->FixedEmbedmentStrength;
    }
}

BoardValues nailBoardValues(const FastenerLayerInput& in, double t, bool method1)
{
    const double d = in.d;
    BoardValues b;
    const int m = in.Material;
    if (m == kOsb3 || m == kOsb4 || (m >= kParticleP4 && m <= kKronoply)) {
        b = {fhOsb(d, t, in.Predrilled), 0.8, 7 * d, 9 * d};
    } else if (isGypsumPlasterboard(m)) {
        if (method1 && in.Sheathing == 2)
            b = {0, 0, 7 * d, 9 * d};
        else // plasterboard has one embedment strength, predrilled or not
            b = {fhGypsum(d, t), 1.1, 10 * d, 9 * d};
    } else if (m == kFreeMaterial && in.Board) {
        b = {fhFreeMaterial(in, t, in.Predrilled), 0.8, fin(in.Board->RequiredThicknessFactor * d), 9 * d};
    }
    return b;
}

void simplifiedSteps(const FastenerLayerInput& in, const BoardValues& b, FastenerResult& r, double factor)
{
    const double t = in.t;
    r.Thickness = t;
    r.EmbedmentStrength = b.fh;
    r.CapacityFactorA = b.A;
    r.RequiredSheathingThickness = b.t1req + (in.Countersunk ? 2.0 : 0.0);
    r.RequiredPenetrationDepth = b.t2req;
    const double t1req = r.RequiredSheathingThickness;
    const double t2req = r.RequiredPenetrationDepth;
    r.SheathingThicknessRatio = t > t1req ? 1.0 : dv(t, t1req);
    r.PenetrationDepthRatio = (in.l - t) > t2req ? 1.0 : dv(in.l - t, t2req);
    r.FastenerRk = fin(b.A * rt(2 * r.YieldMoment * b.fh * in.d) * r.SheathingThicknessRatio * r.PenetrationDepthRatio *
                       factor);
}

double exactThickness(const FastenerLayerInput& in)
{
    if (!in.Countersunk)
        return in.t;
    if (in.Sheathing == 2)
        return double(float(in.EnteredThickness) - 2.0f);
    return in.EnteredThickness - 2;
}

void failureModes(const FastenerLayerInput& in, double t, double fh1, double fh2, FastenerResult& r, int legs)
{
    const double d = in.d;
    const double t1 = t;
    const double t2 = in.l - t;
    const double my = r.YieldMoment;
    r.Thickness = t;
    r.EmbedmentStrength = fh1;
    r.RibEmbedmentStrength = fh2;
    const double b = (fh1 == 0 || fh2 == 0) ? 1e28 : fh2 / fh1;
    r.EmbedmentRatioBeta = b;
    const double x = dv(t2, t1);

    auto& rk = r.FailureModeRk;
    rk[0] = fin(fh1 * t1 * d);
    rk[1] = fin(b * fh1 * t2 * d);
    rk[2] = fin(dv(fh1 * t1 * d, 1 + b) *
                (rt(b + 2 * b * b * (1 + x + x * x) + b * b * b * x * x) - b * (1 + x)));
    rk[3] = fin(dv(fh1 * t1 * d, 2 + b) *
                (rt(2 * b * (1 + b) + 4 * b * (2 + b) * dv(my, fh1 * d * t1 * t1)) - b));
    rk[4] = fin(dv(fh1 * t2 * d, 1 + 2 * b) *
                (rt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * dv(my, fh1 * d * t2 * t2)) - b));
    rk[5] = fin(rt(dv(2 * b, 1 + b)) * rt(2 * my * fh1 * d));
    for (int i = 0; i < 6; ++i)
        r.FailureModeRd[i] = fin(legs * rk[i] * double(in.kmod) / kFailureModeGammaM[i]);
}

double smallestMode(const FastenerResult& r)
{
    const auto& m = r.FailureModeRd;
    return TakeMinimum(m[0], {m[1], m[2], m[3], m[4], m[5]});
}

} // namespace timber::steps
