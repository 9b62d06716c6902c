#pragma once

#include "programs/planeframe/app/result_table_windows.h"
#include "programs/planeframe/app/single_bar_window.h"

namespace planeframe {

class Form1;

// The result table windows with their links to the main window: the
// thumbnail, the print settings, the sums of the last run.
Form16* makeForm16(Form1& main);
Form20* makeForm20(Form1& main);
// Opened from the single-bar window, which it disables while it is open.
Form14* makeForm14(Form1& main, QWidget* singleBarWindow);
// The single-bar results, opened from the menu or the output choice.
Form9* makeForm9(Form1& main);
// The M/Q/N/v lines of LineDiagramBar and LineDiagramSlot.
Form32* makeForm32(Form1& main, QWidget* singleBarWindow);

} // namespace planeframe
