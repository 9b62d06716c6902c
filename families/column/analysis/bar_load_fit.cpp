#include "families/column/analysis/column_analysis.h"

#include <algorithm>

namespace columns {

void fitBarLoadsToHeight(common::Array<float, 2>& loads, int rows, float height)
{
    const double h = height;
    const int n = std::min(rows, loads.ubound(1));
    for (int i = std::max(1, loads.lbound(1)); i <= n; ++i) {
        float& a = loads(i, 6);
        float& l = loads(i, 7);
        switch (int(loads(i, 1))) {
        case 2:
        case 3:
            // The analysis loads the whole column whatever the row holds.
            a = 0;
            l = height;
            break;
        case kPartialTrapezoidLoad:
            if (double(a) + double(l) > h) {
                a = 0;
                l = height;
            }
            break;
        default:
            if (a > h)
                a = height;
            break;
        }
    }
}

} // namespace columns
