#pragma once

// The forward and back buttons and the bar list of the result windows that
// show one bar at a time.

#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace planeframe {

// The next bar (step +1) or the one before (step -1) of bars 1..bars; the
// button that has reached the end goes off, the other follows the count.
// show then shows the bar.
template <class Show>
void StepBar(std::int16_t& current, int step, int bars, QPushButton& forward, QPushButton& back, Show show)
{
    if (step > 0) {
        ++current;
        if (current >= bars) {
            current = std::int16_t(std::max(bars, 1));
            forward.setEnabled(false);
        }
        back.setEnabled(bars > 1);
    } else {
        --current;
        if (current <= 1) {
            current = 1;
            back.setEnabled(false);
        }
        forward.setEnabled(current < bars && bars > 1);
    }
    show();
}

// The bar of list row listIndex (none chosen: -1, nothing happens); back is
// off on the first bar, forward on the last.
template <class Show>
void ChooseBar(std::int16_t& current, int listIndex, int bars, QPushButton& forward, QPushButton& back, Show show)
{
    if (listIndex < 0)
        return;
    current = std::int16_t(listIndex + 1);
    back.setEnabled(current != 1);
    forward.setEnabled(current != bars);
    show();
}

} // namespace planeframe
