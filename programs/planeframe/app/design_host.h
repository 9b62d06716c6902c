#pragma once

#include "programs/planeframe/input/design_dialogs.h"

namespace planeframe {

class Form1;

// The design-parameter dialog with the main window's windows behind it
// (buckling lengths, plate or beam, kmod, thumbnail, busy and results).
Form37* makeForm37(Form1& main);

} // namespace planeframe
