// The print dialog, the result view and a printout to PDF from the main window.
#include "ui_test_support.h"

#include "programs/windbrace/analysis/geometry.h"
#include "programs/windbrace/analysis/straps.h"
#include "programs/windbrace/app/print_dialog.h"
#include "programs/windbrace/print/result_view.h"
#include "programs/windbrace/print/report.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <utility>

using namespace windbrace;
using windbrace::test::MainWindowTest;
using windbrace::test::openWindow;
using windbrace::test::readAll;
using windbrace::test::settle;
using windbrace::test::writeAll;

namespace {

// Fixture for the tests that go through the real main window. The inherited form, state, messages
// and dialogs are shared between the test body and the windows it opens, so a test prepares state
// first, then opens a window by clicking, then reads the results back from state, the window or a
// recorded page.
class Output : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The set-up hook and the Printer instance belong to the process, not to the fixture. Left
        // as they are, a hook from one test would answer the printer set-up of the next one, so
        // both are put back before the base class takes the main window down.
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }

    // Goes through the button on the main form, so the dialog's own opening code sets its boxes
    // from state. Whatever a test wants reflected in the boxes must therefore be in state before
    // this call. Callers check the result for null before using it.
    Form6* openPrintDialog()
    {
        form->ComErgDruck->click();
        return openWindow<Form6>();
    }

    // The report is built from the model as it stands at the click, so project data and inputs
    // have to be set beforehand.
    Form23* openView()
    {
        form->ComErgEin2->click();
        return openWindow<Form23>();
    }

    // Puts recognisable values into the project header; the report prints them as "Projekt :",
    // "Position :" with number and text on one line, and "Datum :".
    void project()
    {
        common::ProjectData& p = state.suite.project;
        p.ProjectName = common::Cell(QStringLiteral("Neubau Meier"));
        p.PositionNumber = common::Cell(QStringLiteral("12"));
        p.PositionText = QStringLiteral("Dachstuhl");
        p.ProjectDate = common::Cell(QStringLiteral("19.12.2026"));
    }

    // Types into the emptied field and leaves it.
    static void type(platform::ValueBox2* box, const QString& text)
    {
        // Without the clearing, the typed characters would join the number already shown.
        // Committing is what runs the range check, so a message expected for a bad entry must be
        // registered before this helper is called.
        box->field()->clear();
        platform::test::typeText(box->field(), text);
        box->commitEntry();
    }

    // Returns the text of the whole PDF, read from the tool's standard output (the "-" argument).
    // The result is empty when the tool is not installed, which the caller takes as the reason to
    // skip its text checks.
    static QString pdfText(const QString& pdf)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return QString();
        QProcess p;
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(-1); // a hang meets the test timeout
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// --- print dialog -------------------------------------------------------------

TEST_F(Output, PrintDialogSetUp)
{
    // The first fields are inputs written to the model and the suite, the last ones the expected
    // box values, where 1 is ticked and 0 is not. For pageNumbers, -1 stands for a last run with
    // numbers and 0 for one without. The number box needs both sources to agree: a last run of 0
    // unticks it although the default is on, and a default of false unticks it although the last
    // run was -1.
    struct Case {
        const char* what;
        const char* preliminary;
        int remarks;
        int pageNumbers; // of the last run
        bool numbersByDefault, picturesByDefault;
        int remarksBox;
        bool remarksEnabled;
        int pictures, numbers;
    };
    for (const Case& k : {
             Case{"nothing to remark", "", 0, -1, true, true, 0, false, 1, 1},
             Case{"one preliminary line", "Vorab", 0, -1, true, true, 1, true, 1, 1},
             Case{"remarks only", "", 3, -1, true, true, 1, true, 1, 1},
             Case{"numbers off in the last run", "", 0, 0, true, true, 0, false, 1, 0},
             Case{"numbers not by default", "", 0, -1, false, true, 0, false, 1, 0},
             Case{"pictures not by default", "", 0, -1, true, false, 0, false, 0, 1},
         }) {
        // The model lives on from one pass to the next, so remarks left by the previous case would
        // tick the remarks box in this one.
        state.model.remarks.reset();
        // Only the second preliminary line is filled, so the dialog has to look beyond the first
        // one to find that there is something to print.
        state.model.remarks.PreliminaryRemarkLines(2) = QString::fromUtf8(k.preliminary);
        // The count alone decides here: the "remarks only" case sets 3 without writing text to the
        // remark lines, and the box must still be ticked and enabled.
        state.model.remarks.RemarkLineCount = std::int16_t(k.remarks);
        state.suite.print.PrintPageNumbers = std::int16_t(k.pageNumbers);
        state.suite.header.PrintPageNumbersByDefault = common::Cell(k.numbersByDefault);
        state.suite.header.PrintSystemPicturesByDefault = common::Cell(k.picturesByDefault);
        Form6* d = openPrintDialog();
        ASSERT_NE(d, nullptr) << k.what;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("   Drucken ")) << k.what;
        EXPECT_TRUE(d->movable()) << k.what;
        EXPECT_FALSE(form->isEnabled()) << k.what;
        EXPECT_EQ(d->Check1[8]->Value(), k.remarksBox) << k.what;
        EXPECT_EQ(d->Check1[8]->isEnabled(), k.remarksEnabled) << k.what;
        EXPECT_EQ(d->Check2->Value(), k.pictures) << k.what;
        EXPECT_EQ(d->Check3->Value(), 1) << k.what;
        EXPECT_EQ(d->Check12->Value(), k.numbers) << k.what;
        // The start page can be entered only while page numbers are ticked, so this follows the
        // number box rather than a setting of its own.
        EXPECT_EQ(d->Textbox1->inputenabled(), k.numbers == 1) << k.what;
        EXPECT_EQ(d->Textbox1->value(), 1) << k.what;
        EXPECT_FALSE(d->Command3->isEnabled()) << k.what;
        // Closes the dialog without printing. The pending events must be processed before the main
        // form is checked, and before the next pass opens a new dialog.
        d->Command2->click();
        settle();
        EXPECT_TRUE(form->isEnabled()) << k.what;
    }
}

// A header default switches its box off at opening only when it is False or
// not set: -1 or 1, as "Bset.dat" may hold it, leaves the box on.
TEST_F(Output, DefaultsSwitchBoxesOffOnlyWhenFalseOrUnset)
{
    // The cells cover the three kinds a flag can arrive as: unset, boolean and number. Both header
    // flags receive the same cell, so one pass tests the number box and the picture box together.
    const std::pair<common::Cell, int> cases[] = {
        {common::Cell(), 0},    {common::Cell(false), 0}, {common::Cell(0), 0},
        {common::Cell(true), 1}, {common::Cell(-1), 1},    {common::Cell(1), 1},
    };
    for (const auto& [flag, on] : cases) {
        // A 0 here would untick the number box by itself and hide what the header default does.
        state.suite.print.PrintPageNumbers = -1;
        state.suite.header.PrintPageNumbersByDefault = flag;
        state.suite.header.PrintSystemPicturesByDefault = flag;
        Form6* d = openPrintDialog();
        ASSERT_NE(d, nullptr) << flag.str().toStdString();
        EXPECT_EQ(d->Check12->Value(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Textbox1->inputenabled(), on == 1) << flag.str().toStdString();
        EXPECT_EQ(d->Check2->Value(), on) << flag.str().toStdString();
        d->Command2->click();
        settle();
    }
}

TEST_F(Output, StartPageBoxFollowsPageNumbersAndKeeps16Bits)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    Form6* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Check12->Value(), 1);
    // Values just outside both ends of the range, and one well above it. In a signed 16-bit number
    // 32768 would wrap to -32768 and 40000 to -25536, so they have to be refused before they are
    // stored.
    for (const char* typed : {"32768", "40000", "0"}) {
        // Registered once per entry, since each of the three refusals brings up its own message.
        // The 32767 typed after the loop is the upper limit and has to pass without one.
        messages.expect(QStringLiteral("zwischen 1 und 32767"));
        type(d->Textbox1, QString::fromUtf8(typed));
        EXPECT_EQ(d->Textbox1->value(), 1) << typed;
    }
    type(d->Textbox1, QStringLiteral("32767"));
    EXPECT_EQ(d->Textbox1->value(), 32767);
    d->Check12->setValue(0);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    d->Check12->setValue(1);
    EXPECT_TRUE(d->Textbox1->inputenabled());

    // Unticked: no numbers, whatever the box holds; the next opening follows.
    d->Check12->setValue(0);
    // Records what would go to the printer. The dialog keeps only a pointer to it, so the canvas
    // has to stay alive until the run is over.
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    // Takes the place of the printer set-up: true means accepted and lets the run go on, false
    // means cancelled.
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    // A completed run closes and destroys the dialog, which leaves d dangling. The guarded pointer
    // turns null at that moment and so can be checked afterwards.
    QPointer<Form6> alive(d);
    d->Command1->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(state.suite.print.PrintPageNumbers, 0);
    // The start page box last took 32767, yet 0 is stored because numbering is off.
    EXPECT_EQ(state.suite.print.FirstPageNumber, 0);
    EXPECT_EQ(page.documentsEnded(), 1);
    for (const QString& t : page.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Seite "))) << t.toStdString();
    EXPECT_TRUE(form->isEnabled());
    // The header default is still true, so the unticked box can only come from the 0 the run has
    // just stored.
    Form6* again = openPrintDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Check12->Value(), 0);
    again->Command2->click();
}

TEST_F(Output, CancelledPrinterSetUpPrintsNothing)
{
    Form6* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    d->Command1->click();
    settle();
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_EQ(page.documentsEnded(), 0);
    EXPECT_TRUE(d->isVisible());
    // One leading space and none at the end, unlike the caption "   Drucken " at opening: the
    // dialog has been through a run and come back.
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_FALSE(form->isEnabled());
    d->Command2->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// Without a printer nothing prints, the message says so and the dialog keeps
// the run's caption; only a cancelled set-up names it " Drucken" again.
TEST_F(Output, NoPrinterKeepsTheRunsCaption)
{
    Form6* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    // No target is set in this test, so the run depends on the Printer instance, which must not
    // carry over a choice made earlier.
    platform::Printer::instance().reset();
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        // With no PDF file and a printer name that does not exist, the accepted set-up leaves
        // nowhere to print to. Returning true matters: false would test the cancelled path
        // instead.
        c.pdfFile.clear();
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    d->Command1->click();
    settle();
    // Zero pending means the expected message was really shown, not merely allowed.
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    d->Command2->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Output, OkPrintsTheChosenPagesAndFramesEachOnce)
{
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    state.model.remarks.RemarkLines(1) = QStringLiteral("Bemerkung eins");
    state.model.remarks.RemarkLineCount = 1;
    Form6* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    // The number is that of the first page, and later pages count on from it: sheet 1 carries
    // "Seite 4" and sheet 2 "Seite 5".
    d->Textbox1->setValue(4);
    d->Check2->setValue(0);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    d->target = &page;
    std::vector<int> frames;
    // The bar is there but the run leaves it alone.
    ASSERT_NE(d->ProgressBar1, nullptr);
    // Read before the run, because the dialog is gone after it. For the same reason changes are
    // collected through the signal, which also catches a value that moves and then returns to 0.
    const double barBefore = d->ProgressBar1->Value();
    std::vector<int> barValues;
    QObject::connect(d->ProgressBar1, &QProgressBar::valueChanged, [&barValues](int v) { barValues.push_back(v); });
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    d->Command1->click();
    settle();
    EXPECT_EQ(barBefore, 0);
    EXPECT_TRUE(barValues.empty()) << barValues.size() << " changes, first " << (barValues.empty() ? 0 : barValues[0]);
    EXPECT_EQ(state.suite.print.FirstPageNumber, 4);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite 4")));
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Seite 5")));
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Ausbildung des Fusspunktes:")));
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Bemerkung eins")));
    // No system pictures: the foot-force sketch and the variant drawing only.
    int pictures = 0;
    // A comparison adds 1 for a picture and 0 for other primitives. With the system pictures
    // ticked the count would be higher, so 2 shows that the unticked box was respected.
    for (const platform::RecordedPrimitive& p : page.primitives())
        pictures += p.kind == platform::RecordedPrimitive::Kind::Picture;
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(form->isEnabled());
}

// --- result view ----------------------------------------------------------------

// The character format over the first occurrence of part.
struct Look {
    bool bold, underline;
    double size;
    platform::ColorValue color;
};
// Works by selecting the text, so it moves the caret and selection of the box. Checks of the
// initial caret must come before the first call, and code that needs the caret somewhere must set
// it again afterwards.
Look lookOf(platform::RichTextBox& box, const QString& part)
{
    const int at = int(box.Text().indexOf(part));
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    EXPECT_GE(at, 0) << part.toStdString();
    box.setSelStart(at);
    box.setSelLength(int(part.size()));
    return {box.SelBold(), box.SelUnderline(), box.SelFontSize(), box.SelColor()};
}

TEST_F(Output, ResultViewOfTheDefaults)
{
    project();
    // A known text, so that it shows at the end if inserting pictures went through the clipboard
    // and replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("was vorher da war"));
    Form23* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {view->Command1, view->ComSave, view->Command2, view->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();
    platform::RichTextBox& box = *view->Rbox1;
    const QString text = box.Text();
    // U+FFFC is the placeholder a rich text document has in its plain text where an image stands,
    // so it can be searched for and counted like a letter.
    const QString picture(QChar(0xFFFC));
    // The pieces include their line breaks and tabs, so spacing is tested along with wording. The
    // figures belong together: the rafter is 6,403 m long, the strap angle atan(6,403 / 15) =
    // 23,1°, the force 3,25 / cos 23,12° = 3,534 kN, eta = 3,534 / 13,6 = 0,26 and the nails
    // trunc(3,534 / 1,019) + 1 = 4. A change to the default inputs moves several of them at once.
    for (const QString& part : {
             QStringLiteral("\n\nEingabedaten und Ergebnisse :\nWindrispenbänder nach DIN 1052 (2008)\n\n"
                            "Projekt :\tNeubau Meier\nPosition :\t12\tDachstuhl\nDatum :\t19.12.2026\n\n\n\n"
                            "Systemwerte :\nDachart = Satteldach\nHauslänge L = 15,000 m\n"),
             QStringLiteral("Drempelhöhe H,D = 0,000 m\nKeine Gauben vorhanden!\n\nNadelholz C24\n"
                            "rho,k = 350,00 kg/m³\nkmod = 0,80 [-]\n\n\nWindrispenband / Befestigung:\n"
                            "Ausführung mit einem Kreuz aus Windrispen je Dachseite\n\n"
                            "gew.: 1 x SIMPSON / Strong-Tie© Windrispenband 40 x 2,0 mm\n\n"
                            "Befestigung mit CNA Kammnägel 4,0 x 40\n"
                            "Je 2 Nägel zur konstruktiven Befestigung an jedem Sparren vorsehen.\n\n\n"
                            "Belastungsparameter:\nStaudruck q = 0,500 kN/m²\n"),
             QStringLiteral("cp,e (Sog) = 0,500 [-] (Giebel)\nSeitenlast qs,d = 0,000 kN/m"),
             QStringLiteral("\n\n\nNachweise nach DIN 1052 (2008):\n"
                            "Ausnutzung Windrispen linke Dachseite:  eta = 0,26 <= 1,00\n"
                            "Ausnutzung Windrispen rechte Dachseite:  eta = 0,26 <= 1,00\n"
                            "erf. Anzahl Nägel an Verankerung, linke Dachseite, n =  4 Stck.\n"
                            "erf. Anzahl Nägel an Verankerung, rechte Dachseite, n =  4 Stck.\n\n"
                            "Fd,li = 3,534 kN (Längskraft in Windrispe auf linker Dachseite)\n"),
             QStringLiteral("alpha,WR,1 = 23,1 ° (Neigung Windrispen linke Dachseite)  /  alpha,WR,2 = 23,1 °"),
             QStringLiteral("bis auf Pfette führen.\n\n\nKräfte am Fusspunkt:\n") + picture
                 + QStringLiteral("\nFxd (links) = "),
             QStringLiteral(" kN\n\n\nAusbildung des Fusspunktes:\n") + picture
                 + QStringLiteral("\nSIMPSON / Strong-Tie© Winkelverbinder Typ 105 mit Rippe\n"
                                  "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 170\nBolzen, d = 12 mm\n\n\n\n\n\n"),
         })
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n---\n" << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Bolzen, d = 12 mm\n\n\n\n\n\n")));
    EXPECT_EQ(text.count(picture), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("Gaube)")));
    // The view must open at the top of the report although the text was built down to its end.
    // This has to be read before lookOf moves the selection.
    EXPECT_EQ(box.SelStart(), 0);
    // The pictures pasted during the build leave the report editable.
    EXPECT_FALSE(box.Locked());

    const Look head = lookOf(box, QStringLiteral("Eingabedaten und Ergebnisse :"));
    EXPECT_TRUE(head.bold);
    EXPECT_FALSE(head.underline);
    EXPECT_EQ(head.size, 14);
    EXPECT_EQ(head.color, platform::ColorValue(0x800000)); // RGB(0, 0, 128)
    const Look program = lookOf(box, QStringLiteral("Windrispenbänder nach DIN 1052 (2008)"));
    EXPECT_TRUE(program.bold);
    EXPECT_EQ(program.size, 10);
    EXPECT_EQ(program.color, platform::ColorValue(0));
    EXPECT_TRUE(lookOf(box, QStringLiteral("Projekt :")).bold);
    const Look heading = lookOf(box, QStringLiteral("Systemwerte :"));
    EXPECT_TRUE(heading.bold && heading.underline);
    const Look body = lookOf(box, QStringLiteral("Dachart = Satteldach"));
    EXPECT_FALSE(body.bold || body.underline);
    EXPECT_EQ(body.size, 10);
    EXPECT_EQ(lookOf(box, QStringLiteral("gew.: 1 x")).size, 12);
    const Look check = lookOf(box, QStringLiteral("Ausnutzung Windrispen linke"));
    EXPECT_TRUE(check.bold && !check.underline);
    const Look force = lookOf(box, QStringLiteral("Fd,li = 3,534"));
    EXPECT_FALSE(force.bold);
    EXPECT_EQ(force.size, 8);
    // The blank line above the small lines is already in their 8 pt regular.
    box.setSelStart(int(box.Text().indexOf(QStringLiteral("\n\nFd,li = 3,534"))));
    box.setSelLength(1);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelFontSize(), 8);

    // The system picture goes in at the caret; the clipboard is left alone.
    box.setSelStart(0);
    // Adds a third picture to the two of the report. The caret was moved to the start just before,
    // because the format checks had left it further down.
    view->Command1->click();
    EXPECT_EQ(box.Text().count(picture), 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("was vorher da war"));

    QPointer<Form23> alive(view);
    view->ComEnde->click();
    // Closing may destroy the window at once or only empty its box and leave the rest to the event
    // loop, and both are accepted. The null test must come first, as the box cannot be reached
    // through a destroyed window.
    EXPECT_TRUE(alive.isNull() || alive->Rbox1->Text().isEmpty());
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The window is 15375 x 11145 twips; the box and the four buttons stand
// where its design has them.
TEST_F(Output, ResultViewBoxAndButtonsAtTheirPlaces)
{
    Form23* view = openView();
    ASSERT_NE(view, nullptr);
    // The positions are compared as exact doubles. That works because they are multiples of 15,
    // and at 96 dpi one pixel is 15 twips: 12720 twips are 848 whole pixels, with nothing lost in
    // converting back.
    const auto place = [](const QWidget* w) {
        return std::array<double, 4>{platform::twipsLeft(w), platform::twipsTop(w), platform::twipsWidth(w),
                                     platform::twipsHeight(w)};
    };
    EXPECT_EQ(place(view->Rbox1), (std::array<double, 4>{120, 120, 15135, 10455}));
    EXPECT_EQ(place(view->Command1), (std::array<double, 4>{12720, 10680, 735, 375}));
    EXPECT_EQ(place(view->ComSave), (std::array<double, 4>{13680, 10680, 375, 375}));
    EXPECT_EQ(place(view->Command2), (std::array<double, 4>{14280, 10680, 375, 375}));
    EXPECT_EQ(place(view->ComEnde), (std::array<double, 4>{14880, 10680, 375, 375}));
    view->ComEnde->click();
    settle();
}

// Needs no main window: it fills a model of its own and calls the report builder directly, which
// makes it the place to test input combinations the defaults do not reach.
TEST(ResultReport, MonoPitchAndTheOptionalPieces)
{
    Model m;
    m.in.RoofType = 1;
    m.in.DormerOption = 2;
    m.in.HalfKneeWall = true;
    m.in.StrapCount = 2;
    m.foot.FootPointVariant = 2;
    m.remarks.PreliminaryRemarkLines(1) = QStringLiteral("Vorab eins");
    m.remarks.PreliminaryRemarkLines(3) = QStringLiteral("Vorab drei");
    m.remarks.RemarkLines(1) = QStringLiteral("Letzte Bemerkung");
    m.remarks.RemarkLineCount = 1;
    // The report only prints results, so geometry and straps have to be computed first, in this
    // order.
    CheckGeometry(m);
    ComputeStraps(m);
    // Set after ComputeStraps, which would otherwise overwrite it. The value rounds to 1,00 but is
    // above the limit, so the line reads "1,00 > 1,00 !!!": the comparison uses the unrounded
    // number.
    m.res.EtaLeft = 1.004;
    platform::RichTextBox box;
    BuildResultReport(box, m, common::ProjectData(), reportPictures(m));
    const QString text = box.Text();
    // The single slope spans the full width, so the roof angle is atan(4 / 10) = 21,8°. The rafter
    // is then sqrt(10² + 4²) = 10,770 m long, which gives atan(10,770 / 15) = 35,7° for the
    // straps.
    for (const char* part : {
             "Datum :\t\n\nVorab eins\nVorab drei\n\n\nSystemwerte :\nDachart = Pultdach\nHauslänge L = 15,000 m\n"
             "Hausbreite B = 10,000 m\nFirsthöhe H = 4,000 m (ab Ok Traufe)\n",
             "Gaube vorhanden, Abstand b1 = 0,500 m, Höhe H1 = 2,000 m\n",
             "Ausführung mit einem Kreuz aus Windrispen\n\ngew.: 2 x SIMPSON / Strong-Tie© Windrispenband 40 x 2,0 mm "
             "nebeneinander\n",
             "cp,e (Sog) = 0,500 [-] (Gaube)\nDie Drempelhöhe wird zur Hälfte mit für die Windeinflussfläche angesetzt!\n"
             "Seitenlast qs,d",
             "Ausnutzung Windrispe:  eta = 1,00 > 1,00 !!!\nerf. Anzahl Nägel an Verankerung, n =  ",
             // Two straps side by side: 2 x 13,6 kN.
             "R1,d = 27,200 kN (aufnehmbare Längskraft der Windrispen)\nalpha,1 = 21,8 ° (Dachneigung)\n"
             "alpha,WR,1 = 35,7 ° (Neigung Windrispen)\n\nWindrispenband am Firstpunkt",
             "führen.\nUnterbrechungen der Windrispen im Bereich von Gauben sind ggfs. zusätzlich nachzuweisen bzw.\n"
             "durch ausreichende Ersatzmaßnahmen auszugleichen!\n\n",
             "\nFxd = ",
             "Sparrenpfettenanker Typ 170\n\nLetzte Bemerkung\n\n\n\n\n",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n---\n" << text.toStdString();
    // A roof with one slope has no left and right side to tell apart, and the bolt belongs to the
    // foot point of the default model, not to variant 2 chosen here.
    for (const char* absent : {"Breite B,li", "rechte", "(links)", "Bolzen", "je Dachseite", "Material = "})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(Output, ResultViewSaveAsRtf)
{
    project();
    Form23* view = openView();
    ASSERT_NE(view, nullptr);
    const QString base = file(QStringLiteral("bericht"));
    const QString path = base + QStringLiteral(".rtf");

    // Answers are queued before the call that asks for them. The handler is called directly rather
    // than by a click because its return value tells whether a file was saved.
    dialogs->cancelFile();
    EXPECT_FALSE(view->ComSave_Click());
    EXPECT_FALSE(QFile::exists(path));

    // A name is taken as typed: no ".rtf" is added.
    dialogs->answerFile(base);
    EXPECT_TRUE(view->ComSave_Click());
    EXPECT_TRUE(readAll(base).startsWith("{\\rtf1"));
    EXPECT_FALSE(QFile::exists(path));

    dialogs->answerFile(path);
    EXPECT_TRUE(view->ComSave_Click());
    const QByteArray rtf = readAll(path);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Eingabedaten und Ergebnisse :"));
    // Shows that the pictures are written into the file and not only the text.
    EXPECT_TRUE(rtf.contains("\\pict"));

    // "Nein" goes back to the save dialog, which is then cancelled.
    writeAll(path, "alt");
    // Two answers for one call: the refused overwrite asks for a name again, and the cancel ends
    // that second round. The old content must survive.
    dialogs->answerFile(path).cancelFile();
    messages.expect(QStringLiteral("bericht.rtf ist bereits vorhanden."), platform::vbNo);
    EXPECT_FALSE(view->ComSave_Click());
    EXPECT_EQ(readAll(path), QByteArray("alt"));
    dialogs->answerFile(path);
    messages.expect(QStringLiteral("bericht.rtf ist bereits vorhanden."), platform::vbYes);
    EXPECT_TRUE(view->ComSave_Click());
    EXPECT_TRUE(readAll(path).startsWith("{\\rtf1"));

    // A file that cannot be written is reported, not passed over.
    writeAll(file(QStringLiteral("kein_ordner")), "eine Datei");
    // The parent of this path is an ordinary file, so it cannot be opened for writing whatever
    // rights the test runs with.
    dialogs->answerFile(file(QStringLiteral("kein_ordner/bericht")));
    messages.expect(QStringLiteral("Die Datei konnte nicht gespeichert werden"));
    EXPECT_FALSE(view->ComSave_Click());
    view->ComEnde->click();
    settle();
}

// --- end to end -------------------------------------------------------------------

TEST_F(Output, SavedPatternTwoPrintsToPdfFromPageFive)
{
    project();
    // Switches to the second bracing pattern, with two crosses on each roof side. Its results
    // differ from those of the first pattern (eta 0,16 instead of 0,26), so the printed figures
    // show that the choice survived saving and loading.
    form->Option3[1]->setValue(true);
    common::PositionRemarks& r = state.model.remarks;
    for (int i = 1; i <= 20; ++i)
        r.RemarkLines(i) = QStringLiteral("Bemerkung %1").arg(i);
    r.RemarkLineCount = 20;
    const QString path = file(QStringLiteral("muster2"));
    dialogs->answerFile(path);
    // Here the extension is added to the typed name, unlike the RTF export, so the file has to be
    // looked for with ".bcl".
    form->mnuFSave_Click();
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".bcl")));
    form->mnuFNew_Click();
    closeProjectDialog();
    // The new document must be back at pattern 1; otherwise the 2 found after opening could be a
    // leftover rather than a value read from the file.
    ASSERT_EQ(state.model.in.BracingPattern, 1);
    // Opening asks about the current document first. "Nein" drops it, so the file dialog gets the
    // one answer queued for opening.
    messages.expect(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"), platform::vbNo);
    dialogs->answerFile(path + QStringLiteral(".bcl"));
    form->mnuFOpen_Click();
    ASSERT_EQ(state.model.in.BracingPattern, 2);
    ASSERT_EQ(state.model.remarks.RemarkLineCount, 20);

    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    state.suite.header.PrintFooter = common::Cell(true);
    Form6* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Check1[8]->Value(), 1);
    type(d->Textbox1, QStringLiteral("5"));
    const QString pdf = file(QStringLiteral("windrispen.pdf"));
    // The path is captured by value because the hook stays installed until TearDown, when this
    // local is gone.
    platform::setPrintSetupHook([pdf](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    d->Command1->click();
    settle();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    // Skips only the text checks. Saving, loading and creating the PDF have already been tested by
    // now.
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The tool ends each page with a form feed, so three of them mean three pages, numbered 5 to
    // 7.
    EXPECT_EQ(text.count(QChar('\f')), 3);
    // Pattern 2: design 3,25 kN, alpha,WR = atan(6,403 / 7,5) = 40,5°,
    // Fd = 1,625 / cos 40,49° = 2,137 kN, eta = 2,137 / 13,6 = 0,16,
    // n = trunc(2,137 / 1,019) + 1 = 3.
    for (const char* part : {"Seite 5", "Seite 6", "Seite 7", "Nachweis von Windrispenbändern nach DIN 1052(2008)",
                             "Ausnutzung Windrispen linke Dachseite: eta = 0,16 <= 1,00",
                             "erf. Anzahl Nägel an Verankerung, linke Dachseite, n = 3 Stck.",
                             "Ausführung mit zwei Kreuzen aus Windrispen je Dachseite", "Ausbildung des Fusspunktes:",
                             "Bemerkung 20", "Projekt : Neubau Meier"})
        // The text tool writes runs of blanks as one.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Seite 8")));
}

} // namespace
