#pragma once

// The actions of the diaphragm per load direction: shear flow sv,0,d, load
// perpendicular to the panel edges sv,90,d, the height that carries them
// (h,eff to DIN 1052:2008, 8.7.3) and the chord force.

namespace timberdiaphragm {

struct DirectionLoadInput {
    int LoadCount = 0;
    int WallLineCount = 0;
    int PointLoadCount = 0;
    bool SingleEdgeLoad = false; // loads on one diaphragm edge only
    double DiaphragmShear = 0;   // Vd [kN]
    double DiaphragmMoment = 0;  // max Md [kNm]
    double WindPressure = 0;     // characteristic pressure line load [kN/m]

    bool included() const { return LoadCount > 0 && WallLineCount > 0; }
};

struct ActionInput {
    double DiaphragmLength = 0; // bx [m]
    float DiaphragmHeight = 0;  // by [m]
    int LayingDirection = 1;    // 1..4
    int EffectiveHeightOption = 2; // 1 limited h,eff without sv,90,d, 2 full height with it
    DirectionLoadInput x, y;
};

struct DirectionActions {
    double ShearFlow0 = 0;      // [N/mm]
    double ShearFlow90 = 0;     // [N/mm]
    double EffectiveHeight = 0; // [m]; kept when the direction takes no part
    double ChordForce = 0;      // [kN]
};

struct ActionValues {
    DirectionActions x, y;
};

void CalcDiaphragmActions(const ActionInput& in, ActionValues& v);

} // namespace timberdiaphragm
