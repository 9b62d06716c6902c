#include "platform/ui/timer.h"

#include "platform/ui/twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTextCharFormat>

namespace platform {

FormTimer::FormTimer(QObject* parent)
    : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &FormTimer::Timer);
}

void FormTimer::setInterval(int ms)
{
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
    // Qt's fonts need more room than the original control had: never smaller
    // than what shows the day names and the Sunday column whole.
    view->resize(view->size().expandedTo(view->sizeHint()));
    return view;
}

} // namespace platform
