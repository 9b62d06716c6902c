#include "ui_test_support.h"

#include "families/beam/tests/toolbar_pictures.h"

#include "programs/rcbeam/graphics/design_results_dialog.h"
#include "programs/rcbeam/graphics/force_lines_source.h"
#include "programs/rcbeam/graphics/limit_values_source.h"
#include "programs/rcbeam/app/reinforcement_choice.h"
#include "programs/rcbeam/print/print_dialog.h"
#include "programs/rcbeam/print/result_view.h"

#include "common/ui/calculator_dialog.h"
#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QFileInfo>
#include <functional>
#include <QLineEdit>


using namespace rcbeam;
using namespace rcbeam::test;

namespace {

const QString kNoLoads = QStringLiteral("Es wurde noch keine Belastung eingegeben!");
const QString kBendingFailed
    = QStringLiteral("Biegebemessung nicht möglich, bitte Querschnittsabmessungen oder Betongüte ändern!");

class Toolbar : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->activateWindow();
    }

    // The default 5 m span under a beam-wide g.
    void loadBeam(double g = 10)
    {
        form->Textbox3[0]->setValue(g);
        form->TransferInput();
        ASSERT_EQ(model.BeamLoadG, g);
    }

    void click(int index) { form->Toolbar1_ButtonClick(index); }
    // Whether the drawing area holds nothing but its back colour.
    bool areaEmpty() const
    {
        const QImage image = form->Picture1->Image().convertToFormat(QImage::Format_RGB32);
        const QRgb back = platform::toQColor(form->Picture1->BackColor()).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back)
                    return false;
        return true;
    }
    // Closes what a command opened, so the next one starts alike.
    void closeDialogs()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f != form.get() && f->isVisible())
                f->unload();
        settle();
    }
};

} // namespace

// Without loads the result commands only show the hint; the drawing and
// view commands still work.
TEST_F(Toolbar, UnloadedBeamStopsEveryResultCommand)
{
    for (int index : {18, 19, 20, 21, 22, 23, 24, 26, 27, 28}) {
        SCOPED_TRACE(index);
        model.CurrentGraphic = 1;
        messages.expectExactly(kNoLoads, QStringLiteral("Hinweis"));
        click(index);
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().icon(), platform::vbExclamation);
        EXPECT_EQ(model.CurrentGraphic, 1);
        EXPECT_EQ(openWindow<beams::Form22>(), nullptr);
    }
    // "Bewehrungswahl" gives the same hint with the same warning icon.
    messages.expectExactly(kNoLoads, QStringLiteral("Hinweis"));
    form->ComBewWahl->click();
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().icon(), platform::vbExclamation);
    EXPECT_EQ(openWindow<Form11>(), nullptr);

    // Strip loads alone are no load.
    model.StripLoadG = 5;
    messages.expectExactly(kNoLoads, QStringLiteral("Hinweis"));
    click(19);
    model.StripLoadG = 0;

    const struct {
        int index;
        int graphic;
    } drawing[] = {{15, 1}, {16, 8}, {17, 10}};
    for (const auto& c : drawing) {
        model.ZoomFactor = 3;
        form->ZoomStepCount = 4;
        click(c.index);
        EXPECT_EQ(model.CurrentGraphic, c.graphic);
        EXPECT_EQ(form->ZoomStepCount, 0);
    }
    click(30);
    form->toolbar()->setButtonValue(30, true);
    click(30);
    EXPECT_EQ(model.GraphicValuesOn, 0);
    form->toolbar()->setButtonValue(31, true);
    click(31);
    EXPECT_EQ(model.GraphicValuesOn, 1);
    click(32);
    EXPECT_EQ(model.CurrentGraphic, 10); // redrawn, not forgotten
    dialogs->cancelFile();
    click(34);
    EXPECT_EQ(dialogs->pending(), 0);
}

TEST_F(Toolbar, ResultCommandsAnalyseAndDraw)
{
    loadBeam();
    const struct {
        int index;
        int graphic;
    } cases[] = {{19, 4}, {20, 5}, {21, 2}, {22, 3}, {23, 7}, {24, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        model.AnalysisCurrent = 0;
        click(c.index);
        EXPECT_EQ(model.AnalysisCurrent, -1);
        EXPECT_EQ(model.CurrentGraphic, c.graphic);
    }
    model.AnalysisCurrent = 0;
    click(18);
    EXPECT_EQ(model.AnalysisCurrent, -1);
    beams::Form10* lines = openWindow<beams::Form10>();
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(form->isEnabled());
    lines->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// Typed into "Gleichlast g über gesamten Träger" and taken with Enter, the
// focus staying in the box: every command that calculates, prints or shows
// results runs on the typed value and shows its results. The 5 m span under
// g 20 has max M = 20 x 5² / 8 = 62.5 kNm (31.25 with the former 10).
TEST_F(Toolbar, ResultCommandsTakeTheValueOfTheFocusedBox)
{
    const auto midspan = [this] {
        const BeamResults& r = form->analysis.run.results;
        return r.SpanMoments(250, 1, r.caseCount);
    };
    ASSERT_TRUE(platform::test::showActive(form.get()));
    form->SSTab1->setTab(1);
    settle();
    QLineEdit* field = form->Textbox3[0]->field();
    const auto typeG = [&](const QString& g) {
        ASSERT_TRUE(platform::test::showActive(form.get())); // again after a closed dialog
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        platform::test::typeText(field, g);
        platform::test::pressEnter(field);
        ASSERT_TRUE(field->hasFocus());
    };
    for (int index : {18, 19, 20, 21, 22, 23, 24, 26, 27, 28}) {
        SCOPED_TRACE(index);
        loadBeam(10);
        model.AnalysisCurrent = 0;
        click(19);
        ASSERT_NEAR(midspan(), 31.25, 1e-9);
        typeG(QStringLiteral("20"));
        form->toolbar()->action(index)->trigger();
        EXPECT_EQ(model.BeamLoadG, 20);
        EXPECT_EQ(model.AnalysisCurrent, -1);
        EXPECT_NEAR(midspan(), 62.5, 1e-9);
        closeDialogs();
    }
    // The design after 9999 and then 30 runs on 30: 30 x 25 / 8 = 93.75 kNm.
    typeG(QStringLiteral("9999"));
    form->toolbar()->action(19)->trigger();
    EXPECT_NEAR(midspan(), 9999 * 25 / 8.0, 1e-6);
    typeG(QStringLiteral("30"));
    form->toolbar()->action(21)->trigger();
    EXPECT_NEAR(midspan(), 93.75, 1e-9);
    EXPECT_EQ(model.CurrentGraphic, 2);
    // A value that came without a key (pasted with the mouse) puts the
    // results out of date as well: 25 x 25 / 8 = 78.125 kNm.
    field->selectAll();
    field->insert(QStringLiteral("25"));
    form->toolbar()->action(19)->trigger();
    EXPECT_EQ(model.BeamLoadG, 25);
    EXPECT_NEAR(midspan(), 78.125, 1e-9);
}

// A refused bending design stops the As line, the result view and the
// print; the shear line and the limit values still open. The design runs
// on every command, the analysis only when due.
TEST_F(Toolbar, FailedBendingDesignStopsOnlyTheBendingResults)
{
    loadBeam();
    click(21);
    EXPECT_EQ(model.CurrentGraphic, 2);
    ASSERT_EQ(model.AnalysisCurrent, -1);

    model.designTables.kd = common::DesignTable();
    model.CurrentGraphic = 1;
    for (int index : {21, 27, 28}) {
        SCOPED_TRACE(index);
        messages.expectExactly(kBendingFailed, QStringLiteral("Fehler"));
        click(index);
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(model.CurrentGraphic, 1);
    }
    click(22);
    EXPECT_EQ(model.CurrentGraphic, 3);
    click(26);
    beams::Form22* f = openWindow<beams::Form22>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    // Its design display refuses as well.
    messages.expectExactly(kBendingFailed, QStringLiteral("Fehler"));
    f->Command4->click();
    EXPECT_EQ(openWindow<Form20>(), nullptr);
    f->Command1[0]->click();
    settle();
    EXPECT_TRUE(form->isEnabled());

    messages.expectExactly(kBendingFailed, QStringLiteral("Fehler"));
    form->ComBewWahl->click();
    EXPECT_EQ(openWindow<Form11>(), nullptr);
}

TEST_F(Toolbar, ReinforcementChoiceOpensTheBeamOrThePlateForm)
{
    loadBeam();
    form->ComBewWahl->click();
    EXPECT_NE(openWindow<Form11>(), nullptr);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(model.DesignCurrent, 0);
    closeDialogs();

    form->Option3[1]->setChecked(true); // plate
    form->ComBewWahl->click();
    EXPECT_NE(openWindow<Form21>(), nullptr);
    closeDialogs();
}

TEST_F(Toolbar, ScreenshotAsksBeforeReplacing)
{
    const QString path = file(QStringLiteral("bild.bmp"));
    writeAll(path, "alt");
    dialogs->answerFile(path).cancelFile();
    messages.expect(QStringLiteral("bild.bmp"), platform::vbNo);
    click(34);
    EXPECT_EQ(readAll(path), QByteArray("alt"));
    ASSERT_EQ(dialogs->fileRequests().size(), 2u); // asked again after "Nein"
    EXPECT_EQ(dialogs->fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    EXPECT_TRUE(dialogs->fileRequests()[0].title.isEmpty()) << dialogs->fileRequests()[0].title.toStdString();
    // Any name is taken, a new one too.
    EXPECT_FALSE(dialogs->fileRequests()[0].flags & platform::cdlOFNFileMustExist);

    dialogs->answerFile(path);
    messages.expect(QStringLiteral("bild.bmp"), platform::vbYes);
    click(34);
    EXPECT_EQ(readAll(path).left(2), QByteArray("BM"));

    // A write that fails says so.
    dialogs->answerFile(file(QStringLiteral("fehlt/bild.bmp")));
    messages.expect(QStringLiteral("Die Grafik konnte nicht in die Datei"));
    click(34);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("fehlt/bild.bmp"))));
}

// The smaller commands around the toolbar: a double click on the input tabs
// puts the results out of date, a click on the status bar opens the
// calendar, ClearGraphic with mode 1 only.
TEST_F(Toolbar, TabsStatusBarAndClearing)
{
    loadBeam();
    click(19);
    ASSERT_EQ(model.AnalysisCurrent, -1);
    emit form->SSTab1->DblClick();
    EXPECT_EQ(model.AnalysisCurrent, 0);
    EXPECT_EQ(model.DesignCurrent, 0);
    EXPECT_EQ(model.CurrentGraphic, 1); // redrawn: "Grafik stets aktualisieren" is on

    emit form->statusBar()->PanelClick(3);
    auto* calendar = openWindow<common::CalendarDialog>();
    ASSERT_NE(calendar, nullptr);
    calendar->unload();
    settle();

    ASSERT_EQ(form->statusBar()->panelCount(), 4);
    form->statusBar()->setPanelText(2, QStringLiteral("Zoom 2"));
    form->ClearGraphic(0);
    EXPECT_EQ(model.CurrentGraphic, 1);
    form->ClearGraphic(1);
    EXPECT_EQ(model.CurrentGraphic, 0);
    EXPECT_TRUE(form->statusBar()->panelText(2).isEmpty());
}

// Every command button shows a picture of its own; no two look alike.
TEST_F(Toolbar, EachButtonHasAPictureOfItsOwn)
{
    beams::test::expectOwnButtonPictures(
        *form->toolbar(), {1, 2, 3, 4, 7, 8, 10, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 34});
}

// The analysis takes the input first: a file with snow loads and the
// exceptional snow, opened and analysed at once, gets its accidental lines.
TEST_F(Toolbar, TheAnalysisTransfersTheOpenedFileFirst)
{
    form->Textbox3[0]->setValue(10);
    form->Textbox3[1]->setValue(5);
    form->ComboLast->setListIndex(5); // snow up to 1000 m
    form->Check12->setValue(1);
    form->TransferInput();
    ASSERT_TRUE(model.HasSnowLoads);
    const QString name = file(QStringLiteral("schnee"));
    dialogs->answerFile(name);
    form->mnuFSave_Click();
    model.FileSaved = 1;
    dialogs->answerFile(name + QStringLiteral(".cc2"));
    form->mnuFOpen_Click();
    ASSERT_EQ(model.BeamLoadQ, 5);
    click(19);
    EXPECT_TRUE(model.HasSnowLoads);
    EXPECT_TRUE(form->analysis.run.envelopes.accidentalRan);
}

// A section too flat for the bending design: the As line leaves the area
// empty, the shear line and the limit values still open; the choice does not.
TEST_F(Toolbar, AStoppedBendingDesignStillShowsTheShearResults)
{
    loadBeam();
    for (int c : {3, 5})
        form->Tabelle1->setValue(Cell(1), Cell(c), Cell(5.5));
    form->TransferInput();
    ASSERT_EQ(model.SpanSections(1, 2), 5.5);
    const QString stopped = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    messages.expect(stopped).expect(QStringLiteral("Druckstrebe VRd,max"));
    click(22);
    EXPECT_EQ(model.CurrentGraphic, 3);
    EXPECT_GT(form->design.ShearSteelLine.raw().size(), 0u);
    messages.expect(stopped);
    click(26);
    EXPECT_NE(openWindow<beams::Form22>(), nullptr);
    closeDialogs();
    messages.expect(stopped);
    form->ComBewWahl->click();
    EXPECT_EQ(openWindow<Form11>(), nullptr);
}

// The As line after a stopped bending design: with d = 20,5 - 20 = 0,5 cm
// over the supports (spans designed on d = 20,5 - 5) only the stop is
// reported, and the area is cleared with no line drawn in it. A section too
// flat for the spans as well fails the bending design, which stops the
// command before the area is cleared.
TEST_F(Toolbar, TheAsLineOfAStoppedBendingDesignLeavesTheAreaEmpty)
{
    const QString stopped = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const struct {
        const char* name;
        double h, d2;
        bool failed;
    } cases[] = {{"stopped over the supports", 20.5, 20, false}, {"failed as well", 5.5, 5, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        loadBeam();
        for (int c : {3, 5})
            form->Tabelle1->setValue(Cell(1), Cell(c), Cell(k.h));
        form->Textbox1[3]->setValue(k.d2);
        form->TransferInput();
        ASSERT_EQ(model.SpanSections(1, 2), k.h);
        ASSERT_EQ(model.AxisDistanceD2, k.d2);
        click(15);
        ASSERT_EQ(model.CurrentGraphic, 1);
        ASSERT_FALSE(areaEmpty());
        messages.expectExactly(stopped, QStringLiteral("Hinweis"));
        if (k.failed)
            messages.expectExactly(kBendingFailed, QStringLiteral("Fehler"));
        click(21);
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(form->design.DesignAborted, 1);
        EXPECT_EQ(form->design.BendingDesignImpossible, k.failed);
        EXPECT_EQ(model.CurrentGraphic, k.failed ? 1 : 2);
        EXPECT_EQ(areaEmpty(), !k.failed);
    }
}

// The result view and the print dialog after a design stopped over the
// supports (d = 20,5 - 20 = 0,5 cm there, spans on d = 20,5 - 5): both open
// after the stop. A section too flat for the spans as well (d = 5,5 - 5)
// fails the bending design, and neither opens after its error.
TEST_F(Toolbar, TheResultViewAndThePrintDialogOpenAfterAStoppedBendingDesign)
{
    const QString stopped = QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
    const struct {
        double h, d2;
        bool failed;
    } beams[] = {{20.5, 20, false}, {5.5, 5, true}};
    const struct {
        int index;
        std::function<QWidget*()> window;
    } commands[] = {{27, [this] { return openWindow<Form233>(); }}, {28, [this] { return openWindow<Form6>(); }}};
    for (const auto& k : beams)
        for (const auto& c : commands) {
            SCOPED_TRACE(testing::Message() << k.h << " / " << c.index);
            loadBeam();
            for (int col : {3, 5})
                form->Tabelle1->setValue(Cell(1), Cell(col), Cell(k.h));
            form->Textbox1[3]->setValue(k.d2);
            form->TransferInput();
            ASSERT_EQ(model.AxisDistanceD2, k.d2);
            messages.expectExactly(stopped, QStringLiteral("Hinweis"));
            // The 20,5 cm section also exceeds VRd,max, which 27 and 28 report too.
            if (k.failed)
                messages.expectExactly(kBendingFailed, QStringLiteral("Fehler"));
            else
                messages.expect(QStringLiteral("Druckstrebe VRd,max"));
            click(c.index);
            EXPECT_EQ(messages.pending(), 0);
            EXPECT_EQ(form->design.DesignAborted, 1);
            EXPECT_EQ(c.window() != nullptr, !k.failed);
            closeDialogs();
        }
}
