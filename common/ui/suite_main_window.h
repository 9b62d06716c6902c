#pragma once

#include "common/ui/file_commands.h"
#include "common/ui/suite_host.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QString>

namespace common {

// The suite host and file commands of a program's main window, with the
// hooks every main window answers alike: the window itself, its data file
// dialog CmDialog1, the caption and the unload. Window derives from this.
template <class Window>
class SuiteMainWindow : public SuiteHost, public FileCommands {
public:
    // program: the program's folder name ("rcbeam", ...).
    explicit SuiteMainWindow(const QString& program)
        : SuiteHost(suiteVariantFor(program))
        , FileCommands(fileCommandStyleFor(program))
    {
    }

    QWidget* mainWindow() override { return &window(); }
    void setFileDialogInitDir(const QString& folder) override { window().CmDialog1.InitDir = folder; }
    void setFileDialogFileName(const QString& path) override { window().CmDialog1.FileName = path; }
    // A "Neu", "Öffnen" or closing afterwards asks before the change is lost.
    void markPositionChanged() override { this->setSavedFlag(0); }

protected:
    platform::CommonDialog& dataFileDialog() override { return window().CmDialog1; }
    void setFileCaption(const QString& caption) override { window().setWindowTitle(caption); }
    bool closeMainWindow() override { return window().unload(platform::vbFormCode); }

private:
    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace common
