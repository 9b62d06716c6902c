#pragma once

// The construction rules checked before every calculation: the wall's own
// rules and those shared with the diaphragm program. Every broken rule adds
// one German message; any message refuses the calculation.

#include "programs/timberwall/analysis/calculation.h"
#include "programs/timberwall/model/model.h"

#include "families/timber/core/panel_rules.h"
#include "families/timber/core/rule_messages.h"

namespace timberwall {

using timber::MessageList;

// Empties the list and runs every rule in its order. The rib values of the
// grade now entered are set first, so that the minimum rib height reads the
// current density; the splitting and too-long rules set FastenerRd1/2 to 0.
void CheckConstructionRules(Model& m, const UserBoards& boards, MessageList& list);

// The fastener of a sheathing (1 or 2) as the shared rule routines read it.
timber::RuleLayerInput ruleLayer(const Model& m, int layer);

// The wall's own rules.
void CheckFastenerGeometry(const Model& m, MessageList& list);
void CheckDeflectionConditions(const Model& m, MessageList& list);
void CheckRibSlenderness(const Model& m, MessageList& list);
void CheckPanelSlenderness(const Model& m, MessageList& list);
void CheckPanelWidth1(const Model& m, MessageList& list);
void CheckPanelWidth2(const Model& m, MessageList& list);

} // namespace timberwall
