#pragma once

// The load values of one rafter: the external pressure coefficient tables,
// the coefficients picked from them, and the dead, snow and wind loads per
// area with the extents of the wind areas and the snow drift ordinates.

#include "families/roof/core/cpe_tables.h"

#include <array>
#include <cstdint>

namespace contrafter {

using roof::CpeTable;

// Column 1 the key (pitch or hp/h), then cpe,10 and cpe,1 of each area.
struct CpeTables {
    CpeTable<float, 4, 11> FlatRoofCpeTable;
    CpeTable<double, 11, 7> MonopitchCpe0Table;
    CpeTable<double, 7, 7> MonopitchCpe180Table;
    CpeTable<float, 7, 9> MonopitchCpe90Table;
    CpeTable<double, 9, 11> DuopitchCpe0Table;
    CpeTable<float, 7, 7> DuopitchCpe90Table;
    CpeTable<float, 8, 13> HippedCpeTable;
};

// The coefficients of every roof area; each keeps its value until a
// procedure of the current roof form writes it again.
struct CpeValues {
    float RafterLoadArea = 0;
    double CpeF10 = 0, CpeF1 = 0, CpeF = 0;
    double CpeG10 = 0, CpeG1 = 0, CpeG = 0;
    double CpeH10 = 0, CpeH1 = 0, CpeH = 0;
    double CpeI10 = 0, CpeI1 = 0, CpeI = 0;
    float CpeJ10 = 0;
    double CpeJ1 = 0, CpeJ = 0;
    double CpeK10 = 0, CpeK1 = 0, CpeK = 0;
    float CpeN10 = 0;
    double CpeN1 = 0, CpeN = 0;
    double CpeIPos10 = 0, CpeIPos1 = 0, CpeIPos = 0;
    double CpeINeg10 = 0, CpeINeg1 = 0;
    float CpeINeg = 0;
    double Cpe90F10 = 0, Cpe90F1 = 0, Cpe90F = 0;
    double Cpe90FHigh10 = 0, Cpe90FHigh1 = 0, Cpe90FHigh = 0;
    float Cpe90FLow10 = 0;
    double Cpe90FLow1 = 0, Cpe90FLow = 0;
    double Cpe90G10 = 0, Cpe90G1 = 0, Cpe90G = 0;
    double Cpe90H10 = 0, Cpe90H1 = 0, Cpe90H = 0;
    double Cpe180F10 = 0, Cpe180F1 = 0, Cpe180F = 0;
    double Cpe180G10 = 0, Cpe180G1 = 0, Cpe180G = 0;
    float Cpe180H10 = 0;
    double Cpe180H1 = 0, Cpe180H = 0;
    float UnderwindCpe = 0;
};

inline constexpr int kRafterWindLoadCount = 27;

// Arrays are 1-based: index 0 is unused.
struct LoadValues {
    CpeTables tables;
    CpeValues cpe;

    // kN/m² of plan area.
    std::array<float, 5> RafterDeadLoads{};
    float SnowShapeCoefficient = 0;
    std::array<float, 4> RafterSnowLoads{};
    double SnowOverhangLoad = 0; // kN/m
    float SnowGuardLoad = 0;
    // we,k in kN/m², positive = pressure.
    std::array<float, kRafterWindLoadCount + 1> RafterWindLoads{};

    // Along the rafter from its eaves end, m.
    double WindE10 = 0, WindE4 = 0, WindE2 = 0;
    double WindE10At90 = 0, WindE4At90 = 0;
    float WindE2At90 = 0;
    double WindEdgeAreaEnd = 0;
    double WindMiddleAreaLength = 0;
    double WindInnerAreaLength = 0;
    double WindGableAreaEnd = 0;
    double WindGableAreaStartHigh = 0;

    // Snow drift at a change of roof height (kN/m² on top of s1).
    double DriftLength = 0;
    double DriftS2 = 0, DriftS3 = 0, DriftS4 = 0;
    float DriftS5 = 0;
    std::int16_t DriftLongerThanRafter = 0;

    float& deadLoad(int i) { return RafterDeadLoads.at(std::size_t(i)); }
    float& windLoad(int i) { return RafterWindLoads.at(std::size_t(i)); }
    float windLoad(int i) const { return RafterWindLoads.at(std::size_t(i)); }
};

} // namespace contrafter
