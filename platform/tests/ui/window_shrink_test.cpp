#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Steps = std::vector<std::pair<int, int>>;

TEST(WindowShrink, StepsDownToZeroAndRunsAgainOnASecondClick)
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
        // The second click comes with the first step's pending events,
        // before any size is set: it shrinks the whole way from there.
        bool second = false;
        Steps secondSteps;
        QTimer::singleShot(0, &form, [&] {
            second = platform::shrinkWindow(form, c.heightStep, c.widthStep);
            secondSteps = platform::lastShrinkSteps(form);
        });
        EXPECT_TRUE(platform::shrinkWindow(form, c.heightStep, c.widthStep));
        EXPECT_TRUE(second);
        EXPECT_EQ(secondSteps, c.steps);
        // The first shrink goes on with its own heights, each step taking
        // the width off the one the second left: 0.
        Steps outer = c.steps;
        for (auto& step : outer)
            step.second = 0;
        EXPECT_EQ(platform::lastShrinkSteps(form), outer);
    }
}

TEST(WindowShrink, ASecondClickStartsFromTheSizeReached)
{
    // 9000 wide and 6000 high in steps of 1500 and 900 twips: whole pixels
    // all the way.
    platform::Form form;
    platform::setTwipsSize(&form, 9000, 6000);
    form.show();
    const auto twips = [&] {
        return std::pair{int(std::lround(platform::twipsHeight(&form))), int(std::lround(platform::twipsWidth(&form)))};
    };
    std::pair<int, int> start;
    Steps inner;
    bool innerRan = false;
    // The second call comes once the outer shrink has taken two steps.
    std::function<void()> second = [&] {
        if (twips().first == 6000) {
            QTimer::singleShot(0, &form, second);
            return;
        }
        start = twips();
        innerRan = platform::shrinkWindow(form, 1500, 900);
        inner = platform::lastShrinkSteps(form);
    };
    QTimer::singleShot(0, &form, second);
    EXPECT_TRUE(platform::shrinkWindow(form, 1500, 900));
    EXPECT_TRUE(innerRan);
    EXPECT_EQ(start, (std::pair{4500, 7200}));
    EXPECT_EQ(inner, (Steps{{4500, 6300}, {3000, 5400}, {1500, 4500}, {0, 3600}}));
    // The outer shrink goes on with its own heights; each width is the
    // window's current one less 900, so from the 3600 the second left.
    EXPECT_EQ(platform::lastShrinkSteps(form), (Steps{{6000, 8100}, {4500, 7200}, {3000, 2700}, {1500, 1800}, {0, 900}}));
    EXPECT_EQ(twips().second, 900);
}

// A window deleted by a click that its shrink let through ends the shrink:
// the call returns false and touches the window no more.
TEST(WindowShrink, AWindowDeletedMeanwhileEndsTheShrink)
{
    QPointer<platform::Form> form = new platform::Form;
    platform::setTwipsSize(form, 6000, 6000);
    form->show();
    QTimer::singleShot(0, form, [&] { delete form.data(); });
    EXPECT_FALSE(platform::shrinkWindow(*form, 1500, 900));
    EXPECT_TRUE(form.isNull());
}

} // namespace
