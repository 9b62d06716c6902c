/*
 * Drives the main window of the wall check through its buttons, boxes and menu handlers, and
 * compares what it shows, holds in state.model and writes to disk with fixed German texts and
 * numbers. The tests share the fixture's form, state, dialogs and messages. Answers to message
 * boxes and file dialogs are queued first, then the action that raises them runs, and settle()
 * follows where a window opens or closes. DataSaved links the tests for the data file: 1 lets New,
 * Open and Close go ahead without the save question, 0 brings it up.
 */
#include "ui_test_support.h"

#include "programs/masonrywall/app/load_compilation.h"
#include "programs/masonrywall/app/option_dialogs.h"
#include "programs/masonrywall/print/result_view.h"

#include "controls/widesheet/wide_sheet.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QAbstractButton>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace masonrywall;
using namespace masonrywall::test;

namespace {

using platform::test::kSaveQuestion;
// Compared by expectExactly, so the blank before the question mark belongs to the expected text.
// The Ctrl+C test and the close cases share it.
const QString kQuitQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");

} // namespace

TEST_F(MainWindowTest, StartUpShowsTheDefaultWallAndItsCheck)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011"));
    EXPECT_EQ(form->MaterialBox->currentText(), QStringLiteral("SFK 4 / MG II"));
    // Other tests pick materials by list index (9, 55 and 56), so an entry inserted further up
    // shifts what they select even if this count is corrected.
    EXPECT_EQ(form->MaterialBox->count(), 62);
    EXPECT_EQ(form->Textbox3->text(), QStringLiteral("2,20"));
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option3[0]->isChecked());
    EXPECT_EQ(form->Check1->Value(), 1);
    // A 0.24, G 6.36, hk 0.9 · 2.65, Φ2 0.74137, fd 0.85 · 2.2 / 1.5.
    EXPECT_EQ(line(0), QStringLiteral("NEd = 58,586 kN/m  <=  NRd = 221,818 kN/m"));
    EXPECT_FALSE(darkRed(0));
    EXPECT_TRUE(line(3).isEmpty());
    EXPECT_TRUE(line(4).isEmpty());
    EXPECT_FALSE(form->Label5[1]->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Label5[2]->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Textbox2[2]->inputenabled());
    // A new window counts as saved although it holds a complete wall, which is why New, Open and
    // Close ask nothing until an entry is made.
    EXPECT_EQ(state.model.DataSaved, 1);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(MainWindowTest, HintsAndTheShearBoxFollowTheInput)
{
    struct Case {
        int box;
        double value;
        int hint;
        bool shown;
    };
    // Each limit is tested from both sides. Box 0 at 2.75 leaves hint 1 hidden and at 2.76 shows
    // it; box 3 does the same for hint 2 at 6.0 and 6.01, so the limit itself still counts as
    // within. The higher value comes last for each box, which leaves both hints shown when their
    // width is measured below.
    const Case cases[] = {{0, 2.75, 1, false}, {0, 2.76, 1, true}, {3, 6.0, 2, false}, {3, 6.01, 2, true}};
    for (const Case& c : cases) {
        enter(form->Textbox1[std::size_t(c.box)], c.value);
        EXPECT_EQ(form->Label5[std::size_t(c.hint)]->isVisibleTo(form.get()), c.shown) << c.value;
    }
    // A shown hint is read whole.
    for (int i : {1, 2}) {
        const QLabel* hint = form->Label5[std::size_t(i)];
        EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->width()) << hint->text().toStdString();
    }
    // A shear force has to be in the box first, otherwise the 0 after the change to concrete would
    // prove nothing.
    form->Textbox2[2]->setValue(30);
    form->MaterialBox->setListIndex(56); // C12/15
    EXPECT_EQ(form->Textbox3->value(), 12);
    EXPECT_FALSE(form->Textbox2[2]->inputenabled());
    EXPECT_EQ(form->Textbox2[2]->value(), 0);
    EXPECT_EQ(state.model.ShearForce, 0);
    // Going back to masonry opens the shear box again but does not bring back the 30: the force
    // was dropped, not set aside.
    form->MaterialBox->setListIndex(55); // SFK 60 / MG IIIa
    EXPECT_TRUE(form->Textbox2[2]->inputenabled());
    EXPECT_EQ(form->Textbox2[2]->value(), 0);
}

// Takes one shear wall through three states: a check that passes, an eccentricity that stops the
// check, and a shear check that fails. Only the second blocks the result window; a check that
// merely fails can still be looked at.
TEST_F(MainWindowTest, ShearWallChecksAndTheRefusedEccentricity)
{
    shearWall(*form);
    EXPECT_EQ(line(0), QStringLiteral("NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m"));
    EXPECT_EQ(line(4), QStringLiteral("Randdehnung epsilon,Rk = 0,0000634  <=  0,00010"));
    EXPECT_EQ(line(3), QStringLiteral("VEd = 40,000 kN  <=  VRd = 53,104 kN (Scheibenschub)"));
    EXPECT_FALSE(darkRed(3));

    enter(form->Textbox2[1], 100);
    // The result line says "min.NEd" and the message box "minNEd". The two texts differ by that
    // one point, so they cannot share a constant.
    EXPECT_EQ(line(0), QStringLiteral("Unzulässige Exzentrizität für MEd/min.NEd!!!"));
    EXPECT_TRUE(darkRed(0));
    EXPECT_TRUE(line(3).isEmpty());
    EXPECT_TRUE(line(4).isEmpty());
    // Queued after the entry and before the button: entering the moment only colours the line,
    // while each of the two result buttons raises the message box. The expectation is set again
    // for the second button, as each covers one message.
    messages.expectExactly(QStringLiteral("Unzulässige Exzentrizität für MEd/minNEd!!!"), QStringLiteral(" Fehler"));
    form->ComErgEins->click();
    messages.expectExactly(QStringLiteral("Unzulässige Exzentrizität für MEd/minNEd!!!"), QStringLiteral(" Fehler"));
    form->ComErgDruck->click();
    EXPECT_EQ(openWindow<Form23>(), nullptr);
    EXPECT_TRUE(form->isEnabled());

    // Without the moment, in the frequent situation chosen in its dialog.
    enter(form->Textbox2[1], 0);
    // The situation is chosen by option index and stored one higher, so OptionSituation[0] becomes
    // DesignSituation 1. Together with the moment set to 0 this brings VRd from 53,104 down to
    // 31,147 kN, below the 40 kN acting, and the line turns dark red.
    form->Command4->click();
    auto* d = openWindow<Form6>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->OptionSituation[1]->isChecked());
    d->OptionSituation[0]->setValue(true);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.model.DesignSituation, 1);
    EXPECT_EQ(line(3), QStringLiteral("VEd = 40,000 kN  >  VRd = 31,147 kN !!! (Scheibenschub)"));
    EXPECT_TRUE(darkRed(3));
    form->ComErgEins->click();
    EXPECT_NE(openWindow<Form23>(), nullptr);
    // The main window is disabled while the result window is open. The refused eccentricity above
    // left it enabled because no window came up.
    EXPECT_FALSE(form->isEnabled());
}

// Runs each step on the same form without going back, so the brick type chosen in the second step
// is still set when the wall loading is changed in the third.
TEST_F(MainWindowTest, MaterialAndOptionDialogsMarkThePositionChanged)
{
    struct Step {
        const char* name;
        std::function<void(Form1&)> act;
    };
    const Step steps[] = {
        {"material", [](Form1& f) { f.MaterialBox->setListIndex(9); }},
        {"brick type",
         [](Form1& f) {
             f.Command3->click();
             auto* d = openWindow<Form4>();
             // A failed ASSERT inside a lambda leaves only the lambda. The loop below goes on, so
             // its own expectations still run for this step and name it.
             ASSERT_NE(d, nullptr);
             EXPECT_TRUE(d->OptionStein[0]->isChecked());
             EXPECT_TRUE(d->OptionFuge[0]->isChecked());
             d->OptionStein[2]->setValue(true);
             d->OptionFuge[1]->setValue(true);
             d->ComEnde->click();
             // Options count from 0 and the model from 1: OptionStein[2] gives BrickType 3. The
             // joint options map to a flag instead, with OptionFuge[1] switching
             // HeadJointsMortared off.
             EXPECT_EQ(f.model().BrickType, 3);
             EXPECT_FALSE(f.model().HeadJointsMortared);
         }},
        {"wall loading",
         [](Form1& f) {
             f.Command4->click();
             auto* d = openWindow<Form6>();
             ASSERT_NE(d, nullptr);
             d->OptionScheibe[0]->setValue(true);
             d->ComEnde->click();
             EXPECT_EQ(f.model().ShearWallKind, 1);
         }},
    };
    for (const Step& s : steps) {
        // Each step starts as saved and with the first result emptied in both the model and its
        // label. A DataSaved of 0 and a filled line afterwards can then only come from this step,
        // not from the one before.
        state.model.DataSaved = 1;
        state.model.lines[0].text.clear();
        form->Label5[0]->clear();
        s.act(*form);
        settle();
        EXPECT_EQ(state.model.DataSaved, 0) << s.name;
        // The checks ran again.
        EXPECT_FALSE(line(0).isEmpty()) << s.name;
        EXPECT_TRUE(form->isEnabled()) << s.name;
    }
}

// The option groups of the two option dialogs stand in frames without a
// title of their own: the options say what they are.
TEST_F(MainWindowTest, OptionDialogFramesHaveNoTitle)
{
    form->Command3->click();
    auto* bricks = openWindow<Form4>();
    ASSERT_NE(bricks, nullptr);
    for (const QGroupBox* g : bricks->findChildren<QGroupBox*>())
        EXPECT_TRUE(g->title().isEmpty()) << g->title().toStdString();
    bricks->ComEnde->click();
    settle();
    form->Command4->click();
    auto* loading = openWindow<Form6>();
    ASSERT_NE(loading, nullptr);
    for (const QGroupBox* g : loading->findChildren<QGroupBox*>())
        EXPECT_TRUE(g->title().isEmpty()) << g->title().toStdString();
    loading->ComEnde->click();
    settle();
}

TEST_F(MainWindowTest, SevenZoomStepsThenTheLimit)
{
    const double frameWidth = form->Picture2->Width();
    for (int i = 0; i < 7; ++i)
        form->Picture1_Click();
    // ZoomFactor is the factor of one step, not the total. It stays at 1.15 while the width
    // compounds: seven steps give 1.15^7, about 2.66 times the frame width.
    EXPECT_EQ(state.model.ZoomFactor, 1.15);
    EXPECT_NEAR(form->Picture1->Width() / frameWidth, std::pow(1.15, 7), 0.01);
    // Queued only now, so the first seven steps must pass without a message; the eighth click is
    // the one that raises it.
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht ! "), QStringLiteral("Hinweis"));
    form->Picture1_Click();
    form->ComZoomAus_Click();
    EXPECT_EQ(state.model.ZoomFactor, 1);
    EXPECT_EQ(form->Picture1->Width(), frameWidth);
    form->Picture1_Click();
    // The reset has to clear the count as well as the size. Otherwise this click would be counted
    // on from the seven before it and meet the limit again.
    EXPECT_EQ(form->ZoomStepCount, 1);
}

// "Screenshot sichern" takes an existing file only: a new name is refused
// and asked for again; an existing file is replaced after the question.
TEST_F(MainWindowTest, ScreenshotTakesAnExistingFileOnly)
{
    const QString path = file(QStringLiteral("wand.bmp"));
    messages.expect(QStringLiteral("wand.bmp\nDatei nicht gefunden."));
    // Two answers for one click: the first gives a name that does not exist yet, which brings the
    // message and a second dialog, and the second cancels that one. Without the cancel the
    // repeated question would have no answer. The two recorded requests below confirm the repeat.
    dialogs->answerFile(path).cancelFile();
    form->ComScreenShot->click();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(dialogs->fileRequests().size(), 2u);
    const platform::FileDialogRequest& r = dialogs->fileRequests()[0];
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(r.title, QStringLiteral("Screenshot sichern"));
    EXPECT_EQ(r.filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    EXPECT_EQ(r.flags, platform::cdlOFNFileMustExist | platform::cdlOFNOverwritePrompt);

    // The old content is plain text, so reading the file back as a BMP of the drawing's size shows
    // that it was really replaced.
    writeAll(path, "alt");
    messages.expect(QStringLiteral("wand.bmp ist bereits vorhanden"), platform::vbYes);
    dialogs->answerFile(path);
    form->ComScreenShot->click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(QImage(path, "BMP").size(), form->Picture1->Image().size());
}

// The drawing and its bars are placed from the top of the window; the client
// area begins 420 twips lower, below the toolbar. No frame reaches into them,
// and every frame lies within the window's 12870 twips.
TEST_F(MainWindowTest, DrawingAndItsBarsStandClearOfTheFrames)
{
    // Expected places in twips, measured from the top of the window. The tolerance of 15 used with
    // them is one pixel, as 420 twips are 28 px. The values let the bars overlap the drawing by
    // that pixel: 6360 + 6135 = 12495, while VScroll1 begins at 12480.
    struct Place {
        const QWidget* control;
        const char* name;
        double left, top, width, height;
    };
    const Place places[] = {{form->Picture2, "Picture2", 6360, 480, 6135, 6255},
                            {form->VScroll1, "VScroll1", 12480, 480, 255, 6255},
                            {form->HScroll1, "HScroll1", 6360, 6720, 6135, 255}};
    QRect drawing;
    for (const Place& p : places) {
        EXPECT_NEAR(platform::twipsLeft(p.control), p.left, 15) << p.name;
        // The control's own top counts from the client area, so the 420 twips of the toolbar are
        // added to compare it with the window-based value.
        EXPECT_NEAR(platform::twipsTop(p.control) + 420, p.top, 15) << p.name;
        EXPECT_NEAR(platform::twipsWidth(p.control), p.width, 15) << p.name;
        EXPECT_NEAR(platform::twipsHeight(p.control), p.height, 15) << p.name;
        // Grows into one rectangle around the drawing and both bars, which the frames are then
        // tested against.
        drawing |= p.control->geometry();
    }
    const QWidget* area = form->client();
    EXPECT_NEAR(platform::twipsWidth(area), 12870, 15);
    // Direct children only, because geometry() is relative to the parent. A group box nested in
    // another frame would give coordinates that cannot be compared with the drawing's.
    const QList<QGroupBox*> frames = area->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(frames.size(), 4);
    for (const QGroupBox* f : frames) {
        EXPECT_FALSE(f->geometry().intersects(drawing)) << f->title().toStdString();
        EXPECT_TRUE(area->rect().contains(f->geometry())) << f->title().toStdString();
    }
}

// A zoom step puts the drawing back at the frame's corner and leaves the
// bars as they were; moving one bar then moves only its own edge.
TEST_F(MainWindowTest, EachScrollBarMovesItsOwnEdgeOfTheDrawing)
{
    form->Picture1_Click();
    form->Picture1_Click();
    // The bars need enough range for the values set below, or the positions would be off for a
    // reason that has nothing to do with the coupling of bar and edge.
    ASSERT_GE(form->HScroll1->Max(), 600);
    form->HScroll1->setValue(300);
    EXPECT_NEAR(form->Picture1->Left(), -300, 15);
    EXPECT_NEAR(form->Picture1->Top(), 0, 15);
    form->Picture1_Click();
    // Here the bar and the drawing disagree on purpose: the bar still says 300 while the drawing
    // is back at 0. The vertical move that follows must leave the left edge at 0 and not apply the
    // 300 as well; only moving HScroll1 itself to 450 shifts it.
    ASSERT_EQ(form->HScroll1->Value(), 300);
    ASSERT_NEAR(form->Picture1->Left(), 0, 15);
    form->VScroll1->setValue(600);
    EXPECT_NEAR(form->Picture1->Top(), -600, 15);
    EXPECT_NEAR(form->Picture1->Left(), 0, 15);
    form->HScroll1->setValue(450);
    EXPECT_NEAR(form->Picture1->Left(), -450, 15);
    EXPECT_NEAR(form->Picture1->Top(), -600, 15);
}

// Every button of the window shows the pointing hand, the zoom reset again
// once its wait is over.
TEST_F(MainWindowTest, ButtonsShowAPointerOfTheirOwn)
{
    // The named buttons are looked up in the list first, so that the check over all buttons cannot
    // pass just because some of them were not found as children of the window.
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    for (QPushButton* b : {form->Command1, form->Command3, form->ComInfo1, form->ComErgEins, form->ComErgDruck,
                           form->ComZoomAus, form->ComDruck, form->ComScreenShot, form->ComBem})
        EXPECT_TRUE(buttons.contains(b)) << b->toolTip().toStdString();
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
    form->Picture1_Click();
    form->ComZoomAus_Click();
    EXPECT_EQ(form->ComZoomAus->cursor().shape(), Qt::PointingHandCursor);
}

// --- data file ----------------------------------------------------------------

TEST_F(MainWindowTest, SaveOpenSaveKeepsTheBytesAndTheTypedStrength)
{
    // A strength that differs from the table value is what the test follows: it must survive
    // saving, be replaced by New and come back on opening, which would fail if Open looked it up
    // from the material again.
    enter(form->Textbox3, 3.0); // the table gives 2.2
    // Given without an extension; the save adds ".bk3", and the path read back below has it.
    dialogs->answerFile(file(QStringLiteral("wand")));
    form->mnuFSave_Click();
    const QString path = file(QStringLiteral("wand.bk3"));
    const QByteArray saved = readAll(path);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(state.model.DataSaved, 1);
    EXPECT_EQ(form->windowTitle(), path);

    // New asks nothing after a save, and opens the project data.
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_EQ(form->Textbox3->value(), 2.2);
    // New and its project data leave the position marked as changed, so Open asks. Answering No
    // lets it go on without a file dialog for saving.
    messages.expect(kSaveQuestion, platform::vbNo);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox3->value(), 3.0);
    // The height is stored as a Single; the box shows it as written in the file.
    EXPECT_EQ(form->Textbox1[0]->field()->text(), QStringLiteral("2,65"));
    EXPECT_EQ(form->MaterialBox->currentText(), QStringLiteral("SFK 4 / MG II"));
    // Opening leaves the position marked as changed, even though nothing was typed. Tests that
    // open a file and want no save question therefore set DataSaved to 1 themselves beforehand.
    EXPECT_EQ(state.model.DataSaved, 0);
    // No file answer is queued, because the name from the open dialog is used again. Equal bytes
    // show that reading and writing neither round a value nor reorder a field.
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), saved);
}

// The data file dialog's name comes from its open and save dialogs only: a
// position saved under a name given another way leaves it empty, so the
// next Save asks for a name.
TEST_F(MainWindowTest, OnlyTheFileDialogsNameTheNextSave)
{
    const QString first = file(QStringLiteral("erste.bk3"));
    // Gives the position a name without any dialog. saveFile writes to it, but the dialog's own
    // FileName stays empty, and that is what mnuFSave_Click goes by when it decides whether to
    // ask.
    state.suite.project.CurrentFileName = common::Cell(first);
    ASSERT_TRUE(form->CmDialog1.FileName.isEmpty());
    ASSERT_TRUE(form->saveFile(false));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(form->CmDialog1.FileName.isEmpty());
    const QString second = file(QStringLiteral("zweite.bk3"));
    dialogs->answerFile(second);
    form->mnuFSave_Click();
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(form->CmDialog1.FileName, second);
}

// A save takes the inputs and runs no check: the shear and edge-strain
// lines that taking the inputs empties stay empty until the next check.
TEST_F(MainWindowTest, SavingEmptiesTheShearAndEdgeStrainLines)
{
    shearWall(*form);
    // Makes sure the shear line is filled before the save, so that finding it empty afterwards
    // means something.
    ASSERT_EQ(line(3), QStringLiteral("VEd = 40,000 kN  <=  VRd = 53,104 kN (Scheibenschub)"));
    dialogs->answerFile(file(QStringLiteral("scheibe")));
    form->mnuFSave_Click();
    EXPECT_EQ(state.model.DataSaved, 1);
    EXPECT_EQ(line(0), QStringLiteral("NEd = 111,340 kN/m  <=  NRd = 257,934 kN/m"));
    EXPECT_EQ(line(3), QString());
    EXPECT_EQ(line(4), QString());
}

TEST_F(MainWindowTest, UpperCaseExtensionIsRefusedOnOpenAndExtendedOnSave)
{
    // The extension is compared with its case: "WALL.BK3" does not count as having one, so the
    // file is written as "WALL.BK3.bk3".
    dialogs->answerFile(file(QStringLiteral("WALL.BK3")));
    form->mnuFSave_Click();
    const QByteArray saved = readAll(file(QStringLiteral("WALL.BK3.bk3")));
    EXPECT_FALSE(saved.isEmpty());
    // The refused file gets the bytes just saved, so its content is good and only the name can be
    // the reason for the refusal.
    writeAll(file(QStringLiteral("WALL.BK3")), saved);
    dialogs->answerFile(file(QStringLiteral("WALL.BK3")));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());

    // The dialog still holds the refused name, the position none: Save
    // fails without a dialog, says so and writes nothing.
    const std::size_t requests = dialogs->fileRequests().size();
    state.model.DataSaved = 1;
    // The two blanks after "Datei" are where the empty file name stands in the text.
    messages.expectExactly(QStringLiteral("Die Datei  konnte nicht gespeichert werden !\n"
                                          "Der Dateiname ist kürzer als drei Zeichen."),
                           QStringLiteral(" Fehler"));
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), requests);
    EXPECT_EQ(state.model.DataSaved, 0);
    EXPECT_EQ(readAll(file(QStringLiteral("WALL.BK3"))), saved);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("WALL.BK3.bk3.bk3"))));
}

TEST_F(MainWindowTest, ARefusedFileKeepsTheOpenPosition)
{
    // Does two jobs: 3.0 differs from the start height, so a half-loaded file would show, and the
    // change brings up the save question answered with No below.
    enter(form->Textbox1[0], 3.0);
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    QByteArray bad = good;
    // 21 load rows announced, and what follows read as rows (the truth
    // words as the numbers they are) until the file ends.
    bad.replace("\"\"\r\n0\r\n0\r\n0,0", "\"\"\r\n21\r\n0\r\n0,0");
    const QString path = file(QStringLiteral("kaputt.bk3"));
    writeAll(path, bad);
    const QString title = form->windowTitle();
    messages.expect(kSaveQuestion, platform::vbNo);
    messages.expectExactly(QStringLiteral("Die Datei ") + path
                               + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                 "Die Datei ist unvollständig oder beschädigt!\n"
                                 "Die Datei endet nach Zeile 24, es fehlen weitere Werte."),
                           QStringLiteral(" Fehler"));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[0]->value(), 3.0);
    // The model is checked as well as the box, since a refused file could leave the box alone and
    // still have overwritten the values behind it.
    EXPECT_EQ(state.model.WallHeight, 3.0f);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());
}

TEST_F(MainWindowTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    dialogs->answerFile(file(QStringLiteral("wand.bk3")));
    form->mnuFSave_Click();
    const QString path = file(QStringLiteral("wand.bk3"));
    const QByteArray before = readAll(path);
    enter(form->Textbox1[0], 3.0);
    // Set only after the first save has written a complete file and a change has been made, so the
    // old bytes and the new ones would differ. The context is one shared instance, so the fault is
    // taken back right after the save; otherwise it would carry over into later disk access.
    platform::Context::instance().setDiskFault(platform::DiskFault{50, false});
    messages.expectExactly(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
                           QStringLiteral(" Fehler"));
    form->mnuFSave_Click();
    platform::Context::instance().setDiskFault(platform::DiskFault{});
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(state.model.DataSaved, 0);
}

// The position has no file name, so answering Yes leads to the file dialog, and cancelling that
// must stop New altogether: the height stays, no project dialog opens and no command is left
// pending that a later save could carry out.
TEST_F(MainWindowTest, NewStopsWhenTheSaveBeforeItIsCancelled)
{
    enter(form->Textbox1[0], 3.0);
    messages.expect(kSaveQuestion, platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    settle();
    EXPECT_EQ(form->Textbox1[0]->value(), 3.0);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
}

// Ctrl+C closes the window from a value box too: the box does not copy with it.
TEST_F(MainWindowTest, CtrlCClosesFromAValueBox)
{
    // A field gets the keyboard focus only in an active window, so the window is shown and
    // activated before setFocus.
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Textbox1[0]->field()->setFocus();
    messages.expectExactly(kQuitQuestion, QStringLiteral("Achtung"), platform::vbYes);
    platform::test::pressShortcutKey(form->Textbox1[0]->field(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(programEnds, 1);
}

// One way through closing the window. The questions come in a fixed order, save before quit, so a
// case that stops at the first has quitAnswer 0. Zero can mean "no question" only as long as none
// of the answer constants is zero, because the test takes these fields as conditions.
// saveCancelled makes sense only with a save answer of Yes.
struct CloseCase {
    const char* name;
    bool changed;
    int saveAnswer;   // 0: no question expected
    bool saveCancelled;
    int quitAnswer;   // 0: no question expected
    bool ends;
};

class CloseTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

// Queues just the answers the case expects, then closes. For "save cancelled" that is Yes to
// saving and a cancelled file dialog: the quit question must not follow and programEnds stays 0.
// For "changed not saved" it is No, then Yes, and the program ends once.
TEST_P(CloseTest, UnsavedInputIsOfferedForSavingFirst)
{
    const CloseCase& c = GetParam();
    if (c.changed)
        enter(form->Textbox1[0], 3.0);
    if (c.saveAnswer)
        messages.expect(kSaveQuestion, c.saveAnswer);
    if (c.saveCancelled)
        dialogs->cancelFile();
    if (c.quitAnswer)
        messages.expectExactly(kQuitQuestion, QStringLiteral("Achtung"), c.quitAnswer);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, c.ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Close, CloseTest,
                         ::testing::Values(CloseCase{"unchanged", false, 0, false, platform::vbYes, true},
                                           CloseCase{"unchanged kept", false, 0, false, platform::vbNo, false},
                                           CloseCase{"changed not saved", true, platform::vbNo, false, platform::vbYes, true},
                                           CloseCase{"save cancelled", true, platform::vbYes, true, 0, false},
                                           CloseCase{"question cancelled", true, platform::vbCancel, false, 0, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) {
                             // googletest allows only letters, digits and underscores in these
                             // names and needs them to be unique, so the blanks are replaced:
                             // "changed not saved" becomes "changed_not_saved". A name with other
                             // punctuation would need more than this.
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST_F(MainWindowTest, EnterMovesOnAndEveryKeyMarksThePositionChanged)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Textbox1[0]->field()->setFocus();
    ASSERT_EQ(state.model.DataSaved, 1);
    // An arrow key carries no text and must leave the position saved, in contrast to the Return
    // key below, which carries "\r" and counts as a change even though the value stays the same.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(form->Textbox1[0]->field(), &left);
    EXPECT_EQ(state.model.DataSaved, 1);
    // This local event hides the helper enter() for the rest of the test.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->Textbox1[0]->field(), &enter);
    EXPECT_EQ(state.model.DataSaved, 0);
    // The focus sits on the entry field inside the value box, so the box is tested as its ancestor
    // and not for equality.
    EXPECT_TRUE(form->Textbox1[1]->isAncestorOf(QApplication::focusWidget()));
}

// Typed characters beyond a box's length do not enter; the strength and
// unit-weight boxes have no such length.
TEST_F(MainWindowTest, BoxesTakeTypedEntriesUpToTheirLength)
{
    // The comma counts towards the length: "1,23456" is 7 characters and "12,345678901" is 12. The
    // first two boxes take all ten characters typed.
    const struct {
        platform::ValueBox2* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {form->Textbox3, "12,3456789", "12,3456789"},
        {form->Textbox5, "12,3456789", "12,3456789"},
        {form->Textbox1[0], "1,23456789", "1,23456"},
        {form->Textbox2[0], "12,34567890123", "12,345678901"},
    };
    for (const auto& c : cases) {
        // Selecting everything first makes the typed text replace the old entry; otherwise the old
        // characters would use up part of the length.
        c.box->field()->selectAll();
        platform::test::typeText(c.box->field(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->field()->text(), QString::fromLatin1(c.shown)) << c.box->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, OpenedFilesSetTheOptionsAndKeepConcreteFreeOfShear)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    struct Case {
        const char* name;
        QByteArray from, to;
        int support;    // checked option of the support group
        int pier;       // of the wall-or-pier group
        int position;   // of the support-position group
        bool shearBox;  // VEd enabled
    };
    // The order matters, because the third case expects the options the second one set. Its codes
    // 4, 3 and 0 match no option, so the groups keep 2, 1 and 1, and the model ends up with 3, 2
    // and 2 instead of the codes in the file.
    const Case cases[] = {
        {"support kind 0", "1\r\n1\r\n1\r\n2.65", "0\r\n1\r\n1\r\n2.65", 0, 0, 0, true},
        {"four sides, pier, end support", "1\r\n1\r\n1\r\n2.65", "3\r\n2\r\n2\r\n2.65", 2, 1, 1, true},
        // Codes without an option leave each group as the case before left it.
        {"codes without an option", "1\r\n1\r\n1\r\n2.65", "4\r\n3\r\n0\r\n2.65", 2, 1, 1, true},
        // A shear force stored with concrete never reaches the checks.
        {"concrete with shear", "8,1,2,#TRUE#\r\n2.2", "59,1,2,#TRUE#\r\n20", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        bytes.replace(c.from, c.to);
        // Puts a shear force of 30 into every case, so that the concrete case has one to drop
        // while the masonry cases show it arriving.
        bytes.replace("0,0,5\r\n", "0,30,5\r\n");
        const QString path = file(QStringLiteral("pos.bk3"));
        writeAll(path, bytes);
        // Opening the previous case left the position marked as changed; without this the save
        // question would come up unexpected.
        state.model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(form->Option1[std::size_t(c.support)]->isChecked()) << c.name;
        EXPECT_TRUE(form->Option2[std::size_t(c.pier)]->isChecked()) << c.name;
        EXPECT_TRUE(form->Option3[std::size_t(c.position)]->isChecked()) << c.name;
        // The shown options go back into the model.
        EXPECT_EQ(state.model.SupportKind, c.support + 1) << c.name;
        EXPECT_EQ(state.model.WallOrPier, c.pier + 1) << c.name;
        EXPECT_EQ(state.model.SupportPosition, c.position + 1) << c.name;
        EXPECT_EQ(form->Textbox2[2]->inputenabled(), c.shearBox) << c.name;
        EXPECT_EQ(state.model.ShearForce, c.shearBox ? 30.0f : 0.0f) << c.name;
        EXPECT_EQ(line(3).isEmpty(), !c.shearBox) << c.name;
        EXPECT_EQ(form->windowTitle(), path);
    }
}

// Values beyond the input boxes open, stay in their boxes and reach the
// check as they stand; the next save writes them back.
TEST_F(MainWindowTest, ValuesBeyondTheBoxesOpenAndAreChecked)
{
    QByteArray bytes = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    // Height 5.01 and thickness 11 replace 2.65 and 24, and the next line raises the axial load
    // from 50 to 12000. The model values below would show it if one of these patterns no longer
    // matched the data file.
    bytes.replace("1\r\n1\r\n1\r\n2.65\r\n2.5\r\n24\r\n", "1\r\n1\r\n1\r\n5.01\r\n2.5\r\n11\r\n");
    bytes.replace("\r\n10\r\n50\r\n", "\r\n10\r\n12000\r\n");
    const QString path = file(QStringLiteral("weit.bk3"));
    writeAll(path, bytes);
    state.model.DataSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[0]->field()->text(), QStringLiteral("5,01"));
    EXPECT_EQ(state.model.WallHeight, 5.01f);
    EXPECT_EQ(state.model.WallThickness, 11.0f);
    EXPECT_EQ(state.model.AxialLoad, 12000.0f);
    EXPECT_FALSE(line(0).isEmpty());
    form->mnuFSave_Click();
    // Compared with the altered bytes, not with neubau.bk3: the values must go back unclipped and
    // in the same notation.
    EXPECT_EQ(readAll(path), bytes);
}

TEST_F(MainWindowTest, SaveAsNamesTheFileAfterTheProjectData)
{
    // Save As opens the project data first and the file dialog only after "ComEnde", so the file
    // answer is queued between the two. The entries "12" and "Innenwand" make up the suggested
    // name "12-Innenwand".
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    d->Text1[1]->setText(QStringLiteral("12"));
    d->Text1[3]->setText(QStringLiteral("Innenwand"));
    dialogs->answerFile(file(QStringLiteral("12-Innenwand")));
    d->ComEnde->click();
    settle();
    ASSERT_FALSE(dialogs->fileRequests().empty());
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("12-Innenwand"));
    EXPECT_FALSE(readAll(file(QStringLiteral("12-Innenwand.bk3"))).isEmpty());
    EXPECT_EQ(state.model.DataSaved, 1);
    // The pending mark has to be cleared once the file is written, or closing the project data
    // another time would lead into a save again.
    EXPECT_EQ(state.suite.SaveAsPending, 0);
}

// Enter on a focused button presses it in every window of the program: the
// main window's buttons open their dialogs or show their note, "Übernehmen"
// of the load compilation takes NEd = 1,35 x 10 + 1,5 x 4 = 19,5 kN/m, and
// each dialog's "Zurück" takes its choice and closes it.
TEST_F(MainWindowTest, EnterOnAFocusedButtonPressesIt)
{
    // A closed window may be hidden or already deleted. QPointer turns null on deletion, so both
    // can be asked for without touching a dead object.
    const auto gone = [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); };
    const auto closes = [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); };
    // Returns whatever window is active after the click. The callers cast it to the form they
    // expect and so get null if another one, or none, came up.
    const auto shown = [&](QPushButton* opener) -> QWidget* {
        opener->click();
        settle();
        return QApplication::activeWindow();
    };
    // One button per case. open brings up its window and returns the button, and pressed receives
    // that button's window after Enter. For the main window's own buttons that is the form itself,
    // so those cases look for the newly opened window instead.
    const struct {
        const char* button;
        std::function<QPushButton*()> open; // its window shown, the entries made
        std::function<void(const QPointer<QWidget>& window)> pressed;
    } cases[] = {
        {"Lastzusammenstellung", [&] { return form->Command1; }, [&](auto&) { EXPECT_NE(openWindow<Form24>(), nullptr); }},
        {"Info zu Belastung", [&] { return form->Command2; }, [&](auto&) { EXPECT_NE(openWindow<Form7>(), nullptr); }},
        {"Steinart", [&] { return form->Command3; }, [&](auto&) { EXPECT_NE(openWindow<Form4>(), nullptr); }},
        {"Wandbelastung", [&] { return form->Command4; }, [&](auto&) { EXPECT_NE(openWindow<Form6>(), nullptr); }},
        {"Info min. Nd",
         [&] {
             // Queued while the button is being fetched, since the note comes up as soon as Enter
             // is pressed. That pending() is 0 afterwards shows it really appeared.
             messages.expectExactly(QStringLiteral("Bei Wandbreite b >= 1,00m wird die Belastung in kN/m (je Meter "
                                                   "Wandbreite) angesetzt und für die Ermittlung von e mit der "
                                                   "Wandlänge multipliziert"),
                                    QStringLiteral(" Hinweis"));
             return form->Command5;
         },
         [&](auto&) { EXPECT_EQ(messages.pending(), 0); }},
        {"Verfahren", [&] { return form->ComInfo1; }, [&](auto&) { EXPECT_NE(openWindow<Form17>(), nullptr); }},
        {"Ergebnisse", [&] { return form->ComErgEins; }, [&](auto&) { EXPECT_NE(openWindow<Form23>(), nullptr); }},
        {"Übernehmen of the load compilation",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form24*>(shown(form->Command1));
             // An ASSERT cannot be used in a lambda that returns a value, so a null button is
             // handed back and the ASSERT_NE in the loop below ends the test.
             if (!d)
                 return nullptr;
             d->Tabelle1->setTextMatrix(1, 4, QStringLiteral("10"));
             // The test calls the edit handler itself after writing the cell, so the amounts are
             // taken up before "Übernehmen" is pressed.
             d->Tabelle1_AfterEdit(1, 4);
             d->Tabelle2->setTextMatrix(1, 4, QStringLiteral("4"));
             d->Tabelle2_AfterEdit(1, 4);
             return d->Command1[0];
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_FLOAT_EQ(float(form->Textbox2[0]->value()), 19.5f);
         }},
        {"Info of the load compilation",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form24*>(shown(form->Command1));
             return d ? d->Command2 : nullptr;
         },
         [&](auto&) { EXPECT_NE(openWindow<Form9>(), nullptr); }},
        {"Zurück of the brick type",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form4*>(shown(form->Command3));
             if (!d)
                 return nullptr;
             d->OptionStein[2]->setValue(true);
             return d->ComEnde;
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_EQ(state.model.BrickType, 3);
         }},
        {"Zurück of the wall loading",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form6*>(shown(form->Command4));
             if (!d)
                 return nullptr;
             d->OptionScheibe[1]->setValue(true);
             return d->ComEnde;
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_EQ(state.model.ShearWallKind, 2);
         }},
        {"Zurück of the load information",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form7*>(shown(form->Command2));
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Zurück of the method information",
         [&]() -> QPushButton* {
             auto* d = dynamic_cast<Form17*>(shown(form->ComInfo1));
             return d ? d->ComEnde : nullptr;
         },
         closes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = c.open();
        ASSERT_NE(b, nullptr);
        // Held in a QPointer from before the key press, because Enter may close and delete this
        // window.
        const QPointer<QWidget> window = b->window();
        ASSERT_TRUE(platform::test::showActive(window));
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        platform::test::pressEnter(b);
        settle();
        c.pressed(window);
        // Every window still open over the main window, the top one first.
        for (bool closed = true; closed;) {
            closed = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<platform::Form*>(w);
                    f && f != form.get() && f->isVisible() && f->isEnabled()) {
                    f->unload();
                    settle();
                    closed = true;
                    break;
                }
        }
        // An enabled main window shows that nothing is left standing over it, which the next case
        // needs for its own button.
        EXPECT_TRUE(form->isEnabled());
    }
}

// A box is left only for another control of the window. A switch to
// another window or an opened menu leaves the typed entry in the box,
// assigns nothing and leaves the check as it was; Tab then takes it and
// checks again. From the start wall (hs 2,65, d 24, fk 2,2, G 10, Nd 50:
// NEd = 50 + 1,35 x 6,36 = 58,586, NRd = 0,74137 x 0,85 x 2,2 / 1,5 x 240 =
// 221,818): hs 2,5 gives G 6,0, NEd 58,100, Phi2 = 0,85 - 0,0011 x (2,25 /
// 0,24)² = 0,75332 and NRd 225,393; Nd 100 gives NEd 108,586; fk 5 gives
// NRd 504,132; G 20 gives NEd = 50 + 1,35 x 12,72 = 67,172.
TEST_F(MainWindowTest, BoxesAreLeftForAnotherControlNotForAnotherWindowOrAMenu)
{
    const Model& m = state.model;
    // stored reads the value from the model at the time of the call, so the same case serves
    // before and after. Some of these fields are single precision, which is why the comparisons
    // below are made as float: 2.65 held as a Single is not equal to the double.
    const struct {
        platform::ValueBox2* box;
        const char* typed;
        std::function<double()> stored;
        double storedBefore, storedAfter;
        const char* checkAfter;
    } cases[] = {
        {form->Textbox1[0], "2,5", [&] { return double(m.WallHeight); }, 2.65, 2.5,
         "NEd = 58,100 kN/m  <=  NRd = 225,393 kN/m"},
        {form->Textbox2[0], "100", [&] { return double(m.AxialLoad); }, 50, 100,
         "NEd = 108,586 kN/m  <=  NRd = 221,818 kN/m"},
        {form->Textbox3, "5", [&] { return m.CompressiveStrength; }, 2.2, 5, "NEd = 58,586 kN/m  <=  NRd = 504,132 kN/m"},
        {form->Textbox5, "20", [&] { return double(m.UnitWeight); }, 10, 20,
         "NEd = 67,172 kN/m  <=  NRd = 221,818 kN/m"},
    };
    ASSERT_TRUE(platform::test::showActive(form.get()));
    const QString start = line(0);
    ASSERT_EQ(start, QStringLiteral("NEd = 58,586 kN/m  <=  NRd = 221,818 kN/m"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->labeltext().toStdString());
        QLineEdit* field = c.box->field();
        field->setFocus();
        ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus in the box"));
        field->selectAll();
        platform::test::typeText(field, QString::fromLatin1(c.typed));
        // The events are only sent to the field and the focus does not really move. The typed text
        // therefore still stands in a focused box when Tab follows, and Tab alone has to bring
        // about the assignment and the new check.
        for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, away);
            QApplication::sendEvent(field, &out);
            settle();
            EXPECT_FLOAT_EQ(float(c.stored()), float(c.storedBefore)) << int(away);
            EXPECT_EQ(line(0), start) << int(away);
        }
        platform::test::pressKey(field, Qt::Key_Tab, QStringLiteral("\t"));
        settle();
        EXPECT_FLOAT_EQ(float(c.stored()), float(c.storedAfter));
        EXPECT_EQ(line(0), QString::fromUtf8(c.checkAfter));
        // Back to the start wall for the next box.
        platform::test::enter(c.box, c.storedBefore);
        ASSERT_EQ(line(0), start);
    }
}

// The toolbar 420 twips high, 28 px; the drawing frame at 480 twips of the
// form, 32 px under the menu bar.
TEST_F(MainWindowTest, ToolbarIs420TwipsHighAndTheDrawingStandsUnderIt)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->height(), 28);
    // Positions are mapped to the form, which also contains the menu bar. The toolbar has to begin
    // where the menu bar ends, and the menu height is taken off for the drawing frame, since it
    // depends on style and font.
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
    EXPECT_EQ(form->Picture2->mapTo(form.get(), QPoint(0, 0)).y() - form->menuBar()->height(), 32) << "Picture2";
    // Every button shows its picture, or its caption, whole inside the bar.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->isHidden())
            continue;
        EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
        // A plain button without a picture is measured by the height of its caption font, which
        // must be smaller than the button. Tool buttons and buttons with a picture are measured by
        // their size hint, which may fill the height exactly.
        if (b->icon().isNull() && !qobject_cast<QToolButton*>(b))
            EXPECT_LT(b->fontMetrics().height(), b->height()) << "caption " << b->text().toStdString();
        else
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
    }
}
