#include "ui_test_support.h"

#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QFileInfo>
#include <QLineEdit>

using namespace weldseam;
using namespace weldseam::test;

namespace {

using platform::test::kSaveQuestion;
const QString kSaveFailed = QStringLiteral("Die Datei konnte nicht gespeichert werden:\n");

QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& line : l)
        line.chop(1); // CR
    return l;
}

} // namespace

TEST_F(WeldseamWindow, NewFileSavedHoldsTheDefaultsAndReadsBackToTheSameBytes)
{
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 0);
    EXPECT_EQ(form->DataSaved, 1);
    // "x" gets the extension.
    dialogs->answerFile(file(QStringLiteral("x")));
    form->mnuFSave_Click();
    ASSERT_EQ(dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(dialogs->fileRequests()[0].fileName, QStringLiteral("1"));
    const QString path = file(QStringLiteral("x.wds"));
    const QByteArray bytes = readAll(path);
    const QList<QByteArray> l = fileLines(bytes);
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(l[7], QByteArray("1,1,#FALSE#,2,\"\""));
    // The file keeps what the boxes hold after the recalculation: an IPE has
    // no seam 4, so a4 is 0 (the defaults themselves are 3, 100, ... 3, 50).
    const char* const seams[8] = {"3", "100", "3", "35", "3", "150", "0", "50"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(l[9 + i], QByteArray(seams[i])) << i;
    EXPECT_EQ(l[22], QByteArray("0"));
    EXPECT_EQ(l[23], QByteArray("0,1,10,16,1"));
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->DataSaved, 1);

    // Open it again (nothing changed: no question) and save: the same bytes.
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->DataSaved, 0);
    // gamma M is stored as a Single; the box shows it as written in the file.
    EXPECT_EQ(form->Textbox7->findChild<QLineEdit*>()->text(), QStringLiteral("1,1"));
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), bytes);
}

TEST_F(WeldseamWindow, OpenedFileFillsTheWindow)
{
    const QString path = file(QStringLiteral("full.wds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRAMIL_TEST_DATA_DIR "/full_position.wds"), path));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[0]->value(), -80);
    EXPECT_EQ(form->Textbox1[1]->value(), 12.5);
    EXPECT_EQ(form->Textbox1[4]->value(), 4);
    EXPECT_TRUE(form->Option2[5]->isChecked());
    EXPECT_TRUE(form->Textbox5->inputenabled());
    EXPECT_EQ(form->Textbox5->value(), 180.5);
    EXPECT_EQ(form->Textbox4->text(), QStringLiteral("Aluminium"));
    EXPECT_EQ(form->ComboProfile->ListIndex(), 25);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 8);
    EXPECT_EQ(model.ProfileName, QStringLiteral("1/2 HEB 300"));
    EXPECT_EQ(model.suite.project.PositionNumber.str(), QStringLiteral("12a"));
    EXPECT_EQ(model.remarks.RemarkLineCount, 2);
    EXPECT_EQ(model.ButtSeamType, 4);
    // A half HEB has three seams: a4 cleared.
    EXPECT_EQ(form->Textbox1[11]->value(), 0);
    EXPECT_EQ(form->DataSaved, 0);

    // Row 40 of the 22 IPE rows opens at IPE's first row, computed with its
    // own section, and is saved as row 1.
    QByteArray bytes = readAll(path);
    bytes.replace("9,26,#FALSE#", "40,1,#FALSE#");
    writeAll(path, bytes);
    messages.expect(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"), platform::vbNo);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->ComboProfile->ListIndex(), 0);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 0);
    EXPECT_EQ(model.SelectedProfile, 1);
    EXPECT_EQ(model.ProfileName, QStringLiteral("IPE 80"));
    EXPECT_EQ(model.SectionH, 80);
    EXPECT_EQ(model.SectionB, 46);
    form->mnuFSave_Click();
    EXPECT_EQ(fileLines(readAll(path))[7], QByteArray("1,1,#FALSE#,5,\"eigen\""));
}

// A row of 0 or below opens the family's first row, and is saved as row 1.
TEST_F(WeldseamWindow, ARowBelowOneOpensTheFirstRow)
{
    const QString path = file(QStringLiteral("row.wds"));
    QByteArray bytes = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/full_position.wds"));
    bytes.replace("9,26,#FALSE#", "-1,26,#FALSE#");
    writeAll(path, bytes);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->ComboProfile->ListIndex(), 25);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 0);
    EXPECT_EQ(model.SelectedProfile, 1);
    EXPECT_EQ(model.ProfileName, QStringLiteral("1/2 HEB 140"));
    form->mnuFSave_Click();
    EXPECT_EQ(fileLines(readAll(path))[7], QByteArray("1,26,#FALSE#,5,\"eigen\""));
}

TEST_F(WeldseamWindow, RefusedAndDamagedFilesLeaveThePosition)
{
    form->Textbox1[0]->setValue(33);
    emit form->Textbox1[0]->lostFocus();
    const QString upper = file(QStringLiteral("y.WDS"));
    writeAll(upper, readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/full_position.wds")));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[0]->value(), 33);
    EXPECT_TRUE(model.suite.project.CurrentFileName.str().isEmpty());
    EXPECT_FALSE(form->LoadingInputs);
    // The system picture cleared before the refusal stays cleared.
    EXPECT_EQ(form->Picture1Drawing, -1);
    emit form->Textbox1[0]->lostFocus();
    EXPECT_EQ(form->Picture1Drawing, 1);

    // Save after the refused file asks for a name: no bare ".wds" anywhere.
    form->DataSaved = 0;
    dialogs->answerFile(file(QStringLiteral("neu")));
    form->mnuFSave_Click();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("neu.wds"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral(".wds")));

    const QString damaged = file(QStringLiteral("kaputt.wds"));
    QByteArray bytes = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/full_position.wds"));
    bytes.replace("9,26,#FALSE#", "9,40,#FALSE#");
    writeAll(damaged, bytes);
    messages.expect(QStringLiteral("beschädigt oder unvollständig"));
    dialogs->answerFile(damaged);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[0]->value(), 33);
    EXPECT_EQ(model.ProfileFamily, 1);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("neu.wds")));
    EXPECT_EQ(form->Picture1Drawing, -1);
}

TEST_F(WeldseamWindow, AFailedOrCancelledSaveStopsTheWaitingCommand)
{
    form->Textbox1[0]->setValue(44);
    emit form->Textbox1[0]->lostFocus();
    form->DataSaved = 0;
    // New, "Ja", save dialog cancelled: no new file.
    messages.expect(kSaveQuestion, platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(form->Textbox1[0]->value(), 44);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);

    // Open, "Ja", the save fails: no open dialog follows. The position has a
    // name, in the dialog too, so Save writes at once.
    model.suite.project.CurrentFileName = common::Cell(file(QStringLiteral("fehlt/ordner/pos.wds")));
    form->CmDialog1.FileName = file(QStringLiteral("fehlt/ordner/pos.wds"));
    messages.expect(kSaveQuestion, platform::vbYes);
    messages.expectExactly(kSaveFailed + file(QStringLiteral("fehlt/ordner/pos.wds")), QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->DataSaved, 0);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("fehlt/ordner/pos.wds")));
    EXPECT_TRUE(dialogs->fileRequests().size() == 1u);

    // Close, "Ja", the save fails: the program stays.
    form->show();
    messages.expect(kSaveQuestion, platform::vbYes);
    messages.expectExactly(kSaveFailed + file(QStringLiteral("fehlt/ordner/pos.wds")), QStringLiteral(" Fehler"));
    form->mnuFClose_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(model.suite.CloseConfirmed);
}

TEST_F(WeldseamWindow, CloseBoxAsksToSaveChangedInput)
{
    form->show();
    form->DataSaved = 0;
    messages.expect(kSaveQuestion, platform::vbCancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(programEnds, 0);
    messages.expect(kSaveQuestion, platform::vbNo);
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    form->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(QFile::exists(common::SettingsFiles::path(common::kProjectListFile)));
}

TEST_F(WeldseamWindow, CloseCommandWithUnchangedInputEndsAtOnce)
{
    form->show();
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(WeldseamWindow, NewOpensAHandedOverFileOnce)
{
    const QString path = file(QStringLiteral("uebergabe.wds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRAMIL_TEST_DATA_DIR "/full_position.wds"), path));
    writeAll(common::SettingsFiles::path(common::kHandOverFile), "\"" + path.toUtf8() + "\"\r\n");
    form->mnuFNew_Click();
    // The handed-over file, not the defaults once more, and no project dialog.
    EXPECT_EQ(form->Textbox1[0]->value(), -80);
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(readAll(common::SettingsFiles::path(common::kHandOverFile)), QByteArray("\"\"\r\n"));
    EXPECT_TRUE(form->isEnabled());
    // The next new position finds the empty hand-over and asks for project data.
    form->DataSaved = 1;
    form->mnuFNew_Click();
    EXPECT_EQ(form->Textbox1[0]->value(), 50);
    closeProjectDialog();
}

TEST_F(WeldseamWindow, SaveAsGoesThroughTheProjectData)
{
    model.suite.project.PositionText = QStringLiteral("Stütze");
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(file(QStringLiteral("1-Stütze")));
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("1-Stütze.wds"))));
    EXPECT_EQ(form->DataSaved, 1);
}
