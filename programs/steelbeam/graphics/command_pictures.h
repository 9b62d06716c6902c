#pragma once

#include <QIcon>

namespace steelbeam {

// The pictures of steelbeam's own toolbar commands, the stress and
// utilisation graphics, which the suite's set has no picture for.
enum class CommandPicture {
    NormalStress,     // longitudinal stresses sigma
    ShearStress,      // shear stresses tau
    EquivalentStress, // equivalent stresses sigma v
    Utilisation,      // utilisation eta
};

QIcon commandPicture(CommandPicture kind);

} // namespace steelbeam
