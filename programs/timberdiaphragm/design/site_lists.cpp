#include "programs/timberdiaphragm/design/state.h"

#include <algorithm>

namespace timberdiaphragm {

void takeSiteLists(DiaphragmState& st, std::vector<common::PlaceRecord> own, int ownCount,
                   std::vector<common::PlaceRecord> user, int userCount)
{
    constexpr std::size_t most = std::size_t(common::kMaxListEntries);
    // The table is sized by the count line; the places after the last one
    // read are missing ones. A count that 16 bits cannot hold is not read,
    // and with it no place.
    const std::size_t usersRead = user.size();
    const auto sized = [](std::vector<common::PlaceRecord>& list, int count) {
        if (count < 0 || count > common::kMaxListEntries)
            list.clear();
        else
            common::addMissingPlaces(list, std::size_t(count));
    };
    sized(own, ownCount);
    sized(user, userCount);
    st.SiteTable = std::move(own);
    const std::size_t sites = st.SiteTable.size();
    const std::size_t users = user.size();
    st.UserSiteCount = std::int16_t(users);
    if (sites + users <= most) {
        st.SiteTable.insert(st.SiteTable.end(), user.begin(), user.end());
        st.SiteCount = std::int16_t(sites + users);
        return;
    }
    // The total does not fit: the table keeps its size and the user places
    // are read into its last positions; positions before the first do not
    // exist, and reading into them takes nothing from the list. A user place
    // the list does not hold leaves the place at its position as it was.
    st.SiteCount = std::int16_t(sites);
    const std::size_t first = users <= sites ? sites - users : 0;
    std::copy_n(user.begin(), std::min(sites - first, usersRead), st.SiteTable.begin() + std::ptrdiff_t(first));
}

} // namespace timberdiaphragm
