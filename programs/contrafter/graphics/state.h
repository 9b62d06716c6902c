#pragma once

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/force_lines.h"

#include "common/core/settings_files.h"

namespace contrafter {

// The program-wide values of one run: the position, the values of the common
// dialogs and the display state of the main drawing.
struct ContrafterState {
    Model model;
    common::SuiteSettings suite;
    int FileSaved = 1;
    int CurrentGraphic = 1;
    int GraphicDrawn = 0;
    int GraphicValuesOn = 1;
    double ZoomFactor = 0;
    double ZoomScale = 0;
    // The force graphics' load case and line maxima.
    ForceGraphicValues forceGraphics;
};

} // namespace contrafter
