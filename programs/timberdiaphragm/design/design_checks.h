#pragma once

// The design checks of the diaphragm with their utilizations per load
// direction, and the verdict over all of them.

#include "programs/timberdiaphragm/design/design_actions.h"
#include "programs/timberdiaphragm/design/shear_capacities.h"

namespace timberdiaphragm {

struct CheckInput {
    ActionInput actions;
    ShearCapacityInput capacities; // its RibSpacing is ar for the plate check too
    double ChordMomentMyd = 0;     // [kNm]
    double EdgeRibMomentMyd = 0;   // [kNm]
    double EdgeRibForceX = 0, EdgeRibForceY = 0; // [kN]
    double AreaLoadG = 0, AreaLoadQ = 0;         // [kN/m²]
    double Sheathing1PanelWidth = 0, Sheathing1PanelLength = 0; // [mm]
    double EdgeRibArea = 0, EdgeRibSectionModulusY = 0; // [cm²], [cm³]
    double SheathingSectionModulus = 0;                 // [cm³/m]
    double RibFc0d = 0, RibFt0d = 0, RibFmd = 0, Sheathing1Fmd = 0; // [N/mm²]
    // Flags of the boundary-condition rules, 0 or 1.
    int DiaphragmProportionFlag = 0, RibSlendernessFlag = 0, PanelSlendernessFlag = 0;
};

struct DirectionUtilizations {
    double Shear0 = 0, Shear90 = 0, ShearCombined = 0; // rounded to 4 decimals
    float ChordCompression = 0, ChordTension = 0, EdgeRib = 0;
    double ChordAxialStress = 0, ChordBendingStress = 0;     // [N/mm²]
    double EdgeRibCompressionStress = 0, EdgeRibBendingStress = 0;
};

struct CheckValues {
    ActionValues actions;
    ShearCapacityValues capacities;
    DirectionUtilizations x, y;
    double SheathingMomentMd = 0;     // [kNm/m]
    double SheathingBendingStress = 0; // [N/mm²]
    double UtilizationSheathingBending = 0;
    bool AllChecksPassed = false;
};

// What a check shows when the strength is 0 and the stress is not.
inline constexpr double kFailedUtilization = 10;

void CheckShearParallel(const CheckInput& in, CheckValues& v);
void CheckCompressionPerpendicular(const CheckInput& in, CheckValues& v);
void CheckShearCombined(const CheckInput& in, CheckValues& v);
void CheckSheathingBending(const CheckInput& in, CheckValues& v);
void CheckChordsAndEdgeRibs(const CheckInput& in, CheckValues& v);
// The actions, then the five checks in this order.
void RunDesignChecks(const CheckInput& in, CheckValues& v);
void EvaluateCheckResults(const CheckInput& in, CheckValues& v);

// The shear ratios of one direction before their figures were rounded to
// four decimals; 0 where the figure is 0 (the check was not made). Every
// shear verdict is taken on these, so 1,00004 fails though it stands as 1.
struct ShearRatios {
    double Shear0 = 0, Shear90 = 0, ShearCombined = 0;
};
ShearRatios unroundedShearRatios(const CheckValues& v, const DirectionUtilizations& u, const DirectionActions& a);

} // namespace timberdiaphragm
