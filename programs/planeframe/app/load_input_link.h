#pragma once

#include "programs/planeframe/app/load_graphic_window.h"
#include "programs/planeframe/app/graphic_load_input.h"

namespace planeframe {

class Form1;
class Form4;

// Opens the load input on the main window (disabled while it is open).
Form4* openLoadInput(Form1& main);

} // namespace planeframe
