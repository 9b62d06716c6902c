#pragma once

// A force-line button of a column program's main window: it opens its
// window over the calculation just run, centred on the screen wherever the
// main window stands, the window shows the column line and closing it gives
// the main window back.

#include "families/column/graphics/force_line_windows.h"

#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>

#include <gtest/gtest.h>

namespace columns::testing {

struct ForceLineButtonCase {
    int command, window;
    const char* title;
    // How many sets the window's list offers; 0: at least one.
    int entries = 0;
};

template <class Window>
void checkForceLineButton(Window& form, const ForceLineButtonCase& t)
{
    SCOPED_TRACE(t.command);
    form.show();
    platform::test::settle();
    // Far to the bottom right: a window placed over it would be pushed there.
    const QRect area = form.screen()->availableGeometry();
    form.move(area.right() - 50, area.bottom() - 50);
    platform::test::settle();
    const QPoint screenCentre = area.center();
    ASSERT_GT((form.frameGeometry().center() - screenCentre).manhattanLength(), 20);
    form.forceLineButton(t.command)->click();
    platform::test::settle();
    auto* w = platform::test::openWindow<ForceLineWindow>();
    ASSERT_NE(w, nullptr);
    // Within the frame's width: a window with no framed window shown beside
    // it learns its frame only once it shows. Placed over the main window it
    // would stand more than 100 pixels off.
    EXPECT_LE((w->frameGeometry().center() - screenCentre).manhattanLength(), 4);
    EXPECT_EQ(w->window(), t.window);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(t.title));
    EXPECT_FALSE(form.isEnabled());
    if (t.entries == 0)
        EXPECT_GT(w->Combo1->ListCount(), 0);
    else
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
    platform::test::settle();
    EXPECT_TRUE(form.isEnabled());
}

} // namespace columns::testing
