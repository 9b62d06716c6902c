#pragma once

#include <cstdint>

namespace timber {

// The fastener fields of the two sheathing layers (1 and 2), as both timber
// positions keep them; the defaults are those of a new position.
struct LayerFasteners {
    std::int16_t FastenerType1 = 1, FastenerType2 = 1;
    std::int16_t FastenerVariant1 = 1, FastenerVariant2 = 1;
    std::int16_t NailSize1 = 4, NailSize2 = 4;
    double FastenerSpacing1 = 60, FastenerSpacing2 = 60;
    double FastenerDiameter1 = 2.7, FastenerDiameter2 = 2.7;
    double FastenerLength1 = 50, FastenerLength2 = 50;
    double FastenerTensileStrength1 = 600, FastenerTensileStrength2 = 600;
    double HeadDiameter1 = 6.1, HeadDiameter2 = 6.1;
    double ThreadLength1 = 25, ThreadLength2 = 25;
    bool Predrilled1 = false, Predrilled2 = false;
    bool Countersunk1 = false, Countersunk2 = false;
    bool StaggeredRows1 = false, StaggeredRows2 = false;
};

} // namespace timber
