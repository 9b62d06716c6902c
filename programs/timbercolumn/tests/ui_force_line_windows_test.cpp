// The force-line buttons open the column family's windows in their timber
// variant over the calculation just run.

#include "ui_test_support.h"

#include "families/column/graphics/force_line_windows.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QImage>

namespace timbercolumn::test {
namespace {

using ForceLineButtons = MainWindowTest;

TEST_F(ForceLineButtons, EachButtonOpensItsWindow)
{
    const struct {
        int command, window;
        const char* title;
        int entries;
    } cases[] = {{5, 11, "   M - Linien für Einzellastfälle (charakt. Werte)", 8},
                 {6, 10, "   N - Linien für Einzellastfälle (charakt. Werte)", 4},
                 {7, 12, "   N - Linien aus Überlagerungen (gamma-fach)", 10},
                 {8, 13, "   M - Linien aus Überlagerungen (gamma-fach)", 10}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.command);
        form->forceLineButton(t.command)->click();
        settle();
        auto* w = openWindow<columns::ForceLineWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->window(), t.window);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_FALSE(form->isEnabled());
        // No impact sets in timber; ten combinations without accidental snow.
        EXPECT_EQ(w->Combo1->ListCount(), t.entries);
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
} // namespace timbercolumn::test
