#pragma once

#include "programs/steelcolumn/model/model.h"

#include "common/core/profile_table.h"
#include "common/core/settings_files.h"

namespace steelcolumn {

// The program-wide values of one run: the column, the profile tables, the
// values of the common dialogs and the file and view state.
struct SteelcolumnState {
    Model model;
    common::ProfileTable profiles;
    common::SuiteSettings suite;
    int DataSaved = 0;
    int CurrentGraphic = 1;
    double ZoomFactor = 1;
    float ZoomClickCount = 0;
    bool EqualLoadScaling = false;
    // The own-profile file was refused at start-up: the editor's "Zurück"
    // leaves it as it is until the list has been changed.
    bool OwnProfilesUnread = false;
};

} // namespace steelcolumn
