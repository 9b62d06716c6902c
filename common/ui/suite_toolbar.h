#pragma once

#include <functional>

class QWidget;

namespace common {

// The commands behind the toolbar buttons that every main window of the
// suite numbers alike: 1 new, 2 open, 3 save, 4 save as, 7 printer set-up,
// 8 page-header settings, 10 calculator, 12 close. The other numbers are
// separators or the program's own buttons.
struct SuiteToolbarCommands {
    std::function<void()> newFile;
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> printerSetup;
    std::function<void()> options;
    std::function<void()> calculator;
    std::function<void()> close;
};

// Runs the command of a button; false when the number has none here.
bool suiteToolbarClick(int index, const SuiteToolbarCommands& commands);

// The same, with the hourglass over the toolbar and over the drawing while
// the command runs and the arrow again however it ends; for new, open and
// close (1, 2 and 12) the drawing shows the arrow already while it runs.
bool suiteToolbarClickShowingWait(int index, const SuiteToolbarCommands& commands, QWidget* toolbar,
                                  QWidget* drawing);

} // namespace common
