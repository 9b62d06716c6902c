#pragma once

#include <utility>
#include <vector>

namespace platform {

class Form;

// The closing animation of the small dialogs: from the window's height down
// to 0 in steps of `heightStep` twips, each step letting pending events
// through and taking `widthStep` twips off the width (not below 0). Returns
// false, doing nothing, while the window is already shrinking, so a second
// click on the closing button is ignored, unless `whileShrinking` says to run
// again: then the new shrink starts from the window's current size inside the
// running one. Returns false too when the window is deleted meanwhile. The
// caller unloads afterwards.
enum class WhileShrinking { Ignore, RunAgain };
bool shrinkWindow(Form& form, int heightStep, int widthStep, WhileShrinking whileShrinking = WhileShrinking::Ignore);

// Height and width (twips) of each step of the last shrink of that window.
std::vector<std::pair<int, int>> lastShrinkSteps(const Form& form);

} // namespace platform
