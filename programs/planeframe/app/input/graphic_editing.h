#pragma once

// The editing steps of the graphic system input and the graphic load input
// as functions over the data model: picking, supports, node deletion, the
// node and bar dialogs' rules, the load take-over and the copies that undo
// and cancel put back. The windows only show what these return.

#include "programs/planeframe/app/input/system_commit.h"
#include "programs/planeframe/model/load_records.h"
#include "programs/planeframe/model/model.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace planeframe {

// --- picking

inline constexpr double PickReach = 150;

// The node whose marker corner lies within PickReach of (x, y) in both
// directions, bounds included; the lowest number wins. markers[0] belongs to
// node 1. 0 when none is in reach.
int HitNode(const std::vector<QPointF>& markers, double x, double y);

// The first bar that joins the two nodes in either order, or 0.
int FindBar(const Model& m, int a, int e);

// The second click of a bar tool (mode 1 new, 2 edit): 54 for the same node,
// 55 in mode 2 when no bar joins the nodes, else 0.
int BarPickRefusal(const Model& m, int mode, int start, int end);

// --- supports

// NodeFreedom (x, z, rotation) of the kinds 1..6; 1 = free.
std::array<int, 3> SupportKindFreedoms(int kind);
// Writes a kind 1..6; the node's spring and rotation stay.
void SetSupportKind(Model& m, int node, int kind);
// Frees all three directions.
void RemoveSupport(Model& m, int node);
// True when the node holds at least one direction.
bool NodeHoldsDirection(const Model& m, int node);

// --- node deletion

struct NodeDeletion {
    int refusal = 0;          // 11, 12, 13 or 0
    std::vector<int> notices; // 14, 15 per load case with node loads, 16; in order
};

// Deletes the node with the renumbering of everything behind it (supports,
// springs and rotations move with their nodes), or refuses and changes
// nothing.
NodeDeletion DeleteNode(Model& m, int node);

// --- node dialog

// The coordinate check: message 56 and the field (1 x, 2 z) that is wrong.
struct CoordinateRefusal {
    int message = 0;
    int field = 0;
};
CoordinateRefusal CheckNodeCoordinates(double x, double z);

// A new free node at the end; false (message 10) at MaxNodes.
bool AddNode(Model& m);
void SetNodeCoordinates(Model& m, int node, double x, double z);

// --- bar dialog

struct BarValues {
    double start = 0;
    double end = 0;
    int startSection = 1;
    int endSection = 1;
    std::array<int, 6> hinges{}; // N, Q, M at the start, N, Q, M at the end
    bool compressionFailure = false;
    float beddingModulus = 0;
    float beddingWidth = 1;
};

// The stored values of a bar, in its stored direction.
BarValues StoredBarValues(const Model& m, int bar);

// What the bar dialog shows when it opens.
struct BarDialogOpening {
    int message = 0; // 17 or 55: shown, and the dialog closes
    bool close = false;
    int bar = 0;
    bool canDelete = false;
    BarValues values;
};

// Mode 1 adds a row (BarCount one higher), mode 2 finds the bar of the two
// nodes and shows it in its stored direction, other modes close.
BarDialogOpening OpenBarDialog(Model& m, float mode, int picked, int pickedEnd);

// Why a commit was refused: a numbered message (with the bar as its number)
// or a text of its own ("Achtung", error icon); focus 1 start node, 2 end node.
struct BarCommitRefusal {
    int message = 0;
    QString text;
    int focus = 0;
    bool refused() const { return message != 0 || !text.isEmpty(); }
};

// Checks first, then writes the bar, repairs fully hinged nodes (unless a
// pure truss) and computes the bar geometry. A refused commit changes nothing.
BarCommitRefusal CommitBar(Model& m, int bar, const BarValues& v);

// 18 when a load lies on the bar, else 0.
int BarDeletionRefusal(const Model& m, int bar);
// Deletes the bar with its properties and renumbers the bar loads; true when
// message 19 is due. Computes the bar geometry.
bool DeleteBar(Model& m, int bar);

// --- graphic load input

// The loads of one load case and the self weights of all bars, at the
// model's own types: what the load input's undo and cancel put back.
struct LoadCaseCopy {
    int loadCase = 0;
    Cell nodeLoadCount;
    Int16 barLoadCount = 0;
    std::vector<NodeLoadRecord> nodeLoads;
    std::vector<BarLoadRecord> barLoads;
    std::vector<float> selfWeights; // bar 1..BarCount
};

LoadCaseCopy TakeLoadCaseCopy(const Model& m, int loadCase);
// The copy undo keeps: the load values in single precision, node and bar
// numbers, types and counts as 16-bit whole numbers.
LoadCaseCopy TakeUndoCopy(const Model& m, int loadCase);
void RestoreLoadCaseCopy(Model& m, const LoadCaseCopy& c);
// True when the counts, a load of the copy's load case or a self weight
// differ from the copy, by value.
bool LoadCaseDiffers(const Model& m, const LoadCaseCopy& c);

// The load a take-over enters: node modes 1..3 (Fx, Fz, M), bar modes 1..10.
struct LoadPick {
    int nodeMode = 0;
    int barMode = 0;
    int node = 0;
    int bar = 0;
};

struct TakeOverResult {
    int message = 0;       // 0 taken over
    int focus = -1;        // the value box to correct, -1 none
    bool endsPick = false; // the pick ends (taken over or at the load limit)
    bool written = false;
};

// Checks the values, refuses a sixth load of the case (and the table
// limits of 200 node and 300 bar loads) and writes one load or a self weight.
TakeOverResult TakeOverLoad(Model& m, int loadCase, const LoadPick& pick, double t0, double t1, double t2);

} // namespace planeframe
