#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/graphics/bar_diagrams.h"
#include "programs/planeframe/graphics/bar_force_table.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/print_settings_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/window_shrink.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

class SingleBarWindow : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        MainWindowTest::TearDown();
    }

    // Bars in a row along x, each 2 m, zero results of every slot.
    void results(int mode, int bars = 2, int loadCases = 3, int lfk = 2)
    {
        closeProjectDialog();
        Model& m = *model;
        m.NodeCount = Cell(bars + 1);
        m.BarCount = Cell(bars);
        m.NodeX.redim(Bounds{1, bars + 1});
        m.NodeZ.redim(Bounds{1, bars + 1});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, bars + 1});
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        for (int n = 1; n <= bars + 1; ++n) {
            m.NodeX(n) = Cell(2.0 * (n - 1));
            m.NodeZ(n) = Cell(0.0);
        }
        for (int b = 1; b <= bars; ++b) {
            m.BarTable(BarStartNode, b) = Cell(b);
            m.BarTable(BarEndNode, b) = Cell(b + 1);
        }
        m.LoadCaseCount = Int16(loadCases);
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.CalculationMode = Int16(mode);
        m.LfkCount = Int16(lfk);
        ComputeBarGeometry(m);
        AllocateResultArrays(m);
        for (int b = 1; b <= bars; ++b)
            for (int i = 0; i <= ResultPoints; ++i)
                m.BarPointX(i, b) = float(2.0 * i / ResultPoints);
        m.ResultsPresent = true;
        window->BuildResultSetNames();
    }

    template <class T>
    T* shown() const
    {
        return platform::test::openWindow<T>();
    }

    Form9* open()
    {
        window->mnuEinzelstaebe_Click();
        Form9* f = shown<Form9>();
        if (f)
            f->activateWindow();
        return f;
    }

    void pressWeiter()
    {
        auto* d = shown<common::PrintSettingsDialog>();
        ASSERT_TRUE(d);
        d->Check1->setChecked(false);
        d->Command1_Click();
    }
};

TEST_F(SingleBarWindow, CaptionsListAndButtonsOfACombinationRun)
{
    results(3);
    Form9* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ergebniswerte /-grafiken für Stab 1 (aus LF 1: Eigengewicht)"));
    EXPECT_EQ(f->LFListe->ListCount(), 7);
    EXPECT_TRUE(f->ComGrenz->isEnabled());
    EXPECT_EQ(f->DiagramKind, 1);
    ASSERT_TRUE(shown<Form26>());

    ASSERT_EQ(f->ListView1->itemCount(), 31);
    for (int row = 1; row <= 31; ++row)
        EXPECT_EQ(f->ListView1->subItem(row, 8), QStringLiteral("---")) << row;
    // Every tenth point: x = 0, 0.2 ... 2 m of the 2 m bar.
    EXPECT_EQ(f->ListView1->itemText(1), QStringLiteral("0,000"));
    EXPECT_EQ(f->ListView1->itemText(2), QStringLiteral("0,067"));
    EXPECT_EQ(f->ListView1->itemText(31), QStringLiteral("2,000"));
    EXPECT_FALSE(f->Comm1[5]->isEnabled());
    EXPECT_TRUE(f->Label2[6]->text().isEmpty());
    EXPECT_TRUE(f->Label2[5]->text().startsWith(QStringLiteral("min.N :  ")));

    const char* suffixes[] = {" (aus LFK 1)", " (aus LFK 2)", " (min.Werte aus LFK)", " (max.Werte aus LFK)"};
    f->Comm1_Click(1);
    for (int set = 4; set <= 7; ++set) {
        f->LFListe->setListIndex(set - 1);
        EXPECT_EQ(f->CurrentResultSet, set);
        EXPECT_EQ(f->windowTitle(),
                  QStringLiteral("  Ergebniswerte /-grafiken für Stab 1") + QString::fromUtf8(suffixes[set - 4]));
        // Another set keeps the diagram kind.
        EXPECT_EQ(f->DiagramKind, 2);
    }
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, ExtremizationSetsAndLimitValues)
{
    results(2, 1, 3, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    f->LFListe->setListIndex(3);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ergebniswerte /-grafiken für Stab 1 (min.Werte aus Extremierung)"));
    f->LFListe->setListIndex(4);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ergebniswerte /-grafiken für Stab 1 (max.Werte aus Extremierung)"));
    f->Comm2_Click(1);
    platform::test::settle();

    results(1, 1, 3, 0);
    f = open();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->ComGrenz->isEnabled());
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, BarStepping)
{
    // One bar: ">>" off from the start, "<<" on until it is used.
    results(1, 1, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->ComVor->isEnabled());
    EXPECT_TRUE(f->ComBack->isEnabled());
    f->ComBack_Click();
    EXPECT_EQ(f->CurrentBar, 1);
    EXPECT_FALSE(f->ComBack->isEnabled());
    f->Comm2_Click(1);
    platform::test::settle();

    results(1, 3, 1, 0);
    f = open();
    ASSERT_TRUE(f);
    Form26* thumb = shown<Form26>();
    ASSERT_TRUE(thumb);
    f->ComVor_Click();
    EXPECT_EQ(f->CurrentBar, 2);
    EXPECT_TRUE(f->ComVor->isEnabled());
    f->ComVor_Click();
    EXPECT_EQ(f->CurrentBar, 3);
    EXPECT_FALSE(f->ComVor->isEnabled());
    EXPECT_TRUE(f->ComBack->isEnabled());
    EXPECT_EQ(thumb->highlightedBar, 3);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ergebniswerte /-grafiken für Stab 3 (aus LF 1: Eigengewicht)"));
    // The list keeps its selection while the arrows move.
    EXPECT_EQ(f->List1->ListIndex(), -1);
    f->ComBack_Click();
    f->ComBack_Click();
    EXPECT_EQ(f->CurrentBar, 1);
    EXPECT_FALSE(f->ComBack->isEnabled());
    EXPECT_TRUE(f->ComVor->isEnabled());
    f->List1->setListIndex(2);
    EXPECT_EQ(f->CurrentBar, 3);
    EXPECT_FALSE(f->ComVor->isEnabled());
    EXPECT_TRUE(f->ComBack->isEnabled());
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, ZoomStepsLimitAndReset)
{
    results(1, 1, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    // A click zooms: the drawing shows the zoom pointer, not the crosshair.
    EXPECT_EQ(f->Pic1->MousePointer(), platform::vbCustom);
    EXPECT_EQ(f->Pic1->cursor().pixmap().toImage(), ZoomPointerPicture().toImage());
    EXPECT_EQ(f->HScroll1->Max(), 0);
    const double w = f->Pic2->Width(), h = f->Pic2->Height();
    for (int i = 0; i < 6; ++i)
        f->Pic1_Click();
    // 1.15^6 = 2.313, each step on whole pixels.
    EXPECT_NEAR(f->Pic1->Width() / w, std::pow(1.15, 6), 0.005);
    EXPECT_NEAR(f->Pic1->Height() / h, std::pow(1.15, 6), 0.005);
    EXPECT_EQ(f->BarZoomFactor, 1.15);
    EXPECT_NEAR(f->HScroll1->Max(), f->Pic1->Width() - w, 1);
    const double zoomed = f->Pic1->Width();
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Maximale Vergrößerung erreicht !"));
        f->Pic1_Click();
    }
    EXPECT_EQ(f->Pic1->Width(), zoomed);
    f->VScroll1->setValue(0);
    f->HScroll1->setValue(300);
    EXPECT_EQ(f->Pic1->Left(), -300);
    // The horizontal bar moves the left edge only.
    f->Pic1->setTop(-45);
    f->HScroll1->setValue(315);
    EXPECT_EQ(f->Pic1->Top(), -45);
    const int max = f->HScroll1->Max();
    f->ComZoomAus_Click();
    EXPECT_EQ(f->Pic1->Width(), w);
    EXPECT_EQ(f->Pic1->Left(), 0);
    // The scroll bars keep their ranges and positions.
    EXPECT_EQ(f->HScroll1->Value(), 315);
    EXPECT_EQ(f->HScroll1->Max(), max);
    EXPECT_EQ(f->BarZoomCount, 0);
    // The zoom works again after the reset.
    f->Pic1_Click();
    EXPECT_GT(f->Pic1->Width(), w);
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, ZurueckShrinksAndGivesTheChoiceBack)
{
    results(1, 1, 1, 0);
    window->ComRechnen->setEnabled(false);
    Form9* f = open();
    ASSERT_TRUE(f);
    const QPointer<Form9> alive(f);
    f->Comm2_Click(1);
    // 11145, 9545, ..., 1545: seven passes before the window closes.
    ASSERT_TRUE(alive);
    const auto steps = platform::lastShrinkSteps(*f);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps.front().first, 11145);
    EXPECT_EQ(steps.back().first, 1545);
    platform::test::settle();
    EXPECT_FALSE(shown<Form9>());
    EXPECT_FALSE(shown<Form26>());
    EXPECT_TRUE(window->ComRechnen->isEnabled());
}

// Only an existing file can be named: a new name is refused and asked for
// again, an existing file is replaced after the question.
TEST_F(SingleBarWindow, ScreenshotTakesAnExistingFileOnlyAndCancelWritesNothing)
{
    results(1, 1, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("stab.bmp");
    QFile::remove(path);
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("stab.bmp\nDatei nicht gefunden."));
        platform::ScriptedDialogs dialogs([](const QString& e) { ADD_FAILURE() << e.toStdString(); });
        dialogs.answerFile(path).cancelFile();
        f->ComScreenShot_Click();
        ASSERT_EQ(dialogs.fileRequests().size(), 2u);
        EXPECT_EQ(dialogs.fileRequests()[0].flags, platform::cdlOFNFileMustExist | platform::cdlOFNOverwritePrompt);
        EXPECT_TRUE(dialogs.fileRequests()[0].title.isEmpty());
        EXPECT_EQ(dialogs.fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("stab.bmp ist bereits vorhanden"), platform::vbYes);
        platform::ScriptedDialogs dialogs([](const QString& e) { ADD_FAILURE() << e.toStdString(); });
        dialogs.answerFile(path);
        f->ComScreenShot_Click();
        EXPECT_EQ(QImage(path, "BMP").size(), f->Pic1->Image().size());
    }
    QFile::remove(path);
    {
        platform::ScriptedDialogs dialogs([](const QString& e) { ADD_FAILURE() << e.toStdString(); });
        dialogs.cancelFile();
        f->ComScreenShot_Click();
        EXPECT_FALSE(QFile::exists(path));
    }
    f->Comm2_Click(1);
}

// A 3 m simple beam IPE 200 under 4 kN/m, through the real calculation.
TEST_F(SingleBarWindow, ExtremeValuesOfACalculatedBeam)
{
    closeProjectDialog();
    Frame fr;
    fr.section(21000, 28.5, 1943);
    fr.node(0, 0, 0, 0, 1);
    fr.node(3, 0, 1, 0, 1);
    fr.bar(1, 2);
    fr.lineLoadZ(1, 1, 4, 4);
    *model = *fr.model;
    Analysis a{*model};
    CalculationRun run{a};
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
    }
    ASSERT_TRUE(model->ResultsPresent);
    window->BuildResultSetNames();
    Form9* f = open();
    ASSERT_TRUE(f);
    // qL²/8 = 4.5 kNm, qL/2 = 6 kN, 5qL⁴/(384 EI) = 5·0.04·300⁴/(384·21000·1943) = 0.1034 cm.
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("max.M bei x = 1,500m :  4,500 kNm"));
    EXPECT_EQ(f->Label2[1]->text(), QStringLiteral("max.Q (absolut) :  6,000 kN"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("abs.maximale Durchbiegung bei x = 1,500    :  0,1034 cm"));
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, PrintoutsThroughThePrintSettings)
{
    results(1, 2, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    f->ComVor_Click();
    for (int i = 0; i < 3; ++i)
        f->Pic1_Click();
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), platform::vbNo);
        f->Comm2_Click(0);
    }
    // The bar shown when the question was answered is printed.
    f->ComBack_Click();
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(page.findText(QStringLiteral("Ergebniswerte für Stab 2 (aus LF 1: Eigengewicht)")));
    EXPECT_EQ(f->BarZoomCount, 0);
    EXPECT_EQ(f->Pic1->Width(), f->Pic2->Width());

    page.forget();
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), platform::vbYes);
        f->Comm2_Click(0);
    }
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 2);
    EXPECT_TRUE(page.findText(QStringLiteral("Ergebniswerte für Stab 1 ")));
    EXPECT_TRUE(page.findText(QStringLiteral("Ergebniswerte für Stab 2 ")));

    // A cancelled printer set-up prints all the same.
    page.forget();
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    for (int answer : {platform::vbNo, platform::vbYes}) {
        {
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), answer);
            f->Comm2_Click(0);
        }
        pressWeiter();
    }
    EXPECT_EQ(page.documentsEnded(), 4);
    EXPECT_TRUE(page.findText(QStringLiteral("Ergebniswerte für Stab 2 ")));
    f->Comm2_Click(1);
}

// The print settings disable no window: the main window, held by the output
// choice that the single-bar window hides, stays disabled after " Weiter".
TEST_F(SingleBarWindow, PrintSettingsLeaveTheMainWindowHeldByTheOutputChoice)
{
    results(1, 2, 1, 0);
    window->show();
    window->ComAusgabe_Click();
    Form12* choice = window->outputChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(window->isEnabled());
    choice->ComAuswahl_Click(1);
    Form9* f = shown<Form9>();
    ASSERT_TRUE(f);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), platform::vbNo);
        f->Comm2_Click(0);
    }
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(f->isEnabled());
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(f->isEnabled());
    f->Comm2_Click(1);
    platform::test::settle();
    EXPECT_TRUE(choice->isVisible());
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(SingleBarWindow, LinesWindowWithItsPrintout)
{
    results(1, 2, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    f->ComVor_Click();
    f->Comm1_Click(4);
    Form32* lines = shown<Form32>();
    ASSERT_TRUE(lines);
    EXPECT_TRUE(ownPointer(lines->ComDruck));
    EXPECT_TRUE(ownPointer(lines->Command1));
    EXPECT_EQ(lines->windowTitle(), QStringLiteral("  M/Q/N/v - Grafiken für Stab 2 (aus LF 1: Eigengewicht)"));
    EXPECT_EQ(values->LineDiagramBar, 2);
    EXPECT_EQ(values->LineDiagramSlot, 1);
    EXPECT_FALSE(f->isEnabled());

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    lines->target = &page;
    // Cancel in the printer set-up prints nothing here; OK prints the page.
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    lines->ComDruck_Click();
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 0);
    EXPECT_FALSE(page.findText(QStringLiteral("  M/Q/N/v - Grafiken für Stab 2")));
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    lines->ComDruck_Click();
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 1);
    const platform::RecordedPrimitive* title = page.findText(QStringLiteral("  M/Q/N/v - Grafiken für Stab 2"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->p1, QPointF(15, 27));
    lines->Command1_Click();
    platform::test::settle();
    EXPECT_FALSE(shown<Form32>());
    EXPECT_TRUE(f->isEnabled());
    f->Comm2_Click(1);
}

// Without a printer nothing is printed, but the window draws its picture
// again from the results as they stand, as after a printed page.
TEST_F(SingleBarWindow, LinesPrintoutWithoutPrinterStillDrawsThePictureAgain)
{
    results(1, 2, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    f->ComVor_Click();
    f->Comm1_Click(4);
    Form32* lines = shown<Form32>();
    ASSERT_TRUE(lines);
    const QImage before = lines->Pic1->Image();
    // A moment of 10 kNm along bar 2 reaches 500 units below the M base line.
    for (int i = 0; i <= ResultPoints; ++i) {
        model->MomentLeft(1, i, 2) = 10;
        model->MomentRight(1, i, 2) = 10;
    }
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    lines->ComDruck_Click();
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."));
        pressWeiter();
    }
    const QImage redrawn = lines->Pic1->Image();
    EXPECT_NE(redrawn, before);
    DrawBarLineDiagrams(*lines->Pic1, *model, 2, 1);
    EXPECT_EQ(lines->Pic1->Image(), redrawn);
    lines->Command1_Click();
    platform::test::settle();
    f->Comm2_Click(1);
}

// Without a printer the message says nothing was printed, and the window
// still ends as its pictures leave it: unzoomed and blank.
TEST_F(SingleBarWindow, NoPrinterStillLeavesThePictureUnzoomedAndBlank)
{
    results(1, 2, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    f->target = nullptr;
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    for (int answer : {platform::vbNo, platform::vbYes}) {
        for (int i = 0; i < 3; ++i)
            f->Pic1_Click();
        ASSERT_EQ(f->BarZoomCount, 3);
        {
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), answer);
            f->Comm2_Click(0);
        }
        {
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."));
            pressWeiter();
        }
        EXPECT_EQ(f->BarZoomCount, 0) << answer;
        EXPECT_EQ(f->Pic1->Width(), f->Pic2->Width()) << answer;
        const QImage img = f->Pic1->Image();
        bool blank = true;
        for (int y = 0; blank && y < img.height(); ++y)
            for (int x = 0; blank && x < img.width(); ++x)
                blank = img.pixel(x, y) == img.pixel(0, 0);
        EXPECT_TRUE(blank) << answer;
    }
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, BeddedBarAndTheShortOverview)
{
    results(1, 2, 1, 0);
    model->BarBeddingModulus(2) = 20000;
    for (int i = 0; i <= ResultPoints; ++i)
        model->SoilPressureLine(1, i, 2) = -25.5f;
    model->MaxSoilPressure(1, 2) = -25.5f;
    Form9* f = open();
    ASSERT_TRUE(f);
    f->ComVor_Click();
    EXPECT_TRUE(f->Comm1[5]->isEnabled());
    EXPECT_EQ(f->Label2[6]->text(), QString::fromUtf8("max.Sigma,B (absolut) :  25,500 kN/m²"));
    EXPECT_EQ(f->ListView1->subItem(31, 8), QStringLiteral("-25,500"));
    f->Comm1_Click(5);
    EXPECT_EQ(f->DiagramKind, 5);
    f->Pic1_Click();
    EXPECT_GT(f->Pic1->Width(), f->Pic2->Width());
    f->ComZoomAus_Click();
    EXPECT_EQ(f->Pic1->Width(), f->Pic2->Width());

    f->Command1_Click();
    Form28* overview = shown<Form28>();
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->DetailBar, 2);
    EXPECT_EQ(model->CurrentLoadCase, 1);
    EXPECT_FALSE(f->isEnabled());
    overview->ComEnde_Click();
    platform::test::settle();
    EXPECT_TRUE(f->isEnabled());
    f->Comm2_Click(1);
}

TEST_F(SingleBarWindow, ExportWritesTheBarShown)
{
    results(1, 2, 1, 0);
    Form9* f = open();
    ASSERT_TRUE(f);
    f->ComVor_Click();
    f->Pic1_Click();
    for (QPushButton* b : f->findChildren<QPushButton*>())
        EXPECT_TRUE(ownPointer(b)) << b->toolTip().toStdString();
    platform::test::FakeSpreadsheetApplication app;
    f->ComExport_Click();
    EXPECT_TRUE(ownPointer(f->ComExport));
    ASSERT_FALSE(app.files().empty());
    const platform::test::XlsxFile x(app.files().back());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("Ergebniswerte für Stab 2 (aus LF 1: Eigengewicht)"));
    EXPECT_EQ(x.pictureAnchors(1).size(), 4u);
    EXPECT_EQ(f->BarZoomCount, 0);
    f->Comm2_Click(1);
}

} // namespace
} // namespace planeframe::test

namespace planeframe::test {
namespace {

template <class T>
int loadedWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isLoaded())
            ++n;
    return n;
}

} // namespace

// The result window opened from the output choice stays over the main
// window while the choice hides under it, and a command whose window is
// open brings that window forward instead of opening a second one.
// "Ausgabe" puts the main window into the input state and shows the loaded
// choice again, also the one that the single-bar window hid.
TEST_F(SingleBarWindow, OpenWindowsComeForwardInsteadOfSecondOnes)
{
    results(1);
    window->show();
    window->ComAusgabe_Click();
    Form12* choice = window->outputChoice();
    ASSERT_NE(choice, nullptr);
    choice->ComAuswahl_Click(1);
    Form9* bar = shown<Form9>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(choice->isVisible());
    ASSERT_NE(bar->windowHandle(), nullptr);
    EXPECT_EQ(bar->windowHandle()->transientParent(), window->windowHandle());
    window->setEnabled(true); // as the calculation run leaves it
    window->buttonsonandoff1(2);
    ASSERT_EQ(window->CurrentView, 1);
    window->ComAusgabe_Click();
    EXPECT_EQ(window->CurrentView, 0);
    EXPECT_EQ(window->LFListe->ListCount(), 0);
    EXPECT_EQ(loadedWindows<Form12>(), 1);
    EXPECT_TRUE(choice->isVisible());
    EXPECT_FALSE(choice->isEnabled()); // the single-bar window still holds it
    EXPECT_TRUE(bar->isVisible());
    window->mnuEinzelstaebe_Click();
    choice->ComAuswahl_Click(1);
    EXPECT_EQ(loadedWindows<Form12>(), 1);
    EXPECT_EQ(loadedWindows<Form9>(), 1);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(choice->isVisible());
    bar->unload();
    EXPECT_TRUE(choice->isVisible());
    choice->ComAuswahl_Click(7);
    EXPECT_EQ(loadedWindows<Form12>(), 0);
}

} // namespace planeframe::test
