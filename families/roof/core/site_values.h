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

// The site dialog's search: how it searches and the records behind its list
// of similar names.
struct PlaceSearch {
    static constexpr int kMaxMatches = 500;
    // 1 by place name, 2 by postal code.
    int PlaceSearchMode = 1;
    // Record numbers (1..) of the list's entries, in list order.
    std::vector<int> PlaceMatches;
    int PlaceMatchCount = 0;

    // Searching by name, no matches, room for kMaxMatches.
    void reset()
    {
        PlaceSearchMode = 1;
        PlaceMatches.assign(std::size_t(kMaxMatches), 0);
        PlaceMatchCount = 0;
    }
};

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
    // Where the program keeps the site dialog's search; the dialog keeps its
    // own when there is none.
    PlaceSearch* search = nullptr;
};

} // namespace roof
