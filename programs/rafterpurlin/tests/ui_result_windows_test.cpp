// The canvas of the main window, the force-graphics window and the results list.
#include "ui_test_support.h"

#include "programs/rafterpurlin/graphics/force_graphics_window.h"
#include "programs/rafterpurlin/graphics/results_list_window.h"

#include "common/testing/button_pictures.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/tool_pictures.h"
#include "families/roof/ui/uplift_results_window.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::openWindow;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;

namespace {

// The main window's canvas and the one in the force-graphics window refuse a further zoom with
// this same text, each time under the caption "Hinweis". The tests match it exactly, so a new
// wording in either window must be carried over here.
const QString kMaxZoom = QStringLiteral("Maximale Vergrößerung erreicht !");

// Adds two openers for the result windows to the main-window fixture, and a TearDown for the print
// state. The print set-up hook and the printer belong to the whole process, so what one test
// leaves in them would otherwise reach the next.
class Windows : public MainWindowTest {
protected:
    void TearDown() override
    {
        // Some of the hooks below hold references to locals of their test, which are gone by now.
        // The hook is therefore emptied first, before the base class takes the window down.
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    // Opens the window the way a user does, through its toolbar slot. The cast yields null when no
    // window came up or one of another type, which is why the tests assert the result before using
    // it.
    ForceGraphicsWindow* openForceGraphics()
    {
        form->Toolbar1_ButtonClick(16);
        return dynamic_cast<ForceGraphicsWindow*>(form->forceGraphicsWindow());
    }
    // The list is reached as the main window's open dialog, because it disables the main window
    // until it is closed. The force graphics stand beside an enabled main window and have an
    // accessor of their own.
    ResultsListWindow* openResultsList()
    {
        form->Toolbar1_ButtonClick(18);
        return dynamic_cast<ResultsListWindow*>(form->openDialog());
    }
};

} // namespace

TEST_F(Windows, CanvasZoomsSevenStepsThenRefusesWithTheMessage)
{
    // Zooming needs a drawn graphic: with GraphicDrawn at 0 a click zooms nothing, and the scroll
    // ranges below would fail for a reason that has nothing to do with zooming.
    ASSERT_EQ(form->state().GraphicDrawn, 1);
    for (int n = 1; n <= 7; ++n)
        form->Picture1_Click();
    // At the design size: 14775 · (1,15⁷ − 1) and 4455 · (1,15⁷ − 1).
    EXPECT_EQ(form->HScroll1->Max(), 24527);
    EXPECT_EQ(form->VScroll1->Max(), 7395);
    EXPECT_NEAR(form->state().ZoomScale, std::pow(1.15, 7), 1e-5);
    // The width after the seventh step is the reference for the refused clicks. Each of them must
    // bring the message again, so the expectation is set anew in each round.
    const double width = form->Picture1->Width();
    for (int n = 0; n < 2; ++n) {
        messages.expectExactly(kMaxZoom, QStringLiteral("Hinweis"));
        form->Picture1_Click();
    }
    EXPECT_EQ(form->Picture1->Width(), width);
    form->HScroll1->setValue(300);
    form->VScroll1->setValue(150);
    // The scroll bars hold the distance scrolled, and the picture moves the other way by the same
    // amount.
    EXPECT_EQ(form->Picture1->Left(), -300);
    EXPECT_EQ(form->Picture1->Top(), -150);

    // Slot 32 resets the zoom; the frame's own clicks zoom five times and a
    // refused one still counts.
    form->Toolbar1_ButtonClick(32);
    EXPECT_EQ(form->ZoomSteps, 0);
    EXPECT_EQ(form->Picture1->Width(), form->Picture2->Width());
    for (int n = 1; n <= 6; ++n)
        form->Picture2_Click();
    EXPECT_EQ(form->ZoomSteps, 6);
    EXPECT_NEAR(form->state().ZoomScale, std::pow(1.15, 5), 1e-5);
    // The frame's sixth click was refused but counted, so only one step is left below the canvas
    // limit of seven. This click takes it, from 1.15⁵ = 2.011 to 1.15⁶ = 2.313, and the next is
    // refused although the scale never came to 1.15⁷ = 2.660.
    form->Picture1_Click();
    EXPECT_NEAR(form->state().ZoomScale, std::pow(1.15, 6), 1e-5);
    messages.expectExactly(kMaxZoom, QStringLiteral("Hinweis"));
    form->Picture1_Click();
}

TEST_F(Windows, CanvasClickBeforeAnyGraphicOnlyEmptiesTheStatusPanel)
{
    form->state().GraphicDrawn = 0;
    // A text has to stand in the panel first; an empty panel would pass the last check even if the
    // click never touched it.
    form->statusBar()->setPanelText(2, QStringLiteral("alt"));
    form->Picture1_Click();
    EXPECT_EQ(form->ZoomSteps, 0);
    EXPECT_TRUE(form->statusBar()->panelText(2).isEmpty());
}

// There is nothing to assert here: the test passes when destroying the window and the events
// handled afterwards run through without a crash or a sanitizer report.
TEST_F(Windows, ClosingDuringAnEditOfTheSpanTableRunsNoHandlerOfTheGoneWindow)
{
    form->show();
    form->activateWindow();
    // The editor can take the keyboard focus only in a window that is shown and active. Without
    // the focus and the half-typed text, the window would not be destroyed in the middle of an
    // edit, which is the case under test.
    settle();
    form->Tabelle1->RowLabel_Click(1);
    form->Tabelle1->textEditor(0)->setFocus(Qt::OtherFocusReason);
    settle();
    QLineEdit* field = form->Tabelle1->textEditor(0)->field();
    field->selectAll();
    field->insert(QStringLiteral("4,5"));
    form->Tabelle1->HandleEditorInput(0);
    form->FileSaved() = 1;
    state.suite.CloseConfirmed = true;
    // The sanitizer catches a handler that runs on the half-destroyed window.
    form.reset();
    settle();
    // The fixture gets a new window on the same state, so that its member is not empty when
    // TearDown runs.
    form = std::make_unique<Form1>(state);
}

TEST_F(Windows, ForceGraphicsOpenBesideTheMainWindowAndZoomSixSteps)
{
    // A small main window off the screen's centre: the graphics window is
    // centred over it and, larger than the test screen, kept on the screen;
    // centred on the screen it would stand out at the top left.
    form->setGeometry(300, 250, 400, 300);
    form->show();
    settle();
    ForceGraphicsWindow* w = openForceGraphics();
    ASSERT_NE(w, nullptr);
    settle();
    const QRect area = w->screen()->availableGeometry();
    ASSERT_GT(w->frameGeometry().width(), area.width());
    EXPECT_GE(w->frameGeometry().left(), area.left());
    EXPECT_GE(w->frameGeometry().top(), area.top());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)"));
    // Unlike the results list, this window leaves the main window usable while it is open.
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.GraphicDrawn, 2);
    ASSERT_EQ(w->Combo1->ListCount(), 13);
    EXPECT_EQ(w->Combo1->Text(), QStringLiteral("LF g (z-Richtung)"));
    EXPECT_EQ(w->Combo1->List(12), QStringLiteral("LF w (Anströmung 180° bei Pultdach für Auflager)"));
    EXPECT_EQ(w->Combo2->ListCount(), 3);
    EXPECT_EQ(w->GraphicKind, 1);

    // The limit is six steps here, one fewer than on the main window's canvas, so the text scale
    // ends at 1.15⁶ = 2.313.
    for (int n = 1; n <= 6; ++n)
        w->Picture1_Click();
    EXPECT_NEAR(w->TextScale, std::pow(1.15, 6), 1e-9);
    EXPECT_EQ(w->ZoomStep, 1.15);
    const double width = w->Picture1->Width();
    messages.expectExactly(kMaxZoom, QStringLiteral("Hinweis"));
    w->Picture1_Click();
    EXPECT_EQ(w->Picture1->Width(), width);
    // Another load case keeps the zoom; the load case outlives the window.
    w->Combo1->setListIndex(4);
    // List indexes start at 0 and load cases at 1, so index 4 shows load case 5, and entry 12
    // above is the last of the 13.
    EXPECT_EQ(w->shownLoadCase(), 5);
    EXPECT_EQ(w->Picture1->Width(), width);
    w->ComZoomAus_Click();
    EXPECT_EQ(w->TextScale, 1);
    EXPECT_EQ(w->Picture1->Width(), w->Picture2->Width());
    // Switching the zoom off must also set the step count back. If the six steps still counted,
    // this click would be refused and the scale would stay at 1.
    w->Picture1_Click();
    EXPECT_NEAR(w->TextScale, 1.15, 1e-12);
    w->Command1_Click();
    settle();
    EXPECT_EQ(form->forceGraphicsWindow(), nullptr);
    EXPECT_EQ(state.ShownLoadCase, 5);
}

// One page, also when the printer set-up is cancelled: it then goes to the
// printer that was current before.
TEST_F(Windows, ForceGraphicsPrintOnePageAlsoWhenTheSetupIsCancelled)
{
    ForceGraphicsWindow* w = openForceGraphics();
    ASSERT_NE(w, nullptr);
    platform::RecordingCanvas cancelled = platform::RecordingCanvas::printerPage();
    // The recording canvas stands in for the printer. The window keeps only its address, so the
    // canvas has to live until the print is done; the second print gets its own, which makes its
    // count of ended documents start at 0.
    w->target = &cancelled;
    int setups = 0;
    platform::setPrintSetupHook([&](platform::PrintSetupChoice&) {
        ++setups;
        return false;
    });
    // Through the print settings, as the button goes.
    w->Comm2_Click();
    auto* settings = openWindow<common::PrintSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    settings->Check1->setChecked(true);
    // The second print calls Druck without this dialog, yet the number typed here must be the one
    // on its page and the one left in DSeite.dat.
    settings->Textbox1->setValue(12);
    settings->Command1_Click();
    settle();
    // The hook answers false, which is a cancelled set-up. It must be asked once and not again,
    // and the page must still be drawn and ended.
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(cancelled.primitives().isEmpty());
    EXPECT_EQ(cancelled.documentsEnded(), 1);

    w = openForceGraphics();
    ASSERT_NE(w, nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    w->target = &page;
    platform::setPrintSetupHook([&](platform::PrintSetupChoice&) { return true; });
    state.suite.header.PrintProgramName = true;
    w->Druck();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_NE(page.findText(QStringLiteral("Seite 12")), nullptr);
    EXPECT_NE(page.findText(QStringLiteral("Raftune 5.0")), nullptr);
    // If the page held several pictures, the last one would be checked. Its corners must be (15,
    // 80) and (195, 201), which makes it 180 wide and 121 high in page units.
    const platform::RecordedPrimitive* picture = nullptr;
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.kind == platform::RecordedPrimitive::Kind::Picture)
            picture = &p;
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->p1.x(), 15, 1e-9);
    EXPECT_NEAR(picture->p1.y(), 80, 1e-9);
    EXPECT_NEAR(picture->p2.x(), 15 + 180, 1e-9);
    EXPECT_NEAR(picture->p2.y(), 80 + 121, 1e-9);
    EXPECT_EQ(readAll(file(QStringLiteral("DSeite.dat"))).trimmed(), QByteArray("12"));
}

// Without a printer the print says so, ends no page and counts none; the
// window shows its picture again.
TEST_F(Windows, ForceGraphicsPrintWithoutAPrinterSaysSo)
{
    ForceGraphicsWindow* w = openForceGraphics();
    ASSERT_NE(w, nullptr);
    // The set-up is confirmed here, not cancelled; the print fails because no printer has this
    // name. The PDF name is emptied because a file name in it would send the page to that file
    // instead.
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        c.pdfFile.clear();
        return true;
    });
    // The page counter and the picture are read before the print, so the test can tell that the
    // failed print changed neither.
    const QByteArray counter = readAll(file(QStringLiteral("DSeite.dat")));
    const QImage before = w->Picture1->Image();
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
        QStringLiteral("Drucken"));
    w->Druck();
    // Nothing pending means the expected message did come. The expectation covers only text and
    // caption, so the style is read from the last message shown.
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().style, platform::vbOKOnly | platform::vbExclamation);
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
    EXPECT_EQ(readAll(file(QStringLiteral("DSeite.dat"))), counter);
    EXPECT_EQ(w->Picture1->Image(), before);
}

TEST_F(Windows, ResultsListNumbersTheSupportsAndMarksMissingColumns)
{
    // Two spans and a left cantilever with a hinge in the second span: the
    // cantilever end and the hinge are no supports.
    form->Textbox1[0]->setValue(1.0);
    // This is a reference into the window's model, so the writes further down change the same
    // position that the second results list reads.
    Position& p = form->model().in;
    p.HingeCount = 1;
    p.HingePosition(1) = 5.0;
    ResultsListWindow* w = openResultsList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Ergebnisse einsehen"));
    EXPECT_FALSE(form->isEnabled());
    // The five nodes are the cantilever end, the three supports of the two spans, and the hinge.
    // The lists must leave out two of them and number the rest 1 to 3 without gaps.
    EXPECT_EQ(form->model().beam.NodeCount, 5);
    ASSERT_EQ(w->ListView1->itemCount(), 3);
    ASSERT_EQ(w->ListView3->itemCount(), 3);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(w->ListView1->itemText(row), QString::number(row));
        EXPECT_EQ(w->ListView3->itemText(row), QString::number(row));
        // A duopitch roof has no wind from 180°.
        EXPECT_EQ(w->ListView3->subItem(row, 3), QStringLiteral("---"));
        EXPECT_FALSE(w->ListView1->subItem(row, 5).isEmpty());
    }
    EXPECT_FALSE(w->ComSog->isEnabled());
    w->Comm2_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());

    // An edge purlin on a monopitch roof with the suction check.
    p.RoofForm = 3;
    p.EdgePurlin = -1;
    p.UpliftCheckOn = true;
    form->model().AnalysisValid = false; // as after any input change
    // The first list was closed above, so the pointer has to be fetched again. With the roof now a
    // monopitch, the column for 180° must hold values instead of dashes.
    w = openResultsList();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ComSog->isEnabled());
    EXPECT_NE(w->ListView3->subItem(1, 3), QStringLiteral("---"));
    w->ComSog->click();
    settle();
    EXPECT_FALSE(w->isEnabled());
    auto* suction = openWindow<UpliftResultsWindow>();
    ASSERT_NE(suction, nullptr);
    EXPECT_EQ(suction->windowTitle(), QStringLiteral(" Ergebnisse Sognachweis Anströmung 90° bzw. 180°"));
    EXPECT_EQ(suction->Label1->text(), QStringLiteral(" Die angegebenen Lasten wirken rechtwinklig zur Dachebene!"));
    // The supports only, 1 to 3; F-Trag = max(0, 1,5 |S-Sog| - 0,9 S-gDach).
    ASSERT_EQ(suction->ListView1->itemCount(), 3);
    auto number = [](const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    double largest = 0;
    bool anySuction = false;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(suction->ListView1->itemText(row), QString::number(row));
        const double g = number(suction->ListView1->subItem(row, 1));
        const double sog = number(suction->ListView1->subItem(row, 2));
        const double f = number(suction->ListView1->subItem(row, 3));
        EXPECT_GT(g, 0);
        EXPECT_LE(sog, 0);
        anySuction = anySuction || sog < 0;
        // With S-gDach 1.00 and S-Sog -2.00 the force is 1.5 · 2 - 0.9 · 1 = 2.10; with S-gDach
        // 4.00 it would be -0.60 and is held at 0. The shown values can be off by 1.5 · 0.005 +
        // 0.9 · 0.005 + 0.005 = 0.017 in all, hence the bound of 0.02.
        EXPECT_NEAR(f, std::max(0.0, 1.5 * -sog - 0.9 * g), 0.02) << row; // three roundings to 0,005
        largest = std::max(largest, f);
    }
    // A column of zeros would satisfy every check in the loop, so at least one support must really
    // lift.
    EXPECT_TRUE(anySuction) << "the edge of a monopitch roof lifts";
    // Taking the largest of the rounded values is enough, because rounding does not change their
    // order.
    EXPECT_EQ(suction->Label2->text(), QStringLiteral("maximal erforderliche Kraft F-Trag = ") +
                                           platform::formatNumber(largest, "0.00") + QStringLiteral(" kN"));
    // The windows close from the inside out: the suction window hands control back to the list,
    // and only then is the list closed.
    suction->Comm2_Click();
    settle();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(openWindow<UpliftResultsWindow>(), nullptr);
    w->Comm2_Click();
    settle();
}

TEST_F(Windows, ForceGraphicsPageAsPdf)
{
    ForceGraphicsWindow* w = openForceGraphics();
    ASSERT_NE(w, nullptr);
    const QString pdf = file(QStringLiteral("kraefte.pdf"));
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    state.suite.header.PrintProgramName = true;
    state.suite.header.PrintFooter = common::Cell(true);
    state.suite.print.PrintPageNumbers = -1;
    state.suite.print.FirstPageNumber = 7;
    w->Druck();
    // This stands before the search for the tool, so a machine without pdftotext still checks that
    // the file is written.
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    // The final dash makes pdftotext write to standard output, from where the text is read once
    // the process has ended.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // For looking at the page by eye: the variable names the file to copy to. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (const char* keep = std::getenv("RAFTERPURLIN_KEEP_PDF"))
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    // pdftotext closes each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
    for (const char* part : {"Raftune 5.0", "Seite 7", "Projekt :", "Position :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

// Every column caption of both support-force lists shows whole, and the
// columns together stay inside their list.
TEST_F(Windows, ResultsListCaptionsShowWhole)
{
    ResultsListWindow* w = openResultsList();
    ASSERT_NE(w, nullptr);
    for (platform::ListView* list : {w->ListView1, w->ListView3}) {
        int total = 0;
        for (int c = 0; c < list->columnCount(); ++c) {
            const QString caption = list->headerItem()->text(c);
            // The 12 pixels leave room for the header's margins beside the bare text width.
            EXPECT_LE(list->header()->fontMetrics().horizontalAdvance(caption) + 12, list->columnWidth(c))
                << caption.toStdString() << " " << list->columnWidth(c);
            total += list->columnWidth(c);
        }
        // Columns wider than the viewport together would bring up a horizontal scroll bar and push
        // the last one out of sight.
        EXPECT_LE(total, list->viewport()->width());
    }
    w->Comm2_Click();
    settle();
}

// The picture buttons of the main window's load table and of the result
// windows: the suite's pictures, none the toolkit's.
TEST_F(Windows, ButtonsHaveTheSuitePictures)
{
    std::vector<common::test::PictureButton> buttons = {
        {QStringLiteral("row add"), form->Com1[0]},
        {QStringLiteral("row delete"), form->Com1[1]},
        {QStringLiteral("rows clear"), form->Com1[2]},
    };
    ForceGraphicsWindow* graphics = openForceGraphics();
    ASSERT_NE(graphics, nullptr);
    buttons.insert(buttons.end(), {{QStringLiteral("print graphic"), graphics->Comm2},
                                   {QStringLiteral("zoom off"), graphics->ComZoomAus},
                                   {QStringLiteral("back"), graphics->Command1}});
    graphics->Command1_Click();
    settle();
    ResultsListWindow* list = openResultsList();
    ASSERT_NE(list, nullptr);
    buttons.push_back({QStringLiteral("back"), list->Comm2});
    common::test::expectOwnPictures(buttons);
    // This ties one button to one particular picture, by comparing the rendered images, since two
    // icons cannot be compared directly.
    EXPECT_EQ(common::test::buttonImage(form->Com1[0]->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::RowAdd)));
    list->Comm2_Click();
    settle();
}
