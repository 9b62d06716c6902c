#pragma once

// The checks of the committed system, the adaptation of the bar loads to the
// new geometry, and the backup that cancelling restores and that decides
// whether the results still hold.

#include "programs/planeframe/model/model.h"

namespace planeframe {

// After both tables were read: the message that refuses the system (29 a node
// without a bar, 30 an x/z release on an inclined bar, 72 a bar of length 0,
// 91 every bar failing in compression) or 0. Computes the bar geometry.
int CheckCommittedSystem(Model& m);

// True when the bar's angle is not a multiple of 90 degrees once rounded to
// whole degrees.
bool BarIsInclined(const Model& m, int bar);

// Bar loads of every load case fitted to the bar geometry: x' held to the
// bar's length, horizontal loads on horizontal and vertical loads on vertical
// bars dropped (point moments stay), components across the bar anew. Shows
// message 19 once when a load case has bar loads.
void AdaptBarLoads(Model& m);

// Takes load `place` out of load case `lc`; the loads behind it move up.
void RemoveBarLoad(Model& m, int lc, int place);

// What the system input puts back when it is cancelled.
struct SystemBackup {
    Int16 crossSectionCount = 0;
    Cell nodeCount, barCount;
    Int16 pureTruss = 0;
    Array<Cell, 2> crossSectionTable;
    Array<Cell, 1> nodeX, nodeZ; // as entered, so an unedited value compares equal
    Array<Cell, 2> nodeFreedom;
    Array<float, 2> nodeSpring;
    Array<float, 1> supportRotation;
    Array<Cell, 2> barTable;
    Array<Flag, 1> barCompressionFailure;
    Array<float, 1> barBeddingModulus, barBeddingWidth;
    // Renumbered or moved by removals, so put back too.
    Array<float, 1> barSelfWeight;
    Array<Int16, 1> barHaunchArrangement, barDesignAsPlate, steelDesignMethod;
    Array<Cell, 1> barBucklingBetaY;
    Array<float, 1> barBucklingBetaZ;
    Array<Cell, 2> nodeLoadNode, barLoadBar;
    // Rebuilt by every read of the bar table.
    Array<Cell, 1> nodeBarCount;
    Array<Int16, 2> nodeBars;
};

SystemBackup TakeSystemBackup(const Model& m);
void RestoreSystemBackup(Model& m, const SystemBackup& b);

// True when the system differs from the backup in what the results depend on.
bool SystemDiffers(const Model& m, const SystemBackup& b);

// When the system differs: no results, and the results-flag file says so.
void DropResultsIfSystemChanged(Model& m, const SystemBackup& b);

} // namespace planeframe
