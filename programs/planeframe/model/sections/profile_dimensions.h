#pragma once

#include <optional>

namespace planeframe {

// Nominal height and flange width in mm of the profiles of series 14
// ("U - Profil", 24 sizes), 23 ("T - Profil", 10) and 29 ("I-Profil", 20), by
// the profile's row in its file.
struct NominalProfileSize {
    double h;
    float b;
};
std::optional<NominalProfileSize> NominalProfileDimensions(int series, int index);

// Sets height and width when the pair is known and leaves both as they were otherwise.
void LookupProfileDimensions(int series, int index, double& profileHeight, float& profileWidth);

} // namespace planeframe
