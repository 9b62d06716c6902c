#pragma once

// kmod of ribs, boards and connections, the characteristic and design values
// of the rib timber and of the sheathing boards (DIN 1052:2008, gamma_M 1.3).
// Plain C++ over input structs, shared with timberwall.

#include <array>
#include <optional>

namespace timber {

// The values of a user board ("freies Material") these routines read.
struct UserBoardValues {
    double Fvk = 0, Fck = 0, Fmk = 0; // [N/mm²]
    double GMean = 0;                 // [N/mm²]
    double Density = 0;               // rho,k [kg/m³]
    double UnitWeight = 0;            // [kN/m³]
    // [NKL - 1][load-duration class - 1]; a missing column reads 0.
    std::array<std::array<float, 5>, 2> Kmod{};
};

struct SheathingLayerMaterialInput {
    int Material = 1;     // board code 1..13
    double Thickness = 0; // [mm]
    int ServiceClass = 1; // 1 selects NKL 1, anything else NKL 2
    // The chosen user board for code 13; empty when the index names no row.
    std::optional<UserBoardValues> Board;
};

struct MaterialInput {
    int LoadDurationClass = 4; // 1 permanent .. 5 very short-term
    int RibMaterial = 2;       // 1..13, C16 .. GL36c
    std::array<SheathingLayerMaterialInput, 2> layers;
};

struct RibMaterialValues {
    double RibDensity = 0, RibFmk = 0, RibFc0k = 0, RibFt0k = 0, RibFc90k = 0;
    double RibE0Mean = 0, RibE005 = 0, RibG05 = 0, RibE90Mean = 0, RibBetaC = 0;
    double RibFmd = 0, RibFc0d = 0, RibFt0d = 0, RibFc90d = 0;
};

struct SheathingMaterialValues {
    double Fvk = 0, Fck = 0, Fmk = 0, Density = 0, GMean = 0, G05 = 0, UnitWeight = 0;
    double Fvd = 0, Fcd = 0, Fmd = 0;
};

// What the routines leave; each calculation overwrites, values a routine
// cannot set keep what they held.
struct MaterialValues {
    float KmodRib = 0;
    std::array<float, 2> KmodSheathing{}; // [0] sheathing 1, [1] sheathing 2
    std::array<float, 2> KmodConnection{};
    RibMaterialValues rib;
    std::array<SheathingMaterialValues, 2> sheathing;
};

// layer 1 or 2.
void CalcKmod(const MaterialInput& in, int layer, MaterialValues& v);
inline void CalcKmod1(const MaterialInput& in, MaterialValues& v) { CalcKmod(in, 1, v); }
inline void CalcKmod2(const MaterialInput& in, MaterialValues& v) { CalcKmod(in, 2, v); }

void SetRibMaterialValues(const MaterialInput& in, MaterialValues& v);

void SetSheathingMaterialValues(const MaterialInput& in, int layer, MaterialValues& v);
inline void SetSheathingMaterialValues1(const MaterialInput& in, MaterialValues& v) { SetSheathingMaterialValues(in, 1, v); }
inline void SetSheathingMaterialValues2(const MaterialInput& in, MaterialValues& v) { SetSheathingMaterialValues(in, 2, v); }

} // namespace timber
