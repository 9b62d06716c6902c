#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Steps = std::vector<std::pair<int, int>>;

TEST(WindowShrink, StepsDownToZeroAndIgnoresASecondClick)
{
    struct Case {
        int width, height, heightStep, widthStep;
        Steps steps;
    };
    const Case cases[] = {
        // A bar dialog of 6390 x 9870 twips: 9 heights from 9870 down by 1200.
        {6390, 9870, 1200, 3000,
         {{9870, 3390}, {8670, 390}, {7470, 0}, {6270, 0}, {5070, 0}, {3870, 0}, {2670, 0}, {1470, 0}, {270, 0}}},
        // Steps that end exactly at 0.
        {6000, 6000, 2000, 2000, {{6000, 4000}, {4000, 2000}, {2000, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        platform::Form form;
        platform::setTwipsSize(&form, c.width, c.height);
        form.show();
        bool second = true;
        QTimer::singleShot(0, &form, [&] { second = platform::shrinkWindow(form, c.heightStep, c.widthStep); });
        EXPECT_TRUE(platform::shrinkWindow(form, c.heightStep, c.widthStep));
        EXPECT_FALSE(second);
        EXPECT_EQ(platform::lastShrinkSteps(form), c.steps);
        // Once done it may shrink again.
        EXPECT_TRUE(platform::shrinkWindow(form, c.heightStep, c.widthStep));
    }
}

} // namespace
