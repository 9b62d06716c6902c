#pragma once

#include "programs/padfooting/model/model.h"

#include <array>

namespace padfooting {

inline constexpr int MaxCases = 100;

// Sentinels of the checks.
inline constexpr double NoHorizontalForce = 100000;  // sliding safety without H
inline constexpr double NothingActsUpward = 1000000; // lift-off / buoyancy not needed
inline constexpr double FavourableLoadNegative = -1000000;
// Eccentricity of a stability case whose vertical design loads add up to 0:
// it has no resultant to hold the moments, so it exceeds any allowance.
inline constexpr double UnboundedEccentricity = 1000000;

// Bottom sections the design tables could not design: the bars along x
// (direction 1) and along y (direction 2) apart, so what was designed still
// shows. A case whose design pressures could not be formed fails the whole
// footing.
struct BendingFailure {
    bool x = false, y = false;
    bool tablesMissing = false;     // for want of usable tables
    bool noStabilityFactor = false; // a case with a stability factor of 0
    bool failed(int direction) const { return noStabilityFactor || (direction == 1 ? x : y); }
    bool whole() const { return noStabilityFactor || (x && y); }
    bool any() const { return noStabilityFactor || x || y; }
};

using CaseRow = Row<double, MaxCases>;
using CaseFlags = Row<bool, MaxCases>;
using CornerRows = std::array<Row<double, 4>, MaxCases + 1>;
using TopBottomRows = std::array<Row<double, 2>, MaxCases + 1>;

// Everything the analysis passes, the stability checks and the uplift design
// leave for the concrete design, the summary lines, the view and the printout.
// Arrays are indexed from 1 (case, corner 1..4, strip 1..8, top 1 / bottom 2).
struct AnalysisResults {
    // Pass-wide geometry
    double FootingArea = 0, FootingModulusMx = 0, FootingModulusMy = 0, FootingSelfWeight = 0;
    double ColumnOffsetX = 0, ColumnOffsetY = 0;
    double EffectiveColumnWidthX = 0, EffectiveColumnWidthY = 0; // cm
    double CantileverNearX = 0, CantileverFarX = 0, CantileverNearY = 0, CantileverFarY = 0;
    double BuoyancyForce = 0;

    int CombinationCount = 0;
    bool NoLoadsEntered = false;
    bool PositionSafetyTooLow = false;

    // Per-case store
    CaseFlags CaseEmpty{}, CombinationActive{}, CombinationAccidental{};
    CaseFlags GapingJoint{}, CentricCase{}, GapingJointInadmissibleTotal{}, GapingJointInadmissiblePermanent{};
    CaseRow BaseVerticalLoad{}, DesignColumnLoad{};
    CaseRow BaseMomentX{}, BaseMomentY{}, DesignBaseMomentX{}, DesignBaseMomentY{};
    CaseRow CombinationEccentricityX{}, CombinationEccentricityY{};
    CaseRow PermanentEccentricityX{}, PermanentEccentricityY{};
    CaseRow DesignEffectivePressure{}, EffectiveSoilPressure{}, MaxCornerPressure{};
    CornerRows SoilPressureCorners{}, DesignSoilPressureCorners{};
    CaseRow SlidingSafety{}, SlidingAction{}, SlidingResistance{};
    double PassiveResistanceDesign = 0;
    CaseRow DesignMomentMx{}, DesignMomentMy{};
    double MaxDesignMomentMx = 0, MaxDesignMomentMy = 0;
    TopBottomRows CombinationAsX{}, CombinationAsY{};

    // Socket-design load list, tension positive
    CaseRow SocketLoadN{}, SocketLoadHx{}, SocketLoadHy{}, SocketLoadMx{}, SocketLoadMy{};
    int SocketLoadCount = 0;

    // Shear store of the concrete design, emptied by the resets
    std::array<Row<double, 4>, MaxCases + 1> CaseShearVed{}, CaseShearAsv{};
    Row<double, 4> ShearSectionVed{}, ShearSectionAsv{};
    Row<bool, 4> ShearSectionVRdMaxExceeded{};
    double ShearAsvMax = 0;

    // Combination list (combination passes)
    Row<QString, MaxCases> CombinationNames{};
    CaseRow CombinationCharN{}, CombinationCharHx{}, CombinationCharHy{}, CombinationCharMx{}, CombinationCharMy{};
    // Design column force from the column loads alone, without the additional
    // loads on the footing (the collective's N when collectives are entered).
    CaseRow ColumnDesignN{};
    // The column forces of the 74 persistent combinations (1..74), in either
    // generated list; the column connection takes the largest.
    CaseRow StandardColumnN{};
    // Combination passes: the impact cases of the socket design, which the
    // footing analysis never sees; the persistent entry (1..74) behind each
    // number (0 for none) and the first accompanying-snow entry (0 for none).
    CaseFlags ImpactCase{};
    Row<int, MaxCases> PersistentNumber{};
    int FirstAccompanyingSnow = 0;
    int GoverningCasePunching = 0;

    // Back-up of the entered collectives
    Row<double, EditedCollectives> CollectiveHxBackup{}, CollectiveHyBackup{}, CollectiveMxBackup{},
        CollectiveMyBackup{};
    bool CollectivesBackedUp = false;

    // Reinforcement summary
    double RequiredAsXTop = 0, RequiredAsXBottom = 0, RequiredAsYTop = 0, RequiredAsYBottom = 0;
    std::array<Row<double, 2>, 9> StripReinforcementX{}, StripReinforcementY{};
    double ConcreteTensileStrength = 0, MinMyd = 0, MinMxd = 0, MinAsX = 0, MinAsY = 0;
    bool MinAsXGoverns = false, MinAsYGoverns = false;
    bool ImpermissibleGapingJoint = false;
    double MaxEffectiveSoilPressure = 0;
    // Governing combinations (combination passes)
    int GoverningCaseSoilPressure = 0, GoverningCaseSliding = 0, GoverningCaseEccentricity = 0;
    double MinSlidingSafety = 0, MaxEccentricityX = 0, MaxEccentricityY = 0;
    double TotalGapingRatioMax = 0, PermanentGapingRatio = 0;
    BendingFailure BendingDesign;

    // Stability
    CaseRow StabilisingLoad{}, DestabilisingLoad{}, LiftOffSafety{};
    CaseRow StabilityPermanentMomentX{}, StabilityPermanentMomentY{};
    CaseRow StabilityVariableMomentX{}, StabilityVariableMomentY{};
    CaseRow StabilityEccentricityX{}, StabilityEccentricityY{};
    CaseRow BuoyancyPermanentLoad{}, BuoyancyVariableLoad{}, BuoyancySafety{};
    double MinLiftOffSafety = 0, GoverningStabilisingLoad = 0, GoverningDestabilisingLoad = 0;
    double MaxStabilityEccentricityX = 0, MaxStabilityEccentricityY = 0;
    double AllowableEccentricityX = 0, AllowableEccentricityY = 0;
    double BuoyancyMinEta = 0, BuoyancyStabilisingLoad = 0, BuoyancyDestabilisingLoad = 0;
    // Combination checks: V_ecc per stability combination, and the lift-off
    // safety of the stability combination that stands for each list entry.
    CaseRow EccentricityVariableLoad{}, CombinationLiftOffSafety{};

    // Uplift (top) reinforcement
    double UpliftAsX = 0, UpliftAsY = 0, UpliftAsPerMetreX = 0, UpliftAsPerMetreY = 0;
    double UpliftMomentX = 0, UpliftMomentY = 0, UpliftLengthX = 0, UpliftLengthY = 0;
    bool UpliftReinforcementNeeded = false;
    BendingFailure UpliftDesign; // top sections of lifted parts the tables could not design
};

} // namespace padfooting
