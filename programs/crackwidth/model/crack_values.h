#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace crackwidth {

// The input values of one position (units as entered: cm, mm, kNm, kN).
struct CrackInputs {
    double SectionHeight = 50;     // h [cm]
    float SectionWidth = 25;       // b [cm]
    double AxisDistance = 4.5;     // d1 [cm]
    std::int16_t ConcreteClassIndex = 3; // 1 (C12/15) .. 9 (C50/60)
    float CrackWidthClass = 1;     // 1 (0,40 mm) .. 6 (0,10 mm)
    std::int16_t RestraintKind = 1; // 1, 2 centric; 3 external loads
    std::int16_t ConcreteAge = 1;   // 1 early age, 2 hardened
    float BarDiameter = 12;        // ds [mm]
    bool FreeBarDiameter = false;
    bool EarlyAgeMinFcteff = false;
    bool ThickMemberDbv = true;
    double DesignMoment = 50;      // Md [kNm]
    double DesignNormalForce = 0;  // Nd [kN], tension positive
};

// Which way the reinforcement of a centric restraint was found.
enum class CentricMethod { None, Direct, ThickMember, DirectStress };

struct CrackResults {
    float MeanTensileStrength = 0;
    double ConcreteModulus = 0;
    double SteelModulus = 0;
    double EffectiveTensileStrength = 0;
    double KcFactor = 0;
    double KFactor = 0;
    double TensionZoneArea = 0;     // Act [m²]
    double EffectiveTensionArea = 0; // Ac,eff [m²]
    double RestraintForce = 0;      // F [MN]
    float CrackingForce = 0;        // kN (kind 3) or MN (kinds 1, 2)
    double SteelAxisMoment = 0;     // kNm
    double SteelTensileForce = 0;   // kN
    bool SingleCrackState = false;
    double EffectiveHeightRatio = 0;
    double SteelStress = 0;         // N/mm²
    double MinSteelArea = 0;        // cm² over the width b
    float BarSpacing = 0;           // cm
    // Kind 3 with Fs < 0: the section is in compression, no reinforcement.
    bool SectionCompressed = false;
    // False when the inputs gave no result (d1 from h/2 on).
    bool Valid = false;
    // No permitted crack width (a class outside 1 to 6): the steel stress,
    // the reinforcement and the spacing, which need it, are not found and
    // not shown; the other values are.
    bool CrackWidthMissing = false;
    // A height, width, axis distance or bar diameter of 0 or less (only a
    // file gives one): the steel stress, the reinforcement and the spacing
    // are not found, nor the values below that need the size; the rest is.
    // An axis distance counts only where a formula needs it positive.
    bool SizeMissing = false;
    bool AxisDistanceMissing = false;
    bool KcMissing = false;              // h of 0
    bool TensionZoneMissing = false;     // Act: h, b
    bool EffectiveAreaMissing = false;   // Ac,eff and Fcr
    bool HeightRatioMissing = false;     // h,eff/d1: d1
    bool SteelForceMissing = false;      // Ms and Fs: h, d1
    // Kind 3: a tensioned reinforcement with an effective tension area of 0
    // or less (a bar too thick for the section): Fcr, Ac,eff and the
    // reinforcement are not shown, fct,eff and Fs are.
    bool NoEffectiveArea = false;
    bool steelMissing() const { return CrackWidthMissing || SizeMissing || NoEffectiveArea; }
    CentricMethod Method = CentricMethod::None;
};

// The six result lines of the main window's frame "Bemessung".
using ResultLines = std::array<QString, 6>;

} // namespace crackwidth
