#pragma once

// The shared fastener dialog over the wall's values.

#include "programs/timberwall/model/model.h"
#include "families/timber/ui/fastener_dialog.h"

#include <functional>

namespace timberwall {

timber::FastenerEntry fastenersFromWall(const Model& m);
void storeFasteners(Model& m, const timber::FastenerEntry& e);
timber::FastenerDialogSetup fastenerSetupFromWall(Model& m, std::function<void()> zuweisen);

} // namespace timberwall
