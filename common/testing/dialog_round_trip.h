#pragma once

// Every input dialog that writes into the model, committed without a change,
// closes and leaves the position's file byte for byte as it was before the
// dialog; the file opens again as it was saved: no notice of filled values,
// no refusal, no question for a new name on the next save, and the same
// bytes from that save. Where the dialog (or the main window) has one-line
// texts, the same case then pastes "Halle" CR LF "Süd" into each of them,
// finds each box showing "Halle Süd" at once, commits, saves and reopens,
// and finds "Halle Süd" there again. A dialog that changes the position by
// a rule of its own is committed once before, and that first commit may
// change only what its step names (FirstCommit). Each program gives its
// window fixture, the files it starts from (a new position and its samples)
// and a table of its dialogs, each step opening one dialog and committing
// it unchanged:
//
//     class DialogsKeepTheFile : public common::test::DialogRoundTrip<MyWindow, Form1> {};
//     TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole) { run(); }
//     INSTANTIATE_TEST_SUITE_P(MyProgramDialogs, DialogsKeepTheFile,
//         ::testing::ValuesIn(common::test::roundTripCases<Form1>(".ext", starts, steps)),
//         common::test::roundTripName<Form1>);

#include "common/core/project_data.h"
#include "common/testing/pasted_line_ends.h"
#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/test_files.h"
#include "platform/testing/wait_until.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace common::test {

// A dialog that changes the position by a rule of its own, at its opening
// or on its commit (a size not yet set shown as its default, a value that
// follows from another): its step is committed once before the file is
// taken, so that the unchanged commit then has nothing new to store. That
// first commit is checked too: the records it changes must hold the values
// that the rule names, and nothing else may change.
template <class Form>
struct FirstCommit {
    // The rule and the values it changes, in words; null: no first commit.
    const char* rule = nullptr;
    // Changes every value the rule names, in the window or its model, so that
    // the records holding them show it (a number raised, a flag turned);
    // it adds or removes no record.
    void (*changeNamedValues)(Form& form) = nullptr;
    // The first commit, when it is not the step itself (a dialog opened and
    // left by its cancel button).
    void (*commit)(Form& form) = nullptr;
};

// What the dialog step works on: a window made over the position.
template <class Form>
struct DialogStep {
    const char* dialog; // the button or menu that opens it, as the user reads it
    void (*commitUnchanged)(Form& form);
    FirstCommit<Form> first = {};
};

// Where a case starts: the position of the start-up (no file) or a file
// of the test module's tests/data opened through the window.
struct RoundTripStart {
    const char* name;
    const char* fixture = nullptr;
    // A notice the start file itself brings on its first opening (a part of
    // its text), such as a file beside it that the fixture lacks.
    const char* noticeOnOpen = nullptr;
};

template <class Form>
struct RoundTripCase {
    QString extension; // with its dot
    RoundTripStart start;
    DialogStep<Form> step;
    // Input made through the window after the start, so that a dialog has
    // rows or a choice to keep (empty: none).
    void (*prepare)(Form& form) = nullptr;
};

template <class Form>
void PrintTo(const RoundTripCase<Form>& c, std::ostream* os)
{
    *os << c.start.name << ": " << c.step.dialog;
}

template <class Form>
std::vector<RoundTripCase<Form>> roundTripCases(const char* extension, const std::vector<RoundTripStart>& starts,
                                                const std::vector<DialogStep<Form>>& steps,
                                                void (*prepare)(Form&) = nullptr)
{
    std::vector<RoundTripCase<Form>> cases;
    for (const RoundTripStart& s : starts)
        for (const DialogStep<Form>& d : steps)
            cases.push_back({QString::fromLatin1(extension), s, d, prepare});
    return cases;
}

// A test name of the start and the dialog's letters and digits.
template <class Form>
std::string roundTripName(const ::testing::TestParamInfo<RoundTripCase<Form>>& info)
{
    std::string name = std::string(info.param.start.name) + "_";
    for (const QChar c : QString::fromUtf8(info.param.step.dialog)) {
        const char l = c.toLatin1();
        if ((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9'))
            name += l;
    }
    return name + "_" + std::to_string(info.index);
}

// The dialog of this type that the step opened, or null with a failure.
template <class Dialog>
Dialog* shownDialog()
{
    platform::test::settle();
    auto* d = platform::test::openWindow<Dialog>();
    EXPECT_NE(d, nullptr) << "the dialog did not open";
    TextBoxPass::over(d);
    return d;
}

// Opens the dialog by the window's button and commits it by its button.
template <class Dialog>
void commit(QPushButton* opener, QPushButton* Dialog::*commitButton)
{
    opener->click();
    if (auto* d = shownDialog<Dialog>())
        (d->*commitButton)->click();
}

// The same for a dialog that a handler of the window opens.
template <class Dialog, class Form>
void commit(Form& f, void (Form::*handler)(), QPushButton* Dialog::*commitButton)
{
    (f.*handler)();
    if (auto* d = shownDialog<Dialog>())
        (d->*commitButton)->click();
}

// A position without a project date: the project-data dialog shows today's,
// which its commit takes.
template <class Form>
FirstCommit<Form> todaysDateProposed()
{
    return {"an empty project date shown as today's, which the commit takes: the project date", [](Form& f) {
                SuiteHost& host = f;
                host.suite().project.ProjectDate = Cell(QStringLiteral("01.01.1990"));
            }};
}

// The project data of every program ("Projektdaten", its end button).
template <class Form>
DialogStep<Form> projectDataStep()
{
    return {"Projektdaten",
            [](Form& f) {
                common::showProjectDataDialog(f);
                if (auto* d = shownDialog<common::ProjectDataDialog>())
                    d->ComEnde->click();
            },
            todaysDateProposed<Form>()};
}

// The main window's own text boxes and the text cells of its tables; with
// nothing pasted, a step that leaves the position as it is.
template <class Form>
DialogStep<Form> mainWindowStep()
{
    return {"Hauptfenster", [](Form& f) { TextBoxPass::over(&f); }};
}

// Base is the program's window fixture (common::test::ProgramWindowTest)
// with the window type Form, which has the suite's file commands.
template <class Base, class Form>
class DialogRoundTrip : public Base, public ::testing::WithParamInterface<RoundTripCase<Form>> {
protected:
    void run()
    {
        const RoundTripCase<Form>& c = this->GetParam();
        SCOPED_TRACE(std::string(c.start.name) + ": " + c.step.dialog);
        const QString path = this->file(QStringLiteral("Position") + c.extension);
        start(c, path);
        ASSERT_FALSE(this->HasFailure());
        // A new position asks for its name on its first save.
        bool named = c.start.fixture;
        if (c.step.first.rule) {
            firstCommitChangesOnlyWhatItNames(c, path, !named);
            ASSERT_FALSE(this->HasFailure());
            named = true;
        }

        // The position as it stands before the dialog: a new one asks for its
        // name, an opened one is saved under its own.
        save(path, !named);
        const QByteArray before = platform::test::readAll(path);
        ASSERT_FALSE(before.isEmpty()) << "nothing was saved";

        commitClosing(c.step.commitUnchanged);
        ASSERT_FALSE(this->HasFailure());
        save(path, false);
        const QByteArray saved = platform::test::readAll(path);
        expectSameLines(saved, before, "the unchanged commit changed the file");

        reopenSavesTheSame(path, saved);
        // A file that changed is told above; the paste still has its say.
        ASSERT_FALSE(this->HasFatalFailure());
        pasteReopensAsOneLine(c, path);
    }

private:
    // The step's first commit, between two saves: each record that differs
    // is one that the named values change as well; the position then opens
    // again as the first commit left it.
    void firstCommitChangesOnlyWhatItNames(const RoundTripCase<Form>& c, const QString& path, bool asksForName)
    {
        const FirstCommit<Form>& first = c.step.first;
        SCOPED_TRACE(std::string("the first commit: ") + first.rule);
        ASSERT_TRUE(first.changeNamedValues) << "the first commit names no values it may change";
        save(path, asksForName);
        const QByteArray before = platform::test::readAll(path);
        ASSERT_FALSE(before.isEmpty()) << "nothing was saved";
        commitClosing(first.commit ? first.commit : c.step.commitUnchanged);
        ASSERT_FALSE(this->HasFailure());
        save(path, false);
        const QByteArray after = platform::test::readAll(path);
        if (after == before)
            return;

        // The files the position keeps beside its own (a load hand-over)
        // are put back with it as the first commit left them.
        const QString folder = QFileInfo(path).absolutePath();
        const std::map<QString, QByteArray> left = filesIn(folder);
        first.changeNamedValues(*this->form);
        platform::test::settle();
        save(path, false);
        const QByteArray named = platform::test::readAll(path);
        putBack(folder, left);
        openThroughWindow(path);
        ASSERT_FALSE(this->HasFailure()) << "the position as the first commit left it does not open";

        const QList<QByteArray> b = before.split('\n'), a = after.split('\n'), n = named.split('\n');
        ASSERT_EQ(a.size(), b.size()) << "the first commit changed the number of records";
        ASSERT_EQ(n.size(), a.size()) << "changing the named values changed the number of records";
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && n[i] == a[i])
                ADD_FAILURE() << "the first commit changed record " << i + 1 << ", which holds none of the values it "
                              << "names: \"" << b[i].trimmed().toStdString() << "\" became \""
                              << a[i].trimmed().toStdString() << "\"";
    }

    // "Halle" CR LF "Süd" pasted into every text box and table text cell of
    // the windows the step opens (or of the main window) of the reopened
    // position: committed, saved and reopened without a message, the same
    // boxes and cells show "Halle Süd". A dialog without any has had its
    // check in the unchanged commit.
    void pasteReopensAsOneLine(const RoundTripCase<Form>& c, const QString& path)
    {
        SCOPED_TRACE("pasted");
        std::vector<int> pasted;
        {
            TextBoxPass paste(TextBoxPass::Mode::Paste);
            commitClosing(c.step.commitUnchanged);
            pasted = paste.counts();
            if (paste.total() == 0)
                return;
        }
        ASSERT_FALSE(this->HasFatalFailure());
        save(path, false);
        const QByteArray saved = platform::test::readAll(path);
        ASSERT_FALSE(saved.isEmpty()) << "nothing was saved";

        reopenSavesTheSame(path, saved);
        ASSERT_FALSE(this->HasFatalFailure());
        TextBoxPass check(TextBoxPass::Mode::Check, pasted);
        commitClosing(c.step.commitUnchanged);
    }

    // The start file opened through the window and the input before the dialog.
    void start(const RoundTripCase<Form>& c, const QString& path)
    {
        if (c.start.fixture) {
            platform::test::writeAll(path, platform::test::fixtureBytes(c.start.fixture));
            if (c.start.noticeOnOpen)
                this->messages.expect(QString::fromUtf8(c.start.noticeOnOpen));
            openThroughWindow(path);
            EXPECT_EQ(this->messages.pending(), 0);
            ASSERT_FALSE(this->HasFailure()) << "the start file itself does not open whole";
        }
        if (c.prepare) {
            c.prepare(*this->form);
            platform::test::settle();
            ASSERT_FALSE(this->HasFailure()) << "the input before the dialog failed";
        }
    }

    // A new position asks for its name, an opened one is saved under its own.
    void save(const QString& path, bool asksForName)
    {
        const std::size_t asked = this->dialogs->fileRequests().size();
        if (asksForName)
            this->dialogs->answerFile(path);
        this->form->mnuFSave_Click();
        platform::test::settle();
        if (asksForName)
            EXPECT_EQ(this->dialogs->pending(), 0) << "the save did not ask for the name";
        else
            EXPECT_EQ(this->dialogs->fileRequests().size(), asked) << "the save asked for a name";
    }

    // The step, after which every dialog it opened is closed again.
    void commitClosing(void (*step)(Form&))
    {
        const QList<QWidget*> shownBefore = shownWindows();
        step(*this->form);
        platform::test::waitUntil([&] { return shownWindows() == shownBefore; }, "the dialog to close on its commit");
    }

    // Opened through the window again, the position saves the same bytes.
    void reopenSavesTheSame(const QString& path, const QByteArray& saved)
    {
        openThroughWindow(path);
        save(path, false);
        expectSameLines(platform::test::readAll(path), saved, "the reopened position saves other bytes");
    }

    // The files of a folder (not those of its subfolders), by name.
    static std::map<QString, QByteArray> filesIn(const QString& folder)
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            files[name] = platform::test::readAll(QDir(folder).filePath(name));
        return files;
    }

    // The folder's files as they were: those added since removed, the others
    // with their bytes again.
    static void putBack(const QString& folder, const std::map<QString, QByteArray>& files)
    {
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (!files.count(name))
                QFile::remove(QDir(folder).filePath(name));
        for (const auto& [name, bytes] : files)
            if (platform::test::readAll(QDir(folder).filePath(name)) != bytes)
                platform::test::writeAll(QDir(folder).filePath(name), bytes);
    }

    // The windows on screen; a committed dialog is no longer among them.
    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup))
                shown.append(w);
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // The first line that differs, rather than two whole files.
    static void expectSameLines(const QByteArray& again, const QByteArray& saved, const char* what)
    {
        if (again == saved)
            return;
        const QList<QByteArray> a = again.split('\n'), s = saved.split('\n');
        qsizetype i = 0;
        while (i < a.size() && i < s.size() && a[i] == s[i])
            ++i;
        ADD_FAILURE() << what << ", from line " << i + 1 << ": \""
                      << (i < a.size() ? a[i].toStdString() : std::string("(end)")) << "\" instead of \""
                      << (i < s.size() ? s[i].toStdString() : std::string("(end)")) << "\"";
    }

    // Open as the user does, the position on screen counted as saved; any
    // message (notice, refusal) is unscripted and fails the test.
    void openThroughWindow(const QString& path)
    {
        this->allowClose();
        this->dialogs->answerFile(path);
        this->form->mnuFOpen_Click();
        platform::test::settle();
        EXPECT_EQ(this->dialogs->pending(), 0) << "the open dialog was not shown";
    }
};

} // namespace common::test
