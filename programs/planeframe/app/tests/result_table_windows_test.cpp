/*
 * Opens the result table windows Form16, Form20 and Form14 over a small model and checks their
 * texts, buttons, drawn legend, printing, export and closing. The fixture holds the model, the
 * settings and the sums, and its links turn the windows' callbacks into counters and lists that
 * the tests read afterwards. Result values a test needs are written into the model before open(),
 * as the window formats them while it fills its list. A window is made with new and ended by
 * unload() or by its own button, with settle() after it where the test needs it gone.
 */
#include "programs/planeframe/app/result_table_windows.h"
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/graphics/result_table_rows.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace planeframe::test {
namespace {

// 2 load cases and 3 combinations; nodes 3 and 7 held, 7 turned.
struct ResultWindows : ::testing::Test {
    Model m;
    common::SuiteSettings settings;
    // Handed to the windows by address through links(), so a value written here is what the window
    // reads the next time it asks.
    Array<float, 3> sums;
    QWidget opener;
    // Node and bar numbers in the order in which the windows asked to have them marked; back() is
    // the latest.
    std::vector<double> marked, barsMarked;
    int printSettingsShown = 0;
    int thumbnailsClosed = 0;

    void SetUp() override
    {
        // The expected texts have a decimal comma, so the separator is fixed here and does not
        // depend on the machine's locale.
        platform::Context::instance().setDecimalSeparator(QChar(','));
        m.resetToEmptyPosition();
        m.NodeCount = Cell(8);
        m.BarCount = Cell(3);
        m.LoadCaseCount = 2;
        m.LoadCaseName(1) = QStringLiteral("G");
        m.LoadCaseName(2) = QStringLiteral("S");
        // The counts are set first, because the call gets nothing but the model to take its sizes
        // from.
        AllocateResultArrays(m);
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 8});
        for (int n = 1; n <= 8; ++n)
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, n) = Cell(1);
        // 1 is free and 0 is held. Node 3 is held in direction 2 and node 7 in direction 1, which
        // is enough to give each of them a row among the support reactions.
        m.NodeFreedom(2, 3) = Cell(0);
        m.NodeFreedom(1, 7) = Cell(0);
        m.SupportRotation(7) = 30;
        mode(3, 3);
        sums.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
        opener.show();
    }

    // The names are built from the mode and the counts, so they are rebuilt with each change. Mode
    // 3 with 3 combinations gives 7 sets: slots 1 and 2 are the load cases, 3 to 5 the
    // combinations, 6 and 7 the envelopes.
    void mode(int calculationMode, int lfk)
    {
        m.CalculationMode = Int16(calculationMode);
        m.LfkCount = Int16(lfk);
        BuildResultSetNames(m);
    }

    // The callbacks capture the fixture, so a window must not outlive the test that opened it.
    ResultWindowLinks links()
    {
        ResultWindowLinks l;
        l.opener = &opener;
        l.markNode = [this](double n) { marked.push_back(n); };
        l.markBar = [this](double b) { barsMarked.push_back(b); };
        l.showPrintSettings = [this] { ++printSettingsShown; };
        l.closeThumbnail = [this] { ++thumbnailsClosed; };
        l.sums = [this] { return &sums; };
        return l;
    }

    // Returns a plain pointer that nobody here deletes: the window goes away through its own
    // closing, and the pointer must not be used after that. settle() lets the opening finish
    // before the test looks at the window.
    template <class W>
    W* open()
    {
        auto* w = new W(m, settings, links());
        w->showModeless(&opener);
        platform::test::settle();
        return w;
    }
};

TEST_F(ResultWindows, SupportReactionsListSumsAndMarks)
{
    m.SupportReactions(1, 2, 3) = -12.3456f;
    // The first index 2 stands for the support forces, the 1 for the x direction and the 5 for the
    // slot, which is entry 4 of the list.
    sums(2, 1, 5) = 1.5f;
    auto* f = open<Form16>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Auflagerreaktionen"));
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(f->topmost());
    ASSERT_EQ(f->LFListe->ListCount(), 7);
    EXPECT_EQ(f->LFListe->List(5), QStringLiteral("min-Werte aus LFK (gamma-fach)"));
    // Opening marks the lowest held node.
    EXPECT_EQ(marked, (std::vector<double>{3}));
    // Only held nodes get a row, so 2 of the 8 nodes are listed. Rows count from 1, and -12.3456
    // is rounded to three decimals.
    ASSERT_EQ(f->ListView1->itemCount(), 2);
    EXPECT_EQ(f->ListView1->itemText(1), QStringLiteral("3"));
    EXPECT_EQ(f->ListView1->subItem(1, 2), QStringLiteral("-12,346"));
    EXPECT_EQ(f->ListView1->subItem(1, 1), QStringLiteral("0,000"));
    EXPECT_EQ(f->ListView1->itemText(2), QStringLiteral("7 (gedreht, lokal)"));
    // The click passes a row and the mark passes a node: row 2 has to come out as node 7.
    f->ListView1_ItemClick(2);
    EXPECT_EQ(marked.back(), 7);

    struct Case {
        int entry;
        const char* line0;
    };
    // List entries count from 0 and slots from 1, so entry 4 shows slot 5 with its 1.5. Entries 5
    // and 6 are the envelopes, which show dashes instead of a sum. Entry 0 comes last to prove
    // that a number replaces the dashes again.
    for (const Case& k : {Case{4, "Summe Lagerkräfte x-Richtung (global) = 1,500 kN"},
                          Case{5, "Summe Lagerkräfte x-Richtung (global) = ---"},
                          Case{6, "Summe Lagerkräfte x-Richtung (global) = ---"},
                          Case{0, "Summe Lagerkräfte x-Richtung (global) = 0,000 kN"}}) {
        f->LFListe->setListIndex(k.entry);
        EXPECT_EQ(f->ShownResultSlot, k.entry + 1);
        EXPECT_EQ(f->Label2[0]->text(), QString::fromUtf8(k.line0)) << k.entry;
    }
    f->LFListe->setListIndex(6);
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("Summe Lasten z-Richtung (global) = ---"));
    f->unload();
}

// A sum that cannot be read leaves its label as it was.
TEST_F(ResultWindows, UnreadableSumsLeaveTheLabels)
{
    ResultWindowLinks none = links();
    // The link is set but returns null, which is the case of sums that cannot be read.
    none.sums = [] { return static_cast<const Array<float, 3>*>(nullptr); };
    auto* g = new Form16(m, settings, none);
    g->showModeless(&opener);
    platform::test::settle();
    // The text is a marker: filling the table again would overwrite it if the label were touched.
    g->Label2[0]->setText(QStringLiteral("wie zuvor"));
    g->ShowSupportReactions();
    EXPECT_EQ(g->Label2[0]->text(), QStringLiteral("wie zuvor"));
    g->unload();
}

// The columns keep their widths of 1300 and 1500 twips, the turned
// support's "7 (gedreht, lokal)" included.
TEST_F(ResultWindows, SupportColumnsKeepTheirWidths)
{
    auto* f = open<Form16>();
    platform::ListView& v = *f->ListView1;
    ASSERT_EQ(v.itemText(2), QStringLiteral("7 (gedreht, lokal)"));
    const int widths[] = {1300, 1500, 1500, 1500};
    // Columns count from 0 here, and column 0 is the one that holds the long node text.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(v.columnWidth(c), platform::twipsToPixels(widths[c])) << c;
    f->unload();
}

// The separator above the direction legend: grey on the pixel row of y 4550,
// white on the two rows from y 4560 (15 twips a pixel, the legend at 4500).
TEST_F(ResultWindows, SeparatorIsGreyAboveTwoWhiteRows)
{
    auto* f = open<Form16>();
    auto* legend = f->findChild<QWidget*>(QStringLiteral("DirectionLegend"));
    ASSERT_TRUE(legend);
    const QImage img = legend->grab().toImage();
    // A column crossed by the line. In rows, (4550 - 4500) / 15 = 3.3 falls in row 3 and (4560 -
    // 4500) / 15 = 4 starts the white pair of rows 4 and 5. Rows 2 and 6 are checked too, so that
    // a thicker line fails.
    const int x = 100;
    EXPECT_EQ(QColor(img.pixel(x, 3)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(img.pixel(x, 4)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(x, 5)), QColor(Qt::white));
    EXPECT_NE(QColor(img.pixel(x, 2)), QColor(128, 128, 128));
    EXPECT_NE(QColor(img.pixel(x, 6)), QColor(Qt::white));
    f->unload();
}

// The M arc is the circle of 375 twips at (3480, 4800) less what the square
// from (3600, 4920) covers. Centre (3667.5, 4987.5), radius 187.5: the top
// edge cuts it at x 3667.5 + sqrt(187.5² - 67.5²) = 3842.4, the left edge at
// y 5162.4, so the arc runs anticlockwise from asin(67.5 / 187.5) = 21.1°
// (at the head, 3840/4920) to 270° - 21.1° = 248.9°. In pixels of the
// legend: centre (244.5, 32.5), radius 12.5.
TEST_F(ResultWindows, MomentArcEndsWhereTheSquareCutsTheCircle)
{
    auto* f = open<Form16>();
    auto* legend = f->findChild<QWidget*>(QStringLiteral("DirectionLegend"));
    ASSERT_TRUE(legend);
    const QImage img = legend->grab().toImage();
    // Looks for a mostly red pixel in the 3 by 3 block around a point of the circle, which allows
    // for rounding and smoothed edges. Image rows grow downwards, so the sine is subtracted: 90°
    // gives x 245, y 20.
    const auto redNear = [&](double degrees) {
        const double a = degrees * M_PI / 180.0;
        const int x = int(std::lround(244.5 + 12.5 * std::cos(a)));
        const int y = int(std::lround(32.5 - 12.5 * std::sin(a)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c(img.pixel(x + dx, y + dy));
                if (c.red() > 128 && c.green() < 128 && c.blue() < 128)
                    return true;
            }
        return false;
    };
    // The angles keep at least 13° from the ends at 21.1° and 248.9°. At radius 12.5 that is
    // nearly 3 pixels, more than the one pixel of slack in redNear, so the end of the arc cannot
    // be taken for a hit in the gap.
    for (const double onArc : {90.0, 180.0, 235.0})
        EXPECT_TRUE(redNear(onArc)) << onArc;
    for (const double inGap : {5.0, 262.0})
        EXPECT_FALSE(redNear(inGap)) << inGap;
    f->unload();
}

TEST_F(ResultWindows, EnvelopesOfModeTwoHaveNoSums)
{
    // Mode 2 with combinations on file: the envelopes are slots 3 and 4.
    mode(2, 3);
    // Slots 1 and 2 are still the load cases, so the envelopes follow directly at 3, a slot that
    // holds a combination in mode 3. Slot 2 is the counterpart: its sum is zero and is written as
    // a number, not as dashes.
    EXPECT_EQ(SupportSumLines(m, &sums, 3)[0], QStringLiteral("Summe Lagerkräfte x-Richtung (global) = ---"));
    EXPECT_EQ(SupportSumLines(m, &sums, 4)[2], QStringLiteral("Summe Lasten x-Richtung (global) = ---"));
    EXPECT_EQ(SupportSumLines(m, &sums, 2)[2], QStringLiteral("Summe Lasten x-Richtung (global) = 0,000 kN"));
}

TEST_F(ResultWindows, ZurueckShrinksOnceAndGivesTheOpenerBack)
{
    auto* f = open<Form16>();
    ASSERT_EQ(std::lround(platform::twipsHeight(f)), 11085);
    const QPointer<Form16> alive(f);
    // A second press arrives while the window shrinks.
    QTimer::singleShot(0, f->ComEnde, [f] { f->ComEnde->click(); });
    f->ComEnde->click();
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_EQ(thumbnailsClosed, 1);
    // The window may already be deleted when the click returns, and its steps can be read only
    // while it exists.
    if (alive) {
        // From 11085 twips in steps of 600: floor(11085 / 600) + 1 passes.
        const std::vector<std::pair<int, int>> steps = platform::lastShrinkSteps(*f);
        // 18 steps of 600 take 10800 off 11085, so the last pass starts from 285. The assertion
        // also keeps front() and back() off an empty list.
        ASSERT_EQ(steps.size(), 19u);
        EXPECT_EQ(steps.front(), std::make_pair(11085, 5375));
        EXPECT_EQ(steps.back(), std::make_pair(285, 0));
    }
    // A late second closing would show up here as a count of 2.
    platform::test::settle();
    EXPECT_FALSE(alive);
    EXPECT_EQ(thumbnailsClosed, 1);
}

// An unload that is not through "Zurück" leaves the thumbnail open.
TEST_F(ResultWindows, OtherUnloadsLeaveTheThumbnail)
{
    for (bool deformations : {false, true}) {
        thumbnailsClosed = 0;
        // The cast gives both arms of the conditional the common type platform::Form*, without
        // which it would not compile.
        platform::Form* f = deformations ? static_cast<platform::Form*>(open<Form20>()) : open<Form16>();
        f->unload();
        EXPECT_EQ(thumbnailsClosed, 0) << deformations;
    }
}

TEST_F(ResultWindows, NodeDeformationsFormatsPrintJobAndExport)
{
    // The indices are slot, component and node. The first two components are shown with four
    // decimals, the third with six: 1.23456 reads 1,2346 and 0.0012346 reads 0,001235.
    m.NodeDeformations(1, 1, 2) = 1.23456;
    m.NodeDeformations(1, 3, 2) = 0.0012346;
    m.NodeDeformations(2, 2, 8) = -0.5;
    auto* f = open<Form20>();
    EXPECT_EQ(marked, (std::vector<double>{1}));
    ASSERT_EQ(f->ListView1->itemCount(), 8);
    EXPECT_EQ(f->ListView1->subItem(2, 1), QStringLiteral("1,2346"));
    EXPECT_EQ(f->ListView1->subItem(2, 3), QStringLiteral("0,001235"));
    f->ListView1_ItemClick(8);
    EXPECT_EQ(marked.back(), 8);
    f->LFListe->setListIndex(1);
    EXPECT_EQ(f->ListView1->subItem(8, 2), QStringLiteral("-0,5000"));
    // The button only leaves a job number in the settings and calls the link; the counter stands
    // in for the print settings window.
    f->ComDruck_Click();
    EXPECT_EQ(settings.print.PendingPrintJob, 6);
    EXPECT_EQ(printSettingsShown, 1);

    for (QPushButton* b : {f->ComDruck, f->ComExport, f->ComEnde})
        EXPECT_TRUE(ownPointer(b)) << b->toolTip().toStdString();
    // Has to exist before the export is pressed, as it takes the place of the spreadsheet program
    // and collects the saved files.
    platform::test::FakeSpreadsheetApplication app;
    f->ComExport_Click();
    EXPECT_TRUE(ownPointer(f->ComExport));
    ASSERT_EQ(app.files().size(), 1);
    const platform::test::XlsxFile x(app.files()[0]);
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("Knotenverformungen aus LF 2: S"));
    // Node 8 is in row 10, below two heading rows, and its second component in column 3 after the
    // node number. The cell holds the plain number with a point, not the formatted -0,5000 of the
    // list.
    EXPECT_EQ(x.cell(1, 10, 3).value, QStringLiteral("-0.5"));
    f->unload();
}

// Opened from the main window's menu, with no output choice to disable.
TEST_F(ResultWindows, NodeDeformationsOpenCentredOnTheWindowThatShowedThem)
{
    QWidget main;
    main.setGeometry(40, 50, 900, 700);
    main.show();
    ResultWindowLinks l = links();
    // With a null opener, the window passed to showModeless is the only one that the position can
    // be taken from.
    l.opener = nullptr;
    auto* f = new Form20(m, settings, l);
    f->showModeless(&main);
    platform::test::settle();
    const QPoint offset = f->frameGeometry().center() - main.frameGeometry().center();
    // Within the width of the window frame.
    EXPECT_LE(offset.manhattanLength(), 6) << offset.x() << ", " << offset.y();
    f->unload();
}

TEST_F(ResultWindows, TheLoadCaseListFollowsTheKeys)
{
    // Both values belong to slot 2 alone, so they can appear only if the key press fills the table
    // again and does not merely move the selection.
    m.NodeDeformations(2, 2, 8) = -0.5;
    m.NodeDeformations(2, 2, 4) = 0.25;
    auto* f = open<Form20>();
    ASSERT_EQ(f->LFListe->ListIndex(), 0);
    EXPECT_EQ(f->ListView1->subItem(8, 2), QStringLiteral("0,0000"));
    platform::test::pressKey(f->LFListe, Qt::Key_Down);
    EXPECT_EQ(f->LFListe->ListIndex(), 1);
    EXPECT_EQ(f->ShownResultSlot, 2);
    EXPECT_EQ(f->ListView1->subItem(8, 2), QStringLiteral("-0,5000"));
    EXPECT_EQ(f->ListView1->subItem(4, 2), QStringLiteral("0,2500"));
    f->unload();
}

TEST_F(ResultWindows, CancelledPrinterSetupPrintsAllTheSame)
{
    auto* f = open<Form20>();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    // Printing goes to the recording page instead of a printer, so page has to live as long as the
    // window may print.
    f->target = &page;
    int ended = 0;
    // The hook's false is the cancelled setup. The page is cleared in each round so that the
    // drawing of the first cannot satisfy the second, while the count of ended documents runs on
    // from 1 to 2.
    for (bool ok : {false, true}) {
        platform::setPrintSetupHook([ok](platform::PrintSetupChoice&) { return ok; });
        page.forget();
        f->Druck();
        EXPECT_EQ(page.documentsEnded(), ++ended);
        EXPECT_FALSE(page.primitives().isEmpty());
    }
    // The hook is set through a free function and not on the window, so it would stay in force for
    // later tests.
    platform::setPrintSetupHook({});
    f->unload();
}

TEST_F(ResultWindows, MaxMinForcesRowsBarsAndPrintQuestion)
{
    // The indices are row, column and bar. Column 2 appears as sub-item 3, and column 5 as
    // sub-item 6, the number of the combination, where a zero is shown as dashes.
    m.BarExtremeTable(3, 2, 1) = 4.5f;
    m.BarExtremeTable(1, 5, 1) = 2;
    auto* f = open<Form14>();
    for (QPushButton* b : f->findChildren<QPushButton*>())
        EXPECT_TRUE(ownPointer(b)) << b->toolTip().toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  min / max Werte der Stabschnittgrößen aus Lastkollektiven"));
    EXPECT_EQ(f->ListView1->headerItem()->text(6), QStringLiteral("aus LFK Nummer"));
    ASSERT_EQ(f->ListView1->itemCount(), 6);
    EXPECT_EQ(f->ListView1->subItem(1, 1), QStringLiteral("max.M"));
    EXPECT_EQ(f->ListView1->subItem(6, 1), QStringLiteral("min.N"));
    EXPECT_EQ(f->ListView1->subItem(1, 6), QStringLiteral("2"));
    EXPECT_EQ(f->ListView1->subItem(2, 6), QStringLiteral("---"));
    EXPECT_EQ(f->ListView1->subItem(3, 3), QStringLiteral("4,500"));
    EXPECT_TRUE(f->ComVor->isEnabled());
    EXPECT_EQ(barsMarked, (std::vector<double>{1}));
    // Two steps lead from bar 1 to bar 3, the last one, where forward is switched off.
    f->ComVor_Click();
    f->ComVor_Click();
    EXPECT_EQ(f->CurrentBar, 3);
    EXPECT_FALSE(f->ComVor->isEnabled());
    EXPECT_EQ(barsMarked.back(), 3);
    // Entry 0 selects bar 1. The step forward below then makes bar 2 the current one, which the
    // first print request has to carry.
    f->List1->setListIndex(0);
    EXPECT_FALSE(f->ComBack->isEnabled());
    f->ComVor_Click();

    platform::test::ScriptedMessages msgs;
    // The same question is expected twice and answered in this order: No prints the current bar as
    // job 2, Yes prints all bars as job 3.
    msgs.expectExactly(QStringLiteral("Werte für alle Stäbe drucken ?"), QStringLiteral("Achtung"), platform::vbNo);
    msgs.expectExactly(QStringLiteral("Werte für alle Stäbe drucken ?"), QStringLiteral("Achtung"), platform::vbYes);
    f->Comm2_Click(0);
    EXPECT_EQ(settings.print.PendingPrintJob, 2);
    EXPECT_EQ(settings.print.PrintBarNumber, 2);
    // Moves on to bar 3. The bar number in the settings still has to read 2 afterwards, since a
    // request for all bars does not write it.
    f->ComVor_Click();
    f->Comm2_Click(0);
    EXPECT_EQ(settings.print.PendingPrintJob, 3);
    EXPECT_EQ(settings.print.PrintBarNumber, 2);
    EXPECT_EQ(printSettingsShown, 2);
    EXPECT_EQ(msgs.shown()[0].style, platform::vbYesNo | platform::vbExclamation);

    // Closing gives the single-bar window back.
    EXPECT_FALSE(opener.isEnabled());
    // Argument 1 of the same handler closes the window where 0 prints. The guarded pointer turns
    // null on deletion, so it can be tested after f has become invalid.
    const QPointer<Form14> alive(f);
    f->Comm2_Click(1);
    platform::test::settle();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(ResultWindows, ExtremizationCaptionAndNoCombinationColumn)
{
    // Every mode but the combinations' reads as the extremization, also one
    // of no known number that a file brought.
    for (int calculationMode : {2, 7}) {
        mode(calculationMode, 0);
        // The table holds a 2 here as well, yet dashes are expected: the mode decides whether the
        // column is filled, not the value.
        m.BarExtremeTable(1, 5, 1) = 2;
        auto* f = open<Form14>();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("  min / max Werte der Stabschnittgrößen aus Extremierung"))
            << calculationMode;
        EXPECT_EQ(f->ListView1->headerItem()->text(6), QStringLiteral("---")) << calculationMode;
        EXPECT_EQ(f->ListView1->subItem(1, 6), QStringLiteral("---")) << calculationMode;
        f->unload();
        // Lets the closed window go before the next round opens another one on the same opener.
        platform::test::settle();
    }
}

} // namespace
} // namespace planeframe::test

namespace planeframe::test {
namespace {

TEST_F(ResultWindows, BarButtonsAtTheEnds)
{
    struct Case {
        int bars;
        const char* clicks; // '<' and '>' in order
        int bar;
        bool back, forward;
    };
    // Opening switches forward off when there is just one bar but leaves back on; back goes off
    // once a step ends at bar 1. With 3 bars, ">><" runs 1, 2, 3, 2 and leaves both buttons on.
    const Case cases[] = {
        {1, "", 1, true, false},  {1, "<", 1, false, false}, {3, "<", 1, false, true},
        {3, ">>", 3, true, false}, {3, ">><", 2, true, true}, {3, ">><<", 1, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clicks);
        // Set before the window opens. 1 and 3 both stay within the arrays, which SetUp allocated
        // for 3 bars.
        m.BarCount = Cell(k.bars);
        auto* f = open<Form14>();
        // The handlers are called directly, so a step is carried out whatever the state of its
        // button; click() does nothing on a disabled one.
        for (const char* c = k.clicks; *c; ++c)
            *c == '<' ? f->ComBack_Click() : f->ComVor_Click();
        EXPECT_EQ(f->CurrentBar, k.bar);
        EXPECT_EQ(f->ComBack->isEnabled(), k.back);
        EXPECT_EQ(f->ComVor->isEnabled(), k.forward);
        EXPECT_EQ(f->ListView1->itemText(1), QString::number(k.bar));
        f->unload();
        platform::test::settle();
    }
}

} // namespace
} // namespace planeframe::test
