#pragma once

#include "common/core/profile_table.h"

#include <QString>

#include <array>

namespace planeframe {

using common::kProfileColumnCapacity;
using common::kProfileRowCapacity;
using common::kProfileSeriesCapacity;
using common::ProfileSeriesInfo;
using common::ProfileTable;

// planeframe fills series 1 to 29.
inline constexpr int kProfileSeriesCount = 29;

// The 29 series in the order of loading; element 0 is series 1.
const std::array<ProfileSeriesInfo, kProfileSeriesCount>& ProfileSeriesList();

// Reads the 29 profile files from a folder into a fresh table.
// problems: the tables that were damaged (see common::LoadProfileTables).
ProfileTable LoadProfileTables(const QString& folder, QStringList* problems = nullptr);

} // namespace planeframe
