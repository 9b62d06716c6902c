#pragma once

#include "programs/windbrace/model/model.h"
#include "programs/windbrace/analysis/straps.h"

#include "common/core/settings_files.h"

namespace windbrace {

// The program-wide values of one run: the model of the roof, the last
// result lines and the values of the common dialogs.
struct WindbraceState {
    Model model;
    StrapLabels labels;
    common::SuiteSettings suite;
    int FileSaved = 1;
};

} // namespace windbrace
