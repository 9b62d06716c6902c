// The force-line buttons of the main window open their windows over the
// calculation just run.

#include "ui_test_support.h"

#include "families/column/graphics/force_line_windows.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QImage>

namespace steelcolumn::test {
namespace {

using ForceLineButtons = MainWindowTest;

TEST_F(ForceLineButtons, EachButtonOpensItsWindow)
{
    const struct {
        int command, window;
        const char* title;
    } cases[] = {{5, 11, "   M - Linien für Einzellastfälle (charakt. Werte)"},
                 {6, 10, "   N - Linien für Einzellastfälle (charakt. Werte)"},
                 {7, 12, "   N - Linien aus Überlagerungen (gamma-fach)"},
                 {8, 13, "   M - Linien aus Überlagerungen (gamma-fach)"},
                 {9, 16, "  V - Linien für Einzellastfälle (charakt. Werte)"},
                 {10, 14, "   V - Linien aus Überlagerungen (gamma-fach)"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.command);
        form->forceLineButton(t.command)->click();
        settle();
        auto* w = openWindow<ForceLineWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->window(), t.window);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_FALSE(form->isEnabled());
        EXPECT_GT(w->Combo1->ListCount(), 0);
        // The column line stands over most of the picture's height.
        const QImage image = w->Picture1->Image();
        int darkRows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    ++darkRows;
                    break;
                }
        EXPECT_GT(darkRows, image.height() / 2);
        w->ComEnde->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

} // namespace
} // namespace steelcolumn::test

#include "programs/steelcolumn/print/result_view.h"

#include "platform/ui/rich_text.h"

namespace steelcolumn::test {
namespace {

using ResultViewButton = MainWindowTest;

TEST_F(ResultViewButton, OpensTheReportAndPastesTheViewsOfTheRestraint)
{
    form->Zuordnen();
    form->RunCalculation();
    form->ComErgEins->click();
    settle();
    auto* w = openWindow<Form23>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Rbox1->Text().contains(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_FALSE(form->isEnabled());
    form->Zeichnen2();
    w->Command1->click();
    // Free in both directions: y and z view; the screen keeps the z view it showed.
    EXPECT_EQ(w->Rbox1->Text().count(QChar(0xFFFC)), 2);
    EXPECT_EQ(state.CurrentGraphic, 2);
    w->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
} // namespace steelcolumn::test
