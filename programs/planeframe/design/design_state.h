#pragma once

// The member design's result store, beside the data model. Every design run
// dimensions it afresh (AllocateDesignArrays and the preparation steps); the
// checks fill it and the result lists, diagrams and printout read it.
//
// Index order is the order in the comment beside each table: (bar, point)
// with points 0..300, bars 1..BarCount. The checks work one combination at a
// time and keep only envelopes, bar extremes and system values, so no table
// runs over (bar, point, combination).
//
// The steel and concrete design refer to some of these tables by other names:
//   PointMaxStressTop / BarMaxStressTop(X) / SystemMaxStressTop -> StressTop / MaxStressTop(X) / MaxStressTopAll
//   (StressBottom, ShearStress, EquivalentStress alike)
//   PointEtaSigma / BarMaxEtaSigma(X, Lfk) / SystemMaxEtaSigma -> UtilizationStress / MaxUtilizationStress(X),
//       GoverningLfkStress / MaxUtilizationStressAll (Tau -> Shear, SigmaV -> Equivalent)
//   PointMaxEtaNpl / BarMaxEtaNpl(X, Lfk) / SystemMaxEtaNpl -> UtilizationNpl / MaxUtilizationNpl(X),
//       GoverningLfkNpl / MaxUtilizationNplAll (Mpl, Vpl, Interaction alike)
//   BarWebBt, PointWebBtUtilization, BarMaxWebBtUtilization(X), BarMaxWebBtLimit, SystemMaxWebBtUtilization
//       -> WebSlenderness, UtilizationWebSlenderness, MaxUtilizationWebSlenderness(X), WebSlendernessLimit,
//          MaxUtilizationWebSlendernessAll (Flange alike)
//   BarMaxEtaBucklingY/Z, BarMaxEtaBuckling, SystemMaxEtaBuckling -> UtilizationBucklingY/Z,
//       MaxUtilizationBuckling, MaxUtilizationBucklingAll; BarKappaY/Z -> BucklingReductionY/Z;
//       BarRelativeSlendernessY -> RelativeSlendernessY; BarBucklingLengthY/Z -> BucklingLengthY/Z
//   PointMaxAs1/2, BarMaxAs1/2(X), BarAs1Summary/BarAs2Summary, PointMaxReinforcementRatio,
//       BarMaxReinforcementRatio, BarReinforcementRatioExceeded, SystemMaxAs -> ReinforcementBottom/Top,
//       MaxReinforcementBottom/Top(X), ReinforcementBottomSummary/TopSummary, ReinforcementRatio,
//       MaxReinforcementRatio, ReinforcementRatioExceeded, MaxReinforcementAll
//   PointShearReinforcement, PointVRdCt, PointVRdMax, PointStrutAngle, PointCotStrutAngle,
//       PointVRdMaxExceeded, BarMaxShearReinforcement(X), SystemMaxShearReinforcement, BarEnd... ->
//       ShearReinforcement, ShearResistanceVRdct, ShearResistanceVRdmax, ShearStrutAngle, ShearStrutAngleCot,
//       ShearCapacityExceeded, MaxShearReinforcement(X), MaxShearReinforcementAll, ...Ends

#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/model.h"

#include <QString>

#include <cstddef>

namespace planeframe {

// Shown in the result lists and the printout in place of the utilization of
// a check that could not be made for a bar (a zero section value, strength or
// kmod, a haunched shape without values).
inline const QString kNotCheckable = QStringLiteral("nicht nachweisbar");

// Slots of DesignSectionValues (slot, point, bar).
inline constexpr int DsArea = 1;
inline constexpr int DsInertia = 2;
inline constexpr int DsWo = 4;
inline constexpr int DsWu = 5;
inline constexpr int DsShearArea = 6;
inline constexpr int DsNpl = 9;
inline constexpr int DsVpl = 10;
inline constexpr int DsMpl = 11;
inline constexpr int DsWidth = 14;
inline constexpr int DsDepth = 15;
inline constexpr int DesignSectionSlots = 20;

inline constexpr int SectionCharacteristicColumns = 23;

struct DesignState {
    // --- Stresses [kN/cm²]
    Array<double, 2> StressTop;            // bar, point
    Array<float, 2> StressBottom;          // bar, point
    Array<float, 2> ShearStress;           // bar, point
    Array<float, 2> EquivalentStress;      // bar, point
    Array<Int16, 2> GoverningLfkPerPoint;  // bar, point
    Array<double, 1> MaxStressTop, MaxStressTopX, MaxStressBottom, MaxStressBottomX, MaxTau, MaxTauX; // bar
    Array<float, 1> MaxEquivalentStress, MaxEquivalentStressX;                                       // bar
    double MaxStressTopAll = 0, MaxStressBottomAll = 0, MaxTauAll = 0;
    float MaxEquivalentStressAll = 0;

    // --- Utilizations of the stress checks
    Array<float, 2> UtilizationStress, UtilizationShear, UtilizationEquivalent; // bar, point
    Array<double, 1> MaxUtilizationStress, MaxUtilizationStressX, MaxUtilizationShear, MaxUtilizationShearX; // bar
    Array<float, 1> MaxUtilizationEquivalent, MaxUtilizationEquivalentX;                                     // bar
    Array<double, 1> GoverningLfkStress, GoverningLfkShear, GoverningLfkEquivalent;                          // bar
    Array<float, 1> KmodStress, KmodShear;                                                                   // bar
    double MaxUtilizationStressAll = 0, MaxUtilizationShearAll = 0;
    float MaxUtilizationEquivalentAll = 0;

    // --- Elastic-plastic steel method
    Array<double, 2> UtilizationNpl, UtilizationMpl, UtilizationVpl; // bar, point
    Array<float, 2> UtilizationInteraction;                          // bar, point
    Array<double, 1> MaxUtilizationNpl, MaxUtilizationNplX, MaxUtilizationMpl, MaxUtilizationMplX, MaxUtilizationVpl,
        MaxUtilizationVplX;                                                    // bar
    Array<float, 1> MaxUtilizationInteraction, MaxUtilizationInteractionX;    // bar
    Array<double, 1> GoverningLfkNpl, GoverningLfkMpl, GoverningLfkVpl, GoverningLfkInteraction; // bar
    double MaxUtilizationNplAll = 0, MaxUtilizationMplAll = 0, MaxUtilizationVplAll = 0, MaxUtilizationInteractionAll = 0;

    // --- Width-to-thickness ratios
    Array<double, 1> WebSlenderness, FlangeSlenderness;               // bar
    Array<float, 1> WebSlendernessLimit, FlangeSlendernessLimit;      // bar
    Array<double, 2> UtilizationWebSlenderness;                       // bar, point
    Array<float, 2> UtilizationFlangeSlenderness;                     // bar, point
    Array<double, 1> MaxUtilizationWebSlenderness, MaxUtilizationFlangeSlenderness; // bar
    Array<float, 1> MaxUtilizationWebSlendernessX, MaxUtilizationFlangeSlendernessX; // bar
    Array<double, 1> GoverningLfkWebSlenderness, GoverningLfkFlangeSlenderness;     // bar
    Array<Flag, 1> BtCheckDone; // bar: the b/t check covers its shape
    // bar: of a covered shape, the web's b/t or its limit has no value
    Array<Flag, 1> BtWebNotCheckable;
    Array<Flag, 1> BtFlangeNotCheckable; // bar: the same for the flange
    double MaxUtilizationWebSlendernessAll = 0;
    float MaxUtilizationFlangeSlendernessAll = 0;

    // --- Buckling checks
    Array<double, 1> UtilizationBucklingY;   // bar
    Array<float, 1> UtilizationBucklingZ;    // bar
    Array<double, 1> TimberBucklingFactorY;  // bar
    Array<float, 1> TimberBucklingFactorZ;   // bar
    Array<float, 1> MaxUtilizationBuckling;  // bar
    Array<double, 1> BucklingMomentFactor, BucklingDeltaN; // bar, at the largest eta,y
    double MaxUtilizationBucklingAll = 0;

    // --- Maximum utilization
    Array<double, 2> MaxUtilizationPerPoint; // bar, point
    Array<double, 1> MaxUtilizationBar;      // bar
    Array<float, 1> MaxUtilizationBarX;      // bar
    float MaxUtilizationAll = 0;

    // --- Reinforced-concrete bending
    Array<double, 2> ReinforcementBottom, ReinforcementTop, ReinforcementRatio; // bar, point
    Array<double, 1> MaxReinforcementBottom, MaxReinforcementBottomX, MaxReinforcementTop, MaxReinforcementTopX; // bar
    Array<double, 2> ReinforcementBottomSummary, ReinforcementTopSummary; // bar, column 1..4
    Array<float, 1> MaxReinforcementRatio;                                // bar
    Array<Flag, 1> ReinforcementRatioExceeded;                            // bar
    Array<Flag, 1> ConcreteBendingDesigned;                               // bar
    double MaxReinforcementAll = 0;

    // --- Reinforced-concrete shear
    Array<float, 2> ShearReinforcement, ShearResistanceVRdct, ShearResistanceVRdmax, ShearStrutAngle,
        ShearStrutAngleCot;                       // bar, point
    Array<Flag, 2> ShearCapacityExceeded;         // bar, point
    Array<float, 2> ShearReinforcementEnds, ShearResistanceVRdctEnds, ShearResistanceVRdmaxEnds, ShearStrutAngleEnds,
        ShearStrutAngleCotEnds;                   // bar, end 1..2
    Array<Flag, 2> ShearCapacityExceededEnds;     // bar, end 1..2
    Array<double, 1> MaxShearReinforcement;       // bar
    Array<float, 1> MaxShearReinforcementX;       // bar
    float MaxShearReinforcementAll = 0;

    // --- Checks that could not be made, per bar (shown as kNotCheckable)
    Array<Flag, 1> StressNotCheckable, ShearNotCheckable, BucklingNotCheckable; // bar
    // eta Sigma,V of a steel bar: with StressNotCheckable, and where a shear
    // stress without a value could decide whether the check is waived.
    Array<Flag, 1> EquivalentNotCheckable; // bar
    // The buckling check about y or about z alone; either sets the bar's flag.
    Array<Flag, 1> BucklingNotCheckableY, BucklingNotCheckableZ; // bar
    // Steel bars whose section lacks a plastic resistance the e-p check needs:
    // the interaction, and the one ratio whose resistance is missing.
    Array<Flag, 1> PlasticNotCheckable;                               // bar
    Array<Flag, 1> NplNotCheckable, MplNotCheckable, VplNotCheckable; // bar
    // Rectangular concrete bars whose bending could not be designed: no
    // combination to design, or a point that needs a refused design table
    // or a section value not above 0.
    Array<Flag, 1> ConcreteNotCheckable; // bar
    // The same where it holds at the bar's start or end point: those govern
    // the values shown for that end.
    Array<Flag, 2> ConcreteNotCheckableEnds; // bar, end 1..2
    // Rectangular concrete bars whose shear could not be designed: no
    // combination, or a point without width or effective depth.
    Array<Flag, 1> ConcreteShearNotCheckable; // bar
    Array<Flag, 2> ConcreteShearNotCheckableEnds; // bar, end 1..2

    // --- Design section values: slot 1..20, point 0..300, bar
    DesignSectionTable DesignSectionValues;

    // --- Buckling data, bar
    Array<double, 1> BucklingLengthY, BucklingLengthZ, BucklingSlendernessY;
    Array<float, 1> BucklingSlendernessZ;
    Array<double, 1> ReferenceSlenderness, RelativeSlendernessY, RelativeSlendernessZ, BucklingReductionY,
        BucklingReductionZ;
    Int16 BucklingBarCount = 0;
    double TimberBucklingBarCount = 0;
    Int16 SteelBucklingBarCount = 0;

    // --- Timber strengths [N/mm²], bar
    Array<double, 1> TimberBendingStrength, TimberTensionStrength, TimberCompressionStrength, TimberShearStrength;
    Array<float, 1> TimberElasticModulus;

    // --- kmod per combination 1..LfkCount
    Array<float, 1> LfkKmod;

    // --- Characteristic values per section for the printout: section, column 1..23
    Array<Cell, 2> SectionCharacteristicValues;

    // Steel bars by method, counted by each design run before its checks.
    Int16 SteelElasticBarCount = 0;
    Int16 SteelPlasticBarCount = 0;

    // Bytes the tables hold.
    std::size_t byteSize() const;
};

// Dimensions and clears the result tables for the model's BarCount: every
// number 0, every flag cleared, every governing combination number 1.
void AllocateDesignArrays(const Model& m, DesignState& d);

// Marks the buckling check of a bar unmade about y, about z or both.
void MarkBucklingNotCheckable(DesignState& d, int bar, bool aboutY, bool aboutZ);

} // namespace planeframe
