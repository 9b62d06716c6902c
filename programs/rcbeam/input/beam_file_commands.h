#pragma once

#include <QString>

#include <cstdint>

namespace common {
struct SuiteSettings;
}
namespace platform {
class CommonDialog;
}

namespace rcbeam {

// The file commands the beam programs share: new, open, save, save as and
// close with the save question first, the save-as dialog and the closing of
// the window. A save that is cancelled or fails stops the command that asked
// for it, so nothing unsaved is lost.
class BeamFileCommands {
public:
    virtual ~BeamFileCommands() = default;

    void mnuFNew_Click();
    void mnuFOpen_Click();
    void mnuFSave_Click();
    void mnuFSaveAs_Click();
    void mnuFClose_Click();
    void AskToSaveChanges();
    void CarryOutFileCommand();
    bool SaveBeforeFileCommand();
    void ChooseFileToOpen();
    bool dialog2();
    // The close box: false when the save question was cancelled.
    bool mayClose();

    // Writes the position to its file; false when it was not written.
    virtual bool saveFile(bool carryOn) = 0;
    virtual void LoadDataFile() = 0;
    virtual void NewDataFile() = 0;

protected:
    // 1 when the open position is saved.
    virtual std::int16_t& dataSaved() = 0;
    virtual QString& pendingFileCommand() = 0;
    virtual common::SuiteSettings& fileSettings() = 0;
    virtual platform::CommonDialog& dataFileDialog() = 0;
    virtual void showProjectData() = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Unloads the main window; false when it stays.
    virtual bool closeWindow() = 0;
    // The end of a save: the message and state of a failed write, or the
    // caption and the pending command of a good one.
    bool finishSave(bool written, const QString& path, bool carryOn);
};

} // namespace rcbeam
