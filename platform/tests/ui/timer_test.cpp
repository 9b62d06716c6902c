/*
 * Checks that a form timer runs only while it is enabled and has a nonzero interval, and that the
 * month calendar stays German and unclipped under locale C. The timer test steps one object
 * through its states and waits for real ticks. The calendar test changes the process-wide default
 * locale, so it saves that first and puts it back last; in between it builds the view, shows it
 * and measures the laid-out columns.
 */
#include "platform/ui/timer.h"

#include "platform/core/context.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/window_layer.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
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
    // No interval is set again here, so the ticks below show that the 5 survives being disabled.
    t.setEnabled(true);
    int ticks = 0;
    QObject::connect(&t, &FormTimer::Timer, [&] { ++ticks; });
    EXPECT_TRUE(platform::test::waitUntil([&] { return ticks >= 2; }, "two ticks"));
    t.setInterval(0);
    EXPECT_FALSE(t.running());
}

// Under a machine locale C (or English) the names stay German, and the day
// names and the Sunday column are not clipped.
TEST(MonthView, GermanNamesWholeUnderLocaleC)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    installWindowLayer();
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("Dezember")); // the file dialog's dates
    EXPECT_EQ(QLocale().dayName(5, QLocale::ShortFormat).left(2), QStringLiteral("Fr"));
    Context::instance().setMessagePresenter(nullptr);

    // installWindowLayer() has made the default German; going back to C makes createMonthView()
    // supply the German names itself.
    QLocale::setDefault(QLocale::c());
    QWidget parent;
    QCalendarWidget* view = createMonthView(&parent);
    EXPECT_EQ(view->selectedDate(), QDate::currentDate());
    EXPECT_EQ(view->firstDayOfWeek(), Qt::Monday);
    // At 15 twips a pixel, 2490 / 15 = 166 and 2370 / 15 = 158.
    EXPECT_GE(view->width(), 166); // never smaller than its laid-out 2490 x 2370 twips
    EXPECT_GE(view->height(), 158);
    view->setCurrentPage(2026, 12);
    parent.show();
    // Pending layout must run before the column widths are read below.
    QCoreApplication::processEvents();

    auto* month = view->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("Dezember"));
    auto* table = view->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(table, nullptr);
    const char* days[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // the cell's text and its margins on both sides inside each column
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    int columns = 0;
    for (int c = 0; c < 7; ++c) {
        // Row 0 of the calendar's model holds the day names, and column 0 is Monday.
        const QModelIndex header = table->model()->index(0, c);
        const QString name = header.data().toString();
        const QVariant font = header.data(Qt::FontRole);
        // A font given by the header cell takes precedence over the table's, so the width is
        // measured in that one.
        const QFontMetrics fm(font.isValid() ? font.value<QFont>() : table->font());
        EXPECT_TRUE(name.startsWith(QLatin1String(days[c]))) << qPrintable(name);
        EXPECT_LE(fm.horizontalAdvance(name) + margin, table->columnWidth(c)) << qPrintable(name);
        columns += table->columnWidth(c);
    }
    EXPECT_LE(columns, table->viewport()->width()); // the Sunday column inside the view
    QLocale::setDefault(before);
}
