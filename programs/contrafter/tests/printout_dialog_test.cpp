// The print dialog of the rafter printout: its options, the page numbers,
// the printer set-up, the order of the chapters and the page frame.
#include "ui_test_support.h"

#include "programs/contrafter/print/print_dialog.h"
#include "programs/contrafter/graphics/system_pictures.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QLineEdit>

#include <algorithm>
#include <QPushButton>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::settle;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Fixture for the tests that drive the print dialog from the main window. A test opens the dialog,
// usually points its target at a RecordingCanvas, answers the printer set-up through a hook and
// then reads back what was recorded. The form, the state and the message recorder it uses come
// from MainWindowTest.
class PrintRun : public MainWindowTest {
protected:
    // The header switches are written after the base set-up, so nothing done there can replace
    // them. Each test therefore starts with page numbers, system pictures, program name and footer
    // switched on, and changes just the switch it is about.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        common::PageHeaderSettings& h = state.suite.header;
        h.PrintPageNumbersByDefault = common::Cell(true);
        h.PrintSystemPicturesByDefault = common::Cell(true);
        h.PrintProgramName = true;
        h.PrintFooter = common::Cell(true);
    }
    // The set-up hook and the printer instance live outside the fixture and would carry over into
    // the next test. The empty function takes the hook away, which also matters because a hook may
    // hold a reference to a local of the test body.
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    // Goes through the main window's toolbar handler, so the form is disabled and registers the
    // dialog as it does for a user. The cast gives null when no dialog is open or another kind of
    // dialog is, hence the ASSERT_NE after the call.
    PrintDialog* openPrintDialog()
    {
        form->Toolbar1_ButtonClick(20);
        return dynamic_cast<PrintDialog*>(form->openDialog());
    }
    // Stands for a user who confirms the printer set-up unchanged: the choice is left as it came
    // in and true means go on. The hook stays in force for later runs until it is replaced or
    // TearDown removes it.
    static void acceptSetup()
    {
        platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    }
    // Collects the page numbers in the order they were recorded and joins each to its position, so
    // one list comparison checks text, place, order and count together. A number 5 printed at x
    // 175, y 6 becomes "Seite 5@175,6".
    static QStringList pageMarks(const platform::RecordingCanvas& page)
    {
        QStringList marks;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Seite ")))
                marks << p.text + QStringLiteral("@") + QString::number(p.p1.x()) + QStringLiteral(",") +
                             QString::number(p.p1.y());
        return marks;
    }
};

// A chapter that marks itself and, when asked, fills pages.
std::function<void(RafterPrintout&)> marker(QStringList& log, const QString& name, int newPages = 0)
{
    // The log is captured by reference and must outlive the run, while the name and the page count
    // are copied. The name goes into the log before anything is printed, so the log shows which
    // chapters were entered.
    return [&log, name, newPages](RafterPrintout& p) {
        log << name;
        p.StartPrintSection(215, false, 10);
        printAt(p.c, 20, p.LineY, name);
        // Each round closes the current page and opens a section on the next one, so a chapter
        // with newPages 1 is spread over two pages.
        for (int i = 0; i < newPages; ++i) {
            p.finishPage();
            p.StartPrintSection(215, false, 10);
        }
        // Moves the print position 10 below the last line, where the following chapter takes over.
        p.PrintY = p.LineY + 10;
    };
}

} // namespace

TEST_F(PrintRun, OptionsOpenByTheLoadsAndTheDefaults)
{
    struct Case {
        int additionalLoads;
        bool drift;
        bool picturesByDefault;
        bool extraEnabled;
    };
    // The rows cover no extra loads, additional loads alone, drift alone, and additional loads
    // with the pictures off by default. In the last row the second picture starts locked although
    // there are loads to show.
    const Case cases[] = {
        {0, false, true, false},
        {2, false, true, true},
        {0, true, true, true},
        {2, false, false, false},
    };
    for (const Case& k : cases) {
        form->model().in.AdditionalLoadCount = Int16(k.additionalLoads);
        form->model().in.SnowDriftOn = k.drift;
        state.suite.header.PrintSystemPicturesByDefault = common::Cell(k.picturesByDefault);
        // The model and the default are set before this call because the state of the boxes on
        // opening is what the first checks look at.
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        // The dialog reads the loads as the main window holds them.
        const bool extra = d->additionalLoadsExist();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("  Drucken "));
        EXPECT_FALSE(d->movable());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(d->Check2->isChecked(), k.picturesByDefault);
        // The second picture needs two things at once: something to show and the first picture
        // ticked. With two loads but pictures off by default it is therefore disabled and
        // unticked.
        EXPECT_EQ(d->Check1[0]->isEnabled(), extra && k.picturesByDefault) << k.additionalLoads << k.drift;
        EXPECT_EQ(d->Check1[0]->isChecked(), extra && k.picturesByDefault);
        EXPECT_TRUE(d->Check1[4]->isChecked());
        EXPECT_TRUE(d->Check1[2]->isChecked());
        EXPECT_FALSE(d->Check1[3]->isChecked());
        EXPECT_FALSE(d->Check1[1]->isChecked());
        // Clearing the system picture takes the second one with it; ticking
        // it again brings it back only when there is something to show.
        d->Check2->setChecked(false);
        EXPECT_FALSE(d->Check1[0]->isEnabled());
        EXPECT_FALSE(d->Check1[0]->isChecked());
        // The options have to follow the boxes, so a picture whose box was cleared by the dialog
        // itself must not be requested either.
        EXPECT_FALSE(d->options().PrintAdditionalLoadsGraphic);
        d->Check2->setChecked(true);
        // The default no longer counts here. In the row with two loads and the pictures off by
        // default, the box that opened locked is now enabled and ticked.
        EXPECT_EQ(d->Check1[0]->isEnabled(), extra);
        EXPECT_EQ(d->Check1[0]->isChecked(), extra);
        // The dialog has to be gone before the next round opens its own. settle() lets the closing
        // finish, and only then is the main window checked for being enabled again.
        d->Command2_Click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(PrintRun, StartPageBoxTakesFiveDigitsAndFollowsItsTick)
{
    // -1 is the stored form of True. Together with the default from SetUp it makes the page number
    // box open ticked.
    state.suite.print.PrintPageNumbers = -1;
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Check12->isChecked());
    EXPECT_EQ(d->Textbox1->value(), 1);
    EXPECT_TRUE(d->Textbox1->inputenabled());
    d->activateWindow();
    // Types as a user would: selecting the whole field first makes the new text replace the old
    // one, and commitEntry ends the entry so that the range check takes place.
    auto type = [d](const char* text) {
        d->Textbox1->field()->setFocus();
        d->Textbox1->field()->selectAll();
        platform::test::typeText(d->Textbox1->field(), QString::fromLatin1(text));
        d->Textbox1->commitEntry();
    };
    // The box takes five digits up to 99999; below 1 is refused.
    messages.expect(QStringLiteral("zwischen 1 und 99999"));
    // The refused entry leaves the earlier value in force, so the box goes back to 1 and does not
    // keep 0.
    type("0");
    EXPECT_EQ(d->Textbox1->value(), 1) << "a start page below 1 is refused";
    type("99999");
    EXPECT_EQ(d->Textbox1->value(), 99999);
    // The sixth character is not accepted, so 123456 ends as 12345. That number is within the
    // range and raises no message.
    type("123456");
    EXPECT_EQ(d->Textbox1->value(), 12345) << "at most five characters";
    // 40000 is above 32767, the largest signed 16-bit number, so this entry would be damaged if
    // the value passed through such a type.
    type("40000");
    EXPECT_EQ(d->Textbox1->value(), 40000);
    d->Check12->setChecked(false);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    d->Command2_Click();
    settle();

    // Page numbers off last time: the box opens cleared.
    state.suite.print.PrintPageNumbers = 0;
    // The default is still True from SetUp, so the cleared box comes from the stored 0 alone.
    d = openPrintDialog();
    EXPECT_FALSE(d->Check12->isChecked());
    d->Command2_Click();
    settle();
}

TEST_F(PrintRun, OnlyAFalseDefaultClearsPicturesAndPageNumbers)
{
    // A settings file may hold -1 in place of True: that is not False.
    struct Case {
        common::Cell setting;
        bool ticked;
    };
    // True and -1 tick the boxes. A number 0 and an empty cell count as False, just like False
    // itself.
    const Case cases[] = {
        {common::Cell(true), true},
        {common::Cell((long long)-1), true},
        {common::Cell(false), false},
        {common::Cell((long long)0), false},
        {common::Cell(), false},
    };
    // Page numbers also depend on the setting kept from the last run. Holding it at -1 leaves the
    // default as the one thing that varies between the rows.
    state.suite.print.PrintPageNumbers = -1;
    for (const Case& k : cases) {
        state.suite.header.PrintSystemPicturesByDefault = k.setting;
        state.suite.header.PrintPageNumbersByDefault = k.setting;
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Check2->isChecked(), k.ticked) << k.setting.num();
        EXPECT_EQ(d->Check12->isChecked(), k.ticked) << k.setting.num();
        EXPECT_EQ(d->Textbox1->inputenabled(), k.ticked);
        d->Command2_Click();
        settle();
    }
}

TEST_F(PrintRun, CancelledSetupPrintsNothingAndOkWorksAgain)
{
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    // The job is drawn on this canvas, which the test can inspect afterwards. The dialog keeps
    // just a pointer, so the canvas has to exist for as long as the dialog may print.
    d->target = &page;
    int shown = 0;
    // Returning false is the user's cancel. The counter shows that the set-up is really asked for
    // each time and that no earlier answer is reused.
    platform::setPrintSetupHook([&shown](platform::PrintSetupChoice&) {
        ++shown;
        return false;
    });
    d->Command1_Click();
    // After a cancel the caption has one leading space and none at the end, unlike the caption the
    // dialog opens with.
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Drucken"));
    EXPECT_TRUE(page.primitives().isEmpty());
    // An empty page is not enough: a cancelled set-up must not end a document either, or an empty
    // job would be sent.
    EXPECT_EQ(page.documentsEnded(), 0);
    EXPECT_EQ(form->openDialog(), d) << "the dialog stays open";
    d->Command1_Click();
    EXPECT_EQ(shown, 2) << "OK asks for the printer again";
    // Replaces the cancelling hook, so the third OK on the same dialog goes through and shows that
    // two cancelled attempts left it usable.
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    d->Command1_Click();
    settle();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(form->isEnabled()) << "the dialog closed after the job";
}

// A set-up naming no printer prints nothing: the message says so and the
// caption of the run stays, with OK and Abbruch there for another go.
TEST_F(PrintRun, NoPrinterKeepsTheRunsCaption)
{
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    // The set-up is confirmed, yet it leads nowhere: the file name is cleared so that no PDF is
    // written, and the printer name matches no installed printer. No recording canvas is given to
    // this dialog.
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.pdfFile.clear();
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    d->Command1_Click();
    // Zero pending means that the message announced before the click has appeared.
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_EQ(form->openDialog(), d) << "the dialog stays open";
    EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
}

TEST_F(PrintRun, SystemPicturesFollowTheMainWindowsValueDisplayAndZoom)
{
    // After "Werte aus" the printed pictures carry no dimensions or value
    // labels; the support numbers of the additional-load picture follow the
    // main window's text zoom.
    PrintDialog* d = openPrintDialog();
    ASSERT_NE(d, nullptr);
    const Model& m = form->model();
    // Reference pictures with the values shown and a zoom of 1. None of the cases below uses that
    // zoom, so a picture that follows it must differ from its reference.
    const QImage plain1 = systemPictureImage(m, 1, 1, 1);
    const QImage plain2 = systemPictureImage(m, 2, 1, 1);
    struct Case {
        int valuesOn;
        double zoom;
    };
    // The second zoom is two steps of 1.15, which makes 1.3225. It is paired with the values on,
    // so any difference from the reference in that case can come from the zoom alone.
    for (const Case& k : {Case{0, 0}, Case{1, 1.15 * 1.15}, Case{0, 1.15}}) {
        SCOPED_TRACE(k.valuesOn);
        SCOPED_TRACE(k.zoom);
        // The state changes while the dialog is already open, so the pictures have to be made from
        // the state at the time of the call.
        state.GraphicValuesOn = k.valuesOn;
        state.ZoomScale = k.zoom;
        EXPECT_EQ(d->systemPicture(1), systemPictureImage(m, 1, k.valuesOn, k.zoom));
        EXPECT_EQ(d->systemPicture(2), systemPictureImage(m, 2, k.valuesOn, k.zoom));
        EXPECT_NE(d->systemPicture(2), plain2);
        // The first picture ignores the zoom: with the values on it equals its reference even at
        // 1.3225. It differs just where the values are off.
        EXPECT_EQ(d->systemPicture(1) != plain1, k.valuesOn == 0);
    }
    d->Command2_Click();
    settle();
}

TEST_F(PrintRun, ChaptersRunInOrderWithNumberedPagesAndFooters)
{
    struct Case {
        bool uplift;
        bool notes;
        int remarks;
        QStringList order;
    };
    // The first row holds the four chapters that run without any condition being met, the second
    // adds the three that depend on the suction check, the notes box and the number of remarks.
    const QList<Case> cases = {
        {false, false, 0, {"system", "loads", "forces", "design"}},
        {true, true, 2, {"system", "loads", "forces", "design", "uplift", "notes", "remarks"}},
    };
    acceptSetup();
    for (const Case& k : cases) {
        form->model().in.UpliftCheckOn = k.uplift;
        // The main window holds the check; the chapter condition reads the model.
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        // Written again with the dialog open, so the run finds this value in the model whatever
        // opening the dialog did to it.
        form->model().in.UpliftCheckOn = k.uplift;
        form->model().remarks.RemarkLineCount = Int16(k.remarks);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        d->target = &page;
        QStringList log;
        d->chapters.system = marker(log, QStringLiteral("system"));
        d->chapters.loads = marker(log, QStringLiteral("loads"), 1);
        d->chapters.supportForces = marker(log, QStringLiteral("forces"));
        d->chapters.design = marker(log, QStringLiteral("design"));
        d->chapters.uplift = marker(log, QStringLiteral("uplift"));
        // The notes take a page of their own. Ending at 300, below the footer box that reaches
        // from 274 to 280, leaves no room, so the next chapter must begin another page.
        d->chapters.constructionNotes = [&log](RafterPrintout& p) {
            log << QStringLiteral("notes");
            p.finishPage();
            p.PrintPageFrame();
            p.PrintY = 300;
        };
        // Calls the real remarks chapter, because its own page break after the full notes page is
        // part of what is checked.
        d->chapters.remarks = [&log](RafterPrintout& p) {
            log << QStringLiteral("remarks");
            PrintRemarks(p);
        };
        d->Check1[1]->setChecked(k.notes);
        d->Check12->setChecked(true);
        // The numbering starts at 5, so page i carries 4 + i: the first page shows "Seite 5" and
        // the second "Seite 6".
        d->Textbox1->setValue(5);
        d->Command1_Click();
        settle();
        EXPECT_EQ(log, k.order);
        EXPECT_EQ(page.documentsEnded(), 1);
        // The canvas numbers its pages from 1 and stores the number with each primitive, so the
        // highest one found is the page count.
        int pages = 0;
        for (const platform::RecordedPrimitive& p : page.primitives())
            pages = std::max(pages, p.page);
        QStringList marks;
        int footers = 0;
        for (int i = 1; i <= pages; ++i)
            marks << QStringLiteral("Seite %1@175,6").arg(4 + i);
        EXPECT_EQ(pageMarks(page), marks);
        // A footer is recognised by its project text, and its count is compared with the pages.
        // The position text and the box are checked for their place wherever they occur.
        for (const platform::RecordedPrimitive& p : page.primitives()) {
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Projekt :  "))) {
                ++footers;
                EXPECT_EQ(p.p1, QPointF(25, 275));
                EXPECT_EQ(p.font.size, 8);
                EXPECT_TRUE(p.font.bold);
            }
            if (p.kind == Kind::Text && p.text.startsWith(QStringLiteral("Position :  "))) {
                EXPECT_EQ(p.p1, QPointF(155, 275));
            }
            if (p.kind == Kind::Box && p.p1.y() == 274) {
                EXPECT_EQ(p.p2, QPointF(195, 280));
            }
        }
        EXPECT_EQ(footers, pages) << "one footer on every page";
        EXPECT_NE(page.findText(QStringLiteral("Contira 4.1")), nullptr);
        if (k.notes) {
            // The remarks begin on the page after the notes page.
            const platform::RecordedPrimitive* uplift = page.findText(QStringLiteral("uplift"));
            ASSERT_NE(uplift, nullptr);
            // The notes take the page after the suction chapter and the remarks the one after
            // that: with suction on page 2 the job has 4 pages.
            EXPECT_EQ(pages, uplift->page + 2);
        }
        EXPECT_TRUE(form->isEnabled());
    }
}

// A suction switch holding a text leaves the run unable to tell whether the
// suction chapter belongs in it: the run ends before that chapter, without
// the later chapters and the last footer and without a message; the dialog
// keeps its run caption and "Druck stoppen" discards the pages printed so
// far. A number or a quoted number prints in full, the suction chapter only
// where the switch is True itself (-1): 1 or 2 set it for the calculation
// but are not True.
TEST_F(PrintRun, ASuctionSwitchHoldingATextEndsTheRunBeforeItsChapter)
{
    const struct {
        const char* what;
        common::Cell uplift;
        QStringList order; // empty: the run ended before the suction chapter
    } cases[] = {
        {"-1", common::Cell(-1), {"system", "loads", "forces", "design", "uplift", "remarks"}},
        {"\"-1\"", common::Cell(QStringLiteral("-1")), {"system", "loads", "forces", "design", "uplift", "remarks"}},
        {"2", common::Cell(2), {"system", "loads", "forces", "design", "remarks"}},
        {"\"1\"", common::Cell(QStringLiteral("1")), {"system", "loads", "forces", "design", "remarks"}},
        {"\"0\"", common::Cell(QStringLiteral("0")), {"system", "loads", "forces", "design", "remarks"}},
        {"ja", common::Cell(QStringLiteral("ja")), {}},
        {"\"#TRUE#\"", common::Cell(QStringLiteral("#TRUE#")), {}},
    };
    acceptSetup();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PrintDialog* d = openPrintDialog();
        ASSERT_NE(d, nullptr);
        // Set after opening, since the run reads the switch from the model when it comes to the
        // suction chapter.
        form->model().in.UpliftCheckOn = k.uplift;
        // One remark line makes the remarks chapter due, so its absence from the log proves that
        // the run stopped early.
        form->model().remarks.RemarkLineCount = 1;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        d->target = &page;
        QStringList log;
        d->chapters.system = marker(log, QStringLiteral("system"));
        d->chapters.loads = marker(log, QStringLiteral("loads"));
        d->chapters.supportForces = marker(log, QStringLiteral("forces"));
        d->chapters.design = marker(log, QStringLiteral("design"));
        d->chapters.uplift = marker(log, QStringLiteral("uplift"));
        d->chapters.remarks = marker(log, QStringLiteral("remarks"));
        // The notes chapter is not replaced by a marker here, so its box is cleared to keep it out
        // of the run.
        d->Check1[1]->setChecked(false);
        // True where the run reaches its regular end. An empty expected order marks the rows that
        // break off.
        const bool ends = !k.order.isEmpty();
        d->Command1_Click();
        settle();
        EXPECT_TRUE(messages.shown().isEmpty()) << "no message for either ending";
        if (ends) {
            EXPECT_EQ(log, k.order);
            EXPECT_EQ(page.documentsEnded(), 1);
            EXPECT_NE(page.findText(QStringLiteral("Projekt :  ")), nullptr);
            EXPECT_TRUE(form->isEnabled()) << "the dialog closed after the job";
            continue;
        }
        EXPECT_EQ(log, QStringList({"system", "loads", "forces", "design"}));
        // The document is neither ended nor discarded at this point; it stays open until the stop
        // button is pressed.
        EXPECT_EQ(page.documentsEnded(), 0);
        ASSERT_EQ(form->openDialog(), d) << "the dialog stays open";
        EXPECT_EQ(d->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d->Command1->isEnabled());
        EXPECT_TRUE(d->Command2->isEnabled());
        ASSERT_TRUE(d->Command3->isEnabled());
        // Stopping kills the document but does not close the dialog, which still takes Abbruch to
        // release the main window.
        d->Command3->click();
        EXPECT_EQ(page.documentsKilled(), 1);
        d->Command2->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

// The logo stands in the header only when its switch holds True; any other
// value leaves it out and the header texts at x 24.
TEST(PrintoutFrame, LogoOnlyWhenItsSwitchHoldsTrue)
{
    // The image is 10 by 10 pixels but is expected in a square of 15 by 15, from (23, 6) to (38,
    // 21), so the frame sets the size and not the picture.
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const struct {
        common::Cell value;
        bool shown;
    } cases[] = {{common::Cell(true), true},
                 {common::Cell::int16(-1), true},
                 {common::Cell::int16(1), false},
                 {common::Cell::int16(2), false},
                 {common::Cell(false), false},
                 {common::Cell(), false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value.num());
        // A fresh state for each row, so no header setting is carried over from the row before.
        ContrafterState st;
        common::PageHeaderSettings& h = st.suite.header;
        h.HeaderTemplateIndex = 1;
        h.PrintProgramName = true;
        h.HeaderLine1 = common::Cell(QStringLiteral("Kopf eins"));
        h.HeaderLine1FontName = common::Cell(QStringLiteral("Arial"));
        h.PrintLogo = k.value;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        RafterPrintout p(page, st, logo);
        p.PrintPageFrame();
        int pictures = 0;
        for (const platform::RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Picture) {
                ++pictures;
                EXPECT_EQ(r.p1, QPointF(23, 6));
                EXPECT_EQ(r.p2, QPointF(38, 21));
            }
        EXPECT_EQ(pictures, k.shown ? 1 : 0);
        // With the logo the texts begin at 40, 2 to the right of its edge at 38. Without it they
        // move left to 24 and leave no gap.
        const double x = k.shown ? 40 : 24;
        ASSERT_NE(page.findText(QStringLiteral("Contira 4.1")), nullptr);
        EXPECT_EQ(page.findText(QStringLiteral("Contira 4.1"))->p1, QPointF(x, 6));
        ASSERT_NE(page.findText(QStringLiteral("Kopf eins")), nullptr);
        EXPECT_EQ(page.findText(QStringLiteral("Kopf eins"))->p1, QPointF(x, 12));
    }
}
