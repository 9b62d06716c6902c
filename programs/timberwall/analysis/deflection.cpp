#include "programs/timberwall/analysis/deflection.h"

#include <algorithm>
#include <cmath>

namespace timberwall {

namespace {

// The first layer's board code is a variant: a fraction inside 3 to 6 is
// plasterboard, and it is never the fibre board's 7.
double slipModulus(int type, double d, double rho, bool predrilled, double board, bool staggered)
{
    const bool staple = type == 3 || type == 8;
    double k = 0;
    if (predrilled)
        k = staple ? 0 : std::pow(rho, 1.5) * d / 20;
    else
        k = staple ? 2 * std::pow(rho, 1.5) * std::pow(d, 0.8) / 60 : std::pow(rho, 1.5) * std::pow(d, 0.8) / 25;
    if (board >= 3 && board <= 6)
        k *= 0.6;
    else if (board == 7)
        k = 545;
    return staggered ? 2 * k : k;
}

double verticalEdges(double length, double panelWidth)
{
    const double x = length * 1000 / panelWidth;
    return x == std::floor(x) ? 2 * x : 2 * std::floor(x) + 2;
}

struct Stiffness {
    double k1, k2, e0, e90, g1, g2, kA;
};

// The displacement shown for a check that could not be made: ten times its
// limit, as a check without capacity shows 10, and above the limit also
// where a wall of negative height has a limit below 0.
constexpr double NoStiffness = 10;

double notPossible(double limit)
{
    const double u = NoStiffness * std::fabs(limit);
    return u > limit ? u : NoStiffness;
}

// A size or stiffness of 0 or below (a file may hold any wall height, rib
// size or anchor stiffness, a user board any modulus or density) would drop
// a loaded part or turn it negative and lower the sum, so that the check
// passed on a displacement the wall does not have. A connection density of
// 0 or below (a board without one) leaves the fasteners no slip modulus. A
// negative height turns the limit negative. On a wall of no height the
// sheathing, sill and anchor parts are 0 whatever their sizes, and the
// limit 0 holds the rest.
bool partMissing(const Model& m, double F, double sigma, double Z, const Stiffness& k)
{
    const double H = m.WallHeight;
    const bool ribs = k.e0 > 0 && m.EdgeRibWidth > 0 && m.EdgeRibHeight > 0;
    const bool layer1 = k.g1 > 0 && m.Sheathing1ThicknessValue > 0 && m.ConnectionDensity1 > 0;
    const bool layer2 = k.g2 > 0 && m.Sheathing2ThicknessValue > 0 && m.ConnectionDensity2 > 0;
    const bool sheathing = m.SingleSheathing ? layer1 : layer1 && layer2;
    const double sillArea = m.DesignRackingLoad >= 0 ? m.EdgeRibSillAreaRight : m.EdgeRibSillAreaLeft;
    const bool bottomRib = k.e90 > 0 && m.HeadBottomRibHeight >= 0 && sillArea > 0;
    if (H < 0 || (F != 0 && !ribs))
        return true;
    return H != 0 && ((F != 0 && !sheathing) || (sigma != 0 && !bottomRib) || (Z > 0 && k.kA < 0));
}

// The five parts and their sum for actions F [kN], s [N/mm], sigma [N/mm²], Z [kN].
double displacement(Model& m, double F, double s, double sigma, double Z, const Stiffness& k,
                    std::array<double, 5>& parts)
{
    parts.fill(0);
    const double H = m.WallHeight, L = m.WallLength;
    const double bp1 = m.Sheathing1PanelWidth, bp2 = m.Sheathing2PanelWidth;
    const double fv = m.ShearCapacity0, fv1 = m.ShearCapacity0Sheathing1, fv2 = m.ShearCapacity0Sheathing2;
    const double t1 = m.Sheathing1ThicknessValue, t2 = m.Sheathing2ThicknessValue;
    auto slip = [&](double share, double av, double nh, double nv, double kser, double bp) {
        return s * share * av * (nh / kser + nv / kser * H * 1000 / bp);
    };
    if (m.SingleSheathing) {
        if (k.k1 != 0 && bp1 != 0)
            parts[0] = slip(1, m.FastenerSpacing1, m.HorizontalPanelEdges1, m.VerticalPanelEdges1, k.k1, bp1);
    } else if (k.k1 != 0 && k.k2 != 0 && fv != 0 && bp1 != 0 && bp2 != 0) {
        parts[0] = std::max(
            slip(fv1 / fv, m.FastenerSpacing1, m.HorizontalPanelEdges1, m.VerticalPanelEdges1, k.k1, bp1),
            slip(fv2 / fv, m.FastenerSpacing2, m.HorizontalPanelEdges2, m.VerticalPanelEdges2, k.k2, bp2));
    }
    // The 1000 · L term is kept on purpose: it makes the rib part conservative.
    if (k.e0 != 0 && m.EdgeRibArea != 0 && L != 0)
        parts[1] = 2.0 / 3.0 * F * 10 / (k.e0 * m.EdgeRibArea) * (1000 * H * H * H / (L * L) + 1000 * L);
    if (L != 0) {
        if (m.SingleSheathing) {
            if (k.g1 != 0 && t1 != 0)
                parts[2] = F * 1000 * (H / L) / (k.g1 * t1);
        } else if (k.g1 != 0 && k.g2 != 0 && fv != 0 && t1 != 0 && t2 != 0) {
            parts[2] = std::max(F * 1000 * fv1 / fv * (H / L) / (k.g1 * t1), F * 1000 * fv2 / fv * (H / L) / (k.g2 * t2));
        }
        if (k.e90 != 0)
            parts[3] = sigma * m.HeadBottomRibHeight / k.e90 * H / L;
        if (k.kA != 0)
            parts[4] = H / L * Z / k.kA;
    }
    const int nA = std::max<int>(m.AnchorCount, 1);
    return parts[0] + parts[1] + parts[2] + parts[3] + parts[4] / nA;
}

// The sill stress of the end rib on the compressed side.
double endRibSillStress(const Model& m)
{
    const int n = std::clamp(int(std::lround(m.RibCount)), 1, MaxRibs);
    return m.DesignRackingLoad >= 0 ? m.RibSillStress(n) : m.RibSillStress(1);
}

} // namespace

void CalcFastenerSlipModuli(Model& m)
{
    const double rhoRib = m.Materials.rib.RibDensity;
    m.ConnectionDensity1 = std::sqrt(rhoRib * m.Materials.sheathing[0].Density);
    m.ConnectionDensity2 = std::sqrt(rhoRib * m.Materials.sheathing[1].Density);
    m.FastenerSlipModulus1 = slipModulus(m.FastenerType1, m.FastenerDiameter1, m.ConnectionDensity1, m.Predrilled1,
                                         materialCodeOf(m.Sheathing1Material), m.StaggeredRows1);
    m.FastenerSlipModulus2 = slipModulus(m.FastenerType2, m.FastenerDiameter2, m.ConnectionDensity2, m.Predrilled2,
                                         m.Sheathing2Material, m.StaggeredRows2);
    m.FastenerSlipModulusUltimate1 = 2.0 / 3.0 * m.FastenerSlipModulus1 / 1.3;
    m.FastenerSlipModulusUltimate2 = 2.0 / 3.0 * m.FastenerSlipModulus2 / 1.3;
    m.AnchorStiffnessUltimate = 2.0 / 3.0 * m.AnchorStiffness / 1.3;
}

void CalcPanelJointCounts(Model& m)
{
    const double bp1 = m.Sheathing1PanelWidth, bp2 = m.Sheathing2PanelWidth;
    if (bp1 == 0 || bp2 == 0)
        return;
    m.VerticalPanelEdges1 = verticalEdges(m.WallLength, bp1);
    m.VerticalPanelEdges2 = m.SingleSheathing ? 0 : verticalEdges(m.WallLength, bp2);
    m.HorizontalPanelEdges1 = m.Sheathing1HorizontalJoint.isOn() ? 4 : 2;
    m.HorizontalPanelEdges2 = m.Sheathing2HorizontalJoint ? 4 : 2;
}

void CalcDeflectionServiceability(Model& m)
{
    CalcFastenerSlipModuli(m);
    CalcPanelJointCounts(m);
    const bool variableVertical =
        m.DesignPointLoadQ != 0 || m.DesignLineLoadQ != 0 || m.DesignWindAcrossLoad != 0;
    const double gamma = m.PanelLoadingKind == 3 && variableVertical ? 1.35 : 1.5;
    const auto& r = m.Materials.rib;
    const Stiffness k{m.FastenerSlipModulus1, m.FastenerSlipModulus2, r.RibE0Mean, r.RibE90Mean,
                      m.Materials.sheathing[0].GMean, m.Materials.sheathing[1].GMean, m.AnchorStiffness};
    const double z = m.TieDownForce > 0 ? m.TieDownForce : 0;
    // A racking load to the left displaces the head as far as one to the right.
    const double F = std::fabs(m.DesignRackingLoad) / gamma, sigma = endRibSillStress(m) / gamma;
    m.DeflectionService = displacement(m, F, m.ShearFlow0 / gamma, sigma, z, k, m.DeflectionComponentsService);
    m.DeflectionLimitService = m.WallHeight * 1000 / 150;
    if (partMissing(m, F, sigma, z, k))
        m.DeflectionService = notPossible(m.DeflectionLimitService);
}

void CalcDeflectionUltimate(Model& m)
{
    CalcFastenerSlipModuli(m);
    CalcPanelJointCounts(m);
    const auto& r = m.Materials.rib;
    const double kA = m.AnchorStiffness != 0 ? m.AnchorStiffnessUltimate : 0;
    const Stiffness k{m.FastenerSlipModulusUltimate1, m.FastenerSlipModulusUltimate2, r.RibE0Mean / 1.3,
                      r.RibE90Mean / 1.3, m.Materials.sheathing[0].GMean / 1.3, m.Materials.sheathing[1].GMean / 1.3,
                      kA};
    const double F = std::fabs(m.DesignRackingLoad), sigma = endRibSillStress(m);
    m.DeflectionUltimate = displacement(m, F, m.ShearFlow0, sigma, m.TieDownForce, k, m.DeflectionComponentsUltimate);
    m.DeflectionLimitUltimate = m.WallHeight * 1000 / 100;
    if (partMissing(m, F, sigma, m.TieDownForce, k))
        m.DeflectionUltimate = notPossible(m.DeflectionLimitUltimate);
}

} // namespace timberwall
