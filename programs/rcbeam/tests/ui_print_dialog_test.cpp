// The print dialog on the main window: its load, its enabling rules, the
// printer set-up and a whole run into a PDF.
#include "ui_test_support.h"
#include "design_fixture.h"

#include "programs/rcbeam/model/data_file.h"
#include "programs/rcbeam/print/print_dialog.h"

#include "common/core/settings_files.h"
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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace rcbeam;
using namespace rcbeam::test;

namespace {

class PrintDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->activateWindow();
        auto& h = model.suite.header;
        h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = common::Cell(true);
    }
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        if (dialog)
            dialog->unload();
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }

    // The 2 x 6 m beam of g 10, q 5 kN/m on 24 cm supports, opened as a file.
    void openTwoSpans(bool choose = false)
    {
        Model src = beam({6, 6}, 10, 5);
        src.NoPsi0 = 0;
        onSupports(src);
        src.ChooseReinforcement = choose ? -1 : 0;
        ASSERT_TRUE(saveDataFile(file(QStringLiteral("zwei.cc2")), src));
        form->openDataFile(file(QStringLiteral("zwei.cc2")));
        settle();
    }

    Form6* open()
    {
        form->Toolbar1_ButtonClick(28);
        dialog = openWindow<Form6>();
        return dialog;
    }

    void answerSetup(bool ok, const QString& pdf = QString())
    {
        platform::setPrintSetupHook([this, ok, pdf](platform::PrintSetupChoice& c) {
            ++setups;
            if (!pdf.isEmpty())
                c.pdfFile = pdf;
            return ok;
        });
    }

    QString pdfText(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QPointer<Form6> dialog;
    int setups = 0;
};

} // namespace

TEST_F(PrintDialog, LoadOffersItsDefaults)
{
    openTwoSpans();
    struct Case {
        const char* counter; // "DSeite.dat", null: none
        bool choose;
        double startPage;
    };
    for (const Case k : {Case{nullptr, false, 1}, Case{"11\r\n", true, 12}}) {
        SCOPED_TRACE(k.startPage);
        QFile::remove(file(common::kPageCounterFile));
        if (k.counter)
            writeAll(file(common::kPageCounterFile), k.counter);
        model.ChooseReinforcement = k.choose ? -1 : 0;
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));
        EXPECT_FALSE(f->movable());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(f->Textbox1->value(), k.startPage);
        EXPECT_EQ(f->Check1[7]->isChecked(), k.choose);
        EXPECT_EQ(f->Check1[7]->isEnabled(), k.choose);
        // No indirect support: no suspension steel to print.
        EXPECT_FALSE(f->Check1[16]->isEnabled());
        EXPECT_FALSE(f->Check1[16]->isChecked());
        // No remark and no picture.
        EXPECT_FALSE(f->Check1[8]->isEnabled());
        for (int i : {0, 1, 2, 12})
            EXPECT_TRUE(f->Check1[std::size_t(i)]->isChecked()) << i;
        for (int i : {4, 5, 6, 9, 10, 11, 13, 14, 15, 17})
            EXPECT_FALSE(f->Check1[std::size_t(i)]->isChecked()) << i;
        f->Command2->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
        EXPECT_TRUE(dialog.isNull());
    }
}

// Only False (or nothing stored) clears a default: a -1 or 1 that the
// settings file holds leaves its options ticked.
TEST_F(PrintDialog, OnlyAFalseHeaderSettingClearsItsDefault)
{
    openTwoSpans();
    struct Case {
        const char* name;
        common::Cell stored;
        bool on;
    };
    for (const Case& c : {Case{"Boolean true", common::Cell(true), true}, Case{"number -1", common::Cell(-1), true},
                          Case{"number 1", common::Cell(1), true}, Case{"Boolean false", common::Cell(false), false},
                          Case{"number 0", common::Cell(0), false}, Case{"empty", common::Cell(), false}}) {
        SCOPED_TRACE(c.name);
        auto& h = model.suite.header;
        h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = h.PrintPageNumbersByDefault = c.stored;
        model.suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Check2->isChecked(), c.on);
        for (int i : {0, 1, 2})
            EXPECT_EQ(f->Check1[std::size_t(i)]->isChecked(), c.on) << i;
        EXPECT_EQ(f->Check12->isChecked(), c.on);
        f->Command2->click();
        settle();
    }
}

TEST_F(PrintDialog, DesignOptionGovernsCrackWidthAndTenthPoints)
{
    openTwoSpans();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Check1[13]->setChecked(true);
    f->Check1[17]->setChecked(true);
    f->Check1[12]->setChecked(false);
    for (int i : {13, 17}) {
        EXPECT_FALSE(f->Check1[std::size_t(i)]->isChecked()) << i;
        EXPECT_FALSE(f->Check1[std::size_t(i)]->isEnabled()) << i;
    }
    f->Check1[12]->setChecked(true);
    for (int i : {13, 17}) {
        EXPECT_FALSE(f->Check1[std::size_t(i)]->isChecked()) << i;
        EXPECT_TRUE(f->Check1[std::size_t(i)]->isEnabled()) << i;
    }
    f->Check12->setChecked(false);
    EXPECT_FALSE(f->Textbox1->inputenabled());
    EXPECT_FALSE(f->Text200->isEnabled());
}

TEST_F(PrintDialog, CancelledPrinterPrintsNothing)
{
    openTwoSpans();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(false);
    f->Command1_Click();
    EXPECT_EQ(setups, 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_TRUE(f->Check1[0]->isChecked());
    // Another try prints and closes the dialog.
    answerSetup(true);
    f->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(form->isEnabled());
}

// Page numbers are 16-bit: a typed 32768 is refused, and a start page above
// 32767 proposed from the counter file stops OK with a message, not silently.
// The suffix has no lower limit.
TEST_F(PrintDialog, PageNumbersAbove32767AreRefused)
{
    openTwoSpans();
    writeAll(file(common::kPageCounterFile), "32767\r\n");
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Check12->setChecked(true);
    EXPECT_EQ(f->Textbox1->value(), 32768);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(true);
    messages.expectExactly(
        QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen, das Suffix darf höchstens 32767 betragen !"),
        QStringLiteral("Hinweis"));
    f->Command1_Click();
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("   Drucken "));

    for (platform::ValueBox2* box : {f->Textbox1, f->Textbox100}) {
        box->setValue(5);
        box->field()->setFocus();
        box->field()->selectAll();
        platform::test::typeText(box->field(), QStringLiteral("32768"));
        messages.expect(box == f->Textbox1 ? QStringLiteral("zwischen 1 und 32767 liegen. Der bisherige Wert 5 bleibt.")
                                           : QStringLiteral("Der Wert darf höchstens 32767 betragen. Der bisherige Wert 5 "
                                                            "bleibt."));
        EXPECT_FALSE(box->commitEntry());
        EXPECT_EQ(box->value(), 5);
    }

    // A negative suffix is typed, taken at OK and printed as it stands.
    EXPECT_TRUE(platform::test::typeEntry(f->Textbox100, QStringLiteral("-3")));
    f->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(model.suite.header.PageSubNumberStart, -3);
    EXPECT_NE(page.findText(QStringLiteral("Seite 5.-3")), nullptr);
}

// A counter file below zero proposes a start page below 1, which OK takes
// and prints as it stands: after -3 the pages read Seite -2, -1, 0, ... and
// the counter ends at -2 + pages - 1.
TEST_F(PrintDialog, StartPageBelowOneFromTheCounterPrints)
{
    openTwoSpans();
    writeAll(file(common::kPageCounterFile), "-3\r\n");
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Check12->setChecked(true);
    EXPECT_EQ(f->Textbox1->value(), -2);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(true);
    f->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(model.suite.print.FirstPageNumber, -2);
    int pages = 0;
    for (const platform::RecordedPrimitive& r : page.primitives())
        pages = std::max(pages, r.page);
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite -2")));
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Seite -1")));
    EXPECT_EQ(readAll(file(common::kPageCounterFile)).trimmed(), QByteArray::number(-2 + pages - 1));
}

// The whole road into a PDF: values of the 2 x 6 m beam worked out by hand,
// page numbers from 12 and the counter file after the run.
// The printout returns the window to the fitted system graphic but keeps the
// three zoom steps taken: four more still zoom, the fifth meets the limit.
TEST_F(PrintDialog, PrintoutFitsTheGraphicAndKeepsTheZoomSteps)
{
    QTemporaryDir dir;
    openTwoSpans();
    form->Toolbar1_ButtonClick(16);
    for (int i = 0; i < 3; ++i)
        emit form->Picture1->Click();
    ASSERT_EQ(form->ZoomStepCount, 3);
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Check2->setChecked(true);
    answerSetup(true, dir.filePath(QStringLiteral("zoom.pdf")));
    f->Command1_Click();
    settle();
    ASSERT_TRUE(dialog.isNull());
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(form->ZoomStepCount, 3);
    EXPECT_EQ(form->DrawingScale, 1);
    EXPECT_EQ(form->Picture1->Width(), form->Picture2->Width());
    for (int i = 0; i < 4; ++i)
        emit form->Picture1->Click();
    EXPECT_NEAR(form->Picture1->Width() / form->Picture2->Width(), std::pow(1.15, 4), 0.01);
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    emit form->Picture1->Click();
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(PrintDialog, TwoSpanBeamIntoPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("balken.pdf"));
    openTwoSpans();
    for (const bool sub : {false, true}) {
        SCOPED_TRACE(sub);
        writeAll(file(common::kPageCounterFile), "11\r\n");
        Form6* f = open();
        ASSERT_NE(f, nullptr);
        f->Check12->setChecked(true);
        if (sub) {
            f->Textbox100->setValue(1);
            f->Text200->setText(QStringLiteral("a"));
        }
        f->Check1[15]->setChecked(true);
        f->Check1[4]->setChecked(true);
        answerSetup(true, pdf);
        f->Command1_Click();
        settle();
        ASSERT_TRUE(dialog.isNull());
        const QString text = pdfText(pdf);
        if (!sub) {
            for (const char* s : {"Seite 12", "Seite 13", "-94,50", "59,67", "-78,75", "78,75", "75,00",
                                  "Auflagerpressungen:", "157,50", "2,19"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
            // The deflection right after the opening, with the section values
            // of the file: g on both spans and q on one, f = (10 * 0.00538 +
            // 5 * 0.00912) kN/m * (6 m)^4 / (2491.4 kN/cm² * 540000 cm⁴) = 0.096 cm.
            const int f = text.indexOf(QStringLiteral("f - Grenzlinie [cm]"));
            ASSERT_GE(f, 0);
            EXPECT_EQ(text.mid(f, 400).count(QStringLiteral("0,10")), 2);
            const int pages = text.count(QChar(u'\f'));
            EXPECT_GE(pages, 3);
            EXPECT_EQ(readAll(file(common::kPageCounterFile)).trimmed(), QByteArray::number(11 + pages));
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("Seite 12.1a")));
            EXPECT_TRUE(text.contains(QStringLiteral("Seite 12.2a")));
            EXPECT_EQ(readAll(file(common::kPageCounterFile)), QByteArray("11\r\n"));
        }
    }
}

// The design chapter of the 2 x 6 m beam read back from the PDF: the middle
// support's design moment is the full-load moment 21 kN/m * (6 m)^2 / 8 =
// 94,50 kNm; the notes of a normal-concrete beam without options.
TEST_F(PrintDialog, DesignChapterIntoPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bemessung.pdf"));
    openTwoSpans();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    f->Check1[17]->setChecked(true);
    answerSetup(true, pdf);
    f->Command1_Click();
    settle();
    const QString text = pdfText(pdf);
    const int start = text.indexOf(QStringLiteral("Bemessung:"));
    ASSERT_GE(start, 0);
    const QString design = text.mid(start);
    for (const char* s : {"Beton : C20/25", "Betonstahl : Bst 500 (A,B)", "Grenze x/d <= 0.45 eingehalten (Biegung)",
                          "Längsbewehrung nicht gestaffelt", "Mindestbewehrung berücksichtigt",
                          "*) Mindestmoment nach DIN 1045-1", "Biegebewehrung in 10-tels Punkten:", "6,000 m",
                          "Erforderliche Bewehrung für Verankerung am linken Endauflager", "Querkraftbewehrung:"})
        EXPECT_TRUE(design.contains(QString::fromUtf8(s))) << s;
    const int supports = design.indexOf(QStringLiteral("Biegebewehrung Stützen:"));
    const int spans = design.indexOf(QStringLiteral("Biegebewehrung Felder :"));
    ASSERT_GE(supports, 0);
    ASSERT_GT(spans, supports);
    EXPECT_TRUE(design.mid(supports, spans - supports).contains(QStringLiteral("94,50")));
}

// "Druck stoppen" is taken at the next page break: the document is killed
// and the dialog closes.
TEST_F(PrintDialog, StopKillsTheDocumentAtTheNextPage)
{
    openTwoSpans();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(true);
    // Delivered while the first page frame lets events through.
    QTimer::singleShot(0, f->Command3, &QPushButton::click);
    f->Command1_Click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(page.documentsKilled(), 1);
    EXPECT_EQ(page.documentsEnded(), 0);
    int lastPage = 0;
    for (const auto& p : page.primitives())
        lastPage = std::max(lastPage, p.page);
    EXPECT_EQ(lastPage, 1);
    EXPECT_TRUE(form->isEnabled());
}

// A printer that fails as the document ends: the handler's message, the
// document discarded, and OK and "Abbruch" work again so that the dialog
// can still be left.
TEST_F(PrintDialog, FailedRunGivesTheButtonsBack)
{
    struct FailingPrinter : platform::RecordingCanvas {
        FailingPrinter() : platform::RecordingCanvas(printerPage()) {}
        void EndDoc() override { throw std::runtime_error("Drucker nicht bereit"); }
    };
    openTwoSpans();
    Form6* f = open();
    ASSERT_NE(f, nullptr);
    FailingPrinter page;
    f->target = &page;
    answerSetup(true);
    messages.expectExactly(QStringLiteral("Unerwarteter Fehler: Drucker nicht bereit"), QStringLiteral(" Fehler"));
    f->Command1->click();
    settle();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(page.documentsKilled(), 1);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_FALSE(form->isEnabled());
    f->Command2->click();
    settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(form->isEnabled());
}

// The asv line can be chosen only where it has something to show; the
// remarks box only with remarks or a picture.
TEST_F(PrintDialog, ShearLineAndRemarksBoxes)
{
    struct Case {
        int section;
        bool minimum, shear, remark, enabled;
    };
    for (const Case k : {Case{2, true, false, false, false}, Case{1, true, false, true, true},
                         Case{1, false, false, false, false}, Case{2, false, true, true, true}}) {
        SCOPED_TRACE(k.section * 100 + k.minimum * 10 + k.shear);
        model.SectionType = std::int16_t(k.section);
        model.MinimumReinforcement = k.minimum;
        model.InputRemarkLines.redim(Bounds{1, 9});
        if (k.remark)
            model.InputRemarkLines(2) = QStringLiteral("Bemerkung");
        DesignResults d;
        d.ShearSteelRequired = k.shear;
        auto* f = new Form6(model, form->analysis, d, *form, {});
        f->setDeleteOnUnload(true);
        f->showModeless(form.get());
        EXPECT_EQ(f->Check1[3]->isEnabled(), k.enabled);
        EXPECT_EQ(f->Check1[3]->isChecked(), k.enabled);
        EXPECT_EQ(f->Check1[8]->isEnabled(), k.remark);
        EXPECT_EQ(f->Check1[8]->isChecked(), k.remark);
        f->unload();
        settle();
    }
}
