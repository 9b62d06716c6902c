#pragma once

#include <QString>

#include <array>

namespace common {

// The built-in timber classes of the timber programs' material list, in list
// order; entry 29 "anderes Material" takes a user material.
inline constexpr int kTimberClassCount = 29;
inline constexpr int kOtherTimberMaterial = 29;

// Characteristic values of one class in N/mm².
struct TimberStrengths {
    double fc0k = 0;
    double fmk = 0;
    double fvk = 0;
    double fc90k = 0;
    double e0mean = 0;
    double ft90k = 0;
    double ft0k = 0;
    double gmean = 0;
};

// The name of class 1 to 29, empty outside.
QString timberClassName(int index);
// The values of class 1 to 28; all 0 outside (29 included).
TimberStrengths timberClassStrengths(int index);

} // namespace common
