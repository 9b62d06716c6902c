#pragma once

#include "programs/steelbeam/model/analysis_results.h"
#include "programs/steelbeam/model/section_values.h"
#include "programs/steelbeam/model/design_results.h"

#include "common/core/array.h"
#include "common/core/profile_table.h"
#include "common/core/settings_files.h"
#include "common/core/text_records.h"
#include "common/core/value_cell.h"

#include <QString>

#include <array>
#include <cstdint>

namespace steelbeam {

using common::Array;
using common::Bounds;

inline constexpr int MaxSpans = 10;
inline constexpr int MaxLoadRows = 100;
inline constexpr int MaxRemarkLines = 200;
inline constexpr int RemarkBoxLineCount = 8;
inline constexpr int SeriesCount = 30;
inline constexpr int OwnProfileSeries = 29;
inline constexpr int TaperedISeries = 30;
inline constexpr int ActionTypeCount = 4;
inline constexpr int LoadKindCount = 5;

// The limits of the main window's input boxes, for the window and the
// data-file reader alike.
inline constexpr common::BoxRange kGirderCountBox{1, 10};
inline constexpr common::BoxRange kCantileverLengthBox{0.1, 100};
inline constexpr common::BoxRange kBeamLineLoadBox{-1000, 10000};
inline constexpr common::BoxRange kYieldStrengthBox{0.1, 10000};
inline constexpr common::BoxRange kModulusBox{0.1, 1000000};
inline constexpr common::BoxRange kPartialFactorBox{0.1, 10};
inline constexpr common::BoxRange kRestraintSpacingBox{0, 100};

// The 30 series of the profile lists; element 0 is series 1.
const std::array<common::ProfileSeriesInfo, SeriesCount>& ProfileSeriesList();
// Reads the 30 profile files from the program folder, each table as far as
// it goes. problems: the own-profile file when it was refused, or a table
// that could not be read at all (see common::LoadProfileTables).
// ownProfilesUnread: whether the own-profile file was refused.
common::ProfileTable LoadProfileTables(const QString& folder, QStringList* problems = nullptr,
                                       bool* ownProfilesUnread = nullptr);

// The program-wide values of one steel beam position. Switches held in whole
// numbers are -1 for yes and 0 for no.
struct Model {
    Model();

    // --- system
    std::int16_t SpanCount = 1;
    Array<double, 2> SpanData; // (span, 0 number | 1 length [m] | 2 stiffness ratio)
    std::int16_t LeftEndCondition = 0; // 0 hinged, 1 clamped, 2 cantilever
    std::int16_t RightEndCondition = 0;
    double LeftCantileverLength = 0;
    double RightCantileverLength = 0;
    std::int16_t GirderCount = 1;

    // --- profile
    std::int16_t ProfileSeries = 1;
    std::int16_t SelectedProfileIndex = 1;
    QString ProfileName;
    std::int16_t ProfileKind = 0; // kind of an own profile (series 29)
    std::int16_t ProfileRotated = 0;
    std::int16_t WeldedProfile = 0;

    // --- material and design options
    std::int16_t SteelGrade = 1; // 1 S235, 2 S355, 3 another material
    QString OtherMaterialName;
    double YieldStrength = 240;            // fy,k [N/mm²]
    double ElasticModulus = 21000;         // in use [kN/cm²]
    double OtherMaterialModulus = 20000;   // the box of another material [kN/cm²]
    double PartialFactorSteel = 1.1;
    std::int16_t StressMethod = 1; // 1 elastic-elastic, 2 elastic-plastic
    std::int16_t ApplyAlphaPlStar = -1;
    bool SteelLocalPlasticity = true;
    bool SteelAngleStressIncrease = true;
    bool SimplifiedCriticalMoment = true;
    std::int16_t CompressionFlangeRestraint = 1; // 1 continuous, 2 at the supports, 3 at a spacing
    double RestraintSpacing = 0;
    std::int16_t ZetaChoice = 4;
    std::int16_t FireProtection = 1; // 1 none, 2 F30, 3 F60, 4 F90
    std::int16_t CorrosionProtectionNote = 0;

    // --- loads
    std::int16_t LoadCount = 0;
    Array<double, 2> LoadTable; // (row, 1 span | 2 kind | 3 G left | 4 Q left | 5 G right | 6 Q right | 7 x | 8 length | 9 action | 10 factor)
    std::int16_t CantileverLoadCount = 0;
    Array<double, 2> CantileverLoadTable; // column 1 the cantilever (1 left, 2 right)
    double BeamLoadG = 0;
    double BeamLoadQ = 0;
    std::int16_t BeamLoadQActionType = 1;
    std::int16_t SelfWeightOn = -1;
    std::int16_t SnowWindPerSpan = 0;
    std::int16_t SnowExceptional23 = 0;
    std::int16_t SnowExceptionalOnly = 0;
    std::int16_t LoadPosition = 1; // 1 top, 2 centre, 3 bottom
    bool HasSnowLoads = false;
    // (column, row 1..100): column 2 the load rows, 3 the cantilever-load rows.
    Array<QString, 2> LoadRemarks;

    // --- texts, picture, project data
    Array<QString, 1> RemarkBoxLines; // lines of the remark box
    Array<QString, 1> RemarkLines;    // the position remarks
    std::int16_t RemarkLineCount = 0;
    QString PrintPicturePath;
    common::Cell PrintPictureHeight = common::Cell(0);
    double PrintPictureWidth = 0;
    common::SuiteSettings suite;

    // --- section values of the chosen profile and the results of the last run
    SectionValues Section;
    AnalysisResults Results;
    DesignResults Design;

    // --- run state
    bool AnalysisCurrent = false;
    bool DesignCurrent = false;
    std::int16_t DataSaved = 1;
    QString PendingFileCommand;
    bool RedrawAlways = true;
    std::int16_t GraphicValuesOn = 1;
    std::int16_t CurrentGraphic = 0;
    double ZoomFactor = 0;
    double DrawingScale = 0;

    double spanLength(int span) const;
    // No load row, no cantilever load, no beam-wide load and no self weight.
    bool carriesNoLoad() const;
    // A cantilever end whose length is below 0 (only from a file): the beam
    // cannot be computed.
    bool cantileverBelowZero() const;
};

// One span of 5 m with its defaults and no loads; SpanData keeps its size.
void resetSpansAndLoads(Model& m);
// The input of a new position (everything but the settings, the project
// name, the run state and the action of the beam-wide q).
void resetInput(Model& m);

} // namespace steelbeam
