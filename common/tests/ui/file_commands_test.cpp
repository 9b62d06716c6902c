/*
 * Runs the shared New, Open, Close, Save and Save As commands under the styles of different
 * programs and checks what becomes of the file name, caption, saved flag and pending command. The
 * commands call back into a small frame, which logs reads, writes and other requests and touches
 * no real file. A test first puts the frame into a state, then scripts the answers to message
 * boxes and file dialogs, then calls the command and compares. The settings and the file dialog
 * hold separate file names, and several expectations turn on the two being different.
 */
#include "common/ui/file_commands.h"

#include "common/core/settings_files.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

namespace {

// Compared as an exact text, so the blank before the question mark counts.
const QString kQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");

// The programs whose main windows run on the shared file commands.
const char* const kPrograms[] = {"windbrace",       "crackwidth", "masonrywall", "weldseam",    "timberdiaphragm",
                                 "timberwall",      "rcbeam",     "steelbeam",   "timberbeam",  "steelcolumn",
                                 "timbercolumn",    "padfooting", "rafterpurlin", "contrafter",  "planeframe"};

// A main window reduced to what the file commands touch: a position with a
// file name, a saved flag and a caption; it records what it was asked to do.
class Frame : public common::FileCommands {
public:
    // The program's name selects the style and nothing else in the frame depends on it, so
    // differences between programs in these tests come from the style.
    explicit Frame(const char* program) : FileCommands(common::fileCommandStyleFor(QString::fromLatin1(program))) {}

    common::SuiteSettings settings;
    platform::CommonDialog dialog;
    QString pending;
    // The tests set 0 for a position with unsaved changes; a successful save must bring it back to
    // 1.
    int saved = 1;
    QString caption = QStringLiteral("/p/pos.abc");
    QStringList log;
    bool writeFails = false;
    bool refuseFiles = false;
    QString positionFile = QStringLiteral("/p/pos.abc");

    // Sets the state of an opened position directly, without running the open command, so the log
    // stays empty and the saved flag keeps its value. The name goes into both the settings and the
    // dialog, because a program may go by either one when it saves.
    void open(const QString& path)
    {
        settings.project.CurrentFileName = common::Cell(path);
        dialog.FileName = path;
        positionFile = path;
        caption = path;
    }

protected:
    bool writePosition(bool carryOn) override
    {
        const QString path = settings.project.CurrentFileName.str();
        // As the programs' writers do: no name of its own, the dialog asks.
        if (path.isEmpty())
            return ChooseFileToSave(carryOn);
        // Logged before the outcome is known, so a failing write leaves its entry too. The test of
        // New with a failing save relies on that.
        log << QStringLiteral("write ") + path;
        if (!writeFails)
            positionFile = path;
        return finishSave(!writeFails, path, carryOn);
    }
    void readPosition() override
    {
        const QString path = settings.project.CurrentFileName.str();
        log << QStringLiteral("read ") + path;
        // A refusing reader empties the file name and changes nothing else.
        if (refuseFiles) {
            // Returning here keeps the old caption and saved flag, while the settings no longer
            // name a file.
            settings.project.CurrentFileName = common::Cell(QString());
            return;
        }
        positionFile = path;
        caption = path;
        saved = 0;
    }
    void startNewPosition() override
    {
        log << QStringLiteral("new");
        settings.project.CurrentFileName = common::Cell(QString());
        positionFile.clear();
    }
    int savedFlag() override { return saved; }
    void setSavedFlag(int s) override { saved = s; }
    // Handed out by reference, like the settings and the dialog below: the commands change the
    // frame's own fields, which the tests set beforehand and read afterwards.
    QString& pendingFileCommand() override { return pending; }
    common::SuiteSettings& fileSettings() override { return settings; }
    platform::CommonDialog& dataFileDialog() override { return dialog; }
    void showProjectData() override { log << QStringLiteral("project data"); }
    void setFileCaption(const QString& c) override { caption = c; }
    // Only records the request and closes nothing. A cancelled close that went ahead anyway would
    // add this entry to the log and so fail the snapshot comparison.
    bool closeMainWindow() override
    {
        log << QStringLiteral("close");
        return false;
    }
};

// What a cancelled command must leave alone. The defaulted comparison covers each member, so a
// field added here is compared at once. The pending command is not part of it and needs its own
// check.
struct Snapshot {
    QString file, dialogName, caption;
    int saved;
    QStringList log;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Frame& f)
{
    // The values are matched to the members by position. The first three are all strings, so a
    // swapped pair would still compile.
    return {f.settings.project.CurrentFileName.str(), f.dialog.FileName, f.caption, f.saved, f.log};
}

// Passed to the scripted dialogs to report their complaints. The failure it adds is not fatal, so
// the loop goes on to the next program.
void fail(const QString& why)
{
    ADD_FAILURE() << why.toStdString();
}

} // namespace

TEST(FileCommands, CancelledQuestionChangesNothing)
{
    struct Command {
        void (common::FileCommands::*run)();
        const char* title;
    };
    const Command commands[] = {{&common::FileCommands::mnuFNew_Click, "Neue Datei"},
                                {&common::FileCommands::mnuFOpen_Click, "Datei öffnen"},
                                {&common::FileCommands::mnuFClose_Click, "Datei Schließen"}};
    for (const char* program : kPrograms) {
        for (const Command& c : commands) {
            Frame f(program);
            const common::FileCommandStyle& style = f.fileCommandStyle();
            // The close case is not run for this style, so the test says nothing about how those
            // programs close.
            if (c.run == &common::FileCommands::mnuFClose_Click && style.close == common::FileCommandStyle::Close::UnloadOnly)
                continue;
            f.open(QStringLiteral("/p/pos.abc"));
            f.saved = 0;
            Snapshot before = snapshot(f);
            // These show the new caption before they ask.
            if (c.run == &common::FileCommands::mnuFNew_Click && style.newCaptionFirst) {
                before.caption = QStringLiteral("<Neue Datei>");
                // Only the dialog's name is expected to go. The name in the settings must still be
                // "/p/pos.abc" after the cancel.
                before.dialogName.clear();
            }
            platform::test::ScriptedMessages messages;
            platform::ScriptedDialogs dialogs(fail);
            // The titles hold umlauts and "ß", so they are decoded as UTF-8; the program names are
            // plain ASCII and get by with Latin-1.
            messages.expectExactly(kQuestion, QString::fromUtf8(c.title), platform::vbCancel);
            (f.*c.run)();
            EXPECT_EQ(snapshot(f), before) << program << " " << c.title;
            EXPECT_TRUE(f.pending.isEmpty()) << program;
        }
    }
}

// The question is answered with Yes, and the save then comes to nothing in one of two ways: the
// write fails with a message, or the dialog for a name is cancelled. Either way New must stop
// before it starts a new position.
TEST(FileCommands, NewWithChangesAsksAndStopsWhenTheSaveFails)
{
    for (const char* program : kPrograms) {
        Frame f(program);
        f.open(QStringLiteral("/p/pos.abc"));
        f.saved = 0;
        // Matters only where the write is reached. Programs that ask for a name first are
        // cancelled before that, hence their empty log below.
        f.writeFails = true;
        platform::test::ScriptedMessages messages;
        platform::ScriptedDialogs dialogs(fail);
        messages.expectExactly(kQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
        // These forget the dialog's name before they ask, so the save asks
        // for a name; the dialog is cancelled.
        const bool asksName = f.fileCommandStyle().newCaptionFirst;
        if (asksName)
            dialogs.cancelFile();
        else
            messages.expect(QStringLiteral("Die Datei konnte nicht gespeichert werden:\n/p/pos.abc"));
        f.mnuFNew_Click();
        // The unsaved position stays: no new one, nothing waits.
        EXPECT_EQ(f.log, asksName ? QStringList{} : QStringList{QStringLiteral("write /p/pos.abc")}) << program;
        EXPECT_EQ(f.saved, 0) << program;
        // Holds for both ways: even where the dialog's name was forgotten, the settings keep the
        // file.
        EXPECT_EQ(f.settings.project.CurrentFileName.str(), QStringLiteral("/p/pos.abc")) << program;
        EXPECT_TRUE(f.pending.isEmpty()) << program;
    }
}

TEST(FileCommands, SaveWithoutANameIsSaveAs)
{
    struct Case {
        const char* program;
        // Either the position number alone, or number, hyphen and text: "12" and "Dach/Süd" give
        // "12-Dach/Süd".
        const char* proposal;
    };
    // Position "12", text "Dach/Süd": the "/" stays as typed.
    const Case cases[] = {
        {"windbrace", "12"},          {"masonrywall", "12"},        {"steelcolumn", "12"},
        {"timbercolumn", "12"},       {"contrafter", "12"},         {"crackwidth", "12-Dach/Süd"},
        {"weldseam", "12-Dach/Süd"},  {"timberdiaphragm", "12-Dach/Süd"}, {"timberwall", "12-Dach/Süd"},
        {"padfooting", "12-Dach/Süd"}, {"rcbeam", "12-Dach/Süd"},   {"steelbeam", "12-Dach/Süd"},
        {"timberbeam", "12-Dach/Süd"}, {"rafterpurlin", "12-Dach/Süd"}, {"planeframe", "12-Dach/Süd"},
    };
    for (const Case& c : cases) {
        for (const bool cancel : {false, true}) {
            Frame f(c.program);
            f.settings.project.CurrentFileName = common::Cell(QString());
            f.settings.project.PositionNumber = common::Cell(QStringLiteral("12"));
            f.settings.project.PositionText = QStringLiteral("Dach/Süd");
            // A name left over in the dialog, as after a refused file. It must be neither written
            // to nor proposed; the proposal checked below has to replace it.
            f.dialog.FileName = QStringLiteral("/p/refused.abc");
            f.saved = 0;
            platform::test::ScriptedMessages messages;
            platform::ScriptedDialogs dialogs(fail);
            if (cancel)
                dialogs.cancelFile();
            else
                dialogs.answerFile(QStringLiteral("/p/neu.abc"));
            f.mnuFSave_Click();
            // Must be an ASSERT, since the next lines index the first request. When it fails, the
            // remaining programs are not run.
            ASSERT_EQ(dialogs.fileRequests().size(), 1u) << c.program;
            EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Save) << c.program;
            EXPECT_EQ(dialogs.fileRequests()[0].fileName, QString::fromUtf8(c.proposal)) << c.program;
            if (cancel) {
                // No file and no name: the next save asks again.
                EXPECT_TRUE(f.log.isEmpty()) << c.program;
                EXPECT_TRUE(f.settings.project.CurrentFileName.str().isEmpty()) << c.program;
                EXPECT_EQ(f.saved, 0) << c.program;
            } else {
                EXPECT_EQ(f.log, QStringList{QStringLiteral("write /p/neu.abc")}) << c.program;
                // The frame's writer sets neither the flag nor the caption, so this value and the
                // caption below must come from the shared commands through the two setters.
                EXPECT_EQ(f.saved, 1) << c.program;
                EXPECT_EQ(f.caption, QStringLiteral("/p/neu.abc")) << c.program;
            }
        }
    }
}

// A line end or control character pasted into the project data reaches the
// name the save dialog proposes as it was typed, in any program's way of
// proposing it.
TEST(FileCommands, TheProposedNameKeepsALineEndAsTyped)
{
    for (const char* program : kPrograms) {
        Frame f(program);
        f.settings.project.CurrentFileName = common::Cell(QString());
        f.settings.project.PositionNumber = common::Cell(QStringLiteral("1\r\n"));
        // Line ends inside the text and a tab at its end: trimming, or replacing control
        // characters, would change the proposal and fail the check.
        f.settings.project.PositionText = QStringLiteral("Halle\r\nSüd\t");
        platform::test::ScriptedMessages messages;
        platform::ScriptedDialogs dialogs(fail);
        dialogs.cancelFile();
        f.mnuFSave_Click();
        ASSERT_EQ(dialogs.fileRequests().size(), 1u) << program;
        const QString proposal = dialogs.fileRequests()[0].fileName;
        // Accepts both ways of proposing without saying which program uses which; the table in the
        // test before this one settles that.
        EXPECT_TRUE(proposal == QStringLiteral("1\r\n") || proposal == QStringLiteral("1\r\n-Halle\r\nSüd\t"))
            << program << ": " << proposal.toStdString();
    }
}

TEST(FileCommands, RefusedOpenLeavesThePositionWithoutAName)
{
    for (const char* program : kPrograms) {
        Frame f(program);
        f.open(QStringLiteral("/p/pos.abc"));
        f.refuseFiles = true;
        f.settings.project.PositionNumber = common::Cell(QStringLiteral("7"));
        platform::test::ScriptedMessages messages;
        platform::ScriptedDialogs dialogs(fail);
        // Answers the open dialog. The save dialog further down gets its own script entry from the
        // same object.
        dialogs.answerFile(QStringLiteral("/p/kaputt.abc"));
        f.mnuFOpen_Click();
        EXPECT_EQ(f.log, QStringList{QStringLiteral("read /p/kaputt.abc")}) << program;
        // No name for the position; the open dialog keeps the refused one.
        EXPECT_TRUE(f.settings.project.CurrentFileName.str().isEmpty()) << program;
        EXPECT_EQ(f.dialog.FileName, QStringLiteral("/p/kaputt.abc")) << program;
        EXPECT_EQ(f.caption, QStringLiteral("/p/pos.abc")) << program;
        // The position was saved before the refused open and still counts as saved.
        EXPECT_EQ(f.saved, 1) << program;
        // The next save asks for a name: neither file is written unasked.
        f.log.clear();
        dialogs.cancelFile();
        f.mnuFSave_Click();
        // Requests add up over the test: the first was the open dialog, the second is the save
        // dialog. The log was cleared in between, so an entry in it now could only come from this
        // save.
        ASSERT_EQ(dialogs.fileRequests().size(), 2u) << program;
        EXPECT_EQ(dialogs.fileRequests()[1].kind, platform::FileDialogRequest::Save) << program;
        EXPECT_TRUE(f.log.isEmpty()) << program;
    }
}

// After "Speichern unter" through the project data the position has a file
// while the save dialog holds no name: whether Save writes at once or asks
// again follows what each program decides by.
TEST(FileCommands, SaveDecidesByTheDialogsNameOrByTheFile)
{
    struct Case {
        const char* program;
        // True where the file in the settings is enough; false where the empty name in the dialog
        // makes Save ask, although the position has a file.
        bool writesAtOnce;
    };
    const Case cases[] = {{"weldseam", false}, {"timberdiaphragm", false}, {"timberwall", true},
                          {"steelcolumn", false}, {"rcbeam", false}};
    for (const Case& c : cases) {
        Frame f(c.program);
        f.settings.project.CurrentFileName = common::Cell(QStringLiteral("/p/neu.abc"));
        // The two names now differ: the settings say "/p/neu.abc", the dialog says nothing. Of the
        // programs listed, only timberwall writes straight away.
        f.dialog.FileName.clear();
        f.saved = 0;
        platform::test::ScriptedMessages messages;
        platform::ScriptedDialogs dialogs(fail);
        if (!c.writesAtOnce)
            dialogs.cancelFile();
        f.mnuFSave_Click();
        EXPECT_EQ(dialogs.fileRequests().size(), c.writesAtOnce ? 0u : 1u) << c.program;
        // Where the dialog comes up it is cancelled, so nothing may be written, not even to the
        // file already known.
        EXPECT_EQ(f.log, c.writesAtOnce ? QStringList{QStringLiteral("write /p/neu.abc")} : QStringList{}) << c.program;
    }
}

// Save As writes nothing by itself. It empties the file name, marks the save as pending and shows
// the project data, so the log holds that single entry.
TEST(FileCommands, SaveAsForgetsTheNameAndAsksForTheProjectData)
{
    for (const char* program : kPrograms) {
        Frame f(program);
        f.open(QStringLiteral("/p/pos.abc"));
        f.mnuFSaveAs_Click();
        EXPECT_TRUE(f.settings.project.CurrentFileName.str().isEmpty()) << program;
        EXPECT_EQ(f.settings.SaveAsPending, 1) << program;
        EXPECT_EQ(f.log, QStringList{QStringLiteral("project data")}) << program;
        // The two spellings differ only in the case of the first letter, and the comparison minds
        // it. The ending picks out rcbeam, steelbeam and timberbeam; a program added to the list
        // with this ending would be expected to use "su" as well.
        const bool beam = QString::fromLatin1(program).endsWith(QLatin1String("beam"));
        EXPECT_EQ(f.pending, beam ? QStringLiteral("su") : QStringLiteral("Su")) << program;
    }
}
