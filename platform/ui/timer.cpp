/*
 * Provides a timer with an on switch and an interval, a wait pointer tied to a scope, and a German
 * month calendar sized to its texts. Both setters of the timer store their value and let apply()
 * start or stop the one QTimer, so their order does not matter.
 */
#include "platform/ui/timer.h"

#include "platform/ui/twips.h"

#include <algorithm>

#include <QApplication>
#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>

namespace platform {

FormTimer::FormTimer(QObject* parent)
    : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &FormTimer::Timer);
}

void FormTimer::setInterval(int ms)
{
    // A negative interval is stored as 0, which keeps the timer stopped even while enabled.
    interval_ = ms < 0 ? 0 : ms;
    apply();
}

void FormTimer::setEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void FormTimer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_); // a new setting starts the period again
    else
        timer_.stop();
}

BusyCursor::BusyCursor()
{
    // Override cursors form a stack, so nested objects work: the pointer returns to normal when
    // the last one is gone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

QCalendarWidget* createMonthView(QWidget* parent)
{
    auto* view = new QCalendarWidget(parent);
    view->setLocale(QLocale(QLocale::German, QLocale::Germany));
    view->setFirstDayOfWeek(Qt::Monday);
    view->setGridVisible(true);
    view->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    view->setSelectedDate(QDate::currentDate());
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setForeground(Qt::red);
    view->setDateTextFormat(QDate::currentDate(), today);
    setTwipsSize(view, 2490, 2370);
    // Qt's fonts need more room than the laid-out size gives: never smaller
    // than what shows the day names and the Sunday column whole.
    QSize size = view->size().expandedTo(view->sizeHint());
    // The table is found by Qt's internal object name; if that finds nothing, the size from above
    // stands.
    if (auto* table = view->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        // Room on both sides of a text plus 2 pixels: a style margin of 2 gives 2 * (2 + 1) + 2 =
        // 8.
        const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 2;
        int column = 0;
        const QAbstractItemModel* m = table->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                const QVariant font = m->data(i, Qt::FontRole);
                // A cell may have its own font, and bold text is wider, so each is measured in the
                // font it is drawn with.
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : table->font());
                column = std::max(column, fm.horizontalAdvance(m->data(i).toString()) + margin);
            }
        // The widest cell sets the width for all columns: 7 columns of 30 pixels and a frame of 1
        // need 212.
        size.setWidth(std::max(size.width(), m->columnCount() * column + 2 * table->frameWidth()));
    }
    view->resize(size);
    return view;
}

} // namespace platform
