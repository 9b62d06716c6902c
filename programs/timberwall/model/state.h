#pragma once

#include "programs/timberwall/model/model.h"
#include "families/timber/core/board_table.h"

#include "common/core/array.h"
#include "common/core/settings_files.h"

namespace timberwall {

// The program-wide values of one run: the wall, the values of the common
// dialogs, the user boards and the state of the calculation commands.
struct WallState {
    Model model;
    common::SuiteSettings suite;
    // The user sheathing materials of "Plattenwerte.dat".
    timber::BoardTable Boards;

    common::Array<QString, 1> MessageList{common::Bounds{1, MaxMessages}};
    int MessageCount = 0;
    bool AllChecksPassed = false;
    bool PrintPageNumbers = true;
};

} // namespace timberwall
