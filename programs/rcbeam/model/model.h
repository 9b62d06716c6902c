#pragma once

#include "families/beam/analysis/load_rows.h"

#include "common/core/array.h"
#include "common/core/design_tables.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/core/text_records.h"
#include "common/core/value_cell.h"

#include <QString>

#include <cstdint>

namespace rcbeam {

using common::Array;
using common::Bounds;
using common::Cell;

inline constexpr int MaxSpans = 10;
inline constexpr int MaxLoadRows = 100;
// Room of the reinforcement-choice arrays (spans or supports).
inline constexpr int ChosenSlots = 22;
inline constexpr int CatalogueEntries = 24;
inline constexpr int ActionTypeCount = 13;
inline constexpr int ConcreteClassCount = 18;

// The limits of the input boxes and table columns, for the dialogs and the
// data-file reader alike.
inline constexpr common::BoxRange kSpanLengthBox{0.001, 300};       // [m]
inline constexpr common::BoxRange kSectionBox{5, 500};              // [cm]
inline constexpr common::BoxRange kCantileverLengthBox{0.1, 100};   // [m]
inline constexpr common::BoxRange kBeamLineLoadBox{-10000, 10000};  // beam-wide and strip loads [kN/m]
inline constexpr common::BoxRange kStrutAngleBox{18.4, 60};         // [°]
inline constexpr common::BoxRange kColumnSizeBox{10, 1000};         // column width and depth [cm]
inline constexpr common::BoxRange kColumnHeightBox{0.1, 100};       // [m]
inline constexpr common::BoxRange kConcreteCoverBox{1, 15};         // c,vl top and bottom [cm]
inline constexpr common::BoxRange kFlangeShearPartsBox{2, 20};      // parts a span or cantilever

// The program-wide values of one beam position. Flags held in whole numbers
// are -1 for yes and 0 for no.
struct Model {
    Model();

    // --- system
    std::int16_t SpanCount = 1;
    Array<double, 2> SpanData;     // (span, 0 number | 1 length [m] | 2 stiffness ratio)
    Array<double, 2> SpanSections; // (span, 1 b0 | 2 h0 | 3 bpo | 4 hpo) [cm]
    std::int16_t LeftEndCondition = 0;
    std::int16_t RightEndCondition = 0;
    double LeftCantileverLength = 0;
    double RightCantileverLength = 0;
    Array<double, 1> CantileverSections; // 1 left b0, 2 left h0, 3 right b0, 4 right h0, 5..8 the flanges
    double LeftRestraintPercent = 0;
    std::int16_t RightRestraintPercent = 0;
    double LeftColumnArrangement = 1; // a Variant: a file's number as it stands
    std::int16_t RightColumnArrangement = 1;
    double LeftLowerColumnWidth = 30, LeftUpperColumnWidth = 30, RightLowerColumnWidth = 30, RightUpperColumnWidth = 30;
    double LeftLowerColumnDepth = 30, LeftUpperColumnDepth = 30, RightLowerColumnDepth = 30, RightUpperColumnDepth = 30;
    double LeftLowerColumnHeight = 3, LeftUpperColumnHeight = 3, RightUpperColumnHeight = 3;
    float RightLowerColumnHeight = 3;
    double LeftColumnFarEnds = 1;
    std::int16_t RightColumnFarEnds = 1;
    double KeptOneLeft = 1; // kept at 1 beside the far-end codes
    double KeptOneRight = 1;
    Array<std::int16_t, 1> SupportKinds; // 1 direct, 2 indirect
    Array<double, 1> SupportWidths;      // [cm]
    std::int16_t SectionType = 1;        // 1 beam, 2 plate
    // Section values of the transfer: spans 1..n, n+1 left and n+2 right cantilever.
    Array<double, 1> SectionInertias; // [cm⁴]
    Array<double, 2> EffectiveWidths; // (member, point 0..500) [cm]

    // --- material and design options
    std::int16_t ConcreteClass = 3;
    double DryDensity = 2200;
    double AxisDistanceD1 = 5;
    double AxisDistanceD2 = 5;
    double ConcreteCoverTop = 3.5;
    double ConcreteCoverBottom = 3.5;
    std::int16_t MomentRounding = 0;
    std::int16_t FaceMoments = -1;
    std::int16_t StaggerSpanReinforcement = 0;
    bool MinimumReinforcement = true;
    bool FixedStrutAngle = false;
    double StrutAngle = 45;
    std::int16_t PrecastGammaC = 0;
    std::int16_t CheckFlangeShear = -1;
    std::int16_t FlangeShearSectionCount = 4;
    std::int16_t CrackClass = 2;
    std::int16_t CheckJoint = 0;
    double JointWidth = 20;
    double JointReinforcementAngle = 90;
    double JointSteelYieldStrength = 500;
    std::int16_t JointRoughness = 3;
    std::int16_t ChooseReinforcement = 0;
    std::int16_t MeshDuctility = 1;
    // Stored values without an input.
    std::int16_t AlwaysOneWhole = 1;
    double AlwaysOneNumber = 1;
    std::int16_t AlwaysZeroA = 0;
    std::int16_t AlwaysZeroB = 0;
    double DesignWorkHeight = 0;
    double DesignWorkWidth = 0;

    // The reinforcement chosen per span and support: (slot, side, entry).
    Array<std::int16_t, 3> ChosenSpanBarCounts, ChosenSupportBarCounts;
    Array<std::int16_t, 3> ChosenLinkFlags, ChosenLinkLegs;
    Array<double, 3> ChosenLinkSpacings;
    Array<std::int16_t, 3> ChosenSpanMeshFlags, ChosenSupportMeshFlags;
    Array<double, 3> ChosenSpanMeshSpacings, ChosenSupportMeshSpacings;
    Array<double, 2> ChosenSpanSteel, ChosenSupportSteel, ChosenLinkSteel, ChosenSpanPlateSteel, ChosenSupportPlateSteel;

    Array<double, 1> ReinforcementAreas;
    Array<QString, 1> ReinforcementNames;
    Array<QString, 1> ConcreteClassNames;

    // --- loads
    std::int16_t LoadCount = 0;
    Array<double, 2> LoadTable; // (row, 1 span | 2 kind | 3 G left | 4 Q left | 5 G right | 6 Q right | 7 x | 8 c | 9 action | 10 factor)
    std::int16_t CantileverLoadCount = 0;
    Array<double, 2> CantileverLoadTable; // column 1 the side (1 left, 2 right)
    double BeamLoadG = 0;
    double BeamLoadQ = 0;
    std::int16_t BeamLoadQActionType = 1;
    double StripLoadG = 0;
    double StripLoadQ = 0;
    std::int16_t SelfWeightOn = 0;
    std::int16_t SelfWeightWebOnly = 0;
    std::int16_t SnowWindPerSpan = 0;
    std::int16_t SnowExceptional23 = 0;
    std::int16_t SnowExceptionalOnly = 0;
    std::int16_t NoPsi0 = -1;
    bool HasSnowLoads = false;
    bool HasTSection = false;
    // (column, row): column 1 the beam-wide loads (1 g, 2 q, 3 and 4 strip
    // loads), 2 the load rows, 3 the cantilever-load rows.
    Array<QString, 2> LoadRemarks;

    // --- texts, picture, project data
    Array<QString, 1> InputRemarkLines; // lines of the position's remark box
    std::int16_t InputRemarkLineCount = 0;
    common::PositionRemarks remarks;    // the additional remarks (RemarkLines, RemarkLineCount)
    QString PrintPicturePath;
    Cell PrintPictureHeight = Cell(0);
    double PrintPictureWidth = 0;
    common::SuiteSettings suite;        // project data, project list, page header
    common::DesignTables designTables;  // read once at start-up

    // --- run state
    std::int16_t AnalysisCurrent = 0;
    std::int16_t DesignCurrent = 0;
    std::int16_t FileSaved = 1;
    QString PendingFileCommand;
    Cell RemarkTargetBeamLoad;
    Cell RemarkTargetLoadRow;
    std::int16_t RemarkTargetCantileverRow = 0;
    std::int16_t RedrawAlways = -1;
    std::int16_t GraphicValuesOn = 1;
    std::int16_t CurrentGraphic = 0;
    double ZoomFactor = 0;

    double spanLength(int span) const;
    // Number of supports of the entered system.
    int supportCount() const { return SpanCount + 1; }
};

// The input of a new file (everything but the program's settings, the
// project and the run state). keepConcreteClass: the new-file command keeps
// the class in use.
void resetInput(Model& m, bool keepConcreteClass);

// The catalogue of bars and meshes; mesh names end in "A" or, for
// ductility 2, in "B".
void fillReinforcementCatalogue(Model& m);
void nameReinforcement(Model& m);
// The fourteen reinforcement-choice arrays, zeroed, link and mesh spacings 5.
void clearChosenReinforcement(Model& m);

// Concrete class 1..18 as listed ("C20/25", "LC12/13", ...).
QString concreteClassName(int cls);
// Action type 1..13 as the beam-wide list shows it ("1 = Wohn-/Aufenthaltsräume").
QString actionTypeName(int type);
// Load kind 1..5 ("1 = Einzellast" ...).
using beams::loadKindName;

} // namespace rcbeam
