#include "common/ui/file_commands.h"

#include "common/core/project_data.h"
#include "common/core/settings_files.h"
#include "common/ui/save_question.h"
#include "common/ui/suite_host.h"
#include "platform/core/message_box.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QWidget>

namespace common {

namespace {

const QString kNew = QStringLiteral("N");
const QString kOpen = QStringLiteral("O");
const QString kClose = QStringLiteral("E");

} // namespace

bool FileCommands::saveUnder(const QString& path, bool carryOn, const std::function<void()>& takeInput,
                             const std::function<bool(const QString&)>& write)
{
    if (path.isEmpty()) {
        // No name yet: the save dialog asks for one (it saves itself).
        dataFileDialog().FileName.clear();
        return ChooseFileToSave();
    }
    takeInput();
    fileSettings().project.CurrentFileName = Cell(path);
    return finishSave(write(path), path, carryOn);
}

FileCommandStyle fileCommandStyleFor(const QString& program)
{
    FileCommandStyle s;
    if (program == QLatin1String("rcbeam") || program == QLatin1String("steelbeam")
        || program == QLatin1String("timberbeam")) {
        s.newFlow = FileCommandStyle::NewFlow::Beam;
        s.named = FileCommandStyle::Named::ByDialog;
        s.newAfterSave = true;
        s.cancelledSaveKeepsName = true;
        s.saveAsCommand = QStringLiteral("su");
        s.refusedCloseRestoresSaved = true;
        s.closeBoxSkipsConfirmed = true;
        s.closeBoxSkipsSaved = false;
    }
    if (program == QLatin1String("windbrace")) {
        s.named = FileCommandStyle::Named::ByDialog;
        s.failedSaveClearsCommand = false;
        s.proposal = FileCommandStyle::Proposal::Number;
        s.close = FileCommandStyle::Close::UnloadOnly;
    }
    if (program == QLatin1String("crackwidth")) {
        s.named = FileCommandStyle::Named::ByDialog;
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newOnCarryOut = true;
        s.newCaptionFirst = true;
        s.closeBoxSkipsSaved = false;
        s.closeBoxLeavesUnsaved = true;
    }
    if (program == QLatin1String("masonrywall")) {
        s.named = FileCommandStyle::Named::ByDialog;
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newOnCarryOut = true;
        s.newCaptionFirst = true;
        s.proposal = FileCommandStyle::Proposal::Number;
        s.close = FileCommandStyle::Close::UnloadOnly;
    }
    if (program == QLatin1String("weldseam")) {
        s.named = FileCommandStyle::Named::ByDialog;
        s.emptySaveNameCancels = true;
        s.closeBoxSkipsCodeUnload = true;
    }
    if (program == QLatin1String("timberdiaphragm") || program == QLatin1String("timberwall")) {
        s.named = program == QLatin1String("timberwall") ? FileCommandStyle::Named::ByFile
                                                         : FileCommandStyle::Named::ByDialog;
        s.failedSaveClearsCommand = false;
        s.closeBoxSkipsCodeUnload = true;
        s.closeBoxSkipsConfirmed = true;
    }
    if (program == QLatin1String("steelcolumn") || program == QLatin1String("timbercolumn")) {
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newOnCarryOut = true;
        s.named = FileCommandStyle::Named::ByDialog;
        s.failedSaveClearsCommand = false;
        s.proposal = FileCommandStyle::Proposal::Number;
        s.emptySaveNameCancels = true;
        s.cancelledOpenKeepsName = true;
        s.newCaptionOnCarryOut = program == QLatin1String("steelcolumn");
        s.close = FileCommandStyle::Close::AskLeavesUnsaved;
        s.closeBoxSkipsConfirmed = true;
    }
    if (program == QLatin1String("padfooting")) {
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newAfterSave = true;
        s.closeBoxSkipsCodeUnload = true;
        s.closeBoxSkipsConfirmed = true;
        s.closeBoxSkipsSaved = false;
    }
    if (program == QLatin1String("rafterpurlin") || program == QLatin1String("contrafter")) {
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newOnCarryOut = true;
        s.newOnCarryOutFirst = true;
        s.named = FileCommandStyle::Named::ByDialog;
        s.saveThenCommand = true;
        s.failedSaveClearsCommand = false;
        s.proposal = program == QLatin1String("rafterpurlin") ? FileCommandStyle::Proposal::NumberAndText
                                                               : FileCommandStyle::Proposal::Number;
        s.emptySaveNameCancels = true;
        s.cancelledOpenKeepsName = true;
        s.close = FileCommandStyle::Close::AskKeepsSaved;
        s.closeBoxSkipsConfirmed = true;
    }
    if (program == QLatin1String("planeframe")) {
        s.newFlow = FileCommandStyle::NewFlow::InQuestion;
        s.newOnCarryOut = true;
        s.newCaptionOnCarryOut = false;
        s.closeBoxSkipsCodeUnload = true;
        s.closeBoxSkipsSaved = false;
    }
    return s;
}

FileCommands::FileCommands(FileCommandStyle style) : style_(std::move(style)) {}

QString FileCommands::positionFileName()
{
    return fileSettings().project.CurrentFileName.str();
}

bool& FileCommands::closeConfirmed()
{
    return fileSettings().CloseConfirmed;
}

QString FileCommands::proposedSaveName()
{
    const ProjectData& pd = fileSettings().project;
    if (style_.proposal == FileCommandStyle::Proposal::Number)
        return pd.PositionNumber.str();
    return proposedFileName(pd);
}

bool FileCommands::finishSave(bool written, const QString& path, bool carryOn, const QString& failureText)
{
    if (!written) {
        // The old file stays as it was, and the position still counts as unsaved.
        QApplication::beep();
        setSavedFlag(0);
        platform::MsgBox(failureText.isEmpty() ? QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + path
                                               : failureText,
                         platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    setSavedFlag(1);
    setFileCaption(path);
    if (carryOn && fileSettings().SaveAsPending != 1)
        CarryOutFileCommand();
    return true;
}

void FileCommands::AskToSaveChanges()
{
    QString& pending = pendingFileCommand();
    if (savedFlag() == 1) {
        if (style_.newFlow == FileCommandStyle::NewFlow::InQuestion && pending == kNew)
            startNewPosition();
        else if (pending == kOpen)
            CarryOutFileCommand();
        return;
    }
    switch (askToSaveBeforeFileCommand(pending)) {
    case SaveChoice::Save:
        // A save that did not happen stops the command: nothing unsaved is lost.
        if (!SaveBeforeFileCommand())
            pendingFileCommand().clear();
        break;
    case SaveChoice::Discard: CarryOutFileCommand(); break;
    case SaveChoice::Cancel: pending.clear(); break;
    }
}

void FileCommands::CarryOutFileCommand()
{
    const QString& pending = pendingFileCommand();
    if (pending == kOpen) {
        ChooseFileToOpen();
    } else if (pending == kNew) {
        if (style_.newOnCarryOut && style_.newOnCarryOutFirst)
            startNewPosition();
        dataFileDialog().FileName.clear();
        if (style_.newCaptionOnCarryOut)
            setFileCaption(QStringLiteral(" <Neue Datei> "));
        if (style_.newOnCarryOut && !style_.newOnCarryOutFirst)
            startNewPosition();
    }
}

bool FileCommands::SaveBeforeFileCommand()
{
    const QString command = pendingFileCommand();
    // A position without a name of its own (new, or its file refused) is
    // saved as a new file: the dialog asks for the name.
    bool named = false;
    switch (style_.named) {
    case FileCommandStyle::Named::ByFile: named = !positionFileName().isEmpty(); break;
    case FileCommandStyle::Named::ByFileAndDialog:
        named = !dataFileDialog().FileName.isEmpty() && !positionFileName().isEmpty();
        break;
    case FileCommandStyle::Named::ByDialog: named = !dataFileDialog().FileName.isEmpty(); break;
    }
    const bool carryOn = !style_.saveThenCommand;
    const bool saved = named ? writePosition(carryOn) : ChooseFileToSave(carryOn);
    if (!saved) {
        if (style_.failedSaveClearsCommand)
            pendingFileCommand().clear();
        return false;
    }
    if ((style_.newAfterSave || style_.saveThenCommand) && command == kNew)
        startNewPosition();
    else if (style_.saveThenCommand && command == kOpen)
        ChooseFileToOpen();
    return true;
}

void FileCommands::ChooseFileToOpen()
{
    platform::CommonDialog& d = dataFileDialog();
    d.Flags = platform::cdlOFNFileMustExist;
    const QString before = d.FileName;
    if (d.ShowOpen() == platform::DialogResult::Cancelled) {
        if (style_.cancelledOpenKeepsName)
            d.FileName = before;
        return;
    }
    // The program's read decides what a file it refuses leaves of the name.
    fileSettings().project.CurrentFileName = Cell(d.FileName);
    readPosition();
}

bool FileCommands::ChooseFileToSave(bool carryOn)
{
    platform::CommonDialog& d = dataFileDialog();
    const QString before = d.FileName;
    if (positionFileName().isEmpty())
        d.FileName = proposedSaveName();
    d.Flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNPathMustExist;
    if (d.ShowSave() == platform::DialogResult::Cancelled || (style_.emptySaveNameCancels && d.FileName.isEmpty())) {
        if (style_.cancelledSaveKeepsName)
            d.FileName = before;
        saveDialogCancelled(before);
        return false;
    }
    fileSettings().project.CurrentFileName = Cell(d.FileName);
    return writePosition(carryOn);
}

void FileCommands::mnuFNew_Click()
{
    QString& pending = pendingFileCommand();
    pending = kNew;
    switch (style_.newFlow) {
    case FileCommandStyle::NewFlow::AfterQuestion:
        AskToSaveChanges();
        if (pendingFileCommand().isEmpty())
            return;
        setSavedFlag(0);
        startNewPosition();
        return;
    case FileCommandStyle::NewFlow::InQuestion:
        if (style_.newCaptionFirst) {
            setFileCaption(QStringLiteral("<Neue Datei>"));
            dataFileDialog().FileName.clear();
        }
        AskToSaveChanges();
        if (style_.newCaptionFirst)
            setSavedFlag(0);
        afterNewQuestion();
        return;
    case FileCommandStyle::NewFlow::Beam:
        if (savedFlag() == 1) {
            CarryOutFileCommand();
            startNewPosition();
            return;
        }
        switch (askToSaveBeforeFileCommand(pending)) {
        case SaveChoice::Cancel: pendingFileCommand().clear(); break;
        case SaveChoice::Discard:
            CarryOutFileCommand();
            startNewPosition();
            break;
        case SaveChoice::Save: SaveBeforeFileCommand(); break;
        }
        return;
    }
}

void FileCommands::mnuFOpen_Click()
{
    pendingFileCommand() = kOpen;
    AskToSaveChanges();
}

void FileCommands::mnuFSave_Click()
{
    pendingFileCommand() = QStringLiteral("S");
    SaveBeforeFileCommand();
}

void FileCommands::mnuFSaveAs_Click()
{
    beforeSaveAs();
    SuiteSettings& s = fileSettings();
    s.project.CurrentFileName = Cell(QString());
    pendingFileCommand() = style_.saveAsCommand;
    s.SaveAsPending = 1;
    showProjectData();
}

void FileCommands::mnuFClose_Click()
{
    if (style_.close == FileCommandStyle::Close::UnloadOnly) {
        closeMainWindow();
        return;
    }
    pendingFileCommand() = kClose;
    AskToSaveChanges();
    const int saved = savedFlag();
    if (style_.close == FileCommandStyle::Close::AskLeavesUnsaved)
        setSavedFlag(0);
    if (pendingFileCommand().isEmpty())
        return;
    closeConfirmed() = true;
    if (style_.close == FileCommandStyle::Close::Ask)
        setSavedFlag(1);
    if (!closeMainWindow()) {
        closeConfirmed() = false;
        if (style_.refusedCloseRestoresSaved)
            setSavedFlag(saved);
    }
}

bool FileCommands::mayClose(int unloadMode)
{
    if (style_.closeBoxSkipsCodeUnload && unloadMode == platform::vbFormCode)
        return true;
    if (style_.closeBoxSkipsConfirmed && closeConfirmed())
        return true;
    if (style_.closeBoxSkipsSaved && savedFlag() == 1)
        return true;
    pendingFileCommand() = kClose;
    AskToSaveChanges();
    if (style_.closeBoxLeavesUnsaved)
        setSavedFlag(0);
    return !pendingFileCommand().isEmpty();
}

void setUpDataFileDialog(platform::CommonDialog& dialog, const QString& filter, const QString& extension,
                         const QString& projectFolder)
{
    dialog.Filter = filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = extension;
    dialog.Flags = platform::cdlOFNHideReadOnly;
    if (!projectFolder.isEmpty())
        dialog.InitDir = projectFolder;
}

bool unloadMainWindow(SuiteHost& host, QWidget* window, const std::function<void()>& endProgram,
                      const std::function<void()>& confirmed)
{
    if (!mainWindowUnload(host))
        return false;
    if (confirmed)
        confirmed();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible())
            w->hide();
    // Hidden windows do not end the event loop: every way out ends it here.
    if (endProgram)
        endProgram();
    return true;
}

} // namespace common
