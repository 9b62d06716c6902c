#pragma once

#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"

#include <QString>

namespace common {

// A main window whose position file is written by saveFile(carryOn), read by
// LoadDataFile() and started anew by NewDataFile(), with its own
// PendingFileCommand, its saved flag at savedState() and the suite's
// project-data dialog: the file-command hooks these windows answer alike.
// Window derives from this and overrides again what differs.
template <class Window>
class PositionMainWindow : public SuiteMainWindow<Window> {
public:
    using SuiteMainWindow<Window>::SuiteMainWindow;

protected:
    bool writePosition(bool carryOn) override { return window().saveFile(carryOn); }
    void readPosition() override { window().LoadDataFile(); }
    void startNewPosition() override { window().NewDataFile(); }
    int savedFlag() override { return window().savedState(); }
    void setSavedFlag(int saved) override { window().savedState() = saved; }
    QString& pendingFileCommand() override { return window().PendingFileCommand; }
    SuiteSettings& fileSettings() override { return this->suite(); }
    void showProjectData() override { showProjectDataDialog(*this); }

private:
    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace common
