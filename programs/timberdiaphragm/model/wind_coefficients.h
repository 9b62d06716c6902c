#pragma once

#include <array>

namespace timberdiaphragm {

struct WindCoefficients {
    // Rows h/d class 1..3 (index 0 unused), columns 1..10: A, B, C, D, E with
    // cpe,10 and cpe,1 each (index 0 unused).
    std::array<std::array<float, 11>, 4> CpeTable{};
    float CpeZoneD0 = 0, CpeZoneE0 = 0, CpeZoneD90 = 0, CpeZoneE90 = 0;
};

} // namespace timberdiaphragm
