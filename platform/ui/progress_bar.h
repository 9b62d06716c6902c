#pragma once

#include <QProgressBar>

namespace platform {

// A progress bar with strict range rules: a maximum not above the
// minimum, a minimum not below the maximum and a value outside the range are
// refused; the setting is skipped and the bar stays as it was.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    // False when refused.
    bool setMin(double v);
    bool setMax(double v);
    bool setValue(double v);

private:
    void show_();
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

} // namespace platform
