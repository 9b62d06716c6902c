/*
 * Turns the roof inputs and the picked coefficients into line loads on a purlin, wind pressures
 * and zone widths. ComputeDeadAndSnowLoads expects a PickedCpe already filled for the current
 * roof, as it multiplies the coefficients by the velocity pressure without checking them. The load
 * arrays are cleared on each call, but the zone widths are written only by the branch that fits
 * the roof and otherwise keep their old values.
 */
#include "families/roof/core/dead_snow_loads.h"

#include <algorithm>
#include <cmath>

namespace roof {

float pitchRadians(double roofPitch)
{
    return float(3.1415927 * roofPitch / 180);
}

// Example: 45° gives 15 · 0.8 / 30 = 0.4. The snow guard is tested first, so it holds 0.8 on steep
// roofs too.
float snowShapeCoefficient(double roofPitch, bool snowGuard)
{
    if (snowGuard || roofPitch <= 30)
        return 0.8f;
    if (roofPitch <= 60)
        return float((60 - roofPitch) * 0.8 / 30);
    return 0;
}

// The height is tested first, so its message wins when both are negative. Zero passes.
const char* windAreasNotPossible(double buildingHeight, double buildingLength)
{
    if (buildingHeight < 0)
        return "Gebäudehöhe < 0";
    if (buildingLength < 0)
        return "Gebäudelänge < 0";
    return nullptr;
}

void ComputeDeadAndSnowLoads(const RoofLoadInputs& in, const PickedCpe& cpe, RoofLoadResults& out)
{
    const double a = pitchRadians(in.RoofPitch);
    const double c = std::cos(a);
    const double s = std::sin(a);
    out.DeadLoadComponents.fill(0);
    out.SnowLoadComponents.fill(0);
    out.WindPressures.fill(0);

    auto& g = out.DeadLoadComponents;
    // Dividing by the cosine turns a load per roof area into one per plan area: at 30°, 0.55
    // becomes about 0.635.
    g[1] = float(in.RoofingLoad / c);
    g[2] = float(in.RoofFinishLoad / c);
    g[3] = float((in.SectionHeight / 100) * (in.SectionWidth / 100) * in.TimberUnitWeight / c);
    const float g12 = g[1] + g[2];
    const double perMetre = double(g12) * in.InfluenceWidth / 100 + double(g[3]);
    // The load per plan metre acts on the slope with one cosine for the longer surface and a
    // second factor for the direction: c² across the slope, c·s along it. At 30° these are 0.75
    // and about 0.433.
    g[4] = float(c * c * perMetre);
    g[5] = float(c * s * perMetre);

    const float mu = snowShapeCoefficient(in.RoofPitch, in.SnowGuardOn);
    out.SnowShapeCoefficient = mu;
    const double skMu = in.SnowLoadSk * double(mu);
    // Uses the snow load without the increase factor: with sk·μ = 2 it is 0.4 · 4 / 3, about
    // 0.533.
    out.SnowOverhangLoad = 0.4 * skMu * skMu / 3;
    auto& sn = out.SnowLoadComponents;
    sn[1] = float(skMu * in.SnowIncreaseFactor);
    const double sLine = double(sn[1]) * in.InfluenceWidth / 100;
    sn[2] = float(c * c * sLine);
    sn[4] = float(c * c * out.SnowOverhangLoad);
    sn[3] = float(c * s * sLine);
    sn[5] = float(c * s * out.SnowOverhangLoad);

    const double q = in.VelocityPressure;
    auto& w = out.WindPressures;
    const bool flatPositive = in.FlatRoofPositiveCpe;
    w[1] = float(in.ConstantWindOn ? in.ConstantWindPressure : q * cpe.CpeH10);
    w[2] = float(q * cpe.CpeH);
    w[3] = float(q * in.UnderwindCpe10);
    w[4] = float(q * cpe.CpeF10);
    w[5] = float(q * cpe.CpeF);
    w[6] = float(q * cpe.CpeFAt90);
    w[7] = float(q * cpe.CpeFAt180);
    w[8] = float(q * cpe.CpeG10);
    w[9] = float(q * cpe.CpeG);
    w[10] = float(q * cpe.CpeGAt90);
    w[11] = float(q * cpe.CpeGAt180);
    w[12] = float(q * cpe.CpeHAt90);
    w[13] = float(q * cpe.CpeHAt180);
    const double flatI10 = flatPositive ? cpe.CpeIPos10 : cpe.CpeINeg10;
    const double flatI = flatPositive ? cpe.CpeIPos : double(cpe.CpeINeg);
    w[14] = float(q * (in.FlatRoof ? flatI10 : cpe.CpeI10));
    w[15] = float(q * flatI);
    w[16] = float(q * cpe.CpeFHighAt90);
    w[17] = float(q * cpe.CpeFLowAt90);
    w[18] = float(q * flatI10);
    w[20] = float(q * double(cpe.UnderwindCpe));
    w[22] = float(0.5 * q);
    if (in.FlatRoof)
        w[23] = float(-0.7 * q);
    else if (in.RoofForm == 2)
        w[23] = float(-0.2 * q);
    else if (in.RoofForm == 3)
        w[23] = float(-0.7 * q);
    w[24] = w[20];
    w[25] = float(-0.2 * q);
    w[26] = float(q * double(cpe.CpeIAt90));

    // Has to follow the snow lines above, which would otherwise fill both entries again.
    // SnowOverhangLoad itself keeps its value.
    if (in.RoofForm == 3 && in.HighEaves == 1 && in.EdgePurlin) {
        sn[4] = 0;
        sn[5] = 0;
    }

    // Example: h = 5 and a length of 12 give e = 10, so the widths are 1 and 2.5. Wind at 90°
    // takes the building depth instead of the length.
    const double e = std::min(2.0 * in.BuildingHeight, in.TotalLength);
    if (!in.FlatRoof && in.RoofForm >= 1 && in.RoofForm <= 3) {
        const double e90 = std::min(2.0 * in.BuildingHeight, in.BuildingDepth);
        out.WindE10 = e / 10;
        out.WindE4 = e / 4;
        out.WindE10At90 = e90 / 10;
        out.WindE4At90 = e90 / 4;
        out.WindE2At90 = float(e90 / 2);
        out.WindEndZoneLength = e / 4;
        out.WindGableZoneLength90 = e90 / 10;
        out.WindZoneHLength90 = std::max(0.0, e90 / 2 - out.WindGableZoneLength90);
    } else if (in.FlatRoof) {
        out.WindE10 = e / 10;
        out.WindE4 = e / 4;
        out.WindE2 = e / 2;
        out.WindEndZoneLength = e / 4;
    }
}

} // namespace roof
