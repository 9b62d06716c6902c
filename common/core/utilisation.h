#pragma once

#include <cmath>

namespace common {

// A utilisation as the checks show it with two decimals: above 1 rounded up,
// so that a failing check never reads 1,00.
inline double shownUtilisation(double eta)
{
    if (eta > 1)
        return std::ceil(eta * 100 - 1e-9) / 100;
    return eta;
}

} // namespace common
