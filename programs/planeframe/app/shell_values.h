#pragma once

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/sections/profile_table.h"
#include "programs/planeframe/model/sections/section_values.h"
#include "programs/planeframe/model/model.h"

#include <QStringList>

namespace planeframe {

inline constexpr int MaterialSlots = 50;
inline constexpr int PresetCrossSections = 50;
inline constexpr int SectionShapeValues = 6;

// The 42 material texts; the material code is the place in the list plus 1.
const QStringList& materialNameList();

// Program-wide values of the shell that live beside the data model: what the
// drawings, the cross-section input and the output choice share.
struct ShellValues {
    ShellValues();

    Array<QString, 1> MaterialNames;          // code 1..50
    Array<float, 1> SectionShapeDimensions;   // 1..6
    float DiagramScale = 1.0f;                // -10..+10
    Int16 ValueMarkerCount = 0;
    Int16 PrintValuesLoads = 0;               // the printout prints the load values (1)
    // The printout draws the M, Q, N and deflection pictures with values (1).
    Int16 PrintValuesM = 0, PrintValuesQ = 0, PrintValuesN = 0, PrintValuesV = 0;
    Int16 PrintValuesSoilPressure = 0;        // the soil-pressure pictures with values (1)
    bool PrintoutActive = false;              // the printout dialog is open
    double ZoomScale = 0;                     // cumulative zoom of the diagrams
    bool DrawingToPrinter = false;
    Int16 BarGroupCount = 0;
    Array<Int16, 1> BarGroupBars;             // 1..BarGroupCount
    ProfileTable ProfileTables;
    // The section values computed last, kept from one opening of the system
    // input to the next.
    ProfileSectionValues SectionValues;
    // Results of the last design run.
    DesignState Design;
    // Node and bar counts when the graphic system input last opened; empty
    // until it has opened once.
    Cell BackupNodeCount;
    Int16 BackupBarCount = 0;
    // Picking state of the graphic inputs, read by their dialogs as they
    // open: tool 0 none, 1 new bar, 2 edit bar; the picked node or start
    // node, and the end node.
    float GraphicInputMode = 0;
    int PickedNode = 0;
    int PickedEndNode = 0;
    // The load case the load input reopens on after the graphic load input;
    // 0 for an ordinary opening.
    Int16 ReturnLoadCase = 0;
    // The bar and result set the M/Q/N/v window shows, set by the
    // single-bar window just before it opens it.
    Int16 LineDiagramBar = 0;
    Int16 LineDiagramSlot = 0;

    // The group graphics cover the bars 1..barCount.
    void setWholeSystemGroup(int barCount);
};

} // namespace planeframe
