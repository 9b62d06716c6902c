#pragma once

// The commit rules of the sheathing and fastener dialogs and the fastener
// dialog's field rules, as plain functions over the entered values. A check
// returns the message of the first rule that refuses, or an empty text.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace timber {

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

// The rules read layer 2 with one layer too. "freies Material" without a
// user board passes: the calculation gives such a layer no strength.
QString checkSheathing(const SheathingEntry& e);

// The parts of those rules, for a refused entry's stored values: a board not
// allowed in its service class, two boards not allowed together whatever
// their thickness.
bool sheathingRefusedInServiceClass(int material, int serviceClass);
bool sheathingPairRefused(int material1, int material2);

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


// The fastener fields of both layers in a program's data, under the names
// both timber programs give them (FastenerType1 ... StaggeredRows2).
template <class Data>
FastenerEntry fastenerEntryOf(const Data& m)
{
    FastenerEntry e;
    e.layer[0] = {m.FastenerType1, m.FastenerVariant1, m.NailSize1, m.FastenerDiameter1, m.FastenerLength1,
                  m.FastenerSpacing1, m.FastenerTensileStrength1, m.HeadDiameter1, m.ThreadLength1,
                  m.Predrilled1, m.Countersunk1, m.StaggeredRows1};
    e.layer[1] = {m.FastenerType2, m.FastenerVariant2, m.NailSize2, m.FastenerDiameter2, m.FastenerLength2,
                  m.FastenerSpacing2, m.FastenerTensileStrength2, m.HeadDiameter2, m.ThreadLength2,
                  m.Predrilled2, m.Countersunk2, m.StaggeredRows2};
    return e;
}

template <class Data>
void storeFastenerEntry(Data& m, const FastenerEntry& e)
{
    const FastenerLayerEntry& a = e.layer[0];
    const FastenerLayerEntry& b = e.layer[1];
    m.FastenerType1 = std::int16_t(a.type);
    m.FastenerType2 = std::int16_t(b.type);
    m.FastenerVariant1 = std::int16_t(a.variant);
    m.FastenerVariant2 = std::int16_t(b.variant);
    m.NailSize1 = std::int16_t(a.nailSize);
    m.NailSize2 = std::int16_t(b.nailSize);
    m.FastenerDiameter1 = a.d;
    m.FastenerDiameter2 = b.d;
    m.FastenerLength1 = a.l;
    m.FastenerLength2 = b.l;
    m.FastenerSpacing1 = a.spacing;
    m.FastenerSpacing2 = b.spacing;
    m.FastenerTensileStrength1 = a.fuk;
    m.FastenerTensileStrength2 = b.fuk;
    m.HeadDiameter1 = a.dk;
    m.HeadDiameter2 = b.dk;
    m.ThreadLength1 = a.lg;
    m.ThreadLength2 = b.lg;
    m.Predrilled1 = a.predrilled;
    m.Predrilled2 = b.predrilled;
    m.Countersunk1 = a.countersunk;
    m.Countersunk2 = b.countersunk;
    m.StaggeredRows1 = a.staggered;
    m.StaggeredRows2 = b.staggered;
}

// What the fastener checks read besides the entry.
struct FastenerContext {
    bool single = true;
    // The board codes as the programs hold them: a fraction stands.
    double material1 = 1, material2 = 1;
    double ribHeight = 0;   // h of the edge ribs [mm]
    double thickness1 = 0, thickness2 = 0;
    // The wording of the two length checks (the wall program speaks of the
    // wall thickness).
    QString lengthCheckText1 = QStringLiteral(
        "Beplankung 1: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 1! Bitte ändern!");
    QString lengthCheckText2 = QStringLiteral(
        "Beplankung 2: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 2! Bitte ändern!");
};

// The message of the first check that fails, empty when all pass. A check
// can fail without a message to give; refused then tells it apart.
QString checkFasteners(const FastenerEntry& e, const FastenerContext& c, bool* refused = nullptr);
// Whether a fastener type may join a board material. The groups are ranges
// of codes, so a fraction inside one belongs to it; a code of no group (0,
// a list without a choice) takes part in no rule.
bool fastenerAdmissible(int type, double material);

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

} // namespace timber
