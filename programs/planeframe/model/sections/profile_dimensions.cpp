/*
 * Looks up nominal profile sizes in three fixed tables, chosen by series and then by a row number
 * that starts at 1. An unknown pair travels back as an empty optional, which
 * LookupProfileDimensions turns into leaving the caller's variables alone.
 */
#include "programs/planeframe/model/sections/profile_dimensions.h"

#include <array>
#include <utility>

namespace planeframe {

namespace {

using Size = std::pair<int, int>;

// Position is the only key: heights 30, 40 and 50 occur twice with different widths, so inserting
// or reordering a pair changes what later row numbers mean.
constexpr std::array<Size, 24> kChannels = {{{30, 15},   {30, 33},   {40, 20},   {40, 35},   {50, 25},   {50, 38},
                                             {60, 30},   {65, 42},   {80, 45},   {100, 50},  {120, 55},  {140, 60},
                                             {160, 65},  {180, 70},  {200, 75},  {220, 80},  {240, 85},  {260, 90},
                                             {280, 95},  {300, 100}, {320, 100}, {350, 100}, {380, 102}, {400, 110}}};

constexpr std::array<Size, 10> kTees = {
    {{30, 30}, {35, 35}, {40, 40}, {50, 50}, {60, 60}, {70, 70}, {80, 80}, {100, 100}, {120, 120}, {140, 140}}};

constexpr std::array<Size, 20> kIBeams = {{{80, 42},   {100, 50},  {120, 58},  {140, 66},  {160, 74},
                                           {180, 82},  {200, 90},  {220, 98},  {240, 106}, {260, 113},
                                           {280, 119}, {300, 125}, {320, 131}, {340, 137}, {360, 143},
                                           {400, 155}, {450, 170}, {500, 185}, {550, 200}, {600, 215}}};

template <std::size_t N>
std::optional<NominalProfileSize> pick(const std::array<Size, N>& sizes, int index)
{
    // The test for less than 1 comes first, so a negative index never reaches the unsigned
    // conversion, where it would turn into a huge number.
    if (index < 1 || std::size_t(index) > N)
        return std::nullopt;
    // Row 1 is element 0; row 3 of the channels gives 40 by 20.
    const Size& s = sizes[std::size_t(index - 1)];
    return NominalProfileSize{double(s.first), float(s.second)};
}

} // namespace

std::optional<NominalProfileSize> NominalProfileDimensions(int series, int index)
{
    switch (series) {
    case 14: return pick(kChannels, index);
    case 23: return pick(kTees, index);
    case 29: return pick(kIBeams, index);
    default: return std::nullopt;
    }
}

void LookupProfileDimensions(int series, int index, double& profileHeight, float& profileWidth)
{
    // Both outputs change together or not at all.
    if (const auto size = NominalProfileDimensions(series, index)) {
        profileHeight = size->h;
        profileWidth = size->b;
    }
}

} // namespace planeframe
