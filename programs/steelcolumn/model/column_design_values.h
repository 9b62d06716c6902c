#pragma once

#include "families/column/analysis/column_analysis.h"

#include "common/core/array.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace steelcolumn {

// The column family's analysis, tables, force-line windows and drawing are
// this program's own.
using namespace columns;

inline constexpr double kPi = 3.1415927;
inline constexpr int kDesignSlots = 20;

// What the design reads of the column, its material and its section
// (section values in cm, cm², cm⁴, cm⁶, resistances in kN and kNcm).
struct DesignInput {
    int SystemKind = 1;
    int HeadRestraint = 1;
    bool HeldAtHeadOnly = false;
    double ColumnHeight = 3;
    double BucklingFactorY = 1, BucklingFactorZ = 1;
    double ElasticModulus = 21000; // kN/cm²
    double YieldStrength = 240;    // N/mm²
    double PartialFactorSteel = 1.1;
    bool IncreaseMplBy10Percent = true;
    bool AccidentalSnow = false;
    double ImpactLoadY = 0, ImpactLoadZ = 0;
    double ImpactHeightY = 0, ImpactHeightZ = 0; // m
    // The first load row the calculation cannot take, named; empty if none.
    std::string UnusableLoadRow;
    double FrameDesignMydHead = 0, FrameDesignMydFoot = 0, FrameDesignMzdHead = 0, FrameDesignMzdFoot = 0;
    std::vector<BarLoadRow> barLoads;

    int ProfileFamily = 1, ProfileKind = 0;
    double SectionArea = 0, SectionIy = 0, SectionIz = 0;
    double RadiusOfGyrationY = 0, RadiusOfGyrationZ = 0;
    double TorsionConstant = 0, WarpingConstant = 0;
    std::string BucklingCurveY, BucklingCurveZ;
    double PlasticNormalForce = 0, PlasticShearY = 0, PlasticShearZ = 0;
    double PlasticMomentY = 0, PlasticMomentZ = 0;
    float PlasticShapeFactorY = 0;
    double PlasticShapeFactorZ = 0;
    double ProfileDepth = 0, ProfileWidth = 0, FlangeThickness = 0; // mm
};

// One result line: text, the value shown with two decimals (when there is
// one) and the tail; red lines exceed their limit.
inline constexpr const char* kStressNotVerifiable
    = "Spannungsnachweis kann für dieses Profil nicht geführt werden - kein Nachweis möglich!";
inline constexpr const char* kBucklingNotVerifiable
    = "Biegeknicken kann für dieses Profil nicht nachgewiesen werden - kein Nachweis möglich!";
inline constexpr const char* kNoValidProfile = "Kein gültiges Profil gewählt - kein Nachweis möglich!";

struct ResultLabel {
    std::string text;
    bool hasValue = false;
    double value = 0;
    std::string tail;
    bool red = false;
};

template <typename T>
using PerCombination = common::Array<T, 1>;
// A yes/no per combination (the array keeps no packed bits).
using Flag = std::uint8_t;

struct ColumnDesign {
    // --- buckling parameters (kept between calculations) ---
    double BucklingLengthY = 0, BucklingLengthZ = 0;
    double SlendernessY = 0, SlendernessZ = 0;
    double ReferenceSlenderness = 0;
    double RelativeSlendernessY = 0, RelativeSlendernessZ = 0;
    double ImperfectionFactorY = 0, ImperfectionFactorZ = 0;
    float ReductionFactorY = 1, ReductionFactorZ = 1;
    bool TransverseLoadsY = false, TransverseLoadsZ = false;
    PerCombination<Flag> NoPointLoadY, NoPointLoadZ;
    bool LtbNotApplicable = false;

    // --- per combination 1..20 ---
    PerCombination<int> DesignCase;
    PerCombination<double> AxialRatio;
    common::Array<double, 2> ShearRatios, MomentRatios; // k, 1 (vz, my) / 2 (vy, mz)
    PerCombination<float> StressUtilisation;
    common::Array<double, 2> BucklingUtilisation; // k, 1 about y / 2 about z
    PerCombination<double> LtbUtilisation;
    PerCombination<double> BucklingMomentFactorY, BucklingMomentFactorZ;
    PerCombination<double> DeltaNY, DeltaNZ;
    PerCombination<double> FactorKY;
    PerCombination<float> FactorKZ;
    PerCombination<Flag> LtbCheckApplies, BucklingCheckApplies;
    PerCombination<Flag> NplReducedForShear, MplReducedForShear, MplIncreased, BiaxialCompression;
    PerCombination<double> LtbKappaM, LtbLambdaM;
    PerCombination<float> MomentFactorZeta;
    PerCombination<double> MomentCoefficientBetaMy;
    PerCombination<float> MomentCoefficientBetaMz;
    PerCombination<float> LtbCriticalMoments;
    PerCombination<double> LtbExponent, LtbExponentFactor;
    float CurrentLtbLambdaM = 0, CurrentLtbKappaM = 0;
    // The critical moment of the combination last computed could not be
    // formed (no torsion values, an I shape without its dimensions).
    bool CurrentLtbUnverifiable = false;

    // --- governing records ---
    double MaxStressUtilisation = 0;
    int StressCombination = 0;
    double StressNormalForce = 0, StressMomentY = 0, StressMomentZ = 0, StressShearY = 0, StressShearZ = 0;
    bool StressNplReduced = false, StressMplReduced = false;
    double MaxBucklingUtilisation = 0;
    int BucklingCombination = 0;
    double MaxBucklingUtilisationY = 0, MaxBucklingUtilisationZ = 0;
    double BucklingBetaY = 0, BucklingBetaZ = 0;
    double BucklingDeltaY = 0;
    float BucklingDeltaZ = 0;
    double BucklingNormalForceY = 0, BucklingNormalForceZ = 0;
    double BucklingMomentY = 0, BucklingMomentZ = 0;
    double ShownFactorKY = 0, ShownFactorKZ = 0;
    float MaxLtbUtilisation = 0;
    int LtbCombination = 0;
    double LtbCriticalMoment = 0, LtbReductionFactor = 0, LtbRelativeSlenderness = 0;
    double LtbKappaZ = 0;
    bool NoLoadsEntered = false;
    bool LtbCheckRequired = true, BucklingCheckRequired = true;
    bool StressAccidental = false, BucklingAccidental = false, LtbAccidental = false;
    // No usable profile (no area or no plastic normal force): nothing checked.
    bool NoValidProfile = false;
    // Some combination's lateral-torsional check could not be formed.
    bool LtbUnverifiable = false;
    // A plastic shear or moment resistance of 0 met a load of its own in
    // some combination: the stress or flexural buckling check reading it
    // could not be formed.
    bool StressUnverifiable = false, BucklingUnverifiable = false;
    // An input the checks cannot take as it stands: the reason named by
    // every check (a negative height, a load row the calculation cannot
    // take, an impact load below the foot; empty when none) or by the
    // flexural and lateral-torsional buckling checks alone when they are
    // required (a negative buckling factor or E, a frame column's negative
    // height; nullptr when none).
    std::string ChecksRefused;
    const char* BucklingRefused = nullptr, *LtbRefused = nullptr;

    // Result lines 1 to 3 (Label5 0, 1, 2).
    std::array<ResultLabel, 3> Labels;

    // --- deflections [cm] ---
    common::Array<float, 3> FieldDeflectionLines;    // point 0..500, set 1..20, field 1
    common::Array<float, 2> CantileverDeflectionLines; // point 0..500, set 1..20
    common::Array<float, 2> DeflectionEnvelope;      // point 0..500, component 1..4
    float MaxDeflectionY = 0, MaxDeflectionZ = 0;
};

// The reason check 0 (stresses), 1 (flexural buckling) or 2
// (lateral-torsional buckling) cannot be made, or nullptr.
// Whether a check is required is formed from the loads too, so a refusal
// of every check stands also for one not required.
inline const char* checkRefusal(const ColumnDesign& d, int check)
{
    if (d.NoValidProfile)
        return nullptr;
    if (!d.ChecksRefused.empty())
        return d.ChecksRefused.c_str();
    if (check == 1 && d.BucklingCheckRequired)
        return d.BucklingRefused;
    if (check == 2 && d.LtbCheckRequired)
        return d.LtbRefused;
    return nullptr;
}

// The line that stands for a check that cannot be made.
inline std::string refusedCheckText(int check, const char* reason)
{
    static const char* const names[] = {"Spannungsnachweis", "Biegeknicken", "Biegedrillknicken"};
    return std::string(names[check]) + ": kein Nachweis möglich (" + reason + ")!";
}

} // namespace steelcolumn
