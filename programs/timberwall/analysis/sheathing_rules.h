#pragma once

// The combinations of board materials and service classes that the
// sheathing dialog refuses.

#include <QString>

namespace timberwall {

struct SheathingChoice {
    int material1 = 1, material2 = 1;
    double thickness1 = 15; // t1 [mm]
    int serviceClass1 = 1, serviceClass2 = 1;
};

// The message of the first refused combination, or "". Layer 2 is checked
// also when the wall is sheathed on one side.
QString checkSheathingChoice(const SheathingChoice& c);

} // namespace timberwall
