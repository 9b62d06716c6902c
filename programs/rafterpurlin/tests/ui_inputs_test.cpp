/*
 * Operates the main window through its boxes, span table, toolbar and buttons and checks what
 * arrives in the model, the saved mark and the drawing shown. The calculation stages are replaced
 * by ones that return at once, so a test can choose an unstable system and count the runs. Tests
 * attach them to the form before starting a calculation, and the fixture detaches them at the end.
 * Expected messages and file answers are queued before the click that asks for them. Many tests
 * first calculate to get valid results and then check which action drops them.
 */
#include "ui_test_support.h"

#include "programs/rafterpurlin/analysis/run_services.h"

#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::settle;
using common::Cell;

namespace {

// Stages whose solver finds the system unstable, or that all run.
class Services : public PurlinRunServices {
public:
    bool unstable = false;
    // Counts calculations through the first stage below, so a run that ends as unstable is counted
    // too.
    int runs = 0;
    StageResult DimensionResultArrays(Model&) override
    {
        ++runs;
        return StageResult::Done;
    }
    // The one stage with a choice of outcome; it is read at the call, so a test can change the
    // flag between two runs.
    StageResult SolveFrame(Model&) override { return unstable ? StageResult::Unstable : StageResult::Done; }
    StageResult CombineLoadCases(Model&) override { return StageResult::Done; }
    StageResult CheckDeflections(Model&) override { return StageResult::Done; }
    StageResult CollectSupportForces(Model&) override { return StageResult::Done; }
    StageResult DesignCrossSection(Model&) override { return StageResult::Done; }
    StageResult CheckBearingPressure(Model&) override { return StageResult::Done; }
    StageResult ComputeUpliftForces(Model&) override { return StageResult::Done; }
    StageResult CheckHingeJoints(Model&) override { return StageResult::Done; }
    StageResult CheckAxialCompression(Model&) override { return StageResult::Done; }
};

class Inputs : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The form keeps using the stages it was given, and services is destroyed before the
        // members of the base class. Detaching first keeps the form from holding a dangling
        // pointer.
        form->setRunServices(nullptr);
        MainWindowTest::TearDown();
    }
    Services services;
};

} // namespace

TEST_F(Inputs, EnterMovesOnInBoxesAndEveryKeyMarksThePositionChanged)
{
    form->show();
    // Focus belongs to the active window, so without this focusWidget() could not tell where Enter
    // leads.
    QApplication::setActiveWindow(form.get());
    QLineEdit* e = form->Textbox5[3]->field();
    e->setFocus();
    ASSERT_EQ(form->FileSaved(), 1);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(e, &x);
    EXPECT_EQ(form->FileSaved(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(e, &enter);
    // Enter must leave the whole value box, not just its inner line edit; which control comes next
    // is left open.
    EXPECT_FALSE(form->Textbox5[3]->isAncestorOf(QApplication::focusWidget()));
    // Not in the user-material list.
    form->ComboMat->setEnabled(true);
    form->ComboMat->setFocus();
    QApplication::sendEvent(form->ComboMat, &enter);
    EXPECT_EQ(QApplication::focusWidget(), form->ComboMat);
}

TEST_F(Inputs, HighEavesOnlyForAnEdgePurlinOfAMonopitchRoof)
{
    EXPECT_FALSE(form->Check2->isEnabled());
    // The roof form is written straight into the model, and ticking the edge purlin then makes the
    // window look at both conditions.
    form->model().in.RoofForm = 3;
    form->Check7->setValue(1);
    EXPECT_TRUE(form->Check2->isEnabled());
    form->Check2->setValue(1);
    EXPECT_EQ(form->model().in.HighEaves, 1);
    EXPECT_EQ(form->model().in.EdgePurlin, -1);
    EXPECT_EQ(form->FileSaved(), 0);
    // A flat roof has no high eaves.
    form->Textbox1[2]->setValue(4);
    // 4° counts as a flat roof and 10° does not. Taking the inputs over removes the tick as well
    // as locking the box, and the model goes from 1 (high eaves) to 2 (none).
    form->Zuweisen();
    EXPECT_FALSE(form->Check2->isEnabled());
    EXPECT_EQ(form->Check2->Value(), 0);
    EXPECT_EQ(form->model().in.HighEaves, 2);
    EXPECT_TRUE(form->model().FlatRoof);
    form->Textbox1[2]->setValue(10);
    form->Check2->setValue(0);
    form->Zuweisen();
    EXPECT_TRUE(form->Check2->isEnabled());
    form->Check7->setValue(0);
    EXPECT_FALSE(form->Check2->isEnabled());
}

TEST_F(Inputs, SpanEditResetsOnlyWhenALengthChanged)
{
    form->setRunServices(&services);
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    // Starting an edit already marks the position changed, before a length differs. The results
    // stay until the edit ends with another length.
    form->Tabelle1_OnStartEditing();
    EXPECT_EQ(form->FileSaved(), 0);
    form->Tabelle1_OnEndEditing();
    EXPECT_TRUE(form->model().AnalysisValid);
    form->Tabelle1->setValue(Cell(2), Cell(1), Cell(4.25));
    form->Tabelle1_OnEndEditing();
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_FALSE(form->model().DesignValid);
    EXPECT_EQ(form->model().in.SpanLength(2), 4.25);
    // Span 1 keeps its 3 m, so the total is 3 + 4.25 = 7.25 m.
    EXPECT_EQ(form->model().TotalLength, 7.25);
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("Biegung: eta nicht berechnet ! "));
}

// Ending a span edit lets every pending window message through, a queued
// click included: it has been handled when the handler returns.
TEST_F(Inputs, SpanEditEndLetsQueuedClicksThrough)
{
    // The window must be shown, as windowHandle() is null until a native window exists.
    form->show();
    settle();
    ASSERT_EQ(form->Check1->Value(), 0);
    QWindow* w = form->windowHandle();
    ASSERT_NE(w, nullptr);
    const QPoint at = form->Check1->mapTo(form.get(), form->Check1->rect().center());
    const QPoint global = form->Check1->mapToGlobal(form->Check1->rect().center());
    // Asynchronous delivery only queues the press and the release. They are handled when events
    // are next processed, which has to happen inside the handler called below.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        w, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        w, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    form->Tabelle1_OnEndEditing();
    EXPECT_EQ(form->Check1->Value(), 1);
    EXPECT_EQ(form->model().in.HeldInY, -1);
}

TEST_F(Inputs, DroppedSpanRowLeavesNoLength)
{
    form->Tabelle1->setRows(3);
    form->Tabelle1->setValue(Cell(3), Cell(1), Cell(4.0));
    form->ReadMainInputs();
    ASSERT_EQ(form->model().in.SpanLength(3), 4.0);
    form->Tabelle1->setRows(2);
    form->ReadMainInputs();
    const Position& p = form->model().in;
    EXPECT_EQ(p.SpanCount, 2);
    // The array keeps its full size when a row goes; the length behind the last span is set to
    // zero, so no old value is left there.
    EXPECT_EQ(p.SpanLength.ubound(1), kMaxSpans);
    EXPECT_EQ(p.SpanLength(3), 0.0);
    // 3 + 2.5 m, no cantilevers.
    EXPECT_EQ(form->model().TotalLength, 5.5);
}

TEST_F(Inputs, StrengthBoxesAlwaysReset)
{
    form->setRunServices(&services);
    form->ComStartCalc_Click();
    // No box was changed, yet leaving one drops the results. This differs from the span table,
    // which compares the lengths first.
    form->TextBox2_LostFocus();
    EXPECT_FALSE(form->model().AnalysisValid);
}

TEST_F(Inputs, UnstableSystemShowsTheSolversMessageAndNothingElse)
{
    services.unstable = true;
    form->setRunServices(&services);
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    // This button needs results and so starts the calculation. As that fails, the drawing stays on
    // the system, graphic 1.
    form->Toolbar1_ButtonClick(23);
    EXPECT_EQ(form->model().SystemUnstable, 1);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_EQ(form->state().CurrentGraphic, 1);
    EXPECT_EQ(form->openDialog(), nullptr);
    // Corrected: the next start calculates again.
    services.unstable = false;
    form->ComStartCalc_Click();
    EXPECT_TRUE(form->model().AnalysisValid);
    // One unstable run and one good run: the failed one left no valid results that would have let
    // the second start skip its work.
    EXPECT_EQ(services.runs, 2);
}

TEST_F(Inputs, ToolbarDrawsTheSystemWithoutAndTheLinesAfterACalculation)
{
    form->setRunServices(&services);
    form->Toolbar1_ButtonClick(22);
    EXPECT_EQ(services.runs, 0);
    EXPECT_EQ(form->state().CurrentGraphic, 1);
    // The lines need results, so the first such button calculates. Button 24 below finds them
    // valid and the count stays at 1.
    form->Toolbar1_ButtonClick(27);
    EXPECT_EQ(services.runs, 1);
    EXPECT_EQ(form->state().CurrentGraphic, 6);
    form->Toolbar1_ButtonClick(24);
    EXPECT_EQ(services.runs, 1);
    EXPECT_EQ(form->state().CurrentGraphic, 3);
    // The button is set to pressed first because the click handler is called directly. Pressed
    // means the values are switched off, and the graphic shown stays the same.
    form->toolbar()->setButtonValue(30, true);
    form->Toolbar1_ButtonClick(30);
    EXPECT_EQ(form->state().GraphicValuesOn, 0);
    EXPECT_EQ(form->state().CurrentGraphic, 3);
    form->ZoomSteps = 3;
    form->Toolbar1_ButtonClick(32);
    EXPECT_EQ(form->ZoomSteps, 0);
    EXPECT_EQ(form->Picture1->width(), form->Picture2->width());
}

TEST_F(Inputs, ScreenshotIsABitmapOrNothing)
{
    // The first click is cancelled and the second gets a path, which is why two requests are
    // expected below.
    dialogs->cancelFile();
    form->Toolbar1_ButtonClick(35);
    const QString path = file(QStringLiteral("bild.bmp"));
    dialogs->answerFile(path);
    form->Toolbar1_ButtonClick(35);
    ASSERT_EQ(dialogs->fileRequests().size(), 2u);
    EXPECT_EQ(dialogs->fileRequests()[0].title, QStringLiteral("Screenshot sichern"));
    EXPECT_EQ(dialogs->fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    // A Windows bitmap begins with the two letters "BM", so this checks the content and not just
    // the extension.
    EXPECT_TRUE(rafterpurlin::test::readAll(path).startsWith("BM"));
}

TEST_F(Inputs, InfoButtonsShowTheirTexts)
{
    messages.expectExactly(QStringLiteral("Die Werte für die Festigkeiten sind charakteristische Werte!"),
        QStringLiteral(" Info"));
    form->ComInfo3->click();
    messages.expectExactly(QStringLiteral("Für die Bemessung an der hohen Traufe wird der Wind unter 180° Anströmung "
                                          "angesetzt!\nAuflagerreaktionen werden auch für Anströmung unter 0° und 90° "
                                          "ermittelt!"),
        QStringLiteral(" Info zur Randpfette bei Pultdächern"));
    form->Command4->click();
    // Here the queue checks the text alone; the title is compared afterwards from the list of
    // shown messages.
    messages.expect(QStringLiteral("Hier ist meist der halbe Pfettenabstand zu wählen!"));
    form->Command5->click();
    EXPECT_EQ(messages.shown().back().title, QStringLiteral(" Hinweis zur Einflussfläche"));
}

TEST_F(Inputs, DialogButtonsMarkThePositionChangedAndDropTheResults)
{
    form->setRunServices(&services);
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    // Set back to saved so that the 0 below can come from the button alone.
    form->FileSaved() = 1;
    form->Command1->click();
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_FALSE(form->isEnabled());
    auto* d = dynamic_cast<platform::Form*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Definition von Gelenken"));
    // The main window is locked while the dialog is open and is released after it closes, once
    // pending events have run.
    d->unload();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Inputs, ResizingGrowsTheControlsAndShowsTheSystemAgain)
{
    form->show();
    settle();
    const int pictureWidth = form->Picture2->width();
    form->Toolbar1_ButtonClick(24);
    EXPECT_EQ(form->state().CurrentGraphic, 3);
    form->resize(form->width() * 3 / 2, form->height());
    settle();
    // The window grows to 1.5 times its width. The limit of 1.25 leaves room for rounding and
    // fixed margins.
    EXPECT_GT(form->Picture2->width(), pictureWidth * 5 / 4);
    EXPECT_EQ(form->Picture1->width(), form->Picture2->width());
    EXPECT_EQ(form->state().CurrentGraphic, 1);
    // The spans survive the rebuilt table.
    EXPECT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 3.0);
    EXPECT_EQ(form->Tabelle1->Value(Cell(2), Cell(1)).num(), 2.5);
    // The section boxes keep their left edge while the window grows.
    EXPECT_EQ(platform::twipsLeft(form->Textbox5[1]), 1920);
}
