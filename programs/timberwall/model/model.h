#pragma once

// The input of one timber-frame wall panel, the built-in tables that name
// its codes, and the values derived from the input for the calculation.

#include "families/timber/core/layer_fasteners.h"
#include "families/timber/core/material_values.h"
#include "families/timber/core/fastener_capacity.h"

#include "common/core/array.h"
#include "common/core/value_cell.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace timberwall {

inline constexpr int MaxRemarkLines = 200;
inline constexpr int MaxMessages = 300;
inline constexpr int MaterialCodes = 13;
inline constexpr int FastenerTypes = 8;
inline constexpr int AnchorTypes = 13;
// The per-rib tables hold ribs 1 to 200 (entry 0 unused).
inline constexpr int MaxRibs = 200;

// The fastener fields of both layers come from timber::LayerFasteners.
struct Model : timber::LayerFasteners {
    // The values of a new wall.
    Model();

    // --- remarks of the position ---
    common::Array<QString, 1> PreliminaryRemarkLines;
    common::Array<QString, 1> RemarkLines;
    std::int16_t RemarkLineCount = 0;
    QString PrintPicturePath;

    // --- wall geometry (main window) ---
    double WallLength = 5.0;      // [m]
    double WallHeight = 2.5;      // [m]
    double WallRibSpacing = 625;  // [mm]

    // --- ribs [mm] ---
    double EdgeRibWidth = 80;
    double EdgeRibHeight = 160;
    double InnerRibWidth = 80;
    double InnerRibHeight = 160;
    double HeadBottomRibHeight = 60;
    bool BottomRibOverhangLeft = false;
    bool BottomRibOverhangRight = false;
    std::int16_t RibMaterial = 2;
    // Printed and shown only, so it keeps whatever the file gave: a
    // fraction, a text or a word.
    common::Cell RibServiceClass = common::Cell(1);

    // --- sheathing ---
    bool SingleSheathing = false;
    // A variant: a fraction, a text or a word stands as read; a text that is
    // no number names no board.
    common::Cell Sheathing1Material = common::Cell(1);
    std::int16_t Sheathing2Material = 1;
    // A variant: a fraction, a text or a word stands as read; only the user
    // board material (code 13) looks a board up with it.
    common::Cell Sheathing1BoardIndex = common::Cell(1);

    std::int16_t Sheathing2BoardIndex = 1;
    double Sheathing1Thickness = 15; // [mm]
    float Sheathing2Thickness = 15;  // [mm]
    double Sheathing1PanelWidth = 1250; // [mm]
    double Sheathing2PanelWidth = 1250; // [mm]
    // Kept as the file or the dialog gave it; the uses test it apart (not 0, or -1).
    common::Cell Sheathing1HorizontalJoint = common::Cell(false);
    bool Sheathing2HorizontalJoint = false;
    // A variant: a text that is no number is no class, and the layer gets
    // no kmod.
    common::Cell Sheathing1ServiceClass = common::Cell(1);
    std::int16_t Sheathing2ServiceClass = 1;

    // --- anchoring ---
    bool AnchoringCheckOn = false;
    std::int16_t AnchorType = 1;
    QString AnchorName;
    std::int16_t AnchorCount = 1;
    std::int16_t AnchorNailSize = 1;
    std::int16_t AnchorNailCount = 16;
    std::int16_t AnchorNailingMode = 1;
    double AnchorCapacity = 12;      // Rd [kN]
    float AnchorStiffness = 100000;  // [kN/mm]

    // --- loads ---
    std::int16_t PanelLoadingKind = 1;
    float RackingLoad = 3;      // [kN]
    double PointLoadG = 0;      // [kN]
    float PointLoadQ = 0;       // [kN]
    double LineLoadG = 0;       // [kN/m]
    float LineLoadQ = 0;        // [kN/m]
    bool WindAcrossPresent = false;
    float WindAcrossLoad = 0;   // [kN/m²]
    float WallSelfWeightLoad = 0.35f; // [kN/m]
    std::int16_t LoadDurationClass = 4;

    // --- design options ---
    std::int16_t FastenerMethod = 2;
    bool RdIncrease20 = false;
    bool RopeEffect = false;
    std::int16_t StapleAngleClass = 1;
    double StapleAngle = 30;
    std::int16_t VerticalLoadDistribution = 1;
    std::int16_t TieDownForceMethod = 2;

    // --- file state ---
    std::int16_t DataSaved = 0;

    // --- derived for the calculation (not stored) ---
    double Sheathing1ThicknessValue = 15;
    double Sheathing2ThicknessValue = 15;
    double Sheathing1UnitWeight = 6.0; // [kN/m³]
    double Sheathing2UnitWeight = 6.0;
    double EdgeRibArea = 0;            // [cm²]
    double EdgeRibSillAreaLeft = 0;    // [cm²]
    double EdgeRibSillAreaRight = 0;   // [cm²]
    double EdgeRibSectionModulusZ = 0; // [cm³]
    double EdgeRibSectionModulusY = 0; // [cm³]
    double InnerRibArea = 0;           // [cm²]
    double InnerRibBearingArea = 0;    // [cm²]
    double InnerRibSectionModulusZ = 0; // [cm³]
    double InnerRibSectionModulusY = 0; // [cm³]
    float RibCount = 0;
    double RibSpacingRemainder = 0;     // [mm]
    double SheathingSectionModulus = 0; // [mm³/m]
    double InsulationThickness = 0;     // [cm]
    double RibsSelfWeight = 0, Sheathing1SelfWeight = 0, Sheathing2SelfWeight = 0, InsulationSelfWeight = 0,
           WallSelfWeightTotal = 0; // [kN]

    // --- design loads; with the split of the vertical loads the four
    // vertical ones hold the ribs' part after a calculation ---
    double DesignRackingLoad = 0;    // [kN]
    double DesignPointLoadG = 0;     // [kN]
    double DesignPointLoadQ = 0;     // [kN]
    double DesignLineLoadG = 0;      // [kN/m]
    double DesignLineLoadQ = 0;      // [kN/m]
    double DesignWindAcrossLoad = 0; // [kN/m²]
    // The full vertical design loads, kept so that every run of the split
    // forms the ribs' part from them.
    double FullDesignPointLoadG = 0, FullDesignPointLoadQ = 0; // [kN]
    double FullDesignLineLoadG = 0, FullDesignLineLoadQ = 0;   // [kN/m]

    // --- results of the last calculation ---
    // kmod, rib timber and board values.
    timber::MaterialValues Materials;
    // What the capacity routine of each sheathing left ([0] sheathing 1).
    std::array<timber::FastenerResult, 2> FastenerResults;
    double FastenerRd1 = 0, FastenerRd2 = 0; // [N]
    double Fastener1ThicknessFactor = 1, Fastener1PenetrationFactor = 1;
    double Fastener2ThicknessFactor = 1, Fastener2PenetrationFactor = 1;

    // Shear capacities [N/mm].
    double ShearFactorKv1 = 0, ShearFactorKv2 = 0;
    double Sheathing1FastenerShearCapacity = 0, Sheathing2FastenerShearCapacity = 0;
    double Sheathing1PanelShearCapacity = 0, Sheathing2PanelShearCapacity = 0;
    float Sheathing1SlendernessShearCapacity = 0, Sheathing2SlendernessShearCapacity = 0;
    double ShearCapacity0Sheathing1 = 0, ShearCapacity0Sheathing2 = 0, ShearCapacity0 = 0;
    // Whether the last CalcShearCapacity0 took 5/6 of a jointed sheathing.
    bool Sheathing1JointReduced = false, Sheathing2JointReduced = false;
    double Sheathing1FastenerCapacity90 = 0, Sheathing2FastenerCapacity90 = 0;
    double Sheathing1PanelCapacity90 = 0, Sheathing2PanelCapacity90 = 0;
    float Sheathing1SlendernessCapacity90 = 0, Sheathing2SlendernessCapacity90 = 0;
    double ShearCapacity90Sheathing1 = 0, ShearCapacity90Sheathing2 = 0, ShearCapacity90 = 0;

    // Panel actions.
    double ShearFlow0 = 0, ShearFlow90 = 0; // [N/mm]
    double RackingTensionForce = 0;         // Fr [kN]
    common::Array<double, 1> RibWindLineLoad{common::Bounds{0, MaxRibs}};         // [kN/m]
    common::Array<double, 1> RibWindMoment{common::Bounds{0, MaxRibs}};           // [kNm]
    common::Array<double, 1> RibFastenerPullOutForce{common::Bounds{0, MaxRibs}}; // [N]
    common::Array<double, 1> RibCompressionPermanent{common::Bounds{0, MaxRibs}}; // [kN]
    common::Array<double, 1> RibCompressionVariable{common::Bounds{0, MaxRibs}};  // [kN]
    common::Array<double, 1> RibSillCompressionForce{common::Bounds{0, MaxRibs}}; // [kN]
    common::Array<double, 1> RibTensionForce{common::Bounds{0, MaxRibs}};         // [kN]
    double SheathingWindMoment = 0; // [kNm/m]
    double SheathingWindStress = 0; // [N/mm²]

    // Vertical-load split.
    double FastenerCount1 = 0, FastenerCount2 = 0;
    double RibVerticalShare = 0, SheathingVerticalShare = 0;
    double BoardEdgeDistance1 = 0, BoardEdgeDistance2 = 0; // [mm]
    double RibEndDistance1 = 0, RibEndDistance2 = 0;       // [mm]
    common::Array<double, 1> RibVerticalResistance{common::Bounds{0, MaxRibs}}; // [N]
    double RibsVerticalResistance = 0, SheathingVerticalResistance = 0;        // [N]

    // Checks of shear, sill, stability and tension.
    double ShearUtilisation0 = 0, ShearUtilisation90 = 0, ShearUtilisationCombined = 0;
    double ReducedShearCapacity0 = 0, ReducedShearCapacity90 = 0;
    double SillKc90 = 0, RibKc = 0;
    double RibRadiusOfGyration = 0, RibSlenderness = 0, RibRelativeSlenderness = 0, RibBucklingK = 0;
    double EdgeRibKcrit = 0, InnerRibKcrit = 0;
    double EdgeRibRelativeSlendernessM = 0, InnerRibRelativeSlendernessM = 0;
    common::Array<double, 1> RibSillStress{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibSillUtilisation{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibCompressionStress{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibBendingStress{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibCompressionUtilisation{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibBendingUtilisation{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibStabilityUtilisation{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibTensionStress{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> RibTensionUtilisation{common::Bounds{0, MaxRibs}};

    // Withdrawal capacity of one sheathing-1 fastener (own set, apart from
    // the rope-effect values of the capacity routines).
    double EffectiveLength1 = 0, WithdrawalParameter1 = 0, HeadPullThroughParameter1 = 0; // [mm, N/mm²]
    double WithdrawalRk1 = 0, WithdrawalRd1 = 0;                                          // [N]

    // Sheathing bending, withdrawal, tie-down and anchors.
    double SheathingBendingUtilisation = 0;
    // The withdrawal force per fastener the check used [N] (halved with two rows).
    common::Array<double, 1> FastenerWithdrawalForce{common::Bounds{0, MaxRibs}};
    common::Array<double, 1> FastenerWithdrawalUtilisation{common::Bounds{0, MaxRibs}};
    double TieDownForce = 0, StabilisingForce = 0;                  // [kN]
    double TieDownRackingTension = 0;                               // Ft as the tie-down used it [kN]
    common::Array<double, 1> CumulativeStabilisingMoment{common::Bounds{0, MaxRibs}}; // [kNm]
    common::Array<double, 1> CumulativeOverturningMoment{common::Bounds{0, MaxRibs}}; // [kNm]
    double StabilisingMoment = 0, OverturningMoment = 0;                              // [kNm]
    float AnchorBoltForce = 0;                                                        // [kN]

    // Horizontal deflection [mm].
    double ConnectionDensity1 = 0, ConnectionDensity2 = 0;
    double FastenerSlipModulus1 = 0, FastenerSlipModulus2 = 0;
    double FastenerSlipModulusUltimate1 = 0, FastenerSlipModulusUltimate2 = 0, AnchorStiffnessUltimate = 0;
    double VerticalPanelEdges1 = 0, VerticalPanelEdges2 = 0, HorizontalPanelEdges1 = 0, HorizontalPanelEdges2 = 0;
    std::array<double, 5> DeflectionComponentsService{}, DeflectionComponentsUltimate{};
    double DeflectionService = 0, DeflectionLimitService = 0, DeflectionUltimate = 0, DeflectionLimitUltimate = 0;

    // Summary.
    float MaxStabilityUtilisation = 0, MaxSillUtilisation = 0, MaxTensionUtilisation = 0,
          MaxWithdrawalUtilisation = 0;
    float MaxRibWindMoment = 0, MaxRibSillCompressionForce = 0, MaxRibCompressionForce = 0, MaxRibTensionForce = 0,
          MaxFastenerPullOutForce = 0;
    bool AllChecksPassed = false;
};

// Every input value to the start value of a new wall (the remarks emptied,
// the unit weights back to 6.0); the file state stays.
void applyNewWallValues(Model& m);

// --- built-in tables: a position from 1 is the code the model stores ---
const QStringList& TimberGradeNames();       // 1..20, 13 filled
const QStringList& SheathingMaterialNames(); // 1..20, 13 filled
const QStringList& FastenerTypeNames();      // 1..10, 8 filled
const QStringList& AnchorNames();            // 1..13
struct SheathingNail {
    QString size;
    double d, l, dk; // [mm]
};
const std::array<SheathingNail, 31>& SheathingNailTable();
// An entry by its code, "" outside the table.
QString tableEntry(const QStringList& table, int code);

// Unit weight of a sheathing board [kN/m³] by material code; code 13 takes
// the user board's value. The table is worded in ranges, so a code with a
// fraction inside 3 to 7 weighs 9,0.
double sheathingUnitWeight(double materialCode, double userBoardUnitWeight);

// The board code a variant holds: a fraction matches none of the codes the
// material steps test and gives 0, which names no board.
int boardCodeOf(double code);

// The entry of a list a variant names as subscript: rounded half to even,
// as a whole-number conversion takes it.
int listEntryOf(double v);

// The number a variant board number holds; none for a text that is no
// number, which names no board.
std::optional<double> boardNumberOf(const common::Cell& c);

// A service class held in a variant: 1 is NKL 1, any other value NKL 2.
inline int serviceClassOf(double v) { return v == 1 ? 1 : 2; }

// The same for a class that may be a text: 0 for a text that is no number,
// which cannot be compared with 1.
int serviceClassOf(const common::Cell& c);

// Whether a variant joint flag holds a jointed layer (any number but 0);
// none for a text that is no number, which no printed line can name.
std::optional<bool> jointOf(const common::Cell& c);

// The code a variant board code holds; a text that is no number gives 0,
// a code that names no board.
double materialCodeOf(const common::Cell& c);

} // namespace timberwall
