#pragma once

#include <functional>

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

} // namespace common
