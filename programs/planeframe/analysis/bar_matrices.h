#pragma once

#include <array>

namespace planeframe {

using Matrix6 = std::array<std::array<double, 6>, 6>;
using Vector6 = std::array<double, 6>;

// The three matrices of one straight plane bar with rigid ends, in the
// order x, z, rotation at the start, then at the end.
struct BarMatrices {
    Matrix6 local{};     // k, local coordinates
    Matrix6 transform{}; // T: local end displacements d = T * D
    Matrix6 global{};    // K = T^T k T
};

// E in kN/cm2, A in cm2, I in cm4, L in m; c and s the bar's direction
// cosines. A bar of length 0 (or a length that is no number) gets local and
// global matrices of zeros; its transformation is still set.
BarMatrices computeBarMatrices(double E, double A, double I, double L, double c, double s);

} // namespace planeframe
