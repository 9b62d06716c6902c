#include "platform/ui/timer.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

TEST(FormTimer, RunsOnlyWhenEnabledWithAnInterval)
{
    FormTimer t;
    EXPECT_FALSE(t.running()); // interval 0
    t.setInterval(5);
    EXPECT_TRUE(t.running());
    t.setEnabled(false);
    EXPECT_FALSE(t.running());
    t.setEnabled(true);
    int ticks = 0;
    QObject::connect(&t, &FormTimer::Timer, [&] { ++ticks; });
    // Waits for the timer's own events, however loaded the machine; a timer
    // that never fires is caught by the test timeout.
    while (ticks < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(ticks, 2);
    t.setInterval(0);
    EXPECT_FALSE(t.running());
}

TEST(MonthView, ShowsTodayInGermanAtItsSize)
{
    QWidget parent;
    QCalendarWidget* view = createMonthView(&parent);
    EXPECT_EQ(view->selectedDate(), QDate::currentDate());
    EXPECT_EQ(view->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(view->size(), QSize(166, 158));
    EXPECT_EQ(view->locale().monthName(3), QStringLiteral("März"));
}
