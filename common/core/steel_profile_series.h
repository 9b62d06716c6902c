#pragma once

#include "common/core/profile_table.h"

#include <array>

namespace common {

inline constexpr int kSteelProfileSeriesCount = 29;

// The series of the steel profile tables in the order the programs list
// them: label, file in the program folder, values per row.
const std::array<ProfileSeriesInfo, kSteelProfileSeriesCount>& SteelProfileSeries();

} // namespace common
