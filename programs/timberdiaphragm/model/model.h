#pragma once

// The input of one diaphragm position, the wall and load tables and the
// wall lines prepared from them. Kinds follow the project file: a Cell is a
// value that writes in the form of what it holds.

#include "families/timber/core/layer_fasteners.h"
#include "programs/timberdiaphragm/model/wind_coefficients.h"

#include "common/core/array.h"
#include "families/timber/core/built_in_lists.h"
#include "common/core/value_cell.h"

#include <QString>

#include <QStringList>

#include <cstdint>
#include <vector>

// The timber family's lists, fasteners, boards and design values read as the
// program's own.
namespace timberdiaphragm {
using namespace timber;
}

namespace timberdiaphragm {

inline constexpr int MaxWalls = 100;
inline constexpr int WallValues = 11;
inline constexpr int MaxLoads = 100;
inline constexpr int LoadValues = 4;
inline constexpr int MaxRemarkLines = 200;
inline constexpr int MaxImportPoints = 500;
inline constexpr int MaxWallLines = 100;
inline constexpr int MaxMessages = 300;

// The six site values a new position starts with (from "Standard.dat").
struct SiteDefaults {
    float ZoneVelocityPressure = 0.32f;
    double WindVelocityPressure = 0.5;
    std::int16_t WindZone = 1;
    std::int16_t TerrainCategory = 1;
    std::int16_t SiteAltitude = 300;
    float ReferenceHeight = 8;
};

// The fastener fields of both layers come from timber::LayerFasteners.
struct Model : timber::LayerFasteners {
    // The values of a new position with the fallback site values.
    Model();
    // Member defaults only, tables not dimensioned.
    struct Blank {};
    explicit Model(Blank) {}

    // --- plan and shear walls ---
    common::Cell DiaphragmLength;
    float DiaphragmHeight = 10;
    std::int16_t WallCount = 0;
    // Walls 1..100, values 1..11: xa, ya, xe, ye, three carried values,
    // |xe - xa|, |ye - ya|, centre x, centre y.
    common::Array<float, 2> WallTable;
    std::int16_t PlanCornerCount = 4;
    // Corners 1..4, 1 x and 2 y.
    common::Array<float, 2> PlanCorners;

    // --- remarks ---
    common::Array<QString, 1> PreliminaryRemarkLines;
    common::Array<QString, 1> RemarkLines;
    std::int16_t RemarkLineCount = 0;

    // --- ribs and chords [mm] ---
    double RibSpacing = 625;
    double EdgeRibWidth = 100;
    double EdgeRibHeight = 200;
    double InnerRibWidth = 100;
    double InnerRibHeight = 200;
    std::int16_t RibMaterial = 2;
    common::Cell RibServiceClass;
    std::int16_t LayingDirection = 1;
    double ReservedRibValue1 = 100;
    double ReservedRibValue2 = 200;

    // --- sheathing ---
    bool SingleSheathing = true;
    common::Cell Sheathing1Material;
    std::int16_t Sheathing2Material = 1;
    common::Cell Sheathing1BoardIndex;
    std::int16_t Sheathing2BoardIndex = 1;
    common::Cell Sheathing1Thickness;
    float Sheathing2Thickness = 15;
    double Sheathing1PanelWidth = 1250;
    double Sheathing2PanelWidth = 1250;
    double Sheathing1PanelLength = 2500;
    double Sheathing2PanelLength = 2500;
    common::Cell Sheathing1ServiceClass;
    std::int16_t Sheathing2ServiceClass = 1;
    common::Cell FreePanelEdges;
    common::Cell ReservedSheathingFlag1;
    bool ReservedSheathingFlag2 = false;
    bool ReservedPanelFlag = false;

    // --- design parameters ---
    std::int16_t FastenerMethod = 2;
    bool RdIncrease20 = false;
    bool RopeEffect = false;
    std::int16_t StapleAngleClass = 1;
    double StapleAngle = 30;
    std::int16_t EffectiveHeightOption = 1;
    std::int16_t LoadDurationClass = 4;

    // --- site and wind ---
    common::Cell WindZone;
    common::Cell TerrainCategory;
    std::int16_t SiteAltitude = 300;
    QString SiteName;
    float ZoneVelocityPressure = 0.32f;
    common::Cell WindVelocityPressure;
    float ReferenceHeight = 8;
    float BuildingHeight = 10;
    common::Cell WindInfluenceHeightX;
    common::Cell WindInfluenceHeightY;
    common::Cell AdditionalWindLoadX;
    float AdditionalWindLoadY = 0;

    // --- loads ---
    bool AutomaticWindLoads = false;
    common::Cell WindPressureX;
    common::Cell WindSuctionX;
    common::Cell WindPressureY;
    float WindSuctionY = 0;
    std::int16_t LoadCount = 0;
    // Loads 1..100, values 1 direction (1 x, 2 y), 2 side (1 pressure,
    // 2 suction), 3 Fk [kN], 4 distance from the origin [m].
    common::Array<float, 2> LoadTable;
    common::Cell ChordMomentMyd;
    float EdgeRibMomentMyd = 0;
    common::Cell AreaLoadG;
    float AreaLoadQ = 0;

    // --- state of the open file ---
    std::int16_t DataSaved = 0;

    // --- prepared calculation input ---
    double Sheathing1ThicknessValue = 0;
    double Sheathing2ThicknessValue = 0;
    int LoadItemCountX = 0;
    int LoadItemCountY = 0;
    int PointLoadCountX = 0;
    int PointLoadCountY = 0;
    // False when pressure and suction both act in the direction.
    bool OneSidedLoadingX = true;
    bool OneSidedLoadingY = true;
    // The wall pressure coefficients of the automatic wind loads.
    WindCoefficients Wind;
    // What the automatic wind dialog's last commit formed the four line loads
    // from, and the loads as the load dialog stores them; not saved. Loads
    // still equal to these follow a later change of bx or by.
    struct CommittedWindLoads {
        bool formed = false;
        WindCoefficients coefficients;
        double q = 0, hx = 0, hy = 0, wx = 0, wy = 0;
        double pressureX = 0, suctionX = 0, pressureY = 0;
        float suctionY = 0;
    } LastWindCommit;

    // --- wall lines ---
    float PlanMinX = 0, PlanMinY = 0, PlanMaxX = 0, PlanMaxY = 0;
    int WallLineCountX = 0, WallLineCountY = 0;
    int WallLineSpanCountX = 0, WallLineSpanCountY = 0;
    // Lines 1..100, columns 1..11 in the wall table's numbering.
    common::Array<float, 2> WallLinesX, WallLinesY;
    common::Array<int, 1> WallLineWallCountX, WallLineWallCountY;
    // Line 1..100, place 1..100.
    common::Array<int, 2> WallLineWallsX, WallLineWallsY;
    common::Array<int, 1> WallLineRankX, WallLineRankY;
    common::Array<float, 1> WallLinePositionsX, WallLinePositionsY;
    common::Array<float, 1> WallLineLengthsX, WallLineLengthsY;
    common::Array<float, 1> WallLineSpansX, WallLineSpansY;
    double OverhangStartX = 0, OverhangEndX = 0, OverhangStartY = 0, OverhangEndY = 0;
    double GoverningSpanX = 0, GoverningSpanY = 0;
    float LongestWallLineX = 0, LongestWallLineY = 0;

    // The wall table's value, 0 outside it.
    float wall(int i, int value) const { return WallTable.inRange(i, value) ? WallTable(i, value) : 0.0f; }
    double bx() const { return DiaphragmLength.num(); }
};

// The values of a new position (everything but AutomaticWindLoads; the
// project data live with the common dialogs).
void applyNewFileValues(Model& m, const SiteDefaults& site);

// The whole number a code kept in a variant looks up, cut toward zero. A
// file may hold any number there: one beyond an int stays beyond every list
// and table.
int codeOf(const common::Cell& c);
// True for a wind zone held as a text that is no number.
bool windZoneIsNoNumber(const Model& m);
// The terrain code the height profile is chosen by: the number held (the
// profiles test it against 1 and 2, so a fraction takes the third), and 1
// for a text that is no number, whose test for category 1 is taken as met.
double terrainCategoryOf(const common::Cell& c);

// The row of the user's board list a board index names: a fraction rounds
// half to even, as a whole-number conversion takes it; beyond an int as
// above.
int boardIndexOf(const common::Cell& c);

// The board code of a variant: a fraction names no board and gives 0.
int boardCodeOf(const common::Cell& c);

// The entry of the material name list a code below 13 names: a fraction
// rounds half to even, as a list subscript takes it.
int listEntryOf(const common::Cell& c);

} // namespace timberdiaphragm
