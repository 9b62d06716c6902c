#pragma once

#include <QIcon>

namespace rcbeam {

// The pictures of rcbeam's own toolbar commands, which the suite's set has
// no picture for; drawn at run time.
enum class CommandPicture {
    TrueDimensions,  // system with its true dimensions
    EffectiveWidths, // effective flange widths beff
    LoadCaseLines,   // internal-force lines per load case
    BendingSteel,    // As line
    ShearSteel,      // as line of the shear reinforcement
    CrackMoment,     // moment line of the crack check
};

QIcon commandPicture(CommandPicture kind);

} // namespace rcbeam
