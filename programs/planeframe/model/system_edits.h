#pragma once

// Removing a node or a bar from the system as entered: the refusals and the
// renumbering of everything that refers to later nodes or bars. The system
// input tables and the graphic input both use these.

#include "programs/planeframe/model/model.h"

namespace planeframe {

// The message (11 bar, 12 support, 13 node load) that refuses the removal of
// a node, or 0 when the node may go.
int NodeRemovalRefusal(const Model& m, int node);

// What the renumbering after a node removal touched, for its notices.
struct NodeRemovalNotices {
    bool supports = false;  // later nodes' supports moved down (message 14)
    bool nodeLoads = false; // some load case has node loads (message 15)
    bool bars = false;      // bars exist (message 16)
};

// Node `node` of `nodes` goes: the supports, springs and rotations of the
// later nodes move down one place, node loads and the bar ends in BarTable
// that name later nodes are decreased by one.
NodeRemovalNotices RenumberForNodeRemoval(Model& m, int node, int nodes);

// The node number `n` after node `removed` went.
inline int NodeAfterRemoval(int n, int removed) { return n > removed ? n - 1 : n; }

// True when a bar load of any load case names the bar (message 18).
bool BarCarriesLoads(const Model& m, int bar);

// Bar `bar` goes: bar loads naming later bars are decreased by one. True when
// some load case has bar loads (message 19).
bool RenumberBarLoadsForRemoval(Model& m, int bar);

// Every per-bar property of one slot back to "none set".
void ResetBarProperties(Model& m, int bar);

// Bar `bar` of `bars` goes: the properties of the later bars move down one
// place and the freed last slot is reset.
void ShiftBarPropertiesForRemoval(Model& m, int bar, int bars);

} // namespace planeframe
