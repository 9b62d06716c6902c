#include "families/column/analysis/column_analysis.h"

#include "families/column/model/load_code.h"
#include "platform/core/number_format.h"

#include <algorithm>

namespace columns {

void fitBarLoadsToHeight(common::Array<float, 2>& loads, int rows, float height)
{
    // Positions and the height as the decimals their singles were typed as:
    // a load typed to end at the shown head ends there (1,2 + 1,9 on 3,1 m),
    // whichever way each single rounds.
    // A negative height is no column to bring them onto: the results name
    // it, and the loads stay as entered for when the height is put right.
    if (height < 0)
        return;
    const double h = platform::singleDecimal(height);
    auto shown = [](float v) { return platform::singleDecimal(v); };
    // A sum of two decimals may miss the decimal by its last binary digit.
    constexpr double kSumTolerance = 1e-9;
    const int n = std::min(rows, loads.ubound(1));
    for (int i = std::max(1, loads.lbound(1)); i <= n; ++i) {
        float& a = loads(i, 6);
        float& l = loads(i, 7);
        switch (loadCode(loads(i, 1))) {
        case kPartialTrapezoidLoad:
            if (shown(a) + shown(l) > h + kSumTolerance) {
                a = 0;
                l = height;
            }
            break;
        default:
            if (shown(a) > h)
                a = height;
            break;
        }
    }
}

} // namespace columns
