#pragma once

namespace platform {

// Takes what the engineer typed into the numeric box that has the focus, as
// leaving the box would: the box keeps its entry and its lostFocus handlers
// run, which copy the value into the program's data and mark the results out
// of date. The focus stays where it is.
void takeFocusedEntry();

// The same before a menu or toolbar command, where the focused box stands in
// a main window that asks for it (MainForm::setCommandsTakeFocusedEntry), so
// that its commands do not calculate, print or show results from the value
// the box held before.
void takeFocusedEntryForCommand();

} // namespace platform
