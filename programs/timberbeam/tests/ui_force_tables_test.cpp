// The dialog of internal and support forces, its per-action dialogs and its
// printout. Two spans 5 + 5 m, g 2 and q 3 kN/m: support 1 takes 3 g L / 8 =
// 3,75 kN from g, 7 q L / 16 = 6,5625 kN with q on span 1 and -q L / 16 =
// -0,9375 kN with q on span 2.
#include "ui_test_support.h"

#include "programs/timberbeam/graphics/force_tables.h"
#include "programs/timberbeam/print/page_frames.h"

#include "common/core/settings_files.h"
#include "common/ui/print_settings_dialog.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <cstdlib>

using namespace timberbeam;
using namespace timberbeam::test;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;

namespace {

// Fixture with the force dialog already open on the two-span beam. Each test starts from these
// loads; a test that needs another beam has to close the dialog, edit the input and open it again.
class ForceTables : public MainWindowTest {
protected:
    // The order matters: the input fields are filled first, TransferInput takes them over, and
    // only then does toolbar button 25 open the dialog that shows the results.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The expected strings below are written with a decimal comma, so the separator is fixed
        // here and does not depend on the machine's locale.
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->Check8->setValue(0); // no self weight
        editSpans({5, 5});
        form->Textbox3[0]->setValue(2);
        form->Textbox3[1]->setValue(3);
        form->TransferInput();
        form->Toolbar1_ButtonClick(25);
        f = openWindow<Form22>();
    }
    // Hook and printer are reached through global state that outlives a test, so both are reset
    // here. The hooks capture local variables of the test body by reference and must not stay
    // installed once that body has returned.
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        // Null when the dialog never opened or has already been destroyed.
        if (f)
            f->unload();
        MainWindowTest::TearDown();
    }

    // Counts the texts on one page that match exactly and start exactly at x. The x comparison has
    // no tolerance, so a column moved by a fraction counts as missing. Pages are numbered from 1.
    static int countText(const RecordingCanvas& c, int page, const QString& text, double x)
    {
        int n = 0;
        for (const RecordedPrimitive& p : c.primitives())
            n += p.page == page && p.kind == RecordedPrimitive::Kind::Text && p.text == text && p.p1.x() == x;
        return n;
    }

    // A QPointer turns null by itself when the dialog is destroyed, so a test may close the dialog
    // and TearDown can still check it.
    QPointer<Form22> f;
};

// Returns the text of a PDF, or an empty string when pdftotext is not on the search path. Callers
// take an empty result as a reason to skip, not as a failure.
QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // The final "-" sends the text to standard output, where it is read back; -layout keeps the
    // words of a line together as they stand on the page.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // -1 waits without a time limit.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Walks through the dialog in one sequence: support table, span table, division list, span
// buttons, then both per-action dialogs. Later steps build on the division and span chosen
// earlier.
TEST_F(ForceTables, TablesOfSupportForcesAndSpans)
{
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Schnittgrößen und Auflagerkräfte"));
    ASSERT_EQ(f->ListView2->itemCount(), 3);
    // Rows and columns count from 1, so this is support 1. The exact sum is 10,3125, shown with
    // two decimals; the minimum in the next column is 2,8125.
    EXPECT_EQ(f->ListView2->subItem(1, 1), QStringLiteral("10,31")); // 3,75 + 6,5625
    EXPECT_EQ(f->ListView2->subItem(1, 2), QStringLiteral("2,81"));  // 3,75 - 0,9375
    EXPECT_EQ(f->ListView2->subItem(1, 3), QStringLiteral("3,75"));
    // The share of q alone, largest and smallest value in one cell: 6,5625 and -0,9375.
    EXPECT_EQ(f->ListView2->subItem(1, 4), QStringLiteral("6,56/-0,94"));
    EXPECT_EQ(f->ListView3->itemCount(), 3);
    // Span view of span 1 at fifths: 6 rows; "100" lists 101.
    EXPECT_EQ(f->ListView1->itemCount(), 6);
    // Row i lies at (i - 1) x L / n: row 6 of the fifths is 5 x 5 / 5 = 5 m, the end of the span.
    EXPECT_EQ(f->ListView1->subItem(6, 1), QStringLiteral("5,00"));
    f->List1->setListIndex(4);
    EXPECT_EQ(f->ListView1->itemCount(), 101);
    EXPECT_TRUE(f->Label2[0]->text().startsWith(QStringLiteral("max.Myd = ")));
    // The print button carries a picture, no caption.
    EXPECT_TRUE(f->Comm2[0]->text().isEmpty());
    EXPECT_FALSE(f->Comm2[0]->icon().isNull());
    // The keys choose a division as a click does.
    platform::test::pressKey(f->List1, Qt::Key_Up);
    // One step up from entry 4 (100 parts) is entry 3 (50 parts), which gives 50 + 1 rows.
    EXPECT_EQ(f->Division, 50);
    EXPECT_EQ(f->ListView1->itemCount(), 51);
    f->List1->setListIndex(4);
    // A typed character shows the table anew, also where it moves no choice.
    f->ListView1->setSubItem(1, 1, QStringLiteral("x"));
    // Entry 4 is already chosen, so the choice does not change. Only a rebuilt table can replace
    // the "x" written above with the position 0,00 of the first row.
    platform::test::pressEnter(f->List1);
    EXPECT_EQ(f->Division, 100);
    EXPECT_EQ(f->ListView1->subItem(1, 1), QStringLiteral("0,00"));
    // No cantilevers; two spans: "<<" off, ">>" on until span 2.
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_FALSE(f->Command1[1]->isEnabled());
    // Calls the handler directly; index 2 steps forward and index 1 back.
    f->Command1_Click(2);
    EXPECT_EQ(f->CurrentSpan, 2);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_TRUE(f->Command1[1]->isEnabled());

    f->Command5->click();
    auto* f14 = openWindow<Form14>();
    ASSERT_NE(f14, nullptr);
    EXPECT_FALSE(f->isEnabled());
    // The same pair as in the support table of the main dialog, but written here with spaces
    // around the slash.
    EXPECT_EQ(f14->ListView2->subItem(1, 2), QStringLiteral("6,56 / -0,94"));
    f14->Command1[0]->click();
    // Closing takes effect through the event loop, so pending events are processed before the
    // parent dialog is expected to be enabled again.
    settle();
    EXPECT_TRUE(f->isEnabled());

    f->Command4->click();
    auto* f11 = openWindow<Form11>();
    ASSERT_NE(f11, nullptr);
    // Support 1 has no left cantilever; right of it span 1 under g:
    // 3 x 2 x 5 / 8 = 3,75 kN.
    EXPECT_EQ(f11->ListView3->subItem(1, 1), QStringLiteral("0,00"));
    EXPECT_EQ(f11->ListView3->subItem(1, 2), QStringLiteral("3,75"));
    EXPECT_EQ(f11->ListView1->itemCount(), 3);
    f11->Command1[0]->click();
    settle();

    f->Command1[0]->click();
    settle();
    // The main window was disabled while the dialog was open and comes back only when it closes.
    EXPECT_TRUE(form->isEnabled());
}

// Checks the dialog and both of its per-action dialogs, opened one after the other because each
// disables the dialog beneath it.
TEST_F(ForceTables, EveryButtonShowsThePointingHand)
{
    ASSERT_NE(f, nullptr);
    // An ASSERT inside the lambda leaves only the lambda, not the test. It guards against a window
    // without buttons, for which the loop would pass without checking anything.
    const auto expectHand = [](QWidget* w) {
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (QPushButton* b : buttons) {
            // A widget without a cursor of its own reports that of its parent, so the shape alone
            // could be inherited. The attribute shows that the button itself had one set.
            EXPECT_TRUE(b->testAttribute(Qt::WA_SetCursor)) << b->text().toStdString();
            EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
        }
    };
    expectHand(f);
    f->Command5->click();
    auto* f14 = openWindow<Form14>();
    ASSERT_NE(f14, nullptr);
    expectHand(f14);
    f14->Command1[0]->click();
    settle();
    f->Command4->click();
    auto* f11 = openWindow<Form11>();
    ASSERT_NE(f11, nullptr);
    expectHand(f11);
    f11->Command1[0]->click();
    settle();
}

// Covers the cantilever view, which the two-span beam of the fixture cannot reach, and the way
// back to the span view.
TEST_F(ForceTables, OneSpanWithACantilever)
{
    // The dialog from SetUp belongs to the two-span beam and keeps the main window disabled, so it
    // goes before the new input is made.
    f->unload();
    settle();
    editSpans({4});
    form->Textbox1[1]->setValue(1.5);
    form->Option2[2]->setValue(true); // right end: cantilever 1,5 m
    form->TransferInput();
    form->Toolbar1_ButtonClick(25);
    f = openWindow<Form22>();
    ASSERT_NE(f, nullptr);
    // With a single span there is no next one, so ">>" is off from the start.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    ASSERT_TRUE(f->Command3->isEnabled());
    f->Command3->click();
    // From the free end (x 0) to the support (x 1,5).
    EXPECT_EQ(f->ListView1->subItem(6, 1), QStringLiteral("1,50"));
    EXPECT_EQ(f->ListView1->itemText(1), QStringLiteral("Kragarm rechts"));
    // "<<" is on although span 1 is the first: from the right cantilever it leads back to the
    // span.
    EXPECT_TRUE(f->Command1[1]->isEnabled());
    EXPECT_FALSE(f->Label2[0]->isEnabled());
    f->Command1_Click(1);
    EXPECT_EQ(f->ViewMode, 0);
    EXPECT_EQ(f->ListView1->itemText(1), QStringLiteral("1"));
}

// Draws the table onto a recording canvas, without printer or settings dialog, so that page,
// position and font of each text can be checked.
TEST_F(ForceTables, PrintedTableBreaksPagesWithContinuation)
{
    ASSERT_NE(f, nullptr);
    auto& s = model.suite;
    s.print.PrintPageNumbers = -1;
    // The first page number stays fixed while the sub-number counts: pages 1 and 2 carry 12.3 and
    // 12.4.
    s.print.FirstPageNumber = 12;
    s.header.PageSubNumberStart = 3;
    s.header.PrintProgramName = true;
    s.header.HeaderTemplateIndex = 1;
    s.header.PrintFooter = Cell(true);
    // 100 parts give 101 rows, enough to force a page break.
    f->List1->setListIndex(4);
    RecordingCanvas c = RecordingCanvas::printerPage();
    f->printTable(c);
    int pages = 1;
    for (const RecordedPrimitive& p : c.primitives())
        pages = std::max(pages, p.page);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(countText(c, 1, QStringLiteral("Feldschnittgrößen für Feld Nummer 1: (Momente in [kNm], Querkräfte in [kN]"),
                        20),
              1);
    EXPECT_EQ(countText(c, 1, QStringLiteral("Timbrava 4.5 - DIN 1052 (2008)"), 24), 1);
    EXPECT_TRUE(c.findText(QStringLiteral("Timbrava 4.5 - DIN 1052 (2008)"))->font.italic);
    EXPECT_EQ(countText(c, 1, QStringLiteral("Seite 12.3"), 170), 1);
    EXPECT_EQ(countText(c, 2, QStringLiteral("Seite 12.4"), 170), 1);
    EXPECT_EQ(countText(c, 2, QStringLiteral("Fortsetzung Schnittgrößen :"), 20), 1);
    EXPECT_EQ(countText(c, 2, QStringLiteral("min.Myd"), 61), 0); // no header row again
    // 101 rows, each with the span number in the first column.
    int rows = 0;
    for (int p = 1; p <= pages; ++p)
        rows += countText(c, p, QStringLiteral("1"), 23);
    // Summed over all pages, so a row lost or repeated at a page break changes the total.
    EXPECT_EQ(rows, 101);
    // Every page has its footer; the page counter file is not written.
    for (int p = 1; p <= pages; ++p)
        EXPECT_EQ(countText(c, p, QStringLiteral("Projekt :  ") + s.project.ProjectName.str(), 25), 1) << p;
    EXPECT_FALSE(QFile::exists(common::SettingsFiles::path(common::kPageCounterFile)));
}

// Runs the real path twice: first Druck with a cancelled printer choice, then the print button
// with the settings dialog and an accepted choice.
TEST_F(ForceTables, PrintThroughTheSettingsToPdf)
{
    ASSERT_NE(f, nullptr);
    const QString pdf = file(QStringLiteral("schnittgroessen.pdf"));
    // Cancelled: printed on the printer that was current before.
    const QString before = file(QStringLiteral("vorher.pdf"));
    platform::Printer::instance().setOutputPdf(before);
    bool asked = false;
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        asked = true;
        // The file is filled in although the choice is refused, to show that a cancelled choice is
        // not taken over.
        c.pdfFile = pdf;
        return false;
    });
    f->Druck();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(platform::isWholePdf(readAll(before)));

    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    model.suite.header.PrintProgramName = true;
    f->List1->setListIndex(4);
    f->Comm2[0]->click();
    // The click prints nothing yet. It leaves job 1 pending, and Command1 of the settings dialog
    // carries it out.
    EXPECT_EQ(model.suite.print.PendingPrintJob, 1);
    auto* settings = openWindow<common::PrintSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(f->isEnabled()); // the print settings disable no window
    settings->Check1->setChecked(true);
    // 12 and 3 become page number and sub-number, so the second page must read "Seite 12.4" in the
    // text checked below.
    settings->Textbox1->setValue(12);
    settings->Textbox2->setValue(3);
    settings->Command1->click();
    settle();
    ASSERT_TRUE(platform::isWholePdf(readAll(pdf)));
    // Keeps a copy to look at when the variable is set. QFile::copy does not overwrite, so an
    // existing file at that path stays as it is.
    if (const char* keep = std::getenv("TIMBERBEAM_KEEP_PDF"))
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    const QString text = pdfText(pdf);
    // Only the text comparison is skipped; the checks on both PDF files have already run.
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* part : {"Feldschnittgrößen für Feld Nummer 1: (Momente in [kNm], Querkräfte in [kN]",
                             "Fortsetzung Schnittgrößen :", "Timbrava 4.5 - DIN 1052 (2008)", "Seite 12.4"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

// No printer to take the table: nothing prints and the message says so.
TEST_F(ForceTables, NoPrinterSaysSo)
{
    ASSERT_NE(f, nullptr);
    platform::Printer::instance().reset();
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        // With no file and a name that matches no printer, the accepted choice leaves nowhere to
        // print.
        c.pdfFile.clear();
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    platform::test::ScriptedMessages messages;
    // Registered before Druck, which raises the message; a pending count of 0 afterwards proves
    // that it appeared.
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    f->Druck();
    EXPECT_EQ(messages.pending(), 0);
}

// The print job is pending when its dialog goes away. Continuing in the settings dialog must then
// neither ask for a printer nor write a file.
TEST_F(ForceTables, ClosedBeforeWeiterPrintsNothing)
{
    ASSERT_NE(f, nullptr);
    const QString pdf = file(QStringLiteral("nie.pdf"));
    bool asked = false;
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        asked = true;
        c.pdfFile = pdf;
        // The hook would accept and print to the file, so the missing file shows that the job was
        // dropped, not that the choice was refused.
        return true;
    });
    f->Comm2[0]->click();
    auto* settings = openWindow<common::PrintSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    f->unload();
    settle();
    settings->Command1->click();
    settle();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(form->isEnabled());
}

// Draws frame and project data on three pages by hand, as no table is involved that would break
// the pages itself.
TEST_F(ForceTables, PageFrameOfThePrintout)
{
    auto& s = model.suite;
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 7;
    s.header.PageSubNumberStart = 2; // the printout's frame has no sub-numbers
    s.header.PrintProgramName = true;
    s.header.HeaderTemplateIndex = 2;
    s.header.PrintFooter = Cell(true);
    RecordingCanvas c = RecordingCanvas::printerPage();
    for (int p = 1; p <= 3; ++p) {
        // The canvas starts on page 1, so a new page is begun only from the second round on.
        if (p > 1)
            c.NewPage();
        PrintPageFrame(c, *form);
        Projektdaten(c, *form);
    }
    for (int p = 1; p <= 3; ++p) {
        // Starts at 7: page p shows 6 + p, so 7, 8 and 9, without a sub-number although
        // PageSubNumberStart is set.
        EXPECT_EQ(countText(c, p, QStringLiteral("Seite %1").arg(6 + p), 175), 1) << p;
        EXPECT_EQ(countText(c, p, QStringLiteral("Timbrava - DIN 1052 (2008)"), 24), 1) << p;
    }
    EXPECT_NE(c.findText(QStringLiteral("Position :  ")), nullptr);
    EXPECT_TRUE(c.findText(QStringLiteral("Timbrava - DIN 1052 (2008)"))->font.bold);
    EXPECT_FALSE(QFile::exists(common::SettingsFiles::path(common::kPageCounterFile)));

    // Footer off: no box, no project line.
    s.header.PrintFooter = Cell(false);
    // A fresh canvas, because the first one still holds the footers of its three pages.
    RecordingCanvas d = RecordingCanvas::printerPage();
    Projektdaten(d, *form);
    EXPECT_EQ(d.findText(QStringLiteral("Projekt :  ")), nullptr);
}
