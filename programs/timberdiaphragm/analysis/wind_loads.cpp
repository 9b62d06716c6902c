#include "programs/timberdiaphragm/analysis/wind_loads.h"

#include "programs/timberdiaphragm/model/model.h"

#include <cmath>

namespace timberdiaphragm {

double zoneReferencePressure(int windZone)
{
    static constexpr double qref[9] = {0, 0.32, 0.39, 0.39, 0.47, 0.47, 0.56, 0.56, 0.56};
    return windZone >= 1 && windZone <= 8 ? qref[windZone] : 0.0;
}

namespace {

double profile(double category, double qref, double z)
{
    const double r = z / 10;
    if (category == 1)
        return z <= 50 ? 1.7 * qref * std::pow(r, 0.37) : 2.1 * qref * std::pow(r, 0.24);
    if (category == 2)
        return z <= 50 ? 2.3 * qref * std::pow(r, 0.27) : 2.6 * qref * std::pow(r, 0.19);
    return 2.6 * qref * std::pow(r, 0.19);
}

double simplified(int zone, double z)
{
    static constexpr double table[9][3] = {{0, 0, 0},          {0.50, 0.65, 0.75}, {0.65, 0.80, 0.90},
                                           {0.85, 1.00, 1.10}, {0.80, 0.95, 1.10}, {1.05, 1.20, 1.30},
                                           {0.95, 1.15, 1.30}, {1.25, 1.40, 1.55}, {1.40, 1.40, 1.40}};
    if (zone < 1 || zone > 8)
        return 0;
    const int band = z <= 10 ? 0 : (z <= 18 ? 1 : 2);
    return table[zone][band];
}

} // namespace

VelocityPressure CalcVelocityPressure(int windZone, int siteAltitude, double terrainCategory, double z,
                                      float previousZoneQref, bool zoneIsNoNumber)
{
    if (zoneIsNoNumber)
        windZone = 1;
    VelocityPressure v;
    const bool known = windZone >= 1 && windZone <= 8;
    v.zoneQref = known ? float(zoneReferencePressure(windZone)) : previousZoneQref;
    // Only the zone's own qref is raised for a high site: one held from
    // before is raised already and would grow with every call.
    if (known && siteAltitude > 800)
        v.zoneQref = float(v.zoneQref * (siteAltitude / 1000.0 + 0.2));
    double q;
    if (z > 25 || (z > 10 && (windZone == 8 || zoneIsNoNumber)))
        q = profile(terrainCategory, v.zoneQref, z);
    else
        q = simplified(windZone, z);
    // Half to even on the hundredths, as the whole-number conversion does.
    v.unrounded = q;
    v.q = std::nearbyint(q * 100) / 100;
    return v;
}

bool windZoneNamesNone(const Model& m)
{
    if (windZoneIsNoNumber(m))
        return false;
    const double zone = m.WindZone.num();
    return zone != std::trunc(zone) || zoneReferencePressure(codeOf(m.WindZone)) <= 0;
}

VelocityPressure siteVelocityPressure(const Model& m, double z)
{
    const int zone = windZoneNamesNone(m) ? 0 : codeOf(m.WindZone);
    return CalcVelocityPressure(zone, m.SiteAltitude, terrainCategoryOf(m.TerrainCategory), z, m.ZoneVelocityPressure,
                                windZoneIsNoNumber(m));
}

void CalcVelocityPressure(Model& m)
{
    const VelocityPressure v = siteVelocityPressure(m, m.ReferenceHeight);
    m.ZoneVelocityPressure = v.zoneQref;
    m.WindVelocityPressure = common::Cell(v.q);
}

namespace {

// The ratio keeps its own precision: a single for h/by, a double for h/bx.
template <typename Ratio>
void coefficients(const WindCoefficients& c, Ratio r, float& d, float& e)
{
    const auto& t = c.CpeTable;
    if (r >= 5) {
        d = t[1][7];
        e = t[1][9];
    } else if (r == 1) {
        d = t[2][7];
        e = t[2][9];
    } else if (r <= Ratio(0.25)) {
        d = t[3][7];
        e = t[3][9];
    } else if (r > 1) {
        d = float(t[1][7] + (5 - r) * (t[2][7] - t[1][7]) / 4);
        e = float(t[1][9] + (5 - r) * (t[2][9] - t[1][9]) / 4);
    } else {
        d = float(t[2][7] + (1 - r) * (t[3][7] - t[2][7]) / 0.75);
        e = float(t[2][9] + (1 - r) * (t[3][9] - t[2][9]) / 0.75);
    }
    e = std::fabs(e);
}

template <typename Ratio>
Ratio ratio(Ratio h, Ratio d)
{
    if (d == 0)
        return 0;
    const Ratio r = h / d;
    return std::isfinite(r) ? r : Ratio(0);
}

} // namespace

WindCoefficients GenerateWindLoads(float buildingHeight, double bx, float by)
{
    WindCoefficients c;
    c.CpeTable[1] = {0, -1.4f, -1.7f, -0.8f, -1.1f, -0.5f, -0.7f, 0.8f, 1.0f, -0.5f, -0.7f};
    c.CpeTable[2] = {0, -1.2f, -1.4f, -0.8f, -1.1f, -0.5f, -0.5f, 0.8f, 1.0f, -0.5f, -0.5f};
    c.CpeTable[3] = {0, -1.2f, -1.4f, -0.8f, -1.1f, -0.5f, -0.5f, 0.7f, 1.0f, -0.3f, -0.5f};
    // A file may hold any plan size: one below 0 gives a ratio below 0.25;
    // at 0 (or a ratio beyond the range of its precision) the ratio is not
    // formed and stays 0.
    coefficients(c, ratio(buildingHeight, by), c.CpeZoneD0, c.CpeZoneE0);
    coefficients(c, ratio(double(buildingHeight), bx), c.CpeZoneD90, c.CpeZoneE90);
    return c;
}

WindLineLoads automaticWindLineLoads(const WindCoefficients& c, double q, double hx, double hy, double wx, double wy)
{
    WindLineLoads w;
    w.pressureX = hx * (c.CpeZoneD90 * q) + wx;
    w.suctionX = hx * (c.CpeZoneE90 * q);
    w.pressureY = hy * (c.CpeZoneD0 * q) + wy;
    w.suctionY = hy * (c.CpeZoneE0 * q);
    return w;
}

namespace {

bool sameLoadCoefficients(const WindCoefficients& a, const WindCoefficients& b)
{
    return a.CpeZoneD0 == b.CpeZoneD0 && a.CpeZoneE0 == b.CpeZoneE0 && a.CpeZoneD90 == b.CpeZoneD90 &&
           a.CpeZoneE90 == b.CpeZoneE90;
}

// The loads as the load dialog stores them from its boxes.
void keepFormed(Model::CommittedWindLoads& c, const WindLineLoads& w)
{
    c.pressureX = common::Cell(w.pressureX).num();
    c.suctionX = common::Cell(w.suctionX).num();
    c.pressureY = common::Cell(w.pressureY).num();
    c.suctionY = float(w.suctionY);
}

} // namespace

WindLineLoads commitAutomaticWindLoads(Model& m, double q)
{
    Model::CommittedWindLoads& c = m.LastWindCommit;
    c.formed = true;
    c.coefficients = m.Wind;
    c.q = q;
    c.hx = m.WindInfluenceHeightX.num();
    c.hy = m.WindInfluenceHeightY.num();
    c.wx = m.AdditionalWindLoadX.num();
    c.wy = double(m.AdditionalWindLoadY);
    const WindLineLoads w = automaticWindLineLoads(m.Wind, c.q, c.hx, c.hy, c.wx, c.wy);
    keepFormed(c, w);
    return w;
}

void followCommittedWindLoads(Model& m)
{
    Model::CommittedWindLoads& c = m.LastWindCommit;
    if (!c.formed || sameLoadCoefficients(c.coefficients, m.Wind))
        return;
    const bool stillFormed = m.WindPressureX.num() == c.pressureX && m.WindSuctionX.num() == c.suctionX &&
                             m.WindPressureY.num() == c.pressureY && m.WindSuctionY == c.suctionY;
    if (!stillFormed)
        return;
    c.coefficients = m.Wind;
    keepFormed(c, automaticWindLineLoads(m.Wind, c.q, c.hx, c.hy, c.wx, c.wy));
    m.WindPressureX = common::Cell(c.pressureX);
    m.WindSuctionX = common::Cell(c.suctionX);
    m.WindPressureY = common::Cell(c.pressureY);
    m.WindSuctionY = c.suctionY;
}

} // namespace timberdiaphragm
