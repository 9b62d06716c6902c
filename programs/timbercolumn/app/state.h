#pragma once

#include "programs/timbercolumn/model/model.h"

#include "common/core/settings_files.h"
#include "common/core/user_materials.h"

namespace timbercolumn {

// The program-wide values of one run: the column, the user materials, the
// values of the common dialogs and the file and view state.
struct TimbercolumnState {
    Model model;
    common::UserMaterialTable userMaterials;
    common::SuiteSettings suite;
    int DataSaved = 0;
    int CurrentView = 1; // 1 view in y, 2 view in z
    double ZoomFactor = 1;
    int ZoomSteps = 0;
};

} // namespace timbercolumn
