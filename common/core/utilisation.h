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

// The same for a utilisation shown with the given number of decimals.
inline double shownUtilisation(double eta, int decimals)
{
    if (eta > 1) {
        const double scale = std::pow(10.0, decimals);
        return std::ceil(eta * scale - 1e-9) / scale;
    }
    return eta;
}

} // namespace common
