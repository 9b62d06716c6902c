/*
 * Calculates one-way shear in the four sections beside the column or socket: design force, strut
 * angle, resistances and stirrup area. DesignShear takes the overhangs once, then builds a load
 * for each combination, gets the four forces from sectionShearForces and passes the active
 * sections to checkShearSection. Sections 1 and 2 cut across x, 3 and 4 across y, and index 0 of
 * the arrays stays unused. Model dimensions and face widths are in cm, whereas overhangs and
 * eccentricities are in metres.
 */
#include "programs/padfooting/design/shear.h"

#include "programs/padfooting/design/punching.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

// checkShearSection converts to degrees and back with this same value, so its rounding cancels out
// for an angle that is not clamped.
constexpr double Pi = 3.1415;

// Resultant of a pressure that changes linearly from p0 to p1 over the length L: 200 to 160 over
// 0.5 m gives 90 per metre of width.
double T(double L, double p0, double p1)
{
    return L * (p0 + p1) / 2;
}

} // namespace

Overhangs footingOverhangs(const Model& m, bool atDistanceD)
{
    Overhangs o;
    // Profiled walls of kind 2 move the face out to the outer edge of the socket, the opening plus
    // two walls. In the other cases the column face counts.
    const bool profiled = m.SocketKind == 2 && m.ProfiledSocketWalls;
    const double wx = profiled ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double wy = profiled ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    const double Bx = m.FootingWidthX / 100, By = m.FootingWidthY / 100;
    const double offX = (m.ColumnAxisX - m.FootingWidthX / 2) / 100;
    const double offY = (m.ColumnAxisY - m.FootingWidthY / 2) / 100;
    o.faceX = o.widthX = wx;
    o.faceY = o.widthY = wy;
    // Halving and the change from cm to m give the divisor 200. For a 3 m footing, an axis 0.2 m
    // off centre and a 40 cm face, a[1] is 1.5 + 0.2 - 0.2 = 1.5 and a[2] is 3 - 1.5 - 0.4 = 1.1.
    o.a[1] = Bx / 2 + offX - wx / 200;
    o.a[2] = Bx - o.a[1] - wx / 100;
    // The offset enters with the opposite sign here: a positive one shortens overhang 4 and
    // lengthens 3.
    o.a[4] = By / 2 - offY - wy / 200;
    o.a[3] = By - o.a[4] - wy / 100;
    if (atDistanceD) {
        // Shifting by the effective depth can make an overhang zero or negative;
        // sectionShearForces then leaves that section without force. faceX and faceY are not
        // shifted, because DesignShear deducts the real face from the loaded area.
        const double dx = m.FootingDepth - m.RebarCoverD2, dy = m.FootingDepth - double(m.RebarCoverD4);
        o.widthX += 2 * dx;
        o.widthY += 2 * dy;
        o.a[1] -= dx / 100;
        o.a[2] -= dx / 100;
        o.a[3] -= dy / 100;
        o.a[4] -= dy / 100;
    }
    return o;
}

std::array<double, 5> sectionShearForces(double Bx, double By, const Overhangs& o, const ShearLoad& l)
{
    std::array<double, 5> V{};
    const double aI = o.a[1], aII = o.a[2], aIII = o.a[3], aIV = o.a[4];
    // Mean of the two opposite overhangs, used where the pressure does not vary along that axis.
    const double sx = (Bx - o.widthX / 100) / 2, sy = (By - o.widthY / 100) / 2;
    const auto& s = l.sigma;
    const double ex = l.ex, ey = l.ey, qx = l.qx, qy = l.qy;
    if (Bx <= 0 || By <= 0)
        return V;
    // Beyond this limit all four forces stay zero. Relative eccentricities of 0.3 and 0.2 add up
    // to 0.13 and stop here, 0.3 and 0.1 give 0.10 and go on. The size check above must come
    // first, as this line divides by both widths.
    if ((ex / Bx) * (ex / Bx) + (ey / By) * (ey / By) > 0.111)
        return V;
    // A gaping joint in one direction: the contact length carries a triangle.
    auto gaping = [](double width, double a, double c, double edge, double q) {
        // If contact reaches past the section, the pressure there follows from similar triangles:
        // a = 0.5, c = 2 and edge = 300 give 225. Otherwise the whole triangle lies within the
        // overhang. The own load acts on the full overhang in both cases.
        if (c > a)
            return width * T(a, edge, edge * (c - a) / c) - q * a;
        return width * c * edge / 2 - q * a;
    };
    if (ex == 0 && ey == 0) {
        if (aI > 0 && aII > 0)
            V[1] = V[2] = s[1] * sx * By;
        if (aIII > 0 && aIV > 0)
            V[3] = V[4] = s[1] * sy * Bx;
        return V;
    }
    // At |e| = B/6 the pressure is still a trapezoid that just touches zero.
    if (ex == 0 && std::abs(ey) <= By / 6) {
        // t runs from the edge of section 3, with pressure s[2], to that of section 4, with s[1].
        // Along x the pressure is constant, so sections 1 and 2 take the mean pressure.
        auto p = [&](double t) { return s[2] + (s[1] - s[2]) * t / By; };
        if (aIII > 0)
            V[3] = Bx * T(aIII, s[2], p(aIII)) - qy * aIII;
        if (aIV > 0)
            V[4] = Bx * T(aIV, p(By - aIV), s[1]) - qy * aIV;
        if (aI > 0)
            V[1] = (s[1] + s[2]) / 2 * By * sx - qx * aI;
        if (aII > 0)
            V[2] = (s[1] + s[2]) / 2 * By * sx - qx * aII;
        return V;
    }
    if (ex == 0) {
        // The contact length is three times the distance from the resultant to the pressed edge:
        // By = 3 and ey = 0.8 give 2.1. Only the section on the pressed side gets a force in y;
        // the opposite one stays zero.
        const double c = 3 * (By / 2 - std::abs(ey));
        if (ey > 0 && aIV > 0)
            V[4] = gaping(Bx, aIV, c, s[1], qy);
        if (ey < 0 && aIII > 0)
            V[3] = gaping(Bx, aIII, c, s[2], qy);
        if (aI > 0)
            V[1] = l.N / Bx * sx - qx * aI;
        if (aII > 0)
            V[2] = l.N / Bx * sx - qx * aII;
        return V;
    }
    if (ey == 0 && std::abs(ex) <= Bx / 6) {
        // The same case for the other axis: t runs from the edge of section 1 with s[1] to that of
        // section 2 with s[4].
        auto p = [&](double t) { return s[1] + (s[4] - s[1]) * t / Bx; };
        if (aI > 0)
            V[1] = By * T(aI, s[1], p(aI)) - qx * aI;
        if (aII > 0)
            V[2] = By * T(aII, p(Bx - aII), s[4]) - qx * aII;
        if (aIII > 0)
            V[3] = (s[1] + s[4]) / 2 * Bx * sy - qy * aIII;
        if (aIV > 0)
            V[4] = (s[1] + s[4]) / 2 * Bx * sy - qy * aIV;
        return V;
    }
    if (ey == 0) {
        const double c = 3 * (Bx / 2 - std::abs(ex));
        if (ex > 0 && aII > 0)
            V[2] = gaping(By, aII, c, s[3], qx);
        if (ex < 0 && aI > 0)
            V[1] = gaping(By, aI, c, s[1], qx);
        if (aIII > 0)
            V[3] = l.N / By * sy - qy * aIII;
        if (aIV > 0)
            V[4] = l.N / By * sy - qy * aIV;
        return V;
    }
    // With eccentricity in both directions, px and py average the interpolated pressures of two
    // opposite edges, so each section again sees a pressure that varies only along its overhang.
    auto px = [&](double t) { return (s[1] + (s[4] - s[1]) * t / Bx + s[2] + (s[3] - s[2]) * t / Bx) / 2; };
    auto py = [&](double t) { return (s[2] + (s[1] - s[2]) * t / By + s[3] + (s[4] - s[3]) * t / By) / 2; };
    if (aI > 0)
        V[1] = By * T(aI, px(0), px(aI)) - qx * aI;
    if (aII > 0)
        V[2] = By * T(aII, px(Bx - aII), px(Bx)) - qx * aII;
    if (aIII > 0)
        V[3] = Bx * T(aIII, py(0), py(aIII)) - qy * aIII;
    if (aIV > 0)
        V[4] = Bx * T(aIV, py(By - aIV), py(By)) - qy * aIV;
    return V;
}

ShearSectionCheck checkShearSection(double ved, double As, double bw, double d, double fck, bool accidental)
{
    ShearSectionCheck c;
    if (!(bw > 0) || !(d > 0))
        return c;
    const double z = 0.9 * d / 100;
    double theta = 18.4;
    if (ved > 0) {
        const double vrdc = 0.24 * std::cbrt(fck) * (bw / 100) * z;
        // This is the tangent of the strut angle; ved is divided by 1000 to match vrdc in MN. With
        // ved = 500 and vrdc = 0.2 it is 0.5, about 26.6 degrees. If vrdc exceeds ved it turns
        // negative and the clamp lifts the angle to 18.4.
        const double t = (1 - vrdc / (ved / 1000)) / 1.2;
        theta = std::atan(t) * 180 / Pi;
    }
    theta = std::clamp(theta, 18.4, 60.0);
    c.theta = theta;
    c.tanTheta = std::tan(theta * Pi / 180);
    c.cotTheta = 1 / c.tanTheta;
    // The factor 10 turns d into mm: d = 50 cm gives 1.63, and the cap of 2 applies below 20 cm.
    const double kappa = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
    const double rho = std::min(As / (d * bw), 0.02);
    c.vRdct = c.vRdctPlain = 0.1 * kappa * std::cbrt(100 * rho * fck) * (bw / 100) * (d / 100) * 1000;
    double k1 = 0.0525;
    if (d >= 80)
        k1 = 0.0375;
    else if (d > 60)
        k1 = 0.0525 - 0.015 * (10 * d - 600) / 200;
    const double gammaC = accidental ? 1.3 : 1.5;
    c.vRdctMin = (k1 / gammaC) * std::sqrt(kappa * kappa * kappa * fck) * (bw / 100) * (d / 100) * 1000;
    c.vRdct = std::max(c.vRdct, c.vRdctMin);
    c.vRdmax = 0.6375 * fck / 1.5 * (bw / 100) * z / (c.tanTheta + c.cotTheta) * 1000;
    // Without shear the resistances are still filled in, but there is nothing to compare or
    // reinforce.
    if (!(ved > 0))
        return c;
    // The strut is checked first: once it is exceeded no stirrup area is calculated and asv stays
    // 0.
    if (c.vRdmax < ved) {
        c.vRdmaxExceeded = true;
    } else if (c.vRdct < ved) {
        const double fyd = accidental ? 500 : 500 / 1.15;
        // MN over MN/m² gives m², hence the 10000. ved = 400, tangent 0.5, z = 0.45 and fyd =
        // 434.8 need about 10.2 cm²/m.
        c.asv = 10000 * (ved / 1000) * c.tanTheta / (z * fyd);
    }
    return c;
}

void DesignShear(const Model& m, const AnalysisResults& a, const std::array<bool, 5>& active,
                 bool stabilityBelowOne, ShearResults& out)
{
    out = ShearResults{};
    out.overhangs = footingOverhangs(m, m.ShearAtDistanceD);
    if (stabilityBelowOne)
        return;
    const double Bx = m.FootingWidthX / 100, By = m.FootingWidthY / 100;
    const double A = a.FootingArea > 0 ? a.FootingArea : Bx * By;
    const double netArea = A - out.overhangs.faceX * out.overhangs.faceY / 10000;
    // The clamp keeps c within the result arrays, which have MaxCases + 1 rows.
    const int count = std::clamp(a.CombinationCount > 0 ? a.CombinationCount : EditedCollectives, 0, MaxCases);
    const double fck = concreteFck(int(m.ConcreteClass));
    const double dX = m.FootingDepth - m.RebarCoverD2, dY = m.FootingDepth - double(m.RebarCoverD4);
    for (int c = 1; c <= count; ++c) {
        if (!a.CombinationActive[c] || a.CaseEmpty[c] || a.ImpactCase[c])
            continue;
        // Generated combinations all share the soil and surcharge of set 1; entered ones each have
        // their own.
        const int k = m.GenerateCombinations ? 1 : c;
        const double soil = m.CollectiveSoilUnitWeight[k] * m.CollectiveSoilHeight[k] / 100 * netArea;
        const double surcharge = double(m.CollectiveSurcharge[k]) * netArea;
        const bool accidental = m.GenerateCombinations && a.CombinationAccidental[c];
        // For entered collectives the surcharge goes in without a factor. Generated combinations
        // replace this sum, with factor 1.5 on the surcharge, or with no factors at all if
        // accidental.
        double W = 1.35 * a.FootingSelfWeight + 1.35 * soil + surcharge;
        if (m.GenerateCombinations)
            W = accidental ? a.FootingSelfWeight + soil + surcharge
                           : 1.35 * a.FootingSelfWeight + 1.35 * soil + 1.5 * surcharge;
        ShearLoad l;
        l.ex = a.CombinationEccentricityX[c];
        l.ey = a.CombinationEccentricityY[c];
        l.N = std::max(0.0, a.ColumnDesignN[c]);
        for (int j = 1; j <= 4; ++j)
            l.sigma[j] = a.DesignSoilPressureCorners[c][j];
        // Load per metre along x acts on a strip as wide as the footing in y, so it can be
        // multiplied by an overhang directly.
        l.qx = A > 0 ? W / A * By : 0;
        l.qy = A > 0 ? W / A * Bx : 0;
        const auto V = sectionShearForces(Bx, By, out.overhangs, l);
        for (int j = 1; j <= 4; ++j) {
            out.ved[c][j] = float(V[j]);
            // The maxima start at 0, so a negative force never shows up in them. Inactive sections
            // still report their force but are not designed.
            out.maxVed[j] = std::max(out.maxVed[j], out.ved[c][j]);
            if (!active[j])
                continue;
            const bool inX = j <= 2;
            // Sections 1 and 2 are crossed by the x reinforcement and are as wide as the footing
            // in y; 3 and 4 swap both.
            const ShearSectionCheck s =
                checkShearSection(out.ved[c][j], inX ? a.RequiredAsXBottom : a.RequiredAsYBottom,
                                  inX ? m.FootingWidthY : m.FootingWidthX, inX ? dX : dY, fck, accidental);
            if (s.vRdmaxExceeded)
                out.vRdmaxExceeded[j] = true;
            out.asv[c][j] = float(s.asv);
            out.maxAsv[j] = std::max(out.maxAsv[j], out.asv[c][j]);
        }
        for (int j = 1; j <= 4; ++j)
            out.maxShearReinforcement = std::max(out.maxShearReinforcement, out.maxAsv[j]);
    }
}

void fillShearSummary(const ShearResults& s, CalculationResults& r)
{
    // The results count sections from 1, the summary from 0.
    for (int j = 1; j <= 4; ++j)
        r.ShearVRdMaxExceeded[j - 1] = s.vRdmaxExceeded[j];
    r.MaxShearReinforcement = s.maxShearReinforcement;
}

} // namespace padfooting
