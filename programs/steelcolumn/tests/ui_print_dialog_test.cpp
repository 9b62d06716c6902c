// The print dialog over the main window: its states at load, the start
// page, a cancelled set-up, a failing and a stopped job, and case S2 from
// its data file into a PDF.
#include "ui_test_support.h"

#include "families/column/tests/print_dialog_fixture.h"

#include "programs/steelcolumn/print/print_dialog.h"
#include "programs/steelcolumn/model/data_file.h"

#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace steelcolumn;
using namespace steelcolumn::test;

namespace {

// Ties the shared print-dialog fixture to this program's main window and to Form6. The tests set
// the model and the suite settings first, then open the dialog, because its start state is checked
// straight after open().
class PrintDialog : public columns::testing::PrintDialogTest<MainWindowTest, Form6> {
protected:
    // Returned by reference, so a test changes the same model that the window works on.
    Model& m() { return state.model; }
};

} // namespace

TEST_F(PrintDialog, StatesAtLoad)
{
    // system and numbersByDefault go in before the dialog opens; reactionsOn and numbered are what
    // it must then show.
    struct Case {
        const char* name;
        int system;
        bool numbersByDefault;
        bool reactionsOn;
        bool numbered;
    };
    // System 1 leaves the Check1 boxes enabled and system 3 disables them. The third row turns the
    // numbering default off, which must untick Check12 and lock the start page box.
    for (const Case k : {Case{"pendulum", 1, true, true, true}, Case{"frame column", 3, true, false, true},
                         Case{"no page numbers by default", 1, false, true, false}}) {
        SCOPED_TRACE(k.name);
        m().SystemKind = k.system;
        state.suite.header.PrintPageNumbersByDefault = common::Cell(k.numbersByDefault);
        // The last job's choice does not outlive the default.
        state.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
        EXPECT_FALSE(f->movable());
        // The main window is locked while the dialog stands over it, and must be free again after
        // Command2.
        EXPECT_FALSE(form->isEnabled());
        EXPECT_TRUE(f->Check2->isChecked());
        // The boxes start clear in each case; the system kind decides only whether they can be
        // ticked.
        for (platform::CheckBox* b : f->Check1) {
            EXPECT_FALSE(b->isChecked());
            EXPECT_EQ(b->isEnabled(), k.reactionsOn);
        }
        EXPECT_EQ(f->Check12->isChecked(), k.numbered);
        EXPECT_EQ(f->Textbox1->inputenabled(), k.numbered);
        EXPECT_EQ(f->Textbox1->value(), 1);
        // Leaves the dialog without printing and lets the events settle before the window is
        // checked; the next round opens the dialog anew.
        f->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

// Only False (or nothing stored) clears a default: a -1 or 1 that the
// settings file holds leaves its option ticked.
TEST_F(PrintDialog, OnlyAFalseHeaderSettingClearsItsDefault)
{
    struct Case {
        const char* name;
        common::Cell stored;
        bool on;
    };
    // A cell keeps the type of what it holds, so true, -1 and 1 are three different stored values
    // that must all tick the options, while false, 0 and an empty cell must all clear them.
    for (const Case& c : {Case{"Boolean true", common::Cell(true), true}, Case{"number -1", common::Cell(-1), true},
                          Case{"number 1", common::Cell(1), true}, Case{"Boolean false", common::Cell(false), false},
                          Case{"number 0", common::Cell(0), false}, Case{"empty", common::Cell(), false}}) {
        SCOPED_TRACE(c.name);
        m().SystemKind = 1;
        // One value goes into both defaults, so each round tests Check2 and Check12 together.
        state.suite.header.PrintPageNumbersByDefault = state.suite.header.PrintSystemPicturesByDefault = c.stored;
        state.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Check2->isChecked(), c.on);
        EXPECT_EQ(f->Check12->isChecked(), c.on);
        EXPECT_EQ(f->Textbox1->inputenabled(), c.on);
        f->Command2_Click();
        settle();
    }
}

TEST_F(PrintDialog, StartPageAndACancelledSetUp)
{
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Textbox1->field()->setFocus();
    // Typing then replaces the 1 in the field instead of adding digits to it.
    f->Textbox1->field()->selectAll();
    // 32768 is one more than the upper limit, the smallest entry that is too large.
    platform::test::typeText(f->Textbox1->field(), QStringLiteral("32768"));
    // The message has to be announced before commitEntry(), which raises it. The refused entry
    // leaves the old value, 1, in place.
    messages.expect(QStringLiteral("zwischen 1 und 32767"));
    EXPECT_FALSE(f->Textbox1->commitEntry());
    EXPECT_EQ(f->Textbox1->value(), 1);

    f->Check12->click();
    EXPECT_FALSE(f->Check12->isChecked());
    EXPECT_FALSE(f->Textbox1->inputenabled());
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    // The job would draw on this recording canvas, so the empty list of primitives below proves
    // that nothing was printed.
    f->target = &page;
    answerSetup(false);
    f->Command1_Click();
    EXPECT_EQ(setups, 1);
    // The choices are taken over before the set-up is answered: the title has changed, and both
    // the numbering and the first page number are stored as 0, although the box still holds 1.
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_EQ(state.suite.print.PrintPageNumbers, 0);
    EXPECT_EQ(state.suite.print.FirstPageNumber, 0);
    EXPECT_TRUE(page.primitives().isEmpty());
    // Cancelling the set-up leaves the dialog open with its choices, ready for another try.
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(f->Check12->isChecked());
}

// The closing remarks chapter runs for remark lines and for preliminary
// remark lines alone.
TEST_F(PrintDialog, RemarksChapterWithRemarkOrPreliminaryLines)
{
    struct Case {
        bool preliminary, lines;
        std::int16_t present;
    };
    for (const Case k : {Case{false, false, 0}, Case{true, false, -1}, Case{false, true, -1}}) {
        // The trace reads 0, 10 or 1: the tens stand for preliminary lines, the units for closing
        // lines.
        SCOPED_TRACE(k.preliminary * 10 + k.lines);
        // The model lives on through the loop, so the lines of the round before must go first.
        m().remarks.reset();
        if (k.preliminary)
            m().remarks.PreliminaryRemarkLines(1) = QStringLiteral("Vorab");
        if (k.lines) {
            // The array needs its bounds before a line is written. They run from 1 to 1, and the
            // count is set to match.
            m().remarks.RemarkLines.redim(common::Bounds{1, 1});
            m().remarks.RemarkLines(1) = QStringLiteral("Schluss");
            m().remarks.RemarkLineCount = 1;
        }
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->options.RemarksPresent, k.present);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        f->target = &page;
        answerSetup(true);
        f->Command1_Click();
        settle();
        // The job must run through to the end of its document in each round, with or without the
        // chapter.
        EXPECT_EQ(page.documentsEnded(), 1);
        EXPECT_EQ(page.texts().contains(QStringLiteral("Schluss")), k.lines);
    }
}

TEST_F(PrintDialog, FailingJobKillsTheDocumentAndSaysSo)
{
    // The whole scenario lives in the shared fixture and runs here against this program's dialog.
    expectAFailingJobSaysSo();
}

TEST_F(PrintDialog, StopPressedWhilePrintingWaitsForTheEndOfTheRun)
{
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    for (platform::CheckBox* b : f->Check1)
        b->setChecked(true);
    expectStopWaitsForTheEndOfTheRun(f);
}

// Case S2: pendulum column H 4 m, IPE 200 in S235, G 100 kN centric, wind
// 2 kN/m in z. By hand: stress (e-p) 0,9 · 6/48,14 + 135/621,5 = 0,33;
// lateral-torsional buckling 1,12; fz = 5 · 2 · 4⁴ / (384 · 21000 · 1943,17)
// = 0,16 cm.
TEST_F(PrintDialog, CaseS2FromItsFileIntoAPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The case is built in a model of its own and reaches the window only through the file, so
    // saving and loading are tested along with printing.
    Model s2;
    s2.ColumnHeight = 4;
    s2.IncludeSelfWeight = false;
    s2.ProfileFamily = 1;
    s2.ProfileIndex = 7;
    s2.NodeLoadCount = 1;
    // The values count from 0 here and the load columns from 1, hence c + 1 below. The fourth
    // value is the 100 kN of the case.
    const float node[] = {1, 1, 1, 100, 0, 0};
    for (int c = 0; c < 6; ++c)
        s2.NodeLoads(1, c + 1) = node[c];
    s2.BarLoadCount = 1;
    const float bar[] = {2, 2, 2, 2, 2, 0, 0};
    for (int c = 0; c < 7; ++c)
        s2.BarLoads(1, c + 1) = bar[c];
    const QString path = file(QStringLiteral("S2.cst"));
    writeAll(path, dataFileBytes(s2));
    // LoadDataFile() takes no argument, so the name has to be stored before the call.
    state.suite.project.CurrentFileName = common::Cell(path);
    form->LoadDataFile();
    settle();
    // Profile and result are checked before printing: with another case loaded, the figures looked
    // for in the PDF would mean nothing.
    ASSERT_EQ(m().ProfileName, QStringLiteral("IPE 200"));
    ASSERT_EQ(m().ResultLines[2], QStringLiteral("max. Ausnutzung für Biegedrillknicken = 1,12 > 1,00!!!"));

    ASSERT_EQ(state.CurrentGraphic, 1);
    // Kept for comparison with the picture that the window shows after the job.
    const QImage yView = form->Picture1->Image();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Textbox1->setValue(12);
    const QString pdf = file(QStringLiteral("S2.pdf"));
    answerSetup(true, pdf);
    f->Command1_Click();
    settle();
    // A finished job closes the dialog, unlike a cancelled set-up.
    EXPECT_FALSE(dialog);
    // Both views went onto the page, each drawn on the screen too: the
    // window ends on the z view.
    EXPECT_EQ(state.CurrentGraphic, 2);
    const QImage shown = form->Picture1->Image();
    // The picture must differ from the y view and equal a fresh drawing by Zeichnen2(), so the
    // screen holds the complete z view.
    EXPECT_NE(shown, yView);
    form->Zeichnen2();
    EXPECT_EQ(shown, form->Picture1->Image());
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The option -layout keeps the columns of a line together, and the last argument sends the
    // text to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Numbering starts at the 12 entered above, so the next page must carry 13.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 12"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 13")));
    EXPECT_TRUE(text.contains(QStringLiteral("0,33")));
    EXPECT_TRUE(text.contains(QStringLiteral("Knicken in")));
    EXPECT_TRUE(text.contains(QStringLiteral("1,12 !!!")));
    // The text tool gives runs of blanks as one.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("|max.fy| = 0,00 cm / |max.fz| = 0,16 cm")));
}
