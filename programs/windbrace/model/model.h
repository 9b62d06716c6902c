#pragma once

#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/core/text_records.h"
#include "common/core/user_materials.h"

#include <QString>

#include <array>
#include <cstdint>

namespace windbrace {

inline constexpr int kTimberGradeCount = 29;
inline constexpr int kOtherMaterial = 29; // "anderes Material": a user material
inline constexpr int kStrapProductCount = 7;
inline constexpr int kNailProductCount = 3;

// The limits of the input boxes: they bind what is typed, not what a data
// file holds.
inline constexpr common::BoxRange kHouseLengthBox{1, 100};    // L
inline constexpr common::BoxRange kRidgeHeightBox{0.2, 100};  // H
inline constexpr common::BoxRange kHeightBox{0, 100};         // H,D, the dormers' heights and distances
inline constexpr common::BoxRange kHouseWidthBox{1, 200};     // B
inline constexpr common::BoxRange kKmodBox{0.1, 10};
inline constexpr common::BoxRange kLeftRoofWidthBox{0.5, 190}; // B,li
inline constexpr common::BoxRange kNailsBox{1, 10};
inline constexpr common::BoxRange kStrapCountBox{1, 4};
inline constexpr common::BoxRange kVelocityPressureBox{0, 200}; // q
inline constexpr common::BoxRange kCoefficientBox{0, 20};       // cpe
inline constexpr common::BoxRange kLateralLoadBox{0, 200};      // qs,d

// Entry 0 of each list is unused: the index is the model's code.
extern const std::array<const char*, kTimberGradeCount + 1> TimberGradeNames;
extern const std::array<const char*, kStrapProductCount + 1> StrapSizes;
extern const std::array<const char*, kStrapProductCount + 1> StrapNames;
extern const std::array<const char*, kNailProductCount + 1> NailSizes;
extern const std::array<const char*, kNailProductCount + 1> NailNames;
extern const std::array<const char*, 4> AngleConnectorNames;
extern const std::array<const char*, 7> PurlinAnchorNames;
extern const std::array<const char*, 6> BoltNames;

// rho,k of the built-in grades 1 to 28 (kg/m³).
double builtInDensity(int materialIndex);

// The inputs of one roof as the main window holds them.
struct Inputs {
    std::int16_t MaterialIndex = 6;
    std::int16_t StrapProduct = 2;
    std::int16_t NailProduct = 1;
    double HouseLength = 15;
    double RidgeHeight = 4;
    double KneeWallHeight = 0;
    double LeftDormerHeight = 2;
    double LeftDormerDistance = 0.5;
    double RightDormerHeight = 2;
    double RightDormerDistance = 0.5;
    double HouseWidth = 10;
    float Kmod = 0.8f;
    double LeftRoofWidth = 5;
    double NailsPerRafter = 2;
    std::int16_t StrapCount = 1;
    std::int16_t RoofType = 2;     // 1 mono-pitch, 2 gable
    std::int16_t DormerOption = 1; // 1 none, 2 left, 3 right, 4 both
    std::int16_t BracingPattern = 1;
    bool HalfKneeWall = false;
    std::int16_t UserMaterialIndex = 1;

    bool operator==(const Inputs&) const = default;
};

// The values of the load-parameter dialog.
struct LoadParameters {
    double VelocityPressure = 0.5;
    double CpePressureGable = 0.8;
    double CpeSuctionGable = 0.5;
    double CpePressureDormer = 0.8;
    double CpeSuctionDormer = 0.5;
    float LateralLoad = 0;

    bool operator==(const LoadParameters&) const = default;
};

// The values of the foot-point dialog.
struct FootPoint {
    std::int16_t AngleConnectorType = 3;
    // Variants: a file's number stands as read, 2.5 too; the dialog's list
    // and the names printed take the row it rounds to.
    double PurlinAnchorType = 1;
    double BoltSize = 2;
    std::int16_t FootPointVariant = 1;
    // Carried by the data file only.
    common::Cell FootPointSpareInt = common::Cell::int16(12);
    common::Cell FootPointSpareSingle = common::Cell(12.0f);

    bool operator==(const FootPoint&) const = default;
};

// Derived by the geometry check.
struct Geometry {
    double RightRoofWidth = 0;
    double PitchLeft = 0, PitchLeftDeg = 0;
    float PitchRight = 0;
    double PitchRightDeg = 0;
    double LeftDormerBaseHeight = 0, LeftDormerTop = 0;
    double RightDormerBaseHeight = 0, RightDormerTop = 0;
    double RhoK = 0;
};

// Written by ComputeStraps.
struct Results {
    double SlopeLengthLeft = 0;
    float SlopeLengthRight = 0;
    double GableWindPressure = 0, GableWindSuction = 0;
    double DormerWindPressure = 0, DormerWindSuction = 0;
    double LeftDormerCheekArea = 0;
    float RightDormerCheekArea = 0;
    double LeftDormerLever = 0;
    float RightDormerLever = 0;
    double LeftDormerWindForce = 0, RightDormerWindForce = 0;
    double GableLoadLeft = 0, GableLoadRight = 0;
    double EaveLineLoadLeft = 0, EaveLineLoadRight = 0;
    double RidgeLineLoadLeft = 0, RidgeLineLoadRight = 0;
    double BracingForceChar = 0;
    float BracingForceDesign = 0;
    double StrapAngleLeft = 0, StrapAngleRight = 0;       // radians
    double StrapAngleLeftDeg = 0, StrapAngleRightDeg = 0; // what is shown and printed
    double StrapForceLeft = 0, StrapForceRight = 0;
    double StrapResistance = 0;
    double EtaLeft = 0, EtaRight = 0;
    float EtaMax = 0;
    double NailYieldMoment = 0, NailEmbedmentStrength = 0;
    double NailResistanceChar = 0, NailResistance = 0;
    // Whole numbers; a 16-bit count would wrap for a large force.
    double NailCountLeft = 0;
    double NailCountRight = 0;
    float FootForceXLeft = 0;
    double FootForceYLeft = 0, FootForceZLeft = 0;
    float FootForceXRight = 0, FootForceYRight = 0;
    double FootForceZRight = 0;
};

// The program-wide data of windbrace.
struct Model {
    Inputs in;
    LoadParameters loads;
    FootPoint foot;
    Geometry geo;
    Results res;
    common::UserMaterialTable userMaterials;
    common::PositionRemarks remarks;
    // Record 1 of the data file and the position text.
    common::Cell ProjectName;
    QString PositionNumber = QStringLiteral("1");
    QString ProjectDate;
    QString PositionText;

    bool isGable() const { return in.RoofType != 1; }
};

// Degrees as the program has always converted them.
inline double toDegrees(double radians) { return radians * 180.0 / 3.14159265358979; }

} // namespace windbrace
