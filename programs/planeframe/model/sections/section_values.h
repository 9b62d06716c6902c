#pragma once

#include "programs/planeframe/model/sections/profile_table.h"

namespace planeframe {

// Design yield strengths of the two steels in kN/cm², held in single precision.
inline constexpr float kDesignYieldS235 = 21.8f;
inline constexpr float kDesignYieldS355 = 32.7f;

// The section values computed last (cm, cm², cm³, cm⁴, kN, kNcm). A routine
// overwrites only the fields whose step succeeds; the others keep what they held.
struct ProfileSectionValues {
    double A = 0;
    double Iy = 0;
    double Iz = 0;
    double WoY = 0;
    double WuY = 0;
    double WoZ = 0;
    double WuZ = 0;
    double AqZ = 0;
    double AqY = 0;
    double iy = 0;
    double iz = 0;
    double Npl = 0;
    double MplY = 0;
    double MplZ = 0;
    double VplZ = 0;
    double VplY = 0;
    // 1 to 4 for the buckling curves a to d.
    int BucklingCurveY = 0;
    int BucklingCurveZ = 0;

    // Working fields of the routines.
    double Wy = 0;
    double Wz = 0;
    double Sy = 0;
    double Sz = 0;
    double CentroidOffsetY = 0;
    double CentroidOffsetZ = 0;
    double h = 0; // mm, the height of the row just read
    float b = 0;  // mm, the flange width of the row just read
};

// One routine per profile family; each reads row `profile` of `series`.
void ComputeIHProfileValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeParallelChannelValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeAngleValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeCircularHollowValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeRectangularHollowValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeTaperedChannelValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeTaperedIValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeTeeValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeHalfIValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);
void ComputeZValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);

// Runs the routine of the series (1 to 29); false, with the record untouched,
// for any other series number.
bool ComputeProfileSectionValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v);

} // namespace planeframe
