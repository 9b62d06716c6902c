#pragma once

// The rules over the fastener geometry and the panels as a whole, and the
// minimum spacings and edge distances of the fasteners.

#include "families/timber/core/rule_messages.h"

#include <array>
#include <string>
#include <vector>

namespace timber {

struct PanelLayerInput {
    RuleLayerInput fastener;
    double PanelWidth = 0, PanelLength = 0; // bp, lp [mm]
    double FastenerSpacing = 0;             // av [mm]
    bool Predrilled = false;
};

struct PanelRuleInput {
    bool SingleSheathing = true;
    bool FreePanelEdges = false;
    double DiaphragmLength = 0; // bx [m]
    float DiaphragmHeight = 0;  // by [m]
    double RibSpacing = 0;      // ar [mm]
    int LayingDirection = 1;
    double EdgeRibWidth = 0, EdgeRibHeight = 0, InnerRibWidth = 0, InnerRibHeight = 0; // [mm]
    double RibDensity = 0; // of the current rib grade [kg/m³]
    double WindPressureX = 0, WindSuctionX = 0, WindPressureY = 0, WindSuctionY = 0; // [kN/m]
    int LoadCount = 0; // point loads
    float LargestWallGapX = 0;
    double LargestWallGapY = 0; // [m]
    std::array<PanelLayerInput, 2> layers;
};

// Flags and capacities the rules set besides their messages.
struct PanelRuleState {
    int DiaphragmProportionFlag = 0, NarrowPanels = 0, RibSlendernessFlag = 0, PanelSlendernessFlag = 0;
    std::array<double, 2> FastenerRd{}; // set to 0 by the splitting and too-long rules
};

// Display names by code (index 0 unused); a code without a name reads "".
struct RuleNames {
    std::vector<std::string> FastenerTypeNames, SheathingMaterialNames;
};

void CheckFastenerGeometry(MessageList& list, const PanelRuleInput& in, const RuleNames& names);
void CheckFreeEdges(MessageList& list, const PanelRuleInput& in);
void CheckDiaphragmProportions(const PanelRuleInput& in, PanelRuleState& s);
void CheckRibSlenderness(const PanelRuleInput& in, PanelRuleState& s);
void CheckPanelSlenderness(const PanelRuleInput& in, PanelRuleState& s);
// layer 1 or 2
void CheckRibMinimumHeight(MessageList& list, const PanelRuleInput& in, int layer, PanelRuleState& s);
void CheckOverlappingFasteners(MessageList& list, const PanelRuleInput& in);
void CheckFastenerSpacing(MessageList& list, const PanelRuleInput& in, int layer);
void CheckFastenerTooLong(MessageList& list, const PanelRuleInput& in, int layer, PanelRuleState& s);

struct FastenerSpacings {
    double MinSpacingAcross = 0, MinEdgeDistanceUnloaded = 0, MinEdgeDistanceLoaded = 0;
    double MinEndDistanceLoaded = 0, MinEndDistanceUnloaded = 0;
    double MinBoardEdgeDistanceUnloaded = 0, MinBoardEdgeDistanceLoaded = 0;
};

// Values no branch sets keep what they held. stapleAngle in degrees.
void CalcFastenerSpacings(const RuleLayerInput& in, bool predrilled, double ribDensity, double stapleAngle,
                          FastenerSpacings& s);

} // namespace timber
