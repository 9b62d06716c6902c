#pragma once

#include "programs/planeframe/app/input/design_dialogs.h"
#include "programs/planeframe/print/design_printout_dialog.h"

namespace planeframe {

class Form1;
class Form38;

// The design-parameter dialog with the main window's windows behind it
// (buckling lengths, plate or beam, kmod, thumbnail, busy and results).
Form37* makeForm37(Form1& main);

// The design printout's ties to the design result window: the window is
// disabled while the printout is open, its picture gives the diagrams and
// its " Werte anzeigen" follows the printout's choice.
Form39::Links designPrintoutLinks(Form38& results);

} // namespace planeframe
