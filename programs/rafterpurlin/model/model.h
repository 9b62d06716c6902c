#pragma once

#include "programs/rafterpurlin/model/combination_results.h"
#include "programs/rafterpurlin/model/deflection_results.h"
#include "programs/rafterpurlin/model/design_results.h"
#include "programs/rafterpurlin/model/hinge_joint_results.h"
#include "programs/rafterpurlin/model/support_force_results.h"

#include "common/core/array.h"
#include "families/roof/core/dead_snow_loads.h"
#include "families/roof/core/frame_solver.h"
#include "common/core/place_list.h"
#include "common/core/remarks.h"
#include "common/core/snow_wind_defaults.h"
#include "common/core/text_records.h"
#include "common/core/user_materials.h"
#include "common/core/value_cell.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace rafterpurlin {

// The purlin is built on the roof programs' frame solver, loads and rules.
using namespace roof;

using Int16 = std::int16_t;

inline constexpr int kMaxSpans = 20;
inline constexpr int kMaxHinges = 20;
// The remark lines a position without remarks has room for.
inline constexpr int kEmptyRemarkLines = 200;
// Supports of a new position and after loading a file.
inline constexpr int kNewSupportSlots = 25;
inline constexpr int kLoadedSupportSlots = 50;
inline constexpr float kDefaultSupportWidth = 12;
inline constexpr int kLoadCaseCount = 13;
inline constexpr int kNailSizeCount = 27;

// The limits of the input boxes, for what is typed; a value read from a data
// file is taken beyond them.
inline constexpr common::BoxRange kCantileverBox{common::kAnyNumber.min, 5};
inline constexpr common::BoxRange kRoofPitchBox{common::kAnyNumber.min, 89};
inline constexpr common::BoxRange kStrengthBox{0.1, 1000}; // fm,k, fv,k, fc,90,k, ft,90,k, fc,0,k, gamma,M
inline constexpr common::BoxRange kStiffnessBox{0.1, 100000}; // E0,mean
inline constexpr common::BoxRange kBuildingDepthBox{1, 100};
inline constexpr common::BoxRange kSectionWidthBox{1, 200};
inline constexpr common::BoxRange kSectionHeightBox{1, 500};
inline constexpr common::BoxRange kInfluenceWidthBox{5, 3000};
inline constexpr common::BoxRange kRoofLoadBox{0, 20}; // roofing, roof finish, sk and q
inline constexpr common::BoxRange kEavesOverhangBox{0, 10};
inline constexpr common::BoxRange kTimberUnitWeightBox{0, 50};
inline constexpr common::BoxRange kBuildingHeightBox{1, 100};
inline constexpr common::BoxRange kUnderwindCpeBox{-10, 10};
inline constexpr common::BoxRange kParapetHeightBox{0, 10};
inline constexpr common::BoxRange kDeadLoadReductionBox{0, 10};
inline constexpr common::BoxRange kSnowIncreaseBox{0.1, 50};
inline constexpr common::BoxRange kConstantWindBox{-10, 10};
inline constexpr common::BoxRange kAxialForceBox{0, 1000};
inline constexpr common::BoxRange kBucklingFactorBox{0.2, 10};
inline constexpr common::BoxRange kHalvingJointLengthBox{5, 50};
inline constexpr common::BoxRange kWasherDiameterBox{30, 400};
inline constexpr common::BoxRange kNailCountBox{2, 100};
// Two hinges closer than this are one joint (m).
inline constexpr double kMinHingeDistance = 0.10;
// Below this pitch (°) the roof is flat.
inline constexpr double kFlatRoofPitch = 5.0;

// The defaults for new positions of "Standard.dat".
using PositionDefaults = common::SnowWindDefaults;

using common::PlaceRecord;

// Every input value of one purlin position (flags hold -1 or 0).
struct Position {
    // Geometry and section.
    Int16 SpanCount = 2;
    common::Array<double, 1> SpanLength{common::Bounds{1, kMaxSpans}};
    common::Array<float, 1> SupportWidth{common::Bounds{1, kNewSupportSlots}};
    double CantileverLeft = 0;
    float CantileverRight = 0;
    double RoofPitch = 10;
    double InfluenceWidth = 300;
    float BuildingDepth = 10;
    float SectionWidth = 8;
    float SectionHeight = 16;
    Int16 HeldInY = 0;
    Int16 EdgePurlin = 0;
    Int16 HighEaves = 2;
    Int16 HingeCount = 0;
    common::Array<double, 1> HingePosition{common::Bounds{1, kMaxHinges}};

    // Material.
    Int16 MaterialIndex = 6;
    Int16 UserMaterialIndex = 1;
    double Fmk = 24;
    double Fvk = 2.0;
    double Fc90k = 2.5;
    double Ft90k = 0.4;
    double Fc0k = 21;
    double E0Mean = 11000;
    double GMean = 0;
    float GammaM = 1.3f;

    // Loads and roof.
    double RoofingLoad = 0.55;
    double RoofFinishLoad = 0.3;
    float TimberUnitWeight = 6;
    double DeadLoadReduction = 0.8;
    float SnowLoadSk = 0.89f;
    float SnowIncreaseFactor = 1;
    bool SnowOverhangOn = true;
    bool SnowGuardOn = false;
    bool NorthLowlandSnow = false;
    Int16 SnowZone = 3;
    Int16 SiteAltitude = 300;
    QString PlaceName;
    float VelocityPressure = 0.5f;
    float ReferenceVelocityPressure = 0.32f;
    Int16 WindZone = 1;
    Int16 TerrainCategory = 1;
    float BuildingHeight = 8;
    Int16 RoofForm = 1;
    bool PositiveCpeOn = true;
    bool UnderwindOn = false;
    bool Underwind90On = false;
    bool GableUnderwindOn = true;
    double UnderwindCpe1 = -1;
    float UnderwindCpe10 = -0.8f;
    float EavesOverhangExtra = 1;
    bool UpliftCheckOn = false;
    bool PointLoadOn = true;
    Int16 PointLoadDuration = 2;
    Int16 ConstantWindOn = 0;
    float ConstantWindPressure = 0;
    float ParapetHeight = 0;
    Int16 FlatRoofArea = 1;
    Int16 FlatRoofPositiveCpe = 0;
    Int16 WindAreasFromBuildingEdge = 1;
    Int16 ImposedLoadCategory = 1;

    // Design parameters.
    Int16 ServiceClass = 1;
    Int16 DeflLimitQInst = 3;
    Int16 DeflLimitNetFin = 2;
    Int16 DeflLimitFin = 2; // not in the data file
    bool CantileverPositiveOnly = true;
    bool CantileverDoubleLimit = true;
    bool KdefWetIncrease = false;
    bool GlulamFmIncrease = true;
    bool KertoFmReduction = true;
    bool ShearAtDistanceH = true;
    bool ShearIncrease = false;
    bool BearingOverhang = true;
    double Kc90 = 1;

    // Longitudinal compression.
    float AxialForceNd = 0;
    QString AxialForceSource;
    double BucklingFactorY = 1;
    float BucklingFactorZ = 1;
    Int16 AxialCheckMode = 1;
    Int16 BucklingField = 1;

    // Hinge joints.
    Int16 HingeJointType = 1;
    double HalvingJointLength = 10;
    Int16 CrackBoltOn = 0;
    Int16 CrackBoltSizeStraight = 4;
    Int16 CrackBoltSizeHooked = 4;
    Int16 BoltSizeStraight = 4;
    Int16 BoltSizeHooked = 4;
    Int16 BoltCountStraight = 1;
    Int16 BoltCountHooked = 1;
    double WasherDiameterStraight = 30;
    float WasherDiameterHooked = 30;
    Int16 NailSizeStraight = 22;
    Int16 NailSizeHooked = 22;
    double NailCountStraight = 5;
    Int16 NailCountHooked = 5;
    bool NailsPredrilledStraight = false;
    Int16 NailsPredrilledHooked = 0;

    // Kept only for the file's layout.
    float ReservedValue = 1;
    Int16 ReservedFlag = 1;

    Position();
};

// What the calculation stages leave for the result labels.
struct Results {
    // Uncut; the labels cut them to the digits they show, all but the
    // buckling value, which they round.
    double EtaBending = 0;
    double EtaShear = 0;
    double EtaBearing = 0;
    double EtaDeflection = 0;
    double EtaCompression = 0;
    // False when a check could not be made (a zero section value, no
    // strength): its label says so instead of showing η = 0.
    bool BendingPossible = true;
    bool ShearPossible = true;
    bool BearingPossible = true;
    bool DeflectionPossible = true;
    bool CompressionPossible = true;
    Int16 GoverningCombination = 0;
    common::Array<QString, 1> CombinationNames{common::Bounds{1, 20}};
    double MaxBendingStress = 0;
    double MaxShearStressZ = 0;
    float MaxShearStress = 0;
    double MaxDesignMomentY = 0;
    double MaxDesignMomentZ = 0;
    float MaxDesignShearZ = 0;
    double MaxDesignShearY = 0;
    bool AccidentalGoverns = false;
    Int16 ShearAccidentalGoverns = 0;
    float MaxDeflectionField = 0;
    float MaxDeflectionCantilever = 0;
};

// The program-wide data of rafterpurlin: one instance for the whole run.
struct Model {
    Position in;
    Results res;
    PositionDefaults defaults;
    common::UserMaterialTable userMaterials;
    common::PositionRemarks remarks;
    // The places of "D.dat", then the UserPlaceCount of "DUser.dat".
    std::vector<PlaceRecord> PlaceList;
    int UserPlaceCount = 0;
    // Record 1 and 2 of the data file.
    common::Cell ProjectName;
    QString PositionNumber = QStringLiteral("1");
    QString ProjectDate;
    QString PositionText;

    // Derived each time the inputs are read.
    bool FlatRoof = false;
    double TotalLength = 0;
    double DensityRhoK = 0;
    Int16 AltitudeWindIncrease = 0;
    // The site dialog's record (1..) and the snow rule's last sk.
    int SiteIndex = 1;
    float ComputedSnowLoadSk = 0;
    // Whether the entered sk and q differ from their rules.
    Int16 SnowLoadFreelyChosen = 0;
    bool VelocityPressureFreelyChosen = false;
    // The loads stage: cpe tables, picked cpe, loads per metre of purlin.
    CpeTables cpeTables;
    PickedCpe cpe;
    RoofLoadResults roofLoads;
    // The material values the main window does not show.
    Int16 SectionCount = 1;
    double E005 = 0;
    double StiffnessModulus = 0;
    // Per span: a hinge lies strictly inside it (only for the buckling field).
    common::Array<Int16, 1> FieldHasHinge; // -1 true
    // The beam model, the loads of the thirteen load cases and their results.
    BeamModel beam;
    LoadStore loads;
    bool FieldPointLoadOn = false;
    Int16 CantileverPointLoadOn = 0;
    FrameResults results;
    // The combinations, support forces and timber checks.
    CombinationResults comb;
    SupportForceResults supports;
    DesignResults design;
    DeflectionResults deflection;
    HingeJointResults hinges;

    // The results belong to the inputs; the design too.
    bool AnalysisValid = false;
    bool DesignValid = false;
    Int16 SystemUnstable = 0;
};

// Resets every input to its value for a new position; PlaceName and
// CrackBoltOn keep theirs, the snow, wind and site values and the lowland
// snow come from the defaults.
void setNewPosition(Model& m);

// The titles of the thirteen load cases (1-based).
QString loadCaseName(int number);
// " d = 10 mm " ... " d = 24 mm " (1-based).
QString boltSizeName(int number);
// Nail size 1 to 27: diameter in 1/10 mm and length in mm; {0, 0} outside.
std::array<float, 2> nailSize(int number);

// The total length of the purlin: all spans and both cantilevers (m).
double totalLength(const Position& p);

} // namespace rafterpurlin
