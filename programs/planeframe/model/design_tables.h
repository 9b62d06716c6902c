#pragma once

#include "programs/planeframe/model/model.h"

namespace planeframe {

// Reads the three concrete design tables from the program folder through the
// suite's checked reader and keeps them in the model's cells (the correction
// factors as Single). A table that is missing or fails its checks has been
// reported once and stays without rows.
void LoadDesignTables(Model& m);

} // namespace planeframe
