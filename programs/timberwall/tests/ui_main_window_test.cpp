/*
 * Drives the main window of the wall program through its menus, boxes and buttons and checks what
 * reaches the model, the screen and the saved file. Most tests start from a window whose project
 * dialog is already closed; those built on WallStartUp keep it open. The tests share a pattern:
 * answers for file dialogs and expected message boxes are queued first, then the menu or button
 * handler is called, which uses them up as it runs. After that the model in state, the title, the
 * DataSaved flag and the bytes on disk are compared.
 */
#include "ui_test_support.h"

#include "programs/timberwall/model/project_file.h"
#include "programs/timberwall/print/result_view.h"

#include "common/testing/dialog_open_steps.h"
#include "common/testing/hand_over_start.h"
#include "platform/core/context.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/status_bar.h"
#include "platform/testing/file_access.h"
#include "platform/ui/toolbar.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>

using namespace timberwall;
using namespace timberwall::test;

namespace {

// Shared by the tests below, which compare message texts exactly, down to the blank before the
// question mark.
const QString SaveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
const QString QuitQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");
const QString Damaged = QStringLiteral("Die Datei ist unvollständig oder beschädigt!");

// Start state with the project dialog still open over the window, for tests that look at the start
// itself or close the dialog later.
class WallStartUp : public WallWindow {
protected:
    // Has to be set in the constructor, because googletest calls SetUp straight after it and a
    // test body would come too late.
    WallStartUp() { closeProjectDialogAtStart = false; }
};

// Gives the wall and its project data in the form they have on disk, so that one comparison shows
// whether anything saved in a file has changed. It also serves to check a written file against the
// state in memory.
QByteArray wallBytes(WallState& s)
{
    return projectFileBytes(s.model, s.suite.project);
}

} // namespace

TEST_F(WallStartUp, StartValuesUnderTheProjectDialog)
{
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(form->Textbox1[0]->value(), 5.0);
    EXPECT_EQ(form->Textbox1[1]->value(), 2.5);
    EXPECT_EQ(form->Textbox1[2]->value(), 0.625);
    // The text uses the decimal comma and no trailing zeros, so 5.0 reads "5" and 0.625 reads
    // "0,625".
    EXPECT_EQ(form->Textbox1[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(form->Textbox1[1]->text(), QStringLiteral("2,5"));
    EXPECT_EQ(form->Textbox1[2]->text(), QStringLiteral("0,625"));
    EXPECT_EQ(state.model.WallLength, 5.0);
    EXPECT_EQ(state.model.WallHeight, 2.5);
    // The box holds the rib spacing in metres, the model in millimetres: 0.625 becomes 625. Length
    // and height stay in metres in both.
    EXPECT_EQ(state.model.WallRibSpacing, 625.0);
    // 5000 / 625 gives 8 whole fields and so 9 ribs.
    EXPECT_EQ(state.model.RibCount, 9.0f);
    EXPECT_EQ(state.Boards.BoardCount, 0);
    EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral(" Wallora - DIN 1052 (2008)"));
    EXPECT_EQ(form->DataSaved(), 1);
    // An assertion, since the checks after it only mean something while the dialog is open: it
    // disables the window, and closing it enables the window again.
    ASSERT_NE(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    closeProjectDialog();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(WallWindow, UntouchedStartLetsNewOpenAndCloseGoWithoutAQuestion)
{
    form->mnuFNew_Click();
    closeProjectDialog();
    // Open and Close ask the save question when this flag is 0, so it is set to 1 to test them on
    // a saved wall, whatever New and its dialog left behind.
    form->DataSaved() = 1;
    dialogs->cancelFile();
    form->mnuFOpen_Click();
    EXPECT_EQ(dialogs->fileRequests().back().kind, platform::FileDialogRequest::Open);
    // Close from the menu ends the program without the quit question. The close box of the window
    // does ask it, even for a saved wall.
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The frame's caption face is not passed on: the caption, field and unit of
// each box show the boxes' bold 8.25 face; the frame keeps its own.
TEST_F(WallWindow, TheBoxesInTheFrameShowTheirOwnFont)
{
    form->show();
    settle();
    for (platform::ValueBox2* box : form->Textbox1) {
        const QList<QWidget*> parts = box->findChildren<QWidget*>();
        // Without this the loop would pass on a box that has no child widgets.
        ASSERT_FALSE(parts.isEmpty());
        for (QWidget* part : parts) {
            const QLabel* label = qobject_cast<QLabel*>(part);
            // Names the part in a failure: a label by its text, the entry field, which is no
            // label, by the word "field".
            const QString name = box->objectName() + QLatin1Char(' ') + (label ? label->text() : QStringLiteral("field"));
            EXPECT_DOUBLE_EQ(part->font().pointSizeF(), 8.25) << qPrintable(name);
            EXPECT_TRUE(part->font().bold()) << qPrintable(name);
            EXPECT_FALSE(part->font().italic()) << qPrintable(name);
        }
    }
    // The frame is italic and the parts are not, which is what shows that they do not inherit its
    // font. Size and weight are the same on both sides and could not tell them apart.
    EXPECT_TRUE(form->Frame4->font().bold() && form->Frame4->font().italic());
    EXPECT_DOUBLE_EQ(form->Frame4->font().pointSizeF(), 8.25);
}

// The window's places less the toolbar's 390-twip strip, a pixel being 15
// twips: Frame4 at (120, 480) stands at (8, 6) of the client area, 90 twips
// under the bar; Command5 (120, 2160) at (8, 118), Command6 (120, 7680) at
// (8, 486), Frame2 (120, 8760) at (8, 558), ComErgDruck (14040, 9480) at
// (936, 606).
TEST_F(WallWindow, ControlsStandUnderTheToolbarAtTheirPlaces)
{
    form->show();
    settle();
    const struct {
        const char* name;
        QWidget* control;
        QPoint px;
    } cases[] = {
        {"Frame4", form->Frame4, {8, 6}},     {"Command5", form->Command5, {8, 118}},
        {"Command6", form->Command6, {8, 486}}, {"Frame2", form->Frame2, {8, 558}},
        {"ComErgDruck", form->ComErgDruck, {936, 606}},
    };
    // Positions are mapped to the client area, so it does not matter whether a control sits
    // directly in it or inside another widget. Worked for Command6: (7680 - 390) / 15 = 486.
    for (const auto& c : cases)
        EXPECT_EQ(c.control->mapTo(form->client(), QPoint(0, 0)), c.px) << c.name;
}

// The fields have no display format: a value is taken and shown as typed.
TEST_F(WallWindow, AFieldTakesTheValueAsTyped)
{
    const struct {
        int box;
        const char* typed;
        double value;
    } cases[] = {{0, "5,23456", 5.23456}, {1, "2,6789", 2.6789}, {2, "0,6255", 0.6255}};
    for (const auto& c : cases) {
        platform::ValueBox2* box = form->Textbox1[std::size_t(c.box)];
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(c.typed));
        // QLineEdit::setText clears the modified mark, so it is set afterwards to make the text
        // count as typed by the user.
        edit->setModified(true);
        ASSERT_TRUE(box->commitEntry()) << c.typed;
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.typed;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
    }
}

TEST_F(WallWindow, LeavingAFieldTakesItIntoTheWall)
{
    form->Textbox1[0]->setValue(5.2);
    // setValue does not move the focus, so the signal is sent by hand; it is what leaving the box
    // would send.
    emit form->Textbox1[0]->lostFocus();
    EXPECT_EQ(state.model.WallLength, 5.2);
    // 5200 / 625 gives 8 whole fields, which end at 5000 mm. The remaining 200 mm form a ninth,
    // shorter field, so there are 10 ribs instead of 9.
    EXPECT_EQ(state.model.RibCount, 10.0f);
    EXPECT_NEAR(state.model.RibSpacingRemainder, 200.0, 1e-9);
}

TEST_F(WallWindow, NewWallSavesTheFileAndOpenAndSaveKeepTheBytes)
{
    form->mnuFNew_Click();
    closeProjectDialog();
    // An empty date gives the first record a fixed text that does not depend on the day the test
    // runs.
    state.suite.project.ProjectDate = common::Cell(QString());
    const QString path = file(QStringLiteral("Wand.wlt"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    // The wall has no file name yet, so Save asks for one. The proposal is the bare "1"; a
    // position text would follow it after a hyphen, as the Save As test shows.
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1"));
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->DataSaved(), 1);
    const QByteArray saved = readAll(path);
    QList<QByteArray> got = fileLines(saved);
    QList<QByteArray> want = fileLines(fixtureBytes("new_wall.wlt"));
    ASSERT_EQ(got.size(), 18);
    EXPECT_EQ(got[0], QByteArray("\"\",\"1\",\"\""));
    // The first record was checked by itself above and is left out on both sides; the other 17
    // must match the fixture byte for byte.
    got.removeFirst();
    want.removeFirst();
    EXPECT_EQ(got, want);

    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    // An opened wall counts as unsaved at once, without an edit. Opening or closing after this
    // therefore brings the save question.
    EXPECT_EQ(form->DataSaved(), 0);
    // No file answer is queued here: the opened file gave the wall its name, and Save writes there
    // without asking.
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), saved);
}

TEST_F(WallWindow, CapitalExtensionIsRefusedOnOpeningAndDoubledOnSaving)
{
    const QString upper = file(QStringLiteral("x.WLT"));
    // The content is a valid wall file, so the refusal rests on the name alone: the extension is
    // compared with its case.
    writeAll(upper, fixtureBytes("new_wall.wlt"));
    // Gives the wall on screen a value of its own, which would be lost if the file were read in
    // spite of the message.
    state.model.EdgeRibWidth = 100;
    const QByteArray before = wallBytes(state);
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();
    EXPECT_EQ(wallBytes(state), before);
    // The refused name must not stay behind either, or the Save below would write to it instead of
    // asking.
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());

    const QString other = file(QStringLiteral("y.WLT"));
    dialogs->answerFile(other);
    form->mnuFSave_Click();
    // ".WLT" does not count as the extension, so ".wlt" is added behind it and y.WLT becomes
    // y.WLT.wlt.
    EXPECT_TRUE(QFile::exists(other + QStringLiteral(".wlt")));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(form->windowTitle(), other + QStringLiteral(".wlt"));
}

TEST_F(WallWindow, MissingLastRecordTakesTheNewWallValues)
{
    // Keeps the first 17 of 18 records, so the file lacks the one that holds, among others, the
    // board number of the first layer.
    QList<QByteArray> l = fileLines(fixtureBytes("new_wall.wlt")).mid(0, 17);
    // Record 7 holds length and height in metres and the rib spacing in millimetres. 4200 / 700
    // gives exactly 6 fields and 7 ribs, with no remainder.
    l[6] = "4.2,2.5,700,80,80,60,160,160";
    const QString path = file(QStringLiteral("alt.wlt"));
    writeAll(path, l.join("\r\n") + "\r\n");
    // These three are set away from the new-wall values 1, false and 1. Otherwise the test could
    // not tell a value that was reset from one simply left over from the wall before.
    state.model.AnchorCount = 2;
    state.model.StaggeredRows1 = true;
    state.model.Sheathing2BoardIndex = 3;
    dialogs->answerFile(path);
    // The values the file lacks take the new-wall values without a notice.
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[0]->value(), 4.2);
    EXPECT_EQ(form->Textbox1[2]->value(), 0.7);
    EXPECT_EQ(state.model.RibCount, 7.0f);
    EXPECT_EQ(state.model.AnchorCount, 1);
    EXPECT_FALSE(state.model.StaggeredRows1);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 1);
}

// A wall of 101 m with ribs every 6 m, both beyond the main window's boxes,
// opens into the boxes as it stands: 101 / 6 = 16.8 gives 16 whole fields
// and a last one, 18 ribs. Saved again, the file is the same.
TEST_F(WallWindow, AWallBeyondTheBoxesOpensAndSavesAsItWas)
{
    QList<QByteArray> l = fileLines(fixtureBytes("new_wall.wlt"));
    l[6] = "101,2.5,6000,80,80,60,160,160";
    l[15] = "1500,0,0,0,0,0,1,#FALSE#,0.35,4";
    // join puts the line end only between records, so the last one is added by hand. The byte
    // comparison at the end of the test depends on it.
    const QByteArray bytes = l.join("\r\n") + "\r\n";
    const QString path = file(QStringLiteral("lang.wlt"));
    writeAll(path, bytes);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[0]->value(), 101);
    EXPECT_EQ(form->Textbox1[2]->value(), 6);
    EXPECT_EQ(state.model.RibCount, 18.0f);
    // The load is the first value of record 16, which was replaced above.
    EXPECT_EQ(state.model.RackingLoad, 1500);
    form->mnuFSave_Click();
    EXPECT_EQ(platform::test::readAll(path), bytes);
}

TEST_F(WallWindow, DamagedFileLeavesTheWallOnScreen)
{
    const QString good = file(QStringLiteral("gut.wlt"));
    state.model.RackingLoad = 8;
    // Saving first gives the wall a name and a title that the failed openings could overwrite. It
    // also leaves the wall saved, so no save question comes before the error messages.
    dialogs->answerFile(good);
    form->mnuFSave_Click();
    const QByteArray before = wallBytes(state);
    const QString caption = form->windowTitle();
    // The message names the line and the reason behind the usual words.
    const char* damaged[][3] = {
        {"9", "2,1,32768,#FALSE#",
         "Zeile 9: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"18", "#FALSE#,#FALSE#,1,1,32768", "Zeile 18: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"12", "60,60,2.7,x", "Zeile 12: „x“ ist keine Zahl."}};
    for (const auto& d : damaged) {
        QList<QByteArray> l = fileLines(fixtureBytes("new_wall.wlt"));
        // The table counts lines from 1 as the message does, the list from 0. Each round starts
        // from the intact fixture, so only one line is damaged at a time. 32768 is the first
        // number past the upper limit of 32767.
        l[QByteArray(d[0]).toInt() - 1] = d[1];
        const QString path = file(QStringLiteral("kaputt.wlt"));
        writeAll(path, l.join("\r\n") + "\r\n");
        messages.expectExactly(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geöffnet werden!\n") + Damaged
                                   + QLatin1Char('\n') + QString::fromUtf8(d[2]),
            QStringLiteral(" Fehler"));
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        // Values from the lines before the damaged one must not reach the wall, so a half-read
        // file has to leave the model exactly as it was.
        EXPECT_EQ(wallBytes(state), before) << d[0];
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_EQ(state.suite.project.CurrentFileName.str(), good);
    }
}

TEST_F(WallWindow, FailedSaveKeepsTheOldFileAndStopsThePendingOpen)
{
    const QString path = file(QStringLiteral("Pos.wlt"));
    dialogs->answerFile(path);
    // The first save gives the wall its name. The save after "Yes" then goes straight to this file
    // without a file dialog.
    form->mnuFSave_Click();
    const QByteArray old = readAll(path);
    ASSERT_FALSE(old.isEmpty());
    state.model.RackingLoad = 9;
    form->DataSaved() = 0;
    {
        // The disk is full only until the end of this block, so what follows runs under normal
        // conditions.
        const platform::test::FullDisk full(20);
        // Messages are queued in the order they appear: first the question, answered with Yes,
        // then the error from the save that the answer started.
        messages.expectExactly(SaveQuestion, QStringLiteral("Datei öffnen"), platform::vbYes);
        messages.expectExactly(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht gespeichert werden!\nAuf dem Datenträger ist kein Platz mehr frei."),
            QStringLiteral(" Fehler"));
        form->mnuFOpen_Click();
    }
    EXPECT_EQ(dialogs->fileRequests().size(), 1u); // no open dialog followed
    EXPECT_EQ(readAll(path), old);
    // A failed save must not mark the wall as saved, or the next Close would drop the changes
    // without asking.
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.model.RackingLoad, 9.0f);

    // Close after a failed save stays open too.
    {
        const platform::test::FullDisk full(20);
        // The question has the same text for New, Open and Close; only the title tells which
        // command asked it.
        messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbYes);
        messages.expectExactly(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht gespeichert werden!\nAuf dem Datenträger ist kein Platz mehr frei."),
            QStringLiteral(" Fehler"));
        form->mnuFClose_Click();
    }
    EXPECT_EQ(programEnds, 0);
}

// A failed "Speichern unter" leaves the position under the chosen name: the
// title shows it and the next "Speichern" writes there, not to the old file.
TEST_F(WallWindow, FailedSaveAsKeepsTheChosenNameForTheNextSave)
{
    const QString old = file(QStringLiteral("Alt.wlt"));
    dialogs->answerFile(old);
    form->mnuFSave_Click();
    const QByteArray oldBytes = readAll(old);
    ASSERT_FALSE(oldBytes.isEmpty());
    // Chosen without an extension, so the program adds ".wlt" and its messages and title show the
    // full name.
    const QString chosen = file(QStringLiteral("Neu"));
    const QString written = chosen + QStringLiteral(".wlt");
    state.model.RackingLoad = 9;
    // Only opens the project dialog. The file dialog and the writing follow when that dialog
    // closes, so answer and message can still be queued after this call.
    form->mnuFSaveAs_Click();
    dialogs->answerFile(chosen);
    messages.expectExactly(QStringLiteral("Die Datei ") + written
            + QStringLiteral(" konnte nicht gespeichert werden!\nAuf dem Datenträger ist kein Platz mehr frei."),
        QStringLiteral(" Fehler"));
    {
        // Covers just the closing of the dialog, since that is when the file is written.
        const platform::test::FullDisk full(20);
        closeProjectDialog();
    }
    // Shows that the expected error did appear; a save that succeeded would leave it in the queue.
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), written);
    EXPECT_EQ(form->windowTitle(), written);

    // The count is taken before the next Save to show that it brings up no further file dialog:
    // the chosen name is already the current one, although nothing was written under it.
    const std::size_t asked = dialogs->fileRequests().size();
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_EQ(fileLines(readAll(written)).size(), 18);
    EXPECT_EQ(readAll(written), wallBytes(state));
    EXPECT_EQ(readAll(old), oldBytes);
    EXPECT_EQ(form->DataSaved(), 1);
}

TEST_F(WallWindow, YesWithACancelledSaveStopsNewAndClose)
{
    state.model.RackingLoad = 7;
    form->DataSaved() = 0;
    const QString caption = form->windowTitle();
    messages.expectExactly(SaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    // The wall has never been saved, so "Yes" leads to the file dialog. Cancelling there counts as
    // not saved and has to stop New before it touches the wall.
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(state.model.RackingLoad, 7.0f);
    EXPECT_EQ(form->windowTitle(), caption);
    // New would open this dialog, so its absence shows that New did not go on.
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);

    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 0);
    // The confirmation must not survive the cancelled save, or a later attempt to close could
    // build on it.
    EXPECT_FALSE(state.suite.CloseConfirmed);
}

TEST_F(WallWindow, NewAfterYesSavesAndSetsUpTheNewWallOnce)
{
    const QString path = file(QStringLiteral("Erst.wlt"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    state.model.RackingLoad = 6;
    form->DataSaved() = 0;
    messages.expectExactly(SaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    form->mnuFNew_Click();
    // The file holds the old load 6 while the model is already back at 3, so saving came before
    // the reset. value() gives an empty array if the record is missing, so a short file fails the
    // test without stopping it.
    EXPECT_EQ(fileLines(readAll(path)).value(15).left(2), QByteArray("6,"));
    EXPECT_EQ(state.model.RackingLoad, 3.0f);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    // One project-data dialog: the new wall was set up once.
    int shown = 0;
    // Counts the dialogs instead of looking for one, because a second set-up would show up only as
    // a second visible dialog.
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += dynamic_cast<common::ProjectDataDialog*>(w) && w->isVisible();
    EXPECT_EQ(shown, 1);
    closeProjectDialog();
}

TEST_F(WallWindow, CloseBoxAsksToSaveFirstAndCancelKeepsTheWindow)
{
    form->DataSaved() = 0;
    // Cancel at the save question ends the closing there: the quit question does not come and
    // unload returns false.
    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 0);

    messages.expectExactly(SaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    // "No" to saving does not close the window yet; the quit question follows and can still keep
    // it open.
    messages.expectExactly(QuitQuestion, QStringLiteral("Achtung"), platform::vbNo);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 0);
    // The project list is written before the quit question.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Bdat.dat"))));

    form->DataSaved() = 1;
    // A saved wall skips the save question, but closing by the box still needs a Yes to the quit
    // question.
    messages.expectExactly(QuitQuestion, QStringLiteral("Achtung"), platform::vbYes);
    EXPECT_TRUE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(WallWindow, InputButtonsOpenTheirDialogsOverTheDisabledWindow)
{
    const struct {
        QPushButton* button;
        const char* caption;
    } cases[] = {{form->Command5, "  Eingabe der Querschnitte / Materialien für die Rippen"},
                 {form->Command1, "  Eingabe der Beplankung"},
                 {form->Command2, "  Eingabe der Verbindungsmittel"},
                 {form->Command3, "  Eingabe der Verankerung"},
                 {form->Command4, "  Eingabe der Belastung"},
                 {form->Command6, "  Bemessungsparameter"},
                 {form->ComInfo2, "  Randbedingungen"}};
    for (const auto& c : cases)
        common::test::expectButtonOpensItsDialog(*form, c.button, QString::fromUtf8(c.caption));
}

// Every button of the window, the input, info and result buttons alike,
// shows the pointing hand.
TEST_F(WallWindow, ButtonsShowAPointerOfTheirOwn)
{
    // findChildren also looks inside the frames. Tool buttons of the toolbar are no QPushButton
    // and so are not part of the list.
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    // These checks make sure that the list really holds the window's buttons, as the loop below
    // would pass on an empty list.
    ASSERT_GE(buttons.size(), 9);
    for (QPushButton* b : {form->ComInfo2, form->Command5, form->ComErgEin2, form->ComErgDruck})
        EXPECT_TRUE(buttons.contains(b));
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
}

TEST_F(WallWindow, ResultButtonsOpenTheirDialogs)
{
    form->ComErgEin2_Click();
    ASSERT_NE(form->openDialog(), nullptr);
    EXPECT_EQ(form->openDialog()->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    // The first dialog has to be gone before the next button is tried, as the window stays
    // disabled while one is open.
    form->openDialog()->unload();
    settle();
    form->ComErgDruck_Click();
    ASSERT_NE(form->openDialog(), nullptr);
    EXPECT_EQ(form->openDialog()->windowTitle(), QStringLiteral("   Drucken "));
    form->openDialog()->unload();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

namespace {
// Start with a file handed over to the program. The base class is given the file name, the
// fixture, the record to replace and its new text. Record 6 counted from 0 is the one with the
// wall's measures, here 6 m by 3 m, which differ from the start values 5 and 2.5, so a start
// without the file would be noticed.
class WallHandOver : public common::test::HandOverStart<WallStartUp> {
protected:
    WallHandOver()
        : HandOverStart(QStringLiteral("Halle.wlt"), "new_wall.wlt", 6, "6,3,625,80,80,60,160,160")
    {
    }
};
} // namespace

TEST_F(WallHandOver, OpensTheNamedFileAndEmptiesTheHandOver)
{
    expectHandedOverFileOpened();
    EXPECT_EQ(form->Textbox1[0]->value(), 6.0);
    EXPECT_EQ(state.model.WallHeight, 3.0);
    // As after the Open menu, the wall counts as unsaved.
    EXPECT_EQ(form->DataSaved(), 0);
}

TEST_F(WallWindow, TypingMarksTheWallChangedAndEnterMovesOn)
{
    form->show();
    // Qt gives the keyboard focus to a widget of the active window, so the window is activated
    // before the field asks for it.
    QApplication::setActiveWindow(form.get());
    QLineEdit* l = form->Textbox1[0]->field();
    l->setFocus();
    // The typed 6 replaces the selected 5; without the selection the digit would be added to it.
    l->selectAll();
    for (const char* k : {"6"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(l, &key);
    }
    // The flag falls with the first key, before the value has reached the model, so even an entry
    // not yet finished is protected by the save question.
    EXPECT_EQ(form->DataSaved(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(l, &enter);
    settle();
    // Enter takes the focus out of the box, and leaving the box is what carries the 6 into the
    // model.
    EXPECT_FALSE(form->Textbox1[0]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(state.model.WallLength, 6.0);
    // Typed input asks the save question before New.
    messages.expectExactly(SaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
    form->mnuFNew_Click();
    EXPECT_EQ(state.model.WallLength, 6.0);
}

TEST_F(WallWindow, SaveAsAsksThroughTheProjectDialogAndWritesTheFile)
{
    state.suite.project.PositionText = QStringLiteral("Außenwand");
    form->mnuFSaveAs_Click();
    const QString path = file(QStringLiteral("Neu.wlt"));
    // Queued before the project dialog is closed, since closing it brings up the file dialog.
    dialogs->answerFile(path);
    closeProjectDialog();
    ASSERT_FALSE(dialogs->fileRequests().empty());
    EXPECT_EQ(dialogs->fileRequests().back().kind, platform::FileDialogRequest::Save);
    EXPECT_TRUE(dialogs->fileRequests().back().fileName.endsWith(QStringLiteral("-Außenwand")));
    EXPECT_EQ(fileLines(readAll(path)).size(), 18);
    EXPECT_EQ(form->windowTitle(), path);
    // The mark must be cleared after the save; otherwise a later closing of the project dialog
    // could be taken for another Save As.
    EXPECT_EQ(state.suite.SaveAsPending, 0);
}

TEST_F(WallWindow, RuleMessagesBlockBothResultButtons)
{
    // L 0.4 m: shorter than ar - 2 b, than both panels, and below H / 3.
    form->Textbox1[0]->setValue(0.4);
    for (QPushButton* button : {form->ComErgEin2, form->ComErgDruck}) {
        messages.expectExactly(
            QStringLiteral("Es liegen konstruktive Fehler vor, bitte Hinweise beachten und Fehler beheben!"),
            QStringLiteral(" Fehler"));
        button->click();
        EXPECT_EQ(form->openDialog(), nullptr);
        // Still 5 in the second round, not 10: the list is built anew for each check.
        ASSERT_EQ(form->List1->ListCount(), 5);
        EXPECT_EQ(form->List1->List(0),
                  QStringLiteral("Wandlänge ist kleiner als Rippenabstand - 2 x b,Randrippe --> unzulässig!"));
        EXPECT_EQ(state.MessageCount, 5);
    }
    // Mended, the list empties and the result view opens.
    form->Textbox1[0]->setValue(5.0);
    form->ComErgEin2_Click();
    EXPECT_EQ(form->List1->ListCount(), 0);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
}

namespace {

// Two like user boards: fm,k 18, G,mean 1080, rho,k 550, k,mod 0,9 throughout.
void giveTwoUserBoards(WallState& s)
{
    using Field = timber::SheathingMaterialRecord;
    timber::SheathingMaterialRecord board;
    board[Field::BoardName] = common::Cell(QStringLiteral("Eigene Platte"));
    // Field numbers paired with their values; both boards are copies of this one record.
    const std::pair<int, double> values[]
        = {{Field::BoardFvk, 6.8},  {Field::BoardFck, 15},     {Field::BoardFmk, 18},   {Field::BoardTreqFactor, 9},
           {Field::BoardFhRule, 2}, {Field::BoardGmean, 1080}, {Field::BoardRhoK, 550}, {Field::BoardUnitWeight, 7}};
    for (const auto& [field, value] : values)
        board[field] = common::Cell(value);
    // The modification factors lie in one run of field numbers, but BoardFixedFh1k falls within it
    // and is no such factor. It is skipped so that it does not receive 0.9.
    for (int f = Field::BoardKmodNkl1Permanent; f <= Field::BoardKmodNkl2VeryShort; ++f)
        if (f != Field::BoardFixedFh1k)
            board[f] = common::Cell(0.9);
    s.Boards.boards = {board, board};
    // Set along with the list: board numbers 1 and 2 are then valid, and 3 is the first that names
    // no board.
    s.Boards.BoardCount = 2;
}

} // namespace

// A wall whose first layer names no user board is calculated without the
// values of any board for it: with no shear modulus its deflection fails,
// the user is told so, and the result view shows finite figures only.
static void expectCalculatedWithoutABoard(Form1& form, const WallState& state)
{
    // No design rule is broken, so the results are not blocked; the wall merely fails its checks.
    // Callers queue the notice about this before they click the result button.
    EXPECT_EQ(form.List1->ListCount(), 0);
    EXPECT_FALSE(state.AllChecksPassed);
    const auto& s = state.model.Materials.sheathing[0];
    // Zeros, not the values of a board used earlier or of a neighbouring one.
    EXPECT_EQ(s.Fmd, 0);
    EXPECT_EQ(s.GMean, 0);
    EXPECT_EQ(s.Density, 0);
    EXPECT_GT(state.model.DeflectionService, state.model.DeflectionLimitService);
    auto* v = qobject_cast<Form23*>(form.openDialog());
    ASSERT_NE(v, nullptr);
    const QString text = v->Rbox1->Text();
    // The word boundaries keep German words such as "Einfluss", which contains "inf", from being
    // taken for a figure that is not finite.
    const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(text.contains(notANumber));
    EXPECT_TRUE(text.contains(QString::fromUtf8("--> Achtung, es werden nicht alle Nachweise erfüllt!")));
    // Closes the view so that a caller can go on to its next case with the window enabled.
    v->unload();
    settle();
}

// A user board number beyond the user's boards (as a project file may
// carry it) names no board: the wall is calculated with no board values.
TEST_F(WallWindow, UserBoardNumberBeyondTheBoardsCalculatesWithoutBoardValues)
{
    giveTwoUserBoards(state);
    state.model.Sheathing1Material = 13;
    // First a valid number as a cross-check: with board 2 no notice is expected, so the failure
    // below comes from the board number alone.
    state.model.Sheathing1BoardIndex = 2;
    form->ComErgEin2_Click();
    EXPECT_EQ(form->List1->ListCount(), 0);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();

    // One more than the number of boards, the smallest number that is out of range.
    state.model.Sheathing1BoardIndex = 3;
    messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                           QStringLiteral(" Hinweis"));
    form->ComErgEin2_Click();
    expectCalculatedWithoutABoard(*form, state);
}

// A user-board wall is calculated with board 2 (fm,d = 0,9 x 18 / 1,3 =
// 12,4615 N/mm², G,mean 1080, rho,k 550), saved, and its board number then
// changed in the file. A text opens, stays as the file holds it and names no
// board, as a number beyond the boards does: nothing of board 2 is
// calculated with.
TEST_F(WallWindow, AFileBoardNumberThatIsATextOpensAndNamesNoBoard)
{
    const struct {
        const char* field; // line 18, fourth field
        const char* held;
    } cases[] = {{"\"ja\"", "ja"}, {"ja", "ja"}, {"#TRUE#", "Wahr"}, {"3", "3"}};
    giveTwoUserBoards(state);
    state.model.SingleSheathing = true;
    state.model.Sheathing1Material = 13;
    state.model.Sheathing1BoardIndex = 2;
    // Calculating with board 2 first fills the material values in the model. The zeros expected
    // later thus show that they were cleared, not that they were never set.
    form->ComErgEin2_Click();
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
    // 0.9 x 18 / 1.3 = 12.4615, from the board's factor, its bending strength and the divisor 1.3.
    EXPECT_NEAR(state.model.Materials.sheathing[0].Fmd, 0.9 * 18 / 1.3, 1e-6);
    EXPECT_EQ(state.model.Materials.sheathing[0].GMean, 1080);
    EXPECT_EQ(state.model.Materials.sheathing[0].Density, 550);
    const QString path = file(QStringLiteral("eigen.wlt"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QList<QByteArray> l = fileLines(readAll(path));
    ASSERT_EQ(l.size(), 18);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QList<QByteArray> f = l[17].split(',');
        ASSERT_EQ(f.size(), 5);
        // Makes sure that the board number saved above is the field being replaced, should the
        // order of the record ever change.
        ASSERT_EQ(f[3], QByteArray("2"));
        f[3] = c.field;
        // Works on a copy, so that each case starts from the lines as saved, with the 2 still in
        // place.
        QList<QByteArray> changed = l;
        changed[17] = f.join(',');
        writeAll(path, changed.join("\r\n") + "\r\n");
        // The wall opened before is left unsaved.
        if (&c != &cases[0])
            messages.expectExactly(SaveQuestion, QStringLiteral("Datei öffnen"), platform::vbNo);
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->windowTitle(), path);
        EXPECT_EQ(state.model.Sheathing1Material, 13);
        // Opening keeps the entry as text and does not turn it into 0 or refuse the file. The
        // quoted and the bare ja are held alike, and #TRUE# is held as the word "Wahr".
        EXPECT_EQ(state.model.Sheathing1BoardIndex.str(), QString::fromUtf8(c.held));
        messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                               QStringLiteral(" Hinweis"));
        form->ComErgEin2_Click();
        expectCalculatedWithoutABoard(*form, state);
    }
}

TEST_F(WallWindow, FailedCheckIsNotedBeforeTheResults)
{
    // 300 kN racking on the start wall: sv,0,d = 90 N/mm, far above fv,0,d.
    state.model.RackingLoad = 300;
    // Unlike a broken design rule, a failed check only brings this notice; the results still open
    // after it.
    messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                           QStringLiteral(" Hinweis"));
    form->ComErgEin2_Click();
    EXPECT_FALSE(state.AllChecksPassed);
    EXPECT_GT(state.model.ShearUtilisation0, 1);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
}

// The toolbar 390 twips high, 26 px, 120 twips (8 px) in from the left and
// 14895 twips, 993 px wide; the first frame at 480 twips of the form, 32 px
// under the menu bar.
TEST_F(WallWindow, ToolbarAtItsPlaceAndTheFirstFrameUnderIt)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->height(), 26);
    // The bar begins directly under the menu bar, so its offset is the menu bar's height, whatever
    // that is on the platform.
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)), QPoint(8, form->menuBar()->height()));
    EXPECT_EQ(bar->width(), 993);
    // 480 / 15 = 32. Less the 26 px of the bar this leaves the 6 px at which Frame4 stands in the
    // client area.
    EXPECT_EQ(form->Frame4->mapTo(form.get(), QPoint(0, 0)).y() - form->menuBar()->height(), 32) << "Frame4";
    // Every button shows its picture, or its caption, whole inside the bar.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        // Hidden buttons take no room in the bar, so their geometry says nothing.
        if (b->isHidden())
            continue;
        EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
        // A plain button without a picture is judged by the height of its font, the others by the
        // height they ask for.
        if (b->icon().isNull() && !qobject_cast<QToolButton*>(b))
            EXPECT_LT(b->fontMetrics().height(), b->height()) << "caption " << b->text().toStdString();
        else
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
    }
}

// The window is 15135 x 10845 twips, 15 twips a pixel: 1009 x 723 px, the
// status bar's four panels within it (their sum, 15060 twips, takes no more
// room than the window has).
TEST_F(WallWindow, WindowHasItsSizeWithTheStatusBarWithin)
{
    form->show();
    settle();
    // 15135 / 15 = 1009 and 10845 / 15 = 723. QRect::bottom() gives the last row inside the
    // rectangle, so 1 is added to get the edge, which has to meet the window's height.
    const struct {
        const char* what;
        int px;
        int expected;
    } cases[] = {
        {"window width", form->width(), 1009},
        {"window height", form->height(), 723},
        {"status bar width", form->statusBar()->width(), 1009},
        {"status bar bottom", form->statusBar()->geometry().bottom() + 1, 723},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.px, c.expected) << c.what;
    // The panels keep their widths: 11480, 1000, 1605 and 975 twips.
    const int panelPx[] = {765, 67, 107, 65};
    // Panels are counted from 1, the array from 0.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(form->statusBar()->panel(i)->width(), panelPx[i - 1]) << "panel " << i;
}
