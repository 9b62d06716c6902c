#pragma once

// Arithmetic of the section routines. A step that fails (a division by zero,
// a text that is no number, the root of a negative value) yields NaN or
// infinity, and `put` then leaves its field as it was.

#include <cmath>
#include <limits>

namespace planeframe::steps {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The section routines compute with this value of pi.
inline constexpr double kPi = 3.141592654;
inline const double kSqrt3 = std::sqrt(3.0);

inline void put(double& target, double value)
{
    if (std::isfinite(value))
        target = value;
}

inline double quot(double a, double b)
{
    return b == 0.0 ? kNaN : a / b;
}

inline double root(double a)
{
    return a < 0.0 ? kNaN : std::sqrt(a);
}

} // namespace planeframe::steps
