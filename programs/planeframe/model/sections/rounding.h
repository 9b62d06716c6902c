#pragma once

namespace planeframe {

// Rounds to a number of decimal places, halves to the even neighbour. A half
// is judged on the shortest decimal form of the value, so 0.0625 counts as a
// tie whatever its binary neighbours do.
double RoundDecimals(double value, int digits);

} // namespace planeframe
