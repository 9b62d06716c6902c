/*
 * Derives geometry and weight from the wall's dimensions. Rib dimensions come in mm, while areas
 * are kept in cm² and rib section moduli in cm³. Rib count and remainder use the same rounding to
 * 0.001 mm so that they agree on whether the last field is a full one. The self weight reads the
 * stored rib areas and the rib count, so those must be calculated before it.
 */
#include "programs/timberwall/analysis/section_values.h"

#include "families/timber/core/section_values.h"

#include <cmath>

namespace timberwall {

void CalcEdgeRibSectionValues(Model& m)
{
    const double b = m.EdgeRibWidth, h = m.EdgeRibHeight;
    m.EdgeRibArea = b * h / 100;
    // The sill spreads the load 30 mm beyond each free side of the rib, on both sides only where
    // the bottom rib overhangs. A 60 x 120 mm rib has 72 cm², and 108 or 144 cm² at the sill.
    m.EdgeRibSillAreaLeft = (b + (m.BottomRibOverhangLeft ? 60 : 30)) * h / 100;
    m.EdgeRibSillAreaRight = (b + (m.BottomRibOverhangRight ? 60 : 30)) * h / 100;
    m.EdgeRibSectionModulusZ = h * b * b / 6000;
    m.EdgeRibSectionModulusY = b * h * h / 6000;
}

void CalcInnerRibSectionValues(Model& m)
{
    const timber::InnerRibSectionValues v =
        timber::CalcInnerRibSectionValues(m.InnerRibWidth, m.InnerRibHeight);
    m.InnerRibArea = v.InnerRibArea;
    m.InnerRibBearingArea = v.InnerRibBearingArea;
    m.InnerRibSectionModulusZ = v.InnerRibSectionModulusZ;
    m.InnerRibSectionModulusY = v.InnerRibSectionModulusY;
}

namespace {

// L·1000 and e rounded to 0.001 mm, so that 4,2 m over 0,7 m counts as a
// whole number of fields despite its binary value.
double roundedMm(double v)
{
    return std::round(v * 1000) / 1000;
}

} // namespace

void CalcRibCount(Model& m)
{
    const double e = roundedMm(m.WallRibSpacing);
    if (e == 0) {
        m.RibCount = 1;
        return;
    }
    const double l = roundedMm(m.WallLength * 1000);
    const double x = l / e;
    const double whole = std::floor(x);
    // A whole number of fields when the remainder vanishes at 0.001 mm.
    const bool exact = std::fabs(l - whole * e) < 0.0005 || std::fabs(l - (whole + 1) * e) < 0.0005;
    if (exact)
        m.RibCount = float(std::round(x) + 1);
    else
        m.RibCount = float(whole + 2);
}

void CalcRibSpacingRemainder(Model& m)
{
    const double e = roundedMm(m.WallRibSpacing);
    if (e == 0)
        return;
    const double l = roundedMm(m.WallLength * 1000);
    double rest = l - std::floor(l / e) * e;
    // A rest of almost e is a full field seen from just below. Both cases become exactly 0, which
    // RibTributaryWidth tests for to recognise a wall without a narrower last field.
    if (std::fabs(rest) < 0.0005 || std::fabs(rest - e) < 0.0005)
        rest = 0;
    m.RibSpacingRemainder = roundedMm(rest);
}

void CalcSheathingSectionModulus(Model& m)
{
    const double t = m.Sheathing1ThicknessValue;
    // For a strip 1000 mm wide, in mm³ unlike the rib moduli: 15 mm gives 37500.
    m.SheathingSectionModulus = t * t * 1000 / 6;
}

float CalcWallSelfWeight(Model& m, bool insulationPresent, double insulationThickness, float previous)
{
    const double L = m.WallLength, H = m.WallHeight;
    const double b = m.EdgeRibWidth / 1000, bi = m.InnerRibWidth / 1000;
    const double n = m.RibCount;
    const double ae = m.EdgeRibArea / 10000, ai = m.InnerRibArea / 10000;
    m.InsulationThickness = insulationThickness;
    // Two edge ribs, n - 2 inner ribs and the top and bottom ribs over the full length, at 5.0
    // kN/m³.
    m.RibsSelfWeight = 5.0 * (2 * (H - 2 * b) * ae + (n - 2) * (H - 2 * bi) * ai + 2 * L * ae);
    m.Sheathing1SelfWeight = m.Sheathing1UnitWeight * H * L * m.Sheathing1ThicknessValue / 1000;
    m.Sheathing2SelfWeight = m.SingleSheathing ? 0.0 : m.Sheathing2UnitWeight * H * L * m.Sheathing2ThicknessValue / 1000;
    m.InsulationSelfWeight =
        insulationPresent ? 0.01 * insulationThickness * (L - 2 * b - (n - 2) * bi) * (H - 2 * b) : 0.0;
    m.WallSelfWeightTotal = m.InsulationSelfWeight + m.Sheathing1SelfWeight + m.Sheathing2SelfWeight + m.RibsSelfWeight;
    // The weights above are already stored at this point; only the division by the length is
    // avoided.
    if (L == 0)
        return previous;
    return float(m.WallSelfWeightTotal / L);
}

} // namespace timberwall
