#pragma once

// Velocity pressure from wind zone, altitude, terrain and height (DIN
// 1055-4), the external pressure coefficients of the walls and the four
// automatic wind line loads on the diaphragm edges.

#include "programs/timberdiaphragm/model/wind_coefficients.h"

#include <array>
#include <cstdint>

namespace timberdiaphragm {

struct Model;

// qref [kN/m²] of wind zone code 1..8; 0 outside.
double zoneReferencePressure(int windZone);

struct VelocityPressure {
    float zoneQref = 0; // qref after the raise for high sites
    double q = 0;       // rounded to 0.01
    double unrounded = 0;
};
// zoneQref is what the zone left unchanged when the code lies outside 1..8.
// A zone that is no number cannot be compared with the codes, so each test
// on it holds: the lookup meets its first code, zone 1, and above 10 m the
// zone-8 test sends q to the height profile.
VelocityPressure CalcVelocityPressure(int windZone, int siteAltitude, double terrainCategory, double z,
                                      float previousZoneQref, bool zoneIsNoNumber = false);
// Whether the position's wind zone names no row of the zone table: a code
// outside 1..8 or one with a fraction. A text that is no number names zone 1.
bool windZoneNamesNone(const Model& m);
// The velocity pressure of the position's site at height z: a zone that
// names none gives q 0 by the table, or the profile's of the qref held.
VelocityPressure siteVelocityPressure(const Model& m, double z);
// The same over the model at its reference height: writes
// ZoneVelocityPressure and WindVelocityPressure (rounded q).
void CalcVelocityPressure(Model& m);

// 0°: d = by, 90°: d = bx; zone E as its magnitude.
WindCoefficients GenerateWindLoads(float buildingHeight, double bx, float by);

struct WindLineLoads {
    double pressureX = 0, suctionX = 0, pressureY = 0, suctionY = 0;
};
// The additional loads go to the pressure side only.
WindLineLoads automaticWindLineLoads(const WindCoefficients& c, double q, double hx, double hy, double wx, double wy);

// The automatic wind dialog's commit over the model's coefficients, influence
// heights and additional loads (wy as its single) at q; keeps them with the
// loads it forms.
WindLineLoads commitAutomaticWindLoads(Model& m, double q);
// With the coefficients just refreshed: when the four stored loads are still
// those of the last commit and the coefficients have changed since (a new bx
// or by), the loads are formed anew from that commit's values. Typed loads,
// a cancelled load dialog and loads read from a file stay as stored.
void followCommittedWindLoads(Model& m);

} // namespace timberdiaphragm
