#pragma once

#include <QTimer>

class QCalendarWidget;
class QWidget;

namespace platform {

// A timer as the forms use it: it runs while Enabled and its Interval (ms)
// is above 0; each period raises Timer.
class FormTimer : public QObject {
    Q_OBJECT
public:
    explicit FormTimer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return timer_.isActive(); }

signals:
    void Timer();

private:
    void apply();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Hourglass pointer while an object of this lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The month view of the calendar dialog: the current month with today
// marked, German day and month names, 2490 by 2370 twips or the size its
// texts need.
QCalendarWidget* createMonthView(QWidget* parent);

} // namespace platform
