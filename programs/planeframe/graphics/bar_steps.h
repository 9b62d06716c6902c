#pragma once

// The forward and back buttons of the result windows that show one bar at a
// time.

#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace planeframe {

// The next bar (step +1) or the one before (step -1) of bars 1..bars; the
// button that has reached the end goes off, the other follows the count.
inline std::int16_t StepBar(std::int16_t current, int step, int bars, QPushButton& forward, QPushButton& back)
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
    return current;
}

} // namespace planeframe
