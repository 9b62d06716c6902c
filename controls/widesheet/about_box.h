#pragma once

#include "controls/about/about_box.h"

namespace widesheet {

// Shows the library's about box, one window for the grid and the button.
tablecontrols::frmAbout* showAboutBox(QWidget* owner);

} // namespace widesheet
