#pragma once

// The dead and snow loads per metre of purlin, the wind pressure of every
// roof area and the widths of the wind zones.

#include "families/roof/core/cpe_tables.h"

#include <array>

namespace roof {

struct RoofLoadInputs {
    double RoofPitch = 0;
    bool FlatRoof = false;
    int RoofForm = 1;
    bool EdgePurlin = false;
    int HighEaves = 2;
    double SectionWidth = 0, SectionHeight = 0; // cm
    double InfluenceWidth = 0;                  // cm
    double TotalLength = 0, BuildingDepth = 0;  // m
    double RoofingLoad = 0, RoofFinishLoad = 0; // kN/m² roof
    double TimberUnitWeight = 0;                // kN/m³
    double SnowLoadSk = 0;
    double SnowIncreaseFactor = 1;
    bool SnowGuardOn = false;
    double VelocityPressure = 0;
    bool ConstantWindOn = false;
    double ConstantWindPressure = 0;
    double UnderwindCpe10 = 0;
    bool FlatRoofPositiveCpe = false;
    double BuildingHeight = 1;
};

// Arrays are 1-based: index 0 is unused.
struct RoofLoadResults {
    std::array<float, 9> DeadLoadComponents{};
    std::array<float, 6> SnowLoadComponents{};
    float SnowShapeCoefficient = 0;
    double SnowOverhangLoad = 0;
    std::array<float, 28> WindPressures{};
    double WindE10 = 0, WindE4 = 0, WindE2 = 0;
    double WindE10At90 = 0, WindE4At90 = 0;
    float WindE2At90 = 0;
    double WindEndZoneLength = 0, WindGableZoneLength90 = 0, WindZoneHLength90 = 0;
};

// The single-precision pitch in radians, with π as 3.1415927.
float pitchRadians(double roofPitch);

// μ of the roof: 0,8 up to 30°, falling to 0 at 60°; 0,8 with a snow guard.
float snowShapeCoefficient(double roofPitch, bool snowGuard);

// Why the wind areas cannot be formed ("Gebäudehöhe < 0"), or null: a
// negative height or building length turns e = min(2h, b) negative, and the
// widths of the areas with it, so no check under wind means anything.
const char* windAreasNotPossible(double buildingHeight, double buildingLength);

void ComputeDeadAndSnowLoads(const RoofLoadInputs& in, const PickedCpe& cpe, RoofLoadResults& out);

} // namespace roof
