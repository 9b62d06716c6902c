#pragma once

// planeframe's program-wide data: one position (system, sections, bar
// properties, loads, combinations, design parameters, results and the state
// of the open file). One instance lives as long as the program; everything
// else gets it by reference.
//
// Index order of every array is the order in which its dimensions are listed
// in the comment beside it, e.g. BarTable(column, bar), NodeFreedom(direction,
// node), LfkTerms(value, term, combination), MomentLeft(slot, point, bar).
// Indexes start at 1; only the result points run 0..300.

#include "common/core/array.h"
#include "common/core/settings_files.h"
#include "common/core/value_cell.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace planeframe {

using common::Array;
using common::Bounds;
using common::Cell;
using Int16 = std::int16_t;

struct ProfileSectionValues;

// Capacities.
inline constexpr int MaxNodes = 500;            // nodes as entered
inline constexpr int MaxBars = 500;             // bars as entered
inline constexpr int BarSlots = 1500;           // bar properties: entered bars plus generated sub-bars
inline constexpr int NodeSlots = MaxNodes;      // supports and springs: one slot per node that can be entered
inline constexpr int CrossSectionSlots = 900;   // sections 1..899 are the user's, 900 is scratch
inline constexpr int MaxCrossSections = 899;
inline constexpr int ScratchCrossSection = 900;
inline constexpr int CrossSectionRows = 30;     // values per section
inline constexpr int BarTableColumns = 10;
inline constexpr int MaxLoadCases = 10;         // load cases the input accepts
inline constexpr int LoadCaseSlots = 100;       // load cases plus the load sets of the combinations
inline constexpr int LoadsPerCase = 300;
inline constexpr int LfkSlots = 50;             // load-case combinations
inline constexpr int LfkTermSlots = 20;         // load cases per combination
inline constexpr int LfkTermValues = 3;         // load-case number, Gamma,F, Psi,0
inline constexpr int ActionCount = 4;           // permanent, snow, wind, imposed
inline constexpr int PsiCount = 3;              // Psi,0, Psi,1, Psi,2
inline constexpr int ServiceClasses = 3;
inline constexpr int LoadDurations = 4;
inline constexpr int PreliminaryRemarkSlots = 3;
inline constexpr int RemarkLineSlots = 200;
inline constexpr int ResetLoadCaseNames = 10;   // names after start-up and reset
inline constexpr int FileLoadCaseNames = 100;   // names after reading a file
inline constexpr int ResultSlots = 100;
// Load cases, combinations and the two extreme sets share the result slots;
// a position needing more is not read back.
inline constexpr bool fitsResultSlots(int loadCases, int combinations)
{
    return loadCases + combinations + 2 <= ResultSlots;
}
inline constexpr int ResultReserveBars = 50;    // result bars beyond BarCount
inline constexpr int ResultPoints = 300;        // points 0..300 along each bar
inline constexpr int NodeComponents = 3;        // vx, vz, phi
inline constexpr int EndForceComponents = 6;
inline constexpr int ExtremeKinds = 6;
inline constexpr int ExtremeValues = 5;
inline constexpr int ShortFormValues = 8;
inline constexpr int SlotMaximaRows = 5;        // M, Q, N, deflection, soil pressure
inline constexpr int GeometryEmptyBars = 100;   // bar geometry range when there are no bars
inline constexpr int ShowValuesViews = 11;
inline constexpr int StartupPresetSections = 50;

// Values of CrossSectionTable rows.
inline constexpr int CsName = 1;
inline constexpr int CsE = 2;
inline constexpr int CsArea = 3;
inline constexpr int CsInertia = 4;
inline constexpr int CsAlphaT = 5;
inline constexpr int CsWo = 7;
inline constexpr int CsWu = 8;
inline constexpr int CsShearArea = 9;
inline constexpr int CsMaterial = 10;
inline constexpr int CsSeries = 11;
inline constexpr int CsProfileIndex = 12;
inline constexpr int CsOrientation = 23;

// Columns of BarTable.
inline constexpr int BarStartNode = 1;
inline constexpr int BarEndNode = 2;
inline constexpr int BarStartSection = 3;
inline constexpr int BarHingeStartN = 4;
inline constexpr int BarHingeStartQ = 5;
inline constexpr int BarHingeStartM = 6;
inline constexpr int BarHingeEndN = 7;
inline constexpr int BarHingeEndQ = 8;
inline constexpr int BarHingeEndM = 9;
inline constexpr int BarEndSection = 10;

// A Boolean element of an array (std::vector<bool> has no references).
struct Flag {
    bool value = false;
    Flag() = default;
    Flag(bool v) : value(v) {}
    operator bool() const { return value; }
    bool operator==(const Flag&) const = default;
};

// kmod of a service class and load duration in an empty position.
float defaultKmod(int serviceClass, int loadDuration);

// Told whenever the results of the last run are dropped, so that nothing
// goes on showing them. It belongs to the model object, not to its contents:
// a position assigned into the model (a file read, a reset) keeps it.
class ResultsDroppedWatcher {
public:
    ResultsDroppedWatcher() = default;
    ResultsDroppedWatcher(const ResultsDroppedWatcher&) {}
    ResultsDroppedWatcher& operator=(const ResultsDroppedWatcher&) { return *this; }

    void set(std::function<void()> handler) { handler_ = std::move(handler); }
    void notify() const
    {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

struct Model {
    Model();
    // A model whose tables are all empty: only a place to set tables aside.
    struct Unset {};
    explicit Model(Unset) {}

    // Empty position: the values the reset for a new file gives (and the
    // capacities that go with them). Window steps are not part of it.
    void resetToEmptyPosition();
    // What the start-up gives beyond the empty position: preset shape values
    // in sections 1..50 (a new file does not get them).
    void applyStartupPresets();

    int nodeCount() const { return NodeCount.toInt(); }
    int barCount() const { return BarCount.toInt(); }

    // --- System: nodes, supports and springs
    Cell NodeCount;                  // 0..500
    Array<Cell, 1> NodeX, NodeZ;     // node 1..NodeCount [m]
    Array<Cell, 2> NodeFreedom;      // direction 1..3, node 1..NodeCount; 0 = held
    Array<float, 2> NodeSpring;      // direction 1..3, node 1..NodeSlots; c,x c,z [kN/m], c,phi [kNm/rad]
    Array<float, 1> SupportRotation; // node 1..NodeSlots [degrees]

    // --- System: bars and cross-sections
    Cell BarCount;                   // 0..500
    Array<Cell, 2> BarTable;         // column 1..10, bar 1..BarSlots (after a read)
    Int16 PureTruss = 0;             // 1 = pure truss
    Int16 CrossSectionCount = 0;     // 0..899
    Array<Cell, 2> CrossSectionTable; // section 1..900, row 1..30

    // --- Bar properties, slot 1..BarSlots
    Array<float, 1> BarSelfWeight;        // [kN/m3]
    Array<Int16, 1> BarHaunchArrangement; // 0 symmetric, 1 upper edge, 2 lower edge parallel
    Array<Int16, 1> BarDesignAsPlate;     // 1 beam, 2 plate
    Array<Cell, 1> BarBucklingBetaY;
    Array<float, 1> BarBucklingBetaZ;
    Array<Int16, 1> SteelDesignMethod;    // 1 e-e, 2 e-p
    Array<Flag, 1> BarCompressionFailure;
    Array<float, 1> BarBeddingModulus;    // [kN/m3]
    Array<float, 1> BarBeddingWidth;      // [m]
    Int16 CompressionFailureBarCount = 0;
    Int16 BeddedBarCount = 0;

    // --- Bar geometry, bar 1..BarCount (1..100 without bars)
    Array<Cell, 1> BarDx;       // double
    Array<float, 1> BarDz;
    Array<Cell, 1> BarLength;   // double
    Array<Cell, 1> BarSin;      // double
    Array<Cell, 1> BarCos;      // double
    Array<double, 1> BarAngle;  // degrees
    Array<Cell, 1> BarAbsDx;    // double
    Array<Cell, 1> BarAbsDz;    // single
    Cell HingeCount;
    Cell HaunchedBarCount;

    // Bars meeting at each node, rebuilt by the project-file reader.
    Array<Cell, 1> NodeBarCount; // node 1..NodeCount
    Array<Int16, 2> NodeBars;    // node 1..NodeCount, place 1..BarCount

    // --- Load cases and loads
    Int16 LoadCaseCount = 0;               // 0..10
    Int16 CurrentLoadCase = 1;             // the load case the load input shows
    Array<QString, 1> LoadCaseName;        // 1..10 after reset, 1..100 after a read
    Array<float, 1> LoadCaseFactor;        // load case 1..100
    Array<Int16, 1> LoadCaseCategory;      // load case 1..100: 1 permanent, 2 snow, 3 wind, 4 imposed
    Int16 ImposedLoadCategory = 1;         // 1..4
    Array<QString, 1> ImposedLoadCategoryNames; // 1..4
    Array<Int16, 1> BarLoadCount;          // load case 1..100
    Array<Cell, 1> NodeLoadCount;          // load case 1..100
    // load case 1..100, load 1..300
    Array<Cell, 2> BarLoadBar, BarLoadType;
    Array<Int16, 2> BarLoadDirection;
    Array<Cell, 2> BarLoadQxStart, BarLoadQxEnd, BarLoadQzStart, BarLoadQzEnd, BarLoadQnStart;
    Array<float, 2> BarLoadQnEnd;
    Array<Cell, 2> BarLoadPx, BarLoadPz, BarLoadPEntered;
    Array<float, 2> BarLoadMoment;
    Array<Cell, 2> BarLoadX;
    Array<Cell, 2> NodeLoadNode, NodeLoadFx, NodeLoadFz, NodeLoadM;

    // --- Load-case combinations, partial safety and combination factors
    Int16 CalculationMode = 1;             // 1 single, 2 with extremization, 3 combinations
    Int16 LfkCount = 0;                    // 0..50
    Array<Int16, 1> LfkTermCount;          // combination 1..50
    Array<double, 3> LfkTerms;             // value 1..3, term 1..20, combination 1..50
    Array<Flag, 1> LfkAccidental;          // combination 1..50
    Array<double, 1> ActionGammaF;         // action 1..4
    Array<double, 2> ActionPsi;            // factor 1..3, action 1..4

    // --- Design parameters
    Cell ConcreteStrutAngle;               // degrees
    Cell ConcreteCoverTop;                 // [cm]
    float ConcreteCoverBottom = 2.5f;      // [cm]
    bool ConsiderMinimumReinforcement = true;
    bool ShearDesignActive = false;
    bool ReinforcementStaggered = false;
    float SteelGammaM = 1.1f;
    bool SteelAngleStressIncrease = true;
    bool SteelLocalPlasticity = true;
    bool FreeSectionDesignActive = false;
    double FreeSectionAllowedSigma = 0;    // [N/mm²], design value; none until typed
    float FreeSectionAllowedTau = 0;       // [N/mm²], design value; none until typed
    float TimberGammaM = 1.3f;
    Int16 ServiceClass = 1;
    bool GlulamBendingIncrease = true;
    bool KertoBendingReduction = true;
    bool ShearStrengthIncrease = true;
    bool BucklingCreep = true;
    Int16 SiteAltitude = 100;              // 100 up to 1000 m, 1100 above
    Array<float, 2> KmodTable;             // service class 1..3, load duration 1..4
    bool ReservedFileFlag = true;
    Int16 ReservedFileInteger = 1;

    // Bars per material, counted by CountBarsByMaterial.
    Int16 SteelBarCount = 0;
    Int16 TimberBarCount = 0;
    Int16 ConcreteBarCount = 0;
    Int16 FreeSectionBarCount = 0;

    // The profile sizes written last [mm], by the section drawing's size
    // table or by the section values of a rolled I: a U, T or I pair outside
    // the size table draws with them, in every later drawing too.
    mutable double ProfileHeight = 0;
    mutable float ProfileWidth = 0;
    // The section values computed last, whose Iy and Iz the section values
    // of the haunch stations, of an imported section and of the design also
    // leave behind; the program points it at the record of the cross-section
    // input, a model of its own has none.
    ProfileSectionValues* SectionValuesRecord = nullptr;

    // --- Calculation and result state
    bool ResultsPresent = false;
    // The results present come from a run in the combinations mode; the mode
    // itself is taken by the start button before its question.
    bool CombinationResults = false;
    Int16 DesignResultsPresent = 0;        // -1 = design results current
    Cell ResultsFlagFileName;
    ResultsDroppedWatcher ResultsDropped;

    // Result arrays (allocated by AllocateResultArrays); B = BarCount + 50,
    // N = NodeCount, slot 1..100, point 0..300.
    Array<float, 2> BarPointX;             // point, bar
    Array<Cell, 3> BarEndForces;           // slot, component 1..6, bar
    // Result lines, plain numbers (slot, point, bar): moment, shear and the
    // left normal force as doubles, the right normal force as a single.
    Array<double, 3> MomentLeft, MomentRight, ShearLeft, ShearRight, NormalLeft;
    Array<float, 3> NormalRight;
    Array<float, 2> MaxMomentX, MinMomentX, MaxShearX, MinShearX, MaxNormalSignedX, MinNormalX; // slot, bar
    Array<float, 2> MaxMoment, MinMoment, MaxAbsShear, MaxNormal; // slot, bar
    Array<Cell, 2> MaxNormalSigned;        // slot, bar
    Array<float, 2> MinNormal;             // slot, bar
    Array<Cell, 2> MaxShear;               // slot, bar
    Array<float, 2> MinShear;              // slot, bar
    Array<double, 3> DisplacementXLine, DisplacementZLine, ResultantDisplacementLine, AxialDisplacementLine,
        DeflectionLine;                    // slot, point, bar
    Array<double, 3> NodeDeformations;     // slot, component 1..3, node
    Array<Cell, 2> MaxDeflection;          // slot, bar
    Array<float, 2> MaxDeflectionX;        // slot, bar
    Array<float, 3> SupportReactions;      // slot, component 1..3, node
    Array<double, 3> SoilPressureLine;     // slot, point, bar
    Array<Cell, 2> MaxSoilPressureX;       // slot, bar
    Array<float, 2> MaxSoilPressure;       // slot, bar
    Array<float, 3> BarExtremeTable;       // extreme kind 1..6, value 1..5, bar
    Array<float, 2> ResultSlotMaxima;      // quantity 1..5, slot
    Array<float, 3> BarShortFormValues;    // value 1..8, bar, slot
    Array<float, 5> ExtremizationBookkeeping; // 1..2, 1..3, kind 1..6, point, bar
    Array<QString, 1> ExtremeKindNames;    // 1..6
    Array<float, 3> SlotQuarterTable;      // 1..2, 1..2, slot (sized by the results-flag reader)

    // Result sets as listed by the main window.
    Int16 ResultSetCount = 0;
    Array<QString, 1> ResultSetNames;      // 1..ResultSetCount

    // --- Project data and remarks
    // The suite's settings of this program run; its project record holds
    // ProjectName, ProjectPath, PositionNumber, PositionText, ProjectDate and
    // CurrentFileName (full path of the open project file, empty for a new
    // file), shared with the common dialogs.
    common::SuiteSettings Suite;
    common::ProjectData& project() { return Suite.project; }
    const common::ProjectData& project() const { return Suite.project; }
    Array<QString, 1> PreliminaryRemarkLines; // 1..3
    Array<QString, 1> RemarkLines;            // 1..200
    Int16 RemarkLineCount = 0;

    // --- File and display state
    Cell DesignFileName;
    Cell DataSaved;                        // 1 saved, 0 changed or never saved
    Array<Int16, 1> ShowValues;            // view 1..11
    Int16 ValuesToggle = 2;                // 2 values shown, 1 hidden
    Int16 ShowNumbers = -1;
    double ZoomFactor = 1.0;

    // --- Concrete design tables (read once at start)
    Array<Cell, 2> KdTable;                // column 1..12, row 1..KdTableRows
    Cell KdTableRows;
    Array<Cell, 2> KdTable2;               // column 1..11, row 1..KdTable2Rows
    Cell KdTable2Rows;
    Array<float, 2> RhoTable;              // column 1..14, row 1..RhoTableRows
    Int16 RhoTableRows = 0;
};

// The combinations mode: any calculation mode but 1 (single load cases) and
// 2 (extremization), as a file may hold one.
inline bool combinationMode(const Model& m)
{
    return m.CalculationMode != 1 && m.CalculationMode != 2;
}

// f on each array of the bar loads, in the model's order.
template <class F>
void forEachBarLoadArray(Model& m, F&& f)
{
    f(m.BarLoadBar);
    f(m.BarLoadType);
    f(m.BarLoadDirection);
    f(m.BarLoadQxStart);
    f(m.BarLoadQxEnd);
    f(m.BarLoadQzStart);
    f(m.BarLoadQzEnd);
    f(m.BarLoadQnStart);
    f(m.BarLoadQnEnd);
    f(m.BarLoadPx);
    f(m.BarLoadPz);
    f(m.BarLoadPEntered);
    f(m.BarLoadMoment);
    f(m.BarLoadX);
}

// f on each array of the node loads, in the model's order.
template <class F>
void forEachNodeLoadArray(Model& m, F&& f)
{
    f(m.NodeLoadNode);
    f(m.NodeLoadFx);
    f(m.NodeLoadFz);
    f(m.NodeLoadM);
}

} // namespace planeframe
