#pragma once

// The commit rules of the sheathing and fastener dialogs and the fastener
// dialog's field rules, as plain functions over the entered values. A check
// returns the message of the first rule that refuses, or an empty text.

#include <QString>

#include <array>
#include <optional>

namespace timberdiaphragm {

struct Model;

// --- sheathing -------------------------------------------------------------

struct SheathingLayerEntry {
    int material = 1;     // code 1..13
    int boardIndex = 0;   // user board 1..BoardCount, 0 none
    double thickness = 0; // t [mm]
    double panelWidth = 0;  // bp [mm]
    double panelLength = 0; // lp [mm]
    int serviceClass = 1;
};

struct SheathingEntry {
    bool single = true;
    bool freeEdges = false;
    std::array<SheathingLayerEntry, 2> layer;
};

SheathingEntry sheathingFromModel(const Model& m);
void storeSheathing(Model& m, const SheathingEntry& e);
// Layer 2 takes part only with two layers; "freies Material" needs a board.
QString checkSheathing(const SheathingEntry& e, int boardCount);

// --- fasteners ---------------------------------------------------------------

struct FastenerLayerEntry {
    int type = 1;    // 1..8
    int variant = 1; // load-bearing class 1..9
    int nailSize = 0;
    double d = 0, l = 0, spacing = 0, fuk = 0, dk = 0, lg = 0;
    bool predrilled = false, countersunk = false, staggered = false;
};

struct FastenerEntry {
    std::array<FastenerLayerEntry, 2> layer;
};

FastenerEntry fastenersFromModel(const Model& m);
void storeFasteners(Model& m, const FastenerEntry& e);

// What the fastener checks read besides the entry.
struct FastenerContext {
    bool single = true;
    int material1 = 1, material2 = 1;
    double ribHeight = 0;   // h of the edge ribs [mm]
    double thickness1 = 0, thickness2 = 0;
    // The wording of the two length checks (the wall program speaks of the
    // wall thickness).
    QString lengthCheckText1 = QStringLiteral(
        "Beplankung 1: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 1! Bitte ändern!");
    QString lengthCheckText2 = QStringLiteral(
        "Beplankung 2: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 2! Bitte ändern!");
};

FastenerContext fastenerContextFromModel(const Model& m);
QString checkFasteners(const FastenerEntry& e, const FastenerContext& c);
// Whether a fastener type may join a board material; code 0 takes part in no rule.
bool fastenerAdmissible(int type, int material);

// How the fastener dialog shows one layer's fields for a type.
struct FastenerFieldState {
    bool nailEnabled = false;
    bool classEnabled = false;
    std::optional<double> fukPreset;
    bool fukReadOnly = false;
    bool dkEnabled = true;
    bool dkReadOnly = false;
    bool lgEnabled = true;
    bool dlReadOnly = false;
    bool predrilledEnabled = true; // false also clears the box
};
FastenerFieldState fastenerFieldState(int type, int layer);

} // namespace timberdiaphragm
