#pragma once

// The shared fastener dialog over the wall's values.

#include "programs/timberwall/analysis/model.h"
#include "programs/timberdiaphragm/input/panel/fastener_dialog.h"

#include <functional>

namespace timberwall {

timberdiaphragm::FastenerEntry fastenersFromWall(const Model& m);
void storeFasteners(Model& m, const timberdiaphragm::FastenerEntry& e);
timberdiaphragm::FastenerDialogSetup fastenerSetupFromWall(Model& m, std::function<void()> zuweisen);

} // namespace timberwall
