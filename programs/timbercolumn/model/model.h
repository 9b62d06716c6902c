#pragma once

#include "common/core/array.h"
#include "common/core/remarks.h"
#include "common/core/user_materials.h"
#include "common/core/value_cell.h"
#include "families/column/analysis/column_analysis.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace timbercolumn {

// The load tables add rows up to this many; a data file may hold more.
inline constexpr int kLoadTableRows = 10;
// A data file's load rows are refused beyond the rows of the remark table.
inline constexpr int kMaxFileLoadRows = 100;
inline constexpr int kMaterialCount = 29;
inline constexpr int kOtherMaterial = 29;
inline constexpr int kLoadSets = 8;
// The load rows' shape is the column family's.
using columns::kBarLoadValues;
using columns::kNodeLoadValues;
using columns::kPartialTrapezoidLoad;
using columns::kRemarkColumns;
using columns::kRemarkRows;

// What the analysis of the last calculation leaves beside the column family's
// record: flags of the actions, the design and fire combinations, the
// deflections and their check.
struct AnalysisResults {
    bool WindLoadsPresent = false, SnowLoadsPresent = false, ImposedLoadsPresent = false;
    // Rows 1 psi1, 2 psi2 (3 unused), columns 2 W, 3 S, 4 Q.
    common::Array<float, 2> PsiFactors;
    // Combination 1..100, row 1..2, column 1..5.
    common::Array<float, 3> GoverningValues;
    float MaxDesignNormalForce = 0;
    float PermanentLoadShare = 0; // 0 after a run without any foot force
    std::array<std::string, 8> FireCombinationTexts; // 1..7
    common::Array<double, 3> FireCombinationMomentLines; // point, combination 1..10, direction
    common::Array<float, 2> FireCombinationNormalLine;   // point, combination 1..10
    common::Array<float, 3> FireGoverningValues;         // 1..100, 1..2, 1..5
    // Point 0..500, set 1..200, field 1..10 (from the foot) / layer 1..2
    // (from the head).
    common::Array<float, 3> FieldDeflectionLines, CantileverDeflectionLines;
    double Kdef = 0;
    double Psi0Wind = 0, Psi2Wind = 0, Psi0Snow = 0, Psi2Snow = 0, Psi0Imposed = 0, Psi2Imposed = 0;
    // Leading action 1..10 (1 W, 2 S, 3 Q), point 0..500, layer 1..2.
    common::Array<double, 3> QInstLinesZ, FinMinusGInstLinesY, FinMinusGInstLinesZ;
    common::Array<float, 3> FinLinesY, FinLinesZ;
    common::Array<double, 2> QInstResultant, FinMinusGInstResultant;
    common::Array<float, 2> FinResultant;
    double MaxDeflectionQInst = 0, MaxDeflectionFinMinusGInst = 0;
    float MaxDeflectionFin = 0;
    double MaxDeflectionY = 0, MaxDeflectionZ = 0;
    float AllowedDeflectionQInst = 0, AllowedDeflectionFinMinusGInst = 0, AllowedDeflectionFin = 0;
    double EtaQInst = 0, EtaFinMinusGInst = 0;
    float EtaFin = 0;
    double EtaDeflection = 0;
};

// What the design of the last calculation leaves: the values that need no
// combination, the stress and buckling checks, the fire design and the sill
// pressure. Utilisations are kept unrounded; the verdicts take them as they
// are. Arrays run 1..20.
struct DesignResults {
    static constexpr std::size_t kSlots = 21;
    std::array<float, kSlots> StressEtaByCombination{};
    // No value when the combination has no compression (it reads as 0).
    std::array<std::optional<double>, kSlots> BucklingEtaByCombination, FireStressEtaByCombination,
        FireBucklingEtaByCombination;
    std::array<std::int16_t, kSlots> DesignCaseByCombination{};
    std::array<bool, kSlots> CompressionByCombination{};
    int GoverningCombination = 1, GoverningDesignCase = 1;
    double GoverningNormalForce = 0, GoverningMomentY = 0, GoverningMomentZAtMaxY = 0, GoverningMomentZ = 0,
           GoverningMomentYAtMaxZ = 0;
    double GoverningKmod = 0;
    double EtaStress = 0, EtaBuckling = 0;
    bool BucklingCheckNeeded = true;
    // Both checks were refused: a compressed combination lacks a strength or
    // gamma,M above 0, or none is compressed and a stress term is missing.
    // A stress term missing beside formed buckling refuses the stress line
    // alone (StressRefused).
    bool StrengthOrGammaMMissing = false;
    bool SectionMissing = false; // a width of 0 or less: no cold check
    // Why the cold checks are refused where SectionMissing is set: no
    // section, or a load row the calculation cannot take.
    const char* ColdCheckGap = nullptr;
    double KmodPermanent = 0, KmodWind = 0, KmodSnow = 0, KmodImposed = 0;
    double CombinationKmod = 0, CombinationGammaM = 0;

    // Buckling and lateral buckling.
    double BucklingLengthY = 0, BucklingLengthZ = 0; // m
    double RadiusOfGyrationY = 0, RadiusOfGyrationZ = 0; // cm
    double SlendernessY = 0, SlendernessZ = 0;
    float Kdef = 0;
    double StiffnessCreepFactor = 1;
    bool CreepReducedStiffness = false;
    double BetaC = 0.2;
    double RelSlendernessY = 0, RelSlendernessZ = 0, BucklingKY = 0, BucklingKZ = 0, KcY = 0, KcZ = 0;
    double Km = 0.7;
    double LateralBucklingLength = 0; // m
    double RelSlendernessM = 0, Kcrit = 1;
    // kcrit belongs to the bending about the strong axis: about z when by > bz.
    bool KcritOnZ = false;
    // A modulus kc or kcrit needs is not above 0 ("E0,05 <= 0"), or null.
    const char* KcMissing = nullptr;
    const char* KcritMissing = nullptr;
    // The checks that need them were refused for that reason, or null.
    const char* StressRefused = nullptr;
    const char* BucklingRefused = nullptr;

    // Fire design: the residual section.
    bool CharringRateMissing = false; // a user material without a charring rate
    bool FireDurationMissing = false; // a fire duration outside F30, F60, F90
    double CharringRate = 0, Kfi = 0;
    int FireMinutes = 0;
    double CharringDepth = 0, EffectiveCharringDepth = 0; // mm, cm
    bool BurntThrough = false;
    double FireWidthY = 0, FireWidthZ = 0, FireArea = 0, FireWy = 0, FireWz = 0;
    double FireRadiusOfGyrationY = 0, FireRadiusOfGyrationZ = 0, FireSlendernessY = 0, FireSlendernessZ = 0;
    double FireRelSlendernessY = 0, FireRelSlendernessZ = 0, FireBucklingKY = 0, FireBucklingKZ = 0;
    double FireKcY = 0, FireKcZ = 0, FireKm = 0.7, FireRelSlendernessM = 0, FireKcrit = 1;
    bool FireKcritOnZ = false;
    const char* FireKcritMissing = nullptr;
    const char* FireStressRefused = nullptr;
    const char* FireBucklingRefused = nullptr;
    // Fire design: the checks.
    bool FireStrengthMissing = false; // the fire checks were refused
    bool FireCompressed = false; // a fire combination presses the column
    double EtaFireStress = 0, EtaFireBuckling = 0;
    int GoverningFireCombination = 1, GoverningFireDesignCase = 0;
    double GoverningFireMomentY = 0, GoverningFireMomentZAtMaxY = 0, GoverningFireMomentZ = 0,
           GoverningFireMomentYAtMaxZ = 0, GoverningFireNormalForce = 0;

    // Sill pressure, of the combination with the largest utilisation.
    double SillNormalForce = 0, Fc90d = 0, SillBearingArea = 0, SillStress = 0; // kN, N/mm², cm², N/mm²
    int SillCombination = 0;
    double SillKmod = 0;
    bool SillAccidental = false;
};

// Whether the sill's design strength came out as a number: a gamma,M of 0
// divides by zero. A strength of 0 or below is formed all the same.
inline bool sillStrengthFormed(const DesignResults& d) { return std::isfinite(d.Fc90d); }

// The five values a timber choice writes into the main window, in N/mm².
struct MaterialValues {
    double Fmk = 0, Ft0k = 0, Fc0k = 0, E0Mean = 0, GMean = 0;
};

// The program-wide values of one timber column: its inputs, the values of
// the settings dialogs, the section and material values and what the last
// calculation left for the windows and the load-transfer file.
struct Model {
    Model();

    // --- inputs of the main window ---
    int SystemKind = 1;    // 1 pendulum, 2 cantilever, 4 Euler case 3
    int HeadRestraint = 1; // 1 free, 2 held in y, 3 held in z
    bool HeldAtHeadOnly = false;
    float ColumnHeight = 3.0f; // m
    double BucklingFactorY = 1.0, BucklingFactorZ = 1.0;
    double SectionWidthY = 16; // cm
    float SectionWidthZ = 16;  // cm
    int MaterialIndex = 6;     // C24
    int UserMaterialIndex = 1;
    double Fmk = 24, Ft0k = 14, Fc0k = 21, E0Mean = 11000, GMean = 690; // N/mm²
    // Per user material 1..: column 1 the charring rate beta,n [mm/min],
    // column 2 the LVL flag (1 LVL); 0 where the file holds no value.
    common::Array<double, 2> UserMaterialExtras;
    float GammaM = 1.3f;
    bool IncludeSelfWeight = true;
    float SelfWeightDensity = 6.0f; // kN/m³
    bool AccidentalSnow = false;
    int SiteAltitude = 300;
    bool ShowLoadValues = true;

    // Rows 1.., values 1..6: kind, direction, action, F or M, ey, ez.
    common::Array<float, 2> NodeLoads;
    int NodeLoadCount = 0;
    // Rows 1.., values 1..7: kind, direction, action, F,unten, F,oben,
    // distance from the foot, length.
    common::Array<float, 2> BarLoads;
    int BarLoadCount = 0;
    // Columns 1..3 (2 node-load rows, 3 bar-load rows), rows 1..100.
    common::Array<QString, 2> LoadRowRemarks;
    // Which remark the remark editor works on (0: none).
    common::Cell RemarkSlot, NodeLoadRemarkRow;
    std::int16_t BarLoadRemarkRow = 0;
    common::PositionRemarks remarks;
    QString ProjectName, PositionNumber = QStringLiteral("1"), ProjectDate, PositionText;

    // --- design parameters ---
    int ServiceClass = 1;
    bool WetTimberKdef = false;
    int DeflectionLimitQInst = 3, DeflectionLimitFinMinusGInst = 2, DeflectionLimitFin = 2;
    bool DoubleCantileverLimits = true;
    bool FireDesign = false;
    int FireExposureSides = 2; // 1 three-sided, 2 four-sided
    int FireDuration = 1;      // 1 F30, 2 F60, 3 F90
    // --- imposed loads ---
    int LoadDurationClass = 2;   // 1 lang .. 4 sehr kurz
    int ImposedLoadCategory = 1; // 1 A,B .. 4 sonstige
    // --- sill pressure ---
    bool SillPressureCheck = false;
    double SillFc90k = 2.5;
    float Kc90 = 1.0f;
    int SillMaterialIndex = 6;
    int SillUserMaterialIndex = 1;
    int SillOverhangDirection = 1; // 1 in y, 2 in z, 3 none
    // The overhang u1 is a True/False value kept as the file wrote it (a
    // number stays that number); it is on only when it equals True (-1).
    common::Cell IncludeOverhang1 = common::Cell(true);
    bool IncludeOverhang2 = true;
    int Kc90Choice = 2;
    // Carried through the data file only.
    bool ReservedFlagA = true, ReservedFlagB = true;
    // The numbers these -1/0 options were read as: any number but -1 leaves
    // an option off, and a save writes it back while the option stays off.
    struct FlagNumbers {
        std::int16_t FireDesign = 0, DoubleCantileverLimits = 0, WetTimberKdef = 0, ReservedFlagB = 0,
                     IncludeOverhang2 = 0, SillPressureCheck = 0;
    } FlagsAsRead;

    // --- section and material values ---
    double SectionArea = 0, SectionWy = 0, SectionIy = 0; // cm², cm³, cm⁴
    float SectionWz = 0, SectionIz = 0;
    double E005 = 0;
    float G005 = 0;
    double StiffnessModulus = 0; // kN/cm²
    std::array<QString, 11> DesignCaseTexts; // 1..10

    // --- results of the last calculation ---
    columns::ColumnAnalysis analysis;
    AnalysisResults results;
    DesignResults design;
    bool NoLoadsEntered = false;
    double EtaSillPressure = 0;
    // Set by the sill-pressure check when it could be made.
    bool SillPressureChecked = false;
    bool AccidentalGoverns = false;
    // Label5(0) to (7); entry 3 is not a result line.
    std::array<QString, 8> ResultLines;
    std::array<bool, 8> ResultLineRed{};
    QString CategoryLine, DurationLine; // Label6(0), Label6(1)
};

// Whether the overhang u1 is applied: its value equals True.
inline bool overhang1Applied(const Model& m) { return m.IncludeOverhang1.num() == -1; }

// Empties both load tables with room for 10 rows each.
void clearLoadTables(Model& m);
// Sizes the load tables for rows (at least 10), keeping their values.
void sizeLoadTables(Model& m, int nodeRows, int barRows);
// The start values of the settings dialogs.
void setDialogDefaults(Model& m);
// The inputs of a new position: system, column, timber C24, the two start
// node loads, no bar loads, empty remarks and the dialog defaults. The
// altitude, the project name and the position text stay.
void setNewFileDefaults(Model& m);

// Bar loads are brought onto a column of height h (fitBarLoadsToHeight): a
// uniform or trapezoid load and a partial trapezoid that reaches past the
// head become loads over 0..h, other distances are cut to h.
void clampBarLoadsToHeight(Model& m);

// The buckling length factors that a change of the system, the restraint or
// the head-only hold proposes; nothing when nothing is proposed.
struct BucklingFactors {
    bool set = false;
    double y = 1.0, z = 1.0;
};
BucklingFactors bucklingFactorsForSystemChange(int systemKind);
BucklingFactors bucklingFactorsForCantileverRestraint(int headRestraint, bool heldAtHeadOnly);
BucklingFactors bucklingFactorsForHeadOnlyHold(int headRestraint, bool heldAtHeadOnly);

// The name of list entry 1..29 of the timber list.
QString materialName(int index);
// The values of built-in timber 1..28; all 0 otherwise.
MaterialValues builtInMaterialValues(int index);
// The values of user material number (1-based); a text that is no number,
// and every value of a number outside, keeps what shown holds; then a 0 is
// replaced by its default (24, 10, 15, 10000, 700).
MaterialValues userMaterialValues(const common::UserMaterialTable& table, int number, const MaterialValues& shown);
// fc,90,k of the sill timber 1..29 [N/mm²]: the sill table, for 29 the user
// material's value, 2.5 when that is 0.
double sillFc90k(int index, const common::UserMaterialTable& table, int userNumber);
// The sill box's fc,90,k for user material row userNumber: a text that is no
// number, or a row not in the table, keeps what the box shows; 0 gives 2.5.
double sillUserFc90k(const common::UserMaterialTable& table, int userNumber, double shown);

// The charring rate and LVL flag of every user material.
void setUserMaterialExtras(Model& m, const common::UserMaterialTable& table);

// E0,05, G0,05, the stiffness modulus and the section values from the
// model's inputs.
void computeSectionAndMaterialValues(Model& m);
// "Kat.: A,B" ... and "KLED = mittel" ...
QString categoryLine(int category);
QString durationLine(int loadDurationClass);

} // namespace timbercolumn
