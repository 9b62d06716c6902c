// The print dialog over the main window: its states at load, the start
// page, a cancelled set-up, a failing and a stopped job, and the start-up
// column from its data file into a PDF.
#include "ui_test_support.h"

#include "families/column/tests/print_dialog_fixture.h"

#include "programs/timbercolumn/print/print_dialog.h"
#include "programs/timbercolumn/model/data_file.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace timbercolumn;
using namespace timbercolumn::test;

namespace {

// Exercises Form6 as it stands over the main window form, which is expected to be disabled until
// the dialog goes. A test calls open(), sets the dialog's fields, chooses the outcome of the
// printer set-up with answerSetup(), clicks Command1 and calls settle() before it checks what
// followed. Output goes either to a RecordingCanvas assigned to the dialog's target or to a PDF
// file named in answerSetup(). Settings such as the page number defaults pass through state.suite,
// so they have to be set before open().
class PrintDialog : public columns::testing::PrintDialogTest<MainWindowTest, Form6> {
protected:
    // Picks the page marks by position alone: text anywhere but at (175, 6) is ignored. The list
    // keeps recording order, so a two-page job starting at 5 gives "Seite 5", "Seite 6", and an
    // unnumbered one gives an empty list.
    QStringList pageMarks(const platform::RecordingCanvas& page) const
    {
        QStringList marks;
        for (const auto& r : page.primitives())
            if (r.kind == platform::RecordedPrimitive::Kind::Text && r.p1 == QPointF(175, 6))
                marks << r.text;
        return marks;
    }
};

} // namespace

TEST_F(PrintDialog, StatesAtLoad)
{
    struct Case {
        const char* name;
        bool picturesByDefault, numbersByDefault;
    };
    // The last two cases set the two defaults to opposite values, so mixing them up would fail.
    for (const Case k : {Case{"defaults on", true, true}, Case{"no pictures by default", false, true},
                         Case{"no page numbers by default", true, false}}) {
        SCOPED_TRACE(k.name);
        state.suite.header.PrintSystemPicturesByDefault = common::Cell(k.picturesByDefault);
        state.suite.header.PrintPageNumbersByDefault = common::Cell(k.numbersByDefault);
        // Stays -1 in each case, so the last one shows that Check12 follows the default and not
        // this stored value.
        state.suite.print.PrintPageNumbers = -1;
        state.suite.print.FirstPageNumber = 7;
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
        EXPECT_FALSE(f->movable());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(f->Check2->isChecked(), k.picturesByDefault);
        for (platform::CheckBox* b : f->Check1) {
            EXPECT_FALSE(b->isChecked());
            EXPECT_TRUE(b->isEnabled());
        }
        EXPECT_EQ(f->Check12->isChecked(), k.numbersByDefault);
        EXPECT_EQ(f->Textbox1->inputenabled(), k.numbersByDefault);
        // Always page 1, whatever the last job began with.
        EXPECT_EQ(f->Textbox1->value(), 1);
        for (QPushButton* b : {f->Command1, f->Command2, f->Command3})
            EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
        // Each turn opens a dialog of its own, so this one has to be gone, and the main form
        // enabled again, before the next.
        f->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(PrintDialog, ACancelledSetUpPrintsNothing)
{
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(false);
    f->Command1_Click();
    EXPECT_EQ(setups, 1);
    // The title is compared with its blanks: one in front here, against three in front and one
    // behind at load.
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    // The dialog has to survive the cancelled set-up, because f is used again below.
    ASSERT_TRUE(dialog);
    // Another try prints.
    answerSetup(true);
    f->Command1_Click();
    settle();
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_FALSE(dialog);
}

TEST_F(PrintDialog, PageNumbersFromTheStartPage)
{
    const struct {
        bool numbered;
        int first;
        QStringList marks;
    } cases[] = {{true, 5, {QStringLiteral("Seite 5"), QStringLiteral("Seite 6")}}, {false, 5, {}}};
    for (const auto& k : cases) {
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        f->Check12->setChecked(k.numbered);
        f->Textbox1->setValue(k.first);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        // The canvas lives for one turn only, so the job must have ended before the turn does.
        f->target = &page;
        answerSetup(true);
        f->Command1_Click();
        settle();
        EXPECT_EQ(page.documentsEnded(), 1);
        int pages = 0;
        // The highest page number counts the pages. Two are expected without numbering too, so an
        // empty list of marks cannot come from an empty job.
        for (const auto& r : page.primitives())
            pages = std::max(pages, r.page);
        EXPECT_EQ(pages, 2);
        EXPECT_EQ(pageMarks(page), k.marks);
        // An unnumbered job stores 0, even though 5 was entered as the start page.
        EXPECT_EQ(state.suite.print.FirstPageNumber, k.numbered ? k.first : 0);
        // The page counter file is neither read nor written.
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("DSeite.dat"))));
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(PrintDialog, FailingJobEndsTheDocumentAndSaysSo)
{
    expectAFailingJobSaysSo();
}

TEST_F(PrintDialog, StopEndsTheJobAtTheNextPageBreak)
{
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Command3->isEnabled());
    expectStopEndsTheJob(f);
}

// The start-up column (C24 16 / 16, G 50 kN, Q 20 kN) with F30 and the sill
// check. By hand: buckling eta = 98,12 / 256 / (0,614 · 1,292) = 0,48;
// F30 four-sided def = (30 · 0,8 + 7) / 10 = 3,1 cm, by = bz = 16 - 6,2 =
// 9,8 cm, A = 96,0 cm².
TEST_F(PrintDialog, StartUpColumnFromItsFileIntoAPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A copy: the changes below reach the running model only through the file, which the two
    // assertions after loading confirm.
    Model saved = m();
    saved.FireDesign = true;
    saved.FireDuration = 1;
    // Four-sided exposure takes 2 · 3,1 cm off both widths; three-sided would leave bz = 16 - 3,1
    // = 12,9 cm and fail the area below.
    saved.FireExposureSides = 2;
    saved.SillPressureCheck = true;
    saved.ProjectName = QStringLiteral("Halle");
    const QString path = file(QStringLiteral("Start.ps3"));
    writeAll(path, dataFileBytes(saved));
    // LoadDataFile() takes no path, so the name has to be set here first.
    state.suite.project.CurrentFileName = common::Cell(path);
    form->LoadDataFile();
    settle();
    ASSERT_TRUE(m().FireDesign);
    ASSERT_TRUE(m().SillPressureCheck);

    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Textbox1->setValue(12);
    const QString pdf = file(QStringLiteral("Start.pdf"));
    answerSetup(true, pdf);
    f->Command1_Click();
    settle();
    EXPECT_FALSE(dialog);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The final "-" sends the text to standard output, where it is read once the process has
    // finished.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The text tool gives runs of blanks as one.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* t : {"Seite 12", "Postura nach DIN 1052 (2004)", "Ausnutzung Knicken: max.eta = 0,48 < 1,00",
                          "Brandbemessung nach DIN 4102-22:", "- Branddauer tf = 30 Minuten (F30)",
                          "- Abbrandtiefe, gesamt def = 31,0 mm", "- by-Brand = 9,8 cm", "- A-Brand = 96,0 cm²",
                          "Nachweis Querpressung:", "Projekt : Halle"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}
