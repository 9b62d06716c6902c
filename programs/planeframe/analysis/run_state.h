#pragma once

#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/analysis/case_result_state.h"
#include "programs/planeframe/model/load_records.h"
#include "programs/planeframe/model/model.h"

#include <vector>

namespace planeframe {

// One load as entered (the run puts back all fields of a bar load but its
// type, which it never changes).
using SavedBarLoad = BarLoadRecord;
using SavedNodeLoad = NodeLoadRecord;

// What a calculation run keeps besides the data model: the copies of the
// entered system and loads, the elements generated for springs, the turned
// rollers, the load and reaction sums, and the error flag.
struct RunState {
    int OriginalBarCount = 0;
    int OriginalNodeCount = 0;
    Int16 SavedBarLoadCountCase1 = 0;
    int SavedBeddedBarCount = 0;
    int SavedHaunchedBarCount = 0;

    // Load cases 1..100; the loads themselves per load case as entered.
    Array<Int16, 1> SavedBarLoadCount;
    Array<Int16, 1> OriginalBarLoadCount;
    Array<Cell, 1> SavedNodeLoadCount;
    std::vector<std::vector<SavedBarLoad>> SavedBarLoads;   // [load case - 1][load - 1]
    std::vector<std::vector<SavedNodeLoad>> SavedNodeLoads; // [load case - 1][load - 1]

    // Bars 1..BarCount after the system values.
    Array<Cell, 1> SavedBarSection;
    Array<float, 1> SavedBarBeddingModulus;
    Array<Cell, 2> SavedBarTable; // column 1..10, bar

    // Direction 1..3, node 1..NodeCount as entered.
    Array<Cell, 2> SavedNodeFreedom;
    Array<float, 2> SavedNodeSpring;
    Array<Int16, 2> SupportElementBar;  // generated spring bar (0 = none)
    Array<Int16, 2> SupportElementNode; // its far node
    // Node 0..OriginalNodeCount: the angle in degrees of a roller turned off
    // the axes, which the solver holds across its rolling direction (0 = none).
    std::vector<float> TurnedRollerAngle;
    Int16 LastSpringSection = 0;
    // Last sections of the haunch and bedding stages; the haunch one is kept
    // from the last run that had haunches (0 = none yet).
    Int16 LastHaunchSection = 0;
    Int16 LastBeddingSection = 0;
    // Highest bar number the sub-bar stages used (0 = none).
    int GeneratedBarsUpTo = 0;

    // Kind 1 (loads) or 2 (reactions), direction 1 (x) or 2 (z), slot 1..100 [kN].
    Array<float, 3> LoadReactionSums;

    bool CalcErrorFlag = false;

    // End displacements of the slot computed last; the sub-bars of haunched
    // and bedded bars.
    EndDisplacements BarEnds;
    SubBarTables SubBars;
    SlotLineStore SlotLines;
    // Scratch of the internal-force lines: one slot's lines, bar after bar.
    std::vector<double> LineScratch;
    // The bar loads of the slot being solved, read once for its lines
    // (SlotLoadsFor: its slot, 0 while none is).
    SlotBarLoads SlotLoads;
    int SlotLoadsFor = 0;
    // Per bar, the length whose positions the force lines stored into
    // BarPointX in this run (they are the same in every slot); NaN: none.
    std::vector<double> PositionsStoredFor;
    SlotSummaryState Summary;
};

} // namespace planeframe
