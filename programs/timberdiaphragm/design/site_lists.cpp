#include "programs/timberdiaphragm/design/state.h"

#include <algorithm>

namespace timberdiaphragm {

void takeSiteLists(DiaphragmState& st, std::vector<common::PlaceRecord> own, std::vector<common::PlaceRecord> user)
{
    constexpr std::size_t most = std::size_t(common::kMaxListEntries);
    // A count that 16 bits cannot hold is not read, and with it no place.
    if (own.size() > most)
        own.clear();
    if (user.size() > most)
        user.clear();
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
    // exist, and reading into them takes nothing from the list.
    st.SiteCount = std::int16_t(sites);
    const std::size_t first = users <= sites ? sites - users : 0;
    std::copy_n(user.begin(), sites - first, st.SiteTable.begin() + std::ptrdiff_t(first));
}

} // namespace timberdiaphragm
