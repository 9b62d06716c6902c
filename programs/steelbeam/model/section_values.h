#pragma once

#include "common/core/profile_table.h"

namespace steelbeam {

// The section values of the chosen profile, about the axes of the profile as
// it lies in its table (y strong, z weak). A value that the procedure of a
// series does not write keeps what an earlier profile left.
struct SectionValues {
    double SectionArea = 0;              // cm²
    double SectionIy = 0, SectionIz = 0; // cm⁴
    double SectionWy = 0, SectionWz = 0; // cm³
    double SectionWyo = 0, SectionWyu = 0, SectionWzo = 0, SectionWzu = 0;
    double ShearAreaVz = 0, ShearAreaVy = 0;                        // cm²
    double PlasticMomentY = 0, PlasticMomentZ = 0;                  // kNcm
    double PlasticShearZ = 0, PlasticShearY = 0;                    // kN
    double TorsionConstant = 0;                                     // cm⁴
    double WarpingConstant = 0;                                     // cm⁶
    double GyrationRadiusIzg = 0;                                   // cm
    double ProfileHeight = 0, FlangeWidth = 0, FlangeThickness = 0; // mm
    double WebSlenderness = 0, FlangeSlenderness = 0;
    int ProfileKind = 0; // of an own profile
};

// The profile row the procedures read, with the material they need.
struct SectionInput {
    const common::ProfileTable& table;
    int series = 0;
    int row = 0;
    double yieldStrength = 240; // fy,k [N/mm²]
    double partialFactor = 1.1; // γM
};

void ComputeISectionValues(SectionValues& s, const SectionInput& in);
void ComputeTaperedISectionValues(SectionValues& s, const SectionInput& in);
void ComputeChannelSectionValues(SectionValues& s, const SectionInput& in);
void ComputeUSectionValues(SectionValues& s, const SectionInput& in);
void ComputeTSectionValues(SectionValues& s, const SectionInput& in);
void ComputeHalfISectionValues(SectionValues& s, const SectionInput& in);
void ComputeZSectionValues(SectionValues& s, const SectionInput& in);
void ComputeOwnProfileValues(SectionValues& s, const SectionInput& in);
void ComputeAngleSectionValues(SectionValues& s, const SectionInput& in);
void ComputeRectHollowValues(SectionValues& s, const SectionInput& in);
void ComputeCircularHollowValues(SectionValues& s, const SectionInput& in);

// The procedure of the series (1..30); any other series computes nothing.
void ComputeSectionValues(SectionValues& s, const SectionInput& in);

// Rows of the built-in buckling values of the "I-Profil" series.
inline constexpr int TaperedIRows = 20;

} // namespace steelbeam
