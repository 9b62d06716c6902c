#pragma once

#include "common/core/array.h"

#include <QString>

namespace rafterpurlin {

inline constexpr int kCombinationSlots = 20;
inline constexpr int kDesignCombinations = 8;
inline constexpr int kHingeForceSlots = 50;

// The design combinations of the purlin, their governing values and the
// envelopes along it; rebuilt on every calculation.
struct CombinationResults {
    common::Array<QString, 1> CombinationNames{common::Bounds{1, kCombinationSlots}};
    // (member, point 0..100, combination 1..20, direction 1 z / 2 y).
    common::Array<double, 4> CombinationMoments;
    common::Array<float, 4> CombinationShears;
    double KmodPermanent = 0, KmodSnow = 0, KmodWind = 0, KmodShortTerm = 0;
    common::Array<float, 1> CombinationKmod{common::Bounds{1, kDesignCombinations}};
    double GoverningMy = 0, GoverningMz = 0, GoverningVy = 0;
    float GoverningVz = 0;
    float GoverningKmod = 0;
    int GoverningCombination = 0;
    float GoverningShearKmod = 0;
    int GoverningShearCombination = 0;
    bool AccidentalGoverns = false;
    bool AccidentalGovernsShear = false;
    bool AccidentalGovernsAny = false;
    bool ShearAwayFromEnds = false;
    // Whether the accidental snow variants of 2 and 4 were formed.
    bool AccidentalCase = false;

    // Envelopes (point 0..100, member, 1 min / 2 max).
    common::Array<double, 3> EnvelopeMy, EnvelopeMz;
    common::Array<float, 3> EnvelopeVz, EnvelopeVy;
    common::Array<double, 1> MemberMaxMy, MemberMinMy, MemberMaxMz, MemberMinMz;
    common::Array<float, 1> MemberMaxMyAt, MemberMinMyAt, MemberMaxMzAt, MemberMinMzAt;
    common::Array<float, 1> MemberMaxVz, MemberMaxVy;
    double EnvelopeMaxMy = 0, EnvelopeMaxMz = 0;
    float EnvelopeMaxVz = 0, EnvelopeMaxVy = 0;
    // (member, 1..4): min and max at the start, then at the end.
    common::Array<float, 2> MemberEndVz, MemberEndVy;
    // (1 force / 2 combination, hinge 1..50, direction 1..2).
    common::Array<float, 3> HingeShearForces;
};

} // namespace rafterpurlin
