// The check windows: "  Grafische Kontrolle" and the additional-load graphic.
#include "programs/padfooting/graphics/check_windows.h"
#include "programs/padfooting/graphics/footing_drawing.h"
#include "programs/padfooting/tests/ui_test_support.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/window_shrink.h"

namespace padfooting::test {
namespace {

using CheckWindow = MainWindowTest;

// Returns null when no window came up. The settle() lets the opening finish before the window is
// looked for.
Form16* openCheckWindow(Form1& form)
{
    form.ComGrafik->click();
    settle();
    return openWindow<Form16>();
}

TEST_F(CheckWindow, EveryOpeningDrawsTheCurrentInputAndDisablesTheMainWindow)
{
    Form16* w = openCheckWindow(*form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Grafische Kontrolle"));
    EXPECT_FALSE(form->isEnabled());
    const QImage first = w->Picture1->Image();
    // The expected picture is drawn afresh from the same model, so the window is checked for using
    // the current input and not for the drawing itself.
    EXPECT_EQ(first, footingDrawingImage(state.model, punchingFigure(state.design.punching)));

    w->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    // The old window has to be gone here, or the later search could find it again instead of the
    // second one.
    EXPECT_EQ(openWindow<Form16>(), nullptr);

    enter(form->Textbox4[4], 300);
    ASSERT_EQ(state.model.FootingWidthX, 300);
    w = openCheckWindow(*form);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(form->isEnabled());
    const QImage second = w->Picture1->Image();
    EXPECT_NE(second, first);
    EXPECT_EQ(second, footingDrawingImage(state.model, punchingFigure(state.design.punching)));
    w->ComEnde->click();
    settle();
}

TEST_F(CheckWindow, ClosesInFifteenShrinkingSteps)
{
    Form16* w = openCheckWindow(*form);
    ASSERT_NE(w, nullptr);
    QPointer<Form16> guard(w);
    // The handler is called directly and the steps are read before settle(), which lets the window
    // be deleted.
    w->ComEnde_Click();
    const auto steps = platform::lastShrinkSteps(*w);
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps.front().first, 8910);
    // Fifteen steps have fourteen gaps: (8910 - 510) / 14 = 600 less each time.
    EXPECT_EQ(steps.back().first, 510);
    EXPECT_TRUE(form->isEnabled());
    settle();
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace padfooting::test
