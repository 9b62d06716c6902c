#include "common/ui/suite_toolbar.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SuiteToolbar, ButtonNumbersReachTheirCommands)
{
    std::vector<int> ran;
    common::SuiteToolbarCommands c;
    c.newFile = [&] { ran.push_back(1); };
    c.open = [&] { ran.push_back(2); };
    c.save = [&] { ran.push_back(3); };
    c.saveAs = [&] { ran.push_back(4); };
    c.printerSetup = [&] { ran.push_back(7); };
    c.options = [&] { ran.push_back(8); };
    c.calculator = [&] { ran.push_back(10); };
    c.close = [&] { ran.push_back(12); };
    for (int i = 0; i <= 14; ++i)
        common::suiteToolbarClick(i, c);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 7, 8, 10, 12}));
    c.save = nullptr;
    EXPECT_FALSE(common::suiteToolbarClick(3, c));
}
