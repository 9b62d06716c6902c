#include "common/ui/suite_toolbar.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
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

// While a command runs the toolbar shows the hourglass, and so does the
// drawing except for new, open and close; afterwards both show the arrow,
// also after a command that took the drawing away.
TEST(SuiteToolbar, TheHourglassShowsWhileTheCommandRuns)
{
    QWidget toolbar;
    auto drawing = std::make_unique<QWidget>();
    std::vector<std::pair<Qt::CursorShape, Qt::CursorShape>> during;
    const auto record = [&] { during.push_back({toolbar.cursor().shape(), drawing->cursor().shape()}); };
    common::SuiteToolbarCommands c;
    c.newFile = record;
    c.open = record;
    c.save = record;
    c.close = record;
    c.printerSetup = record;
    for (int i : {1, 2, 3, 7, 12}) {
        common::suiteToolbarClickShowingWait(i, c, &toolbar, drawing.get());
        EXPECT_EQ(toolbar.cursor().shape(), Qt::ArrowCursor) << i;
        EXPECT_EQ(drawing->cursor().shape(), Qt::ArrowCursor) << i;
    }
    const std::vector<std::pair<Qt::CursorShape, Qt::CursorShape>> expected = {
        {Qt::WaitCursor, Qt::ArrowCursor}, {Qt::WaitCursor, Qt::ArrowCursor}, {Qt::WaitCursor, Qt::WaitCursor},
        {Qt::WaitCursor, Qt::WaitCursor}, {Qt::WaitCursor, Qt::ArrowCursor}};
    EXPECT_EQ(during, expected);
    c.save = [&] { drawing.reset(); };
    QWidget* gone = drawing.get();
    QPointer<QWidget> watch(gone);
    common::suiteToolbarClickShowingWait(3, c, &toolbar, gone);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(toolbar.cursor().shape(), Qt::ArrowCursor);
}
