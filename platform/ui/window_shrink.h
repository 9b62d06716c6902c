#pragma once

#include <utility>
#include <vector>

namespace platform {

class Form;

// What a shrink counts: the window's own size, or its outer size with the
// window manager's title bar and border, for a window whose size is set as
// its client area while its shrink counts the outer size.
enum class ShrinkSize { Window, Outer };

// The closing animation of the small dialogs: from the window's height down
// to 0 in steps of `heightStep` twips, each step letting pending events
// through and taking `widthStep` twips off the window's current width (not
// below 0). A click let through meanwhile (the second one on the closing
// button) runs its handler, and a shrink it starts runs from the window's
// current size inside the running one, which then goes on with its own
// heights from the width that one left. Returns false when the window is
// deleted meanwhile, and then touches it no more. The caller unloads
// afterwards.
bool shrinkWindow(Form& form, int heightStep, int widthStep, ShrinkSize counted = ShrinkSize::Window);

// Height and width (twips) of each step of the last shrink of that window.
std::vector<std::pair<int, int>> lastShrinkSteps(const Form& form);

} // namespace platform
