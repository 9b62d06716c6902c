// The print dialog: its states on opening, the printer set-up, the run and
// its failures, and a worked position printed to a PDF file.
#include "ui_test_support.h"

#include "programs/weldseam/app/print_dialog.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <stdexcept>

namespace weldseam::test {
namespace {

// The recording printer, failing at a new page when asked to.
class TestPrinter : public platform::RecordingCanvas {
public:
    TestPrinter() : RecordingCanvas(RecordingCanvas::printerPage()) {}
    bool failNewPage = false;
    void NewPage() override
    {
        if (failNewPage)
            throw std::runtime_error("spooler gone");
        RecordingCanvas::NewPage();
    }
};

QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1); // a hang meets the test timeout
    return QString::fromUtf8(p.readAllStandardOutput());
}

class WeldPrintDialog : public WeldseamWindow {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        if (dialog)
            dialog->unload();
        WeldseamWindow::TearDown();
    }

    Form6* open()
    {
        form->ComErgDruck_Click();
        dialog = dynamic_cast<Form6*>(form->resultWindow());
        if (dialog)
            dialog->target = &printer;
        return dialog;
    }

    void answerPrinter(bool ok)
    {
        platform::setPrintSetupHook([ok, this](platform::PrintSetupChoice&) {
            ++setups;
            return ok;
        });
    }

    void writeCounter(const QByteArray& bytes) { writeAll(file(QStringLiteral("DSeite.dat")), bytes); }
    QString counter() const { return QString::fromLatin1(readAll(file(QStringLiteral("DSeite.dat")))).trimmed(); }

    void manyRemarks()
    {
        model.remarks.RemarkLineCount = 150;
        for (int i = 1; i <= 150; ++i)
            model.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    }

    TestPrinter printer;
    QPointer<Form6> dialog;
    int setups = 0;
};

// Start page from the counter, the defect list only with defects, remarks
// only when there are some, page fields with "Seitenzahl drucken".
TEST_F(WeldPrintDialog, OpeningStates)
{
    struct Case {
        const char* counter; // nullptr: no file
        int defects;
        bool remarks;
        double startPage;
        bool named; // the damaged counter is named when the dialog reads it
    };
    model.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    model.suite.header.PrintSystemPicturesByDefault = common::Cell(true);
    for (const Case& c : {Case{"17\r\n", 0, false, 18, false}, Case{nullptr, 2, true, 1, false},
                          Case{"kaputt", 1, false, 1, true}}) {
        QFile::remove(file(QStringLiteral("DSeite.dat")));
        if (c.counter)
            writeCounter(c.counter);
        checks.defectCount = c.defects;
        model.remarks.RemarkLineCount = c.remarks ? 1 : 0;
        if (c.named)
            messages.expect(QStringLiteral("DSeite.dat wurde nicht gelesen"));
        Form6* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("   Drucken "));
        for (QPushButton* b : {d->Command1, d->Command2, d->Command3})
            EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
        EXPECT_EQ(d->Textbox1->value(), c.startPage);
        EXPECT_EQ(d->Check3->isEnabled(), c.defects != 0);
        EXPECT_EQ(d->Check3->Value(), 0);
        EXPECT_EQ(d->Check1[8]->isEnabled(), c.remarks);
        EXPECT_EQ(d->Check1[8]->Value(), c.remarks ? 1 : 0);
        EXPECT_EQ(d->Check2->Value(), 1);
        EXPECT_EQ(d->Check12->Value(), 1);
        EXPECT_EQ(d->Textbox100->value(), 0);
        EXPECT_TRUE(d->Text200->text().isEmpty());
        EXPECT_FALSE(form->isEnabled());
        d->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(WeldPrintDialog, PageNumbersOffDisableTheirFields)
{
    model.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    for (int on : {0, 1, 0}) {
        d->Check12->setValue(on);
        EXPECT_EQ(d->Textbox1->inputenabled(), on == 1);
        EXPECT_EQ(d->Textbox100->inputenabled(), on == 1);
        EXPECT_EQ(d->Text200->isEnabled(), on == 1);
    }
    d->Command2_Click();
    settle();

    // The setting off: every opening starts without page numbers.
    model.suite.header.PrintPageNumbersByDefault = common::Cell(false);
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Check12->Value(), 0);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    EXPECT_FALSE(d->Text200->isEnabled());
}

// Only a default of False turns a choice off: a settings file that holds a
// number other than 0 in its place keeps it on, as a Boolean read from it would.
TEST_F(WeldPrintDialog, OnlyFalseDefaultsTurnChoicesOff)
{
    struct Case {
        common::Cell value;
        int on;
    };
    for (const Case& c : {Case{common::Cell(true), 1}, Case{common::Cell(-1.0), 1}, Case{common::Cell(1.0), 1},
                          Case{common::Cell(false), 0}, Case{common::Cell(0.0), 0}, Case{common::Cell(), 0}}) {
        model.suite.print.PrintPageNumbers = -1;
        model.suite.header.PrintPageNumbersByDefault = c.value;
        model.suite.header.PrintSystemPicturesByDefault = c.value;
        Form6* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Check12->Value(), c.on);
        EXPECT_EQ(d->Textbox1->inputenabled(), c.on == 1);
        EXPECT_EQ(d->Check2->Value(), c.on);
        d->Command2_Click();
        settle();
    }
}

// The page boxes take five digits; a counter at 32767 proposes 32768, and
// OK refuses a start page or suffix past 16 bits before anything prints.
TEST_F(WeldPrintDialog, PageBoxesTakeFiveDigitsAndOkRefusesWhatDoesNotFit)
{
    model.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeCounter("32767\r\n");
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Textbox1->value(), 32768);
    EXPECT_TRUE(platform::test::typeEntry(d->Textbox1, QStringLiteral("99999")));
    EXPECT_EQ(d->Textbox1->value(), 99999);
    EXPECT_TRUE(platform::test::typeEntry(d->Textbox100, QStringLiteral("40000")));
    EXPECT_EQ(d->Textbox100->value(), 40000);
    answerPrinter(true);
    for (const char* page : {"99999", "12"}) {
        EXPECT_TRUE(platform::test::typeEntry(d->Textbox1, QString::fromLatin1(page)));
        messages.expect(QStringLiteral("32767"));
        d->Command1->click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(setups, 0);
        EXPECT_EQ(printer.documentsEnded(), 0);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("   Drucken "));
    }
    EXPECT_TRUE(platform::test::typeEntry(d->Textbox100, QStringLiteral("5")));
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_NE(printer.findText(QStringLiteral("Seite 12.5")), nullptr);
}

// Enter in the start page moves on as Tab would.
TEST_F(WeldPrintDialog, EnterInAPageFieldMovesOn)
{
    model.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    d->Textbox1->field()->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d->Textbox1->field(), &enter);
    EXPECT_FALSE(d->Textbox1->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(d->Textbox1->value(), 1);
}

TEST_F(WeldPrintDialog, CancelledPrinterSetUpKeepsTheDialog)
{
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    answerPrinter(false);
    for (int i = 1; i <= 2; ++i) {
        d->Command1->click();
        EXPECT_EQ(setups, i);
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_TRUE(printer.primitives().isEmpty());
    EXPECT_EQ(printer.documentsEnded(), 0);
}

// No printer to take the run: nothing prints, the message says so, and the
// dialog stays under the caption of the run.
TEST_F(WeldPrintDialog, NoPrinterKeepsTheRunCaption)
{
    platform::Printer::instance().reset();
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    d->target = nullptr;
    platform::setPrintSetupHook([this](platform::PrintSetupChoice& c) {
        ++setups;
        c.pdfFile.clear();
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    d->Command1->click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(setups, 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    platform::Printer::instance().reset();
}

// Start page 12 without sub-number: the label, the counter after the last
// page, the bar at its end and the dialog gone.
TEST_F(WeldPrintDialog, RunPrintsEndsAndCounts)
{
    manyRemarks();
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    d->Check12->setValue(1);
    d->Textbox1->setValue(12);
    answerPrinter(true);
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsEnded(), 1);
    ASSERT_NE(printer.findText(QStringLiteral("Seite 12")), nullptr);
    EXPECT_EQ(printer.findText(QStringLiteral("Seite 12"))->p1, QPointF(170, 6));
    int pages = 0;
    for (const platform::RecordedPrimitive& r : printer.primitives())
        pages = std::max(pages, r.page);
    ASSERT_GT(pages, 1);
    EXPECT_NE(printer.findText(QStringLiteral("Seite %1").arg(11 + pages)), nullptr);
    EXPECT_EQ(counter(), QString::number(11 + pages));
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(form->isEnabled());
}

// A counter below 0 proposes a start page below 1; OK takes it as proposed
// and the pages count on from there.
TEST_F(WeldPrintDialog, StartPageBelowOneFromTheCounterPrintsAsProposed)
{
    model.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    manyRemarks();
    writeCounter("-5\r\n");
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Check12->Value(), 1);
    EXPECT_EQ(d->Textbox1->value(), -4);
    answerPrinter(true);
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_EQ(model.suite.print.FirstPageNumber, -4);
    EXPECT_NE(printer.findText(QStringLiteral("Seite -4")), nullptr);
    EXPECT_NE(printer.findText(QStringLiteral("Seite -3")), nullptr);
    int pages = 0;
    for (const platform::RecordedPrimitive& r : printer.primitives())
        pages = std::max(pages, r.page);
    EXPECT_EQ(counter(), QString::number(-4 + pages - 1));
}

// The suffix has no lower limit: a typed -3 is taken at OK and the first
// page is marked with it.
TEST_F(WeldPrintDialog, ANegativeSuffixIsTakenAndPrinted)
{
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    d->Check12->setValue(1);
    d->Textbox1->setValue(12);
    EXPECT_TRUE(platform::test::typeEntry(d->Textbox100, QStringLiteral("-3")));
    answerPrinter(true);
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_EQ(model.suite.header.PageSubNumberStart, -3);
    EXPECT_NE(printer.findText(QStringLiteral("Seite 12.-3")), nullptr);
}

// A counter that cannot be written (here a folder in its place), or a last
// page past 16 bits, lets the page breaks go on but ends the run at the last
// footer: named, and the document left for "Druck stoppen".
TEST_F(WeldPrintDialog, CounterThatCannotBeWrittenEndsTheRunAtTheLastFooter)
{
    for (const bool folder : {true, false}) {
        manyRemarks();
        QFile::remove(file(QStringLiteral("DSeite.dat")));
        if (folder)
            ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(QStringLiteral("DSeite.dat")));
        else
            writeCounter("32765\r\n");
        // The counter cannot be opened: it reads as a missing one, without a word.
        Form6* d = open();
        ASSERT_NE(d, nullptr);
        d->Check12->setValue(1);
        answerPrinter(true);
        if (folder)
            messages.expect(QStringLiteral("DSeite.dat"));
        messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                               QStringLiteral("   Drucken "));
        d->Command1->click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(printer.documentsEnded(), 0);
        EXPECT_NE(printer.findText(QStringLiteral("Zeile 150")), nullptr);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d->Command1->isEnabled());
        EXPECT_TRUE(d->Command2->isEnabled());
        d->Command3->click();
        settle();
        EXPECT_EQ(printer.documentsKilled(), 1);
        if (!folder) {
            // Page 2 is 32767 and kept; page 3 (32768) leaves 16 bits.
            EXPECT_EQ(counter(), QStringLiteral("32767"));
            EXPECT_NE(printer.findText(QStringLiteral("Seite 32767")), nullptr);
            EXPECT_EQ(printer.findText(QStringLiteral("Seite 32768")), nullptr);
        }
        d->Command2->click();
        settle();
        QDir(platform::test::testProgramFolder()).rmdir(QStringLiteral("DSeite.dat"));
        printer = TestPrinter();
    }
}

// A run that fails on the way says so and leaves what it printed in the
// open document, which "Druck stoppen" then discards.
TEST_F(WeldPrintDialog, FailedRunLeavesItsDocumentForDruckStoppen)
{
    manyRemarks();
    Form6* d = open();
    ASSERT_NE(d, nullptr);
    printer.failNewPage = true;
    answerPrinter(true);
    messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"), QStringLiteral("   Drucken "));
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsEnded(), 0);
    EXPECT_EQ(printer.documentsKilled(), 0);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    ASSERT_TRUE(d->Command3->isEnabled());
    // "OK" again with the printer set-up cancelled leaves that document open.
    answerPrinter(false);
    d->Command1->click();
    settle();
    EXPECT_EQ(printer.documentsKilled(), 0);
    ASSERT_TRUE(d->Command3->isEnabled());
    d->Command3->click();
    settle();
    EXPECT_EQ(printer.documentsKilled(), 1);
    EXPECT_EQ(printer.documentsEnded(), 0);
    // "Abbruch" still closes the dialog.
    d->Command2->click();
    settle();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

// The worked own double T of the verification (b 50, h 100, t 6, s 4, r 7;
// a 3 mm on 50, 16 and 70 mm; Nd -20, Myd 2, Mzd 0.5, Vzd 30, Vyd -2):
// eta 0.97 at seam 1, and the web seam is thicker than 0.7 * s = 2.8 mm.
// Saved, opened again and printed to a PDF from page 12.
TEST_F(WeldPrintDialog, WorkedDoubleTPrintedToPdf)
{
    checks.realDetailing = checks.realVerification = true;
    model.OwnSectionShape = 2;
    const float dims[5] = {50, 100, 6, 4, 7};
    for (int i = 1; i <= 5; ++i)
        model.OwnSectionDims(i) = dims[i - 1];
    form->ComboProfile->setListIndex(kOwnSectionFamily - 1);
    const double seams[4][2] = {{3, 50}, {3, 16}, {3, 70}, {0, 50}};
    for (int s = 1; s <= kSeamCount; ++s) {
        form->Textbox1[std::size_t(thicknessBox(s))]->setValue(seams[s - 1][0]);
        form->Textbox1[std::size_t(lengthBox(s))]->setValue(seams[s - 1][1]);
    }
    const double forces[5] = {-20, 2, 0.5, 30, -2};
    for (int i = 0; i < 5; ++i)
        form->Textbox1[std::size_t(i)]->setValue(forces[i]);
    form->Zuweisen();
    dialogs->answerFile(file(QStringLiteral("doppelt")));
    form->mnuFSave_Click();
    const QString path = file(QStringLiteral("doppelt.wds"));
    ASSERT_TRUE(QFile::exists(path));
    form->mnuFNew_Click();
    closeProjectDialog();
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    ASSERT_EQ(model.ProfileFamily, kOwnSectionFamily);

    Form6* d = open();
    ASSERT_NE(d, nullptr);
    d->target = nullptr;
    d->Check12->setValue(1);
    d->Textbox1->setValue(12);
    ASSERT_TRUE(d->Check3->isEnabled());
    d->Check3->setValue(1);
    d->Check2->setValue(1);
    const QString pdf = file(QStringLiteral("doppelt.pdf"));
    platform::setPrintSetupHook([pdf](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    d->Command1->click();
    settle();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString flat = text.simplified();
    for (const char* part : {"Seite 12", "Schweißnähte nach DIN 18800",
                             "Profil als Standardprofil:", "maximale Ausnutzung eta = 0,97 <= 1,00 (an Naht Nummer 1)",
                             "Konstruktive Mängel:", "Nahtdicke a3 ist unzulässig, max. 2,8 mm zulässig!"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(part))) << part;
}

} // namespace
} // namespace weldseam::test
