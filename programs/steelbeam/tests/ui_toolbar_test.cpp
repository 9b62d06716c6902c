#include "ui_test_support.h"

#include "families/beam/tests/toolbar_pictures.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <cmath>
#include <vector>

using namespace steelbeam;
using namespace steelbeam::test;

// The beam-wide g typed, the focus still in the box (Enter here stays in
// the box): each command that calculates, prints or shows results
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

namespace {

// Notes the application's cursor while a message is shown, and answers it.
class CursorAtMessage : public platform::MessagePresenter {
public:
    CursorAtMessage()
        : previous_(platform::Context::instance().messagePresenter())
    {
        platform::Context::instance().setMessagePresenter(this);
    }
    ~CursorAtMessage() override { platform::Context::instance().setMessagePresenter(previous_); }
    int present(const platform::MessageRequest&) override
    {
        overridden.push_back(QApplication::overrideCursor() != nullptr);
        return platform::vbOK;
    }
    std::vector<bool> overridden;

private:
    platform::MessagePresenter* previous_;
};

} // namespace

// A toolbar command keeps the usual pointer while it asks or tells the user
// something (only the drawing shows the hourglass while it draws); afterwards
// the drawing area has its own pointer again.
TEST_F(MainWindowTest, ToolbarCommandsShowNoHourglassOverTheirMessages)
{
    form->Check8->setValue(0);
    form->Textbox3[0]->setValue(0);
    form->Textbox3[1]->setValue(0);
    form->TransferInput();
    ASSERT_TRUE(model.carriesNoLoad());
    for (int index : {16, 17, 18, 20, 21, 22, 23, 25, 26, 27}) {
        SCOPED_TRACE(index);
        CursorAtMessage at;
        form->Picture1->setCursor(Qt::ArrowCursor);
        form->Toolbar1_ButtonClick(index);
        EXPECT_EQ(at.overridden, std::vector<bool>{false});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(form->Picture1->cursor().pixmap().toImage(), Form1::drawingCursor().pixmap().toImage());
    }
}

// An E of another material that came into its box without a key, the focus
// still in the box: "Verformungslinie" analyses again with the new E.
// IPE 200 (Iy 1943,17 cm⁴) on one span of 5 m, g 2 kN/m, no q, no self weight:
// f = 5 g L⁴ / (384 E I), 0,838 cm with E 10000 kN/cm².
TEST_F(MainWindowTest, DeflectionLineTakesAnEThatCameWithoutAKey)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    editSpans({5});
    form->ComboProfile2->setListIndex(form->ComboProfile2->findText(QStringLiteral("IPE 200")));
    form->Check8->setValue(0);
    form->Textbox3[0]->setValue(2);
    form->Textbox3[1]->setValue(0);
    form->Option2[5]->setValue(true);
    form->SSTab1->setTab(2);
    settle();
    QLineEdit* field = form->Textbox6->field();
    ASSERT_TRUE(field->isEnabled());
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
    const double Iy = 1943.17, g = 2, L = 5;
    const auto deflection = [&](double E) { return 5 * g * std::pow(L, 4) / (384 * E * Iy / 10000) * 100; };
    for (const Way& way : ways)
        for (double E : {10000.0, 7000.0}) {
            SCOPED_TRACE(testing::Message() << way.what << ", E " << E);
            ASSERT_TRUE(platform::test::showActive(form.get()));
            form->Toolbar1_ButtonClick(18);
            ASSERT_TRUE(model.AnalysisCurrent);
            field->setFocus();
            ASSERT_TRUE(field->hasFocus());
            way.put(field, QString::number(E));
            ASSERT_EQ(form->Textbox6->value(), E);
            form->toolbar()->action(18)->trigger();
            EXPECT_NEAR(model.Results.MaxAbsDeflection, deflection(E), 1e-4);
        }
    EXPECT_NEAR(deflection(10000), 0.8376, 1e-4);
}
