#include "ui_test_support.h"

#include "families/beam/tests/toolbar_pictures.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLineEdit>

using namespace steelbeam;
using namespace steelbeam::test;

// The beam-wide g typed, the focus still in the box (Enter here moves on to
// the next field): each command that calculates, prints or shows results
// takes the typed value. IPE 200 on one span of L: g adds g L² / 8 to the midspan moment of
// the permanent case, whatever the self weight.
TEST_F(MainWindowTest, ResultCommandsTakeTheValueOfTheFocusedBox)
{
    form->ComboProfile2->setListIndex(form->ComboProfile2->findText(QStringLiteral("IPE 200")));
    ASSERT_EQ(model.SpanCount, 1);
    const double L = model.spanLength(1);
    ASSERT_TRUE(platform::test::showActive(form.get()));
    form->SSTab1->setTab(1);
    settle();
    QLineEdit* field = form->Textbox3[0]->field();
    const auto midspan = [this] {
        const AnalysisResults& r = model.Results;
        return r.SpanMoments(250, 1, r.LoadCaseCount);
    };
    const auto closeDialogs = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f != form.get() && f->isVisible())
                f->unload();
        settle();
    };
    double g = 1;
    form->Textbox3[0]->setValue(g);
    form->Textbox3_LostFocus(0);
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    for (int index : {16, 17, 18, 20, 21, 22, 23, 25, 26, 27}) {
        SCOPED_TRACE(index);
        const double before = midspan();
        g += 1;
        ASSERT_TRUE(platform::test::showActive(form.get()));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        platform::test::typeText(field, QString::number(g));
        form->toolbar()->action(index)->trigger();
        EXPECT_EQ(model.BeamLoadG, g);
        EXPECT_NEAR(midspan() - before, L * L / 8, 1e-9);
        closeDialogs();
    }
}

// Every command button shows a picture of its own; no two look alike.
TEST_F(MainWindowTest, EachToolbarButtonHasAPictureOfItsOwn)
{
    beams::test::expectOwnButtonPictures(
        *form->toolbar(), {1, 2, 3, 4, 7, 8, 10, 12, 15, 16, 17, 18, 20, 21, 22, 23, 25, 26, 27, 29, 30, 31, 33});
}
