#pragma once

#include "programs/rafterpurlin/analysis/model.h"

#include "common/core/settings_files.h"

namespace rafterpurlin {

// The program-wide values of one run: the position, the values of the common
// dialogs and the view state of the main-window graphics.
struct RafterpurlinState {
    Model model;
    common::SuiteSettings suite;
    int FileSaved = 1;
    int CurrentGraphic = 1;
    int GraphicDrawn = 0;
    int GraphicValuesOn = 1;
    double ZoomFactor = 0;
    double ZoomScale = 0;
};

} // namespace rafterpurlin
