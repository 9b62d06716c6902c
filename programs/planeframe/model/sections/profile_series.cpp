/*
 * Binds the shared steel profile list and loader to this program's series count.
 */
#include "programs/planeframe/model/sections/profile_table.h"

#include "common/core/steel_profile_series.h"

namespace planeframe {

const std::array<ProfileSeriesInfo, kProfileSeriesCount>& ProfileSeriesList()
{
    // The count is part of the returned array type, so differing counts stop the build here.
    static_assert(kProfileSeriesCount == common::kSteelProfileSeriesCount);
    return common::SteelProfileSeries();
}

ProfileTable LoadProfileTables(const QString& folder, QStringList* problems)
{
    return common::LoadProfileTables(folder, ProfileSeriesList(), problems);
}

} // namespace planeframe
