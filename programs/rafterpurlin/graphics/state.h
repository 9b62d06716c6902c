#pragma once

#include "programs/rafterpurlin/model/model.h"
#include "programs/rafterpurlin/graphics/main_graphics.h"

#include "common/core/settings_files.h"

namespace rafterpurlin {

// The program-wide values of one run: the position, the values of the common
// dialogs and the view state of the main-window graphics.
struct RafterpurlinState : GraphicView {
    Model model;
    common::SuiteSettings suite;
    int FileSaved = 1;
    // The load case of the force-graphics window, kept after it closes.
    int ShownLoadCase = 1;
};

} // namespace rafterpurlin
