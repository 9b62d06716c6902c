#pragma once

#include "programs/masonrywall/model/model.h"

#include "common/core/settings_files.h"

namespace masonrywall {

// The program-wide values of one run: the position with its results, and
// the values of the common dialogs. One instance lives as long as the program.
struct WallState {
    Model model;
    common::SuiteSettings suite;
};

} // namespace masonrywall
