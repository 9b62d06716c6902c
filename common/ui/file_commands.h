#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class CommonDialog;
}

namespace common {

struct SuiteSettings;
class SuiteHost;

// Where the programs' file commands differ from one another.
struct FileCommandStyle {
    // New: the default makes the new position after the save question;
    // InQuestion lets the question's own paths make it (and a saved position
    // makes it at once); Beam asks by itself and makes it after a save.
    enum class NewFlow { AfterQuestion, InQuestion, Beam };
    NewFlow newFlow = NewFlow::AfterQuestion;
    // The new position is made by New's carrying out (after "Nein"), and
    // after the save that New asked for.
    bool newOnCarryOut = false;
    // ... and before the caption and the dialog name are reset.
    bool newOnCarryOutFirst = false;
    bool newAfterSave = false;
    // InQuestion: "<Neue Datei>" in the caption and no dialog name before the
    // question, and the position counts as unsaved after it.
    bool newCaptionFirst = false;
    // What makes a position "named" for a save without the dialog.
    enum class Named { ByFile, ByFileAndDialog, ByDialog };
    Named named = Named::ByFileAndDialog;
    // The save of a waiting command does not carry it on: the save command
    // itself makes the new position or opens the dialog afterwards.
    bool saveThenCommand = false;
    // A save (menu or question) that did not happen clears the waiting command.
    bool failedSaveClearsCommand = true;
    // The name the save dialog proposes for a position without a file:
    // number and text, or the number alone.
    enum class Proposal { NumberAndText, Number };
    Proposal proposal = Proposal::NumberAndText;
    // A cancelled save dialog gets back the name it had before the proposal.
    bool cancelledSaveKeepsName = false;
    // New's carrying out shows " <Neue Datei> " in the caption.
    bool newCaptionOnCarryOut = true;
    // The save dialog's answer of an empty name counts as cancel.
    bool emptySaveNameCancels = false;
    // The open dialog's name comes back after a cancel.
    bool cancelledOpenKeepsName = false;
    // The pending command of "Speichern unter".
    QString saveAsCommand = QStringLiteral("Su");
    // Close: the menu only unloads the window (the close box asks), or it
    // asks first and confirms the end with the position marked saved,
    // marked unsaved whatever the answer, or as it is.
    enum class Close { UnloadOnly, Ask, AskLeavesUnsaved, AskKeepsSaved };
    Close close = Close::Ask;
    // A close the window refused restores the saved flag it set.
    bool refusedCloseRestoresSaved = false;
    // The close box's question: when it is left out, and whether the
    // position counts as unsaved after it.
    bool closeBoxSkipsCodeUnload = false;
    bool closeBoxSkipsConfirmed = false;
    bool closeBoxSkipsSaved = true;
    bool closeBoxLeavesUnsaved = false;
};

// The style of a program of the suite by its folder name ("rcbeam", ...).
FileCommandStyle fileCommandStyleFor(const QString& program);

// The file commands of a program's main window: new, open, save, save as
// and close with the save question first. A save that is cancelled or fails
// stops the command that asked for it, so nothing unsaved is lost. The
// program gives the reading, writing and new position as hooks.
class FileCommands {
public:
    explicit FileCommands(FileCommandStyle style = {});
    virtual ~FileCommands() = default;
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    virtual void mnuFNew_Click();
    void mnuFOpen_Click();
    virtual void mnuFSave_Click();
    virtual void mnuFSaveAs_Click();
    virtual void mnuFClose_Click();
    virtual void AskToSaveChanges();
    virtual void CarryOutFileCommand();
    virtual bool SaveBeforeFileCommand();
    virtual void ChooseFileToOpen();
    virtual bool ChooseFileToSave(bool carryOn = true);
    // The close box: false when the window stays.
    bool mayClose(int unloadMode);

    const FileCommandStyle& fileCommandStyle() const { return style_; }

protected:
    // Writes the position under CurrentFileName; false when it was not written.
    virtual bool writePosition(bool carryOn) = 0;
    // Reads the file named by CurrentFileName.
    virtual void readPosition() = 0;
    // Makes the new position.
    virtual void startNewPosition() = 0;
    virtual int savedFlag() = 0;
    virtual void setSavedFlag(int saved) = 0;
    virtual QString& pendingFileCommand() = 0;
    virtual SuiteSettings& fileSettings() = 0;
    virtual platform::CommonDialog& dataFileDialog() = 0;
    virtual void showProjectData() = 0;
    virtual void setFileCaption(const QString& caption) = 0;
    // Unloads the main window; false when it stays.
    virtual bool closeMainWindow() = 0;
    // The name of the position's file as the commands test it.
    virtual QString positionFileName();
    // The name the save dialog proposes for a position without a file.
    virtual QString proposedSaveName();
    // The save dialog was cancelled; before is the dialog's name before it.
    virtual void saveDialogCancelled(const QString& before) { (void)before; }
    // The end confirmed by the close command.
    virtual bool& closeConfirmed();
    // Before "Speichern unter" forgets the file name.
    virtual void beforeSaveAs() {}
    // After the question of New (NewFlow::InQuestion).
    virtual void afterNewQuestion() {}
    // The end of a save: the beep, message and unsaved state of a failed
    // write (failureText, or "Die Datei konnte nicht gespeichert werden:"
    // with the path), or the caption and the waiting command of a good one.
    bool finishSave(bool written, const QString& path, bool carryOn, const QString& failureText = QString());
    // The whole save under path (CurrentFileName with the program's
    // extension): without a name the save dialog asks (and saves itself);
    // else the input is taken, written and the save finished.
    bool saveUnder(const QString& path, bool carryOn, const std::function<void()>& takeInput,
                   const std::function<bool(const QString&)>& write);

private:
    FileCommandStyle style_;
};

// The data file dialog at start: the program's filter and extension, and
// the project folder as the start folder when there is one.
void setUpDataFileDialog(platform::CommonDialog& dialog, const QString& filter, const QString& extension,
                         const QString& projectFolder);

// The unload of a program's main window: writes the project list and asks
// about the end (common::mainWindowUnload), hides the other windows and ends
// the program; false when the window stays. confirmed runs once the end is
// certain, before the other windows go.
bool unloadMainWindow(SuiteHost& host, QWidget* window, const std::function<void()>& endProgram,
                      const std::function<void()>& confirmed = {});

} // namespace common
