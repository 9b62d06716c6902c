#pragma once

#include "common/core/array.h"
#include "common/core/place_list.h"
#include "common/core/remarks.h"
#include "families/roof/core/site_values.h"
#include "common/core/snow_wind_defaults.h"
#include "common/core/text_records.h"
#include "common/core/user_materials.h"
#include "common/core/value_cell.h"
#include "programs/contrafter/model/design_results.h"
#include "programs/contrafter/model/load_values.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace contrafter {

using Int16 = std::int16_t;

inline constexpr int kMaxSpans = 10;
// Room of the span lengths in a new position.
inline constexpr int kSpanSlots = 20;
inline constexpr int kSupportSlots = 20;
inline constexpr int kMaxAdditionalLoads = 50;
inline constexpr int kAdditionalLoadValues = 8;
// Field codes of the two cantilevers in an additional-load row.
inline constexpr int kLeftCantileverCode = 99;
inline constexpr int kRightCantileverCode = 100;
// The remark lines a position without remarks has room for.
inline constexpr int kEmptyRemarkLines = 200;

// A switch that holds a text that is no number: a printout statement that
// tests it cannot be carried out.
inline bool switchTestFails(const common::Cell& c)
{
    double v = 0;
    return c.isText() && !c.toNumber(v);
}

// A switch tested for True itself: -1, held as a number, a truth word or a
// text that spells it. 1 or 2 count as set, where a step asks for that,
// but are not True.
inline bool switchIsTrue(const common::Cell& c)
{
    double v = 0;
    return c.toNumber(v) && v == -1;
}

// Whether a switch, or a value held as read, differs from its earlier
// value, for a change count: a
// comparison with a text that is no number cannot be made and counts as one.
inline bool switchDiffers(const common::Cell& before, const common::Cell& now)
{
    return switchTestFails(before) || switchTestFails(now) || before.num() != now.num();
}

// The number a value holds, for a step that computes with it; false for a
// text that is no number, where the step cannot be carried out.
inline bool heldNumber(const common::Cell& c, double& v)
{
    return c.toNumber(v);
}

// The limits of the input boxes: they bind what is typed, not what a data
// file holds.
inline constexpr double kNoLowerLimit = common::kAnyNumber.min;
inline constexpr common::BoxRange kCantileverBox{kNoLowerLimit, 5};
inline constexpr common::BoxRange kRoofPitchBox{kNoLowerLimit, 89};
inline constexpr common::BoxRange kSpanCountBox{1, kMaxSpans};
inline constexpr common::BoxRange kClawDepthBox{kNoLowerLimit, 100};
inline constexpr common::BoxRange kStrengthBox{0.1, 1000}; // fm,k, ft,0,k, fc,0,k, gamma,M, the purlin's fc,90,k
inline constexpr common::BoxRange kStiffnessBox{0.1, 100000}; // E0,mean, G,mean
inline constexpr common::BoxRange kBuildingLengthBox{1, 100};
inline constexpr common::BoxRange kSectionWidthBox{1, 200};
inline constexpr common::BoxRange kSectionHeightBox{1, 500};
inline constexpr common::BoxRange kSectionCountBox{1, 5};
inline constexpr common::BoxRange kRafterSpacingBox{5, 3000};
inline constexpr common::BoxRange kDeadLoadBox{kNoLowerLimit, 20}; // the dead loads, sk and q
inline constexpr common::BoxRange kBuildingHeightBox{1, 100};
inline constexpr common::BoxRange kUnderwindCpeBox{-10, 10};
inline constexpr common::BoxRange kDeadLoadReductionBox{kNoLowerLimit, 10};
inline constexpr common::BoxRange kEdgeRafterSpacingBox{10, 500};
inline constexpr common::BoxRange kParapetHeightBox{kNoLowerLimit, 10};
inline constexpr common::BoxRange kConstantWindBox{-10, 10};
inline constexpr common::BoxRange kStepHeightBox{0.1, 100};
inline constexpr common::BoxRange kAdjacentWidthBox{0.1, 50};
inline constexpr common::BoxRange kAdjacentPitchBox{kNoLowerLimit, 89};
inline constexpr common::BoxRange kLateralBucklingLengthBox{kNoLowerLimit, 200};
inline constexpr common::BoxRange kLoadValueBox{-100, 100}; // the additional loads' Q, the partial loads
inline constexpr common::BoxRange kLoadDistanceBox{0, 20};
// A may lie before the eaves end: the load cases take only the part on the
// rafter.
inline constexpr common::BoxRange kPartialLoadStartBox{kNoLowerLimit, 100};
inline constexpr common::BoxRange kPartialLoadLengthBox{0.1, 100};
inline constexpr int kLoadCaseCount = 14;
// Result points of a member: 0 to 300.
inline constexpr int kResultPoints = 300;
// Below this pitch (°) the roof is flat.
inline constexpr double kFlatRoofPitch = 5.0;
// The purlin width of a new position (cm).
inline constexpr float kDefaultPurlinWidth = 10;

// Every input value of one rafter position (yes/no values as bool).
struct Position {
    // Geometry and section.
    Int16 SpanCount = 2;
    common::Array<float, 1> SpanLength{common::Bounds{1, kSpanSlots}};
    common::Array<Int16, 1> HorizontalSupport{common::Bounds{1, kSupportSlots}};
    double CantileverLeft = 0.8;
    float CantileverRight = 0;
    double RoofPitch = 35;
    double InfluenceWidth = 67;
    common::Cell EdgeRafterSpacing = common::Cell(67.0);
    float ClawDepth = 3;
    // A file may hold a fraction; the box shows and passes on a whole number.
    double SectionCount = 1;
    float SectionWidth = 8;
    float SectionHeight = 16;
    float BuildingLength = 10;

    // Material.
    Int16 MaterialIndex = 6;
    // As the file or the list gave it; a fraction picks the row it rounds
    // to (userMaterialRow). A text, kept from the file, names no row.
    common::Cell UserMaterialIndex = common::Cell(1.0);
    double Fmk = 24;
    double Fvk = 2;
    // fv,k where it holds no plain number: the file's value that no
    // material has replaced since (a text, a truth word, a quoted number,
    // nothing), or a user material's fv,k that is a text. Saving writes
    // it back as it stands; every check uses Fvk.
    std::optional<common::Cell> FvkHeld;
    double Fc0k = 21;
    double Ft0k = 14;
    double E0Mean = 11000;
    double GMean = 690;
    float GammaM = 1.3f;

    // Dead loads, snow and wind.
    double RoofingLoad = 0.55;
    double ConstructionLoad = 0.15;
    double RoofFinishLoad = 0.3;
    float RoofFinishLoadOther = 0;
    float SnowLoadSk = 0.89f;
    float VelocityPressure = 0.5f;
    float ReferenceVelocityPressure = 0.32f;
    Int16 WindZone = 1;
    Int16 TerrainCategory = 1;
    bool PositiveCpeOn = true;
    float BuildingHeight = 8;
    common::Cell UnderwindCpe1 = common::Cell(-1.0);
    float UnderwindCpe10 = -0.8f;
    float ParapetHeight = 0;
    common::Cell DeadLoadReduction = common::Cell(0.8);
    float SnowGuardPosition = 1;
    // These three, Underwind90On and GlulamFmIncrease keep what the file or
    // the dialog gave them, a text as well; every use takes any number but 0
    // as on, and a text that is no number as off.
    common::Cell UnderwindOn = common::Cell(true);
    common::Cell UpliftCheckOn = common::Cell(false);
    common::Cell PointLoadOn = common::Cell(true);
    bool SnowOverhangOn = true;
    bool SnowGuardOn = false;
    Int16 RoofForm = 1;
    Int16 ImposedLoadDuration = 2;
    Int16 SiteAltitude = 300;
    Int16 SnowZone = 3;
    bool ConstantWindOn = false;
    float ConstantWindPressure = 0;
    common::Cell Underwind90On = common::Cell(false);
    Int16 WindAreasFromBuildingEdge = 1;
    Int16 ImposedLoadCategory = 1;
    bool NorthLowlandSnow = false;
    bool GableUnderwindOn = true;
    bool WindExtraLoadsAllDirections = false;
    bool UpperCantileverUnderwind = false;
    QString PlaceName;

    // Snow at a roof step.
    bool SnowDriftOn = false;
    common::Cell StepHeight = common::Cell(2.0);
    common::Cell AdjacentWidth = common::Cell(6.0);
    Int16 StepType = 1;
    float AdjacentPitch = 20;
    Int16 HigherRoofPitchedToAnnex = 1;
    Int16 TroughFormation = 1;
    Int16 DriftLimitRule = 1;

    // Additional loads: rows 1..AdditionalLoadCount, values 1..8.
    Int16 AdditionalLoadCount = 0;
    common::Array<float, 2> AdditionalLoads{common::Bounds{1, kMaxAdditionalLoads},
        common::Bounds{1, kAdditionalLoadValues}};
    // Partial trapezoid loads: rows permanent, snow, wind, imposed; left and
    // right ordinate (kN/m).
    common::Array<float, 2> PartialLoadValues{common::Bounds{1, 4}, common::Bounds{1, 2}};
    float PartialLoadLength = 0.5f;
    common::Cell PartialLoadStart = common::Cell(0.0);

    // Design parameters.
    Int16 ServiceClass = 1;
    bool CantileverPositiveOnly = true;
    Int16 DeflLimitQInst = 3;
    Int16 DeflLimitNetFin = 2;
    Int16 DeflLimitFin = 2;
    common::Cell GlulamFmIncrease = common::Cell(true);
    bool KertoFmReduction = true;
    bool KdefWetIncrease = false;
    bool CantileverDoubleLimit = true;
    bool LateralBucklingCheckOn = false;
    float LateralBucklingLength = 1;
    bool FireDesignOn = false;
    Int16 FireResistanceClass = 1;
    float Kc90 = 1;
    bool BearingCheckOn = false;
    bool ClawCharReduction = false;
    float PurlinFc90k = 2.5f;
    Int16 BearingOverhang = 1;

    // Values of the position the file does not hold.
    bool SnowOverhangReduced = false;
    bool LeeUnderwindSuction = false;
    bool FinishOnRightCantilever = false;
    bool ShearIncrease = false;
    float PurlinWidth = kDefaultPurlinWidth;

    // Read and written back unchanged.
    Int16 ReservedFlagA = 1;
    Int16 ReservedFlagB = 1;
    common::Cell ReservedDriftValue;

    Position();
};

// Whether any of the partial loads' values is set.
inline bool hasPartialLoad(const Position& p)
{
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            if (p.PartialLoadValues(row, side) != 0)
                return true;
    return false;
}

// One member-load row of a load case.
struct MemberLoad {
    int member = 0;
    // 1 line load over the whole member, 2 point force, 3 point moment.
    int type = 0;
    // 1 horizontal, 2 vertical, 3 perpendicular to the member, 4 along it.
    Int16 direction = 0;
    double qxStart = 0, qxEnd = 0;
    double qzStart = 0, qzEnd = 0;
    double qnStart = 0;
    float qnEnd = 0;
    double x = 0;
    double pz = 0, px = 0, pLocal = 0;
    float moment = 0;
};

// The rows of load cases 1 to 14; a load case grows as its builders add rows.
struct LoadCaseTable {
    std::array<std::vector<MemberLoad>, kLoadCaseCount + 1> rows;
    std::array<int, kLoadCaseCount + 1> NodeLoadCount{};

    int LoadItemCount(int loadCase) const { return int(rows.at(std::size_t(loadCase)).size()); }
    std::vector<MemberLoad>& of(int loadCase) { return rows.at(std::size_t(loadCase)); }
    const std::vector<MemberLoad>& of(int loadCase) const { return rows.at(std::size_t(loadCase)); }
};

// The beam model of the rafter.
struct RafterModel {
    int NodeCount = 0;
    Int16 MemberCount = 0;
    common::Array<double, 1> NodeX;
    common::Array<float, 1> NodeZ;
    common::Array<int, 2> MemberTable;
    common::Array<Int16, 2> SupportFixity;
    int CrossSectionCount = 1;
    // E in kN/cm², A in cm², I in cm⁴.
    double SectionE = 0, SectionA = 0, SectionI = 0;
    common::Array<double, 1> MemberDx, MemberDz, MemberDxAbs, MemberDzAbs, MemberLength, MemberSin, MemberCos,
        MemberAngle;
};

// The result arrays of one calculation (member, point 0..300, load case).
struct ResultArrays {
    common::Array<double, 3> MemberEndForces;
    common::Array<float, 2> MemberPointX;
    common::Array<double, 3> MomentLeft, MomentRight, ShearLeft, ShearRight, NormalLeft;
    common::Array<float, 3> NormalRight;
    common::Array<double, 3> DisplacementXLine, DisplacementZLine, AxialDisplacementLine;
    common::Array<float, 3> DeflectionLine, RoofNormalDeflection;
    common::Array<double, 3> NodeDeformations;
    common::Array<float, 3> SupportReactions;
    common::Array<float, 2> LoadCaseMaxAbs;
};

// What the design stages leave for the result labels.
struct Results {
    double EtaBending = 0;
    // False when the field bending lacks a strength or a tilting modulus.
    bool FieldCheckPossible = true;
    double EtaBendingSupport = 0;
    double EtaDeflection = 0;
    // False when a limit choice gives no allowed deflection.
    bool DeflectionCheckPossible = true;
    double EtaBearing = 0;
    // False when the contact area under the claws could not be formed.
    bool BearingCheckPossible = true;
    // False when the claws leave no section at the supports.
    bool SupportCheckPossible = true;
    double EtaFire = 0;
    // False when a fire check could not be made, so EtaFire is no maximum.
    bool FireCheckPossible = true;
    Int16 FireBurnsThrough = 0;
    common::Array<QString, 1> CombinationNames{common::Bounds{1, 40}};
    Int16 GoverningCombinationField = 0;
    Int16 GoverningCombinationSupport = 0;
    double MaxBendingStressField = 0;
    double MaxBendingStressSupport = 0;
    double DesignMomentField = 0;
    double DesignNormalForceField = 0;
    double DesignMomentSupport = 0;
    double DesignNormalForceSupport = 0;
    bool AccidentalGovernsField = false;
    bool AccidentalGovernsSupport = false;
    double FinalDeflectionField = 0;
    double FinalDeflectionCantilever = 0;
    common::Array<double, 2> UpliftForces;
    double UpliftForceMax = 0;
    // Why the anchor forces could not be formed ("Gebäudehöhe < 0"), or
    // empty: the suction reactions of wind areas turned inside out.
    QString UpliftNotPossible;
};

// The program-wide data of contrafter: one instance for the whole run.
struct Model {
    Position in;
    Results res;
    common::SnowWindDefaults defaults;
    common::UserMaterialTable userMaterials;
    common::PositionRemarks remarks;
    std::vector<common::PlaceRecord> PlaceList;
    int UserPlaceCount = 0;
    // The site dialog's record (1..), the snow rule's last sk and the
    // altitude increase of the wind.
    int SiteIndex = 1;
    // The site dialog's search, cleared at start.
    roof::PlaceSearch placeSearch;
    float ComputedSnowLoadSk = 0;
    Int16 AltitudeWindIncrease = 0;
    // Set by the checks of sk and q: the entered value is not the site's.
    Int16 SnowLoadFreelyChosen = 0;
    bool VelocityPressureFreelyChosen = false;
    // Record 1 and 2 of the data file.
    common::Cell ProjectName;
    QString PositionNumber = QStringLiteral("1");
    QString ProjectDate;
    QString PositionText;

    // Derived each time the inputs are read.
    double E005 = 0;
    double G005 = 0;
    double StiffnessModulus = 0;
    double TotalLength = 0;
    bool FlatRoof = false;
    Int16 PartialLoadOn = 0;
    RafterModel rafter;
    LoadValues loadValues;
    LoadCaseTable loads;
    // Per load case 1..14 the first row from the additional-load grid.
    std::array<Int16, kLoadCaseCount + 1> FirstAdditionalItem{};
    bool PointLoadFieldCaseOn = false;
    Int16 PointLoadCantileverCaseOn = 0;
    ResultArrays results;
    DesignResults design;

    bool AnalysisValid = false;
    Int16 SystemUnstable = 0;
};

// Every input to its value for a new position; the snow, wind and site
// values come from the defaults of "Standard.dat".
void setNewPosition(Model& m);

// The title of load case 1 to 14 as the load graphic lists it.
QString loadCaseTitle(int loadCase);

// The built-in material of list entry index + 1 (1..28): fm,k, ft,0,k,
// fc,0,k, E0,mean, G,mean in N/mm².
struct MaterialValues {
    double fmk = 0, ft0k = 0, fc0k = 0, e0mean = 0, gmean = 0;
};
MaterialValues builtInMaterial(int materialIndex);
// The row of the user-material table that UserMaterialIndex names, rounded
// half to even as a table index is.
int userMaterialRow(const Position& p);
// A user-material index beyond 16 bits names no row (and no list entry).
inline bool userMaterialIndexFits(double index)
{
    return std::abs(index) <= 32768;
}
// A user material's values, a text that is no number (or every value of a
// material not in the table) keeping what shown holds, each 0 then replaced
// by 24, 10, 15, 10000 and 700.
MaterialValues userMaterialValues(const common::UserMaterialTable& t, int userMaterialIndex, const MaterialValues& shown);
// fv,k by material index; 29 takes field 7 of the user material, and
// previous when that material is not in the list.
double shearStrength(int materialIndex, const common::UserMaterialTable& t, int userMaterialIndex, double previous);
// Whether the material gives fv,k: a timber of the list, or a user material
// in the table.
bool shearStrengthGiven(int materialIndex, const common::UserMaterialTable& t, int userMaterialIndex);
// fv,k as the position holds it beside its number: where no material gives
// one, what it held; a user material's value where that is no number (a
// text, an empty value or a truth word), saved in that form.
std::optional<common::Cell> heldShearStrength(int materialIndex, const common::UserMaterialTable& t,
    int userMaterialIndex, const std::optional<common::Cell>& previous);

} // namespace contrafter
