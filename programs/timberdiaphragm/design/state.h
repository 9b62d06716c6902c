#pragma once

#include "programs/timberdiaphragm/analysis/load_distribution.h"
#include "programs/timberdiaphragm/model/model.h"
#include "programs/timberdiaphragm/design/design_checks.h"
#include "families/timber/core/fastener_dispatch.h"
#include "families/timber/core/material_values.h"
#include "families/timber/core/panel_rules.h"
#include "families/timber/core/section_values.h"
#include "families/timber/core/board_table.h"

#include "common/core/array.h"
#include "common/core/place_list.h"
#include "common/core/settings_files.h"

#include <vector>

namespace timberdiaphragm {

// The program-wide values of one run: the position, the values of the
// common dialogs, the site list and the state of the calculation commands.
struct DiaphragmState {
    Model model;
    common::SuiteSettings suite;
    // The site values of "Standard.dat" after their fallbacks, for the run.
    SiteDefaults siteDefaults;

    // "D.dat" followed by "DUser.dat".
    std::vector<common::PlaceRecord> SiteTable;
    std::int16_t SiteCount = 0;
    std::int16_t UserSiteCount = 0;
    std::int16_t SiteListChoice = 1;
    common::Array<int, 1> SiteSearchHits;
    std::int16_t SiteSearchHitCount = 0;

    // The user sheathing materials of "Plattenwerte.dat".
    BoardTable Boards;

    common::Array<QString, 1> MessageList;
    int MessageCount = 0;
    bool AllChecksPassed = false;

    // What the last preparation and calculation left; each run overwrites.
    EdgeRibSectionValues EdgeRib;
    InnerRibSectionValues InnerRib;
    double SheathingSectionModulus = 0;
    float LargestWallGapX = 0;
    double LargestWallGapY = 0;
    DistributionResults Distribution;
    MaterialValues Materials;
    FastenerCalculation Fasteners;
    PanelRuleState Rules;
    std::array<FastenerSpacings, 2> Spacings;
    std::array<double, 2> EffectiveThreadLength{};
    CheckValues Checks;
    bool PrintPageNumbers = true;
};

// Takes the places of "D.dat" (own) and then of "DUser.dat" (user) into the
// site table by the counts their first lines give (places a list does not
// hold stay empty), 16-bit counts: a count beyond 32767 counts as none;
// where the two together pass 32767, the total stays that of "D.dat" and
// the user places take its last positions (as many of the first as fit
// where the user list is the longer).
void takeSiteLists(DiaphragmState& st, std::vector<common::PlaceRecord> own, int ownCount,
                   std::vector<common::PlaceRecord> user, int userCount);

} // namespace timberdiaphragm
