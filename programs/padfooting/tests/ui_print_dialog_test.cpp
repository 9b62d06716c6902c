// The print dialog: its states on opening, the page values it hands to the
// run, the printer set-up, stopping and the failures of the run.
#include "programs/padfooting/app/print_dialog.h"
#include "programs/padfooting/tests/ui_test_support.h"

#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/recording_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <stdexcept>

namespace padfooting::test {
namespace {

// The recording printer with a hook at each new page and a failing end.
class TestPrinter : public platform::RecordingCanvas {
public:
    TestPrinter() : RecordingCanvas(RecordingCanvas::printerPage()) {}
    // Empty unless a test sets it; NewPage() tests it first, because calling an empty
    // std::function throws std::bad_function_call.
    std::function<void()> onNewPage;
    bool failEnd = false;
    // The base starts the new page before the hook runs, so whatever the hook does, such as
    // clicking the stop button, happens with the next page already begun.
    void NewPage() override
    {
        RecordingCanvas::NewPage();
        if (onNewPage)
            onNewPage();
    }
    void EndDoc() override
    {
        // Thrown before the base is reached, so the recording does not count the document as ended
        // and the run has to deal with the exception.
        if (failEnd)
            throw std::runtime_error("spooler gone");
        RecordingCanvas::EndDoc();
    }
};

class PrintDialogTest : public MainWindowTest {
protected:
    // The hook set by answerPrinter() captures this fixture and would dangle in the next test, so
    // it goes first. The dialog was built on the main window and prints to a member of this
    // fixture, so it is unloaded before the base takes the window down.
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        if (dialog)
            dialog->unload();
        MainWindowTest::TearDown();
    }

    // Opens the dialog on the main window and turns its output to the recording printer. The
    // QPointer holds just the latest dialog and turns null when that one is destroyed; a test that
    // opens a second one unloads the first itself or lets a run close it.
    Form6* open()
    {
        auto* d = new Form6(*form);
        dialog = d;
        d->showModeless(form.get());
        d->target = &printer;
        return d;
    }

    // Stands in for the printer set-up: ok = false acts as a cancelled set-up, true as a confirmed
    // one. The choice passed in stays as it is, and setups counts how often the dialog asked.
    void answerPrinter(bool ok)
    {
        platform::setPrintSetupHook([ok, this](platform::PrintSetupChoice&) {
            ++setups;
            return ok;
        });
    }

    // Pages of the last document (the printer's count restarts when it ends).
    int pages() const
    {
        // The highest page number among the recorded primitives; 0 when nothing was drawn.
        int n = 0;
        for (const platform::RecordedPrimitive& r : printer.primitives())
            n = std::max(n, r.page);
        return n;
    }

    // trimmed() drops the line end, so a file holding "17\r\n" compares as "17".
    QString counter() const { return QString::fromLatin1(readAll(file(QStringLiteral("DSeite.dat")))).trimmed(); }

    TestPrinter printer;
    QPointer<Form6> dialog;
    int setups = 0;
};

TEST_F(PrintDialogTest, StartPageFromTheCounterFile)
{
    Form6* d = open();
    // Without a counter file the numbering starts at 1; with one it goes on behind the stored
    // page, so 17 gives 18 below.
    EXPECT_EQ(d->Textbox1->value(), 1);
    d->unload();
    writeAll(file(QStringLiteral("DSeite.dat")), "17\r\n");
    d = open();
    EXPECT_EQ(d->Textbox1->value(), 18);
    // Typed page values beyond the 16-bit range are refused.
    d->Textbox1->field()->setText(QStringLiteral("40000"));
    d->Textbox1->commitEntry();
    EXPECT_EQ(d->Textbox1->value(), 18);
    d->Textbox100->field()->setText(QStringLiteral("40000"));
    d->Textbox100->commitEntry();
    EXPECT_EQ(d->Textbox100->value(), 0);
    // The suffix has no lower limit.
    d->Textbox100->field()->setText(QStringLiteral("-3"));
    // QLineEdit::setText() resets the modified flag; setting it again makes the text count as
    // typed by the user.
    d->Textbox100->field()->setModified(true);
    EXPECT_TRUE(d->Textbox100->commitEntry());
    EXPECT_EQ(d->Textbox100->value(), -3);
}

// Plain buttons with their captions and tool tips.
TEST_F(PrintDialogTest, Buttons)
{
    Form6* d = open();
    const struct {
        QPushButton* button;
        const char* caption;
        const char* tip;
    } buttons[] = {
        {d->Command1, "OK", "Startet den Ausdruck / Export"},
        {d->Command2, "Abbruch", "Zurück zum Programm"},
        {d->Command3, "Druck stoppen", "Löscht den Druckauftrag"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_TRUE(b.button->icon().isNull());
    }
}

TEST_F(PrintDialogTest, OptionsFollowThePosition)
{
    // The state is set before open(), as the dialog takes over its options while opening; the
    // second half therefore unloads it and opens a new one.
    state.model.ReinforcementChosen = false;
    state.model.GenerateCombinations = false;
    Form6* d = open();
    EXPECT_EQ(d->Check1[7]->Value(), 0);
    EXPECT_FALSE(d->Check1[7]->isEnabled());
    EXPECT_FALSE(d->Option1[0]->isEnabled());
    EXPECT_FALSE(d->Option1[1]->isEnabled());
    EXPECT_TRUE(d->Option1[0]->Value());
    // No remarks, no additional loads.
    EXPECT_FALSE(d->Check1[8]->isEnabled());
    EXPECT_FALSE(d->Check1[0]->isEnabled());
    d->unload();

    state.model.ReinforcementChosen = true;
    state.model.GenerateCombinations = true;
    state.model.PointLoadCount = 1;
    state.remarks.RemarkLineCount = 1;
    d = open();
    EXPECT_EQ(d->Check1[7]->Value(), 1);
    EXPECT_TRUE(d->Option1[1]->isEnabled());
    EXPECT_TRUE(d->Check1[0]->isEnabled());
    // One additional load makes the option available but leaves it unticked, whereas one remark
    // line also ticks Check1[8].
    EXPECT_EQ(d->Check1[0]->Value(), 0);
    EXPECT_EQ(d->Check1[8]->Value(), 1);
}

// The print defaults turn their options off only at False (or nothing
// stored): a -1 or 1 that the settings file holds leaves them on.
TEST_F(PrintDialogTest, OnlyAFalseDefaultTurnsItsOptionsOff)
{
    struct Case {
        const char* name;
        Cell stored;
        bool on;
    };
    for (const Case& c : {Case{"Boolean true", Cell(true), true}, Case{"number -1", Cell(-1), true},
                          Case{"number 1", Cell(1), true}, Case{"Boolean false", Cell(false), false},
                          Case{"number 0", Cell(0), false}, Case{"empty", Cell(), false}}) {
        SCOPED_TRACE(c.name);
        state.suite.header.PrintPageNumbersByDefault = c.stored;
        state.suite.header.PrintSystemPicturesByDefault = c.stored;
        // The print state says "on" in each round, so a 0 in Check12 can come from the stored
        // default alone.
        state.suite.print.PrintPageNumbers = -1;
        Form6* d = open();
        EXPECT_EQ(d->Check12->Value(), c.on ? 1 : 0);
        EXPECT_EQ(d->Textbox1->inputenabled(), c.on);
        EXPECT_EQ(d->Check2->Value(), c.on ? 1 : 0);
        EXPECT_EQ(d->Check1[5]->Value(), c.on ? 1 : 0);
        d->unload();
    }
}

TEST_F(PrintDialogTest, CancelledSetUpPrintsNothing)
{
    Form6* d = open();
    answerPrinter(false);
    d->Command1->click();
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(printer.primitives().isEmpty());
    EXPECT_TRUE(d->isVisible());
    // The second click must ask for the printer again: two calls of the hook show that a cancelled
    // set-up leaves the button working.
    d->Command1->click();
    EXPECT_EQ(setups, 2);
}

TEST_F(PrintDialogTest, PrintsAndKeepsTheCounter)
{
    state.suite.header.PrintPageNumbersByDefault = Cell(true);
    Form6* d = open();
    answerPrinter(true);
    d->Textbox1->setValue(12);
    d->Text200->setText(QStringLiteral("a"));
    d->Command1->click();
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_EQ(printer.documentsKilled(), 0);
    // A finished run closes the dialog; whether it is already destroyed or just hidden makes no
    // difference here.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_NE(printer.findText(QStringLiteral("Seite 12a")), nullptr);
    // The counter keeps the last page printed: first page 12 and, say, three pages give 11 + 3 =
    // 14.
    EXPECT_EQ(counter(), QString::number(11 + pages()));
    EXPECT_EQ(state.suite.print.FirstPageNumber, 12);
    EXPECT_EQ(state.suite.print.PageNumberIndex, QStringLiteral("a"));
}

TEST_F(PrintDialogTest, PageNumbersOffLeaveTheCounter)
{
    writeAll(file(QStringLiteral("DSeite.dat")), "17\r\n");
    Form6* d = open();
    answerPrinter(true);
    d->Check12->setValue(0);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    d->Command1->click();
    EXPECT_EQ(state.suite.print.PrintPageNumbers, 0);
    EXPECT_EQ(state.suite.print.FirstPageNumber, 0);
    // Without page numbers the run leaves the file alone, so the 17 written above is still there.
    EXPECT_EQ(counter(), QStringLiteral("17"));
    EXPECT_EQ(printer.findText(QStringLiteral("Seite ")), nullptr);
    // The switch outlives the dialog: the second one opens with page numbers off, and its suffix
    // field is disabled with them.
    d = open();
    EXPECT_EQ(d->Check12->Value(), 0);
    EXPECT_FALSE(d->Text200->isEnabled());
}

TEST_F(PrintDialogTest, FailedEndKillsTheDocument)
{
    Form6* d = open();
    answerPrinter(true);
    printer.failEnd = true;
    // Announced before the click, because the message comes up while click() is still running.
    messages.expect(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"));
    d->Command1->click();
    EXPECT_EQ(printer.documentsKilled(), 1);
    // The caption stays that of the run; only the message names the failure.
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->isVisible());
}

// A page counter that cannot be written: the page ends inside the run go
// on, the run's last one fails the run, which discards the document.
TEST_F(PrintDialogTest, UnwritableCounterFailsTheRunAtItsLastPageEnd)
{
    state.suite.header.PrintPageNumbersByDefault = Cell(true);
    // A folder in the counter's place: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("DSeite.dat"))));
    // One-based, like the loop that fills it; 120 lines are enough for three pages or more, so
    // there are page ends inside the run as well as the last one.
    state.remarks.RemarkLines.redim(common::Bounds{1, 120});
    for (int i = 1; i <= 120; ++i)
        state.remarks.RemarkLines(i) = QStringLiteral("Zeile");
    state.remarks.RemarkLineCount = 120;
    // The counter cannot be opened: it reads as a missing one, without a word.
    Form6* d = open();
    answerPrinter(true);
    // Two messages are due: one that names the counter file, then the one that the printout could
    // not be finished.
    messages.expect(QStringLiteral("DSeite.dat"));
    messages.expect(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"));
    d->Command1->click();
    EXPECT_GE(pages(), 3);
    EXPECT_EQ(printer.documentsEnded(), 0);
    EXPECT_EQ(printer.documentsKilled(), 1);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->isVisible());
}

// A last page beyond 16 bits is no failure: the counter keeps the number
// of the printout before, without a word, and the document is ended.
TEST_F(PrintDialogTest, PageNumberBeyondSixteenBitsLeavesTheCounterAndEndsTheDocument)
{
    state.suite.header.PrintPageNumbersByDefault = Cell(true);
    writeAll(file(QStringLiteral("DSeite.dat")), "32766\r\n");
    state.remarks.RemarkLines.redim(common::Bounds{1, 120});
    for (int i = 1; i <= 120; ++i)
        state.remarks.RemarkLines(i) = QStringLiteral("Zeile");
    state.remarks.RemarkLineCount = 120;
    Form6* d = open();
    // 32766 + 1 = 32767 is the largest 16-bit number, so the second page already lies beyond the
    // range.
    ASSERT_EQ(d->Textbox1->value(), 32767);
    answerPrinter(true);
    d->Command1->click();
    EXPECT_GE(pages(), 3);
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_EQ(printer.documentsKilled(), 0);
    EXPECT_EQ(counter(), QStringLiteral("32766"));
}

TEST_F(PrintDialogTest, StopKillsAtTheNextPageBreak)
{
    state.remarks.RemarkLines.redim(common::Bounds{1, 200});
    for (int i = 1; i <= 200; ++i)
        state.remarks.RemarkLines(i) = QStringLiteral("Zeile");
    state.remarks.RemarkLineCount = 200;
    Form6* d = open();
    answerPrinter(true);
    // The button is enabled while the run prints, so the first page break presses it directly,
    // inside the call of NewPage(). The run then ends with page 2 just begun, which is why pages()
    // gives 2.
    printer.onNewPage = [this] {
        if (dialog && dialog->Command3->isEnabled())
            dialog->Command3->click();
    };
    d->Command1->click();
    EXPECT_EQ(pages(), 2);
    EXPECT_EQ(printer.documentsKilled(), 1);
    EXPECT_EQ(printer.documentsEnded(), 0);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

// The run prints to its end without letting window events through: a click
// on "Druck stoppen" that waits in the queue while pages print is never
// handled by the run, and the whole document is ended.
TEST_F(PrintDialogTest, RunLetsNoEventsThroughWhilePrinting)
{
    state.remarks.RemarkLines.redim(common::Bounds{1, 200});
    for (int i = 1; i <= 200; ++i)
        state.remarks.RemarkLines(i) = QStringLiteral("Zeile");
    state.remarks.RemarkLineCount = 200;
    Form6* d = open();
    answerPrinter(true);
    bool queued = false;
    printer.onNewPage = [this, &queued] {
        // Queues a single click, at the first page break at which the stop button is enabled;
        // later breaks return here.
        if (queued || !dialog || !dialog->Command3->isEnabled())
            return;
        queued = true;
        // A queued call waits for the event loop. With the dialog as its context Qt drops the call
        // if the dialog is destroyed first, and the lambda checks the pointer once more.
        QMetaObject::invokeMethod(
            dialog.data(), [this] { if (dialog) dialog->Command3->click(); }, Qt::QueuedConnection);
    };
    d->Command1->click();
    EXPECT_TRUE(queued);
    EXPECT_GE(pages(), 3);
    EXPECT_EQ(printer.documentsEnded(), 1);
    EXPECT_EQ(printer.documentsKilled(), 0);
    // Now the waiting click may be delivered; it comes after the document was ended and must not
    // discard it.
    QCoreApplication::processEvents();
    EXPECT_EQ(printer.documentsKilled(), 0);
}

} // namespace
} // namespace padfooting::test

#include "programs/padfooting/model/data_file.h"

#include <QProcess>
#include <QStandardPaths>

namespace padfooting::test {
namespace {

// Runs pdftotext with "-" as its output, so the text comes back on standard output. An empty
// result means that the tool is not installed or gave no text; the caller then skips its text
// checks.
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

// A footing with an attached socket under a heavy column: calculated by the
// main window and printed to a PDF file.
TEST_F(PrintDialogTest, WholeCalculationToPdf)
{
    Model m;
    m.FootingWidthX = m.FootingWidthY = 300;
    m.ColumnAxisX = m.ColumnAxisY = 150;
    m.FootingDepth = 60;
    m.ColumnWidthX = m.ColumnWidthY = 50;
    m.SocketTopWidthX = m.SocketBottomWidthX = m.SocketTopWidthY = 60;
    m.SocketBottomWidthY = 60;
    m.SocketDepth = m.SocketHeight = 50;
    m.SocketKind = 2;
    m.CharLoadN[1] = 2000;
    m.CharLoadN[4] = 800;
    m.CharLoadMx[1] = 20;
    const QString path = file(QStringLiteral("Koecher.pd2"));
    // The model goes through a data file and the main window, so loading and calculation run as
    // they do for a user; the socket kind checked next shows that the file was read.
    writeAll(path, dataFileBytes(m));
    form->openDataFile(path);
    ASSERT_EQ(state.model.SocketKind, 2);

    state.suite.header.PrintPageNumbersByDefault = Cell(true);
    state.suite.header.PrintFooter = Cell(true);
    state.suite.header.HeaderTemplateIndex = 2;
    state.suite.header.PrintProgramName = true;
    state.remarks.RemarkLines.redim(common::Bounds{1, 2});
    state.remarks.RemarkLines(1) = QStringLiteral("Schlussbemerkung eins");
    state.remarks.RemarkLineCount = 1;
    // Opens the dialog through the window's own handler, which hands back no pointer, and so looks
    // for the visible Form6 among the top-level widgets. A dialog hidden by an earlier run is
    // passed over; null means that none opened.
    auto openDialog = [this] {
        form->ComErgDruck_Click();
        settle();
        Form6* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form6*>(w); f && f->isVisible())
                d = f;
        dialog = d;
        if (d) {
            d->Option1[1]->setValue(true);
            d->Textbox1->setValue(3);
        }
        return d;
    };
    // First on the recording printer: nothing but the footer in its box.
    Form6* d = openDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(state.design.punching.checked);
    EXPECT_TRUE(state.design.punching.check.reinforcementRequired);
    // Set for the first run alone: the second dialog keeps its own target, so the PDF file chosen
    // in the set-up takes effect.
    d->target = &printer;
    answerPrinter(true);
    d->Command1->click();
    settle();
    ASSERT_EQ(printer.documentsEnded(), 1);
    // The footer box begins at 274 mm. A text whose top lies less than 3 mm above it, or lower,
    // would run into the box, so just the two footer entries may stand there.
    for (const platform::RecordedPrimitive& r : printer.primitives())
        if (r.kind == platform::RecordedPrimitive::Kind::Text && r.p1.y() + 3 > 274) {
            EXPECT_TRUE(r.text.startsWith(QStringLiteral("Projekt :")) || r.text.startsWith(QStringLiteral("Position :")))
                << r.text.toStdString() << " at " << r.p1.y();
        }

    d = openDialog();
    ASSERT_NE(d, nullptr);
    const QString pdf = file(QStringLiteral("fundament.pdf"));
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
    // The layout option pads columns with blanks and line breaks; simplified() reduces them to
    // single blanks, so the parts can be found as plain phrases.
    const QString flat = text.simplified();
    // The sections in the order of the run.
    qsizetype at = -1;
    for (const char* part : {"Padora 5.0 - DIN 1045-1 (2011)", "Seite 3", "Systemwerte :", "Köcherabmessungen s. bei Köcherbemessung!",
                             "Belastungen :", "Lastfallkollektive für Bemessung", "LFK1 = ", "Nachweis Ausmitten",
                             "Gleitnachweis", "Nachweis der Lagesicherheit", "Nachweis der Sicherheit gegen",
                             "Bodenpressungen (DIN 1054-01.2005):", "Bemessung für Biegung:", "Durchstanznachweis:",
                             "Durchstanzbewehrung:", "Köcherbemessung:", "Bewehrung Stütze / Zugkräfte Zs",
                             "Schlussbemerkung eins"}) {
        // Each search starts behind the last hit, so a part that is absent (-1) or stands too
        // early fails. The position then stays where it was, and the parts after it are still
        // checked.
        const qsizetype next = flat.indexOf(QString::fromUtf8(part), at + 1);
        EXPECT_GT(next, at) << part << "\n" << text.toStdString();
        if (next > at)
            at = next;
    }
    // pdftotext closes each page with a form feed. Numbering starts at 3, so three pages end with
    // "Seite 5" and leave 2 + 3 = 5 in the counter.
    const int pages = int(text.count(QChar('\f')));
    EXPECT_GE(pages, 3);
    EXPECT_TRUE(flat.contains(QStringLiteral("Seite %1").arg(2 + pages)));
    EXPECT_EQ(QString::fromLatin1(readAll(file(QStringLiteral("DSeite.dat")))).trimmed(), QString::number(2 + pages));
}

} // namespace
} // namespace padfooting::test
