/*
 * Maps a range of real numbers onto Qt's integer progress bar, which always runs over 1000 steps.
 * Each accepted change is redrawn through show_(); min_ < max_ and a value between them hold
 * throughout.
 */
#include "platform/ui/progress_bar.h"

#include <cmath>

namespace platform {

namespace {
constexpr int kSteps = 1000;
}

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    QProgressBar::setRange(0, kSteps);
    show_();
}

bool ProgressBar::setMin(double v)
{
    if (!std::isfinite(v) || v >= max_)
        return false;
    min_ = v;
    // A value left outside by the new limit is moved onto it.
    if (value_ < min_)
        value_ = min_;
    show_();
    return true;
}

bool ProgressBar::setMax(double v)
{
    if (!std::isfinite(v) || v <= min_)
        return false;
    max_ = v;
    if (value_ > max_)
        value_ = max_;
    show_();
    return true;
}

bool ProgressBar::setValue(double v)
{
    if (!std::isfinite(v) || v < min_ || v > max_)
        return false;
    value_ = v;
    show_();
    return true;
}

void ProgressBar::show_()
{
    // For the range 50 to 150, the value 75 gives 0.25 * 1000 = step 250. The setters keep max_
    // above min_, so the divisor is never zero.
    QProgressBar::setValue(int(std::lround((value_ - min_) / (max_ - min_) * kSteps)));
}

} // namespace platform
