#pragma once

#include "programs/planeframe/model/main_window_hooks.h"
#include "programs/planeframe/model/model.h"

namespace planeframe {

// Reset for a new position: empties the model, puts the main window into its
// input state and shows the project-data dialog. Each step is guarded: a step
// that fails is skipped and the reset goes on.
void NewProject(Model& m, MainWindowHooks& window);

} // namespace planeframe
