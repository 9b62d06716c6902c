#pragma once

// The program-wide values that the snow, wind, site-data and defaults
// dialogs read and set, bound to where each roof program keeps them, and the
// session values the dialogs share.

#include "common/core/place_list.h"
#include "common/core/snow_wind_defaults.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace roof {

struct SiteValues {
    std::int16_t& SnowZone;
    std::int16_t& SiteAltitude;
    std::int16_t& WindZone;
    std::int16_t& TerrainCategory;
    float& ReferenceVelocityPressure;
    std::int16_t& AltitudeWindIncrease;
    float& BuildingHeight;
    bool& NorthLowlandSnow;
    float& VelocityPressure;
    float& SnowLoadSk;
    QString& PlaceName;
    common::SnowWindDefaults& defaults;
    const std::vector<common::PlaceRecord>& PlaceList;
    // The record shown in the site dialog (1..); 1 after start.
    int& SiteIndex;
    // The last sk of the snow rule (also set by the site dialog).
    float& ComputedSnowLoadSk;
    // Marks the open data file as changed.
    std::function<void()> markChanged;
    // The zone maps hide their opener instead of disabling it.
    bool mapsHideOpener = false;
};

} // namespace roof
