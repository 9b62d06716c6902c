#pragma once

#include "common/core/text_records.h"
#include "common/core/array.h"
#include "programs/timberbeam/model/analysis_results.h"
#include "programs/timberbeam/model/design_results.h"
#include "common/core/settings_files.h"
#include "common/core/user_materials.h"
#include "common/core/value_cell.h"

#include <QString>

#include <array>
#include <cstdint>

namespace timberbeam {

using common::Array;
using common::Bounds;
using common::Cell;

inline constexpr int MaxSpans = 10;
inline constexpr int MaxLoadRows = 100;
inline constexpr int MaxRemarkLines = 200;
inline constexpr int RemarkBoxLineCount = 8;
inline constexpr int SupportSlots = 50;
inline constexpr int MemberSlots = 50;
inline constexpr int LoadKindCount = 10;
inline constexpr int ActionTypeCount = 4;
inline constexpr int MaterialCount = 29;
inline constexpr int OtherMaterial = 29;
inline constexpr double NewSupportWidth = 12; // [cm]
inline constexpr double NewSupportKc90 = 1;

// The limits of the input boxes, for the dialogs and the data-file reader
// alike.
inline constexpr common::BoxRange kCantileverLengthBox{0.1, 10};
inline constexpr common::BoxRange kGirderCountBox{1, 10};
inline constexpr common::BoxRange kSectionWidthBox{1, 200};
inline constexpr common::BoxRange kSectionHeightBox{1, 500};
inline constexpr common::BoxRange kBeamLineLoadBox{-10000, 10000};
inline constexpr common::BoxRange kUnitWeightBox{-10000, 100};
inline constexpr common::BoxRange kStrengthBox{0.1, 1000};
inline constexpr common::BoxRange kModulusBox{0.1, 100000};
inline constexpr common::BoxRange kBucklingLengthBox{0, 200};

// The program-wide values of one timber beam position.
struct Model {
    Model();

    // --- system
    std::int16_t SpanCount = 1;
    Array<double, 2> SpanData; // (span, 0 number | 1 length [m] | 2 stiffness ratio)
    std::int16_t LeftEndCondition = 0; // 0 hinged, 1 fixed, 2 cantilever
    std::int16_t RightEndCondition = 0;
    double LeftCantileverLength = 0; // [m], 0 = none
    double RightCantileverLength = 0;
    std::int16_t GirderCount = 1;
    double SectionWidth = 10;  // b [cm]
    double SectionHeight = 20; // h [cm]
    std::int16_t LongestSpan = 1;
    double LongestSpanLength = 5;

    // --- material
    std::int16_t MaterialIndex = 6; // list index of the material box + 1
    // As the file holds it: the list shows entry round(n - 1) + 1, the
    // material values are taken from row round(n) (both half to even).
    double UserMaterialIndex = 1;
    double BendingStrength = 24;                   // fm,k
    double ShearStrength = 2;                      // fv,k
    double CompressionStrengthParallel = 21;       // fc,0,k
    double CompressionStrengthPerpendicular = 2.5; // fc,90,k
    double ElasticModulusMean = 11000;             // E0,mean
    double ShearModulusMean = 690;                 // G,mean
    double MaterialFactor = 1.3;                   // gamma M
    double ElasticModulus05 = 11000.0 * 2 / 3;
    double ShearModulus05 = 690.0 * 2 / 3;
    double ElasticModulusKnCm2 = 1100;
    common::UserMaterialTable UserMaterials;

    // --- fire and vibration
    bool FireDesign = false;
    std::int16_t FireDuration = 1;      // 1 F30, 2 F60, 3 F90
    std::int16_t FireExposureSides = 1; // 1 three-sided, 2 four-sided
    bool VibrationCheck = false;

    // --- loads
    std::int16_t LoadCount = 0;
    Array<double, 2> LoadTable; // (row, 1 span | 2 kind | 3 G left | 4 Q left | 5 G right | 6 Q right | 7 x | 8 length | 9 action | 10 factor)
    std::int16_t CantileverLoadCount = 0;
    Array<double, 2> CantileverLoadTable; // column 1 the cantilever (1 left, 2 right)
    double BeamLoadGz = 0, BeamLoadQz = 0, BeamLoadGy = 0, BeamLoadQy = 0;
    double BeamLoadSz = 0, BeamLoadWz = 0, BeamLoadQsz = 0;
    double BeamLoadSy = 0, BeamLoadWy = 0, BeamLoadQsy = 0;
    std::int16_t UniformLoadActionKind = 1;
    bool SelfWeightOn = true;
    double TimberUnitWeight = 6; // [kN/m³]
    bool SnowWindPerSpan = false;
    bool AccidentalSnow = false; // snow also 2.3-fold in an accidental combination
    bool SnowExceptionalOnly = false;
    std::int16_t SiteAltitude = 300;
    // (column, row 1..100): column 1 the ten beam-wide load boxes, 2 the load
    // rows, 3 the cantilever-load rows.
    Array<QString, 2> LoadRemarks;

    // --- what the load transfer derives
    bool NoLoadsEntered = false;
    bool SnowLoadPresent = false;
    bool HasSnowLoads = false, HasWindLoads = false, HasImposedOrOtherLoads = false;
    bool LoadsOnBothAxes = false, LoadsOnZOnly = true, LoadsOnYOnly = false;
    Array<std::int16_t, 2> PointLoadNearSupport; // (member 1..50, end 1..2): 1 when set
    bool HasPointLoadsNearSupports = false;

    // --- supports
    Array<double, 1> SupportWidths; // [cm] per support
    Array<double, 1> SupportKc90;   // per support
    double CommonKc90 = 1;

    // --- design parameters
    // 1 to 3; a file may hold any value, which is no class (serviceClass()).
    double ServiceClass = 1;
    std::int16_t LoadDurationClass = 2;
    std::int16_t ImposedLoadCategory = 1;
    // Limits l/(100 n): the dialog offers n = 1 to 5; the first two hold
    // any value a file brings.
    double DeflLimitQInst = 3;
    double DeflLimitNetFin = 2;
    std::int16_t DeflLimitFin = 2;
    bool CantileverPositiveOnly = true;
    bool CantileverDoubleLimit = true;
    bool KdefWetIncrease = false;
    bool GlulamFmIncrease = true;
    bool KertoFmReduction = true;
    bool LateralBucklingCheckOn = false;
    double LateralBucklingLength = 1;
    bool ShearAtDistanceH = true;
    bool ShearIncrease = false;
    bool ReservedFlag = false;
    bool OsbFactors = false;
    bool ReduceNearSupportLoads = true;
    bool BearingOverhang = true;

    // --- texts, picture, project data
    Array<QString, 1> RemarkLines; // lines of the remark box
    std::int16_t RemarkLineCount = 0;
    Array<QString, 1> AdditionalRemarkLines; // the position remarks
    std::int16_t AdditionalRemarkLineCount = 0;
    QString PrintPicturePath;
    Cell PrintPictureHeight = Cell(0);
    double PrintPictureWidth = 0;
    common::SuiteSettings suite;

    // --- run state
    bool AnalysisCurrent = false;
    bool DesignCurrent = false;
    std::int16_t DataSaved = 1;
    QString PendingFileCommand;
    bool RedrawAlways = true;
    std::int16_t GraphicValuesOn = 1;
    std::int16_t CurrentGraphic = 0;
    double ZoomFactor = 1;
    double DrawingScale = 0;
    std::int16_t PrintDialogOpen = 0;
    double OrdinateScaleFactor = 1; // vertical scale of the line drawings
    Array<QString, 1> CombinationTexts;
    // The load cases as the analysis builds them, and what it leaves.
    std::int16_t LoadCaseCount = 0;
    std::int16_t PermanentLoadCase = 0;
    AnalysisResults Results;
    DesignResults Design;

    double spanLength(int span) const;
    // The service class 1, 2 or 3, or 0 for any other value.
    int serviceClass() const
    {
        return ServiceClass == 1 || ServiceClass == 2 || ServiceClass == 3 ? int(ServiceClass) : 0;
    }
    int supportCount() const { return SpanCount + 1; }
    // The row of the user materials the position names.
    int userMaterialRow() const;
};

// The input of a new position (everything but the settings, the project
// data, the user materials and the run state).
void resetInput(Model& m);

// The 29 entries of the material list.
QString materialName(int index);
// fc,90,k, fm,k, fv,k, fc,0,k, E0,mean and G,mean of a built-in class 1..28.
struct MaterialValues {
    double fc90k = 0, fmk = 0, fvk = 0, fc0k = 0, e0mean = 0, gmean = 0;
};
MaterialValues builtInMaterial(int index);
// The boxes of "anderes Material" from a user material. A value that is a
// text but no number, and every value of a number beyond the table, keeps
// what shown holds; then a zero strength or modulus shows its default.
MaterialValues userMaterialValues(const common::UserMaterialTable& t, int number, const MaterialValues& shown);

} // namespace timberbeam
