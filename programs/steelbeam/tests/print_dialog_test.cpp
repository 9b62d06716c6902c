// The print dialog over the main window: its load, a cancelled set-up, a
// failing run, and the IPE 200 beam printed into a PDF.
#include "ui_test_support.h"

#include "families/beam/tests/print_dialog_fixture.h"

#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/print/print_dialog.h"

#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QProcess>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {

// Builds on the shared dialog fixture, which the tests rely on for opening the dialog, answering
// the printer set-up and expecting messages. A test fills the model first, then calls open(), and
// only then swaps the target or the hooks of the form it got back.
class PrintDialog : public beams::testing::PrintDialogTest<MainWindowTest, Form6> {
protected:
    // One 5 m span of IPE 200, g 2 and q 3 kN/m with self weight, analysed and designed.
    void ipeBeam()
    {
        model.SpanCount = 1;
        model.SpanData(1, 0) = 1;
        model.SpanData(1, 1) = 5;
        model.SpanData(1, 2) = 1;
        model.LeftEndCondition = model.RightEndCondition = 0;
        model.LeftCantileverLength = model.RightCantileverLength = 0;
        model.ProfileSeries = 1;
        // The profile is found by its name, so the index follows the table's row order instead of
        // a fixed number.
        for (int r = 1; r <= form->ProfileTable.count(1); ++r)
            if (form->ProfileTable.value(1, 1, r).str() == QLatin1String("IPE 200"))
                model.SelectedProfileIndex = std::int16_t(r);
        // Needs the profile index set just above.
        ComputeSectionValues(model.Section,
                             SectionInput{form->ProfileTable, 1, model.SelectedProfileIndex, 240, 1.1});
        model.LoadCount = model.CantileverLoadCount = 0;
        model.BeamLoadG = 2;
        model.BeamLoadQ = 3;
        model.BeamLoadQActionType = 1;
        model.SelfWeightOn = -1;
        // Load cases are built from the model's loads, so every load field has to be set before
        // this line; analysis and design then follow in that order.
        model.Results.LoadCases = BuildLoadCases(model);
        // A failed ASSERT leaves only this helper, which must return void for it: the design is
        // skipped, but the calling test runs on.
        ASSERT_TRUE(AnalyseBeam(model));
        DesignSteelBeam(model);
    }

};

} // namespace

TEST_F(PrintDialog, LoadStates)
{
    // remarksOn is the expected state of Check1[8], for its tick and its enabling alike.
    struct Case {
        const char* name;
        bool remark;
        bool picture;
        bool remarksOn;
    };
    for (const Case k : {Case{"nothing", false, false, false}, Case{"remark line", true, false, true},
                         Case{"picture", false, true, true}}) {
        SCOPED_TRACE(k.name);
        // All three passes share one model. Without the clearing, the remark of the second pass
        // would still be there in the third, and the picture case could pass on the remark alone.
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            model.RemarkBoxLines(i).clear();
        model.RemarkLineCount = 0;
        if (k.remark)
            model.RemarkBoxLines(2) = QStringLiteral("Hinweis");
        model.PrintPicturePath = k.picture ? file(QStringLiteral("nicht.png")) : QString();
        model.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
        EXPECT_EQ(f->Check1[8]->isChecked(), k.remarksOn);
        EXPECT_EQ(f->Check1[8]->isEnabled(), k.remarksOn);
        // Only index 8 varies with the case; the other boxes must look the same in every pass.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7})
            EXPECT_TRUE(f->Check1[std::size_t(i)]->isChecked()) << i;
        EXPECT_FALSE(f->Check1[9]->isChecked());
        EXPECT_FALSE(f->Check1[10]->isChecked());
        EXPECT_TRUE(f->Check2->isChecked());
        EXPECT_TRUE(f->Check7->isChecked());
        EXPECT_TRUE(f->Check12->isChecked());
        EXPECT_EQ(f->Textbox1->value(), 1);
        EXPECT_TRUE(f->Textbox1->inputenabled());
        EXPECT_FALSE(form->isEnabled());
        // Closing the dialog must give the main window back, and it also clears the way for the
        // next pass's open().
        f->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

// The start page box takes 1 to 99999; a page past 32767 does not fit the
// page counter and stops OK with a message before anything is printed.
TEST_F(PrintDialog, StartPageBoxTakesFiveDigitsAndOkRefusesPagesPast32767)
{
    ipeBeam();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    // The set-up would be accepted if it were asked for, so a count of 0 below shows that OK
    // stopped earlier, not that the set-up was cancelled.
    answerSetup(true);
    for (const char* typed : {"0", "-2"}) {
        SCOPED_TRACE(typed);
        f->Textbox1->setValue(5);
        f->Textbox1->field()->setFocus();
        // The typed text has to replace the 5. Typed behind it, "0" would make 50, which is in
        // range and would be accepted.
        f->Textbox1->field()->selectAll();
        platform::test::typeText(f->Textbox1->field(), QString::fromLatin1(typed));
        // Expected messages are registered before the call that raises them.
        messages.expect(QStringLiteral("zwischen 1 und 99999 liegen. Der bisherige Wert 5 bleibt."));
        EXPECT_FALSE(f->Textbox1->commitEntry());
        EXPECT_EQ(f->Textbox1->value(), 5);
    }
    // 40000 lies inside the box's own range but above 32767, the largest signed 16-bit value, so
    // the entry is accepted and only OK can refuse it.
    EXPECT_TRUE(platform::test::typeEntry(f->Textbox1, QStringLiteral("40000")));
    EXPECT_EQ(f->Textbox1->value(), 40000);
    messages.expectExactly(QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen !"), QStringLiteral("Hinweis"));
    f->Command1_Click();
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
}

TEST_F(PrintDialog, CancelledSetupPrintsNothing)
{
    ipeBeam();
    cancelledSetupPrintsNothing(open());
    // A cancelled set-up leaves the dialog open, whereas the successful print in IpeBeamIntoAPdf
    // closes it.
    EXPECT_TRUE(dialog);
}

TEST_F(PrintDialog, FailingRunEndsTheDocumentAndSaysSo)
{
    ipeBeam();
    Form6* f = open();
    // The hook belongs to the opened form, so it is replaced after open() and before the shared
    // check starts the run.
    f->designBasis = [](SteelPrintout&) { throw std::runtime_error("kaputt"); };
    failingRunEndsTheDocument(f);
}

TEST_F(PrintDialog, OtherFailureGivesTheButtonsBack)
{
    ipeBeam();
    Form6* f = open();
    f->designBasis = [](SteelPrintout&) { throw beams::testing::OtherFailure{}; };
    otherFailureGivesTheButtonsBack(f);
}

// Hand values of the beam: qd = 1.35 (2 + 28.48 cm² · 78.5 kN/m³) + 1.5 · 3
// = 7.5018 kN/m, max Md = qd · 5² / 8 = 23.443 kNm.
TEST_F(PrintDialog, IpeBeamIntoAPdf)
{
    ipeBeam();
    model.suite.header.PrintFooter = common::Cell(true);
    Form6* f = open();
    const QString pdf = file(QStringLiteral("traeger.pdf"));
    answerSetup(true, pdf);
    f->Command1_Click();
    settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(redraws, 1);
    // Fatal, because the text extraction below has nothing to read without the file.
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // pdftotext must be on the search path; if it can't start, the wait below returns false and
    // the test fails. The final "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:")));
    // 7.5018 · 25 / 8 = 23.443, printed with three decimals and a decimal comma.
    EXPECT_TRUE(text.contains(QStringLiteral("23,443")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Md - Grenzlinie [kNm] - je Träger")));
}
