#include "ui_test_support.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace timberbeam;
using namespace timberbeam::test;

TEST_F(MainWindowTest, WithoutLoadsTheResultCommandsSaySo)
{
    form->Check8->setValue(0);
    ASSERT_TRUE(model.NoLoadsEntered);
    for (int index : {16, 17, 18, 19, 20, 21, 25, 26, 27}) {
        messages.expectExactly(QStringLiteral("Es wurde noch keine Belastung eingegeben!"), QStringLiteral("Hinweis"));
        form->Toolbar1_ButtonClick(index);
        EXPECT_EQ(messages.pending(), 0) << index;
    }
    // "Bemessung starten" says so first and then does nothing: the drawing
    // is not drawn again.
    model.CurrentGraphic = 0;
    messages.expectExactly(QStringLiteral("Es wurde noch keine Belastung eingegeben!"), QStringLiteral("Hinweis"));
    form->ComStartCalc->click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(model.CurrentGraphic, 0);
    form->Toolbar1_ButtonClick(15);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_TRUE(steps.log.empty());
}

TEST_F(MainWindowTest, GraphicsAnalyseOnlyWhenTheResultsAreStale)
{
    // Self weight alone is a load.
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(model.CurrentGraphic, 4);
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), 1);
    // One span, 8 x 3 + 2 load cases and two more: 28 solved, forces of one span each.
    EXPECT_EQ(steps.count(Step::SolveSupportMoments), 28);
    EXPECT_EQ(steps.count(Step::ComputeSpanForces), 28);
    EXPECT_EQ(steps.count(Step::ComputeCantileverForces), 0);
    for (auto [slot, graphic] : {std::pair{17, 8}, std::pair{18, 5}, std::pair{19, 9}, std::pair{20, 7}, std::pair{21, 10}}) {
        form->Toolbar1_ButtonClick(slot);
        EXPECT_EQ(model.CurrentGraphic, graphic) << slot;
    }
    EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), 1);
    // Any input change: the next graphic computes again.
    form->Check9->setValue(1);
    form->Toolbar1_ButtonClick(18);
    EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), 2);
    // The result view and the printout design every time.
    form->Toolbar1_ButtonClick(26);
    form->Toolbar1_ButtonClick(27);
    EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), 2);
    EXPECT_EQ(steps.count(Step::DesignTimberBeam), 2);
    EXPECT_EQ(steps.count(Step::DesignForFire), 0);
}

TEST_F(MainWindowTest, AnalysisPathFollowsSnowGirdersAndOptions)
{
    form->Check12->setValue(1);
    form->ComStartCalc->click();
    EXPECT_EQ(steps.count(Step::ComputeMomentEnvelopeAccidental), 0); // no snow load
    EXPECT_EQ(steps.count(Step::CheckDeflection), 1);
    form->Textbox3[5]->setValue(0.75); // qz aus s
    form->Textbox1[2]->setValue(3);
    form->Check1->setValue(1);
    form->Check4->setValue(1);
    form->TransferInput();
    EXPECT_TRUE(model.SnowLoadPresent);
    steps.log.clear();
    form->ComStartCalc->click();
    for (Step s : {Step::ComputeMomentEnvelopeAccidental, Step::ComputeShearEnvelopeAccidental,
                   Step::ScaleSupportForcesByGirderCount, Step::ComputeFireMomentEnvelope, Step::CheckVibration,
                   Step::DesignForFire})
        EXPECT_EQ(steps.count(s), 1) << int(s);
    EXPECT_TRUE(model.AnalysisCurrent);
}

namespace {
// The window as the program runs it: no steps set from outside.
class OwnStepsTest : public MainWindowTest {
protected:
    void beforeLoad() override {}
};
} // namespace

TEST_F(OwnStepsTest, WindowCalculatesWithItsOwnSteps)
{
    form->ComStartCalc->click();
    EXPECT_TRUE(model.AnalysisCurrent);
    EXPECT_TRUE(steps.log.empty());
    // Steps set and taken back again: the window's own run once more.
    form->setDesignSteps(&steps);
    form->setDesignSteps(nullptr);
    form->Check9->setValue(1);
    form->ComStartCalc->click();
    EXPECT_TRUE(model.AnalysisCurrent);
    EXPECT_TRUE(steps.log.empty());
}

TEST_F(MainWindowTest, ValueLabelsAndZoomReset)
{
    form->Toolbar1_ButtonClick(16);
    form->toolbar()->setButtonValue(29, true);
    form->Toolbar1_ButtonClick(29);
    EXPECT_EQ(model.GraphicValuesOn, 0);
    form->Toolbar1_ButtonClick(31);
    EXPECT_EQ(model.CurrentGraphic, 4);
    // Reset, then drawn afresh: both factors 1 again.
    EXPECT_EQ(model.ZoomFactor, 1);
    EXPECT_EQ(model.DrawingScale, 1);
    EXPECT_EQ(form->ZoomStepCount, 0);
}

TEST_F(MainWindowTest, ScreenshotTakesAnExistingFileOnlyAndSaysWhenItFails)
{
    screenshotTakesAnExistingFileOnlyAndSaysWhenItFails();
}

// "gz =" of the beam-wide loads typed and taken with Enter, the focus staying
// in the box: each command that calculates, prints or shows results takes
// the typed value and analyses again; so does a value that came without a
// key (pasted with the mouse).
TEST_F(MainWindowTest, ResultCommandsTakeTheValueOfTheFocusedBox)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    form->SSTab1->setTab(1);
    settle();
    QLineEdit* field = form->Textbox3[0]->field();
    const auto closeDialogs = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f != form.get() && f->isVisible())
                f->unload();
        settle();
    };
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    int runs = steps.count(Step::AllocateAnalysisArrays), g = 1;
    for (int index : {16, 17, 18, 19, 20, 21, 25, 26, 27}) {
        SCOPED_TRACE(index);
        ++g;
        ASSERT_TRUE(platform::test::showActive(form.get()));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        platform::test::typeText(field, QString::number(g));
        platform::test::pressEnter(field);
        form->toolbar()->action(index)->trigger();
        EXPECT_EQ(model.BeamLoadGz, g);
        EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), ++runs);
        closeDialogs();
    }
    ASSERT_TRUE(platform::test::showActive(form.get()));
    field->setFocus();
    form->Toolbar1_ButtonClick(16);
    runs = steps.count(Step::AllocateAnalysisArrays);
    ASSERT_TRUE(model.AnalysisCurrent);
    field->selectAll();
    field->insert(QStringLiteral("25"));
    form->toolbar()->action(18)->trigger();
    EXPECT_EQ(model.BeamLoadGz, 25);
    EXPECT_EQ(steps.count(Step::AllocateAnalysisArrays), ++runs);
}

// A unit weight that came into its box without a key, the focus still in
// the box: the next result command analyses again with the new self weight.
// One span of 4 m, b/h 10/20 cm, one girder, self weight alone: the design
// moment at midspan is 1,35 b h gamma L² / 8 (gamma 7 kN/m³: 0,378 kNm).
TEST_F(MainWindowTest, ResultCommandsTakeAUnitWeightThatCameWithoutAKey)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    editSpans({4});
    form->Textbox5[0]->setValue(10);
    form->Textbox5[1]->setValue(20);
    form->Textbox1[2]->setValue(1);
    ASSERT_EQ(form->Check8->Value(), 1);
    form->SSTab1->setTab(1);
    settle();
    QLineEdit* field = form->Textbox3[2]->field();
    ASSERT_TRUE(field->isEnabled());
    const auto closeDialogs = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f != form.get() && f->isVisible())
                f->unload();
        settle();
    };
    struct Way { const char* what; void (*put)(QLineEdit*, const QString&); };
    const Way ways[] = {
        {"pasted from the context menu", [](QLineEdit* f, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             f->selectAll();
             f->paste();
         }},
        {"dropped or pasted with the middle button", [](QLineEdit* f, const QString& t) {
             f->selectAll();
             f->insert(t);
         }}};
    double gamma = 6; // the start value; each row takes a new one
    for (const Way& way : ways)
        for (int index : {16, 21, 25, 26}) {
            SCOPED_TRACE(testing::Message() << way.what << ", command " << index);
            ASSERT_TRUE(platform::test::showActive(form.get()));
            form->Toolbar1_ButtonClick(16);
            ASSERT_TRUE(model.AnalysisCurrent);
            field->setFocus();
            ASSERT_TRUE(field->hasFocus());
            gamma += 1;
            way.put(field, QString::number(gamma));
            ASSERT_EQ(form->Textbox3[2]->value(), gamma);
            form->toolbar()->action(index)->trigger();
            const double w = 0.10 * 0.20 * gamma; // kN/m
            EXPECT_NEAR(model.Results.SpanMaxMomentMy(1), 1.35 * w * 4 * 4 / 8, 1e-6);
            closeDialogs();
        }
}
