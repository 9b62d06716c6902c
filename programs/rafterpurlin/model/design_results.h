#pragma once

#include "common/core/array.h"

namespace rafterpurlin {

// Section values and the intermediate values of the timber checks, for the
// printout and the later checks.
struct DesignResults {
    double SectionIy = 0, SectionWy = 0, SectionWz = 0, SectionIz = 0;
    float SectionArea = 0;
    float KmFactor = 0;
    // kh of glulam or the KERTO height factor on fm,d of the y term.
    double BendingHeightFactor = 1;
    double GammaMBending = 1.3, GammaMShear = 1.3;
    // (support, direction): σc,90,d in N/mm²; lef per support in cm.
    common::Array<double, 2> BearingStress;
    common::Array<double, 1> BearingLength;
    // fc,90,d of the governing shear combination (N/mm²), for the hinges.
    double BearingStrength = 0;

    // Longitudinal compression: the values of the governing span.
    double RadiusOfGyrationY = 0, RadiusOfGyrationZ = 0;
    double BucklingLengthY = 0, BucklingLengthZ = 0, SlendernessY = 0, SlendernessZ = 0;
    double RelSlendernessY = 0, RelSlendernessZ = 0, BucklingKY = 0, BucklingKZ = 0;
    float BucklingKcY = 0, BucklingKcZ = 0;
    double CompressionMy = 0, CompressionMz = 0;
};

} // namespace rafterpurlin
